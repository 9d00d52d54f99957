/*
 * Turns a computed run into CSV text for export. RunCsv writes the motion samples and DiagramCsv
 * writes one diagram's series, and both build their rows through AppendRow, so AppendExactNumber
 * formats every number. Driven single-mass runs store no velocity, so DrivenVelocity rebuilds it
 * at each sample time from the oscillator and the parameters. The energy and power tables are
 * recomputed from the run rather than read from it. Each writer returns an empty string when it
 * has nothing to give, and otherwise writes its header line first, naming one column for each
 * value in its rows.
 */
#include "core/run_csv.h"

#include <cmath>
#include <initializer_list>
#include <limits>

#include "core/free_motion.h"
#include "core/mean_power.h"
#include "core/number_format.h"
#include "core/run_energy.h"
#include "core/system_table.h"

namespace resotron {

namespace {

// Commas go only between values and a newline ends the row, so an empty list yields a bare
// newline.
void AppendRow(std::string& out, std::initializer_list<double> values)
{
    bool first = true;
    for (const double v : values) {
        if (!first)
            out += ',';
        AppendExactNumber(out, v);
        first = false;
    }
    out += '\n';
}

// Position and velocity of a driven single-mass load at t, from the same
// closed forms the run was sampled from.
class DrivenVelocity {
public:
    // m_natural is first built from a zero start and replaced at the end of the body, once the
    // steady part it must leave room for is known.
    DrivenVelocity(const Parameters& p, const RunResult& run)
        : m_w(p.driveFrequency),
          m_h(run.oscillator.forcePerMass),
          m_natural(run.oscillator, 0.0, 0.0)
    {
        const double w0 = run.oscillator.naturalFrequency;
        if (run.system == SystemType::Driven) {
            // As the closed form decides it: at resonance the forced part
            // grows as h·t·sin(ωt)/(2ω) and starts at rest.
            m_resonant = !(std::fabs(w0 - m_w) > 1e-8);
            m_cosine = m_resonant ? 0.0 : m_h / (w0 * w0 - m_w * m_w);
        } else {
            // For the damped driven load the steady state comes from the transfer function: Re K
            // multiplies cos ωt and −Im K multiplies sin ωt.
            const Oscillator::Complex k = run.oscillator.TransferFunction(m_w);
            m_cosine = k.re;
            m_sine = -k.im;
        }
        // The steady part has x = m_cosine and v = ω·m_sine at t = 0, so the free motion starts
        // from what is left of the run's initial position and velocity, and the sum still meets
        // them. At resonance both are zero and the free part takes the whole start.
        m_natural = FreeMotion(run.oscillator, p.initialPosition - m_cosine, p.initialVelocity - m_w * m_sine);
    }

