#include "command_bars.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "command_router.h"
#include "command_strings.h"
#include "toolbars.h"

namespace {

QString Utf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Adds the entries up to the matching kEnd into menu; returns the index after it.
std::size_t FillMenu(CommandRouter& router, QMenu* menu, std::span<const MenuEntry> resource, std::size_t i)
{
    router.WatchMenu(menu);
    while (i < resource.size()) {
        const MenuEntry& entry = resource[i++];
        switch (entry.kind) {
        case MenuEntry::kItem:
            DescribeCommand(router, entry.id, entry.text);
            menu->addAction(router.Action(entry.id));
            break;
        case MenuEntry::kSeparator:
            menu->addSeparator();
            break;
        case MenuEntry::kPopup: {
            QMenu* popup = menu->addMenu(QString::fromUtf8(entry.text));
            i = FillMenu(router, popup, resource, i);
            break;
        }
        case MenuEntry::kEnd:
            return i;
        }
    }
    return i;
}

} // namespace

void DescribeCommand(CommandRouter& router, int id, const char* menuText)
{
    QAction* action = router.Action(id);
    const QString prompt = Utf8(CommandPrompt(id));
    action->setText(menuText ? QString::fromUtf8(menuText) : prompt);
    action->setStatusTip(prompt);
    const std::string_view tooltip = CommandTooltip(id);
    if (!tooltip.empty())
        action->setToolTip(Utf8(tooltip));
    if (const char* image = CommandImage(id))
        action->setIcon(QIcon(QString::fromLatin1(image)));
    if (const char* label = ToolbarLabel(id))
        action->setIconText(QString::fromUtf8(label));
}

void ShowKeysInTooltip(QAction* action)
{
    QStringList keys;
    for (const QKeySequence& key : action->shortcuts())
        keys << key.toString(QKeySequence::NativeText);
    const int id = action->data().toInt();
    QString tooltip = Utf8(CommandTooltip(id));
    if (tooltip.isEmpty())
        tooltip = QString(action->text()).remove(QLatin1Char('&'));
    if (!keys.isEmpty())
        tooltip += QStringLiteral(" (%1)").arg(keys.join(QStringLiteral(", ")));
    action->setToolTip(tooltip);
}

void BuildMenuBar(CommandRouter& router, QMenuBar* bar, std::span<const MenuEntry> resource)
{
    std::size_t i = 0;
    while (i < resource.size()) {
        const MenuEntry& entry = resource[i++];
        if (entry.kind != MenuEntry::kPopup)
            continue;
        QMenu* popup = bar->addMenu(QString::fromUtf8(entry.text));
        i = FillMenu(router, popup, resource, i);
    }
}

QMenu* BuildPopup(CommandRouter& router, std::span<const MenuEntry> resource, QWidget* parent)
{
    if (resource.empty() || resource.front().kind != MenuEntry::kPopup)
        return nullptr;
    auto* menu = new QMenu(QString::fromUtf8(resource.front().text), parent);
    FillMenu(router, menu, resource, 1);
    return menu;
}

void BuildToolbar(CommandRouter& router, QToolBar* bar, std::span<const int> resource)
{
    for (const int id : resource) {
        if (id == 0) {
            bar->addSeparator();
            continue;
        }
        if (!router.HasAction(id) || router.Action(id)->text().isEmpty())
            DescribeCommand(router, id, nullptr);
        bar->addAction(router.Action(id));
    }
}
