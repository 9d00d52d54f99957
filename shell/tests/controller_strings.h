#pragma once

// How QCOMPARE prints the run controller's values when they differ.
#include <QByteArray>

#include "run_controller.h"
#include "system_type.h"

inline char* toString(RunState state)
{
    switch (state) {
    case RunState::NoSystem:
        return qstrdup("NoSystem");
    case RunState::Idle:
        return qstrdup("Idle");
    case RunState::Playing:
        return qstrdup("Playing");
    }
    return qstrdup("?");
}

inline char* toString(SystemType system) { return qstrdup(QByteArray("system ") + QByteArray::number(int(system))); }

inline char* toString(DiagramKind kind) { return qstrdup(QByteArray("diagram ") + QByteArray::number(int(kind))); }
