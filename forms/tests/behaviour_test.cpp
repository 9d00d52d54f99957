/*
 * Qt Test cases for how parameter forms behave around a run. They cover which form the factory
 * builds for each system type, and whether fields are enabled and locked only while the form's own
 * controller plays. They also cover what leaving the drive-frequency field does. KillFocusScene
 * prepares a finished run in a shown, active form and clears its spies, so counts reflect only the
 * focus change. MessageCapture collects messages. realMessageBoxAppearsOnce runs without it and
 * closes the real box from a timer.
 */
#include <QApplication>
#include <QFocusEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>

#include "core/parameter_catalogue.h"
#include "core/system_table.h"
#include "forms/start_prompt.h"
#include "forms/tests/form_fixture.h"
#include "tests/support/test_pace.h"
#include "tests/support/test_runs.h"

using namespace resotron;

namespace {

// Holds vacuously for a form with no fields, and NoneEnabled does too.
bool AllEnabled(const ParameterForm& form)
{
    for (QLineEdit* field : form.Fields())
        if (!field->isEnabled())
            return false;
    return true;
}

bool NoneEnabled(const ParameterForm& form)
{
    for (QLineEdit* field : form.Fields())
        if (field->isEnabled())
            return false;
    return true;
}

// The lengths of the current run's series.
struct SeriesCounts {
    int load = 0, natural = 0, forced = 0, diagram = 0;
    bool operator==(const SeriesCounts&) const = default;
};

// Gives zero counts when there is no result, so an empty controller compares equal to a default
// SeriesCounts.
SeriesCounts CountsOf(const RunController& controller)
{
    const RunResult* result = controller.Result().get();
    if (!result)
        return {};
    // The diagram length follows the controller's current diagram setting.
    return {result->load.Count(), result->natural.Count(), result->forced.Count(),
            result->Diagram(controller.Settings().diagram).Count()};
}

// A driven system's form after a finished run, shown and active, ready to
// put the focus into its drive-frequency field.
struct KillFocusScene : FormScene {
    explicit KillFocusScene(SystemType system) : FormScene(system)
    {
        // qFatal ends the whole test process, since no case built on this scene can go on without
        // a finished run.
        if (!Start())
            qFatal("the default parameters did not start a run");
        controller.Stop();
        // These counts after Stop are the reference MotionKept compares against later.
        motion = CountsOf(controller);
        form->resize(360, 350);
        form->show();
        // Real keyboard focus needs an active window, so FocusFrequency waits for activation
        // before setting the focus.
        form->activateWindow();
        frequency = form->Field(&Parameters::driveFrequency);
        other = form->Fields().front();
        resultChanges.clear();
        parameterChanges.clear();
    }
    bool FocusFrequency()
    {
        // Returns false instead of failing, so that the caller's QVERIFY reports it.
        if (!QTest::qWaitForWindowActive(form.get()))
            return false;
        frequency->setFocus();
        return frequency->hasFocus();
    }
    // The focus moves on, as a click into another field does.
    void LeaveFrequency() { other->setFocus(); }

    // load > 0 shows a motion existed. Equal counts show the focus loss neither cleared nor
    // recomputed it.
    bool MotionKept() const { return motion.load > 0 && CountsOf(controller) == motion; }

    SeriesCounts motion; // of the finished run
    QLineEdit* frequency;
    QLineEdit* other;
    // Cleared after the run: only what the focus loss does.
    QSignalSpy resultChanges{&controller, &RunController::resultChanged};
    QSignalSpy parameterChanges{&controller, &RunController::parametersChanged};
};

// What happens to the controller between two looks at the fields.
enum class RunStep {
    Start,          // the start command
    Stop,           // the stop command
    PlaybackEnds,   // the worker reaches the last frame
    StartedAgain,   // a repeated start signal
    EndedAgain,     // a late or repeated end signal
};

// QVERIFY inside this void helper returns only from the helper, so the caller checks
// currentTestFailed after each step.
void Perform(FormScene& scene, RunStep step)
{
    switch (step) {
    case RunStep::Start: QVERIFY(scene.Start()); break;
    case RunStep::Stop: scene.controller.Stop(); break;
    case RunStep::PlaybackEnds: QVERIFY(WaitForRunEnd(scene.controller)); break;
    // Emits the controller's signals directly, with no real start or end behind them, to try forms
    // against spurious and late signals.
    case RunStep::StartedAgain: emit scene.controller.runStarted(); break;
    case RunStep::EndedAgain: emit scene.controller.runEnded(); break;
    }
}

} // namespace

