#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QString>
#include <array>
#include <initializer_list>
#include <optional>
#include <vector>

#include "axis_scale.h"
#include "screen_point_index.h"
#include "system_type.h"
#include "transfer_function.h"
#include "view_window.h"

class QImage;
class QPainter;

// How a plot shows its curves.
enum class PlotStyle {
    // Curves that grow with the frames of a playback, with the legend of a
    // driven or damper system below the frame.
    Oscillogram,
    // One curve that grows with the frames, on a square plot area.
    PhasePortrait,
    // One curve drawn whole in brown whatever the frame, with a mark at the
    // drive frequency.
    Characteristic,
};

// The drive frequency as the characteristic marks it: a dot on the frequency
// axis, or on the complex plane the line from the origin to K(iω).
struct DriveMarker {
    DiagramKind diagram = DiagramKind::Amplitude;
    double frequency = 0.0;
    DrivenOscillator oscillator{0.0, 0.0, 0.0};
};

// A point of a curve as a read-out names it.
struct NearestPoint {
    int curve = 0;
    int index = 0;
    SeriesPoint value;
};

// A framed plot with grid, labelled ticks, axes, title and legend or markers,
// and the curves of a run. It draws onto a retained surface: a frame step
// adds the segments of the new frames to what is already there, a full redraw
// paints everything up to a frame. A frame index past the end of a series
// stands for its last point. A zoomed plot shows a window of the plane with
// its curves clipped to the frame.
class Plot {
public:
    Plot(PlotStyle style, const QString& title, const QString& xName, const QString& yName);

    void SetTitle(const QString& title) { m_title = title; }
    void SetXName(const QString& name) { m_xName = name; }
    void SetYName(const QString& name) { m_yName = name; }
    const QString& Title() const { return m_title; }
    const QString& XName() const { return m_xName; }
    const QString& YName() const { return m_yName; }

    void SetStyle(PlotStyle style) { m_style = style; }
    PlotStyle Style() const { return m_style; }
    // The system shown: it chooses the legend, the marker and whether a
    // resonance peak is clamped.
    void SetSystem(SystemType system) { m_system = system; }
    // The series to draw, not owned, at most three: blue, red and green in
    // that order (a characteristic in brown). The scale spans the first and
    // every other one that has points.
    void SetCurves(std::initializer_list<const Series*> curves);
    void SetMarker(const DriveMarker& marker) { m_marker = marker; }

    // The whole picture up to `frame`. The plot area is the whole target.
    void Draw(QImage& target, int frame);
    // Onto a picture that shows `fromFrame`, the segments up to `toFrame`
    // (not before it): the last in each curve's newest colour, the others in
    // its history colour.
    void DrawStep(QImage& target, int fromFrame, int toFrame);
    void Clear(QImage& target);

    // The window shown from the next drawing on; none for the whole data.
    void SetZoom(const ViewWindow& window) { m_zoom = window; }
    void ResetZoom() { m_zoom.reset(); }
    const std::optional<ViewWindow>& Zoom() const { return m_zoom; }
    // What the last drawing showed, zoomed or not, and what it would show
    // unzoomed.
    ViewWindow ShownWindow() const;
    ViewWindow FullWindow() const;

    // For each curve, the point nearest `pixel` among those drawn up to
    // `frame` (a characteristic: all of them): by the first coordinate where
    // it is sorted, else by the distance on the screen to the points inside
    // the frame. A curve without such a point is left out.
    std::vector<NearestPoint> NearestPoints(QPoint pixel, int frame) const;

    // Scales and geometry of the last drawing.
    const AxisScale& XScale() const { return m_x; }
    const AxisScale& YScale() const { return m_y; }
    QRect Frame() const;
    QPoint ToPixel(double x, double y) const;
    // The inverse of ToPixel, without its rounding.
    QPointF ToWorld(QPoint pixel) const;
    // The colour a curve is drawn in.
    QColor CurveColour(int curve) const { return ColoursOf(curve).history; }
    int CurveCount() const { return m_curveCount; }

    static constexpr QColor kBlue{0, 0, 255};
    static constexpr QColor kRed{255, 0, 0};
    static constexpr QColor kGreen{0, 255, 0};
    static constexpr QColor kBrown{150, 100, 20};

private:
    struct CurveColours {
        QColor history;
        QColor newest;
    };
    static constexpr int kMaxCurves = 3;

    // What the scales were computed from. A frame step onto the same picture
    // with the same data reuses them instead of scanning every point again.
    struct ScaleSource {
        int width = 0;
        int height = 0;
        bool square = false;
        bool clampPeak = false;
        std::optional<ViewWindow> zoom;
        std::array<const SeriesPoint*, kMaxCurves> data{};
        std::array<int, kMaxCurves> counts{};
        bool operator==(const ScaleSource&) const = default;
    };

    // Geometry of the target; false when there is nothing to draw on.
    bool BeginDrawing(const QImage& target);
    void UpdateScales(const QImage& target, bool frameStep);
    void IndexScreenPoints();
    bool SortedByX() const;
    // Curves of a zoomed plot stay inside the frame.
    void ClipToFrame(QPainter& painter) const;

    CurveColours ColoursOf(int curve) const;
    void DrawBackground(QPainter& painter);
    void DrawGridAndAxes(QPainter& painter, int& px0, int& py0);
    void DrawTexts(QPainter& painter, int px0, int py0);
    void DrawLegend(QPainter& painter);
    void DrawMarkers(QPainter& painter);
    void DrawNewestSegments(QPainter& painter, int frame);
    void DrawPolyline(QPainter& painter, const Series& series, int beginIndex, int endIndex, const QColor& colour);
    void DrawSegment(QPainter& painter, double x1, double y1, double x2, double y2, int width, const QColor& colour);
    void DrawMarker(QPainter& painter, double x, double y, const QColor& colour);
    void DrawWorldSegment(QPainter& painter, double xa, double ya, double xb, double yb, int width);

    PlotStyle m_style;
    SystemType m_system = SystemType::None;
    std::array<const Series*, kMaxCurves> m_curves{};
    int m_curveCount = 0;
    DriveMarker m_marker;

    // The scales of the whole data, and those shown.
    AxisScale m_fullX;
    AxisScale m_fullY;
    AxisScale m_x;
    AxisScale m_y;
    std::optional<ViewWindow> m_zoom;
    // The curves' points on the screen where they are not sorted by x.
    std::array<ScreenPointIndex, kMaxCurves> m_screenPoints;
    int m_width = 0;
    int m_height = 0;
    int m_cx = 0;
    int m_cy = 0;
    QString m_title;
    QString m_xName;
    QString m_yName;
    QFont m_titleFont;
    QFont m_labelFont;
    int m_textHeight = 0;
    ScaleSource m_scaleSource;
};
