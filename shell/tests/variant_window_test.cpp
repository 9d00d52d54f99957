// A class's variant in the real main window: opened through «Открыть...»,
// its hidden values locked and nowhere to be read (widgets, plots, exports,
// the report, the session kept at close), the answers checked against the
// attempts allowed and saved, and the variant left for plain values. The
// file dialogs are answered by a script in place of the window's own.
#include <QAbstractButton>
#include <QDockWidget>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEngine>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <map>

#include "core/number_format.h"
#include "core/parameter_catalogue.h"
#include "core/run_quantities.h"
#include "core/variant.h"
#include "files/answer_file.h"
#include "files/parameter_file.h"
#include "files/saved_session.h"
#include "files/variant_file.h"
#include "forms/answers_panel.h"
#include "forms/sweep_table_dialog.h"
#include "plot/plot_view.h"
#include "report/report_layout.h"
#include "shell/tests/fresh_window.h"
#include "shell/tests/window_parts.h"
#include "tests/support/keep_gl_driver_loaded.h"
#include "tests/support/test_images.h"
#include "tests/support/test_pace.h"
#include "tests/support/test_runs.h"

using namespace resotron;

namespace {

constexpr int kSweepTimeoutMs = 60000;

// A damped driven load whose mass, stiffness and friction are hidden; the
// drive and the initial state are the student's. Values no other number of
// the window is likely to share.
ParameterSet VariantSet()
{
    ParameterSet set;
    set.settings = {SystemType::DrivenDamped, 0.05, 20.0, DiagramKind::Amplitude};
    set.parameters.mass = 0.35;
    set.parameters.stiffness = 2.93;
    set.parameters.friction = 0.41;
    set.parameters.forceAmplitude = 1.5;
    set.parameters.driveFrequency = 2.0;
    return set;
}

const TheoryQuantities& Theory()
{
    static const TheoryQuantities theory = ComputeTheory(VariantSet().parameters, SystemType::DrivenDamped);
    return theory;
}

VariantSheet Sheet(int attempts)
{
    VariantSheet sheet;
    sheet.label = "07";
    sheet.hidden = {ParameterByFileKey("mass"), ParameterByFileKey("stiffness"), ParameterByFileKey("friction")};
    sheet.questions = {{"naturalFrequency", Theory().naturalFrequency, 2.0},
                       {"dampingFactor", Theory().dampingFactor, 2.0},
                       {"qualityFactor", Theory().qualityFactor, 5.0}};
    sheet.attempts = attempts;
    return sheet;
}

// Every way the window could print a hidden value or the theory that
// follows from it: the values as a field and as the report write them, and
// the quantities as the results panel's theory column would.
QStringList Giveaways()
{
    QStringList texts;
    const ParameterSet set = VariantSet();
    for (const double value : {set.parameters.mass, set.parameters.stiffness, set.parameters.friction})
        texts << FormatDouble(value) << QString::number(value, 'g', 6);
    // Q is left out: the sweep measures it, and may well measure it right.
    for (const double value : {Theory().naturalFrequency, Theory().dampingFactor, Theory().resonanceFrequency,
                               Theory().resonancePeak})
        texts << QString::fromStdString(ShownNumber(value, ".")) << QString::fromStdString(ShownNumber(value, ","));
    for (QString& text : texts)
        text.remove(QRegularExpression(QStringLiteral("\\s")));
    return texts;
}

// A number's text at a word's edges: "0.35" in "t=0.35" but not in "10.357".
bool ContainsNumber(const QString& haystack, const QString& number)
{
    const QRegularExpression whole(QStringLiteral("(^|[^0-9.,])%1($|[^0-9])").arg(QRegularExpression::escape(number)));
    return whole.match(haystack).hasMatch();
}

// What a student reads in the window: every label, field, button, table
// cell, tooltip, title and status message, and the plots' titles, axes and
// legends.
QStringList ShownTexts(const QWidget* window)
{
    QStringList texts{window->windowTitle()};
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        texts << widget->toolTip() << widget->windowTitle();
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            texts << label->text();
        if (const auto* field = qobject_cast<const QLineEdit*>(widget))
            texts << field->text() << field->placeholderText();
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            texts << button->text();
        if (const auto* table = qobject_cast<const QTableWidget*>(widget))
            for (int row = 0; row < table->rowCount(); ++row)
                for (int column = 0; column < table->columnCount(); ++column)
                    if (const QTableWidgetItem* item = table->item(row, column))
                        texts << item->text() << item->toolTip();
        if (const auto* plot = qobject_cast<const PlotView*>(widget)) {
            const Plot& p = plot->GetPlot();
            texts << p.Title() << p.XName() << p.YName() << p.Warning();
            for (const LegendItem& item : p.Legend())
                texts << item.text;
        }
    }
    if (const auto* main = qobject_cast<const QMainWindow*>(window))
        texts << main->statusBar()->currentMessage();
    return texts;
}

