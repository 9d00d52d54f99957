// The real main window as a student meets it: the keys, a window resized
// down to its minimum, Qt's own texts in Russian, one name for each system,
// and a refused start that leaves every pane in the same state. Needs a
// display (Xvfb) for the 3D pane.
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>
#include <functional>
#include <memory>

#include "core/parameter_table.h"
#include "core/system_table.h"
#include "forms/parameter_form.h"
#include "forms/results_panel.h"
#include "shell/application.h"
#include "shell/pane_columns.h"
#include "shell/help_window.h"
#include "shell/main_window.h"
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

double Parameters::*FieldOf(SystemType system, double Parameters::*member)
{
    for (const FieldRule& rule : FormFields(system))
        if (rule.member == member)
            return rule.member;
    return nullptr;
}

// Something other than white in the pane.
bool ShowsSomething(QWidget* pane)
{
    QApplication::processEvents();
    const QImage image = pane->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & 0xFFFFFF) != 0xFFFFFF)
                return true;
    }
    return false;
}

// Every widget of `root` that shows text and is cut off by an ancestor
// inside `root`: its own rectangle leaves its parent's.
QStringList ClippedWidgets(QWidget* root)
{
    QStringList clipped;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(root) || w->width() <= 0 || !w->parentWidget())
            continue;
        const bool showsText = qobject_cast<QLabel*>(w) || qobject_cast<QToolButton*>(w)
                               || qobject_cast<QLineEdit*>(w) || qobject_cast<QGroupBox*>(w);
        if (!showsText)
            continue;
        // Inside a scroll area, the viewport decides what shows.
        QWidget* parent = w->parentWidget();
        if (qobject_cast<QScrollArea*>(parent->parentWidget()) && parent->parentWidget()->parentWidget())
            continue;
        if (!parent->rect().contains(w->geometry()))
            clipped << QStringLiteral("%1 '%2' %3 in %4")
                           .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(),
                                QString::number(w->width()), QString::fromLatin1(parent->metaObject()->className()));
    }
    return clipped;
}

} // namespace

class InteractionTest : public QObject {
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

    // A key as the student presses it, to whatever has the focus.
    void Press(QKeyCombination key)
    {
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target ? target : m_window, key.key(), key.keyboardModifiers());
    }
    // The long playback of the chosen system is set up: 400 s in steps of 0.01 s.
    bool PrepareLongRun() { return Run(A().totalTime[9]) && Run(A().step[0]); }
    // Played to its end at once.
    bool PlayShortRun()
    {
        m_pace->SetMode(TestPace::Mode::Instant);
        const bool ended = Run(A().totalTime[0]) && Run(A().step[2]) && Run(A().start) && WaitForRunEnd(Controller());
        m_pace->SetMode(TestPace::Mode::Held);
        return ended;
    }
    QWidget* Pane(int row, int column) const { return SplitterOf(m_window)->Pane(row, column); }

private slots:
    void init();
    void cleanup();

    void keysStartAndStop();
    void enterInAFieldStarts_data();
    void enterInAFieldStarts();
    void f1OpensTheHelp();
    void keysShowInMenusAndTooltips();
    void menusHaveMnemonics();
    void oneNameForEachSystem();
    void drivenSystemsStartFromRest_data();
    void drivenSystemsStartFromRest();
    void refusedStartKeepsTheRunMarked_data();
    void refusedStartKeepsTheRunMarked();
    void decimalCommaStartsARun();
    void windowResizesDownToItsMinimum();
    void qtTextsAreRussian();
    void screenshots();
};

void InteractionTest::init()
{
    m_window = StartFreshWindow(m_app, m_messages);
    QVERIFY(m_window);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    m_pace = std::make_shared<TestPace>(TestPace::Mode::Held);
    Controller().SetPace(m_pace);
}

void InteractionTest::cleanup()
{
    m_app.reset();
    m_window = nullptr;
    SetMessageBoxObserver(nullptr);
}

