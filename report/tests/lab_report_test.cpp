/*
 * Tests the lab report from start to finish. It writes PDFs and counts their pages, then lays the
 * same report onto A4 images and checks that each page carries ink. It also records the drawn text
 * through a device of its own to check wording and translation, and it checks the text helpers for
 * equations and parameters. SampleReport builds a report with fixed results, three panes and a
 * sweep of chosen length. PdfPageCount, RenderPages and ReportText turn the output into pages or
 * text that can be counted and searched.
 */
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <limits>

#include "core/parameter_table.h"
#include "core/system_table.h"
#include "report/lab_report.h"
#include "report/report_layout.h"
#include "report/report_text.h"
#include "translations/interface_language.h"

using namespace resotron;

namespace {

// An oscillogram-like pane: axes and a decaying curve, drawn as vectors.
void PaintCurve(QPainter& painter, const QRectF& rect)
{
    // Axes start 40 px in from the left and stop 10 px short of the other edges.
    painter.fillRect(rect, Qt::white);
    painter.setPen(QPen(Qt::gray, 1));
    painter.drawLine(QPointF(rect.left() + 40, rect.center().y()), QPointF(rect.right() - 10, rect.center().y()));
    painter.drawLine(QPointF(rect.left() + 40, rect.top() + 10), QPointF(rect.left() + 40, rect.bottom() - 10));
    QPainterPath path;
    // 401 points span t from 0 to 20; the swing starts at 150 px and decays to about 7.5 px
    // (150·e⁻³) by the end.
    for (int i = 0; i <= 400; ++i) {
        const double t = i / 20.0;
        const QPointF point(rect.left() + 40 + i * (rect.width() - 50) / 400.0,
                            rect.center().y() - 150 * std::exp(-0.15 * t) * std::cos(2 * t));
        // The first point opens the path and each later one extends it.
        i == 0 ? path.moveTo(point) : path.lineTo(point);
    }
    painter.setPen(QPen(QColor(0, 70, 200), 2));
    painter.drawPath(path);
    painter.setPen(Qt::black);
    painter.drawText(rect.adjusted(50, 10, 0, 0), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("x(t), м"));
}

// A raster pane: a gradient with a red block, so the layout has a picture to place beside vector
// panes.
QImage SceneImage()
{
    QImage image(1600, 900, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, 900);
    sky.setColorAt(0, QColor(60, 80, 120));
    sky.setColorAt(1, QColor(200, 210, 230));
    painter.fillRect(image.rect(), sky);
    painter.fillRect(QRect(700, 350, 260, 200), QColor(200, 60, 40));
    return image;
}

LabReport SampleReport(SystemType system, int sweepRows)
{
    LabReport report;
    report.settings = {system, 0.05, 100.0, DiagramKind::Amplitude};
    const char* labels[] = {"Собственная частота ω₀, рад/с", "Коэффициент затухания δ, 1/с", "Период T_d, с",
                            "Логарифмический декремент Λ", "Добротность Q", "Амплитуда установившихся колебаний, м",
                            "Отставание по фазе φ, рад"};
    // Seven result rows, each with the same pair of values.
    for (const char* label : labels)
        report.results.push_back({QString::fromUtf8(label), QStringLiteral("1.41421"), QStringLiteral("1.4139")});
    // The first pane carries an image and no paint function, and the other two are painted as
    // vectors.
    report.panes = {
        {QStringLiteral("Сцена"), {}, SceneImage(), {800, 450}},
        {QStringLiteral("Осциллограмма"), PaintCurve, {}, {800, 400}},
        {QStringLiteral("АЧХ"), PaintCurve, {}, {800, 400}},
    };
    // Frequencies run 0.2, 0.25, … in steps of 0.05; with 200 rows the last is 10.15.
    for (int i = 0; i < sweepRows; ++i) {
        const double w = 0.2 + 0.05 * i;
        // Rows 3, 10, 17, … get NaN in their fourth value, which the report prints as "—".
        report.sweep.push_back({w, 1.0 / std::fabs(2.0 - w * w + 0.1), 1.0 / std::fabs(2.0 - w * w),
                                i % 7 == 3 ? std::numeric_limits<double>::quiet_NaN() : 0.1 * i, 0.1 * i});
    }
    return report;
}

int PdfPageCount(const QByteArray& pdf)
{
    // Page objects, not the page tree ("/Type /Pages").
    int count = 0;
    // "/Type /Page" is 11 bytes, so at + 11 is the byte after the match; the page tree's "/Type
    // /Pages" matches too and is skipped by its "s".
    for (qsizetype at = pdf.indexOf("/Type /Page"); at >= 0; at = pdf.indexOf("/Type /Page", at + 1))
        if (pdf.mid(at + 11, 1) != "s")
            ++count;
    return count;
}

// The same layout onto A4 images at 100 dpi (the PDF's printable area):
// what a reader sees, to look at and to count.
std::vector<QImage> RenderPages(const LabReport& report)
{
    // 100 dpi in dots per millimetre, about 3.937.
    constexpr double kDotsPerMm = 100.0 / 25.4;
    // A4 less 35 mm across and 27 mm down leaves 175 × 270 mm, which rounds to 689 × 1063 px.
    const QSize size(qRound((210 - 35) * kDotsPerMm), qRound((297 - 27) * kDotsPerMm));
    std::vector<QImage> pages;
    const auto blank = [&] {
        QImage page(size, QImage::Format_RGB32);
        // About 3937 dots per metre, so the layout reads 100 dpi from each image.
        page.setDotsPerMeterX(qRound(kDotsPerMm * 1000));
        page.setDotsPerMeterY(qRound(kDotsPerMm * 1000));
        page.fill(Qt::white);
        pages.push_back(page);
    };
    // The first page exists before the painter opens, and the layout calls newPage only for later
    // pages.
    blank();
    QPainter painter(&pages.back());
    painter.setRenderHint(QPainter::Antialiasing);
    LayOutLabReport(painter, QSizeF(size), [&] {
        // The painter must end before push_back, since growing the vector can move the image it
        // draws on.
        painter.end();
        blank();
        painter.begin(&pages.back());
        // begin resets the painter's settings, so antialiasing is set again on each page.
        painter.setRenderHint(QPainter::Antialiasing);
    }, report);
    painter.end();
    return pages;
}

// Samples every second pixel in each direction; a page has ink when any sampled pixel's gray is
// below 128.
bool HasInk(const QImage& page)
{
    for (int y = 0; y < page.height(); y += 2)
        for (int x = 0; x < page.width(); x += 2)
            if (qGray(page.pixel(x, y)) < 128)
                return true;
    return false;
}

// A device that keeps the texts drawn on it, in the order drawn, and
// nothing else: what a reader of the report reads.
class TextRecorder : public QPaintEngine {
public:
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    // Each text item becomes one line, so a wrapped phrase can arrive as several lines.
    void drawTextItem(const QPointF&, const QTextItem& item) override { text += item.text() + QLatin1Char('\n'); }
    Type type() const override { return User; }
    QString text;
};

// A paint device 700 × 1060 px at 100 dpi, sized 175 × 270 mm, so the layout sees a page near the
// one RenderPages uses.
class TextDevice : public QPaintDevice {
public:
    // paintEngine is const yet returns a writable engine, hence the mutable member.
    QPaintEngine* paintEngine() const override { return &m_engine; }
    QString Text() const { return m_engine.text; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return 700;
        case PdmHeight: return 1060;
        case PdmWidthMM: return 175;
        case PdmHeightMM: return 270;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 100;
        case PdmDepth: return 32;
        case PdmNumColors: return 0;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        }
        // Any other metric reads as 0.
        return 0;
    }

private:
    mutable TextRecorder m_engine;
};

