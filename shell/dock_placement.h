#pragma once

#include <QObject>
#include <functional>

class QDockWidget;
class QTabWidget;

namespace resotron {

// Where a side panel (the results, a variant's answers) shows. In its dock
// while the window is wide enough for the form, the plots and the docks side
// by side; in a narrower window, as a tab beside the scene, over the
// oscillogram, so that the plots keep the width. Shown or hidden either way,
// and the choice carries over.
class DockPlacement : public QObject {
    Q_OBJECT
public:
    // The window width from which the panels stay in their docks.
    static constexpr int kDockedFromWidth = 1360;

    // `tabTitle` names the tab in the language installed.
    DockPlacement(QDockWidget* dock, QTabWidget* sceneTabs, QWidget* content, std::function<QString()> tabTitle,
                  QObject* parent = nullptr);

    // Moves the panel for a window of this width.
    void FitWidth(int windowWidth);
    bool IsDocked() const { return m_docked; }
    bool IsShown() const;
    // The command's toggle: the dock, or the tab, shown or taken away; a tab
    // shown comes to the front.
    void SetShown(bool shown);
    void Retranslate();
    // Whether the dock shown from outside while the panel is a tab shows the
    // tab (the results, which the bars' menu lists) or is refused (a panel
    // only the program shows).
    void SetDockShowsTab(bool shows) { m_dockShowsTab = shows; }

signals:
    void shownChanged();

private:
    void Place();

    QDockWidget* m_dock;
    QTabWidget* m_sceneTabs;
    QWidget* m_content;
    std::function<QString()> m_tabTitle;
    bool m_docked = true;
    bool m_shown = true;
    bool m_dockShowsTab = true;
};

} // namespace resotron
