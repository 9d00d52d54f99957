/*
 * Imports a measured table from text. The dialect (separator, decimal mark, header lines) is
 * guessed and can then be changed, and each change reparses the whole text into m_table. The
 * parsed columns fill the combo boxes, either for a time record (a signal column with its paired
 * time column) or for a resonance curve (frequency, amplitude, optional uncertainty and phase).
 * After each parse Read runs FillColumns, ShowPreview and then CheckCurve or the failure branch.
 * OK is enabled only when the parse succeeded and, for a curve, the chosen columns are distinct.
 */
#include "forms/import_dialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "core/measurement_columns.h"
#include "core/number_format.h"
#include "translations/interface_language.h"

namespace resotron {

namespace {
// The preview shows at most this many rows of the table, or lines of the file.
constexpr int kPreviewRows = 12;
// Texts this long are read with a progress bar that can cancel.
constexpr std::size_t kLongText = 4 << 20;
} // namespace

// A column without a header gets a one-based title: column 0 becomes "Столбец 1".
QString ColumnTitle(const MeasurementTable& table, int column)
{
    const std::string& header = table.columns[static_cast<std::size_t>(column)].header;
    return header.empty() ? QCoreApplication::translate("resotron::ImportDialog", "Столбец %1").arg(column + 1)
                          : QString::fromStdString(header);
}

ImportDialog::ImportDialog(const QString& fileName, std::string text, QWidget* parent)
    : QDialog(parent), m_text(std::move(text)), m_separator(new QComboBox(this)), m_decimal(new QComboBox(this)),
      m_headerLines(new QSpinBox(this)), m_kind(new QComboBox(this)), m_signal(new QComboBox(this)),
      m_time(new QLabel(this)), m_frequency(new QComboBox(this)), m_amplitude(new QComboBox(this)),
      m_uncertainty(new QComboBox(this)), m_phase(new QComboBox(this)), m_form(new QFormLayout),
      m_status(new QLabel(this)), m_preview(new QTableWidget(this))
{
    setWindowTitle(tr("Импорт измерений"));
    // Each item stores its enum as an int, which Dialect casts back.
    m_separator->addItem(tr("запятая"), int(ColumnSeparator::Comma));
    m_separator->addItem(tr("точка с запятой"), int(ColumnSeparator::Semicolon));
    m_separator->addItem(tr("табуляция"), int(ColumnSeparator::Tab));
    m_separator->addItem(tr("пробелы"), int(ColumnSeparator::Spaces));
    m_decimal->addItem(tr("точка"), int(DecimalMark::Point));
    m_decimal->addItem(tr("запятая"), int(DecimalMark::Comma));
    m_headerLines->setRange(0, 50);
    m_status->setWordWrap(true);
    m_preview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_preview->verticalHeader()->hide();

    m_kind->addItem(tr("запись колебаний по времени"), int(Kind::Record));
    m_kind->addItem(tr("резонансная кривая: амплитуда от частоты"), int(Kind::Curve));
    auto* form = m_form;
    form->addRow(tr("Файл:"), new QLabel(fileName, this));
    form->addRow(tr("Разделитель столбцов:"), m_separator);
    form->addRow(tr("Десятичный знак:"), m_decimal);
    form->addRow(tr("Строк заголовка:"), m_headerLines);
    form->addRow(tr("Что в таблице:"), m_kind);
    form->addRow(tr("Отклонение:"), m_signal);
    form->addRow(tr("Время:"), m_time);
    form->addRow(tr("Частота ω:"), m_frequency);
    form->addRow(tr("Амплитуда:"), m_amplitude);
    form->addRow(tr("Погрешность амплитуды:"), m_uncertainty);
    form->addRow(tr("Фаза:"), m_phase);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_status);
    layout->addWidget(m_preview, 1);
    layout->addWidget(buttons);
    resize(720, 520);

    // The guess is applied before the combo signals are connected, so Read runs once, explicitly.
    const TableGuess guess = DetectTableDialect(m_text);
    m_separator->setCurrentIndex(m_separator->findData(int(guess.dialect.separator)));
    m_decimal->setCurrentIndex(m_decimal->findData(int(guess.dialect.decimalMark)));
    m_headerLines->setValue(guess.dialect.headerLines);
    Read();
    // A first column named as a frequency says what the table is.
    if (m_table && !m_table->columns.empty()) {
        const ColumnName& first = m_table->columns.front().name;
        const QString quantity = QString::fromStdString(first.quantity).toLower();
        if (RadianFactor(first) != 1.0 || quantity.startsWith(QStringLiteral("freq")) ||
            quantity.startsWith(QStringLiteral("част")) || quantity.startsWith(QStringLiteral("omega")) ||
            quantity.startsWith(QStringLiteral("ω")) || quantity == QStringLiteral("f") || quantity == QStringLiteral("w"))
            m_kind->setCurrentIndex(m_kind->findData(int(Kind::Curve)));
    }
    ShowKind();
    connect(m_kind, &QComboBox::currentIndexChanged, this, &ImportDialog::ShowKind);
    for (QComboBox* box : {m_frequency, m_amplitude, m_uncertainty, m_phase})
        connect(box, &QComboBox::currentIndexChanged, this, &ImportDialog::CheckCurve);
    for (QComboBox* box : {m_separator, m_decimal})
        connect(box, &QComboBox::currentIndexChanged, this, &ImportDialog::Read);
    connect(m_headerLines, &QSpinBox::valueChanged, this, &ImportDialog::Read);
    // Keeps the time label on the column paired with the chosen signal.
    connect(m_signal, &QComboBox::currentIndexChanged, this, [this] {
        const int time = TimeColumn();
        m_time->setText(m_table && time >= 0 ? ColumnTitle(*m_table, time) : tr("нет"));
    });
    if (m_table)
        emit m_signal->currentIndexChanged(m_signal->currentIndex());
}

