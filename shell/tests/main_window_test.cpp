// The real main window: start-up, bars, panes, every command with its
// availability and marks, the system-type change, the diagrams, the total
// times, the styles, the dialogs, help and exit, and the promise that the
// command states only read the run controller. Needs a display (Xvfb) for
// the 3D pane.
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDockWidget>
#include <QTabBar>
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
#include <QToolBar>
#include <QToolButton>
#include <QtTest>
#include <functional>
#include <memory>

#include "core/parameter_table.h"
#include "core/system_table.h"
#include "forms/form_pane.h"
#include "forms/message_box.h"
#include "forms/parameter_form.h"
#include "forms/results_panel.h"
#include "forms/start_prompt.h"
#include "gl/scene_view.h"
#include "plot/diagram_view.h"
#include "plot/oscillogram_view.h"
#include "resotron_version.h"
#include "session/run_controller.h"
#include "shell/application.h"
#include "shell/pane_columns.h"
#include "shell/dock_placement.h"
#include "shell/tests/splitter_drag.h"
#include "shell/help_window.h"
#include "shell/main_window.h"
#include "shell/prompt_pane.h"
#include "shell/tests/controller_strings.h"
#include "shell/tests/fresh_window.h"
#include "shell/tests/window_parts.h"
#include "shell/time_bar.h"
#include "shell/total_time_dialog.h"
#include "tests/support/test_images.h"
#include "tests/support/test_pace.h"
#include "tests/support/test_runs.h"
#include "tests/support/test_widgets.h"

using namespace resotron;

using namespace std::chrono_literals;

namespace {

constexpr SystemType kSystems[] = {SystemType::Free, SystemType::Damped, SystemType::Driven, SystemType::DrivenDamped,
                                   SystemType::DynamicDamper};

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
    // Held: a playback moves only when a test lets it.
    std::shared_ptr<TestPace> m_pace;

    RunController& Controller() const { return m_app->Controller(); }
    bool Run(QAction* action) { return Trigger(action); }
    Actions& A() const { return m_app->Commands(); }
    QToolButton* ButtonOf(QToolBar* bar, QAction* id) const
    {
        return qobject_cast<QToolButton*>(bar->widgetForAction(id));
    }
    QWidget* Pane(int row, int column) const { return SplitterOf(m_window)->Pane(row, column); }

