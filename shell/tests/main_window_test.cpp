// The real main window: start-up, bars, panes, every command with its
// availability and marks, the system-type change, the diagrams, the total
// times, the styles, the dialogs, help and exit, and the promise that the
// command states only read the run controller. Needs a display (Xvfb) for
// the 3D pane.
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDockWidget>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSlider>
#include <QStatusBar>
#include <QStyle>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>
#include <functional>
#include <memory>

#include "application.h"
#include "command_strings.h"
#include "controller_strings.h"
#include "diagram_view.h"
#include "form_pane.h"
#include "fresh_window.h"
#include "grid_splitter.h"
#include "help_window.h"
#include "resotron_version.h"
#include "main_window.h"
#include "message_box.h"
#include "oscillogram_view.h"
#include "parameter_form.h"
#include "parameter_table.h"
#include "resource_ids.h"
#include "results_panel.h"
#include "run_controller.h"
#include "scene_view.h"
#include "prompt_pane.h"
#include "start_prompt.h"
#include "time_bar.h"
#include "total_time_dialog.h"

namespace {

constexpr int kSystemIds[] = {ID_SYSTEM_TYPE1, ID_SYSTEM_TYPE2, ID_SYSTEM_TYPE3, ID_SYSTEM_TYPE4, ID_SYSTEM_TYPE5};
constexpr SystemType kSystems[] = {SystemType::Free, SystemType::Damped, SystemType::Driven, SystemType::DrivenDamped,
                                   SystemType::DynamicDamper};
constexpr int kDiagramIds[] = {ID_DIAGRAM_AMPLITUDE, ID_DIAGRAM_PHASE, ID_DIAGRAM_NYQUIST};
constexpr int kPresetIds[] = {ID_TOTAL_TIME_5,  ID_TOTAL_TIME_10,  ID_TOTAL_TIME_15,  ID_TOTAL_TIME_20,
                              ID_TOTAL_TIME_50, ID_TOTAL_TIME_75,  ID_TOTAL_TIME_100, ID_TOTAL_TIME_150,
                              ID_TOTAL_TIME_200, ID_TOTAL_TIME_400};
constexpr int kStyleIds[] = {ID_STYLE_STUDIO2005, ID_STYLE_OFFICE2003, ID_STYLE_OFFICEXP, ID_STYLE_OFFICE2000};
// Generous: a short playback here lasts about half a second.
constexpr int kPlaybackTimeoutMs = 20000;

QString Utf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

void SaveTestImage(const QImage& image, const QString& name)
{
    const QString dir = qEnvironmentVariable("RESOTRON_TEST_IMAGES");
    if (!dir.isEmpty() && QDir().mkpath(dir))
        image.save(QDir(dir).filePath(name));
}

// `member` when the system's form has a field for it, otherwise null.
double Parameters::*FieldOf(SystemType system, double Parameters::*member)
{
    for (const FieldRule& rule : FormFields(system))
        if (rule.member == member)
            return rule.member;
    return nullptr;
}

// What a pane shows now.
QImage PaneImage(QWidget* pane) { return pane->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// What a pane shows after drawing itself anew, as after a change of size.
QImage Redrawn(QWidget* pane)
{
    pane->resize(pane->size() + QSize(0, 1));
    pane->resize(pane->size() - QSize(0, 1));
    return PaneImage(pane);
}

bool AllWhite(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            if ((line[x] & 0xFFFFFF) != 0xFFFFFF)
                return false;
    }
    return true;
}

// Runs `act` on the next modal dialog as soon as it is shown.
void WhenModal(std::function<void(QWidget*)> act)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            act(modal);
        }
    });
    timer->start();
}

// Everything the controller holds that a command state could change.
struct ControllerSnapshot {
    RunState state;
    RunSettings settings;
    Parameters parameters;
    const RunResult* result;
    int frame;
    PlaybackSpeed speed;

    explicit ControllerSnapshot(const RunController& c)
        : state(c.State()), settings(c.Settings()), parameters(c.CurrentParameters()), result(c.Result().get()),
          frame(c.FrameIndex()), speed(c.Speed())
    {
    }
    bool operator==(const ControllerSnapshot&) const = default;
};

} // namespace

class MainWindowTest;
// Brings the window into the state a case needs; false when it could not.
using WindowSetup = std::function<bool(MainWindowTest&)>;
Q_DECLARE_METATYPE(WindowSetup)

class MainWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Application> m_app;
    MainWindow* m_window = nullptr;
    QStringList m_messages;

    CommandRouter& Router() const { return *m_window->Router(); }
    RunController& Controller() const { return m_window->Controller(); }
    QAction* Action(int id) const { return Router().Action(id); }
    ViewList* Doc() const { return m_window->Views(); }
    bool Run(int id) { return Router().Execute(id); }
    QToolButton* ButtonOf(QToolBar* bar, int id) const
    {
        return qobject_cast<QToolButton*>(bar->widgetForAction(Action(id)));
    }
    QWidget* Pane(int row, int column) const { return m_window->Splitter()->Pane(row, column); }

    // A short run of the chosen system (5 s in steps of 0.1 s) played to its end.
    bool PlayShortRun()
    {
        if (!Run(ID_TOTAL_TIME_5) || !Run(ID_STEP_01) || !Run(ID_MODEL_START))
            return false;
        return QTest::qWaitFor([this] { return Controller().State() == RunState::Idle; }, kPlaybackTimeoutMs);
    }
    // A playback of the chosen system that outlasts the test: 400 s in steps
    // of 0.01 s.
    bool StartLongPlayback()
    {
        return Run(ID_TOTAL_TIME_400) && Run(ID_STEP_001) && Run(ID_MODEL_START)
               && Controller().State() == RunState::Playing;
    }

private slots:
    void init();
    void cleanup();

    void startUpWindow();
    void barsAndTheirPlaces();
    void paneTableAndViewOrder();
    void commandStatesAcrossRunStates();
    void marksStayDuringPlayback();
    void updateHandlersOnlyRead_data();
    void updateHandlersOnlyRead();
    void promptsAndTooltipsReachTheBars();
    void systemTypeChange_data();
    void systemTypeChange();
    void systemTypeChangeDiscardsTypedText();
    void diagramRules_data();
    void diagramRules();
    void diagramChoiceRedrawsTheWholeDiagram();
    void diagramKindSettlesWithHiddenBars();
    void totalTimePresetsAndTheirMarks();
    void totalTimeDialogFromTheMenu_data();
    void totalTimeDialogFromTheMenu();
    void stylesRadioMarksAndSameStyleTwice();
    void barTogglesAndTheBarsMenu();
    void barsDockOnEverySide();
    void aboutHelpAndExit();
    void closingDuringPlaybackStopsIt();
    void screenshots();
};

