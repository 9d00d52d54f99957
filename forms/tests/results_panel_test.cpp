// The results panel against the core's numbers for real runs.
#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/parameter_catalogue.h"
#include "core/run_quantities.h"
#include "forms/results_panel.h"
#include "session/run_controller.h"
#include "tests/support/test_images.h"
#include "translations/interface_language.h"

using namespace resotron;

namespace {

// The texts the panel writes in place of a number, and the reason it gives for each.
const QString kDash = QStringLiteral("—");
const QString kNotFinished = QStringLiteral("переходный процесс не завершён");
const QString kNoFriction = QStringLiteral("нет трения: размах не убывает");
const QString kNoSwing = QStringLiteral("колебаний нет: δ ≥ ω₀");

// As the crosshair and the status bar show a number: four significant
// digits, at least two decimals from 1 up to a million.
QString Formatted(double value)
{
    // Unlike the first test file's copy, a value that is not finite gives the dash, so a NaN or an
    // infinite theory value compares equal to an empty row. Zero has magnitude below 1 and prints
    // as "0" through the 'g' branch.
    if (!std::isfinite(value))
        return kDash;
    const double magnitude = std::fabs(value);
    if (magnitude >= 1.0 && magnitude < 1e6)
        return QString::number(value, 'f', std::max(2, 3 - static_cast<int>(std::floor(std::log10(magnitude)))));
    return QString::number(value, 'g', 4);
}

// A finished run of `system` on a fresh controller, with the panel beside it.
struct PanelScene {
    PanelScene(SystemType system, const Parameters& parameters, double totalTime)
    {
        // Step and total time are set before the run. Stop is called only when Start succeeds;
        // otherwise the scene has no result, and tests that need one check Result() first.
        controller.SetStep(0.01);
        controller.SetTotalTime(totalTime);
        controller.ChooseSystem(system);
        controller.SetParameters(parameters);
        if (controller.Start())
            controller.Stop();
    }

    // The row whose label starts with `label`, -1 if there is none.
    int RowOf(const QString& label) const
    {
        // Labels are matched by prefix and the first matching row wins, so a short label like
        // "Амплитуда" finds the first row that begins with it.
        const QTableWidget* table = panel.Table();
        for (int row = 0; row < table->rowCount(); ++row)
            if (table->item(row, 0)->text().startsWith(label))
                return row;
        return -1;
    }
    QString Theory(const QString& label) const { return Cell(label, 1); }
    QString Measured(const QString& label) const { return Cell(label, 2); }
    QString Cell(const QString& label, int column) const
    {
        const int row = RowOf(label);
        // A missing row yields a readable marker instead of a null item, so a comparison fails
        // with the label in its message rather than crashing.
        return row < 0 ? QString("(no row %1)").arg(label) : panel.Table()->item(row, column)->text();
    }
    QString Tip(const QString& label) const
    {
        const int row = RowOf(label);
        // The tip is read from the measured column (2), where the panel puts its reason.
        return row < 0 ? QString("(no row %1)").arg(label) : panel.Table()->item(row, 2)->toolTip();
    }
    // Result() is dereferenced, so this needs a finished run; the numbers are recomputed from the
    // current parameters, the same way the panel must get them.
    RunQuantities Core() const { return ComputeRunQuantities(controller.CurrentParameters(), *controller.Result()); }

    RunController controller;
    ResultsPanel panel{controller};
};

// Only friction and drive frequency differ from a default Parameters.
Parameters With(double friction, double frequency)
{
    Parameters p;
    p.friction = friction;
    p.driveFrequency = frequency;
    return p;
}

} // namespace

class ResultsPanelTest : public QObject {
    Q_OBJECT
private slots:
    void showsTheCoresNumbers_data();
    void showsTheCoresNumbers();
    void dashWhereNothingApplies();
    void hidesTheTheoryOfHiddenValuesOnly_data();
    void hidesTheTheoryOfHiddenValuesOnly();
    void undampedDriveBelowAndAtResonance();
    void transientNotFinished();
    void clearedWithoutARun();
    void namesWholeAtTheSmallestWindow();
    void renderPanel();
};

