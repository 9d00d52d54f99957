#include "plot/plot.h"

#include <QFontMetrics>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <limits>

#include "plot/plot_text.h"
#include "plot/wide_stroke.h"

namespace resotron {

namespace {

// The size a painter on `device` draws in: a surface for a high-density
// screen has more pixels than that.
QSize LogicalSize(const QPaintDevice& device)
{
    const qreal ratio = device.devicePixelRatioF();
    return QSize(qRound(device.width() / ratio), qRound(device.height() / ratio));
}

constexpr int kPenWidth = 2;
constexpr int kPinPenWidth = 1;
constexpr int kArrowLength = 18;
constexpr int kDotRadius = 3;
// Clear of the vertical axis's arrowhead.
constexpr int kYLabelGap = 7;

bool IsFinite(const SeriesPoint& p) { return std::isfinite(p.first) && std::isfinite(p.second); }

// `colour` mixed with white: `weight` 1 the colour itself, 0 white. Opaque,
// so that a trail crossing itself does not darken where it overlaps.
QColor Faded(const QColor& colour, double weight)
{
    const auto mix = [weight](int c) { return static_cast<int>(std::lround(255.0 - weight * (255.0 - c))); };
    return QColor(mix(colour.red()), mix(colour.green()), mix(colour.blue()));
}

constexpr int kHandRadius = 5;

QPen DottedPen() { return QPen(Qt::black, 0, Qt::DotLine); }

// The point a frame reaches on a series.
int LastIndex(const Series& series, int frame) { return std::min(frame, series.Count() - 1); }

// The ticks of an axis, in scaled units, computed afresh from the first so
// that repeated addition does not drift.
template <class Visit>
void ForEachTick(const AxisScale& axis, Visit visit)
{
    if (!(axis.step > 0.0))
        return;
    const double end = axis.lastTick + 1e-9 * axis.step;
    for (int i = 0;; ++i) {
        const double v = axis.gridStart + i * axis.step;
        if (v > end || i > 1000)
            break;
        visit(v);
    }
}

int WidestLabel(const AxisScale& axis, const QFontMetrics& metrics)
{
    const int decimals = LabelDecimals(axis.step);
    int widest = 0;
    ForEachTick(axis, [&](double v) {
        widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(FormatTickLabel(v, axis, decimals))));
    });
    return widest;
}

// The step of the other axis where both show the same exponent: square grid
// cells on a plane of equal scales.
void ShareStep(AxisScale& a, AxisScale& b)
{
    if (a.exponent != b.exponent)
        return;
    AxisScale& finer = a.step < b.step ? a : b;
    const AxisScale& coarser = a.step < b.step ? b : a;
    finer.step = coarser.step;
    finer.realStep = coarser.realStep;
    finer.gridStart = std::ceil(finer.realFirstTick / finer.realStep - 1e-9) * finer.step;
}

}  // namespace

Plot::Plot(PlotStyle style, const QString& title, const QString& xName, const QString& yName)
    : m_style(style), m_title(title), m_xName(xName), m_yName(yName)
{
}

QColor Plot::PinColour(int index)
{
    // Mid-tone colours apart from the run's own blue, red, green, brown and
    // magenta, light enough to stay behind them.
    static constexpr QColor kPalette[kMaxPins] = {
        {245, 150, 30}, {0, 165, 165}, {150, 150, 0}, {235, 100, 165}, {135, 135, 135}, {130, 90, 210},
    };
    return kPalette[static_cast<std::size_t>(std::clamp(index, 0, kMaxPins - 1))];
}

void Plot::SetTitle(const QString& title, const QString& shortTitle)
{
    m_title = title;
    m_shortTitle = shortTitle;
    m_stale = true;
}

void Plot::SetXName(const QString& name)
{
    m_xName = name;
    m_stale = true;
}

void Plot::SetYName(const QString& name)
{
    m_yName = name;
    m_stale = true;
}

void Plot::SetWarning(const QString& warning)
{
    m_warning = warning;
    m_stale = true;
}

void Plot::SetNote(const QString& note)
{
    m_note = note;
    m_stale = true;
}

void Plot::SetStyle(PlotStyle style)
{
    m_style = style;
    m_stale = true;
}

void Plot::SetCapsPeak(bool caps)
{
    m_capsPeak = caps;
    m_stale = true;
}

void Plot::SetCurves(std::span<const PlotCurve> curves)
{
    m_curveCount = 0;
    for (const PlotCurve& curve : curves)
        if (m_curveCount < kMaxCurves && curve.series)
            m_curves[static_cast<std::size_t>(m_curveCount++)] = curve;
    m_stale = true;
}

void Plot::SetMarker(const std::optional<DriveMarker>& marker)
{
    m_marker = marker;
    m_stale = true;
}