void MainWindowTest::init()
{
    m_window = StartFreshWindow(m_app, m_messages);
    QVERIFY(m_window);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void MainWindowTest::cleanup()
{
    // A playback still running is stopped and joined by the window.
    m_app.reset();
    m_window = nullptr;
    SetMessageBoxObserver(nullptr);
}

void MainWindowTest::startUpWindow()
{
    const QString title = MainWindowTitle();
    QCOMPARE(m_window->windowTitle(), title);
    QCOMPARE(title.size(), 95);
    QVERIFY(title.startsWith(QStringLiteral("Лабораторная работа")));
    // The window can be resized, down to the size at which everything fits
    // and up without a limit.
    QCOMPARE(m_window->minimumSize(), MainWindowMinimumSize());
    QCOMPARE(m_window->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));

    // The model starts as at load: no system, no run, the default settings
    // and values.
    QCOMPARE(Controller().State(), RunState::NoSystem);
    QCOMPARE(Controller().Settings().system, SystemType::None);
    QCOMPARE(Controller().Settings().totalTime, 20.0);
    QCOMPARE(Controller().Settings().step, 0.05);
    QCOMPARE(Controller().Settings().diagram, DiagramKind::Amplitude);
    QCOMPARE(Controller().CurrentParameters().mass, 0.5);
    QVERIFY(Controller().CurrentParameters() == Parameters());
    QVERIFY(!Controller().Result());
    QCOMPARE(Controller().FrameIndex(), -1);
    QCOMPARE(&Controller(), &m_app->Controller());
    QCOMPARE(m_window->Style(), InterfaceStyle::kStudio2005);

    // The status bar: the prompt pane first, and the lock indicators.
    auto* ready = m_window->statusBar()->findChild<QLabel*>();
    QVERIFY(ready);
    QCOMPARE(ready, static_cast<QLabel*>(m_window->Prompt()));
    QCOMPARE(ready->text(), QStringLiteral("Готово"));
    for (const int id : {ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL})
        QVERIFY(m_window->statusBar()->findChild<QLabel*>(QString::number(id)));

    // The title survives commands.
    Run(ID_SYSTEM_TYPE4);
    Run(ID_STYLE_OFFICE2000);
    QCOMPARE(m_window->windowTitle(), title);
}

void MainWindowTest::barsAndTheirPlaces()
{
    QToolBar* menuBar = m_window->MenuBarBar();
    QToolBar* toolBar = m_window->ToolBar();
    QToolBar* styleBar = m_window->StyleBar();
    QCOMPARE(menuBar->windowTitle(), QStringLiteral("Menu Bar"));
    QCOMPARE(toolBar->windowTitle(), QStringLiteral("Standart"));
    QCOMPARE(styleBar->windowTitle(), QStringLiteral("Standart"));
    for (QToolBar* bar : {menuBar, toolBar, styleBar}) {
        QVERIFY(bar->isVisible());
        QCOMPARE(bar->allowedAreas(), Qt::AllToolBarAreas);
        QVERIFY(bar->isFloatable() && bar->isMovable());
        QCOMPARE(m_window->toolBarArea(bar), Qt::TopToolBarArea);
    }
    QVERIFY(m_window->statusBar()->isVisible());
    // Menu bar in its own row above; the style bar right of the main toolbar in its row.
    QVERIFY(menuBar->geometry().bottom() < toolBar->geometry().top());
    QCOMPARE(styleBar->geometry().top(), toolBar->geometry().top());
    QVERIFY(styleBar->geometry().left() > toolBar->geometry().right());
    QVERIFY(!m_window->toolBarBreak(styleBar));

    // The menu titles in order.
    QStringList titles;
    for (QAction* action : m_window->MainMenu()->actions())
        titles << action->text();
    QCOMPARE(titles, (QStringList{"&Файл", "&Тип системы", "&Шаг интегрирования", "&Время расчета", "&Диаграммы", "&Старт/Стоп",
                                  "&Настройки", "С&правка"}));

    // Eighteen buttons in six groups.
    QList<int> layout;
    for (QAction* action : toolBar->actions())
        layout << (action->isSeparator() ? 0 : action->data().toInt());
    QCOMPARE(layout, (QList<int>{ID_SYSTEM_TYPE1, ID_SYSTEM_TYPE2, ID_SYSTEM_TYPE3, ID_SYSTEM_TYPE4, ID_SYSTEM_TYPE5, 0,
                                 ID_STEP_001, ID_STEP_005, ID_STEP_01, 0, ID_TOTAL_TIME_BUTTON, 0,
                                 ID_DIAGRAM_AMPLITUDE, ID_DIAGRAM_PHASE, ID_DIAGRAM_NYQUIST, ID_SWEEP_TAKE, 0, ID_MODEL_START,
                                 ID_MODEL_STOP, ID_MODEL_PAUSE, ID_SPEED_BUTTON, 0, ID_HELP_CONTENTS, ID_APP_ABOUT}));
    QStringList labels;
    for (QAction* action : styleBar->actions())
        labels << ButtonOf(styleBar, action->data().toInt())->text();
    QCOMPARE(labels, (QStringList{"2005", "2003", "XP", "2000"}));
    QCOMPARE(styleBar->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);

    // The split button: its own command, and the eleven total-time items behind its arrow.
    QToolButton* split = m_window->TotalTimeButton();
    QCOMPARE(split, ButtonOf(toolBar, ID_TOTAL_TIME_BUTTON));
    QCOMPARE(split->popupMode(), QToolButton::MenuButtonPopup);
    QCOMPARE(split->defaultAction(), Action(ID_TOTAL_TIME_BUTTON));
    QCOMPARE(split->menu()->title(), QStringLiteral("Общее время расчета"));
    QList<int> items;
    for (QAction* action : split->menu()->actions())
        items << (action->isSeparator() ? 0 : action->data().toInt());
    QCOMPARE(items, (QList<int>{ID_TOTAL_TIME_5, ID_TOTAL_TIME_10, ID_TOTAL_TIME_15, ID_TOTAL_TIME_20,
                                ID_TOTAL_TIME_50, ID_TOTAL_TIME_75, ID_TOTAL_TIME_100, ID_TOTAL_TIME_150,
                                ID_TOTAL_TIME_200, ID_TOTAL_TIME_400, 0, ID_TOTAL_TIME_OTHER}));

    // The speed button opens the six speeds at once and names the one chosen.
    QToolButton* speed = m_window->SpeedButton();
    QCOMPARE(speed, ButtonOf(toolBar, ID_SPEED_BUTTON));
    QCOMPARE(speed->popupMode(), QToolButton::InstantPopup);
    QCOMPARE(speed->menu()->title(), QStringLiteral("Скорость"));
    items.clear();
    for (QAction* action : speed->menu()->actions())
        items << action->data().toInt();
    QCOMPARE(items, (QList<int>{ID_SPEED_QUARTER, ID_SPEED_HALF, ID_SPEED_TIMES1, ID_SPEED_TIMES2, ID_SPEED_TIMES4,
                                ID_SPEED_REAL_TIME}));
    QCOMPARE(speed->text(), QStringLiteral("×1"));

    // "Старт/Стоп": start, stop, pause, the frame steps and the speeds.
    QMenu* run = m_window->MainMenu()->actions()[5]->menu();
    items.clear();
    for (QAction* action : run->actions())
        items << (action->isSeparator() ? 0 : action->menu() ? -1 : action->data().toInt());
    QCOMPARE(items, (QList<int>{ID_MODEL_START, ID_MODEL_STOP, ID_MODEL_PAUSE, 0, ID_FRAME_BACK, ID_FRAME_FORWARD, 0, -1}));
    QCOMPARE(Action(ID_MODEL_PAUSE)->text(), QStringLiteral("&Пауза"));
    QCOMPARE(Action(ID_MODEL_PAUSE)->shortcut(), QKeySequence(Qt::Key_Space));
    QCOMPARE(Action(ID_FRAME_BACK)->shortcut(), QKeySequence(Qt::Key_Left));
    QCOMPARE(Action(ID_FRAME_FORWARD)->shortcut(), QKeySequence(Qt::Key_Right));

    // The time scrubber sits at the bottom, idle without a run.
    QCOMPARE(m_window->toolBarArea(m_window->Scrubber()), Qt::BottomToolBarArea);
    QVERIFY(m_window->Scrubber()->isVisible());
    QVERIFY(!m_window->Scrubber()->Slider()->isEnabled());

    // The results dock, open on the right, with the results panel.
    QDockWidget* results = m_window->ResultsDock();
    QCOMPARE(results->windowTitle(), QStringLiteral("Результаты"));
    QVERIFY(results->isVisible());
    QCOMPARE(m_window->dockWidgetArea(results), Qt::RightDockWidgetArea);
    QVERIFY(qobject_cast<ResultsPanel*>(results->widget()));
}

