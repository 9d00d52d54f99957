/*
 * Shows the points the student recorded, sorted by drive frequency, beside the theory's values,
 * with a Q-factor line and a way to delete a point. Refresh rebuilds the whole table from the
 * controller's recorded set whenever that set, the parameters, the hidden values, the system or
 * the language changes. Each cell keeps the index of its point in the recorded list rather than
 * its row. Deleting with the button or the Delete key removes that index from the set, and the
 * rows follow on the next Refresh.
 */
#include "forms/recorded_points_table.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "core/hand_curve.h"
#include "core/number_format.h"
#include "core/run_quantities.h"
#include "session/recorded_points.h"
#include "session/run_controller.h"

namespace resotron {

namespace {

// The order must match the values array in Refresh and the header labels in Retranslate; kColumns
// counts the columns.
enum Column { kFrequency, kAmplitude, kPhaseLag, kTheoryAmplitude, kTheoryPhaseLag, kColumns };

// Holds the point's index in Recorded().All(), which differs from the row once the rows are sorted
// by frequency.
constexpr int kPointRole = Qt::UserRole;

// As the results panel shows numbers; the theory's infinity at an undamped
// resonance as the sign, not as "inf".
QString Shown(double value)
{
    // The C locale's decimal point, worked out once.
    static const std::string sign = QString(QLocale::c().decimalPoint()).toStdString();
    // Infinities are tested first: a NaN falls through to the dash.
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("∞") : QStringLiteral("−∞");
    return std::isfinite(value) ? QString::fromStdString(ShownNumber(value, sign)) : QStringLiteral("—");
}

QTableWidgetItem* Cell(const QString& text, int point)
{
    auto* item = new QTableWidgetItem(text);
    // The cell can be selected but has no ItemIsEditable flag.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    item->setData(kPointRole, point);
    return item;
}

} // namespace

RecordedPointsTable::RecordedPointsTable(RunController& controller, QWidget* parent)
    : QWidget(parent), m_controller(controller), m_title(new QLabel(this)),
      m_table(new QTableWidget(0, kColumns, this)), m_quality(new QLabel(this)),
      m_removeButton(new QPushButton(this))
{
    setObjectName(QStringLiteral("recordedPoints"));
    // The results table above takes what height is left over.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Catches Delete before the table sees it; see eventFilter.
    m_table->installEventFilter(this);
    m_quality->setObjectName(QStringLiteral("handQuality"));
    m_quality->setWordWrap(true);
    // Enabled only while a row is selected; FollowSelection keeps this in step.
    m_removeButton->setEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->addWidget(m_title);
    layout->addWidget(m_table);
    auto* below = new QHBoxLayout;
    below->addWidget(m_quality, 1);
    below->addWidget(m_removeButton, 0, Qt::AlignVCenter);
    layout->addLayout(below);

    const RecordedPoints& points = m_controller.Recorded();
    connect(&points, &RecordedPoints::changed, this, &RecordedPointsTable::Refresh);
    connect(&m_controller, &RunController::hiddenValuesChanged, this, &RecordedPointsTable::Refresh);
    connect(&m_controller, &RunController::parametersChanged, this, &RecordedPointsTable::Refresh);
    connect(&m_controller, &RunController::systemChanged, this, &RecordedPointsTable::Refresh);
    connect(m_table, &QTableWidget::itemSelectionChanged, this, &RecordedPointsTable::FollowSelection);
    connect(m_removeButton, &QPushButton::clicked, this, &RecordedPointsTable::RemoveSelected);
    Retranslate();
}

int RecordedPointsTable::PointOfRow(int row) const
{
    const QTableWidgetItem* item = m_table->item(row, kFrequency);
    // -1 for a row that has no frequency cell.
    return item ? item->data(kPointRole).toInt() : -1;
}

void RecordedPointsTable::Retranslate()
{
    m_title->setText(tr("Мои измерения"));
    m_removeButton->setText(tr("Удалить"));
    m_removeButton->setToolTip(tr("Удалить выбранную точку"));
    m_table->setHorizontalHeaderLabels(
        {tr("ω, рад/с"), tr("A, м"), tr("φ, рад"), tr("A теор., м"), tr("φ теор., рад")});
    // Refresh rewrites the cell tooltips and the quality line, so they take the new language too.
    Refresh();
}

void RecordedPointsTable::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QWidget::changeEvent(event);
}

