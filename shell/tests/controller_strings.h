/*
 * Each overload returns a qstrdup copy, which QtTest frees after printing.
 */
#pragma once

// How QCOMPARE prints the run controller's values when they differ.
#include <QByteArray>

#include "core/system_type.h"
#include "session/run_controller.h"

namespace resotron {

inline char* toString(RunState state)
{
    switch (state) {
    case RunState::NoSystem:
        return qstrdup("NoSystem");
    case RunState::Idle:
        return qstrdup("Idle");
    case RunState::Playing:
        return qstrdup("Playing");
    case RunState::Paused:
        return qstrdup("Paused");
    }
    // A value outside the four named states prints as "?".
    return qstrdup("?");
}

// These enums print as a label followed by their underlying integer, not by name.
inline char* toString(PlaybackSpeed speed) { return qstrdup(QByteArray("speed ") + QByteArray::number(int(speed))); }

inline char* toString(SystemType system) { return qstrdup(QByteArray("system ") + QByteArray::number(int(system))); }

inline char* toString(DiagramKind kind) { return qstrdup(QByteArray("diagram ") + QByteArray::number(int(kind))); }

} // namespace resotron
