/*
 * Carries out the File menu's commands: opening parameter and variant files, saving parameters,
 * answers and images, copying a pane, exporting data, writing a PDF report, printing and keeping
 * the recent-file list. The commands learn about the window only through FileCommandHost
 * callbacks, and they take the run, sweep, measurement and recorded points from the RunController.
 * Each file dialog goes through m_chooser, a function from FileRequest to FileChoice that is
 * AskWithDialog here. A command then adds the filter's suffix, writes the whole file and shows any
 * failure in a warning box. The recent list lives in the settings store; each change rewrites it
 * and then refreshes the recent actions.
 */
#include "shell/file_commands.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QBuffer>
#include <QClipboard>
#include <QDockWidget>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSettings>
#include <QSvgGenerator>
#include <QTableWidget>
#include <algorithm>
#include <limits>
#include <sstream>

#include "core/hand_curve.h"
#include "core/imported_measurement.h"
#include "core/number_format.h"
#include "core/run_csv.h"
#include "core/run_quantities.h"
#include "core/sweep_csv.h"
#include "core/system_table.h"
#include "files/answer_file.h"
#include "files/file_access.h"
#include "files/variant_file.h"
#include "files/parameter_file.h"
#include "files/recent_files.h"
#include "forms/fit_dialog.h"
#include "forms/message_box.h"
#include "forms/parameter_form.h"
#include "forms/response_fit_dialog.h"
#include "forms/results_panel.h"
#include "gl/scene_view.h"
#include "plot/plot_view.h"
#include "session/recorded_points.h"
#include "session/run_controller.h"
#include "session/stale_run.h"
#include "shell/actions.h"
#include "shell/file_command_host.h"
#include "shell/pane_columns.h"

