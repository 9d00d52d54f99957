#include "plot.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cmath>

#include "model_state.h"
#include "plot_text.h"
#include "wide_stroke.h"

namespace {

constexpr int kTitleLength = 40;

bool IsFinite(const SeriesPoint& p) { return std::isfinite(p.first) && std::isfinite(p.second); }

QPen DottedPen() { return QPen(Qt::black, 0, Qt::DotLine); }

int CurveCount(int curveSet)
{
    if (curveSet != 0)
        return 1;
    switch (g_systemType) {
    case 3:
    case 4:
        return 3;
    case 5:
        return 2;
    default:
        return 1;
    }
}

struct LegendEntry {
    int x1, x2;
    QColor colour;
    const char16_t* text;
    int anchor;
};

}  // namespace

CPlot::CPlot(const Series* series, const QString& title, const QString& xName, const QString& yName)
    : m_series(series),
      m_title(title),
      m_xName(xName),
      m_yName(yName),
      // A thin weight asked of these faces shows as their regular one.
      m_titleFont(MakeFontWithCellHeight(QStringLiteral("Times New Roman"), QFont::Serif, 20)),
      m_labelFont(MakeFontWithCellHeight(QStringLiteral("Arial"), QFont::SansSerif, 16))
{
    m_textHeight = QFontMetrics(m_labelFont).height();
}

CPlot::~CPlot() = default;

QRect CPlot::Frame() const
{
    const int dx = static_cast<int>(0.36 * m_width);
    const int dy = static_cast<int>(0.36 * m_height);
    return QRect(QPoint(m_cx - dx, m_cy - dy), QPoint(m_cx + dx, m_cy + dy));
}

QPoint CPlot::ToPixel(double x, double y) const
{
    return QPoint(MapX(m_x, x, m_cx, m_width), MapY(m_y, y, m_cy, m_height));
}

int CPlot::CollectCurves(int curveSet, Curve curves[kMaxCurves]) const
{
    const int count = CurveCount(curveSet);
    if (curveSet != 0) {
        curves[0] = {&g_seriesDiagram, m_penColor, kBlue};
        return count;
    }
    curves[0] = {&g_seriesLoad, m_penColor, kBlue};
    curves[1] = {&g_seriesNatural, kRed, kRed};
    curves[2] = {&g_seriesForced, kGreen, kGreen};
    return count;
}

void CPlot::Draw(QImage& target, bool fullRedraw, bool square, int curveSet, bool legend, bool wholeDiagram)
{
    // One frame index for the whole call, however fast playback advances.
    const int frameIndex = g_frameIndex.load();

    m_width = target.width();
    m_height = target.height();
    m_cx = m_width / 2;
    m_cy = m_height / 2;
    if (square)
        m_width = m_height = std::min(m_width, m_height);
    if (target.isNull())
        return;

    const bool frameStep = !fullRedraw && frameIndex != 0;
    UpdateScales(target, frameStep, square, curveSet, wholeDiagram);

    QPainter painter(&target);
    if (frameIndex == 0 || fullRedraw)
        DrawBackground(painter, legend);
    DrawCurves(painter, fullRedraw, curveSet, wholeDiagram, frameIndex);
}

void CPlot::UpdateScales(const QImage& target, bool frameStep, bool square, int curveSet, bool wholeDiagram)
{
    // The scale spans every curve drawn, not the attached series alone: the
    // parts of a driven motion can swing far wider than the motion itself.
    std::array<const Series*, kMaxCurves + 1> extent{m_series};
    std::size_t count = 1;
    if (!wholeDiagram) {
        Curve curves[kMaxCurves];
        const int curveCount = CollectCurves(curveSet, curves);
        for (int i = 0; i < curveCount; ++i)
            if (curves[i].series != m_series && !curves[i].series->Empty())
                extent[count++] = curves[i].series;
    }

    ScaleSource source{target.width(), target.height(), square, wholeDiagram && g_systemType == 3};
    for (std::size_t i = 0; i < count; ++i) {
        source.data[i] = extent[i]->Data();
        source.counts[i] = extent[i]->Count();
    }
    if (frameStep && source == m_scaleSource)
        return;
    ComputeScales(std::span(extent.data(), count), square, source.clampPeak, m_x, m_y);
    m_scaleSource = source;
}

void CPlot::Clear(QImage& target) { target.fill(Qt::white); }

void CPlot::DrawBackground(QPainter& painter, bool legend)
{
    // The whole surface, not only around the frame: a square plot in a wide
    // pane would otherwise keep the edges of the previous picture.
    painter.fillRect(0, 0, painter.device()->width(), painter.device()->height(), Qt::white);

    const QRect frame = Frame();
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(frame.left(), frame.top(), frame.right() - frame.left(), frame.bottom() - frame.top());
    painter.setBrush(Qt::NoBrush);

    int px0 = 0;
    int py0 = 0;
    DrawGridAndAxes(painter, px0, py0);
    DrawTexts(painter, px0, py0);
    if (g_systemType >= 3 && g_systemType <= 5) {
        if (legend)
            DrawLegend(painter);
        else
            DrawMarkers(painter);
    }
}

