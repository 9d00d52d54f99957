#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "image_support.h"
#include "plot.h"
#include "system_table.h"

namespace {

const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);

// The series of a run, filled by each test, and the two kinds of plot drawn
// from them.
class PlotTest : public ::testing::Test {
protected:
    // The oscillogram of `system`: the curves the system fills, in the
    // oscillogram pane's order.
    void ShowOscillogram(SystemType system)
    {
        m_oscillogram.SetSystem(system);
        const SystemDescription& d = Describe(system);
        if (d.Fills(MotionSeries::Forced))
            m_oscillogram.SetCurves({&m_load, &m_natural, &m_forced});
        else if (d.Fills(MotionSeries::Natural))
            m_oscillogram.SetCurves({&m_load, &m_natural});
        else
            m_oscillogram.SetCurves({&m_load});
    }
    QImage Oscillogram(int frame, QImage image = BlankImage(600, 400))
    {
        m_oscillogram.Draw(image, frame);
        return image;
    }
    QImage OscillogramStep(QImage image, int fromFrame, int toFrame)
    {
        m_oscillogram.DrawStep(image, fromFrame, toFrame);
        return image;
    }
    void ShowCharacteristic(SystemType system, const DriveMarker& marker)
    {
        m_diagram.SetSystem(system);
        m_diagram.SetCurves({&m_characteristic});
        m_diagram.SetMarker(marker);
    }
    QImage Diagram(int frame = 0, QImage image = BlankImage(600, 400))
    {
        m_diagram.Draw(image, frame);
        return image;
    }

    Series m_load;
    Series m_natural;
    Series m_forced;
    Series m_characteristic;
    Plot m_oscillogram{PlotStyle::Oscillogram, QStringLiteral("Осциллограмма"), QStringLiteral("t"),
                       QStringLiteral("X(t)")};
    Plot m_diagram{PlotStyle::Characteristic, QStringLiteral("АЧХ"), QStringLiteral("w"), QStringLiteral("|K(iw)|")};
};

// Type 3 amplitude response as the run computes it: 1/|w0² − w²| below 300.
void FillResonance(Series& series, double w0)
{
    for (double w = 0.0; w < 3 * w0; w += 0.03 * w0) {
        const double a = 1.0 / std::fabs(w0 * w0 - w * w);
        if (a < 300)
            series.Append(w, a);
    }
}

}  // namespace

TEST_F(PlotTest, SquareAreaIsCentredInTheWindow)
{
    Series portrait;
    FillSine(portrait, 60, 2.0);
    Plot plot(PlotStyle::PhasePortrait, QStringLiteral("Фазовый портрет"), QStringLiteral("X"), QStringLiteral("X'"));
    plot.SetSystem(SystemType::Free);
    plot.SetCurves({&portrait});
    QImage image = BlankImage(600, 400);
    plot.Draw(image, 59);
    SaveTestImage(image, "plot_square_600x400");

    EXPECT_EQ(plot.Frame(), QRect(QPoint(156, 56), QPoint(444, 344)));
    for (QPoint corner : {QPoint(156, 56), QPoint(444, 56), QPoint(156, 344), QPoint(444, 344)}) {
        EXPECT_TRUE(IsColour(image, corner, kBlack)) << corner.x() << "," << corner.y();
        // Just outside the corner diagonally.
        const QPoint out = corner + QPoint(corner.x() < 300 ? -2 : 2, corner.y() < 200 ? -2 : 2);
        EXPECT_TRUE(IsColour(image, out, kWhite)) << out.x() << "," << out.y();
    }
    // Equal data ranges on both axes give equal pixel steps.
    EXPECT_DOUBLE_EQ(plot.XScale().realLastTick - plot.XScale().realFirstTick,
                     plot.YScale().realLastTick - plot.YScale().realFirstTick);
}

