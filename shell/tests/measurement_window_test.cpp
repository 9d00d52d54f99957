// «Импорт измерений...» in the real main window: a logger's export read
// through the import dialog, the fit, and «Подставить в модель».
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QPaintEngine>
#include <QTemporaryDir>
#include <QTextItem>
#include <QtTest>
#include <cmath>
#include <memory>

#include "core/measurement_table.h"
#include "forms/fit_dialog.h"
#include "forms/import_dialog.h"
#include "forms/response_fit_dialog.h"
#include "plot/plot_view.h"
#include "report/report_layout.h"
#include "session/run_controller.h"
#include "shell/file_commands.h"
#include "shell/measurement_commands.h"
#include "shell/pane_columns.h"
#include "shell/tests/fresh_window.h"
#include "shell/tests/window_parts.h"
#include "tests/support/test_images.h"
#include "tests/support/test_widgets.h"

using namespace resotron;

namespace {

// ω_d = 2, δ = 0.15 about a rest at 0.05 m, as a logger with a decimal comma
// writes it, read to 0.1 mm.
constexpr double kDampedFrequency = 2.0;
constexpr double kDamping = 0.15;

// Builds the logger's file in memory: a UTF-8 byte-order mark, quoted headers separated by a
// semicolon, CRLF line ends, then one row per sample with commas as decimal points. At t = 0 the
// position is 0.05 + 0.4·cos 0.3 ≈ 0.432136, rounded to 0.4321, so the first row reads
// "0,00;0,4321".
QByteArray SwingRecord()
{
    QByteArray text = "\xEF\xBB\xBF\"Time (s)\";\"Position (m)\"\r\n";
    // Counting to 1000 inclusive gives 1001 samples 0.02 s apart, so the record runs from 0 to 20
    // s. Later checks rely on that step to turn a time back into a row index.
    for (int i = 0; i <= 1000; ++i) {
        const double t = i * 0.02;
        const double x = 0.05 + 0.4 * std::exp(-kDamping * t) * std::cos(kDampedFrequency * t + 0.3);
        // Each number is formatted with a dot and then the dot is swapped for a comma. Time keeps
        // two decimals and position four, which is the 0.1 mm reading.
        text += QString::number(t, 'f', 2).replace('.', ',').toUtf8() + ';' +
                QString::number(std::round(x * 1e4) / 1e4, 'f', 4).replace('.', ',').toUtf8() + "\r\n";
    }
    return text;
}

// ω₀ = 4, δ = 0.25, F₀/m = 2, measured at 21 drive frequencies, with an
// uncertainty column and the lag in degrees, as a spreadsheet keeps it.
constexpr double kCurveNatural = 4.0;
constexpr double kCurveDamping = 0.25;
constexpr double kCurveScale = 2.0;

// Writes 21 rows for ω = 2.0, 2.2 … 6.0, giving the amplitude 2/√((16 − ω²)² + 4·0.25²·ω²), an
// uncertainty of 2 % of it plus 0.001, and the lag in degrees. Row 10 is ω = 4, where 16 − ω² = 0,
// so A = 2/√(0.25·16) = 1, sigma = 0.021 and the lag is 90°.
QByteArray ResonanceCurve()
{
    QByteArray text = "omega (rad/s),A (m),sigma (m),phase (deg)\n";
    for (int i = 0; i <= 20; ++i) {
        const double w = 2.0 + 0.2 * i;
        const double u = kCurveNatural * kCurveNatural - w * w;
        const double a = kCurveScale / std::sqrt(u * u + 4 * kCurveDamping * kCurveDamping * w * w);
        // The first argument of atan2 is positive for every ω here, so the lag stays between 0°
        // and 180° and passes through 90° at ω₀.
        const double lag = std::atan2(2 * kCurveDamping * w, u) * 180 / M_PI;
        text += QByteArray::number(w, 'g', 10) + ',' + QByteArray::number(a, 'g', 10) + ',' +
                QByteArray::number(0.02 * a + 0.001, 'g', 6) + ',' + QByteArray::number(lag, 'g', 10) + '\n';
    }
    return text;
}

// The texts a layout writes, page by page, on an A4 page at 300 dpi.
class TextRecorder : public QPaintEngine {
public:
    // Text pieces in the order they were drawn, across every page the layout produces.
    QStringList texts;
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF&, const QTextItem& item) override { texts << item.text(); }
    Type type() const override { return User; }
};
// A paint device that reports an A4 page at 300 dpi and records into a TextRecorder. 2480 × 3508
// pixels is 210 × 297 mm at 300 dpi.
class RecordingPage : public QPaintDevice {
public:
    // The engine is mutable because paintEngine() is const yet must hand out a pointer to it.
    mutable TextRecorder engine;
    QPaintEngine* paintEngine() const override { return &engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return 2480;
        case PdmHeight: return 3508;
        case PdmWidthMM: return 210;
        case PdmHeightMM: return 297;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 300;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        // A pixel ratio of 1, given in the scaled units Qt asks for with this metric.
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 1;
        }
    }
};

