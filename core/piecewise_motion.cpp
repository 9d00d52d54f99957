/*
 * Computes an oscillator's motion across instants where live parameters change, each change
 * opening a segment that starts from the current state. PiecewiseMotion holds one segment at a
 * time. For systems 1–4 that is a closed-form forced part plus a FreeMotion natural part; for the
 * damper it is an integrated state stepped by MersonStep, with the forced part subtracted when
 * asked. StartSegment must run after m_parameters, m_start and m_startPhase are set, since it
 * rebuilds the oscillator, the forced coefficients, the envelope's modes and the settling time.
 * ComputeRunWithChanges, SettlingsOfRun, DrivePhaseAt and ComputeRunQuantitiesWithChanges all
 * replay the same time-sorted changes.
 */
#include "core/piecewise_motion.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>
#include <vector>

#include "core/compute_run.h"
#include "core/damper_response.h"
#include "core/damper_run.h"
#include "core/merson.h"
#include "core/motion_measurement.h"
#include "core/parameter_catalogue.h"
#include "core/sample_times.h"

namespace resotron {

namespace {

using Complex = std::complex<double>;

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// The whole run takes the damper's entered state as its state at 0.01 s.
constexpr double kDamperStart = 0.01;
// The samples of the damper's run lie more than this apart, as the whole run's.
constexpr double kDamperSampleSpacing = 0.01;
// Settled: the transient's envelope below this share of the steady amplitude.
constexpr double kSettledShare = 0.01;


// Solves Σⱼ c_j·columns[j] = rhs for n ≤ 4 unknowns by elimination with
// partial pivoting; false when the columns are (nearly) dependent, as at a
// double root.
bool SolveModes(std::array<std::array<Complex, 4>, 4> a, std::array<Complex, 4> rhs, int n, std::array<Complex, 4>& c)
{
    // a[row][column]
    double scale = 0.0;
    // The scale is the largest entry's magnitude, so the pivot test below is relative to the
    // matrix's own size.
    for (int r = 0; r < n; ++r)
        for (int k = 0; k < n; ++k)
            scale = std::max(scale, std::abs(a[r][k]));
    for (int k = 0; k < n; ++k) {
        int pivot = k;
        for (int r = k + 1; r < n; ++r)
            if (std::abs(a[r][k]) > std::abs(a[pivot][k]))
                pivot = r;
        // A pivot at or below 1e-10 of the scale, or a NaN one that fails the comparison, returns
        // false before c is written.
        if (!(std::abs(a[pivot][k]) > 1e-10 * scale))
            return false;
        // The rows of a and rhs swap together; both are copies, so the caller's columns stay as
        // given.
        std::swap(a[k], a[pivot]);
        std::swap(rhs[k], rhs[pivot]);
        for (int r = k + 1; r < n; ++r) {
            const Complex f = a[r][k] / a[k][k];
            for (int j = k; j < n; ++j)
                a[r][j] -= f * a[k][j];
            rhs[r] -= f * rhs[k];
        }
    }
    for (int k = n - 1; k >= 0; --k) {
        Complex sum = rhs[k];
        for (int j = k + 1; j < n; ++j)
            sum -= a[k][j] * c[j];
        c[k] = sum / a[k][k];
    }
    return true;
}

} // namespace

// m_natural starts from an empty Oscillator and is replaced by StartSegment for systems 1–4; the
// damper branch never sets or reads it.
PiecewiseMotion::PiecewiseMotion(SystemType system, const Parameters& p, double maxStep)
    : m_system(system), m_maxStep(maxStep), m_parameters(p), m_natural(Oscillator{}, 0.0, 0.0)
{
    m_y = {p.initialPosition, p.initialVelocity, p.damperInitialPosition, p.damperInitialVelocity};
    // The first damper step tries 0.1 s, or the run's step if that is smaller.
    m_step = std::min(0.1, maxStep);
    StartSegment(p.initialPosition, p.initialVelocity);
}

double PiecewiseMotion::DrivePhase() const
{
    // θ = θ₀ + ω·(t − t₀) of the segment in force; fmod keeps the sign of its argument, so a
    // negative result is shifted into [0, 2π).
    const double phase = std::fmod(m_startPhase + m_parameters.driveFrequency * (m_time - m_start), kTwoPi);
    return phase < 0.0 ? phase + kTwoPi : phase;
}

void PiecewiseMotion::Forced(double t, double& x, double& v) const
{
    const double w = m_parameters.driveFrequency;
    const double tau = t - m_start;
    const double theta = m_startPhase + w * tau;
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    // With g = F/(2ω), x = g·τ·sin θ and v is its derivative; both are zero at τ = 0, so the
    // natural part takes the whole starting state.
    if (m_resonant) {
        const double g = m_oscillator.forcePerMass / (2.0 * w);
        x = g * tau * s;
        v = g * (s + w * tau * c);
        return;
    }
    // The derivative of a·cos θ + b·sin θ with θ′ = ω, where a and b are set once per segment by
    // StartSegment.
    x = m_forcedCos * c + m_forcedSin * s;
    v = w * (m_forcedSin * c - m_forcedCos * s);
}

void PiecewiseMotion::DamperForced(double t, double* y) const
{
    const double w = m_parameters.driveFrequency;
    // The steady amplitudes turn with e^{iθ}: the position is Re(A·e^{iθ}), and its rate
    // Re(iω·A·e^{iθ}) = −ω·Im(A·e^{iθ}) is the velocity.
    const Complex turn = std::polar(1.0, m_startPhase + w * (t - m_start));
    const Complex load = m_steadyLoad * turn;
    const Complex damper = m_steadyDamper * turn;
    y[0] = load.real();
    y[1] = -w * load.imag();
    y[2] = damper.real();
    y[3] = -w * damper.imag();
}

MotionState PiecewiseMotion::State() const
{
    MotionState s;
    s.time = m_time;
    if (m_system == SystemType::DynamicDamper) {
        double forced[4];
        DamperForced(m_time, forced);
        s.position = m_y[0];
        s.velocity = m_y[1];
        s.damperPosition = m_y[2];
        s.damperVelocity = m_y[3];
        s.forced = forced[0];
        s.natural = m_y[0] - forced[0];
        return s;
    }
    double xf = 0.0, vf = 0.0, xn = 0.0, vn = 0.0;
    Forced(m_time, xf, vf);
    m_natural.Evaluate(m_time - m_start, xn, vn);
    s.position = xn + xf;
    s.velocity = vn + vf;
    s.natural = xn;
    s.forced = xf;
    return s;
}

void PiecewiseMotion::StartSegment(double x, double v)
{
    const Parameters& p = m_parameters;
    // The oscillator is rebuilt from the parameters in force, which is where a changed friction,
    // force or frequency takes effect.
    m_oscillator = DescribeOscillator(p, m_system);
    const double w = p.driveFrequency;
    const double h = m_oscillator.forcePerMass;

    // The load's natural part at the change, and the columns of its modes:
    // (1, λ) for a single mass, (1, λ, ρ, λρ) with the damper's share ρ.
    std::array<Complex, 4> natural{};
    std::array<Complex, 4> roots{};
    int n = 0;
    if (m_system == SystemType::DynamicDamper) {
        // The natural part is the integrated state less the forced part at m_time; m_time equals
        // m_start whenever a segment begins.
        const auto all = DamperNaturalRoots(p);
        n = 4;
        std::copy(all.begin(), all.end(), roots.begin());
        const DamperSteadyState steady = DamperSteadyStateAt(p, w);
        m_steadyLoad = steady.load;
        m_steadyDamper = steady.damper;
        double forced[4];
        DamperForced(m_time, forced);
        for (std::size_t i = 0; i < 4; ++i)
            natural[i] = m_y[i] - forced[i];
    } else {
        // A conjugate pair for an oscillating mode, one real root otherwise.
        for (const NaturalMode& mode : m_oscillator.NaturalModes()) {
            roots[static_cast<std::size_t>(n++)] = {-mode.decay, mode.frequency};
            if (mode.frequency > 0.0)
                roots[static_cast<std::size_t>(n++)] = {-mode.decay, -mode.frequency};
        }
        m_resonant = false;
        m_forcedCos = m_forcedSin = 0.0;
        if (h != 0.0) {
            // An undamped mass driven within kResonanceTolerance of its natural frequency switches
            // Forced to the growing resonant form.
            if (m_oscillator.dampingFactor == 0.0 && !(std::fabs(m_oscillator.naturalFrequency - w) > kResonanceTolerance)) {
                m_resonant = true;
            } else {
                // Re(K(iω)·e^{iθ}) = a·cos θ + b·sin θ.
                const Oscillator::Complex k = m_oscillator.TransferFunction(w);
                // Re(K·e^{iθ}) = Re K·cos θ − Im K·sin θ, hence b = −Im K.
                m_forcedCos = k.re;
                m_forcedSin = -k.im;
            }
        }
        double xf = 0.0, vf = 0.0;
        // Forced reads m_resonant and the coefficients, so it must come after them. The natural
        // part is then the start state minus the forced part at τ = 0.
        Forced(m_start, xf, vf);
        m_natural = FreeMotion(m_oscillator, x - xf, v - vf);
        natural[0] = x - xf;
        natural[1] = v - vf;
    }

    // The envelope: the magnitude of each mode's load part at the change.
    std::array<std::array<Complex, 4>, 4> columns{};
    // Column j is mode j's contribution per unit weight. e^{λτ} has rate λ, and the damper mass
    // moves by the share ρ of the load's motion.
    for (int j = 0; j < n; ++j) {
        const Complex lambda = roots[static_cast<std::size_t>(j)];
        columns[0][static_cast<std::size_t>(j)] = 1.0;
        columns[1][static_cast<std::size_t>(j)] = lambda;
        if (n == 4) {
            const Complex share = p.damperStiffness / (p.damperMass * lambda * lambda + p.damperFriction * lambda + p.damperStiffness);
            columns[2][static_cast<std::size_t>(j)] = share;
            columns[3][static_cast<std::size_t>(j)] = lambda * share;
        }
    }
    std::array<Complex, 4> weights{};
    m_critical = false;
    m_modeCount = n;
    // With the weights c_j solved, |Σ c_j·e^{λ_jτ}| ≤ Σ |c_j|·e^{−δ_jτ}, so each |c_j| and δ_j =
    // −Re λ_j is kept.
    if (SolveModes(columns, natural, n, weights)) {
        for (std::size_t j = 0; j < static_cast<std::size_t>(n); ++j) {
            m_modeDecay[j] = -roots[j].real();
            m_modeWeight[j] = std::abs(weights[j]);
        }
    } else if (n == 2) {
        // A double root −δ: (a + b·τ)·e^{−δτ} with a = x, b = δx + v.
        const double delta = -roots[0].real();
        m_critical = true;
        m_modeCount = 1;
        m_modeDecay[0] = delta;
        // The natural state of a single mass is real, so a and b use the real parts.
        m_modeWeight[0] = std::abs(natural[0].real());
        m_criticalSlope = std::abs(delta * natural[0].real() + natural[1].real());
    } else {
        // Coinciding modes of the damper: a bound from the slowest mode and
        // the largest swing the natural state holds.
        double slowest = std::numeric_limits<double>::infinity();
        double size = 0.0;
        for (std::size_t j = 0; j < 4; ++j) {
            slowest = std::min(slowest, -roots[j].real());
            size = std::max(size, std::abs(roots[j]));
        }
        m_modeCount = 1;
        m_modeDecay[0] = slowest;
        m_modeWeight[0] = 2.0 * (std::abs(natural[0]) + std::abs(natural[1]) / std::max(size, 1e-12));
    }

    // When the envelope falls below the share of the steady amplitude (of
    // its own start without a drive).
    m_settling = {};
    // The {} reset leaves the outcome at Never. It stays Never when the slowest decay is zero,
    // negative, infinite or NaN.
    m_settling.changeTime = m_start;
    double slowest = std::numeric_limits<double>::infinity();
    for (int j = 0; j < m_modeCount; ++j)
        slowest = std::min(slowest, m_modeDecay[static_cast<std::size_t>(j)]);
    if (!(slowest > 0.0) || !std::isfinite(slowest))
        return;
    // Without a drive the reference is the envelope at the change, so the target is 1 % of the
    // transient's own starting size.
    const double steady = h != 0.0 ? std::abs(m_oscillator.LoadResponse(w)) : TransientEnvelope(m_start);
    const double target = kSettledShare * steady;
    const auto envelope = [this](double tau) { return TransientEnvelope(m_start + tau); };
    m_settling.outcome = Settling::Outcome::Settles;
    m_settling.time = m_start;
    if (envelope(0.0) <= target)
        return;
    // Doubling from one slowest time constant until the envelope is at or below the target gives
    // the bracket's upper end; 2000 doublings bound the loop.
    double hi = 1.0 / slowest;
    for (int i = 0; i < 2000 && envelope(hi) > target; ++i)
        hi *= 2.0;
    // A sum of decaying exponentials falls all the way; the critical one
    // rises first: the last grid point above the target brackets the crossing.
    constexpr int kGrid = 512;
    // Take one mode of weight 1, decay 1 and target 0.01. hi doubles 1, 2, 4, 8, since e^{−8} is
    // the first value below. The grid step is then 1/64, the last point above is i = 294 (τ ≈
    // 4.594), and bisection runs on [294/64, 295/64] towards ln 100 ≈ 4.605.
    double lo = 0.0;
    for (int i = kGrid - 1; i >= 0; --i) {
        const double tau = hi * i / kGrid;
        if (envelope(tau) > target) {
            lo = tau;
            hi = hi * (i + 1) / kGrid;
            break;
        }
    }
    // Bisection stops at a relative width of 1e-12 or after 200 halvings. lo stays above the
    // target and hi below it, and hi, the settled side, is reported.
    for (int i = 0; i < 200 && hi - lo > 1e-12 * hi; ++i) {
        const double mid = 0.5 * (lo + hi);
        (envelope(mid) > target ? lo : hi) = mid;
    }
    m_settling.time = m_start + hi;
}

double PiecewiseMotion::TransientEnvelope(double t) const
{
    const double tau = t - m_start;
    // This rises at first when |b| > δ·|a|, then falls.
    if (m_critical)
        return (m_modeWeight[0] + m_criticalSlope * tau) * std::exp(-m_modeDecay[0] * tau);
    double sum = 0.0;
    for (std::size_t j = 0; j < static_cast<std::size_t>(m_modeCount); ++j)
        sum += m_modeWeight[j] * std::exp(-m_modeDecay[j] * tau);
    return sum;
}

double PiecewiseMotion::AdvanceStep(double limit)
{
    if (!(limit > m_time))
        return m_time;
    if (m_system != SystemType::DynamicDamper) {
        // The closed forms evaluate at any time, so the time jumps to the limit; an infinite limit
        // leaves it unchanged.
        if (std::isfinite(limit))
            m_time = limit;
        return m_time;
    }
    // Before 0.01 s the damper holds its entered state, so the time moves without integrating.
    if (m_time < kDamperStart) {
        m_time = std::min(limit, kDamperStart);
        return m_time;
    }
    const double trial = std::min(m_step, limit - m_time);
    const bool cut = trial < m_step;
    double next = trial;
    // The equations carry the segment's start and phase, so the drive inside the step follows the
    // generator's θ.
    DamperEquations equations(m_parameters, m_start, m_startPhase);
    const double taken = MersonStep(equations, m_y.data(), next, m_time);
    // When the full cut step was taken, the time is set to the limit itself rather than m_time +
    // taken, so it lands exactly on the change or target time. m_step is kept, because the short
    // step was not the integration's own choice.
    if (cut && taken == trial) {
        // The step the integration chose stays for after the cut.
        m_time = limit;
    } else {
        m_time += taken;
        // next, as MersonStep leaves it, becomes the step to try next, capped by the run's step.
        m_step = std::min(next, m_maxStep);
    }
    return m_time;
}

void PiecewiseMotion::AdvanceTo(double t)
{
    // The damper's finite steps would never reach an infinite t.
    if (!std::isfinite(t))
        return;
    while (m_time < t)
        AdvanceStep(t);
}

void PiecewiseMotion::Change(const Parameters& p)
{
    // The generator's phase runs on from where the old frequency took it.
    const double phase = DrivePhase();
    const MotionState now = State();
    // Only the catalogue's live members are copied, by pointer to member; mass, stiffness and
    // initial state in p are ignored.
    for (const ParameterEntry& entry : ParameterCatalogue())
        if (IsLiveParameter(entry.member))
            m_parameters.*entry.member = p.*entry.member;
    // m_y is untouched, so the damper's integrated state carries over into the new segment.
    m_start = m_time;
    m_startPhase = phase;
    StartSegment(now.position, now.velocity);
}

namespace {

std::vector<ParameterChange> InTimeOrder(std::span<const ParameterChange> changes)
{
    // The stable sort keeps changes of equal time in their given order, so the later one in the
    // list wins.
    std::vector<ParameterChange> sorted(changes.begin(), changes.end());
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const ParameterChange& a, const ParameterChange& b) { return a.time < b.time; });
    return sorted;
}

} // namespace

