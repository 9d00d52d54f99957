#pragma once

#include <QObject>

class QDockWidget;
class QTabWidget;

namespace resotron {

// Where the results show. Beside the panes, in their dock, while the window
// is wide enough for the form, the plots and the results side by side; in a
// narrower window, as a tab beside the scene, over the oscillogram, so that
// the plots keep the width.
// Shown or hidden by the student either way, and the choice carries over.
class ResultsPlacement : public QObject {
    Q_OBJECT
public:
    // The window width from which the results stay in their dock.
    static constexpr int kDockedFromWidth = 1360;

    ResultsPlacement(QDockWidget* dock, QTabWidget* sceneTabs, QWidget* results, QObject* parent = nullptr);

    // Moves the results for a window of this width.
    void FitWidth(int windowWidth);
    bool IsDocked() const { return m_docked; }
    bool IsShown() const;
    // The command's toggle: the dock, or the tab, shown or taken away; a tab
    // shown comes to the front.
    void SetShown(bool shown);
    void Retranslate();

signals:
    void shownChanged();

private:
    void Place();

    QDockWidget* m_dock;
    QTabWidget* m_sceneTabs;
    QWidget* m_results;
    bool m_docked = true;
    bool m_shown = true;
};

} // namespace resotron