void Plot::SetBand(const std::optional<HalfPowerBand>& band)
{
    m_band = band;
    m_stale = true;
}

void Plot::SetMeasuredPoints(std::vector<MeasuredPoint> points)
{
    m_measured = std::move(points);
    m_stale = true;
}

void Plot::SetOverlay(std::vector<OverlayPoint> points)
{
    m_overlay = std::move(points);
    m_stale = true;
}

void Plot::SetPinnedCurves(std::vector<PinnedCurve> pins)
{
    m_pins = std::move(pins);
    std::erase_if(m_pins, [](const PinnedCurve& pin) { return pin.series == nullptr; });
    m_stale = true;
}

void Plot::SetHandPoints(std::vector<HandPoint> points)
{
    m_hand = std::move(points);
    m_stale = true;
}

void Plot::SetTimeMarks(std::vector<TimeMark> marks)
{
    m_marks = std::move(marks);
    m_stale = true;
}

void Plot::SetFixedXWindow(const std::optional<std::pair<double, double>>& window)
{
    m_fixedX = window;
    m_stale = true;
}

void Plot::SetSpan(const std::optional<ZoomRange>& span)
{
    m_span = span;
    m_stale = true;
}

void Plot::SetFadingBands(int bands)
{
    m_fadingBands = std::max(1, bands);
    m_stale = true;
}

void Plot::SetLegend(std::vector<LegendItem> legend)
{
    m_legend = std::move(legend);
    m_stale = true;
}

void Plot::SetZoom(const ZoomRange& window)
{
    m_zoom = window;
    m_stale = true;
}

void Plot::ResetZoom()
{
    m_zoom.reset();
    m_stale = true;
}

QPoint Plot::ToPixel(double x, double y) const
{
    const QRect& inner = m_layout.inner;
    return QPoint(MapToPixel(m_x, x, inner.left(), inner.right()), MapToPixel(m_y, y, inner.bottom(), inner.top()));
}

QPointF Plot::ToWorld(QPoint pixel) const
{
    const QRect& inner = m_layout.inner;
    const double fx = static_cast<double>(pixel.x() - inner.left()) / std::max(1, inner.right() - inner.left());
    const double fy = static_cast<double>(inner.bottom() - pixel.y()) / std::max(1, inner.bottom() - inner.top());
    return QPointF(m_x.realFirstTick + fx * (m_x.realLastTick - m_x.realFirstTick),
                   m_y.realFirstTick + fy * (m_y.realLastTick - m_y.realFirstTick));
}

ZoomRange Plot::ShownWindow() const { return {m_x.realFirstTick, m_x.realLastTick, m_y.realFirstTick, m_y.realLastTick}; }

ZoomRange Plot::FullWindow() const
{
    return {m_fullX.realFirstTick, m_fullX.realLastTick, m_fullY.realFirstTick, m_fullY.realLastTick};
}

bool Plot::SortedByX() const { return m_style == PlotStyle::Oscillogram || m_style == PlotStyle::Characteristic; }

