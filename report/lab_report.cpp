#include "report/lab_report.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include "core/system_table.h"
#include "report/report_layout.h"

namespace resotron {

bool PaintLabReport(QPagedPaintDevice& device, const LabReport& report)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    LayOutLabReport(painter, QSizeF(device.width(), device.height()), [&device] { device.newPage(); }, report);
    return painter.end();
}

std::optional<QString> WritePdfReport(const QString& path, const LabReport& report)
{
    const QString failed = LabReport::tr("Отчёт «%1» не записан: ").arg(QFileInfo(path).fileName());
    QFileInfo folder(QFileInfo(path).absolutePath());
    if (!folder.isDir() || !folder.isWritable())
        return failed + LabReport::tr("папка «%1» недоступна для записи.").arg(folder.filePath());
    QPdfWriter writer(path);
    writer.setTitle(LabReport::tr("Отчёт: ") + QCoreApplication::translate("Systems", Describe(report.settings.system).name));
    writer.setCreator(QStringLiteral("Resotron"));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 15, 15, 12),
                                     QPageLayout::Millimeter));
    if (!PaintLabReport(writer, report))
        return failed + LabReport::tr("файл не удаётся создать.");
    return std::nullopt;
}

} // namespace resotron
