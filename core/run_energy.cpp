#include "core/run_energy.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstddef>

#include "core/free_motion.h"
#include "core/phasor_sequence.h"

namespace resotron {

namespace {

// A running sum that keeps the low bits each addition drops: W and D sum
// tens of thousands of interval integrals and may end thousands of times
// larger than the energy their difference balances.
class CompensatedSum {
public:
    void Add(double value)
    {
        const double y = value - m_carry;
        const double t = m_sum + y;
        m_carry = (t - m_sum) - y;
        m_sum = t;
    }
    double Value() const { return m_sum; }

private:
    double m_sum = 0.0;
    double m_carry = 0.0;
};

// Nodes and weights on [0, 1]: `pieces` equal parts of `order`-point
// Gauss–Legendre each.
struct Quadrature {
    std::vector<double> offsets;
    std::vector<double> weights;
};

void AddGaussLegendre(int order, double from, double width, Quadrature& rule)
{
    // Roots of P_order by Newton's method from Chebyshev's estimates.
    for (int i = 0; i < order; ++i) {
        double z = std::cos(M_PI * (i + 0.75) / (order + 0.5));
        double derivative = 1.0;
        for (int iteration = 0; iteration < 100; ++iteration) {
            double p0 = 1.0;
            double p1 = 0.0;
            for (int j = 1; j <= order; ++j) {
                const double p2 = p1;
                p1 = p0;
                p0 = ((2.0 * j - 1.0) * z * p1 - (j - 1.0) * p2) / j;
            }
            derivative = order * (z * p0 - p1) / (z * z - 1.0);
            const double previous = z;
            z = previous - p0 / derivative;
            if (std::fabs(z - previous) <= 1e-16)
                break;
        }
        rule.offsets.push_back(from + width * (1.0 - z) / 2.0);
        rule.weights.push_back(width / ((1.0 - z * z) * derivative * derivative));
    }
}

// The rule whose error on e^{s·t} over an interval, |s|·length ≤ reach,
// lies below the rounding: (reach)^{2n}·(n!)⁴ / ((2n + 1)·((2n)!)³) relative
// for n points, the remainder of Gauss–Legendre.
Quadrature RuleFor(double reach)
{
    constexpr int kMostNodes = 8;
    constexpr double kBound = 1e-15;
    int pieces = 1;
    int order = 0;
    while (order == 0) {
        const double x = reach / pieces;
        double factorial = 1.0;  // n!
        double doubleFactorial = 1.0;  // (2n)!
        for (int n = 1; n <= kMostNodes; ++n) {
            factorial *= n;
            doubleFactorial *= (2.0 * n - 1.0) * (2.0 * n);
            const double bound = std::pow(x, 2.0 * n) * std::pow(factorial, 4.0) /
                                 ((2.0 * n + 1.0) * std::pow(doubleFactorial, 3.0));
            if (n >= 2 && bound <= kBound) {
                order = n;
                break;
            }
        }
        if (order == 0)
            pieces *= 2;
    }
    Quadrature rule;
    for (int piece = 0; piece < pieces; ++piece)
        AddGaussLegendre(order, static_cast<double>(piece) / pieces, 1.0 / pieces, rule);
    return rule;
}

// What a single mass is made of: the free motion left over from the start,
// and the drive's part.
struct SingleMassMotion {
    double mass = 0.0;
    double stiffness = 0.0;
    double friction = 0.0;
    double force = 0.0;  // F₀; 0 without a drive
    double drive = 0.0;  // ω
    FreeMotion natural;
    // The steady state Ap·cos ωt + Bp·sin ωt: the damped load's, and the
    // undamped load's away from resonance.
    bool steady = false;
    double ap = 0.0;
    double bp = 0.0;
    // The undamped load's forced part from rest near resonance,
    // h·(cos ωt − cos ω₀t)/(ω₀² − ω²), as (h/2Σ)·sin Σt·sin(Δt)/Δ with
    // Σ = (ω + ω₀)/2, Δ = (ω − ω₀)/2: no cancellation of huge terms beside
    // resonance, t·sin ω₀t/(2ω₀) at it. Δ·t stays below 1 over the run, and
    // sin(Δt)/Δ is evaluated directly: a phasor's rounding divided by a tiny
    // Δ would swamp it.
    bool beat = false;
    double sum = 0.0;
    double half = 0.0;  // Δ
    double scale = 0.0;  // h/(2Σ)
};

SingleMassMotion DescribeMotion(const RunResult& run)
{
    const Oscillator& o = run.oscillator;
    const Parameters& p = o.parameters;
    const double w0 = o.naturalFrequency;
    const double w = p.driveFrequency;
    const double h = o.forcePerMass;
    const auto make = [&](double x0, double v0) {
        SingleMassMotion m{.natural = FreeMotion(o, x0, v0)};
        m.mass = p.mass;
        m.stiffness = p.stiffness;
        m.friction = o.LoadFriction();
        m.force = h * p.mass;
        m.drive = w;
        return m;
    };
    if (h == 0.0)
        return make(p.initialPosition, p.initialVelocity);
    // The undamped load far enough from resonance that its steady amplitude
    // h/(ω₀² − ω²) is at most about the swing the run reaches: the steady
    // form costs less than the beat and loses nothing to cancellation.
    const bool beatsSlowly = o.dampingFactor == 0.0 && !(std::fabs(w - w0) / 2.0 * run.endTime >= 1.0);
    if (!beatsSlowly) {
        const Oscillator::Complex k = o.TransferFunction(w);
        SingleMassMotion m = make(p.initialPosition - k.re, p.initialVelocity + w * k.im);
        m.steady = true;
        m.ap = k.re;
        m.bp = -k.im;
        return m;
    }
    SingleMassMotion m = make(p.initialPosition, p.initialVelocity);
    m.beat = true;
    m.sum = (w + w0) / 2.0;
    m.half = (w - w0) / 2.0;
    m.scale = h / (2.0 * m.sum);
    return m;
}

// The drive's part of a single mass: none, the damped load's steady state,
// the undamped load's beat.
enum class Drive { None, Steady, Beat };

// The exponentials the motion is made of, e^{s·t} at one time: the free
// motion's (under-damped e^{(−δ+iν)t}; over-damped e^{λ₁t} and e^{λ₂t};
// critical e^{−δt}), the drive's e^{iωt}, the beat's e^{iΣt}.
struct Phasors {
    double firstRe = 0.0, firstIm = 0.0;
    double second = 0.0;
    double driveRe = 0.0, driveIm = 0.0;
    double sumRe = 0.0, sumIm = 0.0;