    // A short run of the chosen system (5 s in steps of 0.1 s) played to its
    // end at once.
    bool PlayShortRun()
    {
        m_pace->SetMode(TestPace::Mode::Instant);
        const bool ended = Run(A().totalTime[0]) && Run(A().step[2]) && Run(A().start) && WaitForRunEnd(Controller());
        m_pace->SetMode(TestPace::Mode::Held);
        return ended;
    }
    // Every frame up to `frame` shown, at the program's own pace.
    bool PlayTo(int frame) { return PlayHeldToFrame(Controller(), *m_pace, frame, 10ms); }
    // A playback of the chosen system that outlasts the test: 400 s in steps
    // of 0.01 s, its clock held.
    bool StartLongPlayback()
    {
        return Run(A().totalTime[9]) && Run(A().step[0]) && Run(A().start)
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
    void commandRefreshOnlyReads_data();
    void commandRefreshOnlyReads();
    void promptsAndTooltipsReachTheBars();
    void commandStatesFollowChangesAtOnce();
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
    m_pace = std::make_shared<TestPace>(TestPace::Mode::Held);
    Controller().SetPace(m_pace);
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
    const QString title = QStringLiteral(
        "Лабораторная работа по дифференциальным уравнениям \"Резонанс в линейных колебательных системах\"");
    QCOMPARE(m_window->windowTitle(), title);
    QCOMPARE(title.size(), 95);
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

    // The status bar: the prompt pane and the lock indicators.
    auto* ready = m_window->statusBar()->findChild<QLabel*>(QStringLiteral("prompt"));
    QVERIFY(ready);
    QCOMPARE(ready, static_cast<QLabel*>(PromptOf(m_window)));
    QCOMPARE(ready->text(), QStringLiteral("Готово"));
    for (const char* name : {"capsLock", "numLock", "scrollLock"})
        QVERIFY(m_window->statusBar()->findChild<QLabel*>(QString::fromLatin1(name)));

    // The title survives commands.
    Run(A().system[3]);
    Run(A().style[3]);
    QCOMPARE(m_window->windowTitle(), title);
}

void MainWindowTest::barsAndTheirPlaces()
{
    QToolBar* menuBar = MenuBarBarOf(m_window);
    QToolBar* toolBar = ToolBarOf(m_window);
    QToolBar* styleBar = StyleBarOf(m_window);
    QCOMPARE(menuBar->windowTitle(), QStringLiteral("Menu Bar"));
    QCOMPARE(toolBar->windowTitle(), QStringLiteral("Standart"));
    QCOMPARE(styleBar->windowTitle(), QStringLiteral("Standart"));
    // The style bar starts hidden, leaving its room to the plots.
    QVERIFY(styleBar->isHidden());
    QVERIFY(!A().showStyleBar->isChecked());
    QVERIFY(Run(A().showStyleBar));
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
    for (QAction* action : MainMenuOf(m_window)->actions())
        titles << action->text();
    QCOMPARE(titles, (QStringList{"&Файл", "&Тип системы", "&Шаг интегрирования", "&Время расчета", "&Диаграммы", "&Старт/Стоп",
                                  "&Настройки", "С&правка"}));

    // The buttons in five groups.
    QList<QAction*> layout;
    for (QAction* action : toolBar->actions())
        layout << (action->isSeparator() ? nullptr : action);
    QCOMPARE(layout, (QList<QAction*>{A().system[0], A().system[1], A().system[2], A().system[3], A().system[4], nullptr,
                                 A().step[0], A().step[1], A().step[2], nullptr, A().totalTimeButton, nullptr,
                                 A().diagram[0], A().diagram[1], A().diagram[2], A().sweep, nullptr, A().start,
                                 A().experiment, A().stop, A().pause, A().speedButton, A().recordPoint}));
    QStringList labels;
    for (QAction* action : styleBar->actions())
        labels << ButtonOf(styleBar, action)->text();
    QCOMPARE(labels, (QStringList{"2005", "2003", "XP", "2000"}));
    QCOMPARE(styleBar->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);

    // The split button: its own command, and the eleven total-time items behind its arrow.
    QToolButton* split = TotalTimeButtonOf(m_window);
    QCOMPARE(split, ButtonOf(toolBar, A().totalTimeButton));
    QCOMPARE(split->popupMode(), QToolButton::MenuButtonPopup);
    QCOMPARE(split->defaultAction(), A().totalTimeButton);
    QCOMPARE(split->menu()->title(), QStringLiteral("Общее время расчета"));
    QList<QAction*> items;
    for (QAction* action : split->menu()->actions())
        items << (action->isSeparator() ? nullptr : action);
    QCOMPARE(items, (QList<QAction*>{A().totalTime[0], A().totalTime[1], A().totalTime[2], A().totalTime[3],
                                A().totalTime[4], A().totalTime[5], A().totalTime[6], A().totalTime[7],
                                A().totalTime[8], A().totalTime[9], nullptr, A().totalTimeOther}));

    // The speed button opens the six speeds at once and names the one chosen.
    QToolButton* speed = SpeedButtonOf(m_window);
    QCOMPARE(speed, ButtonOf(toolBar, A().speedButton));
    QCOMPARE(speed->popupMode(), QToolButton::InstantPopup);
    QCOMPARE(speed->menu()->title(), QStringLiteral("Скорость"));
    items.clear();
    for (QAction* action : speed->menu()->actions())
        items << action;
    QCOMPARE(items, (QList<QAction*>{A().speed[0], A().speed[1], A().speed[2], A().speed[3], A().speed[4],
                                A().speed[5]}));
    QCOMPARE(speed->text(), QStringLiteral("×1"));

    // "Старт/Стоп": start, the experiment, stop, pause, a point of the
    // experiment, the frame steps and the speeds.
    QMenu* run = MainMenuOf(m_window)->actions()[5]->menu();
    items.clear();
    for (QAction* action : run->actions())
        items << (action->isSeparator() ? nullptr : action->menu() ? nullptr : action);
    QCOMPARE(items, (QList<QAction*>{A().start, A().experiment, A().stop, A().pause, nullptr, A().recordPoint, nullptr,
                                     A().frameBack, A().frameForward, nullptr, nullptr}));
    QCOMPARE(A().experiment->shortcut(), QKeySequence(Qt::Key_F6));
    QCOMPARE(A().recordPoint->shortcut(), QKeySequence(Qt::Key_Insert));
    QCOMPARE(run->actions().back()->menu()->title(), QStringLiteral("С&корость"));
    QCOMPARE(run->actions().back()->menu()->actions(), A().speeds->actions());
    QCOMPARE(A().pause->text(), QStringLiteral("&Пауза"));
    QCOMPARE(A().pause->shortcut(), QKeySequence(Qt::Key_Space));
    QCOMPARE(A().frameBack->shortcut(), QKeySequence(Qt::Key_Left));
    QCOMPARE(A().frameForward->shortcut(), QKeySequence(Qt::Key_Right));

    // The time scrubber sits at the bottom, idle without a run.
    QCOMPARE(m_window->toolBarArea(ScrubberOf(m_window)), Qt::BottomToolBarArea);
    QVERIFY(ScrubberOf(m_window)->isVisible());
    QVERIFY(!ScrubberOf(m_window)->Slider()->isEnabled());

    // The results: in a window too narrow for them beside the plots, a tab
    // beside the scene; in a wide one, a dock open on the right.
    QVERIFY(m_window->width() < DockPlacement::kDockedFromWidth);
    QDockWidget* results = ResultsDockOf(m_window);
    QVERIFY(!results->isVisible());
    QCOMPARE(SceneTabsOf(m_window)->tabText(1), QStringLiteral("Результаты"));
    QCOMPARE(SceneTabsOf(m_window)->widget(1), static_cast<QWidget*>(ResultsOf(m_window)));
    QCOMPARE(SceneTabsOf(m_window)->currentIndex(), 0);
    m_window->resize(DockPlacement::kDockedFromWidth, 900);
    QTRY_VERIFY(results->isVisible());
    QCOMPARE(results->windowTitle(), QStringLiteral("Результаты"));
    QCOMPARE(m_window->dockWidgetArea(results), Qt::RightDockWidgetArea);
    QVERIFY(qobject_cast<ResultsPanel*>(results->widget()));
    QCOMPARE(SceneTabsOf(m_window)->count(), 1);
    QVERIFY(SceneTabsOf(m_window)->tabBar()->isHidden());
}

void MainWindowTest::paneTableAndViewOrder()
{
    PaneColumns* splitter = SplitterOf(m_window);
    QVERIFY(qobject_cast<StartPrompt*>(Pane(0, 0)));
    QVERIFY(qobject_cast<DiagramView*>(Pane(1, 0)));
    QVERIFY(qobject_cast<SceneView*>(Pane(0, 1)));
    QVERIFY(qobject_cast<OscillogramView*>(Pane(1, 1)));
    QCOMPARE(static_cast<QWidget*>(SceneOf(m_window)), Pane(0, 1));
    QVERIFY(!FormOf(m_window));
    const std::vector<QWidget*> atStart{Pane(0, 0), Pane(1, 0), Pane(0, 1), Pane(1, 1)};
    for (QWidget* pane : {atStart[0], atStart[1]})
        QCOMPARE(pane->parentWidget(), static_cast<QWidget*>(splitter->Column(0)));
    QVERIFY(SceneTabsOf(m_window)->isAncestorOf(atStart[2]));
    QCOMPARE(atStart[3]->parentWidget(), static_cast<QWidget*>(splitter->Column(1)));
    QCOMPARE(FilesOf(m_window)->ActivePane(), static_cast<QWidget*>(atStart[2]));
    // The left column as wide as the form; the oscillogram readable.
    QCOMPARE(Pane(0, 0)->size(), QSize(360, 350));
    QCOMPARE(Pane(1, 0)->width(), 360);
    QVERIFY(Pane(1, 1)->height() >= PaneColumns::kReadablePlotHeight);

    for (QAction* id : {A().system[1], A().system[4]}) {
        QVERIFY(Run(id));
        auto* form = qobject_cast<ParameterForm*>(splitter->Pane(0, 0));
        QVERIFY(form);
        QCOMPARE(FormOf(m_window), form);
        // Only the form is new; the other panes are the same widgets, and
        // the form replaced is gone.
        const std::vector<QWidget*> afterChange{form, atStart[1], atStart[2], atStart[3]};
        QCOMPARE((std::vector<QWidget*>{Pane(0, 0), Pane(1, 0), Pane(0, 1), Pane(1, 1)}), afterChange);
        QCOMPARE(splitter->Column(0)->findChildren<FormPane*>().size(), qsizetype(1));
        QCOMPARE(FilesOf(m_window)->ActivePane(), static_cast<QWidget*>(atStart[2]));
    }
}

void MainWindowTest::commandStatesAcrossRunStates()
{
    struct Row {
        QAction* id;
        bool enabled[4]; // no system, idle, playing, paused (system type 4 chosen for the last three)
    };
    std::vector<Row> table;
    const auto add = [&table](std::initializer_list<QAction*> ids, bool atStart, bool idle, bool playback, bool paused) {
        for (QAction* id : ids)
            table.push_back({id, {atStart, idle, playback, paused}});
    };
    add({A().system[0], A().system[1], A().system[2], A().system[3], A().system[4]}, true, true, false, false);
    add({A().step[0], A().step[1], A().step[2], A().totalTimeButton}, true, true, false, false);
    add({A().totalTime[0], A().totalTime[1], A().totalTime[2], A().totalTime[3], A().totalTime[4], A().totalTime[5],
         A().totalTime[6], A().totalTime[7], A().totalTime[8], A().totalTime[9], A().totalTimeOther},
        true, true, false, false);
    add({A().diagram[0], A().diagram[1], A().diagram[2], A().diagram[3], A().diagram[4]}, false, true, false, false);
    // System 4 has no phase portrait.
    add({A().diagram[5]}, false, false, false, false);
    // A sweep reads the form: only while nothing plays. A run can be pinned
    // once there is one; nothing is pinned here to clear.
    add({A().sweep}, false, true, false, false);
    add({A().pin}, false, false, true, true); // idle with a run: see the end

    add({A().clearPins}, false, false, false, false);
    add({A().driveForce}, false, true, true, true);
    // The bars show once a system is chosen, with or without a run.
    add({A().energyBars}, false, true, true, true);
    add({A().start, A().experiment}, false, true, false, false);
    // A point is taken on an experiment under way, not on a playback.
    add({A().recordPoint}, false, false, false, false);
    add({A().stop, A().pause}, false, false, true, true);
    add({A().frameBack, A().frameForward}, false, false, false, true);
    add({A().speedButton, A().speed[0], A().speed[1], A().speed[2], A().speed[3], A().speed[4],
         A().speed[5]},
        true, true, true, true);
    add({A().style[0], A().style[1], A().style[2], A().style[3]}, true, true, true, true);
    add({A().showMenuBar, A().showToolBar, A().showStyleBar, A().showStatusBar, A().showTimeBar, A().showResults},
        true, true, true, true);
    add({A().helpContents, A().about, A().exit}, true, true, true, true);
    // The language changes the texts only, so it can change at any time.
    add({A().language[0], A().language[1]}, true, true, true, true);
    // A file opened replaces the system and its values: not during a playback.
    add({A().open}, true, true, false, false);
    // A measurement is fitted and taken into the form: not during a playback.
    add({A().importMeasurement}, true, true, false, false);
    // No file was opened or saved yet: no recent file to open.
    add({A().recent[0], A().recent[1], A().recent[2], A().recent[3], A().recent[4]}, false, false,
        false, false);
    add({A().saveParameters}, false, true, true, true);
    // The chosen system's defaults go into the form, locked while a run plays.
    add({A().defaults}, false, true, false, false);
    // A report describes a run: none of empty panes.
    add({A().report, A().print}, false, false, true, true);
    // The scene is the active pane throughout.
    add({A().saveImage, A().copy}, true, true, true, true);
    add({A().exportData}, false, false, true, true); // idle with a run: see the end
    // Every command of the bars and menus is in the table.
    QCOMPARE(table.size(), std::size_t(A().All().size()));

    const auto check = [&](int column) {
        for (const Row& row : table) {
            const QString where =
                QStringLiteral("command %1, column %2: %3").arg(row.id->objectName()).arg(column).arg(row.id->isEnabled());
            QVERIFY2(row.id->isEnabled() == row.enabled[column], qPrintable(where));
        }
    };
    check(0);
    QVERIFY(Run(A().system[3]));
    check(1);
    QVERIFY(StartLongPlayback());
    check(2);
    // An unavailable command is not delivered: nothing of the run changes.
    const RunSettings started = Controller().Settings();
    for (QAction* id : {A().system[0], A().totalTime[3], A().totalTimeOther, A().step[1], A().diagram[1],
                         A().start})
        QVERIFY2(!Run(id), qPrintable(id->objectName()));
    QVERIFY(Controller().Settings() == started);
    QCOMPARE(Controller().Settings().system, SystemType::DrivenDamped);
    QCOMPARE(Controller().Settings().totalTime, 400.0);
    QCOMPARE(Controller().State(), RunState::Playing);
    // Paused: the same, but for the frame steps; the pause command is checked.
    QVERIFY(Run(A().pause));
    QCOMPARE(Controller().State(), RunState::Paused);
    check(3);
    QVERIFY(A().pause->isChecked());
    for (QAction* id : {A().system[0], A().totalTime[3], A().step[1], A().start})
        QVERIFY2(!Run(id), qPrintable(id->objectName()));
    QVERIFY(Controller().Settings() == started);
    // Stopped, even from a pause, the run is kept and everything is available again.
    QVERIFY(Run(A().stop));
    QVERIFY(!A().pause->isChecked());
    QCOMPARE(Controller().State(), RunState::Idle);
    QVERIFY(Controller().Result());
    for (Row& row : table)
        if (row.id == A().pin || row.id == A().exportData || row.id == A().report || row.id == A().print)
            row.enabled[1] = true;
    check(1);
    QVERIFY(!Run(A().stop));
}

void MainWindowTest::marksStayDuringPlayback()
{
    // After start-up: no system marked, "20 с" and "0.05 с" marked, the bars' toggles checked.
    for (QAction* id : A().system)
        QVERIFY(!id->isChecked());
    for (QAction* id : A().totalTime)
        QCOMPARE(id->isChecked(), id == A().totalTime[3]);
    QVERIFY(!A().totalTimeOther->isChecked());
    for (QAction* id : {A().step[0], A().step[1], A().step[2]})
        QCOMPARE(id->isChecked(), id == A().step[1]);
    for (QAction* id : A().diagram)
        QVERIFY(!id->isChecked());
    for (QAction* id : {A().showMenuBar, A().showToolBar, A().showStatusBar, A().showTimeBar, A().showResults})
        QVERIFY(id->isChecked());
    QVERIFY(!A().showStyleBar->isChecked());
    // One speed marked, ×1 at start.
    for (QAction* id : {A().speed[0], A().speed[1], A().speed[2], A().speed[3], A().speed[4],
                         A().speed[5]})
        QCOMPARE(id->isChecked(), id == A().speed[2]);

    QVERIFY(Run(A().system[1]));
    QVERIFY(A().system[1]->isChecked());
    QVERIFY(A().start->isEnabled());
    // A free system: its phase portrait, or the energy.
    for (QAction* id : A().diagram) {
        const auto kind = static_cast<DiagramKind>(id->data().toInt());
        QCOMPARE(id->isChecked(), kind == DiagramKind::PhasePortrait);
        QCOMPARE(id->isEnabled(), kind == DiagramKind::PhasePortrait || kind == DiagramKind::Energy);
    }
    QVERIFY(Run(A().system[3]));
    QVERIFY(Run(A().diagram[1]));
    QVERIFY(Run(A().totalTime[5]));
    QVERIFY(Run(A().step[0]));
    QCOMPARE(Controller().Settings().step, 0.01);
    for (QAction* id : {A().step[0], A().step[1], A().step[2]})
        QCOMPARE(id->isChecked(), id == A().step[0]);
    // 7500 frames: still playing at the end of the test.
    QVERIFY(Run(A().start));
    QCOMPARE(Controller().State(), RunState::Playing);
    // Disabled, but showing what the run was started with.
    QVERIFY(A().system[3]->isChecked() && !A().system[3]->isEnabled());
    QVERIFY(A().diagram[1]->isChecked() && !A().diagram[1]->isEnabled());
    QVERIFY(A().totalTime[5]->isChecked() && !A().totalTime[5]->isEnabled());
    QVERIFY(A().step[0]->isChecked() && !A().step[0]->isEnabled());
    QVERIFY(!A().step[1]->isChecked() && !A().step[2]->isChecked());
    // A refused step changes neither the step nor the marks.
    QVERIFY(!Run(A().step[2]));
    QCOMPARE(Controller().Settings().step, 0.01);
    QVERIFY(A().step[0]->isChecked() && !A().step[2]->isChecked());
    // Styles and bars still work.
    QVERIFY(Run(A().style[2]));
    QVERIFY(A().style[2]->isChecked());
    QCOMPARE(m_window->Style(), InterfaceStyle::kOfficeXP);
    QVERIFY(Run(A().showStyleBar));
    QVERIFY(!StyleBarOf(m_window)->isHidden());
    // The speed changes during a playback, and its mark and the button follow.
    QVERIFY(Run(A().speed[4]));
    QCOMPARE(Controller().Speed(), PlaybackSpeed::Times4);
    QVERIFY(A().speed[4]->isChecked() && !A().speed[2]->isChecked());
    QCOMPARE(SpeedButtonOf(m_window)->text(), QStringLiteral("×4"));
    QCOMPARE(Controller().Settings().system, SystemType::DrivenDamped);
    QCOMPARE(Controller().State(), RunState::Playing);
}

void MainWindowTest::commandRefreshOnlyReads_data()
{
    // Each row brings the window into a state in which the refresh of the
    // commands, were it to settle or store something, would change the controller.
    QTest::addColumn<WindowSetup>("setup");
    QTest::newRow("no system") << WindowSetup([](MainWindowTest&) { return true; });
    QTest::newRow("free system after the phase response") << WindowSetup([](MainWindowTest& t) {
        return t.Run(t.A().system[3]) && t.Run(t.A().diagram[1]) && t.Run(t.A().system[0])
               && t.Controller().Settings().diagram == DiagramKind::PhasePortrait;
    });
    QTest::newRow("typed, unconfirmed mass") << WindowSetup([](MainWindowTest& t) {
        if (!t.Run(t.A().system[2]))
            return false;
        FormOf(t.m_window)->Field(FieldOf(SystemType::Driven, &Parameters::mass))->setText(QStringLiteral("7"));
        return true;
    });
    QTest::newRow("invalid drive frequency typed") << WindowSetup([](MainWindowTest& t) {
        if (!t.Run(t.A().system[2]))
            return false;
        FormOf(t.m_window)->Field(FieldOf(SystemType::Driven, &Parameters::driveFrequency))->setText(QStringLiteral("abc"));
        return true;
    });
    QTest::newRow("time other than a preset") << WindowSetup([](MainWindowTest& t) {
        if (!t.Run(t.A().system[4]) || !t.Run(t.A().step[0]))
            return false;
        t.Controller().SetTotalTime(37);
        return true;
    });
    QTest::newRow("after a run") << WindowSetup([](MainWindowTest& t) { return t.Run(t.A().system[3]) && t.PlayShortRun(); });
    QTest::newRow("during a playback")
        << WindowSetup([](MainWindowTest& t) { return t.Run(t.A().system[3]) && t.Run(t.A().diagram[2]) && t.StartLongPlayback(); });
    QTest::newRow("paused, at half speed") << WindowSetup([](MainWindowTest& t) {
        return t.Run(t.A().system[4]) && t.Run(t.A().speed[1]) && t.StartLongPlayback() && t.Run(t.A().pause)
               && t.Controller().IsPaused();
    });
}

void MainWindowTest::commandRefreshOnlyReads()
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
    A().Refresh(Controller(), WindowFacts{});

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

void MainWindowTest::commandStatesFollowChangesAtOnce()
{
    // Nothing refreshes the commands on a timer: a state put out of step by
    // hand stays so through a quiet while.
    QVERIFY(A().open->isEnabled());
    A().open->setEnabled(false);
    QSignalSpy changes(A().start, &QAction::changed);
    QTest::qWait(400);
    QVERIFY(!A().open->isEnabled());
    QCOMPARE(changes.count(), 0);

    // Every change of the controller's state shows in the commands before
    // any event is processed, whoever made it.
    Controller().ChooseSystem(SystemType::DrivenDamped);
    QVERIFY(A().open->isEnabled());
    QVERIFY(A().system[3]->isChecked() && !A().system[0]->isChecked());
    QVERIFY(A().start->isEnabled() && A().sweep->isEnabled() && A().diagram[1]->isEnabled());
    QVERIFY(!A().report->isEnabled()); // until a run
    Controller().SetStep(0.1);
    QVERIFY(A().step[2]->isChecked() && !A().step[1]->isChecked());
    Controller().SetTotalTime(37);
    QVERIFY(A().totalTimeOther->isChecked() && !A().totalTime[3]->isChecked());
    Controller().SetTotalTime(400);
    Controller().SetStep(0.01);
    QVERIFY(Controller().Start());
    QVERIFY(!A().start->isEnabled() && A().stop->isEnabled() && A().pause->isEnabled());
    QVERIFY(!A().system[0]->isEnabled() && !A().step[0]->isEnabled() && !A().open->isEnabled());
    QVERIFY(A().pin->isEnabled());
    Controller().Pause();
    QVERIFY(A().pause->isChecked() && A().frameBack->isEnabled() && A().frameForward->isEnabled());
    Controller().SetSpeed(PlaybackSpeed::Times4);
    QVERIFY(A().speed[4]->isChecked() && !A().speed[2]->isChecked());
    QCOMPARE(SpeedButtonOf(m_window)->text(), QStringLiteral("×4"));
    Controller().Stop();
    QVERIFY(A().start->isEnabled() && !A().stop->isEnabled() && !A().pause->isChecked());
    QVERIFY(!A().frameBack->isEnabled() && A().exportData->isEnabled());
    Controller().PinCurrentRun();
    QVERIFY(A().clearPins->isEnabled());
    Controller().Pins().Clear();
    QVERIFY(!A().clearPins->isEnabled());
}

void MainWindowTest::promptsAndTooltipsReachTheBars()
{
    const struct {
        QAction* action;
        QString text;
        QString prompt;
    } texts[] = {
        {A().system[1], "&Затухающий осциллятор", "Затухающий осциллятор"},
        {A().totalTimeOther, "&Другое...", "Выбрать другое общее время расчета"},
        {A().style[3], "MS Office 2000 (&обычный)", "Интерфейс в стиле Microsoft Office 2000 (обычный)"},
        {A().helpContents, "&Описание работы и руководство пользователя",
         "Содержание лабораторной работы и руководство пользователя (F1)"},
    };
    for (const auto& row : texts) {
        QCOMPARE(row.action->text(), row.text);
        QCOMPARE(row.action->statusTip(), row.prompt);
    }
    QCOMPARE(A().style[2]->toolTip(), QStringLiteral("Стиль Office XP"));
    QCOMPARE(A().totalTimeButton->toolTip(), QStringLiteral("Выбрать общее время расчета"));
    QCOMPARE(A().pause->statusTip(),
             QStringLiteral("Приостановить воспроизведение или продолжить его (Пробел)"));
    // The key as Qt names it: «Пробел» with Qt's Russian texts installed.
    QCOMPARE(A().pause->toolTip(),
             QStringLiteral("Пауза (%1)").arg(QKeySequence(Qt::Key_Space).toString(QKeySequence::NativeText)));
    QCOMPARE(A().speedButton->toolTip(), QStringLiteral("Скорость"));
    for (QAction* id : {A().frameBack, A().frameForward, A().speed[5]})
        QVERIFY(!id->statusTip().isEmpty());

    // The pointer over a button shows its prompt in the first pane of the status bar.
    QToolButton* button = ButtonOf(ToolBarOf(m_window), A().system[4]);
    QTest::mouseMove(button, button->rect().center());
    QTRY_COMPARE(m_window->statusBar()->currentMessage(), QStringLiteral("Линейный резонансный динамический демпфер"));
    QTest::mouseMove(SplitterOf(m_window)->handle(1), SplitterOf(m_window)->handle(1)->rect().center());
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
    QAction* id = A().system[index];
    const SystemType system = kSystems[index];
    PaneColumns* splitter = SplitterOf(m_window);
    // A previous run of another driven system with values entered for it,
    // panes dragged.
    const SystemType previous = system == SystemType::DrivenDamped ? SystemType::Driven : SystemType::DrivenDamped;
    QVERIFY(Run(previous == SystemType::Driven ? A().system[2] : A().system[3]));
    ParameterForm* previousForm = FormOf(m_window);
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
    QVERIFY(!AllWhite(PaneImage(SceneOf(m_window))));
    const QSize arranged = Pane(0, 0)->size();
    DragBar(splitter, 150);
    DragBar(splitter->Column(0), -100);
    QCOMPARE(Pane(0, 0)->size(), arranged + QSize(150, -100));

    QVERIFY(Run(id));

    QCOMPARE(Controller().Settings().system, system);
    QCOMPARE(Controller().State(), RunState::Idle);
    QVERIFY(!Controller().Result());
    QCOMPARE(Controller().FrameIndex(), -1);
    // The new form fills pane (0, 0) at its ideal size and shows the values.
    auto* form = qobject_cast<ParameterForm*>(Pane(0, 0));
    QVERIFY(form);
    QCOMPARE(FormOf(m_window), form);
    QCOMPARE(form->System(), system);
    QCOMPARE(form->parentWidget(), static_cast<QWidget*>(SplitterOf(m_window)->Column(0)));
    // The dragging is undone, and the damper's taller form gets the height
    // it needs to show whole.
    QCOMPARE(Pane(0, 0)->size(), QSize(360, 350).expandedTo(form->FormSize()));
    const std::vector<FieldRule> rules = FormFields(system);
    QCOMPARE(form->Fields().size(), rules.size());
    for (const FieldRule& rule : rules)
        QCOMPARE(form->Field(rule.member)->text(), FormatDouble(Controller().CurrentParameters().*rule.member));
    QCOMPARE(form->Field(FieldOf(system, &Parameters::mass))->text(), QStringLiteral("2"));
    // No motion yet: the oscillogram is empty, a free system's phase portrait
    // too; a driven system's characteristic and the 3D pane's first instant
    // show at once; marks follow.
    QApplication::processEvents();
    QCOMPARE(AllWhite(PaneImage(diagramView)), !IsCharacteristic(Controller().Settings().diagram));
    QVERIFY(AllWhite(PaneImage(oscillogram)));
    QTRY_VERIFY(!AllWhite(PaneImage(SceneOf(m_window))));
    for (QAction* other : A().system)
        QCOMPARE(other->isChecked(), other == id);
    QVERIFY(A().start->isEnabled());
    QVERIFY(m_messages.isEmpty());
}

void MainWindowTest::systemTypeChangeDiscardsTypedText()
{
    // Text typed but never validated is lost with its form, without a message
    // even when the drive-frequency field holds the focus with bad text.
    QVERIFY(Run(A().system[2]));
    QPointer<ParameterForm> form = FormOf(m_window);
    QVERIFY(form);
    m_window->activateWindow();
    QLineEdit* mass = form->Field(FieldOf(SystemType::Driven, &Parameters::mass));
    mass->setText(QStringLiteral("7"));
    QLineEdit* frequency = form->Field(FieldOf(SystemType::Driven, &Parameters::driveFrequency));
    QVERIFY(frequency);
    frequency->setFocus();
    QTRY_VERIFY(frequency->hasFocus());
    frequency->setText(QStringLiteral("abc"));
    QVERIFY(Run(A().system[3]));
    QCOMPARE(Controller().CurrentParameters().mass, 0.5);
    QVERIFY(Controller().CurrentParameters() == Parameters());
    QVERIFY(form.isNull());
    ParameterForm* next = FormOf(m_window);
    QVERIFY(next);
    QCOMPARE(next->Field(FieldOf(SystemType::DrivenDamped, &Parameters::mass))->text(), QStringLiteral("0.5"));
    QApplication::processEvents();
    QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join('|')));
}

