#pragma once

#include <QString>

class QPainter;
class QRectF;

namespace resotron {

class RunController;

// What a pane says over a run that no longer describes the form: the run's
// own values where they differ, «результаты для c = 0.3»; empty while the run
// shown is current (or there is none).
QString StaleRunNote(const RunController& controller);

// Dims `area` and writes `note` across the top of `noteArea` (a plot's frame,
// so that the note leaves its title readable), so that the old picture stays
// readable but no longer looks current.
void PaintStaleVeil(QPainter& painter, const QRectF& area, const QRectF& noteArea, const QString& note);

} // namespace resotron
