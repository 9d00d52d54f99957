// The live experiment's model: the motion sampled without end into a bounded
// history, knobs turned and marked, and points of the resonance curve taken
// from the last whole drive periods.
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <limits>
#include <numbers>

#include "core/piecewise_motion.h"
#include "core/run_settings.h"
#include "session/live_run.h"
#include "session/recorded_points.h"

using namespace resotron;

namespace {

// A frame of the window at ×4: 25 frames a second of wall time.
constexpr double kFrameAtX4 = 4.0 / 25.0;

// The textbook single mass under F₀·cos ωt: x = A·cos(ωt − φ).
struct Textbook {
    double amplitude;
    double phaseLag;
};
// Takes ω₀² = k/m and 2δω = (c/m)·ω. From them A = (F₀/m)/√((ω₀² − ω²)² + (2δω)²) and φ =
// atan2(2δω, ω₀² − ω²) in radians. For m = 1, k = 2, c = 0.3, F₀ = 1 and ω = √2 the detuning is 0
// and 2δω ≈ 0.424, so A ≈ 2.36 and φ = π/2.
Textbook SingleMass(const Parameters& p)
{
    const double w0Squared = p.stiffness / p.mass;
    const double twoDeltaW = p.friction / p.mass * p.driveFrequency;
    const double detuning = w0Squared - p.driveFrequency * p.driveFrequency;
    return {p.forceAmplitude / p.mass / std::hypot(detuning, twoDeltaW), std::atan2(twoDeltaW, detuning)};
}

// Frame by frame from where the run stands, the last frame landing on `until`.
void AdvanceInFrames(LiveRun& run, double until, double frame = kFrameAtX4)
{
    const double from = run.Time();
    // Steps go from the run's own time and stop before `until`, then one last, shorter step lands
    // on `until`. From 0 to 7.3 by 0.037 that is 197 frames up to 7.289, then a final step of
    // 0.011.
    for (int k = 1; from + k * frame < until; ++k)
        run.AdvanceTo(from + k * frame);
    run.AdvanceTo(until);
}

} // namespace

// Each slot drives a LiveRun by frames as the window would. It then checks the run against
// ComputeRunWithChanges, against the closed-form single mass, or against the point's own theory
// values.
class LiveRunTest : public QObject {
    Q_OBJECT
private slots:
    // An hour of frames, with the drive frequency flipped at each minute. The size and bytes
    // recorded after the first minute must hold for the other 59, so the history stays bounded
    // instead of growing.
    void HistoryStaysFlatOverAnHour()
    {
        LiveRun run(SystemType::DrivenDamped, Parameters{}, 0.05);
        Parameters knob = run.CurrentParameters();
        std::size_t size = 0;
        std::size_t bytes = 0;
        for (int minute = 1; minute <= 60; ++minute) {
            AdvanceInFrames(run, 60.0 * minute);
            // Odd minutes set 1.2 and even ones 1.6, so every call is a real change of the knob.
            knob.driveFrequency = minute % 2 ? 1.2 : 1.6;
            QVERIFY(run.Change(knob).Empty());
            const LiveHistory& h = run.History();
            if (minute == 1) {
                size = h.Size();
                bytes = h.Bytes();
                continue;
            }
            // The span from the oldest to the newest sample covers at least the history's length,
            // with a little slack for rounding.
            QVERIFY(h.Newest().time - h[0].time >= kLiveHistorySeconds - 1e-9);
            QCOMPARE(h.Size(), size);
            QCOMPARE(h.Bytes(), bytes);
            // Only the changes the history still shows are kept.
            QVERIFY(!run.Changes().empty() && run.Changes().size() <= 2);
            QVERIFY(run.Settlings().size() >= 1 && run.Settlings().size() <= 3);
            // Each minute, the newest settling entry belongs to the change just made.
            QCOMPARE(run.Settlings().back().changeTime, run.CurrentSettling().changeTime);
        }
        QVERIFY(run.Time() >= 3600.0 - 1e-6);
        // The ring, wrapped many times over, still reads oldest to newest on the grid.
        const LiveHistory& h = run.History();
        // This is the grid index of the oldest sample; each later slot must sit exactly one 0.05
        // step further on.
        const auto first = static_cast<long long>(std::llround(h[0].time / 0.05));
        for (std::size_t i = 0; i < h.Size(); ++i)
            QCOMPARE(h[i].time, static_cast<double>(first + static_cast<long long>(i)) * 0.05);
        QCOMPARE(h.Newest().time, 3600.0);
        // Samples from 3590.05 to 3600 are the last 200 (10 s at 0.05 s). A time before the oldest
        // sample gives 0, and one past the newest gives Size().
        QCOMPARE(h.FirstAtOrAfter(3590.01), h.Size() - 200);
        QCOMPARE(h.FirstAtOrAfter(0.0), std::size_t(0));
        QCOMPARE(h.FirstAtOrAfter(4000.0), h.Size());
        // After the first minute the history held the samples from 0 to 60 s at 0.05 s, both ends
        // included: 1201.
        QCOMPARE(size, std::size_t(1201));
    }

