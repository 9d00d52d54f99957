#pragma once

#include <QStringList>
#include <memory>

#include "application.h"
#include "main_window.h"
#include "message_box.h"

// The main window as after a plain start of the program, with messages
// captured instead of shown. Every bit of run state lives in the new
// application's controller, so the start is a fresh one. Null when start-up
// failed.
inline MainWindow* StartFreshWindow(std::unique_ptr<Application>& app, QStringList& messages)
{
    app.reset();
    messages.clear();
    SetMessageBoxObserver([&messages](const QString&, const QString& text, QMessageBox::Icon) { messages << text; });
    app = std::make_unique<Application>();
    if (!app->InitInstance())
        return nullptr;
    return app->Window();
}
