#include "core/run_energy.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstddef>

#include "core/free_motion.h"
#include "core/phasor_sequence.h"

namespace resotron {

namespace {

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

using Complex = std::complex<double>;

// Re(c·z) for z = zRe + i·zIm.
inline double ReOf(Complex c, double zRe, double zIm) { return c.real() * zRe - c.imag() * zIm; }

// ∫₀ᵗ e^{zτ} dτ = (e^{zt} − 1)/z as a coefficient of e^{zt} − 1: the
// integral from the start read off the exponential at t alone.
Complex FromStart(Complex coefficient, Complex z) { return coefficient / z; }

// The under-damped load, free or with the damped load's steady state:
// v = Re(N·e^{st}) + Re(M·e^{iωt}) and F = F₀·Re e^{iωt}, so v² and F·v are
// sums of exponentials e^{zt} whose integrals from the start are exact:
// Re(C·(e^{zt} − 1)) plus a term in t. With P = e^{st} and Q = e^{iωt} at a
// sample, x and v are linear and W and D quadratic in (Re P, Im P, Re Q,
// Im Q) with constant coefficients: no running sum to carry from sample to
// sample, no rounding gathered over the run, however long and fast.
// Each C = c/z stays bounded: |z| ≥ δ where the friction c = 2mδ multiplies
// it, and |s − iω| ≥ |ω₀ − ω| ≥ 2/T where the steady form is used without
// friction.
struct QuadraticForm {
    // Of Pr², PrPi, Pi², PrQr, PrQi, PiQr, PiQi, Qr², QrQi, Qi²; for the
    // over-damped and critical loads, of the same products of their two
    // real parts u and w in place of Pr and Pi.
    double of[10] = {};
    double rate = 0.0;   // of t
    double start = 0.0;  // the form at t = 0, subtracted

    void AddSquareOfP(Complex c)  // Re(c·P²)
    {
        of[0] += c.real();
        of[2] -= c.real();
        of[1] -= 2.0 * c.imag();
    }
    void AddNormOfP(double c)  // c·|P|²
    {
        of[0] += c;
        of[2] += c;
    }
    void AddPQ(Complex c)  // Re(c·P·Q)
    {
        of[3] += c.real();
        of[6] -= c.real();
        of[4] -= c.imag();
        of[5] -= c.imag();
    }
    void AddPConjugateQ(Complex c)  // Re(c·P·Q̄)
    {
        of[3] += c.real();
        of[6] += c.real();
        of[5] -= c.imag();
        of[4] += c.imag();
    }
    void AddSquareOfQ(Complex c)  // Re(c·Q²)
    {
        of[7] += c.real();
        of[9] -= c.real();
        of[8] -= 2.0 * c.imag();
    }
    void AddUQ(Complex c)  // Re(c·u·Q)
    {
        of[3] += c.real();
        of[4] -= c.imag();
    }
    void AddWQ(Complex c)  // Re(c·w·Q)
    {
        of[5] += c.real();
        of[6] -= c.imag();
    }
    // The form is an antiderivative: the integral from the start is its
    // value less its value at the start, where Q = 1 and (Pr, Pi) or (u, w)
    // is `first`, `second`.
    void Close(double first, double second)
    {
        start = of[0] * first * first + of[1] * first * second + of[2] * second * second +
                (of[3] * first + of[5] * second) + of[7];
    }