void ComputeRunWithChanges(const Parameters& parameters, const RunSettings& settings,
                           std::span<const ParameterChange> changes, RunResult& result)
{
    ClearRun(result);
    result.system = settings.system;
    if (settings.system == SystemType::None)
        return;
    const std::vector<ParameterChange> sorted = InTimeOrder(changes);
    std::size_t next = 0;
    PiecewiseMotion motion(settings.system, parameters, settings.step);
    // Applies in order every change not after t, first advancing the motion to that change's own
    // time.
    const auto applyUpTo = [&](double t) {
        while (next < sorted.size() && sorted[next].time <= t) {
            motion.AdvanceTo(sorted[next].time);
            motion.Change(sorted[next].parameters);
            ++next;
        }
    };

    if (settings.system == SystemType::DynamicDamper) {
        // The whole run's sampling: a sample at the start of every step that
        // lies far enough from the last one.
        result.load.Append(0.0, parameters.initialPosition);
        result.loadVelocity.Append(0.0, parameters.initialVelocity);
        result.damper.Append(0.0, parameters.damperInitialPosition);
        applyUpTo(kDamperStart);
        motion.AdvanceTo(kDamperStart);
        double recorded = 0.0;
        if (kDamperStart <= settings.totalTime) {
            // The loop stops once a step ends after totalTime; that end is not recorded.
            do {
                const double tau = motion.Time();
                // The test is strict, so the step start at exactly 0.01 s is skipped and the next
                // sample comes more than 0.01 s after 0.
                if (recorded + kDamperSampleSpacing < tau) {
                    const MotionState s = motion.State();
                    result.load.Append(tau, s.position);
                    result.loadVelocity.Append(tau, s.velocity);
                    result.damper.Append(tau, s.damperPosition);
                    recorded = tau;
                }
                applyUpTo(tau);
                // Limiting the step to the next change's time keeps any step from straddling it.
                // With no changes left the limit is infinite and the step is the integration's
                // own.
                motion.AdvanceStep(next < sorted.size() ? sorted[next].time : std::numeric_limits<double>::infinity());
            } while (motion.Time() <= settings.totalTime);
        }
    } else {
        const SampleTimes times(settings.step, settings.totalTime);
        // Driven systems keep the natural and forced series; the others record the phase diagram
        // (position, velocity) instead.
        const bool driven = settings.system == SystemType::Driven || settings.system == SystemType::DrivenDamped;
        const std::size_t count = times.Count();
        for (Series* s : {&result.load, &result.diagram, &result.natural, &result.forced})
            s->Reserve(count);
        double time = 0.0;
        for (std::size_t i = 0; i < count; ++i) {
            time = times.At(i);
            applyUpTo(time);
            motion.AdvanceTo(time);
            const MotionState s = motion.State();
            result.load.Append(time, s.position);
            if (driven) {
                result.natural.Append(time, s.natural);
                result.forced.Append(time, s.forced);
            } else {
                result.diagram.Append(s.position, s.velocity);
            }
        }
        result.endTime = time;
    }
    result.oscillator = motion.oscillator();
    ComputeCharacteristics(settings, result);
}

