#pragma once

#include <atomic>
#include <cstdint>

#include "auto_reset_event.h"
#include "series.h"

// The whole model lives in process-wide variables, read and written by name.

// Chosen system: 0 none, 1..5 the five oscillating systems.
extern int32_t g_systemType;
// -1 no system chosen yet, 0 idle, 1 a run is being played back.
// Read by the playback worker and the interface thread alike.
extern std::atomic<int32_t> g_runState;
extern double g_totalTime;
// 1 amplitude, 2 phase, 3 amplitude-phase; 0 becomes 1 in the diagram update handler.
extern int32_t g_diagramKind;
extern std::atomic<int32_t> g_frameIndex;
extern AutoResetEvent g_stopEvent;
extern bool g_paramsValid;
extern bool g_skipValidation;

// Parameters shared by every form.
extern double g_mass;
extern double g_stiffness;
extern double g_friction;
extern double g_initialPosition;
extern double g_initialVelocity;
extern double g_forceAmplitude;
extern double g_driveFrequency;
extern double g_damperMass;
extern double g_damperStiffness;
extern double g_damperFriction;
extern double g_damperInitialPosition;
extern double g_damperInitialVelocity;

// Derived by the last run.
extern double g_naturalFrequency;
extern double g_dampingFactor;
extern double g_dampedFrequency;
extern double g_forcePerMass;

extern Series g_seriesLoad;
extern Series g_seriesDiagram;
extern Series g_seriesAmplitudeResponse;
extern Series g_seriesPhaseResponse;
extern Series g_seriesNyquist;
extern Series g_seriesNatural;
extern Series g_seriesForced;

// The defaults that the 3D view's constructor stores: system type 0, total
// time 20, both validation flags true, and every parameter default.
void ApplyModelDefaults();

// Releases all seven result series.
void ReleaseAllSeries();

// Waits until the playback worker of an earlier run has ended. Every
// operation that releases or refills series calls it first. The playback
// layer installs the real wait; until then it returns at once.
void WaitForPreviousPlayback();
void SetPreviousPlaybackWaiter(void (*waiter)());
