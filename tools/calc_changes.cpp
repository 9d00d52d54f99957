/*
 * Turns --change options into timed parameter sets. ParseChangeText splits one T:NAME=VALUE text
 * and checks NAME against the chosen system. ResolveChanges then checks the times, orders the
 * changes by time and validates each one on top of the values left by those before it. Its output
 * is one complete Parameters set per change.
 */
#include "tools/calc_changes.h"

#include <QCoreApplication>

#include <algorithm>

#include "core/number_format.h"
#include "core/number_syntax.h"
#include "core/parameter_catalogue.h"
#include "core/parameter_table.h"
#include "tools/calc_options.h"
#include "translations/interface_language.h"

namespace resotron {

namespace {

// "--frequency, --force, --friction, --damper-friction": the names a change
// may set, as the catalogue orders them.
std::string LiveOptionNames()
{
    // Entries pass through only when IsLiveParameter holds; every name after the first is preceded
    // by ", ".
    std::string names;
    for (const ParameterEntry& entry : ParameterCatalogue())
        if (IsLiveParameter(entry.member))
            names += (names.empty() ? "" : ", ") + std::string(entry.option);
    return names;
}

} // namespace

bool ParseChangeText(std::string_view text, SystemType system, ChangeText& change, std::string& error)
{
    const std::size_t colon = text.find(':');
    // The '=' is looked for only after the colon; with no colon, npos carries over, so one test
    // rejects both forms. For "20:frequency=1.4": colon 2, equals 12, name "frequency", time "20",
    // value "1.4".
    const std::size_t equals = colon == std::string_view::npos ? colon : text.find('=', colon + 1);
    if (equals == std::string_view::npos) {
        error = CalcText(QT_TRANSLATE_NOOP("Calc", "--change «%1»: нужен вид T:ИМЯ=ЗНАЧЕНИЕ, например 20:frequency=1.4"),
                         {std::string(text)});
        return false;
    }
    const std::string name(text.substr(colon + 1, equals - colon - 1));
    const ParameterEntry* entry = ParameterByOption(name);
    if (!entry || !IsLiveParameter(entry->member)) {
        error = CalcText(QT_TRANSLATE_NOOP("Calc", "--change «%1»: по ходу движения меняются только %2"),
                         {std::string(text), LiveOptionNames()});
        return false;
    }
    // A null rule means the system's form has no field for this member.
    if (!FieldRuleOf(system, entry->member)) {
        error = CalcText(QT_TRANSLATE_NOOP("Calc", "--change «%1»: у системы %2 нет ключа --%3"),
                         {std::string(text), std::to_string(static_cast<int>(system)), name});
        return false;
    }
    // The time and value stay as text; ResolveChanges checks them once the run settings are known.
    change.given = std::string(text);
    change.time = std::string(text.substr(0, colon));
    change.member = entry->member;
    change.value = std::string(text.substr(equals + 1));
    return true;
}

bool ResolveChanges(const std::vector<ChangeText>& texts, const RunSettings& settings, const Parameters& parameters,
                    std::vector<ParameterChange>& changes, std::string& error)
{
    struct Timed {
        double time;
        const ChangeText* text;
    };
    std::vector<Timed> timed;
    for (const ChangeText& change : texts) {
        // Text that is not a valid number becomes 0, so the range test below rejects it along with
        // times outside (0, totalTime). The negated form also rejects NaN.
        const double t = IsValidNumber(change.time) ? FieldValue(change.time) : 0.0;
        if (!(t > 0.0 && t < settings.totalTime)) {
            error = CalcText(QT_TRANSLATE_NOOP("Calc", "--change «%1»: время изменения должно быть больше 0 и меньше %2"),
                             {change.given, ExactNumber(settings.totalTime)});
            return false;
        }
        timed.push_back({t, &change});
    }
    // The stable sort keeps command-line order among equal times, so of two changes at one time
    // the later one given is applied on top of the earlier one.
    std::stable_sort(timed.begin(), timed.end(), [](const Timed& a, const Timed& b) { return a.time < b.time; });

    // Each change is checked as the form checks the whole set it leaves.
    Parameters current = parameters;
    changes.clear();
    for (const Timed& t : timed) {
        // Each member reads as the exact text of its current value, except the changed one, which
        // reads the given text. The whole set is validated as the form would validate it.
        // `current` is the target, so the set carries on into the next change.
        const ValidationResult validation = ValidateAndStore(
            settings.system,
            [&](double Parameters::*member) {
                return member == t.text->member ? t.text->value : ExactNumber(current.*member);
            },
            current);
        if (!validation.ok) {
            error = CalcText(QT_TRANSLATE_NOOP("Calc", "--change «%1»: %2"),
                             {t.text->given, validation.problem.Text(TranslatedText)});
            return false;
        }
        // Each entry holds the full parameter set in force from that time on, not just the changed
        // value.
        changes.push_back({t.time, current});
    }
    return true;
}

} // namespace resotron