std::vector<NearestPoint> Plot::NearestPoints(QPoint pixel, int frame) const
{
    std::vector<NearestPoint> points;
    const double x = ToWorld(pixel).x();
    for (int c = 0; c < m_curveCount; ++c) {
        const Series& s = *m_curves[static_cast<std::size_t>(c)].series;
        if (s.Empty())
            continue;
        const int last = DrawnWhole() ? s.Count() - 1 : LastIndex(s, frame);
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
        const Series& s = *m_curves[static_cast<std::size_t>(c)].series;
        std::vector<QPoint> pixels(static_cast<std::size_t>(s.Count()));
        // An undefined point is put where no frame reaches.
        constexpr QPoint kNowhere(std::numeric_limits<int>::min() / 2, std::numeric_limits<int>::min() / 2);
        const SeriesPoint* p = s.Data();
        for (std::size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = IsFinite(p[i]) ? ToPixel(p[i].first, p[i].second) : kNowhere;
        index.Build(std::move(pixels), Frame());
    }
}

// Inside the frame's border line, which no curve covers.
void Plot::ClipToFrame(QPainter& painter) const { painter.setClipRect(m_layout.frame.adjusted(1, 1, -1, -1)); }

bool Plot::BeginDrawing(const QImage& target) const { return !target.isNull() && m_curveCount > 0; }

void Plot::Draw(QImage& target, int frame)
{
    if (!BeginDrawing(target))
        return;
    UpdateScales(LogicalSize(target), false);
    QPainter painter(&target);
    DrawPicture(painter, frame);
}

void Plot::Paint(QPainter& painter, QSize size, int frame)
{
    if (m_curveCount == 0 || size.isEmpty()) {
        painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
        return;
    }
    painter.save();
    UpdateScales(size, false);
    DrawPicture(painter, frame);
    painter.restore();
}

void Plot::DrawPicture(QPainter& painter, int frame)
{
    DrawBackground(painter);
    ClipToFrame(painter);
    DrawPins(painter);
    if (DrawnWhole()) {
        for (int i = 0; i < m_curveCount; ++i) {
            const PlotCurve& c = m_curves[static_cast<std::size_t>(i)];
            DrawPolyline(painter, *c.series, 0, c.series->Count() - 1, c.colour, kPenWidth);
        }
        if (m_capsPeak && !m_zoom)
            DrawPeakMarks(painter);
        DrawBand(painter);
        DrawMeasuredPoints(painter);
        DrawOverlay(painter);
        DrawHandPoints(painter);
        DrawDriveMarker(painter);
        return;
    }
    // Under the curves, which they must not hide.
    DrawTimeMarks(painter);
    // The first curve, the motion itself, on top of its parts.
    for (int i = m_curveCount - 1; i >= 0; --i) {
        const PlotCurve& c = m_curves[static_cast<std::size_t>(i)];
        if (i == 0 && m_fadingBands > 1)
            DrawFadingCurve(painter, c, frame);
        else
            DrawPolyline(painter, *c.series, 0, LastIndex(*c.series, frame) - 1, c.colour, kPenWidth);
    }
    DrawNewestSegments(painter, frame);
    DrawOverlay(painter);
}

void Plot::DrawStep(QImage& target, int fromFrame, int toFrame)
{
    if (toFrame < fromFrame) {
        Draw(target, toFrame);
        return;
    }
    // A characteristic is complete from the first picture on.
    if (DrawnWhole() || !BeginDrawing(target))
        return;
    // Every band of a fading trail moves on with the frame.
    if (m_fadingBands > 1) {
        Draw(target, toFrame);
        return;
    }
    UpdateScales(LogicalSize(target), true);
    QPainter painter(&target);
    ClipToFrame(painter);
    // Frames the interface could not keep up with join the history in one
    // line each, as a full redraw would draw them.
    for (int i = m_curveCount - 1; i >= 0; --i) {
        const PlotCurve& c = m_curves[static_cast<std::size_t>(i)];
        const int begin = LastIndex(*c.series, fromFrame);
        const int end = LastIndex(*c.series, toFrame) - 1;
        if (end > begin)
            DrawPolyline(painter, *c.series, begin, end, c.colour, kPenWidth);
    }
    DrawNewestSegments(painter, toFrame);
}

void Plot::Prepare(QSize size)
{
    if (m_curveCount > 0 && !size.isEmpty())
        UpdateScales(size, false);
}

void Plot::UpdateScales(QSize pane, bool frameStep)
{
    m_pane = pane;
    ScaleSource source{pane.width(), pane.height()};
    for (int i = 0; i < m_curveCount; ++i) {
        source.data[static_cast<std::size_t>(i)] = m_curves[static_cast<std::size_t>(i)].series->Data();
        source.counts[static_cast<std::size_t>(i)] = m_curves[static_cast<std::size_t>(i)].series->Count();
    }
    if (frameStep && !m_stale && source == m_scaleSource)
        return;

    // The scale spans every curve drawn, not the first alone: the parts of a
    // driven motion can swing far wider than the motion itself.
    std::vector<const Series*> extent;
    for (int i = 0; i < m_curveCount; ++i) {
        const Series* series = m_curves[static_cast<std::size_t>(i)].series;
        if (i == 0 || !series->Empty())
            extent.push_back(series);
    }
    // A pin's characteristic may run much farther in ω than the run's (a
    // phase response ends where it nears −π, far out for a heavy damping):
    // the frequency axis stays the run's, and the pins count for the values.
    std::vector<const Series*> pins;
    for (const PinnedCurve& pin : m_pins)
        if (!pin.series->Empty())
            (m_style == PlotStyle::Characteristic ? pins : extent).push_back(pin.series);
    Series measured;
    std::vector<double> alsoX;
    for (const MeasuredPoint& p : m_measured) {
        if (p.growing)
            alsoX.push_back(p.x);
        else
            measured.Append(p.x, p.y);
    }
    for (const OverlayPoint& p : m_overlay) {
        measured.Append(p.x, p.y + p.error);
        measured.Append(p.x, p.y - p.error);
    }
    for (const HandPoint& p : m_hand)
        measured.Append(p.x, p.y);
    if (m_span) {
        measured.Append(m_span->xMin, m_span->yMin);
        measured.Append(m_span->xMax, m_span->yMax);
    }
    if (!measured.Empty())
        extent.push_back(&measured);
    // The dot whole inside the frame, not halved by its edge.
    if (m_marker && m_style == PlotStyle::Characteristic)
        alsoX.push_back(m_marker->point.first * 1.03);
    if (m_style == PlotStyle::Characteristic)
        for (const HandPoint& p : m_hand)
            alsoX.push_back(p.x * 1.03);

    ScaleOptions options;
    options.square = m_style == PlotStyle::PhasePortrait;
    options.capPeak = m_capsPeak && m_style == PlotStyle::Characteristic;
    options.alsoX = alsoX;
    options.valuesWithinX = pins;
    // A run's last sample lies up to a step past its end; the time axis ends
    // at the end's tick.
    const Series& first = *m_curves[0].series;
    if (m_style == PlotStyle::Oscillogram && first.Count() >= 2)
        options.xEndSlack = first[static_cast<std::size_t>(first.Count() - 1)].first -
                            first[static_cast<std::size_t>(first.Count() - 2)].first;
    ComputeScales(extent, options, m_fullX, m_fullY);
    if (m_fixedX && m_fixedX->second > m_fixedX->first)
        m_fullX = ScaleWindow(m_fixedX->first, m_fixedX->second);
    m_x = m_zoom ? ScaleWindow(m_zoom->xMin, m_zoom->xMax) : m_fullX;
    m_y = m_zoom ? ScaleWindow(m_zoom->yMin, m_zoom->yMax) : m_fullY;

    if (pane != m_fontsPane) {
        m_fonts = FontsForPane(pane);
        m_fontsPane = pane;
    }
    LayOut(pane);
    if (m_style == PlotStyle::ComplexPlane && !m_zoom) {
        // The labels of the widened axis may need other room, which changes
        // the frame once more.
        const AxisScale baseX = m_fullX;
        const AxisScale baseY = m_fullY;
        MakeScalesEqual();
        LayOut(pane);
        m_fullX = baseX;
        m_fullY = baseY;
        MakeScalesEqual();
    }
    m_scaleSource = source;
    m_stale = false;
    IndexScreenPoints();
}

void Plot::LayOut(QSize pane)
{
    LayoutTexts texts{m_title, m_shortTitle, m_warning, m_note, m_xName, m_yName,
                      WidestLabel(m_y, QFontMetrics(m_fonts.label)) + kYLabelGap, m_legend};
    const bool equal = m_style == PlotStyle::PhasePortrait || m_style == PlotStyle::ComplexPlane;
    m_layout = LayOutPlot(pane, m_fonts, texts, m_style == PlotStyle::PhasePortrait, equal);
}

// Widens the narrower of the whole data's ranges about its middle until a
// unit takes as many pixels across as up.
void Plot::MakeScalesEqual()
{
    const QRect& inner = m_layout.inner;
    const double width = std::max(1, inner.right() - inner.left());
    const double height = std::max(1, inner.bottom() - inner.top());
    const double perPixel = std::max((m_fullX.realLastTick - m_fullX.realFirstTick) / width,
                                     (m_fullY.realLastTick - m_fullY.realFirstTick) / height);
    if (!(perPixel > 0.0) || !std::isfinite(perPixel))
        return;
    const double cx = 0.5 * (m_fullX.realFirstTick + m_fullX.realLastTick);
    const double cy = 0.5 * (m_fullY.realFirstTick + m_fullY.realLastTick);
    m_fullX = ScaleWindow(cx - 0.5 * perPixel * width, cx + 0.5 * perPixel * width);
    m_fullY = ScaleWindow(cy - 0.5 * perPixel * height, cy + 0.5 * perPixel * height);
    ShareStep(m_fullX, m_fullY);
    m_x = m_fullX;
    m_y = m_fullY;
}

void Plot::Clear(QImage& target) { target.fill(Qt::white); }

void Plot::DrawBackground(QPainter& painter)
{
    const QSize size = m_pane;
    painter.fillRect(0, 0, size.width(), size.height(), Qt::white);
    const QRect frame = Frame();
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame.left(), frame.top(), frame.right() - frame.left(), frame.bottom() - frame.top());
    DrawGridAndAxes(painter);
    DrawTexts(painter);
    DrawLegend(painter);
}

