#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "core/live_point.h"
#include "core/parameters.h"
#include "core/run_settings.h"

class QPagedPaintDevice;
class QPainter;
class QRectF;

namespace resotron {

// The report of a lab session as «Отчёт…» writes it to PDF and «Печать…»
// prints it: the system and its equation, the parameters with units, the
// results panel's theory and measured columns, the three panes, the sweep
// table if one was taken and the student's own points if there are any.

// One row of the results panel, as the panel shows it.
struct ReportResultRow {
    QString label;
    QString theory;
    QString measured;
};

// One point of a sweep; NaN where nothing was measured or has a value.
struct ReportSweepRow {
    double frequency;
    double measuredAmplitude;
    double theoryAmplitude;
    double measuredPhaseLag;
    double theoryPhaseLag;
};

// A pane of the window: a plot paints itself (vector output) into the rect
// it is given, sized `logicalSize` as on screen and scaled to the page; the
// scene is an image, rendered by the caller at high resolution.
struct ReportPane {
    QString title;
    std::function<void(QPainter&, const QRectF&)> paint;
    QImage image;                      // used when paint is empty
    QSizeF logicalSize{800.0, 420.0};  // of the painted pane; its aspect for an image
};

// A measurement imported from a file and taken into the model: the data with
// the fit drawn over it and the fitted values with their standard errors.
struct ReportMeasurement {
    QString source;  // the file's name and the column fitted
    QString summary; // points, RMS of the residuals, window
    ReportPane plot;
    std::vector<ReportResultRow> values; // name, value, ± error
};

// The points of the resonance curve the student took by hand on live runs
// («Мои измерения»), with the theory beside each, and Q from their
// half-power width beside the theory's.
struct ReportHandCurve {
    std::vector<LivePoint> points;
    double theoryQuality = 0.0; // NaN where the system has none to give
};

struct LabReport {
    // The report is written in the interface's language of the moment.
    Q_DECLARE_TR_FUNCTIONS(LabReport)

public:
    Parameters parameters;
    RunSettings settings;
    std::vector<ReportResultRow> results;
    std::vector<ReportPane> panes;
    std::vector<ReportSweepRow> sweep; // empty: no sweep table
    std::optional<ReportMeasurement> measurement;
    std::optional<ReportHandCurve> handCurve; // none, or with points
    // A class's variant: its label ("07") on the first page, and its hidden
    // values and the sweep's theory said to be hidden. Empty otherwise.
    QString variant;
    std::vector<double Parameters::*> hidden;
};

// Lays the report out on the device from its current page on, starting new
// pages as it fills them. False when the device cannot be painted on.
bool PaintLabReport(QPagedPaintDevice& device, const LabReport& report);

// Writes the report as an A4 PDF; the message to show on failure.
std::optional<QString> WritePdfReport(const QString& path, const LabReport& report);

} // namespace resotron
