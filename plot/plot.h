#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QString>
#include <array>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "plot/axis_scale.h"
#include "plot/plot_layout.h"
#include "plot/screen_point_index.h"
#include "plot/zoom_range.h"

class QImage;
class QPainter;

namespace resotron {

// How a plot shows its curves.
enum class PlotStyle {
    // Curves against time that grow with the frames of a playback.
    Oscillogram,
    // One curve that grows with the frames, on a square plot area.
    PhasePortrait,
    // A frequency characteristic against ω, drawn whole whatever the frame,
    // with a dot on it at the drive frequency.
    Characteristic,
    // A characteristic on the complex plane, drawn whole, with equal scales on
    // both axes and a line from the origin to the drive frequency's point.
    ComplexPlane,
};

// A curve of the run shown, not owned.
struct PlotCurve {
    const Series* series = nullptr;
    QColor colour;
};

// The drive frequency's point on the characteristic: (ω, |K|), (ω, arg K),
// or (Re K, Im K) on the complex plane. A value above the window (the
// undamped load's infinite |K| at resonance, or one above a capped peak) puts
// the dot on the frame's top with an arrow: the curve goes on.
struct DriveMarker {
    SeriesPoint point;
};

// Where a characteristic is half its peak: a dashed line at `level` from
// `lower` to `upper`, dropped to the frequency axis at both ends and named
// by `label` above its middle.
struct HalfPowerBand {
    double lower = 0.0;
    double upper = 0.0;
    double level = 0.0;
    QString label;
};

// A point of the resonance curve measured on a run at one drive frequency.
struct MeasuredPoint {
    double x = 0.0;
    double y = 0.0;
    // The amplitude grows without bound: an arrow at the top at x.
    bool growing = false;
};

// A point of a measurement imported from a file, with its uncertainty (0
// for none): drawn as a hollow square, apart from the points the program
// measures itself.
struct OverlayPoint {
    double x = 0.0;
    double y = 0.0;
    double error = 0.0;
};

// A point of the resonance curve the student took by hand in an experiment:
// a hollow circle, apart from the sweep's filled dots and an imported
// measurement's squares; one taken before the transient had died is grey
// and dashed, so that its distance from the curve reads as a warning.
struct HandPoint {
    double x = 0.0;
    double y = 0.0;
    bool settled = true;
};

// A knob turned during an experiment: a thin vertical line at `x`, its
// label near the frame's top.
struct TimeMark {
    double x = 0.0;
    QString label;
};

// An earlier run kept for comparison, drawn whole, thin and in its colour.
struct PinnedCurve {
    const Series* series = nullptr; // not owned
    QColor colour;
};

// A point of a curve as a read-out names it.
struct NearestPoint {
    int curve = 0;
    int index = 0;
    SeriesPoint value;
};

// A framed plot with grid, labelled ticks, axes with their names and units,
// title, legend and markers, and the curves of a run. It draws onto a
// retained surface: a frame step adds the segments of the new frames to what
// is already there, a full redraw paints everything up to a frame. A frame
// index past the end of a series stands for its last point. Every curve is
// clipped to the frame. A zoomed plot shows a window of the plane.
class Plot {
public:
    Plot(PlotStyle style, const QString& title, const QString& xName, const QString& yName);

    // The short title stands in where the whole one would wrap.
    void SetTitle(const QString& title, const QString& shortTitle = {});
    void SetXName(const QString& name);
    void SetYName(const QString& name);
    // A line in red under the title; empty for none.
    void SetWarning(const QString& warning);
    const QString& Title() const { return m_title; }
    const QString& XName() const { return m_xName; }
    const QString& YName() const { return m_yName; }
    // A line in the text's colour under the warning; empty for none.
    void SetNote(const QString& note);
    const QString& Warning() const { return m_warning; }
    const QString& Note() const { return m_note; }

