// The sweep's dialog, its table of points and the Q it adds to the results.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <cmath>

#include "forms/message_box.h"
#include "forms/results_panel.h"
#include "forms/sweep_dialog.h"
#include "forms/sweep_table_dialog.h"
#include "session/run_controller.h"

using namespace resotron;

namespace {

struct Message {
    QString caption;
    QString text;
};

// Messages go to a list instead of a dialog while it lives.
struct MessageLog {
    // The observer records each caption and text in place of a dialog, and the icon is ignored.
    MessageLog()
    {
        SetMessageBoxObserver([this](const QString& caption, const QString& text, QMessageBox::Icon) {
            messages.push_back({caption, text});
        });
    }
    // The lambda captures this, so the observer is cleared before the log goes away; a later
    // message would otherwise be written into a destroyed log.
    ~MessageLog() { SetMessageBoxObserver(nullptr); }
    std::vector<Message> messages;
};

bool WaitForSweep(RunController& controller)
{
    // The spy exists before IsRunning is checked, so an end that comes just after the check is
    // still caught. The result is true if no sweep is running, or if the sweep ends within 30 s.
    QSignalSpy ended(&controller.Sweep(), &SweepRunner::ended);
    return !controller.Sweep().IsRunning() || ended.wait(30000);
}

} // namespace

