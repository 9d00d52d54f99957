#include "forms/results_panel.h"

#include <QEvent>
#include <QHeaderView>
#include <QLocale>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QPushButton>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/number_format.h"
#include "core/run_quantities.h"
#include "session/run_controller.h"

namespace resotron {

namespace {

enum Column { kQuantity, kTheory, kMeasured, kColumns };

// What a row's measured cell shows.
enum class Measurement {
    None,      // nothing is measured for it: the cell stays empty
    Direct,    // a measured value, «—» when it could not be taken
    SteadyFit, // the steady-state fit's, or why there is none
    Sweep,     // from the points of a sweep of this run's system and values
};

struct Row {
    const char* label;
    double TheoryQuantities::*theory;
    Measurement measurement;
    double (*measured)(const MeasuredQuantities&);  // null with None
};

double MeasuredDampedFrequency(const MeasuredQuantities& m) { return 2.0 * std::numbers::pi / m.period; }
double MeasuredPeriod(const MeasuredQuantities& m) { return m.period; }
double MeasuredDecrement(const MeasuredQuantities& m) { return m.logDecrement; }
double MeasuredAmplitude(const MeasuredQuantities& m) { return m.steadyAmplitude; }
double MeasuredLag(const MeasuredQuantities& m) { return m.phaseLag; }
double MeasuredDamperAmplitude(const MeasuredQuantities& m) { return m.damperAmplitude; }

using enum Measurement;
using T = TheoryQuantities;

const Row kSingleMassRows[] = {
    {QT_TRANSLATE_NOOP("resotron::ResultsPanel", "Собственная частота ω₀, рад/с"), &T::naturalFrequency, None, nullptr},
    {QT_TRANSLATE_NOOP("resotron::ResultsPanel", "Коэффициент затухания δ, 1/с"), &T::dampingFactor, None, nullptr},
    {QT_TRANSLATE_NOOP("resotron::ResultsPanel", "Относительное затухание ζ = δ/ω₀"), &T::dampingRatio, None, nullptr},
    {QT_TRANSLATE_NOOP("resotron::ResultsPanel", "Частота свободных колебаний ω_d, рад/с"), &T::dampedFrequency, Direct, MeasuredDampedFrequency},
    {QT_TRANSLATE_NOOP("resotron::ResultsPanel", "Период свободных колебаний T_d, с"), &T::dampedPeriod, Direct, MeasuredPeriod},
    {QT_TRANSLATE_NOOP("resotron::ResultsPanel", "Логарифмический декремент Λ"), &T::logDecrement, Direct, MeasuredDecrement},
    {QT_TRANSLATE_NOOP("resotron::ResultsPanel", "Добротность Q"), &T::qualityFactor, Sweep, nullptr},
};
const Row kDrivenRows[] = {
    {QT_TRANSLATE_NOOP("resotron::ResultsPanel", "Резонансная частота ω_рез, рад/с"), &T::resonanceFrequency, None, nullptr},
    {QT_TRANSLATE_NOOP("resotron::ResultsPanel", "Пик АЧХ |K|max, м"), &T::resonancePeak, None, nullptr},
    {QT_TRANSLATE_NOOP("resotron::ResultsPanel", "Амплитуда A(ω), м"), &T::steadyAmplitude, SteadyFit, MeasuredAmplitude},
    {QT_TRANSLATE_NOOP("resotron::ResultsPanel", "Отставание по фазе φ(ω), рад"), &T::phaseLag, SteadyFit, MeasuredLag},
};
const Row kDamperRows[] = {
    {QT_TRANSLATE_NOOP("resotron::ResultsPanel", "Частота настройки √(k₂/m₂), рад/с"), &T::tuningFrequency, None, nullptr},
    {QT_TRANSLATE_NOOP("resotron::ResultsPanel", "Амплитуда груза A₁(ω), м"), &T::steadyAmplitude, SteadyFit, MeasuredAmplitude},
    {QT_TRANSLATE_NOOP("resotron::ResultsPanel", "Отставание груза по фазе φ₁(ω), рад"), &T::phaseLag, SteadyFit, MeasuredLag},
    {QT_TRANSLATE_NOOP("resotron::ResultsPanel", "Амплитуда демпфера A₂(ω), м"), &T::damperAmplitude, SteadyFit, MeasuredDamperAmplitude},
};

std::vector<Row> RowsOf(SystemType system)
{
    std::vector<Row> rows;
    const auto add = [&](const auto& table) { rows.insert(rows.end(), std::begin(table), std::end(table)); };
    switch (system) {
    case SystemType::None:
        break;
    case SystemType::Free:
    case SystemType::Damped:
        add(kSingleMassRows);
        break;
    case SystemType::Driven:
    case SystemType::DrivenDamped:
        add(kSingleMassRows);
        add(kDrivenRows);
        break;
    case SystemType::DynamicDamper:
        add(kDamperRows);
        break;
    }
    return rows;
}

// As the panes show numbers (ShownText there, which this layer cannot link).
QString Shown(double value)
{
    static const std::string sign = QString(QLocale::c().decimalPoint()).toStdString();
    return std::isfinite(value) ? QString::fromStdString(ShownNumber(value, sign)) : QStringLiteral("—");
}

QString MeasuredText(const Row& row, const MeasuredQuantities& m, const std::optional<double>& sweepQuality)
{
    switch (row.measurement) {
    case None:
        return {};
    case Sweep:
        if (!sweepQuality)
            return {};
        return std::isfinite(*sweepQuality) ? ResultsPanel::tr("%1 (по ширине резонанса)").arg(Shown(*sweepQuality))
                                            : ResultsPanel::tr("— (снимите пик подробнее)");
    case Direct:
        return Shown(row.measured(m));
    case SteadyFit:
        if (m.steadyState == SteadyStateFit::TransientNotFinished)
            return ResultsPanel::tr("переходный процесс не завершён");
        return Shown(row.measured(m));
    }
    return {};
}

QTableWidgetItem* Cell(const QString& text, Qt::Alignment alignment)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

} // namespace

ResultsPanel::ResultsPanel(RunController& controller, QWidget* parent)
    : QWidget(parent), m_controller(controller), m_table(new QTableWidget(0, kColumns, this)),
      m_pointsButton(new QPushButton(this))
{
    RetranslateHeadings();
    m_table->verticalHeader()->hide();
    // The theory whole; the names take what is left and wrap, and so does a
    // long remark in the measured column, rather than cut anything short.
    QHeaderView* header = m_table->horizontalHeader();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(kQuantity, QHeaderView::Stretch);
    header->setSectionResizeMode(kTheory, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(kMeasured, QHeaderView::Interactive);
    header->resizeSection(kMeasured, 96);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_table);
    m_pointsButton->setEnabled(false);
    layout->addWidget(m_pointsButton);

    connect(&m_controller, &RunController::resultChanged, this, &ResultsPanel::Measure);
    connect(&m_controller, &RunController::parametersChanged, this, &ResultsPanel::Refresh);
    connect(&m_controller.Sweep(), &SweepRunner::resultChanged, this, &ResultsPanel::Refresh);
    connect(m_pointsButton, &QPushButton::clicked, this, &ResultsPanel::ShowSweepPoints);
    Measure();
}

void ResultsPanel::RetranslateHeadings()
{
    m_pointsButton->setText(tr("Таблица точек АЧХ..."));
    m_table->setHorizontalHeaderLabels({tr("Величина"), tr("Теория"), tr("Измерено")});
}

void ResultsPanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        RetranslateHeadings();
        Refresh();
    }
    QWidget::changeEvent(event);
}

