#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "image_support.h"
#include "plot.h"

namespace {

const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);

class PlotTest : public ModelStateTest {
protected:
    // The oscillogram pane's plot and a full picture at the given frame.
    QImage Oscillogram(int frame, bool fullRedraw = true, QImage image = BlankImage(600, 400))
    {
        g_frameIndex = frame;
        m_oscillogram.Draw(image, fullRedraw, false, 0, true, false);
        return image;
    }
    QImage Diagram(bool fullRedraw = true, QImage image = BlankImage(600, 400))
    {
        m_diagram.Draw(image, fullRedraw, false, 1, false, true);
        return image;
    }

    CPlot m_oscillogram{&g_seriesLoad, QStringLiteral("Осциллограмма"), QStringLiteral("t"), QStringLiteral("X(t)")};
    CPlot m_diagram{&g_seriesDiagram, QStringLiteral("АЧХ"), QStringLiteral("w"), QStringLiteral("|K(iw)|")};
};

// Pixels that differ between two pictures of the same size.
QRegion Difference(const QImage& a, const QImage& b)
{
    QRegion changed;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                changed += QRect(x, y, 1, 1);
    return changed;
}

// Type 3 amplitude response as the run computes it: 1/|w0² − w²| below 300.
void FillResonance(double w0)
{
    for (double w = 0.0; w < 3 * w0; w += 0.03 * w0) {
        const double a = 1.0 / std::fabs(w0 * w0 - w * w);
        if (a < 300)
            g_seriesDiagram.Append(w, a);
    }
}

}  // namespace

TEST_F(PlotTest, SquareAreaIsCentredInTheWindow)
{
    g_systemType = 1;
    FillSine(g_seriesDiagram, 60, 2.0);
    CPlot plot(&g_seriesDiagram, QStringLiteral("Фазовый портрет"), QStringLiteral("X"), QStringLiteral("X'"));
    QImage image = BlankImage(600, 400);
    g_frameIndex = 59;
    plot.Draw(image, true, true, 1, false, false);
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
    g_systemType = 1;
    FillSine(g_seriesLoad, 101, 3.0);
    const QImage image = Oscillogram(0, false);
    SaveTestImage(image, "plot_first_frame");

    const QRect frame = m_oscillogram.Frame();
    EXPECT_EQ(frame, QRect(QPoint(84, 56), QPoint(516, 344)));
    EXPECT_EQ(CountColour(image, image.rect(), CPlot::kBlue), 0);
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
    g_systemType = 1;
    FillSine(g_seriesLoad, 101, 3.0);
    const QImage image = Oscillogram(40);

    for (int i : {1, 10, 25, 40})
        EXPECT_TRUE(HasColourNear(image, m_oscillogram.ToPixel(g_seriesLoad[i].first, g_seriesLoad[i].second),
                                  CPlot::kBlue))
            << i;
    const int end = m_oscillogram.ToPixel(g_seriesLoad[40].first, 0).x();
    EXPECT_EQ(CountColour(image, QRect(end + 3, 0, 600, 400), CPlot::kBlue), 0);
}

TEST_F(PlotTest, FrameStepAddsOnlyTheNewestSegment)
{
    g_systemType = 1;
    FillSine(g_seriesLoad, 101, 3.0);
    const QImage before = Oscillogram(40);
    const QImage after = Oscillogram(41, false, before);
    SaveTestImage(after, "plot_frame_step");

    const QPoint a = m_oscillogram.ToPixel(g_seriesLoad[40].first, g_seriesLoad[40].second);
    const QPoint b = m_oscillogram.ToPixel(g_seriesLoad[41].first, g_seriesLoad[41].second);
    const QRegion changed = Difference(before, after);
    ASSERT_FALSE(changed.isEmpty());
    EXPECT_TRUE(QRect(a, b).normalized().adjusted(-2, -2, 2, 2).contains(changed.boundingRect()));
    for (const QRect& r : changed)
        EXPECT_EQ(CountColour(after, r, CPlot::kBlue), r.width() * r.height());
    EXPECT_TRUE(HasColourNear(after, b, CPlot::kBlue));

    // The same picture as a full redraw at that frame, give or take the joins.
    const QImage full = Oscillogram(41);
    EXPECT_LT(Difference(after, full).rectCount(), 10);
}

