#include <gtest/gtest.h>

#include <QFontMetrics>
#include <cmath>
#include <complex>

#include "core/oscillator.h"
#include "core/system_type.h"
#include "plot/plot.h"
#include "plot/tests/image_support.h"

using namespace resotron;

namespace {

const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);

// The series of a run, filled by each test, and the two kinds of plot drawn
// from them.
class PlotTest : public ::testing::Test {
protected:
    // The oscillogram of a single load, of a driven load with its parts, or
    // of the damper with its second mass, as the oscillogram pane shows them.
    void ShowOscillogram(SystemType system)
    {
        switch (system) {
        case SystemType::Driven:
        case SystemType::DrivenDamped:
            m_oscillogram.SetCurves(
                {{&m_load, Plot::kBlue}, {&m_natural, Plot::kRed}, {&m_forced, Plot::kGreen}});
            m_oscillogram.SetLegend({{Plot::kRed, QStringLiteral("Собственные колебания")},
                                     {Plot::kGreen, QStringLiteral("Вынужденные колебания")},
                                     {Plot::kBlue, QStringLiteral("Результирующие колебания")}});
            break;
        case SystemType::DynamicDamper:
            m_oscillogram.SetCurves({{&m_load, Plot::kBlue}, {&m_natural, Plot::kRed}});
            m_oscillogram.SetLegend({{Plot::kBlue, QStringLiteral("Колебания груза")},
                                     {Plot::kRed, QStringLiteral("Колебания демпфера")}});
            break;
        default:
            m_oscillogram.SetCurves({{&m_load, Plot::kBlue}});
            m_oscillogram.SetLegend({});
            break;
        }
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
    void ShowCharacteristic(bool capsPeak, double markedFrequency, PlotStyle style = PlotStyle::Characteristic)
    {
        m_diagram.SetStyle(style);
        m_diagram.SetCapsPeak(capsPeak);
        m_diagram.SetCurves({{&m_characteristic, Plot::kBrown}});
        const double w = markedFrequency;
        if (style == PlotStyle::ComplexPlane) {
            const Oscillator::Complex k = m_oscillator.TransferFunction(w);
            m_diagram.SetMarker(DriveMarker{{k.re, k.im}});
        } else {
            m_diagram.SetMarker(DriveMarker{{w, m_oscillator.Magnitude(w)}});
        }
    }
    QImage Diagram(int frame = 0, QImage image = BlankImage(600, 400))
    {
        m_diagram.Draw(image, frame);
        return image;
    }
    // The amplitude response of m_oscillator as the run computes it: an
    // undamped one leaves out amplitudes of 300 and more.
    void FillAmplitude(double end)
    {
        const double w0 = m_oscillator.naturalFrequency;
        for (double w = 0.0; w < end; w += 0.03 * w0) {
            const double a = m_oscillator.Magnitude(w);
            if (a < 300)
                m_characteristic.Append(w, a);
        }
    }

    Series m_load;
    Series m_natural;
    Series m_forced;
    Series m_characteristic;
    Oscillator m_oscillator = SingleMassOscillator(1.0, 0.0, 1.0);
    Plot m_oscillogram{PlotStyle::Oscillogram, QStringLiteral("Осциллограмма"), QStringLiteral("t, с"),
                       QStringLiteral("x, м")};
    Plot m_diagram{PlotStyle::Characteristic, QStringLiteral("АЧХ"), QStringLiteral("ω, рад/с"),
                   QStringLiteral("A, м")};
};

// Pixels of `colour` outside the frame (its border line belongs to it).
int CountOutsideFrame(const QImage& image, const QRect& frame, const QColor& colour)
{
    return CountColour(image, image.rect(), colour) - CountColour(image, frame, colour);
}

// The middle of the pixels of `colour` within `radius` of `around`.
QPoint CentreOf(const QImage& image, QPoint around, const QColor& colour, int radius = 6)
{
    QPoint sum;
    int count = 0;
    for (int y = around.y() - radius; y <= around.y() + radius; ++y)
        for (int x = around.x() - radius; x <= around.x() + radius; ++x)
            if (IsColour(image, QPoint(x, y), colour)) {
                sum += QPoint(x, y);
                ++count;
            }
    return count ? sum / count : QPoint(-1000, -1000);
}

}  // namespace

