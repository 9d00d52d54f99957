/*
 * Checks the two plot panes of a RunController by sending them synthetic Qt mouse, wheel and leave
 * events. Each fixture test chooses a system, starts and stops a run, then seeks to a frame and
 * waits until the controller shows it. Read-outs are checked against brute-force scans of the
 * run's series using the pane's own pixel mapping. Zoom, pan and seek redraws are checked by
 * comparing Snapshot images with a fresh Plot::Draw of the same frame.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>
#include <limits>

#include "plot/diagram_view.h"
#include "plot/oscillogram_view.h"
#include "plot/shown_text.h"
#include "plot/tests/image_support.h"
#include "session/run_controller.h"
#include "tests/support/test_runs.h"

using namespace resotron;

// The crosshair read-outs, the zoom and the pan of both panes, and seeks.

namespace {

// The nearest point by the first coordinate, found by visiting every point
// drawn up to `last`.
int ScanNearestByX(const Series& s, int last, double x)
{
    // Ties keep the earlier index because the comparison is strict: with points at x = 2 and x = 3
    // and a cursor at 2.5, index 2 wins. If `last` is below 1 the loop never runs and 0 is
    // returned.
    int best = 0;
    for (int i = 1; i <= last; ++i)
        if (std::fabs(s[i].first - x) < std::fabs(s[best].first - x))
            best = i;
    return best;
}

// The nearest point on the screen among those drawn up to `last` inside the frame.
int ScanNearestOnScreen(const Plot& plot, const Series& s, int last, QPoint pixel)
{
    // Stays -1 if no point up to `last` maps to a pixel inside the frame. Points outside the frame
    // are skipped because they are not visible on screen.
    int best = -1;
    long long bestDistance = std::numeric_limits<long long>::max();
    for (int i = 0; i <= last; ++i) {
        const QPoint p = plot.ToPixel(s[i].first, s[i].second);
        if (!plot.Frame().contains(p))
            continue;
        const QPoint d = p - pixel;
        // The squared distance orders points the same way as the true distance, so no square root
        // is needed. Widening to long long before multiplying keeps large pixel offsets from
        // overflowing int.
        const long long distance = static_cast<long long>(d.x()) * d.x() + static_cast<long long>(d.y()) * d.y();
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

// Cursor positions across the frame: corners, centre and points between.
std::vector<QPoint> CursorsIn(const QRect& frame)
{
    std::vector<QPoint> cursors;
    // Five horizontal by four vertical fractions give 20 cursors. The offsets are truncated, so
    // for a frame 600 wide, 0.99 gives left + 594, which stays inside the frame.
    for (double fx : {0.01, 0.2, 0.5, 0.77, 0.99})
        for (double fy : {0.01, 0.35, 0.5, 0.9})
            cursors.emplace_back(frame.left() + static_cast<int>(fx * frame.width()),
                                 frame.top() + static_cast<int>(fy * frame.height()));
    return cursors;
}

// `button` is the button that changed and `buttons` is the set held after the event. A press
// passes LeftButton for both, a plain move passes NoButton for both, and a release passes NoButton
// as held.
void Send(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(at), widget.mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
}

void Wheel(QWidget& widget, QPoint at, int notches)
{
    // Qt reports one wheel notch as an angle delta of 120, so `notches` counts whole steps. The
    // zoom test expects positive values to zoom in.
    QWheelEvent event(QPointF(at), widget.mapToGlobal(QPointF(at)), QPoint(), QPoint(0, 120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&widget, &event);
}

void Drag(QWidget& widget, QPoint from, QPoint to)
{
    // The pane receives a press, two moves with the left button held (the second at the midpoint
    // first), and a release at `to`.
    Send(widget, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    Send(widget, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
    Send(widget, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    Send(widget, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

class ReadoutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fixed size gives both panes a known frame and pixel mapping. Showing them lets them
        // receive events and paint.
        for (PlotView* view : {static_cast<PlotView*>(&m_oscillogram), static_cast<PlotView*>(&m_diagram)}) {
            view->resize(700, 450);
            view->show();
        }
        // Lets the resize and show events be handled before any test reads a frame.
        QCoreApplication::processEvents();
    }

    // A run stopped at once and then shown at `frame`.
    void ShowFrame(SystemType system, int frame, DiagramKind kind = DiagramKind::Amplitude)
    {
        m_controller.ChooseSystem(system);
        m_controller.SetDiagram(kind);
        // Stopping right after Start leaves the run for Seek to step through; ShowFrame always
        // goes to the frame asked for.
        ASSERT_TRUE(m_controller.Start());
        m_controller.Stop();
        Seek(frame);
    }
    // The controller shows a frame asked for once its worker has it.
    void Seek(int frame)
    {
        m_controller.Seek(frame);
        // A frame past the end is clamped to the last frame, so Seek(100000) waits for
        // FrameCount() - 1. qWaitFor keeps processing events until the worker's frame shows or the
        // timeout fails the assertion.
        const int expected = std::clamp(frame, 0, m_controller.Result()->FrameCount() - 1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_controller.FrameIndex() == expected; }, kEventTimeoutMs));
    }

    // What a full redraw of the pane's plot at `frame` gives.
    static QImage FullPicture(const PlotView& view, int frame)
    {
        // Draws the pane's plot, as it stands with any zoom, onto a blank image of the widget's
        // size. This is the reference that incremental drawing must match.
        Plot plot = view.GetPlot();
        QImage image = BlankImage(view.width(), view.height());
        plot.Draw(image, frame);
        return image;
    }

    // Declared before the views, so it is constructed first and destroyed last; both views hold it
    // from construction.
    RunController m_controller;
    OscillogramView m_oscillogram{m_controller};
    DiagramView m_diagram{m_controller};
};

}  // namespace

TEST(ReadoutText, NamesValuesAndUnits)
{
    // The third field gives one name per curve; the Line's first member selects it, so index 1
    // names "y".
    const ReadoutNames time{"t", QStringLiteral("с"), {"x", "y", "x"}, QStringLiteral("м")};
    EXPECT_EQ(ReadoutText(time, {0, 7, {12.34, 1.234}}), QStringLiteral("t = 12.34 с, x = 1.234 м"));
    EXPECT_EQ(ReadoutText(time, {1, 7, {0.5, -0.25}}), QStringLiteral("t = 0.5 с, y = -0.25 м"));
    const ReadoutNames nyquist{"Re K", "", {"Im K", "Im K", "Im K"}, ""};
    // With empty units no unit is appended. -1.5 shows as "-1.500" while zero shows as plain "0".
    EXPECT_EQ(ReadoutText(nyquist, {0, 0, {-1.5, 0.0}}), QStringLiteral("Re K = -1.500, Im K = 0"));

    // Each pair is a value and the text ShownText must give, covering rounding, trailing zeros,
    // zero, and exponent form for very small and very large values.
    const std::pair<double, const char*> values[] = {
        {12.3456, "12.35"}, {1.23456, "1.235"}, {399.99, "399.99"}, {-2.0, "-2.000"},
        {0.012345, "0.01235"}, {0.0, "0"}, {2.5e-5, "2.5e-05"}, {1.5e7, "1.5e+07"},
    };
    for (const auto& [value, text] : values)
        EXPECT_EQ(ShownText(value), QString::fromLatin1(text)) << value;
}

// Every curve of the oscillogram, at several cursors: the point nearest in
// time among those drawn, with its exact values, in the curve's colour.
TEST_F(ReadoutTest, OscillogramNamesTheNearestPointInTimeOfEachCurve)
{
    for (SystemType system : {SystemType::DrivenDamped, SystemType::DynamicDamper}) {
        // 150 leaves most of the run undrawn. 100000 clamps to the last frame, so the whole run is
        // drawn.
        for (int frame : {150, 100000}) {
            ShowFrame(system, frame);
            const RunResult& run = *m_controller.Result();
            const Plot& plot = m_oscillogram.GetPlot();
            // Used as `last` in the scan, so points after the shown frame are never named even
            // when nearer the cursor.
            const int shown = m_controller.FrameIndex();
            const std::vector<const Series*> curves =
                system == SystemType::DynamicDamper ? std::vector<const Series*>{&run.load, &run.damper}
                                                    : std::vector<const Series*>{&run.load, &run.natural, &run.forced};
            for (QPoint cursor : CursorsIn(plot.Frame())) {
                const std::optional<Readout> readout = m_oscillogram.ReadoutAt(cursor);
                ASSERT_TRUE(readout);
                ASSERT_EQ(readout->lines.size(), curves.size());
                for (std::size_t c = 0; c < curves.size(); ++c) {
                    const Series& s = *curves[c];
                    const int expected = ScanNearestByX(s, shown, plot.ToWorld(cursor).x());
                    const Readout::Line& line = readout->lines[c];
                    EXPECT_EQ(line.point.index, expected) << shown << " curve " << c;
                    EXPECT_EQ(line.point.value.first, s[expected].first);
                    EXPECT_EQ(line.point.value.second, s[expected].second);
                    EXPECT_EQ(line.colour, plot.CurveColour(static_cast<int>(c)));
                }
            }
            // The damper's own curve is named y.
            const Readout last = *m_oscillogram.ReadoutAt(plot.Frame().center());
            EXPECT_TRUE(last.lines[1].text.contains(system == SystemType::DynamicDamper ? ", y = " : ", x = "));
        }
    }
}

TEST_F(ReadoutTest, CharacteristicsNameTheNearestPointOfTheWholeCurve)
{
    for (DiagramKind kind : {DiagramKind::Amplitude, DiagramKind::Phase, DiagramKind::Nyquist}) {
        // The frame does not limit a characteristic: it is drawn whole.
        ShowFrame(SystemType::DrivenDamped, 0, kind);
        const Series& s = m_controller.Result()->Diagram(kind);
        // The phase is shown over the amplitude response's frequencies.
        int last = s.Count() - 1;
        const Series& amplitude = m_controller.Result()->amplitudeResponse;
        if (kind == DiagramKind::Phase)
            while (last > 0 && s[last].first > amplitude[amplitude.Count() - 1].first)
                --last;
        const Plot& plot = m_diagram.GetPlot();
        for (QPoint cursor : CursorsIn(plot.Frame())) {
            const std::optional<Readout> readout = m_diagram.ReadoutAt(cursor);
            ASSERT_TRUE(readout);
            ASSERT_EQ(readout->lines.size(), 1u);
            // The Nyquist curve is searched by screen distance over all its points. Amplitude and
            // phase are searched by frequency up to `last`.
            const int expected = kind == DiagramKind::Nyquist
                                     ? ScanNearestOnScreen(plot, s, s.Count() - 1, cursor)
                                     : ScanNearestByX(s, last, plot.ToWorld(cursor).x());
            EXPECT_EQ(readout->lines[0].point.index, expected) << static_cast<int>(kind);
            EXPECT_EQ(readout->lines[0].point.value.second, s[expected].second);
        }
        // A move with no button held should set the shown read-out, not pan. The point is a
        // quarter frame left of centre.
        const QPoint hover = plot.Frame().center() + QPoint(-plot.Frame().width() / 4, 0);
        Send(m_diagram, QEvent::MouseMove, hover, Qt::NoButton, Qt::NoButton);
        ASSERT_TRUE(m_diagram.ShownReadout());
        SaveTestImage(m_diagram.grab().toImage(), QStringLiteral("readout_diagram_%1").arg(static_cast<int>(kind)));
        const QString text = m_diagram.ShownReadout()->lines[0].text;
        // A UTF-16 literal keeps ω intact, whereas a Latin-1 conversion could not hold it.
        const char16_t* start = kind == DiagramKind::Nyquist ? u"Re K = " : u"ω = ";
        EXPECT_TRUE(text.startsWith(QString::fromUtf16(start))) << text.toStdString();
    }
}

// The phase portrait is not sorted: the nearest point on the screen among
// those drawn up to the frame shown.
TEST_F(ReadoutTest, PhasePortraitNamesTheNearestDrawnPointOnTheScreen)
{
    for (SystemType system : {SystemType::Free, SystemType::Damped}) {
        for (int frame : {40, 700, 100000}) {
            ShowFrame(system, frame);
            const Series& s = m_controller.Result()->diagram;
            const Plot& plot = m_diagram.GetPlot();
            for (QPoint cursor : CursorsIn(plot.Frame())) {
                const std::optional<Readout> readout = m_diagram.ReadoutAt(cursor);
                ASSERT_TRUE(readout);
                ASSERT_EQ(readout->lines.size(), 1u);
                // The frame index serves as the last drawn point of the phase portrait.
                const int expected = ScanNearestOnScreen(plot, s, m_controller.FrameIndex(), cursor);
                const NearestPoint& p = readout->lines[0].point;
                EXPECT_EQ(p.index, expected) << static_cast<int>(system) << " frame " << frame;
                EXPECT_EQ(p.value.first, s[expected].first);
                EXPECT_EQ(p.value.second, s[expected].second);
            }
            EXPECT_TRUE(m_diagram.ReadoutAt(plot.Frame().center())->lines[0].text.startsWith("x = "));
        }
    }
}

TEST_F(ReadoutTest, HoverShowsTheReadoutOverThePictureAndLeavingRemovesIt)
{
    ShowFrame(SystemType::Damped, 300);
    // Snapshot is the drawn surface. grab() also includes the crosshair painted over it.
    const QImage surface = m_oscillogram.Snapshot();
    const QPoint inside = m_oscillogram.GetPlot().Frame().center();
    // A point near the widget's corner lies outside the frame, so no read-out is made there.
    EXPECT_FALSE(m_oscillogram.ReadoutAt(QPoint(2, 2)));

    Send(m_oscillogram, QEvent::MouseMove, inside, Qt::NoButton, Qt::NoButton);
    ASSERT_TRUE(m_oscillogram.ShownReadout());
    EXPECT_EQ(m_oscillogram.ShownReadout()->cursor, inside);
    // Drawn over the surface, which stays as it was.
    EXPECT_EQ(m_oscillogram.Snapshot(), surface);
    // Converted to the surface's format so the comparison is pixel by pixel rather than by format.
    const QImage shown = m_oscillogram.grab().toImage().convertToFormat(surface.format());
    EXPECT_NE(shown, surface);
    SaveTestImage(shown, QStringLiteral("readout_oscillogram_crosshair"));

    // A seek back under a resting cursor names the points of that frame.
    Seek(20);
    ASSERT_TRUE(m_oscillogram.ShownReadout());
    EXPECT_LE(m_oscillogram.ShownReadout()->lines[0].point.index, 20);

    Send(m_oscillogram, QEvent::MouseMove, QPoint(2, 2), Qt::NoButton, Qt::NoButton);
    EXPECT_FALSE(m_oscillogram.ShownReadout());
    Send(m_oscillogram, QEvent::MouseMove, inside, Qt::NoButton, Qt::NoButton);
    // After a Leave event nothing of the crosshair may remain: the grabbed widget equals its
    // surface.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&m_oscillogram, &leave);
    EXPECT_FALSE(m_oscillogram.ShownReadout());
    EXPECT_EQ(m_oscillogram.grab().toImage().convertToFormat(surface.format()), m_oscillogram.Snapshot());
}

// The wheel zooms about the cursor: the point under it stays there.
TEST_F(ReadoutTest, WheelZoomsAboutTheCursor)
{
    ShowFrame(SystemType::Free, 100000);
    ShowFrame(SystemType::DrivenDamped, 100000);
    for (PlotView* view : {static_cast<PlotView*>(&m_oscillogram), static_cast<PlotView*>(&m_diagram)}) {
        // Tolerances are a tiny fraction of the unzoomed span, taken before any wheel step.
        const ZoomRange full = view->GetPlot().ShownWindow();
        const QRect frame = view->GetPlot().Frame();
        for (const auto& [cursor, notches] : {std::pair{frame.center() + QPoint(37, -21), 2},
                                              std::pair{frame.topLeft() + QPoint(30, 40), 3},
                                              std::pair{frame.bottomRight() - QPoint(10, 5), -1}}) {
            const ZoomRange before = view->GetPlot().ShownWindow();
            const QPointF world = view->GetPlot().ToWorld(cursor);
            Wheel(*view, cursor, notches);
            const Plot& plot = view->GetPlot();
            ASSERT_TRUE(plot.Zoom());
            const ZoomRange after = plot.ShownWindow();
            EXPECT_NEAR(plot.ToWorld(cursor).x(), world.x(), 1e-9 * (full.xMax - full.xMin));
            EXPECT_NEAR(plot.ToWorld(cursor).y(), world.y(), 1e-9 * (full.yMax - full.yMin));
            // Two notches give 1.5625, so the span shrinks to 0.64 of before. -1 gives 0.8, so the
            // span grows by 1.25.
            const double factor = std::pow(1.25, notches);
            EXPECT_NEAR((before.xMax - before.xMin) / (after.xMax - after.xMin), factor, 1e-9);
            EXPECT_NEAR((before.yMax - before.yMin) / (after.yMax - after.yMin), factor, 1e-9);
        }
    }
}

// A drag moves the picture with the mouse; a double click shows all of it again.
TEST_F(ReadoutTest, DragPansAndDoubleClickRestores)
{
    ShowFrame(SystemType::Damped, 100000);
    for (PlotView* view : {static_cast<PlotView*>(&m_oscillogram), static_cast<PlotView*>(&m_diagram)}) {
        const QImage whole = view->Snapshot();
        const QPoint cursor = view->GetPlot().Frame().center();
        // The drag acts on a zoomed pane, and the double click later must undo both the zoom and
        // the pan.
        Wheel(*view, cursor, 2);
        const QPointF world = view->GetPlot().ToWorld(cursor);
        const QPoint to = cursor + QPoint(-83, 47);
        Drag(*view, cursor, to);
        // The point that was under the mouse went along with it.
        const Plot& plot = view->GetPlot();
        const ZoomRange w = plot.ShownWindow();
        // The tolerance uses the zoomed window w, which is narrower than the full span.
        EXPECT_NEAR(plot.ToWorld(to).x(), world.x(), 1e-9 * (w.xMax - w.xMin));
        EXPECT_NEAR(plot.ToWorld(to).y(), world.y(), 1e-9 * (w.yMax - w.yMin));
        EXPECT_NE(view->Snapshot(), whole);

        Send(*view, QEvent::MouseButtonDblClick, to, Qt::LeftButton, Qt::LeftButton);
        EXPECT_FALSE(view->GetPlot().Zoom());
        EXPECT_EQ(view->Snapshot(), whole);
    }
}

// Each pane keeps its own zoom through a resize and the frames, and loses it
// with the next run; another characteristic starts unzoomed.
TEST_F(ReadoutTest, ZoomLastsUntilTheNextRun)
{
    ShowFrame(SystemType::Free, 200);
    Wheel(m_oscillogram, m_oscillogram.GetPlot().Frame().center(), 3);
    const ZoomRange zoomed = m_oscillogram.GetPlot().ShownWindow();
    EXPECT_FALSE(m_diagram.GetPlot().Zoom());

    // A resize must keep the zoom window and redraw to exactly what a fresh draw gives.
    m_oscillogram.resize(800, 500);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_oscillogram.GetPlot().ShownWindow(), zoomed);
    EXPECT_EQ(m_oscillogram.Snapshot(), FullPicture(m_oscillogram, 200));

    // The zoomed pane steps with the frames, its curves inside the frame.
    for (int frame : {260, 600, 5000}) {
        Seek(frame);
        EXPECT_EQ(m_oscillogram.GetPlot().ShownWindow(), zoomed);
        EXPECT_EQ(m_oscillogram.Snapshot(), FullPicture(m_oscillogram, frame)) << frame;
    }
    const QImage image = m_oscillogram.Snapshot();
    // Shrunk by one pixel so the frame's border is not counted as inside.
    const QRect inside = m_oscillogram.GetPlot().Frame().adjusted(1, 1, -1, -1);
    EXPECT_GT(CountColour(image, inside, Plot::kBlue), 100);
    // Equal counts mean no blue pixel lies outside the frame, so zoomed curves are clipped to it.
    EXPECT_EQ(CountColour(image, image.rect(), Plot::kBlue), CountColour(image, inside, Plot::kBlue));
    SaveTestImage(image, QStringLiteral("readout_oscillogram_zoomed"));

    // A new run clears the zoom of the oscillogram.
    ASSERT_TRUE(m_controller.Start());
    m_controller.Stop();
    EXPECT_FALSE(m_oscillogram.GetPlot().Zoom());

    ShowFrame(SystemType::DrivenDamped, 0, DiagramKind::Amplitude);
    Wheel(m_diagram, m_diagram.GetPlot().Frame().center(), 2);
    ASSERT_TRUE(m_diagram.GetPlot().Zoom());
    // Switching the characteristic clears the diagram's zoom.
    m_controller.SetDiagram(DiagramKind::Phase);
    EXPECT_FALSE(m_diagram.GetPlot().Zoom());
}

// A seek back draws the picture of that frame whole, pixel for pixel as a
// resize would; a seek forward adds the frames between.
TEST_F(ReadoutTest, SeekBackDrawsTheFrameAsAFullRedraw)
{
    for (SystemType system : {SystemType::Free, SystemType::DrivenDamped}) {
        ShowFrame(system, 900);
        int shown = 900;
        // Steps back (30), forward by one (31), forward far (500), then back twice. A seek back
        // must match a full redraw exactly. A seek forward may differ in fewer than 40 rectangles
        // of the difference region.
        for (int frame : {30, 31, 500, 2, 0}) {
            Seek(frame);
            // The diagram is compared only for Free, whose phase portrait grows with the frames.
            // The DrivenDamped characteristic is drawn whole.
            const std::vector<PlotView*> views = system == SystemType::Free
                                                     ? std::vector<PlotView*>{&m_oscillogram, &m_diagram}
                                                     : std::vector<PlotView*>{&m_oscillogram};
            for (PlotView* view : views) {
                if (frame < shown)
                    EXPECT_EQ(view->Snapshot(), FullPicture(*view, frame)) << frame;
                else
                    EXPECT_LT(Difference(view->Snapshot(), FullPicture(*view, frame)).rectCount(), 40) << frame;
            }
            shown = frame;
        }
    }
}