bool RecordedPointsTable::eventFilter(QObject* watched, QEvent* event)
{
    // Delete with nothing selected is passed on to the table as usual.
    if (watched == m_table && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete && !m_table->selectedItems().isEmpty()) {
        RemoveSelected();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void RecordedPointsTable::Refresh()
{
    const std::vector<LivePoint>& points = m_controller.Recorded().All();
    // Hidden while there is nothing to list.
    setVisible(!points.empty());
    // The selected row is noted before the rows are replaced and is restored by position
    // afterwards.
    const int selectedRow = m_table->selectedItems().isEmpty() ? -1 : m_table->selectedItems().front()->row();
    // In order of ω, as the curve runs; a point taken twice stays in the order taken.
    std::vector<int> order(points.size());
    std::iota(order.begin(), order.end(), 0);
    // Frequencies [2.0, 1.0, 2.0] give the order [1, 0, 2]; the stable sort keeps the two 2.0
    // points in the order taken.
    std::stable_sort(order.begin(), order.end(), [&points](int a, int b) {
        return points[static_cast<std::size_t>(a)].frequency < points[static_cast<std::size_t>(b)].frequency;
    });
    // A variant's theory follows from its hidden values.
    const bool theoryShown = !m_controller.HidesTheory();
    m_table->setColumnHidden(kTheoryAmplitude, !theoryShown);
    m_table->setColumnHidden(kTheoryPhaseLag, !theoryShown);
    m_table->setRowCount(static_cast<int>(points.size()));
    const QIcon early = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    for (int row = 0; row < static_cast<int>(order.size()); ++row) {
        const int index = order[static_cast<std::size_t>(row)];
        const LivePoint& p = points[static_cast<std::size_t>(index)];
        const double values[kColumns] = {p.frequency, p.amplitude, p.phaseLag, p.theoryAmplitude, p.theoryPhaseLag};
        for (int column = 0; column < kColumns; ++column) {
            // Each cell carries the point's index, not its row.
            QTableWidgetItem* item = Cell(Shown(values[column]), index);
            if (!p.settled)
                item->setToolTip(tr("Записана до установления"));
            m_table->setItem(row, column, item);
        }
        // The mark reads without a hover: the sign by the frequency.
        if (!p.settled) {
            m_table->item(row, kFrequency)->setIcon(early);
            // The star marks a point recorded before the swing settled, even when the icon is
            // missed.
            m_table->item(row, kFrequency)->setText(Shown(p.frequency) + QStringLiteral(" *"));
        }
    }
    // Clamped so a removed last row selects the new last one: row 5 of 6 becomes row 4 of 5.
    if (selectedRow >= 0 && m_table->rowCount() > 0)
        m_table->selectRow(std::min(selectedRow, m_table->rowCount() - 1));
    else
        m_table->clearSelection();
    // Each row's height and no more: a long list scrolls in the dock.
    m_table->resizeRowsToContents();
    // Tall enough for at most eight rows. With a 25-pixel header, a 1-pixel frame and three
    // 20-pixel rows, the height is 25 + 2 + 60 = 87.
    const int rows = std::min(m_table->rowCount(), 8);
    int height = m_table->horizontalHeader()->height() + 2 * m_table->frameWidth();
    for (int row = 0; row < rows; ++row)
        height += m_table->rowHeight(row);
    m_table->setFixedHeight(height);

    // Either a value or a reason why there is none, translated in the hand-curve context.
    const HandCurveQuality q = HandCurveHalfPowerQuality(points);
    QString text = q.quality ? tr("Q по моим измерениям: %1").arg(Shown(*q.quality))
                             : tr("Q по моим измерениям: нет — %1")
                                   .arg(QCoreApplication::translate(kHandCurveTextContext, q.reason));
    const SystemType system = m_controller.Settings().system;
    // The theory's Q comes from the current parameters, not from the recorded points. It is added
    // only when theory is shown and the value is finite.
    const double theory = ComputeTheory(m_controller.CurrentParameters(), system).qualityFactor;
    if (theoryShown && std::isfinite(theory))
        text = tr("%1 (теория %2)").arg(text, Shown(theory));
    m_quality->setText(text);
    // Brings the button in line with the selection after the rebuild.
    FollowSelection();
}

void RecordedPointsTable::FollowSelection() { m_removeButton->setEnabled(!m_table->selectedItems().isEmpty()); }

void RecordedPointsTable::RemoveSelected()
{
    const QList<QTableWidgetItem*> selected = m_table->selectedItems();
    if (selected.isEmpty())
        return;
    // Only the recorded set is changed here; the rows follow when Refresh runs on the set's
    // changed signal.
    m_controller.Recorded().Remove(selected.front()->data(kPointRole).toInt());
}

} // namespace resotron
