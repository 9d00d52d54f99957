#pragma once

#include <gtest/gtest.h>

#include "core/compute_run.h"

namespace resotron {

// Every test starts from the program's defaults: the default parameters,
// 20 s of model time and the amplitude diagram.
class ModelTest : public ::testing::Test {
protected:
    Parameters params;
    RunSettings settings{SystemType::None, 0.05, 20.0, DiagramKind::Amplitude};
    RunResult result;

    // A whole run of the given system, as the start command computes it;
    // returns the model time of its last sample.
    double Run(SystemType system, double step = 0.05)
    {
        settings.system = system;
        settings.step = step;
        result = ComputeRun(params, settings);
        return result.endTime;
    }
};

// Parameters of one single-mass case; unset fields keep the defaults.
struct LoadCase {
    double mass = 0.5;
    double stiffness = 1.0;
    double friction = 0.3;
    double x0 = 5.0;
    double v0 = 3.0;
    double force = 3.0;
    double frequency = 1.0;

    void StoreInto(Parameters& p) const
    {
        p.mass = mass;
        p.stiffness = stiffness;
        p.friction = friction;
        p.initialPosition = x0;
        p.initialVelocity = v0;
        p.forceAmplitude = force;
        p.driveFrequency = frequency;
    }
};

} // namespace resotron