TEST_F(PlotTest, FrameStepDrawsOneSegmentPerCurve)
{
    g_systemType = 4;
    FillSine(g_seriesLoad, 101, 3.0);
    FillSine(g_seriesNatural, 101, 5.0);
    FillSine(g_seriesForced, 101, -2.0);
    const QImage before = Oscillogram(30);
    const QImage after = Oscillogram(31, false, before);

    const QRegion changed = Difference(before, after);
    for (Series* s : {&g_seriesLoad, &g_seriesNatural, &g_seriesForced}) {
        const QPoint a = m_oscillogram.ToPixel((*s)[30].first, (*s)[30].second);
        const QPoint b = m_oscillogram.ToPixel((*s)[31].first, (*s)[31].second);
        const QRegion segment = QRegion(QRect(a, b).normalized().adjusted(-2, -2, 2, 2));
        EXPECT_FALSE((changed & segment).isEmpty());
    }
    QRegion allowed;
    for (Series* s : {&g_seriesLoad, &g_seriesNatural, &g_seriesForced})
        allowed += QRect(m_oscillogram.ToPixel((*s)[30].first, (*s)[30].second),
                         m_oscillogram.ToPixel((*s)[31].first, (*s)[31].second))
                       .normalized()
                       .adjusted(-2, -2, 2, 2);
    EXPECT_TRUE((changed - allowed).isEmpty());
}

TEST_F(PlotTest, FrameIndexPastTheEndStandsForTheLastPoint)
{
    g_systemType = 3;
    FillSine(g_seriesLoad, 101, 3.0);
    FillSine(g_seriesNatural, 101, 5.0);
    FillSine(g_seriesForced, 101, -2.0);
    const QImage last = Oscillogram(100);
    EXPECT_EQ(Oscillogram(5000), last);
    EXPECT_EQ(Oscillogram(101, false, last), last);
}

TEST_F(PlotTest, DrivenOscillogramShowsThreeCurvesAndTheirLegend)
{
    g_systemType = 3;
    // Near resonance the parts swing far wider than their sum.
    FillSine(g_seriesLoad, 201, 30.0);
    FillSine(g_seriesNatural, 201, 150.0);
    FillSine(g_seriesForced, 201, -120.0);
    const QImage image = Oscillogram(200);
    SaveTestImage(image, "plot_driven");

    EXPECT_LE(m_oscillogram.YScale().realFirstTick, -150.0);
    EXPECT_GE(m_oscillogram.YScale().realLastTick, 150.0);
    const QRect frame = m_oscillogram.Frame();
    EXPECT_GT(CountColour(image, frame, CPlot::kRed), 100);
    EXPECT_GT(CountColour(image, frame, CPlot::kGreen), 100);
    EXPECT_GT(CountColour(image, frame, CPlot::kBlue), 100);
    // The peaks of the widest curve stay inside the frame.
    EXPECT_EQ(CountColour(image, QRect(0, 0, 600, frame.top()), CPlot::kRed), 0);

    const int y = frame.bottom() + 30;
    EXPECT_TRUE(IsColour(image, QPoint(frame.left() + 10, y), CPlot::kRed));
    EXPECT_TRUE(IsColour(image, QPoint(frame.left() + 190, y), CPlot::kGreen));
    EXPECT_TRUE(IsColour(image, QPoint(frame.left() + 370, y), CPlot::kBlue));
}

TEST_F(PlotTest, LegendBySystemType)
{
    FillSine(g_seriesLoad, 101, 3.0);
    FillSine(g_seriesNatural, 101, 1.0);
    struct Case {
        int type;
        QColor first, second;
    };
    const Case cases[] = {{1, kWhite, kWhite}, {2, kWhite, kWhite}, {5, CPlot::kBlue, CPlot::kRed}};
    for (const Case& c : cases) {
        g_systemType = c.type;
        const QImage image = Oscillogram(0);
        const QRect frame = m_oscillogram.Frame();
        EXPECT_TRUE(IsColour(image, QPoint(frame.left() + 10, frame.bottom() + 30), c.first)) << c.type;
        EXPECT_TRUE(IsColour(image, QPoint(frame.left() + 190, frame.bottom() + 30), c.second)) << c.type;
    }
}

TEST_F(PlotTest, LongTitleIsCutToFortyCharacters)
{
    g_systemType = 1;
    FillSine(g_seriesLoad, 101, 3.0);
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
    g_systemType = 3;
    g_naturalFrequency = 1.0;
    g_driveFrequency = 0.5;
    FillResonance(1.0);
    const QImage image = Diagram();
    SaveTestImage(image, "plot_resonance_diagram");

    for (int i : {5, 20, 60, 95})
        EXPECT_TRUE(HasColourNear(image, m_diagram.ToPixel(g_seriesDiagram[i].first, g_seriesDiagram[i].second),
                                  CPlot::kBrown))
            << i;
    EXPECT_TRUE(IsColour(image, m_diagram.ToPixel(0.5, 0.0), CPlot::kGreen));
    // The resonance peak rises out of the clamped window.
    double peak = 0.0;
    for (int i = 0; i < g_seriesDiagram.Count(); ++i)
        peak = std::max(peak, g_seriesDiagram[i].second);
    EXPECT_LT(m_diagram.YScale().realLastTick, peak);
    EXPECT_GT(CountColour(image, QRect(0, 0, 600, m_diagram.Frame().top()), CPlot::kBrown), 0);

    // Whatever the frame, the characteristic stays complete and unchanged.
    for (int frame : {0, 1, 7, 500}) {
        g_frameIndex = frame;
        EXPECT_EQ(Diagram(false, image), image) << frame;
    }
}