RunResult ComputeRunWithChanges(const Parameters& parameters, const RunSettings& settings,
                                std::span<const ParameterChange> changes)
{
    RunResult result;
    ComputeRunWithChanges(parameters, settings, changes, result);
    return result;
}

std::vector<Settling> SettlingsOfRun(const Parameters& parameters, const RunSettings& settings,
                                     std::span<const ParameterChange> changes)
{
    PiecewiseMotion motion(settings.system, parameters, settings.step);
    // The first entry is the start's; each change then appends the settling its new segment
    // computed.
    std::vector<Settling> settlings{motion.settling()};
    for (const ParameterChange& change : InTimeOrder(changes)) {
        motion.AdvanceTo(change.time);
        motion.Change(change.parameters);
        settlings.push_back(motion.settling());
    }
    return settlings;
}

double DrivePhaseAt(const Parameters& parameters, std::span<const ParameterChange> changes, double t)
{
    // The phase integrates the piecewise frequency. For example, ω = 2 from 0 and a change to 3 at
    // t = 1 give 2·1 + 3·1 = 5 rad at t = 2. The sorted order lets the first later change end the
    // loop.
    double phase = 0.0;
    double from = 0.0;
    double w = parameters.driveFrequency;
    for (const ParameterChange& change : InTimeOrder(changes)) {
        if (change.time > t)
            break;
        phase += w * (change.time - from);
        from = change.time;
        w = change.parameters.driveFrequency;
    }
    return std::fmod(phase + w * (t - from), kTwoPi);
}