void MainWindowTest::paneTableAndViewOrder()
{
    GridSplitter* splitter = m_window->Splitter();
    QVERIFY(qobject_cast<StartPrompt*>(Pane(0, 0)));
    QVERIFY(qobject_cast<DiagramView*>(Pane(1, 0)));
    QVERIFY(qobject_cast<SceneView*>(Pane(0, 1)));
    QVERIFY(qobject_cast<OscillogramView*>(Pane(1, 1)));
    QCOMPARE(static_cast<QWidget*>(m_window->Scene()), Pane(0, 1));
    QVERIFY(!m_window->Form());
    const std::vector<View*> atStart{qobject_cast<View*>(Pane(0, 0)), qobject_cast<View*>(Pane(1, 0)),
                                      qobject_cast<View*>(Pane(0, 1)), qobject_cast<View*>(Pane(1, 1))};
    QCOMPARE(Doc()->Views(), atStart);
    QCOMPARE(m_window->GetActiveView(), atStart[2]);
    QCOMPARE(Pane(0, 0)->size(), QSize(360, 350));
    QCOMPARE(Pane(1, 0)->width(), 360);
    QCOMPARE(Pane(0, 1)->height(), 350);

    for (const int id : {ID_SYSTEM_TYPE2, ID_SYSTEM_TYPE5}) {
        QVERIFY(Run(id));
        auto* form = qobject_cast<ParameterForm*>(splitter->Pane(0, 0));
        QVERIFY(form);
        QCOMPARE(m_window->Form(), form);
        const std::vector<View*> afterChange{atStart[1], atStart[2], atStart[3], form};
        QCOMPARE(Doc()->Views(), afterChange);
        QCOMPARE(m_window->GetActiveView(), atStart[2]);
    }
}

void MainWindowTest::commandStatesAcrossRunStates()
{
    struct Row {
        int id;
        bool enabled[4]; // no system, idle, playing, paused (system type 4 chosen for the last three)
    };
    std::vector<Row> table;
    const auto add = [&table](std::initializer_list<int> ids, bool atStart, bool idle, bool playback, bool paused) {
        for (const int id : ids)
            table.push_back({id, {atStart, idle, playback, paused}});
    };
    add({ID_SYSTEM_TYPE1, ID_SYSTEM_TYPE2, ID_SYSTEM_TYPE3, ID_SYSTEM_TYPE4, ID_SYSTEM_TYPE5}, true, true, false, false);
    add({ID_STEP_001, ID_STEP_005, ID_STEP_01, ID_TOTAL_TIME_BUTTON}, true, true, false, false);
    add({ID_TOTAL_TIME_5, ID_TOTAL_TIME_10, ID_TOTAL_TIME_15, ID_TOTAL_TIME_20, ID_TOTAL_TIME_50, ID_TOTAL_TIME_75,
         ID_TOTAL_TIME_100, ID_TOTAL_TIME_150, ID_TOTAL_TIME_200, ID_TOTAL_TIME_400, ID_TOTAL_TIME_OTHER},
        true, true, false, false);
    add({ID_DIAGRAM_AMPLITUDE, ID_DIAGRAM_PHASE, ID_DIAGRAM_NYQUIST}, false, true, false, false);
    // A sweep reads the form: only while nothing plays. A run can be pinned
    // once there is one; nothing is pinned here to clear.
    add({ID_SWEEP_TAKE}, false, true, false, false);
    add({ID_PIN_RUN}, false, false, true, true); // idle with a run: see the end

    add({ID_PINS_CLEAR}, false, false, false, false);
    add({ID_DRIVE_FORCE}, false, true, true, true);
    add({ID_MODEL_START}, false, true, false, false);
    add({ID_MODEL_STOP, ID_MODEL_PAUSE}, false, false, true, true);
    add({ID_FRAME_BACK, ID_FRAME_FORWARD}, false, false, false, true);
    add({ID_SPEED_BUTTON, ID_SPEED_QUARTER, ID_SPEED_HALF, ID_SPEED_TIMES1, ID_SPEED_TIMES2, ID_SPEED_TIMES4,
         ID_SPEED_REAL_TIME},
        true, true, true, true);
    add({ID_STYLE_STUDIO2005, ID_STYLE_OFFICE2003, ID_STYLE_OFFICEXP, ID_STYLE_OFFICE2000}, true, true, true, true);
    add({ID_VIEW_MENUBAR, ID_VIEW_TOOLBAR, ID_VIEW_STYLEBAR, ID_VIEW_STATUS_BAR, ID_VIEW_TIMEBAR, ID_VIEW_RESULTS},
        true, true, true, true);
    add({ID_HELP_CONTENTS, ID_APP_ABOUT, ID_APP_EXIT}, true, true, true, true);
    // A file opened replaces the system and its values: not during a playback.
    add({ID_FILE_OPEN}, true, true, false, false);
    // No file was opened or saved yet: no recent file to open.
    add({ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE2, ID_FILE_MRU_FILE3, ID_FILE_MRU_FILE4, ID_FILE_MRU_FILE5}, false, false,
        false, false);
    add({ID_FILE_SAVE_PARAMETERS, ID_FILE_REPORT, ID_FILE_PRINT}, false, true, true, true);
    // The scene is the active pane throughout.
    add({ID_FILE_SAVE_IMAGE, ID_EDIT_COPY}, true, true, true, true);
    add({ID_FILE_EXPORT}, false, false, true, true); // idle with a run: see the end
    // Every command of the bars and menus is in the table.
    QCOMPARE(table.size(), Router().Actions().size());

    const auto check = [&](int column) {
        Router().UpdateAll();
        for (const Row& row : table) {
            const QString where = QStringLiteral("command %1, column %2: action %3, route %4")
                                      .arg(row.id)
                                      .arg(column)
                                      .arg(Action(row.id)->isEnabled())
                                      .arg(Router().QueryState(row.id).m_enabled);
            QVERIFY2(Action(row.id)->isEnabled() == row.enabled[column], qPrintable(where));
            QVERIFY2(Router().QueryState(row.id).m_enabled == row.enabled[column], qPrintable(where));
        }
    };
    check(0);
    QVERIFY(Run(ID_SYSTEM_TYPE4));
    check(1);
    QVERIFY(StartLongPlayback());
    check(2);
    // An unavailable command is not delivered: nothing of the run changes.
    const RunSettings started = Controller().Settings();
    for (const int id : {ID_SYSTEM_TYPE1, ID_TOTAL_TIME_20, ID_TOTAL_TIME_OTHER, ID_STEP_005, ID_DIAGRAM_PHASE,
                         ID_MODEL_START})
        QVERIFY2(!Run(id), qPrintable(QString::number(id)));
    QVERIFY(Controller().Settings() == started);
    QCOMPARE(Controller().Settings().system, SystemType::DrivenDamped);
    QCOMPARE(Controller().Settings().totalTime, 400.0);
    QCOMPARE(Controller().State(), RunState::Playing);
    // Paused: the same, but for the frame steps; the pause command is checked.
    QVERIFY(Run(ID_MODEL_PAUSE));
    QCOMPARE(Controller().State(), RunState::Paused);
    check(3);
    QVERIFY(Action(ID_MODEL_PAUSE)->isChecked());
    for (const int id : {ID_SYSTEM_TYPE1, ID_TOTAL_TIME_20, ID_STEP_005, ID_MODEL_START})
        QVERIFY2(!Run(id), qPrintable(QString::number(id)));
    QVERIFY(Controller().Settings() == started);
    // Stopped, even from a pause, the run is kept and everything is available again.
    QVERIFY(Run(ID_MODEL_STOP));
    QVERIFY(!Action(ID_MODEL_PAUSE)->isChecked());
    QCOMPARE(Controller().State(), RunState::Idle);
    QVERIFY(Controller().Result());
    for (Row& row : table)
        if (row.id == ID_PIN_RUN || row.id == ID_FILE_EXPORT)
            row.enabled[1] = true;
    check(1);
    QVERIFY(!Run(ID_MODEL_STOP));
}

