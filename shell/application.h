#pragma once

#include <QPointer>
#include <memory>

#include "command.h"
#include "document.h"
#include "run_controller.h"

class MainWindow;

// The application: owns the run controller and the list of views, creates the
// main window with its panes, and handles the About and exit commands.
class Application : public CCmdTarget {
public:
    Application();
    ~Application() override;

    // The start-up sequence; false when the main window cannot be made.
    bool InitInstance();

    MainWindow* Window() const;
    CDocument* Document() const { return m_document.get(); }
    RunController& Controller() { return m_controller; }

    void OnAbout();

private:
    // Declared first so that it outlives every view that refers to it.
    RunController m_controller;
    std::unique_ptr<CDocument> m_document;
    QPointer<MainWindow> m_window;
};