    void SetStyle(PlotStyle style);
    PlotStyle Style() const { return m_style; }
    // The undamped oscillator's resonance: see ScaleOptions::capPeak.
    void SetCapsPeak(bool caps);
    // The curves to draw, at most five, in this order. The scale spans every
    // one that has points, with the pins and the measured points.
    void SetCurves(std::span<const PlotCurve> curves);
    void SetCurves(std::initializer_list<PlotCurve> curves) { SetCurves(std::span(curves.begin(), curves.size())); }
    void SetMarker(const std::optional<DriveMarker>& marker);
    void SetBand(const std::optional<HalfPowerBand>& band);
    const std::optional<HalfPowerBand>& Band() const { return m_band; }
    // The state a playback shows, in the plot's coordinates: a dot on a
    // phase portrait, a ring on a characteristic around where the motion's
    // amplitude and phase stand now. Drawn by DrawCurrentState over the
    // retained picture at each paint, so that it leaves no trail there.
    void SetCurrentState(const std::optional<SeriesPoint>& state) { m_current = state; }
    const std::optional<SeriesPoint>& CurrentState() const { return m_current; }
    void DrawCurrentState(QPainter& painter) const;
    void SetMeasuredPoints(std::vector<MeasuredPoint> points);
    void SetPinnedCurves(std::vector<PinnedCurve> pins);
    // Over the curves, in every style; the scale spans them.
    void SetOverlay(std::vector<OverlayPoint> points);
    const std::vector<OverlayPoint>& Overlay() const { return m_overlay; }
    // Over the curves of a characteristic; the scale spans them.
    void SetHandPoints(std::vector<HandPoint> points);
    const std::vector<HandPoint>& HandPoints() const { return m_hand; }
    // Lines across the frame at times of an oscillogram, labelled at the top.
    void SetTimeMarks(std::vector<TimeMark> marks);
    const std::vector<TimeMark>& TimeMarks() const { return m_marks; }
    // Where the last drawing put each mark's label (empty for one left
    // without), in the order of the marks.
    const std::vector<QRect>& TimeMarkLabels() const { return m_markLabels; }
    // The horizontal window shown exactly, with round ticks inside, instead
    // of the data's extent; none for the extent.
    void SetFixedXWindow(const std::optional<std::pair<double, double>>& window);
    // A window the scales span beside the data, none for the data alone.
    void SetSpan(const std::optional<ZoomRange>& span);
    // The first curve of a growing plot drawn in `bands` parts, the oldest
    // lightest: a trail that fades. 1 for one colour.
    void SetFadingBands(int bands);
    // Under the frame; empty for none.
    void SetLegend(std::vector<LegendItem> legend);
    const std::vector<LegendItem>& Legend() const { return m_legend; }
    const std::vector<MeasuredPoint>& MeasuredPoints() const { return m_measured; }
    const std::optional<DriveMarker>& Marker() const { return m_marker; }
    const std::vector<PinnedCurve>& PinnedCurves() const { return m_pins; }

    // The whole picture up to `frame`. The plot area is the whole target.
    void Draw(QImage& target, int frame);
    // Onto a picture that shows `fromFrame`, the segments up to `toFrame`
    // (not before it).
    void DrawStep(QImage& target, int fromFrame, int toFrame);
    void Clear(QImage& target);
    // The whole picture up to `frame` onto any painter (SVG, PDF, a printer)
    // as on a pane of `size` in the painter's units: lines stay vector.
    void Paint(QPainter& painter, QSize size, int frame);
    // The scales and the layout for a pane of `size`, as the next drawing
    // there will have them (a zoom shifts the frame with its labels' room).
    void Prepare(QSize size);

    // The window shown from the next drawing on; none for the whole data.
    void SetZoom(const ZoomRange& window);
    void ResetZoom();
    const std::optional<ZoomRange>& Zoom() const { return m_zoom; }
    // What the last drawing showed, zoomed or not, and what it would show
    // unzoomed.
    ZoomRange ShownWindow() const;
    ZoomRange FullWindow() const;

    // For each curve, the point nearest `pixel` among those drawn up to
    // `frame` (a characteristic: all of them): by the first coordinate where
    // it is sorted, else by the distance on the screen to the points inside
    // the frame. A curve without such a point is left out.
    std::vector<NearestPoint> NearestPoints(QPoint pixel, int frame) const;

    // Scales and geometry of the last drawing.
    const AxisScale& XScale() const { return m_x; }
    const AxisScale& YScale() const { return m_y; }
    QRect Frame() const { return m_layout.frame; }
    const PlotLayout& Layout() const { return m_layout; }
    QPoint ToPixel(double x, double y) const;
    // The inverse of ToPixel, without its rounding.
    QPointF ToWorld(QPoint pixel) const;
    QColor CurveColour(int curve) const { return m_curves[static_cast<std::size_t>(curve)].colour; }
    int CurveCount() const { return m_curveCount; }

