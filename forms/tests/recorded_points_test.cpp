// «Мои измерения» in the results panel: the points a student took by hand,
// as rows, their mark, their removal, their Q, and the theory a variant hides.
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <cmath>
#include <numbers>
#include <vector>

#include "forms/recorded_points_table.h"
#include "forms/results_panel.h"
#include "session/recorded_points.h"
#include "session/run_controller.h"
#include "tests/support/test_images.h"
#include "translations/interface_language.h"

using namespace resotron;

namespace {

// As the results panel writes a number: four significant digits, at least
// two decimals from 1 up to a million.
QString Formatted(double value)
{
    // The number of decimals is max(2, 3 − ⌊log10 |value|⌋): 2.0 gives 3 − 0 = 3 decimals,
    // "2.000"; 1234.5 gives 3 − 3 = 0, raised to 2, "1234.50". Below 1 and from a million up it
    // falls back to four significant digits, so 0.5 stays "0.5".
    const double magnitude = std::fabs(value);
    if (magnitude >= 1.0 && magnitude < 1e6)
        return QString::number(value, 'f', std::max(2, 3 - static_cast<int>(std::floor(std::log10(magnitude)))));
    return QString::number(value, 'g', 4);
}

// Every other field is a fixed multiple of w or a, so a test can rebuild the expected cells from ω
// alone. Point(3, 2, false) has a lag of 0.75, a theory amplitude of 3, a theory lag of 0.9 and
// the time 30.
LivePoint Point(double w, double a, bool settled = true)
{
    LivePoint p;
    p.frequency = w;
    p.amplitude = a;
    p.phaseLag = 0.25 * w;
    p.theoryAmplitude = 1.5 * a;
    p.theoryPhaseLag = 0.3 * w;
    p.settled = settled;
    p.time = 10.0 * w;
    return p;
}

// The panel laid out anew, as the window's event loop would before a paint.
QImage Picture(QWidget& panel)
{
    QApplication::processEvents();
    return panel.grab().toImage();
}

// A driven damped load with m = 1, k = 4, c = 0.5: ω₀ = 2, δ = 0.25, Q = 4.
struct Scene {
    // The system is chosen before the parameters are set. The panel is shown because isVisible on
    // the recorded-points view is false while any ancestor is hidden, so the visibility checks
    // would prove nothing on a hidden panel.
    Scene()
    {
        controller.ChooseSystem(SystemType::DrivenDamped);
        Parameters p;
        p.mass = 1.0;
        p.stiffness = 4.0;
        p.friction = 0.5;
        controller.SetParameters(p);
        panel.resize(520, 640);
        panel.show();
    }

    QTableWidget* Table() const { return view->Table(); }
    QString Text(int row, int column) const { return Table()->item(row, column)->text(); }
    // The frequencies come in the store's own order, not the table's: after a deletion the test
    // expects the remaining points in the order FivePoints gave them.
    std::vector<double> Frequencies() const
    {
        std::vector<double> w;
        for (const LivePoint& p : controller.Recorded().All())
            w.push_back(p.frequency);
        return w;
    }

    // Members are built in declaration order, so the controller exists before the panel takes it,
    // and view is read from a panel that is already built; reordering these three lines breaks
    // that.
    RunController controller;
    ResultsPanel panel{controller};
    RecordedPointsTable* view = panel.RecordedPointsView();
};

// The five points whose broken line crosses A_max/√2 = √2 at 2 + (√2 − 1)
// and 3 + 2(2 − √2)/1.5 (worked out in the core's test).
std::vector<LivePoint> FivePoints()
{
    // The points are given out of ω order. The peak, ω = 3 with A = 2, is the only one not
    // settled, and it sorts into row 2 of the table.
    return {Point(5, 0.5), Point(1, 0.2), Point(3, 2, false), Point(2, 1), Point(6, 1.9)};
}

double FivePointsQ()
{
    // Q is the peak's ω over the width between the two crossings. The crossings are ≈ 2.414 and ≈
    // 3.781, so the width is ≈ 1.367 and Q ≈ 2.195.
    return 3.0 / (3.0 + 2.0 * (2.0 - std::numbers::sqrt2) / 1.5 - 2.0 - (std::numbers::sqrt2 - 1.0));
}

} // namespace

