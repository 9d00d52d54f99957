#pragma once

#include <span>

#include "core/parameter_table.h"
#include "core/system_type.h"
#include "core/translatable.h"

namespace resotron {

// The context of the systems' names (see translatable.h).
inline constexpr const char* kSystemTextContext = "Systems";

// What draws a system in the 3D pane.
enum class SceneKind { None, SingleMass, Damper };

// Which motion series a run of the system fills (the diagram series aside).
enum class MotionSeries : unsigned {
    Load = 1u << 0,
    Natural = 1u << 1, // natural part of a driven load
    Forced = 1u << 2,
    Damper = 1u << 3,  // the damper's own position
};

// One description of each system: what the menus, the forms, the plots, the
// scene and resotron-calc need to know about it.
struct SystemDescription {
    SystemType type;
    // The name as the menu, the form title and the status prompt show it, of
    // the context kSystemTextContext.
    const char* name;
    // The form's fields and the zero check, in the order they are checked.
    std::span<const CheckEntry> checks;
    unsigned motionSeries;          // MotionSeries flags
    std::span<const DiagramKind> diagrams; // in the menu's order; none without a system
    SceneKind scene;
    bool driven;                    // a drive force acts on the load

    bool Fills(MotionSeries s) const { return (motionSeries & static_cast<unsigned>(s)) != 0; }
    bool Offers(DiagramKind kind) const;
};

// The five systems in menu order.
std::span<const SystemDescription> Systems();
// The description of one system; SystemType::None has an empty one.
const SystemDescription& Describe(SystemType type);

} // namespace resotron