void CPlot::DrawGridAndAxes(QPainter& painter, int& px0, int& py0)
{
    const QRect frame = Frame();
    const int left = frame.left(), right = frame.right(), top = frame.top(), bottom = frame.bottom();
    painter.setFont(m_labelFont);

    int tick = 1;
    for (double v = m_x.firstTick; v <= m_x.lastTick; v += m_x.step, ++tick) {
        const int px = MapTickX(m_x, v, m_cx, m_width);
        painter.setPen(DottedPen());
        painter.drawLine(px, bottom, px, top);
        if (tick % 2 == 1) {
            painter.setPen(Qt::black);
            DrawTextAt(painter, px, bottom + m_textHeight, QString::fromStdString(FormatTickLabel(v, true, m_x)),
                       TextAlign::Center);
        }
    }

    px0 = MapX(m_x, 0.0, m_cx, m_width);
    py0 = MapY(m_y, 0.0, m_cy, m_height);
    StrokeLine(painter, QPoint(px0, std::max(py0, bottom)), QPoint(px0, top), 2, Qt::black);
    StrokeLine(painter, QPoint(px0, top), QPoint(px0 + 3, top + 15), 2, Qt::black);
    StrokeLine(painter, QPoint(px0, top), QPoint(px0 - 4, top + 15), 2, Qt::black);

    for (double v = m_y.firstTick; v <= m_y.lastTick; v += m_y.step) {
        const int py = MapTickY(m_y, v, m_cy, m_height);
        painter.setPen(DottedPen());
        painter.drawLine(left, py, right, py);
        painter.setPen(Qt::black);
        DrawTextAt(painter, left - m_textHeight / 2, py, QString::fromStdString(FormatTickLabel(v, false, m_y)),
                   TextAlign::Right);
    }

    StrokeLine(painter, QPoint(left, py0), QPoint(right, py0), 2, Qt::black);
    StrokeLine(painter, QPoint(right, py0), QPoint(right - 15, py0 + 3), 2, Qt::black);
    StrokeLine(painter, QPoint(right, py0), QPoint(right - 15, py0 - 4), 2, Qt::black);
}

void CPlot::DrawTexts(QPainter& painter, int px0, int py0)
{
    const QRect frame = Frame();
    const int dX = MapTickX(m_x, m_x.firstTick + m_x.step, m_cx, m_width) - MapTickX(m_x, m_x.firstTick, m_cx, m_width);
    const int dY = MapTickY(m_y, m_y.firstTick, m_cy, m_height) - MapTickY(m_y, m_y.firstTick + m_y.step, m_cy, m_height);

    painter.setPen(Qt::black);
    painter.setFont(m_titleFont);
    DrawTextAt(painter, px0 - dX / 6, frame.top() + dY / 4, m_yName, TextAlign::Right);
    DrawTextAt(painter, frame.right() + (px0 - dX) / 50, py0 + dY / 20, m_xName, TextAlign::Left);
    DrawTextAt(painter, px0 - dX / 3, static_cast<int>(py0 + 0.625 * dY), QStringLiteral("0"), TextAlign::Left);
    DrawTextAt(painter, (frame.left() + frame.right()) / 2, frame.top() - m_textHeight, m_title.left(kTitleLength),
               TextAlign::Center);
}

void CPlot::DrawLegend(QPainter& painter)
{
    static const LegendEntry kDamper[] = {
        {0, 20, kBlue, u"Колебания груза", 85},
        {180, 200, kRed, u"Колебания демпфера", 280},
    };
    static const LegendEntry kDriven[] = {
        {0, 20, kRed, u"Собственные колеб-я", 95},
        {180, 200, kGreen, u"Вынужденные колеб-я", 280},
        {360, 380, kBlue, u"Результирующие колеб-я", 470},
    };
    const QRect frame = Frame();
    const int left = frame.left();
    const int bottom = frame.bottom();
    painter.setFont(m_labelFont);
    const bool damper = g_systemType == 5;
    const LegendEntry* entries = damper ? kDamper : kDriven;
    const int count = damper ? 2 : 3;
    for (int i = 0; i < count; ++i) {
        const LegendEntry& e = entries[i];
        DrawSegment(painter, left + e.x1, bottom + 30, left + e.x2, bottom + 30, 2, e.colour);
        painter.setPen(Qt::black);
        DrawTextAt(painter, left + e.anchor, bottom + 35, QString::fromUtf16(e.text), TextAlign::Center);
    }
}