class SweepFormsTest : public QObject {
    Q_OBJECT
private slots:
    void DialogRefusesBadRangesWithOneMessage_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("message");
        // The accepted drive frequencies are 0.1 … 50, and the number of points is 2 … 200; an
        // empty or unreadable field counts as out of range.
        QTest::newRow("not a number") << "abc" << "3" << "40" << "Частоты должны быть в диапазоне 0.1 ... 50";
        QTest::newRow("empty") << "" << "3" << "40" << "Частоты должны быть в диапазоне 0.1 ... 50";
        QTest::newRow("below the drives") << "0.01" << "3" << "40" << "Частоты должны быть в диапазоне 0.1 ... 50";
        QTest::newRow("above the drives") << "1" << "60" << "40" << "Частоты должны быть в диапазоне 0.1 ... 50";
        QTest::newRow("reversed") << "3" << "1" << "40" << "Начальная частота должна быть меньше конечной";
        QTest::newRow("one point") << "1" << "3" << "1" << "Число точек должно быть в диапазоне 2 ... 200";
        QTest::newRow("too many") << "1" << "3" << "500" << "Число точек должно быть в диапазоне 2 ... 200";
        QTest::newRow("no count") << "1" << "3" << "" << "Число точек должно быть в диапазоне 2 ... 200";
    }
    void DialogRefusesBadRangesWithOneMessage()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, count);
        QFETCH(QString, message);
        MessageLog log;
        // A refused entry must leave the proposed range untouched.
        const SweepRange proposed{0.5, 2.5, 40};
        SweepDialog dialog(proposed);
        dialog.FromField()->setText(from);
        dialog.ToField()->setText(to);
        dialog.CountField()->setText(count);
        dialog.show();
        // accept() with bad fields gives exactly one message, keeps the dialog open and leaves its
        // result Rejected.
        dialog.accept();
        QCOMPARE(log.messages.size(), std::size_t{1});
        QCOMPARE(log.messages[0].text, message);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(dialog.Range(), proposed);
    }

    void DialogProposesAndTakesARange()
    {
        MessageLog log;
        SweepDialog dialog({0.28284271247461906, 4.242640687119285, 40});
        // The proposed frequency is shown with six significant digits.
        QCOMPARE(dialog.FromField()->text(), QStringLiteral("0.282843"));
        QCOMPARE(dialog.CountField()->text(), QStringLiteral("40"));
        // Surrounding spaces are accepted.
        dialog.FromField()->setText(" 0.5 ");
        dialog.ToField()->setText("2");
        dialog.CountField()->setText("16");
        dialog.accept();
        QVERIFY(log.messages.empty());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.Range(), (SweepRange{0.5, 2.0, 16}));
    }

    void TableShowsEveryPointAndWhyOneIsNotMeasured()
    {
        auto sweep = std::make_shared<FrequencySweep>();
        // Each point is ω, state, A measured, φ measured, A theory, φ theory; the first row's tab
        // line shows that order once the columns are rearranged.
        sweep->points = {{0.5, SweepPointState::Measured, 0.25, 0.125, 0.2500001, 0.12},
                         {1.0, SweepPointState::Growing, NAN, NAN, INFINITY, NAN},
                         {1.5, SweepPointState::NotSettled, NAN, NAN, 2.5, 3.0}};
        SweepTableDialog dialog(sweep);
        QCOMPARE(dialog.Table()->rowCount(), 3);
        // The theory amplitude 0.2500001 is printed, like the measured one, as "0.25".
        QCOMPARE(dialog.Table()->item(0, 1)->text(), QStringLiteral("0.25"));
        // A growing point names its state instead of a measured amplitude, and its infinite theory
        // amplitude shows "∞".
        QCOMPARE(dialog.Table()->item(1, 1)->text(), QStringLiteral("растёт"));
        QCOMPARE(dialog.Table()->item(1, 2)->text(), QStringLiteral("∞"));
        // A point that has not settled puts its reason in the measured-phase column.
        QCOMPARE(dialog.Table()->item(2, 3)->text(), QStringLiteral("не установилось"));
        const QStringList lines = dialog.TabSeparated().split('\n', Qt::SkipEmptyParts);
        // The header plus three points; each point is written whatever its state.
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0], QStringLiteral("ω, рад/с\tA измер., м\tA теор., м\tφ измер., рад\tφ теор., рад"));
        QCOMPARE(lines[1], QStringLiteral("0.5\t0.25\t0.25\t0.125\t0.12"));
    }

    void PanelShowsTheHalfPowerQOfASweepOfTheRun()
    {
        RunController controller;
        controller.ChooseSystem(SystemType::DrivenDamped);
        Parameters p;
        p.mass = 1.0;
        p.stiffness = 1.0;
        p.friction = 0.1; // Q = ω₀/2δ = 10
        controller.SetParameters(p);
        QVERIFY(controller.Start());
        controller.Stop();
        ResultsPanel panel(controller);
        const auto qCell = [&panel](int column) {
            for (int row = 0; row < panel.Table()->rowCount(); ++row)
                if (panel.Table()->item(row, 0)->text().startsWith(QStringLiteral("Добротность")))
                    return panel.Table()->item(row, column)->text();
            return QStringLiteral("(no row)");
        };
        // 10 lies in [1, 1e6) with ⌊log10⌋ = 1, so it gets 3 − 1 = 2 decimals, "10.00".
        QCOMPARE(qCell(1), QStringLiteral("10.00"));
        // Before a sweep there is no measured Q, and no table of points to open.
        QCOMPARE(qCell(2), QString());
        QVERIFY(!panel.SweepPointsButton()->isEnabled());

        QSignalSpy requested(&panel, &ResultsPanel::sweepPointsRequested);
        // 60 points from 0.5 to 1.5 cover ω₀ = 1, so both half-power crossings fall inside the
        // range.
        QVERIFY(controller.StartSweep({0.5, 1.5, 60}));
        QVERIFY(WaitForSweep(controller));
        const QString measured = qCell(2);
        QVERIFY2(measured.endsWith(QStringLiteral("(по ширине резонанса)")), qPrintable(measured));
        // The number before the first space must come within 0.3 of the theory's 10.
        QVERIFY2(std::fabs(measured.section(' ', 0, 0).toDouble() - 10.0) < 0.3, qPrintable(measured));
        QVERIFY(panel.SweepPointsButton()->isEnabled());
        panel.SweepPointsButton()->click();
        // The button only emits sweepPointsRequested; opening the table is left to whoever
        // receives it.
        QCOMPARE(requested.count(), 1);

        // New friction: the points describe another system now.
        p.friction = 0.2;
        // A friction change drops the sweep's Q and disables its table.
        controller.SetParameters(p);
        QCOMPARE(qCell(2), QString());
        QVERIFY(!panel.SweepPointsButton()->isEnabled());
        // A new drive frequency does not: the sweep varied it anyway.
        p.friction = 0.1;
        // Changing only the drive frequency keeps the sweep.
        p.driveFrequency = 1.3;
        controller.SetParameters(p);
        QVERIFY(panel.SweepPointsButton()->isEnabled());
    }
};

QTEST_MAIN(SweepFormsTest)
#include "sweep_forms_test.moc"
