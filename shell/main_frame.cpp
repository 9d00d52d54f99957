#include "main_frame.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

#include "command_bars.h"
#include "document.h"
#include "form_factory.h"
#include "grid_splitter.h"
#include "help_window.h"
#include "lock_keys.h"
#include "menus.h"
#include "my_view.h"
#include "my_view_2d1.h"
#include "my_view_2d2.h"
#include "playback.h"
#include "resource_ids.h"
#include "status_indicators.h"
#include "toolbars.h"

namespace {

QToolBar* MakeBar(QMainWindow* frame, int id, const QString& caption)
{
    auto* bar = new QToolBar(caption, frame);
    bar->setObjectName(QString::number(id));
    bar->setAllowedAreas(Qt::AllToolBarAreas);
    bar->setFloatable(true);
    bar->setMovable(true);
    return bar;
}

} // namespace

QString MainFrameTitle()
{
    return QStringLiteral(
        "Лабораторная работа по дифференциальным уравнениям \"Резонанс в линейных колебательных системах\"");
}

CMainFrame::CMainFrame(CDocument* document) : m_document(document)
{
    // Every start has the same look.
    InstallInterfaceStyle(InterfaceStyle::kStudio2005);
    setWindowTitle(MainFrameTitle());
    setAttribute(Qt::WA_DeleteOnClose);

    MapFrameCommands();
}

CMainFrame::~CMainFrame()
{
    // Deleted without being closed first (the application going away): the
    // worker draws into the panes, so it ends before they do.
    StopPlaybackAndWait();
}

bool CMainFrame::Create() { return CreateBars() && CreateClient(); }

bool CMainFrame::CreateBars()
{
    CommandRouter& router = *Router();

    m_menuBarBar = MakeBar(this, ID_VIEW_MENUBAR, QStringLiteral("Menu Bar"));
    m_menuBar = new QMenuBar(m_menuBarBar);
    m_menuBar->setNativeMenuBar(false);
    BuildMenuBar(router, m_menuBar, MainMenuResource());
    QAction* horizontalMenu = m_menuBarBar->addWidget(m_menuBar);
    // A menu bar cannot stack its titles, so on a side the same menus open
    // from a column of buttons instead.
    QList<QAction*> verticalMenu;
    for (QAction* title : m_menuBar->actions()) {
        auto* button = new QToolButton(m_menuBarBar);
        button->setText(title->text());
        button->setMenu(title->menu());
        button->setPopupMode(QToolButton::InstantPopup);
        QAction* place = m_menuBarBar->addWidget(button);
        place->setVisible(false);
        verticalMenu << place;
    }
    connect(m_menuBarBar, &QToolBar::orientationChanged, this, [horizontalMenu, verticalMenu](Qt::Orientation o) {
        horizontalMenu->setVisible(o == Qt::Horizontal);
        for (QAction* button : verticalMenu)
            button->setVisible(o == Qt::Vertical);
    });

    m_toolBar = MakeBar(this, ID_VIEW_TOOLBAR, QStringLiteral("Standart"));
    BuildToolbar(router, m_toolBar, MainToolbarResource());
    m_styleBar = MakeBar(this, ID_VIEW_STYLEBAR, QStringLiteral("Standart"));
    m_styleBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    BuildToolbar(router, m_styleBar, StyleToolbarResource());

    // Exactly one style carries the radio mark; menus draw radio marks for
    // actions of an exclusive group.
    auto* styles = new QActionGroup(this);
    styles->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (const int id : StyleToolbarResource()) {
        router.Action(id)->setCheckable(true);
        styles->addAction(router.Action(id));
    }

    // The total-time button: its main part sends its own command, its arrow
    // opens the total times.
    m_totalTimeMenu = BuildPopup(router, TotalTimeMenuResource(), this);
    m_totalTimeButton = qobject_cast<QToolButton*>(m_toolBar->widgetForAction(router.Action(ID_TOTAL_TIME_BUTTON)));
    if (!m_totalTimeMenu || !m_totalTimeButton)
        return false;
    m_totalTimeButton->setMenu(m_totalTimeMenu);
    m_totalTimeButton->setPopupMode(QToolButton::MenuButtonPopup);

    auto* status = statusBar();
    status->setObjectName(QString::number(ID_VIEW_STATUS_BAR));
    // The prompt pane: prompts show over it, "Ready" when there is none.
    status->addWidget(new QLabel(QStringLiteral("Ready"), status), 1);
    status->addPermanentWidget(new CIndicatorPane(ID_INDICATOR_CAPS, LockKey::kCaps, QStringLiteral("CAP"), status));
    status->addPermanentWidget(new CIndicatorPane(ID_INDICATOR_NUM, LockKey::kNum, QStringLiteral("NUM"), status));
    status->addPermanentWidget(new CIndicatorPane(ID_INDICATOR_SCRL, LockKey::kScroll, QStringLiteral("SCRL"), status));

    addToolBar(Qt::TopToolBarArea, m_menuBarBar);
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, m_toolBar);
    addToolBar(Qt::TopToolBarArea, m_styleBar);

    // The command states follow every broadcast of the document too.
    router.WatchDocument(m_document);
    return true;
}

