/*
 * Holds the single table of the twelve entered values and each system's form rows, and builds
 * names, ranges and error messages from them. A form row either points into the catalogue or
 * overrides its name, gender, symbol or range; Resolve merges the two, and the message builders
 * read the merged row. All tables are constexpr arrays, and every span and pointer handed out
 * refers to them, so they stay valid for the whole run.
 */
#include "core/parameter_catalogue.h"

#include <charconv>

#include "core/translatable.h"

namespace resotron {

namespace {

using enum Gender;
using enum ParameterGroup;

// Shared by mass, force amplitude, drive frequency and damper mass, so a change here moves all
// four limits at once.
constexpr ValueRange kMassRange{0.1, 50};
constexpr ValueRange kSpringRange{0.01, 10};
// Its negative minimum is what makes RangeText and RangeProblem put signs on both ends, "-50 ...
// +50".
constexpr ValueRange kStartRange{-50, 50};

// The Russian texts of the context kParameterTextContext.
constexpr ParameterEntry kCatalogue[] = {
    {&Parameters::mass, "mass", "mass", "m",
     TRANSLATABLE("Parameters", "Масса груза"), TRANSLATABLE("Parameters", "кг"),
     TRANSLATABLE("Parameters", "Масса груза"), Feminine, kMassRange, Load},
    {&Parameters::stiffness, "stiffness", "stiffness", "k",
     TRANSLATABLE("Parameters", "Жесткость пружины"), TRANSLATABLE("Parameters", "Н/м"),
     TRANSLATABLE("Parameters", "Жесткость пружины"), Feminine, kSpringRange, Load},
    {&Parameters::friction, "friction", "friction", "c",
     TRANSLATABLE("Parameters", "Коэффициент трения"), TRANSLATABLE("Parameters", "Н·с/м"),
     TRANSLATABLE("Parameters", "Коэффициент трения"), Masculine, kSpringRange, Load},
    {&Parameters::initialPosition, "x0", "initialPosition", "x₀",
     TRANSLATABLE("Parameters", "Начальное положение"), TRANSLATABLE("Parameters", "м"),
     TRANSLATABLE("Parameters", "Начальное положение груза"), Neuter, kStartRange, Load},
    {&Parameters::initialVelocity, "v0", "initialVelocity", "v₀",
     TRANSLATABLE("Parameters", "Начальная скорость"), TRANSLATABLE("Parameters", "м/с"),
     TRANSLATABLE("Parameters", "Начальная скорость груза"), Feminine, kStartRange, Load},
    {&Parameters::forceAmplitude, "force", "forceAmplitude", "F₀",
     TRANSLATABLE("Parameters", "Внешняя сила"), TRANSLATABLE("Parameters", "Н"),
     TRANSLATABLE("Parameters", "Внешняя сила"), Feminine, kMassRange, Load},
    {&Parameters::driveFrequency, "frequency", "driveFrequency", "ω",
     TRANSLATABLE("Parameters", "Частота воздействия"), TRANSLATABLE("Parameters", "рад/с"),
     TRANSLATABLE("Parameters", "Частота воздействия"), Feminine, kMassRange, Load},
    {&Parameters::damperMass, "damper-mass", "damperMass", "m₂",
     TRANSLATABLE("Parameters", "Масса демпфера"), TRANSLATABLE("Parameters", "кг"),
     TRANSLATABLE("Parameters", "Масса демпфера"), Feminine, kMassRange, Damper},
    {&Parameters::damperStiffness, "damper-stiffness", "damperStiffness", "k₂",
     TRANSLATABLE("Parameters", "Жесткость пружины"), TRANSLATABLE("Parameters", "Н/м"),
     TRANSLATABLE("Parameters", "Жесткость пружины демпфера"), Feminine, kSpringRange, Damper},
    // The damper may have no friction of its own: the undamped absorber.
    {&Parameters::damperFriction, "damper-friction", "damperFriction", "c₂",
     TRANSLATABLE("Parameters", "Коэффициент трения"), TRANSLATABLE("Parameters", "Н·с/м"),
     TRANSLATABLE("Parameters", "Коэффициент трения пружины демпфера"), Masculine, {0, 10}, Damper},
    {&Parameters::damperInitialPosition, "damper-x0", "damperInitialPosition", "y₀",
     TRANSLATABLE("Parameters", "Начальное положение"), TRANSLATABLE("Parameters", "м"),
     TRANSLATABLE("Parameters", "Начальное положение демпфера"), Neuter, kStartRange, Damper},
    // v₂₀: the damper's velocity is v₂ in its equations.
    {&Parameters::damperInitialVelocity, "damper-v0", "damperInitialVelocity", "v₂₀",
     TRANSLATABLE("Parameters", "Начальная скорость"), TRANSLATABLE("Parameters", "м/с"),
     TRANSLATABLE("Parameters", "Начальная скорость демпфера"), Feminine, kStartRange, Damper},
};

// Messages by gender of the name: %1 the name, %2 and %3 the ends of the range.
constexpr const char* kSyntaxTemplates[] = {TRANSLATABLE("Parameters", "Неверно задан %1"),
                                            TRANSLATABLE("Parameters", "Неверно задана %1"),
                                            TRANSLATABLE("Parameters", "Неверно задано %1")};
// Like the syntax templates above, indexed by static_cast<int>(Gender), so the three entries must
// stay in the enum's order Masculine, Feminine, Neuter.
constexpr const char* kRangeTemplates[] = {TRANSLATABLE("Parameters", "%1 должен быть в диапазоне %2 ... %3"),
                                           TRANSLATABLE("Parameters", "%1 должна быть в диапазоне %2 ... %3"),
                                           TRANSLATABLE("Parameters", "%1 должно быть в диапазоне %2 ... %3")};

// A driven load's spring may not be too weak: its resonance would lie below
// the lowest drive frequency.
constexpr ValueRange kDrivenSpringRange{0.1, 10};

// A row that overrides nothing: null name, symbol and range, so Resolve takes all of them from the
// catalogue entry.
constexpr SystemRow Row(double Parameters::*member) { return {member}; }
// Its null member is what IsZeroCheck tests and what Build turns into the position-and-velocity
// check.
constexpr SystemRow kZeroCheck{nullptr};

// The zero check comes after both starting values, so a badly typed or out-of-range x₀ or v₀ is
// reported before the "both are 0" warning.
constexpr SystemRow kFree[]{Row(&Parameters::mass), Row(&Parameters::stiffness), Row(&Parameters::initialPosition),
                            Row(&Parameters::initialVelocity), kZeroCheck};
// Friction is checked last, after the zero check, although the catalogue lists it third.
constexpr SystemRow kDamped[]{Row(&Parameters::mass),          Row(&Parameters::stiffness),
                              Row(&Parameters::initialPosition), Row(&Parameters::initialVelocity),
                              kZeroCheck,                       Row(&Parameters::friction)};
// A driven load may start at rest: the drive alone sets it going, the
// classic resonance experiment.
constexpr SystemRow kDriven[]{Row(&Parameters::mass),
                              {&Parameters::stiffness, nullptr, Feminine, nullptr, &kDrivenSpringRange},
                              Row(&Parameters::initialPosition),
                              Row(&Parameters::initialVelocity),
                              Row(&Parameters::forceAmplitude),
                              Row(&Parameters::driveFrequency)};
// No zero check, as in kDriven: the drive moves a load that starts at rest.
constexpr SystemRow kDrivenDamped[]{Row(&Parameters::mass),           Row(&Parameters::stiffness),
                                    Row(&Parameters::friction),       Row(&Parameters::initialPosition),
                                    Row(&Parameters::initialVelocity), Row(&Parameters::forceAmplitude),
                                    Row(&Parameters::driveFrequency)};
// Two masses: the load's values are told apart from the damper's.
constexpr SystemRow kDamper[]{
    {&Parameters::mass, nullptr, Feminine, "m₁"},
    {&Parameters::stiffness, TRANSLATABLE("Parameters", "Жесткость пружины груза"), Feminine, "k₁"},
    {&Parameters::friction, TRANSLATABLE("Parameters", "Коэффициент трения пружины груза"), Masculine, "c₁"},
    Row(&Parameters::initialPosition),
    Row(&Parameters::initialVelocity),
    Row(&Parameters::forceAmplitude),
    Row(&Parameters::driveFrequency),
    Row(&Parameters::damperMass),
    Row(&Parameters::damperStiffness),
    Row(&Parameters::damperInitialPosition),
    Row(&Parameters::damperInitialVelocity),
    Row(&Parameters::damperFriction)};

// The shortest digits that read back as the value, never with an exponent.
std::string Number(double value, bool sign)
{
    // Fixed notation of a double can run to a few hundred characters (about 309 digits for the
    // largest, over 320 for the smallest subnormal), so the buffer holds any value.
    char buffer[400];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    // On failure the text is "?", so a message is still built.
    const std::string text = ec == std::errc() ? std::string(buffer, end) : std::string("?");
    // Only a positive value gets the plus: Number(50, true) gives "+50", Number(-50, true) "-50",
    // Number(0, true) "0".
    return sign && value > 0 ? "+" + text : text;
}

} // namespace

std::span<const ParameterEntry> ParameterCatalogue() { return kCatalogue; }

// Linear search over the twelve entries; a null member, such as the zero check's, matches none and
// gives null.
const ParameterEntry* FindParameter(double Parameters::*member)
{
    for (const ParameterEntry& entry : kCatalogue)
        if (member && entry.member == member)
            return &entry;
    return nullptr;
}

// Exact, case-sensitive match against the fileKey field; the option lookup below works the same
// way.
const ParameterEntry* ParameterByFileKey(std::string_view key)
{
    for (const ParameterEntry& entry : kCatalogue)
        if (key == entry.fileKey)
            return &entry;
    return nullptr;
}

const ParameterEntry* ParameterByOption(std::string_view option)
{
    for (const ParameterEntry& entry : kCatalogue)
        if (option == entry.option)
            return &entry;
    return nullptr;
}

bool IsLiveParameter(double Parameters::*member)
{
    // A fixed list of four members, independent of the catalogue table.
    return member == &Parameters::driveFrequency || member == &Parameters::forceAmplitude ||
           member == &Parameters::friction || member == &Parameters::damperFriction;
}

std::span<const SystemRow> SystemRows(SystemType system)
{
    switch (system) {
    case SystemType::None: return {};
    case SystemType::Free: return kFree;
    case SystemType::Damped: return kDamped;
    case SystemType::Driven: return kDriven;
    case SystemType::DrivenDamped: return kDrivenDamped;
    case SystemType::DynamicDamper: return kDamper;
    }
    // An enum value outside the listed cases gets an empty row list, as None does.
    return {};
}

// The gender follows the name: a row's gender is used only together with its own name. For
// example, kDamper's first row gives the symbol "m₁" but no name, so the name and Feminine come
// from the catalogue.
ResolvedRow Resolve(const SystemRow& row)
{
    const ParameterEntry* entry = FindParameter(row.member);
    // A member that is not in the catalogue gets an empty name, the symbol "?" and the range {0,
    // 0}.
    if (!entry)
        return {nullptr, "", Gender::Feminine, "?", {0, 0}};
    return {entry, row.name ? row.name : entry->name, row.name ? row.gender : entry->gender,
            row.symbol ? row.symbol : entry->symbol, row.range ? *row.range : entry->range};
}

std::string RangeText(const ValueRange& range)
{
    // The sign choice rests on the minimum alone: {0.1, 50} gives "0.1 ... 50" and {-50, 50} gives
    // "-50 ... +50".
    const bool signs = range.minimum < 0;
    return Number(range.minimum, signs) + " ... " + Number(range.maximum, signs);
}

Message SyntaxProblem(const ResolvedRow& row)
{
    // The template is chosen by the row's gender so that the verb agrees with the name, which is
    // the only argument.
    return {kParameterTextContext,
            kSyntaxTemplates[static_cast<int>(row.gender)],
            {{row.name, kParameterTextContext, true}}};
}

Message RangeProblem(const ResolvedRow& row)
{
    // The same sign rule as RangeText; the two ends are passed as ready-made number texts rather
    // than as translatable texts.
    const bool signs = row.range.minimum < 0;
    return {kParameterTextContext,
            kRangeTemplates[static_cast<int>(row.gender)],
            {{row.name, kParameterTextContext}, {Number(row.range.minimum, signs)}, {Number(row.range.maximum, signs)}}};
}

// These two are the untranslated texts unless a lookup is given; Build stores such texts as the
// form's messages.
std::string SyntaxMessage(const ResolvedRow& row, const TextLookup& lookup) { return SyntaxProblem(row).Text(lookup); }

std::string RangeMessage(const ResolvedRow& row, const TextLookup& lookup) { return RangeProblem(row).Text(lookup); }

} // namespace resotron