namespace resotron {

namespace {

QString ParameterFilter() { return FileCommands::tr("Параметры Resotron (*.resotron)"); }
QString PngFilter() { return FileCommands::tr("Изображение PNG (*.png)"); }
QString SvgFilter() { return FileCommands::tr("Векторный рисунок SVG (*.svg)"); }
QString AnswerFilter() { return FileCommands::tr("Ответы варианта (*.json)"); }
QString PdfFilter() { return FileCommands::tr("Документ PDF (*.pdf)"); }
QString RunFilter() { return FileCommands::tr("Движение расчёта, CSV (*.csv)"); }
QString SweepFilter() { return FileCommands::tr("Точки АЧХ, снятые по точкам, CSV (*.csv)"); }
QString MeasurementFilter() { return FileCommands::tr("Измерение из файла с подгонкой, CSV (*.csv)"); }
QString HandPointsFilter() { return FileCommands::tr("Мои измерения, CSV (*.csv)"); }

// Amplitude breaks out of the switch and shares the final return.
QString DiagramFilter(DiagramKind kind)
{
    switch (kind) {
    case DiagramKind::Phase: return FileCommands::tr("ФЧХ, CSV (*.csv)");
    case DiagramKind::Nyquist: return FileCommands::tr("АФЧХ, CSV (*.csv)");
    case DiagramKind::Power: return FileCommands::tr("Мощность P(ω), CSV (*.csv)");
    case DiagramKind::Energy: return FileCommands::tr("Энергия и работа сил, CSV (*.csv)");
    case DiagramKind::PhasePortrait: return FileCommands::tr("Фазовый портрет, CSV (*.csv)");
    case DiagramKind::Amplitude: break;
    }
    return FileCommands::tr("АЧХ, CSV (*.csv)");
}

FileChoice AskWithDialog(QWidget* owner, const FileRequest& request)
{
    FileChoice choice;
    const QString filters = request.filters.join(QStringLiteral(";;"));
    // Starts as the first filter, so the dialog preselects it; the dialog writes back the filter
    // the user picked.
    choice.filter = request.filters.value(0);
    // A cancelled dialog gives an empty path, which every caller treats as "do nothing".
    choice.path = request.save
                      ? QFileDialog::getSaveFileName(owner, request.caption, request.proposed, filters, &choice.filter)
                      : QFileDialog::getOpenFileName(owner, request.caption, request.proposed, filters, &choice.filter);
    return choice;
}

// The path with the filter's suffix when the student typed none.
QString WithSuffix(const QString& path, const QString& filter)
{
    // For example, "out" with the PNG filter becomes "out.png", while "out.txt" is kept as typed.
    // A filter without "*." gives no suffix, and the path is returned unchanged.
    const QString suffix = FilterSuffix(filter);
    if (suffix.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QLatin1Char('.') + suffix;
}

// Replaces the file only once all of it is written; the message to show on failure.
std::optional<QString> WriteWhole(const QString& path, const std::function<bool(QIODevice&)>& write)
{
    // WriteWholeFile's reason is shown together with the path in native separators.
    if (const std::optional<QString> reason = WriteWholeFile(path, write))
        return FileCommands::tr("Не удалось записать файл «%1»: %2")
            .arg(ShownFromFile(QDir::toNativeSeparators(path)), *reason);
    return std::nullopt;
}

// The run's CSV without the columns of the closed form (natural_m,
// forced_m): every other column is the motion itself.
std::string WithoutTheoryColumns(const std::string& csv)
{
    // The header row decides which column positions survive. With "t,x,natural_m,forced_m,v", keep
    // is {1,1,0,0,1}, so the row "0,1,2,3,4" becomes "0,1,4".
    std::istringstream in(csv);
    std::string line;
    std::getline(in, line);
    std::vector<std::string> names;
    std::stringstream header(line);
    for (std::string name; std::getline(header, name, ',');)
        names.push_back(name);
    std::vector<bool> keep;
    for (const std::string& name : names)
        keep.push_back(name != "natural_m" && name != "forced_m");
    // With neither column present, the text is returned exactly as it came.
    if (std::find(keep.begin(), keep.end(), false) == keep.end())
        return csv;
    std::string out;
    const auto put = [&](const std::string& row) {
        std::stringstream fields(row);
        std::size_t i = 0;
        bool first = true;
        for (std::string field; std::getline(fields, field, ','); ++i)
            if (i >= keep.size() || keep[i]) {
                out += first ? "" : ",";
                out += field;
                first = false;
            }
        out += '\n';
    };
    put(line);
    while (std::getline(in, line))
        put(line);
    return out;
}

QString RecentText(int index, const QString& path)
{
    QString name = QFileInfo(path).fileName();
    // Ampersands are doubled, so a file name like "a&b" shows literally instead of making a
    // mnemonic.
    name.replace(QLatin1Char('&'), QStringLiteral("&&"));
    // Numbered from 1, so the first entry reads "&1 name" and Alt+1 picks it.
    return QStringLiteral("&%1 %2").arg(index + 1).arg(name);
}

} // namespace

QString FilterSuffix(const QString& filter)
{
    // Only the first "*." pattern counts. In "(*.resotron)", the scan stops at ')' and gives
    // "resotron".
    const qsizetype start = filter.indexOf(QStringLiteral("*."));
    if (start < 0)
        return QString();
    qsizetype end = start + 2;
    while (end < filter.size() && filter[end].isLetterOrNumber())
        ++end;
    return filter.mid(start + 2, end - start - 2);
}

// Parented to the host window, so it is destroyed with the window. The chooser's default opens its
// dialogs over that window.
FileCommands::FileCommands(FileCommandHost host, Actions& actions, QSettings& store)
    : QObject(host.window), m_host(std::move(host)), m_actions(actions), m_store(store),
      m_chooser([this](const FileRequest& request) { return AskWithDialog(&(*m_host.window), request); })
{
    connect(actions.open, &QAction::triggered, this, &FileCommands::OnOpen);
    connect(actions.saveParameters, &QAction::triggered, this, &FileCommands::OnSaveParameters);
    connect(actions.saveImage, &QAction::triggered, this, &FileCommands::OnSaveImage);
    connect(actions.copy, &QAction::triggered, this, &FileCommands::OnCopy);
    connect(actions.exportData, &QAction::triggered, this, &FileCommands::OnExport);
    connect(actions.report, &QAction::triggered, this, &FileCommands::OnReport);
    connect(actions.print, &QAction::triggered, this, &FileCommands::OnPrint);
    for (int i = 0; i < kRecentFileCount; ++i)
        connect(actions.recent[i], &QAction::triggered, this, [this, i] { OnRecent(i); });
    ShowRecentFiles();
}

QStringList FileCommands::RecentFiles() const { return ReadRecentFiles(m_store); }

void FileCommands::ShowRecentFiles()
{
    const QStringList files = RecentFiles();
    for (int i = 0; i < kRecentFileCount; ++i) {
        QAction* action = m_actions.recent[i];
        // Entries beyond the stored list are hidden; a listed entry shows its full path as the
        // status tip.
        const bool listed = i < files.size();
        action->setVisible(listed);
        if (listed) {
            action->setText(RecentText(i, files[i]));
            action->setStatusTip(QDir::toNativeSeparators(files[i]));
        }
    }
    emit recentFilesChanged();
}

void FileCommands::Remember(const QString& path)
{
    // The list is read from the store, changed, written back and only then shown again, so the
    // menu always reflects the store.
    WriteRecentFiles(m_store, WithRecentFile(RecentFiles(), path));
    ShowRecentFiles();
}

void FileCommands::Forget(const QString& path)
{
    WriteRecentFiles(m_store, WithoutRecentFile(RecentFiles(), path));
    ShowRecentFiles();
}

void FileCommands::ShowProblem(const QString& text)
{
    ShowMessageBox(&(*m_host.window), QStringLiteral("Resotron"), text, QMessageBox::Warning);
}

bool FileCommands::OpenParameterFile(const QString& path)
{
    RunController& controller = (*m_host.controller);
    // Refused during playback, with no message; the recent list is left alone.
    if (controller.IsPlaying())
        return false;
    const VariantFileLoad load = LoadVariantFile(path, {controller.CurrentParameters(), controller.Settings()});
    // A file that cannot be loaded leaves the recent list, so it is not offered again, and the
    // loader's message is shown.
    if (!load.set) {
        Forget(path);
        ShowProblem(load.message);
        return false;
    }
    // A variant file goes through openVariant; a plain parameter file goes through
    // applyParameterSet. If the host refuses it, the recorded points and the recent list stay as
    // they were.
    const bool taken = load.variant ? m_host.openVariant(load.set->parameters, load.set->settings, *load.variant)
                                    : m_host.applyParameterSet(load.set->parameters, load.set->settings);
    if (!taken)
        return false;
    // After the system is chosen, which lets the points of the one before go.
    controller.Recorded().Set(load.set->points);
    Remember(path);
    return true;
}

void FileCommands::OnOpen()
{
    const FileChoice choice =
        m_chooser({false, tr("Открыть файл параметров"), {ParameterFilter()}});
    if (!choice.path.isEmpty())
        OpenParameterFile(choice.path);
}

void FileCommands::OnRecent(int index)
{
    const QStringList files = RecentFiles();
    // The list may have shrunk since the menu was filled, so the index is checked again.
    if (index < files.size())
        OpenParameterFile(files[index]);
}

void FileCommands::OnSaveParameters()
{
    // A variant's values would be written with the hidden ones in the clear;
    // the variant's own file is what the student has.
    ParameterForm* form = m_host.form();
    // Without a form there are no values to save.
    if (!form || m_host.variant())
        return;
    // A bad field says so in its own message, and nothing is written.
    const std::optional<Parameters> parameters = form->ReadParameters();
    if (!parameters)
        return;
    const FileChoice choice = m_chooser({true, tr("Сохранить параметры"), {ParameterFilter()}});
    if (choice.path.isEmpty())
        return;
    // The suffix is added before writing, so the recent list holds the same path as the file
    // written.
    const QString path = WithSuffix(choice.path, ParameterFilter());
    const RunController& controller = (*m_host.controller);
    // The file holds the form's values, the controller's settings and every recorded point.
    if (const std::optional<QString> problem =
            SaveParameterFile(path, {*parameters, controller.Settings(), controller.Recorded().All()})) {
        ShowProblem(*problem);
        return;
    }
    Remember(path);
}

// True only when the file is written; a cancel or a failure (which also shows a message) gives
// false.
bool FileCommands::SaveAnswers(const std::string& variant,
                               const std::vector<std::pair<std::string, double>>& answers, int checksUsed)
{
    const FileChoice choice =
        m_chooser({true, tr("Сохранить ответы"), {AnswerFilter()}, AnswerFileName(variant)});
    if (choice.path.isEmpty())
        return false;
    const QString path = WithSuffix(choice.path, AnswerFilter());
    if (const std::optional<QString> problem = SaveAnswerFile(path, {variant, answers, checksUsed})) {
        ShowProblem(*problem);
        return false;
    }
    return true;
}

// Pressing a watched pane makes it the one that image, copy and export commands act on.
void FileCommands::WatchPane(QWidget* pane) { pane->installEventFilter(this); }

bool FileCommands::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress)
        m_clickedPane = qobject_cast<QWidget*>(watched);
    // The event is passed on, never consumed, so the pane still gets its own clicks.
    return QObject::eventFilter(watched, event);
}

