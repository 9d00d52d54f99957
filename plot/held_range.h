#pragma once

namespace resotron {

// The half-range a scrolling plot is drawn in, held between ticks: it jumps
// up at once to the next round size when a swing would leave it, and comes
// down only when the swing has needed a smaller round size for
// `shrinkAfter` seconds of model time, to the largest it needed meanwhile. A beat or a decaying transient then
// rescales the picture a few times, not at every tick, and the round sizes
// keep the tick labels still between rescalings.
class HeldRange {
public:
    explicit HeldRange(double shrinkAfter = 2.0) : m_shrinkAfter(shrinkAfter) {}

    // The half-range for the largest |value| the window holds now, at model
    // time `now`; a largest not positive and finite keeps the last one.
    double Update(double largest, double now);
    double Value() const { return m_held; }
    // Starts afresh: the next Update takes its own round size.
    void Reset();

private:
    double m_shrinkAfter;
    double m_held = 0.0;
    double m_smallerSince = 0.0;
    double m_smallerPeak = 0.0;
    bool m_smaller = false;
};

// The smallest of 1, 1.2, 1.5, 2, 2.5, 3, 4, 5, 6, 8 times a power of ten
// that is at least `value` (positive and finite); 0 otherwise.
double RoundSizeAbove(double value);

} // namespace resotron
