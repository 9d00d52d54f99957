#include "plot.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <limits>

#include "plot_text.h"
#include "system_table.h"
#include "wide_stroke.h"

namespace {

constexpr int kTitleLength = 40;
constexpr int kPenWidth = 2;

bool IsFinite(const SeriesPoint& p) { return std::isfinite(p.first) && std::isfinite(p.second); }

QPen DottedPen() { return QPen(Qt::black, 0, Qt::DotLine); }

// The point a frame reaches on a series.
int LastIndex(const Series& series, int frame) { return std::min(frame, series.Count() - 1); }

struct LegendEntry {
    int x1, x2;
    QColor colour;
    const char16_t* text;
    int anchor;
};

constexpr LegendEntry kDamperLegend[] = {
    {0, 20, Plot::kBlue, u"Колебания груза", 85},
    {180, 200, Plot::kRed, u"Колебания демпфера", 280},
};
constexpr LegendEntry kDrivenLegend[] = {
    {0, 20, Plot::kRed, u"Собственные колеб-я", 95},
    {180, 200, Plot::kGreen, u"Вынужденные колеб-я", 280},
    {360, 380, Plot::kBlue, u"Результирующие колеб-я", 470},
};

}  // namespace

Plot::Plot(PlotStyle style, const QString& title, const QString& xName, const QString& yName)
    : m_style(style),
      m_title(title),
      m_xName(xName),
      m_yName(yName),
      // A thin weight asked of these faces shows as their regular one.
      m_titleFont(MakeFontWithCellHeight(QStringLiteral("Times New Roman"), QFont::Serif, 20)),
      m_labelFont(MakeFontWithCellHeight(QStringLiteral("Arial"), QFont::SansSerif, 16))
{
    m_textHeight = QFontMetrics(m_labelFont).height();
}

void Plot::SetCurves(std::initializer_list<const Series*> curves)
{
    m_curveCount = 0;
    for (const Series* series : curves)
        if (m_curveCount < kMaxCurves)
            m_curves[static_cast<std::size_t>(m_curveCount++)] = series;
}

// The newest segment of a playback is drawn apart from the rest of its curve.
Plot::CurveColours Plot::ColoursOf(int curve) const
{
    if (m_style == PlotStyle::Characteristic)
        return {kBrown, kBrown};
    static constexpr CurveColours kByPlace[kMaxCurves] = {{kBlue, kBlue}, {kRed, kRed}, {kGreen, kGreen}};
    return kByPlace[curve];
}

QRect Plot::Frame() const
{
    const int dx = static_cast<int>(0.36 * m_width);
    const int dy = static_cast<int>(0.36 * m_height);
    return QRect(QPoint(m_cx - dx, m_cy - dy), QPoint(m_cx + dx, m_cy + dy));
}

QPoint Plot::ToPixel(double x, double y) const
{
    return QPoint(MapX(m_x, x, m_cx, m_width), MapY(m_y, y, m_cy, m_height));
}

QPointF Plot::ToWorld(QPoint pixel) const
{
    const double fx = (pixel.x() - m_cx) / (0.6 * m_width) + 0.5;
    const double fy = (m_cy - pixel.y()) / (0.6 * m_height) + 0.5;
    return QPointF(m_x.realFirstTick + fx * (m_x.realLastTick - m_x.realFirstTick),
                   m_y.realFirstTick + fy * (m_y.realLastTick - m_y.realFirstTick));
}

ViewWindow Plot::ShownWindow() const { return {m_x.realFirstTick, m_x.realLastTick, m_y.realFirstTick, m_y.realLastTick}; }

ViewWindow Plot::FullWindow() const
{
    return {m_fullX.realFirstTick, m_fullX.realLastTick, m_fullY.realFirstTick, m_fullY.realLastTick};
}

bool Plot::SortedByX() const
{
    return m_style == PlotStyle::Oscillogram ||
           (m_style == PlotStyle::Characteristic && m_marker.diagram != DiagramKind::Nyquist);
}

