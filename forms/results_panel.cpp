#include "forms/results_panel.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTextDocument>
#include <QVBoxLayout>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/number_format.h"
#include "core/run_quantities.h"
#include "forms/recorded_points_table.h"
#include "session/run_controller.h"
#include "session/stale_run.h"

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
double MeasuredGrowthRate(const MeasuredQuantities& m) { return m.growthRate; }

using enum Measurement;
using T = TheoryQuantities;

const Row kSingleMassRows[] = {
    {QT_TRANSLATE_NOOP("resotron::ResultsPanel", "Собственная частота ω₀, рад/с"), &T::naturalFrequency, None, nullptr},
    {QT_TRANSLATE_NOOP("resotron::ResultsPanel", "Коэффициент затухания δ, 1/с"), &T::dampingFactor, None, nullptr},
    {QT_TRANSLATE_NOOP("resotron::ResultsPanel", "Относительное затухание ζ = δ/ω₀"), &T::dampingRatio, None, nullptr},
    {QT_TRANSLATE_NOOP("resotron::ResultsPanel", "Частота свободных колебаний ω<sub>d</sub>, рад/с"), &T::dampedFrequency, Direct, MeasuredDampedFrequency},
    {QT_TRANSLATE_NOOP("resotron::ResultsPanel", "Период свободных колебаний T<sub>d</sub>, с"), &T::dampedPeriod, Direct, MeasuredPeriod},
    {QT_TRANSLATE_NOOP("resotron::ResultsPanel", "Логарифмический декремент Λ"), &T::logDecrement, Direct, MeasuredDecrement},
    {QT_TRANSLATE_NOOP("resotron::ResultsPanel", "Добротность Q"), &T::qualityFactor, Sweep, nullptr},
};
const Row kDrivenRows[] = {
    {QT_TRANSLATE_NOOP("resotron::ResultsPanel", "Резонансная частота ω<sub>рез</sub>, рад/с"), &T::resonanceFrequency, None, nullptr},
    {QT_TRANSLATE_NOOP("resotron::ResultsPanel", "Пик АЧХ |K|max, м"), &T::resonancePeak, None, nullptr},
    {QT_TRANSLATE_NOOP("resotron::ResultsPanel", "Амплитуда A(ω), м"), &T::steadyAmplitude, SteadyFit, MeasuredAmplitude},
    {QT_TRANSLATE_NOOP("resotron::ResultsPanel", "Отставание по фазе φ(ω), рад"), &T::phaseLag, SteadyFit, MeasuredLag},
};
// The steady state's energy at the drive frequency, beside the other Q.
const Row kSteadyEnergyRows[] = {
    {QT_TRANSLATE_NOOP("resotron::ResultsPanel", "Запасённая энергия ⟨E⟩, Дж"), &T::storedEnergy, None, nullptr},
    {QT_TRANSLATE_NOOP("resotron::ResultsPanel", "Средняя мощность силы P(ω), Вт"), &T::meanPower, None, nullptr},
    {QT_TRANSLATE_NOOP("resotron::ResultsPanel", "Энергетическая добротность 2π⟨E⟩/(потери за период)"), &T::energyQuality, None, nullptr},
};
// Only where the swing grows: the undamped load driven at ω₀.
const Row kGrowthRows[] = {
    {QT_TRANSLATE_NOOP("resotron::ResultsPanel", "Рост амплитуды F₀/(2mω₀), м/с"), &T::growthRate, Direct, MeasuredGrowthRate},
};
const Row kDamperRows[] = {
    {QT_TRANSLATE_NOOP("resotron::ResultsPanel", "Частота настройки √(k₂/m₂), рад/с"), &T::tuningFrequency, None, nullptr},
    {QT_TRANSLATE_NOOP("resotron::ResultsPanel", "Амплитуда груза A₁(ω), м"), &T::steadyAmplitude, SteadyFit, MeasuredAmplitude},
    {QT_TRANSLATE_NOOP("resotron::ResultsPanel", "Отставание груза по фазе φ₁(ω), рад"), &T::phaseLag, SteadyFit, MeasuredLag},
    {QT_TRANSLATE_NOOP("resotron::ResultsPanel", "Амплитуда демпфера A₂(ω), м"), &T::damperAmplitude, SteadyFit, MeasuredDamperAmplitude},
};

std::vector<Row> RowsOf(SystemType system, const TheoryQuantities& theory)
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
        if (std::isfinite(theory.growthRate))
            add(kGrowthRows);
        add(kSteadyEnergyRows);
        break;
    case SystemType::DynamicDamper:
        add(kDamperRows);
        add(kSteadyEnergyRows);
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

