#pragma once

#include <QDialog>
#include <QWidget>
#include <optional>
#include <vector>

#include "core/oscillation_fit.h"

class QDoubleSpinBox;
class QLabel;
class QTableWidget;

namespace resotron {

// The record with the fitted curve over it, and the residuals in a strip
// underneath, on the same time axis.
class FitPlot : public QWidget {
    Q_OBJECT
public:
    explicit FitPlot(QWidget* parent = nullptr);
    void Show(const std::vector<double>* t, const std::vector<double>* x, const OscillationFit* fit);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const std::vector<double>* m_t = nullptr;
    const std::vector<double>* m_x = nullptr;
    const OscillationFit* m_fit = nullptr;
};

// «Подгонка измерения»: a free damped oscillation fitted to a measured
// record, on the window the student sets (by default from the largest swing
// until the swing sinks into the sensor's noise), with every value's standard
// error. Accepted by «Подставить в модель».
class FitDialog : public QDialog {
    Q_OBJECT
public:
    FitDialog(std::vector<double> t, std::vector<double> x, const QString& signalName, QWidget* parent = nullptr);

    const std::optional<OscillationFit>& Fit() const { return m_fit; }
    QString Problem() const { return m_problem; }
    QDoubleSpinBox* FromBox() const { return m_from; }
    QDoubleSpinBox* ToBox() const { return m_to; }
    QTableWidget* Values() const { return m_values; }

private:
    void Refit();
    void ShowValues();

    std::vector<double> m_t;
    std::vector<double> m_x;
    std::optional<OscillationFit> m_fit;
    QString m_problem;
    QDoubleSpinBox* m_from;
    QDoubleSpinBox* m_to;
    QTableWidget* m_values;
    QLabel* m_status;
    FitPlot* m_plot;
    QWidget* m_apply;
};

// The model's initial state at the window's first instant, from the fit:
// the displacement from the fitted rest position and the velocity there.
struct FittedStart {
    double position = 0.0;
    double velocity = 0.0;
};
FittedStart StartOf(const OscillationFit& fit);

} // namespace resotron
