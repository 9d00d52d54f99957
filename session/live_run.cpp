#include "session/live_run.h"

#include <cmath>
#include <limits>

#include "core/number_format.h"

namespace resotron {

std::string LiveChangeMark::Text(std::string_view decimalSign) const
{
    return std::string(parameter ? parameter->symbol : "?") + " = " + ShownNumber(value, decimalSign);
}

LiveRun::LiveRun(SystemType system, const Parameters& p, double step, double historySeconds, QObject* parent)
    : QObject(parent), m_step(step), m_motion(system, p, step), m_history(HistoryCapacity(historySeconds, step))
{
    m_segmentStartPhase = m_motion.DrivePhase();
    m_settlings.push_back(m_motion.settling());
    Sample(0.0);
    m_nextSample = 1;
}

void LiveRun::Sample(double t)
{
    m_motion.AdvanceTo(t);
    const MotionState s = m_motion.State();
    m_history.Append({t, s.position, s.natural, s.forced, s.velocity, s.damperPosition});
}

void LiveRun::AdvanceTo(double modelTime)
{
    if (!std::isfinite(modelTime) || modelTime <= m_motion.Time())
        return;
    bool sampled = false;
    // A step that is no step would never reach modelTime.
    if (!(m_step > 0.0) || !std::isfinite(m_step)) {
        m_motion.AdvanceTo(modelTime);
        return;
    }
    // t = i·step, never a sum of steps: an hour of additions would drift off
    // the grid the whole runs sample on.
    for (double t = m_nextSample * m_step; t <= modelTime; t = ++m_nextSample * m_step) {
        Sample(t);
        sampled = true;
    }
    m_motion.AdvanceTo(modelTime);
    DropOldMarks();
    if (sampled)
        emit advanced();
    if (!m_settledSignalled && Settled()) {
        m_settledSignalled = true;
        emit settled();
    }
}

Message LiveRun::Change(const Parameters& p)
{
    const Parameters& now = m_motion.parameters();
    // Only the knobs of this system's form: a value its form does not show
    // would change the motion unmarked.
    Parameters applied = now;
    std::vector<LiveChangeMark> marks;
    for (const SystemRow& row : SystemRows(System())) {
        if (row.IsZeroCheck() || !IsLiveParameter(row.member) || p.*row.member == now.*row.member)
            continue;
        const ResolvedRow resolved = Resolve(row);
        const double value = p.*row.member;
        if (!std::isfinite(value))
            return SyntaxProblem(resolved);
        if (value < resolved.range.minimum || value > resolved.range.maximum)
            return RangeProblem(resolved);
        applied.*row.member = value;
        marks.push_back({m_motion.Time(), resolved.entry, value});
    }
    if (marks.empty())
        return {};
    m_motion.Change(applied);
    m_segmentStartPhase = m_motion.DrivePhase();
    m_settlings.push_back(m_motion.settling());
    m_marks.insert(m_marks.end(), marks.begin(), marks.end());
    m_settledSignalled = false;
    emit changed();
    if (Settled()) {
        m_settledSignalled = true;
        emit settled();
    }
    return {};
}

void LiveRun::DropOldMarks()
{
    const double oldest = m_history[0].time;
    while (!m_marks.empty() && m_marks.front().time < oldest)
        m_marks.pop_front();
    // A segment whose successor began before the oldest sample is out of view.
    while (m_settlings.size() > 1 && m_settlings[1].changeTime <= oldest)
        m_settlings.pop_front();
}

bool LiveRun::Settled() const
{
    const Settling& s = m_motion.settling();
    return s.outcome == Settling::Outcome::Settles && s.time <= m_motion.Time();
}

double LiveRun::SettlingDuration() const
{
    const Settling& s = m_motion.settling();
    if (s.outcome != Settling::Outcome::Settles)
        return std::numeric_limits<double>::quiet_NaN();
    return s.time - s.changeTime;
}

LivePointResult LiveRun::MeasurePoint() const
{
    const Settling& s = m_motion.settling();
    // Settled by the newest sample, which is where the fit's periods end.
    const bool settled = s.outcome == Settling::Outcome::Settles && !m_history.Empty() &&
                         s.time <= m_history.Newest().time;
    const LiveSegment segment{s.changeTime, m_segmentStartPhase, settled, s.time};
    return MeasureLivePoint(m_history, m_motion.oscillator(), segment);
}

} // namespace resotron
