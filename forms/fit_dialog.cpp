/*
 * Draws a damped-oscillation fit over a measured record and lets the fitting window be set with
 * two spin boxes or by dragging its ends on the plot. FitDialog owns the samples and the current
 * fit. Each Refit reads the boxes, runs FitOscillation, and hands FitPlot pointers to the dialog's
 * own vectors and fit. FitPlot saves the time axis of its last paint, and its mouse handlers turn
 * pixels into times with that axis, so dragging only works once a paint has happened. A drag emits
 * windowDragged on every move and windowChosen on release; the dialog copies both into the boxes
 * with their signals blocked, and refits only on release.
 */
#include "forms/fit_dialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/number_format.h"
#include "translations/interface_language.h"

namespace resotron {

namespace {
// A record of a million samples is drawn from a few thousand.
constexpr std::size_t kDrawnSamples = 4000;

// Formats through ShownNumber with a point as the decimal mark, so labels and table cells read the
// same whatever the locale.
QString Shown(double value) { return QString::fromStdString(ShownNumber(value, ".")); }
} // namespace

// The expressions match x = A·e^(−δτ)·cos(ωτ + φ) at τ = 0: position A·cos φ, and velocity as the
// derivative there, −A(δ·cos φ + ω·sin φ). For example, A = 2, φ = 0, δ = 0.1 gives position 2 and
// velocity −0.2.
FittedStart StartOf(const OscillationFit& f)
{
    const double a = f.amplitude.value;
    const double phi = f.phase.value;
    return {a * std::cos(phi), -a * (f.dampingFactor.value * std::cos(phi) + f.dampedFrequency.value * std::sin(phi))};
}

FitPlot::FitPlot(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(480, 260);
    // The cursor tells where an end of the window can be taken hold of.
    setMouseTracking(true);
    // With auto-fill on, Qt paints the white Window role before each paintEvent, so the plot never
    // shows the parent's background.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

// Only pointers are kept, so the caller must keep the vectors and the fit alive while the plot can
// repaint. x is read at t's indices, so it needs at least as many entries as t.
void FitPlot::Show(const std::vector<double>* t, const std::vector<double>* x, const OscillationFit* fit)
{
    m_t = t;
    m_x = x;
    m_fit = fit;
    update();
}

// The repaint shows the new shading even when no fit came of this window.
void FitPlot::SetWindow(FitWindow window)
{
    m_window = window;
    update();
}

double FitPlot::EndPixel(bool last) const
{
    if (!(m_t1 > m_t0))
        return -1.0;
    return m_left + ((last ? m_window.to : m_window.from) - m_t0) / (m_t1 - m_t0) * m_width;
}

// The inverse of EndPixel, clamped to the frame, so a drag past either edge pins the end at t0 or
// t1. A zero width maps every pixel to t0.
double FitPlot::TimeAt(double pixel) const
{
    const double fraction = m_width > 0.0 ? std::clamp((pixel - m_left) / m_width, 0.0, 1.0) : 0.0;
    return m_t0 + fraction * (m_t1 - m_t0);
}

// The reach is at least 6 px. A tie goes to the from end. Example: from at 150 px, to at 160 px,
// pointer at 156: distances are 6 and 4, so 1 (to) is returned.
int FitPlot::EndNear(double pixel) const
{
    if (!(m_t1 > m_t0))
        return -1;
    // Within a finger's reach of either line; the nearer when both are.
    const double reach = std::max(6.0, fontMetrics().height() * 0.5);
    const double from = std::abs(pixel - EndPixel(false));
    const double to = std::abs(pixel - EndPixel(true));
    if (std::min(from, to) > reach)
        return -1;
    return to < from ? 1 : 0;
}

void FitPlot::mousePressEvent(QMouseEvent* event)
{
    // Only a left press near an end starts a drag; any other press goes on to QWidget.
    m_dragged = event->button() == Qt::LeftButton ? EndNear(event->position().x()) : -1;
    if (m_dragged < 0)
        QWidget::mousePressEvent(event);
}

void FitPlot::mouseMoveEvent(QMouseEvent* event)
{
    const double x = event->position().x();
    // With no drag a move only sets the cursor; mouse tracking delivers these moves with no button
    // held.
    if (m_dragged < 0) {
        setCursor(EndNear(x) >= 0 ? Qt::SizeHorCursor : Qt::ArrowCursor);
        return;
    }
    // The ends do not cross: a window needs some length to fit on.
    const double step = (m_t1 - m_t0) * 1e-3;
    const double time = TimeAt(x);
    if (m_dragged == 0)
        m_window.from = std::min(time, m_window.to - step);
    else
        m_window.to = std::max(time, m_window.from + step);
    update();
    // Sent on every move; the dialog only mirrors it into the boxes.
    emit windowDragged(m_window);
}

void FitPlot::mouseReleaseEvent(QMouseEvent* event)
{
    // The drag ends only on a left release. Any other release, or one with no drag, goes to
    // QWidget.
    if (m_dragged < 0 || event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    m_dragged = -1;
    emit windowChosen(m_window);
}

void FitPlot::paintEvent(QPaintEvent*)
{
    if (!m_t || m_t->empty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics(font());
    const int margin = metrics.height();
    const std::vector<double>& t = *m_t;
    const std::vector<double>& x = *m_x;
    // The ranges cover only samples whose time and value are both finite.
    double t0 = INFINITY, t1 = -INFINITY, lo = INFINITY, hi = -INFINITY;
    for (std::size_t i = 0; i < t.size(); ++i)
        if (std::isfinite(t[i]) && std::isfinite(x[i])) {
            t0 = std::min(t0, t[i]);
            t1 = std::max(t1, t[i]);
            lo = std::min(lo, x[i]);
            hi = std::max(hi, x[i]);
        }
    // Nothing is drawn when no sample is finite or all finite samples share one time.
    if (!(t1 > t0) || !(hi >= lo))
        return;
    // A flat record gets a unit span so that py never divides by zero.
    if (hi == lo)
        hi = lo + 1.0;
    // The largest finite absolute residual scales the residual strip, so that ±most reaches its
    // edges. With no finite residual the scale is 1.
    double most = 0.0;
    if (m_fit)
        for (const double r : m_fit->residuals)
            if (std::isfinite(r))
                most = std::max(most, std::abs(r));
    if (most == 0.0)
        most = 1.0;
    // The value labels whole beside the frames.
    int labels = 0;
    for (const double value : {hi, lo, most})
        labels = std::max(labels, metrics.horizontalAdvance(Shown(value)));
    // The left margin is as wide as the widest label plus 8 px; the bottom keeps two text lines
    // for the time labels.
    const QRect all = rect().adjusted(labels + 8, margin, -margin, -margin * 2);
    // The residual strip takes a quarter of the height. The value frame takes the rest, less a
    // text line of gap.
    const int residualHeight = all.height() / 4;
    const QRect top(all.left(), all.top(), all.width(), all.height() - residualHeight - margin);
    const QRect bottom(all.left(), all.bottom() - residualHeight, all.width(), residualHeight);
    // The axis and frame are saved here for EndPixel, TimeAt and EndNear; until the first paint
    // they stay at zero and no end can be taken.
    m_t0 = t0;
    m_t1 = t1;
    m_left = top.left();
    m_width = top.width();
    const auto px = [&](double time) { return top.left() + (time - t0) / (t1 - t0) * top.width(); };
    const auto py = [&](double value) { return top.bottom() - (value - lo) / (hi - lo) * top.height(); };

    painter.setPen(QColor(160, 160, 160));
    painter.drawRect(top);
    painter.drawRect(bottom);
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, top.top() - margin / 2, all.left() - 4, margin), Qt::AlignRight, Shown(hi));
    painter.drawText(QRect(0, top.bottom() - margin / 2, all.left() - 4, margin), Qt::AlignRight, Shown(lo));
    painter.drawText(QRect(top.left(), all.bottom() + 2, 200, margin), Qt::AlignLeft, Shown(t0));
    painter.drawText(QRect(top.right() - 200, all.bottom() + 2, 200, margin), Qt::AlignRight,
                     tr("%1 с").arg(Shown(t1)));

    // Thins only large records. 1,000,000 samples give a stride of 250, while fewer than 8000 are
    // all drawn.
    const std::size_t stride = std::max<std::size_t>(1, t.size() / kDrawnSamples);
    // The window, shaded, its ends lines to take hold of; the measured
    // points; the fitted curve, thin, so that the points show through.
    const double from = px(std::clamp(m_window.from, t0, t1));
    const double to = px(std::clamp(m_window.to, t0, t1));
    painter.fillRect(QRectF(QPointF(from, top.top()), QPointF(to, top.bottom())), QColor(255, 200, 0, 40));
    painter.setPen(QPen(QColor(200, 140, 0), 2, Qt::DashLine));
    for (const double end : {from, to})
        painter.drawLine(QPointF(end, top.top()), QPointF(end, bottom.bottom()));
    painter.setPen(QPen(QColor(60, 60, 60), 3));
    for (std::size_t i = 0; i < t.size(); i += stride)
        if (std::isfinite(t[i]) && std::isfinite(x[i]))
            painter.drawPoint(QPointF(px(t[i]), py(x[i])));
    if (!m_fit)
        return;
    const OscillationFit& f = *m_fit;
    QPainterPath curve;
    // Two steps per pixel of frame width, over the fit's own window.
    const int steps = std::max(2, top.width() * 2);
    for (int i = 0; i <= steps; ++i) {
        const double time = f.window.from + (f.window.to - f.window.from) * i / steps;
        // Values are clamped to one span beyond [lo, hi] on each side, so a curve that runs away
        // still gives bounded coordinates.
        const QPointF point(px(time), py(std::clamp(FittedValue(f, time), lo - (hi - lo), hi + (hi - lo))));
        // The first point starts the path; each later one extends it.
        i == 0 ? curve.moveTo(point) : curve.lineTo(point);
    }
    painter.setPen(QPen(QColor(210, 30, 30, 220), 1.2));
    painter.drawPath(curve);

    const double middle = bottom.center().y();
    painter.setPen(QColor(180, 180, 180));
    painter.drawLine(QPointF(bottom.left(), middle), QPointF(bottom.right(), middle));
    painter.setPen(QPen(QColor(30, 60, 200), 1.5));
    // The same thinning as for the samples; residualTimes is read at the residuals' indices.
    const std::size_t residualStride = std::max<std::size_t>(1, f.residuals.size() / kDrawnSamples);
    for (std::size_t i = 0; i < f.residuals.size(); i += residualStride)
        painter.drawPoint(QPointF(px(f.residualTimes[i]), middle - f.residuals[i] / most * (bottom.height() / 2.0)));
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, bottom.top() - 2, all.left() - 4, margin), Qt::AlignRight, Shown(most));
    painter.drawText(QRect(bottom.left() + 4, bottom.top() + 2, bottom.width(), margin), Qt::AlignLeft,
                     tr("остатки"));
}

