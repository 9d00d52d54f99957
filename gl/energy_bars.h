#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <array>
#include <memory>
#include <vector>

#include "core/run_energy.h"

class QPainter;

namespace resotron {

// The energy of a run as four bars over a corner of the scene: T, U, the
// drive's work W and the loss to friction D, at the frame shown. The scale
// holds everything up to that frame, so the bars read against each other
// and against a moment ago, and it only grows, as W and D do; W, which the
// drive can take back, may stand below the base line.
class EnergyBars {
public:
    struct Bar {
        QString name;
        QColor colour;
        double value = 0.0;
    };

    // The energy of `run`, computed here once a run; null forgets it.
    void SetRun(std::shared_ptr<const RunResult> run);
    const std::shared_ptr<const RunResult>& Run() const { return m_run; }
    // The bars at a frame, clamped to the run's samples.
    std::array<Bar, 4> At(int frame) const;
    // The scale at a frame: the largest value up to it above the base line,
    // and the deepest below it (≤ 0).
    double Top(int frame) const;
    double Bottom(int frame) const;

    // Where the bars go in a pane: its top-left corner, clear of the rulers.
    static QRect AreaIn(QRect pane);
    // The bars' heights in pixels, up from the base line (negative: down).
    static int HeightOf(double value, double top, double bottom, int areaHeight);
    void Paint(QPainter& painter, QRect area, int frame) const;

private:
    std::shared_ptr<const RunResult> m_run;
    RunEnergy m_energy;
    // Running extremes, one a sample.
    std::vector<double> m_top;
    std::vector<double> m_bottom;
};

} // namespace resotron
