// Independent checks of the physics: the recorded motion must agree with a
// fine fixed-step RK4 integration of the equations of motion, and a driven
// system must settle to the amplitude that its frequency response predicts.
#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <functional>
#include <numbers>

#include "model_fixture.h"

namespace {

template <std::size_t N>
using State = std::array<double, N>;

template <std::size_t N>
using Equations = std::function<State<N>(double t, const State<N>& y)>;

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
    while (t < until) {
        const double h = std::min(dt, until - t);
        y = Rk4Step(f, t, y, h);
        t += h;
    }
}

// m·x″ + c·x′ + k·x = F₀·cos(ωt) with the parameters of the model state.
Equations<2> SingleMass(double friction, double force)
{
    const double m = g_mass, k = g_stiffness, w = g_driveFrequency;
    return [=](double t, const State<2>& y) {
        return State<2>{y[1], (force * std::cos(w * t) - friction * y[1] - k * y[0]) / m};
    };
}

Equations<4> Damper()
{
    const double m = g_mass, k = g_stiffness, c = g_friction, f0 = g_forceAmplitude, w = g_driveFrequency;
    const double m2 = g_damperMass, k2 = g_damperStiffness, c2 = g_damperFriction;
    return [=](double t, const State<4>& y) {
        return State<4>{y[1], (f0 * std::cos(w * t) - c * y[1] - (k + k2) * y[0] + k2 * y[2]) / m, y[3],
                        (k2 * (y[0] - y[2]) - c2 * y[3]) / m2};
    };
}

class PhysicsTest : public ModelTest {};

struct SingleMassCase {
    const char* name;
    int type;
    Oscillator oscillator;
};

const SingleMassCase kSingleMassCases[] = {
    {"type 1 defaults", 1, {}},
    {"type 1 stiff", 1, {0.1, 10, 0, -7, 40}},
    {"type 2 under-damped", 2, {}},
    {"type 2 over-damped", 2, {0.5, 1, 3, 5, 3}},
    {"type 2 over-damped, opposite velocity", 2, {0.5, 1, 3, 5, -30}},
    {"type 2 critical", 2, {0.5, 2, 2, -3, 4}},
    {"type 3 off resonance", 3, {1, 4, 0, 5, 3, 3, 1}},
    {"type 3 resonance", 3, {1, 4, 0, 5, 3, 3, 2}},
    {"type 3 resonance, still start", 3, {0.5, 2, 0, 0, 0.5, 10, 2}},
    {"type 3 fast drive", 3, {0.5, 1, 0, -1, 2, 50, 7}},
    {"type 4 under-damped", 4, {}},
    {"type 4 over-damped", 4, {0.5, 1, 3, 5, 3, 3, 1}},
    {"type 4 over-damped, driven hard", 4, {0.5, 1, 3, -2, 10, 40, 2.5}},
    {"type 4 critical", 4, {0.5, 2, 2, 1, -6, 3, 2}},
    {"type 4 light damping", 4, {2, 3, 0.05, 0, 1, 5, 1.2}},
};

TEST_F(PhysicsTest, ClosedFormsSatisfyTheirEquationAndInitialState)
{
    for (const SingleMassCase& c : kSingleMassCases) {
        SCOPED_TRACE(c.name);
        c.oscillator.Store();
        Run(c.type);
        const bool damped = c.type == 2 || c.type == 4;
        const bool driven = c.type >= 3;
        const Equations<2> f = SingleMass(damped ? g_friction : 0.0, driven ? g_forceAmplitude : 0.0);

        double t = 0.0;
        State<2> y{g_initialPosition, g_initialVelocity};
        double scale = 1.0;
        for (int i = 0; i < g_seriesLoad.Count(); ++i)
            scale = std::max(scale, std::fabs(g_seriesLoad[i].second));
        for (int i = 0; i < g_seriesLoad.Count(); ++i) {
            Advance(f, t, y, g_seriesLoad[i].first, 1e-3);
            ASSERT_NEAR(g_seriesLoad[i].second, y[0], 1e-7 * scale) << "t " << t;
            if (!driven) {  // the phase portrait carries the velocity
                ASSERT_NEAR(g_seriesDiagram[i].second, y[1], 1e-7 * scale * g_naturalFrequency) << "t " << t;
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
        ApplyModelDefaults();
        g_diagramKind = 1;
        g_damperMass = c.damperMass;
        g_damperFriction = c.damperFriction;
        g_friction = c.friction;
        Run(5, 0.05);
        const Equations<4> f = Damper();
        // The entered state is the state at t = 0.01.
        double t = 0.01;
        State<4> y{g_initialPosition, g_initialVelocity, g_damperInitialPosition, g_damperInitialVelocity};
        for (int i = 1; i < g_seriesLoad.Count(); ++i) {
            Advance(f, t, y, g_seriesLoad[i].first, 1e-3);
            ASSERT_NEAR(g_seriesLoad[i].second, y[0], 1e-4) << "t " << t;
            ASSERT_NEAR(g_seriesNatural[i].second, y[2], 1e-4) << "t " << t;
        }
    }
}

// The largest |x| over the last three drive periods of the recorded load.
double LateAmplitude(double driveFrequency)
{
    const double from = g_totalTime - 3.0 * 2.0 * std::numbers::pi / driveFrequency;
    double peak = 0.0;
    for (int i = 0; i < g_seriesLoad.Count(); ++i)
        if (g_seriesLoad[i].first >= from)
            peak = std::max(peak, std::fabs(g_seriesLoad[i].second));
    return peak;
}

TEST_F(PhysicsTest, Type4SettlesToTheAmplitudeResponse)
{
    const Oscillator cases[] = {{}, {2, 3, 0.2, 0, 1, 5}, {0.1, 10, 10, 1, 1, 20}};
    for (const Oscillator& o : cases) {
        o.Store();
        Run(4);
        const Series response = g_seriesAmplitudeResponse;
        // Below, near and above the natural frequency (index 50 is ω₀).
        for (const int index : {20, 50, 51, 90, 140}) {
            const double w = response[index].first;
            if (w < 0.1)
                continue;
            SCOPED_TRACE(testing::Message() << "m " << o.mass << " w " << w);
            g_driveFrequency = w;
            g_totalTime = 400;
            Run(4, 0.01);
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
        ApplyModelDefaults();
        g_diagramKind = 1;
        g_damperMass = c.damperMass;
        g_damperFriction = c.damperFriction;
        Run(5);
        const Series response = g_seriesDiagram;
        // Index 50 is the damper's own frequency √(k₂/m₂).
        for (const int index : {20, 50, 100, 170, 400}) {
            const double w = response[index].first;
            SCOPED_TRACE(testing::Message() << "m2 " << c.damperMass << " w " << w);
            g_driveFrequency = w;
            g_totalTime = 400;
            Run(5, 0.01);
            EXPECT_NEAR(LateAmplitude(w), response[index].second, 2e-3 * response[index].second + 1e-5);
        }
    }
}

} // namespace