QStringList Leaks(const QStringList& texts)
{
    QStringList leaks;
    const QStringList giveaways = Giveaways();
    for (const QString& text : texts)
        for (const QString& giveaway : giveaways)
            if (ContainsNumber(text, giveaway))
                leaks << QStringLiteral("%1 in «%2»").arg(giveaway, text);
    return leaks;
}

// Keeps the texts drawn, nothing else: what a reader of the report reads.
class TextRecorder : public QPaintEngine {
public:
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF&, const QTextItem& item) override { text += item.text() + QLatin1Char('\n'); }
    Type type() const override { return User; }
    QString text;
};

class TextDevice : public QPaintDevice {
public:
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
        return 0;
    }

private:
    mutable TextRecorder m_engine;
};

QStringList ReportLines(const LabReport& report)
{
    TextDevice device;
    QPainter painter(&device);
    LayOutLabReport(painter, QSizeF(700, 1060), [] {}, report);
    painter.end();
    return device.Text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class VariantWindowTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<Application> m_app;
    MainWindow* m_window = nullptr;
    QStringList m_messages;
    std::shared_ptr<TestPace> m_pace;
    QList<FileChoice> m_answers;
    QList<FileRequest> m_requests;

    QString SettingsFile() const { return m_dir.filePath(QStringLiteral("settings.ini")); }
    QString File(const QString& name) const { return m_dir.filePath(name); }
    RunController& Controller() const { return m_app->Controller(); }
    Actions& A() const { return m_app->Commands(); }
    FileCommands& Files() const { return *FilesOf(m_window); }
    QDockWidget* Dock() const { return PartOf<QDockWidget>(m_window, "answersDock"); }
    AnswersPanel* Answers() const { return PartOf<AnswersPanel>(m_window, "answersPanel"); }
    // In their dock, or in a window too narrow for it a tab beside the scene.
    bool AnswersShown() const
    {
        return Dock()->isVisible() || SceneTabsOf(m_window)->indexOf(Answers()) >= 0;
    }
    void Answer(const QString& path, const QString& filter = QString()) { m_answers << FileChoice{path, filter}; }

    bool Start(const QString& language = QStringLiteral("ru"))
    {
        m_app.reset();
        m_messages.clear();
        SetMessageBoxObserver([this](const QString&, const QString& text, QMessageBox::Icon) { m_messages << text; });
        QFile::remove(SettingsFile());
        RememberLanguage(SettingsFile(), language);
        m_app = std::make_unique<Application>(SettingsFile());
        if (!m_app->InitInstance())
            return false;
        KeepGlDriverLoaded();
        m_window = m_app->Window();
        m_pace = std::make_shared<TestPace>(TestPace::Mode::Held);
        Controller().SetPace(m_pace);
        Files().SetFileChooser([this](const FileRequest& request) {
            m_requests << request;
            return m_answers.isEmpty() ? FileChoice{} : m_answers.takeFirst();
        });
        return QTest::qWaitForWindowExposed(m_window);
    }

    QString WriteVariant(int attempts = 3)
    {
        const QString path = File(QStringLiteral("variant-07.resotron"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return QString();
        file.write(EncodeVariantFile(VariantSet(), Sheet(attempts), "class-seed-42"));
        return path;
    }

    bool OpenThroughMenu(const QString& path)
    {
        Answer(path);
        return Trigger(A().open) && m_messages.isEmpty();
    }

    bool PlayShortRun()
    {
        m_pace->SetMode(TestPace::Mode::Instant);
        const bool ended = Trigger(A().start) && WaitForRunEnd(Controller());
        m_pace->SetMode(TestPace::Mode::Held);
        return ended;
    }

    bool TakeSweep()
    {
        QSignalSpy ended(&Controller().Sweep(), &SweepRunner::ended);
        return Controller().StartSweep({0.5, 6.0, 8}) && ended.wait(kSweepTimeoutMs);
    }

    QLineEdit* FieldOf(double Parameters::*member) const { return FormOf(m_window)->Field(member); }

    QString ExportedCsv(const QString& name, const QString& filterStart, bool& offered)
    {
        m_requests.clear();
        Trigger(A().exportData);
        QString filter;
        for (const QString& f : m_requests.value(0).filters)
            if (f.startsWith(filterStart))
                filter = f;
        offered = !filter.isEmpty();
        if (!offered)
            return QString();
        Answer(File(name), filter);
        Trigger(A().exportData);
        return QString::fromUtf8(ReadAll(File(name)));
    }

    // Through its menu item; the translators' change reaches the widgets as posted events.
    bool Choose(InterfaceLanguage language)
    {
        if (!Trigger(A().language[language == InterfaceLanguage::English ? 1 : 0]))
            return false;
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return true;
    }

    void SaveShots(const QString& language)
    {
        for (const QSize size : {QSize(1600, 1000), QSize(1024, 700)}) {
            m_window->showNormal();
            m_window->resize(size);
            QTest::qWait(200);
            const QString tag = QStringLiteral("%1_%2x%3").arg(language).arg(size.width()).arg(size.height());
            SaveTestImage(m_window->grab().toImage(), QStringLiteral("variant_window_%1.png").arg(tag));
            if (SceneTabsOf(m_window)->indexOf(Answers()) >= 0)
                SceneTabsOf(m_window)->setCurrentWidget(Answers());
            QTest::qWait(50);
            SaveTestImage(m_window->grab().toImage(), QStringLiteral("variant_window_answers_%1.png").arg(tag));
            SaveTestImage(Answers()->grab().toImage(), QStringLiteral("variant_answers_%1.png").arg(tag));
        }
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void cleanup()
    {
        m_app.reset();
        SetMessageBoxObserver(nullptr);
    }

    // The whole of a student's session with a variant, in order: each step
    // stands on the state the one before left.
    void aVariantIsRunAnsweredAndLeft()
    {
        QVERIFY(Start());
        const QString plainTitle = MainWindow::WindowTitle();
        QVERIFY(!AnswersShown());
        const QString path = WriteVariant(2);
        QVERIFY(OpenThroughMenu(path));

        // The title and the locked fields.
        QVERIFY2(m_window->windowTitle().endsWith(QStringLiteral(" — Вариант 07")), qPrintable(m_window->windowTitle()));
        QVERIFY(m_window->windowTitle().startsWith(plainTitle));
        QCOMPARE(Controller().Settings().system, SystemType::DrivenDamped);
        QCOMPARE(Controller().CurrentParameters(), VariantSet().parameters);
        for (double Parameters::*member : {&Parameters::mass, &Parameters::stiffness, &Parameters::friction}) {
            QLineEdit* field = FieldOf(member);
            QCOMPARE(field->text(), QStringLiteral("скрыто"));
            QVERIFY(field->isReadOnly());
            QCOMPARE(field->focusPolicy(), Qt::NoFocus);
            QVERIFY(!field->toolTip().isEmpty());
        }
        for (double Parameters::*member : {&Parameters::forceAmplitude, &Parameters::driveFrequency,
                                           &Parameters::initialPosition}) {
            QVERIFY(!FieldOf(member)->isReadOnly());
            QCOMPARE(FieldOf(member)->focusPolicy(), Qt::StrongFocus);
        }
        QVERIFY(AnswersShown());
        QCOMPARE(Dock()->windowTitle(), QStringLiteral("Ответы"));
        QVERIFY(!Dock()->features().testFlag(QDockWidget::DockWidgetClosable));
        QVERIFY(!A().saveParameters->isEnabled());

        // The student's own values work as ever: a new drive is run and swept.
        FieldOf(&Parameters::driveFrequency)->setText(QStringLiteral("2,5"));
        QTest::keyClick(FieldOf(&Parameters::driveFrequency), Qt::Key_End);
        QVERIFY(PlayShortRun());
        QCOMPARE(Controller().RunParameters().driveFrequency, 2.5);
        QCOMPARE(Controller().RunParameters().mass, VariantSet().parameters.mass);
        QVERIFY(TakeSweep());
        QTest::qWait(50);
        const ResultsPanel* results = ResultsOf(m_window);
        bool measured = false;
        for (int row = 0; row < results->Table()->rowCount(); ++row) {
            const QString theory = results->Table()->item(row, 1)->text();
            QVERIFY2(theory == QStringLiteral("скрыто"), qPrintable(results->Table()->item(row, 0)->text() + theory));
            const QString value = results->Table()->item(row, 2)->text();
            measured = measured || value.contains(QRegularExpression(QStringLiteral("[0-9]")));
        }
        QVERIFY(measured);

        // The points' table beside the sweep: measured, and no theory.
        QTest::mouseClick(results->SweepPointsButton(), Qt::LeftButton);
        const auto* pointsTable = m_window->findChild<SweepTableDialog*>();
        QVERIFY(pointsTable);
        for (int row = 0; row < pointsTable->Table()->rowCount(); ++row) {
            QCOMPARE(pointsTable->Table()->item(row, 2)->text(), QStringLiteral("—"));
            QCOMPARE(pointsTable->Table()->item(row, 4)->text(), QStringLiteral("—"));
        }

        // Nothing on screen prints a hidden value or its theory.
        QStringList leaks = Leaks(ShownTexts(m_window));
        QVERIFY2(leaks.isEmpty(), qPrintable(leaks.join(QLatin1Char('\n'))));
        const auto* diagram = qobject_cast<PlotView*>(SplitterOf(m_window)->Pane(1, 0));
        QVERIFY(diagram);
        QVERIFY(!diagram->GetPlot().Marker());
        QVERIFY(!diagram->GetPlot().MeasuredPoints().empty());

        // The exports keep the motion and the measured points only.
        bool offered = false;
        const QString run = ExportedCsv(QStringLiteral("run.csv"), QStringLiteral("Движение"), offered);
        QVERIFY(offered);
        const QString runHeader = run.section(QLatin1Char('\n'), 0, 0);
        QCOMPARE(runHeader, QStringLiteral("t_s,x_m,v_m_per_s,F_N"));
        QCOMPARE(run.section(QLatin1Char('\n'), 1, 1).count(QLatin1Char(',')), 3);
        ExportedCsv(QStringLiteral("response.csv"), QStringLiteral("АЧХ, CSV"), offered);
        QVERIFY2(!offered, "the characteristic is the theory's");
        const QString points = ExportedCsv(QStringLiteral("points.csv"), QStringLiteral("Точки"), offered);
        QVERIFY(offered);
        const QStringList lines = points.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 9);
        for (const QString& line : lines.mid(1)) {
            const QStringList fields = line.split(QLatin1Char(','));
            QCOMPARE(fields.size(), 6);
            QVERIFY2(fields[2].isEmpty() && fields[4].isEmpty(), qPrintable(line));
        }
        QVERIFY(m_messages.isEmpty());

        // The report: the variant on its first page, the hidden values said to be hidden.
        const QStringList report = ReportLines(Files().AssembleReport());
        QVERIFY(report.contains(QStringLiteral("Вариант 07")));
        QVERIFY(report.count(QStringLiteral("скрыто")) >= 3);
        leaks = Leaks(report);
        QVERIFY2(leaks.isEmpty(), qPrintable(leaks.join(QLatin1Char('\n'))));

        // Answers: one right with a decimal comma, one wrong, one left empty.
        AnswersPanel* answers = Answers();
        QCOMPARE(answers->ChecksNote()->text(), QStringLiteral("Осталось проверок: 2"));
        const QString right = QString::number(Theory().naturalFrequency * 1.01, 'f', 4).replace(QLatin1Char('.'), QLatin1Char(','));
        const QString wrong = QString::number(Theory().dampingFactor * 1.2, 'f', 4);
        QTest::keyClicks(answers->Field("naturalFrequency"), right);
        QTest::keyClicks(answers->Field("dampingFactor"), wrong);
        QTest::mouseClick(answers->CheckButton(), Qt::LeftButton);
        QVERIFY2(answers->Verdict("naturalFrequency")->text().contains(QStringLiteral("верно")) &&
                     answers->Verdict("naturalFrequency")->text().startsWith(QStringLiteral("✓")),
                 qPrintable(answers->Verdict("naturalFrequency")->text()));
        QVERIFY(answers->Verdict("dampingFactor")->text().startsWith(QStringLiteral("✗")));
        QVERIFY(answers->Verdict("qualityFactor")->text().isEmpty());
        QCOMPARE(answers->ChecksNote()->text(), QStringLiteral("Осталось проверок: 1"));
        SaveShots(QStringLiteral("ru"));

        // The language switched: the dock and the title in English, the verdicts kept.
        QVERIFY(Choose(InterfaceLanguage::English));
        QCOMPARE(Dock()->windowTitle(), QStringLiteral("Answers"));
        QVERIFY2(m_window->windowTitle().endsWith(QStringLiteral(" — Variant 07")), qPrintable(m_window->windowTitle()));
        QCOMPARE(FieldOf(&Parameters::mass)->text(), QStringLiteral("hidden"));
        QVERIFY(answers->Verdict("naturalFrequency")->text().startsWith(QStringLiteral("✓")));
        QCOMPARE(answers->ChecksNote()->text(), QStringLiteral("Checks left: 1"));
        SaveShots(QStringLiteral("en"));
        QVERIFY(Choose(InterfaceLanguage::Russian));

        // Text that is no number uses no check; the last one goes, and then none.
        answers->Field("naturalFrequency")->clear();
        answers->Field("dampingFactor")->clear();
        QTest::keyClicks(answers->Field("qualityFactor"), QStringLiteral("abc"));
        QTest::mouseClick(answers->CheckButton(), Qt::LeftButton);
        QCOMPARE(answers->ChecksLeft(), 1);
        QTest::keyClicks(answers->Field("naturalFrequency"), right);
        QTest::keyClicks(answers->Field("dampingFactor"), wrong);
        QTest::mouseClick(answers->CheckButton(), Qt::LeftButton);
        QCOMPARE(answers->ChecksLeft(), 0);
        QCOMPARE(answers->Verdict("qualityFactor")->text(), QStringLiteral("не число"));
        QVERIFY(!answers->CheckButton()->isEnabled());
        QVERIFY(answers->ChecksNote()->text().startsWith(QStringLiteral("Проверок не осталось")));

        // Saved where the dialog was pointed, the name proposed, read back strictly.
        m_requests.clear();
        Answer(File(QStringLiteral("my-answers")));
        QTest::mouseClick(answers->SaveButton(), Qt::LeftButton);
        QCOMPARE(m_requests.size(), 1);
        QCOMPARE(m_requests[0].proposed, QStringLiteral("variant-07.answers.json"));
        const AnswerFileLoad saved = LoadAnswerFile(File(QStringLiteral("my-answers.json")));
        QVERIFY2(saved.answers, qPrintable(saved.message));
        QCOMPARE(saved.answers->variant, std::string("07"));
        QCOMPARE(saved.answers->attempts, 2);
        QCOMPARE(saved.answers->answers.size(), std::size_t(2));
        // A JSON object keeps no order: read by key.
        std::map<std::string, double> byKey(saved.answers->answers.begin(), saved.answers->answers.end());
        QCOMPARE(byKey.count("qualityFactor"), std::size_t(0));
        QCOMPARE(byKey["naturalFrequency"], QString(right).replace(QLatin1Char(','), QLatin1Char('.')).toDouble());
        QCOMPARE(byKey["dampingFactor"], wrong.toDouble());
        // A folder in the way: one message, nothing else changes.
        QDir(m_dir.path()).mkdir(QStringLiteral("taken.json"));
        Answer(File(QStringLiteral("taken.json")));
        QTest::mouseClick(answers->SaveButton(), Qt::LeftButton);
        QCOMPARE(m_messages.size(), 1);
        QVERIFY(m_messages[0].contains(QStringLiteral("taken.json")));
        m_messages.clear();
        QCOMPARE(answers->Field("naturalFrequency")->text(), right);

        // «Значения по умолчанию» goes back to the variant's values, hidden ones still hidden.
        FieldOf(&Parameters::forceAmplitude)->setText(QStringLiteral("4"));
        QVERIFY(Trigger(A().defaults));
        QCOMPARE(Controller().CurrentParameters(), VariantSet().parameters);
        QCOMPARE(FieldOf(&Parameters::mass)->text(), QStringLiteral("скрыто"));
        QCOMPARE(FieldOf(&Parameters::forceAmplitude)->text(), FormatDouble(VariantSet().parameters.forceAmplitude));

        // A system chosen from the menu leaves the variant, and with it the
        // run of the hidden values; the fields are free and show defaults.
        QVERIFY(Trigger(A().system[3]));
        QCOMPARE(m_window->windowTitle(), plainTitle);
        QVERIFY(!AnswersShown());
        QVERIFY(!Answers()->HasVariant());
        QVERIFY(A().saveParameters->isEnabled());
        QVERIFY(!Controller().HidesTheory());
        QVERIFY(!Controller().Result());
        for (double Parameters::*member : {&Parameters::mass, &Parameters::stiffness, &Parameters::friction}) {
            QVERIFY(!FieldOf(member)->isReadOnly());
            QCOMPARE(FieldOf(member)->text(), FormatDouble(Parameters{}.*member));
        }
        leaks = Leaks(ShownTexts(m_window));
        QVERIFY2(leaks.isEmpty(), qPrintable(leaks.join(QLatin1Char('\n'))));
    }

    // Reopened, the variant starts fresh; closed with it open, the settings
    // keep nothing of its values.
    void reopeningStartsFreshAndClosingKeepsNoValues()
    {
        QVERIFY(Start());
        const QString path = WriteVariant(3);
        QVERIFY(OpenThroughMenu(path));
        QTest::keyClicks(Answers()->Field("naturalFrequency"), QStringLiteral("1"));
        QTest::mouseClick(Answers()->CheckButton(), Qt::LeftButton);
        QCOMPARE(Answers()->ChecksLeft(), 2);
        // Through the recent files this time.
        QVERIFY(Trigger(A().recent[0]));
        QVERIFY(m_messages.isEmpty());
        QCOMPARE(Answers()->ChecksLeft(), 3);
        QVERIFY(Answers()->Field("naturalFrequency")->text().isEmpty());
        QVERIFY(Answers()->Verdict("naturalFrequency")->text().isEmpty());

        m_window->close();
        m_app.reset();
        QSettings store(SettingsFile(), QSettings::IniFormat);
        const SavedSession session = ReadSavedSession(store, {}, 5);
        QVERIFY(session.parameters.mass != VariantSet().parameters.mass);
        QVERIFY(session.parameters.stiffness != VariantSet().parameters.stiffness);
        const QString ini = QString::fromUtf8(ReadAll(SettingsFile()));
        QStringList leaks;
        for (const QString& giveaway : Giveaways())
            if (ContainsNumber(ini, giveaway))
                leaks << giveaway;
        QVERIFY2(leaks.isEmpty(), qPrintable(leaks.join(QLatin1Char(' '))));

        // The next start shows no empty «Ответы», whatever the layout kept.
        QVERIFY(StartKeepingSettings());
        QVERIFY(!AnswersShown());
    }

    // A plain parameter file replaces the variant; a sheet that allows no
    // check says so and offers none.
    void aPlainFileLeavesTheVariantAndNoChecksMeansNone()
    {
        QVERIFY(Start());
        QVERIFY(OpenThroughMenu(WriteVariant(0)));
        QVERIFY(!Answers()->CheckButton()->isEnabled());
        QVERIFY(!Answers()->ChecksNote()->text().isEmpty());
        QVERIFY(Answers()->SaveButton()->isEnabled());

        ParameterSet plain = VariantSet();
        plain.parameters.mass = 1.25;
        const QString plainPath = File(QStringLiteral("plain.resotron"));
        QVERIFY(!SaveParameterFile(plainPath, plain).has_value());
        QVERIFY(OpenThroughMenu(plainPath));
        QCOMPARE(m_window->windowTitle(), MainWindow::WindowTitle());
        QVERIFY(!AnswersShown());
        QCOMPARE(FieldOf(&Parameters::mass)->text(), FormatDouble(1.25));
        QCOMPARE(FieldOf(&Parameters::stiffness)->text(), FormatDouble(plain.parameters.stiffness));
        QVERIFY(!FieldOf(&Parameters::stiffness)->isReadOnly());
        QVERIFY(!ResultsOf(m_window)->Table()->item(0, 1)->text().contains(QStringLiteral("скрыто")));
    }

private:
    bool StartKeepingSettings()
    {
        m_app = std::make_unique<Application>(SettingsFile());
        if (!m_app->InitInstance())
            return false;
        KeepGlDriverLoaded();
        m_window = m_app->Window();
        return QTest::qWaitForWindowExposed(m_window);
    }
};

QTEST_MAIN(VariantWindowTest)
#include "variant_window_test.moc"