void Plot::DrawGridAndAxes(QPainter& painter)
{
    const QRect frame = Frame();
    const QRect& inner = m_layout.inner;
    const QFontMetrics metrics(m_fonts.label);
    painter.setFont(m_fonts.label);

    // Labels far enough apart not to touch, all with the decimals of the
    // labelled step.
    const double xPerStep = inner.width() * m_x.realStep / std::max(1e-300, m_x.realLastTick - m_x.realFirstTick);
    const int xEvery = LabelEvery(m_x.step, (WidestLabel(m_x, metrics) + 12) / std::max(1e-9, xPerStep));
    const int xDecimals = LabelDecimals(m_x.step * xEvery);
    ForEachTick(m_x, [&](double v) {
        const int px = MapTickToPixel(m_x, v, inner.left(), inner.right());
        painter.setPen(DottedPen());
        painter.drawLine(px, frame.bottom(), px, frame.top());
        if (IsLabelledTick(v, m_x.step, xEvery)) {
            painter.setPen(Qt::black);
            DrawTextAt(painter, px, frame.bottom() + 2 + metrics.ascent(),
                       QString::fromStdString(FormatTickLabel(v, m_x, xDecimals)), TextAlign::Center);
        }
    });

    const double yPerStep = inner.height() * m_y.realStep / std::max(1e-300, m_y.realLastTick - m_y.realFirstTick);
    const int yEvery = LabelEvery(m_y.step, (metrics.height() + 2) / std::max(1e-9, yPerStep));
    const int yDecimals = LabelDecimals(m_y.step * yEvery);
    ForEachTick(m_y, [&](double v) {
        const int py = MapTickToPixel(m_y, v, inner.bottom(), inner.top());
        painter.setPen(DottedPen());
        painter.drawLine(frame.left(), py, frame.right(), py);
        if (IsLabelledTick(v, m_y.step, yEvery)) {
            painter.setPen(Qt::black);
            DrawTextAt(painter, frame.left() - kYLabelGap, py + (metrics.ascent() - metrics.descent()) / 2,
                       QString::fromStdString(FormatTickLabel(v, m_y, yDecimals)), TextAlign::Right);
        }
    });

    // The axes through the origin; a window away from it keeps them on the
    // frame's edges.
    const QPoint origin = ToPixel(0.0, 0.0);
    const int px0 = std::clamp(origin.x(), frame.left(), frame.right());
    const int py0 = std::clamp(origin.y(), frame.top(), frame.bottom());
    StrokeLine(painter, QPoint(px0, frame.bottom()), QPoint(px0, frame.top()), 2, Qt::black);
    StrokeLine(painter, QPoint(px0, frame.top()), QPoint(px0 + 3, frame.top() + 12), 2, Qt::black);
    StrokeLine(painter, QPoint(px0, frame.top()), QPoint(px0 - 4, frame.top() + 12), 2, Qt::black);
    StrokeLine(painter, QPoint(frame.left(), py0), QPoint(frame.right(), py0), 2, Qt::black);
    StrokeLine(painter, QPoint(frame.right(), py0), QPoint(frame.right() - 12, py0 + 3), 2, Qt::black);
    StrokeLine(painter, QPoint(frame.right(), py0), QPoint(frame.right() - 12, py0 - 4), 2, Qt::black);

    // The names at the arrows' ends: the vertical one above the frame, the
    // horizontal one right of it, sitting on its axis.
    const int width = m_pane.width();
    const int yNameX = std::clamp(px0 + 6, 0, std::max(0, width - metrics.horizontalAdvance(m_yName) - 2));
    DrawTextAt(painter, yNameX, m_layout.yNameBaseline, m_yName, TextAlign::Left);
    const int xNameBaseline = std::max(py0 - 3, frame.top() + metrics.ascent());
    DrawTextAt(painter, frame.right() + 4, xNameBaseline, m_xName, TextAlign::Left);
}