QWidget* FileCommands::ActivePane() const
{
    if (m_clickedPane)
        return m_clickedPane;
    // Until a pane is clicked, the scene is the active pane.
    return m_host.scene();
}

void FileCommands::OnSaveImage()
{
    QWidget* pane = ActivePane();
    if (!pane)
        return;
    // SVG is offered only for plot panes, which can paint themselves as vectors through
    // PaintPicture; any other pane is saved as PNG.
    auto* plot = qobject_cast<PlotView*>(pane);
    QStringList filters{PngFilter()};
    if (plot)
        filters << SvgFilter();
    const FileChoice choice = m_chooser({true, tr("Сохранить изображение"), filters});
    if (choice.path.isEmpty())
        return;
    // SVG is chosen by the SVG filter or a typed ".svg" suffix in any case. For a plot, "x.svg"
    // typed under the PNG filter still gives SVG.
    const bool svg = plot && (choice.filter == SvgFilter() || QFileInfo(choice.path).suffix().toLower() == u"svg");
    const QString path = WithSuffix(choice.path, svg ? SvgFilter() : PngFilter());
    std::optional<QString> problem;
    if (svg) {
        problem = WriteWhole(path, [plot](QIODevice& file) {
            QSvgGenerator generator;
            generator.setOutputDevice(&file);
            generator.setSize(plot->size());
            // The view box covers the widget in logical pixels, so the drawing keeps the pane's
            // proportions.
            generator.setViewBox(QRect(QPoint(0, 0), plot->size()));
            generator.setTitle(plot->GetPlot().Title());
            QPainter painter;
            if (!painter.begin(&generator))
                return false;
            plot->PaintPicture(painter);
            return painter.end();
        });
    } else {
        // As many pixels as the screen shows.
        const QImage image = pane->grab().toImage();
        problem = WriteWhole(path, [&image](QIODevice& file) { return image.save(&file, "PNG"); });
    }
    if (problem)
        ShowProblem(*problem);
}

