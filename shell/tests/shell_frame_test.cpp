// The real main window: start-up, bars, panes, every command with its
// availability and marks, the system-type change, the diagrams, the total
// times, the styles, the dialogs, help and exit. Needs a display (Xvfb) for
// the 3D pane.
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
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

#include "command_strings.h"
#include "form_view.h"
#include "fresh_window.h"
#include "grid_splitter.h"
#include "help_window.h"
#include "main_frame.h"
#include "message_box.h"
#include "model_state.h"
#include "my_app.h"
#include "my_doc.h"
#include "my_view.h"
#include "my_view_2d1.h"
#include "my_view_2d2.h"
#include "note.h"
#include "parameter_form.h"
#include "parameter_table.h"
#include "resource_ids.h"
#include "time_sel.h"

namespace {

// The order matters: kSystemIds[i] is the command for system type i + 1, so systemTypeChange_data
// and diagramRules index it with the type minus one.
constexpr int kSystemIds[] = {ID_SYSTEM_TYPE1, ID_SYSTEM_TYPE2, ID_SYSTEM_TYPE3, ID_SYSTEM_TYPE4, ID_SYSTEM_TYPE5};
// Index i is the command for diagram kind i + 1, and kind 0 means no diagram. diagramRules relies
// on this: kind 1 marks the first entry, and choosing the Nyquist command leaves g_diagramKind at
// 3.
constexpr int kDiagramIds[] = {ID_DIAGRAM_AMPLITUDE, ID_DIAGRAM_PHASE, ID_DIAGRAM_NYQUIST};
// The ten presets are in the same order as the values array in totalTimePresetsAndTheirMarks.
// ID_TOTAL_TIME_OTHER is left out because it is marked only when no preset equals the total time.
constexpr int kPresetIds[] = {ID_TOTAL_TIME_5,  ID_TOTAL_TIME_10,  ID_TOTAL_TIME_15,  ID_TOTAL_TIME_20,
                              ID_TOTAL_TIME_50, ID_TOTAL_TIME_75,  ID_TOTAL_TIME_100, ID_TOTAL_TIME_150,
                              ID_TOTAL_TIME_200, ID_TOTAL_TIME_400};
// The order matches the style bar's buttons and the names array in screenshots, where index 0 is
// the starting style.
constexpr int kStyleIds[] = {ID_STYLE_STUDIO2005, ID_STYLE_OFFICE2003, ID_STYLE_OFFICEXP, ID_STYLE_OFFICE2000};

// Passes the size explicitly because a string_view need not end in a null. Used to compare the
// UTF-8 prompts from CommandPrompt with the actions' QString status tips.
QString Utf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

void SaveTestImage(const QImage& image, const QString& name)
{
    // Images are written only when this environment variable names a directory. If the variable is
    // unset or mkpath fails, nothing is saved and the test goes on without an error.
    const QString dir = qEnvironmentVariable("RESOTRON_TEST_IMAGES");
    if (!dir.isEmpty() && QDir().mkpath(dir))
        image.save(QDir(dir).filePath(name));
}

bool AllWhite(const QImage& image)
{
    // Converting to RGB32 gives exactly one QRgb per pixel, which is what the reinterpret_cast of
    // each scan line below depends on.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        // The mask drops the alpha byte, so only red, green and blue must all be 0xFF. An image
        // with no pixels counts as all white.
        for (int x = 0; x < rgb.width(); ++x)
            if ((line[x] & 0xFFFFFF) != 0xFFFFFF)
                return false;
    }
    return true;
}

// Runs `act` on the next modal dialog as soon as it is shown.
void WhenModal(std::function<void(QWidget*)> act)
{
    // Polls every 10 ms. Run blocks inside the dialog's own event loop, and that loop keeps
    // delivering this timer's events, so the lambda sees the dialog once it becomes the active
    // modal widget.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            // The timer is stopped before act runs, because act may spin events itself (qWait, key
            // clicks) and must not be entered a second time.
            timer->stop();
            timer->deleteLater();
            // act gets whatever modal widget turns up first, so callers check its type before
            // acting on it.
            act(modal);
        }
    });
    timer->start();
}

} // namespace

// Each private slot runs against a fresh main window: init builds the application and frame, and
// cleanup resets the shared run state and destroys them. The tests drive the frame mostly through
// the command router, and they set the model's global variables directly to fake run states.
class ShellFrameTest : public QObject {
    Q_OBJECT

private:
    // Owns the application object. Resetting it tears the frame down, which
    // closingDuringPlaybackStopsIt uses as the "destroyed without a close" path.
    std::unique_ptr<CMyApp> m_app;
    // Not owned; it becomes dangling once m_app is reset or the exit command runs, so tests guard
    // it with QPointer.
    CMainFrame* m_frame = nullptr;
    // Texts of message boxes shown during a test, as StartFreshWindow collects them. Tests expect
    // it to stay empty unless a failure message is the point.
    QStringList m_messages;

    CommandRouter& Router() const { return *m_frame->Router(); }
    QAction* Action(int id) const { return Router().Action(id); }
    CDocument* Doc() const { return m_frame->GetDocument(); }
    // Execute returns false when the command is unavailable and was not delivered, which
    // commandStatesAcrossRunStates checks during a playback.
    bool Run(int id) { return Router().Execute(id); }
    QToolButton* ButtonOf(QToolBar* bar, int id) const
    {
        // Returns null if the action is not on that bar or its widget is not a tool button.
        return qobject_cast<QToolButton*>(bar->widgetForAction(Action(id)));
    }
    // A run that has just ended: the series hold data, the frame index stands
    // at its last point.
    void FakeFinishedRun(int points)
    {
        // Sample times step by 0.05, so 200 points reach t = 9.95. The frequency axes run from 0.1
        // to 0.1 * points, and the Nyquist points trace the unit circle clockwise. g_seriesDiagram
        // is not filled; choosing a diagram fills it.
        for (int i = 0; i < points; ++i) {
            const double t = 0.05 * i;
            g_seriesLoad.Append(t, std::cos(t));
            g_seriesNatural.Append(t, 0.5 * std::cos(t));
            g_seriesForced.Append(t, 0.5 * std::cos(t));
            g_seriesAmplitudeResponse.Append(0.1 * (i + 1), 1.0 / (1 + 0.1 * i));
            g_seriesPhaseResponse.Append(0.1 * (i + 1), -0.03 * i);
            g_seriesNyquist.Append(std::cos(0.05 * i), -std::sin(0.05 * i));
        }
        // Standing on the last point makes a repaint draw the whole curve: with 120 points the
        // index is 119, as diagramChoiceRedrawsTheWholeDiagram checks.
        g_frameIndex = points - 1;
    }

private slots:
    void init();
    void cleanup();

