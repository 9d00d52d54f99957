#include "plot/power_curves.h"

#include <algorithm>

namespace resotron {

void FillPowerCurves(const Oscillator& oscillator, double driveFrequency, PowerCurves& out)
{
    out.response = ComputePowerResponse(oscillator);
    for (Series* s : {&out.drive, &out.loadFriction, &out.damperFriction})
        s->Clear();
    const auto append = [&out](const PowerPoint& p) {
        out.drive.Append(p.frequency, p.drive);
        out.loadFriction.Append(p.frequency, p.loadFriction);
        out.damperFriction.Append(p.frequency, p.damperFriction);
    };
    for (const PowerPoint& p : out.response.points)
        append(p);
    if (out.response.kind != PowerKind::Finite || out.drive.Empty())
        return;
    // On to the drive frequency's dot, in steps as fine as the last ones.
    const double last = out.drive[out.drive.Count() - 1].first;
    if (!(driveFrequency > last) || out.drive.Count() < 2)
        return;
    const double step = last - out.drive[out.drive.Count() - 2].first;
    const int steps = step > 0.0 ? std::min(10000, static_cast<int>((driveFrequency - last) / step) + 1) : 1;
    for (int i = 1; i <= steps; ++i)
        append(MeanPowerAt(oscillator, last + (driveFrequency - last) * i / steps));
}

} // namespace resotron
