#pragma once

#include <QString>
#include <vector>

namespace resotron {

struct RunResult;

// The largest displacement of the run in metres, of both masses for the
// damper: the scenes scale their motion to it. 1 for a run that never moves.
double LargestDisplacement(const RunResult& result);

// The marks of a ruler beside a scene's axis, in metres.
struct RulerMarks {
    std::vector<double> values;  // multiples of the step, from the top down
    int decimals = 0;            // one format for every label of the ruler
    double end = 0;              // the axis covers ±end: the motion, or the mark just beyond it
};

// For a motion of ±largest metres drawn over axisPixels on either side of
// zero: marks a round step apart (1, 2 or 5 times a power of ten), no closer
// on the screen than minSpacing pixels, at least −step, 0 and step. Where no
// such step fits within the motion, the axis runs on to the nearest end
// that is a mark, and the motion takes that much less of it.
RulerMarks ChooseRulerMarks(double largest, double axisPixels, double minSpacing);
QString RulerLabel(double value, int decimals);

} // namespace resotron
