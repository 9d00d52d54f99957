/*
 * Moves one results widget between a dock and a tab beside the scene as the window crosses
 * kDockedFromWidth. While docked, "shown" is read from the dock; while tabbed, it is kept in
 * m_shown. Place brings both hosts into line and emits shownChanged.
 */
#include "shell/results_placement.h"

#include <QDockWidget>
#include <QTabWidget>

namespace resotron {

ResultsPlacement::ResultsPlacement(QDockWidget* dock, QTabWidget* sceneTabs, QWidget* results, QObject* parent)
    : QObject(parent), m_dock(dock), m_sceneTabs(sceneTabs), m_results(results)
{
    // The dock's own close button and the bars' menu hide it too.
    connect(m_dock, &QDockWidget::visibilityChanged, this, [this] {
        // While tabbed, Place hides the dock itself, so those visibility changes are not reported.
        if (m_docked)
            emit shownChanged();
    });
}

bool ResultsPlacement::IsShown() const { return m_docked ? !m_dock->isHidden() : m_shown; }

void ResultsPlacement::FitWidth(int windowWidth)
{
    const bool docked = windowWidth >= kDockedFromWidth;
    if (docked == m_docked)
        return;
    // Taken before the switch: a dock closed by its own button gives false here, so no tab
    // appears.
    m_shown = IsShown();
    m_docked = docked;
    Place();
}

void ResultsPlacement::SetShown(bool shown)
{
    m_shown = shown;
    Place();
    if (shown && !m_docked)
        m_sceneTabs->setCurrentWidget(m_results);
}

void ResultsPlacement::Place()
{
    const int tab = m_sceneTabs->indexOf(m_results);
    if (m_docked || !m_shown) {
        if (tab >= 0)
            m_sceneTabs->removeTab(tab);
        if (m_dock->widget() != m_results) {
            m_dock->setWidget(m_results);
            // A page that has left a tab widget may still be hidden, so it is shown inside the
            // dock.
            m_results->show();
        }
        // Hidden results stay parked in the dock in either mode.
        m_dock->setVisible(m_docked && m_shown);
    } else {
        m_dock->hide();
        if (tab < 0)
            m_sceneTabs->addTab(m_results, QString());
        Retranslate();
    }
    emit shownChanged();
}

void ResultsPlacement::Retranslate()
{
    if (const int tab = m_sceneTabs->indexOf(m_results); tab >= 0)
        m_sceneTabs->setTabText(tab, tr("Результаты"));
}

} // namespace resotron