    // Each multiplied by the same exponential of `turn`: the values a fixed
    // time later. Only those the drive's part uses.
    template <Drive kDrive>
    Phasors Turned(const Phasors& turn) const
    {
        Phasors p;
        p.firstRe = firstRe * turn.firstRe - firstIm * turn.firstIm;
        p.firstIm = firstRe * turn.firstIm + firstIm * turn.firstRe;
        p.second = second * turn.second;
        if constexpr (kDrive != Drive::None) {
            p.driveRe = driveRe * turn.driveRe - driveIm * turn.driveIm;
            p.driveIm = driveRe * turn.driveIm + driveIm * turn.driveRe;
        }
        if constexpr (kDrive == Drive::Beat) {
            p.sumRe = sumRe * turn.sumRe - sumIm * turn.sumIm;
            p.sumIm = sumRe * turn.sumIm + sumIm * turn.sumRe;
        }
        return p;
    }
};

using Regime = FreeMotion::Regime;

// The exponents of Phasors' members, (σ, ω) for e^{(σ+iω)t}.
struct Exponents {
    double firstSigma = 0.0, firstOmega = 0.0;
    double second = 0.0;
    double drive = 0.0, sum = 0.0;

    explicit Exponents(const SingleMassMotion& m)
    {
        const FreeMotion& n = m.natural;
        switch (n.regime()) {
        case Regime::UnderDamped:
            firstSigma = -n.delta();
            firstOmega = n.dampedFrequency();
            break;
        case Regime::OverDamped:
            firstSigma = n.lambda1();
            second = n.lambda2();
            break;
        case Regime::Critical:
            firstSigma = -n.delta();
            break;
        }
        drive = m.drive;
        sum = m.sum;
    }