void InteractionTest::keysStartAndStop()
{
    QVERIFY(Run(A().system[3]));
    QVERIFY(PrepareLongRun());
    // F5 starts wherever the focus is, a field included; Esc and Shift+F5 stop.
    for (const QKeyCombination stop : {QKeyCombination(Qt::Key_Escape), QKeyCombination(Qt::SHIFT, Qt::Key_F5)}) {
        FormOf(m_window)->Fields().front()->setFocus();
        QTRY_VERIFY(FormOf(m_window)->Fields().front()->hasFocus());
        Press(Qt::Key_F5);
        QCOMPARE(Controller().State(), RunState::Playing);
        QVERIFY(Controller().Result());
        // A second F5 during the playback changes nothing.
        const RunResult* playing = Controller().Result().get();
        Press(Qt::Key_F5);
        QCOMPARE(Controller().Result().get(), playing);
        QVERIFY(PlayHeldToFrame(Controller(), *m_pace, 3, 10ms));
        Press(stop);
        QCOMPARE(Controller().State(), RunState::Idle);
        QVERIFY(Controller().Result());
    }
    // Esc without a playback is nothing.
    Press(Qt::Key_Escape);
    QCOMPARE(Controller().State(), RunState::Idle);
    QVERIFY(m_messages.isEmpty());
}

void InteractionTest::enterInAFieldStarts_data()
{
    QTest::addColumn<int>("systemIndex");
    QTest::addColumn<int>("key");
    QTest::newRow("type 1, Return") << 0 << int(Qt::Key_Return);
    QTest::newRow("type 5, keypad Enter") << 4 << int(Qt::Key_Enter);
}

void InteractionTest::enterInAFieldStarts()
{
    QFETCH(int, systemIndex);
    QFETCH(int, key);
    QVERIFY(Run(A().system[systemIndex]));
    QVERIFY(PrepareLongRun());
    ParameterForm* form = FormOf(m_window);
    QLineEdit* mass = form->Field(FieldOf(form->System(), &Parameters::mass));
    mass->setFocus();
    QTRY_VERIFY(mass->hasFocus());
    mass->setText(QStringLiteral("2"));
    QTest::keyClick(mass, Qt::Key(key));
    // The run is of the values typed.
    QCOMPARE(Controller().State(), RunState::Playing);
    QCOMPARE(Controller().CurrentParameters().mass, 2.0);
    QVERIFY(m_messages.isEmpty());
    QVERIFY(Run(A().stop));

    // A bad value: one message, no new run; the last one stays, marked.
    QVERIFY(mass->isEnabled());
    const RunResult* last = Controller().Result().get();
    mass->setFocus();
    mass->setText(QStringLiteral("abc"));
    QTest::keyClick(mass, Qt::Key(key));
    QCOMPARE(m_messages, QStringList{QStringLiteral("Неверно задана масса груза")});
    QCOMPARE(Controller().State(), RunState::Idle);
    QCOMPARE(Controller().Result().get(), last);
    QVERIFY(Controller().ShownRunIsStale());
}

void InteractionTest::f1OpensTheHelp()
{
    QVERIFY(!HelpOf(m_window));
    Press(Qt::Key_F1);
    QTRY_VERIFY(HelpOf(m_window) && HelpOf(m_window)->isVisible());
    HelpOf(m_window)->close();
    // From a field too, during a playback.
    QVERIFY(Run(A().system[2]));
    QVERIFY(PrepareLongRun());
    QVERIFY(Run(A().start));
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    Press(Qt::Key_F1);
    QTRY_VERIFY(HelpOf(m_window)->isVisible());
    QCOMPARE(Controller().State(), RunState::Playing);
    QVERIFY(m_messages.isEmpty());
}