// The constructor sets the defaults first and connects the boxes afterwards, then refits once at
// its end.
FitDialog::FitDialog(std::vector<double> t, std::vector<double> x, const QString& signalName, QWidget* parent)
    : QDialog(parent), m_t(std::move(t)), m_x(std::move(x)), m_from(new QDoubleSpinBox(this)),
      m_to(new QDoubleSpinBox(this)), m_values(new QTableWidget(this)), m_status(new QLabel(this)),
      m_plot(new FitPlot(this))
{
    setWindowTitle(tr("Подгонка измерения: %1").arg(signalName));
    double first = INFINITY, last = -INFINITY;
    for (const double time : m_t)
        if (std::isfinite(time)) {
            first = std::min(first, time);
            last = std::max(last, time);
        }
    for (QDoubleSpinBox* box : {m_from, m_to}) {
        box->setDecimals(3);
        // The boxes span the finite time range, or 0..0 when no time is finite.
        box->setRange(std::isfinite(first) ? first : 0.0, std::isfinite(last) ? last : 0.0);
        box->setSuffix(tr(" с"));
        // With keyboard tracking off, valueChanged fires only when typing is finished, not on each
        // keystroke, so a partly typed number never triggers a fit.
        box->setKeyboardTracking(false);
    }
    // When no default window is found, the boxes keep whatever value their range gives them.
    if (const std::optional<FitWindow> window = DefaultFitWindow(m_t, m_x)) {
        m_from->setValue(window->from);
        m_to->setValue(window->to);
    }
    m_values->setColumnCount(3);
    m_values->setHorizontalHeaderLabels({tr("Величина"), tr("Значение"), tr("Погрешность")});
    m_values->verticalHeader()->hide();
    m_values->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_values->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_status->setWordWrap(true);

    auto* window = new QHBoxLayout;
    window->addWidget(new QLabel(tr("Отрезок подгонки: от"), this));
    window->addWidget(m_from);
    window->addWidget(new QLabel(tr("до"), this));
    window->addWidget(m_to);
    window->addStretch(1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // With AcceptRole the button accepts the dialog; Refit enables it only while a fit exists.
    auto* apply = buttons->addButton(tr("Подставить в модель"), QDialogButtonBox::AcceptRole);
    m_apply = apply;
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_plot, 3);
    layout->addLayout(window);
    layout->addWidget(m_status);
    layout->addWidget(m_values, 2);
    layout->addWidget(buttons);
    resize(760, 680);
    // These connections come after the default values are set, so those setValue calls do not
    // start a fit.
    for (QDoubleSpinBox* box : {m_from, m_to})
        connect(box, &QDoubleSpinBox::valueChanged, this, &FitDialog::Refit);
    // While an end is dragged the boxes follow; the fit waits for the release.
    connect(m_plot, &FitPlot::windowDragged, this, [this](FitWindow window) {
        // Blocking keeps a fit from running on each move of a drag.
        const QSignalBlocker blockFrom(m_from), blockTo(m_to);
        m_from->setValue(window.from);
        m_to->setValue(window.to);
    });
    connect(m_plot, &FitPlot::windowChosen, this, [this](FitWindow window) {
        {
            const QSignalBlocker blockFrom(m_from), blockTo(m_to);
            m_from->setValue(window.from);
            m_to->setValue(window.to);
        }
        Refit();
    });
    m_plot->setToolTip(tr("Концы отрезка подгонки можно перетащить мышью"));
    Refit();
}

