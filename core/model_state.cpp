/*
 * Defines the process-wide model variables: the selection and run flags, the user's parameters,
 * the values derived by a run, and the seven result series. Static initialisation leaves every
 * parameter at zero until ApplyModelDefaults runs. That function leaves the diagram kind, the run
 * state, the frame index and the derived values untouched. The playback wait is a hook: the
 * playback layer stores a function pointer that WaitForPreviousPlayback calls, and the wait does
 * nothing while none is set.
 */
#include "model_state.h"

int32_t g_systemType = 0;
// Starts at -1, meaning no system has been chosen yet, and ApplyModelDefaults does not reset it.
std::atomic<int32_t> g_runState{-1};
double g_totalTime = 20.0;
int32_t g_diagramKind = 0;
std::atomic<int32_t> g_frameIndex{0};
AutoResetEvent g_stopEvent;
bool g_paramsValid = true;
bool g_skipValidation = true;

double g_mass = 0.0;
double g_stiffness = 0.0;
double g_friction = 0.0;
double g_initialPosition = 0.0;
double g_initialVelocity = 0.0;
double g_forceAmplitude = 0.0;
double g_driveFrequency = 0.0;
double g_damperMass = 0.0;
double g_damperStiffness = 0.0;
double g_damperFriction = 0.0;
double g_damperInitialPosition = 0.0;
double g_damperInitialVelocity = 0.0;

double g_naturalFrequency = 0.0;
double g_dampingFactor = 0.0;
double g_dampedFrequency = 0.0;
double g_forcePerMass = 0.0;

Series g_seriesLoad;
Series g_seriesDiagram;
Series g_seriesAmplitudeResponse;
Series g_seriesPhaseResponse;
Series g_seriesNyquist;
Series g_seriesNatural;
Series g_seriesForced;

void ApplyModelDefaults()
{
    g_systemType = 0;
    g_totalTime = 20.0;
    g_paramsValid = true;
    g_skipValidation = true;

    g_mass = 0.5;
    g_stiffness = 1.0;
    g_friction = 0.3;
    g_initialPosition = 5.0;
    g_initialVelocity = 3.0;
    g_forceAmplitude = 3.0;
    g_driveFrequency = 1.0;
    g_damperMass = 2.0;
    g_damperStiffness = 0.4;
    g_damperFriction = 0.0;
    g_damperInitialPosition = 1.0;
    g_damperInitialVelocity = 1.0;
}

void ReleaseAllSeries()
{
    g_seriesLoad.Release();
    g_seriesDiagram.Release();
    g_seriesAmplitudeResponse.Release();
    g_seriesPhaseResponse.Release();
    g_seriesNyquist.Release();
    g_seriesNatural.Release();
    g_seriesForced.Release();
}

namespace {
void (*s_playbackWaiter)() = nullptr;
}

void WaitForPreviousPlayback()
{
    if (s_playbackWaiter)
        s_playbackWaiter();
}

void SetPreviousPlaybackWaiter(void (*waiter)()) { s_playbackWaiter = waiter; }
