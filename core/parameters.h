#pragma once

namespace resotron {

// The twelve values a student enters, shared by every form: a value typed on
// one system's form is the value the next form shows. Defaults are the ones
// the program starts with.
struct Parameters {
    double mass = 0.5;
    double stiffness = 1.0;
    double friction = 0.3;
    double initialPosition = 5.0;
    double initialVelocity = 3.0;
    double forceAmplitude = 3.0;
    double driveFrequency = 1.0;
    double damperMass = 2.0;
    double damperStiffness = 0.4;
    double damperFriction = 0.0;
    double damperInitialPosition = 1.0;
    double damperInitialVelocity = 1.0;

    bool operator==(const Parameters&) const = default;
};

} // namespace resotron
