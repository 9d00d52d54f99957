/*
 * Fits a single-mass response to a measured resonance curve and shows the result. The dialog's
 * constructor runs FitResponse once on its own copy of the curve, keeps the fit inside that copy,
 * and fills a status line and a value table from it. ResponsePlot then draws that copy and its fit
 * through pointers to the dialog's member. The plot places the amplitude, and the phase when there
 * are phases, in one or two Frames, and repaints whenever Show is called. ResponseFitRows turns a
 * fit into the labelled rows of the table.
 */
#include "forms/response_fit_dialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/number_format.h"
#include "core/oscillator.h"
#include "translations/interface_language.h"

namespace resotron {

namespace {
// Every number on the plot and in the table goes through here with "." passed to ShownNumber.
QString Shown(double value) { return QString::fromStdString(ShownNumber(value, ".")); }

// A frame with its value range, mapping values to pixels.
struct Frame {
    QRectF rect;
    double x0, x1, y0, y1;
    // Linear maps with y inverted, so y0 sits on the bottom edge. For example, with x0=0, x1=10
    // and a width of 200, x=5 lands at left+100. The caller must ensure x1≠x0 and y1≠y0.
    double X(double x) const { return rect.left() + (x - x0) / (x1 - x0) * rect.width(); }
    double Y(double y) const { return rect.bottom() - (y - y0) / (y1 - y0) * rect.height(); }
};

// Draws a grey border and puts y1 and y0 right-aligned in a labelWidth column left of the frame,
// each centred on its edge. The name goes inside the frame's top-left corner.
void DrawFrame(QPainter& painter, const Frame& f, const QFontMetrics& metrics, int labelWidth, const QString& name)
{
    painter.setPen(QColor(160, 160, 160));
    painter.drawRect(f.rect);
    painter.setPen(Qt::black);
    const int h = metrics.height();
    painter.drawText(QRectF(f.rect.left() - labelWidth - 6, f.rect.top() - h / 2.0, labelWidth, h), Qt::AlignRight,
                     Shown(f.y1));
    painter.drawText(QRectF(f.rect.left() - labelWidth - 6, f.rect.bottom() - h / 2.0, labelWidth, h),
                     Qt::AlignRight, Shown(f.y0));
    painter.drawText(QRectF(f.rect.left() + 4, f.rect.top() + 2, f.rect.width() - 8, h), Qt::AlignLeft, name);
}
} // namespace

ResponsePlot::ResponsePlot(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(480, 260);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

// Only stores the pointers and schedules a repaint, so both objects must outlive their use here.
void ResponsePlot::Show(const MeasuredCurve* curve, const ResponseFit* fit)
{
    m_curve = curve;
    m_fit = fit;
    update();
}

void ResponsePlot::paintEvent(QPaintEvent*)
{
    if (!m_curve)
        return;
    const MeasuredCurve& c = *m_curve;
    // Only finite points set the range, and the top includes each point's error bar so the bars
    // fit. A non-empty uncertainty list is indexed alongside the frequencies.
    const bool errors = !c.uncertainties.empty();
    const std::vector<double> phases = PhasesAsArgument(c.phases);
    double w0 = INFINITY, w1 = -INFINITY, top = 0.0;
    for (std::size_t i = 0; i < c.frequencies.size(); ++i) {
        const double w = c.frequencies[i], a = c.amplitudes[i];
        if (!std::isfinite(w) || !std::isfinite(a))
            continue;
        w0 = std::min(w0, w);
        w1 = std::max(w1, w);
        top = std::max(top, a + (errors && std::isfinite(c.uncertainties[i]) ? c.uncertainties[i] : 0.0));
    }
    // With fewer than two distinct finite frequencies, for example a single point where w0 equals
    // w1, nothing is drawn.
    if (!(w1 > w0))
        return;
    // The axis from zero: a resonance curve is read against it.
    w0 = std::min(w0, 0.0);
    // When the fitted ω₀ lies inside the range, the top is raised 2% above the fit at ω₀ so the
    // fitted peak is not cut off.
    if (m_fit && m_fit->naturalFrequency.value > w0 && m_fit->naturalFrequency.value < w1)
        top = std::max(top, FittedAmplitude(*m_fit, m_fit->naturalFrequency.value) * 1.02);
    // If every amplitude is zero, top becomes 1 so that Y never divides by zero.
    if (!(top > 0.0))
        top = 1.0;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics(font());
    const int margin = metrics.height();
    // The label column fits the widest of the top value, the phase frame's lower label, and "0".
    const int labels = std::max({metrics.horizontalAdvance(Shown(top)), metrics.horizontalAdvance(Shown(-3.14)),
                                 metrics.horizontalAdvance(QStringLiteral("0"))});
    const QRect all = rect().adjusted(labels + 10, margin, -margin, -margin * 2);
    const bool withPhase = !phases.empty();
    // The phase frame takes a third of the height, and the amplitude frame takes the rest less a
    // two-margin gap. For example, a height of 300 with a margin of 20 gives a phase of 100 and an
    // amplitude of 300−100−40=160.
    const int phaseHeight = withPhase ? all.height() / 3 : 0;
    // Two labels' height between the frames: the amplitude's zero and the
    // phase's stand apart.
    Frame amplitude{QRectF(all.left(), all.top(), all.width(), all.height() - (withPhase ? phaseHeight + 2 * margin : 0)),
                    w0, w1, 0.0, top};
    DrawFrame(painter, amplitude, metrics, labels, tr("амплитуда"));
    std::optional<Frame> phase;
    if (withPhase) {
        phase = Frame{QRectF(all.left(), all.bottom() - phaseHeight, all.width(), phaseHeight), w0, w1,
                      -std::numbers::pi, 0.0};
        DrawFrame(painter, *phase, metrics, labels, tr("фаза, рад"));
    }
    painter.setPen(Qt::black);
    // Only the two ends of the frequency axis are labelled, and the unit goes on the right end.
    painter.drawText(QRectF(all.left(), all.bottom() + 2, 200, margin), Qt::AlignLeft, Shown(w0));
    painter.drawText(QRectF(all.right() - 200, all.bottom() + 2, 200, margin), Qt::AlignRight,
                     tr("%1 рад/с").arg(Shown(w1)));

    if (m_fit) {
        const Oscillator fitted =
            SingleMassOscillator(m_fit->naturalFrequency.value, m_fit->dampingFactor.value, m_fit->scale.value);
        QPainterPath magnitude, argument;
        // Two samples per pixel of width, with at least 2 samples.
        const int steps = std::max(2, int(all.width()) * 2);
        for (int i = 0; i <= steps; ++i) {
            // Because w0 is at most 0, the lowest samples are raised to a tiny positive fraction
            // of the span, so the model is never evaluated at zero or at a negative frequency.
            const double w = std::max(w0 + (w1 - w0) * i / steps, 1e-9 * (w1 - w0));
            // The magnitude is capped at twice the top so a sharp peak keeps its path coordinates
            // bounded. The clip below hides whatever goes above the frame.
            const QPointF a(amplitude.X(w), amplitude.Y(std::min(fitted.Magnitude(w), 2.0 * top)));
            i == 0 ? magnitude.moveTo(a) : magnitude.lineTo(a);
            if (phase) {
                const QPointF p(phase->X(w), phase->Y(fitted.Phase(w)));
                i == 0 ? argument.moveTo(p) : argument.lineTo(p);
            }
        }
        // The clip applies only to the amplitude path; restore removes it before the phase curve
        // and the points are drawn.
        painter.save();
        painter.setClipRect(amplitude.rect);
        painter.setPen(QPen(QColor(210, 30, 30, 220), 1.5));
        painter.drawPath(magnitude);
        painter.restore();
        if (phase) {
            painter.setPen(QPen(QColor(210, 30, 30, 220), 1.5));
            painter.drawPath(argument);
        }
    }
    // The points on top, hollow squares with their error bars.
    const double half = std::max(3.0, metrics.height() * 0.22);
    painter.setBrush(Qt::NoBrush);
    for (std::size_t i = 0; i < c.frequencies.size(); ++i) {
        const double w = c.frequencies[i], a = c.amplitudes[i];
        if (!std::isfinite(w) || !std::isfinite(a))
            continue;
        const QPointF point(amplitude.X(w), amplitude.Y(a));
        painter.setPen(QPen(QColor(30, 30, 30), 1.2));
        if (errors && std::isfinite(c.uncertainties[i])) {
            const double s = c.uncertainties[i];
            // The lower end of an error bar stops at zero amplitude.
            const double low = amplitude.Y(std::max(a - s, 0.0)), high = amplitude.Y(a + s);
            painter.drawLine(QPointF(point.x(), low), QPointF(point.x(), high));
            painter.drawLine(QPointF(point.x() - half, low), QPointF(point.x() + half, low));
            painter.drawLine(QPointF(point.x() - half, high), QPointF(point.x() + half, high));
        }
        painter.drawRect(QRectF(point.x() - half, point.y() - half, 2 * half, 2 * half));
        // A phase marker is drawn only where that point's phase is finite.
        if (phase && std::isfinite(phases[i]))
            painter.drawRect(QRectF(phase->X(w) - half, phase->Y(phases[i]) - half, 2 * half, 2 * half));
    }
}

// Rows use the dialog's translation context, so they share its translations wherever they are
// shown.
std::vector<FitRow> ResponseFitRows(const ResponseFit& f)
{
    return {
        {QCoreApplication::translate("resotron::ResponseFitDialog", "Собственная частота ω₀, рад/с"), f.naturalFrequency},
        {QCoreApplication::translate("resotron::ResponseFitDialog", "Коэффициент затухания δ, 1/с"), f.dampingFactor},
        {QCoreApplication::translate("resotron::ResponseFitDialog", "Добротность Q"), f.qualityFactor},
        {QCoreApplication::translate("resotron::ResponseFitDialog", "Амплитуда силы на единицу массы F₀/m"), f.scale},
    };
}

ResponseFitDialog::ResponseFitDialog(MeasuredCurve curve, const QString& name, QWidget* parent)
    : QDialog(parent), m_curve(std::move(curve)), m_values(new QTableWidget(this)), m_status(new QLabel(this)),
      m_plot(new ResponsePlot(this))
{
    setWindowTitle(tr("Подгонка резонансной кривой: %1").arg(name));
    // When the fit fails, m_curve.fit keeps its default value and the plot is given a null fit, so
    // it draws only the points.
    const ResponseFitResult result =
        FitResponse({m_curve.frequencies, m_curve.amplitudes, m_curve.uncertainties, m_curve.phases});
    m_hasFit = result.fit.has_value();
    if (m_hasFit)
        m_curve.fit = *result.fit;
    // The problem's text is kept only on failure, and the status line shows it in place of the fit
    // summary.
    m_problem = m_hasFit ? QString() : QString::fromStdString(result.problem.Text(TranslatedText));
    m_status->setWordWrap(true);
    // On success, the status line shows the point count and the RMS of the residuals, noting when
    // uncertainties weighted the fit.
    m_status->setText(m_hasFit ? (m_curve.uncertainties.empty()
                                      ? tr("Точек: %1, СКО остатков: %2").arg(m_curve.fit.points).arg(Shown(m_curve.fit.rms))
                                      : tr("Точек: %1, СКО остатков: %2; погрешности из столбца погрешностей")
                                            .arg(m_curve.fit.points)
                                            .arg(Shown(m_curve.fit.rms)))
                               : m_problem);
    m_values->setColumnCount(3);
    m_values->setHorizontalHeaderLabels({tr("Величина"), tr("Значение"), tr("Погрешность")});
    m_values->verticalHeader()->hide();
    m_values->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_values->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    if (m_hasFit) {
        const std::vector<FitRow> rows = ResponseFitRows(m_curve.fit);
        // The table gets rows only when there is a fit; otherwise it shows just its headers.
        m_values->setRowCount(int(rows.size()));
        for (int r = 0; r < int(rows.size()); ++r) {
            const FitRow& row = rows[std::size_t(r)];
            m_values->setItem(r, 0, new QTableWidgetItem(row.name));
            m_values->setItem(r, 1, new QTableWidgetItem(Shown(row.value.value)));
            m_values->setItem(r, 2, new QTableWidgetItem(QStringLiteral("± ") + Shown(row.value.error)));
        }
        m_values->resizeColumnToContents(1);
        m_values->resizeColumnToContents(2);
    }
    m_plot->Show(&m_curve, m_hasFit ? &m_curve.fit : nullptr);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* apply = buttons->addButton(tr("Подставить в модель"), QDialogButtonBox::AcceptRole);
    // The button has AcceptRole, so it leads to accept() through accepted. Disabled without a fit,
    // it lets the dialog be accepted only with one, while Close rejects.
    apply->setEnabled(m_hasFit);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    // The stretch factors 3 and 1 give the plot three times the spare height that the table gets.
    layout->addWidget(m_plot, 3);
    layout->addWidget(m_status);
    layout->addWidget(m_values, 1);
    layout->addWidget(buttons);
    resize(760, 640);
}

} // namespace resotron
