#pragma once

#include <QPointer>
#include <memory>

#include "command_target.h"
#include "view_list.h"
#include "run_controller.h"

class MainWindow;
class QSettings;
class QTranslator;

// The application: owns the run controller, the list of views and what is
// remembered between starts, creates the main window with its panes as the
// last close left it, and handles the About and exit commands.
class Application : public CommandTarget {
public:
    // `settingsFile`: an .ini file to remember in instead of the user's own
    // settings of the program (organisation and application "Resotron").
    explicit Application(const QString& settingsFile = QString());
    ~Application() override;

    // The start-up sequence; false when the main window cannot be made.
    bool InitInstance();

    MainWindow* Window() const;
    ViewList* Views() const { return m_viewList.get(); }
    RunController& Controller() { return m_controller; }
    QSettings& Settings() { return *m_settings; }

    void OnAbout();
    // True when Qt's own Russian texts (standard buttons, key names) are in use.
    bool QtTranslationLoaded() const { return m_qtTranslation != nullptr; }

private:
    void LoadQtTranslation();

    // Declared first so that they outlive every view that refers to them.
    std::unique_ptr<QSettings> m_settings;
    RunController m_controller;
    std::unique_ptr<ViewList> m_viewList;
    QPointer<MainWindow> m_window;
    // Installed while the application lives; null when the file is missing.
    std::unique_ptr<QTranslator> m_qtTranslation;
};
