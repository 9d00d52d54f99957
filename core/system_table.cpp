/*
 * Holds the fixed table of the five systems: their names, check orders, motion series, offered
 * diagrams, scene and whether each is driven. Describe looks one up by type and falls back to an
 * empty entry. Offers tests whether a diagram kind is in a system's list.
 */
#include "core/system_table.h"

#include <algorithm>

namespace resotron {

namespace {

// In the menu's order; the first is where a system starts.
constexpr DiagramKind kFreeDiagrams[]{DiagramKind::PhasePortrait, DiagramKind::Energy};
// The driven single-mass and damper systems offer only the amplitude response, besides power and
// energy.
constexpr DiagramKind kAmplitudeOnly[]{DiagramKind::Amplitude, DiagramKind::Power, DiagramKind::Energy};
constexpr DiagramKind kAllCharacteristics[]{DiagramKind::Amplitude, DiagramKind::Phase, DiagramKind::Nyquist,
                                            DiagramKind::Power, DiagramKind::Energy};

// Each MotionSeries value is a bit, so these overloads OR up to three of them into one mask.
constexpr unsigned Flags(MotionSeries a) { return static_cast<unsigned>(a); }
constexpr unsigned Flags(MotionSeries a, MotionSeries b) { return Flags(a) | Flags(b); }
constexpr unsigned Flags(MotionSeries a, MotionSeries b, MotionSeries c) { return Flags(a, b) | Flags(c); }

// Built on first use: the check orders live with the parameter table.
std::span<const SystemDescription> Table()
{
    using enum MotionSeries;
    // A function-local static, built on the first call and shared by every later call.
    static const SystemDescription table[] = {
        {SystemType::Free, TRANSLATABLE("Systems", "Автономный консервативный линейный осциллятор"),
         CheckOrder(SystemType::Free), Flags(Load), kFreeDiagrams, SceneKind::SingleMass, false},
        {SystemType::Damped, TRANSLATABLE("Systems", "Затухающий осциллятор"), CheckOrder(SystemType::Damped),
         Flags(Load), kFreeDiagrams, SceneKind::SingleMass, false},
        {SystemType::Driven, TRANSLATABLE("Systems", "Периодически возмущаемый консервативный осциллятор"),
         CheckOrder(SystemType::Driven), Flags(Load, Natural, Forced), kAmplitudeOnly, SceneKind::SingleMass, true},
        {SystemType::DrivenDamped, TRANSLATABLE("Systems", "Периодически возмущаемый затухающий осциллятор"),
         CheckOrder(SystemType::DrivenDamped), Flags(Load, Natural, Forced), kAllCharacteristics,
         SceneKind::SingleMass, true},
        {SystemType::DynamicDamper, TRANSLATABLE("Systems", "Линейный резонансный динамический демпфер"),
         CheckOrder(SystemType::DynamicDamper), Flags(Load, Damper), kAmplitudeOnly, SceneKind::Damper, true},
    };

    // The span refers to the static array, so it stays valid for the whole program.
    return table;
}

// Returned for None or any type missing from the table: empty name, no series, no diagrams, no
// scene, not driven.
constexpr SystemDescription kNoSystem{SystemType::None, "", {}, 0, {}, SceneKind::None, false};

} // namespace

bool SystemDescription::Offers(DiagramKind kind) const
{
    // A linear search over the system's short diagram list.
    return std::find(diagrams.begin(), diagrams.end(), kind) != diagrams.end();
}

std::span<const SystemDescription> Systems() { return Table(); }

const SystemDescription& Describe(SystemType type)
{
    // A linear search over the five entries; the first with a matching type wins.
    for (const SystemDescription& d : Table())
        if (d.type == type)
            return d;
    return kNoSystem;
}

} // namespace resotron