// Why the theory gives nothing for a measured row, or an empty text where it
// applies. A measurement there would be noise or the transient's remains.
QString NotApplicableReason(const Row& row, SystemType system, const TheoryQuantities& t)
{
    const bool ownSwing = row.theory == &T::dampedFrequency || row.theory == &T::dampedPeriod ||
                          row.theory == &T::logDecrement;
    if (ownSwing && !(t.dampedFrequency > 0.0))
        return ResultsPanel::tr("колебаний нет: δ ≥ ω₀");
    if (!std::isnan(t.*row.theory))
        return {};
    if (row.theory == &T::logDecrement && t.dampingFactor == 0.0)
        return ResultsPanel::tr("нет трения: размах не убывает");
    if (system == SystemType::Driven && (row.theory == &T::steadyAmplitude || row.theory == &T::phaseLag))
        return ResultsPanel::tr("резонанс: амплитуда растёт");
    if (system == SystemType::DynamicDamper && row.theory == &T::phaseLag)
        return ResultsPanel::tr("груз стоит: фазы нет");
    return {};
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

// Whether a quantity follows from a hidden value: the theory of the values
// with every hidden one moved a little differs there. Asked of the formulas
// themselves, so no table of what depends on what can fall behind them.
std::vector<bool> FollowsHidden(const std::vector<Row>& rows, const Parameters& p, SystemType system,
                                const std::vector<double Parameters::*>& hidden)
{
    std::vector<bool> follows(rows.size(), false);
    if (hidden.empty())
        return follows;
    const TheoryQuantities theory = ComputeTheory(p, system);
    // One value at a time: moved together, the mass and the stiffness would
    // leave ω₀ where it is.
    for (double Parameters::*member : hidden)
        for (const double factor : {1.03, 0.97}) {
            Parameters moved = p;
            moved.*member = moved.*member == 0.0 ? 1e-3 : moved.*member * factor;
            const TheoryQuantities other = ComputeTheory(moved, system);
            for (std::size_t i = 0; i < rows.size(); ++i) {
                const double a = theory.*rows[i].theory;
                const double b = other.*rows[i].theory;
                if (!(a == b || (std::isnan(a) && std::isnan(b))))
                    follows[i] = true;
            }
        }
    return follows;
}

QTableWidgetItem* Cell(const QString& text, Qt::Alignment alignment)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

// The names carry their subscripts as rich text; the item's own text keeps
// the plain "ω_d" for whatever reads the table as text.
constexpr int kRichTextRole = Qt::UserRole + 1;

// A name's symbols (|K|max, F₀/(2mω₀)) wrap only as a whole: the layout may
// break after a bar or a slash, so a word joiner follows each one that a
// symbol goes on after. The tags' own slashes stay as they are.
QString WithWholeSymbols(const QString& richText)
{
    QString joined;
    bool inTag = false;
    for (qsizetype i = 0; i < richText.size(); ++i) {
        const QChar c = richText[i];
        joined += c;
        inTag = c == QLatin1Char('<') || (inTag && c != QLatin1Char('>'));
        const bool symbolGoesOn = i + 1 < richText.size() && !richText[i + 1].isSpace();
        if (!inTag && symbolGoesOn && (c == QLatin1Char('|') || c == QLatin1Char('/')))
            joined += QChar(0x2060);
    }
    return joined;
}

QTableWidgetItem* NameCell(const QString& richText)
{
    QString plain = richText;
    plain.replace(QStringLiteral("<sub>"), QStringLiteral("_")).remove(QStringLiteral("</sub>"));
    QTableWidgetItem* item = Cell(plain, Qt::AlignLeft);
    item->setData(kRichTextRole, WithWholeSymbols(richText));
    item->setToolTip(richText);
    return item;
}

// Draws a name with real subscripts, wrapped at its spaces to the column.
class RichNameDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QString rich = index.data(kRichTextRole).toString();
        if (rich.isEmpty()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem background = option;
        initStyleOption(&background, index);
        background.text.clear();
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &background, painter, widget);

        QTextDocument document;
        Lay(document, rich, option);
        const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &background, widget);
        const double top = text.top() + std::max(0.0, (text.height() - document.size().height()) / 2.0);
        painter->save();
        painter->translate(text.left(), top);
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette = option.palette;
        context.palette.setColor(QPalette::Text, option.palette.color(QPalette::Text));
        document.documentLayout()->draw(painter, context);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QString rich = index.data(kRichTextRole).toString();
        if (rich.isEmpty())
            return QStyledItemDelegate::sizeHint(option, index);
        QTextDocument document;
        Lay(document, rich, option);
        // The style's margins around the text, as a plain item has them.
        const int margin = 2 * (option.widget ? option.widget->style() : QApplication::style())
                                   ->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 2;
        return QSize(static_cast<int>(std::ceil(document.idealWidth())) + margin,
                     static_cast<int>(std::ceil(document.size().height())) + 2);
    }