TEST_F(PlotTest, PhasePortraitFrameIsASquareInTheMiddle)
{
    Series portrait;
    FillSine(portrait, 60, 2.0);
    Plot plot(PlotStyle::PhasePortrait, QStringLiteral("Фазовый портрет"), QStringLiteral("x, м"),
              QStringLiteral("v, м/с"));
    plot.SetCurves({{&portrait, Plot::kBlue}});
    for (QSize size : {QSize(600, 400), QSize(500, 300), QSize(400, 600)}) {
        QImage image = BlankImage(size.width(), size.height());
        plot.Draw(image, 59);
        SaveTestImage(image, QStringLiteral("plot_square_%1x%2").arg(size.width()).arg(size.height()));
        const QRect frame = plot.Frame();
        EXPECT_EQ(frame.width(), frame.height()) << size.width();
        EXPECT_TRUE(image.rect().contains(frame));
        for (QPoint corner : {frame.topRight(), frame.bottomLeft(), frame.bottomRight()})
            EXPECT_TRUE(IsColour(image, corner, kBlack)) << corner.x() << "," << corner.y();
        // Equal data ranges on equal pixel spans.
        EXPECT_DOUBLE_EQ(plot.XScale().realLastTick - plot.XScale().realFirstTick,
                         plot.YScale().realLastTick - plot.YScale().realFirstTick);
        EXPECT_NEAR(plot.ToPixel(1, 0).x() - plot.ToPixel(0, 0).x(), plot.ToPixel(0, 0).y() - plot.ToPixel(0, 1).y(),
                    1);
    }
}

TEST_F(PlotTest, FirstFrameDrawsTheBackgroundWithoutCurves)
{
    ShowOscillogram(SystemType::Free);
    FillSine(m_load, 101, 3.0);
    const QImage image = Oscillogram(0);
    SaveTestImage(image, "plot_first_frame");

    const QRect frame = m_oscillogram.Frame();
    EXPECT_TRUE(image.rect().contains(frame));
    EXPECT_GT(frame.width(), 450);
    EXPECT_GT(frame.height(), 250);
    EXPECT_EQ(CountColour(image, image.rect(), Plot::kBlue), 0);
    for (QPoint corner : {frame.topRight(), frame.bottomLeft(), frame.bottomRight()})
        EXPECT_TRUE(IsColour(image, corner, kBlack));

    // The third time tick is a dotted line across the frame: black and white
    // alternate along it.
    const AxisScale& x = m_oscillogram.XScale();
    const int px = m_oscillogram.ToPixel(x.realFirstTick + 2 * x.realStep, 0).x();
    const int black = CountColour(image, QRect(px, frame.top() + 20, 1, frame.height() - 40), kBlack);
    const int white = CountColour(image, QRect(px, frame.top() + 20, 1, frame.height() - 40), kWhite);
    EXPECT_GT(black, frame.height() / 5);
    EXPECT_GT(white, frame.height() / 3);
    // The axes are solid; the time axis starts at the frame's left edge.
    const QPoint origin = m_oscillogram.ToPixel(0, 0);
    EXPECT_EQ(origin.x(), frame.left());
    EXPECT_EQ(CountColour(image, QRect(frame.left() + 1, origin.y(), frame.width() - 20, 1), kBlack),
              frame.width() - 20);
    EXPECT_EQ(CountColour(image, QRect(origin.x(), frame.top() + 20, 1, 100), kBlack), 100);
}