void ResultsPanelTest::showsTheCoresNumbers_data()
{
    // The system is stored as an int and cast to SystemType in the test. Driven runs get up to 400
    // s of total time, so the steady-state fit has settled by the end.
    QTest::addColumn<int>("system");
    QTest::addColumn<double>("friction");
    QTest::addColumn<double>("frequency");
    QTest::addColumn<double>("time");
    QTest::newRow("free") << 1 << 0.3 << 1.0 << 20.0;
    QTest::newRow("damped") << 2 << 0.3 << 1.0 << 20.0;
    QTest::newRow("driven") << 3 << 0.3 << 1.0 << 100.0;
    QTest::newRow("driven damped settled") << 4 << 1.0 << 1.0 << 100.0;
    QTest::newRow("damper") << 5 << 3.0 << 0.6 << 400.0;
}

void ResultsPanelTest::showsTheCoresNumbers()
{
    QFETCH(int, system);
    QFETCH(double, friction);
    QFETCH(double, frequency);
    QFETCH(double, time);
    const auto type = static_cast<SystemType>(system);
    const PanelScene scene(type, With(friction, frequency), time);
    QVERIFY(scene.controller.Result());
    const RunQuantities core = scene.Core();
    const TheoryQuantities& t = core.theory;
    const MeasuredQuantities& m = core.measured;
    const bool damper = type == SystemType::DynamicDamper;
    const bool driven = type == SystemType::Driven || type == SystemType::DrivenDamped;
    // Driven systems show 14 rows; free, damped and the damper show 7.
    QCOMPARE(scene.panel.Table()->rowCount(), damper ? 7 : driven ? 14 : 7);
    if (damper) {
        QCOMPARE(m.steadyState, SteadyStateFit::Fitted);
        QCOMPARE(scene.Theory("Частота настройки"), Formatted(t.tuningFrequency));
        // The tuning frequency has only a theory; its measured cell is empty, not a dash.
        QCOMPARE(scene.Measured("Частота настройки"), QString());
        QCOMPARE(scene.Theory("Амплитуда груза"), Formatted(t.steadyAmplitude));
        QCOMPARE(scene.Measured("Амплитуда груза"), Formatted(m.steadyAmplitude));
        QCOMPARE(scene.Measured("Отставание груза"), Formatted(m.phaseLag));
        QCOMPARE(scene.Theory("Амплитуда демпфера"), Formatted(t.damperAmplitude));
        QCOMPARE(scene.Measured("Амплитуда демпфера"), Formatted(m.damperAmplitude));
        // The damper's table has no natural-frequency row at all.
        QCOMPARE(scene.RowOf("Собственная частота"), -1);
        QCOMPARE(scene.Theory("Запасённая энергия"), Formatted(t.storedEnergy));
        QCOMPARE(scene.Theory("Средняя мощность"), Formatted(t.meanPower));
        return;
    }
    QCOMPARE(scene.Theory("Собственная частота"), Formatted(t.naturalFrequency));
    QCOMPARE(scene.Theory("Коэффициент затухания"), Formatted(t.dampingFactor));
    QCOMPARE(scene.Theory("Относительное затухание"), Formatted(t.dampingRatio));
    QCOMPARE(scene.Theory("Период"), Formatted(t.dampedPeriod));
    QCOMPARE(scene.Measured("Период"), Formatted(m.period));
    // The measured free frequency is derived in the panel as 2π over the measured period.
    QCOMPARE(scene.Measured("Частота свободных"), Formatted(2 * std::numbers::pi / m.period));
    QCOMPARE(scene.Theory("Логарифмический"), Formatted(t.logDecrement));
    // Where the theory decrement is NaN, the measured cell names the missing friction instead of a
    // number.
    QCOMPARE(scene.Measured("Логарифмический"), std::isnan(t.logDecrement) ? kNoFriction : Formatted(m.logDecrement));
    QCOMPARE(scene.Theory("Добротность"), Formatted(t.qualityFactor));
    QVERIFY(std::isfinite(m.period));
    if (!driven) {
        // Free and damped runs have no amplitude row, and RowOf reports -1.
        QCOMPARE(scene.RowOf("Амплитуда"), -1);
        return;
    }
    QCOMPARE(m.steadyState, SteadyStateFit::Fitted);
    QCOMPARE(scene.Theory("Резонансная"), Formatted(t.resonanceFrequency));
    QCOMPARE(scene.Theory("Пик АЧХ"), Formatted(t.resonancePeak));
    QCOMPARE(scene.Theory("Амплитуда"), Formatted(t.steadyAmplitude));
    QCOMPARE(scene.Measured("Амплитуда"), Formatted(m.steadyAmplitude));
    QCOMPARE(scene.Theory("Отставание"), Formatted(t.phaseLag));
    QCOMPARE(scene.Measured("Отставание"), Formatted(m.phaseLag));
    QVERIFY(scene.Measured("Амплитуда") != kDash);
    // The steady state's energy beside the other quality factors.
    QCOMPARE(scene.Theory("Запасённая энергия"), Formatted(t.storedEnergy));
    QCOMPARE(scene.Theory("Средняя мощность"), Formatted(t.meanPower));
    QCOMPARE(scene.Theory("Энергетическая добротность"), Formatted(t.energyQuality));
    // The energy quality factor, like the tuning frequency, has no measured counterpart.
    QCOMPARE(scene.Measured("Энергетическая добротность"), QString());
}

