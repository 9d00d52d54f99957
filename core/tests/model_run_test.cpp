/*
 * Runs whole models through the fixture's Run and checks three things for each system, given as a
 * number. The first is which global series each run fills, for each diagram kind. The second is
 * that the run leaves the playback globals as they were and returns the time of its last load
 * sample. The third is which derived quantities it writes. Each case sets globals before its run
 * and reads globals after it, so the cases within one test run strictly in turn.
 */
#include <string>

#include "model_fixture.h"

namespace {

class ModelRunTest : public ModelTest {};

// Which series a run fills, as letters: L load, N natural, F forced,
// D diagram, A amplitude, P phase, Q amplitude-phase.
std::string FilledSeries()
{
    // Appends the letter of each non-empty series in this fixed order, so an expected string must
    // list its letters as L N F D A P Q.
    std::string filled;
    const std::pair<char, const Series*> all[] = {
        {'L', &g_seriesLoad},          {'N', &g_seriesNatural},       {'F', &g_seriesForced},
        {'D', &g_seriesDiagram},       {'A', &g_seriesAmplitudeResponse}, {'P', &g_seriesPhaseResponse},
        {'Q', &g_seriesNyquist},
    };
    for (const auto& [letter, series] : all)
        if (!series->Empty())
            filled += letter;
    return filled;
}

TEST_F(ModelRunTest, EachSystemFillsItsOwnSeries)
{
    struct Case {
        int type;
        int diagramKind;
        const char* filled;
    };
    const Case cases[] = {
        {0, 1, ""},        {6, 1, ""},        {1, 1, "LD"},      {1, 3, "LD"},      {2, 2, "LD"},
        {3, 1, "LNFD"},    {3, 2, "LNF"},     {3, 3, "LNF"},     {3, 0, "LNF"},     {4, 1, "LNFAPQ"},
        {4, 2, "LNFAPQ"},  {4, 3, "LNFAPQ"},  {5, 1, "LND"},     {5, 2, "LN"},      {5, 3, "LN"},
    };
    for (const Case& c : cases) {
        // The run reads the diagram kind from this global, so it must be set before Run; type 3
        // with kind 1 expects the diagram filled, with kind 2 it stays empty.
        g_diagramKind = c.diagramKind;
        Run(c.type);
        EXPECT_EQ(FilledSeries(), c.filled) << "type " << c.type << " diagram " << c.diagramKind;
    }
}

TEST_F(ModelRunTest, LeavesPlaybackStateAloneAndReportsTheRunTime)
{
    for (int type = 0; type <= 5; ++type) {
        // Preset to known values so that any write by the run shows up in the checks below.
        g_runState = 0;
        g_frameIndex = 17;
        const double time = Run(type);
        EXPECT_EQ(g_runState.load(), 0);
        EXPECT_EQ(g_frameIndex.load(), 17);
        // Types 1 to 4 must report the time of their last load sample; 0 and 5 report zero.
        if (type >= 1 && type <= 4)
            EXPECT_EQ(time, g_seriesLoad[g_seriesLoad.Count() - 1].first) << type;
        else
            EXPECT_EQ(time, 0.0) << type;
    }
}

// The derived quantities belong to the systems that compute them.
TEST_F(ModelRunTest, DerivedQuantitiesOfEachSystem)
{
    struct Case {
        int type;
        bool natural, damping, damped, perMass;
    };
    const Case cases[] = {
        {1, true, false, false, false}, {2, true, true, true, false}, {3, true, false, false, true},
        {4, true, true, true, true},    {5, false, false, false, false},
    };
    for (const Case& c : cases) {
        // -1.0 marks a quantity as unwritten, so a run counts as computing it only if the value
        // differs from -1.0 afterwards.
        g_naturalFrequency = g_dampingFactor = g_dampedFrequency = g_forcePerMass = -1.0;
        Run(c.type);
        EXPECT_EQ(g_naturalFrequency != -1.0, c.natural) << c.type;
        EXPECT_EQ(g_dampingFactor != -1.0, c.damping) << c.type;
        EXPECT_EQ(g_dampedFrequency != -1.0, c.damped) << c.type;
        EXPECT_EQ(g_forcePerMass != -1.0, c.perMass) << c.type;
    }
}

} // namespace