void Plot::DrawTexts(QPainter& painter)
{
    const int centre = m_pane.width() / 2;
    painter.setPen(Qt::black);
    painter.setFont(m_layout.titleFont);
    int baseline = m_layout.titleBaseline;
    for (const QString& line : m_layout.titleLines) {
        DrawTextAt(painter, centre, baseline, line, TextAlign::Center);
        baseline += m_layout.titleLineHeight;
    }
    painter.setFont(m_fonts.label);
    painter.setPen(kWarning);
    baseline = m_layout.warningBaseline;
    for (const QString& line : m_layout.warningLines) {
        DrawTextAt(painter, centre, baseline, line, TextAlign::Center);
        baseline += m_fonts.labelHeight;
    }
    painter.setPen(Qt::black);
    baseline = m_layout.noteBaseline;
    for (const QString& line : m_layout.noteLines) {
        DrawTextAt(painter, centre, baseline, line, TextAlign::Center);
        baseline += m_fonts.labelHeight;
    }
}

void Plot::DrawLegend(QPainter& painter)
{
    const QFontMetrics metrics(m_fonts.label);
    painter.setFont(m_fonts.label);
    for (std::size_t i = 0; i < m_legend.size() && i < m_layout.legendPlaces.size(); ++i) {
        const LegendItem& item = m_legend[i];
        const QPoint at = m_layout.legendPlaces[i];
        switch (item.swatch) {
        case LegendItem::Swatch::Line: StrokeLine(painter, at, at + QPoint(20, 0), kPenWidth, item.colour); break;
        case LegendItem::Swatch::ThinLine:
            StrokeLine(painter, at, at + QPoint(20, 0), kPinPenWidth, item.colour);
            break;
        case LegendItem::Swatch::Dot: DrawDot(painter, at + QPoint(10, 0), 3, item.colour); break;
        case LegendItem::Swatch::Square:
            painter.setPen(QPen(item.colour, 1));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(QRect(at + QPoint(6, -4), QSize(8, 8)));
            break;
        case LegendItem::Swatch::Ring:
        case LegendItem::Swatch::DashedRing: {
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing);
            QPen pen(item.colour, 2);
            if (item.swatch == LegendItem::Swatch::DashedRing)
                pen.setDashPattern({2.0, 1.5});
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(QPointF(at + QPoint(10, 0)), kHandRadius, kHandRadius);
            painter.restore();
            break;
        }
        }
        painter.setPen(Qt::black);
        DrawTextAt(painter, at.x() + 25, at.y() + (metrics.ascent() - metrics.descent()) / 2, item.text,
                   TextAlign::Left);
    }
}