    void startUpWindow();
    void barsAndTheirPlaces();
    void paneTableAndViewOrder();
    void commandStatesAcrossRunStates();
    void marksStayDuringPlayback();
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

void ShellFrameTest::init()
{
    // QtTest calls this before every test function and every data row, so each one starts from the
    // load-time model and default layout.
    m_frame = StartFreshWindow(m_app, m_messages);
    QVERIFY(m_frame);
    // Waiting for exposure makes geometry, grabs and mouse events act on a mapped window.
    QVERIFY(QTest::qWaitForWindowExposed(m_frame));
}

void ShellFrameTest::cleanup()
{
    // Tests set g_runState to 1 without starting a worker. It is put back to 0 before the
    // application and frame are destroyed.
    g_runState = 0;
    m_app.reset();
    // Detached last, so the next test starts without an observer left over from this one.
    SetMessageBoxObserver(nullptr);
}

void ShellFrameTest::startUpWindow()
{
    const QString title = MainFrameTitle();
    QCOMPARE(m_frame->windowTitle(), title);
    // QString::size counts UTF-16 code units; every Cyrillic letter in the title is one unit.
    QCOMPARE(title.size(), 95);
    QVERIFY(title.startsWith(QStringLiteral("Лабораторная работа")));
    // The window covers the work area and cannot be resized beyond it.
    const QSize work = m_frame->screen()->availableGeometry().size()
                       - (m_frame->frameGeometry().size() - m_frame->geometry().size());
    // Minimum and maximum both equal the client size. For example, a 1920x1040 work area with 30
    // px of title bar gives 1920x1010.
    QCOMPARE(m_frame->minimumSize(), work);
    QCOMPARE(m_frame->maximumSize(), work);
    // QTRY because the window manager may apply the size after the window is exposed.
    QTRY_COMPARE(m_frame->size(), work);

    // The model starts as at load, with the defaults the 3D view stored.
    QCOMPARE(g_systemType, 0);
    // -1 means no system has been chosen yet. The first system command moves it to 0, meaning
    // idle; 1 means a playback runs.
    QCOMPARE(g_runState.load(), -1);
    QCOMPARE(g_totalTime, 20.0);
    QCOMPARE(g_mass, 0.5);
    QCOMPARE(CurrentInterfaceStyle(), InterfaceStyle::kStudio2005);

    // The status bar: the prompt pane and the lock indicators.
    auto* ready = m_frame->statusBar()->findChild<QLabel*>();
    QVERIFY(ready);
    QCOMPARE(ready->text(), QStringLiteral("Ready"));
    // The lock indicators are found by an object name equal to their command id.
    for (const int id : {ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL})
        QVERIFY(m_frame->statusBar()->findChild<QLabel*>(QString::number(id)));

    // The title survives commands.
    Run(ID_SYSTEM_TYPE4);
    Run(ID_STYLE_OFFICE2000);
    QCOMPARE(m_frame->windowTitle(), title);
}

void ShellFrameTest::barsAndTheirPlaces()
{
    // The menu bar is carried as a QToolBar so it can float and dock like the other bars.
    QToolBar* menuBar = m_frame->MenuBarBar();
    QToolBar* toolBar = m_frame->ToolBar();
    QToolBar* styleBar = m_frame->StyleBar();
    QCOMPARE(menuBar->windowTitle(), QStringLiteral("Menu Bar"));
    QCOMPARE(toolBar->windowTitle(), QStringLiteral("Standart"));
    QCOMPARE(styleBar->windowTitle(), QStringLiteral("Standart"));
    for (QToolBar* bar : {menuBar, toolBar, styleBar}) {
        QVERIFY(bar->isVisible());
        QCOMPARE(bar->allowedAreas(), Qt::AllToolBarAreas);
        QVERIFY(bar->isFloatable() && bar->isMovable());
        QCOMPARE(m_frame->toolBarArea(bar), Qt::TopToolBarArea);
    }
    QVERIFY(m_frame->statusBar()->isVisible());
    // Menu bar in its own row above; the style bar right of the main toolbar in its row.
    QVERIFY(menuBar->geometry().bottom() < toolBar->geometry().top());
    QCOMPARE(styleBar->geometry().top(), toolBar->geometry().top());
    QVERIFY(styleBar->geometry().left() > toolBar->geometry().right());
    // No break means the style bar shares the main toolbar's row, matching the equal tops checked
    // above.
    QVERIFY(!m_frame->toolBarBreak(styleBar));

    // The menu titles in order.
    QStringList titles;
    // MainMenu's top-level actions are the menu titles.
    for (QAction* action : m_frame->MainMenu()->actions())
        titles << action->text();
    QCOMPARE(titles, (QStringList{"Тип системы", "Шаг интегрирования", "Время расчета", "Диаграммы", "Старт/Стоп",
                                  "Настройки", "Справка"}));

    // Sixteen buttons in six groups.
    QList<int> layout;
    for (QAction* action : toolBar->actions())
        layout << (action->isSeparator() ? 0 : action->data().toInt());
    QCOMPARE(layout, (QList<int>{ID_SYSTEM_TYPE1, ID_SYSTEM_TYPE2, ID_SYSTEM_TYPE3, ID_SYSTEM_TYPE4, ID_SYSTEM_TYPE5, 0,
                                 ID_STEP_001, ID_STEP_005, ID_STEP_01, 0, ID_TOTAL_TIME_BUTTON, 0,
                                 ID_DIAGRAM_AMPLITUDE, ID_DIAGRAM_PHASE, ID_DIAGRAM_NYQUIST, 0, ID_MODEL_START,
                                 ID_MODEL_STOP, 0, ID_HELP_CONTENTS, ID_APP_ABOUT}));
    QStringList labels;
    for (QAction* action : styleBar->actions())
        labels << ButtonOf(styleBar, action->data().toInt())->text();
    QCOMPARE(labels, (QStringList{"2005", "2003", "XP", "2000"}));
    QCOMPARE(styleBar->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);

    // The split button: its own command, and the eleven total-time items behind its arrow.
    QToolButton* split = m_frame->TotalTimeButton();
    QCOMPARE(split, ButtonOf(toolBar, ID_TOTAL_TIME_BUTTON));
    // MenuButtonPopup splits the button: its main part runs ID_TOTAL_TIME_BUTTON and its arrow
    // opens the menu.
    QCOMPARE(split->popupMode(), QToolButton::MenuButtonPopup);
    QCOMPARE(split->defaultAction(), Action(ID_TOTAL_TIME_BUTTON));
    QCOMPARE(split->menu()->title(), QStringLiteral("Общее время расчета"));
    QList<int> items;
    for (QAction* action : split->menu()->actions())
        items << (action->isSeparator() ? 0 : action->data().toInt());
    QCOMPARE(items, (QList<int>{ID_TOTAL_TIME_5, ID_TOTAL_TIME_10, ID_TOTAL_TIME_15, ID_TOTAL_TIME_20,
                                ID_TOTAL_TIME_50, ID_TOTAL_TIME_75, ID_TOTAL_TIME_100, ID_TOTAL_TIME_150,
                                ID_TOTAL_TIME_200, ID_TOTAL_TIME_400, 0, ID_TOTAL_TIME_OTHER}));
}

void ShellFrameTest::paneTableAndViewOrder()
{
    CGridSplitter* splitter = m_frame->Splitter();
    // Pane takes (row, column). Pane(1, 0) shares the first pane's width, so it is in the same
    // column, and Pane(0, 1) shares its height, so it is in the same row.
    QVERIFY(qobject_cast<Note*>(splitter->Pane(0, 0)));
    QVERIFY(qobject_cast<CMyView2D2*>(splitter->Pane(1, 0)));
    QVERIFY(qobject_cast<CMyView*>(splitter->Pane(0, 1)));
    QVERIFY(qobject_cast<CMyView2D1*>(splitter->Pane(1, 1)));
    const std::vector<CView*> atStart{qobject_cast<CView*>(splitter->Pane(0, 0)), qobject_cast<CView*>(splitter->Pane(1, 0)),
                                      qobject_cast<CView*>(splitter->Pane(0, 1)), qobject_cast<CView*>(splitter->Pane(1, 1))};
    // The document lists views in creation order: note, diagram, 3D view, oscillogram.
    QCOMPARE(Doc()->Views(), atStart);
    // The 3D view is the active view from the start.
    QCOMPARE(m_frame->GetActiveView(), atStart[2]);
    QCOMPARE(splitter->Pane(0, 0)->size(), QSize(360, 350));
    QCOMPARE(splitter->Pane(1, 0)->width(), 360);
    QCOMPARE(splitter->Pane(0, 1)->height(), 350);

    // Checked for two types in a row, so replacing a form with a form behaves like replacing the
    // note.
    for (const int id : {ID_SYSTEM_TYPE2, ID_SYSTEM_TYPE5}) {
        QVERIFY(Run(id));
        auto* form = qobject_cast<CView*>(splitter->Pane(0, 0));
        QVERIFY(qobject_cast<CParameterForm*>(form));
        // The old pane-(0, 0) view leaves the list and the new form is appended last, so it is
        // always view index 3.
        const std::vector<CView*> afterChange{atStart[1], atStart[2], atStart[3], form};
        QCOMPARE(Doc()->Views(), afterChange);
        QCOMPARE(m_frame->GetActiveView(), atStart[2]);
    }
}

void ShellFrameTest::commandStatesAcrossRunStates()
{
    struct Row {
        int id;
        // Indexed by run state + 1, as check() does when it prints state - 1.
        bool enabled[3]; // at run state -1, 0, 1 (system type 4 chosen for 0 and 1)
    };
    std::vector<Row> table;
    const auto add = [&table](std::initializer_list<int> ids, bool atStart, bool idle, bool playback) {
        for (const int id : ids)
            table.push_back({id, {atStart, idle, playback}});
    };
    // Choosing a system, step or total time is allowed at start and while idle, but never during a
    // playback.
    add({ID_SYSTEM_TYPE1, ID_SYSTEM_TYPE2, ID_SYSTEM_TYPE3, ID_SYSTEM_TYPE4, ID_SYSTEM_TYPE5}, true, true, false);
    add({ID_STEP_001, ID_STEP_005, ID_STEP_01, ID_TOTAL_TIME_BUTTON}, true, true, false);
    add({ID_TOTAL_TIME_5, ID_TOTAL_TIME_10, ID_TOTAL_TIME_15, ID_TOTAL_TIME_20, ID_TOTAL_TIME_50, ID_TOTAL_TIME_75,
         ID_TOTAL_TIME_100, ID_TOTAL_TIME_150, ID_TOTAL_TIME_200, ID_TOTAL_TIME_400, ID_TOTAL_TIME_OTHER},
        true, true, false);
    // The diagrams and start need a chosen system, so they are disabled at run state -1. Stop is
    // enabled only during a playback.
    add({ID_DIAGRAM_AMPLITUDE, ID_DIAGRAM_PHASE, ID_DIAGRAM_NYQUIST}, false, true, false);
    add({ID_MODEL_START}, false, true, false);
    add({ID_MODEL_STOP}, false, false, true);
    // Styles, bar toggles, help, about and exit stay enabled in all three states.
    add({ID_STYLE_STUDIO2005, ID_STYLE_OFFICE2003, ID_STYLE_OFFICEXP, ID_STYLE_OFFICE2000}, true, true, true);
    add({ID_VIEW_MENUBAR, ID_VIEW_TOOLBAR, ID_VIEW_STYLEBAR, ID_VIEW_STATUS_BAR}, true, true, true);
    add({ID_HELP_CONTENTS, ID_APP_ABOUT, ID_APP_EXIT}, true, true, true);
    // Every command of the bars and menus is in the table.
    QCOMPARE(table.size(), Router().Actions().size());

    const auto check = [&](int state) {
        // UpdateAll pushes the queried states into the actions. The action flag and QueryState are
        // both checked, so the two cannot disagree.
        Router().UpdateAll();
        for (const Row& row : table) {
            const QString where = QStringLiteral("command %1, run state %2").arg(row.id).arg(state - 1);
            QVERIFY2(Action(row.id)->isEnabled() == row.enabled[state], qPrintable(where));
            QVERIFY2(Router().QueryState(row.id).m_enabled == row.enabled[state], qPrintable(where));
        }
    };
    check(0);
    QVERIFY(Run(ID_SYSTEM_TYPE4));
    check(1);
    // Setting the global directly fakes a playback with no worker thread running.
    g_runState = 1; // a playback runs
    check(2);
    // An unavailable command is not delivered.
    QVERIFY(!Run(ID_SYSTEM_TYPE1));
    QVERIFY(!Run(ID_TOTAL_TIME_400));
    // The refused commands changed nothing: the type is still 4 and the time is still the default
    // 20.
    QCOMPARE(g_systemType, 4);
    QCOMPARE(g_totalTime, 20.0);
}

void ShellFrameTest::marksStayDuringPlayback()
{
    // After start-up: no system marked, "20 сек" and "0.05 сек" marked, the bars' toggles checked.
    Router().UpdateAll();
    for (const int id : kSystemIds)
        QVERIFY(!Action(id)->isChecked());
    for (const int id : kPresetIds)
        QCOMPARE(Action(id)->isChecked(), id == ID_TOTAL_TIME_20);
    QVERIFY(!Action(ID_TOTAL_TIME_OTHER)->isChecked());
    // 0.05 is the step the model starts with.
    QVERIFY(Action(ID_STEP_005)->isChecked());
    for (const int id : kDiagramIds)
        QVERIFY(!Action(id)->isChecked());
    for (const int id : {ID_VIEW_MENUBAR, ID_VIEW_TOOLBAR, ID_VIEW_STYLEBAR, ID_VIEW_STATUS_BAR})
        QVERIFY(Action(id)->isChecked());

    // Systems 1 and 2 have no diagrams, so all three items are unmarked and disabled even while
    // idle.
    QVERIFY(Run(ID_SYSTEM_TYPE2));
    QVERIFY(Action(ID_SYSTEM_TYPE2)->isChecked());
    QVERIFY(Action(ID_MODEL_START)->isEnabled());
    for (const int id : kDiagramIds)
        QVERIFY(!Action(id)->isChecked() && !Action(id)->isEnabled());
    QVERIFY(Run(ID_SYSTEM_TYPE4));
    QVERIFY(Run(ID_DIAGRAM_PHASE));
    QVERIFY(Run(ID_TOTAL_TIME_75));
    // From here on the router sees a playback.
    g_runState = 1;
    Router().UpdateAll();
    // Disabled, but showing what the run was started with.
    QVERIFY(Action(ID_SYSTEM_TYPE4)->isChecked() && !Action(ID_SYSTEM_TYPE4)->isEnabled());
    QVERIFY(Action(ID_DIAGRAM_PHASE)->isChecked() && !Action(ID_DIAGRAM_PHASE)->isEnabled());
    QVERIFY(Action(ID_TOTAL_TIME_75)->isChecked() && !Action(ID_TOTAL_TIME_75)->isEnabled());
    // Styles and bars still work.
    QVERIFY(Run(ID_STYLE_OFFICEXP));
    QVERIFY(Action(ID_STYLE_OFFICEXP)->isChecked());
    QVERIFY(Run(ID_VIEW_STYLEBAR));
    QVERIFY(m_frame->StyleBar()->isHidden());
    QCOMPARE(g_systemType, 4);
}

void ShellFrameTest::promptsAndTooltipsReachTheBars()
{
    for (const auto& [id, menuText] : std::vector<std::pair<int, QString>>{
             {ID_SYSTEM_TYPE2, "Затухающий  осциллятор"},
             {ID_TOTAL_TIME_OTHER, "Другое..."},
             {ID_STYLE_OFFICE2000, "MS Office 2000 (обычный)"},
             {ID_HELP_CONTENTS, "Описание работы и руководство пользователя"}}) {
        // The menu text and the status prompt come from separate sources, so each is checked for
        // each command.
        QCOMPARE(Action(id)->text(), menuText);
        QCOMPARE(Action(id)->statusTip(), Utf8(CommandPrompt(id)));
    }
    QCOMPARE(Action(ID_STYLE_OFFICEXP)->toolTip(), QStringLiteral("Стиль Office XP"));
    QCOMPARE(Action(ID_TOTAL_TIME_BUTTON)->toolTip(), QStringLiteral("Выбрать общее время расчета"));

    // The pointer over a button shows its prompt in the first pane of the status bar.
    QToolButton* button = ButtonOf(m_frame->ToolBar(), ID_SYSTEM_TYPE5);
    // Hovering a button posts its status tip to the status bar.
    QTest::mouseMove(button, button->rect().center());
    QTRY_COMPARE(m_frame->statusBar()->currentMessage(), QStringLiteral("Линейный резонансный динамический демпфер"));
    // Moving onto the splitter's column bar, which has no tip, clears the message again.
    QTest::mouseMove(m_frame->Splitter(), m_frame->Splitter()->ColumnBar().center());
    QTRY_COMPARE(m_frame->statusBar()->currentMessage(), QString());
}

void ShellFrameTest::systemTypeChange_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("type");
    // Each row pairs a system command with the type it should set, for example "type 3" with
    // ID_SYSTEM_TYPE3 and 3.
    for (int i = 0; i < 5; ++i)
        QTest::addRow("type %d", i + 1) << kSystemIds[i] << i + 1;
}

