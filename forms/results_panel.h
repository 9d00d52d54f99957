#pragma once

#include <QWidget>
#include <memory>
#include <optional>

#include "core/frequency_sweep.h"
#include "core/run_quantities.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace resotron {

class RecordedPointsTable;
class RunController;

// The results of the chosen system: one row per quantity that applies to it,
// the theory of the form's values beside what was measured on the motion of
// the run shown (dimmed, with a note, once the form has moved on). A measured
// cell says why a quantity does not apply, or «—» when it could not be
// measured. Q is also measured from the half-power width of a sweep taken
// for the form's values, whose points a button under the table asks to show.
// Under it, the points the student took by hand («Мои измерения»), when
// there are any.
// The panel must not outlive the controller.
class ResultsPanel : public QWidget {
    Q_OBJECT
public:
    explicit ResultsPanel(RunController& controller, QWidget* parent = nullptr);

    // Columns: the quantity with its unit, theory, measured.
    QTableWidget* Table() const { return m_table; }
    QPushButton* SweepPointsButton() const { return m_pointsButton; }
    RecordedPointsTable* RecordedPointsView() const { return m_recorded; }
    // The sweep whose points describe the current run; null without one.
    std::shared_ptr<const FrequencySweep> ShownSweep() const;

signals:
    void sweepPointsRequested(std::shared_ptr<const FrequencySweep> sweep);

protected:
    void changeEvent(QEvent* event) override;

private:
    void RetranslateHeadings();
    // A new run is measured once; new parameters change only the theory.
    void Measure();
    void Refresh();
    std::optional<double> SweepQuality() const;
    void ShowSweepPoints();

    RunController& m_controller;
    QTableWidget* m_table;
    QPushButton* m_pointsButton;
    // Over the table while the run measured no longer describes the form.
    QLabel* m_staleNote;
    RecordedPointsTable* m_recorded;
    MeasuredQuantities m_measured;
};

} // namespace resotron