void Plot::DrawPins(QPainter& painter)
{
    for (const PinnedCurve& pin : m_pins)
        DrawPolyline(painter, *pin.series, 0, pin.series->Count() - 1, pin.colour, kPinPenWidth);
}

// Where the first curve rises out of the window's top, an arrow half-way
// between the points where it leaves and comes back: the curve goes on.
void Plot::DrawPeakMarks(QPainter& painter)
{
    const Series& s = *m_curves[0].series;
    const double top = m_y.realLastTick;
    double leftAt = std::numeric_limits<double>::quiet_NaN();
    const SeriesPoint* before = nullptr;
    for (int i = 0; i < s.Count(); ++i) {
        const SeriesPoint& p = s[static_cast<std::size_t>(i)];
        if (!IsFinite(p))
            continue;
        const bool above = p.second > top;
        const bool wasAbove = before && before->second > top;
        if (above != wasAbove) {
            // Where the segment crosses the top; the curve's start counts as a crossing.
            const double x = before ? before->first + (top - before->second) / (p.second - before->second) *
                                                          (p.first - before->first)
                                    : p.first;
            if (above) {
                leftAt = x;
            } else if (std::isfinite(leftAt)) {
                DrawUpArrow(painter, ToPixel(0.5 * (leftAt + x), 0.0).x(), m_curves[0].colour);
                leftAt = std::numeric_limits<double>::quiet_NaN();
            }
        }
        before = &p;
    }
    if (std::isfinite(leftAt) && before)
        DrawUpArrow(painter, ToPixel(0.5 * (leftAt + before->first), 0.0).x(), m_curves[0].colour);
}

void Plot::DrawMeasuredPoints(QPainter& painter)
{
    for (const MeasuredPoint& p : m_measured) {
        const QPoint pixel = ToPixel(p.x, p.y);
        if (p.growing || pixel.y() < TopPixel())
            DrawUpArrow(painter, pixel.x(), kMeasured);
        else
            DrawDot(painter, pixel, kDotRadius, kMeasured);
    }
}

void Plot::DrawOverlay(QPainter& painter)
{
    const int half = kDotRadius + 1;
    painter.setBrush(Qt::NoBrush);
    // A white edge keeps the square apart from a curve of any colour.
    for (const auto& [colour, width] : {std::pair{QColor(Qt::white), 3}, std::pair{kOverlay, 1}}) {
        painter.setPen(QPen(colour, width));
        for (const OverlayPoint& p : m_overlay) {
            if (!std::isfinite(p.x) || !std::isfinite(p.y))
                continue;
            const QPoint pixel = ToPixel(p.x, p.y);
            if (p.error > 0.0) {
                const int low = ToPixel(p.x, p.y - p.error).y(), high = ToPixel(p.x, p.y + p.error).y();
                painter.drawLine(pixel.x(), low, pixel.x(), pixel.y() + half);
                painter.drawLine(pixel.x(), pixel.y() - half, pixel.x(), high);
                painter.drawLine(pixel.x() - half, low, pixel.x() + half, low);
                painter.drawLine(pixel.x() - half, high, pixel.x() + half, high);
            }
            painter.drawRect(QRect(pixel.x() - half, pixel.y() - half, 2 * half, 2 * half));
        }
    }
}

void Plot::DrawHandPoints(QPainter& painter)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    // The early ones first: a settled point at the same place stays on top.
    for (const bool settled : {false, true})
        for (const HandPoint& p : m_hand) {
            if (p.settled != settled || !std::isfinite(p.x) || !std::isfinite(p.y))
                continue;
            const QPoint pixel = ToPixel(p.x, p.y);
            // Above a capped peak: the arrow says where it went.
            if (pixel.y() < TopPixel()) {
                DrawUpArrow(painter, pixel.x(), settled ? kHand : kHandEarly);
                painter.setBrush(Qt::NoBrush);
                continue;
            }
            const QPointF at(pixel);
            // A white rim parts the ring from the curve it sits on.
            painter.setPen(QPen(Qt::white, 4));
            painter.drawEllipse(at, kHandRadius, kHandRadius);
            QPen pen(settled ? kHand : kHandEarly, 2, settled ? Qt::SolidLine : Qt::DashLine);
            if (!settled)
                pen.setDashPattern({2.0, 1.5});
            painter.setPen(pen);
            painter.drawEllipse(at, kHandRadius, kHandRadius);
        }
    painter.restore();
}