RunQuantities ComputeRunQuantitiesWithChanges(const Parameters& parameters, const RunResult& run,
                                              std::span<const ParameterChange> changes)
{
    if (changes.empty())
        return ComputeRunQuantities(parameters, run);
    const std::vector<ParameterChange> sorted = InTimeOrder(changes);
    const double last = sorted.back().time;
    // The run from the last change on, its times counted from there.
    RunResult segment;
    segment.system = run.system;
    segment.oscillator = run.oscillator;
    // Each series' points from the last change on are copied, their times shifted to start at 0.
    for (const auto& [whole, part] : {std::pair{&run.load, &segment.load}, {&run.loadVelocity, &segment.loadVelocity},
                                      {&run.natural, &segment.natural}, {&run.forced, &segment.forced},
                                      {&run.damper, &segment.damper}})
        for (int i = 0; i < whole->Count(); ++i)
            if ((*whole)[i].first >= last)
                part->Append((*whole)[i].first - last, (*whole)[i].second);
    RunQuantities quantities = ComputeRunQuantities(sorted.back().parameters, segment);
    // The fit's lag is against cos ωτ of the segment's own time; the
    // generator stood at θ when it began.
    double& lag = quantities.measured.phaseLag;
    // A non-finite lag is left as it is. Otherwise the generator's phase at the change is added
    // back, and LagInRange wraps the sum.
    if (std::isfinite(lag))
        lag = LagInRange(lag + DrivePhaseAt(parameters, sorted, last));
    // The settling time was measured on the segment's clock, so adding last returns it to the
    // run's.
    quantities.measured.settlingTime += last;
    return quantities;
}

} // namespace resotron