TableDialect ImportDialog::Dialect() const
{
    TableDialect d;
    d.separator = static_cast<ColumnSeparator>(m_separator->currentData().toInt());
    d.decimalMark = static_cast<DecimalMark>(m_decimal->currentData().toInt());
    d.headerLines = m_headerLines->value();
    return d;
}

// Parses the text with the current dialect. A progress bar is used only for long texts.
void ImportDialog::Read()
{
    ParseProgress progress;
    std::unique_ptr<QProgressDialog> bar;
    if (m_text.size() > kLongText) {
        bar = std::make_unique<QProgressDialog>(tr("Чтение таблицы..."), tr("Отмена"), 0, 1000, this);
        bar->setWindowModality(Qt::WindowModal);
        // The bar appears only if reading lasts longer than 300 ms.
        bar->setMinimumDuration(300);
        // Runs inside the parse. processEvents keeps the bar and its cancel button responsive, and
        // returning false asks the parser to stop. The 0..1000 range is why the fraction is scaled
        // by 1000.
        progress = [&bar](double fraction) {
            bar->setValue(static_cast<int>(fraction * 1000));
            QCoreApplication::processEvents();
            return !bar->wasCanceled();
        };
    }
    TableParse parse = ParseMeasurementTable(m_text, Dialect(), progress);
    m_table = std::move(parse.table);
    // Cancellation takes precedence; an empty text means success, and otherwise the parser's own
    // problem is shown.
    m_problem = parse.cancelled ? tr("Чтение прервано.")
                : m_table       ? QString()
                                : QString::fromStdString(parse.problem.Text(TranslatedText));
    // A table holding only time columns is refused.
    if (m_table && !m_table->FirstSignal())
        m_problem = tr("В таблице нет столбца отклонения: только время.");
    // Any problem drops the table, so the steps below see none.
    if (!m_problem.isEmpty())
        m_table.reset();
    FillColumns();
    ShowPreview();
    if (m_table)
        CheckCurve();
    else {
        m_ok->setEnabled(false);
        m_status->setText(m_problem);
    }
}

void ImportDialog::FillColumns()
{
    // Blocked so that clearing and refilling do not fire the time-label lambda while the list is
    // half built. The items hold table column indices of non-time columns.
    const QSignalBlocker block(m_signal);
    m_signal->clear();
    if (m_table)
        for (std::size_t i = 0; i < m_table->columns.size(); ++i)
            if (!m_table->columns[i].isTime)
                m_signal->addItem(ColumnTitle(*m_table, int(i)), int(i));
    const int time = TimeColumn();
    m_time->setText(m_table && time >= 0 ? ColumnTitle(*m_table, time) : tr("нет"));

    const QSignalBlocker blockFrequency(m_frequency), blockAmplitude(m_amplitude),
        blockUncertainty(m_uncertainty), blockPhase(m_phase);
    for (QComboBox* box : {m_frequency, m_amplitude, m_uncertainty, m_phase})
        box->clear();
    // In the optional boxes, index 0 is "нет" with data −1, so column c sits at index c + 1 there
    // but at index c in the frequency and amplitude boxes.
    for (QComboBox* box : {m_uncertainty, m_phase})
        box->addItem(tr("нет"), -1);
    if (!m_table)
        return;
    const int columns = int(m_table->columns.size());
    for (int c = 0; c < columns; ++c)
        for (QComboBox* box : {m_frequency, m_amplitude, m_uncertainty, m_phase})
            box->addItem(ColumnTitle(*m_table, c), c);
    // ω, A[, σ][, φ] as a curve's table is usually laid out, or by the names.
    m_frequency->setCurrentIndex(0);
    m_amplitude->setCurrentIndex(std::min(1, columns - 1));
    // From column 2 on, the first column whose name looks like a phase goes to the phase box and
    // the first other column to the uncertainty box. For ω, A, σ, φ that gives uncertainty column
    // 2 and phase column 3.
    for (int c = 2; c < columns; ++c) {
        const QString name = QString::fromStdString(m_table->columns[std::size_t(c)].name.quantity).toLower();
        const bool phase = name.contains(QStringLiteral("phase")) || name.contains(QStringLiteral("фаз")) ||
                           name.startsWith(QStringLiteral("φ")) || name.startsWith(QStringLiteral("phi"));
        QComboBox* box = phase ? m_phase : m_uncertainty;
        if (box->currentIndex() == 0)
            box->setCurrentIndex(c + 1);
    }
}

