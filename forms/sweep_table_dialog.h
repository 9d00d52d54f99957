#pragma once

#include <QDialog>
#include <QString>
#include <memory>

#include "core/frequency_sweep.h"

class QPushButton;
class QTableWidget;

namespace resotron {

// The points of a sweep, measured beside theory: ω, A and φ of each. A point
// without a measurement says why. «Копировать» puts the table on the
// clipboard as tab-separated text, for a spreadsheet.
class SweepTableDialog : public QDialog {
    Q_OBJECT
public:
    SweepTableDialog(std::shared_ptr<const FrequencySweep> sweep, QWidget* owner = nullptr);

    QTableWidget* Table() const { return m_table; }
    // The whole table, header included, one row a line, cells between tabs.
    QString TabSeparated() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    // The title, the headings and the cells in the language now installed.
    void Fill();

    std::shared_ptr<const FrequencySweep> m_sweep;
    QTableWidget* m_table;
    QPushButton* m_copy;
};

} // namespace resotron