void ResultsPanelTest::dashWhereNothingApplies()
{
    // Undamped: no decrement, no quality factor; the measured cell says why.
    const PanelScene free(SystemType::Free, Parameters{}, 20);
    // Here the theory cell shows the dash, and the measured cell and its tip both say why.
    QCOMPARE(free.Theory("Логарифмический"), kDash);
    QCOMPARE(free.Measured("Логарифмический"), kNoFriction);
    QCOMPARE(free.Tip("Логарифмический"), kNoFriction);
    QCOMPARE(free.Theory("Добротность"), kDash);
    // δ = 0 is a number, not a missing value, and prints as "0".
    QCOMPARE(free.Theory("Коэффициент затухания"), QString("0"));
    // A cell with a value has no tip.
    QCOMPARE(free.Tip("Период"), QString());
    // Over-damped: no free oscillation to time or to count.
    const PanelScene over(SystemType::Damped, With(3, 1), 20);
    QCOMPARE(over.Theory("Период"), kDash);
    // Both the period and the free frequency give the no-swing reason when δ ≥ ω₀.
    QCOMPARE(over.Measured("Период"), kNoSwing);
    QCOMPARE(over.Theory("Частота свободных"), kDash);
    QCOMPARE(over.Measured("Частота свободных"), kNoSwing);
    QCOMPARE(over.Measured("Логарифмический"), kNoSwing);
    // The quality factor still has a theory value when over-damped.
    QVERIFY(over.Theory("Добротность") != kDash);
    // Beyond ω₀² = 2δ² the amplitude response has no peak.
    const PanelScene noPeak(SystemType::DrivenDamped, With(2, 1), 100);
    QCOMPARE(noPeak.Theory("Резонансная"), kDash);
    QCOMPARE(noPeak.Theory("Пик АЧХ"), kDash);
    // A damper tuned to the drive holds the load: its lag means nothing.
    const PanelScene tuned(SystemType::DynamicDamper, With(3, std::sqrt(0.2)), 400);
    QCOMPARE(tuned.Theory("Отставание груза"), kDash);
    QCOMPARE(tuned.Measured("Отставание груза"), QStringLiteral("груз стоит: фазы нет"));
}

