/*
 * Reads one frame of a run into the time, the load's position and velocity, and for the damper
 * scene the damper mass's position, then formats them as the status-bar line. ReadFrame takes v
 * from the phase-portrait diagram when the system offers one and the diagram reaches the frame;
 * otherwise it differences the load curve.
 */
#include "shell/frame_readout.h"

#include <QCoreApplication>
#include <algorithm>

#include "core/run_result.h"
#include "core/system_table.h"
#include "plot/shown_text.h"

namespace resotron {

FrameValues ReadFrame(const RunResult& run, int frame)
{
    const auto i = static_cast<std::size_t>(frame);
    FrameValues values;
    values.t = run.load[i].first;
    values.x = run.load[i].second;
    const SystemDescription& system = Describe(run.system);
    if (system.Offers(DiagramKind::PhasePortrait) && static_cast<int>(i) < run.diagram.Count()) {
        values.v = run.diagram[i].second;
    } else if (run.load.Count() > 1) {
        // With five samples, frame 0 uses samples 0 and 1, frame 4 uses 3 and 4, and frame 2 uses
        // 1 and 3; a one-sample run leaves v at 0.
        const std::size_t before = i == 0 ? 0 : i - 1;
        const std::size_t after = std::min(i + 1, static_cast<std::size_t>(run.load.Count() - 1));
        values.v = (run.load[after].second - run.load[before].second) / (run.load[after].first - run.load[before].first);
    }
    if (system.scene == SceneKind::Damper && static_cast<int>(i) < run.damper.Count())
        values.y = run.damper[i].second;
    return values;
}

QString FrameReadoutText(const FrameValues& values)
{
    QString text = QCoreApplication::translate("FrameReadout", "t = %1 с    x = %2 м    v = %3 м/с")
                       .arg(ShownText(values.t), ShownText(values.x), ShownText(values.v));
    if (values.y)
        text += QCoreApplication::translate("FrameReadout", "    y = %1 м").arg(ShownText(*values.y));
    return text;
}

} // namespace resotron