class RecordedPointsTest : public QObject {
    Q_OBJECT
private slots:
    void hiddenUntilThereArePoints()
    {
        Scene scene;
        // With no points, the view is hidden; a first Add shows it and Clear hides it again.
        QVERIFY(!scene.view->isVisible());
        scene.controller.Recorded().Add(Point(1, 1));
        QVERIFY(scene.view->isVisible());
        scene.controller.Recorded().Clear();
        QVERIFY(!scene.view->isVisible());
    }

    void pointsInRowsOutInOrderOfOmega()
    {
        Scene scene;
        scene.controller.Recorded().Set(FivePoints());
        QTableWidget* table = scene.Table();
        QCOMPARE(table->rowCount(), 5);
        const double order[] = {1, 2, 3, 5, 6};
        for (int row = 0; row < 5; ++row) {
            // The lag and theory-lag cells depend only on ω, so a point rebuilt with amplitude 0
            // is enough to give their expected text.
            const LivePoint p = Point(order[row], 0.0);
            const QString frequency = table->item(row, 0)->text();
            // Only the prefix is compared, because the early point's frequency carries a trailing
            // " *".
            QVERIFY2(frequency.startsWith(Formatted(p.frequency)), qPrintable(frequency));
            QCOMPARE(scene.Text(row, 2), Formatted(p.phaseLag));
            QCOMPARE(scene.Text(row, 4), Formatted(p.theoryPhaseLag));
            QVERIFY(!table->isColumnHidden(3) && !table->isColumnHidden(4));
        }
        // Row 2 holds the ω = 3 point: its amplitude is 2 and its theory amplitude is 1.5 · 2 = 3.
        QCOMPARE(scene.Text(2, 1), Formatted(2.0));
        QCOMPARE(scene.Text(2, 3), Formatted(3.0));
        // Only the point taken before the steady state is marked, in every cell's tip.
        for (int row = 0; row < 5; ++row) {
            const bool early = row == 2;
            QCOMPARE(table->item(row, 0)->text().endsWith(QStringLiteral(" *")), early);
            QCOMPARE(!table->item(row, 0)->icon().isNull(), early);
            for (int column = 0; column < 5; ++column)
                QCOMPARE(table->item(row, column)->toolTip(),
                         early ? QStringLiteral("Записана до установления") : QString());
        }
        // The theory Q comes from the scene: ω₀ / 2δ = 2 / (2 · 0.25) = 4.
        QCOMPARE(scene.view->QualityLine()->text(),
                 QStringLiteral("Q по моим измерениям: %1 (теория %2)").arg(Formatted(FivePointsQ()), Formatted(4.0)));
        // The theory follows the form; the measured Q stays with the points.
        Parameters p = scene.controller.CurrentParameters();
        // Halving c to 0.25 halves δ to 0.125, so the theory becomes 2 / 0.25 = 8, while the
        // measured value still comes from the same five points.
        p.friction = 0.25;
        scene.controller.SetParameters(p);
        QCOMPARE(scene.view->QualityLine()->text(),
                 QStringLiteral("Q по моим измерениям: %1 (теория %2)").arg(Formatted(FivePointsQ()), Formatted(8.0)));
    }

    void theUndampedResonanceHasNoSteadyAmplitude()
    {
        Scene scene;
        LivePoint p = Point(2, 1);
        // An infinite theory amplitude is written as "∞", and a single point is too few for a
        // measured Q.
        p.theoryAmplitude = std::numeric_limits<double>::infinity();
        scene.controller.Recorded().Add(p);
        QCOMPARE(scene.Text(0, 3), QStringLiteral("∞"));
        QCOMPARE(scene.view->QualityLine()->text(),
                 QStringLiteral("Q по моим измерениям: нет — нужно не меньше трёх точек (теория %1)").arg(Formatted(4.0)));
    }

