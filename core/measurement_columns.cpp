/*
 * Reads what a measured column's header says and decides which time column each data column
 * belongs to. ReadColumnName peels the header in a fixed order: a leading data-set prefix before
 * ": ", then a trailing run tag, then a unit in the last brackets, and what remains is the
 * quantity. NamesTime and RadianFactor judge that parsed name. PairWithTimes uses each column's
 * run number to find its time column.
 */
#include "core/measurement_columns.h"

#include <algorithm>
#include <cctype>
#include <numbers>

namespace resotron {

namespace {

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string LowerAscii(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + ('a' - 'A'));
    return lower;
}

// "Run 2" or "Run #2" as a whole: the run's number, else 0.
int RunNumber(std::string_view text)
{
    text = Trimmed(text);
    // At least one character must follow "run". For example, "Run #2" trims to "#2", drops the '#'
    // and reads 2.
    if (text.size() < 4 || LowerAscii(text.substr(0, 3)) != "run")
        return 0;
    text = Trimmed(text.substr(3));
    if (!text.empty() && text.front() == '#')
        text = Trimmed(text.substr(1));
    // At most six digits, so std::stoi cannot overflow an int.
    if (text.empty() || text.size() > 6 || !std::all_of(text.begin(), text.end(), IsDigit))
        return 0;
    return std::stoi(std::string(text));
}

} // namespace

ColumnName ReadColumnName(std::string_view header)
{
    ColumnName name;
    std::string_view rest = Trimmed(header);
    // Logger Pro names the data set first: "Run 1: Time (s)", "Latest: Time (s)".
    if (const std::size_t colon = rest.find(": "); colon != std::string_view::npos && colon <= 16) {
        name.run = RunNumber(rest.substr(0, colon));
        rest = Trimmed(rest.substr(colon + 2));
    }
    // "Run #3", "Run 3", "run#3" at the end.
    std::size_t digits = rest.size();
    // Counts back over the trailing digits; digits marks where they begin.
    while (digits > 0 && IsDigit(rest[digits - 1]))
        --digits;
    if (digits < rest.size() && rest.size() - digits <= 6) {
        std::string_view before = Trimmed(rest.substr(0, digits));
        if (!before.empty() && before.back() == '#')
            before = Trimmed(before.substr(0, before.size() - 1));
        // "run" must stand alone, at the start or after whitespace. "Angle (rad) Run #3" gives run
        // 3 and leaves "Angle (rad)" for the unit step below.
        if (before.size() >= 3 && LowerAscii(before.substr(before.size() - 3)) == "run" &&
            (before.size() == 3 || std::isspace(static_cast<unsigned char>(before[before.size() - 4])))) {
            name.run = std::stoi(std::string(rest.substr(digits)));
            rest = Trimmed(before.substr(0, before.size() - 3));
        }
    }
    // The unit in the last brackets, round or square.
    if (!rest.empty() && (rest.back() == ')' || rest.back() == ']')) {
        const char open = rest.back() == ')' ? '(' : '[';
        const std::size_t at = rest.rfind(open);
        if (at != std::string_view::npos) {
            name.unit = std::string(Trimmed(rest.substr(at + 1, rest.size() - at - 2)));
            rest = Trimmed(rest.substr(0, at));
        }
    }
    name.quantity = std::string(rest);
    return name;
}

bool NamesTime(const ColumnName& name)
{
    const std::string lower = LowerAscii(name.quantity);
    // LowerAscii folds only ASCII letters, so the Cyrillic spellings are listed with and without
    // the capital.
    return lower == "time" || lower == "zeit" || lower == "t" || lower == "время" || lower == "Время";
}

double RadianFactor(const ColumnName& name)
{
    const std::string unit = LowerAscii(name.unit);
    if (unit == "hz" || unit == "гц" || unit == "Гц" || unit == "1/s" || unit == "s^-1")
        return 2.0 * std::numbers::pi;
    if (unit == "deg" || unit == "°" || unit == "degrees" || unit == "град" || unit == "градусы")
        return std::numbers::pi / 180.0;
    return 1.0;
}

std::vector<int> PairWithTimes(const std::vector<ColumnName>& names, const std::vector<bool>& isTime)
{
    std::vector<int> pairs(names.size(), -1);
    int lastTime = -1;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (isTime[i]) {
            lastTime = static_cast<int>(i);
            continue;
        }
        pairs[i] = lastTime;
        // A column with a run takes the first time column of that run anywhere, even to its right,
        // and keeps the nearest left one when no run matches.
        if (names[i].run == 0)
            continue;
        for (std::size_t j = 0; j < names.size(); ++j)
            if (isTime[j] && names[j].run == names[i].run) {
                pairs[i] = static_cast<int>(j);
                break;
            }
    }
    return pairs;
}

} // namespace resotron
