#include "main_window.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDockWidget>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

#include "command_bars.h"
#include "view_list.h"
#include "form_factory.h"
#include "grid_splitter.h"
#include "help_window.h"
#include "lock_keys.h"
#include "menus.h"
#include "diagram_view.h"
#include "file_commands.h"
#include "oscillogram_view.h"
#include "parameter_form.h"
#include "scene_view.h"
#include "resource_ids.h"
#include "lock_key_indicator.h"
#include "prompt_pane.h"
#include "results_panel.h"
#include "sampling_check.h"
#include "sweep_commands.h"
#include "time_bar.h"
#include "toolbars.h"

namespace {

QToolBar* MakeBar(QMainWindow* frame, int id, const QString& caption)
{
    auto* bar = new QToolBar(caption, frame);
    bar->setObjectName(QString::number(id));
    bar->setAllowedAreas(Qt::AllToolBarAreas);
    bar->setFloatable(true);
    bar->setMovable(true);
    // A little under the style's 24: both bars of commands share one row at
    // the smallest window.
    bar->setIconSize(QSize(22, 22));
    return bar;
}

} // namespace

QString MainWindowTitle()
{
    return QStringLiteral(
        "Лабораторная работа по дифференциальным уравнениям \"Резонанс в линейных колебательных системах\"");
}

MainWindow::MainWindow(RunController& controller, ViewList* viewList, QSettings& settings)
    : m_controller(controller), m_viewList(viewList), m_settings(settings)
{
    // Every start has the same look.
    InstallInterfaceStyle(m_style);
    setWindowTitle(MainWindowTitle());
    setAttribute(Qt::WA_DeleteOnClose);

    MapFrameCommands();
    MapRunCommands();
}

MainWindow::~MainWindow()
{
    // Deleted without being closed first (the application going away): the
    // worker draws for the 3D pane, so it ends before the pane does.
    m_controller.Stop();
}

ParameterForm* MainWindow::Form() const { return m_form; }

bool MainWindow::Create() { return CreateBars() && CreateClient(); }

bool MainWindow::CreateBars()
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

    if (!CreatePlaybackControls())
        return false;

    auto* status = statusBar();
    status->setObjectName(QString::number(ID_VIEW_STATUS_BAR));
    m_sweepCommands = new SweepCommands(m_controller, *this, [this] { return Form(); });
    AddCommandTarget(m_sweepCommands);
    FileCommandHost host;
    host.window = this;
    host.controller = &m_controller;
    host.form = [this] { return Form(); };
    host.results = [this] { return m_results; };
    host.scene = [this] { return m_scene; };
    host.panes = [this] { return m_splitter; };
    host.applyParameterSet = [this](const Parameters& parameters, const RunSettings& settings) {
        return ApplyParameterSet(parameters, settings);
    };
    m_fileCommands = new FileCommands(std::move(host), m_settings);
    AddCommandTarget(m_fileCommands);
    connect(m_results, &ResultsPanel::sweepPointsRequested,
            m_sweepCommands, &SweepCommands::ShowPoints);
    // The prompt pane: prompts show over it.
    m_prompt = new PromptPane(m_controller, status);
    status->addWidget(m_prompt, 1);
    status->addPermanentWidget(new LockKeyIndicator(ID_INDICATOR_CAPS, LockKey::kCaps, QStringLiteral("CAP"), status));
    status->addPermanentWidget(new LockKeyIndicator(ID_INDICATOR_NUM, LockKey::kNum, QStringLiteral("NUM"), status));
    status->addPermanentWidget(new LockKeyIndicator(ID_INDICATOR_SCRL, LockKey::kScroll, QStringLiteral("SCRL"), status));

    addToolBar(Qt::TopToolBarArea, m_menuBarBar);
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, m_toolBar);
    addToolBar(Qt::TopToolBarArea, m_styleBar);
    addToolBar(Qt::BottomToolBarArea, m_timeBar);

    // The command states follow the run controller.
    connect(&m_controller, &RunController::runPaused, &router, &CommandRouter::RequestUpdate);
    connect(&m_controller, &RunController::runResumed, &router, &CommandRouter::RequestUpdate);
    connect(&m_controller, &RunController::speedChanged, &router, &CommandRouter::RequestUpdate);
    connect(&m_controller, &RunController::systemChanged, &router, &CommandRouter::RequestUpdate);
    connect(&m_controller, &RunController::runStarted, &router, &CommandRouter::RequestUpdate);
    connect(&m_controller, &RunController::runEnded, &router, &CommandRouter::RequestUpdate);
    connect(&m_controller, &RunController::settingsChanged, &router, &CommandRouter::RequestUpdate);
    connect(&m_controller, &RunController::resultChanged, &router, &CommandRouter::RequestUpdate);
    connect(&m_controller.Sweep(), &SweepRunner::started, &router, &CommandRouter::RequestUpdate);
    connect(&m_controller.Sweep(), &SweepRunner::ended, &router, &CommandRouter::RequestUpdate);
    connect(&m_controller.Pins(), &PinnedRuns::changed, &router, &CommandRouter::RequestUpdate);
    connect(&m_controller, &RunController::resultChanged, this, &MainWindow::ShowSamplingWarning);
    return true;
}

