/*
 * Starts the program and keeps its interface language. InitInstance installs the starting
 * translation, builds the shared actions and connects the language, About and exit commands. It
 * then creates the main window, sets the playback pace from the window's screen and restores the
 * window's geometry through WindowSettings. SetLanguage keeps three things in step: the stored
 * code under kLanguageKey, the installed translation and the checked language action. The window
 * is held through a QPointer, so a command that fires after the window is gone sees null.
 */
#include "shell/application.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>

#include "res/resources.h"
#include "session/playback_pace.h"
#include "shell/about_dialog.h"
#include "shell/actions.h"
#include "shell/main_window.h"
#include "shell/window_settings.h"

namespace resotron {

Application::Application(const QString& settingsFile)
    : m_store(OpenSettingsStore(settingsFile, QStringLiteral("Resotron"), QStringLiteral("Resotron")))
{
}

Application::~Application()
{
    // The window is deleted here, before the members are destroyed, so it goes while the actions,
    // controller and settings it holds references to still exist. If the window is already gone,
    // the QPointer is null and deleting null does nothing.
    delete m_window.data();
}

InterfaceLanguage Application::StartLanguage() const
{
    InterfaceLanguage language;
    // With no stored value, or a code LanguageOfCode does not accept, the system locale decides.
    if (LanguageOfCode(m_store.settings->value(QString::fromLatin1(kLanguageKey)).toString(), language))
        return language;
    return LanguageOfLocale(QLocale::system());
}

void Application::SetLanguage(InterfaceLanguage language)
{
    // The code is stored first, so the choice is remembered even when no window exists yet.
    m_store.settings->setValue(QString::fromLatin1(kLanguageKey), LanguageCode(language));
    if (m_window)
        m_window->SetLanguage(language);
    // The translation is installed again only for a different language.
    if (language != m_translation.Language())
        m_translation.Install(language);
    // Runs even when nothing was installed, so the check marks match the translation in effect.
    MarkLanguage();
}

void Application::MarkLanguage()
{
    const QString code = LanguageCode(m_translation.Language());
    // Each language action carries its code in data(). Only the matching action is checked; for
    // example, code "en" checks just the action whose data is "en".
    for (QAction* action : m_actions->language)
        action->setChecked(action->data().toString() == code);
}

bool Application::InitInstance()
{
    // Before any text is made: the actions' tooltips name the keys in Qt's
    // translation.
    m_translation.Install(StartLanguage());
    InitResources();
    QApplication::setWindowIcon(QIcon(QString::fromLatin1(kProgramIconPath)));

    // After Qt's translation: the tooltips name the keys in it.
    m_actions = std::make_unique<Actions>();
    // MarkLanguage dereferences m_actions, so it can run only after the actions exist.
    MarkLanguage();
    for (QAction* action : m_actions->language)
        QObject::connect(action, &QAction::triggered, m_actions.get(), [this, action] {
            InterfaceLanguage language;
            // A code that LanguageOfCode does not accept is ignored.
            if (LanguageOfCode(action->data().toString(), language))
                SetLanguage(language);
        });
    QObject::connect(m_actions->about, &QAction::triggered, m_actions.get(), [this] { OnAbout(); });
    QObject::connect(m_actions->exit, &QAction::triggered, m_actions.get(), [this] {
        if (m_window)
            m_window->close();
    });
    auto* window = new MainWindow(m_controller, *m_actions, *m_store.settings);
    // On failure the window is deleted and m_window stays null, so Window() returns null and the
    // caller gets false.
    if (!window->Create()) {
        delete window;
        return false;
    }
    m_window = window;
    // Playbacks draw no more pictures than the window's screen shows.
    if (const QScreen* screen = window->screen())
        m_controller.SetPace(std::make_shared<RealPace>(screen->refreshRate()));
    // Texts are set before the window is first shown.
    window->SetLanguage(m_translation.Language());
    window->InitialUpdateFrame();
    m_windowSettings = std::make_unique<WindowSettings>(*m_store.settings, m_controller, *m_actions);
    QObject::connect(window, &MainWindow::closing, window, [this, window] { m_windowSettings->Save(*window); });
    // When no saved geometry is restored, the window opens maximized instead.
    if (m_windowSettings->Restore(*window))
        window->show();
    else
        window->showMaximized();
    // Said once, where the window says what is not for a dialog.
    const QString unread = m_store.Problem();
    // A problem reading the store takes precedence; the saving problem shows only when the store
    // was read without trouble.
    const QString notice = unread.isEmpty() ? m_windowSettings->SavingProblem() : unread;
    if (!notice.isEmpty())
        window->statusBar()->showMessage(notice);
    return true;
}

MainWindow* Application::Window() const { return m_window; }

void Application::OnAbout()
{
    AboutDialog dialog(m_window);
    dialog.exec();
}

} // namespace resotron
