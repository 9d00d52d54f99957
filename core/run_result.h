#pragma once

#include "core/oscillator.h"
#include "core/series.h"
#include "core/system_type.h"

namespace resotron {

// Everything one run computes. Immutable once computed; shared between the
// interface and the playback worker through std::shared_ptr<const RunResult>.
struct RunResult {
    SystemType system = SystemType::None;

    // (t, x) of the load.
    Series load;
    // (t, v) of the damper's load, at the samples of `load`: only the damper
    // integrates it. The single-mass systems leave it empty; their velocity
    // follows from the closed forms (or is the phase portrait's).
    Series loadVelocity;
    // (t, natural part) of a driven load.
    Series natural;
    // (t, forced part) of a driven load.
    Series forced;
    // (t, y) of the damper's own mass.
    Series damper;
    // The damper's part of the run's energy, at the samples of `load`: what
    // only its integration knows (core/run_energy.h assembles the rest).
    // (t, v₂) of the damper mass, (t, ∫F·v₁ dt) the drive's work and
    // (t, ∫(c·v₁² + c₂·v₂²) dt) the friction's loss since the start. The
    // single-mass systems leave them empty: their closed forms give these
    // on demand.
    Series damperVelocity;
    Series driveWork;
    Series dissipated;
    // The phase portrait (x, v) of a free load; the amplitude response
    // (ω, |K|) of systems 3 and 5.
    Series diagram;
    // System 4's three characteristics.
    Series amplitudeResponse;
    Series phaseResponse;
    Series nyquist;

    // The system the run was computed for; a default one for no system.
    Oscillator oscillator;
    // Model time of the last sample of the closed forms; 0 for the damper.
    double endTime = 0.0;

    // The series the diagram pane shows for a kind: system 4 picks one of its
    // three characteristics, every other system has the one diagram series.
    const Series& Diagram(DiagramKind kind) const;
    // Frames of a playback: one per load sample (the damper's two series in
    // step).
    int FrameCount() const;
};

} // namespace resotron