bool MainWindow::CreatePlaybackControls()
{
    CommandRouter& router = *Router();

    // The keys belong to the whole window, whichever part has the focus; a
    // text field keeps ←/→ for its caret and Space for typing. The menus show
    // them beside the items, the toolbar's tooltips after the text.
    const std::pair<int, QList<QKeySequence>> keys[] = {
        {ID_MODEL_START, {QKeySequence(Qt::Key_F5)}},
        {ID_MODEL_STOP, {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::SHIFT | Qt::Key_F5)}},
        {ID_MODEL_PAUSE, {QKeySequence(Qt::Key_Space)}},
        {ID_FRAME_BACK, {QKeySequence(Qt::Key_Left)}},
        {ID_FRAME_FORWARD, {QKeySequence(Qt::Key_Right)}},
        {ID_HELP_CONTENTS, {QKeySequence(Qt::Key_F1)}},
        {ID_FILE_OPEN, {QKeySequence(Qt::CTRL | Qt::Key_O)}},
        {ID_FILE_SAVE_PARAMETERS, {QKeySequence(Qt::CTRL | Qt::Key_S)}},
        // A focused text field takes Ctrl+C for its own text first.
        {ID_EDIT_COPY, {QKeySequence(Qt::CTRL | Qt::Key_C)}},
        {ID_FILE_PRINT, {QKeySequence(Qt::CTRL | Qt::Key_P)}},
    };
    for (const auto& [id, sequences] : keys) {
        QAction* action = router.Action(id);
        action->setShortcuts(sequences);
        action->setShortcutContext(Qt::WindowShortcut);
        ShowKeysInTooltip(action);
        addAction(action);
    }

    // One speed carries the radio mark.
    auto* speeds = new QActionGroup(this);
    speeds->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    QMenu* speedMenu = BuildPopup(router, SpeedMenuResource(), this);
    m_speedButton = qobject_cast<QToolButton*>(m_toolBar->widgetForAction(router.Action(ID_SPEED_BUTTON)));
    if (!speedMenu || !m_speedButton)
        return false;
    for (QAction* speed : speedMenu->actions())
        speeds->addAction(speed);
    m_speedButton->setMenu(speedMenu);
    m_speedButton->setPopupMode(QToolButton::InstantPopup);
    m_speedButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    connect(&m_controller, &RunController::speedChanged, this, &MainWindow::ShowSpeed);
    ShowSpeed();

    m_timeBar = new TimeBar(m_controller, this);

    m_resultsDock = new QDockWidget(QStringLiteral("Результаты"), this);
    m_resultsDock->setObjectName(QString::number(IDR_RESULTS));
    m_results = new ResultsPanel(m_controller, m_resultsDock);
    m_resultsDock->setWidget(m_results);
    addDockWidget(Qt::RightDockWidgetArea, m_resultsDock);
    // Both columns of figures beside names that wrap: at the smallest window
    // the plots keep a third of its width.
    resizeDocks({m_resultsDock}, {320}, Qt::Horizontal);
    return true;
}