void ShellFrameTest::systemTypeChange()
{
    QFETCH(int, id);
    QFETCH(int, type);
    CGridSplitter* splitter = m_frame->Splitter();
    // A previous run of another system, panes dragged, values entered earlier.
    QVERIFY(Run(type == 4 ? ID_SYSTEM_TYPE3 : ID_SYSTEM_TYPE4));
    // Painting fake data first makes the oscillogram non-white, so the white check after the
    // change proves it was cleared.
    FakeFinishedRun(200);
    Doc()->UpdateAllViews(nullptr, kHintRedraw);
    auto* diagramView = qobject_cast<CMyView2D2*>(splitter->Pane(1, 0));
    auto* oscillogram = qobject_cast<CMyView2D1*>(splitter->Pane(1, 1));
    QVERIFY(!AllWhite(oscillogram->Snapshot()));
    // One pixel inside the crossing of the column bar and the row bar, so one drag moves both.
    // Moving +150 in x and -100 in y turns pane (0, 0) from 360x350 into 510x250.
    const QPoint crossing(splitter->ColumnBar().left() + 1, splitter->RowBar().top() + 1);
    QTest::mousePress(splitter, Qt::LeftButton, {}, crossing);
    QTest::mouseRelease(splitter, Qt::LeftButton, {}, crossing + QPoint(150, -100));
    QCOMPARE(splitter->Pane(0, 0)->size(), QSize(510, 250));
    // Values typed into an earlier form. The first field of every form is the mass, so the new
    // form must show 2 there.
    g_mass = 2;
    g_driveFrequency = 1.25;
    // The change must clear this flag.
    g_skipValidation = true; // as the 3D view's construction leaves it

    QVERIFY(Run(id));

    QCOMPARE(g_systemType, type);
    // After a change the model is idle (0), not back at the start state (-1), so start becomes
    // available.
    QCOMPARE(g_runState.load(), 0);
    QCOMPARE(g_skipValidation, false);
    // All seven series are emptied, including the diagram series that FakeFinishedRun left empty
    // anyway.
    for (const Series* series : {&g_seriesLoad, &g_seriesDiagram, &g_seriesAmplitudeResponse, &g_seriesPhaseResponse,
                                 &g_seriesNyquist, &g_seriesNatural, &g_seriesForced})
        QCOMPARE(series->Count(), 0);
    // The new form fills pane (0, 0) at its ideal size and shows the variables.
    auto* form = qobject_cast<CParameterForm*>(splitter->Pane(0, 0));
    QVERIFY(form);
    QCOMPARE(form->SystemType(), type);
    QCOMPARE(Doc()->GetView(3), form);
    // The drag is undone: pane (0, 0) returns to 360x350.
    QCOMPARE(splitter->Pane(0, 0)->size(), QSize(360, 350));
    // The row bar returns as well: the next row starts one pixel past the upper pane's bottom,
    // plus two borders and the gap.
    QCOMPARE(splitter->Pane(1, 1)->geometry().top(), splitter->Pane(0, 1)->geometry().bottom() + 1 + 2 * CGridSplitter::kBorder + CGridSplitter::kGap);
    const std::vector<FieldRule> rules = FormFields(type);
    QCOMPARE(form->Fields().size(), rules.size());
    for (const FieldRule& rule : rules)
        QCOMPARE(form->Field(rule.controlId)->text(), FormatDouble(*rule.variable));
    QCOMPARE(form->Field(rules.front().controlId)->text(), QStringLiteral("2"));
    // Plots empty, 3D pane white, marks follow.
    QApplication::processEvents();
    QVERIFY(AllWhite(diagramView->Snapshot()));
    QVERIFY(AllWhite(oscillogram->Snapshot()));
    QVERIFY(AllWhite(qobject_cast<CMyView*>(splitter->Pane(0, 1))->grab().toImage()));
    for (const int other : kSystemIds)
        QCOMPARE(Action(other)->isChecked(), other == id);
    QVERIFY(Action(ID_MODEL_START)->isEnabled());
    QVERIFY(m_messages.isEmpty());
}