void MainWindowTest::marksStayDuringPlayback()
{
    // After start-up: no system marked, "20 сек" and "0.05 сек" marked, the bars' toggles checked.
    Router().UpdateAll();
    for (const int id : kSystemIds)
        QVERIFY(!Action(id)->isChecked());
    for (const int id : kPresetIds)
        QCOMPARE(Action(id)->isChecked(), id == ID_TOTAL_TIME_20);
    QVERIFY(!Action(ID_TOTAL_TIME_OTHER)->isChecked());
    for (const int id : {ID_STEP_001, ID_STEP_005, ID_STEP_01})
        QCOMPARE(Action(id)->isChecked(), id == ID_STEP_005);
    for (const int id : kDiagramIds)
        QVERIFY(!Action(id)->isChecked());
    for (const int id : {ID_VIEW_MENUBAR, ID_VIEW_TOOLBAR, ID_VIEW_STYLEBAR, ID_VIEW_STATUS_BAR, ID_VIEW_TIMEBAR,
                         ID_VIEW_RESULTS})
        QVERIFY(Action(id)->isChecked());
    // One speed marked, ×1 at start.
    for (const int id : {ID_SPEED_QUARTER, ID_SPEED_HALF, ID_SPEED_TIMES1, ID_SPEED_TIMES2, ID_SPEED_TIMES4,
                         ID_SPEED_REAL_TIME})
        QCOMPARE(Action(id)->isChecked(), id == ID_SPEED_TIMES1);

    QVERIFY(Run(ID_SYSTEM_TYPE2));
    QVERIFY(Action(ID_SYSTEM_TYPE2)->isChecked());
    QVERIFY(Action(ID_MODEL_START)->isEnabled());
    for (const int id : kDiagramIds)
        QVERIFY(!Action(id)->isChecked() && !Action(id)->isEnabled());
    QVERIFY(Run(ID_SYSTEM_TYPE4));
    QVERIFY(Run(ID_DIAGRAM_PHASE));
    QVERIFY(Run(ID_TOTAL_TIME_75));
    QVERIFY(Run(ID_STEP_001));
    QCOMPARE(Controller().Settings().step, 0.01);
    for (const int id : {ID_STEP_001, ID_STEP_005, ID_STEP_01})
        QCOMPARE(Action(id)->isChecked(), id == ID_STEP_001);
    // 7500 frames: still playing at the end of the test.
    QVERIFY(Run(ID_MODEL_START));
    QCOMPARE(Controller().State(), RunState::Playing);
    Router().UpdateAll();
    // Disabled, but showing what the run was started with.
    QVERIFY(Action(ID_SYSTEM_TYPE4)->isChecked() && !Action(ID_SYSTEM_TYPE4)->isEnabled());
    QVERIFY(Action(ID_DIAGRAM_PHASE)->isChecked() && !Action(ID_DIAGRAM_PHASE)->isEnabled());
    QVERIFY(Action(ID_TOTAL_TIME_75)->isChecked() && !Action(ID_TOTAL_TIME_75)->isEnabled());
    QVERIFY(Action(ID_STEP_001)->isChecked() && !Action(ID_STEP_001)->isEnabled());
    QVERIFY(!Action(ID_STEP_005)->isChecked() && !Action(ID_STEP_01)->isChecked());
    // A refused step changes neither the step nor the marks.
    QVERIFY(!Run(ID_STEP_01));
    QCOMPARE(Controller().Settings().step, 0.01);
    QVERIFY(Action(ID_STEP_001)->isChecked() && !Action(ID_STEP_01)->isChecked());
    // Styles and bars still work.
    QVERIFY(Run(ID_STYLE_OFFICEXP));
    QVERIFY(Action(ID_STYLE_OFFICEXP)->isChecked());
    QCOMPARE(m_window->Style(), InterfaceStyle::kOfficeXP);
    QVERIFY(Run(ID_VIEW_STYLEBAR));
    QVERIFY(m_window->StyleBar()->isHidden());
    // The speed changes during a playback, and its mark and the button follow.
    QVERIFY(Run(ID_SPEED_TIMES4));
    QCOMPARE(Controller().Speed(), PlaybackSpeed::Times4);
    QVERIFY(Action(ID_SPEED_TIMES4)->isChecked() && !Action(ID_SPEED_TIMES1)->isChecked());
    QCOMPARE(m_window->SpeedButton()->text(), QStringLiteral("×4"));
    QCOMPARE(Controller().Settings().system, SystemType::DrivenDamped);
    QCOMPARE(Controller().State(), RunState::Playing);
}

void MainWindowTest::updateHandlersOnlyRead_data()
{
    // Each row brings the window into a state in which an update handler
    // that settles or stores something would change the controller.
    QTest::addColumn<WindowSetup>("setup");
    QTest::newRow("no system") << WindowSetup([](MainWindowTest&) { return true; });
    QTest::newRow("free system keeps the phase response chosen before") << WindowSetup([](MainWindowTest& t) {
        return t.Run(ID_SYSTEM_TYPE4) && t.Run(ID_DIAGRAM_PHASE) && t.Run(ID_SYSTEM_TYPE1)
               && t.Controller().Settings().diagram == DiagramKind::Phase;
    });
    QTest::newRow("typed, unconfirmed mass") << WindowSetup([](MainWindowTest& t) {
        if (!t.Run(ID_SYSTEM_TYPE3))
            return false;
        t.m_window->Form()->Field(FieldOf(SystemType::Driven, &Parameters::mass))->setText(QStringLiteral("7"));
        return true;
    });
    QTest::newRow("invalid drive frequency typed") << WindowSetup([](MainWindowTest& t) {
        if (!t.Run(ID_SYSTEM_TYPE3))
            return false;
        t.m_window->Form()->Field(FieldOf(SystemType::Driven, &Parameters::driveFrequency))->setText(QStringLiteral("abc"));
        return true;
    });
    QTest::newRow("time other than a preset") << WindowSetup([](MainWindowTest& t) {
        if (!t.Run(ID_SYSTEM_TYPE5) || !t.Run(ID_STEP_001))
            return false;
        t.Controller().SetTotalTime(37);
        return true;
    });
    QTest::newRow("after a run") << WindowSetup([](MainWindowTest& t) { return t.Run(ID_SYSTEM_TYPE4) && t.PlayShortRun(); });
    QTest::newRow("during a playback")
        << WindowSetup([](MainWindowTest& t) { return t.Run(ID_SYSTEM_TYPE4) && t.Run(ID_DIAGRAM_NYQUIST) && t.StartLongPlayback(); });
    QTest::newRow("paused, at half speed") << WindowSetup([](MainWindowTest& t) {
        return t.Run(ID_SYSTEM_TYPE5) && t.Run(ID_SPEED_HALF) && t.StartLongPlayback() && t.Run(ID_MODEL_PAUSE)
               && t.Controller().IsPaused();
    });
}

