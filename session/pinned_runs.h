#pragma once

#include <QObject>
#include <memory>
#include <vector>

#include "core/parameters.h"
#include "core/run_result.h"

namespace resotron {

// An earlier run kept beside the current one, with what it was computed from.
struct PinnedRun {
    std::shared_ptr<const RunResult> run;
    Parameters parameters;
};

// The runs the student pinned to compare with later ones, oldest first.
class PinnedRuns : public QObject {
    Q_OBJECT
public:
    static constexpr int kMostPins = 6;

    using QObject::QObject;

    // False, with nothing changed, without a run, for a run pinned already,
    // or with every place taken.
    bool Pin(std::shared_ptr<const RunResult> run, const Parameters& parameters);
    bool CanPin(const std::shared_ptr<const RunResult>& run) const;
    void Clear();
    const std::vector<PinnedRun>& All() const { return m_pins; }

signals:
    void changed();

private:
    std::vector<PinnedRun> m_pins;
};

} // namespace resotron
