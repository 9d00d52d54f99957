/*
 * Checks what ComputeRun leaves in a RunResult for each system: which series it fills for a chosen
 * diagram, the end time it returns, the oscillator it describes, what Diagram and FrameCount pick,
 * and that concurrent runs into reused results match sequential runs byte for byte. Most tests run
 * into the fixture's single result again and again, so they also check that nothing of an earlier
 * system or diagram survives. The helpers turn a result into letters or raw bits, so every
 * mismatch is judged exactly.
 */
#include <cmath>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "core/tests/model_fixture.h"

using namespace resotron;

namespace {

using enum SystemType;

class ComputeRunTest : public ModelTest {};

// Which series a run fills, as letters: L load, N natural, F forced,
// Y the damper's mass, D diagram, A amplitude, P phase, Q amplitude-phase.
std::string FilledSeries(const RunResult& r)
{
    std::string filled;
    // The array's order fixes the letters' order, so expected strings read in L N F Y D A P Q
    // order.
    const std::pair<char, const Series*> all[] = {
        {'L', &r.load},    {'N', &r.natural},           {'F', &r.forced}, {'Y', &r.damper}, {'D', &r.diagram},
        {'A', &r.amplitudeResponse}, {'P', &r.phaseResponse}, {'Q', &r.nyquist},
    };
    for (const auto& [letter, series] : all)
        if (!series->Empty())
            filled += letter;
    return filled;
}

TEST_F(ComputeRunTest, EachSystemFillsItsOwnSeries)
{
    using enum DiagramKind;
    struct Case {
        SystemType type;
        DiagramKind diagram;
        const char* filled;
    };
    // The out-of-range system 6 fills nothing, like None; Free fills its diagram whatever kind is
    // asked; Driven and DynamicDamper fill D only for Amplitude; DrivenDamped fills its own A, P
    // and Q series and never D.
    const Case cases[] = {
        {None, Amplitude, ""},
        {static_cast<SystemType>(6), Amplitude, ""},
        {Free, Amplitude, "LD"},
        {Free, Nyquist, "LD"},
        {Damped, Phase, "LD"},
        {Driven, Amplitude, "LNFD"},
        {Driven, Phase, "LNF"},
        {Driven, Nyquist, "LNF"},
        {Driven, static_cast<DiagramKind>(0), "LNF"},
        {DrivenDamped, Amplitude, "LNFAPQ"},
        {DrivenDamped, Phase, "LNFAPQ"},
        {DrivenDamped, Nyquist, "LNFAPQ"},
        {DynamicDamper, Amplitude, "LYD"},
        {DynamicDamper, Phase, "LY"},
        {DynamicDamper, Nyquist, "LY"},
    };
    for (const Case& c : cases) {
        settings.diagram = c.diagram;
        Run(c.type);
        EXPECT_EQ(FilledSeries(result), c.filled) << "system " << int(c.type) << " diagram " << int(c.diagram);
        EXPECT_EQ(result.system, c.type);
    }
}

TEST_F(ComputeRunTest, EndTimeIsTheLastClosedFormSample)
{
    for (const SystemType type : {None, Free, Damped, Driven, DrivenDamped, DynamicDamper}) {
        const double time = Run(type);
        // None and DynamicDamper return 0; the other systems end on their last load sample.
        if (type == None || type == DynamicDamper)
            EXPECT_EQ(time, 0.0) << int(type);
        else
            EXPECT_EQ(time, result.load[result.load.Count() - 1].first) << int(type);
    }
}

// Every double an oscillator holds, for comparing two bit for bit.
std::vector<double> OscillatorValues(const Oscillator& o)
{
    // modeCount goes in as a double, and every natural mode adds two values, so a different mode
    // count changes the length.
    std::vector<double> values{o.naturalFrequency, o.dampingFactor,   o.dampingRatio,
                               o.dampedFrequency,  o.resonanceFrequency, o.forcePerMass,
                               o.tuningFrequency,  o.fastestOwnFrequency, double(o.modeCount)};
    for (const NaturalMode& mode : o.NaturalModes()) {
        values.push_back(mode.decay);
        values.push_back(mode.frequency);
    }
    return values;
}

bool SameBits(const std::vector<double>& a, const std::vector<double>& b)
{
    // memcmp rather than ==, so a NaN matches an identical NaN and +0 differs from −0.
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), sizeof(double) * a.size()) == 0;
}