// The time axis ends at the run's end: the last sample lies a step past the
// run's time, the last tick is that time and the frame ends at the sample.
TEST_F(PlotTest, TimeAxisEndsAtTheRunsEnd)
{
    ShowOscillogram(SystemType::Free);
    for (int i = 0; i <= 401; ++i)
        m_load.Append(i * 0.05, std::sin(i * 0.05));
    const QImage image = Oscillogram(401);
    EXPECT_DOUBLE_EQ(m_oscillogram.XScale().lastTick * m_oscillogram.XScale().scale, 20.0);
    EXPECT_EQ(m_oscillogram.ToPixel(20.05, 0).x(), m_oscillogram.Frame().right());
    EXPECT_GE(m_oscillogram.Frame().right() - m_oscillogram.ToPixel(20.0, 0).x(), 1);
    EXPECT_LE(m_oscillogram.Frame().right() - m_oscillogram.ToPixel(20.0, 0).x(), 2);
    EXPECT_EQ(CountOutsideFrame(image, m_oscillogram.Frame(), Plot::kBlue), 0);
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
// the frames it skipped as a full redraw draws them. The pictures agree pixel
// for pixel, but around the segments that were newest in the picture stepped
// from: those lay on top of the other curves, where a full redraw draws them
// in curve order (a single curve has nothing to lie on).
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
    for (const QColor& colour : {Plot::kRed, Plot::kGreen, Plot::kBlue}) {
        EXPECT_GT(CountColour(image, frame, colour), 100);
        // Only the legend's swatch lies outside the frame.
        EXPECT_LE(CountOutsideFrame(image, frame, colour), 2 * 21 + 1);
    }
    const std::vector<QPoint>& places = m_oscillogram.Layout().legendPlaces;
    ASSERT_EQ(places.size(), 3u);
    const QColor swatches[] = {Plot::kRed, Plot::kGreen, Plot::kBlue};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_GT(places[i].y(), frame.bottom());
        EXPECT_TRUE(IsColour(image, places[i] + QPoint(10, 0), swatches[i])) << i;
    }
}

// In the smallest pane the legend flows into more rows and the texts get a
// smaller face: every item stays whole inside the pane, none over another,
// none over the tick labels.
TEST_F(PlotTest, LegendAndTextsFitASmallPane)
{
    ShowOscillogram(SystemType::Driven);
    FillSine(m_load, 201, 3.0);
    FillSine(m_natural, 201, 5.0);
    FillSine(m_forced, 201, -2.0);
    m_oscillogram.SetTitle(QStringLiteral("Осциллограмма движения груза, собственные и вынужденные колебания"));
    m_oscillogram.SetLegend({{Plot::kRed, QStringLiteral("Собственные колебания")},
                             {Plot::kGreen, QStringLiteral("Вынужденные колебания")},
                             {Plot::kBlue, QStringLiteral("Результирующие колебания")},
                             {Plot::kMagenta, QStringLiteral("F(t)/k")},
                             {Plot::PinColour(0), QStringLiteral("c = 0.3"), LegendItem::Swatch::ThinLine}});
    for (QSize size : {QSize(500, 300), QSize(760, 480)}) {
        const QImage image = Oscillogram(200, BlankImage(size.width(), size.height()));
        SaveTestImage(image, QStringLiteral("plot_legend_%1x%2").arg(size.width()).arg(size.height()));
        const PlotLayout& layout = m_oscillogram.Layout();
        const QFontMetrics metrics(FontsForPane(size).label);
        const QRect frame = layout.frame;
        QRegion taken;
        for (std::size_t i = 0; i < layout.legendPlaces.size(); ++i) {
            const QPoint at = layout.legendPlaces[i];
            const QRect item(at.x(), at.y() - metrics.height() / 2,
                             25 + metrics.horizontalAdvance(m_oscillogram.Legend()[i].text), metrics.height());
            EXPECT_TRUE(image.rect().contains(item)) << size.width() << " item " << i;
            EXPECT_GT(item.top(), frame.bottom() + metrics.height()) << size.width() << " item " << i;
            EXPECT_TRUE((taken & item).isEmpty()) << size.width() << " item " << i;
            taken += item;
        }
        EXPECT_GT(frame.height(), size.height() / 3);
    }
}

