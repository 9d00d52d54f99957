// «Импорт измерений...» in the real main window: a logger's export read
// through the import dialog, the fit, and «Подставить в модель».
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <memory>

#include "forms/fit_dialog.h"
#include "forms/import_dialog.h"
#include "shell/measurement_commands.h"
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

QByteArray SwingRecord()
{
    QByteArray text = "\xEF\xBB\xBF\"Time (s)\";\"Position (m)\"\r\n";
    for (int i = 0; i <= 1000; ++i) {
        const double t = i * 0.02;
        const double x = 0.05 + 0.4 * std::exp(-kDamping * t) * std::cos(kDampedFrequency * t + 0.3);
        text += QString::number(t, 'f', 2).replace('.', ',').toUtf8() + ';' +
                QString::number(std::round(x * 1e4) / 1e4, 'f', 4).replace('.', ',').toUtf8() + "\r\n";
    }
    return text;
}

} // namespace

class MeasurementWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Application> m_app;
    MainWindow* m_window = nullptr;
    QStringList m_messages;
    QTemporaryDir m_dir;

    Actions& A() const { return m_app->Commands(); }
    RunController& Controller() const { return m_app->Controller(); }
    MeasurementCommands* Commands() const
    {
        return m_window->findChild<MeasurementCommands*>(QStringLiteral("measurementCommands"));
    }

    QString Write(const QString& name, const QByteArray& bytes)
    {
        QFile file(m_dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return {};
        return file.fileName();
    }
    void Choose(const QString& path)
    {
        Commands()->SetFileChooser([path](const FileRequest&) { return FileChoice{path, {}}; });
    }

private slots:
    void init()
    {
        m_window = StartFreshWindow(m_app, m_messages, QStringLiteral("ru"));
        QVERIFY(m_window);
        m_window->showNormal();
        m_window->resize(1600, 1000);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }
    void cleanup() { m_app.reset(); }

    void importFitAndTakeIntoTheModel_data()
    {
        QTest::addColumn<int>("system"); // 0 for none chosen
        QTest::addColumn<int>("expected");
        QTest::newRow("before a system: the damped oscillator") << 0 << 2;
        QTest::newRow("the free one becomes the damped one") << 1 << 2;
        QTest::newRow("the driven and damped one keeps its drive") << 4 << 4;
    }
    void importFitAndTakeIntoTheModel()
    {
        QFETCH(int, system);
        QFETCH(int, expected);
        if (system > 0)
            QVERIFY(Trigger(A().system[std::size_t(system - 1)]));
        const Parameters before = Controller().CurrentParameters();
        Choose(Write(QStringLiteral("swing.csv"), SwingRecord()));
        QString importProblem;
        QStringList headers;
        QString signal;
        QString fitProblem;
        double from = -1;
        int rows = 0;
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
                for (QPushButton* button : fit->findChildren<QPushButton*>())
                    if (button->text() == QStringLiteral("Подставить в модель"))
                        button->click();
            });
            import->accept();
        });
        QVERIFY(Trigger(A().importMeasurement));
        QVERIFY2(importProblem.isEmpty(), qPrintable(importProblem));
        // Decimal comma, semicolons, the byte-order mark and quoted headers
        // with units, recognised by themselves.
        QCOMPARE(headers, (QStringList{QStringLiteral("Time (s)"), QStringLiteral("Position (m)")}));
        QCOMPARE(signal, QStringLiteral("Position (m)"));
        QVERIFY2(fitProblem.isEmpty(), qPrintable(fitProblem));
        QVERIFY(from >= 0.0 && from < 1.0);
        QCOMPARE(rows, 8);

        // The model takes ω₀ and δ with the mass entered, and runs.
        QCOMPARE(int(Controller().Settings().system), expected);
        const Parameters& p = Controller().CurrentParameters();
        QCOMPARE(p.mass, before.mass);
        const double w0 = std::sqrt(kDampedFrequency * kDampedFrequency + kDamping * kDamping);
        QVERIFY2(std::abs(p.stiffness - p.mass * w0 * w0) < 1e-3 * p.stiffness, qPrintable(QString::number(p.stiffness)));
        QVERIFY2(std::abs(p.friction - 2 * p.mass * kDamping) < 1e-2 * p.friction, qPrintable(QString::number(p.friction)));
        QTRY_VERIFY(Controller().Result() != nullptr);
        QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join('|')));
        if (expected == 2) {
            // The free swing starts where the record's window does.
            QVERIFY(std::abs(p.initialPosition - 0.4 * std::cos(0.3)) < 0.02);
        }
        SaveTestImage(m_window->grab().toImage(), QStringLiteral("fit_in_model_system%1").arg(system));
        Controller().Stop();
    }

    // What is not a table is said once in the dialog and changes nothing;
    // what is not a regular file is refused before any dialog.
    void badRecordsChangeNothing()
    {
        QVERIFY(Trigger(A().system[1]));
        const Parameters before = Controller().CurrentParameters();
        Choose(Write(QStringLiteral("letter.txt"), "Dear teacher,\nhere are my results.\n"));
        QString problem;
        bool okEnabled = true;
        WhenModal([&](QWidget* modal) {
            auto* import = qobject_cast<ImportDialog*>(modal);
            if (import) {
                problem = import->Problem();
                for (QPushButton* button : import->findChildren<QPushButton*>())
                    if (button->text().remove('&') == QStringLiteral("OK"))
                        okEnabled = button->isEnabled();
            }
            modal->close();
        });
        QVERIFY(Trigger(A().importMeasurement));
        QCOMPARE(problem, QStringLiteral("В файле нет таблицы чисел"));
        QVERIFY(!okEnabled);
        QVERIFY(Controller().CurrentParameters() == before);

        Choose(m_dir.path());
        QVERIFY(Trigger(A().importMeasurement));
        QCOMPARE(m_messages.size(), 1);
        QVERIFY(Controller().CurrentParameters() == before);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }
};

QTEST_MAIN(MeasurementWindowTest)
#include "measurement_window_test.moc"