bool MainWindow::CreateClient()
{
    m_splitter = new GridSplitter(this);
    m_splitter->setObjectName(QString::number(IDW_SPLITTER));
    setCentralWidget(m_splitter);

    View* prompt = CreateParameterForm(SystemType::None, m_controller, m_viewList, m_splitter);
    m_splitter->SetPane(0, 0, prompt, FormPaneSize(prompt));
    m_splitter->SetPane(1, 0, new DiagramView(m_controller, m_viewList, m_splitter), QSize(360, 300));
    m_scene = new SceneView(m_controller, m_viewList, m_splitter);
    m_splitter->SetPane(0, 1, m_scene, QSize(400, 350));
    m_splitter->SetPane(1, 1, new OscillogramView(m_controller, m_viewList, m_splitter), QSize(400, 300));
    // Without its rendering context the program has no 3D pane to run in.
    if (!m_scene->HasRenderingContext())
        return false;
    SetActiveView(m_scene);
    for (const auto& [row, column] : {std::pair{0, 1}, std::pair{1, 0}, std::pair{1, 1}})
        m_fileCommands->WatchPane(m_splitter->Pane(row, column));
    return true;
}

void MainWindow::InitialUpdateFrame()
{
    const std::vector<View*> views = m_viewList->Views();
    for (View* view : views)
        view->OnInitialUpdate();
    Router()->UpdateAll();
}

QMenu* MainWindow::createPopupMenu()
{
    // Every bar by its caption, so a hidden one, the menu bar included, can
    // come back; the status bar has no caption and shows its command's text.
    auto* menu = new QMenu(this);
    for (QToolBar* bar : {m_menuBarBar, m_toolBar, m_styleBar, static_cast<QToolBar*>(m_timeBar)})
        menu->addAction(bar->toggleViewAction());
    menu->addAction(m_resultsDock->toggleViewAction());
    menu->addAction(Router()->Action(ID_VIEW_STATUS_BAR));
    return menu;
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event)
{
    // Over any bar, the splitter bars or the bare dock areas; the panes keep
    // their own clicks.
    for (QWidget* w = childAt(event->pos()); w && w != this; w = w->parentWidget()) {
        if (qobject_cast<View*>(w))
            return;
    }
    QMenu* menu = createPopupMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

QSize MainWindowMinimumSize() { return QSize(1024, 700); }

void MainWindow::ApplySizeLimits()
{
    // The window shrinks down to the size at which the bars, the form and the
    // results still show whole, and grows as far as the student likes. On a
    // smaller work area the minimum gives way, so the window still fits; the
    // limit is for the client area, so the window manager's decoration is
    // taken off.
    QScreen* screen = this->screen();
    if (!screen)
        return;
    const QSize decoration = frameGeometry().size() - geometry().size();
    const QSize limit = MainWindowMinimumSize().boundedTo(screen->availableGeometry().size() - decoration);
    if (minimumSize() != limit)
        setMinimumSize(limit);
}

void MainWindow::showEvent(QShowEvent* event)
{
    FrameWindow::showEvent(event);
    ApplySizeLimits();
    if (QWindow* window = windowHandle())
        connect(window, &QWindow::screenChanged, this, &MainWindow::ApplySizeLimits, Qt::UniqueConnection);
}

void MainWindow::moveEvent(QMoveEvent* event)
{
    FrameWindow::moveEvent(event);
    // The decoration is known only once the window manager has framed the window.
    ApplySizeLimits();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // A running playback ends, and its worker is joined, before any view goes.
    m_controller.Stop();
    SaveSettings();
    if (m_help)
        m_help->close();
    event->accept();
}