void ImportDialog::ShowKind()
{
    const bool curve = TableKind() == Kind::Curve;
    // setRowVisible hides the label together with its field.
    m_form->setRowVisible(m_signal, !curve);
    m_form->setRowVisible(m_time, !curve);
    for (QComboBox* box : {m_frequency, m_amplitude, m_uncertainty, m_phase})
        m_form->setRowVisible(box, curve);
    CheckCurve();
}

// A curve needs its frequency and amplitude in two different columns; the
// optional ones may not repeat either.
void ImportDialog::CheckCurve()
{
    if (!m_table) {
        m_ok->setEnabled(false);
        return;
    }
    // A record needs no column choice, so any parsed table is accepted.
    if (TableKind() == Kind::Record) {
        m_ok->setEnabled(true);
        m_status->setText(tr("Прочитано строк: %1, столбцов: %2, серий: %3")
                              .arg(m_table->Rows())
                              .arg(m_table->columns.size())
                              .arg(m_table->runs));
        return;
    }
    const int frequency = FrequencyColumn();
    const int amplitude = AmplitudeColumn();
    const int uncertainty = UncertaintyColumn();
    const int phase = PhaseColumn();
    // Unused optional columns are −1 and never equal a real column. The phase < 0 test lets both
    // optional boxes be "нет": −1 equals −1, which would otherwise fail.
    const bool distinct = frequency != amplitude && uncertainty != frequency && uncertainty != amplitude &&
                          phase != frequency && phase != amplitude && (phase < 0 || phase != uncertainty);
    m_ok->setEnabled(distinct);
    m_status->setText(distinct ? tr("Прочитано точек: %1").arg(m_table->Rows())
                               : tr("Каждая величина кривой берётся из своего столбца."));
}

ImportDialog::Kind ImportDialog::TableKind() const { return static_cast<Kind>(m_kind->currentData().toInt()); }

// These return −1 while the box is empty, as after a failed parse.
int ImportDialog::FrequencyColumn() const { return m_frequency->count() ? m_frequency->currentData().toInt() : -1; }
int ImportDialog::AmplitudeColumn() const { return m_amplitude->count() ? m_amplitude->currentData().toInt() : -1; }
int ImportDialog::UncertaintyColumn() const
{
    return m_uncertainty->count() ? m_uncertainty->currentData().toInt() : -1;
}
int ImportDialog::PhaseColumn() const { return m_phase->count() ? m_phase->currentData().toInt() : -1; }

// clear() drops the items and headers; the counts are set again below.
void ImportDialog::ShowPreview()
{
    m_preview->clear();
    if (!m_table) {
        // What the file says, line by line, so the student sees why.
        const std::vector<std::string> lines = FirstLines(m_text, kPreviewRows);
        m_preview->setColumnCount(1);
        m_preview->setRowCount(int(lines.size()));
        m_preview->setHorizontalHeaderLabels({tr("Строка файла")});
        for (std::size_t r = 0; r < lines.size(); ++r)
            m_preview->setItem(int(r), 0, new QTableWidgetItem(QString::fromStdString(lines[r])));
        m_preview->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        return;
    }
    const int columns = int(m_table->columns.size());
    const int rows = int(std::min<std::size_t>(m_table->Rows(), kPreviewRows));
    m_preview->setColumnCount(columns);
    m_preview->setRowCount(rows);
    QStringList titles;
    for (int c = 0; c < columns; ++c)
        titles << ColumnTitle(*m_table, c);
    m_preview->setHorizontalHeaderLabels(titles);
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r) {
            const double v = m_table->columns[std::size_t(c)].values[std::size_t(r)];
            // NaN cells, such as missing values, are shown empty.
            m_preview->setItem(r, c, new QTableWidgetItem(std::isnan(v) ? QString() : QString::fromStdString(ShownNumber(v, "."))));
        }
    m_preview->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

int ImportDialog::SignalColumn() const { return m_signal->count() ? m_signal->currentData().toInt() : -1; }

// The time column paired with the chosen signal, or −1 without a table or a signal.
int ImportDialog::TimeColumn() const
{
    const int signal = SignalColumn();
    return m_table && signal >= 0 ? m_table->columns[std::size_t(signal)].timeColumn : -1;
}

} // namespace resotron
