#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/parameters.h"
#include "core/piecewise_motion.h"
#include "core/run_settings.h"

namespace resotron {

// One --change T:NAME=VALUE as given: the texts of its time and value, and
// the parameter NAME sets (a live one of the system's form).
struct ChangeText {
    std::string given; // T:NAME=VALUE, for the messages
    std::string time;
    double Parameters::*member = nullptr;
    std::string value;
};

// Reads the value of one --change for `system`; false with a usage error in
// `error` when it is no T:NAME=VALUE or NAME is no live value of the form.
bool ParseChangeText(std::string_view text, SystemType system, ChangeText& change, std::string& error);

// The changes as the run takes them: each time inside (0, total time), each
// value as the system's form would accept the whole set after it, applied
// in order of time on top of `parameters`. False with the one message to
// print when a time or a value is invalid.
bool ResolveChanges(const std::vector<ChangeText>& texts, const RunSettings& settings, const Parameters& parameters,
                    std::vector<ParameterChange>& changes, std::string& error);

} // namespace resotron
