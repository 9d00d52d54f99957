#pragma once

#include <QDialog>
#include <QWidget>
#include <optional>

#include "core/imported_measurement.h"
#include "forms/fit_dialog.h"

class QLabel;
class QTableWidget;

namespace resotron {

// A measured resonance curve: the amplitudes with their error bars and the
// fitted |K|·F₀/m over them, and underneath the phases with the fitted
// arg K when the table has them.
class ResponsePlot : public QWidget {
    Q_OBJECT
public:
    explicit ResponsePlot(QWidget* parent = nullptr);
    // Not owned; null clears.
    void Show(const MeasuredCurve* curve, const ResponseFit* fit);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const MeasuredCurve* m_curve = nullptr;
    const ResponseFit* m_fit = nullptr;
};

// «Подгонка резонансной кривой»: ω₀, δ, Q and F₀/m with their standard
// errors, fitted to a measured curve (weighted by its uncertainties where the
// table gives them). Accepted by «Подставить в модель».
class ResponseFitDialog : public QDialog {
    Q_OBJECT
public:
    // The curve in rad/s and rad; its fit is left out.
    ResponseFitDialog(MeasuredCurve curve, const QString& name, QWidget* parent = nullptr);

    // The curve with its fit once there is one.
    const MeasuredCurve& Curve() const { return m_curve; }
    bool HasFit() const { return m_hasFit; }
    QString Problem() const { return m_problem; }
    QTableWidget* Values() const { return m_values; }

private:
    MeasuredCurve m_curve;
    bool m_hasFit = false;
    QString m_problem;
    QTableWidget* m_values;
    QLabel* m_status;
    ResponsePlot* m_plot;
};

std::vector<FitRow> ResponseFitRows(const ResponseFit& fit);

} // namespace resotron