void FileCommands::OnCopy()
{
    if (QWidget* pane = ActivePane())
        QGuiApplication::clipboard()->setImage(pane->grab().toImage());
}

bool FileCommands::HasExport() const
{
    const RunController& controller = (*m_host.controller);
    const std::shared_ptr<const FrequencySweep>& sweep = controller.Sweep().Result();
    // True when at least one of the sources OnExport draws on exists: a run, a sweep with points,
    // a measurement or recorded points. OnExport may still find nothing to offer when a run's CSV
    // texts are empty.
    return controller.Result() != nullptr || (sweep && !sweep->points.empty()) || controller.Measurement() ||
           !controller.Recorded().Empty();
}

void FileCommands::OnExport()
{
    RunController& controller = (*m_host.controller);
    const std::shared_ptr<const RunResult> run = controller.Result();
    const std::shared_ptr<const FrequencySweep> sweep = controller.Sweep().Result();
    const Parameters parameters = controller.RunParameters();
    const DiagramKind kind = controller.Settings().diagram;

    // Only what there is to write is offered.
    // A variant's theory follows from its hidden values: the characteristic
    // is the theory's, the motion's natural and forced parts are the closed
    // form's, and so are a sweep's theory columns. What was measured stays.
    const bool hidesTheory = controller.HidesTheory();
    // Each entry pairs a filter's title with a function that builds its text, so only the chosen
    // entry's CSV is built.
    std::vector<std::pair<QString, std::function<std::string()>>> choices;
    if (run && !RunCsv(*run, parameters).empty())
        choices.emplace_back(RunFilter(), [run, parameters, hidesTheory] {
            const std::string text = RunCsv(*run, parameters);
            return hidesTheory ? WithoutTheoryColumns(text) : text;
        });
    // Characteristic diagrams come from theory, so they are left out while theory is hidden.
    if (run && !DiagramCsv(*run, kind).empty() && !(hidesTheory && IsCharacteristic(kind)))
        choices.emplace_back(DiagramFilter(kind), [run, kind] { return DiagramCsv(*run, kind); });
    if (sweep && !sweep->points.empty())
        choices.emplace_back(SweepFilter(), [sweep, hidesTheory] {
            // The theory columns are cleared on a copy; the controller's sweep is left unchanged.
            std::vector<SweepPoint> points = sweep->points;
            if (hidesTheory)
                for (SweepPoint& p : points)
                    p.theoryAmplitude = p.theoryPhaseLag = std::numeric_limits<double>::quiet_NaN();
            std::ostringstream out;
            WriteSweepCsv(out, points);
            return out.str();
        });
    if (const std::shared_ptr<const ImportedMeasurement> measurement = controller.Measurement())
        choices.emplace_back(MeasurementFilter(), [measurement] {
            std::ostringstream out;
            WriteMeasurementCsv(out, *measurement);
            return out.str();
        });
    if (!controller.Recorded().Empty())
        choices.emplace_back(HandPointsFilter(), [points = controller.Recorded().All(), hidesTheory]() mutable {
            if (hidesTheory)
                for (LivePoint& p : points)
                    p.theoryAmplitude = p.theoryPhaseLag = std::numeric_limits<double>::quiet_NaN();
            std::ostringstream out;
            WriteHandPointsCsv(out, points);
            return out.str();
        });
    if (choices.empty())
        return;
    QStringList filters;
    for (const auto& choice : choices)
        filters << choice.first;
    const FileChoice choice = m_chooser({true, tr("Экспорт данных"), filters});
    if (choice.path.isEmpty())
        return;
    // If the returned filter matches no title, the first choice is written.
    const auto chosen = std::find_if(choices.begin(), choices.end(),
                                     [&choice](const auto& c) { return c.first == choice.filter; });
    const std::string text = (chosen != choices.end() ? chosen : choices.begin())->second();
    // Every offered filter is a CSV one, so the first filter's suffix serves for any choice.
    const QString path = WithSuffix(choice.path, filters.front());
    if (const std::optional<QString> problem = WriteWhole(path, [&text](QIODevice& file) {
            // Succeeds only when every byte is written.
            return file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size());
        }))
        ShowProblem(*problem);
}

