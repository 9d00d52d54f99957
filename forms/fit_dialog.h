#pragma once

#include <QDialog>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

#include "core/oscillation_fit.h"

class QMouseEvent;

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
    // The window shaded, whether a fit came of it or not.
    void SetWindow(FitWindow window);
    // Where an end of the window stands on the widget, for a drag to start at.
    double EndPixel(bool last) const;

signals:
    // An end dragged: while the button is held, and once more on release.
    void windowDragged(FitWindow window);
    void windowChosen(FitWindow window);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The time axis of the last drawing, the frame's left and width in pixels.
    double TimeAt(double pixel) const;
    int EndNear(double pixel) const; // 0 from, 1 to, -1 neither

    const std::vector<double>* m_t = nullptr;
    const std::vector<double>* m_x = nullptr;
    const OscillationFit* m_fit = nullptr;
    FitWindow m_window;
    double m_t0 = 0.0;
    double m_t1 = 0.0;
    double m_left = 0.0;
    double m_width = 0.0;
    int m_dragged = -1;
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
    FitPlot* Plot() const { return m_plot; }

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

// A fitted value as the dialogs and the report list it.
struct FitRow {
    QString name;
    FitValue value;
};
std::vector<FitRow> OscillationFitRows(const OscillationFit& fit);

// The model's initial state at the window's first instant, from the fit:
// the displacement from the fitted rest position and the velocity there.
struct FittedStart {
    double position = 0.0;
    double velocity = 0.0;
};
FittedStart StartOf(const OscillationFit& fit);

} // namespace resotron
