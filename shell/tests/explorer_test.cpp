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

#include "diagram_view.h"
#include "oscillogram_view.h"
#include "fresh_window.h"
#include "grid_splitter.h"
#include "parameter_form.h"
#include "resource_ids.h"
#include "sweep_commands.h"
#include "sweep_dialog.h"

namespace {

// Answers the next sweep dialog with the given texts and OK.
void AnswerSweepDialog(const QString& from, const QString& to, const QString& count)
{
    QTimer::singleShot(0, [=] {
        auto* dialog = qobject_cast<SweepDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialog->FromField()->setText(from);
        dialog->ToField()->setText(to);
        dialog->CountField()->setText(count);
        dialog->accept();
    });
}

} // namespace

class ExplorerTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        m_window = StartFreshWindow(m_app, m_messages);
        QVERIFY(m_window);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }
    void cleanup()
    {
        m_app.reset();
        SetMessageBoxObserver(nullptr);
    }

    void sweepFromTheMenuDrawsItsPointsAndCancelKeepsThem()
    {
        QVERIFY(Run(ID_SYSTEM_TYPE4));
        QVERIFY(Run(ID_MODEL_START));
        QVERIFY(Run(ID_MODEL_STOP));
        QSignalSpy ended(&Controller().Sweep(), &SweepRunner::ended);
        AnswerSweepDialog("0.3", "4.2", "30");
        QVERIFY(Run(ID_SWEEP_TAKE));
        QVERIFY(ended.wait(30000));
        QVERIFY(m_messages.isEmpty());
        const auto sweep = Controller().Sweep().Result();
        QVERIFY(sweep);
        QCOMPARE(sweep->points.size(), std::size_t{30});
        QVERIFY(!m_window->Sweeps()->Progress()->isVisible());
        QVERIFY(m_window->statusBar()->currentMessage().startsWith(QStringLiteral("АЧХ снята")));

        // A long sweep of the damper at the finest step, cancelled from the status bar.
        QVERIFY(Run(ID_SYSTEM_TYPE5));
        QVERIFY(Run(ID_STEP_001));
        QVERIFY(Run(ID_MODEL_START));
        QVERIFY(Run(ID_MODEL_STOP));
        AnswerSweepDialog("0.3", "3", "12");
        QVERIFY(Run(ID_SWEEP_TAKE));
        QVERIFY(ended.wait(30000));
        const auto damperSweep = Controller().Sweep().Result();
        QVERIFY(damperSweep);
        ended.clear();
        AnswerSweepDialog("0.1", "50", "200");
        QVERIFY(Run(ID_SWEEP_TAKE));
        QVERIFY(Controller().Sweep().IsRunning());
        QVERIFY(m_window->Sweeps()->CancelButton()->isVisible());
        // One at a time.
        QVERIFY(!Router().QueryState(ID_SWEEP_TAKE).m_enabled);
        m_window->Sweeps()->CancelButton()->click();
        QVERIFY(ended.wait(30000));
        QCOMPARE(ended.takeFirst().at(0).toBool(), false);
        QCOMPARE(Controller().Sweep().Result(), damperSweep);
        QCOMPARE(m_window->statusBar()->currentMessage(), QStringLiteral("Снятие АЧХ отменено"));
    }

    void badFormStopsTheSweepBeforeItsDialog()
    {
        QVERIFY(Run(ID_SYSTEM_TYPE4));
        m_window->Form()->Fields().front()->setText(QStringLiteral("abc"));
        QVERIFY(Run(ID_SWEEP_TAKE));
        QCOMPARE(m_messages.size(), 1);
        QVERIFY(!Controller().Sweep().IsRunning());
        QVERIFY(!Controller().Sweep().Result());
    }

    void pinsSurviveANewRunAndGoWithTheSystem()
    {
        QVERIFY(Run(ID_SYSTEM_TYPE4));
        QVERIFY(!Router().QueryState(ID_PINS_CLEAR).m_enabled);
        QVERIFY(Run(ID_MODEL_START));
        QVERIFY(Run(ID_MODEL_STOP));
        QVERIFY(Run(ID_PIN_RUN));
        // The same run once only.
        QVERIFY(!Router().QueryState(ID_PIN_RUN).m_enabled);
        QVERIFY(Run(ID_MODEL_START));
        QVERIFY(Run(ID_MODEL_STOP));
        QCOMPARE(Controller().Pins().All().size(), std::size_t{1});
        QVERIFY(Controller().Pins().All()[0].run != Controller().Result());
        QVERIFY(Run(ID_PIN_RUN));
        QCOMPARE(Controller().Pins().All().size(), std::size_t{2});
        QVERIFY(Run(ID_PINS_CLEAR));
        QVERIFY(Controller().Pins().All().empty());
        QVERIFY(Run(ID_PIN_RUN));
        QVERIFY(Run(ID_SYSTEM_TYPE3));
        QVERIFY(Controller().Pins().All().empty());
    }

    void markerFollowsTheDriveFrequencyWithoutARun()
    {
        QVERIFY(Run(ID_SYSTEM_TYPE4));
        QVERIFY(Run(ID_MODEL_START));
        QVERIFY(Run(ID_MODEL_STOP));
        auto* diagram = qobject_cast<DiagramView*>(m_window->Splitter()->Pane(1, 0));
        QVERIFY(diagram);
        QApplication::processEvents();
        const QImage before = diagram->grab().toImage();

        // The slider: the field, the controller and the marker follow; no run.
        QSlider* slider = m_window->Form()->FrequencySlider();
        QVERIFY(slider);
        slider->setValue(slider->value() + 100);
        QCOMPARE(Controller().State(), RunState::Idle);
        const double w = Controller().CurrentParameters().driveFrequency;
        QVERIFY(w > 1.0);
        QCOMPARE(m_window->Form()->Fields().back()->text().toDouble(), w);
        QApplication::processEvents();
        QVERIFY(diagram->grab().toImage() != before);
        // The motion of the old drive is gone from every pane; the curve stays.
        QVERIFY(Controller().Result());
        QVERIFY(Controller().Result()->load.Empty());

        // Typing: each accepted text moves it at once, a bad one waits.
        QLineEdit* frequency = m_window->Form()->Fields().back();
        frequency->setFocus();
        frequency->selectAll();
        QTest::keyClicks(frequency, QStringLiteral("2,5"));
        QCOMPARE(Controller().CurrentParameters().driveFrequency, 2.5);
        QTest::keyClicks(frequency, QStringLiteral("x"));
        QCOMPARE(Controller().CurrentParameters().driveFrequency, 2.5);
        QVERIFY(m_messages.isEmpty());
        QCOMPARE(Controller().State(), RunState::Idle);
    }

    void stepTooCoarseForTheDriveIsSaidInTheStatusBar()
    {
        QVERIFY(Run(ID_SYSTEM_TYPE4));
        QVERIFY(Run(ID_STEP_01));
        m_window->Form()->Fields().back()->setText(QStringLiteral("50"));
        QVERIFY(Run(ID_MODEL_START));
        QVERIFY(Run(ID_MODEL_STOP));
        const QString warning = m_window->statusBar()->currentMessage();
        QVERIFY2(warning.contains(QStringLiteral("слишком велик")), qPrintable(warning));
        // A fine enough step for the same drive says nothing.
        QVERIFY(Run(ID_STEP_001));
        m_window->Form()->Fields().back()->setText(QStringLiteral("5"));
        QVERIFY(Run(ID_MODEL_START));
        QVERIFY(Run(ID_MODEL_STOP));
        QCOMPARE(m_window->statusBar()->currentMessage(), QString());
    }

    void driveForceCurveIsTheDriverSystemsOption()
    {
        QVERIFY(Run(ID_SYSTEM_TYPE2));
        QVERIFY(!Router().QueryState(ID_DRIVE_FORCE).m_enabled);
        QVERIFY(Run(ID_SYSTEM_TYPE3));
        auto* oscillogram = qobject_cast<OscillogramView*>(m_window->Splitter()->Pane(1, 1));
        QVERIFY(oscillogram);
        QVERIFY(!oscillogram->ShowsDriveForce());
        QVERIFY(Run(ID_DRIVE_FORCE));
        QVERIFY(oscillogram->ShowsDriveForce());
        Router().UpdateAll();
        QVERIFY(m_window->Router()->Action(ID_DRIVE_FORCE)->isChecked());
        QVERIFY(Run(ID_DRIVE_FORCE));
        QVERIFY(!oscillogram->ShowsDriveForce());
    }

private:
    bool Run(int id) { return m_window->Router()->Execute(id); }
    CommandRouter& Router() { return *m_window->Router(); }
    RunController& Controller() { return m_window->Controller(); }

    std::unique_ptr<Application> m_app;
    QStringList m_messages;
    MainWindow* m_window = nullptr;
};

QTEST_MAIN(ExplorerTest)
#include "explorer_test.moc"