void MainWindowTest::diagramRules_data()
{
    QTest::addColumn<int>("system");     // 1..5
    QTest::addColumn<int>("kindBefore"); // chosen on system 4 first; 0: nothing chosen before
    QTest::addColumn<QList<bool>>("enabled"); // АЧХ, ФЧХ, АФЧХ, P(ω), energy, phase portrait, while idle
    QTest::addColumn<QList<bool>>("checked");
    QTest::addColumn<int>("kindAfter");
    const QList<bool> free{false, false, false, false, true, true};
    const QList<bool> oneCharacteristic{true, false, false, true, true, false};
    const QList<bool> all{true, true, true, true, true, false};
    const QList<bool> first{true, false, false, false, false, false};
    const QList<bool> portrait{false, false, false, false, false, true};
    // A free oscillator shows its phase portrait; the energy stays chosen.
    QTest::newRow("1: portrait") << 1 << 2 << free << portrait << 6;
    QTest::newRow("2: portrait") << 2 << 3 << free << portrait << 6;
    QTest::newRow("2: energy kept") << 2 << 5 << free << QList<bool>{false, false, false, false, true, false} << 5;
    QTest::newRow("3: amplitude from the start") << 3 << 0 << oneCharacteristic << first << 1;
    QTest::newRow("3: amplitude from phase") << 3 << 2 << oneCharacteristic << first << 1;
    QTest::newRow("5: amplitude from Nyquist") << 5 << 3 << oneCharacteristic << first << 1;
    QTest::newRow("5: power kept") << 5 << 4 << oneCharacteristic << QList<bool>{false, false, false, true, false, false}
                                   << 4;
    QTest::newRow("4: amplitude from the start") << 4 << 0 << all << first << 1;
    QTest::newRow("4: phase") << 4 << 2 << all << QList<bool>{false, true, false, false, false, false} << 2;
    QTest::newRow("4: Nyquist") << 4 << 3 << all << QList<bool>{false, false, true, false, false, false} << 3;
}