void InteractionTest::keysShowInMenusAndTooltips()
{
    struct Keys {
        QAction* id;
        QList<QKeySequence> keys;
        const char* tooltip;
    };
    const Keys table[] = {
        {A().start, {QKeySequence(Qt::Key_F5)}, "Запуск модели"},
        {A().stop, {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::SHIFT | Qt::Key_F5)}, "Останов модели"},
        {A().pause, {QKeySequence(Qt::Key_Space)}, "Пауза"},
        {A().frameBack, {QKeySequence(Qt::Key_Left)}, "Кадр назад"},
        {A().frameForward, {QKeySequence(Qt::Key_Right)}, "Кадр вперёд"},
        {A().helpContents, {QKeySequence(Qt::Key_F1)},
         "Содержание лабораторной работы и руководство пользователя"},
    };
    for (const Keys& row : table) {
        QAction* action = row.id;
        QCOMPARE(action->shortcuts(), row.keys);
        QCOMPARE(action->shortcutContext(), Qt::WindowShortcut);
        QStringList names;
        for (const QKeySequence& key : row.keys)
            names << key.toString(QKeySequence::NativeText);
        QCOMPARE(action->toolTip(), QStringLiteral("%1 (%2)").arg(QString::fromUtf8(row.tooltip), names.join(", ")));
        // A menu shows an action's first key beside its text.
        QVERIFY(!action->associatedObjects().isEmpty());
    }
    // The status prompts name the keys as well.
    QVERIFY(A().start->statusTip().contains(QStringLiteral("F5")));
    QVERIFY(A().stop->statusTip().contains(QStringLiteral("Shift+F5")));
    QVERIFY(A().helpContents->statusTip().contains(QStringLiteral("F1")));

    // What the toolbar button shows on hovering is the action's tooltip.
    auto* start = qobject_cast<QToolButton*>(ToolBarOf(m_window)->widgetForAction(A().start));
    QVERIFY(start);
    QCOMPARE(start->toolTip(), A().start->toolTip());
}

void InteractionTest::menusHaveMnemonics()
{
    // Every title of the menu bar and every item of its popups can be reached
    // from the keyboard: one '&' each, and no two alike in one menu.
    const std::function<void(QMenu*)> check = [&check](QMenu* menu) {
        QSet<QChar> used;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            const QString text = action->text();
            const qsizetype mark = text.indexOf(QLatin1Char('&'));
            // The speeds are numbers: reached by the arrows alone.
            if (mark < 0 && (text.startsWith(QChar(0xD7)) || text.endsWith(QStringLiteral(" с"))
                             || text == QStringLiteral("Реальное время")))
                continue;
            QVERIFY2(mark >= 0 && mark + 1 < text.size(), qPrintable(menu->title() + " → " + text));
            QVERIFY2(!used.contains(text[mark + 1].toLower()), qPrintable(menu->title() + " → " + text));
            used.insert(text[mark + 1].toLower());
            if (action->menu())
                check(action->menu());
        }
    };
    QSet<QChar> titles;
    for (QAction* title : MainMenuOf(m_window)->actions()) {
        const QString text = title->text();
        const qsizetype mark = text.indexOf(QLatin1Char('&'));
        QVERIFY2(mark >= 0, qPrintable(text));
        QVERIFY2(!titles.contains(text[mark + 1].toLower()), qPrintable(text));
        titles.insert(text[mark + 1].toLower());
        check(title->menu());
    }
}

void InteractionTest::oneNameForEachSystem()
{
    // The menu item, the form's title and the status prompt of each system
    // give the name of the system table.
    for (std::size_t i = 0; i < A().system.size(); ++i) {
        const SystemDescription& system = Systems()[i];
        const QString name = QString::fromUtf8(system.name);
        QVERIFY(!name.contains(QStringLiteral("  ")));
        QCOMPARE(A().system[i]->text().remove(QLatin1Char('&')), name);
        QCOMPARE(A().system[i]->statusTip(), name);
        QVERIFY(Run(A().system[i]));
        QStringList labels;
        for (QLabel* label : FormOf(m_window)->Canvas()->findChildren<QLabel*>())
            labels << label->text();
        QVERIFY2(labels.contains(name), qPrintable(labels.join('|')));
    }
}