    void SamplesLieOnTheStepGridAndFollowTheWholeRun_data()
    {
        QTest::addColumn<int>("system");
        QTest::addColumn<double>("step");
        QTest::newRow("damped, 0.1") << int(SystemType::Damped) << 0.1;
        QTest::newRow("driven, 0.05") << int(SystemType::Driven) << 0.05;
        QTest::newRow("driven and damped, 0.01") << int(SystemType::DrivenDamped) << 0.01;
    }
    // A live run, advanced by frames that fall off the sample grid and given one change of three
    // knobs, must match ComputeRunWithChanges sample for sample from time 0.
    void SamplesLieOnTheStepGridAndFollowTheWholeRun()
    {
        QFETCH(int, system);
        QFETCH(double, step);
        const auto type = static_cast<SystemType>(system);
        const Parameters p;
        LiveRun run(type, p, step);
        // Frames that fall between samples, and a change between two of them.
        AdvanceInFrames(run, 7.3, 0.037);
        const double changeTime = run.Time();
        Parameters knob = p;
        knob.driveFrequency = 2.3;
        knob.friction = 0.7;
        knob.forceAmplitude = 1.5;
        QVERIFY(run.Change(knob).Empty());
        AdvanceInFrames(run, 15.0, 0.037);

        RunSettings settings;
        settings.system = type;
        settings.step = step;
        // The 20 s cover the 15 s the live run reached, so every live sample has a counterpart in
        // load.
        settings.totalTime = 20.0;
        const ParameterChange change{changeTime, knob};
        const RunResult whole = ComputeRunWithChanges(p, settings, std::span(&change, 1));
        const LiveHistory& h = run.History();
        // Even at step 0.1, the 15 s give 151 samples.
        QVERIFY(h.Size() > 100);
        for (std::size_t i = 0; i < h.Size(); ++i) {
            // Exactly i·step, as the whole run samples.
            QCOMPARE(h[i].time, static_cast<double>(i) * step);
            QCOMPARE(whole.load[i].first, h[i].time);
            QVERIFY2(std::fabs(whole.load[i].second - h[i].position) < 1e-9, qPrintable(QString::number(h[i].time)));
            // In every sample, the natural and forced parts add up to the position.
            QVERIFY(std::fabs(h[i].natural + h[i].forced - h[i].position) < 1e-9);
        }
    }

    void AStepThatIsNoStepSamplesOnlyTheStart()
    {
        // Zero, negative, NaN and infinite steps each leave only the sample at time 0, even after
        // advancing 10 s.
        for (const double step : {0.0, -0.05, std::nan(""), std::numeric_limits<double>::infinity()}) {
            LiveRun run(SystemType::DrivenDamped, Parameters{}, step);
            run.AdvanceTo(10.0);
            QCOMPARE(run.History().Size(), std::size_t(1));
            QCOMPARE(run.History()[0].time, 0.0);
        }
    }

