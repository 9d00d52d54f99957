#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/compute_run.h"
#include "core/run_csv.h"
#include "core/system_table.h"

using namespace resotron;

namespace {

using enum SystemType;

TEST(SystemTable, FiveSystemsInMenuOrderWithTheirNames)
{
    const std::pair<SystemType, std::string> expected[] = {
        {Free, "Автономный консервативный линейный осциллятор"},
        {Damped, "Затухающий осциллятор"},
        {Driven, "Периодически возмущаемый консервативный осциллятор"},
        {DrivenDamped, "Периодически возмущаемый затухающий осциллятор"},
        {DynamicDamper, "Линейный резонансный динамический демпфер"},
    };
    const auto systems = Systems();
    ASSERT_EQ(systems.size(), std::size(expected));
    for (std::size_t i = 0; i < systems.size(); ++i) {
        EXPECT_EQ(systems[i].type, expected[i].first) << i;
        EXPECT_EQ(systems[i].name, expected[i].second) << i;
        EXPECT_EQ(&Describe(expected[i].first), &systems[i]) << i;
    }
    const SystemDescription& none = Describe(None);
    EXPECT_EQ(none.type, None);
    EXPECT_TRUE(none.checks.empty());
    EXPECT_TRUE(none.diagrams.empty());
    EXPECT_EQ(none.motionSeries, 0u);
    EXPECT_EQ(none.scene, SceneKind::None);
}

// The form a student fills is the system's check order: the same entries,
// every field a member of the form and each parameter at most once; the zero
// check names the form's own position and velocity fields.
TEST(SystemTable, CheckOrdersAreTheFormsOfTheirSystems)
{
    for (const SystemDescription& d : Systems()) {
        SCOPED_TRACE(d.name);
        const auto order = CheckOrder(d.type);
        EXPECT_EQ(d.checks.data(), order.data());
        EXPECT_EQ(d.checks.size(), order.size());

        const std::vector<FieldRule> fields = FormFields(d.type);
        std::vector<double Parameters::*> members;  // not ordered: a vector
        int zeroChecks = 0;
        for (const CheckEntry& e : d.checks) {
            if (e.zeroCheck) {
                ++zeroChecks;
                EXPECT_EQ(e.position, &Parameters::initialPosition);
                EXPECT_EQ(e.velocity, &Parameters::initialVelocity);
                // Both come before it: a text they refuse is told first.
                EXPECT_EQ(std::count(members.begin(), members.end(), e.position), 1);
                EXPECT_EQ(std::count(members.begin(), members.end(), e.velocity), 1);
                continue;
            }
            ASSERT_NE(e.field.entry, nullptr);
            EXPECT_EQ(e.field.entry->member, e.field.member);
            EXPECT_EQ(std::count(members.begin(), members.end(), e.field.member), 0) << e.field.entry->fileKey;
            members.push_back(e.field.member);
            EXPECT_LT(e.field.minimum, e.field.maximum) << e.field.entry->fileKey;
        }
        // Only the undriven forms refuse a load at rest: nothing would move.
        EXPECT_EQ(zeroChecks, d.driven ? 0 : 1);
        // The drive appears on the forms of the driven systems only.
        const auto onForm = [&](double Parameters::*m) {
            return std::find(members.begin(), members.end(), m) != members.end();
        };
        EXPECT_EQ(onForm(&Parameters::forceAmplitude), d.driven);
        EXPECT_EQ(onForm(&Parameters::driveFrequency), d.driven);
        EXPECT_EQ(onForm(&Parameters::damperMass), d.scene == SceneKind::Damper);
    }
}

TEST(SystemTable, DiagramsScenesAndDrive)
{
    using enum DiagramKind;
    struct Expected {
        SystemType type;
        std::set<DiagramKind> diagrams;
        SceneKind scene;
        bool driven;
    };
    const Expected expected[] = {
        {Free, {PhasePortrait, Energy}, SceneKind::SingleMass, false},
        {Damped, {PhasePortrait, Energy}, SceneKind::SingleMass, false},
        {Driven, {Amplitude, Power, Energy}, SceneKind::SingleMass, true},
        {DrivenDamped, {Amplitude, Phase, Nyquist, Power, Energy}, SceneKind::SingleMass, true},
        {DynamicDamper, {Amplitude, Power, Energy}, SceneKind::Damper, true},
    };
    for (const Expected& e : expected) {
        const SystemDescription& d = Describe(e.type);
        SCOPED_TRACE(d.name);
        EXPECT_EQ(std::set<DiagramKind>(d.diagrams.begin(), d.diagrams.end()), e.diagrams);
        EXPECT_EQ(d.diagrams.size(), e.diagrams.size());
        for (const DiagramKind kind : {Amplitude, Phase, Nyquist, Power, Energy, PhasePortrait})
            EXPECT_EQ(d.Offers(kind), e.diagrams.count(kind) == 1) << int(kind);
        // Where a system starts: its motion's own picture, or the resonance curve.
        EXPECT_EQ(d.diagrams.front(), e.driven ? Amplitude : PhasePortrait);
        EXPECT_EQ(d.scene, e.scene);
        EXPECT_EQ(d.driven, e.driven);
    }
}

// The motion series the table announces are exactly the ones a run fills;
// every diagram it offers comes out of a run with that diagram chosen, and
// the systems without diagrams get their phase portrait.
TEST(SystemTable, RunsFillWhatTheTableAnnounces)
{
    const Parameters parameters;
    for (const SystemDescription& d : Systems()) {
        SCOPED_TRACE(d.name);
        RunSettings settings{d.type, 0.05, 20.0, DiagramKind::Amplitude};
        const RunResult r = ComputeRun(parameters, settings);
        EXPECT_EQ(!r.load.Empty(), d.Fills(MotionSeries::Load));
        EXPECT_EQ(!r.natural.Empty(), d.Fills(MotionSeries::Natural));
        EXPECT_EQ(!r.forced.Empty(), d.Fills(MotionSeries::Forced));
        EXPECT_EQ(!r.damper.Empty(), d.Fills(MotionSeries::Damper));
        if (d.Offers(DiagramKind::PhasePortrait)) {
            ASSERT_EQ(r.diagram.Count(), r.load.Count());
            EXPECT_EQ(r.diagram[0].first, parameters.initialPosition);
            EXPECT_EQ(r.diagram[0].second, parameters.initialVelocity);
        }
        // The power and the energy are computed from the run when shown.
        for (const DiagramKind kind : d.diagrams) {
            settings.diagram = kind;
            const RunResult run = ComputeRun(parameters, settings);
            if (kind == DiagramKind::Power || kind == DiagramKind::Energy)
                EXPECT_FALSE(DiagramCsv(run, kind).empty()) << int(kind);
            else
                EXPECT_FALSE(run.Diagram(kind).Empty()) << int(kind);
        }
    }
}

} // namespace
