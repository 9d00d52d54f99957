#include "shell/dock_placement.h"

#include <QDockWidget>
#include <QTabWidget>

namespace resotron {

DockPlacement::DockPlacement(QDockWidget* dock, QTabWidget* sceneTabs, QWidget* content,
                             std::function<QString()> tabTitle, QObject* parent)
    : QObject(parent), m_dock(dock), m_sceneTabs(sceneTabs), m_content(content), m_tabTitle(std::move(tabTitle))
{
    // The dock's own close button and the bars' menu hide it too. While the
    // panel is a tab, a dock shown from outside (the bars' menu, a layout
    // restored from a wider window) would stand empty: the tab answers for it.
    connect(m_dock, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (m_docked) {
            emit shownChanged();
        } else if (visible && !m_dock->isHidden()) {
            m_dock->hide();
            if (m_dockShowsTab)
                SetShown(true);
        }
    });
}

bool DockPlacement::IsShown() const { return m_docked ? !m_dock->isHidden() : m_shown; }

void DockPlacement::FitWidth(int windowWidth)
{
    const bool docked = windowWidth >= kDockedFromWidth;
    if (docked == m_docked)
        return;
    m_shown = IsShown();
    m_docked = docked;
    Place();
}

void DockPlacement::SetShown(bool shown)
{
    m_shown = shown;
    Place();
    if (shown && !m_docked)
        m_sceneTabs->setCurrentWidget(m_content);
}

void DockPlacement::Place()
{
    const int tab = m_sceneTabs->indexOf(m_content);
    if (m_docked || !m_shown) {
        if (tab >= 0)
            m_sceneTabs->removeTab(tab);
        if (m_dock->widget() != m_content) {
            m_dock->setWidget(m_content);
            m_content->show();
        }
        m_dock->setVisible(m_docked && m_shown);
    } else {
        m_dock->hide();
        if (tab < 0)
            m_sceneTabs->addTab(m_content, QString());
        Retranslate();
    }
    emit shownChanged();
}

void DockPlacement::Retranslate()
{
    if (const int tab = m_sceneTabs->indexOf(m_content); tab >= 0)
        m_sceneTabs->setTabText(tab, m_tabTitle());
}

} // namespace resotron