class BehaviourTest : public QObject {
    Q_OBJECT
private slots:
    void factoryGivesEachFormUnderItsParent();
    void fieldsFollowRunState_data();
    void fieldsFollowRunState();
    void lateEndOfPlaybackKeepsNextRunLocked();
    void otherSignalsLeaveFieldsAlone();
    void formBuiltDuringPlaybackStartsLocked();
    void lockIsPerForm();
    void killFocusWithoutChangeDoesNothing_data();
    void killFocusWithoutChangeDoesNothing();
    void killFocusWhileRunningDoesNothing();
    void killFocusAfterChangeStoresAndMarksTheRun_data();
    void killFocusAfterChangeStoresAndMarksTheRun();
    void killFocusWithBadFieldReportsAndMarksTheRun();
    void runDisablingFocusedFieldKeepsMotion();
    void messageBoxTakingFocusGivesOneMessage();
    void realMessageBoxAppearsOnce_data();
    void realMessageBoxAppearsOnce();
    void replacingFormDropsTypedText();
    void formsWithoutFrequencyIgnoreFocus();
    void popupKeepsFocus();
};

void BehaviourTest::factoryGivesEachFormUnderItsParent()
{
    RunController controller;
    QWidget pane;
    {
        // SystemType::None gives the start prompt rather than a parameter form, still parented to
        // the pane.
        std::unique_ptr<FormPane> prompt(CreateParameterForm(SystemType::None, controller, &pane));
        QVERIFY(qobject_cast<StartPrompt*>(prompt.get()));
        QCOMPARE(prompt->parentWidget(), &pane);
    }
    // Each listed system gets a ParameterForm reporting its own type. The unique_ptr deletes it
    // before the next one is made.
    for (const SystemDescription& description : Systems()) {
        std::unique_ptr<FormPane> view(CreateParameterForm(description.type, controller, &pane));
        auto* form = qobject_cast<ParameterForm*>(view.get());
        QVERIFY2(form, description.name);
        QCOMPARE(form->System(), description.type);
        QCOMPARE(form->parentWidget(), &pane);
    }
    // Types outside the list are refused with null rather than a form.
    QCOMPARE(CreateParameterForm(static_cast<SystemType>(6), controller, &pane), nullptr);
    QCOMPARE(CreateParameterForm(static_cast<SystemType>(-1), controller, &pane), nullptr);
    // Nothing is left behind by the refused types or the forms gone.
    QCOMPARE(pane.findChildren<FormPane*>().size(), qsizetype(0));
}

void BehaviourTest::fieldsFollowRunState_data()
{
    // Steps of the controller, and whether the fields are enabled after each.
    QTest::addColumn<QList<RunStep>>("steps");
    QTest::addColumn<QList<bool>>("enabled");
    using S = RunStep;
    // One expected state per step: disabled after a start, enabled after a stop or the end of
    // playback.
    QTest::newRow("one run stopped") << QList<S>{S::Start, S::Stop} << QList<bool>{false, true};
    QTest::newRow("one run played to its end") << QList<S>{S::Start, S::PlaybackEnds} << QList<bool>{false, true};
    QTest::newRow("two runs in a row") << QList<S>{S::Start, S::Stop, S::Start, S::PlaybackEnds}
                                       << QList<bool>{false, true, false, true};
    // Signals arriving while idle are expected to change nothing: a repeated end leaves fields
    // enabled, and a lone start signal does not lock them.
    QTest::newRow("end signal twice while idle") << QList<S>{S::EndedAgain, S::EndedAgain}
                                                 << QList<bool>{true, true};
    QTest::newRow("start signal while idle") << QList<S>{S::StartedAgain} << QList<bool>{true};
    QTest::newRow("doubled start signal") << QList<S>{S::Start, S::StartedAgain, S::Stop}
                                          << QList<bool>{false, false, true};
    // An end signal that arrives during the second run must not unlock it; only that run's own
    // Stop does.
    QTest::newRow("late end signal during the next run")
        << QList<S>{S::Start, S::Stop, S::Start, S::EndedAgain, S::Stop} << QList<bool>{false, true, false, false, true};
}