void MainWindowTest::diagramRules()
{
    QFETCH(int, system);
    QFETCH(int, kindBefore);
    QFETCH(QList<bool>, enabled);
    QFETCH(QList<bool>, checked);
    QFETCH(int, kindAfter);
    constexpr int kDiagrams = int(std::tuple_size_v<decltype(Actions::diagram)>);
    if (kindBefore != 0) {
        QVERIFY(Run(A().system[3]));
        QVERIFY(Run(A().diagram[kindBefore - 1]));
        QCOMPARE(Controller().Settings().diagram, DiagramKind(kindBefore));
    }
    QVERIFY(Run(A().system[system - 1]));
    for (int i = 0; i < kDiagrams; ++i) {
        QCOMPARE(A().diagram[i]->isEnabled(), enabled[i]);
        QCOMPARE(A().diagram[i]->isChecked(), checked[i]);
    }
    QCOMPARE(Controller().Settings().diagram, DiagramKind(kindAfter));
    // A kind the system does not offer is refused.
    for (int i = 0; i < kDiagrams; ++i)
        if (!enabled[i])
            QVERIFY(!Run(A().diagram[i]));
    QCOMPARE(Controller().Settings().diagram, DiagramKind(kindAfter));

    // During a playback all are unavailable, keep their marks, and the
    // kind is left alone.
    QVERIFY(StartLongPlayback());
    for (int i = 0; i < kDiagrams; ++i) {
        QVERIFY(!A().diagram[i]->isEnabled());
        QCOMPARE(A().diagram[i]->isChecked(), checked[i]);
        QVERIFY(!Run(A().diagram[i]));
    }
    QCOMPARE(Controller().Settings().diagram, DiagramKind(kindAfter));
}

