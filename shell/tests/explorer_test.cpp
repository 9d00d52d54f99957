// The resonance explorer in the real main window: the sweep through its
// command and dialog, its Cancel, the pins, the drive frequency moved by hand
// without a run, the drive force on the oscillogram and the warning of a step
// too coarse for the drive.
#include <QApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include "forms/parameter_form.h"
#include "forms/sweep_dialog.h"
#include "plot/diagram_view.h"
#include "plot/oscillogram_view.h"
#include "shell/pane_columns.h"
#include "shell/sweep_commands.h"
#include "shell/tests/fresh_window.h"
#include "shell/tests/window_parts.h"

using namespace resotron;

namespace {

// Answers the next sweep dialog with the given texts and OK.
void AnswerSweepDialog(const QString& from, const QString& to, const QString& count)
{
    // The lambda is queued with a zero delay, so it runs from the event loop of the dialog that
    // the next command opens modally. The call must therefore come before that command, which
    // blocks until the dialog closes. The strings are captured by value, so they outlive this
    // function.
    QTimer::singleShot(0, [=] {
        // If the active modal widget is not a SweepDialog, or there is none, nothing is answered
        // and the dialog stays open.
        auto* dialog = qobject_cast<SweepDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialog->FromField()->setText(from);
        dialog->ToField()->setText(to);
        dialog->CountField()->setText(count);
        // accept() ends the dialog's modal loop with a positive result, which hands control back
        // to the triggered command.
        dialog->accept();
    });
}

} // namespace

