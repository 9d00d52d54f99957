/*
 * Lays a lab report out top-down on pages. LayOutLabReport builds each section in a fixed order
 * and hands text, tables and panes to a PageFlow. PageFlow tracks the pen's height on the current
 * page, starts new pages through the caller's callback and numbers each page as it leaves it.
 * Sizes are in device units, with millimetres converted through the device's resolution, and
 * Finish must come last for the final page to get its number.
 */
#include "report/report_layout.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "core/hand_curve.h"
#include "core/system_table.h"
#include "report/report_text.h"

namespace resotron {

namespace {

const QString kFontFamily = QStringLiteral("DejaVu Sans");

// One family for every report font; only size and weight vary.
QFont Font(double points, bool bold = false)
{
    QFont font(kFontFamily);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QString DiagramTitle(const RunSettings& settings)
{
    // A value outside the listed kinds falls through to the empty title below.
    switch (settings.diagram) {
    case DiagramKind::Amplitude: return LabReport::tr("АЧХ");
    case DiagramKind::Phase: return LabReport::tr("ФЧХ");
    case DiagramKind::Nyquist: return LabReport::tr("АФЧХ");
    case DiagramKind::Power: return LabReport::tr("мощность P(ω)");
    case DiagramKind::Energy: return LabReport::tr("энергия");
    case DiagramKind::PhasePortrait: return LabReport::tr("фазовый портрет");
    }
    return {};
}

// A table column: its header, its fraction of the page width and how its body cells align; the
// shares each table in this file passes add up to 1.
struct Column {
    QString title;
    double share;       // of the table's width
    Qt::Alignment align;
};

// Fills pages from the top down; a block that does not fit on what is left
// of a page goes to the next one, and a table goes on there under its
// header repeated.
class PageFlow {
public:
    // m_bottom is computed with Mm, so m_dotsPerMm must stay declared before it; the callback is
    // held by reference and must outlive the flow.
    PageFlow(QPainter& painter, const QSizeF& pageSize, const std::function<void()>& newPage)
        : m_painter(painter),
          m_newPage(newPage),
          m_dotsPerMm(painter.device()->logicalDpiY() / 25.4),
          m_width(pageSize.width()),
          m_bottom(pageSize.height() - Mm(8.0))  // room for the page number
    {
    }

    // E.g. at 300 dpi one millimetre is 300 / 25.4 ≈ 11.8 dots, so Mm(8) ≈ 94.5.
    double Mm(double mm) const { return mm * m_dotsPerMm; }
    int Pages() const { return m_pages; }

    void Finish() { NumberPage(); }

    void Gap(double mm) { m_y += Mm(mm); }

    // Measured wrapped at the full page width, so the room asked for matches what is drawn.
    void Text(const QString& text, const QFont& font, Qt::Alignment align = Qt::AlignLeft)
    {
        const QRectF box = TextBox(text, font, m_width);
        NeedRoom(box.height());
        m_painter.setFont(font);
        m_painter.setPen(Qt::black);
        m_painter.drawText(QRectF(0, m_y, m_width, box.height()), static_cast<int>(align) | Qt::TextWordWrap, text);
        m_y += box.height();
    }

    // Title, header and first row must fit together, so a title is never left alone at the foot of
    // a page. Later rows check the bottom one by one, and on a break the title, marked as
    // continued, and the header are drawn again. With no rows, only the title and header are
    // drawn.
    void Table(const QString& title, const std::vector<Column>& columns, const std::vector<QStringList>& rows)
    {
        const QFont titleFont = Font(12, true);
        const double titleHeight = TextBox(title, titleFont, m_width).height() + Mm(2);
        const double header = RowHeight(Headers(columns), columns, Font(9, true));
        const double first = rows.empty() ? 0.0 : RowHeight(rows.front(), columns, Font(10));
        NeedRoom(titleHeight + header + first);
        TableHead(title, columns, titleHeight);
        for (const QStringList& row : rows) {
            const double height = RowHeight(row, columns, Font(10));
            if (m_y + height > m_bottom) {
                Break();
                // The continued title reuses the height measured for the plain one.
                TableHead(title + LabReport::tr(" (продолжение)"), columns, titleHeight);
            }
            DrawRow(row, columns, Font(10), height, false);
        }
    }

    void Pane(const ReportPane& pane)
    {
        const QFont titleFont = Font(11, true);
        const double titleHeight = TextBox(pane.title, titleFont, m_width).height() + Mm(1.5);
        const QSizeF logical = pane.logicalSize.isEmpty() ? QSizeF(800, 420) : pane.logicalSize;
        // As wide as the page, and never taller than a whole page allows.
        double height = m_width * logical.height() / logical.width();
        double width = m_width;
        const double tallest = m_bottom - titleHeight;
        if (height > tallest) {
            width *= tallest / height;
            height = tallest;
        }
        // Title and picture move to the next page together, so the Text call below then finds room
        // without breaking again.
        NeedRoom(titleHeight + height);
        Text(pane.title, titleFont);
        m_y += Mm(1.5);
        const QRectF box((m_width - width) / 2.0, m_y, width, height);
        // restore undoes the clip and transform before the frame, so the frame is drawn in page
        // coordinates and is not cut by the clip.
        m_painter.save();
        m_painter.setClipRect(box);
        if (pane.paint) {
            // Maps the pane's logical rectangle onto the box, so the pane paints in its screen
            // coordinates at whatever scale the page needs.
            m_painter.translate(box.topLeft());
            m_painter.scale(width / logical.width(), height / logical.height());
            pane.paint(m_painter, QRectF(QPointF(0, 0), logical));
        } else if (!pane.image.isNull()) {
            m_painter.setRenderHint(QPainter::SmoothPixmapTransform);
            // The image is stretched into the box, whose aspect comes from logicalSize, not from
            // the image; with neither paint nor image, the box stays an empty frame.
            m_painter.drawImage(box, pane.image);
        }
        m_painter.restore();
        m_painter.setPen(QPen(Qt::black, Mm(0.2)));
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawRect(box);
        m_y += height;
    }

private:
    // The huge height leaves only the width to limit wrapping; metrics come from the painter's
    // device, so heights are in the same units as Mm.
    QRectF TextBox(const QString& text, const QFont& font, double width) const
    {
        const QFontMetricsF metrics(font, m_painter.device());
        return metrics.boundingRect(QRectF(0, 0, width, 1e9), Qt::TextWordWrap, text);
    }

    static QStringList Headers(const std::vector<Column>& columns)
    {
        QStringList headers;
        for (const Column& c : columns)
            headers << c.title;
        return headers;
    }

    // Tallest cell wrapped within its column less 3 mm of side padding, plus 2.4 mm; cells beyond
    // the columns are ignored, and a row of no cells is 2.4 mm tall.
    double RowHeight(const QStringList& cells, const std::vector<Column>& columns, const QFont& font) const
    {
        double height = 0;
        for (std::size_t i = 0; i < columns.size() && i < static_cast<std::size_t>(cells.size()); ++i)
            height = std::max(height, TextBox(cells[static_cast<qsizetype>(i)], font, ColumnWidth(columns[i]) - Mm(3)).height());
        return height + Mm(2.4);
    }

    double ColumnWidth(const Column& c) const { return c.share * m_width; }

    void TableHead(const QString& title, const std::vector<Column>& columns, double titleHeight)
    {
        m_painter.setFont(Font(12, true));
        m_painter.setPen(Qt::black);
        m_painter.drawText(QRectF(0, m_y, m_width, titleHeight), Qt::AlignLeft | Qt::AlignTop, title);
        m_y += titleHeight;
        const QStringList headers = Headers(columns);
        DrawRow(headers, columns, Font(9, true), RowHeight(headers, columns, Font(9, true)), true);
    }

    // Header rows get a tinted background and centred text. The pen goes back to black before each
    // text because the grey frame pen replaces it, and a missing cell leaves an empty framed box.
    void DrawRow(const QStringList& cells, const std::vector<Column>& columns, const QFont& font, double height,
                 bool header)
    {
        if (header)
            m_painter.fillRect(QRectF(0, m_y, m_width, height), QColor(232, 236, 242));
        m_painter.setFont(font);
        double x = 0;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const double w = ColumnWidth(columns[i]);
            m_painter.setPen(Qt::black);
            if (i < static_cast<std::size_t>(cells.size()))
                m_painter.drawText(QRectF(x + Mm(1.5), m_y, w - Mm(3), height),
                                   static_cast<int>((header ? Qt::AlignHCenter : columns[i].align) | Qt::AlignVCenter) |
                                       Qt::TextWordWrap,
                                   cells[static_cast<qsizetype>(i)]);
            m_painter.setPen(QPen(QColor(120, 120, 120), Mm(0.15)));
            m_painter.drawRect(QRectF(x, m_y, w, height));
            x += w;
        }
        m_y += height;
    }

    // The m_y > 0 check keeps a block too tall for any page from leaving a blank page behind it;
    // such a block is drawn from the top instead.
    void NeedRoom(double height)
    {
        if (m_y > 0 && m_y + height > m_bottom)
            Break();
    }

    // Numbers the page being left before asking for the next one, so each number lands on its own
    // page.
    void Break()
    {
        NumberPage();
        m_newPage();
        ++m_pages;
        m_y = 0;
    }

    // The number sits at the bottom of the 8 mm band kept under m_bottom.
    void NumberPage()
    {
        m_painter.setFont(Font(9));
        m_painter.setPen(Qt::black);
        m_painter.drawText(QRectF(0, m_bottom, m_width, Mm(8)), Qt::AlignHCenter | Qt::AlignBottom,
                           QString::number(m_pages));
    }

    QPainter& m_painter;
    const std::function<void()>& m_newPage;
    double m_dotsPerMm;
    double m_width;
    double m_bottom;
    // The pen's height on the current page, 0 at its top; each block adds what it drew and Break
    // resets it.
    double m_y = 0;
    int m_pages = 1;
};

} // namespace

// Returns the number of pages used, the first included. Sections run heading, parameters, run
// settings, results, panes, sweep, hand-taken points, imported measurement.
int LayOutLabReport(QPainter& painter, const QSizeF& pageSize, const std::function<void()>& newPage,
                    const LabReport& report)
{
    const SystemType system = report.settings.system;
    PageFlow flow(painter, pageSize, newPage);
    flow.Text(LabReport::tr("Лабораторная работа «Резонанс в линейных колебательных системах»"), Font(10),
              Qt::AlignHCenter);
    flow.Gap(3);
    flow.Text(QCoreApplication::translate("Systems", Describe(system).name), Font(16, true), Qt::AlignHCenter);
    if (!report.variant.isEmpty()) {
        flow.Gap(1);
        flow.Text(LabReport::tr("Вариант %1").arg(report.variant), Font(12, true), Qt::AlignHCenter);
    }
    flow.Gap(3);
    for (const QString& line : SystemEquations(system))
        flow.Text(line, Font(14), Qt::AlignHCenter);
    flow.Gap(1);
    flow.Text(InitialConditions(system), Font(11), Qt::AlignHCenter);
    flow.Gap(4);
    flow.Text(LabReport::tr("Студент: ______________________   Группа: __________   Дата: ____________"), Font(10));
    flow.Gap(6);

    const QString hidden = LabReport::tr("скрыто");
    // Parameters are matched by member pointer, so a hidden value is found whatever its label.
    const auto isHidden = [&report](double Parameters::*member) {
        return std::find(report.hidden.begin(), report.hidden.end(), member) != report.hidden.end();
    };
    std::vector<QStringList> parameters;
    for (const ReportParameter& p : ReportParameters(system))
        parameters.push_back(
            {p.label, p.symbol, isHidden(p.member) ? hidden : ReportNumber(report.parameters.*p.member), p.unit});
    flow.Table(LabReport::tr("Параметры"),
               {{LabReport::tr("Величина"), 0.52, Qt::AlignLeft},
                {LabReport::tr("Обозначение"), 0.16, Qt::AlignHCenter},
                {LabReport::tr("Значение"), 0.16, Qt::AlignRight},
                {LabReport::tr("Единица"), 0.16, Qt::AlignHCenter}},
               parameters);
    flow.Gap(2);
    flow.Text(LabReport::tr("Шаг расчета %1 с, общее время расчета %2 с, диаграмма: %3.")
                  .arg(ReportNumber(report.settings.step), ReportNumber(report.settings.totalTime),
                       DiagramTitle(report.settings)),
              Font(10));

    if (!report.results.empty()) {
        flow.Gap(6);
        std::vector<QStringList> rows;
        for (const ReportResultRow& r : report.results)
            rows.push_back({r.label, r.theory, r.measured});
        flow.Table(LabReport::tr("Результаты"),
                   {{LabReport::tr("Величина"), 0.5, Qt::AlignLeft},
                    {LabReport::tr("Теория"), 0.25, Qt::AlignRight},
                    {LabReport::tr("Измерено"), 0.25, Qt::AlignRight}},
                   rows);
    }

    for (const ReportPane& pane : report.panes) {
        flow.Gap(6);
        flow.Pane(pane);
    }

    if (!report.sweep.empty()) {
        flow.Gap(6);
        std::vector<QStringList> rows;
        for (const ReportSweepRow& r : report.sweep)
            // A variant's theory follows from its hidden values.
            rows.push_back({ReportNumber(r.frequency), ReportNumber(r.measuredAmplitude),
                            report.hidden.empty() ? ReportNumber(r.theoryAmplitude) : hidden,
                            ReportNumber(r.measuredPhaseLag),
                            report.hidden.empty() ? ReportNumber(r.theoryPhaseLag) : hidden});
        flow.Table(LabReport::tr("Резонансная кривая по точкам"),
                   {{LabReport::tr("ω, рад/с"), 0.2, Qt::AlignRight},
                    {LabReport::tr("A измеренная, м"), 0.2, Qt::AlignRight},
                    {LabReport::tr("A теоретическая, м"), 0.2, Qt::AlignRight},
                    {LabReport::tr("φ измеренный, рад"), 0.2, Qt::AlignRight},
                    {LabReport::tr("φ теоретический, рад"), 0.2, Qt::AlignRight}},
                   rows);
    }
    if (report.handCurve && !report.handCurve->points.empty()) {
        const ReportHandCurve& curve = *report.handCurve;
        // A variant's theory follows from its hidden values.
        const bool theoryShown = report.hidden.empty();
        flow.Gap(6);
        std::vector<QStringList> rows;
        // Set once any point was taken before the oscillation settled; it adds the footnote under
        // the table.
        bool early = false;
        // In order of ω, as the curve runs and the panel lists them.
        std::vector<LivePoint> points = curve.points;
        // Stable, so points at the same ω keep the order they were taken in; the report's own list
        // stays unsorted.
        std::stable_sort(points.begin(), points.end(),
                         [](const LivePoint& a, const LivePoint& b) { return a.frequency < b.frequency; });
        for (const LivePoint& p : points) {
            early = early || !p.settled;
            // An unsettled point's ω carries an asterisk that refers to the footnote.
            rows.push_back({ReportNumber(p.frequency) + (p.settled ? QString() : QStringLiteral(" *")),
                            ReportNumber(p.amplitude), theoryShown ? ReportNumber(p.theoryAmplitude) : hidden,
                            ReportNumber(p.phaseLag), theoryShown ? ReportNumber(p.theoryPhaseLag) : hidden});
        }
        flow.Table(LabReport::tr("Мои измерения"),
                   {{LabReport::tr("ω, рад/с"), 0.2, Qt::AlignRight},
                    {LabReport::tr("A измеренная, м"), 0.2, Qt::AlignRight},
                    {LabReport::tr("A теоретическая, м"), 0.2, Qt::AlignRight},
                    {LabReport::tr("φ измеренный, рад"), 0.2, Qt::AlignRight},
                    {LabReport::tr("φ теоретический, рад"), 0.2, Qt::AlignRight}},
                   rows);
        flow.Gap(1.5);
        if (early)
            flow.Text(LabReport::tr("* Точка записана до установления колебаний."), Font(9));
        // Quality is computed from the points as stored, not from the sorted copy.
        const HandCurveQuality q = HandCurveHalfPowerQuality(curve.points);
        // Without a value, the reason given is shown, translated in its own context.
        const QString measured = q.quality ? ReportNumber(*q.quality)
                                           : LabReport::tr("нет (%1)").arg(QCoreApplication::translate(
                                                 kHandCurveTextContext, q.reason));
        // Three cases: theory hidden for a variant, no theory to give (NaN), or both values side
        // by side.
        if (!theoryShown)
            flow.Text(LabReport::tr("Добротность по моим измерениям Q = %1, теория: %2.").arg(measured, hidden), Font(10));
        else if (std::isnan(curve.theoryQuality))
            flow.Text(LabReport::tr("Добротность по моим измерениям Q = %1.").arg(measured), Font(10));
        else
            flow.Text(LabReport::tr("Добротность по моим измерениям Q = %1, теория: %2.")
                          .arg(measured, ReportNumber(curve.theoryQuality)),
                      Font(10));
    }
    // The fit table reuses result rows: theory holds the fitted value and measured holds its
    // error.
    if (report.measurement) {
        const ReportMeasurement& m = *report.measurement;
        flow.Gap(6);
        flow.Text(LabReport::tr("Измерение"), Font(12, true));
        flow.Gap(1);
        flow.Text(m.source, Font(10));
        flow.Gap(2);
        flow.Pane(m.plot);
        flow.Gap(2);
        flow.Text(m.summary, Font(10));
        flow.Gap(3);
        std::vector<QStringList> rows;
        for (const ReportResultRow& r : m.values)
            rows.push_back({r.label, r.theory, r.measured});
        flow.Table(LabReport::tr("Подгонка измерения"),
                   {{LabReport::tr("Величина"), 0.5, Qt::AlignLeft},
                    {LabReport::tr("Значение"), 0.25, Qt::AlignRight},
                    {LabReport::tr("Погрешность"), 0.25, Qt::AlignRight}},
                   rows);
    }
    // The last page gets its number only here.
    flow.Finish();
    return flow.Pages();
}

} // namespace resotron
