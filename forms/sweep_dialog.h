#pragma once

#include <QDialog>

#include "core/frequency_sweep.h"

class QLabel;
class QLineEdit;

namespace resotron {

// «Снять АЧХ по точкам»: asks for the first and last drive frequency and the
// number of points. OK takes the texts only when they make a range the sweep
// accepts; otherwise one message names the problem and the dialog stays.
class SweepDialog : public QDialog {
    Q_OBJECT
public:
    SweepDialog(const SweepRange& proposed, QWidget* owner = nullptr);

    // The range read on OK.
    const SweepRange& Range() const { return m_range; }
    QLineEdit* FromField() const { return m_from; }
    QLineEdit* ToField() const { return m_to; }
    QLineEdit* CountField() const { return m_count; }

    void accept() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void RetranslateUi();

    QLabel* m_explanation;
    QLabel* m_fieldNames[3];
    QLineEdit* m_from;
    QLineEdit* m_to;
    QLineEdit* m_count;
    SweepRange m_range;
};

} // namespace resotron