std::vector<NearestPoint> Plot::NearestPoints(QPoint pixel, int frame) const
{
    std::vector<NearestPoint> points;
    const double x = ToWorld(pixel).x();
    for (int c = 0; c < m_curveCount; ++c) {
        const Series& s = *m_curves[static_cast<std::size_t>(c)];
        if (s.Empty())
            continue;
        const int last = m_style == PlotStyle::Characteristic ? s.Count() - 1 : LastIndex(s, frame);
        int index = -1;
        if (SortedByX()) {
            const SeriesPoint* begin = s.Data();
            const SeriesPoint* end = begin + last + 1;
            const SeriesPoint* after =
                std::lower_bound(begin, end, x, [](const SeriesPoint& p, double v) { return p.first < v; });
            index = static_cast<int>(after - begin);
            if (index > last || (index > 0 && x - begin[index - 1].first <= after->first - x))
                --index;
        } else {
            index = m_screenPoints[static_cast<std::size_t>(c)].Nearest(pixel, last);
        }
        if (index >= 0 && IsFinite(s[static_cast<std::size_t>(index)]))
            points.push_back({c, index, s[static_cast<std::size_t>(index)]});
    }
    return points;
}

void Plot::IndexScreenPoints()
{
    for (int c = 0; c < kMaxCurves; ++c) {
        ScreenPointIndex& index = m_screenPoints[static_cast<std::size_t>(c)];
        if (c >= m_curveCount || SortedByX()) {
            index.Clear();
            continue;
        }
        const Series& s = *m_curves[static_cast<std::size_t>(c)];
        std::vector<QPoint> pixels(static_cast<std::size_t>(s.Count()));
        // An undefined point is put where no frame reaches.
        constexpr QPoint kNowhere(std::numeric_limits<int>::min() / 2, std::numeric_limits<int>::min() / 2);
        const SeriesPoint* p = s.Data();
        for (std::size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = IsFinite(p[i]) ? ToPixel(p[i].first, p[i].second) : kNowhere;
        index.Build(std::move(pixels), Frame());
    }
}

void Plot::ClipToFrame(QPainter& painter) const
{
    if (m_zoom)
        painter.setClipRect(Frame().adjusted(1, 1, -1, -1));
}

bool Plot::BeginDrawing(const QImage& target)
{
    m_width = target.width();
    m_height = target.height();
    m_cx = m_width / 2;
    m_cy = m_height / 2;
    if (m_style == PlotStyle::PhasePortrait)
        m_width = m_height = std::min(m_width, m_height);
    return !target.isNull() && m_curveCount > 0;
}

void Plot::Draw(QImage& target, int frame)
{
    if (!BeginDrawing(target))
        return;
    UpdateScales(target, false);
    QPainter painter(&target);
    DrawBackground(painter);
    ClipToFrame(painter);
    if (m_style == PlotStyle::Characteristic) {
        const Series& s = *m_curves[0];
        DrawPolyline(painter, s, 0, s.Count() - 1, ColoursOf(0).history);
        return;
    }
    for (int i = 0; i < m_curveCount; ++i) {
        const Series& s = *m_curves[static_cast<std::size_t>(i)];
        DrawPolyline(painter, s, 0, LastIndex(s, frame) - 1, ColoursOf(i).history);
    }
    DrawNewestSegments(painter, frame);
}

void Plot::DrawStep(QImage& target, int fromFrame, int toFrame)
{
    if (toFrame < fromFrame) {
        Draw(target, toFrame);
        return;
    }
    // A characteristic is complete from the first picture on.
    if (m_style == PlotStyle::Characteristic || !BeginDrawing(target))
        return;
    UpdateScales(target, true);
    QPainter painter(&target);
    ClipToFrame(painter);
    // Frames the interface could not keep up with join the history in one
    // line each, as a full redraw would draw them.
    for (int i = 0; i < m_curveCount; ++i) {
        const Series& s = *m_curves[static_cast<std::size_t>(i)];
        const int begin = LastIndex(s, fromFrame);
        const int end = LastIndex(s, toFrame) - 1;
        if (end > begin)
            DrawPolyline(painter, s, begin, end, ColoursOf(i).history);
    }
    DrawNewestSegments(painter, toFrame);
}

void Plot::UpdateScales(const QImage& target, bool frameStep)
{
    // The scale spans every curve drawn, not the first alone: the parts of a
    // driven motion can swing far wider than the motion itself.
    std::array<const Series*, kMaxCurves> extent{m_curves[0]};
    std::size_t count = 1;
    for (int i = 1; i < m_curveCount; ++i) {
        const Series* series = m_curves[static_cast<std::size_t>(i)];
        if (series != extent[0] && !series->Empty())
            extent[count++] = series;
    }

    const bool square = m_style == PlotStyle::PhasePortrait;
    // The undamped oscillator's response has a pole at resonance.
    const bool clampPeak = m_style == PlotStyle::Characteristic && m_system == SystemType::Driven;
    ScaleSource source{target.width(), target.height(), square, clampPeak, m_zoom};
    for (std::size_t i = 0; i < count; ++i) {
        source.data[i] = extent[i]->Data();
        source.counts[i] = extent[i]->Count();
    }
    if (frameStep && source == m_scaleSource)
        return;
    ComputeScales(std::span(extent.data(), count), square, clampPeak, m_fullX, m_fullY);
    m_x = m_zoom ? ScaleWindow(m_zoom->xMin, m_zoom->xMax) : m_fullX;
    m_y = m_zoom ? ScaleWindow(m_zoom->yMin, m_zoom->yMax) : m_fullY;
    m_scaleSource = source;
    IndexScreenPoints();
}

void Plot::Clear(QImage& target) { target.fill(Qt::white); }

void Plot::DrawBackground(QPainter& painter)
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
    if (!Describe(m_system).driven)
        return;
    if (m_style == PlotStyle::Oscillogram)
        DrawLegend(painter);
    else if (m_style == PlotStyle::Characteristic) {
        ClipToFrame(painter);
        DrawMarkers(painter);
    }
}

