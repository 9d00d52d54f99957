#pragma once

#include <gtest/gtest.h>

#include "model_run.h"
#include "model_state.h"

// Every test starts from the program's defaults with no results, the
// amplitude diagram chosen and the derived quantities cleared.
class ModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ApplyModelDefaults();
        ReleaseAllSeries();
        g_diagramKind = 1;
        g_naturalFrequency = g_dampingFactor = g_dampedFrequency = g_forcePerMass = 0.0;
    }
    void TearDown() override { ReleaseAllSeries(); }

    // A whole run of the given system, as the start command computes it.
    double Run(int systemType, double step = 0.05)
    {
        ReleaseAllSeries();
        g_systemType = systemType;
        double time = -1.0;
        ComputeModelRun(step, time);
        return time;
    }
};

// Parameters of one single-mass case; unset fields keep the defaults.
struct Oscillator {
    double mass = 0.5;
    double stiffness = 1.0;
    double friction = 0.3;
    double x0 = 5.0;
    double v0 = 3.0;
    double force = 3.0;
    double frequency = 1.0;

    void Store() const
    {
        g_mass = mass;
        g_stiffness = stiffness;
        g_friction = friction;
        g_initialPosition = x0;
        g_initialVelocity = v0;
        g_forceAmplitude = force;
        g_driveFrequency = frequency;
    }
};
