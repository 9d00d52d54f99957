#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "core/frequency_response.h"
#include "core/oscillator.h"

using namespace resotron;

namespace {

using Complex = std::complex<double>;
using enum SystemType;

// The state-space matrix of y′ = A·y over (x₁, v₁, x₂, v₂) for the damper,
// or over (x, v) for a single mass, built from the equations of motion.
std::vector<std::vector<double>> SystemMatrix(const Parameters& p, SystemType system)
{
    const double c = system == Free || system == Driven ? 0.0 : p.friction;
    if (system != DynamicDamper)
        return {{0, 1}, {-p.stiffness / p.mass, -c / p.mass}};
    const double m = p.mass, k = p.stiffness, m2 = p.damperMass, k2 = p.damperStiffness, c2 = p.damperFriction;
    return {{0, 1, 0, 0}, {-(k + k2) / m, -c / m, k2 / m, 0}, {0, 0, 0, 1}, {k2 / m2, 0, -k2 / m2, -c2 / m2}};
}

// det(A − sI) by Gaussian elimination with partial pivoting.
Complex ShiftedDeterminant(const std::vector<std::vector<double>>& a, Complex s)
{
    const std::size_t n = a.size();
    std::vector<std::vector<Complex>> m(n, std::vector<Complex>(n));
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j)
            m[i][j] = a[i][j] - (i == j ? s : 0.0);
    Complex det = 1.0;
    for (std::size_t col = 0; col < n; ++col) {
        std::size_t pivot = col;
        for (std::size_t r = col + 1; r < n; ++r)
            if (std::abs(m[r][col]) > std::abs(m[pivot][col]))
                pivot = r;
        if (pivot != col) {
            std::swap(m[pivot], m[col]);
            det = -det;
        }
        if (m[col][col] == 0.0)
            return 0.0;
        det *= m[col][col];
        for (std::size_t r = col + 1; r < n; ++r) {
            const Complex f = m[r][col] / m[col][col];
            for (std::size_t j = col; j < n; ++j)
                m[r][j] -= f * m[col][j];
        }
    }
    return det;
}

double Trace(const std::vector<std::vector<double>>& a)
{
    double t = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i)
        t += a[i][i];
    return t;
}

Parameters Make(double m, double k, double c, double m2 = 2.0, double k2 = 0.4, double c2 = 0.0)
{
    Parameters p;
    p.mass = m;
    p.stiffness = k;
    p.friction = c;
    p.damperMass = m2;
    p.damperStiffness = k2;
    p.damperFriction = c2;
    return p;
}

struct ModeCase {
    const char* name;
    SystemType system;
    Parameters p;
};

const ModeCase kModeCases[] = {
    {"free", Free, Make(0.5, 1, 0.3)},
    {"damped under", Damped, Make(0.5, 1, 0.3)},
    {"damped over", Damped, Make(0.5, 1, 3)},
    {"damped critical", Damped, Make(0.5, 2, 2)},
    {"damped heavy", Damped, Make(50, 0.01, 10)},
    {"driven", Driven, Make(1, 4, 0.7)},
    {"driven damped light", DrivenDamped, Make(50, 10, 0.01)},
    {"damper defaults", DynamicDamper, Parameters{}},
    {"damper both rubbing", DynamicDamper, Make(1, 1, 0.4, 2, 0.4, 0.8)},
    {"damper heavy friction", DynamicDamper, Make(0.1, 0.1, 10, 0.1, 10, 10)},
    {"damper frictionless", DynamicDamper, Make(1, 3, 0, 0.5, 2, 0)},
};

// Every mode and its conjugate is an eigenvalue of the system matrix, and
// together they are all of them: their sum is its trace (each counted with
// its multiplicity).
TEST(Oscillator, ModesAreTheEigenvaluesOfTheSystemMatrix)
{
    for (const ModeCase& c : kModeCases) {
        SCOPED_TRACE(c.name);
        const Oscillator o = DescribeOscillator(c.p, c.system);
        const auto a = SystemMatrix(c.p, c.system);
        double scale = 0.0;
        for (const auto& row : a)
            for (const double v : row)
                scale = std::max(scale, std::fabs(v));
        double sum = 0.0;
        std::size_t count = 0;
        ASSERT_GT(o.modeCount, 0);
        for (const NaturalMode& mode : o.NaturalModes()) {
            const Complex s(-mode.decay, mode.frequency);
            // |det(A − sI)| against the size of its terms.
            const double size = std::pow(std::max(scale, std::abs(s)), static_cast<double>(a.size()));
            EXPECT_LT(std::abs(ShiftedDeterminant(a, s)), 1e-9 * size) << "s = " << s;
            EXPECT_GE(mode.frequency, 0.0);
            const int copies = mode.frequency > 0.0 ? 2 : 1;
            sum += copies * s.real();
            count += static_cast<std::size_t>(copies);
        }
        EXPECT_EQ(count, a.size());
        EXPECT_NEAR(sum, Trace(a), 1e-9 * std::max(1.0, std::fabs(Trace(a))));
    }
}

