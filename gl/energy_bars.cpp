/*
 * Computes the run's energy once, keeps a running scale from it and paints four bars with a column
 * of values beside them. SetRun fills the samples and the running extremes, one entry per sample,
 * and must come before the rest. At, Top and Bottom clamp a frame into these, and Paint joins them
 * through HeightOf inside the rectangle that AreaIn gives. With no run or no samples, At returns a
 * default sample and Paint draws nothing.
 */
#include "gl/energy_bars.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "core/number_format.h"

namespace resotron {

namespace {
// Pixels: AreaIn's width is 4 × 18 + 3 × 10 = 102.
constexpr int kBarWidth = 18;
constexpr int kGap = 10;
constexpr int kMargin = 8;
} // namespace

void EnergyBars::SetRun(std::shared_ptr<const RunResult> run)
{
    m_run = std::move(run);
    m_top.clear();
    m_bottom.clear();
    m_energy.samples.clear();
    if (!m_run)
        return;
    ComputeRunEnergy(*m_run, m_energy);
    // Both start at zero, so top ≥ 0 ≥ bottom always holds and the base line lies within the span;
    // non-finite values are skipped.
    double top = 0.0;
    double bottom = 0.0;
    for (const EnergySample& s : m_energy.samples) {
        for (const double value : {s.kinetic, s.potential, s.driveWork, s.dissipated}) {
            if (std::isfinite(value)) {
                top = std::max(top, value);
                bottom = std::min(bottom, value);
            }
        }
        // One entry per sample holding the extremes so far, so the scale never shrinks: kinetic
        // values 3 then 1 give tops 3, 3.
        m_top.push_back(top);
        m_bottom.push_back(bottom);
    }
}

namespace {
double AtFrame(const std::vector<double>& values, int frame)
{
    // A negative frame reads the first entry and a frame past the end reads the last; an empty
    // vector gives 0.
    return values.empty() ? 0.0 : values[static_cast<std::size_t>(std::clamp(frame, 0, int(values.size()) - 1))];
}
} // namespace

double EnergyBars::Top(int frame) const { return AtFrame(m_top, frame); }
double EnergyBars::Bottom(int frame) const { return AtFrame(m_bottom, frame); }

std::array<EnergyBars::Bar, 4> EnergyBars::At(int frame) const
{
    EnergySample s;
    if (!m_energy.samples.empty())
        s = m_energy.samples[static_cast<std::size_t>(std::clamp(frame, 0, int(m_energy.samples.size()) - 1))];
    const auto tr = [](const char* text) { return QCoreApplication::translate("resotron::EnergyBars", text); };
    return {Bar{tr("T"), QColor(200, 40, 40), s.kinetic}, Bar{tr("U"), QColor(40, 80, 200), s.potential},
            Bar{tr("W"), QColor(30, 150, 60), s.driveWork}, Bar{tr("D"), QColor(150, 100, 40), s.dissipated}};
}

QRect EnergyBars::AreaIn(QRect pane)
{
    const int width = 4 * kBarWidth + 3 * kGap;
    // A third of the pane, kept between 60 and 160: a pane 600 high gets 160.
    const int height = std::clamp(pane.height() / 3, 60, 160);
    return QRect(pane.left() + kMargin, pane.top() + kMargin, width, height);
}

int EnergyBars::HeightOf(double value, double top, double bottom, int areaHeight)
{
    const double span = top - bottom;
    // A zero span (every value still 0) gives height 0 rather than a division by zero. For
    // example, value 2, top 3, bottom −1 and height 80 give 2 / 4 × 80 = 40.
    if (!(span > 0.0) || !std::isfinite(value))
        return 0;
    return static_cast<int>(std::lround(value / span * areaHeight));
}

void EnergyBars::Paint(QPainter& painter, QRect area, int frame) const
{
    if (!m_run || m_energy.samples.empty())
        return;
    const QFontMetrics metrics(painter.font());
    const int lineHeight = metrics.height();
    const std::array<Bar, 4> shown = At(frame);
    std::array<QString, 4> values;
    int valuesWidth = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        values[i] = QCoreApplication::translate("resotron::EnergyBars", "%1 = %2 Дж")
                        .arg(shown[i].name, QString::fromStdString(ShownNumber(shown[i].value, ".")));
        valuesWidth = std::max(valuesWidth, metrics.horizontalAdvance(values[i]));
    }
    // The names under the bars, the frame's values in a column beside them.
    const QRect bars(area.left(), area.top(), area.width(), std::max(10, area.height() - lineHeight));
    const double top = Top(frame);
    const double bottom = Bottom(frame);
    // The base lies top's share of the height below the bars' top: top 3, bottom −1 and height 80
    // put it 60 px down, leaving 20 for negative bars.
    const int base = bars.top() + HeightOf(top, top, bottom, bars.height());
    const int valuesLeft = area.right() + 1 + kGap;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // A translucent backing with a 4 px border covers the bars and the value column, and is at
    // least four text lines high so every value fits on it.
    painter.fillRect(QRect(area.left() - 4, area.top() - 4, valuesLeft + valuesWidth - area.left() + 8,
                           std::max(area.height(), 4 * lineHeight) + 8),
                     QColor(255, 255, 255, 210));
    painter.setPen(QColor(120, 120, 120));
    painter.drawLine(bars.left() - 2, base, bars.right() + 2, base);
    int x = bars.left();
    int valueBaseline = area.top() + metrics.ascent();
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const Bar& bar = shown[i];
        const int h = HeightOf(bar.value, top, bottom, bars.height());
        // A negative height is drawn downward from the base line.
        const QRect column = h >= 0 ? QRect(x, base - h, kBarWidth, h) : QRect(x, base, kBarWidth, -h);
        painter.fillRect(column, bar.colour);
        painter.setPen(bar.colour);
        painter.drawText(QRect(x, bars.bottom() + 1, kBarWidth, lineHeight), Qt::AlignCenter, bar.name);
        painter.drawText(valuesLeft, valueBaseline, values[i]);
        valueBaseline += lineHeight;
        x += kBarWidth + kGap;
    }
    painter.restore();
}

} // namespace resotron