// The whole title, in as many as two lines or a smaller face, above the frame.
TEST_F(PlotTest, LongTitleIsShownWhole)
{
    ShowOscillogram(SystemType::Free);
    FillSine(m_load, 101, 3.0);
    const QString title = QStringLiteral("Осциллограмма движения груза, собственные и вынужденные колебания");
    m_oscillogram.SetTitle(title);
    for (QSize size : {QSize(900, 400), QSize(600, 400), QSize(500, 300), QSize(300, 300)}) {
        const QImage image = Oscillogram(50, BlankImage(size.width(), size.height()));
        SaveTestImage(image, QStringLiteral("plot_title_%1x%2").arg(size.width()).arg(size.height()));
        const PlotLayout& layout = m_oscillogram.Layout();
        EXPECT_EQ(layout.titleLines.join(QLatin1Char(' ')), title) << size.width();
        EXPECT_LE(layout.titleLines.size(), 2) << size.width();
        const QFontMetrics metrics(layout.titleFont);
        for (const QString& line : layout.titleLines)
            EXPECT_LE(metrics.horizontalAdvance(line), size.width() - 10) << size.width();
        EXPECT_LT(layout.titleBaseline + (layout.titleLines.size() - 1) * layout.titleLineHeight, layout.frame.top());
    }
}

// A title with a short form says it on one line where the whole one would
// wrap, and keeps the plot's height; a short form too long wraps in turn.
TEST_F(PlotTest, ShortTitleStandsInBeforeTheTitleWraps)
{
    ShowOscillogram(SystemType::Free);
    FillSine(m_load, 101, 3.0);
    const QString title = QStringLiteral("Осциллограмма движения груза, собственные и вынужденные колебания");
    const QString shortTitle = QStringLiteral("Осциллограмма движения груза");
    struct Case {
        int width;
        QString shortTitle;
        QString shown; // the title lines joined
        int lines;
    };
    const Case cases[] = {
        {1400, shortTitle, title, 1},
        {350, shortTitle, shortTitle, 1},
        {350, QString(), title, 2},
        {160, shortTitle, shortTitle, 2},
    };
    for (const Case& c : cases) {
        m_oscillogram.SetTitle(title, c.shortTitle);
        Oscillogram(50, BlankImage(c.width, 400));
        const PlotLayout& layout = m_oscillogram.Layout();
        EXPECT_EQ(layout.titleLines.join(QLatin1Char(' ')), c.shown) << c.width;
        EXPECT_EQ(layout.titleLines.size(), c.lines) << c.width;
        EXPECT_EQ(m_oscillogram.Title(), title);
    }
    // The short title buys the frame a line's height.
    m_oscillogram.SetTitle(title);
    Oscillogram(50, BlankImage(350, 400));
    const int wrappedTop = m_oscillogram.Layout().frame.top();
    m_oscillogram.SetTitle(title, shortTitle);
    Oscillogram(50, BlankImage(350, 400));
    EXPECT_EQ(m_oscillogram.Layout().frame.top(), wrappedTop - m_oscillogram.Layout().titleLineHeight);
}

TEST_F(PlotTest, WarningStandsInRedUnderTheTitle)
{
    ShowOscillogram(SystemType::DrivenDamped);
    FillSine(m_load, 101, 3.0);
    FillSine(m_natural, 101, 5.0);
    FillSine(m_forced, 101, -2.0);
    const QRect plain = (Oscillogram(100), m_oscillogram.Frame());
    m_oscillogram.SetWarning(QStringLiteral("Шаг 0.1 с слишком велик для частоты 50 рад/с: кривая искажена"));
    const QImage image = Oscillogram(100);
    SaveTestImage(image, "plot_warning");
    const QRect frame = m_oscillogram.Frame();
    EXPECT_GT(frame.top(), plain.top());
    EXPECT_GT(CountColour(image, QRect(0, 0, image.width(), frame.top()), Plot::kWarning), 50);
    // Later frames leave it standing.
    EXPECT_EQ(OscillogramStep(Oscillogram(50), 50, 100), image);
}

