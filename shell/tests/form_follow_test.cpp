// What the real main window shows before a run and between runs: a chosen
// system's first instant, characteristic and theory at once; a run the form
// has moved away from kept but veiled, in every pane and in the results; a
// report only of a run that describes the form; the defaults restored.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTableWidget>
#include <QTextBrowser>
#include <QtTest>
#include <cmath>
#include <memory>

#include "core/parameter_difference.h"
#include "forms/results_panel.h"
#include "plot/diagram_view.h"
#include "plot/oscillogram_view.h"
#include "shell/tests/fresh_window.h"
#include "shell/tests/window_parts.h"
#include "tests/support/test_images.h"
#include "tests/support/test_pace.h"
#include "tests/support/test_runs.h"

using namespace resotron;

namespace {

// The veil's note box (session/stale_run.cpp), a colour no curve is drawn in.
bool IsNoteYellow(QRgb c) { return qRed(c) == 255 && qGreen(c) == 244 && qBlue(c) == 200; }

// Grabs the pane afresh and counts pixels in the note colour, so a veil drawn over any pane is
// detected from pixels alone; zero means no note box is painted there.
int NoteYellowPixels(QWidget* pane) { return CountPixels(pane->grab().toImage(), IsNoteYellow); }

} // namespace

// Each test slot gets a new application and window from init, and cleanup drops the application,
// so no run, parameter or captured message carries over from one test to the next.
class FormFollowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Application> m_app;
    // Set in each init from StartFreshWindow; every pane, form and named part below is reached
    // through it.
    MainWindow* m_window = nullptr;
    // Texts of message boxes, captured by the observer that StartFreshWindow installs instead of
    // showing them. StartFreshWindow clears the list, so each test counts only its own messages.
    QStringList m_messages;

    RunController& Controller() const { return m_app->Controller(); }
    Actions& CommandsOf() const { return m_app->Commands(); }
    // Panes are addressed by row and column of the window's splitter: the tests use (1, 0) as the
    // diagram and (1, 1) as the oscillogram.
    QWidget* Pane(int row, int column) const { return SplitterOf(m_window)->Pane(row, column); }
    ResultsPanel* Results() const { return m_window->findChild<ResultsPanel*>(); }
    // Column 0 of the results table names the row, column 1 holds the theory value computed from
    // the form, and column 2 holds the value measured in a run.
    QString TheoryCell(int row) const { return Results()->Table()->item(row, 1)->text(); }
    QString MeasuredCell(int row) const { return Results()->Table()->item(row, 2)->text(); }

    // The tests number systems from 1 while the command list is indexed from 0, so system 1
    // triggers system[0]. The second check requires that the command put a form into the window.
    void ChooseSystem(int number)
    {
        QVERIFY(Trigger(CommandsOf().system[static_cast<std::size_t>(number - 1)]));
        QVERIFY(FormOf(m_window));
    }
    // Typed as a student types: each key an edit.
    void Retype(double Parameters::*member, const QString& text)
    {
        // selectAll and Delete empty the field, then keyClicks types one character at a time, so
        // the form sees every intermediate text (for example "-" alone) just as a student would
        // produce it.
        QLineEdit* field = FormOf(m_window)->Field(member);
        QVERIFY(field);
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }

private slots:
    // Builds a fresh application and a 1600×1000 window, and waits until the window is exposed so
    // that pixel counts come from real painting. The controller is then given a TestPace before
    // any run is played.
    void init()
    {
        m_window = StartFreshWindow(m_app, m_messages);
        QVERIFY(m_window);
        m_window->resize(1600, 1000);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        Controller().SetPace(std::make_shared<TestPace>());
    }
    void cleanup() { m_app.reset(); }

    void ChosenSystemShowsItsFirstInstantCharacteristicAndTheory_data()
    {
        // Five rows, one per system. The characteristic flag is true for systems 3, 4 and 5, which
        // are the ones whose diagram must show brown curve pixels before any run.
        QTest::addColumn<int>("system");
        QTest::addColumn<bool>("characteristic");
        for (int system = 1; system <= 5; ++system)
            QTest::addRow("system %d", system) << system << (system >= 3);
    }
    void ChosenSystemShowsItsFirstInstantCharacteristicAndTheory()
    {
        QFETCH(int, system);
        QFETCH(bool, characteristic);
        ChooseSystem(system);
        // No run has been played yet, so everything the panes show comes from the form alone.
        QVERIFY(!Controller().Result());
        // The load stands at x₀ in the scene before any run.
        QTRY_VERIFY_WITH_TIMEOUT(CountPixels(SceneOf(m_window)->grab().toImage(), IsBlue) > 100, kEventTimeoutMs);
        // Pane (1, 0) must be a DiagramView; for systems 1 and 2 only its type is checked.
        auto* diagram = qobject_cast<DiagramView*>(Pane(1, 0));
        QVERIFY(diagram);
        if (characteristic)
            QVERIFY(CountPixels(diagram->grab().toImage(), IsBrown) > 100);
        // The theory column is the form's, the measured one waits for a run.
        QTableWidget* table = Results()->Table();
        QVERIFY(table->rowCount() > 0);
        for (int row = 0; row < table->rowCount(); ++row) {
            // For every system except 5, each row must carry a theory value; a failure names the
            // row.
            QVERIFY2(!TheoryCell(row).isEmpty() || system == 5, qPrintable(table->item(row, 0)->text()));
            // A row whose name starts with "Добротность" may already hold a value before a run, so
            // it is exempt; every other measured cell must still be empty.
            if (!table->item(row, 0)->text().startsWith(QStringLiteral("Добротность")))
                QVERIFY(MeasuredCell(row).isEmpty());
        }
        SaveTestImage(m_window->grab().toImage(), QStringLiteral("before-run-system%1").arg(system));
    }

    void TheoryFollowsEachTypedValue()
    {
        // The checks below assume that system 4's defaults give k = 1 and m = 0.5.
        ChooseSystem(4);
        QTableWidget* table = Results()->Table();
        // ω₀ = √(k/m): k = 1, then m typed as 2.
        const auto near = [](const QString& shown, double exact) { return std::abs(shown.toDouble() / exact - 1) < 5e-4; }; // four digits shown
        // Row 0 is the natural frequency: with k = 1 and m = 0.5 it reads √2 ≈ 1.414.
        QVERIFY(near(TheoryCell(0), std::sqrt(1.0 / 0.5)));
        Retype(&Parameters::mass, QStringLiteral("2"));
        // Typing "2" alone updates the controller's parameters, the table (√0.5 ≈ 0.7071) and the
        // preview's natural frequency, all without a run.
        QCOMPARE(Controller().CurrentParameters().mass, 2.0);
        QVERIFY(near(TheoryCell(0), std::sqrt(1.0 / 2.0)));
        QCOMPARE(Controller().Preview()->oscillator.naturalFrequency, std::sqrt(1.0 / 2.0));
        // Half typed: the last values that read stay.
        Retype(&Parameters::mass, QStringLiteral("-"));
        QCOMPARE(Controller().CurrentParameters().mass, 2.0);
        QVERIFY(table->rowCount() > 0);
        QVERIFY(m_messages.isEmpty());
    }

    void SliderShowsItsValueAndMovesTheMarker()
    {
        ChooseSystem(4);
        QSlider* slider = FormOf(m_window)->FrequencySlider();
        auto* value = PartOf<QLabel>(m_window, "driveFrequencyValue");
        QVERIFY(slider && value);
        const auto shownValue = [value] { return value->text().section(QLatin1Char(' '), 0, 0).toDouble(); };
        // The label's text is cut at its first space and the number before the cut is compared. At
        // the default drive frequency it reads 1.
        QCOMPARE(shownValue(), 1.0);
        // Dragging the slider to its end must set a drive frequency above 10 consistently in the
        // controller, the field and the label, and must not start a run.
        slider->setValue(slider->maximum());
        const double top = Controller().CurrentParameters().driveFrequency;
        QVERIFY(top > 10);
        QCOMPARE(FormOf(m_window)->Field(&Parameters::driveFrequency)->text().toDouble(), top);
        QCOMPARE(shownValue(), top);
        QVERIFY(!Controller().Result());
    }

    void ChangedValueVeilsTheRunInEveryPane()
    {
        ChooseSystem(4);
        // A short run is played on the current form so that there is a result to veil.
        QVERIFY(PlayShortRun(Controller()));
        QVERIFY(!Controller().ShownRunIsStale());
        auto* notice = Results()->findChild<QLabel*>(QStringLiteral("staleNote"));
        QVERIFY(notice && notice->isHidden());
        auto* oscillogram = qobject_cast<OscillogramView*>(Pane(1, 1));
        QVERIFY(oscillogram);
        QCOMPARE(NoteYellowPixels(oscillogram), 0);
        // Row 3 is ω_d. Its measured text is kept so the test can show that the run's numbers
        // survive the change of value.
        const int measuredRow = 3; // ω_d
        const QString measured = MeasuredCell(measuredRow);
        QVERIFY(!measured.isEmpty());

        Retype(&Parameters::friction, QStringLiteral("0.5"));
        // Nothing is wiped: the run stays, marked as the earlier values'.
        QVERIFY(Controller().Result());
        QVERIFY(Controller().ShownRunIsStale());
        QVERIFY(notice->isVisible());
        // The note must name the value the run was made with (c = 0.3), not the newly typed 0.5.
        QVERIFY2(notice->text().contains(QStringLiteral("c = 0.3")), qPrintable(notice->text()));
        QCOMPARE(MeasuredCell(measuredRow), measured);
        // More than 50 note-coloured pixels means the veil's note box is painted; both the
        // oscillogram and the scene must carry it.
        QVERIFY(NoteYellowPixels(oscillogram) > 50);
        QVERIFY(NoteYellowPixels(SceneOf(m_window)) > 50);
        // The characteristic is theory: it follows the form, unveiled.
        QCOMPARE(NoteYellowPixels(Pane(1, 0)), 0);
        SaveTestImage(m_window->grab().toImage(), QStringLiteral("stale-run-system4"));

        // Typed back, the run describes the form again.
        Retype(&Parameters::friction, QStringLiteral("0.3"));
        QVERIFY(!Controller().ShownRunIsStale());
        QVERIFY(notice->isHidden());
        QCOMPARE(NoteYellowPixels(oscillogram), 0);
    }

    void RefusedStartKeepsTheRunVeiled()
    {
        ChooseSystem(2);
        QVERIFY(PlayShortRun(Controller()));
        const RunResult* shown = Controller().Result().get();
        // "abc" cannot be read as a mass, so Start is refused with exactly one message. The result
        // stays the very same object, so the old run is neither replaced nor cleared.
        Retype(&Parameters::mass, QStringLiteral("abc"));
        QVERIFY(Controller().ShownRunIsStale());
        QVERIFY(Trigger(CommandsOf().start));
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(Controller().Result().get(), shown);
        auto* notice = Results()->findChild<QLabel*>(QStringLiteral("staleNote"));
        QVERIFY(notice->isVisible());
        QVERIFY(notice->text().contains(QStringLiteral("прежних значений")));
        QVERIFY(NoteYellowPixels(Pane(1, 1)) > 50);
    }

    void ReportOnlyOfARunThatDescribesTheForm()
    {
        int asked = 0;
        // The file chooser is replaced by one that only counts requests and returns an empty
        // FileChoice. No dialog opens, and the count shows whether a report got as far as asking
        // for a file.
        FilesOf(m_window)->SetFileChooser([&asked](const FileRequest&) {
            ++asked;
            return FileChoice{};
        });
        ChooseSystem(4);
        // Report and print stay disabled until a run exists.
        QVERIFY(!CommandsOf().report->isEnabled());
        QVERIFY(!CommandsOf().print->isEnabled());
        QVERIFY(PlayShortRun(Controller()));
        QVERIFY(CommandsOf().report->isEnabled());
        QVERIFY(Trigger(CommandsOf().report));
        QCOMPARE(asked, 1);
        QVERIFY(m_messages.isEmpty());

        // Changing F₀ makes the run stale. A report is then refused with one message, before any
        // file is requested.
        Retype(&Parameters::forceAmplitude, QStringLiteral("2"));
        QVERIFY(Trigger(CommandsOf().report));
        QCOMPARE(asked, 1); // no file is asked for
        QCOMPARE(m_messages.size(), 1);
        // The message must either name the run's old value F₀ = 3 or match the text
        // DescribeDifference builds from the run's parameters and the form's current ones.
        QVERIFY(m_messages.front().contains(QStringLiteral("F₀ = 3")) ||
                m_messages.front().contains(QString::fromStdString(
                    DescribeDifference(SystemType::DrivenDamped, Controller().RunParameters(),
                                       Controller().CurrentParameters()))));
    }

    void DefaultsRestoreTheChosenSystemsValues()
    {
        ChooseSystem(4);
        // damperMass is set through the controller because system 4's form has no field for it.
        // The defaults command must keep it at 7 while restoring mass and initial position.
        Parameters other = Controller().CurrentParameters();
        other.damperMass = 7; // not on this form: kept
        Controller().SetParameters(other);
        Retype(&Parameters::mass, QStringLiteral("2"));
        Retype(&Parameters::initialPosition, QStringLiteral("-1"));
        QVERIFY(Trigger(CommandsOf().defaults));
        // A default-constructed Parameters supplies the expected values.
        const Parameters defaults;
        QCOMPARE(Controller().CurrentParameters().mass, defaults.mass);
        QCOMPARE(Controller().CurrentParameters().initialPosition, defaults.initialPosition);
        QCOMPARE(Controller().CurrentParameters().damperMass, 7.0);
        QCOMPARE(FormOf(m_window)->Field(&Parameters::mass)->text().toDouble(), defaults.mass);
        // Restoring defaults starts nothing; the controller stays Idle.
        QVERIFY(Controller().State() == RunState::Idle);
    }

    void HelpWindowNamesItsPageAndEscClosesIt()
    {
        // For system 3, help opens on that system's page, whose title starts with "Система 3". The
        // window title must follow the browser's document title, and must still do so after
        // navigating to the contents.
        ChooseSystem(3);
        QVERIFY(Trigger(CommandsOf().helpContents));
        HelpWindow* help = HelpOf(m_window);
        QVERIFY(help && help->isVisible());
        QCOMPARE(help->windowTitle(), help->Browser()->documentTitle());
        QVERIFY(help->windowTitle().startsWith(QStringLiteral("Система 3")));
        help->Browser()->setSource(QUrl(QStringLiteral("qrc:/help/index.html")));
        QCOMPARE(help->windowTitle(), help->Browser()->documentTitle());
        help->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(help));
        // Escape is sent to the browser once the help window is active; QTRY_VERIFY then polls
        // until the window has closed.
        QTest::keyClick(help->Browser(), Qt::Key_Escape);
        QTRY_VERIFY(!help->isVisible());
    }
};

QTEST_MAIN(FormFollowTest)
#include "form_follow_test.moc"
