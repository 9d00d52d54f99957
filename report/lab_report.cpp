/*
 * Paints a LabReport onto any paged device through LayOutLabReport. It also writes the report as
 * an A4 portrait PDF, through a QPdfWriter over the file that WriteWholeFile hands in, and turns a
 * failure reason into a translated message.
 */
#include "report/lab_report.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include "core/system_table.h"
#include "files/file_access.h"
#include "report/report_layout.h"

namespace resotron {

bool PaintLabReport(QPagedPaintDevice& device, const LabReport& report)
{
    QPainter painter;
    // A device that cannot be painted on gets no layout at all.
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    // The layout calls back here to start each new page, so it never needs the device itself.
    LayOutLabReport(painter, QSizeF(device.width(), device.height()), [&device] { device.newPage(); }, report);
    return painter.end();
}

std::optional<QString> WritePdfReport(const QString& path, const LabReport& report)
{
    const std::optional<QString> reason = WriteWholeFile(path, [&report](QIODevice& file) {
        QPdfWriter writer(&file);
        writer.setTitle(LabReport::tr("Отчёт: ") +
                        QCoreApplication::translate("Systems", Describe(report.settings.system).name));
        writer.setCreator(QStringLiteral("Resotron"));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 15, 15, 12),
                                         QPageLayout::Millimeter));
        return PaintLabReport(writer, report);
    });
    // The message names only the file, not its directory.
    if (reason)
        return LabReport::tr("Отчёт «%1» не записан: %2.").arg(ShownFromFile(QFileInfo(path).fileName()), *reason);
    return std::nullopt;
}

} // namespace resotron
