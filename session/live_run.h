#pragma once

#include <QObject>
#include <deque>
#include <vector>

#include "core/live_history.h"
#include "core/live_point.h"
#include "core/parameter_catalogue.h"
#include "core/piecewise_motion.h"
#include "core/translatable.h"

namespace resotron {

// The model time the oscillogram of a live run can scroll back over.
inline constexpr double kLiveHistorySeconds = 60.0;

// A knob turned during a live run: which value, to what, and when.
struct LiveChangeMark {
    double time = 0.0;
    const ParameterEntry* parameter = nullptr;
    double value = 0.0;

    // "ω = 1.2", the symbol as the catalogue writes it.
    std::string Text(std::string_view decimalSign = ".") const;
};

// The experiment that runs without end: the motion sampled at the run's step
// into a history of the last minute, the knobs turned at any instant, and
// points of the resonance curve measured from the last whole drive periods.
// Lives on the interface thread; nothing here needs another.
class LiveRun : public QObject {
    Q_OBJECT
public:
    // The system from its entered state at t = 0; `step` is one of the run's
    // steps. The history keeps at least `historySeconds` of model time.
    LiveRun(SystemType system, const Parameters& p, double step, double historySeconds = kLiveHistorySeconds,
            QObject* parent = nullptr);

    SystemType System() const { return m_motion.system(); }
    double Step() const { return m_step; }
    // The instant the motion stands at: the last AdvanceTo's time.
    double Time() const { return m_motion.Time(); }
    const Parameters& CurrentParameters() const { return m_motion.parameters(); }
    const Oscillator& CurrentOscillator() const { return m_motion.oscillator(); }

    // Samples every t = i·step up to `modelTime` and moves the motion there;
    // a time not after Time(), or not finite, does nothing. A step not
    // positive and finite samples nothing after the start.
    void AdvanceTo(double modelTime);
    const LiveHistory& History() const { return m_history; }

    // The live values of `p` that differ from those in force take effect now,
    // each marked. A value outside its system's range, or not finite, is
    // refused with the form's message and nothing changes. Returns the
    // message, empty when applied.
    Message Change(const Parameters& p);
    // The marks of the changes still within the history (and any newer).
    const std::deque<LiveChangeMark>& Changes() const { return m_marks; }

    // The settling of the segment in force, and whether the motion has reached it.
    const Settling& CurrentSettling() const { return m_motion.settling(); }
    bool Settled() const;
    // The settling of every segment the history still shows, oldest first;
    // the last is the one in force.
    const std::deque<Settling>& Settlings() const { return m_settlings; }
    // How long the transient took: from the change to its settling; NaN for
    // one that never settles.
    double SettlingDuration() const;

    // Measures a point of the resonance curve from the history: the last
    // whole drive periods of the segment in force.
    LivePointResult MeasurePoint() const;

signals:
    // New samples are in the history.
    void advanced();
    // A change took effect; its marks are the newest of Changes().
    void changed();
    // The transient of the segment in force has just died away.
    void settled();

private:
    void Sample(double t);
    void DropOldMarks();

    double m_step;
    PiecewiseMotion m_motion;
    LiveHistory m_history;
    long long m_nextSample = 0; // the index i of the next sample t = i·step
    std::deque<LiveChangeMark> m_marks;
    std::deque<Settling> m_settlings;
    double m_segmentStartPhase = 0.0;
    bool m_settledSignalled = false;
};

} // namespace resotron