void MainWindowTest::updateHandlersOnlyRead()
{
    QFETCH(WindowSetup, setup);
    QVERIFY(setup(*this));
    QApplication::processEvents();
    const ControllerSnapshot before(Controller());
    const QStringList messagesBefore = m_messages;
    QSignalSpy systemChanged(&Controller(), &RunController::systemChanged);
    QSignalSpy parametersChanged(&Controller(), &RunController::parametersChanged);
    QSignalSpy settingsChanged(&Controller(), &RunController::settingsChanged);
    QSignalSpy diagramChanged(&Controller(), &RunController::diagramChanged);
    QSignalSpy resultChanged(&Controller(), &RunController::resultChanged);
    QSignalSpy playbackPaused(&Controller(), &RunController::runPaused);
    QSignalSpy playbackResumed(&Controller(), &RunController::runResumed);
    QSignalSpy speedChanged(&Controller(), &RunController::speedChanged);

    // No event is processed meanwhile, so not even a playback moves on.
    Router().UpdateAll();
    for (const auto& [id, action] : Router().Actions())
        Router().QueryState(id);
    Router().UpdateAll();

    QVERIFY(ControllerSnapshot(Controller()) == before);
    QCOMPARE(systemChanged.count(), 0);
    QCOMPARE(parametersChanged.count(), 0);
    QCOMPARE(settingsChanged.count(), 0);
    QCOMPARE(diagramChanged.count(), 0);
    QCOMPARE(resultChanged.count(), 0);
    QCOMPARE(playbackPaused.count(), 0);
    QCOMPARE(playbackResumed.count(), 0);
    QCOMPARE(speedChanged.count(), 0);
    QCOMPARE(m_messages, messagesBefore);
}

void MainWindowTest::promptsAndTooltipsReachTheBars()
{
    for (const auto& [id, menuText] : std::vector<std::pair<int, QString>>{
             {ID_SYSTEM_TYPE2, "&Затухающий осциллятор"},
             {ID_TOTAL_TIME_OTHER, "&Другое..."},
             {ID_STYLE_OFFICE2000, "MS Office 2000 (&обычный)"},
             {ID_HELP_CONTENTS, "&Описание работы и руководство пользователя"}}) {
        QCOMPARE(Action(id)->text(), menuText);
        QCOMPARE(Action(id)->statusTip(), Utf8(CommandPrompt(id)));
    }
    QCOMPARE(Action(ID_STYLE_OFFICEXP)->toolTip(), QStringLiteral("Стиль Office XP"));
    QCOMPARE(Action(ID_TOTAL_TIME_BUTTON)->toolTip(), QStringLiteral("Выбрать общее время расчета"));
    QCOMPARE(Action(ID_MODEL_PAUSE)->statusTip(),
             QStringLiteral("Приостановить воспроизведение или продолжить его (Пробел)"));
    // The key as Qt names it: «Пробел» with Qt's Russian texts installed.
    QCOMPARE(Action(ID_MODEL_PAUSE)->toolTip(),
             QStringLiteral("Пауза (%1)").arg(QKeySequence(Qt::Key_Space).toString(QKeySequence::NativeText)));
    QCOMPARE(Action(ID_SPEED_BUTTON)->toolTip(), QStringLiteral("Скорость"));
    for (const int id : {ID_FRAME_BACK, ID_FRAME_FORWARD, ID_SPEED_REAL_TIME})
        QVERIFY(!Action(id)->statusTip().isEmpty());

    // The pointer over a button shows its prompt in the first pane of the status bar.
    QToolButton* button = ButtonOf(m_window->ToolBar(), ID_SYSTEM_TYPE5);
    QTest::mouseMove(button, button->rect().center());
    QTRY_COMPARE(m_window->statusBar()->currentMessage(), QStringLiteral("Линейный резонансный динамический демпфер"));
    QTest::mouseMove(m_window->Splitter(), m_window->Splitter()->ColumnBar().center());
    QTRY_COMPARE(m_window->statusBar()->currentMessage(), QString());
}

void MainWindowTest::systemTypeChange_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < 5; ++i)
        QTest::addRow("type %d", i + 1) << i;
}

void MainWindowTest::systemTypeChange()
{
    QFETCH(int, index);
    const int id = kSystemIds[index];
    const SystemType system = kSystems[index];
    GridSplitter* splitter = m_window->Splitter();
    // A previous run of another driven system with values entered for it,
    // panes dragged.
    const SystemType previous = system == SystemType::DrivenDamped ? SystemType::Driven : SystemType::DrivenDamped;
    QVERIFY(Run(previous == SystemType::Driven ? ID_SYSTEM_TYPE3 : ID_SYSTEM_TYPE4));
    ParameterForm* previousForm = m_window->Form();
    QVERIFY(previousForm);
    previousForm->Field(FieldOf(previous, &Parameters::mass))->setText(QStringLiteral("2"));
    previousForm->Field(FieldOf(previous, &Parameters::driveFrequency))->setText(QStringLiteral("1.25"));
    QVERIFY(PlayShortRun());
    QCOMPARE(Controller().CurrentParameters().mass, 2.0);
    QCOMPARE(Controller().CurrentParameters().driveFrequency, 1.25);
    auto* diagramView = qobject_cast<DiagramView*>(Pane(1, 0));
    auto* oscillogram = qobject_cast<OscillogramView*>(Pane(1, 1));
    QVERIFY(!AllWhite(PaneImage(oscillogram)));
    QVERIFY(!AllWhite(PaneImage(diagramView)));
    QVERIFY(!AllWhite(PaneImage(m_window->Scene())));
    const QPoint crossing(splitter->ColumnBar().left() + 1, splitter->RowBar().top() + 1);
    QTest::mousePress(splitter, Qt::LeftButton, {}, crossing);
    QTest::mouseRelease(splitter, Qt::LeftButton, {}, crossing + QPoint(150, -100));
    QCOMPARE(Pane(0, 0)->size(), QSize(510, 250));

    QVERIFY(Run(id));

    QCOMPARE(Controller().Settings().system, system);
    QCOMPARE(Controller().State(), RunState::Idle);
    QVERIFY(!Controller().Result());
    QCOMPARE(Controller().FrameIndex(), -1);
    // The new form fills pane (0, 0) at its ideal size and shows the values.
    auto* form = qobject_cast<ParameterForm*>(Pane(0, 0));
    QVERIFY(form);
    QCOMPARE(m_window->Form(), form);
    QCOMPARE(form->System(), system);
    QCOMPARE(Doc()->Views().back(), static_cast<View*>(form));
    // The damper's form is taller: its pane grows to show it whole.
    QCOMPARE(Pane(0, 0)->size(), QSize(360, 350).expandedTo(form->FormSize()));
    QCOMPARE(Pane(1, 1)->geometry().top(),
             Pane(0, 1)->geometry().bottom() + 1 + 2 * GridSplitter::kBorder + GridSplitter::kGap);
    const std::vector<FieldRule> rules = FormFields(system);
    QCOMPARE(form->Fields().size(), rules.size());
    for (const FieldRule& rule : rules)
        QCOMPARE(form->Field(rule.member)->text(), FormatDouble(Controller().CurrentParameters().*rule.member));
    QCOMPARE(form->Field(FieldOf(system, &Parameters::mass))->text(), QStringLiteral("2"));
    // Plots empty, 3D pane white, marks follow.
    QApplication::processEvents();
    QVERIFY(AllWhite(PaneImage(diagramView)));
    QVERIFY(AllWhite(PaneImage(oscillogram)));
    QVERIFY(AllWhite(PaneImage(m_window->Scene())));
    for (const int other : kSystemIds)
        QCOMPARE(Action(other)->isChecked(), other == id);
    QVERIFY(Action(ID_MODEL_START)->isEnabled());
    QVERIFY(m_messages.isEmpty());
}