void ResultsPanelTest::hidesTheTheoryOfHiddenValuesOnly_data()
{
    // Which quantities the formulas take from which value, as a student
    // derives them: ω₀ = √(k/m), δ = c/2m, the amplitude ∝ F₀, the phase not.
    QTest::addColumn<int>("system");
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<QStringList>("concealed");
    QTest::addColumn<QStringList>("shown");
    const auto driven = static_cast<int>(SystemType::DrivenDamped);
    QTest::newRow("nothing hidden") << driven << QStringList{} << QStringList{}
                                    << QStringList{"Собственная", "Коэффициент затухания", "Амплитуда", "Отставание"};
    // Hiding F₀ conceals only the quantities proportional to it; the phase and every frequency
    // stay.
    QTest::newRow("the force") << driven << QStringList{"forceAmplitude"} << QStringList{"Пик АЧХ", "Амплитуда"}
                               << QStringList{"Собственная", "Коэффициент затухания", "Относительное", "Частота свободных",
                                              "Период", "Логарифмический", "Добротность", "Резонансная", "Отставание"};
    QTest::newRow("the friction") << driven << QStringList{"friction"}
                                  << QStringList{"Коэффициент затухания", "Относительное", "Частота свободных", "Добротность",
                                                 "Резонансная", "Амплитуда", "Отставание"}
                                  << QStringList{"Собственная"};
    // Hiding both mass and stiffness conceals ω₀ and everything built on it.
    QTest::newRow("mass and stiffness") << driven << QStringList{"mass", "stiffness"}
                                        << QStringList{"Собственная", "Коэффициент затухания", "Частота свободных",
                                                       "Амплитуда", "Отставание"}
                                        << QStringList{};
    QTest::newRow("the damper's spring") << static_cast<int>(SystemType::DynamicDamper) << QStringList{"damperStiffness"}
                                         << QStringList{"Частота настройки", "Амплитуда груза"} << QStringList{};
    // The damper's initial position enters none of these formulas, so hiding it conceals nothing
    // listed.
    QTest::newRow("the damper's initial state") << static_cast<int>(SystemType::DynamicDamper)
                                                << QStringList{"damperInitialPosition"} << QStringList{}
                                                << QStringList{"Частота настройки", "Амплитуда груза"};
}

void ResultsPanelTest::hidesTheTheoryOfHiddenValuesOnly()
{
    QFETCH(int, system);
    QFETCH(QStringList, hidden);
    QFETCH(QStringList, concealed);
    QFETCH(QStringList, shown);
    PanelScene scene(static_cast<SystemType>(system), With(0.3, 1.3), 20);
    // Each file key is turned into a member pointer through the catalogue, whose result is
    // dereferenced, so every key in the data must name a catalogue entry.
    std::vector<double Parameters::*> members;
    for (const QString& key : hidden)
        members.push_back(ParameterByFileKey(key.toStdString())->member);
    scene.controller.SetHiddenValues(members);
    // A concealed theory cell reads "скрыто".
    const QString word = QStringLiteral("скрыто");
    for (const QString& label : concealed)
        QVERIFY2(scene.Theory(label) == word, qPrintable(label + QStringLiteral(": ") + scene.Theory(label)));
    for (const QString& label : shown) {
        // A shown label must also exist as a row, so a missing row cannot pass the check.
        QVERIFY2(scene.RowOf(label) >= 0, qPrintable(label));
        QVERIFY2(scene.Theory(label) != word, qPrintable(label));
    }
    // What the run measured stays, whatever is hidden.
    const QString amplitude = system == static_cast<int>(SystemType::DynamicDamper) ? "Амплитуда груза" : "Амплитуда";
    QVERIFY(!scene.Measured(amplitude).isEmpty() && scene.Measured(amplitude) != word);
    // Left, the variant gives the theory back.
    scene.controller.SetHiddenValues({});
    for (const QString& label : concealed)
        QVERIFY(scene.Theory(label) != word);
}

void ResultsPanelTest::undampedDriveBelowAndAtResonance()
{
    // In step with the drive: the fit's rounding noise reads as the theory's 0.
    const PanelScene below(SystemType::Driven, With(0, 1), 100);
    // c = 0 below ω₀: the theory lag is exactly 0 and the fitted lag must print the same "0".
    QCOMPARE(below.Theory("Отставание"), QString("0"));
    QCOMPARE(below.Measured("Отставание"), QString("0"));
    // The growth row appears only at resonance.
    QCOMPARE(below.RowOf("Рост амплитуды"), -1);

    // At ω₀ = √(k/m) the swing grows as F₀/(2mω₀)·t: no steady amplitude,
    // and a row for the rate, measured beside the theory.
    Parameters p;
    // Every other value is a default; only the drive is moved onto ω₀.
    p.driveFrequency = std::sqrt(p.stiffness / p.mass);
    const PanelScene resonant(SystemType::Driven, p, 60);
    const double rate = p.forceAmplitude / (2 * p.mass * p.driveFrequency);
    // One row more than a driven run's 14: the amplitude's growth rate.
    QCOMPARE(resonant.panel.Table()->rowCount(), 15);
    QCOMPARE(resonant.Theory("Амплитуда"), kDash);
    QCOMPARE(resonant.Measured("Амплитуда"), QStringLiteral("резонанс: амплитуда растёт"));
    QCOMPARE(resonant.Measured("Отставание"), QStringLiteral("резонанс: амплитуда растёт"));
    QCOMPARE(resonant.Theory("Рост амплитуды"), Formatted(rate));
    bool number = false;
    const double measured = resonant.Measured("Рост амплитуды").toDouble(&number);
    QVERIFY(number);
    // The measured rate must agree with F₀/(2mω₀) to within 0.1 % of it.
    QVERIFY2(std::fabs(measured - rate) < 1e-3 * rate, qPrintable(resonant.Measured("Рост амплитуды")));
}