// No curve pixel outside the frame: the undamped response, whose peak is
// capped, a zoomed oscillogram, and the complex plane zoomed.
TEST_F(PlotTest, CurvesAreClippedToTheFrame)
{
    FillAmplitude(3.0);
    ShowCharacteristic(true, 0.5);
    const QImage characteristic = Diagram();
    SaveTestImage(characteristic, "plot_undamped_clipped");
    EXPECT_GT(CountColour(characteristic, m_diagram.Frame(), Plot::kBrown), 300);
    EXPECT_EQ(CountOutsideFrame(characteristic, m_diagram.Frame(), Plot::kBrown), 0);

    ShowOscillogram(SystemType::Free);
    FillSine(m_load, 101, 3.0);
    m_oscillogram.SetZoom({2.0, 6.0, -1.0, 1.0});
    const QImage zoomed = Oscillogram(100);
    EXPECT_GT(CountColour(zoomed, m_oscillogram.Frame(), Plot::kBlue), 100);
    EXPECT_EQ(CountOutsideFrame(zoomed, m_oscillogram.Frame(), Plot::kBlue), 0);
}

// The undamped peak is capped at eight times the static response, the curve
// leaves the frame's top on both sides of ω₀ and an arrow stands between.
TEST_F(PlotTest, UndampedPeakIsCappedWithAnArrow)
{
    m_oscillator = SingleMassOscillator(1.0, 0.0, 2.0);
    FillAmplitude(3.0);
    ShowCharacteristic(true, 0.5);
    const QImage image = Diagram();
    const double top = m_diagram.YScale().realLastTick;
    EXPECT_GE(top, 8.0 * 2.0 - 1e-9);
    EXPECT_LE(top, 8.0 * 2.0 + m_diagram.YScale().realStep);
    // The shape: the rise from the static response and the fall past ω₀.
    for (double w : {0.3, 0.8, 1.3, 2.5})
        EXPECT_TRUE(HasColourNear(image, m_diagram.ToPixel(w, m_oscillator.Magnitude(w)), Plot::kBrown, 2)) << w;
    // The arrow at ω₀, under the top.
    const QRect frame = m_diagram.Frame();
    const int x = m_diagram.ToPixel(1.0, 0).x();
    EXPECT_GT(CountColour(image, QRect(x - 6, frame.top() + 1, 13, 20), Plot::kBrown), 25);
    // Without the cap the peak flattens everything else to the axis.
    m_diagram.SetCapsPeak(false);
    Diagram();
    EXPECT_GT(m_diagram.YScale().realLastTick, 5 * top);
}

// The dot sits on the curve at (ω, |K(ω)|) and on the frame's top with an
// arrow where |K| goes past it, at ω₀ itself too.
TEST_F(PlotTest, DriveMarkerSitsOnTheCurve)
{
    struct Case {
        const char* name;
        Oscillator oscillator;
        bool capsPeak;
        double w;
        bool onTop;
    };
    const Case cases[] = {
        {"damped below resonance", SingleMassOscillator(1.4142, 0.3, 6.0), false, 1.0, false},
        {"damped at the peak", SingleMassOscillator(1.4142, 0.3, 6.0), false, 1.35, false},
        {"damped far above", SingleMassOscillator(1.4142, 0.3, 6.0), false, 3.8, false},
        {"undamped below", SingleMassOscillator(1.0, 0.0, 1.0), true, 0.5, false},
        {"undamped above", SingleMassOscillator(1.0, 0.0, 1.0), true, 1.7, false},
        {"undamped near the pole", SingleMassOscillator(1.0, 0.0, 1.0), true, 0.99, true},
        {"undamped at the pole", SingleMassOscillator(1.0, 0.0, 1.0), true, 1.0, true},
    };
    for (const Case& c : cases) {
        m_oscillator = c.oscillator;
        m_characteristic.Clear();
        FillAmplitude(3.0 * c.oscillator.naturalFrequency);
        ShowCharacteristic(c.capsPeak, c.w);
        const QImage image = Diagram();
        SaveTestImage(image, QStringLiteral("plot_marker_%1").arg(QString::fromUtf8(c.name).replace(' ', '_')));
        const QRect frame = m_diagram.Frame();
        const QPoint expected = c.onTop ? QPoint(m_diagram.ToPixel(c.w, 0).x(), frame.top() + 4)
                                        : m_diagram.ToPixel(c.w, m_oscillator.Magnitude(c.w));
        const QPoint centre = CentreOf(image, expected, Plot::kMarker);
        EXPECT_LE((centre - expected).manhattanLength(), 2) << c.name;
        if (c.onTop) {
            EXPECT_GT(CountColour(image, QRect(expected.x() - 6, frame.top() + 1, 13, 20), Plot::kMarker), 25)
                << c.name;
        } else {
            // The curve runs through the dot: brown just beside it.
            EXPECT_TRUE(HasColourNear(image, expected, Plot::kBrown, 6)) << c.name;
        }
    }
}

