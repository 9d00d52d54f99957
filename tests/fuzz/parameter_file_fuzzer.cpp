// Random and mutated parameter files: one message and nothing taken, or a
// whole set that every form rule accepts and that saves and reads back the
// same, with its hand-taken points.
#include <QByteArray>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/hand_curve.h"
#include "core/oscillator.h"
#include "core/parameter_catalogue.h"
#include "core/parameter_table.h"
#include "core/system_table.h"
#include "files/parameter_file.h"
#include "files/run_choices.h"
#include "tests/fuzz/fuzz_check.h"

using namespace resotron;

namespace {

// Compares bit patterns, so a NaN equals a NaN with the same bits and 0.0 differs from -0.0,
// unlike ==.
bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A set that no file could give, so that any value a load leaves in place
// shows where it came from.
ParameterSet Current()
{
    ParameterSet set;
    // Twelve distinct negative values, so a value a load leaves in place can be traced to its own
    // slot.
    set.parameters = {-11, -12, -13, -14, -15, -16, -17, -18, -19, -20, -21, -22};
    set.settings = {SystemType::Damped, 0.1, 77, DiagramKind::Phase};
    return set;
}

// True when the system's form has a field for this member; members off the form must keep their
// current values after a load.
bool OnForm(SystemType system, double Parameters::*member)
{
    for (const FieldRule& field : FormFields(system))
        if (field.member == member)
            return true;
    return false;
}

// Checks a loaded set against menus, form and theory: system, step, total time and diagram must be
// offered ones, the form must accept and read back every value bit for bit, values off the form
// must be the current ones, and each point must be finite and carry the theory its own values
// give.
void CheckLoaded(const ParameterSet& set, const ParameterSet& current)
{
    const SystemType system = set.settings.system;
    const SystemDescription& description = Describe(system);
    Require(description.type != SystemType::None, "a loaded set names one of the five systems");
    Require(IsOfferedStep(set.settings.step), "the step is one the menu offers");
    Require(IsOfferedTotalTime(set.settings.totalTime), "the total time is one the dialog offers");
    // A system with no diagram list must leave the current diagram in place; otherwise the loaded
    // diagram must be one it offers.
    Require(description.diagrams.empty() ? set.settings.diagram == current.settings.diagram
                                         : description.Offers(set.settings.diagram),
            "the diagram is the system's, or left as it was");

    // The form, given the loaded values as texts, takes them all as they are.
    Parameters viaForm = current.parameters;
    const ValidationResult result = ValidateAndStore(
        system,
        [&set](double Parameters::*member) {
            char text[40];
            // %.17g prints enough digits for any double to read back to the same bits, which the
            // bit comparison with viaForm below relies on.
            std::snprintf(text, sizeof text, "%.17g", set.parameters.*member);
            return std::string(text);
        },
        viaForm);
    Require(result.ok, "every loaded value passes the form's checks");

    for (const ParameterEntry& named : ParameterCatalogue()) {
        const auto member = named.member;
        Require(SameBits(viaForm.*member, set.parameters.*member), "the form reads each value back exactly");
        if (!OnForm(system, member))
            Require(SameBits(set.parameters.*member, current.parameters.*member), "values of other forms stay");
    }

    // Free and Damped systems must load with no points.
    Require(set.points.empty() || (system != SystemType::Free && system != SystemType::Damped),
            "only a driven system has points");
    const Oscillator oscillator = DescribeOscillator(set.parameters, system);
    for (const LivePoint& point : set.points) {
        Require(std::isfinite(point.frequency) && point.frequency > 0.0, "a point's ω is finite and positive");
        Require(std::isfinite(point.amplitude) && point.amplitude >= 0.0, "a point's A is finite and not negative");
        Require(std::isfinite(point.phaseLag), "a point's φ is finite");
        Require(std::isfinite(point.time) && point.time >= 0.0, "a point's time is finite and not negative");
        LivePoint theory = point;
        // Recomputes the point's theory from the loaded parameters; the stored theory must match
        // it bit for bit.
        FillPointTheory(theory, oscillator);
        Require(SameBits(theory.theoryAmplitude, point.theoryAmplitude) &&
                    SameBits(theory.theoryPhaseLag, point.theoryPhaseLag),
                "a point's theory is the loaded values' own");
    }
}

// Equal when both lists have the same length and each pair agrees bit for bit in frequency,
// amplitude, phase lag, time and theory amplitude, and exactly in settled.
bool SamePoints(const std::vector<LivePoint>& a, const std::vector<LivePoint>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!SameBits(a[i].frequency, b[i].frequency) || !SameBits(a[i].amplitude, b[i].amplitude) ||
            !SameBits(a[i].phaseLag, b[i].phaseLag) || !SameBits(a[i].time, b[i].time) ||
            a[i].settled != b[i].settled || !SameBits(a[i].theoryAmplitude, b[i].theoryAmplitude))
            return false;
    return true;
}

} // namespace

// Decodes over a marked current set: a refusal must carry one short message, and a load must pass
// CheckLoaded and come back unchanged after an encode and a second decode.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const ParameterSet current = Current();
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const ParameterFileLoad load = DecodeParameterFile(bytes, current);
    if (!load.set) {
        Require(!load.message.isEmpty(), "a refused file has its message");
        Require(!load.message.contains(QLatin1Char('\n')) && load.message.size() < 300, "one message, one short line");
        return 0;
    }
    Require(load.message.isEmpty(), "a loaded file has no message");
    CheckLoaded(*load.set, current);

    // Decoding again over the same current set means values the file leaves out are filled from
    // the same source both times.
    const ParameterFileLoad again = DecodeParameterFile(EncodeParameterFile(*load.set), current);
    Require(again.set.has_value() && again.set->parameters == load.set->parameters &&
                again.set->settings == load.set->settings && SamePoints(again.set->points, load.set->points),
            "a loaded set saves and reads back the same");
    return 0;
}