// Each label right of its line, or left where the frame ends; a label that
// would touch one already placed goes a row lower, and past the last row it
// is left out: the line stays and the read-out of the time still names it.
void Plot::DrawTimeMarks(QPainter& painter)
{
    m_markLabels.assign(m_marks.size(), QRect());
    if (m_marks.empty())
        return;
    const QRect& inner = m_layout.inner;
    const QRect frame = Frame();
    painter.save();
    QPen pen(kTimeMark, 1, Qt::SolidLine);
    pen.setCosmetic(true);
    painter.setPen(pen);
    std::vector<int> xs(m_marks.size(), std::numeric_limits<int>::min());
    for (std::size_t i = 0; i < m_marks.size(); ++i) {
        const double x = m_marks[i].x;
        if (!std::isfinite(x) || x < m_x.realFirstTick || x > m_x.realLastTick)
            continue;
        xs[i] = ToPixel(x, 0.0).x();
        painter.drawLine(xs[i], frame.top() + 1, xs[i], frame.bottom() - 1);
    }
    painter.setFont(m_fonts.label);
    const QFontMetrics metrics(m_fonts.label);
    const int rowHeight = metrics.height();
    constexpr int kRows = 3;
    // The axis's arrowhead and name sit at the top left.
    const int top = frame.top() + 2;
    std::vector<QRect> placed;
    // The newest first: it is the one the student has just turned.
    for (std::size_t k = m_marks.size(); k-- > 0;) {
        if (xs[k] == std::numeric_limits<int>::min() || m_marks[k].label.isEmpty())
            continue;
        const int width = metrics.horizontalAdvance(m_marks[k].label) + 6;
        int left = xs[k] + 2;
        if (left + width > inner.right())
            left = xs[k] - 2 - width;
        left = std::max(left, frame.left() + 2);
        for (int row = 0; row < kRows; ++row) {
            const QRect box(left, top + row * rowHeight, width, rowHeight);
            if (std::any_of(placed.begin(), placed.end(), [&](const QRect& r) { return r.intersects(box.adjusted(-2, 0, 2, 0)); }))
                continue;
            placed.push_back(box);
            m_markLabels[k] = box;
            break;
        }
    }
    for (std::size_t k = 0; k < m_marks.size(); ++k) {
        const QRect& box = m_markLabels[k];
        if (box.isNull())
            continue;
        // Over the curves' white, readable wherever they pass.
        painter.fillRect(box, QColor(255, 255, 255, 215));
        painter.setPen(kTimeMark);
        DrawTextAt(painter, box.left() + 3, box.top() + metrics.ascent(), m_marks[k].label, TextAlign::Left);
    }
    painter.restore();
}

// Older parts lighter: the band boundaries move with the frame, so the
// newest stretch is always the darkest, whatever the trail's length.
void Plot::DrawFadingCurve(QPainter& painter, const PlotCurve& curve, int frame)
{
    const int last = LastIndex(*curve.series, frame) - 1;
    if (last < 1)
        return;
    const int bands = m_fadingBands;
    for (int b = 0; b < bands; ++b) {
        const int begin = static_cast<int>(static_cast<long long>(last) * b / bands);
        const int end = static_cast<int>(static_cast<long long>(last) * (b + 1) / bands);
        const double weight = 0.15 + 0.85 * (b + 1) / bands;
        DrawPolyline(painter, *curve.series, begin, end, Faded(curve.colour, weight), kPenWidth);
    }
}

void Plot::DrawDriveMarker(QPainter& painter)
{
    if (!m_marker)
        return;
    const SeriesPoint& m = m_marker->point;
    if (std::isnan(m.first) || std::isnan(m.second))
        return;
    if (m_style == PlotStyle::ComplexPlane) {
        if (!IsFinite(m))
            return;
        StrokeLine(painter, ToPixel(0.0, 0.0), ToPixel(m.first, m.second), 2, kMarker);
        DrawDot(painter, ToPixel(m.first, m.second), kDotRadius, kMarker);
        return;
    }
    if (!std::isfinite(m.first))
        return;
    QPoint pixel = ToPixel(m.first, std::isfinite(m.second) ? m.second : 0.0);
    if (m.second > m_y.realLastTick) {
        pixel.setY(TopPixel() + kDotRadius + 1);
        DrawUpArrow(painter, pixel.x(), kMarker);
    }
    DrawDot(painter, pixel, kDotRadius, kMarker);
}

