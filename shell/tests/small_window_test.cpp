// The smallest window a lab computer gives, 1024 × 700, with the results
// open: the oscillogram keeps room to read, its legend one row, and the
// toolbar's commands all on screen, in either language; and what the scene
// adds over its corner there and in a large window.
#include <QAction>
#include <QDockWidget>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolBar>
#include <QtTest>
#include <memory>
#include <set>

#include "gl/energy_bars.h"
#include "gl/scene_view.h"
#include "plot/diagram_view.h"
#include "plot/oscillogram_view.h"
#include "shell/tests/fresh_window.h"
#include "shell/tests/pane_checks.h"
#include "shell/tests/window_parts.h"
#include "tests/support/test_images.h"
#include "tests/support/test_pace.h"
#include "tests/support/test_runs.h"

using namespace resotron;

// Each test function starts its own window through StartAt and plays a run with a held pace, so
// frames advance only when the test plays them; cleanup drops the whole application afterwards.
class SmallWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Application> m_app;
    MainWindow* m_window = nullptr;
    QStringList m_messages;
    // The held pace handed to the controller in StartAt; PlayHeldToFrame moves the run forward
    // through it.
    std::shared_ptr<TestPace> m_pace;

    RunController& Controller() const { return m_app->Controller(); }
    Actions& CommandsOf() const { return m_app->Commands(); }

    // Opens a fresh window in the given language at exactly the given size, then holds the run's
    // pace before any test starts a run.
    void StartAt(const QString& language, QSize size)
    {
        m_window = StartFreshWindow(m_app, m_messages, language);
        QVERIFY(m_window);
        // Restored to normal first, since a maximised window would not take the resize below.
        m_window->showNormal();
        m_window->resize(size);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        // Polled rather than compared once, because the window system may apply the new size some
        // time after resize returns.
        QTRY_COMPARE(m_window->size(), size);
        m_pace = std::make_shared<TestPace>(TestPace::Mode::Held);
        Controller().SetPace(m_pace);
    }

