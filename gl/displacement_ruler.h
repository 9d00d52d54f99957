#pragma once

#include <QString>
#include <vector>

struct RunResult;

// The largest displacement of the run in metres, of both masses for the
// damper: the scenes scale their motion to it. 1 for a run that never moves.
double LargestDisplacement(const RunResult& result);

// The marks of a ruler beside a scene's axis, in metres.
struct RulerMarks {
    std::vector<double> values;  // multiples of the step, from the top down
    int decimals = 0;            // one format for every label of the ruler
};

// Marks a round step apart (1, 2 or 5 times a power of ten), no closer on the
// screen than minSpacing pixels, within ±reach metres.
RulerMarks ChooseRulerMarks(double reach, double pixelsPerMetre, double minSpacing);
QString RulerLabel(double value, int decimals);