// Friction acts only where the system has it and the drive only on the
// driven systems, even in a result that an earlier run filled; the run
// carries the oscillator its parameters describe.
TEST_F(ComputeRunTest, OscillatorOfEachSystem)
{
    struct Case {
        SystemType type;
        bool damping, perMass, tuning;
    };
    const Case cases[] = {
        {Free, false, false, false},  {Damped, true, false, false},
        {Driven, false, true, false}, {DrivenDamped, true, true, false},
        {DynamicDamper, true, true, true},
    };
    for (const Case& c : cases) {
        // The result is preset to a DynamicDamper oscillator with twelve distinct parameters, so
        // any field the run fails to overwrite would show.
        result.oscillator = DescribeOscillator(Parameters{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, DynamicDamper);
        settings.system = c.type;
        ComputeRun(params, settings, result);
        const Oscillator& o = result.oscillator;
        EXPECT_EQ(o.system, c.type);
        EXPECT_EQ(o.naturalFrequency, std::sqrt(params.stiffness / params.mass)) << int(c.type);
        EXPECT_EQ(o.dampingFactor > 0.0, c.damping) << int(c.type);
        EXPECT_EQ(o.forcePerMass > 0.0, c.perMass) << int(c.type);
        // Only DynamicDamper is expected to have a finite tuning frequency.
        EXPECT_EQ(std::isfinite(o.tuningFrequency), c.tuning) << int(c.type);
        // Every default is under-damped.
        EXPECT_GT(o.dampedFrequency, 0.0) << int(c.type);
        EXPECT_EQ(o.parameters, params) << int(c.type);
        // The run's oscillator must match DescribeOscillator on the same parameters bit for bit.
        EXPECT_TRUE(SameBits(OscillatorValues(o), OscillatorValues(DescribeOscillator(params, c.type)))) << int(c.type);
    }
}

TEST_F(ComputeRunTest, DiagramAndFrameCount)
{
    using enum DiagramKind;
    Run(DrivenDamped);
    EXPECT_EQ(&result.Diagram(Amplitude), &result.amplitudeResponse);
    EXPECT_EQ(&result.Diagram(Phase), &result.phaseResponse);
    EXPECT_EQ(&result.Diagram(Nyquist), &result.nyquist);
    EXPECT_EQ(result.FrameCount(), result.load.Count());
    // For the other systems every characteristic kind returns the shared diagram series.
    for (const SystemType type : {Free, Driven, DynamicDamper}) {
        Run(type);
        for (const DiagramKind kind : {Amplitude, Phase, Nyquist})
            EXPECT_EQ(&result.Diagram(kind), &result.diagram) << int(type);
    }
    // The damper's frame count follows the shorter of its two series.
    result.damper.Clear();
    result.damper.Append(0.0, 1.0);
    result.damper.Append(0.1, 1.0);
    EXPECT_EQ(result.FrameCount(), 2);
    EXPECT_EQ(RunResult{}.FrameCount(), 0);
}

// Byte-for-byte equality of two results: every series and the oscillator
// (NaN included).
void ExpectIdentical(const RunResult& a, const RunResult& b, const std::string& label)
{
    const std::pair<const Series*, const Series*> pairs[] = {
        {&a.load, &b.load},       {&a.natural, &b.natural},
        {&a.forced, &b.forced},   {&a.damper, &b.damper},   {&a.diagram, &b.diagram},
        {&a.amplitudeResponse, &b.amplitudeResponse}, {&a.phaseResponse, &b.phaseResponse},
        {&a.nyquist, &b.nyquist},
    };
    for (const auto& [x, y] : pairs) {
        // ASSERT stops before memcmp could read past the shorter series.
        ASSERT_EQ(x->Count(), y->Count()) << label;
        if (x->Count() > 0) {
            EXPECT_EQ(std::memcmp(x->Data(), y->Data(), sizeof(SeriesPoint) * x->Count()), 0) << label;
        }
    }
    EXPECT_TRUE(SameBits(OscillatorValues(a.oscillator), OscillatorValues(b.oscillator))) << label;
    // End times are compared as bits too, NaN included.
    EXPECT_EQ(std::memcmp(&a.endTime, &b.endTime, sizeof a.endTime), 0) << label;
    EXPECT_EQ(a.system, b.system) << label;
}

struct RunCase {
    Parameters parameters;
    RunSettings settings;
};

// Every system in several regimes, steps and lengths.
std::vector<RunCase> ConcurrencyCases()
{
    std::vector<RunCase> cases;
    const std::pair<double, double> massAndFriction[] = {{0.5, 0.3}, {0.5, 3}, {2, 4}, {0.1, 10}};
    for (const SystemType type : {Free, Damped, Driven, DrivenDamped, DynamicDamper})
        for (const auto& [mass, friction] : massAndFriction)
            for (const double step : {0.01, 0.1}) {
                RunCase c;
                c.parameters.mass = mass;
                c.parameters.friction = friction;
                // Mass 2 gets stiffness 2 and friction 4, so ω₀ = 1 and δ = 4 / 4 = 1; the other
                // pairs have stiffness 1.
                c.parameters.stiffness = mass == 2 ? 2 : 1;  // critical: δ = ω₀ = 1
                // Five systems, four loads and two steps make 40 cases.
                c.settings = {type, step, type == DynamicDamper ? 60.0 : 150.0, DiagramKind::Amplitude};
                cases.push_back(c);
            }
    return cases;
}

// ComputeRun shares nothing between calls: eight threads computing the same
// cases at once, each into results it reuses, match a sequential run byte
// for byte.
TEST(ComputeRunConcurrency, EightThreadsMatchASequentialRun)
{
    const std::vector<RunCase> cases = ConcurrencyCases();
    std::vector<RunResult> sequential;
    for (const RunCase& c : cases)
        sequential.push_back(ComputeRun(c.parameters, c.settings));

    constexpr int kThreads = 8;
    // Each thread writes only its own row, so no two threads share an output.
    std::vector<std::vector<RunResult>> parallel(kThreads, std::vector<RunResult>(cases.size()));
    {
        std::vector<std::jthread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([&cases, &out = parallel[t], t] {
                // Each thread walks the cases from its own start, twice, so
                // that the reused results held another system before.
                RunResult reused;
                for (std::size_t round = 0; round < 2 * cases.size(); ++round) {
                    // The offset 5·t gives every thread its own starting case, so threads reach
                    // the same case at different moments.
                    const std::size_t i = (round + static_cast<std::size_t>(t) * 5) % cases.size();
                    ComputeRun(cases[i].parameters, cases[i].settings, reused);
                    // Only the second pass is kept, so every kept result was computed into a
                    // RunResult that held another case before.
                    if (round >= cases.size())
                        out[i] = reused;
                }
            });
    }
    // The inner block's jthreads join on leaving it, so all rows are complete here.
    for (int t = 0; t < kThreads; ++t)
        for (std::size_t i = 0; i < cases.size(); ++i)
            ExpectIdentical(parallel[t][i], sequential[i],
                            "thread " + std::to_string(t) + " system " + std::to_string(int(cases[i].settings.system)) +
                                " case " + std::to_string(i));
}

} // namespace