void ResultsPanelTest::transientNotFinished()
{
    // δ = 0.3 needs 15 s to fall below 1 %; 20 s leaves no three drive periods.
    const PanelScene scene(SystemType::DrivenDamped, Parameters{}, 20);
    QCOMPARE(scene.Measured("Амплитуда"), kNotFinished);
    QCOMPARE(scene.Measured("Отставание"), kNotFinished);
    // The theory amplitude and the measured period still appear while the fit has not finished.
    QVERIFY(scene.Theory("Амплитуда") != kDash);
    QVERIFY(scene.Measured("Период") != kDash);
}

void ResultsPanelTest::clearedWithoutARun()
{
    PanelScene scene(SystemType::Damped, Parameters{}, 20);
    QVERIFY(scene.Measured("Период") != kDash && !scene.Measured("Период").isEmpty());
    // Without a run the theory stays and the measured column empties.
    scene.controller.ClearResult();
    QCOMPARE(scene.panel.Table()->rowCount(), 7);
    QVERIFY(scene.Theory("Период") != kDash);
    QVERIFY(scene.Measured("Период").isEmpty());
    // A new run fills it again; a system change keeps only the new system's theory.
    QVERIFY(scene.controller.Start());
    scene.controller.Stop();
    QVERIFY(!scene.Measured("Период").isEmpty());
    scene.controller.ChooseSystem(SystemType::Free);
    // Choosing another system rebuilds the rows without any measured values; choosing None leaves
    // no rows.
    QCOMPARE(scene.panel.Table()->rowCount(), 7);
    QVERIFY(scene.Measured("Период").isEmpty());
    scene.controller.ChooseSystem(SystemType::None);
    QCOMPARE(scene.panel.Table()->rowCount(), 0);
    // New parameters change the theory column at once.
    scene.controller.ChooseSystem(SystemType::Free);
    QVERIFY(scene.controller.Start());
    scene.controller.Stop();
    const QString before = scene.Theory("Собственная частота");
    Parameters stiffer = scene.controller.CurrentParameters();
    // With k = 4 the expected ω₀ is √(4/m); for m = 1 it is 2, written "2.000".
    stiffer.stiffness = 4.0;
    scene.controller.SetParameters(stiffer);
    QCOMPARE(scene.Theory("Собственная частота"), Formatted(std::sqrt(4.0 / stiffer.mass)));
    QVERIFY(scene.Theory("Собственная частота") != before);
}