void BehaviourTest::fieldsFollowRunState()
{
    QFETCH(QList<RunStep>, steps);
    QFETCH(QList<bool>, enabled);
    // Every row runs against every listed system, each with a fresh scene.
    for (const SystemDescription& description : Systems()) {
        FormScene scene(description.type);
        QVERIFY(AllEnabled(*scene.form));
        for (int i = 0; i < steps.size(); ++i) {
            Perform(scene, steps[i]);
            // Stops at the first failed step, since Perform's QVERIFY cannot end the test itself.
            if (QTest::currentTestFailed())
                return;
            const QString where = QString("%1, step %2").arg(description.name).arg(i);
            QVERIFY2(enabled[i] ? AllEnabled(*scene.form) : NoneEnabled(*scene.form), qPrintable(where));
            // The form's lock flag must match the widgets at every step.
            QVERIFY2(scene.form->InputsLocked() == !enabled[i], qPrintable(where));
        }
        scene.controller.Stop();
    }
}

void BehaviourTest::lateEndOfPlaybackKeepsNextRunLocked()
{
    // The first worker has queued its end; before it is delivered the user
    // stops and starts the next run.
    FormScene scene(SystemType::DrivenDamped);
    // With Instant pace the worker finishes at once. Its end is queued while the controller still
    // reports playing, as the next checks confirm.
    const auto pace = std::make_shared<TestPace>(TestPace::Mode::Instant);
    scene.controller.SetPace(pace);
    QVERIFY(scene.Start());
    QVERIFY(WaitUntilWorkerGone(pace));
    QVERIFY(scene.controller.IsPlaying());
    scene.controller.Stop();
    QVERIFY(AllEnabled(*scene.form));
    // The next run stands on its first frame while the old end is delivered.
    pace->SetMode(TestPace::Mode::Held);
    QVERIFY(scene.Start());
    QVERIFY(NoneEnabled(*scene.form));
    // Delivers the first run's end. The fields must stay locked for the second run.
    QCoreApplication::processEvents();
    QVERIFY(NoneEnabled(*scene.form));
    QVERIFY(scene.form->InputsLocked());
    // Back to Instant so the second run reaches its own end, which does unlock.
    pace->SetMode(TestPace::Mode::Instant);
    QVERIFY(WaitForRunEnd(scene.controller));
    QVERIFY(AllEnabled(*scene.form));
    QVERIFY(!scene.form->InputsLocked());
}

void BehaviourTest::otherSignalsLeaveFieldsAlone()
{
    FormScene scene(SystemType::Damped);
    QVERIFY(scene.Start());
    QTRY_VERIFY(scene.controller.FrameIndex() > 0);
    // Parameter, result and settings signals during playback must not unlock the fields.
    scene.controller.SetParameters(Parameters{.mass = 2});
    emit scene.controller.resultChanged();
    emit scene.controller.settingsChanged();
    QVERIFY(NoneEnabled(*scene.form));
    scene.controller.Stop();
    // After Stop, the same signals, frame 0 included, must not lock them again.
    emit scene.controller.parametersChanged();
    emit scene.controller.resultChanged();
    emit scene.controller.frameChanged(0);
    QVERIFY(AllEnabled(*scene.form));
}

void BehaviourTest::formBuiltDuringPlaybackStartsLocked()
{
    FormScene scene(SystemType::DynamicDamper);
    QVERIFY(scene.Start());
    // A form created while a run plays must take the running state at construction, without
    // waiting for a later signal.
    auto next = MakeForm(SystemType::DynamicDamper, scene.controller);
    QVERIFY(NoneEnabled(*next));
    QVERIFY(next->InputsLocked());
    scene.controller.Stop();
    QVERIFY(AllEnabled(*next));
}

