/*
 * Builds and paints the warning a pane shows when its run no longer matches the form. StaleRunNote
 * asks the controller whether the shown run is stale and names how the run's parameters differ
 * from the current ones. PaintStaleVeil lightens the whole area with translucent white and draws
 * the note in a rounded box, centred at the top of noteArea.
 */
#include "session/stale_run.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>

#include "core/parameter_difference.h"
#include "session/run_controller.h"

namespace resotron {

QString StaleRunNote(const RunController& controller)
{
    if (!controller.ShownRunIsStale())
        return {};
    const std::string difference = DescribeDifference(controller.Result()->system, controller.RunParameters(),
                                                      controller.CurrentParameters());
    // The form's texts were refused: the values differ, but not in a way to name.
    if (difference.empty())
        return QCoreApplication::translate("StaleRun", "результаты для прежних значений");
    return QCoreApplication::translate("StaleRun", "результаты для %1").arg(QString::fromStdString(difference));
}

void PaintStaleVeil(QPainter& painter, const QRectF& area, const QRectF& noteArea, const QString& note)
{
    // The save and restore keep the pens and brush set here from leaking to the caller's painter.
    painter.save();
    painter.fillRect(area, QColor(255, 255, 255, 150));
    const QFontMetricsF metrics(painter.font());
    const qreal pad = metrics.height() / 3;
    // The text is cut to the note area's width less four pads, and the box adds two pads, so at
    // least one pad of margin is left on each side. A font 15 high gives a pad of 5, text of at
    // most width − 20 and a box of at most width − 10.
    const QString shown = metrics.elidedText(note, Qt::ElideRight, noteArea.width() - 4 * pad);
    QRectF box(0, 0, metrics.horizontalAdvance(shown) + 2 * pad, metrics.height() + pad);
    box.moveCenter(QPointF(noteArea.center().x(), noteArea.top() + pad + box.height() / 2));
    painter.setPen(QColor(150, 110, 0));
    painter.setBrush(QColor(255, 244, 200));
    painter.drawRoundedRect(box, pad, pad);
    painter.setPen(QColor(60, 45, 0));
    painter.drawText(box, Qt::AlignCenter, shown);
    painter.restore();
}

} // namespace resotron