void ResultsPanel::Measure()
{
    const std::shared_ptr<const RunResult>& run = m_controller.Result();
    m_measured = run ? MeasureRun(m_controller.CurrentParameters(), *run) : MeasuredQuantities{};
    Refresh();
}

std::shared_ptr<const FrequencySweep> ResultsPanel::ShownSweep() const
{
    const std::shared_ptr<const FrequencySweep>& sweep = m_controller.Sweep().Result();
    const std::shared_ptr<const RunResult>& run = m_controller.Result();
    if (!sweep || !run || !sweep->Describes(run->system, m_controller.CurrentParameters()))
        return nullptr;
    return sweep;
}

std::optional<double> ResultsPanel::SweepQuality() const
{
    const std::shared_ptr<const FrequencySweep> sweep = ShownSweep();
    // The undamped load's peak has no width: an estimate would only show the spacing of the points.
    if (!sweep || sweep->system == SystemType::Driven)
        return std::nullopt;
    return HalfPowerQuality(sweep->points);
}

void ResultsPanel::ShowSweepPoints()
{
    if (const std::shared_ptr<const FrequencySweep> sweep = ShownSweep())
        emit sweepPointsRequested(sweep);
}

void ResultsPanel::Refresh()
{
    m_pointsButton->setEnabled(ShownSweep() != nullptr);
    const std::shared_ptr<const RunResult>& run = m_controller.Result();
    const std::vector<Row> rows = run ? RowsOf(run->system) : std::vector<Row>{};
    m_table->setRowCount(static_cast<int>(rows.size()));
    if (rows.empty())
        return;
    const TheoryQuantities theory = ComputeTheory(m_controller.CurrentParameters(), run->system);
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const Row& row = rows[static_cast<std::size_t>(i)];
        m_table->setItem(i, kQuantity, Cell(tr(row.label), Qt::AlignLeft));
        m_table->setItem(i, kTheory, Cell(Shown(theory.*row.theory), Qt::AlignRight));
        m_table->setItem(i, kMeasured, Cell(MeasuredText(row, m_measured, SweepQuality()), Qt::AlignRight));
    }
}

} // namespace resotron