void BehaviourTest::lockIsPerForm()
{
    // Each scene has its own controller, so the lock follows the form's own controller.
    FormScene running(SystemType::Driven), idle(SystemType::Free);
    QVERIFY(running.Start());
    QVERIFY(running.form->InputsLocked());
    QVERIFY(!idle.form->InputsLocked());
    QVERIFY(AllEnabled(*idle.form));
    running.controller.Stop();
}

void BehaviourTest::killFocusWithoutChangeDoesNothing_data()
{
    QTest::addColumn<SystemType>("system");
    QTest::addColumn<QString>("text"); // typed into the frequency field
    // Each text reads as the stored drive frequency 1 in another spelling, so leaving the field
    // counts as no change.
    QTest::newRow("driven, untouched") << SystemType::Driven << "1";
    QTest::newRow("driven damped, same value, other spelling") << SystemType::DrivenDamped << "1.0";
    QTest::newRow("damper, retyped") << SystemType::DynamicDamper << "+1e0";
}

void BehaviourTest::killFocusWithoutChangeDoesNothing()
{
    QFETCH(SystemType, system);
    QFETCH(QString, text);
    KillFocusScene scene(system);
    QVERIFY(scene.FocusFrequency());
    scene.frequency->setText(text);
    MessageCapture capture;
    // Leaving with an equal value must keep the motion, emit nothing and show no message.
    scene.LeaveFrequency();
    QVERIFY(!scene.frequency->hasFocus());
    QVERIFY(scene.MotionKept());
    QCOMPARE(scene.resultChanges.count(), 0);
    QCOMPARE(scene.parameterChanges.count(), 0);
    QVERIFY(capture.messages.empty());
}