void ShellFrameTest::systemTypeChangeDiscardsTypedText()
{
    // Text typed but never validated is lost with its form, without a message
    // even when the drive-frequency field holds the focus with bad text.
    QVERIFY(Run(ID_SYSTEM_TYPE3));
    auto* form = qobject_cast<CParameterForm*>(m_frame->Splitter()->Pane(0, 0));
    const std::vector<FieldRule> rules = FormFields(3);
    // The frame must be active for setFocus to give the field real focus.
    m_frame->activateWindow();
    QLineEdit* mass = form->Field(rules.front().controlId);
    mass->setText(QStringLiteral("7"));
    QLineEdit* frequency = form->Field(1008);
    QVERIFY(frequency);
    frequency->setFocus();
    QTRY_VERIFY(frequency->hasFocus());
    frequency->setText(QStringLiteral("abc"));
    QVERIFY(Run(ID_SYSTEM_TYPE4));
    // The "7" was never validated, so the mass keeps its default 0.5 and the next form shows that
    // value.
    QCOMPARE(g_mass, 0.5);
    auto* next = qobject_cast<CParameterForm*>(m_frame->Splitter()->Pane(0, 0));
    QCOMPARE(next->Field(FormFields(4).front().controlId)->text(), QStringLiteral("0.5"));
    // Any focus-out handling of the destroyed field runs here, before the message list is checked.
    QApplication::processEvents();
    QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join('|')));
}

