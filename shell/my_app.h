#pragma once

#include <QPointer>
#include <memory>

#include "command.h"

class CMainFrame;
class CMyDoc;

// The application: creates the document with the main frame and its panes,
// shows the window, and handles the About and exit commands.
class CMyApp : public CCmdTarget {
public:
    CMyApp();
    ~CMyApp() override;

    // The start-up sequence; false when the main window cannot be made.
    bool InitInstance();

    CMainFrame* MainFrame() const;
    CMyDoc* Document() const { return m_document.get(); }

    void OnAbout();

private:
    std::unique_ptr<CMyDoc> m_document;
    QPointer<CMainFrame> m_frame;
};