void BehaviourTest::killFocusWhileRunningDoesNothing()
{
    // A focus loss that reaches the field during a playback, a bad text on
    // the form: nothing is read, reported or stored.
    KillFocusScene scene(SystemType::DrivenDamped);
    scene.frequency->setText("2");
    scene.form->Field(&Parameters::mass)->setText("abc");
    const Parameters before = scene.controller.CurrentParameters();
    // The run starts after the texts are set, so the focus loss arrives during playback.
    scene.controller.Start();
    MessageCapture capture;
    // The event is sent straight to the field, so the field need not hold real focus.
    QFocusEvent tab(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(scene.frequency, &tab);
    QVERIFY(capture.messages.empty());
    // Neither the valid 2 nor the bad mass text reaches the stored parameters.
    QCOMPARE(scene.controller.CurrentParameters(), before);
    QVERIFY(scene.controller.IsPlaying());
    scene.controller.Stop();
}

void BehaviourTest::killFocusAfterChangeStoresAndMarksTheRun_data()
{
    QTest::addColumn<SystemType>("system");
    // The file key names which Parameters member the row changes.
    QTest::addColumn<QString>("changed"); // the file key of the value
    QTest::newRow("driven, frequency changed") << SystemType::Driven << "driveFrequency";
    QTest::newRow("driven damped, mass changed") << SystemType::DrivenDamped << "mass";
    QTest::newRow("damper, damper friction changed") << SystemType::DynamicDamper << "damperFriction";
}

void BehaviourTest::killFocusAfterChangeStoresAndMarksTheRun()
{
    QFETCH(SystemType, system);
    QFETCH(QString, changed);
    // Turns the key into a pointer to the member, so the field edited and the expected value name
    // the same member.
    const auto member = ParameterByFileKey(changed.toStdString())->member;
    KillFocusScene scene(system);
    QVERIFY(scene.FocusFrequency());
    // The edit may be in any field: leaving the frequency field reads the whole form, as the mass
    // and damperFriction rows show.
    scene.form->Field(member)->setText("2");
    Parameters expected = scene.controller.CurrentParameters();
    // Only this member differs, because the scene's other texts already equal the stored values.
    expected.*member = 2.0;
    MessageCapture capture;
    scene.LeaveFrequency();

    QVERIFY(capture.messages.empty());
    QCOMPARE(scene.controller.CurrentParameters(), expected);
    // Storing gives exactly one parametersChanged.
    QCOMPARE(scene.parameterChanges.count(), 1);
    // The motion stays, marked as the earlier values'.
    QVERIFY(scene.MotionKept());
    // The kept run is reported stale because it was computed from the earlier values.
    QVERIFY(scene.controller.ShownRunIsStale());
    QCOMPARE(scene.resultChanges.count(), 0);

    // Now texts and parameters agree: the next loss of focus does nothing.
    QVERIFY(scene.Start());
    scene.controller.Stop();
    // The new run's counts become the reference.
    scene.motion = CountsOf(scene.controller);
    scene.resultChanges.clear();
    scene.frequency->setFocus();
    // Leaving the field again without an edit must leave the run untouched.
    scene.LeaveFrequency();
    QVERIFY(scene.MotionKept());
    QCOMPARE(scene.resultChanges.count(), 0);
}

void BehaviourTest::killFocusWithBadFieldReportsAndMarksTheRun()
{
    KillFocusScene scene(SystemType::Driven);
    QVERIFY(scene.FocusFrequency());
    // One bad field refuses the whole read, even with a valid frequency text.
    scene.form->Field(&Parameters::mass)->setText("abc");
    scene.frequency->setText("2");
    const Parameters before = scene.controller.CurrentParameters();
    MessageCapture capture;
    scene.LeaveFrequency();
    // Exactly one message, naming the mass field that could not be read.
    QCOMPARE(capture.messages.size(), std::size_t(1));
    QCOMPARE(capture.messages[0].text, QString("Неверно задана масса груза"));
    // Nothing is stored, but the motion no longer matches the texts: kept, marked.
    QCOMPARE(scene.controller.CurrentParameters(), before);
    QVERIFY(scene.MotionKept());
    QVERIFY(scene.controller.ShownRunIsStale());
}

void BehaviourTest::runDisablingFocusedFieldKeepsMotion()
{
    // A run starts while the focus is in the frequency field: its start
    // disables the field and so moves the focus out of it.
    KillFocusScene scene(SystemType::DynamicDamper);
    QVERIFY(scene.FocusFrequency());
    scene.frequency->setText("2");
    MessageCapture capture;
    // Reads and stores the frequency 2 before the run starts.
    const std::optional<Parameters> parameters = scene.form->ReadParameters();
    QVERIFY(parameters);
    scene.controller.SetParameters(*parameters);
    scene.frequency->setText("3"); // a change the run will not see; still no discarding
    QVERIFY(scene.controller.Start());
    // The start disables the field and so takes the focus from it. That focus loss must not read
    // the text 3.
    QVERIFY(!scene.frequency->hasFocus());
    QVERIFY(NoneEnabled(*scene.form));
    scene.controller.Stop();
    // The run used the stored 2, not the 3 typed afterwards.
    QCOMPARE(scene.controller.CurrentParameters().driveFrequency, 2.0);
    QVERIFY(scene.controller.Result());
    // The run produced motion, and the focus loss did not discard it.
    QVERIFY(!scene.controller.Result()->load.Empty());
    QVERIFY(capture.messages.empty());
}

void BehaviourTest::messageBoxTakingFocusGivesOneMessage()
{
    // The start command reads while the focus is in the frequency field; the
    // message box takes the focus away from it.
    KillFocusScene scene(SystemType::DrivenDamped);
    QVERIFY(scene.FocusFrequency());
    scene.form->Field(&Parameters::mass)->setText("abc");
    MessageCapture capture;
    // When the message arrives, the capture moves the focus out of the frequency field, as a box
    // taking focus would. The failed read must still give only one message.
    capture.onMessage = [&] { scene.LeaveFrequency(); };
    // The mass text abc makes the read fail and return nothing.
    QVERIFY(!scene.form->ReadParameters());
    QCOMPARE(capture.messages.size(), std::size_t(1));
    QVERIFY(scene.MotionKept());
    QCOMPARE(scene.resultChanges.count(), 0);
}

void BehaviourTest::realMessageBoxAppearsOnce_data()
{
    QTest::addColumn<bool>("byStart");
    QTest::newRow("the start command reads") << true;
    QTest::newRow("a click into another field") << false;
}

void BehaviourTest::realMessageBoxAppearsOnce()
{
    // No observer: a real modal box comes up and takes the focus.
    QFETCH(bool, byStart);
    KillFocusScene scene(SystemType::Driven);
    QVERIFY(scene.FocusFrequency());
    scene.form->Field(&Parameters::mass)->setText("abc");
    const Parameters before = scene.controller.CurrentParameters();
    // Counts each visible message box the timer finds and closes it with done(0), so the test can
    // go on.
    int boxes = 0;
    QTimer closer;
    connect(&closer, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                ++boxes;
                // The box must be parented to the form.
                QCOMPARE(box->parentWidget(), static_cast<QWidget*>(scene.form.get()));
                box->done(0);
            }
    });
    // Polls every 20 ms, so the 100 ms wait below gives the timer several chances to find the box.
    closer.start(20);
    // One row reads as the start command does. The other clicks into another field, so the read
    // comes from the focus loss.
    if (byStart)
        QVERIFY(!scene.form->ReadParameters());
    else
        QTest::mouseClick(scene.other, Qt::LeftButton);
    QTest::qWait(100);
    QCOMPARE(boxes, 1);
    QCOMPARE(scene.controller.CurrentParameters(), before);
    // Either way the run stays; leaving the drive field marks it as no
    // longer describing the form.
    QVERIFY(scene.MotionKept());
    // Only leaving the drive field marks the run stale. A failed read by the start command does
    // not.
    QCOMPARE(scene.controller.ShownRunIsStale(), !byStart);
}

