/*
 * Zooms a view window about a point and pans it by a data offset; each returns a changed copy and
 * leaves the given window as it was.
 */
#include "view_window.h"

namespace {

void ZoomRange(double& lo, double& hi, double about, double factor)
{
    lo = about + (lo - about) / factor;
    hi = about + (hi - about) / factor;
}

}  // namespace

ViewWindow ZoomedAbout(const ViewWindow& window, double x, double y, double factor)
{
    ViewWindow w = window;
    ZoomRange(w.xMin, w.xMax, x, factor);
    ZoomRange(w.yMin, w.yMax, y, factor);
    return w;
}

ViewWindow Panned(const ViewWindow& window, double dx, double dy)
{
    return {window.xMin + dx, window.xMax + dx, window.yMin + dy, window.yMax + dy};
}