namespace {

// The scene of the frame shown, drawn anew at three device pixels a logical
// one: sharp on paper. A playback holds the renderer, and then the screen's
// picture has to do.
QImage SceneForPaper(SceneView& scene, RunController& controller)
{
    const std::shared_ptr<const RunResult>& run = controller.Result();
    // The screen's picture is used when there is no run, the run has no load, no frame is shown,
    // or the renderer cannot be released.
    if (!run || run->load.Empty() || controller.FrameIndex() < 0 || !controller.ReleaseRenderer())
        return scene.grab().toImage();
    constexpr qreal kPaperRatio = 3;
    SceneRenderer& renderer = scene.Renderer();
    // The renderer is set to the pane's logical size at a device pixel ratio of three for this one
    // frame.
    renderer.SetPaneSize(scene.size(), kPaperRatio);
    QImage image;
    if (renderer.BeginPlayback())
        image = renderer.RenderFrame(*run, controller.RunParameters(), controller.FrameIndex()).copy();
    renderer.EndPlayback();
    // The screen's ratio is restored so later screen frames draw at the right size.
    renderer.SetPaneSize(scene.size(), scene.devicePixelRatioF());
    return image.isNull() ? scene.grab().toImage() : image;
}

// Always uses "." as the decimal point, whatever the locale.
QString Shown(double value) { return QString::fromStdString(ShownNumber(value, ".")); }

// The measurement's page: the data with its fit, drawn by the fit dialog's
// own plot, and the values it lists.
ReportMeasurement MeasurementForReport(std::shared_ptr<const ImportedMeasurement> measurement)
{
    ReportMeasurement m;
    m.source = FileCommands::tr("Файл «%1», столбец «%2»")
                   .arg(ShownFromFile(QString::fromStdString(measurement->source)),
                        ShownFromFile(QString::fromStdString(measurement->signal)));
    std::vector<FitRow> rows;
    std::shared_ptr<QWidget> plot;
    // A recorded time series is shown with its oscillation fit; a resonance curve is shown with
    // its response fit.
    if (const MeasuredRecord* record = measurement->Record()) {
        const OscillationFit& fit = record->fit;
        rows = OscillationFitRows(fit);
        m.summary = FileCommands::tr("Точек: %1, СКО остатков: %2, отрезок подгонки от %3 до %4 с")
                        .arg(fit.points)
                        .arg(Shown(fit.rms), Shown(fit.window.from), Shown(fit.window.to));
        auto drawn = std::make_shared<FitPlot>();
        drawn->SetWindow(fit.window);
        drawn->Show(&record->times, &record->values, &fit);
        plot = drawn;
        m.plot.title = FileCommands::tr("Запись с подогнанной кривой и остатками");
    } else if (const MeasuredCurve* curve = measurement->Curve()) {
        rows = ResponseFitRows(curve->fit);
        m.summary = FileCommands::tr("Точек: %1, СКО остатков: %2").arg(curve->fit.points).arg(Shown(curve->fit.rms));
        auto drawn = std::make_shared<ResponsePlot>();
        drawn->Show(curve, &curve->fit);
        plot = drawn;
        m.plot.title = FileCommands::tr("Резонансная кривая с подогнанной |K|·F₀/m");
    }
    for (const FitRow& row : rows)
        m.values.push_back({row.name, Shown(row.value.value), QStringLiteral("± ") + Shown(row.value.error)});
    m.plot.logicalSize = QSizeF(760, 380);
    // The widget lives as long as the pane, the data as long as the widget.
    m.plot.paint = [plot, measurement](QPainter& painter, const QRectF& box) {
        // The plot widget is resized to the report's box before it is rendered into it.
        plot->resize(box.size().toSize());
        plot->render(&painter, box.topLeft().toPoint());
    };
    return m;
}

} // namespace