void InteractionTest::drivenSystemsStartFromRest_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("type 1 refused") << 0 << false;
    QTest::newRow("type 2 refused") << 1 << false;
    QTest::newRow("type 3 accepted") << 2 << true;
    QTest::newRow("type 4 accepted") << 3 << true;
}

void InteractionTest::drivenSystemsStartFromRest()
{
    QFETCH(int, index);
    QFETCH(bool, accepted);
    const SystemType system = Systems()[std::size_t(index)].type;
    QVERIFY(Run(A().system[index]));
    ParameterForm* form = FormOf(m_window);
    form->Field(FieldOf(system, &Parameters::initialPosition))->setText(QStringLiteral("0"));
    form->Field(FieldOf(system, &Parameters::initialVelocity))->setText(QStringLiteral("0,0"));
    QVERIFY(PlayShortRun());
    if (!accepted) {
        QCOMPARE(m_messages, QStringList{QString::fromUtf8(kZeroStateMessage)});
        QVERIFY(!Controller().Result());
        return;
    }
    QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join('|')));
    QVERIFY(Controller().Result());
    QCOMPARE(Controller().CurrentParameters().initialPosition, 0.0);
    QCOMPARE(Controller().CurrentParameters().initialVelocity, 0.0);
    // The drive moves the load away from rest, and every pane shows it.
    const RunResult& run = *Controller().Result();
    QCOMPARE(run.load[0].second, 0.0);
    double largest = 0;
    for (int i = 0; i < run.load.Count(); ++i)
        largest = std::max(largest, std::abs(run.load[std::size_t(i)].second));
    QVERIFY(largest > 0.5);
    for (QWidget* pane : {Pane(0, 1), Pane(1, 0), Pane(1, 1)})
        QVERIFY(ShowsSomething(pane));
}

void InteractionTest::refusedStartKeepsTheRunMarked_data()
{
    // How the refused text came: typed elsewhere after a new drive frequency
    // was taken by leaving its field, or typed with it and started at once.
    QTest::addColumn<bool>("frequencyLeftFirst");
    QTest::addColumn<bool>("byEnter");
    QTest::newRow("frequency left, then F5") << true << false;
    QTest::newRow("frequency left, then Enter") << true << true;
    QTest::newRow("typed together, then F5") << false << false;
}

void InteractionTest::refusedStartKeepsTheRunMarked()
{
    QFETCH(bool, frequencyLeftFirst);
    QFETCH(bool, byEnter);
    QVERIFY(Run(A().system[2]));
    QVERIFY(PlayShortRun());
    QWidget* scene = Pane(0, 1);
    QWidget* oscillogram = Pane(1, 1);
    QWidget* diagram = Pane(1, 0);
    QVERIFY(ShowsSomething(scene) && ShowsSomething(oscillogram) && ShowsSomething(diagram));

    ParameterForm* form = FormOf(m_window);
    QLineEdit* frequency = form->Field(FieldOf(SystemType::Driven, &Parameters::driveFrequency));
    QLineEdit* mass = form->Field(FieldOf(SystemType::Driven, &Parameters::mass));
    frequency->setFocus();
    QTRY_VERIFY(frequency->hasFocus());
    frequency->setText(QStringLiteral("3"));
    if (frequencyLeftFirst) {
        mass->setFocus();
        QTRY_VERIFY(mass->hasFocus());
        QCOMPARE(Controller().CurrentParameters().driveFrequency, 3.0);
    }
    mass->setText(QStringLiteral("0"));
    if (byEnter)
        QTest::keyClick(mass, Qt::Key_Return);
    else
        Press(Qt::Key_F5);
    QVERIFY(m_messages.contains(QStringLiteral("Масса груза должна быть в диапазоне 0.1 ... 50")));
    QCOMPARE(Controller().State(), RunState::Idle);

    // The old run stays in every pane, marked as not describing the form;
    // the characteristic is the theory of the values the form can read.
    QVERIFY(Controller().Result());
    QVERIFY(Controller().ShownRunIsStale());
    QVERIFY2(ShowsSomething(scene), "the scene lost the old run");
    QVERIFY2(ShowsSomething(oscillogram), "the oscillogram lost the old run");
    QVERIFY2(ShowsSomething(diagram), "the diagram lost the characteristic");
    // Leaving the field afterwards brings no second message and no pane back.
    const qsizetype messages = m_messages.size();
    frequency->setFocus();
    QTRY_VERIFY(frequency->hasFocus());
    mass->setFocus();
    QTRY_VERIFY(mass->hasFocus());
    QVERIFY(m_messages.size() <= messages + 1);
    QVERIFY(ShowsSomething(scene) && ShowsSomething(oscillogram) && ShowsSomething(diagram));
    QVERIFY(Controller().ShownRunIsStale());
}

