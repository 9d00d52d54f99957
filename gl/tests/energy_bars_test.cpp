#include <QImage>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

#include "core/compute_run.h"
#include "gl/energy_bars.h"

using namespace resotron;

namespace {

std::shared_ptr<const RunResult> SharedRun(SystemType system, const Parameters& p = {})
{
    return std::make_shared<const RunResult>(ComputeRun(p, {system, 0.01, 20.0, DiagramKind::Amplitude}));
}

// Pixels of one colour in a column of the image.
int ColumnCount(const QImage& image, int x, const QColor& colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        count += image.pixelColor(x, y) == colour;
    return count;
}

// The bars read the run's own motion: T and U from its sampled positions (the
// velocity by central differences), W and D growing from zero, all within a
// scale that holds everything so far and never shrinks.
TEST(EnergyBars, ReadTheMotionOfTheFrameOnOneScale)
{
    const Parameters p;
    for (const SystemType system : {SystemType::Damped, SystemType::DrivenDamped}) {
        const std::shared_ptr<const RunResult> run = SharedRun(system, p);
        EnergyBars bars;
        bars.SetRun(run);
        ASSERT_EQ(bars.Run(), run);
        double lastLoss = 0.0;
        const Series& x = run->load;
        for (const int frame : {1, 57, 880, run->FrameCount() - 2}) {
            const auto shown = bars.At(frame);
            const double v = (x[frame + 1].second - x[frame - 1].second) / (x[frame + 1].first - x[frame - 1].first);
            EXPECT_NEAR(shown[0].value, 0.5 * p.mass * v * v, 1e-3 * bars.Top(frame)) << frame;
            EXPECT_NEAR(shown[1].value, 0.5 * p.stiffness * x[frame].second * x[frame].second, 1e-9 * bars.Top(frame))
                << frame;
            EXPECT_GE(shown[3].value, lastLoss);
            lastLoss = shown[3].value;
            for (const auto& bar : shown) {
                EXPECT_LE(bar.value, bars.Top(frame));
                EXPECT_GE(bar.value, bars.Bottom(frame));
            }
            EXPECT_GE(bars.Top(frame), bars.Top(frame - 1));
            EXPECT_LE(bars.Bottom(frame), bars.Bottom(frame - 1));
            // Some frame up to this one filled the scale.
            bool filled = false;
            for (int earlier = 0; earlier <= frame && !filled; ++earlier)
                for (const auto& bar : bars.At(earlier))
                    filled = filled || bar.value == bars.Top(frame);
            EXPECT_TRUE(filled) << frame;
        }
        EXPECT_EQ(bars.At(0)[2].value, 0.0);
        EXPECT_EQ(bars.At(0)[3].value, 0.0);
        // A frame past the end stands for the last.
        EXPECT_EQ(bars.At(run->FrameCount() + 5)[3].value, bars.At(run->FrameCount() - 1)[3].value);
    }
    EnergyBars none;
    none.SetRun(nullptr);
    EXPECT_EQ(none.At(3)[0].value, 0.0);
}

TEST(EnergyBars, HeightsShareOneScaleAndAWorkBelowTheBase)
{
    struct Case {
        double value, top, bottom;
        int area, height;
    };
    for (const Case& c : {Case{5, 10, 0, 100, 50}, Case{10, 10, 0, 100, 100}, Case{-2, 8, -2, 100, -20},
                          Case{3, 0, 0, 100, 0}, Case{NAN, 1, 0, 100, 0}})
        EXPECT_EQ(EnergyBars::HeightOf(c.value, c.top, c.bottom, c.area), c.height) << c.value;
}

// Drawn, each bar is as tall as its share of the scale.
TEST(EnergyBars, PaintedColumnsHaveTheirHeights)
{
    const std::shared_ptr<const RunResult> run = SharedRun(SystemType::DrivenDamped);
    EnergyBars bars;
    bars.SetRun(run);
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QRect area = EnergyBars::AreaIn(image.rect());
    const int frame = 40;
    {
        QPainter painter(&image);
        bars.Paint(painter, area, frame);
    }
    const auto shown = bars.At(frame);
    const int barsHeight = area.height() - QFontMetrics(QFont()).height();
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // The middle of each column, clear of its name.
        const int x = area.left() + static_cast<int>(i) * 28 + 9;
        const int expected =
            std::abs(EnergyBars::HeightOf(shown[i].value, bars.Top(frame), bars.Bottom(frame), barsHeight));
        EXPECT_NEAR(ColumnCount(image, x, shown[i].colour), expected, 1) << shown[i].name.toStdString();
    }
}

} // namespace
