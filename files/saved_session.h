#pragma once

#include <QSettings>

#include "core/parameters.h"
#include "core/run_settings.h"

namespace resotron {

// What the program remembers between starts besides its window: the system,
// the entered values, step, time, diagram and playback speed. The window's
// geometry, bars and style are the shell's own (QMainWindow::saveGeometry
// and saveState) under the keys below.

namespace settings_keys {
inline constexpr const char* kWindowGeometry = "window/geometry";
inline constexpr const char* kWindowState = "window/state";
inline constexpr const char* kInterfaceStyle = "window/style";
} // namespace settings_keys

struct SavedSession {
    Parameters parameters;
    RunSettings settings;
    // The playback speed's number in the session layer's enumeration.
    int playbackSpeed = 0;
};

void WriteSavedSession(QSettings& store, const SavedSession& session);

// The remembered session; whatever is missing, of the wrong type or out of
// range (a damaged or hand-edited file) is taken from `defaults`, value by
// value. The values pass the remembered system's form, its zero check
// included; a value the form refuses is replaced by its default. The speed
// must lie in 0 … speedCount − 1.
SavedSession ReadSavedSession(const QSettings& store, const SavedSession& defaults, int speedCount);

} // namespace resotron