void MainWindowTest::systemTypeChangeDiscardsTypedText()
{
    // Text typed but never validated is lost with its form, without a message
    // even when the drive-frequency field holds the focus with bad text.
    QVERIFY(Run(ID_SYSTEM_TYPE3));
    QPointer<ParameterForm> form = m_window->Form();
    QVERIFY(form);
    m_window->activateWindow();
    QLineEdit* mass = form->Field(FieldOf(SystemType::Driven, &Parameters::mass));
    mass->setText(QStringLiteral("7"));
    QLineEdit* frequency = form->Field(FieldOf(SystemType::Driven, &Parameters::driveFrequency));
    QVERIFY(frequency);
    frequency->setFocus();
    QTRY_VERIFY(frequency->hasFocus());
    frequency->setText(QStringLiteral("abc"));
    QVERIFY(Run(ID_SYSTEM_TYPE4));
    QCOMPARE(Controller().CurrentParameters().mass, 0.5);
    QVERIFY(Controller().CurrentParameters() == Parameters());
    QVERIFY(form.isNull());
    ParameterForm* next = m_window->Form();
    QVERIFY(next);
    QCOMPARE(next->Field(FieldOf(SystemType::DrivenDamped, &Parameters::mass))->text(), QStringLiteral("0.5"));
    QApplication::processEvents();
    QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join('|')));
}

void MainWindowTest::diagramRules_data()
{
    QTest::addColumn<int>("system");     // 1..5
    QTest::addColumn<int>("kindBefore"); // chosen on system 4 first; 0: nothing chosen before
    QTest::addColumn<QList<bool>>("enabled"); // АЧХ, ФЧХ, АФЧХ, while idle
    QTest::addColumn<QList<bool>>("checked");
    QTest::addColumn<int>("kindAfter");
    const QList<bool> none{false, false, false};
    const QList<bool> all{true, true, true};
    const QList<bool> first{true, false, false};
    // A free oscillator shows its phase portrait and keeps the choice for later.
    QTest::newRow("1: nothing") << 1 << 2 << none << none << 2;
    QTest::newRow("2: nothing") << 2 << 3 << none << none << 3;
    QTest::newRow("3: amplitude from the start") << 3 << 0 << first << first << 1;
    QTest::newRow("3: amplitude from phase") << 3 << 2 << first << first << 1;
    QTest::newRow("5: amplitude from Nyquist") << 5 << 3 << first << first << 1;
    QTest::newRow("4: amplitude from the start") << 4 << 0 << all << first << 1;
    QTest::newRow("4: phase") << 4 << 2 << all << QList<bool>{false, true, false} << 2;
    QTest::newRow("4: Nyquist") << 4 << 3 << all << QList<bool>{false, false, true} << 3;
}

void MainWindowTest::diagramRules()
{
    QFETCH(int, system);
    QFETCH(int, kindBefore);
    QFETCH(QList<bool>, enabled);
    QFETCH(QList<bool>, checked);
    QFETCH(int, kindAfter);
    if (kindBefore != 0) {
        QVERIFY(Run(ID_SYSTEM_TYPE4));
        QVERIFY(Run(kDiagramIds[kindBefore - 1]));
        QCOMPARE(Controller().Settings().diagram, DiagramKind(kindBefore));
    }
    QVERIFY(Run(kSystemIds[system - 1]));
    Router().UpdateAll();
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(Action(kDiagramIds[i])->isEnabled(), enabled[i]);
        QCOMPARE(Action(kDiagramIds[i])->isChecked(), checked[i]);
    }
    QCOMPARE(Controller().Settings().diagram, DiagramKind(kindAfter));
    // A kind the system does not offer is refused.
    for (int i = 0; i < 3; ++i)
        if (!enabled[i])
            QVERIFY(!Run(kDiagramIds[i]));
    QCOMPARE(Controller().Settings().diagram, DiagramKind(kindAfter));

    // During a playback all three are unavailable, keep their marks, and the
    // kind is left alone.
    QVERIFY(StartLongPlayback());
    Router().UpdateAll();
    for (int i = 0; i < 3; ++i) {
        QVERIFY(!Action(kDiagramIds[i])->isEnabled());
        QCOMPARE(Action(kDiagramIds[i])->isChecked(), checked[i]);
        QVERIFY(!Run(kDiagramIds[i]));
    }
    QCOMPARE(Controller().Settings().diagram, DiagramKind(kindAfter));
}

void MainWindowTest::diagramChoiceRedrawsTheWholeDiagram()
{
    QVERIFY(Run(ID_SYSTEM_TYPE4));
    QVERIFY(PlayShortRun());
    auto* diagramView = qobject_cast<DiagramView*>(Pane(1, 0));
    auto* oscillogram = qobject_cast<OscillogramView*>(Pane(1, 1));
    QApplication::processEvents();
    const QImage before = PaneImage(diagramView);
    const std::shared_ptr<const RunResult> run = Controller().Result();
    QVERIFY(run);
    // The whole run as a repaint from scratch draws it (the playback drew it
    // piece by piece, which may differ in a few edge pixels).
    const QImage fullOscillogram = Redrawn(oscillogram);
    QVERIFY(!AllWhite(fullOscillogram));

    QVERIFY(Run(ID_DIAGRAM_NYQUIST));
    QCOMPARE(Controller().Settings().diagram, DiagramKind::Nyquist);
    QVERIFY(Action(ID_DIAGRAM_NYQUIST)->isChecked());
    QVERIFY(!Action(ID_DIAGRAM_AMPLITUDE)->isChecked());
    // The same run, now showing its amplitude-phase characteristic.
    QVERIFY(Controller().Result() == run);
    QCOMPARE(diagramView->GetPlot().Title(), QStringLiteral("АФЧХ: K(iω) на комплексной плоскости"));
    QApplication::processEvents();
    QVERIFY(PaneImage(diagramView) != before);
    QVERIFY(!AllWhite(PaneImage(diagramView)));
    // The frame index stays at the end of the run: a later repaint of the
    // oscillogram still shows the whole curve.
    QCOMPARE(Controller().FrameIndex(), run->FrameCount() - 1);
    QCOMPARE(Redrawn(oscillogram), fullOscillogram);

    // Systems 3 and 5 redraw nothing.
    QVERIFY(Run(ID_SYSTEM_TYPE3));
    QApplication::processEvents();
    const QImage cleared = PaneImage(diagramView);
    QVERIFY(Run(ID_DIAGRAM_AMPLITUDE));
    QApplication::processEvents();
    QCOMPARE(PaneImage(diagramView), cleared);
}

void MainWindowTest::diagramKindSettlesWithHiddenBars()
{
    // With every bar hidden nothing asks the diagram items for their state on
    // its own; the system change itself settles the kind for the next run.
    QVERIFY(Run(ID_SYSTEM_TYPE4));
    QVERIFY(Run(ID_DIAGRAM_NYQUIST));
    for (const int id : {ID_VIEW_MENUBAR, ID_VIEW_TOOLBAR, ID_VIEW_STYLEBAR})
        QVERIFY(Run(id));
    QVERIFY(m_window->MenuBarBar()->isHidden() && m_window->ToolBar()->isHidden());
    QVERIFY(Run(ID_SYSTEM_TYPE5));
    QCOMPARE(Controller().Settings().diagram, DiagramKind::Amplitude);
}

