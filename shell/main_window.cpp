#include "shell/main_window.h"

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

#include "core/sampling_check.h"
#include "forms/answers_panel.h"
#include "forms/form_factory.h"
#include "forms/parameter_form.h"
#include "forms/results_panel.h"
#include "gl/scene_view.h"
#include "plot/diagram_view.h"
#include "plot/oscillogram_view.h"
#include "shell/actions.h"
#include "shell/command_bars.h"
#include "shell/file_commands.h"
#include "shell/measurement_commands.h"
#include "shell/pane_columns.h"
#include "shell/dock_placement.h"
#include "shell/help_window.h"
#include "shell/lock_key_indicator.h"
#include "shell/lock_keys.h"
#include "shell/live_status.h"
#include "shell/prompt_pane.h"
#include "shell/quiet_slot.h"
#include "shell/sweep_commands.h"
#include "shell/time_bar.h"

namespace resotron {

namespace {

QToolBar* MakeBar(QMainWindow* frame, const char* name, const QString& caption)
{
    auto* bar = new QToolBar(caption, frame);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setAllowedAreas(Qt::AllToolBarAreas);
    bar->setFloatable(true);
    bar->setMovable(true);
    // A little under the style's 24: both bars of commands share one row at
    // the smallest window.
    bar->setIconSize(QSize(22, 22));
    return bar;
}

} // namespace

MainWindow::MainWindow(RunController& controller, Actions& actions, QSettings& store)
    : m_controller(controller), m_actions(actions), m_store(store)
{
    // Every start has the same look.
    InstallInterfaceStyle(m_style);
    setWindowTitle(WindowTitle());
    setAttribute(Qt::WA_DeleteOnClose);
}

MainWindow::~MainWindow()
{
    // Deleted without being closed first (the application going away): the
    // worker draws for the 3D pane, so it ends before the pane does.
    m_controller.Stop();
    // The parts go one by one from here, and their signals must not reach
    // the commands' refresh: the bars and the dock report being hidden while
    // the widget underneath is torn down, after this object is gone.
    m_built = false;
    for (QObject* part : std::initializer_list<QObject*>{m_menuBarBar, m_toolBar, m_styleBar, m_timeBar, m_resultsDock,
                                                         m_answersDock, m_resultsPlacement, m_answersPlacement})
        if (part)
            disconnect(part, nullptr, this, nullptr);
}

bool MainWindow::Create()
{
    if (!CreateBars() || !CreateClient())
        return false;
    m_built = true;
    ConnectCommands();
    return true;
}

void MainWindow::CreateMenus()
{
    m_menuBarBar = MakeBar(this, "menuBar", tr("Menu Bar"));
    auto* menuBar = new QMenuBar(m_menuBarBar);
    menuBar->setObjectName(QStringLiteral("mainMenu"));
    menuBar->setNativeMenuBar(false);

    FillMainMenu(menuBar, m_actions);

    QAction* horizontalMenu = m_menuBarBar->addWidget(menuBar);
    // A menu bar cannot stack its titles, so on a side the same menus open
    // from a column of buttons instead.
    QList<QAction*> verticalMenu;
    for (QAction* title : menuBar->actions()) {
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
}

void MainWindow::CreateToolBars()
{
    m_toolBar = MakeBar(this, "toolBar", tr("Standart"));
    FillMainToolBar(m_toolBar, m_actions);
    m_styleBar = MakeBar(this, "styleBar", tr("Standart"));
    FillStyleBar(m_styleBar, m_actions);

    // The total-time button: its main part is a command of its own, its
    // arrow opens the total times.
    auto* totalTimeButton = qobject_cast<QToolButton*>(m_toolBar->widgetForAction(m_actions.totalTimeButton));
    totalTimeButton->setObjectName(QStringLiteral("totalTimeButton"));
    totalTimeButton->setMenu(NewTotalTimeMenu(m_actions, this));
    totalTimeButton->setPopupMode(QToolButton::MenuButtonPopup);

    auto* speedButton = qobject_cast<QToolButton*>(m_toolBar->widgetForAction(m_actions.speedButton));
    speedButton->setObjectName(QStringLiteral("speedButton"));
    speedButton->setMenu(NewSpeedMenu(m_actions, this));
    speedButton->setPopupMode(QToolButton::InstantPopup);
    speedButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

void MainWindow::CreatePanels()
{
    m_timeBar = new TimeBar(m_controller, this);

    m_resultsDock = new QDockWidget(tr("Результаты"), this);
    m_resultsDock->setObjectName(QStringLiteral("resultsDock"));
    m_results = new ResultsPanel(m_controller, m_resultsDock);
    m_resultsDock->setWidget(m_results);
    addDockWidget(Qt::RightDockWidgetArea, m_resultsDock);
    // Both columns of figures beside names that wrap: at the smallest window
    // the plots keep a third of its width.
    resizeDocks({m_resultsDock}, {320}, Qt::Horizontal);

    // Under the results, there only while a variant is open.
    m_answersDock = new QDockWidget(tr("Ответы"), this);
    m_answersDock->setObjectName(QStringLiteral("answersDock"));
    // It goes with the variant, not by a click: closed, no menu would bring it back.
    m_answersDock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    m_answers = new AnswersPanel(m_answersDock);
    m_answers->setObjectName(QStringLiteral("answersPanel"));
    m_answersDock->setWidget(m_answers);
    addDockWidget(Qt::RightDockWidgetArea, m_answersDock);
    splitDockWidget(m_resultsDock, m_answersDock, Qt::Vertical);
    m_answersDock->hide();

    auto* status = statusBar();
    status->setObjectName(QStringLiteral("statusBar"));
    m_sweepCommands = new SweepCommands(m_controller, *this, m_actions, [this] { return m_form.data(); });
    m_sweepCommands->setObjectName(QStringLiteral("sweepCommands"));
    FileCommandHost host;
    host.window = this;
    host.controller = &m_controller;
    host.form = [this] { return m_form.data(); };
    host.results = [this] { return m_results; };
    host.scene = [this] { return m_scene; };
    host.panes = [this] { return m_panes; };
    host.applyParameterSet = [this](const Parameters& parameters, const RunSettings& settings) {
        return ApplyParameterSet(parameters, settings);
    };
    host.openVariant = [this](const Parameters& parameters, const RunSettings& settings, const VariantSheet& sheet) {
        return OpenVariant(parameters, settings, sheet);
    };
    host.variant = [this] { return Variant(); };
    m_fileCommands = new FileCommands(std::move(host), m_actions, m_store);
    m_fileCommands->setObjectName(QStringLiteral("fileCommands"));
    auto* measurements = new MeasurementCommands(this, m_controller, m_actions,
                                                 [this](const Parameters& parameters, const RunSettings& settings) {
                                                     return ApplyParameterSet(parameters, settings);
                                                 });
    measurements->setObjectName(QStringLiteral("measurementCommands"));
    connect(m_results, &ResultsPanel::sweepPointsRequested, m_sweepCommands, &SweepCommands::ShowPoints);
    connect(m_answers, &AnswersPanel::saveRequested, this, &MainWindow::OnSaveAnswers);
    // The prompt pane: prompts show over it. It reads each frame's values.
    auto* prompt = new PromptPane(m_controller, status);
    prompt->setObjectName(QStringLiteral("prompt"));
    status->addWidget(new QuietSlot(prompt, status), 1);
    auto* settling = new LiveStatus(m_controller, status);
    settling->setObjectName(QStringLiteral("liveStatus"));
    status->addPermanentWidget(settling);
    status->addPermanentWidget(new LockKeyIndicator(QStringLiteral("capsLock"), LockKey::kCaps, tr("CAP"), status));
    status->addPermanentWidget(new LockKeyIndicator(QStringLiteral("numLock"), LockKey::kNum, tr("NUM"), status));
    status->addPermanentWidget(
        new LockKeyIndicator(QStringLiteral("scrollLock"), LockKey::kScroll, tr("SCRL"), status));
}

bool MainWindow::CreateBars()
{
    CreateMenus();
    CreateToolBars();
    CreatePanels();
    addToolBar(Qt::TopToolBarArea, m_menuBarBar);
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, m_toolBar);
    addToolBar(Qt::TopToolBarArea, m_styleBar);
    // The plots need the row's room more than the styles, which «Настройки»
    // lists; a student who wants the buttons shows the bar again.
    m_styleBar->hide();
    addToolBar(Qt::BottomToolBarArea, m_timeBar);
    // The keyed commands answer wherever the focus is in the window.
    for (QAction* action : m_actions.All())
        if (!action->shortcuts().isEmpty())
            addAction(action);
    return true;
}

bool MainWindow::CreateClient()
{
    m_panes = new PaneColumns(this);
    m_panes->setObjectName(QStringLiteral("panes"));
    setCentralWidget(m_panes);

    m_panes->SetForm(CreateParameterForm(SystemType::None, m_controller, m_panes));
    m_panes->SetPane(1, 0, new DiagramView(m_controller, m_panes));
    m_scene = new SceneView(m_controller, m_panes);
    m_panes->SetPane(0, 1, m_scene);
    m_panes->SetPane(1, 1, new OscillogramView(m_controller, m_panes));
    m_resultsPlacement =
        new DockPlacement(m_resultsDock, m_panes->SceneTabs(), m_results, [] { return tr("Результаты"); }, this);
    // A variant's questions: beside the results, or a tab of their own.
    m_answersPlacement =
        new DockPlacement(m_answersDock, m_panes->SceneTabs(), m_answers, [] { return tr("Ответы"); }, this);
    m_answersPlacement->SetDockShowsTab(false);
    m_answersPlacement->SetShown(false);
    for (DockPlacement* placement : {m_resultsPlacement, m_answersPlacement}) {
        placement->FitWidth(width());
        connect(placement, &DockPlacement::shownChanged, m_panes, &PaneColumns::Arrange);
    }
    // Without its rendering context the program has no 3D pane to run in.
    if (!m_scene->HasRenderingContext())
        return false;
    for (const auto& [row, column] : {std::pair{0, 1}, std::pair{1, 0}, std::pair{1, 1}})
        m_fileCommands->WatchPane(m_panes->Pane(row, column));
    return true;
}

void MainWindow::InitialUpdateFrame()
{
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 2; ++column)
            if (QWidget* pane = m_panes->Pane(row, column))
                pane->update();
    RefreshCommands();
}

QMenu* MainWindow::createPopupMenu()
{
    // Every bar by its caption, so a hidden one, the menu bar included, can
    // come back; the status bar has no caption and shows its command's text.
    auto* menu = new QMenu(this);
    for (QToolBar* bar : {m_menuBarBar, m_toolBar, m_styleBar, static_cast<QToolBar*>(m_timeBar)})
        menu->addAction(bar->toggleViewAction());
    menu->addAction(m_resultsDock->toggleViewAction());
    menu->addAction(m_actions.showStatusBar);
    return menu;
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event)
{
    // Over any bar, the splitter bars or the bare dock areas; the panes keep
    // their own clicks.
    for (QWidget* w = childAt(event->pos()); w && w != this; w = w->parentWidget()) {
        for (const auto& [row, column] : {std::pair{0, 0}, std::pair{0, 1}, std::pair{1, 0}, std::pair{1, 1}})
            if (w == m_panes->Pane(row, column))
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
    QMainWindow::showEvent(event);
    ApplySizeLimits();
    if (QWindow* window = windowHandle())
        connect(window, &QWindow::screenChanged, this, &MainWindow::ApplySizeLimits, Qt::UniqueConnection);
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    for (DockPlacement* placement : {m_resultsPlacement, m_answersPlacement})
        if (placement)
            placement->FitWidth(width());
}

void MainWindow::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    // The decoration is known only once the window manager has framed the window.
    ApplySizeLimits();
}

QString MainWindow::WindowTitle()
{
    return tr("Лабораторная работа по дифференциальным уравнениям \"Резонанс в линейных колебательных системах\"");
}

QString MainWindow::TitleNow() const
{
    if (!m_variant)
        return WindowTitle();
    return tr("%1 — Вариант %2").arg(WindowTitle(), QString::fromStdString(m_variant->label));
}

void MainWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && m_built)
        Retranslate();
    QMainWindow::changeEvent(event);
}

