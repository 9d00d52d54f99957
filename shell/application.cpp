#include "application.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>

#include "about_dialog.h"
#include "main_window.h"
#include "actions.h"
#include "resources.h"
#include "window_settings.h"

Application::Application(const QString& settingsFile)
    : m_settings(settingsFile.isEmpty()
                     ? std::make_unique<QSettings>(QStringLiteral("Resotron"), QStringLiteral("Resotron"))
                     : std::make_unique<QSettings>(settingsFile, QSettings::IniFormat))
{
}

Application::~Application()
{
    delete m_window.data();
    if (m_qtTranslation)
        QCoreApplication::removeTranslator(m_qtTranslation.get());
}

void Application::LoadQtTranslation()
{
    // Qt's own texts in Russian: «Отмена» on the standard buttons, the names
    // of the keys in the menus. Without the file they stay English.
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return;
    QCoreApplication::installTranslator(translator.get());
    m_qtTranslation = std::move(translator);
}

bool Application::InitInstance()
{
    LoadQtTranslation();
    InitResources();
    QApplication::setWindowIcon(QIcon(QString::fromLatin1(kProgramIconPath)));

    // After Qt's translation: the tooltips name the keys in it.
    m_actions = std::make_unique<Actions>();
    QObject::connect(m_actions->about, &QAction::triggered, m_actions.get(), [this] { OnAbout(); });
    QObject::connect(m_actions->exit, &QAction::triggered, m_actions.get(), [this] {
        if (m_window)
            m_window->close();
    });
    auto* window = new MainWindow(m_controller, *m_actions, *m_settings);
    if (!window->Create()) {
        delete window;
        return false;
    }
    m_window = window;
    window->InitialUpdateFrame();
    m_windowSettings = std::make_unique<WindowSettings>(*m_settings, m_controller, *m_actions);
    QObject::connect(window, &MainWindow::closing, window, [this, window] { m_windowSettings->Save(*window); });
    if (m_windowSettings->Restore(*window))
        window->show();
    else
        window->showMaximized();
    return true;
}

MainWindow* Application::Window() const { return m_window; }

void Application::OnAbout()
{
    AboutDialog dialog(m_window);
    dialog.exec();
}
