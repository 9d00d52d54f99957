/*
 * Keeps the hand-taken points in order and emits changed after every edit; an out-of-range Remove,
 * a Clear of nothing and an empty Set over nothing emit nothing.
 */
#include "session/recorded_points.h"

#include <utility>

namespace resotron {

void RecordedPoints::Add(const LivePoint& point)
{
    m_points.push_back(point);
    emit changed();
}

bool RecordedPoints::Remove(int index)
{
    if (index < 0 || index >= static_cast<int>(m_points.size()))
        return false;
    m_points.erase(m_points.begin() + index);
    emit changed();
    return true;
}

void RecordedPoints::Clear()
{
    if (m_points.empty())
        return;
    m_points.clear();
    emit changed();
}

void RecordedPoints::Set(std::vector<LivePoint> points)
{
    // Only empty over empty is skipped; any other Set emits, even one equal to the points kept.
    if (points.empty() && m_points.empty())
        return;
    m_points = std::move(points);
    emit changed();
}

} // namespace resotron
