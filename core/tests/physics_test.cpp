// Independent checks of the physics: the recorded motion must agree with a
// fine fixed-step RK4 integration of the equations of motion, and a driven
// system must settle to the amplitude that its frequency response predicts.
#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <functional>
#include <numbers>

#include "core/tests/model_fixture.h"

using namespace resotron;

namespace {

// A fixed-size state vector: position and velocity for each mass.
template <std::size_t N>
using State = std::array<double, N>;

template <std::size_t N>
using Equations = std::function<State<N>(double t, const State<N>& y)>;

// The classic fourth-order Runge–Kutta step: four slopes at the start, twice at the midpoint, and
// at the end, weighted 1, 2, 2, 1.
template <std::size_t N>
State<N> Rk4Step(const Equations<N>& f, double t, const State<N>& y, double h)
{
    auto add = [](const State<N>& a, const State<N>& b, double s) {
        State<N> r;
        for (std::size_t i = 0; i < N; ++i)
            r[i] = a[i] + s * b[i];
        return r;
    };
    const State<N> k1 = f(t, y);
    const State<N> k2 = f(t + h / 2, add(y, k1, h / 2));
    const State<N> k3 = f(t + h / 2, add(y, k2, h / 2));
    const State<N> k4 = f(t + h, add(y, k3, h));
    State<N> r;
    for (std::size_t i = 0; i < N; ++i)
        r[i] = y[i] + h / 6 * (k1[i] + 2 * k2[i] + 2 * k3[i] + k4[i]);
    return r;
}

// Integrates from (t, y) up to exactly `until` in steps of at most dt.
template <std::size_t N>
void Advance(const Equations<N>& f, double& t, State<N>& y, double until, double dt)
{
    // The last step is shortened to until − t so t lands on until. If t is already at or past
    // until, nothing is done.
    while (t < until) {
        // For example, with dt = 1e-3, going from 0.05 to 0.1 takes about 50 full steps; the last
        // step is cut short only if rounding of t leaves a remainder.
        const double h = std::min(dt, until - t);
        y = Rk4Step(f, t, y, h);
        t += h;
    }
}

// m·x″ + c·x′ + k·x = F₀·cos(ωt) with the mass, stiffness and drive frequency of p.
Equations<2> SingleMass(const Parameters& p, double friction, double force)
{
    const double m = p.mass, k = p.stiffness, w = p.driveFrequency;
    return [=](double t, const State<2>& y) {
        // y[0] is position and y[1] is velocity. Friction and force come in as arguments so that
        // undamped or undriven forms can pass 0.
        return State<2>{y[1], (force * std::cos(w * t) - friction * y[1] - k * y[0]) / m};
    };
}

Equations<4> Damper(const Parameters& p)
{
    const double m = p.mass, k = p.stiffness, c = p.friction, f0 = p.forceAmplitude, w = p.driveFrequency;
    const double m2 = p.damperMass, k2 = p.damperStiffness, c2 = p.damperFriction;
    return [=](double t, const State<4>& y) {
        // The state is (x, x′, y, y′). The load feels its own spring k plus the damper spring k₂
        // through x − y; the damper feels k₂·(x − y) less its friction c₂·y′, and both are divided
        // by its own mass m₂.
        return State<4>{y[1], (f0 * std::cos(w * t) - c * y[1] - (k + k2) * y[0] + k2 * y[2]) / m, y[3],
                        (k2 * (y[0] - y[2]) - c2 * y[3]) / m2};
    };
}

using enum SystemType;

class PhysicsTest : public ModelTest {
protected:
    // The largest |x| over the last three drive periods of the recorded load.
    double LateAmplitude(double driveFrequency) const
    {
        // The window starts three drive periods before the end. For example, ω = 1 with totalTime
        // 400 gives a start time of about 400 − 18.85 = 381.15.
        const double from = settings.totalTime - 3.0 * 2.0 * std::numbers::pi / driveFrequency;
        double peak = 0.0;
        for (int i = 0; i < result.load.Count(); ++i)
            if (result.load[i].first >= from)
                peak = std::max(peak, std::fabs(result.load[i].second));
        return peak;
    }
};

struct SingleMassCase {
    const char* name;
    SystemType type;
    LoadCase oscillator;
};

// Empty braces keep LoadCase's defaults. StoreInto copies each case into params before the run.
const SingleMassCase kSingleMassCases[] = {
    {"free defaults", Free, {}},
    {"free stiff", Free, {0.1, 10, 0, -7, 40}},
    {"damped under-damped", Damped, {}},
    {"damped over-damped", Damped, {0.5, 1, 3, 5, 3}},
    {"damped over-damped, opposite velocity", Damped, {0.5, 1, 3, 5, -30}},
    {"damped critical", Damped, {0.5, 2, 2, -3, 4}},
    {"driven off resonance", Driven, {1, 4, 0, 5, 3, 3, 1}},
    {"driven resonance", Driven, {1, 4, 0, 5, 3, 3, 2}},
    {"driven resonance, still start", Driven, {0.5, 2, 0, 0, 0.5, 10, 2}},
    {"driven fast drive", Driven, {0.5, 1, 0, -1, 2, 50, 7}},
    {"driven damped under-damped", DrivenDamped, {}},
    {"driven damped over-damped", DrivenDamped, {0.5, 1, 3, 5, 3, 3, 1}},
    {"driven damped over-damped, driven hard", DrivenDamped, {0.5, 1, 3, -2, 10, 40, 2.5}},
    {"driven damped critical", DrivenDamped, {0.5, 2, 2, 1, -6, 3, 2}},
    {"driven damped light damping", DrivenDamped, {2, 3, 0.05, 0, 1, 5, 1.2}},
};

TEST_F(PhysicsTest, ClosedFormsSatisfyTheirEquationAndInitialState)
{
    for (const SingleMassCase& c : kSingleMassCases) {
        SCOPED_TRACE(c.name);
        c.oscillator.StoreInto(params);
        Run(c.type);
        const bool damped = c.type == Damped || c.type == DrivenDamped;
        const bool driven = c.type == Driven || c.type == DrivenDamped;
        // Friction and force are zeroed for forms that lack them, so one equation serves all four
        // single-mass forms.
        const Equations<2> f = SingleMass(params, damped ? params.friction : 0.0, driven ? params.forceAmplitude : 0.0);

        double t = 0.0;
        State<2> y{params.initialPosition, params.initialVelocity};
        // The scale is at least 1, so the tolerance 1e-7·scale never drops below 1e-7 for small
        // motions.
        double scale = 1.0;
        for (int i = 0; i < result.load.Count(); ++i)
            scale = std::max(scale, std::fabs(result.load[i].second));
        for (int i = 0; i < result.load.Count(); ++i) {
            // Integration runs on from the previous sample without restarting, so any drift
            // accumulates over the whole run.
            Advance(f, t, y, result.load[i].first, 1e-3);
            ASSERT_NEAR(result.load[i].second, y[0], 1e-7 * scale) << "t " << t;
            if (!driven) {  // the phase portrait carries the velocity
                // Velocity is roughly ω₀ times position in size, so its tolerance is scaled by the
                // natural frequency.
                ASSERT_NEAR(result.diagram[i].second, y[1], 1e-7 * scale * result.oscillator.naturalFrequency) << "t " << t;
            }
        }
    }
}

TEST_F(PhysicsTest, DamperRunFollowsItsEquations)
{
    struct Case {
        double damperMass, damperFriction, friction;
    };
    // Damper friction with a damper mass other than 1 is where a friction
    // force not divided by the mass would show.
    const Case cases[] = {{2, 0, 0.3}, {2, 0.5, 0.3}, {0.5, 2, 1}, {5, 10, 0.01}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "m2 " << c.damperMass << " c2 " << c.damperFriction);
        // params is reset for each case, so one case's damper values never carry into the next.
        params = Parameters{};
        params.damperMass = c.damperMass;
        params.damperFriction = c.damperFriction;
        params.friction = c.friction;
        Run(DynamicDamper, 0.05);
        const Equations<4> f = Damper(params);
        // The entered state is the state at t = 0.01.
        double t = 0.01;
        State<4> y{params.initialPosition, params.initialVelocity, params.damperInitialPosition, params.damperInitialVelocity};
        // Comparison starts at index 1, the first sample after the entered state at 0.01. The
        // looser 1e-4 tolerance allows for the run's own integration error.
        for (int i = 1; i < result.load.Count(); ++i) {
            Advance(f, t, y, result.load[i].first, 1e-3);
            ASSERT_NEAR(result.load[i].second, y[0], 1e-4) << "t " << t;
            ASSERT_NEAR(result.damper[i].second, y[2], 1e-4) << "t " << t;
        }
    }
}