void MainWindow::Retranslate()
{
    // The panes, the results and the dialogs retranslate themselves; the
    // window sets what it wrote itself.
    setWindowTitle(TitleNow());
    m_answersDock->setWindowTitle(tr("Ответы"));
    m_menuBarBar->setWindowTitle(tr("Menu Bar"));
    m_toolBar->setWindowTitle(tr("Standart"));
    m_styleBar->setWindowTitle(tr("Standart"));
    m_resultsDock->setWindowTitle(tr("Результаты"));
    m_resultsPlacement->Retranslate();
    m_answersPlacement->Retranslate();
    m_actions.Retranslate();
    RetranslateMenus(this);
    // The column of menu buttons the menu bar becomes on a side.
    for (auto* button : m_menuBarBar->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
        if (button->menu())
            button->setText(button->menu()->title());
    ShowSpeed();
    m_sweepCommands->Retranslate();
    // A standing warning about the run shown is said again; a passing
    // message goes.
    if (!statusBar()->currentMessage().isEmpty())
        ShowSamplingWarning();
    // An open guide turns to the same page in the new language.
    if (m_help && m_help->isVisible())
        m_help->ShowPage(HelpPageIn(m_help->Page(), m_language));
    RefreshCommands();
}

void MainWindow::SetLanguage(InterfaceLanguage language) { m_language = language; }

void MainWindow::closeEvent(QCloseEvent* event)
{
    // A running playback ends, and its worker is joined, before any view goes.
    m_controller.Stop();
    emit closing();
    if (m_help)
        m_help->close();
    event->accept();
}

} // namespace resotron