TEST_F(PlotTest, FirstFrameDrawsTheBackgroundWithoutCurves)
{
    ShowOscillogram(SystemType::Free);
    FillSine(m_load, 101, 3.0);
    const QImage image = Oscillogram(0);
    SaveTestImage(image, "plot_first_frame");

    const QRect frame = m_oscillogram.Frame();
    EXPECT_EQ(frame, QRect(QPoint(84, 56), QPoint(516, 344)));
    EXPECT_EQ(CountColour(image, image.rect(), Plot::kBlue), 0);
    // The top left corner lies under the name of the vertical axis.
    for (QPoint corner : {frame.topRight(), frame.bottomLeft(), frame.bottomRight()})
        EXPECT_TRUE(IsColour(image, corner, kBlack));

    // The third time tick (the first is the vertical axis) is a dotted line
    // across the frame: black and white alternate along it.
    const AxisScale& x = m_oscillogram.XScale();
    const int px = MapTickX(x, x.firstTick + 2 * x.step, 300, 600);
    const int black = CountColour(image, QRect(px, frame.top() + 1, 1, frame.height() - 2), kBlack);
    const int white = CountColour(image, QRect(px, frame.top() + 1, 1, frame.height() - 2), kWhite);
    EXPECT_GT(black, frame.height() / 5);
    EXPECT_GT(white, frame.height() / 3);
    // The axes are solid.
    const int px0 = m_oscillogram.ToPixel(0, 0).x();
    const int py0 = m_oscillogram.ToPixel(0, 0).y();
    EXPECT_EQ(CountColour(image, QRect(frame.left() + 1, py0, frame.width() - 20, 1), kBlack), frame.width() - 20);
    EXPECT_EQ(CountColour(image, QRect(px0, frame.top() + 20, 1, 100), kBlack), 100);
}

TEST_F(PlotTest, FullRedrawShowsTheCurveUpToTheFrame)
{
    ShowOscillogram(SystemType::Free);
    FillSine(m_load, 101, 3.0);
    const QImage image = Oscillogram(40);

    for (int i : {1, 10, 25, 40})
        EXPECT_TRUE(HasColourNear(image, m_oscillogram.ToPixel(m_load[i].first, m_load[i].second), Plot::kBlue)) << i;
    const int end = m_oscillogram.ToPixel(m_load[40].first, 0).x();
    EXPECT_EQ(CountColour(image, QRect(end + 3, 0, 600, 400), Plot::kBlue), 0);
}

TEST_F(PlotTest, FrameStepAddsOnlyTheNewestSegment)
{
    ShowOscillogram(SystemType::Free);
    FillSine(m_load, 101, 3.0);
    const QImage before = Oscillogram(40);
    const QImage after = OscillogramStep(before, 40, 41);
    SaveTestImage(after, "plot_frame_step");

    const QPoint a = m_oscillogram.ToPixel(m_load[40].first, m_load[40].second);
    const QPoint b = m_oscillogram.ToPixel(m_load[41].first, m_load[41].second);
    const QRegion changed = Difference(before, after);
    ASSERT_FALSE(changed.isEmpty());
    EXPECT_TRUE(QRect(a, b).normalized().adjusted(-2, -2, 2, 2).contains(changed.boundingRect()));
    for (const QRect& r : changed)
        EXPECT_EQ(CountColour(after, r, Plot::kBlue), r.width() * r.height());
    EXPECT_TRUE(HasColourNear(after, b, Plot::kBlue));

    // The same picture as a full redraw at that frame, give or take the joins.
    const QImage full = Oscillogram(41);
    EXPECT_LT(Difference(after, full).rectCount(), 10);
}

TEST_F(PlotTest, FrameStepDrawsOneSegmentPerCurve)
{
    ShowOscillogram(SystemType::DrivenDamped);
    FillSine(m_load, 101, 3.0);
    FillSine(m_natural, 101, 5.0);
    FillSine(m_forced, 101, -2.0);
    const QImage before = Oscillogram(30);
    const QImage after = OscillogramStep(before, 30, 31);

    const QRegion changed = Difference(before, after);
    QRegion allowed;
    for (const Series* s : {&m_load, &m_natural, &m_forced}) {
        const QPoint a = m_oscillogram.ToPixel((*s)[30].first, (*s)[30].second);
        const QPoint b = m_oscillogram.ToPixel((*s)[31].first, (*s)[31].second);
        const QRegion segment = QRegion(QRect(a, b).normalized().adjusted(-2, -2, 2, 2));
        EXPECT_FALSE((changed & segment).isEmpty());
        allowed += segment;
    }
    EXPECT_TRUE((changed - allowed).isEmpty());
}

