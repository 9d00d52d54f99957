#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/oscillation_fit.h"

using namespace resotron;

namespace {

// A pendulum released at t = 1 s after being held still, sampled at 100 Hz
// by a sensor with Gaussian noise and a finite resolution.
struct Swing {
    double frequency = 2.0 * std::numbers::pi * 0.8; // ω_d
    double decay = 0.15;
    double amplitude = 0.3;
    double phase = -1.2; // pushed: the largest swing comes 0.24 s after the release
    double offset = 0.02;
    double drift = 0.0;
    double noise = 0.005;
    double resolution = 0.002;
    double release = 1.0;
    double duration = 20.0;
    double rate = 100.0;
    // From this time on the reading sticks (the sensor's dead band); never
    // when infinite.
    double stuckFrom = std::numeric_limits<double>::infinity();
};

struct Record {
    std::vector<double> t;
    std::vector<double> x;
};

Record Sample(const Swing& s, unsigned seed)
{
    std::mt19937 random(seed);
    std::normal_distribution<double> noise(0.0, s.noise);
    Record r;
    for (int i = 0; s.rate * s.duration > i; ++i) {
        const double t = i / s.rate;
        const double tau = std::max(t - s.release, 0.0);
        double x = s.amplitude * std::exp(-s.decay * tau) * std::cos(s.frequency * tau + s.phase) + s.offset +
                   s.drift * tau + noise(random);
        if (t >= s.stuckFrom)
            x = r.x.back();
        else if (s.resolution > 0.0)
            x = std::round(x / s.resolution) * s.resolution;
        r.t.push_back(t);
        r.x.push_back(x);
    }
    return r;
}

double Q(const Swing& s) { return std::hypot(s.frequency, s.decay) / (2.0 * s.decay); }

// The amplitude and phase the fit reports belong to its window's start.
double AmplitudeAt(const Swing& s, double from) { return s.amplitude * std::exp(-s.decay * (from - s.release)); }
double PhaseAt(const Swing& s, double from)
{
    return std::remainder(s.phase + s.frequency * (from - s.release), 2.0 * std::numbers::pi);
}
double LargestSwingTime(const Swing& s) { return s.release - s.phase / s.frequency; }

OscillationFitOptions Window(double from, std::optional<double> to = std::nullopt)
{
    OscillationFitOptions options;
    options.from = from;
    options.to = to;
    return options;
}

OscillationFitOptions WithDrift()
{
    OscillationFitOptions options;
    options.drift = true;
    return options;
}

void ExpectWithinThreeErrors(const FitValue& fitted, double truth, const char* name)
{
    EXPECT_LT(std::abs(fitted.value - truth), 3.0 * fitted.error)
        << name << " = " << fitted.value << " ± " << fitted.error << ", truth " << truth;
    EXPECT_GT(fitted.error, 0.0) << name;
}

TEST(OscillationFit, RecoversANoisyQuantisedSwingWithinItsErrors)
{
    const Swing swing;
    const Record record = Sample(swing, 1);
    const OscillationFitResult result = FitOscillation(record.t, record.x);
    ASSERT_TRUE(result.fit) << result.problem.Text();
    const OscillationFit& fit = *result.fit;
    ExpectWithinThreeErrors(fit.dampedFrequency, swing.frequency, "ω_d");
    ExpectWithinThreeErrors(fit.dampingFactor, swing.decay, "δ");
    ExpectWithinThreeErrors(fit.naturalFrequency, std::hypot(swing.frequency, swing.decay), "ω₀");
    ExpectWithinThreeErrors(fit.qualityFactor, Q(swing), "Q");
    ExpectWithinThreeErrors(fit.logDecrement, 2.0 * std::numbers::pi * swing.decay / swing.frequency, "Λ");
    ExpectWithinThreeErrors(fit.amplitude, AmplitudeAt(swing, fit.window.from), "A");
    ExpectWithinThreeErrors(fit.phase, PhaseAt(swing, fit.window.from), "φ");
    ExpectWithinThreeErrors(fit.offset, swing.offset, "c");
    // The window starts at the largest swing; near it the curve is so flat
    // that the noise moves the largest sample by a few.
    EXPECT_NEAR(fit.window.from, LargestSwingTime(swing), 0.05);
    EXPECT_DOUBLE_EQ(fit.window.to, record.t.back());
    EXPECT_EQ(fit.points, static_cast<int>(fit.residuals.size()));
    EXPECT_EQ(fit.residualTimes.size(), fit.residuals.size());
    EXPECT_DOUBLE_EQ(fit.residualTimes.front(), fit.window.from);
    // The residuals are the noise and the rounding, nothing of the swing.
    const double expected = std::sqrt(swing.noise * swing.noise + swing.resolution * swing.resolution / 12.0);
    EXPECT_NEAR(fit.rms, expected, 0.05 * expected);
}

// The standard errors say how far the values scatter when the noise is
// drawn again: their mean within a factor of two of the scatter of 50 fits.
TEST(OscillationFit, ErrorsMatchTheScatterOfRepeatedNoise)
{
    const Swing swing;
    struct Spread {
        const char* name;
        FitValue OscillationFit::*member;
        double truth;
        std::vector<double> values;
        double errors = 0.0;
    };
    std::vector<Spread> spreads{
        {"ω_d", &OscillationFit::dampedFrequency, swing.frequency, {}},
        {"δ", &OscillationFit::dampingFactor, swing.decay, {}},
        {"Q", &OscillationFit::qualityFactor, Q(swing), {}},
        {"A", &OscillationFit::amplitude, AmplitudeAt(swing, 1.5), {}},
        {"φ", &OscillationFit::phase, PhaseAt(swing, 1.5), {}},
    };
    constexpr int kSeeds = 50;
    for (unsigned seed = 100; seed < 100 + kSeeds; ++seed) {
        const Record record = Sample(swing, seed);
        // One window for all, so that A and φ belong to one instant.
        const OscillationFitResult result = FitOscillation(record.t, record.x, Window(1.5));
        ASSERT_TRUE(result.fit) << seed << ": " << result.problem.Text();
        for (Spread& s : spreads) {
            s.values.push_back(((*result.fit).*s.member).value);
            s.errors += ((*result.fit).*s.member).error / kSeeds;
        }
    }
    for (const Spread& s : spreads) {
        double mean = 0.0, squares = 0.0;
        for (const double v : s.values)
            mean += v / kSeeds;
        for (const double v : s.values)
            squares += (v - mean) * (v - mean);
        const double scatter = std::sqrt(squares / (kSeeds - 1));
        EXPECT_GT(s.errors, 0.5 * scatter) << s.name;
        EXPECT_LT(s.errors, 2.0 * scatter) << s.name;
        // No bias beyond what 50 draws can tell.
        EXPECT_LT(std::abs(mean - s.truth), 3.0 * scatter / std::sqrt(kSeeds) + 1e-12) << s.name;
    }
}

// A sensor that stops reporting changes: the flat end is not the swing's
// tail, and a fit that took it would see the decay stop.
TEST(OscillationFit, DefaultWindowLeavesOutTheDeadBandAtTheEnd)
{
    Swing swing;
    swing.stuckFrom = 12.0;
    const Record record = Sample(swing, 7);
    const std::optional<FitWindow> window = DefaultFitWindow(record.t, record.x);
    ASSERT_TRUE(window);
    EXPECT_NEAR(window->from, LargestSwingTime(swing), 0.05);
    EXPECT_LT(window->to, swing.stuckFrom);
    EXPECT_GT(window->to, swing.stuckFrom - 0.5);

    const OscillationFitResult result = FitOscillation(record.t, record.x);
    ASSERT_TRUE(result.fit) << result.problem.Text();
    EXPECT_LT(result.fit->window.to, swing.stuckFrom);
    ExpectWithinThreeErrors(result.fit->dampingFactor, swing.decay, "δ");
    ExpectWithinThreeErrors(result.fit->dampedFrequency, swing.frequency, "ω_d");

    // A short flat stretch is a turning point read at the resolution.
    Record brief = record;
    brief.x.resize(1100);
    brief.t.resize(1100);
    brief.x.insert(brief.x.end(), 3, brief.x.back());
    for (int i = 0; i < 3; ++i)
        brief.t.push_back(brief.t.back() + 0.01);
    EXPECT_DOUBLE_EQ(DefaultFitWindow(brief.t, brief.x)->to, brief.t.back());
}

TEST(OscillationFit, TakesTheWindowGivenAndSkipsBlankCells)
{
    const Swing swing;
    Record record = Sample(swing, 3);
    // A run that ended early: its column is padded with blanks.
    for (int i = 0; i < 50; ++i) {
        record.t.push_back(std::numeric_limits<double>::quiet_NaN());
        record.x.push_back(std::numeric_limits<double>::quiet_NaN());
    }
    const OscillationFitResult result = FitOscillation(record.t, record.x, Window(2.0, 8.0));
    ASSERT_TRUE(result.fit) << result.problem.Text();
    EXPECT_DOUBLE_EQ(result.fit->window.from, 2.0);
    EXPECT_DOUBLE_EQ(result.fit->window.to, 8.0);
    EXPECT_EQ(result.fit->points, 601);
    ExpectWithinThreeErrors(result.fit->dampedFrequency, swing.frequency, "ω_d");
    ExpectWithinThreeErrors(result.fit->dampingFactor, swing.decay, "δ");
    ExpectWithinThreeErrors(result.fit->phase, PhaseAt(swing, 2.0), "φ");
    ExpectWithinThreeErrors(result.fit->amplitude, AmplitudeAt(swing, 2.0), "A");
}

TEST(OscillationFit, FollowsASlowDriftWhenAsked)
{
    Swing swing;
    swing.drift = 0.004;
    const Record record = Sample(swing, 5);
    const OscillationFitResult result = FitOscillation(record.t, record.x, WithDrift());
    ASSERT_TRUE(result.fit) << result.problem.Text();
    ExpectWithinThreeErrors(result.fit->drift, swing.drift, "s");
    ExpectWithinThreeErrors(result.fit->dampingFactor, swing.decay, "δ");
    // The zero has drifted by the window's start.
    ExpectWithinThreeErrors(result.fit->offset, swing.offset + swing.drift * (result.fit->window.from - swing.release), "c");
}

TEST(OscillationFit, RefusesRecordsWithoutADampedOscillation)
{
    const double inf = std::numeric_limits<double>::infinity();
    const Record good = Sample(Swing{}, 9);
    std::mt19937 random(11);
    std::normal_distribution<double> noise(0.0, 0.01);
    Record pureNoise{good.t, {}}, creep{good.t, {}}, flat{good.t, std::vector<double>(good.t.size(), 0.25)};
    for (const double t : good.t) {
        pureNoise.x.push_back(noise(random));
        creep.x.push_back(std::exp(-0.3 * t) + noise(random));
    }
    Record infinite = good;
    infinite.x[500] = inf;
    Record backwards = good;
    std::swap(backwards.t[400], backwards.t[401]);
    Record few{{0.0, 0.1, 0.2, 0.3, 0.4}, {1.0, 0.0, -1.0, 0.0, 1.0}};
    Record uneven = good;
    uneven.x.pop_back();

    const std::string noOscillation = "В выбранном отрезке записи нет затухающих колебаний";
    const struct {
        const char* what;
        const Record& record;
        OscillationFitOptions options;
        std::string message;
    } cases[] = {
        {"noise", pureNoise, {}, noOscillation},
        {"creep", creep, Window(0.0), noOscillation},
        {"flat", flat, Window(0.0), noOscillation},
        {"infinite", infinite, {}, "В записи есть бесконечные значения"},
        {"backwards", backwards, {}, "Время в записи не возрастает"},
        {"few", few, {}, "Для подгонки мало точек: 5, нужно не меньше 20"},
        {"empty window", good, Window(5.0, 5.1), "Для подгонки мало точек: 11, нужно не меньше 20"},
        {"reversed window", good, Window(8.0, 2.0), "Для подгонки мало точек: 0, нужно не меньше 20"},
        {"less than a period", good, Window(3.0, 3.5), noOscillation},
        {"uneven", uneven, {}, "У времени и отклонения разное число значений"},
    };
    for (const auto& c : cases) {
        const OscillationFitResult result = FitOscillation(c.record.t, c.record.x, c.options);
        EXPECT_FALSE(result.fit) << c.what;
        EXPECT_EQ(result.problem.Text(), c.message) << c.what;
    }
}

} // namespace
