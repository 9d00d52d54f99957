#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QThreadPool>
#include <memory>

#include "core/frequency_sweep.h"

namespace resotron {

// Takes a resonance curve point by point on a pool of its own, one run per
// drive frequency on every core, while the interface stays free. Lives on the
// interface thread; its signals come there. A cancelled sweep leaves the
// last finished one in place.
class SweepRunner : public QObject {
    Q_OBJECT
public:
    explicit SweepRunner(QObject* parent = nullptr);
    // Cancels a sweep and waits for the runs already under way.
    ~SweepRunner() override;

    // Starts a sweep of the system under `p`; false, with nothing changed,
    // while one runs, for a system without a resonance curve or for a range
    // SweepRangeProblem refuses.
    bool Start(SystemType system, const Parameters& p, double step, const SweepRange& range);
    // Drops the runs not yet started; the last finished sweep stays.
    void Cancel();
    bool IsRunning() const { return m_running; }
    // Points done and asked for by the sweep under way.
    int Done() const { return m_done; }
    int Total() const { return m_total; }

    // The last finished sweep; null before one or after Clear.
    const std::shared_ptr<const FrequencySweep>& Result() const { return m_result; }
    // Cancels and forgets the finished sweep (a change of system).
    void Clear();

    // Waits until the sweep under way has ended (tests and shutdown).
    void WaitForFinished();

signals:
    void started();
    void progressChanged(int done, int total);
    // The sweep under way ended: `completed` false when it was cancelled.
    void ended(bool completed);
    // Result() was replaced or cleared.
    void resultChanged();

private:
    void OnFinished();

    QThreadPool m_pool;
    QFutureWatcher<SweepPoint> m_watcher;
    // What the sweep under way was asked for; its points come with its end.
    FrequencySweep m_pending;
    std::shared_ptr<const FrequencySweep> m_result;
    bool m_running = false;
    int m_done = 0;
    int m_total = 0;
};

} // namespace resotron