void InteractionTest::decimalCommaStartsARun()
{
    QVERIFY(Run(A().system[3]));
    ParameterForm* form = FormOf(m_window);
    form->Field(FieldOf(SystemType::DrivenDamped, &Parameters::mass))->setText(QStringLiteral("0,5"));
    form->Field(FieldOf(SystemType::DrivenDamped, &Parameters::initialVelocity))->setText(QStringLiteral("-1,25"));
    QVERIFY(PlayShortRun());
    QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join('|')));
    QCOMPARE(Controller().CurrentParameters().mass, 0.5);
    QCOMPARE(Controller().CurrentParameters().initialVelocity, -1.25);
    // "1,2,3" is no number.
    form->Field(FieldOf(SystemType::DrivenDamped, &Parameters::mass))->setText(QStringLiteral("1,2,3"));
    QVERIFY(Run(A().start));
    QCOMPARE(m_messages, QStringList{QStringLiteral("Неверно задана масса груза")});
}

void InteractionTest::windowResizesDownToItsMinimum()
{
    // Resizable: the minimum is no larger than 1024 × 700 and there is no
    // maximum short of Qt's own.
    QVERIFY(m_window->minimumWidth() <= 1024 && m_window->minimumHeight() <= 700);
    QCOMPARE(m_window->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    QCOMPARE(m_window->minimumSize(), MainWindowMinimumSize());

    m_window->showNormal();
    m_window->resize(1024, 700);
    QTRY_COMPARE(m_window->size(), QSize(1024, 700));
    // Smaller is refused.
    m_window->resize(800, 500);
    QApplication::processEvents();
    QCOMPARE(m_window->size(), QSize(1024, 700));

    // At the minimum, with the largest form and a run, nothing in the bars,
    // the form or the results is cut off.
    QVERIFY(Run(A().system[4]));
    QVERIFY(Run(A().showStyleBar)); // hidden at start; shown, it fits all the same
    QVERIFY(PlayShortRun());
    QApplication::processEvents();
    for (QToolBar* bar : {MenuBarBarOf(m_window), ToolBarOf(m_window), StyleBarOf(m_window),
                          static_cast<QToolBar*>(ScrubberOf(m_window))}) {
        // A toolbar too narrow for its buttons hides some behind its extension arrow.
        for (QAction* action : bar->actions()) {
            QWidget* button = bar->widgetForAction(action);
            if (button && !action->isSeparator() && action->isVisible())
                QVERIFY2(button->isVisible(), qPrintable(bar->windowTitle() + ": " + action->text()));
        }
        QVERIFY(m_window->rect().contains(bar->geometry()));
    }
    QVERIFY(MainMenuOf(m_window)->sizeHint().width() <= MainMenuOf(m_window)->width());

    ParameterForm* form = FormOf(m_window);
    QCOMPARE(form->size().expandedTo(form->FormSize()), form->size());
    for (QScrollBar* bar : form->findChildren<QScrollBar*>())
        QVERIFY(!bar->isVisible());
    QVERIFY(ClippedWidgets(form).isEmpty());

    // The results, a tab beside the scene at this width, in front.
    QVERIFY(!ResultsDockOf(m_window)->isVisible());
    SceneTabsOf(m_window)->setCurrentWidget(ResultsOf(m_window));
    QWidget* results = ResultsOf(m_window);
    QTRY_VERIFY(results->isVisible());
    QVERIFY(m_window->rect().contains(QRect(results->mapTo(m_window, QPoint()), results->size())));
    for (QScrollBar* bar : results->findChildren<QScrollBar*>())
        QVERIFY2(!bar->isVisible() || bar->orientation() == Qt::Vertical, "the results need a horizontal scroll");
    const QStringList clipped = ClippedWidgets(results);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join('\n')));

    // The panes share what is left: the scene and the plots keep a usable size.
    for (QWidget* pane : {Pane(0, 1), Pane(1, 0), Pane(1, 1)})
        QVERIFY2(pane->width() >= 200 && pane->height() >= 150,
                 qPrintable(QStringLiteral("%1×%2").arg(pane->width()).arg(pane->height())));

    // And it grows again beyond the work area's size, if the student likes.
    m_window->resize(1400, 900);
    QTRY_COMPARE(m_window->size(), QSize(1400, 900));
}