// ω = 10 against a characteristic computed to 4.2: the axis reaches it.
TEST_F(PlotTest, FrequencyAxisReachesTheDriveFrequency)
{
    m_oscillator = SingleMassOscillator(1.4142, 0.3, 6.0);
    FillAmplitude(4.2);
    ShowCharacteristic(false, 10.0);
    const QImage image = Diagram();
    SaveTestImage(image, "plot_marker_beyond_the_curve");
    EXPECT_GE(m_diagram.XScale().realLastTick, 10.0);
    const QPoint dot = m_diagram.ToPixel(10.0, m_oscillator.Magnitude(10.0));
    EXPECT_TRUE(m_diagram.Frame().contains(dot));
    EXPECT_TRUE(IsColour(image, dot, Plot::kMarker));
    // An undefined frequency marks nothing.
    m_diagram.SetMarker(DriveMarker{{std::nan(""), 1.0}});
    const QImage unmarked = Diagram();
    EXPECT_EQ(CountColour(unmarked, unmarked.rect(), Plot::kMarker), 0);
    EXPECT_GT(CountColour(unmarked, unmarked.rect(), Plot::kBrown), 100);
}

TEST_F(PlotTest, CharacteristicIsDrawnWholeWhateverTheFrame)
{
    FillAmplitude(3.0);
    ShowCharacteristic(true, 0.5);
    const QImage image = Diagram();
    for (int frame : {0, 1, 7, 500}) {
        EXPECT_EQ(Diagram(frame), image) << frame;
        QImage stepped = image;
        m_diagram.DrawStep(stepped, 0, frame);
        EXPECT_EQ(stepped, image) << frame;
    }
}

// On the complex plane a unit is as long across as up, in every pane shape,
// and the drive frequency is a line from the origin to K(iω).
TEST_F(PlotTest, ComplexPlaneHasEqualScalesAndTheDriveLine)
{
    m_oscillator = SingleMassOscillator(std::sqrt(2.0), 0.3, 6.0);
    for (double w = 0.0; w < 7.87; w += 0.00787) {
        const Oscillator::Complex k = m_oscillator.TransferFunction(w);
        m_characteristic.Append(k.re, k.im);
    }
    m_characteristic.Append(0, 0);
    ShowCharacteristic(false, 1.0, PlotStyle::ComplexPlane);
    for (QSize size : {QSize(600, 400), QSize(500, 300), QSize(400, 600), QSize(1200, 350)}) {
        const QImage image = Diagram(0, BlankImage(size.width(), size.height()));
        SaveTestImage(image, QStringLiteral("plot_complex_plane_%1x%2").arg(size.width()).arg(size.height()));
        const QPointF origin = m_diagram.ToWorld(QPoint(0, 0));
        const QPointF across = m_diagram.ToWorld(QPoint(100, 0)) - origin;
        const QPointF up = m_diagram.ToWorld(QPoint(0, -100)) - origin;
        EXPECT_NEAR(across.x() / up.y(), 1.0, 0.02) << size.width() << "x" << size.height();
        // The whole curve in the frame.
        EXPECT_GT(CountColour(image, m_diagram.Frame(), Plot::kBrown), 200);
        EXPECT_EQ(CountOutsideFrame(image, m_diagram.Frame(), Plot::kBrown), 0);

        const Oscillator::Complex k = m_oscillator.TransferFunction(1.0);
        const QPoint start = m_diagram.ToPixel(0, 0);
        const QPoint end = m_diagram.ToPixel(k.re, k.im);
        EXPECT_GE(CountColour(image, QRect(end - QPoint(3, 3), QSize(7, 7)), Plot::kMarker), 8);
        EXPECT_TRUE(HasColourNear(image, (start * 2 + end) / 3, Plot::kMarker));
    }
}

