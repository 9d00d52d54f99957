#include "displacement_ruler.h"

#include <algorithm>
#include <cmath>

#include "run_result.h"
#include "system_table.h"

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
        largest = std::max(largest, LargestOf(result.natural));
    return largest > 0 ? largest : 1;
}

RulerMarks ChooseRulerMarks(double reach, double pixelsPerMetre, double minSpacing)
{
    RulerMarks marks;
    if (!(reach > 0) || !(pixelsPerMetre > 0) || !std::isfinite(reach * pixelsPerMetre))
        return marks;
    const double least = minSpacing / pixelsPerMetre;
    const int exponent = static_cast<int>(std::floor(std::log10(least)));
    double step = 0;
    for (const double mantissa : {1.0, 2.0, 5.0, 10.0}) {
        step = mantissa * std::pow(10.0, exponent);
        if (step >= least * (1 - 1e-9))
            break;
    }
    marks.decimals = std::max(0, -static_cast<int>(std::floor(std::log10(step) + 1e-9)));
    const int most = static_cast<int>(std::floor(reach / step + 1e-9));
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