// The interface may fall behind the playback: a step over many frames draws
// the frames it skipped as a full redraw draws them. Every curve's history
// and newest colours being the same, the pictures agree pixel for pixel, but
// around the segments that were newest in the picture stepped from: those lay
// on top of the other curves, where a full redraw draws them in curve order
// (a single curve has nothing to lie on).
TEST_F(PlotTest, StepOverSkippedFramesMatchesAFullRedraw)
{
    FillSine(m_load, 101, 3.0);
    FillSine(m_natural, 101, 5.0);
    FillSine(m_forced, 101, -2.0);
    struct Case {
        SystemType system;
        int from, to;
    };
    const Case cases[] = {
        {SystemType::Free, 3, 40},          {SystemType::Free, 0, 100},         {SystemType::DrivenDamped, 3, 40},
        {SystemType::DrivenDamped, 39, 40}, {SystemType::DrivenDamped, 31, 90}, {SystemType::DynamicDamper, 10, 5000},
    };
    for (const Case& c : cases) {
        ShowOscillogram(c.system);
        const QImage stepped = OscillogramStep(Oscillogram(c.from), c.from, c.to);
        const QImage full = Oscillogram(c.to);
        QRegion formerNewest;
        const std::size_t n = static_cast<std::size_t>(c.from);
        if (c.system != SystemType::Free && n > 0) {
            for (const Series* s : {&m_load, &m_natural, &m_forced})
                formerNewest += QRect(m_oscillogram.ToPixel((*s)[n - 1].first, (*s)[n - 1].second),
                                      m_oscillogram.ToPixel((*s)[n].first, (*s)[n].second))
                                    .normalized()
                                    .adjusted(-2, -2, 2, 2);
        }
        EXPECT_TRUE((Difference(stepped, full) - formerNewest).isEmpty())
            << static_cast<int>(c.system) << ": " << c.from << " -> " << c.to;
    }
    // Back to an earlier frame: the picture is drawn again.
    ShowOscillogram(SystemType::Free);
    EXPECT_EQ(OscillogramStep(Oscillogram(60), 60, 20), Oscillogram(20));
}

TEST_F(PlotTest, FrameIndexPastTheEndStandsForTheLastPoint)
{
    ShowOscillogram(SystemType::Driven);
    FillSine(m_load, 101, 3.0);
    FillSine(m_natural, 101, 5.0);
    FillSine(m_forced, 101, -2.0);
    const QImage last = Oscillogram(100);
    EXPECT_EQ(Oscillogram(5000), last);
    EXPECT_EQ(OscillogramStep(last, 100, 101), last);
}

TEST_F(PlotTest, DrivenOscillogramShowsThreeCurvesAndTheirLegend)
{
    ShowOscillogram(SystemType::Driven);
    // Near resonance the parts swing far wider than their sum.
    FillSine(m_load, 201, 30.0);
    FillSine(m_natural, 201, 150.0);
    FillSine(m_forced, 201, -120.0);
    const QImage image = Oscillogram(200);
    SaveTestImage(image, "plot_driven");

    EXPECT_LE(m_oscillogram.YScale().realFirstTick, -150.0);
    EXPECT_GE(m_oscillogram.YScale().realLastTick, 150.0);
    const QRect frame = m_oscillogram.Frame();
    EXPECT_GT(CountColour(image, frame, Plot::kRed), 100);
    EXPECT_GT(CountColour(image, frame, Plot::kGreen), 100);
    EXPECT_GT(CountColour(image, frame, Plot::kBlue), 100);
    // The peaks of the widest curve stay inside the frame.
    EXPECT_EQ(CountColour(image, QRect(0, 0, 600, frame.top()), Plot::kRed), 0);

    const int y = frame.bottom() + 30;
    EXPECT_TRUE(IsColour(image, QPoint(frame.left() + 10, y), Plot::kRed));
    EXPECT_TRUE(IsColour(image, QPoint(frame.left() + 190, y), Plot::kGreen));
    EXPECT_TRUE(IsColour(image, QPoint(frame.left() + 370, y), Plot::kBlue));
}