// Every text of the report, without its spaces and line breaks: a phrase
// wrapped over two lines reads on.
QString ReportText(const LabReport& report)
{
    TextDevice device;
    QPainter painter(&device);
    LayOutLabReport(painter, QSizeF(700, 1060), [] {}, report);
    painter.end();
    return device.Text().remove(QRegularExpression(QStringLiteral("\\s")));
}

// Strips whitespace from an expected phrase the same way ReportText does, so the two compare.
QString Squeezed(const char* text) { return QString::fromUtf8(text).remove(QRegularExpression(QStringLiteral("\\s"))); }

} // namespace

// m_dir is a temporary directory shared by all the tests and removed with the object.
class LabReportTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void pdfPagesFollowTheContents_data()
    {
        QTest::addColumn<int>("sweepRows");
        QTest::addColumn<int>("pages");
        // Page 1: title, equation, parameters and results; pages 2 and 3: the
        // panes, two to a page; a sweep table goes on from page 3, some 40
        // rows a page.
        QTest::newRow("no sweep") << 0 << 3;
        QTest::newRow("short sweep") << 12 << 3;
        QTest::newRow("long sweep") << 200 << 8;
    }

    void pdfPagesFollowTheContents()
    {
        QFETCH(int, sweepRows);
        QFETCH(int, pages);
        const LabReport report = SampleReport(SystemType::DrivenDamped, sweepRows);
        // Each data row writes its own file, and the name holds non-ASCII letters.
        const QString path = m_dir.filePath(QStringLiteral("отчёт-%1.pdf").arg(sweepRows));
        // WritePdfReport gives nullopt on success and a message on failure.
        QCOMPARE(WritePdfReport(path, report), std::nullopt);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray pdf = file.readAll();
        QVERIFY(pdf.startsWith("%PDF-"));
        QCOMPARE(PdfPageCount(pdf), pages);
        // Where poppler is installed, it reads the file and renders every page.
        if (const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm")); !pdftoppm.isEmpty()) {
            const QString prefix = m_dir.filePath(QStringLiteral("poppler-%1").arg(sweepRows));
            // pdftoppm writes one PNG per page at 60 dpi under the prefix, and the pattern matches
            // whatever page numbering it appends.
            QCOMPARE(QProcess::execute(pdftoppm, {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"), path,
                                                  prefix}),
                     0);
            const QStringList rendered =
                QDir(m_dir.path()).entryList({QStringLiteral("poppler-%1-*.png").arg(sweepRows)});
            QCOMPARE(rendered.size(), pages);
        }

        // An image device lays out alike, and no page is left blank.
        const std::vector<QImage> images = RenderPages(report);
        QCOMPARE(static_cast<int>(images.size()), pages);
        // When this variable names a directory, each page image is saved there for a person to
        // look at.
        const QString saveTo = qEnvironmentVariable("RESOTRON_TEST_IMAGES");
        for (std::size_t i = 0; i < images.size(); ++i) {
            QVERIFY2(HasInk(images[i]), qPrintable(QStringLiteral("page %1 is blank").arg(i + 1)));
            if (!saveTo.isEmpty())
                images[i].save(QDir(saveTo).filePath(QStringLiteral("report-sweep%1-page%2.png").arg(sweepRows).arg(i + 1)));
        }
    }

    void everySystemReportsItsFormsValuesWithUnits()
    {
        for (const SystemDescription& d : Systems()) {
            const std::vector<ReportParameter> rows = ReportParameters(d.type);
            // Each system must report exactly as many values as its form has fields, each with a
            // name, symbol and unit.
            QCOMPARE(rows.size(), FormFields(d.type).size());
            for (const ReportParameter& row : rows)
                QVERIFY(!row.label.isEmpty() && !row.symbol.isEmpty() && !row.unit.isEmpty());
            QVERIFY(!SystemEquations(d.type).isEmpty());
            // Driven systems show the drive the run uses, F₀·cos ωt.
            QCOMPARE(SystemEquations(d.type).front().contains(QStringLiteral("F₀·cos ωt")), d.driven);
        }
    }

    // The damper's values as the report lists them: the load's with the
    // index 1 of its equations, each with its name and unit.
    void damperParametersAsWritten()
    {
        // Each row is label|symbol|unit, in the order the form lists them.
        const QStringList expected{
            "Масса груза|m₁|кг",
            "Жесткость пружины груза|k₁|Н/м",
            "Коэффициент трения пружины груза|c₁|Н·с/м",
            "Начальное положение груза|x₀|м",
            "Начальная скорость груза|v₀|м/с",
            "Внешняя сила|F₀|Н",
            "Частота воздействия|ω|рад/с",
            "Масса демпфера|m₂|кг",
            "Жесткость пружины демпфера|k₂|Н/м",
            "Коэффициент трения пружины демпфера|c₂|Н·с/м",
            "Начальное положение демпфера|y₀|м",
            "Начальная скорость демпфера|v₂₀|м/с",
        };
        QStringList rows;
        for (const ReportParameter& p : ReportParameters(SystemType::DynamicDamper))
            rows << p.label + "|" + p.symbol + "|" + p.unit;
        QCOMPARE(rows, expected);
        QStringList free;
        for (const ReportParameter& p : ReportParameters(SystemType::Damped))
            free << p.label + "|" + p.symbol + "|" + p.unit;
        // The one-mass damped system uses symbols without indices.
        QCOMPARE(free, QStringList({"Масса груза|m|кг", "Жесткость пружины|k|Н/м", "Коэффициент трения|c|Н·с/м",
                                    "Начальное положение груза|x₀|м", "Начальная скорость груза|v₀|м/с"}));
        // Only the damper adds the y conditions, with its velocity symbol from the parameter
        // table.
        QCOMPARE(InitialConditions(SystemType::DynamicDamper),
                 QStringLiteral("x(0) = x₀,  x′(0) = v₀,  y(0) = y₀,  y′(0) = v₂₀"));
        QCOMPARE(InitialConditions(SystemType::Free), QStringLiteral("x(0) = x₀,  x′(0) = v₀"));
    }

    // The report is written in the language installed when it is made; the
    // names the lab guide gives read as it gives them.
    void reportFollowsTheInstalledLanguage()
    {
        const LabReport report = SampleReport(SystemType::DrivenDamped, 12);
        // Text is captured with no translation installed, then in English, then back in Russian,
        // which must match the first, so switching leaves nothing behind.
        const QString russian = ReportText(report);
        InstalledTranslation translation;
        QVERIFY(translation.Install(InterfaceLanguage::English));
        const QString english = ReportText(report);
        QVERIFY(translation.Install(InterfaceLanguage::Russian));
        QCOMPARE(ReportText(report), russian);

        const std::pair<const char*, const char*> named[] = {
            {"Периодически возмущаемый затухающий осциллятор", "Periodically Forced Damped Oscillator"},
            {"Резонанс в линейных колебательных системах", "Resonance in Linear Oscillating Systems"},
            {"Результаты", "Results"},
            {"Величина", "Quantity"},
            {"Теория", "Theory"},
            {"Измерено", "Measured"},
            {"АЧХ.", "Amplitude Response."},
        };
        // Each Russian title must read in the Russian text, be gone from the English one, and have
        // its English form there.
        for (const auto& [ru, en] : named) {
            QVERIFY2(russian.contains(Squeezed(ru)), ru);
            QVERIFY2(!english.contains(Squeezed(ru)), ru);
            QVERIFY2(english.contains(Squeezed(en)), en);
        }
        // The report's own words are all English; the rows the caller gives
        // (the results panel's, in its language) stay as given.
        for (const char* own : {"Лабораторная работа", "Студент", "Параметры", "Обозначение", "Шаг расчета",
                                "Резонансная кривая", "измеренная", "теоретический"}) {
            QVERIFY2(russian.contains(Squeezed(own)), own);
            QVERIFY2(!english.contains(Squeezed(own)), own);
        }
        // A result label passed in by the caller stays Russian in the English report.
        QVERIFY(english.contains(Squeezed("Добротность Q")));
        QVERIFY(english.contains(Squeezed("Student:")));
    }

    // The student's own points: the section comes with them, each row measured
    // beside theory, the early one marked, and the two Q values under it.
    void handCurveSection()
    {
        LabReport report = SampleReport(SystemType::DrivenDamped, 0);
        // With no hand curve the section heading is absent.
        QVERIFY(!ReportText(report).contains(Squeezed("Мои измерения")));
        // Phase lag is 0.125ω, theory amplitude 1.25·a and theory phase 0.375ω, so each expected
        // cell follows from ω and a.
        const auto point = [](double w, double a, bool settled) {
            LivePoint p;
            p.frequency = w;
            p.amplitude = a;
            p.phaseLag = 0.125 * w;
            p.theoryAmplitude = 1.25 * a;
            p.theoryPhaseLag = 0.375 * w;
            p.settled = settled;
            return p;
        };
        // Crossings of √2 at 2 + (√2 − 1) and 3 + 2(2 − √2)/1.5: Q = 3/(their difference).
        report.handCurve = ReportHandCurve{{point(5, 0.5, true), point(1, 0.2, true), point(3, 2, false),
                                            point(2, 1, true), point(6, 1.9, true)},
                                           4.0};
        // Half of the peak's √2 level is crossed between ω 2 and 3 and between ω 3 and 5; the
        // bandwidth is about 1.367, so Q is about 2.195.
        const double q = 3.0 / (3.0 + 2.0 * (2.0 - std::sqrt(2.0)) / 1.5 - 2.0 - (std::sqrt(2.0) - 1.0));
        const QString text = ReportText(report);
        for (const QString& expected :
             {Squeezed("Мои измерения"), QStringLiteral("3*2") + ReportNumber(2.5) + QStringLiteral("0.375") +
                                              ReportNumber(1.125),
              Squeezed("* Точка записана до установления колебаний."),
              Squeezed("Добротность по моим измерениям Q = ") + ReportNumber(q) + QStringLiteral(",теория:4.")})
            QVERIFY2(text.contains(expected), qPrintable(expected));
        const std::vector<QImage> pages = RenderPages(report);
        // The hand-curve section must put ink on the last page.
        QVERIFY(HasInk(pages.back()));
        if (const QString saveTo = qEnvironmentVariable("RESOTRON_TEST_IMAGES"); !saveTo.isEmpty())
            pages.back().save(QDir(saveTo).filePath(QStringLiteral("report-hand-curve.png")));

        // A variant's theory is hidden; a system without Q says only the points'.
        report.hidden = {&Parameters::friction};
        const QString hidden = ReportText(report);
        // With friction hidden, the ω = 3 row shows the measured 2 and then "скрыто" in place of
        // the theory values.
        QVERIFY(hidden.contains(QStringLiteral("3*") + ReportNumber(2) + Squeezed("скрыто")));
        QVERIFY(hidden.contains(Squeezed("по моим измерениям Q = ") + ReportNumber(q) + Squeezed(", теория: скрыто.")));
        report.hidden.clear();
        // A NaN theory Q and only two points leave the measured Q undetermined.
        report.handCurve->theoryQuality = std::numeric_limits<double>::quiet_NaN();
        report.handCurve->points.resize(2);
        QVERIFY(ReportText(report).contains(Squeezed("Добротность по моим измерениям Q = нет (нужно не меньше трёх точек).")));
    }

    void unwritablePathGivesAMessage()
    {
        // A missing directory and a path under /proc are both expected to fail.
        for (const QString& path : {m_dir.filePath(QStringLiteral("нет такой папки/отчёт.pdf")),
                                    QStringLiteral("/proc/отчёт.pdf")}) {
            const std::optional<QString> message = WritePdfReport(path, SampleReport(SystemType::Free, 0));
            QVERIFY(message.has_value());
            // The message names only the file, not its directory, and no file may be left behind.
            QVERIFY2(message->startsWith(QStringLiteral("Отчёт «отчёт.pdf» не записан: ")), qPrintable(*message));
            QVERIFY(!QFile::exists(path));
        }
    }
};

int main(int argc, char** argv)
{
    // A QGuiApplication must exist before text can be drawn on images and paint devices.
    QGuiApplication app(argc, argv);
    LabReportTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "lab_report_test.moc"
