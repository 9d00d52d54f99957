#pragma once

#include <QDialog>
#include <optional>
#include <string>

#include "core/measurement_table.h"

class QComboBox;
class QFormLayout;
class QLabel;
class QSpinBox;
class QTableWidget;

namespace resotron {

// «Импорт измерений»: the first lines of a logger's export beside what was
// recognised in them (separator, decimal mark, header lines), each of which
// the student can correct, and the choice of the signal column with the time
// column of its run. The table is read again whenever the reading changes.
class ImportDialog : public QDialog {
    Q_OBJECT
public:
    // «Что в таблице»: a swing recorded over time, or a resonance curve
    // measured point by point.
    enum class Kind { Record, Curve };

    ImportDialog(const QString& fileName, std::string text, QWidget* parent = nullptr);

    // After the dialog was accepted: the table and the columns chosen.
    const std::optional<MeasurementTable>& Table() const { return m_table; }
    int SignalColumn() const;
    int TimeColumn() const;
    Kind TableKind() const;
    // A curve's columns; -1 for an optional one not chosen.
    int FrequencyColumn() const;
    int AmplitudeColumn() const;
    int UncertaintyColumn() const;
    int PhaseColumn() const;
    // The current reading's problem, empty while the table reads.
    QString Problem() const { return m_problem; }

    QComboBox* SeparatorBox() const { return m_separator; }
    QComboBox* DecimalBox() const { return m_decimal; }
    QSpinBox* HeaderLinesBox() const { return m_headerLines; }
    QComboBox* SignalBox() const { return m_signal; }
    QComboBox* KindBox() const { return m_kind; }
    QComboBox* FrequencyBox() const { return m_frequency; }
    QComboBox* AmplitudeBox() const { return m_amplitude; }
    QComboBox* UncertaintyBox() const { return m_uncertainty; }
    QComboBox* PhaseBox() const { return m_phase; }
    QTableWidget* Preview() const { return m_preview; }

private:
    void Read();
    void FillColumns();
    void ShowPreview();
    void ShowKind();
    void CheckCurve();
    TableDialect Dialect() const;

    std::string m_text;
    std::optional<MeasurementTable> m_table;
    QString m_problem;
    QComboBox* m_separator;
    QComboBox* m_decimal;
    QSpinBox* m_headerLines;
    QComboBox* m_kind;
    QComboBox* m_signal;
    QLabel* m_time;
    QComboBox* m_frequency;
    QComboBox* m_amplitude;
    QComboBox* m_uncertainty;
    QComboBox* m_phase;
    QFormLayout* m_form;
    QLabel* m_status;
    QTableWidget* m_preview;
    QWidget* m_ok;
};

// Column names as the dialog lists them: the header, or «Столбец 3».
QString ColumnTitle(const MeasurementTable& table, int column);

} // namespace resotron
