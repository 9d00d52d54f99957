#pragma once

#include <QPointer>
#include <memory>

#include "command_target.h"
#include "view_list.h"
#include "run_controller.h"

class MainWindow;

// The application: owns the run controller and the list of views, creates the
// main window with its panes, and handles the About and exit commands.
class Application : public CommandTarget {
public:
    Application();
    ~Application() override;

    // The start-up sequence; false when the main window cannot be made.
    bool InitInstance();

    MainWindow* Window() const;
    ViewList* Views() const { return m_viewList.get(); }
    RunController& Controller() { return m_controller; }

    void OnAbout();

private:
    // Declared first so that it outlives every view that refers to it.
    RunController m_controller;
    std::unique_ptr<ViewList> m_viewList;
    QPointer<MainWindow> m_window;
};