void MainWindowTest::diagramChoiceRedrawsTheWholeDiagram()
{
    QVERIFY(Run(A().system[3]));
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

    QVERIFY(Run(A().diagram[2]));
    QCOMPARE(Controller().Settings().diagram, DiagramKind::Nyquist);
    QVERIFY(A().diagram[2]->isChecked());
    QVERIFY(!A().diagram[0]->isChecked());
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
    QVERIFY(Run(A().system[2]));
    QApplication::processEvents();
    const QImage cleared = PaneImage(diagramView);
    QVERIFY(Run(A().diagram[0]));
    QApplication::processEvents();
    QCOMPARE(PaneImage(diagramView), cleared);
}

void MainWindowTest::diagramKindSettlesWithHiddenBars()
{
    // With every bar hidden nothing asks the diagram items for their state on
    // its own; the system change itself settles the kind for the next run.
    QVERIFY(Run(A().system[3]));
    QVERIFY(Run(A().diagram[2]));
    for (QAction* id : {A().showMenuBar, A().showToolBar})
        QVERIFY(Run(id));
    QVERIFY(MenuBarBarOf(m_window)->isHidden() && ToolBarOf(m_window)->isHidden() && StyleBarOf(m_window)->isHidden());
    QVERIFY(Run(A().system[4]));
    QCOMPARE(Controller().Settings().diagram, DiagramKind::Amplitude);
}