void ShellFrameTest::diagramRules_data()
{
    QTest::addColumn<int>("system");
    QTest::addColumn<int>("kindBefore");
    // kindBefore is forced after the change and before UpdateAll. kindAfter is what querying the
    // diagram items leaves in g_diagramKind.
    QTest::addColumn<QList<bool>>("enabled"); // АЧХ, ФЧХ, АФЧХ, while idle
    QTest::addColumn<QList<bool>>("checked");
    QTest::addColumn<int>("kindAfter");
    const QList<bool> none{false, false, false};
    const QList<bool> all{true, true, true};
    const QList<bool> first{true, false, false};
    // Systems 1 and 2 leave the kind as it was.
    QTest::newRow("1: nothing") << 1 << 2 << none << none << 2;
    QTest::newRow("2: nothing") << 2 << 3 << none << none << 3;
    // Systems 3 and 5 allow only the amplitude diagram and force kind 1 whatever was set, for
    // example 3 with kind 2 becomes 1.
    QTest::newRow("3: amplitude from none") << 3 << 0 << first << first << 1;
    QTest::newRow("3: amplitude from phase") << 3 << 2 << first << first << 1;
    QTest::newRow("5: amplitude from Nyquist") << 5 << 3 << first << first << 1;
    // System 4 allows all three. It keeps phase (2) or Nyquist (3) and turns "none" (0) into
    // amplitude (1).
    QTest::newRow("4: none becomes amplitude") << 4 << 0 << all << first << 1;
    QTest::newRow("4: phase") << 4 << 2 << all << QList<bool>{false, true, false} << 2;
    QTest::newRow("4: Nyquist") << 4 << 3 << all << QList<bool>{false, false, true} << 3;
}

void ShellFrameTest::diagramRules()
{
    QFETCH(int, system);
    QFETCH(int, kindBefore);
    QFETCH(QList<bool>, enabled);
    QFETCH(QList<bool>, checked);
    QFETCH(int, kindAfter);
    // Marks left by system 4 with "ФЧХ" before the change.
    QVERIFY(Run(ID_SYSTEM_TYPE4));
    QVERIFY(Run(ID_DIAGRAM_PHASE));
    QVERIFY(Run(kSystemIds[system - 1]));
    // Set after the change, so the row's value overrides whatever the system command left.
    g_diagramKind = kindBefore;
    // The kind is settled as a side effect of UpdateAll querying the diagram items.
    Router().UpdateAll();
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(Action(kDiagramIds[i])->isEnabled(), enabled[i]);
        QCOMPARE(Action(kDiagramIds[i])->isChecked(), checked[i]);
    }
    QCOMPARE(g_diagramKind, kindAfter);

    // During a playback all three are unavailable, keep their marks, and the
    // kind is left alone.
    g_diagramKind = kindBefore;
    g_runState = 1;
    Router().UpdateAll();
    for (int i = 0; i < 3; ++i) {
        QVERIFY(!Action(kDiagramIds[i])->isEnabled());
        QCOMPARE(Action(kDiagramIds[i])->isChecked(), checked[i]);
    }
    QCOMPARE(g_diagramKind, kindBefore);
}