// Refits on the current boxes. The fit, the problem text, the apply button, the status line, the
// plot and the table are all updated from the one result.
void FitDialog::Refit()
{
    OscillationFitOptions options;
    options.from = m_from->value();
    options.to = m_to->value();
    OscillationFitResult result = FitOscillation(m_t, m_x, options);
    m_fit = std::move(result.fit);
    // The shading follows the boxes even when the fit fails.
    m_plot->SetWindow({m_from->value(), m_to->value()});
    // The problem text is empty after a successful fit, so Problem() is empty exactly when Fit()
    // holds a value.
    m_problem = m_fit ? QString() : QString::fromStdString(result.problem.Text(TranslatedText));
    m_apply->setEnabled(m_fit.has_value());
    m_status->setText(m_fit ? tr("Точек: %1, СКО остатков: %2").arg(m_fit->points).arg(Shown(m_fit->rms)) : m_problem);
    // The plot keeps pointers into this dialog. Each Refit passes them again after m_fit is
    // reassigned, and passes null when no fit came out.
    m_plot->Show(&m_t, &m_x, m_fit ? &*m_fit : nullptr);
    ShowValues();
}

// Eight rows in a fixed order. translate uses the resotron::FitDialog context, so this free
// function shares the dialog's tr() translations.
std::vector<FitRow> OscillationFitRows(const OscillationFit& f)
{
    return {
        {QCoreApplication::translate("resotron::FitDialog", "Частота затухающих колебаний, рад/с"), f.dampedFrequency},
        {QCoreApplication::translate("resotron::FitDialog", "Коэффициент затухания δ, 1/с"), f.dampingFactor},
        {QCoreApplication::translate("resotron::FitDialog", "Собственная частота ω₀, рад/с"), f.naturalFrequency},
        {QCoreApplication::translate("resotron::FitDialog", "Добротность Q"), f.qualityFactor},
        {QCoreApplication::translate("resotron::FitDialog", "Логарифмический декремент Λ"), f.logDecrement},
        {QCoreApplication::translate("resotron::FitDialog", "Амплитуда A"), f.amplitude},
        {QCoreApplication::translate("resotron::FitDialog", "Начальная фаза φ, рад"), f.phase},
        {QCoreApplication::translate("resotron::FitDialog", "Смещение нуля c"), f.offset},
    };
}

void FitDialog::ShowValues()
{
    // Without a fit, the table is emptied to zero rows.
    const std::vector<FitRow> rows = m_fit ? OscillationFitRows(*m_fit) : std::vector<FitRow>{};
    m_values->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        m_values->setItem(r, 0, new QTableWidgetItem(rows[std::size_t(r)].name));
        m_values->setItem(r, 1, new QTableWidgetItem(Shown(rows[std::size_t(r)].value.value)));
        m_values->setItem(r, 2, new QTableWidgetItem(QStringLiteral("± ") + Shown(rows[std::size_t(r)].value.error)));
    }
    // Column 0 stretches; the value and error columns fit their text.
    m_values->resizeColumnToContents(1);
    m_values->resizeColumnToContents(2);
}

} // namespace resotron