void MainWindowTest::totalTimePresetsAndTheirMarks()
{
    const double values[] = {5, 10, 15, 20, 50, 75, 100, 150, 200, 400};
    for (int i = 0; i < 10; ++i) {
        QVERIFY(Run(A().totalTime[i]));
        QCOMPARE(Controller().Settings().totalTime, values[i]);
        for (QAction* id : A().totalTime)
            QCOMPARE(id->isChecked(), id == A().totalTime[i]);
        QVERIFY(!A().totalTimeOther->isChecked());
    }
    // The comparison is exact.
    Controller().SetTotalTime(75.0000001);
    QVERIFY(!A().totalTime[5]->isChecked());
    QVERIFY(A().totalTimeOther->isChecked());
}

void MainWindowTest::totalTimeDialogFromTheMenu_data()
{
    QTest::addColumn<int>("position"); // 0: leave the slider
    QTest::addColumn<QString>("close");
    QTest::addColumn<double>("total");
    QTest::addColumn<int>("marked"); // the index of the preset marked; -1: «Другое...»
    QTest::newRow("75") << 75 << "Enter" << 75.0 << 5;
    QTest::newRow("37") << 37 << "Enter" << 37.0 << -1;
    QTest::newRow("400") << 400 << "Enter" << 400.0 << 9;
    QTest::newRow("OK unmoved") << 0 << "Enter" << 20.0 << 3;
    QTest::newRow("Esc keeps") << 300 << "Esc" << 20.0 << 3;
    QTest::newRow("close box keeps") << 300 << "close" << 20.0 << 3;
}