void InteractionTest::qtTextsAreRussian()
{
    const QString file = QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath)).filePath(QStringLiteral("qtbase_ru.qm"));
    if (!QFile::exists(file))
        QSKIP(qPrintable(QStringLiteral("%1 is missing: install the Debian package qt6-translations-l10n").arg(file)));
    QVERIFY(m_app->QtTranslationLoaded());
    // The total time dialog's standard buttons, and its caption whole.
    QString cancel;
    int dialogWidth = 0;
    WhenModal([&](QWidget* modal) {
        auto* buttons = modal->findChild<QDialogButtonBox*>();
        if (buttons)
            cancel = buttons->button(QDialogButtonBox::Cancel)->text();
        dialogWidth = modal->width();
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    QVERIFY(Run(A().totalTimeOther));
    QCOMPARE(QString(cancel).remove(QLatin1Char('&')), QStringLiteral("Отмена"));
    const int caption = QFontMetrics(QApplication::font()).horizontalAdvance(QStringLiteral("Выберите общее время расчета:"));
    QVERIFY(dialogWidth > caption + 60);
    // Qt names the keys in Russian too.
    QCOMPARE(QKeySequence(Qt::Key_Space).toString(QKeySequence::NativeText), QStringLiteral("Пробел"));
}

void InteractionTest::screenshots()
{
    if (qEnvironmentVariableIsEmpty("RESOTRON_TEST_IMAGES"))
        QSKIP("RESOTRON_TEST_IMAGES not set");
    m_window->showNormal();
    m_window->resize(MainWindowMinimumSize());
    QTRY_COMPARE(m_window->size(), MainWindowMinimumSize());
    const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"));
    for (QAction* id : {A().system[3], A().system[4]}) {
        QVERIFY(Run(id));
        QVERIFY(PlayShortRun());
        QApplication::processEvents();
        SaveTestImage(m_window->grab().toImage(),
                      QStringLiteral("window_min_type%1_scale%2.png").arg(id == A().system[3] ? 4 : 5).arg(scale));
    }
    // The run menu with its keys.
    QMenu* run = MainMenuOf(m_window)->actions()[5]->menu();
    run->popup(m_window->mapToGlobal(QPoint(200, 60)));
    QVERIFY(QTest::qWaitForWindowExposed(run));
    SaveTestImage(run->grab().toImage(), QStringLiteral("menu_run_scale%1.png").arg(scale));
    run->close();
    WhenModal([scale](QWidget* modal) {
        // Closed whatever happens: the command waits on it.
        if (QTest::qWaitForWindowExposed(modal))
            SaveTestImage(modal->grab().toImage(), QStringLiteral("dialog_time_scale%1.png").arg(scale));
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    QVERIFY(Run(A().totalTimeOther));
}

QTEST_MAIN(InteractionTest)
#include "interaction_test.moc"