// The index of the point of a characteristic nearest to frequency w.
int NearestPoint(const Series& series, double w)
{
    // The strict < keeps the earlier of two equally near points.
    int nearest = 0;
    for (int i = 1; i < series.Count(); ++i)
        if (std::fabs(series[i].first - w) < std::fabs(series[nearest].first - w))
            nearest = i;
    return nearest;
}

TEST_F(PhysicsTest, DrivenDampedLoadSettlesToTheAmplitudeResponse)
{
    const LoadCase cases[] = {{}, {2, 3, 0.2, 0, 1, 5}, {0.1, 10, 10, 1, 1, 20}};
    for (const LoadCase& o : cases) {
        o.StoreInto(params);
        Run(DrivenDamped);
        const Series response = result.amplitudeResponse;
        const double w0 = result.oscillator.naturalFrequency;
        // Below, near and above the natural frequency: the drawn points
        // nearest to these.
        for (const double near : {0.4 * w0, w0, 1.02 * w0, 1.8 * w0, 2.8 * w0}) {
            const int index = NearestPoint(response, near);
            const double w = response[index].first;
            // Frequencies below 0.1 are skipped; a small natural frequency makes 0.4·ω₀ fall
            // there.
            if (w < 0.1)
                continue;
            SCOPED_TRACE(testing::Message() << "m " << o.mass << " w " << w);
            params.driveFrequency = w;
            // The long run lets the transient die away before the last three periods that
            // LateAmplitude reads.
            settings.totalTime = 400;
            Run(DrivenDamped, 0.01);
            EXPECT_NEAR(LateAmplitude(w), response[index].second, 1e-3 * response[index].second);
        }
    }
}