// Measured points at their pixels over the theory; a growing one an arrow at
// the top at its ω; the axis reaches every point.
TEST_F(PlotTest, MeasuredPointsAndGrowingArrows)
{
    m_oscillator = SingleMassOscillator(1.0, 0.0, 1.0);
    FillAmplitude(3.0);
    ShowCharacteristic(true, 0.5);
    m_diagram.SetMeasuredPoints({{0.5, 1.33, false}, {1.5, 0.8, false}, {1.0, 0.0, true}, {3.6, 0.08, false}});
    const QImage image = Diagram();
    SaveTestImage(image, "plot_measured_points");
    EXPECT_GE(m_diagram.XScale().realLastTick, 3.6);
    for (QPointF p : {QPointF(1.5, 0.8), QPointF(3.6, 0.08)}) {
        const QPoint pixel = m_diagram.ToPixel(p.x(), p.y());
        EXPECT_LE((CentreOf(image, pixel, Plot::kMeasured, 4) - pixel).manhattanLength(), 1) << p.x();
    }
    const QRect frame = m_diagram.Frame();
    const int x = m_diagram.ToPixel(1.0, 0).x();
    EXPECT_GT(CountColour(image, QRect(x - 6, frame.top() + 1, 13, 20), Plot::kMeasured), 25);
    // The arrow is all a growing point draws: nothing at its (ω, 0).
    EXPECT_FALSE(HasColourNear(image, m_diagram.ToPixel(1.0, 0.0), Plot::kMeasured, 3));
    // Points over the theory do not move the drive frequency's dot.
    EXPECT_TRUE(IsColour(image, m_diagram.ToPixel(0.5, m_oscillator.Magnitude(0.5)), Plot::kMarker));
}

// An imported measurement: hollow squares (their middles left blank) with
// their error bars, inside the scale, on a characteristic and on an
// oscillogram, which a frame step does not wipe.
TEST_F(PlotTest, ImportedPointsAreHollowSquaresWithErrorBars)
{
    m_oscillator = SingleMassOscillator(1.0, 0.3, 1.0);
    FillAmplitude(3.0);
    ShowCharacteristic(false, 0.5);
    // Above every value of the curve, and with an error bar reaching higher.
    m_diagram.SetOverlay({{2.0, 2.5, 0.5}, {0.8, 1.0, 0.0}});
    const QImage diagram = Diagram();
    SaveTestImage(diagram, "plot_imported_points");
    EXPECT_GE(m_diagram.YScale().realLastTick, 3.0);
    const QPoint square = m_diagram.ToPixel(2.0, 2.5);
    EXPECT_FALSE(IsColour(diagram, square, Plot::kOverlay)); // hollow
    EXPECT_TRUE(HasColourNear(diagram, square, Plot::kOverlay, 5));
    const QPoint top = m_diagram.ToPixel(2.0, 3.0);
    EXPECT_TRUE(HasColourNear(diagram, top, Plot::kOverlay, 1)) << "the error bar's end";
    EXPECT_FALSE(HasColourNear(diagram, m_diagram.ToPixel(0.8, 1.3), Plot::kOverlay, 1)) << "no bar without an error";

    for (int i = 0; i <= 100; ++i)
        m_load.Append(i * 0.1, std::sin(i * 0.1));
    ShowOscillogram(SystemType::Free);
    m_oscillogram.SetOverlay({{5.0, -1.5}});
    QImage image = Oscillogram(10);
    EXPECT_LE(m_oscillogram.YScale().realFirstTick, -1.5);
    image = OscillogramStep(image, 10, 100);
    EXPECT_TRUE(HasColourNear(image, m_oscillogram.ToPixel(5.0, -1.5), Plot::kOverlay, 5));
}