void MainWindowTest::totalTimePresetsAndTheirMarks()
{
    const double values[] = {5, 10, 15, 20, 50, 75, 100, 150, 200, 400};
    for (int i = 0; i < 10; ++i) {
        QVERIFY(Run(kPresetIds[i]));
        QCOMPARE(Controller().Settings().totalTime, values[i]);
        for (const int id : kPresetIds)
            QCOMPARE(Action(id)->isChecked(), id == kPresetIds[i]);
        QVERIFY(!Action(ID_TOTAL_TIME_OTHER)->isChecked());
    }
    // The comparison is exact.
    Controller().SetTotalTime(75.0000001);
    Router().UpdateAll();
    QVERIFY(!Action(ID_TOTAL_TIME_75)->isChecked());
    QVERIFY(Action(ID_TOTAL_TIME_OTHER)->isChecked());
}

void MainWindowTest::totalTimeDialogFromTheMenu_data()
{
    QTest::addColumn<int>("position"); // 0: leave the slider
    QTest::addColumn<QString>("close");
    QTest::addColumn<double>("total");
    QTest::addColumn<int>("marked");
    QTest::newRow("75") << 75 << "Enter" << 75.0 << int(ID_TOTAL_TIME_75);
    QTest::newRow("37") << 37 << "Enter" << 37.0 << int(ID_TOTAL_TIME_OTHER);
    QTest::newRow("400") << 400 << "Enter" << 400.0 << int(ID_TOTAL_TIME_400);
    QTest::newRow("OK unmoved") << 0 << "Enter" << 20.0 << int(ID_TOTAL_TIME_20);
    QTest::newRow("Esc keeps") << 300 << "Esc" << 20.0 << int(ID_TOTAL_TIME_20);
    QTest::newRow("close box keeps") << 300 << "close" << 20.0 << int(ID_TOTAL_TIME_20);
}

void MainWindowTest::totalTimeDialogFromTheMenu()
{
    QFETCH(int, position);
    QFETCH(QString, close);
    QFETCH(double, total);
    QFETCH(int, marked);
    QString openedAt;
    WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<TotalTimeDialog*>(modal);
        if (!dialog) {
            modal->close();
            return;
        }
        openedAt = QString::number(dialog->Slider()->value()) + "/" + dialog->ValueLabel()->text();
        if (position)
            dialog->Slider()->setValue(position);
        if (close == "close")
            dialog->close();
        else
            QTest::keyClick(dialog, close == "Enter" ? Qt::Key_Return : Qt::Key_Escape);
    });
    QVERIFY(Run(ID_TOTAL_TIME_OTHER));
    QCOMPARE(openedAt, QStringLiteral("20/20"));
    QCOMPARE(Controller().Settings().totalTime, total);
    for (const int id : kPresetIds)
        QCOMPARE(Action(id)->isChecked(), id == marked);
    QCOMPARE(Action(ID_TOTAL_TIME_OTHER)->isChecked(), marked == ID_TOTAL_TIME_OTHER);
}

void MainWindowTest::stylesRadioMarksAndSameStyleTwice()
{
    Router().UpdateAll();
    for (const int id : kStyleIds)
        QCOMPARE(Action(id)->isChecked(), id == ID_STYLE_STUDIO2005);
    QVERIFY(ButtonOf(m_window->StyleBar(), ID_STYLE_STUDIO2005)->isChecked());
    QVERIFY(Action(ID_STYLE_STUDIO2005)->actionGroup()->isExclusive()); // drawn as radio marks

    for (const int chosen : {ID_STYLE_OFFICEXP, ID_STYLE_OFFICE2003, ID_STYLE_OFFICE2000, ID_STYLE_STUDIO2005}) {
        const QStyle* before = QApplication::style();
        QVERIFY(Run(chosen));
        QVERIFY(QApplication::style() != before);
        for (const int id : kStyleIds) {
            QCOMPARE(Action(id)->isChecked(), id == chosen);
            QCOMPARE(ButtonOf(m_window->StyleBar(), id)->isChecked(), id == chosen);
        }
        // The same style again installs nothing.
        const QStyle* installed = QApplication::style();
        const QString sheet = qApp->styleSheet();
        QVERIFY(Run(chosen));
        QVERIFY(QApplication::style() == installed); // not QCOMPARE: a replaced style is gone
        QCOMPARE(qApp->styleSheet(), sheet);
        QCOMPARE(Action(chosen)->isChecked(), true);
    }
}

void MainWindowTest::barTogglesAndTheBarsMenu()
{
    struct Toggle {
        int id;
        QWidget* bar;
    };
    const Toggle toggles[] = {{ID_VIEW_MENUBAR, m_window->MenuBarBar()},
                              {ID_VIEW_TOOLBAR, m_window->ToolBar()},
                              {ID_VIEW_STYLEBAR, m_window->StyleBar()},
                              {ID_VIEW_STATUS_BAR, m_window->statusBar()},
                              {ID_VIEW_TIMEBAR, m_window->Scrubber()},
                              {ID_VIEW_RESULTS, m_window->ResultsDock()}};
    for (const Toggle& t : toggles) {
        QVERIFY(Run(t.id));
        QVERIFY(t.bar->isHidden());
        for (const Toggle& other : toggles)
            QCOMPARE(Action(other.id)->isChecked(), !other.bar->isHidden());
        QVERIFY(Run(t.id));
        QVERIFY(!t.bar->isHidden());
        QVERIFY(Action(t.id)->isChecked());
    }

    // With the menu bar hidden, the bars' menu lists every bar and brings it back.
    QVERIFY(Run(ID_VIEW_MENUBAR));
    std::unique_ptr<QMenu> menu(m_window->createPopupMenu());
    QStringList captions;
    for (QAction* action : menu->actions())
        captions << action->text();
    QCOMPARE(captions,
             (QStringList{"Menu Bar", "Standart", "Standart", "Шкала времени", "Результаты",
                          "Отображать строку состо&яния"}));
    QVERIFY(!menu->actions()[0]->isChecked());
    menu->actions()[0]->trigger();
    QVERIFY(!m_window->MenuBarBar()->isHidden());
    Router().UpdateAll();
    QVERIFY(Action(ID_VIEW_MENUBAR)->isChecked());

    // A right click on a bar or a splitter bar opens it; one on a pane does not.
    const auto menuAt = [this](QWidget* target, QPoint pos) {
        QMenu* shown = nullptr;
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, target->mapToGlobal(pos));
        QApplication::sendEvent(target, &event);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* m = qobject_cast<QMenu*>(w); m && m->isVisible())
                shown = m;
        if (shown)
            shown->close();
        return shown != nullptr;
    };
    QVERIFY(menuAt(m_window->statusBar(), QPoint(5, 5)));
    QVERIFY(menuAt(m_window->Splitter(), m_window->Splitter()->ColumnBar().center()));
    QVERIFY(!menuAt(m_window->Splitter()->Pane(1, 1), QPoint(20, 20)));
}

