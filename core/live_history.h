#pragma once

#include <cstddef>
#include <vector>

namespace resotron {

// One sample of a live run: the load's position split into its natural and
// forced parts, its velocity, and the damper's position (0 for a single mass).
struct LiveSample {
    double time = 0.0;
    double position = 0.0;
    double natural = 0.0;
    double forced = 0.0;
    double velocity = 0.0;
    double damperPosition = 0.0;
};

// The last samples of a motion that runs without end, in increasing time: a
// ring of fixed capacity, allocated once, so that an hour of model time holds
// as much memory as its first minute. The oldest sample gives way to the
// newest.
class LiveHistory {
public:
    // Room for `capacity` samples (at least 1).
    explicit LiveHistory(std::size_t capacity);

    void Append(const LiveSample& sample);
    void Clear();

    std::size_t Size() const { return m_size; }
    std::size_t Capacity() const { return m_ring.size(); }
    bool Empty() const { return m_size == 0; }
    // The i-th retained sample, 0 the oldest.
    const LiveSample& operator[](std::size_t i) const;
    const LiveSample& Newest() const { return (*this)[m_size - 1]; }
    // The first retained sample at or after t; Size() when none is.
    std::size_t FirstAtOrAfter(double t) const;
    // The bytes the ring holds, the same from its first sample to its last.
    std::size_t Bytes() const { return m_ring.capacity() * sizeof(LiveSample); }

private:
    std::vector<LiveSample> m_ring;
    std::size_t m_head = 0; // the oldest sample's slot
    std::size_t m_size = 0;
};

// The capacity that keeps at least `seconds` of model time sampled at `step`
// (one more sample than the whole steps in it, so both ends are kept).
std::size_t HistoryCapacity(double seconds, double step);

} // namespace resotron
