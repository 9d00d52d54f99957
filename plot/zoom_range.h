#pragma once

namespace resotron {

// The part of the plane a zoomed plot shows, in data units; it fills the
// plot's window as the whole data does unzoomed.
struct ZoomRange {
    double xMin = 0.0;
    double xMax = 0.0;
    double yMin = 0.0;
    double yMax = 0.0;
    bool operator==(const ZoomRange&) const = default;
};

// `factor` times closer (below 1: farther) about the point (x, y), which
// keeps its place in the window.
ZoomRange ZoomedAbout(const ZoomRange& window, double x, double y, double factor);
// Moved by (dx, dy) data units.
ZoomRange Panned(const ZoomRange& window, double dx, double dy);

} // namespace resotron
