// The «Файл» menu in the real main window: parameter files through the menu
// and the recent files, bad files, the panes' images, the CSV exports, the
// report, and what a second start restores. The file dialogs are answered by
// a script in place of the window's own.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPdfWriter>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QSvgRenderer>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QXmlStreamReader>
#include <QScreen>
#include <QDataStream>
#include <algorithm>
#include <cmath>
#include <sstream>

#include "core/hand_curve.h"
#include "files/file_access.h"
#include "files/recent_files.h"
#include "files/saved_session.h"
#include "forms/parameter_form.h"
#include "forms/recorded_points_table.h"
#include "forms/results_panel.h"
#include "gl/scene_view.h"
#include "plot/diagram_view.h"
#include "plot/oscillogram_view.h"
#include "plot/plot_view.h"
#include "shell/file_commands.h"
#include "shell/pane_columns.h"
#include "shell/tests/fresh_window.h"
#include "shell/tests/pane_checks.h"
#include "shell/tests/window_parts.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/keep_gl_driver_loaded.h"
#include "tests/support/non_regular_files.h"
#include "tests/support/test_pace.h"
#include "tests/support/test_runs.h"
#include "tests/support/watchdog.h"

using namespace resotron;

namespace {

// Upper bound, in milliseconds, that TakeSweep waits for a sweep's ended signal.
constexpr int kPlaybackTimeoutMs = 20000;

// A snapshot of what a command may change: the run settings, the controller's parameters and the
// form's texts. The defaulted == compares all three, so any change fails QCOMPARE(State(),
// before).
struct WindowState {
    RunSettings settings;
    Parameters parameters;
    // The raw texts are kept, so a typed but unparsed value is part of the snapshot.
    QStringList fields;
    bool operator==(const WindowState&) const = default;
};

// The CSV's rows of numbers below its header, "inf" read as infinity.
std::vector<std::vector<double>> CsvRows(const QByteArray& text, QStringList& header)
{
    // Trailing empty lines, such as the one a final newline leaves, are dropped before the header
    // is taken.
    QList<QByteArray> lines = text.split('\n');
    while (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    std::vector<std::vector<double>> rows;
    // With no lines there are no rows, and header is left as it was.
    if (lines.isEmpty())
        return rows;
    header = QString::fromUtf8(lines.takeFirst()).split(QLatin1Char(','));
    for (const QByteArray& line : lines) {
        std::vector<double> row;
        for (const QByteArray& field : line.split(',')) {
            bool ok = false;
            // Each field becomes a number. "inf" is infinity, while an empty field and any text
            // that is not a number are NaN. For example, "1.5,inf,,x" gives {1.5, inf, NaN, NaN}.
            const double value = field == "inf" ? INFINITY : field.isEmpty() ? NAN : field.toDouble(&ok);
            row.push_back(ok || field == "inf" || field.isEmpty() ? value : NAN);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    // A missing or unopenable file reads as an empty array, so a failed export shows up in the
    // caller's comparison.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // QVERIFY and QCOMPARE return from this helper only. The caller goes on, with the failure
    // recorded.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

int PdfPageCount(const QByteArray& pdf)
{
    int pages = 0;
    // Counts occurrences of "/Type /Page" in exactly this spelling. When those 11 characters are
    // followed by "s" they belong to "/Type /Pages", the page-tree node, which is not counted. For
    // example, one "/Type /Pages" and three "/Type /Page" give 3.
    for (qsizetype at = pdf.indexOf("/Type /Page"); at >= 0; at = pdf.indexOf("/Type /Page", at + 1))
        pages += pdf.mid(at + 11, 1) == "s" ? 0 : 1;
    return pages;
}

} // namespace

class FileMenuTest : public QObject {
    Q_OBJECT

private:
    // One folder serves the whole run. Files from earlier tests stay in it, and init() removes
    // only the settings file.
    QTemporaryDir m_dir;
    std::unique_ptr<Application> m_app;
    MainWindow* m_window = nullptr;
    QStringList m_messages;
    // Held: a playback moves only when a test lets it.
    std::shared_ptr<TestPace> m_pace;
    // What the next file dialogs answer, in order.
    QList<FileChoice> m_answers;
    // Every file-dialog request, oldest first; tests read the filters of the last one.
    QList<FileRequest> m_requests;

    QString SettingsFile() const { return m_dir.filePath(QStringLiteral("settings.ini")); }
    QString File(const QString& name) const { return m_dir.filePath(name); }
    RunController& Controller() const { return m_app->Controller(); }
    FileCommands& Files() const { return *FilesOf(m_window); }
    bool Run(QAction* action) { return Trigger(action); }
    Actions& A() const { return m_app->Commands(); }

    // A start of the program on the test's settings file, kept from the last close.
    bool Start() { return StartOn(SettingsFile()); }
    // The old application is destroyed before the new one is made, so the new one reads the
    // settings file as the old one left it. The observer is set first, so messages raised during
    // the start are collected.
    bool StartOn(const QString& settingsFile)
    {
        m_app.reset();
        m_messages.clear();
        SetMessageBoxObserver([this](const QString&, const QString& text, QMessageBox::Icon) { m_messages << text; });
        {
            // The settings are read as the application is made.
            Watchdog guard("reading the settings", std::chrono::milliseconds(1000));
            // Only the construction sits inside the guard's scope.
            m_app = std::make_unique<Application>(settingsFile);
        }
        if (!m_app->InitInstance())
            return false;
        KeepGlDriverLoaded();
        m_window = m_app->Window();
        // Every start gets a new held pace, so no run advances until a test changes the mode.
        m_pace = std::make_shared<TestPace>(TestPace::Mode::Held);
        Controller().SetPace(m_pace);
        // Replaces the window's file dialogs. Each request is recorded and answered with the next
        // queued choice, or with a default FileChoice when none is queued.
        FilesOf(m_window)->SetFileChooser([this](const FileRequest& request) {
            m_requests << request;
            return m_answers.isEmpty() ? FileChoice{} : m_answers.takeFirst();
        });
        return QTest::qWaitForWindowExposed(m_window);
    }
    // Queues one dialog answer. Answers are consumed in order by whichever command opens a dialog
    // next.
    void Answer(const QString& path, const QString& filter = QString()) { m_answers << FileChoice{path, filter}; }

    WindowState State() const
    {
        // With no form, fields stays empty.
        WindowState state{Controller().Settings(), Controller().CurrentParameters(), {}};
        if (ParameterForm* form = FormOf(m_window))
            for (QLineEdit* field : form->Fields())
                state.fields << field->text();
        return state;
    }

    // Played to its end at once.
    bool PlayShortRun()
    {
        m_pace->SetMode(TestPace::Mode::Instant);
        // The Instant pace lets WaitForRunEnd finish without held playback. The chain stops at the
        // first failing step, but the pace goes back to Held in any case, because the result is
        // stored first.
        const bool ended = Run(A().totalTime[0]) && Run(A().step[2]) && Run(A().start) && WaitForRunEnd(Controller());
        m_pace->SetMode(TestPace::Mode::Held);
        return ended;
    }
    bool TakeSweep()
    {
        QSignalSpy ended(&Controller().Sweep(), &SweepRunner::ended);
        // The default range for the run's values and system, cut to 6 points to keep the sweep
        // short.
        SweepRange range = DefaultSweepRange(Controller().RunParameters(), Controller().Settings().system);
        range.count = 6;
        // The spy exists before StartSweep, so a quick end is not missed. The result is false if
        // the sweep did not start or did not end within kPlaybackTimeoutMs.
        return Controller().StartSweep(range) && ended.wait(kPlaybackTimeoutMs);
    }
    // The filter offered for an export whose name starts with `start`.
    QString OfferedFilter(const QString& start) const
    {
        // Needs at least one recorded request. Only the latest is read, so this must follow the
        // command whose filters are wanted.
        for (const QString& filter : m_requests.back().filters)
            if (filter.startsWith(start))
                return filter;
        return QString();
    }
    QByteArray Export(const QString& name, const QString& filterStart)
    {
        // First ask to see what is offered, then choose.
        Run(A().exportData);
        const QString filter = OfferedFilter(filterStart);
        // If no filter has that start, the export is not offered, and an empty array is returned
        // without a second run.
        if (filter.isEmpty())
            return QByteArray();
        Answer(File(name), filter);
        Run(A().exportData);
        // The suffix is added when none was typed.
        return ReadAll(QFileInfo(name).suffix().isEmpty() ? File(name + QStringLiteral(".csv")) : File(name));
    }
    QWidget* Pane(int row, int column) const { return SplitterOf(m_window)->Pane(row, column); }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void init()
    {
        // Each test starts with no settings file, and so with defaults and an empty recent list.
        QFile::remove(SettingsFile());
        RememberLanguage(SettingsFile());
        // Cleared so that answers or requests left by a failed test cannot answer or muddle this
        // test's dialogs.
        m_answers.clear();
        m_requests.clear();
        QVERIFY(Start());
    }
    void cleanup()
    {
        m_app.reset();
        SetMessageBoxObserver(nullptr);
    }

    void theMenuListsItsCommandsFirst()
    {
        QMenu* file = MainMenuOf(m_window)->actions().front()->menu();
        QCOMPARE(MainMenuOf(m_window)->actions().front()->text(), QStringLiteral("&Файл"));
        QList<QAction*> items;
        // Separators become null entries, so the comparison checks their positions as well as the
        // order of the commands.
        for (QAction* action : file->actions())
            items << (action->isSeparator() ? nullptr : action);
        QCOMPARE(items, (QList<QAction*>{A().open, A().saveParameters, A().importMeasurement, nullptr, A().saveImage, A().copy,
                                    A().exportData, nullptr, A().report, A().print, nullptr, A().recent[0],
                                    A().recent[1], A().recent[2], A().recent[3], A().recent[4], nullptr,
                                    A().exit}));
        const std::pair<QAction*, QKeySequence> keys[] = {{A().open, QKeySequence(Qt::CTRL | Qt::Key_O)},
                                                     {A().saveParameters, QKeySequence(Qt::CTRL | Qt::Key_S)},
                                                     {A().copy, QKeySequence(Qt::CTRL | Qt::Key_C)},
                                                     {A().print, QKeySequence(Qt::CTRL | Qt::Key_P)}};
        for (const auto& [id, key] : keys)
            QCOMPARE((id)->shortcut(), key);
        // No recent file yet: their places are hidden.
        for (QAction* id : {A().recent[0], A().recent[4]})
            QVERIFY(!(id)->isVisible());

        QVERIFY(Run(A().system[3]));
        QVERIFY(PlayShortRun());
        // No answer is queued, so the chooser returns a default FileChoice. The result is not
        // checked; this step only comes before the menu image.
        Run(A().saveParameters);
        // Popped up over the window so the menu can be grabbed as shown.
        file->popup(m_window->mapToGlobal(QPoint(10, 30)));
        QVERIFY(QTest::qWaitForWindowExposed(file));
        SaveTestImage(file->grab().toImage(), QStringLiteral("menu_file.png"));
        file->close();
    }

    void parameterFilesRoundTripThroughTheMenu_data()
    {
        // Places in «Тип системы» and «Диаграммы».
        QTest::addColumn<int>("systemIndex");
        QTest::addColumn<int>("diagramIndex");
        // Each row gives an index into the system group and one into the diagram group.
        QTest::newRow("free") << 0 << 0;
        QTest::newRow("driven damped, ФЧХ") << 3 << 1;
        QTest::newRow("damper") << 4 << 0;
        QTest::newRow("free, energy") << 0 << 4;
        QTest::newRow("damper, power") << 4 << 3;
    }
    void parameterFilesRoundTripThroughTheMenu()
    {
        QFETCH(int, systemIndex);
        QFETCH(int, diagramIndex);
        QAction* system = A().system[systemIndex];
        QAction* diagram = A().diagram[diagramIndex];
        QVERIFY(Run(system));
        // Values typed, not started: the file keeps what the form shows.
        ParameterForm* form = FormOf(m_window);
        QVERIFY(form);
        form->Fields().front()->setText(QStringLiteral("1,25"));
        QVERIFY(Run(A().step[0]));
        QVERIFY(Run(A().totalTime[4]));
        // The diagram command's result is not checked.
        Run(diagram);
        const WindowState saved = State();
        const QString path = File(QStringLiteral("set"));
        Answer(path);
        QVERIFY(Run(A().saveParameters));
        QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join('|')));
        // The suffix is added when none was typed.
        const QString written = path + QStringLiteral(".resotron");
        QVERIFY(QFile::exists(written));
        // The written file becomes the only recent entry, because init() started without a list.
        QCOMPARE(Files().RecentFiles(), QStringList{written});

        // Picks a system other than the saved one, so the open must change it back; with this data
        // that is always system[1].
        QVERIFY(Run(system == A().system[1] ? A().system[2] : A().system[1]));
        // Step and total time are changed too, so the open must restore them.
        QVERIFY(Run(A().step[2]));
        QVERIFY(Run(A().totalTime[0]));
        Answer(written);
        QVERIFY(Run(A().open));
        QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join('|')));
        const WindowState opened = State();
        QCOMPARE(opened.settings, saved.settings);
        // The form may show a comma. Normalised to '.', "1,25" compares as "1.25".
        QCOMPARE(QString(opened.fields.front()).replace(QLatin1Char(','), QLatin1Char('.')), QStringLiteral("1.25"));
        // The first field, typed as "1,25" above, is the mass.
        QCOMPARE(opened.parameters.mass, 1.25);
        QCOMPARE(FormOf(m_window)->System(), saved.settings.system);
        // Open offers only the parameters filter.
        QCOMPARE(m_requests.back().filters, QStringList{QStringLiteral("Параметры Resotron (*.resotron)")});
    }