void ShellFrameTest::diagramChoiceRedrawsTheWholeDiagram()
{
    QVERIFY(Run(ID_SYSTEM_TYPE4));
    // 120 points, idle, all views redrawn: the state a finished run leaves behind.
    FakeFinishedRun(120);
    g_runState = 0;
    Doc()->UpdateAllViews(nullptr, kHintRedraw);
    auto* diagramView = qobject_cast<CMyView2D2*>(m_frame->Splitter()->Pane(1, 0));
    auto* oscillogram = qobject_cast<CMyView2D1*>(m_frame->Splitter()->Pane(1, 1));
    const QImage before = diagramView->Snapshot();

    QVERIFY(Run(ID_DIAGRAM_NYQUIST));
    QCOMPARE(g_diagramKind, 3);
    QVERIFY(Action(ID_DIAGRAM_NYQUIST)->isChecked());
    QVERIFY(!Action(ID_DIAGRAM_AMPLITUDE)->isChecked());
    // The diagram view now holds and shows the amplitude-phase characteristic.
    QCOMPARE(g_seriesDiagram.Count(), g_seriesNyquist.Count());
    QCOMPARE(g_seriesDiagram[7].first, g_seriesNyquist[7].first);
    {
        // The view's plot is guarded by its recursive mutex, so the title is read under that lock.
        std::lock_guard<std::recursive_mutex> guard(diagramView->ViewLock());
        QCOMPARE(diagramView->Plot().Title(), QStringLiteral("АФЧХ:   K(iw)"));
    }
    QVERIFY(diagramView->Snapshot() != before);
    QVERIFY(!AllWhite(diagramView->Snapshot()));
    // The frame index stays at the end of the run: a later repaint of the
    // oscillogram still shows the whole curve.
    QCOMPARE(g_frameIndex.load(), 119);
    const QImage fullOscillogram = oscillogram->Snapshot();
    // Growing and shrinking by one pixel forces a full repaint. The repaint draws up to
    // g_frameIndex, so it must match the earlier image of the whole curve.
    oscillogram->resize(oscillogram->size() + QSize(0, 1));
    oscillogram->resize(oscillogram->size() - QSize(0, 1));
    QCOMPARE(oscillogram->Snapshot(), fullOscillogram);

    // Systems 3 and 5 redraw nothing.
    QVERIFY(Run(ID_SYSTEM_TYPE3));
    const QImage cleared = diagramView->Snapshot();
    QVERIFY(Run(ID_DIAGRAM_AMPLITUDE));
    QCOMPARE(diagramView->Snapshot(), cleared);
}

void ShellFrameTest::diagramKindSettlesWithHiddenBars()
{
    // With every bar hidden nothing asks the diagram items for their state on
    // its own; the command itself settles the kind for the next run.
    QVERIFY(Run(ID_SYSTEM_TYPE4));
    QVERIFY(Run(ID_DIAGRAM_NYQUIST));
    for (const int id : {ID_VIEW_MENUBAR, ID_VIEW_TOOLBAR, ID_VIEW_STYLEBAR})
        QVERIFY(Run(id));
    QVERIFY(m_frame->MenuBarBar()->isHidden() && m_frame->ToolBar()->isHidden());
    QVERIFY(Run(ID_SYSTEM_TYPE5));
    // Nyquist (3) under system 5 becomes amplitude (1) during the command itself, as in the "5:
    // amplitude from Nyquist" row.
    QCOMPARE(g_diagramKind, 1);
}

void ShellFrameTest::totalTimePresetsAndTheirMarks()
{
    // Aligned with kPresetIds: values[i] is the time set by kPresetIds[i].
    const double values[] = {5, 10, 15, 20, 50, 75, 100, 150, 200, 400};
    for (int i = 0; i < 10; ++i) {
        QVERIFY(Run(kPresetIds[i]));
        QCOMPARE(g_totalTime, values[i]);
        for (const int id : kPresetIds)
            QCOMPARE(Action(id)->isChecked(), id == kPresetIds[i]);
        QVERIFY(!Action(ID_TOTAL_TIME_OTHER)->isChecked());
    }
    // The comparison is exact.
    g_totalTime = 75.0000001;
    Router().UpdateAll();
    QVERIFY(!Action(ID_TOTAL_TIME_75)->isChecked());
    QVERIFY(Action(ID_TOTAL_TIME_OTHER)->isChecked());
}

void ShellFrameTest::totalTimeDialogFromTheMenu_data()
{
    // The slider position set in the dialog, or 0 to leave it alone. total is the expected
    // g_totalTime and marked is the command that should carry the mark.
    QTest::addColumn<int>("position"); // 0: leave the slider
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("total");
    QTest::addColumn<int>("marked");
    QTest::newRow("75") << 75 << true << 75.0 << int(ID_TOTAL_TIME_75);
    // 37 matches no preset, so only "other" is marked.
    QTest::newRow("37") << 37 << true << 37.0 << int(ID_TOTAL_TIME_OTHER);
    QTest::newRow("400") << 400 << true << 400.0 << int(ID_TOTAL_TIME_400);
    QTest::newRow("OK unmoved") << 0 << true << 20.0 << int(ID_TOTAL_TIME_20);
    // Escape discards the moved slider, so the total stays 20.
    QTest::newRow("Cancel keeps") << 300 << false << 20.0 << int(ID_TOTAL_TIME_20);
}

void ShellFrameTest::totalTimeDialogFromTheMenu()
{
    QFETCH(int, position);
    QFETCH(bool, ok);
    QFETCH(double, total);
    QFETCH(int, marked);
    QString openedAt;
    // The captured references stay valid because Run returns only after this dialog closes, still
    // inside this function.
    WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<CTimeSel*>(modal);
        // Any other modal is closed so Run returns and the comparisons below fail instead of
        // hanging.
        if (!dialog) {
            modal->close();
            return;
        }
        // Records the slider and its label as the dialog opens. Both must show the current total
        // time, 20.
        openedAt = QString::number(dialog->Slider()->value()) + "/" + dialog->ValueLabel()->text();
        if (position)
            dialog->Slider()->setValue(position);
        // Return accepts the dialog and Escape cancels it.
        QTest::keyClick(dialog, ok ? Qt::Key_Return : Qt::Key_Escape);
    });
    QVERIFY(Run(ID_TOTAL_TIME_OTHER));
    QCOMPARE(openedAt, QStringLiteral("20/20"));
    QCOMPARE(g_totalTime, total);
    for (const int id : kPresetIds)
        QCOMPARE(Action(id)->isChecked(), id == marked);
    QCOMPARE(Action(ID_TOTAL_TIME_OTHER)->isChecked(), marked == ID_TOTAL_TIME_OTHER);
}

