/*
 * Maps each double member of Parameters to its fixed key through one table: ParameterNames hands
 * the whole table out, and NameOf searches it by member pointer.
 */
#include "parameter_names.h"

namespace {

// The order here is the order ParameterNames yields. Each name and each member appears once, so a
// lookup matches at most one entry.
constexpr ParameterName kNames[] = {
    {"mass", &Parameters::mass},
    {"stiffness", &Parameters::stiffness},
    {"friction", &Parameters::friction},
    {"initialPosition", &Parameters::initialPosition},
    {"initialVelocity", &Parameters::initialVelocity},
    {"forceAmplitude", &Parameters::forceAmplitude},
    {"driveFrequency", &Parameters::driveFrequency},
    {"damperMass", &Parameters::damperMass},
    {"damperStiffness", &Parameters::damperStiffness},
    {"damperFriction", &Parameters::damperFriction},
    {"damperInitialPosition", &Parameters::damperInitialPosition},
    {"damperInitialVelocity", &Parameters::damperInitialVelocity},
};

} // namespace

std::span<const ParameterName> ParameterNames() { return kNames; }

const char* NameOf(double Parameters::*member)
{
    for (const ParameterName& n : kNames)
        if (n.member == member)
            return n.name;
    // A member not in the table gives an empty string, never a null pointer.
    return "";
}