    void DamperIsContinuousAcrossAChange()
    {
        Parameters p;
        p.damperFriction = 0.5;
        LiveRun run(SystemType::DynamicDamper, p, 0.05);
        // The change comes at 10.03 s, which is off the 0.05 grid, so it lands between two
        // samples.
        AdvanceInFrames(run, 10.03, 0.037);
        Parameters knob = p;
        knob.driveFrequency = 3.0;
        knob.forceAmplitude = 10.0;
        QVERIFY(run.Change(knob).Empty());
        AdvanceInFrames(run, 20.0, 0.037);
        const LiveHistory& h = run.History();
        double fastest = 0.0;
        for (std::size_t i = 0; i < h.Size(); ++i) {
            QCOMPARE(h[i].time, static_cast<double>(i) * 0.05);
            fastest = std::max(fastest, std::fabs(h[i].velocity));
        }
        // No jump: no two samples further apart than the fastest speed allows.
        for (std::size_t i = 1; i < h.Size(); ++i)
            QVERIFY2(std::fabs(h[i].position - h[i - 1].position) <= 1.01 * fastest * 0.05,
                     qPrintable(QString::number(h[i].time)));
    }

    void ChangesAreMarkedAndBadValuesRefused()
    {
        LiveRun run(SystemType::DrivenDamped, Parameters{}, 0.05);
        QSignalSpy changed(&run, &LiveRun::changed);
        run.AdvanceTo(12.34);
        Parameters knob = run.CurrentParameters();
        // Handing back the current values unchanged emits nothing and leaves no mark.
        QVERIFY(run.Change(knob).Empty());
        QCOMPARE(changed.count(), 0);
        QVERIFY(run.Changes().empty());

        knob.driveFrequency = 1.5;
        knob.forceAmplitude = 2.0;
        knob.mass = 7.0;           // not a knob: stays as the run started
        knob.damperFriction = 0.9; // not on this system's form
        QVERIFY(run.Change(knob).Empty());
        QCOMPARE(changed.count(), 1);
        // Two knobs changed give two marks, both at the change time; mass and damper friction give
        // none.
        QCOMPARE(run.Changes().size(), std::size_t(2));
        std::vector<std::string> texts;
        for (const LiveChangeMark& mark : run.Changes()) {
            QCOMPARE(mark.time, 12.34);
            // The argument is the decimal separator written into the text, as the expected strings
            // with a comma show.
            texts.push_back(mark.Text(","));
        }
        QVERIFY2(texts == (std::vector<std::string>{"F₀ = 2,000", "ω = 1,500"}), (texts[0] + " " + texts[1]).c_str());
        QCOMPARE(run.CurrentParameters().driveFrequency, 1.5);
        // There is one settling for the start at time 0 and one for the change, and the latter
        // ends after 12.34.
        QCOMPARE(run.Settlings().size(), std::size_t(2));
        QCOMPARE(run.Settlings()[0].changeTime, 0.0);
        QCOMPARE(run.Settlings()[1].changeTime, 12.34);
        QVERIFY(run.Settlings()[1].time > 12.34);
        QCOMPARE(run.CurrentParameters().mass, Parameters{}.mass);
        QCOMPARE(run.CurrentParameters().damperFriction, Parameters{}.damperFriction);

        struct Bad {
            // A pointer to member lets one loop spoil a different field each time.
            double Parameters::*member;
            double value;
        };
        for (const Bad bad : {Bad{&Parameters::driveFrequency, -1.0}, Bad{&Parameters::friction, 1e9},
                              Bad{&Parameters::forceAmplitude, std::nan("")},
                              Bad{&Parameters::driveFrequency, INFINITY}}) {
            Parameters wrong = run.CurrentParameters();
            wrong.*bad.member = bad.value;
            // Every wrong set carries friction 0.6 unless friction itself is the bad field.
            // Friction staying at its default then shows that the valid value beside a refused one
            // is not applied either.
            wrong.friction = bad.member == &Parameters::friction ? bad.value : 0.6; // a good value beside it
            const Message message = run.Change(wrong);
            QVERIFY(!message.Empty());
            QVERIFY(!message.Text().empty());
            QCOMPARE(run.CurrentParameters().friction, Parameters{}.friction);
            QCOMPARE(run.Changes().size(), std::size_t(2));
        }
        // Refused changes add no mark and emit no changed signal.
        QCOMPARE(changed.count(), 1);
    }

