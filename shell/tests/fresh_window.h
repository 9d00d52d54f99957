#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStringList>
#include <memory>

#include "forms/message_box.h"
#include "shell/application.h"
#include "shell/main_window.h"
#include "tests/support/keep_gl_driver_loaded.h"

namespace resotron {

// A settings file of this test process alone, never the user's own.
inline QString TestSettingsFile()
{
    return QDir::temp().filePath(QStringLiteral("resotron-test-%1.ini").arg(QCoreApplication::applicationPid()));
}

// A settings file that remembers only the interface's language: the tests
// read the Russian interface whatever the machine's locale.
inline void RememberLanguage(const QString& file, const QString& code = QStringLiteral("ru"))
{
    QSettings settings(file, QSettings::IniFormat);
    settings.setValue(QString::fromLatin1(kLanguageKey), code);
}

// The main window as after a plain start of the program, with messages
// captured instead of shown. Every bit of run state lives in the new
// application's controller, and nothing is remembered from an earlier close,
// so the start is a fresh one, in the interface's language of `language`.
// Null when start-up failed.
inline MainWindow* StartFreshWindow(std::unique_ptr<Application>& app, QStringList& messages,
                                    const QString& language = QStringLiteral("ru"))
{
    app.reset();
    messages.clear();
    SetMessageBoxObserver([&messages](const QString&, const QString& text, QMessageBox::Icon) { messages << text; });
    QFile::remove(TestSettingsFile());
    RememberLanguage(TestSettingsFile(), language);
    app = std::make_unique<Application>(TestSettingsFile());
    if (!app->InitInstance())
        return nullptr;
    KeepGlDriverLoaded();
    return app->Window();
}

} // namespace resotron