// The slowest mode is the one the natural part lasts by.
TEST(Oscillator, SlowestDecayRateIsTheSmallestModeDecay)
{
    for (const ModeCase& c : kModeCases) {
        SCOPED_TRACE(c.name);
        const Oscillator o = DescribeOscillator(c.p, c.system);
        double slowest = INFINITY;
        for (const NaturalMode& mode : o.NaturalModes())
            slowest = std::min(slowest, mode.decay);
        EXPECT_EQ(o.SlowestDecayRate(), slowest);
    }
    // A light friction on each mass: the slower mode still decays.
    const double rate = DescribeOscillator(Make(1, 1, 0.4, 2, 0.4, 0.0), DynamicDamper).SlowestDecayRate();
    EXPECT_GT(rate, 0.0);
    EXPECT_LT(rate, 0.2);
}

// ν is the imaginary part of the single mass's eigenvalue; its regime is that
// of δ·δ against ω₀·ω₀; ζ = δ/ω₀.
TEST(Oscillator, SingleMassQuantities)
{
    for (const ModeCase& c : kModeCases) {
        if (c.system == DynamicDamper)
            continue;
        SCOPED_TRACE(c.name);
        const Oscillator o = DescribeOscillator(c.p, c.system);
        const bool rubbing = c.system == Damped || c.system == DrivenDamped;
        EXPECT_EQ(o.naturalFrequency, std::sqrt(c.p.stiffness / c.p.mass));
        EXPECT_EQ(o.dampingFactor, rubbing ? c.p.friction / (2 * c.p.mass) : 0.0);
        EXPECT_DOUBLE_EQ(o.dampingRatio, o.dampingFactor / o.naturalFrequency);
        EXPECT_EQ(o.forcePerMass, c.system == Driven || c.system == DrivenDamped ? c.p.forceAmplitude / c.p.mass : 0.0);
        EXPECT_TRUE(std::isnan(o.tuningFrequency));
        const double d2 = o.dampingFactor * o.dampingFactor, w2 = o.naturalFrequency * o.naturalFrequency;
        if (d2 < w2) {
            ASSERT_EQ(o.modeCount, 1);
            EXPECT_EQ(o.dampedFrequency, o.modes[0].frequency);
            EXPECT_GT(o.dampedFrequency, 0.0);
        } else if (d2 == w2) {
            EXPECT_EQ(o.dampedFrequency, 0.0);
        } else {
            EXPECT_TRUE(std::isnan(o.dampedFrequency));
        }
        EXPECT_EQ(o.fastestOwnFrequency, o.naturalFrequency);
    }
}

// The resonance frequency is where a fine scan of |K| peaks, and there is
// none where |K| only falls.
TEST(Oscillator, ResonanceIsThePeakOfAFineScan)
{
    const struct {
        double w0, delta;
    } cases[] = {{std::sqrt(2.0), 0.3}, {1.0, 0.1}, {3.0, 1.5}, {1.0, 0.7}, {2.0, 1.5}, {0.5, 1.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "w0 " << c.w0 << " delta " << c.delta);
        const Oscillator o = SingleMassOscillator(c.w0, c.delta, 2.0);
        const double step = 1e-5 * c.w0;
        double best = 0.0, bestValue = -1.0;
        for (double w = 0.0; w < 3.0 * c.w0; w += step) {
            const double value = std::abs(2.0 / Complex(c.w0 * c.w0 - w * w, 2.0 * c.delta * w));
            if (value > bestValue) {
                bestValue = value;
                best = w;
            }
        }
        if (best == 0.0) {
            EXPECT_TRUE(std::isnan(o.resonanceFrequency)) << o.resonanceFrequency;
        } else {
            EXPECT_NEAR(o.resonanceFrequency, best, 2 * step);
            EXPECT_NEAR(o.Magnitude(o.resonanceFrequency), bestValue, 1e-8 * bestValue);
        }
    }
}

