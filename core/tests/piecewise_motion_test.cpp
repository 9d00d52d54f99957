// A motion whose knobs are turned during the run: checked against a fine
// RK4 integration of the same piecewise equation with a generator whose phase
// runs on across every change, for continuity at the changes, and for the
// moment the transient has died away.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "core/compute_run.h"
#include "core/motion_measurement.h"
#include "core/piecewise_motion.h"

using namespace resotron;

namespace {

using enum SystemType;
using State = std::array<double, 4>;

// One change as a test writes it: a live value and when it is set.
struct Turn {
    double time;
    double Parameters::*member;
    double value;
};

// The parameters in force from each change on, in order of time.
std::vector<ParameterChange> ChangesOf(const Parameters& start, const std::vector<Turn>& turns)
{
    std::vector<ParameterChange> changes;
    Parameters p = start;
    for (const Turn& turn : turns) {
        p.*turn.member = turn.value;
        changes.push_back({turn.time, p});
    }
    return changes;
}

// m·x″ + c·x′ + k·x + k₂·(x − y) = F₀·cos θ, m₂·y″ = k₂·(x − y) − c₂·y′ with
// θ′ = ω; a single mass has k₂ = 0 and no y. The drive's phase is a fifth
// state value, so the integration carries it across the changes itself.
struct Oracle {
    SystemType system;
    Parameters p;
    std::array<double, 5> y{};
    double t = 0.0;

    std::array<double, 5> Derivative(const std::array<double, 5>& s) const
    {
        const bool damped = system == Damped || system == DrivenDamped || system == DynamicDamper;
        const bool driven = system == Driven || system == DrivenDamped || system == DynamicDamper;
        const double c = damped ? p.friction : 0.0;
        const double f = driven ? p.forceAmplitude * std::cos(s[4]) : 0.0;
        const double k2 = system == DynamicDamper ? p.damperStiffness : 0.0;
        std::array<double, 5> d{};
        d[0] = s[1];
        d[1] = (f - c * s[1] - p.stiffness * s[0] - k2 * (s[0] - s[2])) / p.mass;
        if (system == DynamicDamper) {
            d[2] = s[3];
            d[3] = (k2 * (s[0] - s[2]) - p.damperFriction * s[3]) / p.damperMass;
        }
        d[4] = p.driveFrequency;
        return d;
    }