void Plot::DrawBand(QPainter& painter)
{
    if (!m_band || !std::isfinite(m_band->lower) || !std::isfinite(m_band->upper) || !std::isfinite(m_band->level))
        return;
    const QPoint left = ToPixel(m_band->lower, m_band->level);
    const QPoint right = ToPixel(m_band->upper, m_band->level);
    const int bottom = m_layout.inner.bottom();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(kBand, 1.0, Qt::DashLine);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.drawLine(left, right);
    painter.drawLine(left, QPoint(left.x(), bottom));
    painter.drawLine(right, QPoint(right.x(), bottom));
    if (!m_band->label.isEmpty()) {
        painter.setFont(m_fonts.label);
        const QFontMetrics metrics(m_fonts.label);
        const int x = (left.x() + right.x()) / 2;
        DrawTextAt(painter, x, left.y() - metrics.descent() - 2, m_band->label, TextAlign::Center);
    }
    painter.restore();
}

void Plot::DrawCurrentState(QPainter& painter) const
{
    if (!m_current || !IsFinite(*m_current) || m_curveCount == 0)
        return;
    // A state beyond the window (a swing growing at resonance) stays on its
    // edge, where the student still sees it move.
    const QRect& inner = m_layout.inner;
    const QPoint at = ToPixel(m_current->first, m_current->second);
    const QPoint p(std::clamp(at.x(), inner.left(), inner.right()), std::clamp(at.y(), inner.top(), inner.bottom()));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(m_layout.frame.adjusted(1, 1, -1, -1));
    if (m_style == PlotStyle::PhasePortrait) {
        // A white rim parts it from the curve it sits on.
        painter.setPen(QPen(Qt::white, 2));
        painter.setBrush(kCurrent);
        painter.drawEllipse(QPointF(p), 5.0, 5.0);
    } else {
        // Open, so that the drive frequency's dot shows through once the
        // motion has settled onto it.
        painter.setPen(QPen(kCurrent, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPointF(p), 6.0, 6.0);
    }
    painter.restore();
}

void Plot::DrawNewestSegments(QPainter& painter, int frame)
{
    for (int i = m_curveCount - 1; i >= 0; --i) {
        const PlotCurve& c = m_curves[static_cast<std::size_t>(i)];
        const Series& s = *c.series;
        const int n = LastIndex(s, frame);
        if (n < 1 || !IsFinite(s[n - 1]) || !IsFinite(s[n]))
            continue;
        StrokeLine(painter, ToPixel(s[n - 1].first, s[n - 1].second), ToPixel(s[n].first, s[n].second), kPenWidth,
                   c.colour);
    }
}

// Points beginIndex .. endIndex joined in order; an undefined point breaks the line.
// A long run puts hundreds of consecutive samples on one pixel column, where
// they can only draw a vertical stroke from their lowest to their highest
// pixel: each such run is reduced to its first, lowest, highest and last
// point, which covers the same pixels.
void Plot::DrawPolyline(QPainter& painter, const Series& series, int beginIndex, int endIndex, const QColor& colour,
                        int width)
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
    // SVG, PDF and print take a curve as one path of the pen's width: vector
    // lines, not strokes side by side.
    const bool vector = painter.paintEngine() && painter.paintEngine()->type() != QPaintEngine::Raster;
    auto flush = [&] {
        closeRun();
        if (vector && line.size() > 1) {
            QPainterPath path(line[0]);
            for (qsizetype i = 1; i < line.size(); ++i)
                path.lineTo(line[i]);
            painter.strokePath(path, QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            line.clear();
            return;
        }
        // A run that never leaves its pixel still shows as a dot.
        if (line.size() == 1)
            StrokeLine(painter, line[0], line[0], width, colour);
        else if (!line.isEmpty())
            StrokePolyline(painter, line, width, colour);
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

// A shaft down from the frame's top with its head against the top.
void Plot::DrawUpArrow(QPainter& painter, int x, const QColor& colour)
{
    const int top = TopPixel() + 2;
    StrokeLine(painter, QPoint(x, top + 4), QPoint(x, top + kArrowLength), 2, colour);
    QPolygon head;
    head << QPoint(x, top) << QPoint(x - 5, top + 8) << QPoint(x + 6, top + 8);
    painter.setPen(QPen(colour, 1));
    painter.setBrush(colour);
    painter.drawPolygon(head);
    painter.setBrush(Qt::NoBrush);
}

void Plot::DrawDot(QPainter& painter, QPoint p, int radius, const QColor& colour)
{
    painter.setPen(QPen(colour, 1));
    painter.setBrush(colour);
    painter.drawEllipse(p, radius, radius);
    painter.setBrush(Qt::NoBrush);
}

} // namespace resotron
