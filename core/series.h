#pragma once

#include <cstddef>
#include <vector>

struct SeriesPoint {
    double first = 0.0;
    double second = 0.0;
};

// Growable contiguous array of points: appended at the end, read by index,
// released as a whole with its storage freed.
class Series {
public:
    void Append(double first, double second) { m_points.push_back({first, second}); }
    void Append(const SeriesPoint& p) { m_points.push_back(p); }
    const SeriesPoint& operator[](std::size_t i) const { return m_points[i]; }
    int Count() const { return static_cast<int>(m_points.size()); }
    bool Empty() const { return m_points.empty(); }
    void Release() { std::vector<SeriesPoint>().swap(m_points); }
    void Reserve(std::size_t n) { m_points.reserve(n); }
    const SeriesPoint* Data() const { return m_points.data(); }

private:
    std::vector<SeriesPoint> m_points;
};