TEST_F(PlotTest, AmplitudePhaseMarkIsALineFromTheOriginToKOfTheDriveFrequency)
{
    g_systemType = 4;
    g_diagramKind = 3;
    g_naturalFrequency = std::sqrt(2.0);
    g_dampingFactor = 0.3;
    g_forcePerMass = 6.0;
    g_driveFrequency = 1.0;
    auto k = [](double w) {
        return g_forcePerMass / std::complex<double>(2.0 - w * w, 2 * g_dampingFactor * w);
    };
    for (double w = 0.0; w < 7.87; w += 0.00787)
        g_seriesDiagram.Append(k(w).real(), k(w).imag());
    g_seriesDiagram.Append(0, 0);
    const QImage image = Diagram();
    SaveTestImage(image, "plot_amplitude_phase");

    const std::complex<double> kw = k(1.0);
    const QPoint origin = m_diagram.ToPixel(0, 0);
    const QPoint end = m_diagram.ToPixel(kw.real(), kw.imag());
    // The characteristic itself passes through the dot's centre.
    EXPECT_GE(CountColour(image, QRect(end - QPoint(3, 3), QSize(7, 7)), CPlot::kGreen), 8);
    EXPECT_TRUE(HasColourNear(image, (origin * 2 + end) / 3, CPlot::kGreen));
    EXPECT_GT(CountColour(image, m_diagram.Frame(), CPlot::kBrown), 200);

    // Amplitude and phase characteristics mark the drive frequency on the axis.
    g_diagramKind = 2;
    const QImage phase = Diagram();
    EXPECT_TRUE(IsColour(phase, m_diagram.ToPixel(1.0, 0.0), CPlot::kGreen));
}

TEST_F(PlotTest, MarkerFarOutsideTheWindowIsNotDrawn)
{
    g_systemType = 3;
    g_naturalFrequency = 1.0;
    g_driveFrequency = 1e300;
    FillResonance(1.0);
    const QImage image = Diagram();
    EXPECT_EQ(CountColour(image, image.rect(), CPlot::kGreen), 0);
    EXPECT_GT(CountColour(image, image.rect(), CPlot::kBrown), 0);
}

TEST_F(PlotTest, UndefinedPointsBreakTheCurveWithoutHarm)
{
    g_systemType = 5;
    for (int i = 0; i < 50; ++i)
        g_seriesDiagram.Append(i * 0.1, i == 25 ? std::nan("") : 1.0 + 0.02 * i);
    const QImage image = Diagram();
    EXPECT_TRUE(HasColourNear(image, m_diagram.ToPixel(g_seriesDiagram[10].first, g_seriesDiagram[10].second),
                              CPlot::kBrown));
    EXPECT_TRUE(HasColourNear(image, m_diagram.ToPixel(g_seriesDiagram[40].first, g_seriesDiagram[40].second),
                              CPlot::kBrown));
}

TEST_F(PlotTest, ClearWhitensThePane)
{
    g_systemType = 1;
    FillSine(g_seriesLoad, 101, 3.0);
    QImage image = Oscillogram(100);
    m_oscillogram.Clear(image);
    EXPECT_EQ(CountColour(image, image.rect(), kWhite), 600 * 400);
}

// A square picture after a wide one leaves nothing of the wide one behind.
TEST_F(PlotTest, BackgroundCoversTheWholePane)
{
    g_systemType = 1;
    FillSine(g_seriesDiagram, 101, 3.0);
    CPlot plot(&g_seriesDiagram, QStringLiteral("Фазовый портрет"), QStringLiteral("X"), QStringLiteral("X'"));
    QImage image = BlankImage(1600, 300);
    image.fill(Qt::red);
    g_frameIndex = 100;
    plot.Draw(image, true, true, 1, false, false);
    EXPECT_EQ(CountColour(image, image.rect(), CPlot::kRed), 0);
}

// A pane not laid out yet is one pixel, or none, in size.
TEST_F(PlotTest, DegeneratePanesDrawWithoutHarm)
{
    g_systemType = 4;
    FillSine(g_seriesLoad, 101, 3.0);
    FillSine(g_seriesNatural, 101, 5.0);
    FillSine(g_seriesForced, 101, -2.0);
    for (QSize size : {QSize(1, 1), QSize(3, 2), QSize(40, 1000)}) {
        QImage image = BlankImage(size.width(), size.height());
        g_frameIndex = 50;
        m_oscillogram.Draw(image, true, false, 0, true, false);
        g_frameIndex = 51;
        m_oscillogram.Draw(image, false, false, 0, true, false);
        EXPECT_EQ(image.size(), size);
    }
    QImage none;
    m_oscillogram.Draw(none, true, false, 0, true, false);
    m_oscillogram.Clear(none);
    EXPECT_TRUE(none.isNull());
}