// The dock's width in the smallest window (1024 × 700): every name of every
// system fits its column, wrapped at its spaces, without a word or a line
// cut off. The fit is judged by the font's own measures of the plain text.
void ResultsPanelTest::namesWholeAtTheSmallestWindow()
{
    Parameters resonant;
    // The Driven run sits on resonance, so its extra growth row is among the names that have to
    // fit.
    resonant.driveFrequency = std::sqrt(resonant.stiffness / resonant.mass);
    const std::pair<SystemType, Parameters> runs[] = {
        {SystemType::Free, Parameters{}},         {SystemType::Damped, Parameters{}},
        {SystemType::Driven, resonant},            {SystemType::DrivenDamped, With(1, 1)},
        {SystemType::DynamicDamper, With(3, 0.6)},
    };
    // A fresh translation and scene are built for each language and each system, so every label is
    // measured in the language it is shown in.
    for (const InterfaceLanguage language : {InterfaceLanguage::Russian, InterfaceLanguage::English})
    for (const auto& [system, parameters] : runs) {
        InstalledTranslation translation;
        QVERIFY(translation.Install(language));
        PanelScene scene(system, parameters, 40);
        // The panel's size stands in for the dock in a 1024 × 700 window.
        scene.panel.resize(316, 560);
        scene.panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&scene.panel));
        const QTableWidget* table = scene.panel.Table();
        const QFontMetrics metrics(table->font());
        // The item's text padding on either side, as the style draws it.
        const int room = table->columnWidth(0) - 8;
        for (int row = 0; row < table->rowCount(); ++row) {
            QString name = table->item(row, 0)->text();
            // Underscores are dropped, so the width measured is that of the plain text.
            name.remove(QLatin1Char('_'));
            int lines = 1;
            int used = 0;
            // Words fill lines greedily. With room 100, a space of 4 and words 60, 30 and 50: 60,
            // then 60 + 4 + 30 = 94, then 94 + 4 + 50 = 148 > 100, so 50 starts a second line. A
            // single word wider than the room fails at once.
            for (const QString& word : name.split(QLatin1Char(' '))) {
                const int width = metrics.horizontalAdvance(word);
                QVERIFY2(width <= room, qPrintable(QStringLiteral("%1: «%2» in %3 px").arg(name, word).arg(room)));
                const int next = used == 0 ? width : used + metrics.horizontalAdvance(QLatin1Char(' ')) + width;
                if (next > room) {
                    ++lines;
                    used = width;
                } else {
                    used = next;
                }
            }
            // The row must be tall enough for the number of lines that greedy wrapping gives.
            QVERIFY2(table->rowHeight(row) >= lines * metrics.height(),
                     qPrintable(QStringLiteral("%1: %2 lines in %3 px").arg(name).arg(lines).arg(table->rowHeight(row))));
            // Laid out as drawn, with its subscripts: every line ends at a
            // space, never inside a symbol such as |K|max.
            QTextDocument document;
            document.setDefaultFont(table->font());
            document.setDocumentMargin(0);
            // The rich form of the name, kept at Qt::UserRole + 1, is laid out at the same width
            // as the plain text.
            document.setHtml(table->item(row, 0)->data(Qt::UserRole + 1).toString());
            document.setTextWidth(room);
            QVERIFY(document.size().height() > 0); // laid out
            for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
                const QTextLayout* layout = block.layout();
                // Every line but the last must end in a space; the last line ends with the text
                // itself.
                for (int i = 0; i + 1 < layout->lineCount(); ++i) {
                    const QTextLine line = layout->lineAt(i);
                    const int end = line.textStart() + line.textLength();
                    // end > 0 keeps at(end − 1) inside the text.
                    QVERIFY2(end > 0 && block.text().at(end - 1) == QLatin1Char(' '),
                             qPrintable(QStringLiteral("%1: a line ends at «%2»").arg(name, block.text().left(end))));
                }
            }
        }
        // One image per language and system number.
        SaveTestImage(scene.panel.grab().toImage(), QStringLiteral("results_1024x700_%1_type%2")
                                                        .arg(language == InterfaceLanguage::English ? "en" : "ru")
                                                        .arg(static_cast<int>(system)));
    }
}

void ResultsPanelTest::renderPanel()
{
    // Without RESOTRON_TEST_IMAGES the test is skipped; otherwise the directory is created if it
    // is missing.
    const QString dir = qEnvironmentVariable("RESOTRON_TEST_IMAGES");
    if (dir.isEmpty())
        QSKIP("RESOTRON_TEST_IMAGES not set");
    QDir().mkpath(dir);
    const auto save = [&](PanelScene& scene, const QString& name) {
        scene.panel.resize(560, 380);
        scene.panel.show();
        // A zero wait lets the resize and show events be handled before the grab.
        QTest::qWait(0);
        // save returns false when the file cannot be written, and that fails the test.
        QVERIFY(scene.panel.grab().save(QDir(dir).filePath(name)));
    };
    PanelScene drivenDamped(SystemType::DrivenDamped, With(1, 1), 100);
    save(drivenDamped, "results_type4.png");
    PanelScene unsettled(SystemType::DrivenDamped, Parameters{}, 20);
    save(unsettled, "results_type4_transient.png");
    PanelScene damper(SystemType::DynamicDamper, With(3, 0.6), 400);
    save(damper, "results_type5.png");
}

QTEST_MAIN(ResultsPanelTest)
#include "results_panel_test.moc"