// The damper's fastest own swing is its undamped pair's upper mode, found by
// the root finder on the frictionless system as well as from M⁻¹K.
TEST(Oscillator, DamperFastestOwnFrequencyIsTheUpperUndampedMode)
{
    for (const Parameters& p : {Parameters{}, Make(1, 3, 0.5, 0.5, 2, 0.2), Make(50, 0.1, 1, 0.1, 10, 0)}) {
        Parameters frictionless = p;
        frictionless.friction = 0.0;
        frictionless.damperFriction = 0.0;
        double highest = 0.0;
        const Oscillator undamped = DescribeOscillator(frictionless, DynamicDamper);
        for (const NaturalMode& mode : undamped.NaturalModes())
            highest = std::max(highest, mode.frequency);
        const Oscillator o = DescribeOscillator(p, DynamicDamper);
        EXPECT_NEAR(o.fastestOwnFrequency, highest, 1e-9 * highest);
        EXPECT_EQ(o.tuningFrequency, std::sqrt(p.damperStiffness / p.damperMass));
        EXPECT_EQ(o.forcePerMass, p.forceAmplitude / p.mass);
    }
}

// The characteristic at a frequency, against the quotients written out with
// std::complex: K = h/(ω₀² − ω² + 2iδω), and the damper's load from the two
// equations of its masses solved by Cramer's rule.
TEST(Characteristic, AtATableOfFrequencies)
{
    const double frequencies[] = {0.0, 0.1, 0.5, 1.0, 1.3416407864998738, 1.4142135623730951, 2.0, 4.24, 30.0};
    const Parameters p;
    const Oscillator single = DescribeOscillator(p, DrivenDamped);
    const Oscillator undamped = DescribeOscillator(p, Driven);
    const Oscillator damper = DescribeOscillator(p, DynamicDamper);
    const double h = p.forceAmplitude / p.mass, w0 = std::sqrt(p.stiffness / p.mass), delta = p.friction / (2 * p.mass);
    for (const double w : frequencies) {
        SCOPED_TRACE(testing::Message() << "w " << w);
        const Complex k = h / Complex(w0 * w0 - w * w, 2 * delta * w);
        const double tolerance = 1e-13 * std::abs(k);
        SeriesPoint point = CharacteristicAt(single, DiagramKind::Amplitude, w);
        EXPECT_EQ(point.first, w);
        EXPECT_NEAR(point.second, std::abs(k), tolerance);
        point = CharacteristicAt(single, DiagramKind::Phase, w);
        EXPECT_EQ(point.first, w);
        EXPECT_NEAR(point.second, std::arg(k), 1e-13);
        point = CharacteristicAt(single, DiagramKind::Nyquist, w);
        EXPECT_NEAR(point.first, k.real(), tolerance);
        EXPECT_NEAR(point.second, k.imag(), tolerance);
        if (w != w0)
            EXPECT_NEAR(CharacteristicAt(undamped, DiagramKind::Amplitude, w).second, h / std::fabs(w0 * w0 - w * w),
                        1e-13 * h / std::fabs(w0 * w0 - w * w));

        // (−mω² + iωc + k + k₂)·X − k₂·Y = F₀; −k₂·X + (−m₂ω² + iωc₂ + k₂)·Y = 0.
        const Complex a11(p.stiffness + p.damperStiffness - p.mass * w * w, p.friction * w);
        const Complex a22(p.damperStiffness - p.damperMass * w * w, p.damperFriction * w);
        const Complex x = p.forceAmplitude * a22 / (a11 * a22 - p.damperStiffness * p.damperStiffness);
        for (const DiagramKind kind : {DiagramKind::Amplitude, DiagramKind::Phase}) {
            point = CharacteristicAt(damper, kind, w);
            EXPECT_EQ(point.first, w);
            EXPECT_NEAR(point.second, std::abs(x), 1e-13 * std::abs(x));
        }
        EXPECT_NEAR(std::abs(damper.LoadResponse(w) - x), 0.0, 1e-13 * std::abs(x));
        EXPECT_NEAR(std::abs(single.LoadResponse(w) - k), 0.0, tolerance);
    }
}

