#include "gl/displacement_ruler.h"

#include <algorithm>
#include <cmath>

#include "core/run_result.h"
#include "core/system_table.h"

namespace resotron {

namespace {

double LargestOf(const Series& series)
{
    double largest = 0;
    for (int i = 0; i < series.Count(); ++i) {
        const double value = std::abs(series[static_cast<std::size_t>(i)].second);
        if (std::isfinite(value))
            largest = std::max(largest, value);
    }
    return largest;
}

} // namespace

double LargestDisplacement(const RunResult& result)
{
    double largest = LargestOf(result.load);
    // The natural series of a single mass is a part of its motion, not a
    // second mass.
    if (Describe(result.system).scene == SceneKind::Damper)
        largest = std::max(largest, LargestOf(result.damper));
    return largest > 0 ? largest : 1;
}

RulerMarks ChooseRulerMarks(double largest, double axisPixels, double minSpacing)
{
    RulerMarks marks;
    if (!(largest > 0) || !(axisPixels > 0) || !(minSpacing > 0) || !std::isfinite(largest * axisPixels / minSpacing))
        return marks;
    constexpr double tolerance = 1e-9;
    // The round steps from a little below the finest the motion needs.
    const double finest = largest * minSpacing / axisPixels;
    const double decade = std::pow(10.0, std::floor(std::log10(finest)) - 1);
    const auto roundStep = [decade](int i) { return decade * std::pow(10.0, i / 3) * (i % 3 == 0 ? 1 : i % 3 == 1 ? 2 : 5); };
    double step = 0;
    for (int i = 0;; ++i) {
        step = roundStep(i);
        if (step >= finest * (1 - tolerance))
            break;
    }
    if (step <= largest * (1 + tolerance)) {
        marks.end = largest;
    } else {
        // No round step fits within the motion: the nearest end that is n
        // steps out, its marks axisPixels / n apart.
        const double most = std::max(1.0, std::floor(axisPixels / minSpacing + tolerance));
        marks.end = 0;
        for (int i = 0;; ++i) {
            const double candidate = roundStep(i);
            const double count = std::max(1.0, std::ceil(largest / candidate - tolerance));
            if (count > most)
                continue;
            if (marks.end == 0 || count * candidate < marks.end * (1 - tolerance)) {
                marks.end = count * candidate;
                step = candidate;
            }
            if (candidate >= largest)
                break;
        }
    }
    marks.decimals = std::max(0, -static_cast<int>(std::floor(std::log10(step) + tolerance)));
    const int most = static_cast<int>(std::floor(marks.end / step + tolerance));
    for (int k = -most; k <= most; ++k)
        marks.values.push_back(k * step);
    return marks;
}

QString RulerLabel(double value, int decimals)
{
    // No "-0" for a zero that rounding left negative.
    if (std::abs(value) < 0.5 * std::pow(10.0, -decimals))
        value = 0;
    return QString::number(value, 'f', decimals);
}

} // namespace resotron