    void Advance(double until, double dt)
    {
        const auto add = [](const std::array<double, 5>& a, const std::array<double, 5>& b, double h) {
            std::array<double, 5> r;
            for (std::size_t i = 0; i < 5; ++i)
                r[i] = a[i] + h * b[i];
            return r;
        };
        while (t < until) {
            const double h = std::min(dt, until - t);
            const auto k1 = Derivative(y);
            const auto k2 = Derivative(add(y, k1, h / 2));
            const auto k3 = Derivative(add(y, k2, h / 2));
            const auto k4 = Derivative(add(y, k3, h));
            for (std::size_t i = 0; i < 5; ++i)
                y[i] += h / 6 * (k1[i] + 2 * k2[i] + 2 * k3[i] + k4[i]);
            t += h;
        }
    }
};

struct PiecewiseCase {
    const char* name;
    SystemType system;
    std::vector<Turn> turns;
};

Parameters Defaults(SystemType system)
{
    Parameters p;
    if (system == Driven) {
        p.mass = 1;
        p.stiffness = 4;
    }
    if (system == DynamicDamper)
        p.damperFriction = 0.5;
    return p;
}

const PiecewiseCase kCases[] = {
    // 10 is a sample's time at every step: the change is in force there.
    {"damped: friction at a sample", Damped, {{10.0, &Parameters::friction, 1.5}}},
    {"damped: over-damped and back", Damped, {{5.0, &Parameters::friction, 3.0}, {12.37, &Parameters::friction, 0.05}}},
    {"driven: frequency onto resonance and off", Driven,
     {{7.3, &Parameters::driveFrequency, 2.0}, {15.0, &Parameters::driveFrequency, 1.1}}},
    {"driven: force", Driven, {{6.02, &Parameters::forceAmplitude, 10.0}}},
    {"driven damped: frequency at a sample", DrivenDamped, {{10.0, &Parameters::driveFrequency, 2.7}}},
    // Two within one step of 0.05, and the second back to the first's value.
    {"driven damped: two changes in one step", DrivenDamped,
     {{10.012, &Parameters::driveFrequency, 3.0}, {10.031, &Parameters::forceAmplitude, 0.5},
      {17.5, &Parameters::friction, 2.5}}},
    {"driven damped: critical friction", DrivenDamped, {{4.0, &Parameters::friction, 2.0 * std::sqrt(0.5)}}},
    {"damper: frequency at a sample", DynamicDamper, {{10.0, &Parameters::driveFrequency, 0.4472135954999579}}},
    {"damper: both frictions and force in one step", DynamicDamper,
     {{8.011, &Parameters::damperFriction, 3.0}, {8.03, &Parameters::friction, 1.0},
      {8.04, &Parameters::forceAmplitude, 7.0}}},
    {"damper: damper friction off", DynamicDamper, {{3.3, &Parameters::damperFriction, 0.0}}},
};

TEST(PiecewiseMotion, RunsFollowTheIndependentIntegration)
{
    for (const PiecewiseCase& c : kCases) {
        for (const double step : {0.01, 0.05, 0.1}) {
            SCOPED_TRACE(testing::Message() << c.name << ", step " << step);
            const Parameters start = Defaults(c.system);
            const std::vector<ParameterChange> changes = ChangesOf(start, c.turns);
            const RunSettings settings{c.system, step, 25.0, DiagramKind::Amplitude};
            const RunResult run = ComputeRunWithChanges(start, settings, changes);

            Oracle oracle{c.system, start};
            oracle.y = {start.initialPosition, start.initialVelocity, start.damperInitialPosition,
                        start.damperInitialVelocity, 0.0};
            const bool damper = c.system == DynamicDamper;
            // The damper's entered state is its state at 0.01 s, the drive
            // running from 0 all the same.
            int first = 0;
            if (damper) {
                oracle.y[4] = start.driveFrequency * 0.01;
                oracle.t = 0.01;
                first = 1;
            }
            double scale = 1.0;
            for (int i = 0; i < run.load.Count(); ++i)
                scale = std::max(scale, std::fabs(run.load[i].second));
            const double tolerance = damper ? 2e-4 : 1e-7 * scale;
            std::size_t next = 0;
            ASSERT_GT(run.load.Count(), 100);
            for (int i = first; i < run.load.Count(); ++i) {
                const double t = run.load[i].first;
                // A change at the sample's own time is in force at the sample.
                while (next < changes.size() && changes[next].time <= t) {
                    oracle.Advance(changes[next].time, 1e-3);
                    oracle.p = changes[next].parameters;
                    ++next;
                }
                oracle.Advance(t, 1e-3);
                ASSERT_NEAR(run.load[i].second, oracle.y[0], tolerance) << "t " << t;
                if (damper) {
                    ASSERT_NEAR(run.damper[i].second, oracle.y[2], tolerance) << "t " << t;
                    ASSERT_NEAR(run.loadVelocity[i].second, oracle.y[1], 2 * tolerance) << "t " << t;
                } else if (c.system == Damped) {
                    ASSERT_NEAR(run.diagram[i].second, oracle.y[1], 1e-7 * scale * 2) << "t " << t;
                } else {
                    ASSERT_NEAR(run.natural[i].second + run.forced[i].second, run.load[i].second, 1e-9 * scale);
                }
            }
            EXPECT_EQ(next, changes.size());
        }
    }
}

TEST(PiecewiseMotion, WithoutChangesIsTheWholeRun)
{
    for (const SystemType system : {Free, Damped, Driven, DrivenDamped, DynamicDamper}) {
        SCOPED_TRACE(static_cast<int>(system));
        const Parameters p = Defaults(system);
        const RunSettings settings{system, 0.05, 40.0, DiagramKind::Amplitude};
        const RunResult whole = ComputeRun(p, settings);
        const RunResult piecewise = ComputeRunWithChanges(p, settings, {});
        for (const auto& [a, b] : {std::pair{&whole.load, &piecewise.load}, {&whole.natural, &piecewise.natural},
                                   {&whole.forced, &piecewise.forced}, {&whole.damper, &piecewise.damper},
                                   {&whole.loadVelocity, &piecewise.loadVelocity}, {&whole.diagram, &piecewise.diagram}}) {
            ASSERT_EQ(a->Count(), b->Count());
            // Times exactly; the phase portrait's x as the closed forms' recurrences round it.
            const bool portrait = a == &whole.diagram;
            for (int i = 0; i < a->Count(); ++i) {
                if (portrait)
                    ASSERT_NEAR((*a)[i].first, (*b)[i].first, 1e-9) << i;
                else
                    ASSERT_EQ((*a)[i].first, (*b)[i].first) << i;
                ASSERT_NEAR((*a)[i].second, (*b)[i].second, 1e-9) << i;
            }
        }
        EXPECT_EQ(whole.endTime, piecewise.endTime);
    }
}

TEST(PiecewiseMotion, PositionAndVelocityDoNotJumpAtAChange)
{
    for (const PiecewiseCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const Parameters start = Defaults(c.system);
        PiecewiseMotion motion(c.system, start, 0.05);
        for (const ParameterChange& change : ChangesOf(start, c.turns)) {
            motion.AdvanceTo(change.time);
            const MotionState before = motion.State();
            // Mass and stiffness are no knobs: a change leaves them.
            Parameters asked = change.parameters;
            asked.mass *= 2;
            asked.stiffness *= 3;
            motion.Change(asked);
            const MotionState after = motion.State();
            EXPECT_EQ(after.time, change.time);
            EXPECT_NEAR(after.position, before.position, 1e-12 * (1 + std::fabs(before.position)));
            EXPECT_NEAR(after.velocity, before.velocity, 1e-12 * (1 + std::fabs(before.velocity)));
            EXPECT_EQ(after.damperPosition, before.damperPosition);
            EXPECT_EQ(after.damperVelocity, before.damperVelocity);
            EXPECT_EQ(motion.parameters().mass, start.mass);
            EXPECT_EQ(motion.parameters().stiffness, start.stiffness);
            EXPECT_EQ(motion.parameters().driveFrequency, change.parameters.driveFrequency);
            // The new segment's forced part is its steady response to the
            // drive as it stands, its natural part the rest.
            EXPECT_NEAR(after.natural + after.forced, after.position, 1e-12 * (1 + std::fabs(after.position)));
        }
    }
}

// δ, ω₀ and the steady amplitude from their textbook formulas.
struct Textbook {
    double delta, w0, amplitude, re, im;
    Textbook(const Parameters& p)
    {
        delta = p.friction / (2 * p.mass);
        w0 = std::sqrt(p.stiffness / p.mass);
        const double w = p.driveFrequency;
        // K(iω) = 1/(ω₀² − ω² + 2iδω), x = Re(F₀/m·K·e^{iθ}).
        const double a = w0 * w0 - w * w, b = 2 * delta * w, d = a * a + b * b;
        re = p.forceAmplitude / p.mass * a / d;
        im = -p.forceAmplitude / p.mass * b / d;
        amplitude = p.forceAmplitude / p.mass / std::sqrt(d);
    }
};

TEST(PiecewiseMotion, DrivenDampedSettlesWhenTheAnalyticEnvelopeFallsBelowOnePercent)
{
    struct Case {
        double changeTime;
        double Parameters::*member;
        double value;
    };
    const Case cases[] = {{20.0, &Parameters::driveFrequency, 1.9},
                          {13.31, &Parameters::forceAmplitude, 9.0},
                          {31.7, &Parameters::friction, 0.1},
                          {5.5, &Parameters::driveFrequency, 0.3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.changeTime);
        const Parameters start;
        PiecewiseMotion motion(DrivenDamped, start, 0.05);
        motion.AdvanceTo(c.changeTime);
        const double theta = start.driveFrequency * c.changeTime;
        const MotionState s = motion.State();
        Parameters after = start;
        after.*c.member = c.value;
        motion.Change(after);

        // The natural part at the change: the state less the new steady
        // motion Re(F₀/m·K·e^{iθ}), with the generator's phase θ kept.
        const Textbook book(after);
        const double w = after.driveFrequency;
        const double xf = book.re * std::cos(theta) - book.im * std::sin(theta);
        const double vf = -w * (book.re * std::sin(theta) + book.im * std::cos(theta));
        const double xn = s.position - xf, vn = s.velocity - vf;
        const double nu = std::sqrt(book.w0 * book.w0 - book.delta * book.delta);
        const double an = std::hypot(xn, (vn + book.delta * xn) / nu);
        const double expected = c.changeTime + std::log(an / (0.01 * book.amplitude)) / book.delta;

        const Settling& settling = motion.settling();
        ASSERT_EQ(settling.outcome, Settling::Outcome::Settles);
        EXPECT_EQ(settling.changeTime, c.changeTime);
        EXPECT_NEAR(settling.time, expected, 1e-6 * expected);
        EXPECT_NEAR(motion.TransientEnvelope(expected), 0.01 * book.amplitude, 1e-6 * book.amplitude);
        EXPECT_NEAR(motion.State().natural, xn, 1e-9 * (1 + std::fabs(xn)));
    }
}

TEST(PiecewiseMotion, WithoutFrictionNothingSettles)
{
    for (const SystemType system : {Free, Driven}) {
        SCOPED_TRACE(static_cast<int>(system));
        const Parameters start = Defaults(system);
        PiecewiseMotion motion(system, start, 0.05);
        EXPECT_EQ(motion.settling().outcome, Settling::Outcome::Never);
        motion.AdvanceTo(10.0);
        Parameters after = start;
        after.driveFrequency = 1.3;
        motion.Change(after);
        EXPECT_EQ(motion.settling().outcome, Settling::Outcome::Never);
        EXPECT_EQ(motion.settling().changeTime, 10.0);
    }
    // With friction every system settles, the damper by its slowest mode.
    for (const SystemType system : {Damped, DrivenDamped, DynamicDamper}) {
        SCOPED_TRACE(static_cast<int>(system));
        const std::vector<Settling> settlings = SettlingsOfRun(Defaults(system), {system, 0.05, 100.0},
                                                                ChangesOf(Defaults(system), {{10, &Parameters::friction, 1.0}}));
        ASSERT_EQ(settlings.size(), 2u);
        for (const Settling& s : settlings) {
            EXPECT_EQ(s.outcome, Settling::Outcome::Settles);
            EXPECT_GT(s.time, s.changeTime);
            EXPECT_TRUE(std::isfinite(s.time));
        }
    }
}

// The envelope bounds the natural part from the change on, and equals 1 % of
// the steady amplitude at the settling time: the damper's by its four modes.
TEST(PiecewiseMotion, TheEnvelopeBoundsTheNaturalPart)
{
    const PiecewiseCase cases[] = {
        {"damped", Damped, {{4.0, &Parameters::friction, 0.8}}},
        {"driven damped, over-damped", DrivenDamped, {{6.0, &Parameters::friction, 4.0}}},
        {"driven damped, frequency", DrivenDamped, {{6.0, &Parameters::driveFrequency, 1.7}}},
        // δ = ω₀: one double root, (|a| + |b|·τ)·e^{−δτ}.
        {"driven damped, critical", DrivenDamped, {{6.0, &Parameters::friction, 2.0 * std::sqrt(0.5)}}},
        {"damper, frequency", DynamicDamper, {{5.0, &Parameters::driveFrequency, 1.2}}},
        {"damper, its friction", DynamicDamper, {{5.0, &Parameters::damperFriction, 2.0}}},
    };
    for (const PiecewiseCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Parameters start = Defaults(c.system);
        PiecewiseMotion motion(c.system, start, 0.01);
        const ParameterChange change = ChangesOf(start, c.turns).front();
        motion.AdvanceTo(change.time);
        motion.Change(change.parameters);
        const Settling settling = motion.settling();
        ASSERT_EQ(settling.outcome, Settling::Outcome::Settles);
        const bool driven = c.system != Damped;
        const double steady = driven ? std::abs(motion.oscillator().LoadResponse(change.parameters.driveFrequency))
                                     : motion.TransientEnvelope(change.time);
        EXPECT_NEAR(motion.TransientEnvelope(settling.time), 0.01 * steady, 1e-6 * steady);
        // The damper's natural part carries the integration's error.
        const double slack = c.system == DynamicDamper ? 5e-4 : 1e-9;
        double closest = 0.0;
        for (double t = change.time; t < settling.time + 20.0; t += 0.01) {
            motion.AdvanceTo(t);
            const double natural = std::fabs(motion.State().natural);
            const double envelope = motion.TransientEnvelope(motion.Time());
            ASSERT_LE(natural, envelope * (1 + 1e-9) + slack) << "t " << t;
            closest = std::max(closest, natural / envelope);
        }
        // A bound that is no bound at all would pass the loop too.
        EXPECT_GT(closest, 0.5);
    }
}

TEST(PiecewiseMotion, SettledAmplitudeIsTheSteadyResponse)
{
    struct Case {
        double frequency, force, friction;
    };
    const Case cases[] = {{1.9, 5.0, 0.3}, {1.3, 2.0, 0.8}, {0.6, 12.0, 1.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frequency);
        const Parameters start;
        Parameters after = start;
        after.driveFrequency = c.frequency;
        after.forceAmplitude = c.force;
        after.friction = c.friction;
        const std::vector<ParameterChange> changes{{20.0, after}};
        const RunSettings settings{DrivenDamped, 0.01, 120.0, DiagramKind::Amplitude};
        const std::vector<Settling> settlings = SettlingsOfRun(start, settings, changes);
        const RunResult run = ComputeRunWithChanges(start, settings, changes);
        // The last whole drive periods after settling.
        const double period = 2 * std::numbers::pi / c.frequency;
        const double periods = std::floor((settings.totalTime - settlings[1].time) / period);
        ASSERT_GE(periods, 3.0);
        const auto fit = FitSinusoid(run.load, c.frequency, settings.totalTime - periods * period, settings.totalTime);
        ASSERT_TRUE(fit.has_value());
        EXPECT_NEAR(fit->amplitude, Textbook(after).amplitude, 0.01 * Textbook(after).amplitude);
    }
}

// The results panel's measurements of a run with changes are those of the
// motion after the last: amplitude and lag behind the generator in force,
// which a drive taken as cos ωt of the whole run's time would get wrong.
TEST(PiecewiseMotion, MeasurementsReadTheMotionAfterTheLastChange)
{
    struct Case {
        SystemType system;
        double time, frequency;
    };
    for (const Case& c : {Case{DrivenDamped, 10.3, 1.5}, Case{DrivenDamped, 31.0, 0.7}, Case{DynamicDamper, 20.0, 0.9}}) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.system) << " w " << c.frequency);
        Parameters start = Defaults(c.system);
        start.friction = 1.0;
        Parameters after = start;
        after.driveFrequency = c.frequency;
        const std::vector<ParameterChange> changes{{c.time, after}};
        const RunSettings settings{c.system, 0.01, 150.0, DiagramKind::Amplitude};
        const RunResult run = ComputeRunWithChanges(start, settings, changes);
        const RunQuantities q = ComputeRunQuantitiesWithChanges(start, run, changes);
        ASSERT_EQ(q.measured.steadyState, SteadyStateFit::Fitted);
        EXPECT_GT(q.measured.settlingTime, c.time);
        EXPECT_NEAR(q.measured.steadyAmplitude, q.theory.steadyAmplitude, 2e-3 * q.theory.steadyAmplitude);
        EXPECT_NEAR(q.measured.phaseLag, q.theory.phaseLag, 2e-3);
        if (c.system == DrivenDamped) {
            Parameters p = after;
            EXPECT_NEAR(q.theory.phaseLag, std::atan2(-Textbook(p).im, Textbook(p).re), 1e-12);
        }
    }
}

} // namespace
