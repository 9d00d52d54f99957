/*
 * Checks FitResponse, which fits a single-mass resonance curve to amplitude samples, optionally
 * with per-point uncertainties and phases, and reports ω₀, δ, Q and the scale h, each with an
 * error. Measure builds each input from SingleMassOscillator's own magnitude and phase plus seeded
 * Gaussian noise, so every curve can be reproduced exactly. The tests check that the fitted values
 * land within three reported errors of the truth, and that the reported errors agree with the
 * spread over repeated curves. They also check that the sign convention of the phases does not
 * matter, and that bad input gives no fit and an exact problem text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/oscillator.h"
#include "core/response_fit.h"

using namespace resotron;

namespace {

// A curve measured point by point: the program's own |K(iω)|·h and arg K as
// the truth, so that the fit's formula is checked against another.
struct Curve {
    std::vector<double> w, a, sigma, phase;
};

// Samples 25 evenly spaced frequencies from 0.4·ω₀ (i = 0) to 1.8·ω₀ (i = 24); at ω₀ = 3 that is
// 1.2 to 5.4 in steps of 0.175. Amplitude and phase noise are drawn alternately from one
// generator, and the phase noise is always 0.02 rad whatever the mode.
Curve Measure(double w0, double delta, double h, unsigned seed, bool relativeNoise)
{
    const Oscillator truth = SingleMassOscillator(w0, delta, h);
    std::mt19937 random(seed);
    std::normal_distribution<double> unit(0.0, 1.0);
    Curve c;
    for (int i = 0; i < 25; ++i) {
        const double w = w0 * (0.4 + 1.4 * i / 24.0);
        const double amplitude = truth.Magnitude(w);
        // Relative: a reading good to 3 % and 0.01; absolute: 0.03 throughout.
        const double sigma = relativeNoise ? 0.03 * amplitude + 0.01 : 0.03;
        c.w.push_back(w);
        c.a.push_back(amplitude + sigma * unit(random));
        c.sigma.push_back(sigma);
        c.phase.push_back(truth.Phase(w) + 0.02 * unit(random));
    }
    return c;
}

// Fails when the value is three or more reported errors from the truth; the second check names a
// zero or negative error on its own line.
void ExpectWithinThreeErrors(const FitValue& fitted, double truth, const char* name)
{
    EXPECT_LT(std::abs(fitted.value - truth), 3.0 * fitted.error)
        << name << " = " << fitted.value << " ± " << fitted.error << ", truth " << truth;
    EXPECT_GT(fitted.error, 0.0) << name;
}

TEST(ResponseFit, RecoversNaturalFrequencyAndDampingWeightedOrNot)
{
    const double w0 = 3.0, delta = 0.2, h = 5.0;
    // The weighted runs also use relative noise, so the σ handed to the fit is the one that made
    // the noise; the unweighted runs see constant 0.03 noise.
    for (const bool weighted : {false, true})
        for (const bool phases : {false, true}) {
            SCOPED_TRACE(std::string(weighted ? "weighted" : "unweighted") + (phases ? ", with phases" : ""));
            const Curve c = Measure(w0, delta, h, 21, weighted);
            // Empty braces leave uncertainties and phases out; they are filled in below only for
            // the cases that use them.
            ResponseData data{c.w, c.a, {}, {}};
            if (weighted)
                data.uncertainties = c.sigma;
            if (phases)
                data.phases = c.phase;
            const ResponseFitResult result = FitResponse(data);
            ASSERT_TRUE(result.fit) << result.problem.Text();
            ExpectWithinThreeErrors(result.fit->naturalFrequency, w0, "ω₀");
            ExpectWithinThreeErrors(result.fit->dampingFactor, delta, "δ");
            // With these numbers Q = 3 / (2·0.2) = 7.5.
            ExpectWithinThreeErrors(result.fit->qualityFactor, w0 / (2.0 * delta), "Q");
            ExpectWithinThreeErrors(result.fit->scale, h, "h");
            EXPECT_EQ(result.fit->points, 25);
        }
}

// The errors, weighted by the σ given or taken from the scatter, against the
// scatter of 40 curves measured again.
TEST(ResponseFit, ErrorsMatchTheScatterOfRepeatedMeasurements)
{
    const double w0 = 3.0, delta = 0.2, h = 5.0;
    for (const bool weighted : {false, true}) {
        SCOPED_TRACE(weighted ? "weighted" : "unweighted");
        constexpr int kSeeds = 40;
        std::vector<double> w0s, deltas;
        double w0Error = 0.0, deltaError = 0.0;
        // Seeds 1000 to 1039 give 40 independent curves; the reported errors are averaged over
        // them.
        for (unsigned seed = 0; seed < kSeeds; ++seed) {
            const Curve c = Measure(w0, delta, h, 1000 + seed, weighted);
            ResponseData data{c.w, c.a, {}, {}};
            if (weighted)
                data.uncertainties = c.sigma;
            const ResponseFitResult result = FitResponse(data);
            ASSERT_TRUE(result.fit) << result.problem.Text();
            w0s.push_back(result.fit->naturalFrequency.value);
            deltas.push_back(result.fit->dampingFactor.value);
            w0Error += result.fit->naturalFrequency.error / kSeeds;
            deltaError += result.fit->dampingFactor.error / kSeeds;
        }
        // Sample standard deviation, dividing by n − 1.
        const auto scatter = [](const std::vector<double>& v) {
            double mean = 0.0, squares = 0.0;
            for (const double x : v)
                mean += x / static_cast<double>(v.size());
            for (const double x : v)
                squares += (x - mean) * (x - mean);
            return std::sqrt(squares / static_cast<double>(v.size() - 1));
        };
        // The mean reported error must lie within a factor of two of the observed spread, both
        // above and below.
        EXPECT_GT(w0Error, 0.5 * scatter(w0s));
        EXPECT_LT(w0Error, 2.0 * scatter(w0s));
        EXPECT_GT(deltaError, 0.5 * scatter(deltas));
        EXPECT_LT(deltaError, 2.0 * scatter(deltas));
    }
}

TEST(ResponseFit, ReadsPhasesInEitherSign)
{
    const Curve c = Measure(2.0, 0.5, 1.0, 3, false);
    std::vector<double> lags;
    for (const double p : c.phase)
        lags.push_back(-p);
    // The same curve fed once as arg K and once negated; ω₀ must agree to within a few ulps, so
    // the fit reads both signs the same way.
    const ResponseFitResult asArg = FitResponse({c.w, c.a, {}, c.phase});
    const ResponseFitResult asLag = FitResponse({c.w, c.a, {}, lags});
    ASSERT_TRUE(asArg.fit && asLag.fit);
    EXPECT_DOUBLE_EQ(asArg.fit->naturalFrequency.value, asLag.fit->naturalFrequency.value);
    ExpectWithinThreeErrors(asLag.fit->dampingFactor, 0.5, "δ");
}

TEST(ResponseFit, RefusesWhatCannotBeFitted)
{
    const Curve c = Measure(3.0, 0.2, 5.0, 4, false);
    // Only four points, one below the minimum of five that the expected message states.
    const std::vector<double> four(c.w.begin(), c.w.begin() + 4);
    std::vector<double> negativeSigma = c.sigma;
    // A single negative σ among 25 is enough to refuse the fit.
    negativeSigma[3] = -0.1;
    std::vector<double> zeroFrequency = c.w;
    // A zero frequency and an infinite amplitude fail the same check and give the same message.
    zeroFrequency[0] = 0.0;
    std::vector<double> infinite = c.a;
    infinite[2] = std::numeric_limits<double>::infinity();
    // All-zero amplitudes pass validation but the fit does not converge.
    const std::vector<double> zeros(c.w.size(), 0.0);
    // The amplitude column is one value shorter than the frequencies.
    const std::vector<double> shorter(c.a.begin(), c.a.end() - 1);
    const struct {
        ResponseData data;
        std::string message;
    } cases[] = {
        {{four, std::span(c.a).first(4), {}, {}}, "Для подгонки мало точек: 4, нужно не меньше 5"},
        {{c.w, c.a, negativeSigma, {}}, "Погрешности амплитуды должны быть положительными"},
        {{zeroFrequency, c.a, {}, {}}, "Частоты АЧХ должны быть положительными, амплитуды — не меньше нуля"},
        {{c.w, infinite, {}, {}}, "Частоты АЧХ должны быть положительными, амплитуды — не меньше нуля"},
        {{c.w, zeros, {}, {}}, "Подгонка не сошлась"},
        {{c.w, shorter, {}, {}}, "У столбцов АЧХ разное число значений"},
    };
    // Each case must give no fit and exactly the expected problem text.
    for (const auto& k : cases) {
        const ResponseFitResult result = FitResponse(k.data);
        EXPECT_FALSE(result.fit) << k.message;
        EXPECT_EQ(result.problem.Text(), k.message);
    }
}

} // namespace