TEST_F(PlotTest, LegendBySystemType)
{
    FillSine(m_load, 101, 3.0);
    FillSine(m_natural, 101, 1.0);
    struct Case {
        SystemType system;
        QColor first, second;
    };
    const Case cases[] = {
        {SystemType::Free, kWhite, kWhite},
        {SystemType::Damped, kWhite, kWhite},
        {SystemType::DynamicDamper, Plot::kBlue, Plot::kRed},
    };
    for (const Case& c : cases) {
        ShowOscillogram(c.system);
        const QImage image = Oscillogram(0);
        const QRect frame = m_oscillogram.Frame();
        const int system = static_cast<int>(c.system);
        EXPECT_TRUE(IsColour(image, QPoint(frame.left() + 10, frame.bottom() + 30), c.first)) << system;
        EXPECT_TRUE(IsColour(image, QPoint(frame.left() + 190, frame.bottom() + 30), c.second)) << system;
    }
}

TEST_F(PlotTest, LongTitleIsCutToFortyCharacters)
{
    ShowOscillogram(SystemType::Free);
    FillSine(m_load, 101, 3.0);
    const QString title = QStringLiteral("Осциллограмма движения груза, собственные и вынужденные колебания");
    m_oscillogram.SetTitle(title);
    const QImage whole = Oscillogram(50);
    m_oscillogram.SetTitle(title.left(40));
    EXPECT_EQ(Oscillogram(50), whole);
    m_oscillogram.SetTitle(title.left(39));
    EXPECT_NE(Oscillogram(50), whole);
}

TEST_F(PlotTest, CharacteristicIsDrawnWholeInBrownWithTheDriveMark)
{
    ShowCharacteristic(SystemType::Driven, {DiagramKind::Amplitude, 0.5, DrivenOscillator{1.0, 0.0, 1.0}});
    FillResonance(m_characteristic, 1.0);
    const QImage image = Diagram();
    SaveTestImage(image, "plot_resonance_diagram");

    for (int i : {5, 20, 60, 95})
        EXPECT_TRUE(HasColourNear(image, m_diagram.ToPixel(m_characteristic[i].first, m_characteristic[i].second),
                                  Plot::kBrown))
            << i;
    EXPECT_TRUE(IsColour(image, m_diagram.ToPixel(0.5, 0.0), Plot::kGreen));
    // The resonance peak rises out of the clamped window.
    double peak = 0.0;
    for (int i = 0; i < m_characteristic.Count(); ++i)
        peak = std::max(peak, m_characteristic[i].second);
    EXPECT_LT(m_diagram.YScale().realLastTick, peak);
    EXPECT_GT(CountColour(image, QRect(0, 0, 600, m_diagram.Frame().top()), Plot::kBrown), 0);

    // Whatever the frame, the characteristic stays complete and unchanged.
    for (int frame : {0, 1, 7, 500}) {
        EXPECT_EQ(Diagram(frame), image) << frame;
        QImage stepped = image;
        m_diagram.DrawStep(stepped, 0, frame);
        EXPECT_EQ(stepped, image) << frame;
    }
}