void MainWindowTest::totalTimeDialogFromTheMenu()
{
    QFETCH(int, position);
    QFETCH(QString, close);
    QFETCH(double, total);
    QFETCH(int, marked);
    const int markedIndex = marked;
    QAction* markedAction = markedIndex < 0 ? A().totalTimeOther : A().totalTime[markedIndex];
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
    QVERIFY(Run(A().totalTimeOther));
    QCOMPARE(openedAt, QStringLiteral("20/20"));
    QCOMPARE(Controller().Settings().totalTime, total);
    for (QAction* id : A().totalTime)
        QCOMPARE(id->isChecked(), id == markedAction);
    QCOMPARE(A().totalTimeOther->isChecked(), markedAction == A().totalTimeOther);
}

void MainWindowTest::stylesRadioMarksAndSameStyleTwice()
{
    for (QAction* id : A().style)
        QCOMPARE(id->isChecked(), id == A().style[0]);
    QVERIFY(ButtonOf(StyleBarOf(m_window), A().style[0])->isChecked());
    QVERIFY(A().style[0]->actionGroup()->isExclusive()); // drawn as radio marks

    for (QAction* chosen : {A().style[2], A().style[1], A().style[3], A().style[0]}) {
        const QStyle* before = QApplication::style();
        QVERIFY(Run(chosen));
        QVERIFY(QApplication::style() != before);
        for (QAction* id : A().style) {
            QCOMPARE(id->isChecked(), id == chosen);
            QCOMPARE(ButtonOf(StyleBarOf(m_window), id)->isChecked(), id == chosen);
        }
        // The same style again installs nothing.
        const QStyle* installed = QApplication::style();
        const QString sheet = qApp->styleSheet();
        QVERIFY(Run(chosen));
        QVERIFY(QApplication::style() == installed); // not QCOMPARE: a replaced style is gone
        QCOMPARE(qApp->styleSheet(), sheet);
        QCOMPARE(chosen->isChecked(), true);
    }
}

void MainWindowTest::barTogglesAndTheBarsMenu()
{
    struct Toggle {
        QAction* id;
        QWidget* bar;
    };
    const Toggle toggles[] = {{A().showMenuBar, MenuBarBarOf(m_window)},
                              {A().showToolBar, ToolBarOf(m_window)},
                              {A().showStyleBar, StyleBarOf(m_window)},
                              {A().showStatusBar, m_window->statusBar()},
                              {A().showTimeBar, ScrubberOf(m_window)},
                              {A().showResults, ResultsDockOf(m_window)}};
    m_window->resize(DockPlacement::kDockedFromWidth, 900); // the results in their dock
    QTRY_VERIFY(ResultsDockOf(m_window)->isVisible());
    QVERIFY(Run(A().showStyleBar)); // hidden at start
    for (const Toggle& t : toggles) {
        QVERIFY(Run(t.id));
        QVERIFY(t.bar->isHidden());
        for (const Toggle& other : toggles)
            QCOMPARE(other.id->isChecked(), !other.bar->isHidden());
        QVERIFY(Run(t.id));
        QVERIFY(!t.bar->isHidden());
        QVERIFY(t.id->isChecked());
    }

    // With the menu bar hidden, the bars' menu lists every bar and brings it back.
    QVERIFY(Run(A().showMenuBar));
    std::unique_ptr<QMenu> menu(m_window->createPopupMenu());
    QStringList captions;
    for (QAction* action : menu->actions())
        captions << action->text();
    QCOMPARE(captions,
             (QStringList{"Menu Bar", "Standart", "Standart", "Шкала времени", "Результаты",
                          "Отображать строку состо&яния"}));
    QVERIFY(!menu->actions()[0]->isChecked());
    menu->actions()[0]->trigger();
    QVERIFY(!MenuBarBarOf(m_window)->isHidden());
    QVERIFY(A().showMenuBar->isChecked());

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
    QVERIFY(menuAt(SplitterOf(m_window)->handle(1), SplitterOf(m_window)->handle(1)->rect().center()));
    QVERIFY(!menuAt(SplitterOf(m_window)->Pane(1, 1), QPoint(20, 20)));
}

