#pragma once

#include <QPointer>
#include <memory>

#include "files/settings_store.h"
#include "session/run_controller.h"
#include "translations/interface_language.h"

class QSettings;

namespace resotron {

class Actions;
class MainWindow;
class WindowSettings;

// The application: owns the run controller, the interface's language and
// what is remembered between starts, creates the main window with its panes
// as the last close left it, with the window's actions and what it
// remembers as its neighbours; About, exit and the choice of language are
// its own commands.
class Application {
public:
    // `settingsFile`: an .ini file to remember in instead of the user's own
    // settings of the program (organisation and application "Resotron").
    // Settings that are no regular file are not read (SettingsStore).
    explicit Application(const QString& settingsFile = QString());
    ~Application();

    // The start-up sequence; false when the main window cannot be made.
    bool InitInstance();

    MainWindow* Window() const;
    RunController& Controller() { return m_controller; }
    QSettings& Settings() { return *m_store.settings; }
    // The window's commands; they live as long as the application.
    Actions& Commands() { return *m_actions; }

    void OnAbout();
    // True when Qt's own texts (standard buttons, key names) follow the
    // interface's language.
    bool QtTranslationLoaded() const { return m_translation.QtTextsTranslated(); }

    // Installs the language at once and remembers it; every window hears
    // QEvent::LanguageChange and sets its texts anew, keeping what it shows.
    void SetLanguage(InterfaceLanguage language);
    InterfaceLanguage Language() const { return m_translation.Language(); }

private:
    // The remembered language, else the system's.
    InterfaceLanguage StartLanguage() const;
    void MarkLanguage();

    // Declared first so that they outlive every view that refers to them.
    SettingsStore m_store;
    // Installed while the application lives; after the views go, so that
    // nothing retranslates on the way out.
    InstalledTranslation m_translation;
    RunController m_controller;
    std::unique_ptr<Actions> m_actions;
    std::unique_ptr<WindowSettings> m_windowSettings;
    QPointer<MainWindow> m_window;
};

// The settings key of the interface's language: "ru" or "en".
inline constexpr const char* kLanguageKey = "interface/language";

} // namespace resotron