    void PointAfterSettlingMatchesTheTextbook_data()
    {
        QTest::addColumn<double>("w");
        QTest::addColumn<double>("friction");
        QTest::newRow("below resonance") << 0.6 << 0.3;
        QTest::newRow("at ω₀") << std::sqrt(2.0) << 0.3;
        QTest::newRow("above resonance") << 3.1 << 0.3;
        QTest::newRow("light friction") << 1.3 << 0.15;
    }
    void PointAfterSettlingMatchesTheTextbook()
    {
        QFETCH(double, w);
        QFETCH(double, friction);
        LiveRun run(SystemType::DrivenDamped, Parameters{}, 0.05);
        // Late in the run, so the drive's phase at the change is far from 0.
        AdvanceInFrames(run, 137.0);
        Parameters knob = run.CurrentParameters();
        knob.driveFrequency = w;
        knob.friction = friction;
        QVERIFY(run.Change(knob).Empty());
        // The spy is made after the change, so it counts only settled signals that come later.
        QSignalSpy settled(&run, &LiveRun::settled);
        const double duration = run.SettlingDuration();
        QVERIFY(duration > 0.0 && std::isfinite(duration));
        // Running 30 s past the predicted settling time puts the fitted periods in the steady
        // state.
        AdvanceInFrames(run, run.CurrentSettling().time + 30.0);
        QCOMPARE(settled.count(), 1);
        QVERIFY(run.Settled());

        const LivePointResult result = run.MeasurePoint();
        QVERIFY(result.point);
        const LivePoint& point = *result.point;
        const Textbook oracle = SingleMass(knob);
        QVERIFY(point.settled);
        QCOMPARE(point.frequency, w);
        // The measured values get 1% on amplitude and 0.01 rad on phase. The theory fields carried
        // by the point must equal the closed form to rounding.
        QVERIFY2(std::fabs(point.amplitude - oracle.amplitude) <= 0.01 * oracle.amplitude,
                 qPrintable(QString("%1 vs %2").arg(point.amplitude).arg(oracle.amplitude)));
        QVERIFY2(std::fabs(point.phaseLag - oracle.phaseLag) <= 0.01,
                 qPrintable(QString("%1 vs %2").arg(point.phaseLag).arg(oracle.phaseLag)));
        QVERIFY(std::fabs(point.theoryAmplitude - oracle.amplitude) <= 1e-9 * oracle.amplitude);
        QVERIFY(std::fabs(point.theoryPhaseLag - oracle.phaseLag) <= 1e-9);
        // The fit must have used at least three whole drive periods.
        QVERIFY(point.periods >= 3);
    }

    void DamperPointMatchesItsTheory()
    {
        Parameters p;
        p.damperFriction = 0.5;
        LiveRun run(SystemType::DynamicDamper, p, 0.01);
        AdvanceInFrames(run, 40.0);
        Parameters knob = p;
        knob.driveFrequency = 0.7;
        QVERIFY(run.Change(knob).Empty());
        // With damper friction 0.5 and ω = 0.7, a settling is predicted rather than Never.
        QVERIFY(run.CurrentSettling().outcome == Settling::Outcome::Settles);
        AdvanceInFrames(run, run.CurrentSettling().time + 30.0);
        const LivePointResult result = run.MeasurePoint();
        QVERIFY(result.point && result.point->settled);
        QVERIFY(std::fabs(result.point->amplitude - result.point->theoryAmplitude) <= 0.01 * result.point->theoryAmplitude);
        QVERIFY(std::fabs(result.point->phaseLag - result.point->theoryPhaseLag) <= 0.01);
    }

    void PointBeforeSettlingIsKeptAndMarked()
    {
        LiveRun run(SystemType::DrivenDamped, Parameters{}, 0.05);
        AdvanceInFrames(run, 50.0);
        Parameters knob = run.CurrentParameters();
        knob.driveFrequency = 2.0;
        knob.friction = 0.1;
        QVERIFY(run.Change(knob).Empty());
        const double start = run.Time();
        // ω = 2 gives a period of π, about 3.14 s.
        const double period = 2.0 * std::numbers::pi / 2.0;
        // One whole period is not enough to fit.
        AdvanceInFrames(run, start + 1.5 * period);
        const LivePointResult early = run.MeasurePoint();
        QVERIFY(!early.point);
        QVERIFY(early.refusal == LivePointRefusal::TooFewPeriods);

        AdvanceInFrames(run, start + 4.5 * period);
        // At 4.5 periods the predicted settling is still ahead, yet a point is given and marked as
        // not settled.
        QVERIFY(run.CurrentSettling().time > run.Time());
        const LivePointResult result = run.MeasurePoint();
        QVERIFY(result.point);
        QVERIFY(!result.point->settled);
    }