// A characteristic that stops short of the drive frequency is continued to a
// little past it, with the drive frequency itself among the points, each on
// the characteristic; one that reaches it is left alone.
TEST(Characteristic, ContinuedUpToTheDriveFrequency)
{
    const Oscillator o = DescribeOscillator(Parameters{}, DrivenDamped);
    Series series;
    for (int i = 0; i <= 10; ++i)
        series.Append(0.1 * i, o.Magnitude(0.1 * i));
    Series out;
    out.Append(-1.0, -1.0);
    EXPECT_FALSE(ContinueCharacteristic(o, DiagramKind::Amplitude, series, 0.7, out));
    EXPECT_FALSE(ContinueCharacteristic(o, DiagramKind::Amplitude, series, INFINITY, out));
    EXPECT_FALSE(ContinueCharacteristic(o, DiagramKind::Amplitude, series, NAN, out));
    EXPECT_EQ(out.Count(), 1);

    for (const double w : {1.05, 3.0, 50.0, 5000.0}) {
        SCOPED_TRACE(testing::Message() << "w " << w);
        for (const DiagramKind kind : {DiagramKind::Amplitude, DiagramKind::Phase}) {
            ASSERT_TRUE(ContinueCharacteristic(o, kind, series, w, out));
            ASSERT_GT(out.Count(), series.Count() + 1);
            EXPECT_LE(out.Count(), series.Count() + kMostContinuedPoints + 3);
            for (int i = 0; i < series.Count(); ++i)
                ASSERT_EQ(out[i].first, series[i].first);
            bool hasTheDot = false;
            for (int i = series.Count(); i < out.Count(); ++i) {
                ASSERT_GE(out[i].first, out[i - 1].first) << i;
                ASSERT_EQ(out[i].second, CharacteristicAt(o, kind, out[i].first).second) << i;
                hasTheDot = hasTheDot || out[i].first == w;
            }
            EXPECT_TRUE(hasTheDot);
            EXPECT_DOUBLE_EQ(out[out.Count() - 1].first, 1.03 * w);
        }
    }
}

// The phase is shown over the amplitude response's frequencies, and a pinned
// curve spans the axis of the run shown: cut at the end, or continued up to
// it on the characteristic.
TEST(Characteristic, SpansExactlyUpToAnEnd)
{
    const Oscillator o = DescribeOscillator(Parameters{}, DrivenDamped);
    Series series;
    for (int i = 0; i <= 10; ++i)
        series.Append(0.1 * i, o.Phase(0.1 * i));
    Series out;
    EXPECT_FALSE(SpanCharacteristic(o, DiagramKind::Phase, series, 1.0, out));
    EXPECT_FALSE(SpanCharacteristic(o, DiagramKind::Phase, series, NAN, out));
    EXPECT_FALSE(SpanCharacteristic(o, DiagramKind::Phase, series, 0.0, out));
    EXPECT_TRUE(out.Empty());
    for (const double end : {0.55, 0.7, 4.0, 40.0}) {
        SCOPED_TRACE(testing::Message() << "end " << end);
        ASSERT_TRUE(SpanCharacteristic(o, DiagramKind::Phase, series, end, out));
        ASSERT_GE(out.Count(), 2);
        EXPECT_EQ(out[out.Count() - 1].first, end);
        for (int i = 0; i < out.Count(); ++i) {
            ASSERT_LE(out[i].first, end);
            if (i > 0)
                ASSERT_GT(out[i].first, out[i - 1].first) << i;
            ASSERT_NEAR(out[i].second, std::arg(Complex(1.0) / Complex(2 - out[i].first * out[i].first, 0.6 * out[i].first)),
                        1e-12) << i;
        }
    }
    // The undamped load's gap around its resonance gets no point on a cut.
    const Oscillator undamped = DescribeOscillator(Parameters{}, Driven);
    Series gap;
    gap.Append(0.0, undamped.Magnitude(0.0));
    gap.Append(1.41, undamped.Magnitude(1.41));
    gap.Append(1.42, undamped.Magnitude(1.42));
    ASSERT_TRUE(SpanCharacteristic(undamped, DiagramKind::Amplitude, gap, 1.415, out));
    EXPECT_EQ(out.Count(), 2);
}

} // namespace
