#include "closed_forms.h"

#include <cmath>
#include <initializer_list>

#include "free_motion.h"
#include "model_state.h"

namespace {

// Room for the samples 0, step, ... up to the first past T.
void ReserveSamples(double step, std::initializer_list<Series*> series)
{
    const auto count = static_cast<std::size_t>(g_totalTime / step) + 3;
    for (Series* s : series)
        s->Reserve(count);
}

// Types 1 and 2 record the position over time and the phase portrait.
void SampleFreeMotion(const FreeMotion& motion, double step, double& time)
{
    ReserveSamples(step, {&g_seriesLoad, &g_seriesDiagram});
    time = 0.0;
    g_seriesLoad.Append(0.0, g_initialPosition);
    g_seriesDiagram.Append(g_initialPosition, g_initialVelocity);
    while (time <= g_totalTime) {
        time += step;
        double x = 0.0, v = 0.0;
        motion.Evaluate(time, x, v);
        g_seriesLoad.Append(time, x);
        g_seriesDiagram.Append(x, v);
    }
}

} // namespace

void ComputeType1(double step, double& time)
{
    const double w0 = std::sqrt(g_stiffness / g_mass);
    g_naturalFrequency = w0;
    // Without damping the free motion is A·cos(ω₀t) + B·sin(ω₀t), B = v₀/ω₀.
    SampleFreeMotion(FreeMotion(w0, 0.0, g_initialPosition, g_initialVelocity), step, time);
}

void ComputeType2(double step, double& time)
{
    const double w0 = std::sqrt(g_stiffness / g_mass);
    const double delta = g_friction / (2.0 * g_mass);
    g_naturalFrequency = w0;
    g_dampingFactor = delta;
    const FreeMotion motion(w0, delta, g_initialPosition, g_initialVelocity);
    g_dampedFrequency = motion.dampedFrequency();
    SampleFreeMotion(motion, step, time);
}

void ComputeType3(double step, double& time)
{
    const double w0 = std::sqrt(g_stiffness / g_mass);
    const double h = g_forceAmplitude / g_mass;
    const double w = g_driveFrequency;
    g_naturalFrequency = w0;
    g_forcePerMass = h;

    // At resonance the forced part grows linearly: h·t·sin(ωt)/(2ω), which
    // starts at 0 with zero velocity, so the natural part carries x₀ and v₀.
    const bool resonant = !(std::fabs(w0 - w) > 1e-8);
    const double p = resonant ? 0.0 : h / (w0 * w0 - w * w);
    const double a = g_initialPosition - p;
    const double b = g_initialVelocity / w0;

    ReserveSamples(step, {&g_seriesLoad, &g_seriesNatural, &g_seriesForced});
    time = 0.0;
    g_seriesNatural.Append(0.0, a);
    g_seriesForced.Append(0.0, p);
    g_seriesLoad.Append(0.0, g_initialPosition);
    while (time <= g_totalTime) {
        time += step;
        const double natural = a * std::cos(w0 * time) + b * std::sin(w0 * time);
        const double forced = resonant ? h * time * std::sin(w * time) / (2.0 * w) : p * std::cos(w * time);
        g_seriesNatural.Append(time, natural);
        g_seriesForced.Append(time, forced);
        g_seriesLoad.Append(time, natural + forced);
    }
}

void ComputeType4(double step, double& time)
{
    const double w0 = std::sqrt(g_stiffness / g_mass);
    const double delta = g_friction / (2.0 * g_mass);
    const double h = g_forceAmplitude / g_mass;
    const double w = g_driveFrequency;
    g_naturalFrequency = w0;
    g_dampingFactor = delta;
    g_forcePerMass = h;

    // Steady state Ap·cos(ωt) + Bp·sin(ωt); δ ≥ 0.0001 keeps D away from 0.
    const double detuning = w0 * w0 - w * w;
    const double d = detuning * detuning + 4.0 * delta * delta * w * w;
    const double bp = 2.0 * delta * h * w / d;
    const double ap = h * detuning / d;

    // The natural part is the free motion that makes up the difference
    // between the initial state and the steady state's at t = 0.
    const FreeMotion natural(w0, delta, g_initialPosition - ap, g_initialVelocity - w * bp);
    if (natural.regime() == FreeMotion::Regime::UnderDamped)
        g_dampedFrequency = natural.dampedFrequency();

    ReserveSamples(step, {&g_seriesLoad, &g_seriesNatural, &g_seriesForced});
    time = 0.0;
    g_seriesLoad.Append(0.0, g_initialPosition);
    g_seriesNatural.Append(0.0, g_initialPosition - ap);
    g_seriesForced.Append(0.0, ap);
    while (time <= g_totalTime) {
        time += step;
        const double forced = ap * std::cos(w * time) + bp * std::sin(w * time);
        const double n = natural.Position(time);
        g_seriesLoad.Append(time, forced + n);
        g_seriesNatural.Append(time, n);
        g_seriesForced.Append(time, forced);
    }
}