void MainWindowTest::barsDockOnEverySide()
{
    m_window->addToolBar(Qt::LeftToolBarArea, MenuBarBarOf(m_window));
    m_window->addToolBar(Qt::RightToolBarArea, ToolBarOf(m_window));
    m_window->addToolBar(Qt::BottomToolBarArea, StyleBarOf(m_window));
    QApplication::processEvents();
    QCOMPARE(m_window->toolBarArea(MenuBarBarOf(m_window)), Qt::LeftToolBarArea);
    QCOMPARE(MenuBarBarOf(m_window)->orientation(), Qt::Vertical);
    QCOMPARE(ToolBarOf(m_window)->orientation(), Qt::Vertical);
    // On a side the menus open from a narrow column of buttons, one per title.
    QTRY_VERIFY(MenuBarBarOf(m_window)->width() < 250);
    SaveTestImage(m_window->grab().toImage(), QStringLiteral("window_docked.png"));
    QVERIFY(!MainMenuOf(m_window)->isVisible());
    int previousBottom = 0;
    for (QAction* title : MainMenuOf(m_window)->actions()) {
        QToolButton* button = nullptr;
        for (QToolButton* candidate : MenuBarBarOf(m_window)->findChildren<QToolButton*>())
            if (candidate->isVisible() && candidate->menu() == title->menu())
                button = candidate;
        QVERIFY2(button, qPrintable(title->text()));
        QCOMPARE(button->text(), title->text());
        QCOMPARE(button->popupMode(), QToolButton::InstantPopup);
        QVERIFY(button->isEnabled());
        QVERIFY(button->geometry().top() >= previousBottom);
        previousBottom = button->geometry().bottom();
    }
    QVERIFY(SplitterOf(m_window)->geometry().left() >= MenuBarBarOf(m_window)->geometry().right());
    QCOMPARE(SplitterOf(m_window)->Pane(0, 0)->size(), QSize(360, 350));

    // And back on top, in one row again.
    m_window->addToolBar(Qt::TopToolBarArea, MenuBarBarOf(m_window));
    QCOMPARE(MenuBarBarOf(m_window)->orientation(), Qt::Horizontal);
    QTRY_VERIFY(MainMenuOf(m_window)->isVisible());
    for (QToolButton* button : MenuBarBarOf(m_window)->findChildren<QToolButton*>())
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
    QVERIFY(Run(A().about));
    QVERIFY(about.size() > 2);
    QCOMPARE(about.mid(0, 2), (QStringList{"О программе", QStringLiteral("Resotron ") + QString::fromLatin1(kProgramVersion)}));

    QVERIFY(Run(A().helpContents));
    HelpWindow* help = HelpOf(m_window);
    QVERIFY(help && help->isVisible());
    QVERIFY(help->Browser()->toPlainText().contains(QStringLiteral("руководство пользователя")));
    QVERIFY(m_messages.isEmpty());
    m_window->ShowHelp(QStringLiteral(":/help/absent.html"));
    QCOMPARE(m_messages, QStringList{"Failed to launch help."});

    QPointer<MainWindow> window = m_window;
    QVERIFY(Run(A().exit));
    QTRY_VERIFY(window.isNull());
    QVERIFY(!m_app->Window());
}

void MainWindowTest::closingDuringPlaybackStopsIt()
{
    // Closed by the exit command, and destroyed without a close, each while a
    // long playback runs: the worker is stopped and joined first, and the
    // panes keep the frame they showed.
    for (const bool viaExit : {true, false}) {
        QVERIFY(Run(A().system[0]));
        QVERIFY(StartLongPlayback());
        QVERIFY(PlayTo(3));
        QVERIFY(A().exit->isEnabled());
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
            QVERIFY(Run(A().exit));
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
        // The window's own rendering: another test's window on the same display
        // may cover it on the screen.
        const QImage image = m_window->grab().toImage();
        SaveTestImage(image, name);
        return image;
    };
    const QImage start = shoot(QStringLiteral("window_start.png"));
    for (int i = 0; i < 5; ++i) {
        QVERIFY(Run(A().system[i]));
        QVERIFY(shoot(QStringLiteral("window_system%1.png").arg(i + 1)) != start);
    }
    // During a playback of system 4, and after it was stopped.
    QVERIFY(Run(A().system[3]));
    QVERIFY(Run(A().start));
    QVERIFY(PlayTo(151));
    shoot(QStringLiteral("window_playing.png"));
    QVERIFY(Run(A().stop));
    QCOMPARE(Controller().State(), RunState::Idle);
    QVERIFY(Run(A().diagram[2]));
    shoot(QStringLiteral("window_stopped_nyquist.png"));

    // The dialogs and the help window.
    for (const auto& [id, name] : {std::pair{A().about, "dialog_about.png"},
                                   std::pair{A().totalTimeOther, "dialog_time.png"}}) {
        QString shotName = QString::fromLatin1(name);
        WhenModal([shotName](QWidget* modal) {
            // Closed whatever happens: the command waits on it.
            if (QTest::qWaitForWindowExposed(modal))
                SaveTestImage(modal->grab().toImage(), shotName);
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        QVERIFY(Run(id));
    }
    QVERIFY(Run(A().helpContents));
    QVERIFY(QTest::qWaitForWindowExposed(HelpOf(m_window)));
    SaveTestImage(HelpOf(m_window)->grab().toImage(), QStringLiteral("help.png"));
    HelpOf(m_window)->close();

    // Each look with its menus open: check marks, radio marks, disabled items.
    QMenu* settings = nullptr;
    QMenu* time = nullptr;
    for (QAction* action : MainMenuOf(m_window)->actions()) {
        if (action->text() == QStringLiteral("&Настройки"))
            settings = action->menu();
        if (action->text() == QStringLiteral("&Время расчета"))
            time = action->menu();
    }
    QVERIFY(settings && time);
    // The styles head the settings menu itself.
    QCOMPARE(settings->actions().mid(0, 4), (QList<QAction*>{A().style[0], A().style[1], A().style[2], A().style[3]}));
    const char* names[] = {"2005", "2003", "xp", "2000"};
    for (int i = 0; i < 4; ++i) {
        QVERIFY(Run(A().style[(i + 1) % 4]));
        const QPoint origin = m_window->mapToGlobal(QPoint(0, 0));
        time->popup(origin + QPoint(900, 120));
        settings->popup(origin + QPoint(400, 120));
        shoot(QStringLiteral("window_style_%1.png").arg(names[(i + 1) % 4]));
        settings->close();
        time->close();
    }
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