// Joined: a line may come in more than one piece.
QString ReportTexts(const LabReport& report)
{
    RecordingPage page;
    QPainter painter(&page);
    // The page-break callback does nothing, so every page draws onto the same device and its texts
    // land in one list. The pieces are joined with '|' so a check such as "|Измерение|" matches
    // only a whole piece.
    LayOutLabReport(painter, QSizeF(2480, 3508), [] {}, report);
    painter.end();
    return page.engine.texts.join('|');
}

// The report's pages as pictures for a person to look at (A4 at 100 dpi).
void SaveReportPages(const LabReport& report, const QString& name)
{
    // Pictures are written only when RESOTRON_TEST_IMAGES is set to a non-empty value; otherwise
    // the layout is not drawn at all.
    if (qEnvironmentVariableIsEmpty("RESOTRON_TEST_IMAGES"))
        return;
    // 827 × 1169 pixels is A4 at 100 dpi, and 3937 dots per metre is that same 100 dpi.
    QImage page(827, 1169, QImage::Format_RGB32);
    page.setDotsPerMeterX(3937);
    page.setDotsPerMeterY(3937);
    page.fill(Qt::white);
    int number = 1;
    QPainter painter(&page);
    painter.setRenderHint(QPainter::Antialiasing);
    // Margins are 60 px left and right and 50 px top and bottom: 827 − 120 = 707 and 1169 − 100 =
    // 1069.
    const QRect printable(60, 50, 707, 1069);
    painter.translate(printable.topLeft());
    // At each page break the finished page is saved as name_pageN and cleared for the next one.
    // The last page never reaches the callback, so it is saved after the layout returns.
    LayOutLabReport(painter, printable.size(), [&] {
        SaveTestImage(page, QStringLiteral("%1_page%2").arg(name).arg(number++));
        page.fill(Qt::white);
    }, report);
    painter.end();
    SaveTestImage(page, QStringLiteral("%1_page%2").arg(name).arg(number));
}

// Returns the plot in the splitter pane at that row and column. The tests find the oscillogram at
// (1, 1) and the frequency diagrams at (1, 0).
const Plot& PlotOf(const QWidget* window, int row, int column)
{
    return qobject_cast<PlotView*>(SplitterOf(window)->Pane(row, column))->GetPlot();
}

// Looks for a legend entry whose text matches exactly.
bool HasLegend(const Plot& plot, const QString& text)
{
    for (const LegendItem& item : plot.Legend())
        if (item.text == text)
            return true;
    return false;
}

// Parses an exported file with one header line and the default dialect in every other respect. If
// the file cannot be opened, or the parse yields no table, the result is an empty table, so the
// column-count checks fail instead of indexing into nothing.
MeasurementTable ReadCsv(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    TableDialect dialect;
    dialect.headerLines = 1;
    TableParse parse = ParseMeasurementTable(file.readAll().toStdString(), dialect);
    return parse.table ? *parse.table : MeasurementTable{};
}

} // namespace