private slots:
    // Runs after every function and every data row, so each row begins with a new application and
    // window.
    void cleanup() { m_app.reset(); }

    // Two languages times systems 3, 4 and 5 give six rows, named like "ru system 3".
    void theOscillogramKeepsRoomMidRun_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("system");
        for (const char* language : {"ru", "en"})
            for (int system : {3, 4, 5})
                QTest::addRow("%s system %d", language, system) << QString::fromLatin1(language) << system;
    }
    void theOscillogramKeepsRoomMidRun()
    {
        QFETCH(QString, language);
        QFETCH(int, system);
        StartAt(language, QSize(1024, 700));
        // The row's system counts from 1 and the command array from 0, so system 3 triggers
        // system[2].
        QVERIFY(Trigger(CommandsOf().system[static_cast<std::size_t>(system - 1)]));
        // The results are one click away, as a tab beside the scene.
        const QTabWidget* tabs = SceneTabsOf(m_window);
        const int resultsTab = tabs->indexOf(ResultsOf(m_window));
        // An index above 0 keeps the results off the first tab, which stays the scene's.
        QVERIFY(resultsTab > 0);
        QCOMPARE(tabs->tabText(resultsTab), language == "ru" ? QStringLiteral("Результаты") : QStringLiteral("Results"));
        // With the results in a tab, their dock stays hidden while the show-results command
        // remains checked.
        QVERIFY(!ResultsDockOf(m_window)->isVisible());
        QVERIFY(CommandsOf().showResults->isChecked());
        QVERIFY(Controller().Start());
        QVERIFY(PlayHeldToFrame(Controller(), *m_pace, 60, std::chrono::milliseconds(20)));
        // Lets the plot lay out the frames just played before its layout is read.
        QCoreApplication::processEvents();

        QVERIFY(SaveTestImage(m_window->grab().toImage(),
                              QStringLiteral("small_%1_system%2_1024x700").arg(language).arg(system)));
        const OscillogramView* oscillogram = OscillogramPane(*m_window);
        const PlotLayout& layout = oscillogram->GetPlot().Layout();
        // Only the failure message: it reports the frame and pane sizes when the check below
        // fails.
        const QString shown = QStringLiteral("frame %1 × %2 in a pane %3 × %4")
                                  .arg(layout.frame.width())
                                  .arg(layout.frame.height())
                                  .arg(oscillogram->width())
                                  .arg(oscillogram->height());
        QVERIFY2(layout.frame.width() >= 600 && layout.frame.height() >= 250, qPrintable(shown));
        // A legend on one row puts every entry at the same y, so the set ends with exactly one
        // value.
        std::set<int> rows;
        for (const QPoint& place : layout.legendPlaces)
            rows.insert(place.y());
        QVERIFY2(rows.size() == 1, qPrintable(QStringLiteral("%1 legend rows").arg(rows.size())));
        QVERIFY(layout.titleLines.size() == 1);
        // Every command of the main toolbar on screen, none in the overflow.
        const QToolBar* bar = ToolBarOf(m_window);
        // widgetForAction gives null for actions with no button in this bar; such actions and
        // separators are skipped. A button lying wholly inside the bar's rectangle has not been
        // pushed out of view.
        for (QAction* action : bar->actions())
            if (const QWidget* button = bar->widgetForAction(action); button && !action->isSeparator())
                QVERIFY2(button->isVisible() && bar->rect().contains(button->geometry()),
                         qPrintable(action->objectName()));
        // In front, the results read whole beside the oscillogram they measure.
        SceneTabsOf(m_window)->setCurrentWidget(ResultsOf(m_window));
        QTRY_VERIFY(ResultsOf(m_window)->isVisible());
        QVERIFY(oscillogram->isVisible());
        // A vertical scroll bar may show, but a visible horizontal one would mean the results are
        // cut off in width.
        for (const QScrollBar* scroll : ResultsOf(m_window)->findChildren<QScrollBar*>())
            QVERIFY(!scroll->isVisible() || scroll->orientation() == Qt::Vertical);
        QVERIFY(SaveTestImage(m_window->grab().toImage(),
                              QStringLiteral("small_%1_system%2_results_1024x700").arg(language).arg(system)));
        Controller().Stop();
    }

    // The energy bars over the scene's corner, at the smallest window and a
    // large one: offered once a system is chosen, following the frame.
    void energyBarsFollowTheFrame_data()
    {
        // Two languages times 1024 × 700 and 1600 × 1000 give four rows, named like "en
        // 1600x1000".
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("size");
        for (const char* language : {"ru", "en"})
            for (const QSize size : {QSize(1024, 700), QSize(1600, 1000)})
                QTest::addRow("%s %dx%d", language, size.width(), size.height())
                    << QString::fromLatin1(language) << size;
    }
    void energyBarsFollowTheFrame()
    {
        QFETCH(QString, language);
        QFETCH(QSize, size);
        StartAt(language, size);
        // The bars are offered only once a system is chosen; system[3] below is system 4.
        QVERIFY(!CommandsOf().energyBars->isEnabled());
        QVERIFY(Trigger(CommandsOf().system[3]));
        QVERIFY(CommandsOf().energyBars->isEnabled());
        QVERIFY(Controller().Start());
        QVERIFY(PlayHeldToFrame(Controller(), *m_pace, 60, std::chrono::milliseconds(20)));
        SceneView* scene = SceneOf(m_window);
        // The corner of the scene where the bars are drawn, computed from the scene's own
        // rectangle so it follows the window size.
        const QRect corner = EnergyBars::AreaIn(scene->rect());
        // Counts the corner's pixels that exactly match the colour of Bars().At(0)[0]; zero means
        // that bar is not drawn there.
        const auto kineticInk = [&] {
            const QImage image = scene->grab(corner).toImage();
            const QColor kinetic = scene->Bars().At(0)[0].colour;
            int ink = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    ink += image.pixelColor(x, y) == kinetic;
            return ink;
        };
        QCOMPARE(kineticInk(), 0);
        QVERIFY(Trigger(CommandsOf().energyBars));
        QVERIFY(scene->ShowsEnergyBars());
        QVERIFY(CommandsOf().energyBars->isChecked());
        QCoreApplication::processEvents();
        // The bars show the controller's current run, not a stale one.
        QCOMPARE(scene->Bars().Run(), Controller().Result());
        QVERIFY(kineticInk() > 0);
        QVERIFY(SaveTestImage(m_window->grab().toImage(),
                              QStringLiteral("energy_bars_%1_%2x%3").arg(language).arg(size.width()).arg(size.height())));
        // Triggering the command again hides the bars, and the corner goes back to having no
        // pixels of that colour.
        QVERIFY(Trigger(CommandsOf().energyBars));
        QCoreApplication::processEvents();
        QCOMPARE(kineticInk(), 0);
        Controller().Stop();
    }

    // The energy mid-run and the power at the smallest window and a large
    // one: their titles on a line, the legend and the note inside the pane.
    void energyAndPowerDiagramsFit_data() { energyBarsFollowTheFrame_data(); }
    // Uses the same four rows as the energy-bar test. The first check is made mid-run, after the
    // run is played to frame 200.
    void energyAndPowerDiagramsFit()
    {
        QFETCH(QString, language);
        QFETCH(QSize, size);
        StartAt(language, size);
        QVERIFY(Trigger(CommandsOf().system[3]));
        QVERIFY(Trigger(CommandsOf().diagram[4]));
        QVERIFY(Controller().Start());
        QVERIFY(PlayHeldToFrame(Controller(), *m_pace, 200, std::chrono::milliseconds(20)));
        QCoreApplication::processEvents();
        const DiagramView* diagram = DiagramPane(*m_window);
        // Applies the same layout rules to whichever diagram is shown: one title line, one note
        // line, a frame of at least 250 × 80, and a legend of at most three rows whose places all
        // lie inside the pane.
        const auto fits = [diagram] {
            const PlotLayout& layout = diagram->GetPlot().Layout();
            QVERIFY(layout.titleLines.size() == 1);
            QCOMPARE(layout.noteLines.size(), qsizetype(1));
            // The pane beside the form is the smallest; a drag of its bar gives it more.
            QVERIFY(layout.frame.width() >= 250 && layout.frame.height() >= 80);
            std::set<int> rows;
            for (const QPoint& place : layout.legendPlaces) {
                QVERIFY(diagram->rect().contains(place));
                rows.insert(place.y());
            }
            QVERIFY(rows.size() <= 3);
        };
        fits();
        QVERIFY(SaveTestImage(m_window->grab().toImage(),
                              QStringLiteral("energy_%1_%2x%3").arg(language).arg(size.width()).arg(size.height())));
        // The run is stopped before the switch, so the second diagram is checked on a finished
        // run.
        Controller().Stop();
        QVERIFY(Trigger(CommandsOf().diagram[3]));
        QCoreApplication::processEvents();
        // Checked before the layout so that the layout is judged on a plot that carries its band.
        QVERIFY(diagram->GetPlot().Band().has_value());
        fits();
        QVERIFY(SaveTestImage(m_window->grab().toImage(),
                              QStringLiteral("power_%1_%2x%3").arg(language).arg(size.width()).arg(size.height())));
    }
};

QTEST_MAIN(SmallWindowTest)
#include "small_window_test.moc"