LabReport FileCommands::AssembleReport() const
{
    const RunController& controller = (*m_host.controller);
    LabReport report;
    // The run's parameters when a run exists, so the report describes what was computed; otherwise
    // the form's current values.
    report.parameters = controller.Result() ? controller.RunParameters() : controller.CurrentParameters();
    report.settings = controller.Settings();
    if (const VariantSheet* variant = m_host.variant()) {
        report.variant = QString::fromStdString(variant->label);
        // Inside a variant, the report also carries the variant's label and its hidden values.
        report.hidden = controller.HiddenValues();
    }

    const auto* results = m_host.results();
    if (results) {
        const QTableWidget* table = results->Table();
        auto cell = [table](int row, int column) {
            const QTableWidgetItem* item = table->item(row, column);
            return item ? item->text() : QString();
        };
        // Rows hidden in the results table are left out; each row's three cells are copied as
        // text, with an empty string for a missing cell.
        for (int row = 0; row < table->rowCount(); ++row)
            if (!table->isRowHidden(row))
                report.results.push_back({cell(row, 0), cell(row, 1), cell(row, 2)});
        if (const std::shared_ptr<const FrequencySweep> sweep = results->ShownSweep())
            for (const SweepPoint& p : sweep->points)
                report.sweep.push_back(
                    {p.frequency, p.amplitude, p.theoryAmplitude, p.phaseLag, p.theoryPhaseLag});
    }

    if (SceneView* scene = m_host.scene())
        report.panes.push_back({tr("Модель"), {}, SceneForPaper(*scene, *m_host.controller), QSizeF(scene->size())});
    PaneColumns* splitter = m_host.panes();
    // The lower row's two panes are offered; a pane that is not a plot is skipped.
    const std::pair<QString, QWidget*> plots[] = {
        {tr("Осциллограмма"), splitter->Pane(1, 1)},
        {tr("Диаграмма"), splitter->Pane(1, 0)},
    };
    for (const auto& [title, pane] : plots) {
        auto* plot = qobject_cast<PlotView*>(pane);
        if (!plot)
            continue;
        // The plot paints itself when the report is drawn, so it stays vector on paper.
        ReportPane drawn{title, [plot](QPainter& painter, const QRectF&) { plot->PaintPicture(painter); }, {},
                         QSizeF(plot->size())};
        report.panes.push_back(std::move(drawn));
    }
    if (const std::shared_ptr<const ImportedMeasurement> measurement = controller.Measurement())
        report.measurement = MeasurementForReport(measurement);
    if (!controller.Recorded().Empty())
        report.handCurve = ReportHandCurve{
            controller.Recorded().All(),
            ComputeTheory(controller.CurrentParameters(), controller.Settings().system).qualityFactor};
    return report;
}