// Drives the real main window through measurement import. init builds a fresh Russian window
// before each test, and cleanup destroys the application after it.
class MeasurementWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Application> m_app;
    // Set in init, and set again by measurementAtEverySize for the language of its row.
    MainWindow* m_window = nullptr;
    // Filled by the window started in StartFreshWindow. Every test expects it to stay empty,
    // except the directory import, which expects exactly one entry.
    QStringList m_messages;
    // Lives as long as the test object, so files written under the same name in different tests
    // overwrite each other.
    QTemporaryDir m_dir;

    Actions& A() const { return m_app->Commands(); }
    RunController& Controller() const { return m_app->Controller(); }
    // Looked up by object name on each call.
    MeasurementCommands* Commands() const
    {
        return m_window->findChild<MeasurementCommands*>(QStringLiteral("measurementCommands"));
    }

    // Returns an empty path when the file cannot be opened or the write falls short.
    QString Write(const QString& name, const QByteArray& bytes)
    {
        QFile file(m_dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return {};
        return file.fileName();
    }
    // Replaces the import's file chooser, so the next import takes `path` without any dialog,
    // whatever the request asks for.
    void Choose(const QString& path)
    {
        Commands()->SetFileChooser([path](const FileRequest&) { return FileChoice{path, {}}; });
    }
    FileCommands* Files() const { return FilesOf(m_window); }
    // «Экспорт данных» into `path` with the filter that names a measurement;
    // the filters offered are kept.
    QStringList ExportMeasurement(const QString& path)
    {
        // The chooser fills `offered` by reference, which only works because Trigger calls it
        // before this method returns. If no filter starts with the word, an empty choice is
        // returned.
        QStringList offered;
        Files()->SetFileChooser([&offered, path](const FileRequest& request) {
            offered = request.filters;
            for (const QString& filter : request.filters)
                if (filter.startsWith(QStringLiteral("Измерение")))
                    return FileChoice{path, filter};
            return FileChoice{};
        });
        Trigger(A().exportData);
        return offered;
    }

private slots:
    // Russian is the language because the tests find buttons by their Russian text.
    void init()
    {
        m_window = StartFreshWindow(m_app, m_messages, QStringLiteral("ru"));
        QVERIFY(m_window);
        m_window->showNormal();
        m_window->resize(1600, 1000);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }
    // Destroying the application here lets the next init start from nothing.
    void cleanup() { m_app.reset(); }

    void importFitAndTakeIntoTheModel_data()
    {
        // The value is a 1-based index into A().system; 0 means no system is triggered before the
        // import.
        QTest::addColumn<int>("system"); // 0 for none chosen
        // The system type the controller should report after the fit is taken into the model.
        QTest::addColumn<int>("expected");
        QTest::newRow("before a system: the damped oscillator") << 0 << 2;
        QTest::newRow("the free one becomes the damped one") << 1 << 2;
        QTest::newRow("the driven and damped one keeps its drive") << 4 << 4;
    }
    void importFitAndTakeIntoTheModel()
    {
        QFETCH(int, system);
        QFETCH(int, expected);
        // Subtracting 1 turns the row's 1-based value into the action index.
        if (system > 0)
            QVERIFY(Trigger(A().system[std::size_t(system - 1)]));
        // Kept so the test can check that the mass survives the fit.
        const Parameters before = Controller().CurrentParameters();
        Choose(Write(QStringLiteral("swing.csv"), SwingRecord()));
        QString importProblem;
        QStringList headers;
        QString signal;
        QString fitProblem;
        // The sentinels from = -1 and rows = 0 make the later checks fail if the fit dialog never
        // appears.
        double from = -1;
        int rows = 0;
        // Handles the next modal dialog; any dialog that is not the import dialog is closed. The
        // fit dialog only opens after the import is accepted, so its handler is registered inside
        // this one, before accept is called.
        WhenModal([&](QWidget* modal) {
            auto* import = qobject_cast<ImportDialog*>(modal);
            if (!import)
                return modal->close(), void();
            importProblem = import->Problem();
            for (int c = 0; c < import->Preview()->columnCount(); ++c)
                headers << import->Preview()->horizontalHeaderItem(c)->text();
            signal = import->SignalBox()->currentText();
            SaveTestImage(import->grab().toImage(), QStringLiteral("import_dialog_system%1").arg(system));
            WhenModal([&](QWidget* next) {
                auto* fit = qobject_cast<FitDialog*>(next);
                if (!fit)
                    return next->close(), void();
                fitProblem = fit->Problem();
                from = fit->FromBox()->value();
                rows = fit->Values()->rowCount();
                SaveTestImage(fit->grab().toImage(), QStringLiteral("fit_dialog_system%1").arg(system));
                // The apply button is found by its Russian text, which is why init starts the
                // window in Russian.
                for (QPushButton* button : fit->findChildren<QPushButton*>())
                    if (button->text() == QStringLiteral("Подставить в модель"))
                        button->click();
            });
            import->accept();
        });
        // The whole chain of dialogs runs inside this call, so every captured value is set by the
        // time the checks below read it.
        QVERIFY(Trigger(A().importMeasurement));
        QVERIFY2(importProblem.isEmpty(), qPrintable(importProblem));
        // Decimal comma, semicolons, the byte-order mark and quoted headers
        // with units, recognised by themselves.
        QCOMPARE(headers, (QStringList{QStringLiteral("Time (s)"), QStringLiteral("Position (m)")}));
        QCOMPARE(signal, QStringLiteral("Position (m)"));
        QVERIFY2(fitProblem.isEmpty(), qPrintable(fitProblem));
        // The suggested fit window starts within the first second of the 20 s record.
        QVERIFY(from >= 0.0 && from < 1.0);
        // The fit dialog lists eight fitted values; the report page checks the same count.
        QCOMPARE(rows, 8);

        // The model takes ω₀ and δ with the mass entered, and runs.
        QCOMPARE(int(Controller().Settings().system), expected);
        const Parameters& p = Controller().CurrentParameters();
        QCOMPARE(p.mass, before.mass);
        // The record gives ω_d = 2 and δ = 0.15, so ω₀ = √(4 + 0.0225) ≈ 2.0056. The model should
        // therefore get stiffness m·4.0225 and friction 2·m·0.15 = 0.3·m, within 0.1 % and 1 %
        // respectively.
        const double w0 = std::sqrt(kDampedFrequency * kDampedFrequency + kDamping * kDamping);
        QVERIFY2(std::abs(p.stiffness - p.mass * w0 * w0) < 1e-3 * p.stiffness, qPrintable(QString::number(p.stiffness)));
        QVERIFY2(std::abs(p.friction - 2 * p.mass * kDamping) < 1e-2 * p.friction, qPrintable(QString::number(p.friction)));
        // Waits until the run has produced a result.
        QTRY_VERIFY(Controller().Result() != nullptr);
        QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join('|')));
        if (expected == 2) {
            // The free swing starts where the record's window does.
            QVERIFY(std::abs(p.initialPosition - 0.4 * std::cos(0.3)) < 0.02);
        }
        SaveTestImage(m_window->grab().toImage(), QStringLiteral("fit_in_model_system%1").arg(system));
        Controller().Stop();
    }

    // The window's ends dragged on the plot: the boxes follow while the
    // button is held, the fit waits for the release. Then the record into
    // the model, drawn over its oscillogram, on its report page and in its
    // export, until another system is chosen.
    void recordBesideTheModel()
    {
        // The first system is chosen so the import has to switch the model to system type 2.
        QVERIFY(Trigger(A().system[0]));
        Choose(Write(QStringLiteral("swing.csv"), SwingRecord()));
        // Every value starts at -1, so a step that never runs fails its check.
        double fromBefore = -1, fromWhileHeld = -1, fromAfter = -1, fittedFrom = -1;
        int pointsWhileHeld = -1, pointsBefore = -1, pointsAfter = -1;
        // Starts as an arrow so that a cursor the hover never changed fails the SizeHorCursor
        // check.
        Qt::CursorShape hover = Qt::ArrowCursor;
        WhenModal([&](QWidget* modal) {
            auto* import = qobject_cast<ImportDialog*>(modal);
            if (!import)
                return modal->close(), void();
            // A failing QCOMPARE here only returns from the lambda. The fit handler below is then
            // never registered, and the checks after Trigger fail instead.
            QCOMPARE(import->TableKind(), ImportDialog::Kind::Record);
            WhenModal([&](QWidget* next) {
                auto* fit = qobject_cast<FitDialog*>(next);
                if (!fit)
                    return next->close(), void();
                FitPlot* plot = fit->Plot();
                QVERIFY(QTest::qWaitForWindowExposed(fit));
                // Forces a paint of the plot before EndPixel is read.
                plot->repaint();
                fromBefore = fit->FromBox()->value();
                // Records -1 when the dialog holds no fit.
                pointsBefore = fit->Fit() ? fit->Fit()->points : -1;
                const int y = plot->height() / 3;
                // EndPixel(false) is the window's left end and EndPixel(true) its right end; the
                // mouse presses on the left one.
                const QPoint end(int(std::lround(plot->EndPixel(false))), y);
                // A move with no button held only hovers, and it should turn the cursor into the
                // horizontal resize shape.
                QMouseEvent over(QEvent::MouseMove, end, plot->mapToGlobal(end), Qt::NoButton, {}, {});
                QApplication::sendEvent(plot, &over);
                hover = plot->cursor().shape();
                QTest::mousePress(plot, Qt::LeftButton, {}, end);
                // Half way to the right end.
                const QPoint to(int(std::lround((plot->EndPixel(false) + plot->EndPixel(true)) / 2)), y);
                // Sent directly rather than through QTest, so the event carries the left button as
                // held during the move.
                QMouseEvent move(QEvent::MouseMove, to, plot->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
                QApplication::sendEvent(plot, &move);
                // Read while the button is still down: the box should already follow the drag, but
                // the point count should not change yet.
                fromWhileHeld = fit->FromBox()->value();
                pointsWhileHeld = fit->Fit() ? fit->Fit()->points : -1;
                // The release is what lets the fit run again on the new window.
                QTest::mouseRelease(plot, Qt::LeftButton, {}, to);
                fromAfter = fit->FromBox()->value();
                pointsAfter = fit->Fit() ? fit->Fit()->points : -1;
                fittedFrom = fit->Fit() ? fit->Fit()->window.from : -1;
                SaveTestImage(fit->grab().toImage(), QStringLiteral("fit_dialog_dragged"));
                for (QPushButton* button : fit->findChildren<QPushButton*>())
                    if (button->text() == QStringLiteral("Подставить в модель"))
                        button->click();
            });
            import->accept();
        });
        QVERIFY(Trigger(A().importMeasurement));
        QCOMPARE(hover, Qt::SizeHorCursor);
        // With the left end near 0 s and the right end near 20 s, halfway is about 10 s; a shift
        // of more than 3 s shows the box followed the drag.
        QVERIFY2(fromWhileHeld > fromBefore + 3.0, qPrintable(QStringLiteral("%1 %2").arg(fromBefore).arg(fromWhileHeld)));
        QCOMPARE(pointsWhileHeld, pointsBefore); // not refitted while held
        QCOMPARE(fromAfter, fromWhileHeld);
        // The fit starts at the first sample at or after the dragged time, and samples are 0.02 s
        // apart.
        QVERIFY(fittedFrom >= fromAfter && fittedFrom < fromAfter + 0.02); // its first sample
        // A shorter window holds fewer samples than the first fit did.
        QVERIFY(pointsAfter > 0 && pointsAfter < pointsBefore);

        QCOMPARE(int(Controller().Settings().system), 2);
        QTRY_VERIFY(Controller().Result() != nullptr);
        // The pointer is kept so that later steps can check they still share the very same
        // measurement.
        const std::shared_ptr<const ImportedMeasurement> measurement = Controller().Measurement();
        QVERIFY(measurement && measurement->Record());
        QCOMPARE(QString::fromStdString(measurement->source), QStringLiteral("swing.csv"));
        // Waits for the measured points to be drawn over the oscillogram.
        QTRY_VERIFY(!PlotOf(m_window, 1, 1).Overlay().empty());
        const Plot& oscillogram = PlotOf(m_window, 1, 1);
        QVERIFY(HasLegend(oscillogram, QStringLiteral("Измерение")));
        // In the model's time and about its rest: the model starts from the
        // fitted state, which the first measured sample is near.
        const OverlayPoint first = oscillogram.Overlay().front();
        // The record is moved into the model's time, so its first point sits within 0.05 s of
        // zero.
        QVERIFY(first.x >= 0.0 && first.x < 0.05);
        // The rest is taken out of the points, so the first one lies within 0.01 of the model's
        // starting position.
        QVERIFY2(std::abs(first.y - Controller().RunParameters().initialPosition) < 0.01, qPrintable(QString::number(first.y)));
        // No measured point falls past the end of the run, with one 0.05 s step of slack.
        for (const OverlayPoint& p : oscillogram.Overlay())
            QVERIFY(p.x >= 0.0 && p.x <= Controller().Settings().totalTime + 0.05);
        Controller().Stop();
        // The whole run beside the points, as a student sees it at the end.
        const int last = Controller().Result()->FrameCount() - 1;
        Controller().Seek(last);
        QTRY_COMPARE(Controller().FrameIndex(), last);
        SaveTestImage(m_window->grab().toImage(), QStringLiteral("record_beside_model"));

        // Its page in the report: the file, the fit's values and the window.
        const LabReport report = Files()->AssembleReport();
        QVERIFY(report.measurement);
        // The same eight values the fit dialog listed.
        QCOMPARE(report.measurement->values.size(), std::size_t(8));
        QVERIFY(report.measurement->plot.paint);
        SaveReportPages(report, QStringLiteral("report_record"));
        const QString texts = ReportTexts(report);
        QVERIFY2(texts.contains(QStringLiteral("|Измерение|")), qPrintable(texts));
        QVERIFY(texts.contains(QStringLiteral("swing.csv")));
        QVERIFY(texts.contains(QStringLiteral("Коэффициент затухания")));
        QVERIFY(texts.contains(QStringLiteral("остатки"))); // the fit plot drawn on the page
        QVERIFY(texts.contains(QStringLiteral("отрезок подгонки от")));

        // The export: the window's samples as measured, the curve and the
        // residual beside each.
        const QString csv = m_dir.filePath(QStringLiteral("measured.csv"));
        // At least two filters must be offered, and one of them must start with «Измерение».
        QVERIFY(ExportMeasurement(csv).size() >= 2);
        const MeasurementTable table = ReadCsv(csv);
        // Four columns: time, the value as measured, the fitted curve, and the residual.
        QCOMPARE(table.columns.size(), std::size_t(4));
        const FitWindow window = measurement->Record()->fit.window;
        const std::vector<double>& t = table.columns[0].values;
        QCOMPARE(int(t.size()), measurement->Record()->fit.points);
        // The export starts at the first sample inside the fit window.
        QVERIFY(t.front() >= window.from && t.front() < window.from + 0.02);
        for (std::size_t i = 0; i < t.size(); ++i) {
            // Turns a time back into a row of the record, for example 10.02 s / 0.02 = row 501.
            // The exact comparison then shows the exported value is the one measured.
            const std::size_t row = std::size_t(std::lround(t[i] / 0.02));
            QCOMPARE(table.columns[1].values[i], measurement->Record()->values[row]);
            // The residual column must equal measured minus fitted exactly.
            QCOMPARE(table.columns[3].values[i], table.columns[1].values[i] - table.columns[2].values[i]);
        }

        // A value changed keeps the measurement; another system drops it.
        Parameters p = Controller().CurrentParameters();
        p.mass *= 2;
        Controller().SetParameters(p);
        QVERIFY(Controller().Measurement() == measurement);
        // Choosing another system drops the measurement from the controller and from the report.
        QVERIFY(Trigger(A().system[3]));
        QVERIFY(Controller().Measurement() == nullptr);
        QVERIFY(!Files()->AssembleReport().measurement);
        QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join('|')));
    }

    // A resonance curve: told apart by its first column, fitted with its
    // uncertainties, taken into the driven and damped system with the
    // measured amplitudes, and drawn over the АЧХ and the ФЧХ.
    void curveOverTheCharacteristics()
    {
        // Starts from the system that the fitted curve should replace with the driven and damped
        // one.
        QVERIFY(Trigger(A().system[4]));
        const Parameters before = Controller().CurrentParameters();
        Choose(Write(QStringLiteral("curve.csv"), ResonanceCurve()));
        QString kind, frequency, amplitude, uncertainty, phase, fitProblem;
        // Stays false unless OK is seen both disabled and then enabled again.
        bool sameColumnRefused = false;
        WhenModal([&](QWidget* modal) {
            auto* import = qobject_cast<ImportDialog*>(modal);
            if (!import)
                return modal->close(), void();
            kind = import->KindBox()->currentText();
            frequency = import->FrequencyBox()->currentText();
            amplitude = import->AmplitudeBox()->currentText();
            uncertainty = import->UncertaintyBox()->currentText();
            phase = import->PhaseBox()->currentText();
            SaveTestImage(import->grab().toImage(), QStringLiteral("import_dialog_curve"));
            // One column for two quantities is refused until put right.
            QPushButton* ok = nullptr;
            // The '&' of a mnemonic is removed before the text is compared.
            for (QPushButton* button : import->findChildren<QPushButton*>())
                if (button->text().remove('&') == QStringLiteral("OK"))
                    ok = button;
            // Points the amplitude at the frequency's column, where OK must go disabled, then puts
            // the old column back, where it must be enabled again. If no OK button is found, the
            // flag stays false.
            const int amplitudeIndex = import->AmplitudeBox()->currentIndex();
            import->AmplitudeBox()->setCurrentIndex(import->FrequencyBox()->currentIndex());
            sameColumnRefused = ok && !ok->isEnabled();
            import->AmplitudeBox()->setCurrentIndex(amplitudeIndex);
            sameColumnRefused = sameColumnRefused && ok->isEnabled();
            // Registered before the import is accepted, because the response fit dialog only opens
            // after acceptance.
            WhenModal([&](QWidget* next) {
                auto* fit = qobject_cast<ResponseFitDialog*>(next);
                if (!fit)
                    return next->close(), void();
                fitProblem = fit->Problem();
                SaveTestImage(fit->grab().toImage(), QStringLiteral("response_fit_dialog"));
                for (QPushButton* button : fit->findChildren<QPushButton*>())
                    if (button->text() == QStringLiteral("Подставить в модель"))
                        button->click();
            });
            import->accept();
        });
        QVERIFY(Trigger(A().importMeasurement));
        QCOMPARE(kind, QStringLiteral("резонансная кривая: амплитуда от частоты"));
        QCOMPARE(frequency, QStringLiteral("omega (rad/s)"));
        QCOMPARE(amplitude, QStringLiteral("A (m)"));
        QCOMPARE(uncertainty, QStringLiteral("sigma (m)"));
        QCOMPARE(phase, QStringLiteral("phase (deg)"));
        QVERIFY(sameColumnRefused);
        QVERIFY2(fitProblem.isEmpty(), qPrintable(fitProblem));

        // The damper's system gives way to the driven and damped one, whose
        // amplitude response the fitted curve is; the mass stays.
        QCOMPARE(Controller().Settings().system, SystemType::DrivenDamped);
        const Parameters& p = Controller().CurrentParameters();
        QCOMPARE(p.mass, before.mass);
        // A relative tolerance of 0.2 %; a wanted value of zero would have to match exactly.
        const auto near = [](double got, double want) { return std::abs(got - want) <= 2e-3 * std::abs(want); };
        // With ω₀ = 4, δ = 0.25 and F₀/m = 2, the model should get stiffness 16·m, friction 0.5·m
        // and force amplitude 2·m.
        QVERIFY2(near(p.stiffness, p.mass * kCurveNatural * kCurveNatural), qPrintable(QString::number(p.stiffness)));
        QVERIFY2(near(p.friction, 2 * p.mass * kCurveDamping), qPrintable(QString::number(p.friction)));
        QVERIFY2(near(p.forceAmplitude, p.mass * kCurveScale), qPrintable(QString::number(p.forceAmplitude)));
        // The drive entered (1 rad/s) lies below the measured 2 … 6 rad/s: it
        // moves to the peak, √(ω₀² − 2δ²).
        QVERIFY2(near(p.driveFrequency, std::sqrt(kCurveNatural * kCurveNatural - 2 * kCurveDamping * kCurveDamping)),
                 qPrintable(QString::number(p.driveFrequency)));
        // Confirms the entered drive lay below the measured range, which is the case the comment
        // above describes.
        QVERIFY(!(before.driveFrequency >= 2.0));
        QTRY_VERIFY(Controller().Result() != nullptr);
        Controller().Stop();
        const int last = Controller().Result()->FrameCount() - 1;
        Controller().Seek(last);
        QTRY_COMPARE(Controller().FrameIndex(), last);

        Controller().SetDiagram(DiagramKind::Amplitude);
        // One overlay point for each of the 21 rows in the file.
        QTRY_COMPARE(PlotOf(m_window, 1, 0).Overlay().size(), std::size_t(21));
        const Plot& diagram = PlotOf(m_window, 1, 0);
        QVERIFY(HasLegend(diagram, QStringLiteral("измерение из файла")));
        // The theory of the values taken in passes through the points.
        const OverlayPoint peak = diagram.Overlay()[10]; // ω = 4
        QCOMPARE(peak.x, 4.0);
        // Positive because the file's sigma column supplies an uncertainty, 0.021 at this point.
        QVERIFY(peak.error > 0.0);
        // At ω = ω₀ the amplitude is (F₀/m) / (2δω). Here δ = friction/(2m) = 0.25, so 2 /
        // (2·0.25·4) = 1, the same as the measured value.
        QVERIFY2(near(peak.y, p.forceAmplitude / p.mass / (2 * p.friction / (2 * p.mass) * 4.0)), qPrintable(QString::number(peak.y)));
        SaveTestImage(m_window->grab().toImage(), QStringLiteral("curve_over_amplitude"));
        Controller().SetDiagram(DiagramKind::Phase);
        QTRY_VERIFY(!PlotOf(m_window, 1, 0).Overlay().empty());
        // Degrees of lag into the diagram's arg K in radians.
        QVERIFY(std::abs(PlotOf(m_window, 1, 0).Overlay()[10].y + M_PI / 2) < 1e-6);
        SaveTestImage(m_window->grab().toImage(), QStringLiteral("curve_over_phase"));

        const QString texts = ReportTexts(Files()->AssembleReport());
        // The report is assembled a second time here, only to save its pages as pictures.
        SaveReportPages(Files()->AssembleReport(), QStringLiteral("report_curve"));
        QVERIFY2(texts.contains(QStringLiteral("|Измерение|")), qPrintable(texts));
        QVERIFY(texts.contains(QStringLiteral("Амплитуда силы на единицу массы")));
        QVERIFY(texts.contains(QStringLiteral("curve.csv")));
        // The name contains a space, so the export path is exercised with one.
        const QString csv = m_dir.filePath(QStringLiteral("curve out.csv"));
        ExportMeasurement(csv);
        const MeasurementTable table = ReadCsv(csv);
        // The four imported columns plus a fifth called fitted_amplitude.
        QCOMPARE(table.columns.size(), std::size_t(5));
        QCOMPARE(QString::fromStdString(table.columns[4].header), QStringLiteral("fitted_amplitude"));
        QCOMPARE(table.columns[0].values[10], 4.0);
        // The phase is exported in radians: 90° becomes π/2.
        QVERIFY(std::abs(table.columns[3].values[10] - M_PI / 2) < 1e-9); // the lag as given, in radians
        // At the peak the fitted amplitude matches the measured 1.
        QVERIFY(near(table.columns[4].values[10], table.columns[1].values[10]));
        QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join('|')));
    }

    // Through the dialogs as they come, «Подставить в модель» by its role
    // whatever the language; the dialogs' pictures under `name`.
    void ImportAndApply(const QString& path, const QString& name)
    {
        // Finds the accept button by its role rather than its text, so the same steps work in both
        // languages. Any other dialog, or a fit dialog without an accept button, is simply closed.
        Choose(path);
        WhenModal([name](QWidget* modal) {
            auto* import = qobject_cast<ImportDialog*>(modal);
            if (!import)
                return modal->close(), void();
            SaveTestImage(import->grab().toImage(), name + QStringLiteral("_import"));
            WhenModal([name](QWidget* next) {
                SaveTestImage(next->grab().toImage(), name + QStringLiteral("_fit"));
                auto* buttons = next->findChild<QDialogButtonBox*>();
                // A missing button box gives an empty list, so the loop is skipped and the dialog
                // is closed.
                for (QAbstractButton* button : buttons ? buttons->buttons() : QList<QAbstractButton*>{})
                    if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
                        return button->click();
                next->close();
            });
            import->accept();
        });
        QVERIFY(Trigger(A().importMeasurement));
        // Waits for a result, stops the run and moves to its last frame, so the saved picture
        // shows the whole run.
        QTRY_VERIFY(Controller().Result() != nullptr);
        Controller().Stop();
        const int last = Controller().Result()->FrameCount() - 1;
        Controller().Seek(last);
        QTRY_COMPARE(Controller().FrameIndex(), last);
    }

    // In either language and in a small window as in a large one, the
    // measurement's legend entry keeps its place beside the model's.
    void measurementAtEverySize_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("size");
        QTest::newRow("ru large") << QStringLiteral("ru") << QSize(1600, 1000);
        QTest::newRow("ru small") << QStringLiteral("ru") << QSize(1024, 700);
        QTest::newRow("en large") << QStringLiteral("en") << QSize(1600, 1000);
        QTest::newRow("en small") << QStringLiteral("en") << QSize(1024, 700);
    }
    void measurementAtEverySize()
    {
        QFETCH(QString, language);
        QFETCH(QSize, size);
        // Starts again in the row's language, replacing the window that init made.
        m_window = StartFreshWindow(m_app, m_messages, language);
        QVERIFY(m_window);
        m_window->showNormal();
        m_window->resize(size);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        // The name includes the device pixel ratio, so pictures taken on screens with different
        // scaling stay apart.
        const QString name = QStringLiteral("%1_%2x%3_x%4")
                                 .arg(language)
                                 .arg(size.width())
                                 .arg(size.height())
                                 .arg(m_window->devicePixelRatioF());
        // Whole means the points are drawn and every legend entry was given a place in the layout.
        const auto legendWhole = [](const Plot& plot) {
            return !plot.Overlay().empty() && plot.Layout().legendPlaces.size() == plot.Legend().size();
        };
        ImportAndApply(Write(QStringLiteral("swing.csv"), SwingRecord()), QStringLiteral("record_") + name);
        QTRY_VERIFY(legendWhole(PlotOf(m_window, 1, 1)));
        SaveTestImage(m_window->grab().toImage(), QStringLiteral("record_") + name + QStringLiteral("_window"));
        // The curve import replaces the record, so afterwards the controller holds a curve.
        ImportAndApply(Write(QStringLiteral("curve.csv"), ResonanceCurve()), QStringLiteral("curve_") + name);
        QTRY_VERIFY(legendWhole(PlotOf(m_window, 1, 0)));
        QVERIFY(Controller().Measurement() && Controller().Measurement()->Curve());
        SaveTestImage(m_window->grab().toImage(), QStringLiteral("curve_") + name + QStringLiteral("_window"));
        QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join('|')));
    }

    // What is not a table is said once in the dialog and changes nothing;
    // what is not a regular file is refused before any dialog.
    void badRecordsChangeNothing()
    {
        // A system is chosen first so that an unchanged set of parameters can be compared.
        QVERIFY(Trigger(A().system[1]));
        const Parameters before = Controller().CurrentParameters();
        Choose(Write(QStringLiteral("letter.txt"), "Dear teacher,\nhere are my results.\n"));
        QString problem;
        // Starts as true, so an OK button that is never found also fails the check.
        bool okEnabled = true;
        WhenModal([&](QWidget* modal) {
            auto* import = qobject_cast<ImportDialog*>(modal);
            if (import) {
                problem = import->Problem();
                for (QPushButton* button : import->findChildren<QPushButton*>())
                    if (button->text().remove('&') == QStringLiteral("OK"))
                        okEnabled = button->isEnabled();
            }
            // The dialog is closed in every case, so nothing can reach the model.
            modal->close();
        });
        QVERIFY(Trigger(A().importMeasurement));
        QCOMPARE(problem, QStringLiteral("В файле нет таблицы чисел"));
        QVERIFY(!okEnabled);
        QVERIFY(Controller().CurrentParameters() == before);

        // A curve the fit cannot take: its reason, and no way into the model.
        Choose(Write(QStringLiteral("short curve.csv"), "omega (rad/s),A (m)\n1,0.1\n2,0.3\n3,0.2\n"));
        QString curveProblem;
        // Starts as true, so an apply button that is never found fails the check.
        bool applyEnabled = true;
        WhenModal([&](QWidget* modal) {
            auto* import = qobject_cast<ImportDialog*>(modal);
            if (!import)
                return modal->close(), void();
            WhenModal([&](QWidget* next) {
                if (auto* fit = qobject_cast<ResponseFitDialog*>(next)) {
                    curveProblem = fit->Problem();
                    for (QPushButton* button : fit->findChildren<QPushButton*>())
                        if (button->text() == QStringLiteral("Подставить в модель"))
                            applyEnabled = button->isEnabled();
                }
                next->close();
            });
            import->accept();
        });
        QVERIFY(Trigger(A().importMeasurement));
        QCOMPARE(curveProblem, QStringLiteral("Для подгонки мало точек: 3, нужно не меньше 5"));
        QVERIFY(!applyEnabled);
        QVERIFY(Controller().CurrentParameters() == before);
        QVERIFY(Controller().Measurement() == nullptr);

        // A directory is not a regular file. No modal handler is set, because it is refused with a
        // single message before any dialog opens.
        Choose(m_dir.path());
        QVERIFY(Trigger(A().importMeasurement));
        QCOMPARE(m_messages.size(), 1);
        QVERIFY(Controller().CurrentParameters() == before);
        // No modal dialog is left open after the refusal.
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }
};

// Creates the application object the tests need and runs every private slot as a test.
QTEST_MAIN(MeasurementWindowTest)
#include "measurement_window_test.moc"
