/*
 * Creates the one document and the main frame, makes the application the frame's command target,
 * and maps the About and exit commands. The frame is torn down before the document. InitInstance
 * must succeed before MainFrame or the commands have a window to act on.
 */
#include "my_app.h"

#include <QApplication>
#include <QIcon>

#include "about_dialog.h"
#include "main_frame.h"
#include "my_doc.h"
#include "resource_ids.h"
#include "resources.h"

CMyApp::CMyApp()
{
    MapCommand(ID_APP_ABOUT, [this] { OnAbout(); });
    MapCommand(ID_APP_EXIT, [this] {
        if (m_frame)
            m_frame->close();
    });
}

CMyApp::~CMyApp()
{
    // The views leave the document before it goes.
    delete m_frame.data();
    // The QPointer is null once the frame is gone, and deleting null does nothing, so this order
    // holds either way.
    m_document.reset();
}

bool CMyApp::InitInstance()
{
    InitResources();
    QApplication::setWindowIcon(QIcon(QString::fromLatin1(kProgramIconPath)));

    m_document = std::make_unique<CMyDoc>();
    auto* frame = new CMainFrame(m_document.get());
    if (!frame->Create()) {
        // m_frame is not yet set, so the destructor would never reach this frame.
        delete frame;
        return false;
    }
    m_frame = frame;
    frame->SetApplicationTarget(this);
    if (!m_document->OnNewDocument())
        return false;
    frame->InitialUpdateFrame();
    frame->showMaximized();
    return true;
}

CMainFrame* CMyApp::MainFrame() const { return m_frame; }

void CMyApp::OnAbout()
{
    CAboutDlg dialog(m_frame);
    dialog.exec();
}