void CPlot::DrawMarkers(QPainter& painter)
{
    const double w = g_driveFrequency;
    if (g_diagramKind != 3) {
        DrawMarker(painter, w, 0.0, kGreen);
        return;
    }
    // The transfer function at the drive frequency.
    const double w0 = g_naturalFrequency;
    const double delta = g_dampingFactor;
    const double h = g_forcePerMass;
    const double d = (w0 * w0 - w * w) * (w0 * w0 - w * w) + 4.0 * delta * delta * w * w;
    const double re = h * (w0 * w0 - w * w) / d;
    const double im = -2.0 * delta * h * w / d;
    if (!std::isfinite(re) || !std::isfinite(im))
        return;
    DrawWorldSegment(painter, 0.0, 0.0, re, im, 2);
    DrawMarker(painter, re, im, kGreen);
}

void CPlot::DrawCurves(QPainter& painter, bool fullRedraw, int curveSet, bool wholeDiagram, int frameIndex)
{
    if (wholeDiagram) {
        DrawPolyline(painter, g_seriesDiagram, g_seriesDiagram.Count() - 1, kBrown);
        return;
    }
    Curve curves[kMaxCurves];
    const int count = CollectCurves(curveSet, curves);
    // A frame index past the end of a series stands for its last point.
    auto lastIndex = [frameIndex](const Series& s) { return std::min(frameIndex, s.Count() - 1); };

    if (fullRedraw) {
        for (int i = 0; i < count; ++i)
            DrawPolyline(painter, *curves[i].series, lastIndex(*curves[i].series) - 1, curves[i].history);
    }
    for (int i = 0; i < count; ++i) {
        const Series& s = *curves[i].series;
        const int n = lastIndex(s);
        if (n < 1 || !IsFinite(s[n - 1]) || !IsFinite(s[n]))
            continue;
        const QPoint a = ToPixel(s[n - 1].first, s[n - 1].second);
        const QPoint b = ToPixel(s[n].first, s[n].second);
        DrawSegment(painter, a.x(), a.y(), b.x(), b.y(), m_penWidth, curves[i].newest);
    }
}

// Points 0 .. endIndex joined in order; an undefined point breaks the line.
// A long run puts hundreds of consecutive samples on one pixel column, where
// they can only draw a vertical stroke from their lowest to their highest
// pixel: each such run is reduced to its first, lowest, highest and last
// point, which covers the same pixels.
void CPlot::DrawPolyline(QPainter& painter, const Series& series, int endIndex, const QColor& colour)
{
    if (endIndex < 1)
        return;
    QPolygon line;
    auto add = [&line](QPoint q) {
        if (line.isEmpty() || line.constLast() != q)
            line.append(q);
    };
    bool inRun = false;
    QPoint first, low, high, last;
    auto closeRun = [&] {
        if (!inRun)
            return;
        add(first);
        add(low);
        add(high);
        add(last);
        inRun = false;
    };
    auto flush = [&] {
        closeRun();
        // A run that never leaves its pixel still shows as a dot.
        if (line.size() == 1)
            StrokeLine(painter, line[0], line[0], m_penWidth, colour);
        else if (!line.isEmpty())
            StrokePolyline(painter, line, m_penWidth, colour);
        line.clear();
    };

    const SeriesPoint* p = series.Data();
    for (int i = 0; i <= endIndex; ++i) {
        if (!IsFinite(p[i])) {
            flush();
            continue;
        }
        const QPoint q = ToPixel(p[i].first, p[i].second);
        if (inRun && q.x() == first.x()) {
            if (q.y() < low.y())
                low = q;
            if (q.y() > high.y())
                high = q;
            last = q;
            continue;
        }
        closeRun();
        inRun = true;
        first = low = high = last = q;
    }
    flush();
}

void CPlot::DrawSegment(QPainter& painter, double x1, double y1, double x2, double y2, int width,
                        const QColor& colour)
{
    StrokeLine(painter, QPoint(static_cast<int>(x1), static_cast<int>(y1)),
               QPoint(static_cast<int>(x2), static_cast<int>(y2)), width, colour);
}

void CPlot::DrawMarker(QPainter& painter, double x, double y, const QColor& colour)
{
    const QPoint p = ToPixel(x, y);
    painter.setPen(QPen(colour, 4));
    painter.setBrush(colour);
    painter.drawEllipse(QRect(p.x() - 2, p.y() - 2, 4, 4));
    painter.setBrush(Qt::NoBrush);
}

void CPlot::DrawWorldSegment(QPainter& painter, double xa, double ya, double xb, double yb, int width)
{
    const QPoint a = ToPixel(xa, ya);
    const QPoint b = ToPixel(xb, yb);
    StrokeLine(painter, a, b, width, kGreen);
}
