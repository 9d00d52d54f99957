#pragma once

#include <QSizeF>
#include <functional>

#include "report/lab_report.h"

class QPainter;

namespace resotron {

// Lays the report out with `painter` on pages of `pageSize` in the
// painter's units (the printable area of a page, its top left at the
// origin); `newPage` moves the painter's device on to a blank page. Sizes
// follow the device's resolution, so a PDF, a printer and an image lay out
// alike. Returns the number of pages used.
int LayOutLabReport(QPainter& painter, const QSizeF& pageSize, const std::function<void()>& newPage,
                    const LabReport& report);

} // namespace resotron