void MainWindowTest::barsDockOnEverySide()
{
    m_window->addToolBar(Qt::LeftToolBarArea, m_window->MenuBarBar());
    m_window->addToolBar(Qt::RightToolBarArea, m_window->ToolBar());
    m_window->addToolBar(Qt::BottomToolBarArea, m_window->StyleBar());
    QApplication::processEvents();
    QCOMPARE(m_window->toolBarArea(m_window->MenuBarBar()), Qt::LeftToolBarArea);
    QCOMPARE(m_window->MenuBarBar()->orientation(), Qt::Vertical);
    QCOMPARE(m_window->ToolBar()->orientation(), Qt::Vertical);
    // On a side the menus open from a narrow column of buttons, one per title.
    QTRY_VERIFY(m_window->MenuBarBar()->width() < 250);
    SaveTestImage(m_window->grab().toImage(), QStringLiteral("window_docked.png"));
    QVERIFY(!m_window->MainMenu()->isVisible());
    int previousBottom = 0;
    for (QAction* title : m_window->MainMenu()->actions()) {
        QToolButton* button = nullptr;
        for (QToolButton* candidate : m_window->MenuBarBar()->findChildren<QToolButton*>())
            if (candidate->isVisible() && candidate->menu() == title->menu())
                button = candidate;
        QVERIFY2(button, qPrintable(title->text()));
        QCOMPARE(button->text(), title->text());
        QCOMPARE(button->popupMode(), QToolButton::InstantPopup);
        QVERIFY(button->isEnabled());
        QVERIFY(button->geometry().top() >= previousBottom);
        previousBottom = button->geometry().bottom();
    }
    QVERIFY(m_window->Splitter()->geometry().left() >= m_window->MenuBarBar()->geometry().right());
    QCOMPARE(m_window->Splitter()->Pane(0, 0)->size(), QSize(360, 350));

    // And back on top, in one row again.
    m_window->addToolBar(Qt::TopToolBarArea, m_window->MenuBarBar());
    QCOMPARE(m_window->MenuBarBar()->orientation(), Qt::Horizontal);
    QTRY_VERIFY(m_window->MainMenu()->isVisible());
    for (QToolButton* button : m_window->MenuBarBar()->findChildren<QToolButton*>())
        QVERIFY(!button->isVisible() || !button->menu());
}

void MainWindowTest::aboutHelpAndExit()
{
    QStringList about;
    WhenModal([&](QWidget* modal) {
        about << modal->windowTitle();
        for (QLabel* label : modal->findChildren<QLabel*>())
            if (!label->text().isEmpty())
                about << label->text();
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    QVERIFY(Run(ID_APP_ABOUT));
    QVERIFY(about.size() > 2);
    QCOMPARE(about.mid(0, 2), (QStringList{"О программе", QStringLiteral("Resotron ") + QString::fromLatin1(kProgramVersion)}));

    QVERIFY(Run(ID_HELP_CONTENTS));
    HelpWindow* help = m_window->Help();
    QVERIFY(help && help->isVisible());
    QVERIFY(help->Browser()->toPlainText().contains(QStringLiteral("руководство пользователя")));
    QVERIFY(m_messages.isEmpty());
    m_window->ShowHelp(QStringLiteral(":/help/absent.html"));
    QCOMPARE(m_messages, QStringList{"Failed to launch help."});

    QPointer<MainWindow> window = m_window;
    QVERIFY(Run(ID_APP_EXIT));
    QTRY_VERIFY(window.isNull());
    QVERIFY(!m_app->Window());
}

void MainWindowTest::closingDuringPlaybackStopsIt()
{
    // Closed by the exit command, and destroyed without a close, each while a
    // long playback runs: the worker is stopped and joined first, and the
    // panes keep the frame they showed.
    for (const bool viaExit : {true, false}) {
        QVERIFY(Run(ID_SYSTEM_TYPE1));
        QVERIFY(StartLongPlayback());
        QTRY_VERIFY(Controller().FrameIndex() > 2);
        QVERIFY(Action(ID_APP_EXIT)->isEnabled());
        const int frames = Controller().Result()->FrameCount();
        struct {
            int count = 0;
            RunState state = RunState::Playing;
            int frame = -1;
        } ended;
        RunController& controller = Controller();
        connect(&controller, &RunController::runEnded, &controller, [&ended, &controller] {
            ++ended.count;
            ended.state = controller.State();
            ended.frame = controller.FrameIndex();
        });
        QPointer<MainWindow> window = m_window;
        if (viaExit) {
            QVERIFY(Run(ID_APP_EXIT));
            QTRY_VERIFY(window.isNull());
            QVERIFY(!m_app->Window());
            QCOMPARE(m_app->Controller().State(), RunState::Idle);
        } else {
            m_app.reset();
            QVERIFY(window.isNull());
        }
        m_window = nullptr;
        QCOMPARE(ended.count, 1);
        QCOMPARE(ended.state, RunState::Idle);
        QVERIFY(ended.frame > 2);
        QVERIFY(ended.frame < frames - 1); // stopped, not played out
        if (viaExit)
            init(); // a second start for the other way
    }
}

void MainWindowTest::screenshots()
{
    const auto shoot = [this](const QString& name) {
        QApplication::processEvents();
        QTest::qWait(50);
        // The window's own rendering: another test's window on the same display
        // may cover it on the screen.
        const QImage image = m_window->grab().toImage();
        SaveTestImage(image, name);
        return image;
    };
    const QImage start = shoot(QStringLiteral("window_start.png"));
    for (int i = 0; i < 5; ++i) {
        QVERIFY(Run(kSystemIds[i]));
        QVERIFY(shoot(QStringLiteral("window_system%1.png").arg(i + 1)) != start);
    }
    // During a playback of system 4, and after it was stopped.
    QVERIFY(Run(ID_SYSTEM_TYPE4));
    QVERIFY(Run(ID_MODEL_START));
    QTRY_VERIFY_WITH_TIMEOUT(Controller().FrameIndex() > 150, kPlaybackTimeoutMs);
    shoot(QStringLiteral("window_playing.png"));
    QVERIFY(Run(ID_MODEL_STOP));
    QCOMPARE(Controller().State(), RunState::Idle);
    QVERIFY(Run(ID_DIAGRAM_NYQUIST));
    shoot(QStringLiteral("window_stopped_nyquist.png"));

    // The dialogs and the help window.
    for (const auto& [id, name] : {std::pair{int(ID_APP_ABOUT), "dialog_about.png"},
                                   std::pair{int(ID_TOTAL_TIME_OTHER), "dialog_time.png"}}) {
        QString shotName = QString::fromLatin1(name);
        WhenModal([shotName](QWidget* modal) {
            QTest::qWait(50);
            SaveTestImage(modal->grab().toImage(), shotName);
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        QVERIFY(Run(id));
    }
    QVERIFY(Run(ID_HELP_CONTENTS));
    QTest::qWait(50);
    SaveTestImage(m_window->Help()->grab().toImage(), QStringLiteral("help.png"));
    m_window->Help()->close();

    // Each look with its menus open: check marks, radio marks, disabled items.
    QMenu* settings = nullptr;
    QMenu* time = nullptr;
    for (QAction* action : m_window->MainMenu()->actions()) {
        if (action->text() == QStringLiteral("&Настройки"))
            settings = action->menu();
        if (action->text() == QStringLiteral("&Время расчета"))
            time = action->menu();
    }
    QVERIFY(settings && time);
    QMenu* styles = settings->actions().front()->menu();
    QVERIFY(styles);
    const char* names[] = {"2005", "2003", "xp", "2000"};
    for (int i = 0; i < 4; ++i) {
        QVERIFY(Run(kStyleIds[(i + 1) % 4]));
        const QPoint origin = m_window->mapToGlobal(QPoint(0, 0));
        time->popup(origin + QPoint(900, 120));
        settings->popup(origin + QPoint(400, 120));
        styles->popup(origin + QPoint(400 + settings->sizeHint().width(), 120));
        shoot(QStringLiteral("window_style_%1.png").arg(names[(i + 1) % 4]));
        styles->close();
        settings->close();
        time->close();
    }
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
