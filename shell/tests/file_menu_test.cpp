// The «Файл» menu in the real main window: parameter files through the menu
// and the recent files, bad files, the panes' images, the CSV exports, the
// report, and what a second start restores. The file dialogs are answered by
// a script in place of the window's own.
#include <QApplication>
#include <QClipboard>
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
#include <QSvgRenderer>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QXmlStreamReader>
#include <cmath>
#include <sstream>

#include "diagram_view.h"
#include "file_commands.h"
#include "fresh_window.h"
#include "keep_gl_driver_loaded.h"
#include "grid_splitter.h"
#include "oscillogram_view.h"
#include "pane_checks.h"
#include "plot_view.h"
#include "parameter_form.h"
#include "recent_files.h"
#include "resource_ids.h"
#include "results_panel.h"
#include "saved_session.h"
#include "scene_view.h"

namespace {

constexpr int kPlaybackTimeoutMs = 20000;

struct WindowState {
    RunSettings settings;
    Parameters parameters;
    QStringList fields;
    bool operator==(const WindowState&) const = default;
};

// The CSV's rows of numbers below its header, "inf" read as infinity.
std::vector<std::vector<double>> CsvRows(const QByteArray& text, QStringList& header)
{
    QList<QByteArray> lines = text.split('\n');
    while (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    std::vector<std::vector<double>> rows;
    if (lines.isEmpty())
        return rows;
    header = QString::fromUtf8(lines.takeFirst()).split(QLatin1Char(','));
    for (const QByteArray& line : lines) {
        std::vector<double> row;
        for (const QByteArray& field : line.split(',')) {
            bool ok = false;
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
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

int PdfPageCount(const QByteArray& pdf)
{
    int pages = 0;
    for (qsizetype at = pdf.indexOf("/Type /Page"); at >= 0; at = pdf.indexOf("/Type /Page", at + 1))
        pages += pdf.mid(at + 11, 1) == "s" ? 0 : 1;
    return pages;
}

} // namespace

class FileMenuTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<Application> m_app;
    MainWindow* m_window = nullptr;
    QStringList m_messages;
    // What the next file dialogs answer, in order.
    QList<FileChoice> m_answers;
    QList<FileRequest> m_requests;

    QString SettingsFile() const { return m_dir.filePath(QStringLiteral("settings.ini")); }
    QString File(const QString& name) const { return m_dir.filePath(name); }
    CommandRouter& Router() const { return *m_window->Router(); }
    RunController& Controller() const { return m_window->Controller(); }
    FileCommands& Files() const { return *m_window->Files(); }
    bool Run(int id) { return Router().Execute(id); }

    // A start of the program on the test's settings file, kept from the last close.
    bool Start()
    {
        m_app.reset();
        m_messages.clear();
        SetMessageBoxObserver([this](const QString&, const QString& text, QMessageBox::Icon) { m_messages << text; });
        m_app = std::make_unique<Application>(SettingsFile());
        if (!m_app->InitInstance())
            return false;
        KeepGlDriverLoaded();
        m_window = m_app->Window();
        m_window->Files()->SetFileChooser([this](const FileRequest& request) {
            m_requests << request;
            return m_answers.isEmpty() ? FileChoice{} : m_answers.takeFirst();
        });
        return QTest::qWaitForWindowExposed(m_window);
    }
    void Answer(const QString& path, const QString& filter = QString()) { m_answers << FileChoice{path, filter}; }

    WindowState State() const
    {
        WindowState state{Controller().Settings(), Controller().CurrentParameters(), {}};
        if (ParameterForm* form = m_window->Form())
            for (QLineEdit* field : form->Fields())
                state.fields << field->text();
        return state;
    }

    bool PlayShortRun()
    {
        if (!Run(ID_TOTAL_TIME_5) || !Run(ID_STEP_01) || !Run(ID_MODEL_START))
            return false;
        return QTest::qWaitFor([this] { return Controller().State() == RunState::Idle; }, kPlaybackTimeoutMs);
    }
    bool TakeSweep()
    {
        QSignalSpy ended(&Controller().Sweep(), &SweepRunner::ended);
        SweepRange range = DefaultSweepRange(Controller().RunParameters(), Controller().Settings().system);
        range.count = 6;
        return Controller().StartSweep(range) && ended.wait(kPlaybackTimeoutMs);
    }
    // The filter offered for an export whose name starts with `start`.
    QString OfferedFilter(const QString& start) const
    {
        for (const QString& filter : m_requests.back().filters)
            if (filter.startsWith(start))
                return filter;
        return QString();
    }
    QByteArray Export(const QString& name, const QString& filterStart)
    {
        // First ask to see what is offered, then choose.
        Run(ID_FILE_EXPORT);
        const QString filter = OfferedFilter(filterStart);
        if (filter.isEmpty())
            return QByteArray();
        Answer(File(name), filter);
        Run(ID_FILE_EXPORT);
        // The suffix is added when none was typed.
        return ReadAll(QFileInfo(name).suffix().isEmpty() ? File(name + QStringLiteral(".csv")) : File(name));
    }
    QWidget* Pane(int row, int column) const { return m_window->Splitter()->Pane(row, column); }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void init()
    {
        QFile::remove(SettingsFile());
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
        QMenu* file = m_window->MainMenu()->actions().front()->menu();
        QCOMPARE(m_window->MainMenu()->actions().front()->text(), QStringLiteral("&Файл"));
        QList<int> items;
        for (QAction* action : file->actions())
            items << (action->isSeparator() ? 0 : action->data().toInt());
        QCOMPARE(items, (QList<int>{ID_FILE_OPEN, ID_FILE_SAVE_PARAMETERS, 0, ID_FILE_SAVE_IMAGE, ID_EDIT_COPY,
                                    ID_FILE_EXPORT, 0, ID_FILE_REPORT, ID_FILE_PRINT, 0, ID_FILE_MRU_FILE1,
                                    ID_FILE_MRU_FILE2, ID_FILE_MRU_FILE3, ID_FILE_MRU_FILE4, ID_FILE_MRU_FILE5, 0,
                                    ID_APP_EXIT}));
        const std::pair<int, QKeySequence> keys[] = {{ID_FILE_OPEN, QKeySequence(Qt::CTRL | Qt::Key_O)},
                                                     {ID_FILE_SAVE_PARAMETERS, QKeySequence(Qt::CTRL | Qt::Key_S)},
                                                     {ID_EDIT_COPY, QKeySequence(Qt::CTRL | Qt::Key_C)},
                                                     {ID_FILE_PRINT, QKeySequence(Qt::CTRL | Qt::Key_P)}};
        for (const auto& [id, key] : keys)
            QCOMPARE(Router().Action(id)->shortcut(), key);
        // No recent file yet: their places are hidden.
        for (const int id : {ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE5})
            QVERIFY(!Router().Action(id)->isVisible());

        QVERIFY(Run(ID_SYSTEM_TYPE4));
        QVERIFY(PlayShortRun());
        Run(ID_FILE_SAVE_PARAMETERS);
        file->popup(m_window->mapToGlobal(QPoint(10, 30)));
        QTest::qWait(100);
        SaveTestImage(file->grab().toImage(), QStringLiteral("menu_file.png"));
        file->close();
    }

    void parameterFilesRoundTripThroughTheMenu_data()
    {
        QTest::addColumn<int>("system");
        QTest::addColumn<int>("diagram");
        QTest::newRow("free") << int(ID_SYSTEM_TYPE1) << int(ID_DIAGRAM_AMPLITUDE);
        QTest::newRow("driven damped, ФЧХ") << int(ID_SYSTEM_TYPE4) << int(ID_DIAGRAM_PHASE);
        QTest::newRow("damper") << int(ID_SYSTEM_TYPE5) << int(ID_DIAGRAM_AMPLITUDE);
    }
    void parameterFilesRoundTripThroughTheMenu()
    {
        QFETCH(int, system);
        QFETCH(int, diagram);
        QVERIFY(Run(system));
        // Values typed, not started: the file keeps what the form shows.
        ParameterForm* form = m_window->Form();
        QVERIFY(form);
        form->Fields().front()->setText(QStringLiteral("1,25"));
        QVERIFY(Run(ID_STEP_001));
        QVERIFY(Run(ID_TOTAL_TIME_50));
        Run(diagram);
        const WindowState saved = State();
        const QString path = File(QStringLiteral("set"));
        Answer(path);
        QVERIFY(Run(ID_FILE_SAVE_PARAMETERS));
        QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join('|')));
        // The suffix is added when none was typed.
        const QString written = path + QStringLiteral(".resotron");
        QVERIFY(QFile::exists(written));
        QCOMPARE(Files().RecentFiles(), QStringList{written});

        QVERIFY(Run(system == ID_SYSTEM_TYPE2 ? ID_SYSTEM_TYPE3 : ID_SYSTEM_TYPE2));
        QVERIFY(Run(ID_STEP_01));
        QVERIFY(Run(ID_TOTAL_TIME_5));
        Answer(written);
        QVERIFY(Run(ID_FILE_OPEN));
        QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join('|')));
        const WindowState opened = State();
        QCOMPARE(opened.settings, saved.settings);
        QCOMPARE(QString(opened.fields.front()).replace(QLatin1Char(','), QLatin1Char('.')), QStringLiteral("1.25"));
        QCOMPARE(opened.parameters.mass, 1.25);
        QCOMPARE(m_window->Form()->System(), saved.settings.system);
        QCOMPARE(m_requests.back().filters, QStringList{QStringLiteral("Параметры Resotron (*.resotron)")});
    }

    void aBadFieldWritesNothing()
    {
        QVERIFY(Run(ID_SYSTEM_TYPE2));
        m_window->Form()->Fields().front()->setText(QStringLiteral("abc"));
        Answer(File(QStringLiteral("never.resotron")));
        Run(ID_FILE_SAVE_PARAMETERS);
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
        QTest::newRow("truncated") << QByteArray("{\"format\": \"resotron-parameters\", \"version\": 1, \"sys")
                                   << QStringLiteral("обрывается");
        QTest::newRow("oversized") << QByteArray(70 * 1024, ' ') + "{}" << QStringLiteral("64");
        QTest::newRow("foreign") << QByteArray("{\"format\": \"other\", \"version\": 1}")
                                 << QStringLiteral("не файл параметров");
        QTest::newRow("bad step") << QByteArray("step:0.02") << QStringLiteral("0.02");
        QTest::newRow("bad value") << QByteArray("mass:-4") << QString();
    }
    void badFilesChangeNothing()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, problem);
        QVERIFY(Run(ID_SYSTEM_TYPE4));
        QVERIFY(Run(ID_TOTAL_TIME_100));
        const QString path = File(QStringLiteral("bad %1.resotron").arg(QTest::currentDataTag()));
        QFile::remove(path);
        if (content.startsWith("step:") || content.startsWith("mass:")) {
            // A good file of another system with one value spoiled.
            QVERIFY(Run(ID_SYSTEM_TYPE5));
            Answer(path);
            QVERIFY(Run(ID_FILE_SAVE_PARAMETERS));
            QVERIFY(Run(ID_SYSTEM_TYPE4));
            QVERIFY(Run(ID_TOTAL_TIME_100));
            QJsonObject json = QJsonDocument::fromJson(ReadAll(path)).object();
            const QList<QByteArray> change = content.split(':');
            if (change[0] == "step") {
                json[QStringLiteral("step")] = change[1].toDouble();
            } else {
                QJsonObject values = json[QStringLiteral("parameters")].toObject();
                QVERIFY(!values.isEmpty());
                values[values.keys().front()] = change[1].toDouble();
                json[QStringLiteral("parameters")] = values;
            }
            WriteAll(path, QJsonDocument(json).toJson());
        } else if (!content.isEmpty()) {
            WriteAll(path, content);
        }
        // It was in the list: a file that fails to open leaves it.
        QSettings store(SettingsFile(), QSettings::IniFormat);
        WriteRecentFiles(store, {path});
        store.sync();
        m_window->Form()->Fields().front()->setText(QStringLiteral("0,75"));
        const WindowState before = State();
        const QStringList recentBefore = Files().RecentFiles();
        m_messages.clear();
        Answer(path);
        QVERIFY(Run(ID_FILE_OPEN));
        QCOMPARE(m_messages.size(), 1);
        QVERIFY2(m_messages.front().contains(QFileInfo(path).fileName()), qPrintable(m_messages.front()));
        QVERIFY2(m_messages.front().contains(problem), qPrintable(m_messages.front()));
        QCOMPARE(State(), before);
        QVERIFY(!Files().RecentFiles().contains(path) || !recentBefore.contains(path));
    }

    void recentFilesNewestFirstAtMostFive()
    {
        QVERIFY(Run(ID_SYSTEM_TYPE3));
        QStringList saved;
        for (int i = 1; i <= 7; ++i) {
            saved.prepend(File(QStringLiteral("n%1.resotron").arg(i)));
            Answer(saved.front());
            QVERIFY(Run(ID_FILE_SAVE_PARAMETERS));
        }
        QCOMPARE(Files().RecentFiles(), saved.mid(0, kRecentFileCount));
        const int ids[] = {ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE2, ID_FILE_MRU_FILE3, ID_FILE_MRU_FILE4,
                           ID_FILE_MRU_FILE5};
        for (int i = 0; i < kRecentFileCount; ++i) {
            QAction* action = Router().Action(ids[i]);
            QVERIFY(action->isVisible());
            QCOMPARE(action->text(), QStringLiteral("&%1 n%2.resotron").arg(i + 1).arg(7 - i));
        }
        // Opening an older one moves it to the front.
        QVERIFY(Run(ID_FILE_MRU_FILE3));
        QVERIFY(m_messages.isEmpty());
        QCOMPARE(Files().RecentFiles().front(), saved[2]);
        // One gone from the disk gets its message and leaves the list.
        QVERIFY(QFile::remove(saved[0]));
        QVERIFY(Run(ID_FILE_MRU_FILE2));
        QCOMPARE(m_messages.size(), 1);
        QVERIFY(m_messages.front().contains(QStringLiteral("n7.resotron")));
        QCOMPARE(Files().RecentFiles(), (QStringList{saved[2], saved[1], saved[3], saved[4]}));
        QVERIFY(!Router().Action(ID_FILE_MRU_FILE5)->isVisible());
        // The list is the program's, not the window's: a new start lists it.
        m_window->close();
        QVERIFY(Start());
        QCOMPARE(Files().RecentFiles(), (QStringList{saved[2], saved[1], saved[3], saved[4]}));
        QCOMPARE(Router().Action(ID_FILE_MRU_FILE1)->text(), QStringLiteral("&1 n5.resotron"));
    }

    void openingWaitsForThePlaybackToEnd()
    {
        QVERIFY(Run(ID_SYSTEM_TYPE2));
        Answer(File(QStringLiteral("p.resotron")));
        QVERIFY(Run(ID_FILE_SAVE_PARAMETERS));
        QVERIFY(Run(ID_TOTAL_TIME_400));
        QVERIFY(Run(ID_MODEL_START));
        QVERIFY(Controller().IsPlaying());
        Answer(File(QStringLiteral("p.resotron")));
        QVERIFY(!Run(ID_FILE_OPEN));
        QVERIFY(!Run(ID_FILE_MRU_FILE1));
        QCOMPARE(Controller().Settings().totalTime, 400.0);
        QVERIFY(Run(ID_MODEL_STOP));
    }

    void exportsEqualTheSeries()
    {
        QVERIFY(Run(ID_SYSTEM_TYPE4));
        QVERIFY(!Router().QueryState(ID_FILE_EXPORT).m_enabled);
        QVERIFY(PlayShortRun());
        const std::shared_ptr<const RunResult> run = Controller().Result();
        QVERIFY(run);

        QStringList header;
        auto rows = CsvRows(Export(QStringLiteral("run.csv"), QStringLiteral("Движение")), header);
        QCOMPARE(header, (QStringList{"t", "x", "natural", "forced", "v", "F"}));
        QCOMPARE(rows.size(), std::size_t(run->load.Count()));
        for (std::size_t i = 0; i < rows.size(); ++i) {
            QCOMPARE(rows[i][0], run->load[i].first);
            QCOMPARE(rows[i][1], run->load[i].second);
            QCOMPARE(rows[i][2], run->natural[i].second);
            QCOMPARE(rows[i][3], run->forced[i].second);
        }

        QVERIFY(Run(ID_DIAGRAM_PHASE));
        QVERIFY(PlayShortRun());
        const Series& phase = Controller().Result()->Diagram(DiagramKind::Phase);
        rows = CsvRows(Export(QStringLiteral("phase"), QStringLiteral("ФЧХ")), header);
        QCOMPARE(header, (QStringList{"omega", "phase"}));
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
        QCOMPARE(rows.size(), sweep->points.size());
        for (std::size_t i = 0; i < rows.size(); ++i)
            QCOMPARE(rows[i][0], sweep->points[i].frequency);

        // An unwritable place: one message naming the file.
        m_messages.clear();
        Run(ID_FILE_EXPORT);
        Answer(QStringLiteral("/nonexistent-dir/run.csv"), OfferedFilter(QStringLiteral("Движение")));
        Run(ID_FILE_EXPORT);
        QCOMPARE(m_messages.size(), 1);
        QVERIFY(m_messages.front().contains(QStringLiteral("run.csv")));
    }

    void phasePortraitExport()
    {
        QVERIFY(Run(ID_SYSTEM_TYPE2));
        QVERIFY(PlayShortRun());
        QStringList header;
        const auto rows = CsvRows(Export(QStringLiteral("portrait.csv"), QStringLiteral("Фазовый")), header);
        QCOMPARE(header, (QStringList{"x", "v"}));
        const Series& portrait = Controller().Result()->Diagram(Controller().Settings().diagram);
        QCOMPARE(rows.size(), std::size_t(portrait.Count()));
        QCOMPARE(rows.back()[1], portrait[rows.size() - 1].second);
    }

    void imagesOfThePanes()
    {
        QVERIFY(Run(ID_SYSTEM_TYPE4));
        QVERIFY(PlayShortRun());
        QTest::qWait(50);
        const qreal ratio = m_window->devicePixelRatioF();
        struct Case {
            QWidget* pane;
            QString name;
        };
        const Case cases[] = {{Pane(1, 1), QStringLiteral("oscillogram")},
                              {Pane(1, 0), QStringLiteral("diagram")},
                              {m_window->Scene(), QStringLiteral("scene")}};
        // The scene until a pane is clicked.
        QCOMPARE(Files().ActivePane(), static_cast<QWidget*>(m_window->Scene()));
        for (const Case& c : cases) {
            QTest::mouseClick(c.pane, Qt::LeftButton, {}, QPoint(5, 5));
            QCOMPARE(Files().ActivePane(), c.pane);
            const QString png = File(c.name + QStringLiteral(".png"));
            Answer(png, QStringLiteral("Изображение PNG (*.png)"));
            QVERIFY(Run(ID_FILE_SAVE_IMAGE));
            const QImage image(png);
            QCOMPARE(image.size(), c.pane->size() * ratio);
            QVERIFY(!AllWhiteImage(image));
            SaveTestImage(image, QStringLiteral("pane_%1.png").arg(c.name));

            QApplication::clipboard()->clear();
            QVERIFY(Run(ID_EDIT_COPY));
            QCOMPARE(QApplication::clipboard()->image().size(), image.size());

            const bool plot = c.pane != m_window->Scene();
            QCOMPARE(m_requests.back().filters.size(), plot ? 2 : 1);
            if (!plot)
                continue;
            const QString svg = File(c.name);
            Answer(svg, m_requests.back().filters[1]);
            QVERIFY(Run(ID_FILE_SAVE_IMAGE));
            const QByteArray text = ReadAll(svg + QStringLiteral(".svg"));
            if (const QString dir = qEnvironmentVariable("RESOTRON_TEST_IMAGES"); !dir.isEmpty())
                QFile::copy(svg + QStringLiteral(".svg"), QDir(dir).filePath(c.name + QStringLiteral(".svg")));
            QXmlStreamReader xml(text);
            int paths = 0;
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
            QCOMPARE(renderer.viewBox(), QRect(QPoint(0, 0), c.pane->size()));
            QImage drawn(c.pane->size() * 2, QImage::Format_RGB32);
            drawn.fill(Qt::white);
            QPainter painter(&drawn);
            renderer.render(&painter);
            painter.end();
            QVERIFY(!AllWhiteImage(drawn));
            SaveTestImage(drawn, QStringLiteral("pane_%1_svg.png").arg(c.name));
        }
        // A click on the form leaves the picture as it was.
        QTest::mouseClick(m_window->Form(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(Files().ActivePane(), static_cast<QWidget*>(m_window->Scene()));
    }

    void ctrlCInAFieldCopiesItsText()
    {
        QVERIFY(Run(ID_SYSTEM_TYPE2));
        QVERIFY(PlayShortRun());
        QLineEdit* field = m_window->Form()->Fields().front();
        field->setText(QStringLiteral("0,5"));
        field->setFocus();
        field->selectAll();
        QApplication::clipboard()->clear();
        QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("0,5"));
        QVERIFY(QApplication::clipboard()->image().isNull());
        // Elsewhere the key copies the active pane.
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        m_window->Scene()->setFocus();
        QTest::keyClick(m_window->Scene(), Qt::Key_C, Qt::ControlModifier);
        QVERIFY(!QApplication::clipboard()->image().isNull());
    }

    void reportOfTheWindow()
    {
        QVERIFY(Run(ID_SYSTEM_TYPE4));
        QVERIFY(PlayShortRun());
        LabReport report = Files().AssembleReport();
        QCOMPARE(report.settings, Controller().Settings());
        QCOMPARE(report.parameters, Controller().RunParameters());
        QCOMPARE(report.panes.size(), std::size_t(3));
        // The scene drawn anew for paper, at three pixels a logical one, and
        // showing the load (blue) of the frame shown.
        const QImage scene = report.panes[0].image;
        QCOMPARE(scene.size(), m_window->Scene()->size() * 3);
        int blue = 0;
        for (int y = 0; y < scene.height(); y += 3)
            for (int x = 0; x < scene.width(); x += 3) {
                const QColor c = scene.pixelColor(x, y);
                blue += c.blue() > 150 && c.red() < 100 && c.green() < 100;
            }
        QVERIFY2(blue > 100, qPrintable(QString::number(blue)));
        QVERIFY(report.panes[1].paint && report.panes[2].paint);
        const QTableWidget* table = qobject_cast<ResultsPanel*>(m_window->ResultsDock()->widget())->Table();
        QVERIFY(!report.results.empty());
        QCOMPARE(report.results.front().label, table->item(0, 0)->text());
        QCOMPARE(report.results.front().theory, table->item(0, 1)->text());
        QVERIFY(report.sweep.empty());

        const QString plain = File(QStringLiteral("report"));
        Answer(plain);
        QVERIFY(Run(ID_FILE_REPORT));
        const QByteArray pdf = ReadAll(plain + QStringLiteral(".pdf"));
        QVERIFY(pdf.startsWith("%PDF"));
        const int pages = PdfPageCount(pdf);
        QVERIFY2(pages >= 2, qPrintable(QString::number(pages)));

        // A sweep of the run's values adds its table.
        QVERIFY(TakeSweep());
        report = Files().AssembleReport();
        QCOMPARE(report.sweep.size(), Controller().Sweep().Result()->points.size());
        Answer(File(QStringLiteral("report with sweep.pdf")));
        QVERIFY(Run(ID_FILE_REPORT));
        const QByteArray withSweep = ReadAll(File(QStringLiteral("report with sweep.pdf")));
        QVERIFY(withSweep.startsWith("%PDF"));
        QVERIFY(PdfPageCount(withSweep) >= pages);
        QVERIFY(m_messages.isEmpty());

        // What «Печать…» paints, on a device of the same kind.
        QPdfWriter writer(File(QStringLiteral("printed.pdf")));
        QVERIFY(PaintLabReport(writer, report));
        QCOMPARE(PdfPageCount(ReadAll(File(QStringLiteral("printed.pdf")))), PdfPageCount(withSweep));
        if (const QString dir = qEnvironmentVariable("RESOTRON_TEST_IMAGES"); !dir.isEmpty())
            QFile::copy(File(QStringLiteral("report with sweep.pdf")), QDir(dir).filePath(QStringLiteral("report.pdf")));

        Answer(QStringLiteral("/nonexistent-dir/report.pdf"));
        QVERIFY(Run(ID_FILE_REPORT));
        QCOMPARE(m_messages.size(), 1);
    }

    void settingsRestoredOnASecondStart()
    {
        QVERIFY(Run(ID_SYSTEM_TYPE5));
        m_window->Form()->Fields().front()->setText(QStringLiteral("0,8"));
        QVERIFY(PlayShortRun()); // the values taken
        QVERIFY(Run(ID_TOTAL_TIME_75));
        QVERIFY(Run(ID_STEP_001));
        QVERIFY(Run(ID_SPEED_TIMES2));
        QVERIFY(Run(ID_STYLE_OFFICEXP));
        QVERIFY(Run(ID_VIEW_STYLEBAR));
        m_window->showNormal();
        m_window->resize(1100, 800);
        QTRY_COMPARE(m_window->size(), QSize(1100, 800));
        const WindowState before = State();
        m_window->close();
        QTRY_VERIFY(!m_app->Window());

        QVERIFY(Start());
        QCOMPARE(Controller().Settings(), before.settings);
        QCOMPARE(Controller().CurrentParameters(), before.parameters);
        QCOMPARE(Controller().CurrentParameters().mass, 0.8);
        QCOMPARE(State().fields.size(), before.fields.size());
        QCOMPARE(m_window->Form()->System(), SystemType::DynamicDamper);
        QCOMPARE(Controller().Speed(), PlaybackSpeed::Times2);
        QCOMPARE(m_window->Style(), InterfaceStyle::kOfficeXP);
        QVERIFY(!m_window->StyleBar()->isVisible());
        QVERIFY(m_window->ToolBar()->isVisible());
        QTRY_COMPARE(m_window->size(), QSize(1100, 800));
        QVERIFY(!m_window->isMaximized());
        Router().UpdateAll();
        QVERIFY(Router().Action(ID_SYSTEM_TYPE5)->isChecked());
        QVERIFY(Router().Action(ID_TOTAL_TIME_75)->isChecked());
    }

    void damagedSettingsFallBack_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("binary junk") << QByteArray("\x00\xff\xfe[[[=\x01\n\x80", 10);
        QTest::newRow("wrong values") << QByteArray("[window]\ngeometry=abc\nstate=1\nstyle=17\n"
                                                    "[session]\nsystem=banana\nstep=-1\ntotalTime=1e400\n"
                                                    "diagram=9\nplaybackSpeed=99\n");
        QTest::newRow("a value refused by the form") << QByteArray("[session]\nsystem=2\nparameters\\mass=-3\n");
    }
    void damagedSettingsFallBack()
    {
        QFETCH(QByteArray, content);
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
        QVERIFY(m_messages.isEmpty());
    }

private:
    static bool AllWhiteImage(const QImage& image)
    {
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