TEST_F(PhysicsTest, DamperLoadSettlesToTheAmplitudeResponse)
{
    struct Case {
        double damperMass, damperFriction;
    };
    const Case cases[] = {{2, 0.5}, {0.5, 0.2}};
    for (const Case& c : cases) {
        params = Parameters{};
        params.damperMass = c.damperMass;
        params.damperFriction = c.damperFriction;
        Run(DynamicDamper);
        // For the damper, the diagram series holds (frequency, amplitude) pairs.
        const Series response = result.diagram;
        // About the damper's own frequency ν = √(k₂/m₂), the drawn points
        // nearest to these.
        const double nu = std::sqrt(params.damperStiffness / params.damperMass);
        for (const double near : {0.4 * nu, nu, 2 * nu, 3.4 * nu, 8 * nu}) {
            const int index = NearestPoint(response, near);
            const double w = response[index].first;
            SCOPED_TRACE(testing::Message() << "m2 " << c.damperMass << " w " << w);
            params.driveFrequency = w;
            settings.totalTime = 400;
            Run(DynamicDamper, 0.01);
            // The absolute 1e-5 term keeps the test from demanding an impossible relative
            // precision at frequencies where the load's amplitude is tiny.
            EXPECT_NEAR(LateAmplitude(w), response[index].second, 2e-3 * response[index].second + 1e-5);
        }
    }
}

} // namespace