void BehaviourTest::replacingFormDropsTypedText()
{
    // A system change deletes the form while its field may hold the focus;
    // the typed text is lost, nothing is read or discarded.
    KillFocusScene scene(SystemType::Driven);
    QVERIFY(scene.FocusFrequency());
    scene.frequency->setText("abc");
    MessageCapture capture;
    // Deleting the form while its field holds the focus and the text abc.
    scene.form.reset();
    QVERIFY(capture.messages.empty());
    QVERIFY(scene.MotionKept());
    QCOMPARE(scene.resultChanges.count(), 0);
    // The default drive frequency 1 is unchanged.
    QCOMPARE(scene.controller.CurrentParameters().driveFrequency, 1.0);
}

void BehaviourTest::formsWithoutFrequencyIgnoreFocus()
{
    // Systems whose forms have no drive frequency: leaving any field with bad text must do
    // nothing.
    for (const SystemType system : {SystemType::Free, SystemType::Damped}) {
        FormScene scene(system);
        QVERIFY(scene.Start());
        scene.controller.Stop();
        const SeriesCounts motion = CountsOf(scene.controller);
        QSignalSpy resultChanges(&scene.controller, &RunController::resultChanged);
        scene.form->show();
        scene.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(scene.form.get()));
        MessageCapture capture;
        // The focus passes through every field in turn, and each leaves bad text behind.
        for (QLineEdit* field : scene.form->Fields()) {
            field->setText("abc");
            field->setFocus();
        }
        scene.form->Fields().front()->setFocus();
        QVERIFY(capture.messages.empty());
        QCOMPARE(CountsOf(scene.controller), motion);
        QCOMPARE(resultChanges.count(), 0);
    }
}

void BehaviourTest::popupKeepsFocus()
{
    KillFocusScene scene(SystemType::Driven);
    scene.frequency->setText("2");
    MessageCapture capture;
    // A pop-up grabbing the keyboard does not count as leaving the field, so nothing is read or
    // stored.
    QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(scene.frequency, &popup);
    QCOMPARE(scene.resultChanges.count(), 0);
    QCOMPARE(scene.controller.CurrentParameters().driveFrequency, 1.0);
    // A tab-reason focus loss then stores the 2 and marks the kept run stale, without emitting
    // resultChanged.
    QFocusEvent tab(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(scene.frequency, &tab);
    QCOMPARE(scene.resultChanges.count(), 0);
    QVERIFY(scene.MotionKept());
    QVERIFY(scene.controller.ShownRunIsStale());
    QCOMPARE(scene.controller.CurrentParameters().driveFrequency, 2.0);
}

// Creates the test object on the heap; the class is visible only in this file.
QObject* NewBehaviourTest() { return new BehaviourTest; }

#include "behaviour_test.moc"
