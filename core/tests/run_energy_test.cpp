// The energy of a run against what the sampled motion itself shows, and the
// mean power of the drive against its closed form.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/compute_run.h"
#include "core/damper_run.h"
#include "core/mean_power.h"
#include "core/merson.h"
#include "core/run_energy.h"

using namespace resotron;

namespace {

using enum SystemType;

struct EnergyCase {
    const char* name;
    SystemType system;
    Parameters p;
    double step;
    double totalTime;
};

Parameters With(double mass, double stiffness, double friction, double force = 3.0, double drive = 1.0)
{
    Parameters p;
    p.mass = mass;
    p.stiffness = stiffness;
    p.friction = friction;
    p.forceAmplitude = force;
    p.driveFrequency = drive;
    return p;
}

// The energy from the samples alone: T and U from x and the five-point
// central difference of x (error of order step⁴), W and D by the trapezoid
// rule on that velocity (of order step², bounded: it does not accumulate
// over a smooth curve). It knows nothing of the closed forms or the Gauss
// nodes, only the equations' coefficients.
struct SampledEnergy {
    std::vector<double> kinetic, potential, work, loss;
};

SampledEnergy FromSamples(const RunResult& run, const Parameters& p, double friction, double force)
{
    const Series& x = run.load;
    const int n = x.Count();
    std::vector<double> v(static_cast<std::size_t>(n), 0.0);
    for (int i = 2; i + 2 < n; ++i)
        v[i] = (8.0 * (x[i + 1].second - x[i - 1].second) - (x[i + 2].second - x[i - 2].second)) /
               (3.0 * (x[i + 2].first - x[i - 2].first));
    SampledEnergy e;
    double work = 0.0;
    double loss = 0.0;
    const auto power = [&](int i) { return force * std::cos(p.driveFrequency * x[i].first) * v[i]; };
    for (int i = 2; i + 2 < n; ++i) {
        if (i > 2) {
            const double dt = x[i].first - x[i - 1].first;
            work += dt * (power(i) + power(i - 1)) / 2.0;
            loss += dt * friction * (v[i] * v[i] + v[i - 1] * v[i - 1]) / 2.0;
        }
        e.kinetic.push_back(0.5 * p.mass * v[i] * v[i]);
        e.potential.push_back(0.5 * p.stiffness * x[i].second * x[i].second);
        e.work.push_back(work);
        e.loss.push_back(loss);
    }
    return e;
}

TEST(RunEnergy, SingleMassAgreesWithItsSampledMotion)
{
    const EnergyCase cases[] = {
        {"free", Free, Parameters{}, 0.01, 20.0},
        {"damped", Damped, Parameters{}, 0.01, 20.0},
        {"over-damped", Damped, With(0.5, 0.2, 3.0), 0.01, 20.0},
        {"critical", Damped, With(1.0, 1.0, 2.0), 0.01, 20.0},
        {"driven", Driven, Parameters{}, 0.01, 20.0},
        {"driven at resonance", Driven, With(1.0, 1.0, 0.0, 3.0, 1.0), 0.01, 20.0},
        {"driven and damped", DrivenDamped, Parameters{}, 0.01, 40.0},
        {"driven near resonance", DrivenDamped, With(2.0, 2.0, 0.05, 1.0, 1.0), 0.01, 40.0},
        {"driven, over-damped", DrivenDamped, With(1.0, 1.0, 3.0, 2.0, 1.5), 0.01, 40.0},
        {"driven, critical", DrivenDamped, With(1.0, 1.0, 2.0, 2.0, 1.5), 0.01, 40.0},
        // The longest runs: the energy at resonance grows as t², a lightly
        // damped load takes thousands of times its energy through the drive.
        {"driven at resonance, longest", Driven, With(1.0, 1.0, 0.0, 3.0, 1.0), 0.01, 400.0},
        {"driven at a faster resonance, longest", Driven, With(0.5, 8.0, 0.0, 0.5, 4.0), 0.01, 400.0},
        // Beating: less than a radian of the detuning over the run.
        {"driven beside resonance, longest", Driven, With(1.0, 1.0, 0.0, 3.0, 1.002), 0.01, 400.0},
        {"driven near resonance, longest", DrivenDamped, With(2.0, 2.0, 0.05, 1.0, 1.0), 0.01, 400.0},
        {"damped, longest", Damped, With(50.0, 10.0, 0.05), 0.01, 400.0},
    };
    for (const EnergyCase& c : cases) {
        SCOPED_TRACE(c.name);
        const RunResult run = ComputeRun(c.p, {c.system, c.step, c.totalTime, DiagramKind::Amplitude});
        const RunEnergy energy = ComputeRunEnergy(run);
        ASSERT_EQ(static_cast<int>(energy.samples.size()), run.load.Count());
        const double friction = c.system == Damped || c.system == DrivenDamped ? c.p.friction : 0.0;
        const double force = c.system == Driven || c.system == DrivenDamped ? c.p.forceAmplitude : 0.0;
        const SampledEnergy sampled = FromSamples(run, c.p, friction, force);
        const double scale = energy.LargestEnergy();
        ASSERT_GT(scale, 0.0);
        EXPECT_LE(energy.LargestResidual(), 1e-9 * scale);
        // The trapezoid sums start at sample 2, the run's at 0.
        const EnergySample& first = energy.samples[2];
        for (std::size_t j = 0; j < sampled.kinetic.size(); ++j) {
            const EnergySample& s = energy.samples[j + 2];
            ASSERT_NEAR(s.kinetic, sampled.kinetic[j], 1e-6 * scale) << "t = " << s.time;
            ASSERT_NEAR(s.potential, sampled.potential[j], 1e-9 * scale) << "t = " << s.time;
            ASSERT_NEAR(s.driveWork - first.driveWork, sampled.work[j], 1e-3 * scale) << "t = " << s.time;
            ASSERT_NEAR(s.dissipated - first.dissipated, sampled.loss[j], 1e-3 * scale) << "t = " << s.time;
        }
        if (friction == 0.0) {
            EXPECT_EQ(energy.samples.back().dissipated, 0.0);
        } else {
            EXPECT_GT(energy.samples.back().dissipated, 0.1 * scale);
        }
        if (force == 0.0) {
            EXPECT_EQ(energy.samples.back().driveWork, 0.0);
        }
    }
}

// The damper's samples are uneven: central differences over each pair of
// neighbours, and its two masses and springs, both frictions.
TEST(RunEnergy, DamperAgreesWithItsSampledMotion)
{
    struct DamperCase {
        const char* name;
        double friction;
        double damperFriction;
    };
    for (const DamperCase& c : {DamperCase{"defaults", 0.3, 0.0}, DamperCase{"both frictions", 0.3, 0.5},
                                DamperCase{"damper's friction", 0.01, 2.0}}) {
        SCOPED_TRACE(c.name);
        Parameters p;
        p.friction = c.friction;
        p.damperFriction = c.damperFriction;
        const RunResult run = ComputeRun(p, {DynamicDamper, 0.01, 20.0, DiagramKind::Amplitude});
        const RunEnergy energy = ComputeRunEnergy(run);
        const int n = run.load.Count();
        ASSERT_EQ(static_cast<int>(energy.samples.size()), n);
        const double scale = energy.LargestEnergy();
        const Series& x = run.load;
        const Series& y = run.damper;
        const auto slope = [](const Series& s, int i) {
            return (s[i + 1].second - s[i - 1].second) / (s[i + 1].first - s[i - 1].first);
        };
        double work = 0.0;
        double loss = 0.0;
        double previousPower = 0.0;
        double previousLoss = 0.0;
        // The first sample holds the entered state, taken as the state at
        // 0.01: the differences start past it.
        for (int i = 2; i + 1 < n; ++i) {
            const double v1 = slope(x, i);
            const double v2 = slope(y, i);
            const double t = x[i].first;
            const double power = p.forceAmplitude * std::cos(p.driveFrequency * t) * v1;
            const double lost = c.friction * v1 * v1 + c.damperFriction * v2 * v2;
            if (i > 2) {
                const double dt = t - x[i - 1].first;
                work += dt * (power + previousPower) / 2.0;
                loss += dt * (lost + previousLoss) / 2.0;
            }
            previousPower = power;
            previousLoss = lost;
            const double stretch = y[i].second - x[i].second;
            const EnergySample& s = energy.samples[i];
            ASSERT_NEAR(s.kinetic, 0.5 * p.mass * v1 * v1 + 0.5 * p.damperMass * v2 * v2, 1e-3 * scale) << t;
            ASSERT_NEAR(s.potential,
                        0.5 * p.stiffness * x[i].second * x[i].second + 0.5 * p.damperStiffness * stretch * stretch,
                        1e-12 * scale)
                << t;
            ASSERT_NEAR(s.driveWork - energy.samples[2].driveWork, work, 1e-3 * scale) << t;
            ASSERT_NEAR(s.dissipated - energy.samples[2].dissipated, loss, 1e-3 * scale) << t;
        }
        EXPECT_GT(energy.samples.back().dissipated, 0.1 * scale);
    }
}

// The integrals ride on the motion's steps without steering them: the
// motion is the one the four values alone give, to the bit.
TEST(RunEnergy, DamperMotionIsThatOfTheMotionAlone)
{
    for (const double step : {0.01, 0.1}) {
        Parameters p;
        p.damperFriction = 0.7;
        const RunResult run = ComputeRun(p, {DynamicDamper, step, 50.0, DiagramKind::Amplitude});
        DamperEquations equations(p);
        double y[4] = {p.initialPosition, p.initialVelocity, p.damperInitialPosition, p.damperInitialVelocity};
        double h = std::min(0.1, step);
        double tau = 0.01;
        std::vector<double> loads;
        std::vector<double> times;
        double recorded = 0.0;
        while (tau <= 50.0) {
            const double x1 = y[0];
            const double taken = MersonStep(equations, y, h, tau);
            h = std::min(h, step);
            if (recorded + 0.01 < tau) {
                loads.push_back(x1);
                times.push_back(tau);
                recorded = tau;
            }
            tau += taken;
        }
        ASSERT_EQ(static_cast<int>(loads.size()) + 1, run.load.Count());
        for (std::size_t i = 0; i < loads.size(); ++i) {
            ASSERT_EQ(run.load[static_cast<int>(i) + 1].first, times[i]);
            ASSERT_EQ(run.load[static_cast<int>(i) + 1].second, loads[i]);
        }
    }
}

// The damper's balance closes as finer steps make its integration more
// accurate: E − E₀ − (W − D) follows the error of the motion.
TEST(RunEnergy, DamperBalanceTightensWithTheStep)
{
    struct StepCase {
        double step;
        double bound;  // of the largest energy, over 400 s
    };
    for (const StepCase& c : {StepCase{0.01, 1e-8}, StepCase{0.05, 1e-5}, StepCase{0.1, 1e-4}}) {
        for (const double damperFriction : {0.0, 0.5}) {
            SCOPED_TRACE(testing::Message() << "step " << c.step << " c2 " << damperFriction);
            Parameters p;
            p.damperFriction = damperFriction;
            const RunEnergy energy = ComputeRunEnergy(ComputeRun(p, {DynamicDamper, c.step, 400.0, DiagramKind::Amplitude}));
            EXPECT_LE(energy.LargestResidual(), c.bound * energy.LargestEnergy());
            // Far more went through than the balance misses.
            EXPECT_GT(energy.samples.back().dissipated, 10.0 * energy.LargestEnergy());
        }
    }
}

// Where the chosen step would not resolve the motion (a drive far above the
// load's own frequency; friction so heavy that a root lies near −c/m) the
// balance still closes, and the drive's work per unit time, once the
// transient has died, is the mean power of the frequency response's
// closed form.
TEST(RunEnergy, DamperBalanceHoldsWhereTheStepWouldNotResolveTheMotion)
{
    struct FastCase {
        const char* name;
        Parameters p;
        double step;
    };
    Parameters fastDrive;
    fastDrive.driveFrequency = 50.0;
    Parameters heavyFriction;
    heavyFriction.mass = 0.1;
    heavyFriction.stiffness = 0.01;
    heavyFriction.friction = 10.0;
    heavyFriction.damperMass = 0.1;
    heavyFriction.damperFriction = 10.0;
    for (const FastCase& c : {FastCase{"drive at 50", fastDrive, 0.05}, FastCase{"heavy friction", heavyFriction, 0.1}}) {
        SCOPED_TRACE(c.name);
        const RunResult run = ComputeRun(c.p, {DynamicDamper, c.step, 400.0, DiagramKind::Amplitude});
        const RunEnergy energy = ComputeRunEnergy(run);
        EXPECT_LE(energy.LargestResidual(), 1e-4 * energy.LargestEnergy());
        // The work over the last whole drive periods within 100 s, read
        // between the samples.
        const double period = 2.0 * M_PI / c.p.driveFrequency;
        const double to = energy.samples.back().time;
        const double from = to - std::floor(100.0 / period) * period;
        const auto workAt = [&](double t) {
            const auto after = std::lower_bound(energy.samples.begin(), energy.samples.end(), t,
                                                [](const EnergySample& s, double u) { return s.time < u; });
            if (after == energy.samples.begin())
                return after->driveWork;
            const EnergySample& a = *(after - 1);
            return a.driveWork + (after->driveWork - a.driveWork) * (t - a.time) / (after->time - a.time);
        };
        const double power = MeanPowerAt(run.oscillator, c.p.driveFrequency).drive;
        EXPECT_NEAR((workAt(to) - workAt(from)) / (to - from), power, 0.01 * power);
    }
}

TEST(RunEnergy, FollowsEverySampleAndIsEmptyWithoutASystem)
{
    EXPECT_TRUE(ComputeRunEnergy(RunResult{}).samples.empty());
    RunEnergy energy;
    for (const SystemType system : {Free, DrivenDamped, DynamicDamper}) {
        const RunResult run = ComputeRun(Parameters{}, {system, 0.05, 10.0, DiagramKind::Amplitude});
        ComputeRunEnergy(run, energy);  // into storage an earlier system filled
        // One sample a playback frame, at the frame's time.
        ASSERT_EQ(static_cast<int>(energy.samples.size()), run.FrameCount());
        for (int i = 0; i < run.load.Count(); ++i)
            ASSERT_EQ(energy.samples[static_cast<std::size_t>(i)].time, run.load[i].first);
        // At the start: the entered state's energy, nothing done yet.
        const EnergySample& start = energy.samples.front();
        EXPECT_EQ(start.driveWork, 0.0);
        EXPECT_EQ(start.dissipated, 0.0);
        EXPECT_DOUBLE_EQ(start.kinetic, 0.5 * 0.5 * 3.0 * 3.0 + (system == DynamicDamper ? 0.5 * 2.0 : 0.0));
    }
}

// P(ω) = F₀·h·δ·ω² / ((ω₀² − ω²)² + 4δ²ω²): peak F₀²/(2c) at ω₀, half of it
// where (ω₀² − ω²)² = 4δ²ω², that is at √(ω₀² + δ²) ∓ δ, 2δ apart.
TEST(MeanPower, DrivenDampedLoadFollowsItsClosedForm)
{
    struct Load {
        double mass, stiffness, friction, force;
    };
    for (const Load& l : {Load{0.5, 1.0, 0.3, 3.0}, Load{50, 10, 0.01, 1.0}, Load{0.1, 0.01, 10, 50},
                          Load{1.0, 1.0, 2.0, 2.0}, Load{0.1, 10, 0.01, 0.1}}) {
        SCOPED_TRACE(testing::Message() << "m " << l.mass << " k " << l.stiffness << " c " << l.friction);
        const Oscillator o = DescribeOscillator(With(l.mass, l.stiffness, l.friction, l.force), DrivenDamped);
        const double w0 = std::sqrt(l.stiffness / l.mass);
        const double delta = l.friction / (2.0 * l.mass);
        const double h = l.force / l.mass;
        for (const double w : {0.1 * w0, 0.9 * w0, w0, 1.7 * w0, 5.0 * w0}) {
            const double detuning = w0 * w0 - w * w;
            const double expected = l.force * h * delta * w * w / (detuning * detuning + 4.0 * delta * delta * w * w);
            const PowerPoint point = MeanPowerAt(o, w);
            EXPECT_NEAR(point.drive, expected, 1e-12 * expected) << w;
            // ½·c·ω²·A²: all of it goes to the friction.
            EXPECT_NEAR(point.loadFriction, expected, 1e-12 * expected) << w;
            EXPECT_EQ(point.damperFriction, 0.0);
        }
        const PowerResponse response = ComputePowerResponse(o);
        ASSERT_EQ(response.kind, PowerKind::Finite);
        EXPECT_GT(response.points.size(), 40u);
        EXPECT_NEAR(response.peakFrequency, w0, 1e-6 * w0);
        EXPECT_NEAR(response.peakPower, l.force * l.force / (2.0 * l.friction), 1e-12 * response.peakPower);
        const double centre = std::sqrt(w0 * w0 + delta * delta);
        EXPECT_NEAR(response.lowerHalfPower, centre - delta, 1e-9 * centre);
        EXPECT_NEAR(response.upperHalfPower, centre + delta, 1e-9 * centre);
        EXPECT_NEAR(response.width, 2.0 * delta, 1e-9 * std::max(1.0, centre));
        EXPECT_NEAR(response.widthQuality, w0 / (2.0 * delta), 1e-9 * response.dampingQuality);
        EXPECT_DOUBLE_EQ(response.dampingQuality, w0 / (2.0 * delta));
        for (const PowerPoint& point : response.points)
            ASSERT_LE(point.drive, response.peakPower * (1.0 + 1e-12)) << point.frequency;
    }
}

// In the steady state of the damper nothing is stored over a period: the
// drive's power, from the load's lag alone, equals what both frictions
// take, from the two amplitudes.
TEST(MeanPower, DamperDeliversWhatBothFrictionsTake)
{
    for (const double damperFriction : {0.0, 0.2, 3.0}) {
        Parameters p;
        p.damperFriction = damperFriction;
        const Oscillator o = DescribeOscillator(p, DynamicDamper);
        const PowerResponse response = ComputePowerResponse(o);
        ASSERT_EQ(response.kind, PowerKind::Finite);
        for (const PowerPoint& point : response.points) {
            const double taken = point.loadFriction + point.damperFriction;
            ASSERT_NEAR(point.drive, taken, 1e-9 * std::max(taken, 1e-12)) << point.frequency;
            if (damperFriction == 0.0) {
                ASSERT_EQ(point.damperFriction, 0.0);
            }
        }
        EXPECT_GT(response.width, 0.0);
        EXPECT_LT(response.lowerHalfPower, response.peakFrequency);
        EXPECT_GT(response.upperHalfPower, response.peakFrequency);
        EXPECT_NEAR(MeanPowerAt(o, response.lowerHalfPower).drive, response.peakPower / 2.0, 1e-9 * response.peakPower);
        EXPECT_NEAR(MeanPowerAt(o, response.upperHalfPower).drive, response.peakPower / 2.0, 1e-9 * response.peakPower);
    }
}

TEST(MeanPower, WithoutFrictionOrDriveThereIsNoFinitePeak)
{
    const PowerResponse undamped = ComputePowerResponse(DescribeOscillator(Parameters{}, Driven));
    EXPECT_EQ(undamped.kind, PowerKind::UnboundedAtResonance);
    ASSERT_FALSE(undamped.points.empty());
    for (const PowerPoint& point : undamped.points)
        EXPECT_EQ(point.drive, 0.0) << point.frequency;
    EXPECT_TRUE(std::isnan(undamped.peakPower));
    EXPECT_TRUE(std::isnan(undamped.width));
    EXPECT_TRUE(std::isnan(undamped.widthQuality));
    for (const SystemType system : {Free, Damped}) {
        const PowerResponse none = ComputePowerResponse(DescribeOscillator(Parameters{}, system));
        EXPECT_EQ(none.kind, PowerKind::None);
        EXPECT_TRUE(none.points.empty());
    }
}

// The steady state's energy and power against the run's own, long after the
// transient: the mean of E over whole drive periods, and the work they took
// per unit time.
TEST(SteadyEnergy, AgreesWithTheRunOnceTheTransientHasDied)
{
    struct SteadyCase {
        const char* name;
        SystemType system;
        double drive;
        double damperFriction;
        double tolerance;
    };
    // A drive period of 6.28 s holds 628 samples of 0.01 exactly.
    const double w = 2.0 * M_PI / 6.28;
    for (const SteadyCase& c : {SteadyCase{"below resonance", DrivenDamped, w, 0.0, 1e-6},
                                SteadyCase{"at resonance", DrivenDamped, std::sqrt(2.0), 0.0, 1e-5},
                                SteadyCase{"damper", DynamicDamper, w, 0.8, 2e-3}}) {
        SCOPED_TRACE(c.name);
        Parameters p;
        p.friction = 1.0;
        p.driveFrequency = c.drive;
        p.damperFriction = c.damperFriction;
        const RunResult run = ComputeRun(p, {c.system, 0.01, 200.0, DiagramKind::Amplitude});
        const RunEnergy energy = ComputeRunEnergy(run);
        const double period = 2.0 * M_PI / c.drive;
        const double from = 200.0 - 10.0 * period - 0.5;
        const double to = from + 10.0 * period;
        // Trapezoid mean of E over [from, to], and W at both ends, between samples.
        double integral = 0.0;
        double workFrom = 0.0, workTo = 0.0;
        for (std::size_t i = 1; i < energy.samples.size(); ++i) {
            const EnergySample& a = energy.samples[i - 1];
            const EnergySample& b = energy.samples[i];
            const auto at = [&](double t, double ea, double eb) { return ea + (eb - ea) * (t - a.time) / (b.time - a.time); };
            const double lo = std::max(a.time, from);
            const double hi = std::min(b.time, to);
            if (hi > lo)
                integral += (hi - lo) * (at(lo, a.Total(), b.Total()) + at(hi, a.Total(), b.Total())) / 2.0;
            if (a.time <= from && from < b.time)
                workFrom = at(from, a.driveWork, b.driveWork);
            if (a.time <= to && to < b.time)
                workTo = at(to, a.driveWork, b.driveWork);
        }
        const SteadyEnergy steady = SteadyEnergyAt(run.oscillator, c.drive);
        EXPECT_NEAR(integral / (to - from), steady.stored, c.tolerance * steady.stored);
        EXPECT_NEAR((workTo - workFrom) / (to - from), steady.meanPower, 2e-3 * steady.meanPower);
        EXPECT_NEAR(steady.quality, c.drive * steady.stored / steady.meanPower, 1e-12 * steady.quality);
    }
    // At resonance the energy's quality is the damping's.
    const Oscillator o = DescribeOscillator(With(1.0, 4.0, 0.5), DrivenDamped);
    EXPECT_NEAR(SteadyEnergyAt(o, 2.0).quality, 2.0 / (2.0 * 0.25), 1e-12);
    EXPECT_TRUE(std::isnan(SteadyEnergyAt(DescribeOscillator(Parameters{}, Damped), 1.0).quality));
    const SteadyEnergy undamped = SteadyEnergyAt(DescribeOscillator(With(1.0, 1.0, 0.0), Driven), 1.0);
    EXPECT_TRUE(std::isnan(undamped.stored) && std::isnan(undamped.meanPower) && std::isnan(undamped.quality));
}

} // namespace
