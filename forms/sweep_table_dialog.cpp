/*
 * Shows the points of one shared sweep in a read-only five-column table and copies them as
 * tab-separated text. Fill writes the title, the button text, the headings and every cell from the
 * sweep. It runs again on each language change, so the table is rebuilt, not patched. TabSeparated
 * reads back whatever Fill last wrote. The shared pointer keeps the sweep alive for as long as the
 * dialog.
 */
#include "forms/sweep_table_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QEvent>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

namespace resotron {

namespace {

// Five significant digits, so 3.14159265 shows as 3.1416. NaN and infinities show as a dash.
QString Number(double value) { return std::isfinite(value) ? QString::number(value, 'g', 5) : QStringLiteral("—"); }

// Only a Measured point shows its number. A growing or unsettled point shows the reason instead,
// for amplitude and phase alike, and any other state gives an empty cell.
QString MeasuredOrWhy(const SweepPoint& point, double value)
{
    switch (point.state) {
    case SweepPointState::Measured: return Number(value);
    case SweepPointState::Growing: return SweepTableDialog::tr("растёт");
    case SweepPointState::NotSettled: return SweepTableDialog::tr("не установилось");
    }
    return {};
}

} // namespace

SweepTableDialog::SweepTableDialog(std::shared_ptr<const FrequencySweep> sweep, QWidget* owner)
    : QDialog(owner), m_sweep(std::move(sweep)), m_table(new QTableWidget(0, 5, this))
{
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The button's text is set in Fill, so it follows language changes like the headings do.
    m_copy = buttons->addButton(QString(), QDialogButtonBox::ActionRole);
    // The text is built at the moment of the click, so it holds the cells as they are then.
    connect(m_copy, &QPushButton::clicked, this, [this] { QApplication::clipboard()->setText(TabSeparated()); });
    connect(buttons, &QDialogButtonBox::rejected, this, &SweepTableDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    layout->addWidget(buttons);
    resize(560, 480);
    Fill();
}

void SweepTableDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Fill();
    QDialog::changeEvent(event);
}

void SweepTableDialog::Fill()
{
    setWindowTitle(tr("Точки АЧХ"));
    m_copy->setText(tr("Копировать"));
    m_table->setHorizontalHeaderLabels({tr("ω, рад/с"), tr("A измер., м"), tr("A теор., м"), tr("φ измер., рад"),
                                        tr("φ теор., рад")});
    const std::vector<SweepPoint>& points = m_sweep->points;
    // The row count follows the sweep. setItem below replaces any item that an earlier Fill left
    // in the same cell.
    m_table->setRowCount(static_cast<int>(points.size()));
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const SweepPoint& p = points[static_cast<std::size_t>(row)];
        const QString cells[] = {Number(p.frequency), MeasuredOrWhy(p, p.amplitude),
                                 std::isinf(p.theoryAmplitude) ? QStringLiteral("∞") : Number(p.theoryAmplitude),
                                 MeasuredOrWhy(p, p.phaseLag), Number(p.theoryPhaseLag)};
        for (int column = 0; column < 5; ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_table->setItem(row, column, item);
        }
    }
}

QString SweepTableDialog::TabSeparated() const
{
    QStringList lines;
    QStringList header;
    for (int column = 0; column < m_table->columnCount(); ++column)
        header << m_table->horizontalHeaderItem(column)->text();
    lines << header.join(QLatin1Char('\t'));
    for (int row = 0; row < m_table->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < m_table->columnCount(); ++column)
            cells << m_table->item(row, column)->text();
        lines << cells.join(QLatin1Char('\t'));
    }
    // Every line, the last included, ends in a newline, so a one-point sweep gives two
    // newline-ended lines.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace resotron
