#pragma once

#include <QStringList>
#include <memory>

#include "main_frame.h"
#include "message_box.h"
#include "model_state.h"
#include "my_app.h"

// The main window as after a plain start of the program (the state at load is
// that of a fresh process), with messages captured instead of shown. Null when
// start-up failed.
inline CMainFrame* StartFreshWindow(std::unique_ptr<CMyApp>& app, QStringList& messages)
{
    g_runState = -1;
    g_diagramKind = 0;
    g_frameIndex = 0;
    ReleaseAllSeries();
    messages.clear();
    SetMessageBoxObserver([&messages](const QString&, const QString& text, QMessageBox::Icon) { messages << text; });
    app = std::make_unique<CMyApp>();
    if (!app->InitInstance())
        return nullptr;
    return app->MainFrame();
}