// Each slot runs on a fresh main window made in init() and torn down in cleanup(). Menu commands
// are fired through Run(), and the checks read the RunController behind the window.
class ExplorerTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // m_app and m_messages are passed to StartFreshWindow along with the start, and the window
        // it returns is kept in m_window.
        m_window = StartFreshWindow(m_app, m_messages);
        QVERIFY(m_window);
        // Waiting until the window is exposed lets the clicks, grabs and size checks act on a
        // shown, laid-out window.
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }
    void cleanup()
    {
        // The application goes first. The message-box observer is then cleared, so nothing later
        // reports into this object's list.
        m_app.reset();
        SetMessageBoxObserver(nullptr);
    }

    void sweepFromTheMenuDrawsItsPointsAndCancelKeepsThem()
    {
        // A run on system[3] is started and stopped before the sweep is asked for.
        QVERIFY(Run(A().system[3]));
        QVERIFY(Run(A().start));
        QVERIFY(Run(A().stop));
        // The spy is made before the command, so it cannot miss the ended signal of a fast sweep.
        QSignalSpy ended(&Controller().Sweep(), &SweepRunner::ended);
        // Queued before Run(A().sweep), which blocks in the dialog: 30 points from 0.3 to 4.2.
        AnswerSweepDialog("0.3", "4.2", "30");
        QVERIFY(Run(A().sweep));
        // Up to 30 s for the sweep to end. wait() spins the event loop, so the sweep runs while
        // this waits.
        QVERIFY(ended.wait(30000));
        QVERIFY(m_messages.isEmpty());
        const auto sweep = Controller().Sweep().Result();
        QVERIFY(sweep);
        // The count typed in the dialog, 30, is the number of points in the result.
        QCOMPARE(sweep->points.size(), std::size_t{30});
        QVERIFY(!SweepProgressOf(m_window)->isVisible());
        QVERIFY(m_window->statusBar()->currentMessage().startsWith(QStringLiteral("АЧХ снята")));

        // A long sweep of the damper at the finest step, cancelled from the status bar.
        QVERIFY(Run(A().system[4]));
        // step[0] with a 0.1 to 50 range of 200 points is meant to still be running at the
        // IsRunning check. The short 12-point sweep before it leaves a result to compare with
        // after the cancel.
        QVERIFY(Run(A().step[0]));
        QVERIFY(Run(A().start));
        QVERIFY(Run(A().stop));
        AnswerSweepDialog("0.3", "3", "12");
        QVERIFY(Run(A().sweep));
        QVERIFY(ended.wait(30000));
        const auto damperSweep = Controller().Sweep().Result();
        QVERIFY(damperSweep);
        // Cleared so that takeFirst() below reads the cancelled sweep's emission and not the
        // finished one's.
        ended.clear();
        AnswerSweepDialog("0.1", "50", "200");
        QVERIFY(Run(A().sweep));
        QVERIFY(Controller().Sweep().IsRunning());
        QVERIFY(SweepCancelOf(m_window)->isVisible());
        // Its count on one line, whole, with the largest number it reaches.
        const QProgressBar* progress = SweepProgressOf(m_window);
        // The widest text the bar can show is its format with both value and maximum at 200. For
        // example, a format "%v / %m" becomes "200 / 200", which must fit inside the bar's
        // contents width.
        const QString widest = progress->format().replace("%v", "200").replace("%m", "200");
        QVERIFY2(progress->fontMetrics().horizontalAdvance(widest) < progress->contentsRect().width(),
                 qPrintable(QStringLiteral("%1 in %2 px").arg(widest).arg(progress->contentsRect().width())));
        // One at a time.
        QVERIFY(!(A().sweep)->isEnabled());
        SweepCancelOf(m_window)->click();
        QVERIFY(ended.wait(30000));
        // The ended signal's first argument is false for a cancelled sweep.
        QCOMPARE(ended.takeFirst().at(0).toBool(), false);
        // Shared pointers compare equal only when they hold the same object, so the cancel left
        // the earlier damper sweep in place.
        QCOMPARE(Controller().Sweep().Result(), damperSweep);
        QCOMPARE(m_window->statusBar()->currentMessage(), QStringLiteral("Снятие АЧХ отменено"));
    }

    void badFormStopsTheSweepBeforeItsDialog()
    {
        QVERIFY(Run(A().system[3]));
        // No dialog answer is queued here. The form's check must stop the command before any
        // dialog opens, or the dialog would block.
        FormOf(m_window)->Fields().front()->setText(QStringLiteral("abc"));
        QVERIFY(Run(A().sweep));
        QCOMPARE(m_messages.size(), 1);
        QVERIFY(!Controller().Sweep().IsRunning());
        QVERIFY(!Controller().Sweep().Result());
    }

    void pinsSurviveANewRunAndGoWithTheSystem()
    {
        QVERIFY(Run(A().system[3]));
        // With nothing pinned, clearing pins is disabled.
        QVERIFY(!(A().clearPins)->isEnabled());
        QVERIFY(Run(A().start));
        QVERIFY(Run(A().stop));
        QVERIFY(Run(A().pin));
        // The same run once only.
        QVERIFY(!(A().pin)->isEnabled());
        QVERIFY(Run(A().start));
        QVERIFY(Run(A().stop));
        QCOMPARE(Controller().Pins().All().size(), std::size_t{1});
        // The first pin still holds the earlier run, not the one just made.
        QVERIFY(Controller().Pins().All()[0].run != Controller().Result());
        QVERIFY(Run(A().pin));
        QCOMPARE(Controller().Pins().All().size(), std::size_t{2});
        QVERIFY(Run(A().clearPins));
        QVERIFY(Controller().Pins().All().empty());
        QVERIFY(Run(A().pin));
        // Changing the system drops the pin just taken.
        QVERIFY(Run(A().system[2]));
        QVERIFY(Controller().Pins().All().empty());
    }

    void markerFollowsTheDriveFrequencyWithoutARun()
    {
        QVERIFY(Run(A().system[3]));
        QVERIFY(Run(A().start));
        QVERIFY(Run(A().stop));
        // The diagram is expected at Pane(1, 0). The cast gives null, and the next check fails, if
        // another view sits there.
        auto* diagram = qobject_cast<DiagramView*>(SplitterOf(m_window)->Pane(1, 0));
        QVERIFY(diagram);
        // Pending paints are drawn before the grab, so the two images compare drawn states.
        QApplication::processEvents();
        const QImage before = diagram->grab().toImage();

        // The slider: the field, the controller and the marker follow; no run.
        QSlider* slider = FormOf(m_window)->FrequencySlider();
        QVERIFY(slider);
        // Moving the slider by 100 steps changes the drive frequency without starting a run, so
        // the state stays Idle.
        slider->setValue(slider->value() + 100);
        QCOMPARE(Controller().State(), RunState::Idle);
        const double w = Controller().CurrentParameters().driveFrequency;
        QVERIFY(w > 1.0);
        // The last field of the form is the drive frequency field, and its text reads back as the
        // controller's value.
        QCOMPARE(FormOf(m_window)->Fields().back()->text().toDouble(), w);
        QApplication::processEvents();
        QVERIFY(diagram->grab().toImage() != before);
        // The motion of the old drive stays, marked as the earlier values'.
        QVERIFY(Controller().Result());
        QVERIFY(!Controller().Result()->load.Empty());
        QVERIFY(Controller().ShownRunIsStale());

        // Typing: each accepted text moves it at once, a bad one waits.
        QLineEdit* frequency = FormOf(m_window)->Fields().back();
        frequency->setFocus();
        frequency->selectAll();
        // A comma decimal is accepted: "2,5" sets the frequency to 2.5 as soon as it is typed.
        QTest::keyClicks(frequency, QStringLiteral("2,5"));
        QCOMPARE(Controller().CurrentParameters().driveFrequency, 2.5);
        // The text becomes "2,5x", which is not accepted. The value stays at 2.5 and no message
        // box appears.
        QTest::keyClicks(frequency, QStringLiteral("x"));
        QCOMPARE(Controller().CurrentParameters().driveFrequency, 2.5);
        QVERIFY(m_messages.isEmpty());
        QCOMPARE(Controller().State(), RunState::Idle);
    }

    void stepTooCoarseForTheDriveIsSaidInTheStatusBar()
    {
        QVERIFY(Run(A().system[3]));
        // A coarse step, step[2], with a drive of 50 puts a warning in the status bar after the
        // run.
        QVERIFY(Run(A().step[2]));
        FormOf(m_window)->Fields().back()->setText(QStringLiteral("50"));
        QVERIFY(Run(A().start));
        QVERIFY(Run(A().stop));
        const QString warning = m_window->statusBar()->currentMessage();
        QVERIFY2(warning.contains(QStringLiteral("слишком велик")), qPrintable(warning));
        // A fine enough step for the same drive says nothing.
        QVERIFY(Run(A().step[0]));
        FormOf(m_window)->Fields().back()->setText(QStringLiteral("5"));
        QVERIFY(Run(A().start));
        QVERIFY(Run(A().stop));
        QCOMPARE(m_window->statusBar()->currentMessage(), QString());
    }

    void driveForceCurveIsTheDriverSystemsOption()
    {
        QVERIFY(Run(A().system[1]));
        // With system[1] the drive-force command is disabled. It becomes usable with system[2].
        QVERIFY(!(A().driveForce)->isEnabled());
        QVERIFY(Run(A().system[2]));
        // The oscillogram is expected at Pane(1, 1).
        auto* oscillogram = qobject_cast<OscillogramView*>(SplitterOf(m_window)->Pane(1, 1));
        QVERIFY(oscillogram);
        QVERIFY(!oscillogram->ShowsDriveForce());
        // Each trigger of the checkable command toggles both the curve and the action's checked
        // state.
        QVERIFY(Run(A().driveForce));
        QVERIFY(oscillogram->ShowsDriveForce());
        QVERIFY((A().driveForce)->isChecked());
        QVERIFY(Run(A().driveForce));
        QVERIFY(!oscillogram->ShowsDriveForce());
    }

private:
    // Trigger reports whether the action ran, and Run only gives it a shorter name.
    bool Run(QAction* action) { return Trigger(action); }
    // The command set belongs to the application, so m_app must be alive when this is called.
    Actions& A() const { return m_app->Commands(); }
    RunController& Controller() { return m_app->Controller(); }

    // Owns the application; cleanup() resets it.
    std::unique_ptr<Application> m_app;
    // Message-box texts collected during a test. The checks expect none, or exactly one after bad
    // input.
    QStringList m_messages;
    // Not owned: it is the window that StartFreshWindow returned.
    MainWindow* m_window = nullptr;
};

QTEST_MAIN(ExplorerTest)
#include "explorer_test.moc"