private:
    static void Lay(QTextDocument& document, const QString& rich, const QStyleOptionViewItem& option)
    {
        document.setDefaultFont(option.font);
        document.setDocumentMargin(0);
        document.setHtml(rich);
        // Wrapped to the column where the view gives its width.
        const int margin = 2 * ((option.widget ? option.widget->style() : QApplication::style())
                                    ->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1);
        if (option.rect.width() > margin)
            document.setTextWidth(option.rect.width() - margin);
    }
};

} // namespace

ResultsPanel::ResultsPanel(RunController& controller, QWidget* parent)
    : QWidget(parent), m_controller(controller), m_table(new QTableWidget(0, kColumns, this)),
      m_pointsButton(new QPushButton(this)), m_staleNote(new QLabel(this)),
      m_recorded(new RecordedPointsTable(controller, this))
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
    m_table->setItemDelegateForColumn(kQuantity, new RichNameDelegate(m_table));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_staleNote->setObjectName(QStringLiteral("staleNote"));
    m_staleNote->setWordWrap(true);
    m_staleNote->setStyleSheet(QStringLiteral("QLabel { background: #fff4c8; color: #3c2d00; padding: 2px; }"));
    m_staleNote->hide();
    layout->addWidget(m_staleNote);
    layout->addWidget(m_table);
    m_pointsButton->setEnabled(false);
    layout->addWidget(m_pointsButton);
    layout->addWidget(m_recorded);

    connect(&m_controller, &RunController::resultChanged, this, &ResultsPanel::Measure);
    connect(&m_controller, &RunController::systemChanged, this, &ResultsPanel::Refresh);
    connect(&m_controller, &RunController::parametersChanged, this, &ResultsPanel::Refresh);
    connect(&m_controller, &RunController::hiddenValuesChanged, this, &ResultsPanel::Refresh);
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
    // The motion is measured against the values it was computed with. An
    // experiment's window spans its changes: its measurements are the
    // points taken by hand.
    m_measured = run && !m_controller.ShowsExperiment() ? MeasureRun(m_controller.RunParameters(), *run)
                                                         : MeasuredQuantities{};
    Refresh();
}

std::shared_ptr<const FrequencySweep> ResultsPanel::ShownSweep() const
{
    const std::shared_ptr<const FrequencySweep>& sweep = m_controller.Sweep().Result();
    if (!sweep || !sweep->Describes(m_controller.Settings().system, m_controller.CurrentParameters()))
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
    // The theory follows the form from the moment a system is chosen; the
    // measured column belongs to the run shown, and says so once the form
    // has moved on.
    const SystemType system = m_controller.Settings().system;
    const std::shared_ptr<const RunResult>& run = m_controller.Result();
    const QString stale = StaleRunNote(m_controller);
    m_staleNote->setText(tr("Измерено: %1").arg(stale));
    m_staleNote->setVisible(!stale.isEmpty());
    if (system == SystemType::None) {
        m_table->setRowCount(0);
        return;
    }
    const TheoryQuantities theory = ComputeTheory(m_controller.CurrentParameters(), system);
    // Why a value was not measured follows from the values the run had.
    const bool measuredShown = run && run->system == system;
    const TheoryQuantities runTheory = measuredShown ? ComputeTheory(m_controller.RunParameters(), system) : theory;
    const std::optional<double> sweepQuality = SweepQuality();
    const std::vector<Row> rows = RowsOf(system, theory);
    const std::vector<bool> hidden =
        FollowsHidden(rows, m_controller.CurrentParameters(), system, m_controller.HiddenValues());
    m_table->setRowCount(static_cast<int>(rows.size()));
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const Row& row = rows[static_cast<std::size_t>(i)];
        m_table->setItem(i, kQuantity, NameCell(tr(row.label)));
        // A hidden value's consequence is what the variant asks for.
        QTableWidgetItem* theoryCell =
            Cell(hidden[static_cast<std::size_t>(i)] ? tr("скрыто") : Shown(theory.*row.theory), Qt::AlignRight);
        if (hidden[static_cast<std::size_t>(i)])
            theoryCell->setForeground(palette().color(QPalette::Disabled, QPalette::Text));
        m_table->setItem(i, kTheory, theoryCell);
        QString reason;
        QString text;
        if (row.measurement == Sweep) {
            text = MeasuredText(row, m_measured, sweepQuality);
        } else if (measuredShown) {
            reason = row.measurement == None ? QString() : NotApplicableReason(row, system, runTheory);
            text = reason.isEmpty() ? MeasuredText(row, m_measured, sweepQuality) : reason;
        }
        QTableWidgetItem* measured = Cell(text, Qt::AlignRight);
        measured->setToolTip(reason);
        if (!stale.isEmpty() && row.measurement != Sweep)
            measured->setForeground(palette().color(QPalette::Disabled, QPalette::Text));
        m_table->setItem(i, kMeasured, measured);
    }
}

} // namespace resotron
