#include <cmath>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "model_fixture.h"

namespace {

using enum SystemType;

class ComputeRunTest : public ModelTest {};

// Which series a run fills, as letters: L load, N natural, F forced,
// D diagram, A amplitude, P phase, Q amplitude-phase.
std::string FilledSeries(const RunResult& r)
{
    std::string filled;
    const std::pair<char, const Series*> all[] = {
        {'L', &r.load},    {'N', &r.natural},           {'F', &r.forced}, {'D', &r.diagram},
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
        {DynamicDamper, Amplitude, "LND"},
        {DynamicDamper, Phase, "LN"},
        {DynamicDamper, Nyquist, "LN"},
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
        if (type == None || type == DynamicDamper)
            EXPECT_EQ(time, 0.0) << int(type);
        else
            EXPECT_EQ(time, result.load[result.load.Count() - 1].first) << int(type);
    }
}

// The derived quantities belong to the systems that compute them; the others
// stay 0 even in a result that an earlier run filled.
TEST_F(ComputeRunTest, DerivedQuantitiesOfEachSystem)
{
    struct Case {
        SystemType type;
        bool natural, damping, damped, perMass;
    };
    const Case cases[] = {
        {Free, true, false, false, false},  {Damped, true, true, true, false},
        {Driven, true, false, false, true}, {DrivenDamped, true, true, true, true},
        {DynamicDamper, false, false, false, false},
    };
    for (const Case& c : cases) {
        result.derived = {-1.0, -1.0, -1.0, -1.0};
        settings.system = c.type;
        ComputeRun(params, settings, result);
        const DerivedQuantities& d = result.derived;
        EXPECT_EQ(d.naturalFrequency > 0.0, c.natural) << int(c.type);
        EXPECT_EQ(d.dampingFactor > 0.0, c.damping) << int(c.type);
        EXPECT_EQ(d.dampedFrequency > 0.0, c.damped) << int(c.type);
        EXPECT_EQ(d.forcePerMass > 0.0, c.perMass) << int(c.type);
        for (const double q : {d.naturalFrequency, d.dampingFactor, d.dampedFrequency, d.forcePerMass})
            EXPECT_GE(q, 0.0) << int(c.type);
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
    for (const SystemType type : {Free, Driven, DynamicDamper}) {
        Run(type);
        for (const DiagramKind kind : {Amplitude, Phase, Nyquist})
            EXPECT_EQ(&result.Diagram(kind), &result.diagram) << int(type);
    }
    // The damper's frame count follows the shorter of its two series.
    result.natural.Clear();
    result.natural.Append(0.0, 1.0);
    result.natural.Append(0.1, 1.0);
    EXPECT_EQ(result.FrameCount(), 2);
    EXPECT_EQ(RunResult{}.FrameCount(), 0);
}

// Byte-for-byte equality of two results: every series and the derived
// quantities (NaN included).
void ExpectIdentical(const RunResult& a, const RunResult& b, const std::string& label)
{
    const std::pair<const Series*, const Series*> pairs[] = {
        {&a.load, &b.load},       {&a.natural, &b.natural},
        {&a.forced, &b.forced},   {&a.diagram, &b.diagram},
        {&a.amplitudeResponse, &b.amplitudeResponse}, {&a.phaseResponse, &b.phaseResponse},
        {&a.nyquist, &b.nyquist},
    };
    for (const auto& [x, y] : pairs) {
        ASSERT_EQ(x->Count(), y->Count()) << label;
        if (x->Count() > 0) {
            EXPECT_EQ(std::memcmp(x->Data(), y->Data(), sizeof(SeriesPoint) * x->Count()), 0) << label;
        }
    }
    EXPECT_EQ(std::memcmp(&a.derived, &b.derived, sizeof a.derived), 0) << label;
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
                c.parameters.stiffness = mass == 2 ? 2 : 1;  // critical: δ = ω₀ = 1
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
    std::vector<std::vector<RunResult>> parallel(kThreads, std::vector<RunResult>(cases.size()));
    {
        std::vector<std::jthread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([&cases, &out = parallel[t], t] {
                // Each thread walks the cases from its own start, twice, so
                // that the reused results held another system before.
                RunResult reused;
                for (std::size_t round = 0; round < 2 * cases.size(); ++round) {
                    const std::size_t i = (round + static_cast<std::size_t>(t) * 5) % cases.size();
                    ComputeRun(cases[i].parameters, cases[i].settings, reused);
                    if (round >= cases.size())
                        out[i] = reused;
                }
            });
    }
    for (int t = 0; t < kThreads; ++t)
        for (std::size_t i = 0; i < cases.size(); ++i)
            ExpectIdentical(parallel[t][i], sequential[i],
                            "thread " + std::to_string(t) + " system " + std::to_string(int(cases[i].settings.system)) +
                                " case " + std::to_string(i));
}

} // namespace