void ShellFrameTest::stylesRadioMarksAndSameStyleTwice()
{
    Router().UpdateAll();
    for (const int id : kStyleIds)
        QCOMPARE(Action(id)->isChecked(), id == ID_STYLE_STUDIO2005);
    QVERIFY(ButtonOf(m_frame->StyleBar(), ID_STYLE_STUDIO2005)->isChecked());
    // An exclusive group lets only one style be checked, which menus draw as radio marks.
    QVERIFY(Action(ID_STYLE_STUDIO2005)->actionGroup()->isExclusive()); // drawn as radio marks

    // Each chosen style differs from the one before it (starting from the first), so every run
    // must install a new QStyle object.
    for (const int chosen : {ID_STYLE_OFFICEXP, ID_STYLE_OFFICE2003, ID_STYLE_OFFICE2000, ID_STYLE_STUDIO2005}) {
        const QStyle* before = QApplication::style();
        QVERIFY(Run(chosen));
        QVERIFY(QApplication::style() != before);
        for (const int id : kStyleIds) {
            QCOMPARE(Action(id)->isChecked(), id == chosen);
            QCOMPARE(ButtonOf(m_frame->StyleBar(), id)->isChecked(), id == chosen);
        }
        // The same style again installs nothing.
        const QStyle* installed = QApplication::style();
        const QString sheet = qApp->styleSheet();
        QVERIFY(Run(chosen));
        QVERIFY(QApplication::style() == installed); // not QCOMPARE: a replaced style is gone
        // The style sheet is compared as well, so a second run of the same style changes nothing
        // visible.
        QCOMPARE(qApp->styleSheet(), sheet);
        QCOMPARE(Action(chosen)->isChecked(), true);
    }
}

void ShellFrameTest::barTogglesAndTheBarsMenu()
{
    struct Toggle {
        int id;
        QWidget* bar;
    };
    const Toggle toggles[] = {{ID_VIEW_MENUBAR, m_frame->MenuBarBar()},
                              {ID_VIEW_TOOLBAR, m_frame->ToolBar()},
                              {ID_VIEW_STYLEBAR, m_frame->StyleBar()},
                              {ID_VIEW_STATUS_BAR, m_frame->statusBar()}};
    for (const Toggle& t : toggles) {
        // Each bar is hidden and shown again. While it is hidden, every toggle's mark must follow
        // its own bar's visibility.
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
    // createPopupMenu hands the new menu to the caller, so unique_ptr deletes it.
    std::unique_ptr<QMenu> menu(m_frame->createPopupMenu());
    QStringList captions;
    for (QAction* action : menu->actions())
        captions << action->text();
    // One entry per bar in creation order; the main toolbar and the style bar share a title.
    QCOMPARE(captions, (QStringList{"Menu Bar", "Standart", "Standart", "Отображать строку состояния"}));
    QVERIFY(!menu->actions()[0]->isChecked());
    // The first entry is the hidden menu bar. Triggering it shows the bar, and the next UpdateAll
    // marks its toggle.
    menu->actions()[0]->trigger();
    QVERIFY(!m_frame->MenuBarBar()->isHidden());
    Router().UpdateAll();
    QVERIFY(Action(ID_VIEW_MENUBAR)->isChecked());

    // A right click on a bar or a splitter bar opens it; one on a pane does not.
    const auto menuAt = [this](QWidget* target, QPoint pos) {
        QMenu* shown = nullptr;
        // Sends a synthetic context-menu event, then looks for any visible top-level QMenu.
        // Closing it lets the next probe start with no menu open.
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, target->mapToGlobal(pos));
        QApplication::sendEvent(target, &event);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* m = qobject_cast<QMenu*>(w); m && m->isVisible())
                shown = m;
        if (shown)
            shown->close();
        return shown != nullptr;
    };
    QVERIFY(menuAt(m_frame->statusBar(), QPoint(5, 5)));
    QVERIFY(menuAt(m_frame->Splitter(), m_frame->Splitter()->ColumnBar().center()));
    QVERIFY(!menuAt(m_frame->Splitter()->Pane(1, 1), QPoint(20, 20)));
}

void ShellFrameTest::barsDockOnEverySide()
{
    // addToolBar on a bar already in the window moves it to the new area.
    m_frame->addToolBar(Qt::LeftToolBarArea, m_frame->MenuBarBar());
    m_frame->addToolBar(Qt::RightToolBarArea, m_frame->ToolBar());
    m_frame->addToolBar(Qt::BottomToolBarArea, m_frame->StyleBar());
    // Lets the layout settle before orientations and geometry are read.
    QApplication::processEvents();
    QCOMPARE(m_frame->toolBarArea(m_frame->MenuBarBar()), Qt::LeftToolBarArea);
    QCOMPARE(m_frame->MenuBarBar()->orientation(), Qt::Vertical);
    QCOMPARE(m_frame->ToolBar()->orientation(), Qt::Vertical);
    // On a side the menus open from a narrow column of buttons, one per title.
    QTRY_VERIFY(m_frame->MenuBarBar()->width() < 250);
    SaveTestImage(m_frame->grab().toImage(), QStringLiteral("window_docked.png"));
    // While docked on a side the QMenuBar itself is hidden. Each title gets a visible tool button
    // that opens the same QMenu.
    QVERIFY(!m_frame->MainMenu()->isVisible());
    int previousBottom = 0;
    for (QAction* title : m_frame->MainMenu()->actions()) {
        QToolButton* button = nullptr;
        for (QToolButton* candidate : m_frame->MenuBarBar()->findChildren<QToolButton*>())
            if (candidate->isVisible() && candidate->menu() == title->menu())
                button = candidate;
        QVERIFY2(button, qPrintable(title->text()));
        QCOMPARE(button->text(), title->text());
        QCOMPARE(button->popupMode(), QToolButton::InstantPopup);
        QVERIFY(button->isEnabled());
        // Buttons must stack downward in the order of the menu titles.
        QVERIFY(button->geometry().top() >= previousBottom);
        previousBottom = button->geometry().bottom();
    }
    // The splitter starts right of the left-docked menu bar, and the panes keep their 360x350
    // size.
    QVERIFY(m_frame->Splitter()->geometry().left() >= m_frame->MenuBarBar()->geometry().right());
    QCOMPARE(m_frame->Splitter()->Pane(0, 0)->size(), QSize(360, 350));

    // And back on top, in one row again.
    m_frame->addToolBar(Qt::TopToolBarArea, m_frame->MenuBarBar());
    QCOMPARE(m_frame->MenuBarBar()->orientation(), Qt::Horizontal);
    QTRY_VERIFY(m_frame->MainMenu()->isVisible());
    // Back on top, no visible button with a menu may remain, so the titles are drawn only by the
    // QMenuBar.
    for (QToolButton* button : m_frame->MenuBarBar()->findChildren<QToolButton*>())
        QVERIFY(!button->isVisible() || !button->menu());
}