TEST_F(PlotTest, AmplitudePhaseMarkIsALineFromTheOriginToKOfTheDriveFrequency)
{
    const double w0 = std::sqrt(2.0);
    const double delta = 0.3;
    const double h = 6.0;
    ShowCharacteristic(SystemType::DrivenDamped, {DiagramKind::Nyquist, 1.0, DrivenOscillator{w0, delta, h}});
    auto k = [&](double w) { return h / std::complex<double>(w0 * w0 - w * w, 2 * delta * w); };
    for (double w = 0.0; w < 7.87; w += 0.00787)
        m_characteristic.Append(k(w).real(), k(w).imag());
    m_characteristic.Append(0, 0);
    const QImage image = Diagram();
    SaveTestImage(image, "plot_amplitude_phase");

    const std::complex<double> kw = k(1.0);
    const QPoint origin = m_diagram.ToPixel(0, 0);
    const QPoint end = m_diagram.ToPixel(kw.real(), kw.imag());
    // The characteristic itself passes through the dot's centre.
    EXPECT_GE(CountColour(image, QRect(end - QPoint(3, 3), QSize(7, 7)), Plot::kGreen), 8);
    EXPECT_TRUE(HasColourNear(image, (origin * 2 + end) / 3, Plot::kGreen));
    EXPECT_GT(CountColour(image, m_diagram.Frame(), Plot::kBrown), 200);

    // Amplitude and phase characteristics mark the drive frequency on the axis.
    m_diagram.SetMarker({DiagramKind::Phase, 1.0, DrivenOscillator{w0, delta, h}});
    const QImage phase = Diagram();
    EXPECT_TRUE(IsColour(phase, m_diagram.ToPixel(1.0, 0.0), Plot::kGreen));
}

TEST_F(PlotTest, MarkerFarOutsideTheWindowIsNotDrawn)
{
    FillResonance(m_characteristic, 1.0);
    for (DiagramKind kind : {DiagramKind::Amplitude, DiagramKind::Nyquist}) {
        ShowCharacteristic(SystemType::Driven, {kind, 1e300, DrivenOscillator{1.0, 0.0, 1.0}});
        const QImage image = Diagram();
        EXPECT_EQ(CountColour(image, image.rect(), Plot::kGreen), 0) << static_cast<int>(kind);
        EXPECT_GT(CountColour(image, image.rect(), Plot::kBrown), 0);
    }
}

TEST_F(PlotTest, UndefinedPointsBreakTheCurveWithoutHarm)
{
    ShowCharacteristic(SystemType::DynamicDamper, {DiagramKind::Amplitude, 1.0, DrivenOscillator{1.0, 0.0, 1.0}});
    for (int i = 0; i < 50; ++i)
        m_characteristic.Append(i * 0.1, i == 25 ? std::nan("") : 1.0 + 0.02 * i);
    const QImage image = Diagram();
    for (int i : {10, 40})
        EXPECT_TRUE(HasColourNear(image, m_diagram.ToPixel(m_characteristic[i].first, m_characteristic[i].second),
                                  Plot::kBrown))
            << i;
}

TEST_F(PlotTest, ClearWhitensThePane)
{
    ShowOscillogram(SystemType::Free);
    FillSine(m_load, 101, 3.0);
    QImage image = Oscillogram(100);
    m_oscillogram.Clear(image);
    EXPECT_EQ(CountColour(image, image.rect(), kWhite), 600 * 400);
}

// A square picture after a wide one leaves nothing of the wide one behind.
TEST_F(PlotTest, BackgroundCoversTheWholePane)
{
    Series portrait;
    FillSine(portrait, 101, 3.0);
    Plot plot(PlotStyle::PhasePortrait, QStringLiteral("Фазовый портрет"), QStringLiteral("X"), QStringLiteral("X'"));
    plot.SetSystem(SystemType::Free);
    plot.SetCurves({&portrait});
    QImage image = BlankImage(1600, 300);
    image.fill(Qt::red);
    plot.Draw(image, 100);
    EXPECT_EQ(CountColour(image, image.rect(), Plot::kRed), 0);
}

// A pane not laid out yet is one pixel, or none, in size.
TEST_F(PlotTest, DegeneratePanesDrawWithoutHarm)
{
    ShowOscillogram(SystemType::DrivenDamped);
    FillSine(m_load, 101, 3.0);
    FillSine(m_natural, 101, 5.0);
    FillSine(m_forced, 101, -2.0);
    for (QSize size : {QSize(1, 1), QSize(3, 2), QSize(40, 1000)}) {
        QImage image = BlankImage(size.width(), size.height());
        m_oscillogram.Draw(image, 50);
        m_oscillogram.DrawStep(image, 50, 51);
        EXPECT_EQ(image.size(), size);
    }
    QImage none;
    m_oscillogram.Draw(none, 50);
    m_oscillogram.DrawStep(none, 50, 51);
    m_oscillogram.Clear(none);
    EXPECT_TRUE(none.isNull());
}
