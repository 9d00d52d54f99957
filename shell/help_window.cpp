/*
 * Shows help pages compiled into the resources in a top-level window around a QTextBrowser. The
 * window's title follows the loaded page's document title and is refreshed on language changes.
 * HelpPageOf maps a system to its page path, and HelpPageIn moves a help path between the Russian
 * and English folders.
 */
#include "shell/help_window.h"

#include <QEvent>
#include <QFile>
#include <QKeySequence>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "res/resources.h"

namespace resotron {

HelpWindow::HelpWindow(QWidget* owner) : QWidget(owner, Qt::Window)
{
    m_browser = new QTextBrowser(this);
    m_browser->setOpenExternalLinks(true);
    // The title names the page read, also after a link is followed.
    connect(m_browser, &QTextBrowser::sourceChanged, this, &HelpWindow::ShowTitle);
    ShowTitle();
    // A viewer a student glances into: Esc puts it away, as it does a dialog.
    auto* close = new QShortcut(QKeySequence::Cancel, this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    resize(720, 560);
}

bool HelpWindow::ShowPage(const QString& path)
{
    QFile page(path);
    // An empty page counts as unreadable, so the window is neither loaded nor shown for it.
    if (!page.open(QIODevice::ReadOnly) || page.size() == 0)
        return false;
    // The resource path ":/help/x.html" becomes the URL "qrc:/help/x.html"; Page turns it back by
    // putting ':' before the URL's path.
    m_browser->setSource(QUrl(QStringLiteral("qrc") + path));
    show();
    raise();
    activateWindow();
    return true;
}

QString HelpWindow::Page() const
{
    const QUrl source = m_browser->source();
    return source.isEmpty() ? QString() : QLatin1Char(':') + source.path();
}

void HelpWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ShowTitle();
    QWidget::changeEvent(event);
}

void HelpWindow::ShowTitle()
{
    const QString page = m_browser->documentTitle().simplified();
    setWindowTitle(page.isEmpty() ? tr("Содержание лабораторной работы и руководство пользователя") : page);
}

QString HelpPageIn(const QString& page, InterfaceLanguage language)
{
    static const QString russian = QStringLiteral(":/help/");
    static const QString english = QStringLiteral(":/help/en/");
    QString name = page;
    // English is tested first because its prefix begins with the Russian one: otherwise
    // ":/help/en/a.html" would lose only ":/help/" and become ":/help/en/en/a.html" in English.
    if (name.startsWith(english))
        name.remove(0, english.size());
    else if (name.startsWith(russian))
        name.remove(0, russian.size());
    else
        return page;
    return (language == InterfaceLanguage::English ? english : russian) + name;
}

QString HelpPageOf(SystemType system)
{
    if (system == SystemType::None)
        return QString::fromLatin1(kHelpContentsPath);
    return QStringLiteral(":/help/system%1.html").arg(static_cast<int>(system));
}

} // namespace resotron