    static constexpr QColor kBlue{0, 0, 255};
    static constexpr QColor kRed{255, 0, 0};
    static constexpr QColor kGreen{0, 255, 0};
    static constexpr QColor kBrown{150, 100, 20};
    // The drive force F(t)/k beside the motion.
    static constexpr QColor kMagenta{200, 0, 200};
    // The half-power band.
    static constexpr QColor kBand{0, 110, 0};
    // The drive frequency's dot and line on a characteristic.
    static constexpr QColor kMarker{0, 170, 0};
    // Measured points of the resonance curve.
    static constexpr QColor kMeasured{220, 0, 0};
    // The points the student took by hand, settled and not.
    static constexpr QColor kHand{20, 20, 140};
    static constexpr QColor kHandEarly{140, 140, 140};
    // The lines and labels of the knobs turned in an experiment: apart from
    // the black dotted grid and from every curve's colour.
    static constexpr QColor kTimeMark{120, 40, 170};
    // An imported measurement's points.
    static constexpr QColor kOverlay{230, 110, 0};
    // The state a playback shows.
    static constexpr QColor kCurrent{0, 0, 0};
    // The warning under the title.
    static constexpr QColor kWarning{190, 0, 0};
    static constexpr int kMaxPins = 6;
    // The colour of the pin in place `index` (0 … kMaxPins − 1).
    static QColor PinColour(int index);

private:
    static constexpr int kMaxCurves = 5;

    // What the scales and the layout were computed from. A frame step onto the
    // same picture with the same data reuses them instead of scanning every
    // point again; a setter marks them stale.
    struct ScaleSource {
        int width = 0;
        int height = 0;
        std::array<const SeriesPoint*, kMaxCurves> data{};
        std::array<int, kMaxCurves> counts{};
        bool operator==(const ScaleSource&) const = default;
    };

    bool BeginDrawing(const QImage& target) const;
    void DrawPicture(QPainter& painter, int frame);
    void UpdateScales(QSize pane, bool frameStep);
    void LayOut(QSize pane);
    void MakeScalesEqual();
    void IndexScreenPoints();
    bool SortedByX() const;
    bool DrawnWhole() const { return m_style == PlotStyle::Characteristic || m_style == PlotStyle::ComplexPlane; }
    void ClipToFrame(QPainter& painter) const;
    int TopPixel() const { return m_layout.frame.top(); }

    void DrawBackground(QPainter& painter);
    void DrawGridAndAxes(QPainter& painter);
    void DrawTexts(QPainter& painter);
    void DrawLegend(QPainter& painter);
    void DrawPins(QPainter& painter);
    void DrawPeakMarks(QPainter& painter);
    void DrawMeasuredPoints(QPainter& painter);
    void DrawOverlay(QPainter& painter);
    void DrawHandPoints(QPainter& painter);
    void DrawTimeMarks(QPainter& painter);
    void DrawFadingCurve(QPainter& painter, const PlotCurve& curve, int frame);
    void DrawDriveMarker(QPainter& painter);
    void DrawBand(QPainter& painter);
    void DrawNewestSegments(QPainter& painter, int frame);
    void DrawPolyline(QPainter& painter, const Series& series, int beginIndex, int endIndex, const QColor& colour,
                      int width);
    void DrawUpArrow(QPainter& painter, int x, const QColor& colour);
    void DrawDot(QPainter& painter, QPoint p, int radius, const QColor& colour);

    PlotStyle m_style;
    bool m_capsPeak = false;
    std::array<PlotCurve, kMaxCurves> m_curves{};
    int m_curveCount = 0;
    std::optional<DriveMarker> m_marker;
    std::optional<HalfPowerBand> m_band;
    std::optional<SeriesPoint> m_current;
    std::vector<MeasuredPoint> m_measured;
    std::vector<OverlayPoint> m_overlay;
    std::vector<PinnedCurve> m_pins;
    std::vector<LegendItem> m_legend;
    std::vector<HandPoint> m_hand;
    std::vector<TimeMark> m_marks;
    std::vector<QRect> m_markLabels;
    std::optional<std::pair<double, double>> m_fixedX;
    std::optional<ZoomRange> m_span;
    int m_fadingBands = 1;

    // The scales of the whole data, and those shown.
    AxisScale m_fullX;
    AxisScale m_fullY;
    AxisScale m_x;
    AxisScale m_y;
    std::optional<ZoomRange> m_zoom;
    // The curves' points on the screen where they are not sorted by x.
    std::array<ScreenPointIndex, kMaxCurves> m_screenPoints;
    QString m_title;
    QString m_shortTitle;
    QString m_xName;
    QString m_yName;
    QString m_warning;
    QString m_note;
    PlotFonts m_fonts;
    QSize m_fontsPane;
    PlotLayout m_layout;
    // The pane the scales and the layout were computed for, in drawing units.
    QSize m_pane;
    ScaleSource m_scaleSource;
    bool m_stale = true;
};

} // namespace resotron