    double At(double t) const
    {
        double x = 0.0;
        double v = 0.0;
        m_natural.Evaluate(t, x, v);
        const double c = std::cos(m_w * t);
        const double s = std::sin(m_w * t);
        // The derivative of h·t·sin ωt/(2ω), added to the free motion's velocity.
        if (m_resonant)
            return v + m_h * s / (2.0 * m_w) + m_h * t * c / 2.0;
        // The derivative of m_cosine·cos ωt + m_sine·sin ωt, added to the free motion's velocity.
        return v + m_w * (m_sine * c - m_cosine * s);
    }

private:
    double m_w;
    double m_h;
    bool m_resonant = false;
    // The steady state m_cosine·cos ωt + m_sine·sin ωt.
    double m_cosine = 0.0;
    double m_sine = 0.0;
    FreeMotion m_natural;
};

std::string SingleMassCsv(const RunResult& run, const Parameters& p)
{
    const bool driven = Describe(run.system).driven;
    std::string out = driven ? "t_s,x_m,natural_m,forced_m,v_m_per_s,F_N\n" : "t_s,x_m,v_m_per_s\n";
    const int count = run.load.Count();
    // Undriven rows stop at whichever of the load and portrait series is shorter.
    if (!driven) {
        // The phase portrait holds (x, v) at the load's samples.
        for (int i = 0; i < count && i < run.diagram.Count(); ++i)
            AppendRow(out, {run.load[i].first, run.load[i].second, run.diagram[i].second});
        return out;
    }
    const DrivenVelocity velocity(p, run);
    // The natural and forced series are read at the load's indices, so they must hold at least as
    // many samples as the load.
    for (int i = 0; i < count; ++i) {
        const double t = run.load[i].first;
        AppendRow(out, {t, run.load[i].second, run.natural[i].second, run.forced[i].second, velocity.At(t),
                        p.forceAmplitude * std::cos(p.driveFrequency * t)});
    }
    return out;
}

std::string DamperCsv(const RunResult& run, const Parameters& p)
{
    const int count = run.FrameCount();
    // A run that did not record the velocity at every frame has no v column
    // to give, and no velocity is made up.
    if (run.loadVelocity.Count() < count)
        return {};
    std::string out = "t_s,x_m,v_m_per_s,F_N,y_m\n";
    for (int i = 0; i < count; ++i) {
        const double t = run.load[i].first;
        AppendRow(out, {t, run.load[i].second, run.loadVelocity[i].second,
                        p.forceAmplitude * std::cos(p.driveFrequency * t), run.damper[i].second});
    }
    return out;
}

std::string EnergyCsv(const RunEnergy& energy)
{
    if (energy.samples.empty())
        return {};
    std::string out = "t_s,kinetic_J,potential_J,total_J,drive_work_J,dissipated_J\n";
    for (const EnergySample& s : energy.samples)
        AppendRow(out, {s.time, s.kinetic, s.potential, s.Total(), s.driveWork, s.dissipated});
    return out;
}

// The damper's load and damper burn the drive's power between them.
std::string PowerCsv(const PowerResponse& power, bool damper)
{
    if (power.points.empty())
        return {};
    std::string out = damper ? "omega_rad_per_s,power_W,load_friction_W,damper_friction_W\n" : "omega_rad_per_s,power_W\n";
    for (const PowerPoint& p : power.points) {
        if (damper)
            AppendRow(out, {p.frequency, p.drive, p.loadFriction, p.damperFriction});
        else
            AppendRow(out, {p.frequency, p.drive});
    }
    return out;
}

} // namespace

std::string RunCsv(const RunResult& run, const Parameters& p)
{
    if (run.load.Empty())
        return {};
    // Every other system with motion goes to SingleMassCsv, which takes the drive flag from the
    // system's description.
    if (run.system == SystemType::DynamicDamper)
        return DamperCsv(run, p);
    return SingleMassCsv(run, p);
}

std::string DiagramCsv(const RunResult& run, DiagramKind kind)
{
    const SystemDescription& description = Describe(run.system);
    if (!description.Offers(kind))
        return {};
    // Energy and power are computed afresh from the run on each call rather than read from a
    // stored series.
    if (kind == DiagramKind::Energy)
        return EnergyCsv(ComputeRunEnergy(run));
    if (kind == DiagramKind::Power)
        return PowerCsv(ComputePowerResponse(run.oscillator), description.scene == SceneKind::Damper);
    const bool portrait = kind == DiagramKind::PhasePortrait;
    const Series& series = run.Diagram(kind);
    if (series.Empty())
        return {};
    if (portrait) {
        std::string out = "x_m,v_m_per_s\n";
        for (int i = 0; i < series.Count(); ++i)
            AppendRow(out, {series[i].first, series[i].second});
        return out;
    }
    // Amplitude and phase share this loop: any kind other than amplitude that reaches it gets the
    // phase header.
    if (kind != DiagramKind::Nyquist) {
        std::string out = kind == DiagramKind::Amplitude ? "omega_rad_per_s,amplitude_m\n" : "omega_rad_per_s,phase_rad\n";
        for (int i = 0; i < series.Count(); ++i)
            AppendRow(out, {series[i].first, series[i].second});
        return out;
    }
    // 1/K = (ω₀² − ω² + 2iδω)/h gives back the frequency of each point:
    // ω = h·Im(1/K)/(2δ) = −h·Im K/(2δ·|K|²).
    const double h = run.oscillator.forcePerMass;
    const double delta = run.oscillator.dampingFactor;
    std::string out = "re_m,im_m,omega_rad_per_s\n";
    for (int i = 0; i < series.Count(); ++i) {
        const double re = series[i].first;
        const double im = series[i].second;
        const double norm = re * re + im * im;
        // For example, h = 1, ω₀ = 1, δ = 0.5 at ω = 1 gives K = −i, so re = 0, im = −1, norm = 1
        // and w = −1·(−1)/(2·0.5·1) = 1. A point at the origin has norm 0 and is written as
        // infinity.
        const double w = norm == 0.0 ? std::numeric_limits<double>::infinity() : -h * im / (2.0 * delta * norm);
        AppendRow(out, {re, im, w});
    }
    return out;
}

} // namespace resotron
