/*
 * Keeps the latest samples in a fixed ring. Append fills free slots until the ring is full, then
 * overwrites the oldest slot and advances m_head. operator[] counts from m_head, so index 0 is the
 * oldest sample kept.
 */
#include "core/live_history.h"

#include <algorithm>
#include <cmath>

namespace resotron {

// A capacity of 0 becomes 1, so the modulo by m_ring.size() never divides by zero.
LiveHistory::LiveHistory(std::size_t capacity) : m_ring(std::max<std::size_t>(capacity, 1)) {}

void LiveHistory::Append(const LiveSample& sample)
{
    if (m_size < m_ring.size()) {
        m_ring[(m_head + m_size) % m_ring.size()] = sample;
        ++m_size;
        return;
    }
    m_ring[m_head] = sample;
    m_head = (m_head + 1) % m_ring.size();
}

void LiveHistory::Clear()
{
    m_head = 0;
    m_size = 0;
}

const LiveSample& LiveHistory::operator[](std::size_t i) const { return m_ring[(m_head + i) % m_ring.size()]; }

// Binary search that relies on times rising with the index; it returns m_size when every sample is
// earlier than t.
std::size_t LiveHistory::FirstAtOrAfter(double t) const
{
    std::size_t low = 0;
    std::size_t high = m_size;
    while (low < high) {
        const std::size_t mid = low + (high - low) / 2;
        if ((*this)[mid].time < t)
            low = mid + 1;
        else
            high = mid;
    }
    return low;
}

std::size_t HistoryCapacity(double seconds, double step)
{
    // A step outside the run's few choices must not ask for a huge ring.
    constexpr double kMost = 1 << 20;
    if (!(step > 0.0) || !(seconds > 0.0))
        return 1;
    // One more slot than steps: 10 s at step 0.01 can come out just above 1000, the 1e-9 keeps
    // ceil at 1000, and the ring holds 1001.
    return static_cast<std::size_t>(std::min(std::ceil(seconds / step - 1e-9), kMost)) + 1;
}

} // namespace resotron
