#pragma once

#include <QPointer>
#include <memory>

#include "command_target.h"
#include "view_list.h"
#include "run_controller.h"

class MainWindow;
class QTranslator;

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
    // True when Qt's own Russian texts (standard buttons, key names) are in use.
    bool QtTranslationLoaded() const { return m_qtTranslation != nullptr; }

private:
    void LoadQtTranslation();

    // Declared first so that it outlives every view that refers to it.
    RunController m_controller;
    std::unique_ptr<ViewList> m_viewList;
    QPointer<MainWindow> m_window;
    // Installed while the application lives; null when the file is missing.
    std::unique_ptr<QTranslator> m_qtTranslation;
};
