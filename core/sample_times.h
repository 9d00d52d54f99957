#pragma once

#include <cmath>
#include <cstddef>

namespace resotron {

// The sample times 0, h, 2h, … up to the total time, each i·h to the double
// nearest to it rather than a sum that drifts (a file would read 0.15000000000000002
// and end at 50.05). Every step offered is a whole fraction of a second, and
// i divided by that whole number is rounded once.
class SampleTimes {
public:
    SampleTimes(double step, double totalTime) : m_step(step)
    {
        const double perSecond = std::round(1.0 / step);
        if (perSecond >= 1.0 && std::fabs(perSecond * step - 1.0) < 1e-12)
            m_perSecond = perSecond;
        // The last sample on the total time itself where it is a multiple
        // of the step, up to the rounding of their quotient.
        const double steps = totalTime / step;
        m_last = steps >= 0.0 ? static_cast<std::size_t>(std::floor(steps + 1e-9)) : 0;
    }
    std::size_t Count() const { return m_last + 1; }
    double At(std::size_t i) const
    {
        const double n = static_cast<double>(i);
        return m_perSecond > 0.0 ? n / m_perSecond : n * m_step;
    }
    double Step() const { return m_step; }

private:
    double m_step;
    double m_perSecond = 0.0;  // 0 for a step that is no whole fraction of a second
    std::size_t m_last = 0;
};

} // namespace resotron
