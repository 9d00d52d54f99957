#pragma once

#include <QPointer>
#include <memory>

#include "run_controller.h"

class Actions;
class MainWindow;
class WindowSettings;
class QSettings;
class QTranslator;

// The application: owns the run controller and what is remembered between starts, creates the main window with its panes as the
// last close left it, with the window's actions and what it remembers as its
// neighbours; About and exit are its own commands.
class Application {
public:
    // `settingsFile`: an .ini file to remember in instead of the user's own
    // settings of the program (organisation and application "Resotron").
    explicit Application(const QString& settingsFile = QString());
    ~Application();

    // The start-up sequence; false when the main window cannot be made.
    bool InitInstance();

    MainWindow* Window() const;
    RunController& Controller() { return m_controller; }
    QSettings& Settings() { return *m_settings; }
    // The window's commands; they live as long as the application.
    Actions& Commands() { return *m_actions; }

    void OnAbout();
    // True when Qt's own Russian texts (standard buttons, key names) are in use.
    bool QtTranslationLoaded() const { return m_qtTranslation != nullptr; }

private:
    void LoadQtTranslation();

    // Declared first so that they outlive every view that refers to them.
    std::unique_ptr<QSettings> m_settings;
    RunController m_controller;
    std::unique_ptr<Actions> m_actions;
    std::unique_ptr<WindowSettings> m_windowSettings;
    QPointer<MainWindow> m_window;
    // Installed while the application lives; null when the file is missing.
    std::unique_ptr<QTranslator> m_qtTranslation;
};