    // Summed as a tree: a chain of ten dependent additions would cost more
    // than all the products.
    double At(const double (&m)[10], double t) const
    {
        const double p = (of[0] * m[0] + of[1] * m[1]) + of[2] * m[2];
        const double pq = (of[3] * m[3] + of[4] * m[4]) + (of[5] * m[5] + of[6] * m[6]);
        const double q = (of[7] * m[7] + of[8] * m[8]) + of[9] * m[9];
        return ((p + pq) + q) + (rate * t - start);
    }
};

template <Drive kDrive>
void ExactUnderDampedEnergy(const RunResult& run, const SingleMassMotion& motion, RunEnergy& out)
{
    const FreeMotion& n = motion.natural;
    const int count = run.load.Count();
    const double step = count > 1 ? run.load[1].first - run.load[0].first : 0.0;
    const Complex s(-n.delta(), n.dampedFrequency());
    const Complex shape(n.a(), -n.b());  // x's natural part is Re(shape·P)
    const Complex nat = shape * s;       // N
    const double w = motion.drive;
    const Complex forcedShape = kDrive == Drive::Steady ? Complex(motion.ap, -motion.bp) : Complex(0.0);
    const Complex iw(0.0, w);
    const Complex forced = forcedShape * iw;  // M
    // c·∫v² = c·[½Re(N²P²…) + ½|N|²|P|²… + Re(NM·PQ…) + Re(NM̄·PQ̄…) + ½Re(M²Q²…) + ½|M|²·t],
    // each … the exponential's integral from the start.
    const bool lossy = motion.friction > 0.0;
    const bool driven = kDrive == Drive::Steady && motion.force != 0.0;
    QuadraticForm loss;
    if (lossy) {
        const double c = motion.friction;
        loss.AddSquareOfP(FromStart(0.5 * c * nat * nat, 2.0 * s));
        loss.AddNormOfP(0.5 * c * std::norm(nat) / (2.0 * s.real()));
        if constexpr (kDrive == Drive::Steady) {
            loss.AddPQ(FromStart(c * nat * forced, s + iw));
            loss.AddPConjugateQ(FromStart(c * nat * std::conj(forced), s - iw));
            loss.AddSquareOfQ(FromStart(0.5 * c * forced * forced, 2.0 * iw));
            loss.rate = 0.5 * c * std::norm(forced);
        }
    }
    loss.Close(1.0, 0.0);
    // ∫F·v = ½F₀·[Re(N·PQ…) + Re(N·PQ̄…) + Re(M·Q²…) + Re M·t].
    QuadraticForm work;
    if (driven) {
        const double f = 0.5 * motion.force;
        work.AddPQ(FromStart(f * nat, s + iw));
        work.AddPConjugateQ(FromStart(f * nat, s - iw));
        work.AddSquareOfQ(FromStart(f * forced, 2.0 * iw));
        work.rate = f * forced.real();
    }
    work.Close(1.0, 0.0);
    // x and v as Re(c·P) + Re(d·Q).
    const double xP[2] = {shape.real(), -shape.imag()}, xQ[2] = {forcedShape.real(), -forcedShape.imag()};
    const double vP[2] = {nat.real(), -nat.imag()}, vQ[2] = {forced.real(), -forced.imag()};
    const double halfMass = 0.5 * motion.mass;
    const double halfStiffness = 0.5 * motion.stiffness;

    const Exponents exponents(motion);
    SamplePhasors phasors(exponents);
    out.samples.resize(static_cast<std::size_t>(count));
    EnergySample* const samples = out.samples.data();
    for (int i = 0; i < count; ++i) {
        const double t = run.load[i].first;
        const Phasors at = phasors.At<kDrive>(t, step, false);
        const double pr = at.firstRe, pi = at.firstIm, qr = at.driveRe, qi = at.driveIm;
        double x = xP[0] * pr + xP[1] * pi;
        double v = vP[0] * pr + vP[1] * pi;
        if constexpr (kDrive == Drive::Steady) {
            x += xQ[0] * qr + xQ[1] * qi;
            v += vQ[0] * qr + vQ[1] * qi;
        }
        const double m[10] = {pr * pr, pr * pi, pi * pi, pr * qr, pr * qi, pi * qr, pi * qi, qr * qr, qr * qi, qi * qi};
        samples[i] = {t, halfMass * v * v, halfStiffness * x * x, driven ? work.At(m, t) : 0.0,
                      lossy ? loss.At(m, t) : 0.0};
    }
}

// The over-damped load (u = e^{λ₁t}, w = e^{λ₂t}) and the critical one
// (u = e^{−δt}, w = t·e^{−δt}), free or with the steady state: x = a·u + b·w
// + Re(X·Q), v = α·u + β·w + Re(M·Q). The integrals of u², uw, w², u·Q and
// w·Q are again quadratic forms in (u, w, Q): for the critical load
// ∫τ·e^{2dτ} = e^{2dτ}(τ/(2d) − 1/(4d²)) and ∫τ²·e^{2dτ} = e^{2dτ}(τ²/(2d)
// − τ/(2d²) + 1/(4d³)) with d = −δ, ∫τ·e^{μτ} = e^{μτ}(τ/μ − 1/μ²). The
// friction's c = 2mδ keeps every coefficient it multiplies within the
// energy's scale.
template <Drive kDrive>
void RealRootsEnergy(const RunResult& run, const SingleMassMotion& motion, RunEnergy& out)
{
    const FreeMotion& n = motion.natural;
    const int count = run.load.Count();
    const double step = count > 1 ? run.load[1].first - run.load[0].first : 0.0;
    const bool overDamped = n.regime() == Regime::OverDamped;
    const double a = n.a(), b = n.b();
    const double alpha = overDamped ? a * n.lambda1() : b - n.delta() * a;
    const double beta = overDamped ? b * n.lambda2() : -n.delta() * b;
    const double w = motion.drive;
    const Complex forcedShape = kDrive == Drive::Steady ? Complex(motion.ap, -motion.bp) : Complex(0.0);
    const Complex iw(0.0, w);
    const Complex forced = forcedShape * iw;  // M
    // The antiderivatives of u², uw, w² over (u², uw, w²), and of u·Q and w·Q
    // over (u·Q, w·Q).
    double uu[3] = {}, uw[3] = {}, ww[3] = {};
    Complex uQ[2], wQ[2];
    if (overDamped) {
        const double l1 = n.lambda1(), l2 = n.lambda2();
        uu[0] = 1.0 / (2.0 * l1);
        uw[1] = 1.0 / (l1 + l2);
        ww[2] = 1.0 / (2.0 * l2);
        uQ[0] = 1.0 / (l1 + iw);
        wQ[1] = 1.0 / (l2 + iw);
    } else {
        const double d = -n.delta();
        uu[0] = 1.0 / (2.0 * d);
        uw[0] = -1.0 / (4.0 * d * d);
        uw[1] = 1.0 / (2.0 * d);
        ww[0] = 1.0 / (4.0 * d * d * d);
        ww[1] = -1.0 / (2.0 * d * d);
        ww[2] = 1.0 / (2.0 * d);
        const Complex mu = d + iw;
        uQ[0] = 1.0 / mu;
        wQ[0] = -1.0 / (mu * mu);
        wQ[1] = 1.0 / mu;
    }
    // Adds k·∫u·Re(c·Q) or k·∫w·Re(c·Q), that is Re(k·c·(u or w)·Q…).
    const auto addTimesQ = [](QuadraticForm& form, const Complex (&g)[2], Complex c) {
        form.AddUQ(c * g[0]);
        form.AddWQ(c * g[1]);
    };
    const bool lossy = motion.friction > 0.0;
    const bool driven = kDrive == Drive::Steady && motion.force != 0.0;
    QuadraticForm loss;
    if (lossy) {
        const double c = motion.friction;
        const double squares[3] = {c * alpha * alpha, 2.0 * c * alpha * beta, c * beta * beta};
        for (int k = 0; k < 3; ++k)
            loss.of[k] += squares[0] * uu[k] + squares[1] * uw[k] + squares[2] * ww[k];
        if constexpr (kDrive == Drive::Steady) {
            addTimesQ(loss, uQ, 2.0 * c * alpha * forced);
            addTimesQ(loss, wQ, 2.0 * c * beta * forced);
            loss.AddSquareOfQ(FromStart(0.5 * c * forced * forced, 2.0 * iw));
            loss.rate = 0.5 * c * std::norm(forced);
        }
    }
    loss.Close(1.0, overDamped ? 1.0 : 0.0);
    QuadraticForm work;
    if (driven) {
        const double f = motion.force;
        addTimesQ(work, uQ, f * alpha);
        addTimesQ(work, wQ, f * beta);
        work.AddSquareOfQ(FromStart(0.5 * f * forced, 2.0 * iw));
        work.rate = 0.5 * f * forced.real();
    }
    work.Close(1.0, overDamped ? 1.0 : 0.0);
    const double xQ[2] = {forcedShape.real(), -forcedShape.imag()}, vQ[2] = {forced.real(), -forced.imag()};
    const double halfMass = 0.5 * motion.mass;
    const double halfStiffness = 0.5 * motion.stiffness;

    const Exponents exponents(motion);
    SamplePhasors phasors(exponents);
    out.samples.resize(static_cast<std::size_t>(count));
    EnergySample* const samples = out.samples.data();
    for (int i = 0; i < count; ++i) {
        const double t = run.load[i].first;
        const Phasors at = phasors.At<kDrive>(t, step, overDamped);
        const double u = at.firstRe, v2 = overDamped ? at.second : t * at.firstRe;
        const double qr = at.driveRe, qi = at.driveIm;
        double x = a * u + b * v2;
        double v = alpha * u + beta * v2;
        if constexpr (kDrive == Drive::Steady) {
            x += xQ[0] * qr + xQ[1] * qi;
            v += vQ[0] * qr + vQ[1] * qi;
        }
        const double m[10] = {u * u, u * v2, v2 * v2, u * qr, u * qi, v2 * qr, v2 * qi, qr * qr, qr * qi, qi * qi};
        samples[i] = {t, halfMass * v * v, halfStiffness * x * x, driven ? work.At(m, t) : 0.0,
                      lossy ? loss.At(m, t) : 0.0};
    }
}

// The undamped load driven near or at resonance: x = Re(shape·P) +
// H·sin Σt·S with P = e^{iω₀t}, H = h/(2Σ), S = sin Δt/Δ (t at Δ = 0),
// ω = Σ + Δ, ω₀ = Σ − Δ, and no friction. The drive's work on the free part
// is ½F₀·Re(N·[(e^{2iΣt} − 1)/(2iΣ) + S·e^{−iΔt}]), the second term being
// ∫e^{−2iΔτ}dτ; on the beat, by parts, F₀·[cos ωt·x_b + ω∫sin ωτ·x_b dτ]
// with ∫₀ᵗ sin ωτ·x_b dτ = H·[S²/4 − (Σ·S·sin(ω + Σ)t − sin²Σt)/(4ωΣ)]:
// nothing is divided by the small detuning, and at Δ = 0 it is the secular
// F₀h·[t²/8 + t·sin ωt·cos ωt/(4ω) + sin²ωt/(8ω²)].
void BeatEnergy(const RunResult& run, const SingleMassMotion& motion, RunEnergy& out)
{
    const FreeMotion& n = motion.natural;
    const int count = run.load.Count();
    const double step = count > 1 ? run.load[1].first - run.load[0].first : 0.0;
    const double w = motion.drive;
    const double sum = motion.sum;
    const double half = motion.half;
    const double scale = motion.scale;  // H
    const Complex shape(n.a(), -n.b());
    const Complex nat = shape * Complex(0.0, n.dampedFrequency());  // N
    const Complex twice = FromStart(0.5 * motion.force * nat, Complex(0.0, 2.0 * sum));
    const double f = motion.force;
    const double halfMass = 0.5 * motion.mass;
    const double halfStiffness = 0.5 * motion.stiffness;
    const Exponents exponents(motion);
    SamplePhasors phasors(exponents);
    out.samples.resize(static_cast<std::size_t>(count));
    EnergySample* const samples = out.samples.data();
    for (int i = 0; i < count; ++i) {
        const double t = run.load[i].first;
        const Phasors at = phasors.At<Drive::Beat>(t, step, false);
        double beat = t;  // S
        double beatSine = 0.0, beatCosine = 1.0;
        if (half != 0.0) {
            beatSine = std::sin(half * t);
            beatCosine = std::cos(half * t);
            beat = beatSine / half;
        }
        const double pr = at.firstRe, pi = at.firstIm;
        const double sr = at.sumRe, si = at.sumIm;
        const double xb = scale * si * beat;
        const double x = ReOf(shape, pr, pi) + xb;
        const double v = ReOf(nat, pr, pi) + scale * (sum * sr * beat + si * beatCosine);
        double work = 0.0;
        if (i > 0) {
            const double sinSumDrive = at.driveIm * sr + at.driveRe * si;  // sin(ω + Σ)t
            const double free = ReOf(twice, sr * sr - si * si, 2.0 * sr * si) - twice.real() +
                                0.5 * f * beat * (nat.real() * beatCosine + nat.imag() * beatSine);
            const double byParts = at.driveRe * xb + w * scale * (beat * beat / 4.0 -
                                   (sum * beat * sinSumDrive - si * si) / (4.0 * w * sum));
            work = free + f * byParts;
        }
        samples[i] = {t, halfMass * v * v, halfStiffness * x * x, work, 0.0};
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
    // Every path writes each sample it keeps: storage of the same size is
    // reused without filling it first.
    switch (run.system) {
    case SystemType::None:
        out.samples.clear();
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
        else if (motion.beat)
            BeatEnergy(run, motion, out);
        else if (motion.steady)
            RealRootsEnergy<Drive::Steady>(run, motion, out);
        else
            RealRootsEnergy<Drive::None>(run, motion, out);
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
