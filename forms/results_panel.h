#pragma once

#include <QWidget>

#include "run_quantities.h"

class QTableWidget;
class RunController;

// The results of the current run: one row per quantity that applies to the
// chosen system, the theory from the parameters beside what was measured on
// the computed motion. «—» marks a quantity that does not apply or could not
// be measured. The panel must not outlive the controller.
class ResultsPanel : public QWidget {
    Q_OBJECT
public:
    explicit ResultsPanel(RunController& controller, QWidget* parent = nullptr);

    // Columns: the quantity with its unit, theory, measured.
    QTableWidget* Table() const { return m_table; }

private:
    // A new run is measured once; new parameters change only the theory.
    void Measure();
    void Refresh();

    RunController& m_controller;
    QTableWidget* m_table;
    MeasuredQuantities m_measured;
};
