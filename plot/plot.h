#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>
#include <array>

#include "axis_scale.h"

class QImage;
class QPainter;

// A framed plot with grid, labelled ticks, axes, title and legend or markers,
// and the curves of the model. It draws onto a retained surface: a frame step
// adds one segment per curve to what is already there, a full redraw paints
// everything up to the current frame. Callers serialise the calls.
class CPlot {
public:
    // `series` is the model series the plot is attached to; not owned.
    CPlot(const Series* series, const QString& title, const QString& xName, const QString& yName);
    virtual ~CPlot();

    void SetTitle(const QString& title) { m_title = title; }
    void SetXName(const QString& name) { m_xName = name; }
    void SetYName(const QString& name) { m_yName = name; }
    const QString& Title() const { return m_title; }
    const QString& XName() const { return m_xName; }
    const QString& YName() const { return m_yName; }

    // `curveSet` 0 draws the oscillogram curves, 1 the diagram series.
    // `wholeDiagram` draws the diagram series complete in brown instead and
    // clamps a type 3 resonance peak. `legend` chooses the oscillogram legend
    // over the frequency markers. The plot area is the whole target image.
    void Draw(QImage& target, bool fullRedraw, bool square, int curveSet, bool legend, bool wholeDiagram);
    void Clear(QImage& target);

    // Scales and geometry of the last Draw.
    const AxisScale& XScale() const { return m_x; }
    const AxisScale& YScale() const { return m_y; }
    QRect Frame() const;
    QPoint ToPixel(double x, double y) const;

    static constexpr QColor kBlue{0, 0, 255};
    static constexpr QColor kRed{255, 0, 0};
    static constexpr QColor kGreen{0, 255, 0};
    static constexpr QColor kBrown{150, 100, 20};

private:
    struct Curve {
        const Series* series;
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
        std::array<const SeriesPoint*, kMaxCurves + 1> data{};
        std::array<int, kMaxCurves + 1> counts{};
        bool operator==(const ScaleSource&) const = default;
    };

    void UpdateScales(const QImage& target, bool frameStep, bool square, int curveSet, bool wholeDiagram);

    int CollectCurves(int curveSet, Curve curves[kMaxCurves]) const;
    void DrawBackground(QPainter& painter, bool legend);
    void DrawGridAndAxes(QPainter& painter, int& px0, int& py0);
    void DrawTexts(QPainter& painter, int px0, int py0);
    void DrawLegend(QPainter& painter);
    void DrawMarkers(QPainter& painter);
    void DrawCurves(QPainter& painter, bool fullRedraw, int curveSet, bool wholeDiagram, int frameIndex);
    void DrawPolyline(QPainter& painter, const Series& series, int endIndex, const QColor& colour);
    void DrawSegment(QPainter& painter, double x1, double y1, double x2, double y2, int width, const QColor& colour);
    void DrawMarker(QPainter& painter, double x, double y, const QColor& colour);
    void DrawWorldSegment(QPainter& painter, double xa, double ya, double xb, double yb, int width);

    AxisScale m_x;
    AxisScale m_y;
    const Series* m_series;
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
    int m_penWidth = 2;
    QColor m_penColor = kBlue;
    ScaleSource m_scaleSource;
};