void ShellFrameTest::aboutHelpAndExit()
{
    QStringList about;
    // Collects the dialog's title and every non-empty label, then closes it with Escape.
    WhenModal([&](QWidget* modal) {
        about << modal->windowTitle();
        for (QLabel* label : modal->findChildren<QLabel*>())
            if (!label->text().isEmpty())
                about << label->text();
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    QVERIFY(Run(ID_APP_ABOUT));
    QCOMPARE(about, (QStringList{"О программе", "Resotron beta 2 (17.04.2005)"}));

    QVERIFY(Run(ID_HELP_CONTENTS));
    CHelpWindow* help = m_frame->HelpWindow();
    QVERIFY(help && help->isVisible());
    QVERIFY(help->Browser()->toPlainText().contains(QStringLiteral("руководство пользователя")));
    QVERIFY(m_messages.isEmpty());
    // A help page that cannot be loaded produces exactly one message box with this text.
    m_frame->ShowHelp(QStringLiteral(":/help/absent.html"));
    QCOMPARE(m_messages, QStringList{"Failed to launch help."});

    // QPointer turns null once the frame is deleted. Exit deletes it later, so the check waits
    // with QTRY.
    QPointer<CMainFrame> frame = m_frame;
    QVERIFY(Run(ID_APP_EXIT));
    QTRY_VERIFY(frame.isNull());
    QVERIFY(!m_app->MainFrame());
}

void ShellFrameTest::closingDuringPlaybackStopsIt()
{
    // Closed by the exit command, and destroyed without a close, each while a
    // long playback runs: the worker is stopped and joined first.
    for (const bool viaExit : {true, false}) {
        // System 1 with 400 s of total time gives a playback long enough to still be running when
        // the window goes away.
        QVERIFY(Run(ID_SYSTEM_TYPE1));
        QVERIFY(Run(ID_TOTAL_TIME_400));
        QVERIFY(Run(ID_MODEL_START));
        QCOMPARE(g_runState.load(), 1);
        // Waits until a few frames have played, so the worker is really running.
        QTRY_VERIFY(g_frameIndex > 2);
        QVERIFY(Action(ID_APP_EXIT)->isEnabled());
        QPointer<CMainFrame> frame = m_frame;
        if (viaExit) {
            QVERIFY(Run(ID_APP_EXIT));
            QTRY_VERIFY(frame.isNull());
        } else {
            // Destroying the application deletes the frame at once, so no QTRY is needed here.
            m_app.reset();
            QVERIFY(frame.isNull());
        }
        QCOMPARE(g_runState.load(), 0);
        // A frame index short of the last point shows the worker was stopped early, not left to
        // play to the end.
        QVERIFY(g_frameIndex < g_seriesLoad.Count() - 1); // stopped, not played out
        if (viaExit)
            init(); // a second start for the other way
    }
}

void ShellFrameTest::screenshots()
{
    const auto shoot = [this](const QString& name) {
        // Pending paints run and a short wait passes before the screen is grabbed. The grab is cut
        // to the frame geometry, so the decorations are included.
        QApplication::processEvents();
        QTest::qWait(50);
        const QImage image = m_frame->screen()->grabWindow(0).copy(m_frame->frameGeometry()).toImage();
        SaveTestImage(image, name);
        return image;
    };
    const QImage start = shoot(QStringLiteral("window_start.png"));
    for (int i = 0; i < 5; ++i) {
        QVERIFY(Run(kSystemIds[i]));
        // Each system changes the window compared with the start-up image.
        QVERIFY(shoot(QStringLiteral("window_system%1.png").arg(i + 1)) != start);
    }
    // During a playback of system 4, and after it was stopped.
    QVERIFY(Run(ID_SYSTEM_TYPE4));
    QVERIFY(Run(ID_MODEL_START));
    // Waits until more than 150 frames have played, so the picture shows a playback well under
    // way.
    QTRY_VERIFY(g_frameIndex > 150);
    shoot(QStringLiteral("window_playing.png"));
    QVERIFY(Run(ID_MODEL_STOP));
    // Stop is not immediate, so the test waits for the idle state before choosing a diagram.
    QTRY_COMPARE(g_runState.load(), 0);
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
    SaveTestImage(m_frame->HelpWindow()->grab().toImage(), QStringLiteral("help.png"));
    m_frame->HelpWindow()->close();

    // Each look with its menus open: check marks, radio marks, disabled items.
    QMenu* settings = nullptr;
    QMenu* time = nullptr;
    for (QAction* action : m_frame->MainMenu()->actions()) {
        if (action->text() == QStringLiteral("Настройки"))
            settings = action->menu();
        if (action->text() == QStringLiteral("Время расчета"))
            time = action->menu();
    }
    QVERIFY(settings && time);
    // The first item of the settings menu is the styles submenu.
    QMenu* styles = settings->actions().front()->menu();
    QVERIFY(styles);
    const char* names[] = {"2005", "2003", "xp", "2000"};
    for (int i = 0; i < 4; ++i) {
        // (i + 1) % 4 goes through indexes 1, 2, 3, 0, so each pass changes the style and the last
        // returns to the starting one. names uses the same index.
        QVERIFY(Run(kStyleIds[(i + 1) % 4]));
        const QPoint origin = m_frame->mapToGlobal(QPoint(0, 0));
        time->popup(origin + QPoint(900, 120));
        settings->popup(origin + QPoint(400, 120));
        // The styles submenu is placed just right of the settings menu, offset by that menu's
        // width.
        styles->popup(origin + QPoint(400 + settings->sizeHint().width(), 120));
        shoot(QStringLiteral("window_style_%1.png").arg(names[(i + 1) % 4]));
        styles->close();
        settings->close();
        time->close();
    }
}

// QtTest runs each private slot in declaration order and calls init before and cleanup after each
// function and each data row.
QTEST_MAIN(ShellFrameTest)
#include "shell_frame_test.moc"