bool FileCommands::ReportMatchesForm()
{
    // The report's results and diagram follow the form, its run does not: a
    // report of both would mix two sets of values.
    const QString stale = StaleRunNote(*m_host.controller);
    if (stale.isEmpty())
        return true;
    ShowProblem(tr("Показанный расчёт не соответствует введённым значениям (%1). Запустите модель заново (F5), "
                   "чтобы отчёт описывал введённые значения.")
                    .arg(stale));
    return false;
}

void FileCommands::OnReport()
{
    // Checked before any dialog, so the user is not asked for a file that would not be written.
    if (!ReportMatchesForm())
        return;
    const FileChoice choice = m_chooser({true, tr("Сохранить отчёт"), {PdfFilter()}});
    if (choice.path.isEmpty())
        return;
    if (const std::optional<QString> problem = WritePdfReport(WithSuffix(choice.path, PdfFilter()), AssembleReport()))
        ShowProblem(*problem);
}

void FileCommands::OnPrint()
{
    if (!ReportMatchesForm())
        return;
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, &(*m_host.window));
    // Anything but Accepted, such as Cancel, prints nothing.
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!PaintLabReport(printer, AssembleReport()))
        ShowProblem(tr("Не удалось напечатать отчёт: принтер недоступен."));
}

} // namespace resotron
