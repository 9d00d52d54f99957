#include "plot/held_range.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace resotron {

double RoundSizeAbove(double value)
{
    if (!(value > 0.0) || !std::isfinite(value))
        return 0.0;
    const double decade = std::pow(10.0, std::floor(std::log10(value)));
    // Close enough together that a held range leaves at most a fifth of the
    // frame empty.
    for (const double m : {1.0, 1.2, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 8.0})
        if (m * decade >= value * (1.0 - 1e-12))
            return m * decade;
    return 10.0 * decade;
}

double HeldRange::Update(double largest, double now)
{
    // A little room above the highest swing, so that it does not touch the frame.
    const double needed = RoundSizeAbove(largest * 1.04);
    if (needed == 0.0)
        return m_held;
    if (needed > m_held) {
        m_held = needed;
        m_smaller = false;
    } else if (needed < m_held) {
        if (!m_smaller) {
            m_smaller = true;
            m_smallerSince = now;
            m_smallerPeak = needed;
        } else {
            m_smallerPeak = std::max(m_smallerPeak, needed);
            // Down to what the whole while has needed, not to the last tick's:
            // a swing that ebbs in steps comes down in steps as calm.
            if (now - m_smallerSince >= m_shrinkAfter || now < m_smallerSince) {
                m_held = m_smallerPeak;
                m_smaller = false;
            }
        }
    } else {
        m_smaller = false;
    }
    return m_held;
}

void HeldRange::Reset()
{
    m_held = 0.0;
    m_smaller = false;
}

} // namespace resotron