void Plot::DrawGridAndAxes(QPainter& painter, int& px0, int& py0)
{
    const QRect frame = Frame();
    const int left = frame.left(), right = frame.right(), top = frame.top(), bottom = frame.bottom();
    painter.setFont(m_labelFont);

    int tick = 1;
    for (double v = m_x.gridStart; v <= m_x.lastTick; v += m_x.step, ++tick) {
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
    // A window away from the origin keeps its axes on the frame's edges.
    if (m_zoom) {
        px0 = std::clamp(px0, left, right);
        py0 = std::clamp(py0, top, bottom);
    }
    StrokeLine(painter, QPoint(px0, std::max(py0, bottom)), QPoint(px0, top), 2, Qt::black);
    StrokeLine(painter, QPoint(px0, top), QPoint(px0 + 3, top + 15), 2, Qt::black);
    StrokeLine(painter, QPoint(px0, top), QPoint(px0 - 4, top + 15), 2, Qt::black);

    for (double v = m_y.gridStart; v <= m_y.lastTick; v += m_y.step) {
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

void Plot::DrawTexts(QPainter& painter, int px0, int py0)
{
    const QRect frame = Frame();
    const int dX = MapTickX(m_x, m_x.firstTick + m_x.step, m_cx, m_width) - MapTickX(m_x, m_x.firstTick, m_cx, m_width);
    const int dY = MapTickY(m_y, m_y.firstTick, m_cy, m_height) - MapTickY(m_y, m_y.firstTick + m_y.step, m_cy, m_height);

    painter.setPen(Qt::black);
    painter.setFont(m_titleFont);
    DrawTextAt(painter, px0 - dX / 6, frame.top() + dY / 4, m_yName, TextAlign::Right);
    DrawTextAt(painter, frame.right() + (px0 - dX) / 50, py0 + dY / 20, m_xName, TextAlign::Left);
    if (!m_zoom || frame.contains(ToPixel(0.0, 0.0)))
        DrawTextAt(painter, px0 - dX / 3, static_cast<int>(py0 + 0.625 * dY), QStringLiteral("0"), TextAlign::Left);
    DrawTextAt(painter, (frame.left() + frame.right()) / 2, frame.top() - m_textHeight, m_title.left(kTitleLength),
               TextAlign::Center);
}

void Plot::DrawLegend(QPainter& painter)
{
    const QRect frame = Frame();
    const int left = frame.left();
    const int bottom = frame.bottom();
    painter.setFont(m_labelFont);
    const std::span<const LegendEntry> entries = Describe(m_system).scene == SceneKind::Damper
                                                     ? std::span<const LegendEntry>(kDamperLegend)
                                                     : std::span<const LegendEntry>(kDrivenLegend);
    for (const LegendEntry& e : entries) {
        DrawSegment(painter, left + e.x1, bottom + 30, left + e.x2, bottom + 30, 2, e.colour);
        painter.setPen(Qt::black);
        DrawTextAt(painter, left + e.anchor, bottom + 35, QString::fromUtf16(e.text), TextAlign::Center);
    }
}

void Plot::DrawMarkers(QPainter& painter)
{
    const double w = m_marker.frequency;
    if (m_marker.diagram != DiagramKind::Nyquist) {
        DrawMarker(painter, w, 0.0, kGreen);
        return;
    }
    const DrivenOscillator::Complex k = m_marker.oscillator.TransferFunction(w);
    if (!std::isfinite(k.re) || !std::isfinite(k.im))
        return;
    DrawWorldSegment(painter, 0.0, 0.0, k.re, k.im, 2);
    DrawMarker(painter, k.re, k.im, kGreen);
}

void Plot::DrawNewestSegments(QPainter& painter, int frame)
{
    for (int i = 0; i < m_curveCount; ++i) {
        const Series& s = *m_curves[static_cast<std::size_t>(i)];
        const int n = LastIndex(s, frame);
        if (n < 1 || !IsFinite(s[n - 1]) || !IsFinite(s[n]))
            continue;
        const QPoint a = ToPixel(s[n - 1].first, s[n - 1].second);
        const QPoint b = ToPixel(s[n].first, s[n].second);
        DrawSegment(painter, a.x(), a.y(), b.x(), b.y(), kPenWidth, ColoursOf(i).newest);
    }
}

// Points beginIndex .. endIndex joined in order; an undefined point breaks the line.
// A long run puts hundreds of consecutive samples on one pixel column, where
// they can only draw a vertical stroke from their lowest to their highest
// pixel: each such run is reduced to its first, lowest, highest and last
// point, which covers the same pixels.
void Plot::DrawPolyline(QPainter& painter, const Series& series, int beginIndex, int endIndex,
                        const QColor& colour)
{
    if (endIndex - beginIndex < 1)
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
            StrokeLine(painter, line[0], line[0], kPenWidth, colour);
        else if (!line.isEmpty())
            StrokePolyline(painter, line, kPenWidth, colour);
        line.clear();
    };

    const SeriesPoint* p = series.Data();
    for (int i = beginIndex; i <= endIndex; ++i) {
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

void Plot::DrawSegment(QPainter& painter, double x1, double y1, double x2, double y2, int width,
                        const QColor& colour)
{
    StrokeLine(painter, QPoint(static_cast<int>(x1), static_cast<int>(y1)),
               QPoint(static_cast<int>(x2), static_cast<int>(y2)), width, colour);
}

void Plot::DrawMarker(QPainter& painter, double x, double y, const QColor& colour)
{
    const QPoint p = ToPixel(x, y);
    painter.setPen(QPen(colour, 4));
    painter.setBrush(colour);
    painter.drawEllipse(QRect(p.x() - 2, p.y() - 2, 4, 4));
    painter.setBrush(Qt::NoBrush);
}

void Plot::DrawWorldSegment(QPainter& painter, double xa, double ya, double xb, double yb, int width)
{
    const QPoint a = ToPixel(xa, ya);
    const QPoint b = ToPixel(xb, yb);
    StrokeLine(painter, a, b, width, kGreen);
}