    void deleteRemovesTheSelectedPoint()
    {
        Scene scene;
        scene.controller.Recorded().Set(FivePoints());
        QTableWidget* table = scene.Table();
        QPushButton* remove = scene.view->RemoveButton();
        // Removal is offered only while a row is selected.
        QVERIFY(!remove->isEnabled());
        // Row 1 in order of ω is the fourth point taken.
        table->selectRow(1);
        QVERIFY(remove->isEnabled());
        // Row 1 in ω order is the point with ω = 2, which sits at index 3 of FivePoints.
        QCOMPARE(scene.view->PointOfRow(1), 3);
        table->setFocus();
        QTest::keyClick(table, Qt::Key_Delete);
        // Removing the ω = 2 point leaves the other four in the order they were taken.
        QCOMPARE(scene.Frequencies(), (std::vector<double>{5, 1, 3, 6}));
        // The row below moves up into the selection, so Delete goes on down the list.
        QVERIFY(remove->isEnabled());
        // After the removal, row 1 holds the ω = 3 point.
        QVERIFY2(scene.Text(1, 0).startsWith(Formatted(3.0)), qPrintable(scene.Text(1, 0)));
        QTest::mouseClick(remove, Qt::LeftButton);
        QCOMPARE(scene.Frequencies(), (std::vector<double>{5, 1, 6}));
        // Without a selection, Delete removes nothing.
        table->clearSelection();
        QVERIFY(!remove->isEnabled());
        QTest::keyClick(table, Qt::Key_Delete);
        QCOMPARE(scene.Frequencies(), (std::vector<double>{5, 1, 6}));
        // With {5, 1, 6} left, the largest amplitude, 1.9, is at ω = 6, the highest ω measured, so
        // Q cannot be read and the line names the peak at the edge.
        QCOMPARE(scene.view->QualityLine()->text(),
                 QStringLiteral("Q по моим измерениям: нет — пик на краю: снимите точки по обе стороны от него (теория %1)")
                     .arg(Formatted(4.0)));
        // Rows are removed from the last one upward, so each index passed to selectRow still
        // exists when it is used.
        for (int row = table->rowCount() - 1; row >= 0; --row) {
            table->selectRow(row);
            QTest::mouseClick(remove, Qt::LeftButton);
        }
        QVERIFY(scene.controller.Recorded().Empty());
        QVERIFY(!scene.view->isVisible());
    }

    void aVariantHidesTheTheory()
    {
        Scene scene;
        scene.controller.Recorded().Set(FivePoints());
        // Hiding the friction hides both theory columns (3 and 4) and the "(теория …)" tail of the
        // Q line; the measured Q stays.
        scene.controller.SetHiddenValues({&Parameters::friction});
        QVERIFY(scene.Table()->isColumnHidden(3));
        QVERIFY(scene.Table()->isColumnHidden(4));
        QCOMPARE(scene.view->QualityLine()->text(),
                 QStringLiteral("Q по моим измерениям: %1").arg(Formatted(FivePointsQ())));
        SaveTestImage(Picture(scene.panel), QStringLiteral("recorded_points_variant"));
        // An empty list of hidden values brings the columns and the theory back.
        scene.controller.SetHiddenValues({});
        QVERIFY(!scene.Table()->isColumnHidden(3));
        QVERIFY(scene.view->QualityLine()->text().contains(QStringLiteral("теория")));
    }

    void followsTheLanguage()
    {
        Scene scene;
        scene.controller.Recorded().Set(FivePoints());
        SaveTestImage(Picture(scene.panel), QStringLiteral("recorded_points_ru"));
        // The translation is installed on the running application; its destructor at the end of
        // the scope is what the object's lifetime ties it to.
        InstalledTranslation translation;
        QVERIFY(translation.Install(InterfaceLanguage::English));
        // The change of language reaches the widgets as a posted event.
        QCoreApplication::processEvents();
        QCOMPARE(scene.Table()->horizontalHeaderItem(3)->text(), QStringLiteral("A theory, m"));
        QCOMPARE(scene.view->QualityLine()->text(),
                 QStringLiteral("Q from my measurements: %1 (theory %2)").arg(Formatted(FivePointsQ()), Formatted(4.0)));
        QCOMPARE(scene.Table()->item(2, 0)->toolTip(), QStringLiteral("Taken before the steady state"));
        SaveTestImage(Picture(scene.panel), QStringLiteral("recorded_points_en"));
        // One point in English gives the three-point message, still with the theory of 4.
        scene.controller.Recorded().Set({Point(1, 1)});
        QCOMPARE(scene.view->QualityLine()->text(),
                 QStringLiteral("Q from my measurements: none — at least three points are needed (theory %1)")
                     .arg(Formatted(4.0)));
        // Installing Russian again has to bring back the Russian headers after the posted change
        // is processed.
        QVERIFY(translation.Install(InterfaceLanguage::Russian));
        QCoreApplication::processEvents();
        QCOMPARE(scene.Table()->horizontalHeaderItem(3)->text(), QStringLiteral("A теор., м"));
    }
};

QTEST_MAIN(RecordedPointsTest)
#include "recorded_points_test.moc"
