#pragma once

#include <QObject>
#include <vector>

#include "core/live_point.h"

namespace resotron {

// The points of the resonance curve the student took by hand on live runs
// («Мои измерения»), in the order taken. They belong to the chosen system:
// they outlast the experiment they were taken in (a stop, a new start, a
// save) and go with the system.
class RecordedPoints : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    const std::vector<LivePoint>& All() const { return m_points; }
    bool Empty() const { return m_points.empty(); }
    void Add(const LivePoint& point);
    // False for an index out of range.
    bool Remove(int index);
    void Clear();
    // The points read from a file, in place of any kept.
    void Set(std::vector<LivePoint> points);

signals:
    void changed();

private:
    std::vector<LivePoint> m_points;
};

} // namespace resotron