bool CMainFrame::CreateClient()
{
    m_splitter = new CGridSplitter(this);
    m_splitter->setObjectName(QString::number(IDW_SPLITTER));
    setCentralWidget(m_splitter);

    // Created in this order, so the document lists them so.
    m_splitter->SetPane(0, 0, CreateParameterForm(0, m_document, m_splitter), QSize(360, 350));
    m_splitter->SetPane(1, 0, new CMyView2D2(m_document, m_splitter), QSize(360, 300));
    auto* view3d = new CMyView(m_document, m_splitter);
    m_splitter->SetPane(0, 1, view3d, QSize(400, 350));
    m_splitter->SetPane(1, 1, new CMyView2D1(m_document, m_splitter), QSize(400, 300));
    // Without its rendering context the program has no 3D pane to run in.
    if (!view3d->HasRenderingContext())
        return false;
    SetActiveView(view3d);
    return true;
}

void CMainFrame::InitialUpdateFrame()
{
    const std::vector<CView*> views = m_document->Views();
    for (CView* view : views)
        view->OnInitialUpdate();
    Router()->UpdateAll();
}

QWidget* CMainFrame::BarOf(int id) const
{
    switch (id) {
    case ID_VIEW_MENUBAR:
        return m_menuBarBar;
    case ID_VIEW_TOOLBAR:
        return m_toolBar;
    case ID_VIEW_STYLEBAR:
        return m_styleBar;
    case ID_VIEW_STATUS_BAR:
        return statusBar();
    default:
        return nullptr;
    }
}

QMenu* CMainFrame::createPopupMenu()
{
    // Every bar by its caption, so a hidden one, the menu bar included, can
    // come back; the status bar has no caption and shows its command's text.
    auto* menu = new QMenu(this);
    for (QToolBar* bar : {m_menuBarBar, m_toolBar, m_styleBar})
        menu->addAction(bar->toggleViewAction());
    menu->addAction(Router()->Action(ID_VIEW_STATUS_BAR));
    return menu;
}

void CMainFrame::contextMenuEvent(QContextMenuEvent* event)
{
    // Over any bar, the splitter bars or the bare dock areas; the panes keep
    // their own clicks.
    for (QWidget* w = childAt(event->pos()); w && w != this; w = w->parentWidget()) {
        if (qobject_cast<CView*>(w))
            return;
    }
    QMenu* menu = createPopupMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

void CMainFrame::ApplySizeLimits()
{
    // The window always covers the screen's work area: it can be neither
    // shrunk nor enlarged by dragging its border. The limits are for the
    // client area, so the window manager's decoration is taken off.
    QScreen* screen = this->screen();
    if (!screen)
        return;
    const QSize decoration = frameGeometry().size() - geometry().size();
    const QSize limit = screen->availableGeometry().size() - decoration;
    if (minimumSize() != limit || maximumSize() != limit) {
        setMinimumSize(limit);
        setMaximumSize(limit);
    }
}

void CMainFrame::showEvent(QShowEvent* event)
{
    CFrameWnd::showEvent(event);
    ApplySizeLimits();
    if (QWindow* window = windowHandle())
        connect(window, &QWindow::screenChanged, this, &CMainFrame::ApplySizeLimits, Qt::UniqueConnection);
}

void CMainFrame::moveEvent(QMoveEvent* event)
{
    CFrameWnd::moveEvent(event);
    // The decoration is known only once the window manager has framed the window.
    ApplySizeLimits();
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // A running playback ends, and its worker is joined, before any view goes.
    StopPlaybackAndWait();
    if (m_help)
        m_help->close();
    event->accept();
}