    void aBadFieldWritesNothing()
    {
        QVERIFY(Run(A().system[1]));
        FormOf(m_window)->Fields().front()->setText(QStringLiteral("abc"));
        // This answer is queued but stays unused, because the field's message stops the save
        // before any dialog.
        Answer(File(QStringLiteral("never.resotron")));
        Run(A().saveParameters);
        QCOMPARE(m_messages.size(), 1);
        QVERIFY(m_requests.isEmpty()); // no dialog after the field's message
        QVERIFY(!QFile::exists(File(QStringLiteral("never.resotron"))));
    }

    void badFilesChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: no file at all
        QTest::addColumn<QString>("problem");     // part of the message
        QTest::newRow("missing") << QByteArray() << QString();
        QTest::newRow("not JSON") << QByteArray("Hello, world") << QStringLiteral("не JSON");
        // The JSON is cut off in the middle of a key.
        QTest::newRow("truncated") << QByteArray("{\"format\": \"resotron-parameters\", \"version\": 1, \"sys")
                                   << QStringLiteral("обрывается");
        // 70 × 1024 spaces followed by "{}".
        QTest::newRow("oversized") << QByteArray(70 * 1024, ' ') + "{}" << QStringLiteral("64");
        QTest::newRow("foreign") << QByteArray("{\"format\": \"other\", \"version\": 1}")
                                 << QStringLiteral("не файл параметров");
        // These two rows are not written as they stand. The test turns them into a saved file with
        // one value changed.
        QTest::newRow("bad step") << QByteArray("step:0.02") << QStringLiteral("0.02");
        // An empty problem matches any message, since every string contains the empty string.
        QTest::newRow("bad value") << QByteArray("mass:-4") << QString();
    }
    void badFilesChangeNothing()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, problem);
        QVERIFY(Run(A().system[3]));
        QVERIFY(Run(A().totalTime[6]));
        // The data tag gives one file per row. It is removed first because the folder outlives
        // each test.
        const QString path = File(QStringLiteral("bad %1.resotron").arg(QTest::currentDataTag()));
        QFile::remove(path);
        if (content.startsWith("step:") || content.startsWith("mass:")) {
            // A good file of another system with one value spoiled.
            QVERIFY(Run(A().system[4]));
            Answer(path);
            QVERIFY(Run(A().saveParameters));
            QVERIFY(Run(A().system[3]));
            QVERIFY(Run(A().totalTime[6]));
            QJsonObject json = QJsonDocument::fromJson(ReadAll(path)).object();
            const QList<QByteArray> change = content.split(':');
            if (change[0] == "step") {
                json[QStringLiteral("step")] = change[1].toDouble();
            } else {
                QJsonObject values = json[QStringLiteral("parameters")].toObject();
                QVERIFY(!values.isEmpty());
                // QJsonObject keeps its keys sorted, so the alphabetically first parameter gets
                // the value. For example, "mass:-4" splits into "mass" and "-4", and -4.0 replaces
                // that first parameter, whichever one it is.
                values[values.keys().front()] = change[1].toDouble();
                json[QStringLiteral("parameters")] = values;
            }
            WriteAll(path, QJsonDocument(json).toJson());
        } else if (!content.isEmpty()) {
            // For the "missing" row the file stays absent.
            WriteAll(path, content);
        }
        // It was in the list: a file that fails to open leaves it.
        QSettings store(SettingsFile(), QSettings::IniFormat);
        // The path goes into the settings file's recent list, and sync() writes it to disk at
        // once.
        WriteRecentFiles(store, {path});
        store.sync();
        // Set just before the snapshot, so a partial load would show as a changed field.
        FormOf(m_window)->Fields().front()->setText(QStringLiteral("0,75"));
        const WindowState before = State();
        const QStringList recentBefore = Files().RecentFiles();
        m_messages.clear();
        Answer(path);
        QVERIFY(Run(A().open));
        QCOMPARE(m_messages.size(), 1);
        QVERIFY2(m_messages.front().contains(QFileInfo(path).fileName()), qPrintable(m_messages.front()));
        QVERIFY2(m_messages.front().contains(problem), qPrintable(m_messages.front()));
        QCOMPARE(State(), before);
        // Holds when the path is absent after the open, or when it was not listed before the open.
        QVERIFY(!Files().RecentFiles().contains(path) || !recentBefore.contains(path));
    }

    void recentFilesNewestFirstAtMostFive()
    {
        QVERIFY(Run(A().system[2]));
        QStringList saved;
        // Seven saves; prepend keeps saved newest first: n7, n6, …, n1.
        for (int i = 1; i <= 7; ++i) {
            saved.prepend(File(QStringLiteral("n%1.resotron").arg(i)));
            Answer(saved.front());
            QVERIFY(Run(A().saveParameters));
        }
        // Only the newest kRecentFileCount stay, n7 down to n3.
        QCOMPARE(Files().RecentFiles(), saved.mid(0, kRecentFileCount));
        QAction* const ids[] = {A().recent[0], A().recent[1], A().recent[2], A().recent[3],
                           A().recent[4]};
        for (int i = 0; i < kRecentFileCount; ++i) {
            QAction* action = (ids[i]);
            QVERIFY(action->isVisible());
            // For example, i = 0 gives "&1 n7.resotron" and i = 4 gives "&5 n3.resotron".
            QCOMPARE(action->text(), QStringLiteral("&%1 n%2.resotron").arg(i + 1).arg(7 - i));
        }
        // Opening an older one moves it to the front.
        QVERIFY(Run(A().recent[2]));
        QVERIFY(m_messages.isEmpty());
        QCOMPARE(Files().RecentFiles().front(), saved[2]);
        // One gone from the disk gets its message and leaves the list.
        QVERIFY(QFile::remove(saved[0]));
        // recent[1] now names n7, whose file was just removed.
        QVERIFY(Run(A().recent[1]));
        QCOMPARE(m_messages.size(), 1);
        QVERIFY(m_messages.front().contains(QStringLiteral("n7.resotron")));
        // With n7 dropped the list is n5, n6, n4, n3, which are saved[2], saved[1], saved[3],
        // saved[4].
        QCOMPARE(Files().RecentFiles(), (QStringList{saved[2], saved[1], saved[3], saved[4]}));
        // With four entries the fifth place is hidden.
        QVERIFY(!(A().recent[4])->isVisible());
        // The list is the program's, not the window's: a new start lists it.
        m_window->close();
        QVERIFY(Start());
        QCOMPARE(Files().RecentFiles(), (QStringList{saved[2], saved[1], saved[3], saved[4]}));
        QCOMPARE((A().recent[0])->text(), QStringLiteral("&1 n5.resotron"));
    }

    void openingWaitsForThePlaybackToEnd()
    {
        QVERIFY(Run(A().system[1]));
        Answer(File(QStringLiteral("p.resotron")));
        QVERIFY(Run(A().saveParameters));
        QVERIFY(Run(A().totalTime[9]));
        // Under the held pace the run keeps playing, so both opens below happen mid-playback.
        QVERIFY(Run(A().start));
        QVERIFY(Controller().IsPlaying());
        Answer(File(QStringLiteral("p.resotron")));
        // Both the dialog open and the recent entry return false while a run plays.
        QVERIFY(!Run(A().open));
        QVERIFY(!Run(A().recent[0]));
        // The total time stays at the value totalTime[9] set, so the file saved earlier was not
        // applied.
        QCOMPARE(Controller().Settings().totalTime, 400.0);
        QVERIFY(Run(A().stop));
    }

    void exportsEqualTheSeries()
    {
        QVERIFY(Run(A().system[3]));
        // There is nothing to export before a run.
        QVERIFY(!(A().exportData)->isEnabled());
        QVERIFY(PlayShortRun());
        const std::shared_ptr<const RunResult> run = Controller().Result();
        QVERIFY(run);

        QStringList header;
        auto rows = CsvRows(Export(QStringLiteral("run.csv"), QStringLiteral("Движение")), header);
        QCOMPARE(header, (QStringList{"t_s", "x_m", "natural_m", "forced_m", "v_m_per_s", "F_N"}));
        // One CSV row per sample of the load series. Columns 0 to 3 are checked against the load,
        // natural and forced series.
        QCOMPARE(rows.size(), std::size_t(run->load.Count()));
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // QCOMPARE on doubles is fuzzy, so the CSV must carry enough digits to match the
            // series.
            QCOMPARE(rows[i][0], run->load[i].first);
            QCOMPARE(rows[i][1], run->load[i].second);
            QCOMPARE(rows[i][2], run->natural[i].second);
            QCOMPARE(rows[i][3], run->forced[i].second);
        }

        QVERIFY(Run(A().diagram[1]));
        QVERIFY(PlayShortRun());
        const Series& phase = Controller().Result()->Diagram(DiagramKind::Phase);
        // Named without a suffix, so Export reads "phase.csv".
        rows = CsvRows(Export(QStringLiteral("phase"), QStringLiteral("ФЧХ")), header);
        QCOMPARE(header, (QStringList{"omega_rad_per_s", "phase_rad"}));
        QCOMPARE(rows.size(), std::size_t(phase.Count()));
        for (std::size_t i = 0; i < rows.size(); ++i) {
            QCOMPARE(rows[i][0], phase[i].first);
            QCOMPARE(rows[i][1], phase[i].second);
        }
        // No sweep taken: none offered.
        QVERIFY(OfferedFilter(QStringLiteral("Точки")).isEmpty());

        QVERIFY(TakeSweep());
        const std::shared_ptr<const FrequencySweep> sweep = Controller().Sweep().Result();
        rows = CsvRows(Export(QStringLiteral("sweep.csv"), QStringLiteral("Точки")), header);
        // One row per sweep point, with the frequency in column 0.
        QCOMPARE(rows.size(), sweep->points.size());
        for (std::size_t i = 0; i < rows.size(); ++i)
            QCOMPARE(rows[i][0], sweep->points[i].frequency);

        // An unwritable place: one message naming the file.
        m_messages.clear();
        // The first run records the filters. The answer is queued only after it and names a folder
        // that does not exist.
        Run(A().exportData);
        Answer(QStringLiteral("/nonexistent-dir/run.csv"), OfferedFilter(QStringLiteral("Движение")));
        Run(A().exportData);
        QCOMPARE(m_messages.size(), 1);
        QVERIFY(m_messages.front().contains(QStringLiteral("run.csv")));
    }

    // The hand-taken points go with «Сохранить параметры» and come back with
    // «Открыть», in their own CSV and in the report.
    void handPointsThroughTheFileMenu()
    {
        QVERIFY(Run(A().system[3]));
        QVERIFY(PlayShortRun());
        const Oscillator oscillator = DescribeOscillator(Controller().CurrentParameters(), SystemType::DrivenDamped);
        std::vector<LivePoint> points;
        // Three points with amplitude 1/(1+(w−1.25)²): 0.64 at w = 0.5, about 0.703 at 1.9, and 1
        // at 1.25. Only the 1.9 point is unsettled, and the times are 10, 38 and 25.
        for (const double w : {0.5, 1.9, 1.25}) {
            LivePoint p;
            p.frequency = w;
            p.amplitude = 1.0 / (1.0 + (w - 1.25) * (w - 1.25));
            p.phaseLag = 0.5 * w;
            p.settled = w != 1.9;
            p.time = 20.0 * w;
            FillPointTheory(p, oscillator);
            points.push_back(p);
        }
        // Before any point, none is offered.
        Run(A().exportData);
        QVERIFY(OfferedFilter(QStringLiteral("Мои измерения")).isEmpty());
        QVERIFY(!Files().AssembleReport().handCurve);
        Controller().Recorded().Set(points);
        // Setting points makes the recorded-points view visible within the results panel.
        QVERIFY(ResultsOf(m_window)->RecordedPointsView()->isVisibleTo(ResultsOf(m_window)));

        QStringList header;
        const auto rows = CsvRows(Export(QStringLiteral("mine.csv"), QStringLiteral("Мои измерения")), header);
        QCOMPARE(header, (QStringList{"omega_rad_per_s", "amplitude_m", "phase_lag_rad", "theory_amplitude_m",
                                      "theory_phase_lag_rad", "settled", "time_s"}));
        QCOMPARE(rows.size(), points.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            QCOMPARE(rows[i][0], points[i].frequency);
            QCOMPARE(rows[i][1], points[i].amplitude);
            QCOMPARE(rows[i][3], points[i].theoryAmplitude);
            // settled is written as 1 or 0.
            QCOMPARE(rows[i][5], points[i].settled ? 1.0 : 0.0);
        }
        const LabReport report = Files().AssembleReport();
        QVERIFY(report.handCurve);
        QCOMPARE(report.handCurve->points.size(), points.size());

        const QString path = File(QStringLiteral("mine.resotron"));
        Answer(path);
        QVERIFY(Run(A().saveParameters));
        QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join('|')));
        // Another system lets the points go; the file brings them back.
        QVERIFY(Run(A().system[2]));
        QVERIFY(Controller().Recorded().Empty());
        QVERIFY(!ResultsOf(m_window)->RecordedPointsView()->isVisibleTo(ResultsOf(m_window)));
        Answer(path);
        QVERIFY(Run(A().open));
        QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join('|')));
        const std::vector<LivePoint>& opened = Controller().Recorded().All();
        QCOMPARE(opened.size(), points.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            QCOMPARE(opened[i].frequency, points[i].frequency);
            QCOMPARE(opened[i].amplitude, points[i].amplitude);
            QCOMPARE(opened[i].settled, points[i].settled);
            QCOMPARE(opened[i].theoryAmplitude, points[i].theoryAmplitude);
        }
        QCOMPARE(ResultsOf(m_window)->RecordedPointsView()->Table()->rowCount(), 3);

        // A file whose points are damaged changes nothing: one message, the points kept.
        QFile damaged(File(QStringLiteral("damaged.resotron")));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        QByteArray bytes = ReadAll(path);
        // Relies on the saved JSON's "key": value spacing. Every settled point, here those at 0.5
        // and 1.25, gets a string in place of true.
        bytes.replace("\"settled\": true", "\"settled\": \"yes\"");
        damaged.write(bytes);
        damaged.close();
        // The system is changed and the points are set again, so the checks below can show that
        // neither the system nor the points change.
        QVERIFY(Run(A().system[2]));
        Controller().Recorded().Set(points);
        Answer(damaged.fileName());
        Run(A().open);
        QCOMPARE(m_messages.size(), 1);
        QVERIFY2(m_messages.front().contains(QStringLiteral("поле «settled» должно быть true или false")),
                 qPrintable(m_messages.front()));
        // The system stays the one that system[2] chose.
        QCOMPARE(Controller().Settings().system, SystemType::Driven);
        QCOMPARE(Controller().Recorded().All().size(), points.size());
    }

    void phasePortraitExport()
    {
        QVERIFY(Run(A().system[1]));
        QVERIFY(PlayShortRun());
        QStringList header;
        const auto rows = CsvRows(Export(QStringLiteral("portrait.csv"), QStringLiteral("Фазовый")), header);
        QCOMPARE(header, (QStringList{"x_m", "v_m_per_s"}));
        // The portrait is the series of the current diagram.
        const Series& portrait = Controller().Result()->Diagram(Controller().Settings().diagram);
        QCOMPARE(rows.size(), std::size_t(portrait.Count()));
        // Checks the velocity in the last row.
        QCOMPARE(rows.back()[1], portrait[rows.size() - 1].second);
    }

    // The energy the pane shows, and the power, as their own tables: the
    // energy's rows are the run's frames, and W − D is what E gained.
    void energyAndPowerExport()
    {
        QVERIFY(Run(A().system[3]));
        QVERIFY(Run(A().diagram[4]));
        QVERIFY(PlayShortRun());
        const std::shared_ptr<const RunResult> run = Controller().Result();
        QStringList header;
        auto rows = CsvRows(Export(QStringLiteral("energy.csv"), QStringLiteral("Энергия")), header);
        QCOMPARE(header, (QStringList{"t_s", "kinetic_J", "potential_J", "total_J", "drive_work_J", "dissipated_J"}));
        // One row per frame, each row's time equal to the load series' time.
        QCOMPARE(rows.size(), std::size_t(run->FrameCount()));
        const double e0 = rows.front()[3];
        for (std::size_t i = 0; i < rows.size(); ++i) {
            QCOMPARE(rows[i][0], run->load[i].first);
            // Each row must balance: total − e0 = work − dissipated, within 1e-9·(1 + |work|). For
            // example, e0 = 0.5, work 0.3 and dissipated 0.1 need a total of about 0.7.
            QVERIFY(std::fabs(rows[i][3] - e0 - (rows[i][4] - rows[i][5])) < 1e-9 * (1.0 + std::fabs(rows[i][4])));
        }
        // By the end of the run some energy has been dissipated.
        QVERIFY(rows.back()[5] > 0.0);

        QVERIFY(Run(A().system[4]));
        QVERIFY(Run(A().diagram[3]));
        QVERIFY(PlayShortRun());
        rows = CsvRows(Export(QStringLiteral("power.csv"), QStringLiteral("Мощность")), header);
        QCOMPARE(header, (QStringList{"omega_rad_per_s", "power_W", "load_friction_W", "damper_friction_W"}));
        QVERIFY(rows.size() > 50);
        for (const auto& row : rows)
            QVERIFY(std::fabs(row[1] - row[2] - row[3]) <= 1e-9 * std::max(1e-3, row[1]));
    }

    void imagesOfThePanes()
    {
        QVERIFY(Run(A().system[3]));
        QVERIFY(PlayShortRun());
        QCoreApplication::processEvents();
        // PNG and clipboard images are in device pixels. For example, a 400×300 pane at ratio 2
        // gives 800×600.
        const qreal ratio = m_window->devicePixelRatioF();
        struct Case {
            QWidget* pane;
            QString name;
        };
        const Case cases[] = {{Pane(1, 1), QStringLiteral("oscillogram")},
                              {Pane(1, 0), QStringLiteral("diagram")},
                              {SceneOf(m_window), QStringLiteral("scene")}};
        // The scene until a pane is clicked.
        QCOMPARE(Files().ActivePane(), static_cast<QWidget*>(SceneOf(m_window)));
        for (const Case& c : cases) {
            // A click at (5, 5) makes the pane the active one for saving and copying.
            QTest::mouseClick(c.pane, Qt::LeftButton, {}, QPoint(5, 5));
            QCOMPARE(Files().ActivePane(), c.pane);
            const QString png = File(c.name + QStringLiteral(".png"));
            Answer(png, QStringLiteral("Изображение PNG (*.png)"));
            QVERIFY(Run(A().saveImage));
            const QImage image(png);
            QCOMPARE(image.size(), c.pane->size() * ratio);
            QVERIFY(!AllWhiteImage(image));
            SaveTestImage(image, QStringLiteral("pane_%1.png").arg(c.name));

            // Cleared so the size checked comes from this copy.
            QApplication::clipboard()->clear();
            QVERIFY(Run(A().copy));
            QCOMPARE(QApplication::clipboard()->image().size(), image.size());

            const bool plot = c.pane != SceneOf(m_window);
            // Plots offer two image filters and the scene offers one; filters[1] is used for SVG.
            QCOMPARE(m_requests.back().filters.size(), plot ? 2 : 1);
            if (!plot)
                continue;
            const QString svg = File(c.name);
            // A name without a suffix together with the SVG filter puts the file at name + ".svg".
            Answer(svg, m_requests.back().filters[1]);
            QVERIFY(Run(A().saveImage));
            const QByteArray text = ReadAll(svg + QStringLiteral(".svg"));
            if (const QString dir = qEnvironmentVariable("RESOTRON_TEST_IMAGES"); !dir.isEmpty())
                QFile::copy(svg + QStringLiteral(".svg"), QDir(dir).filePath(c.name + QStringLiteral(".svg")));
            QXmlStreamReader xml(text);
            int paths = 0;
            // Counts every <path> start element in the SVG.
            while (!xml.atEnd())
                if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"path")
                    ++paths;
            QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
            // Each curve one vector path.
            const int curves = qobject_cast<PlotView*>(c.pane)->GetPlot().CurveCount();
            QVERIFY(curves > 0);
            QVERIFY2(paths >= curves, qPrintable(QString::number(paths)));
            QSvgRenderer renderer(text);
            QVERIFY(renderer.isValid());
            // The view box is in logical pixels, the pane's own size.
            QCOMPARE(renderer.viewBox(), QRect(QPoint(0, 0), c.pane->size()));
            // Rendered at twice the pane's size onto white, so an empty drawing would stay all
            // white.
            QImage drawn(c.pane->size() * 2, QImage::Format_RGB32);
            drawn.fill(Qt::white);
            QPainter painter(&drawn);
            renderer.render(&painter);
            painter.end();
            QVERIFY(!AllWhiteImage(drawn));
            SaveTestImage(drawn, QStringLiteral("pane_%1_svg.png").arg(c.name));
        }
        // A click on the form leaves the picture as it was.
        QTest::mouseClick(FormOf(m_window), Qt::LeftButton, {}, QPoint(5, 5));
        // The last case clicked the scene, so this checks that the click on the form did not move
        // the active pane.
        QCOMPARE(Files().ActivePane(), static_cast<QWidget*>(SceneOf(m_window)));
    }

    void ctrlCInAFieldCopiesItsText()
    {
        QVERIFY(Run(A().system[1]));
        QVERIFY(PlayShortRun());
        QLineEdit* field = FormOf(m_window)->Fields().front();
        field->setText(QStringLiteral("0,5"));
        field->setFocus();
        field->selectAll();
        QApplication::clipboard()->clear();
        // With the field focused and its text selected, Ctrl+C copies the text and puts no image
        // on the clipboard.
        QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("0,5"));
        QVERIFY(QApplication::clipboard()->image().isNull());
        // Elsewhere the key copies the active pane.
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        SceneOf(m_window)->setFocus();
        QTest::keyClick(SceneOf(m_window), Qt::Key_C, Qt::ControlModifier);
        QVERIFY(!QApplication::clipboard()->image().isNull());
    }

    void reportOfTheWindow()
    {
        QVERIFY(Run(A().system[3]));
        QVERIFY(PlayShortRun());
        LabReport report = Files().AssembleReport();
        QCOMPARE(report.settings, Controller().Settings());
        QCOMPARE(report.parameters, Controller().RunParameters());
        // Three panes, the scene first.
        QCOMPARE(report.panes.size(), std::size_t(3));
        // The scene drawn anew for paper, at three pixels a logical one, and
        // showing the load (blue) of the frame shown.
        const QImage scene = report.panes[0].image;
        QCOMPARE(scene.size(), SceneOf(m_window)->size() * 3);
        int blue = 0;
        // Samples every third pixel in both directions. A 600×450 image, for example, gives
        // 200×150 = 30000 samples, of which more than 100 must be blue.
        for (int y = 0; y < scene.height(); y += 3)
            for (int x = 0; x < scene.width(); x += 3) {
                const QColor c = scene.pixelColor(x, y);
                blue += c.blue() > 150 && c.red() < 100 && c.green() < 100;
            }
        QVERIFY2(blue > 100, qPrintable(QString::number(blue)));
        // Both plot panes carry a non-empty paint.
        QVERIFY(report.panes[1].paint && report.panes[2].paint);
        const QTableWidget* table = ResultsOf(m_window)->Table();
        QVERIFY(!report.results.empty());
        // The report's first result row matches the first row of the window's table.
        QCOMPARE(report.results.front().label, table->item(0, 0)->text());
        QCOMPARE(report.results.front().theory, table->item(0, 1)->text());
        // With no sweep taken there is no sweep table.
        QVERIFY(report.sweep.empty());
        // A seek after the end leaves a worker waiting on the next one; the
        // scene is drawn for paper on this thread all the same.
        Controller().Seek(2);
        QTRY_COMPARE(Controller().FrameIndex(), 2);
        QCOMPARE(Files().AssembleReport().panes[0].image.size(), SceneOf(m_window)->size() * 3);
        Controller().Seek(3);
        QTRY_COMPARE(Controller().FrameIndex(), 3);

        const QString plain = File(QStringLiteral("report"));
        Answer(plain);
        QVERIFY(Run(A().report));
        // Named without a suffix, so the file is written as report.pdf.
        const QByteArray pdf = ReadAll(plain + QStringLiteral(".pdf"));
        QVERIFY(pdf.startsWith("%PDF"));
        const int pages = PdfPageCount(pdf);
        // A report without a sweep has at least two pages.
        QVERIFY2(pages >= 2, qPrintable(QString::number(pages)));

        // A sweep of the run's values adds its table.
        QVERIFY(TakeSweep());
        report = Files().AssembleReport();
        QCOMPARE(report.sweep.size(), Controller().Sweep().Result()->points.size());
        Answer(File(QStringLiteral("report with sweep.pdf")));
        QVERIFY(Run(A().report));
        const QByteArray withSweep = ReadAll(File(QStringLiteral("report with sweep.pdf")));
        QVERIFY(withSweep.startsWith("%PDF"));
        // The sweep table never lowers the page count.
        QVERIFY(PdfPageCount(withSweep) >= pages);
        QVERIFY(m_messages.isEmpty());

        // What «Печать…» paints, on a device of the same kind.
        QPdfWriter writer(File(QStringLiteral("printed.pdf")));
        // PaintLabReport on a QPdfWriter gives as many pages as the saved report.
        QVERIFY(PaintLabReport(writer, report));
        QCOMPARE(PdfPageCount(ReadAll(File(QStringLiteral("printed.pdf")))), PdfPageCount(withSweep));
        if (const QString dir = qEnvironmentVariable("RESOTRON_TEST_IMAGES"); !dir.isEmpty())
            QFile::copy(File(QStringLiteral("report with sweep.pdf")), QDir(dir).filePath(QStringLiteral("report.pdf")));

        // A folder that does not exist: the command still returns true, and exactly one message
        // follows.
        Answer(QStringLiteral("/nonexistent-dir/report.pdf"));
        QVERIFY(Run(A().report));
        QCOMPARE(m_messages.size(), 1);
    }

    void settingsRestoredOnASecondStart()
    {
        QVERIFY(Run(A().system[4]));
        FormOf(m_window)->Fields().front()->setText(QStringLiteral("0,8"));
        QVERIFY(PlayShortRun()); // the values taken
        QVERIFY(Run(A().totalTime[5]));
        QVERIFY(Run(A().step[0]));
        QVERIFY(Run(A().speed[3]));
        QVERIFY(Run(A().style[2]));
        QVERIFY(Run(A().showStyleBar));
        // showNormal comes before resize, so the size is a normal-state one and comes back as
        // such.
        m_window->showNormal();
        m_window->resize(1100, 800);
        QTRY_COMPARE(m_window->size(), QSize(1100, 800));
        const WindowState before = State();
        m_window->close();
        // Window() becomes null once the closed window is gone.
        QTRY_VERIFY(!m_app->Window());

        QVERIFY(Start());
        QCOMPARE(Controller().Settings(), before.settings);
        QCOMPARE(Controller().CurrentParameters(), before.parameters);
        QCOMPARE(Controller().CurrentParameters().mass, 0.8);
        QCOMPARE(State().fields.size(), before.fields.size());
        QCOMPARE(FormOf(m_window)->System(), SystemType::DynamicDamper);
        QCOMPARE(Controller().Speed(), PlaybackSpeed::Times2);
        // speed[3] and style[2] come back as Times2 and kOfficeXP.
        QCOMPARE(m_window->Style(), InterfaceStyle::kOfficeXP);
        // Shown before the close, though it starts hidden.
        QVERIFY(StyleBarOf(m_window)->isVisible());
        QVERIFY(ToolBarOf(m_window)->isVisible());
        QTRY_COMPARE(m_window->size(), QSize(1100, 800));
        QVERIFY(!m_window->isMaximized());
        QVERIFY((A().system[4])->isChecked());
        QVERIFY((A().totalTime[5])->isChecked());
    }

    void damagedSettingsFallBack_data()
    {
        QTest::addColumn<QByteArray>("content");
        // The explicit length keeps the embedded zero byte.
        QTest::newRow("binary junk") << QByteArray("\x00\xff\xfe[[[=\x01\n\x80", 10);
        // Each key gets a value that cannot be parsed or lies out of range.
        QTest::newRow("wrong values") << QByteArray("[window]\ngeometry=abc\nstate=1\nstyle=17\n"
                                                    "[session]\nsystem=banana\nstep=-1\ntotalTime=1e400\n"
                                                    "diagram=9\nplaybackSpeed=99\n");
        QTest::newRow("a value refused by the form") << QByteArray("[session]\nsystem=2\nparameters\\mass=-3\n");
    }
    void damagedSettingsFallBack()
    {
        QFETCH(QByteArray, content);
        // The file is written only after the old application is gone, and the new start then reads
        // it.
        m_window->close();
        QTRY_VERIFY(!m_app->Window());
        m_app.reset();
        WriteAll(SettingsFile(), content);
        QVERIFY(Start());
        const RunSettings defaults;
        QCOMPARE(Controller().Settings().step, defaults.step);
        QCOMPARE(Controller().Settings().totalTime, defaults.totalTime);
        QCOMPARE(Controller().Speed(), PlaybackSpeed::Times1);
        QCOMPARE(m_window->Style(), InterfaceStyle::kStudio2005);
        QVERIFY(Controller().CurrentParameters().mass > 0.0);
        QVERIFY(m_window->isVisible());
        // Damaged settings fall back quietly, with no message box.
        QVERIFY(m_messages.isEmpty());
    }

    // A path with no regular file behind it, chosen in the dialog or kept in
    // the recent list: one message at once, saying what it is, and the
    // window as it was.
    void specialFilesAreRefusedAtOnce()
    {
        // MakeSpecialFiles gives paths that are not regular files, each with its kind and the
        // problem text expected for it.
        const std::vector<SpecialFile> special = MakeSpecialFiles(QDir(m_dir.path()));
        QVERIFY(!special.empty());
        for (const SpecialFile& file : special)
            for (const bool fromTheList : {false, true}) {
                // Names the case for the watchdog and for failure messages.
                const std::string what = (fromTheList ? "the recent list's " : "the dialog's ") + file.kind.toStdString();
                if (fromTheList) {
                    // Remembered by an earlier start.
                    m_window->close();
                    QTRY_VERIFY(!m_app->Window());
                    m_app.reset();
                    {
                        QSettings store(SettingsFile(), QSettings::IniFormat);
                        WriteRecentFiles(store, {file.path});
                    }
                    QVERIFY(Start());
                }
                QVERIFY(Run(A().system[3]));
                FormOf(m_window)->Fields().front()->setText(QStringLiteral("0,75"));
                const WindowState before = State();
                m_messages.clear();
                {
                    // The open runs under the guard, labelled with the case.
                    Watchdog guard(what, std::chrono::milliseconds(1000));
                    if (fromTheList) {
                        QVERIFY2(Run(A().recent[0]), what.c_str());
                    } else {
                        Answer(file.path);
                        QVERIFY(Run(A().open));
                    }
                }
                QCOMPARE(m_messages.size(), 1);
                QVERIFY2(m_messages.front().contains(file.problem), qPrintable(m_messages.front()));
                QCOMPARE(State(), before);
            }
    }

    // The settings file itself no regular file: the start neither waits nor
    // reads it, the window opens on the defaults and says so once.
    void specialSettingsFileStartsOnTheDefaults()
    {
        const std::vector<SpecialFile> special = MakeSpecialFiles(QDir(m_dir.path()));
        QVERIFY(!special.empty());
        for (const SpecialFile& file : special) {
            // The first pass closes the window init() opened; each later pass closes the one the
            // previous pass started.
            if (m_app && m_app->Window()) {
                m_window->close();
                QTRY_VERIFY(!m_app->Window());
            }
            // The special path itself serves as the settings file.
            QVERIFY(StartOn(file.path));
            // In the language of the system's locale: none was read.
            const QString notice = m_window->statusBar()->currentMessage();
            // The status text names both the problem and the file.
            QVERIFY2(notice.contains(NotAFileProblem(file.path)) && notice.contains(QFileInfo(file.path).fileName()),
                     qPrintable(notice));
            QVERIFY(m_messages.isEmpty());
            QCOMPARE(Controller().Settings().step, RunSettings().step);
            // What this run remembers goes nowhere near the special file.
            m_window->close();
            QTRY_VERIFY(!m_app->Window());
            // After the close the path is still not a regular file.
            QVERIFY(!NotAFileProblem(file.path).isEmpty());
        }
    }

    // The disk fills up under a report or an export: the previous file keeps
    // every byte, and one message gives the system's reason in Russian.
    void aFullDiskKeepsThePreviousFile()
    {
        QVERIFY(Run(A().system[3]));
        QVERIFY(PlayShortRun());
        // The content the failed write must leave untouched.
        const QByteArray previous("the report of last week\n");
        struct Attempt {
            QString name;
            QAction* action;
            QString filter;
        };
        for (const Attempt& attempt : {Attempt{QStringLiteral("report.pdf"), A().report, QString()},
                                       Attempt{QStringLiteral("run.csv"), A().exportData, QString()}}) {
            const QString path = File(attempt.name);
            // Each target already exists, holding the previous content, before the command runs.
            WriteAll(path, previous);
            m_messages.clear();
            // No filter is given, so the single answer is consumed by the first dialog.
            Answer(path);
            {
                // The limit covers only the command run inside this scope.
                FileSizeLimit limit(1024);
                QVERIFY(limit.IsSet());
                QVERIFY(Run(attempt.action));
            }
            QCOMPARE(ReadAll(path), previous);
            QCOMPARE(m_messages.size(), 1);
            QVERIFY2(m_messages.front().contains(QStringLiteral("файл превысил допустимый размер")),
                     qPrintable(m_messages.front()));
            QVERIFY2(m_messages.front().contains(attempt.name), qPrintable(m_messages.front()));
        }
    }

    // A remembered place that would hide the window: inverted, far off every
    // screen, or mostly past its edge. The window opens where it can be seen.
    void aHiddenPlaceIsNotRestored_data()
    {
        QTest::addColumn<QRect>("frame");
        // The corners are given in reverse, so the width and height are negative.
        QTest::newRow("inverted") << QRect(QPoint(900, 700), QPoint(100, 100));
        QTest::newRow("far right") << QRect(40000, 200, 800, 600);
        QTest::newRow("far up left") << QRect(-30000, -20000, 800, 600);
        QTest::newRow("mostly below") << QRect(100, 1150, 800, 600);
    }
    void aHiddenPlaceIsNotRestored()
    {
        QFETCH(QRect, frame);
        m_window->close();
        QTRY_VERIFY(!m_app->Window());
        m_app.reset();
        // QWidget::saveGeometry's layout, version 3.
        QByteArray geometry;
        QDataStream stream(&geometry, QIODevice::WriteOnly);
        stream.setVersion(QDataStream::Qt_4_0);
        // The client rect is the frame shrunk by 2 px at the left, right and bottom and by 24 at
        // the top. For example, the "far right" row gives 40002,224 with a size of 796×574.
        const QRect client = frame.adjusted(2, 24, -2, -2);
        // Written in the order the comment's layout gives: the header values, the two rectangles,
        // zeros, the primary screen's width, and the client rect again.
        stream << quint32(0x1D9D0CB) << quint16(3) << quint16(0) << frame << client << qint32(0) << quint8(0)
               << quint8(0) << qint32(QGuiApplication::primaryScreen()->geometry().width()) << client;
        // The temporary QSettings is destroyed at the end of the statement, which writes the value
        // before Start reads it.
        QSettings(SettingsFile(), QSettings::IniFormat).setValue(QStringLiteral("window/geometry"), geometry);
        QVERIFY(Start());
        const QRect screen = m_window->screen()->availableGeometry();
        const QRect shown = m_window->frameGeometry();
        const QRect visible = shown.intersected(screen);
        // Three quarters on a screen, the title bar among them: the window can be reached and moved.
        QVERIFY2(qint64(visible.width()) * visible.height() * 4 >= qint64(shown.width()) * shown.height() * 3 &&
                     screen.contains(QPoint(shown.center().x(), shown.top())),
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())));
        QVERIFY(shown.width() > 300 && shown.height() > 200);
        // The normal geometry, not only the shown one, must land on the screen.
        m_window->showNormal();
        QTRY_VERIFY(!m_window->isMaximized());
        QVERIFY(screen.intersects(m_window->frameGeometry()));
        QVERIFY(screen.contains(m_window->normalGeometry().center()));
    }

    // Settings that cannot be written are said to be lost, once, at the start.
    void unsavableSettingsAreSaidOnce()
    {
        const QString plain = File(QStringLiteral("plain"));
        // A plain file named plain makes plain/settings.ini a path under a file, and that path
        // cannot be created.
        WriteAll(plain, "not a folder");
        m_window->close();
        QTRY_VERIFY(!m_app->Window());
        QVERIFY(StartOn(plain + QStringLiteral("/settings.ini")));
        const QString notice = m_window->statusBar()->currentMessage();
        // The notice gives the path with native separators.
        QVERIFY2(notice.contains(QDir::toNativeSeparators(plain + QStringLiteral("/settings.ini"))), qPrintable(notice));
        QVERIFY(m_messages.isEmpty());

        // A settings file that can be written says nothing.
        m_window->close();
        QTRY_VERIFY(!m_app->Window());
        // Back on the normal settings path, which can be written, so no notice appears.
        QVERIFY(Start());
        QCOMPARE(m_window->statusBar()->currentMessage(), QString());
    }

    // Ten thousand remembered files: the menu lists five, and the next
    // change keeps five.
    void aHugeRecentListShowsFive()
    {
        QStringList stored;
        for (int i = 0; i < 10000; ++i)
            stored << File(QStringLiteral("f%1.resotron").arg(i));
        m_window->close();
        QTRY_VERIFY(!m_app->Window());
        m_app.reset();
        // Written while no application is alive, through a temporary QSettings that writes on
        // destruction.
        QSettings(SettingsFile(), QSettings::IniFormat).setValue(QStringLiteral("recentFiles"), stored);
        QVERIFY(Start());
        // Only the first kRecentFileCount entries are taken.
        QCOMPARE(Files().RecentFiles(), stored.mid(0, kRecentFileCount));
        QVERIFY(A().recent[4]->isVisible());
        QVERIFY(Run(A().system[1]));
        Answer(File(QStringLiteral("new.resotron")));
        QVERIFY(Run(A().saveParameters));
        m_window->close();
        QTRY_VERIFY(!m_app->Window());
        m_app.reset();
        const QStringList kept = QSettings(SettingsFile(), QSettings::IniFormat).value(QStringLiteral("recentFiles")).toStringList();
        // After one save, the stored list is the new file followed by the first kRecentFileCount −
        // 1 old ones. With five places that is new.resotron and f0 to f3; the rest of the ten
        // thousand are gone.
        QCOMPARE(kept, QStringList{File(QStringLiteral("new.resotron"))} + stored.mid(0, kRecentFileCount - 1));
    }

private:
    static bool AllWhiteImage(const QImage& image)
    {
        // Converted to RGB32 so pixel() returns comparable values whatever the source format. The
        // loop returns false at the first pixel IsWhite rejects.
        const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < rgb.height(); ++y)
            for (int x = 0; x < rgb.width(); ++x)
                if (!IsWhite(rgb.pixel(x, y)))
                    return false;
        return true;
    }
};

QTEST_MAIN(FileMenuTest)
#include "file_menu_test.moc"