    Phasors At(double t) const
    {
        Phasors p;
        const double e = std::exp(firstSigma * t);
        p.firstRe = e * std::cos(firstOmega * t);
        p.firstIm = e * std::sin(firstOmega * t);
        p.second = std::exp(second * t);
        p.driveRe = std::cos(drive * t);
        p.driveIm = std::sin(drive * t);
        p.sumRe = std::cos(sum * t);
        p.sumIm = std::sin(sum * t);
        return p;
    }
};

// The exponentials at increasing sample times, by PhasorSequence's
// recurrences (reseeded, so their rounding stays near 1e-13).
class SamplePhasors {
public:
    explicit SamplePhasors(const Exponents& e)
        : m_first(e.firstSigma, e.firstOmega), m_second(e.second, 0.0), m_drive(0.0, e.drive), m_sum(0.0, e.sum)
    {
    }
    template <Drive kDrive>
    Phasors At(double t, double gap, bool overDamped)
    {
        Phasors p;
        m_first.Advance(t, gap);
        p.firstRe = m_first.Re();
        p.firstIm = m_first.Im();
        if (overDamped) {
            m_second.Advance(t, gap);
            p.second = m_second.Re();
        }
        if constexpr (kDrive != Drive::None) {
            m_drive.Advance(t, gap);
            p.driveRe = m_drive.Re();
            p.driveIm = m_drive.Im();
        }
        if constexpr (kDrive == Drive::Beat) {
            m_sum.Advance(t, gap);
            p.sumRe = m_sum.Re();
            p.sumIm = m_sum.Im();
        }
        return p;
    }

private:
    PhasorSequence m_first, m_second, m_drive, m_sum;
};

// x, v and the drive's force at t from the exponentials there. Inline: the
// nodes discard x.
template <Drive kDrive>
inline void Evaluate(const SingleMassMotion& m, const Phasors& p, double t, double& x, double& v, double& force)
{
    const FreeMotion& n = m.natural;
    const double a = n.a();
    const double b = n.b();
    const double delta = n.delta();
    switch (n.regime()) {
    case Regime::UnderDamped: {
        const double nu = n.dampedFrequency();
        x = a * p.firstRe + b * p.firstIm;
        v = (b * nu - a * delta) * p.firstRe - (a * nu + b * delta) * p.firstIm;
        break;
    }
    case Regime::OverDamped:
        x = a * p.firstRe + b * p.second;
        v = a * n.lambda1() * p.firstRe + b * n.lambda2() * p.second;
        break;
    case Regime::Critical:
        x = p.firstRe * (a + b * t);
        v = p.firstRe * (b - delta * a - delta * b * t);
        break;
    }
    force = 0.0;
    if constexpr (kDrive == Drive::None)
        return;
    force = m.force * p.driveRe;
    if constexpr (kDrive == Drive::Steady) {
        x += m.ap * p.driveRe + m.bp * p.driveIm;
        v += m.drive * (m.bp * p.driveRe - m.ap * p.driveIm);
    } else {
        double beat = t;  // sin(Δt)/Δ
        double beatCosine = 1.0;
        if (m.half != 0.0) {
            beat = std::sin(m.half * t) / m.half;
            beatCosine = std::cos(m.half * t);
        }
        x += m.scale * p.sumIm * beat;
        v += m.scale * (m.sum * p.sumRe * beat + p.sumIm * beatCosine);
    }
}

template <Drive kDrive>
void SingleMassEnergy(const RunResult& run, const SingleMassMotion& motion, RunEnergy& out)
{
    const int count = run.load.Count();
    const double step = count > 1 ? run.load[1].first - run.load[0].first : 0.0;
    const Oscillator& o = run.oscillator;
    // The fastest e^{s·t} of v: the free motion's largest root, the drive, the beat's Σ.
    const double delta = o.dampingFactor;
    const double w0 = o.naturalFrequency;
    const double rootSpread = std::sqrt(std::fabs(delta * delta - w0 * w0));
    const double rate = std::max({delta + rootSpread, std::fabs(motion.drive), std::fabs(motion.sum)});
    // v² and F·v move twice as fast as v.
    const bool flows = motion.friction > 0.0 || motion.force != 0.0;
    const Quadrature rule = flows ? RuleFor(2.0 * rate * step) : Quadrature{};
    const Exponents exponents(motion);
    // Each node's exponentials from the sample's by one product: the
    // samples lie a whole step apart up to the rounding of their times.
    std::vector<Phasors> turns;
    for (const double offset : rule.offsets)
        turns.push_back(exponents.At(offset * step));

    SamplePhasors phasors(exponents);
    const bool overDamped = motion.natural.regime() == Regime::OverDamped;
    CompensatedSum work;
    CompensatedSum loss;
    out.samples.resize(static_cast<std::size_t>(count));
    Phasors previous;
    double x = 0.0, v = 0.0, force = 0.0;
    for (int i = 0; i < count; ++i) {
        const double t = run.load[i].first;
        if (i > 0 && flows) {
            const double from = run.load[i - 1].first;
            const double length = t - from;
            double intervalWork = 0.0;
            double intervalLoss = 0.0;
            for (std::size_t k = 0; k < turns.size(); ++k) {
                Evaluate<kDrive>(motion, previous.Turned<kDrive>(turns[k]), from + rule.offsets[k] * step, x, v, force);
                intervalWork += rule.weights[k] * force * v;
                intervalLoss += rule.weights[k] * v * v;
            }
            work.Add(intervalWork * length);
            loss.Add(motion.friction * intervalLoss * length);
        }
        previous = phasors.At<kDrive>(t, step, overDamped);
        Evaluate<kDrive>(motion, previous, t, x, v, force);
        out.samples[static_cast<std::size_t>(i)] = {t, 0.5 * motion.mass * v * v, 0.5 * motion.stiffness * x * x,
                                                    work.Value(), loss.Value()};
    }
}

using Complex = std::complex<double>;

// ∫₀^L e^{z·τ} dτ = (e^{zL} − 1)/z, by its series where zL is small and the
// difference would cancel.
Complex IntervalIntegral(Complex z, double length)
{
    const Complex u = z * length;
    if (std::abs(u) < 0.1) {
        // Σ u^k/(k+1)!: the 14th term is below 1e-24.
        Complex sum = 0.0;
        Complex term = 1.0;
        for (int k = 0; k < 14; ++k) {
            sum += term;
            term *= u / static_cast<double>(k + 2);
        }
        return sum * length;
    }
    return (std::exp(u) - 1.0) / z;
}

// The under-damped load, free or with the damped load's steady state:
// v = Re(N·e^{st}) + Re(M·e^{iωt}) and F = F₀·Re e^{iωt}, so v² and F·v are
// sums of exponentials whose integrals over a sample interval are exact.
// With P = e^{st} and Q = e^{iωt} at the interval's start, each integral is
// a few products of P and Q with constants: cheaper than quadrature nodes,
// and exact to rounding however fast the motion.
template <Drive kDrive>
void ExactUnderDampedEnergy(const RunResult& run, const SingleMassMotion& motion, RunEnergy& out)
{
    const FreeMotion& n = motion.natural;
    const int count = run.load.Count();
    const double step = count > 1 ? run.load[1].first - run.load[0].first : 0.0;
    const Complex s(-n.delta(), n.dampedFrequency());
    const Complex nat = Complex(n.a(), -n.b()) * s;  // N
    const double w = motion.drive;
    const Complex forced = kDrive == Drive::Steady ? Complex(w * motion.bp, w * motion.ap) : Complex(0.0);  // M
    const Complex iw(0.0, w);
    const double half = 0.5;
    // ∫v²: ½Re(N²P²·Φ(2s)) + ½|N|²|P|²·Φ(2σ) + Re(NM·PQ·Φ(s+iω)) + Re(NM̄·PQ̄·Φ(s−iω))
    //      + ½Re(M²Q²·Φ(2iω)) + ½|M|²·L.
    const Complex lossPP = half * nat * nat * IntervalIntegral(2.0 * s, step);
    const double lossNorm = half * std::norm(nat) * IntervalIntegral(2.0 * s.real(), step).real();
    const Complex lossPQ = nat * forced * IntervalIntegral(s + iw, step);
    const Complex lossPQbar = nat * std::conj(forced) * IntervalIntegral(s - iw, step);
    const Complex lossQQ = half * forced * forced * IntervalIntegral(2.0 * iw, step);
    const double lossConstant = half * std::norm(forced) * step;
    // ∫F·v: ½F₀·(Re(N·PQ·Φ(s+iω)) + Re(N·PQ̄·Φ(s−iω)) + Re(M·Q²·Φ(2iω)) + Re M·L).
    const double f = half * motion.force;
    const Complex workPQ = f * nat * IntervalIntegral(s + iw, step);
    const Complex workPQbar = f * nat * IntervalIntegral(s - iw, step);
    const Complex workQQ = f * forced * IntervalIntegral(2.0 * iw, step);
    const double workConstant = f * forced.real() * step;
    const auto re = [](Complex c, double zRe, double zIm) { return c.real() * zRe - c.imag() * zIm; };

    const Exponents exponents(motion);
    SamplePhasors phasors(exponents);
    const bool flows = motion.friction > 0.0 || motion.force != 0.0;
    CompensatedSum work;
    CompensatedSum loss;
    out.samples.resize(static_cast<std::size_t>(count));
    Phasors previous;
    double x = 0.0, v = 0.0, force = 0.0;
    for (int i = 0; i < count; ++i) {
        const double t = run.load[i].first;
        if (i > 0 && flows) {
            const double pr = previous.firstRe, pi = previous.firstIm;
            const double ppRe = pr * pr - pi * pi, ppIm = 2.0 * pr * pi;
            double intervalLoss = re(lossPP, ppRe, ppIm) + lossNorm * (pr * pr + pi * pi);
            if constexpr (kDrive == Drive::Steady) {
                const double qr = previous.driveRe, qi = previous.driveIm;
                const double pqRe = pr * qr - pi * qi, pqIm = pr * qi + pi * qr;
                const double pqbRe = pr * qr + pi * qi, pqbIm = pi * qr - pr * qi;
                const double qqRe = qr * qr - qi * qi, qqIm = 2.0 * qr * qi;
                intervalLoss += re(lossPQ, pqRe, pqIm) + re(lossPQbar, pqbRe, pqbIm) + re(lossQQ, qqRe, qqIm) +
                                lossConstant;
                work.Add(re(workPQ, pqRe, pqIm) + re(workPQbar, pqbRe, pqbIm) + re(workQQ, qqRe, qqIm) +
                         workConstant);
            }
            loss.Add(motion.friction * intervalLoss);
        }
        previous = phasors.At<kDrive>(t, step, false);
        Evaluate<kDrive>(motion, previous, t, x, v, force);
        out.samples[static_cast<std::size_t>(i)] = {t, 0.5 * motion.mass * v * v, 0.5 * motion.stiffness * x * x,
                                                    work.Value(), loss.Value()};
    }
}

void DamperEnergy(const RunResult& run, RunEnergy& out)
{
    const Parameters& p = run.oscillator.parameters;
    const int count = std::min({run.load.Count(), run.loadVelocity.Count(), run.damper.Count(),
                                run.damperVelocity.Count(), run.driveWork.Count(), run.dissipated.Count()});
    out.samples.resize(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        const double x1 = run.load[i].second;
        const double v1 = run.loadVelocity[i].second;
        const double x2 = run.damper[i].second;
        const double v2 = run.damperVelocity[i].second;
        const double stretch = x2 - x1;
        out.samples[static_cast<std::size_t>(i)] = {
            run.load[i].first, 0.5 * p.mass * v1 * v1 + 0.5 * p.damperMass * v2 * v2,
            0.5 * p.stiffness * x1 * x1 + 0.5 * p.damperStiffness * stretch * stretch, run.driveWork[i].second,
            run.dissipated[i].second};
    }
}

} // namespace

double RunEnergy::LargestEnergy() const
{
    double largest = 0.0;
    for (const EnergySample& s : samples)
        largest = std::max(largest, s.Total());
    return largest;
}

double RunEnergy::Residual(int i) const
{
    const EnergySample& s = samples[static_cast<std::size_t>(i)];
    return s.Total() - samples.front().Total() - (s.driveWork - s.dissipated);
}

double RunEnergy::LargestResidual() const
{
    double largest = 0.0;
    for (int i = 0; i < static_cast<int>(samples.size()); ++i)
        largest = std::max(largest, std::fabs(Residual(i)));
    return largest;
}

void ComputeRunEnergy(const RunResult& run, RunEnergy& out)
{
    out.samples.clear();
    switch (run.system) {
    case SystemType::None:
        return;
    case SystemType::Free:
    case SystemType::Damped:
    case SystemType::Driven:
    case SystemType::DrivenDamped: {
        const SingleMassMotion motion = DescribeMotion(run);
        const bool underDamped = motion.natural.regime() == Regime::UnderDamped;
        if (underDamped && motion.steady)
            ExactUnderDampedEnergy<Drive::Steady>(run, motion, out);
        else if (underDamped && !motion.beat)
            ExactUnderDampedEnergy<Drive::None>(run, motion, out);
        else if (motion.steady)
            SingleMassEnergy<Drive::Steady>(run, motion, out);
        else if (motion.beat)
            SingleMassEnergy<Drive::Beat>(run, motion, out);
        else
            SingleMassEnergy<Drive::None>(run, motion, out);
        return;
    }
    case SystemType::DynamicDamper:
        DamperEnergy(run, out);
        return;
    }
}

RunEnergy ComputeRunEnergy(const RunResult& run)
{
    RunEnergy energy;
    ComputeRunEnergy(run, energy);
    return energy;
}

} // namespace resotron