    void RemovingPoints()
    {
        LiveRun run(SystemType::DrivenDamped, Parameters{}, 0.05);
        RecordedPoints kept;
        QSignalSpy points(&kept, &RecordedPoints::changed);
        Parameters knob = run.CurrentParameters();
        // Three points at 0.8, 1.2 and 1.6, each measured 20 s after its own settling time.
        for (const double w : {0.8, 1.2, 1.6}) {
            knob.driveFrequency = w;
            QVERIFY(run.Change(knob).Empty());
            AdvanceInFrames(run, run.CurrentSettling().time + 20.0);
            const LivePointResult result = run.MeasurePoint();
            QVERIFY(result.point);
            kept.Add(*result.point);
        }
        QCOMPARE(points.count(), 3);
        // Indices −1 and 3 are out of range for three points, so both are refused without a
        // signal.
        QVERIFY(!kept.Remove(-1));
        QVERIFY(!kept.Remove(3));
        QCOMPARE(points.count(), 3);
        QVERIFY(kept.Remove(1));
        QCOMPARE(kept.All().size(), std::size_t(2));
        QCOMPARE(kept.All()[0].frequency, 0.8);
        // Removing index 1 shifts the later point down, keeping the order of adding.
        QCOMPARE(kept.All()[1].frequency, 1.6);
        QVERIFY(kept.Remove(1));
        QVERIFY(kept.Remove(0));
        QVERIFY(kept.Empty());
        QVERIFY(!kept.Remove(0));
        kept.Clear();
        // Three adds and three removals give six signals; Clear on the already empty list adds
        // none.
        QCOMPARE(points.count(), 6);
    }

    void WithoutFrictionNothingSettles()
    {
        // Without friction the own oscillation never dies, so there is no settling, the duration
        // is NaN and no settled signal comes.
        for (const SystemType type : {SystemType::Free, SystemType::Driven}) {
            LiveRun run(type, Parameters{}, 0.05);
            QSignalSpy settled(&run, &LiveRun::settled);
            AdvanceInFrames(run, 600.0);
            QVERIFY(run.CurrentSettling().outcome == Settling::Outcome::Never);
            QVERIFY(!run.Settled());
            QVERIFY(std::isnan(run.SettlingDuration()));
            QCOMPARE(settled.count(), 0);
            const LivePointResult result = run.MeasurePoint();
            if (type == SystemType::Free) {
                QVERIFY(!result.point);
                // The free system has no drive to fit against, so the refusal names that.
                QVERIFY(result.refusal == LivePointRefusal::NoDrive);
                continue;
            }
            // The own oscillation never dies; fitted beside the drive, the
            // steady part is still the textbook one, and the point is marked.
            QVERIFY(result.point);
            QVERIFY(!result.point->settled);
            Parameters undamped;
            undamped.friction = 0.0;
            // With friction 0, 2δω is 0, so the oracle gives A = (F₀/m)/|ω₀² − ω²|.
            const Textbook oracle = SingleMass(undamped);
            QVERIFY(std::fabs(result.point->amplitude - oracle.amplitude) <= 0.01 * oracle.amplitude);
        }
        // Driven at its own frequency the swing grows without a steady state:
        // no amplitude to record.
        Parameters atResonance;
        // ω = √(k/m) makes the detuning zero, where the undamped oracle would divide by zero. The
        // run must refuse the point with NoFit.
        atResonance.driveFrequency = std::sqrt(atResonance.stiffness / atResonance.mass);
        LiveRun run(SystemType::Driven, atResonance, 0.05);
        AdvanceInFrames(run, 60.0);
        const LivePointResult result = run.MeasurePoint();
        QVERIFY(!result.point);
        QVERIFY(result.refusal == LivePointRefusal::NoFit);
    }
};

// Runs the slots under a QCoreApplication, with no GUI application object.
QTEST_GUILESS_MAIN(LiveRunTest)
#include "live_run_test.moc"