// Pinned runs: thin curves in their own colours behind the run, inside the
// scale, each with its legend item.
TEST_F(PlotTest, PinnedCurvesWithTheirLegend)
{
    ShowOscillogram(SystemType::Free);
    FillSine(m_load, 101, 3.0);
    Series wide;
    Series narrow;
    FillSine(wide, 201, 8.0);
    FillSine(narrow, 101, 1.0);
    m_oscillogram.SetPinnedCurves({{&wide, Plot::PinColour(0)}, {&narrow, Plot::PinColour(1)}});
    m_oscillogram.SetLegend({{Plot::kBlue, QStringLiteral("Колебания груза")},
                             {Plot::PinColour(0), QStringLiteral("c = 0.3"), LegendItem::Swatch::ThinLine},
                             {Plot::PinColour(1), QStringLiteral("x₀ = 1"), LegendItem::Swatch::ThinLine}});
    const QImage image = Oscillogram(100);
    SaveTestImage(image, "plot_pins");

    // The scale spans the pins: the wide one's peaks and its longer time.
    EXPECT_GE(m_oscillogram.YScale().realLastTick, 8.0);
    EXPECT_GE(m_oscillogram.XScale().realLastTick, 20.0);
    const QRect frame = m_oscillogram.Frame();
    for (int pin : {0, 1}) {
        EXPECT_GT(CountColour(image, frame, Plot::PinColour(pin)), 100) << pin;
        const QPoint swatch = m_oscillogram.Layout().legendPlaces[static_cast<std::size_t>(pin + 1)];
        EXPECT_TRUE(IsColour(image, swatch + QPoint(10, 0), Plot::PinColour(pin))) << pin;
        // One pixel thin.
        EXPECT_FALSE(IsColour(image, swatch + QPoint(10, 1), Plot::PinColour(pin))) << pin;
    }
    const QPoint peak = m_oscillogram.ToPixel(wide[16].first, wide[16].second);
    EXPECT_TRUE(HasColourNear(image, peak, Plot::PinColour(0), 2));
    // The run lies on top of its pins.
    EXPECT_TRUE(IsColour(image, m_oscillogram.ToPixel(m_load[30].first, m_load[30].second), Plot::kBlue));
    // Six distinct colours, none of the run's own.
    for (int i = 0; i < Plot::kMaxPins; ++i) {
        for (const QColor& own : {Plot::kBlue, Plot::kRed, Plot::kGreen, Plot::kBrown, Plot::kMagenta,
                                  Plot::kMarker, Plot::kMeasured, Plot::kWarning})
            EXPECT_NE(Plot::PinColour(i), own) << i;
        for (int j = 0; j < i; ++j)
            EXPECT_NE(Plot::PinColour(i), Plot::PinColour(j)) << i << "," << j;
    }
}

TEST_F(PlotTest, UndefinedPointsBreakTheCurveWithoutHarm)
{
    ShowCharacteristic(false, 1.0);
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
    Plot plot(PlotStyle::PhasePortrait, QStringLiteral("Фазовый портрет"), QStringLiteral("x, м"),
              QStringLiteral("v, м/с"));
    plot.SetCurves({{&portrait, Plot::kBlue}});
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
    for (QSize size : {QSize(1, 1), QSize(3, 2), QSize(40, 1000), QSize(1000, 40)}) {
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
