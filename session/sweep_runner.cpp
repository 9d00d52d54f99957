/*
 * Measures a resonance curve with one MeasureSweepPoint call per drive frequency, mapped over a
 * private thread pool. Results come back through a future watcher on this object's thread. Start
 * stores the request in m_pending and sets m_running. The watcher's progress feeds
 * progressChanged, and its finish goes to OnFinished. OnFinished reports a cancel, or it moves the
 * ordered points into m_pending and publishes that as the shared immutable result. m_running gates
 * both handlers, so watcher signals after the sweep has ended change nothing.
 */
#include "session/sweep_runner.h"

#include <QtConcurrent/QtConcurrentMap>

namespace resotron {

SweepRunner::SweepRunner(QObject* parent) : QObject(parent)
{
    connect(&m_watcher, &QFutureWatcher<SweepPoint>::progressValueChanged, this, [this](int done) {
        if (!m_running)
            return;
        m_done = done;
        emit progressChanged(m_done, m_total);
    });
    connect(&m_watcher, &QFutureWatcher<SweepPoint>::finished, this, &SweepRunner::OnFinished);
}

SweepRunner::~SweepRunner()
{
    // The runs hold copies of what they need, but the pool must not outlive them.
    m_watcher.cancel();
    m_watcher.waitForFinished();
}

bool SweepRunner::Start(SystemType system, const Parameters& p, double step, const SweepRange& range)
{
    // SweepRangeProblem gives a C string that is empty for an acceptable range, so any text at all
    // refuses the start.
    if (m_running || !CanSweep(system) || *SweepRangeProblem(range) != '\0')
        return false;
    m_pending = FrequencySweep{system, p, step, range, {}};
    m_running = true;
    m_done = 0;
    m_total = range.count;
    const std::vector<double> frequencies = SweepFrequencies(range, p, system);
    // The lambda captures system, p and step by value, so the worker threads never touch the
    // caller's objects.
    m_watcher.setFuture(QtConcurrent::mapped(&m_pool, frequencies, [system, p, step](double w) {
        return MeasureSweepPoint(p, system, step, w);
    }));
    emit started();
    emit progressChanged(m_done, m_total);
    return true;
}

void SweepRunner::Cancel()
{
    if (m_running)
        m_watcher.cancel();
}

void SweepRunner::Clear()
{
    Cancel();
    if (!m_result)
        return;
    m_result.reset();
    emit resultChanged();
}

void SweepRunner::WaitForFinished()
{
    m_watcher.waitForFinished();
}

void SweepRunner::OnFinished()
{
    if (!m_running)
        return;
    m_running = false;
    const QFuture<SweepPoint> future = m_watcher.future();
    if (future.isCanceled()) {
        emit ended(false);
        return;
    }
    // mapped() keeps the order of the frequencies.
    const QList<SweepPoint> points = future.results();
    m_pending.points.assign(points.begin(), points.end());
    m_result = std::make_shared<const FrequencySweep>(std::move(m_pending));
    // The moved-from m_pending is reset so that the next Start begins from an empty request.
    m_pending = {};
    emit ended(true);
    emit resultChanged();
}

} // namespace resotron
