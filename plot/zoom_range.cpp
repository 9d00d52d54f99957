/*
 * Zooms a ZoomRange about a point, one axis at a time, and pans it; both work on a copy of the
 * given range.
 */
#include "plot/zoom_range.h"

namespace resotron {

namespace {

void ScaleAbout(double& lo, double& hi, double about, double factor)
{
    // E.g. lo 0, hi 10, about 5, factor 2 gives lo 2.5, hi 7.5; factor 0.5 gives −5 and 15.
    lo = about + (lo - about) / factor;
    hi = about + (hi - about) / factor;
}

}  // namespace

ZoomRange ZoomedAbout(const ZoomRange& window, double x, double y, double factor)
{
    ZoomRange w = window;
    ScaleAbout(w.xMin, w.xMax, x, factor);
    ScaleAbout(w.yMin, w.yMax, y, factor);
    return w;
}

ZoomRange Panned(const ZoomRange& window, double dx, double dy)
{
    return {window.xMin + dx, window.xMax + dx, window.yMin + dy, window.yMax + dy};
}

} // namespace resotron
