#include "parameter_catalogue.h"

#include <charconv>

namespace {

using enum Gender;
using enum ParameterGroup;

constexpr ValueRange kMassRange{0.1, 50};
constexpr ValueRange kSpringRange{0.01, 10};
constexpr ValueRange kStartRange{-50, 50};

// The Russian texts of the context kParameterTextContext.
constexpr ParameterEntry kCatalogue[] = {
    {&Parameters::mass, "mass", "mass", "m", "Масса груза", "кг", "Масса груза", Feminine, kMassRange, Load},
    {&Parameters::stiffness, "stiffness", "stiffness", "k", "Жесткость пружины", "Н/м", "Жесткость пружины", Feminine,
     kSpringRange, Load},
    {&Parameters::friction, "friction", "friction", "c", "Коэффициент трения", "Н·с/м", "Коэффициент трения",
     Masculine, kSpringRange, Load},
    {&Parameters::initialPosition, "x0", "initialPosition", "x₀", "Начальное положение", "м",
     "Начальное положение груза", Neuter, kStartRange, Load},
    {&Parameters::initialVelocity, "v0", "initialVelocity", "v₀", "Начальная скорость", "м/с",
     "Начальная скорость груза", Feminine, kStartRange, Load},
    {&Parameters::forceAmplitude, "force", "forceAmplitude", "F₀", "Внешняя сила", "Н", "Внешняя сила", Feminine,
     kMassRange, Load},
    {&Parameters::driveFrequency, "frequency", "driveFrequency", "ω", "Частота воздействия", "рад/с",
     "Частота воздействия", Feminine, kMassRange, Load},
    {&Parameters::damperMass, "damper-mass", "damperMass", "m₂", "Масса демпфера", "кг", "Масса демпфера", Feminine,
     kMassRange, Damper},
    {&Parameters::damperStiffness, "damper-stiffness", "damperStiffness", "k₂", "Жесткость пружины", "Н/м",
     "Жесткость пружины демпфера", Feminine, kSpringRange, Damper},
    // The damper may have no friction of its own: the undamped absorber.
    {&Parameters::damperFriction, "damper-friction", "damperFriction", "c₂", "Коэффициент трения", "Н·с/м",
     "Коэффициент трения пружины демпфера", Masculine, {0, 10}, Damper},
    {&Parameters::damperInitialPosition, "damper-x0", "damperInitialPosition", "y₀", "Начальное положение", "м",
     "Начальное положение демпфера", Neuter, kStartRange, Damper},
    // v₂₀: the damper's velocity is v₂ in its equations.
    {&Parameters::damperInitialVelocity, "damper-v0", "damperInitialVelocity", "v₂₀", "Начальная скорость", "м/с",
     "Начальная скорость демпфера", Feminine, kStartRange, Damper},
};

// Messages by gender of the name: %1 the name, %2 and %3 the ends of the range.
constexpr const char* kSyntaxTemplates[] = {"Неверно задан %1", "Неверно задана %1", "Неверно задано %1"};
constexpr const char* kRangeTemplates[] = {"%1 должен быть в диапазоне %2 ... %3",
                                           "%1 должна быть в диапазоне %2 ... %3",
                                           "%1 должно быть в диапазоне %2 ... %3"};

// A driven load's spring may not be too weak: its resonance would lie below
// the lowest drive frequency.
constexpr ValueRange kDrivenSpringRange{0.1, 10};

constexpr SystemRow Row(double Parameters::*member) { return {member}; }
constexpr SystemRow kZeroCheck{nullptr};

constexpr SystemRow kFree[]{Row(&Parameters::mass), Row(&Parameters::stiffness), Row(&Parameters::initialPosition),
                            Row(&Parameters::initialVelocity), kZeroCheck};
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
constexpr SystemRow kDrivenDamped[]{Row(&Parameters::mass),           Row(&Parameters::stiffness),
                                    Row(&Parameters::friction),       Row(&Parameters::initialPosition),
                                    Row(&Parameters::initialVelocity), Row(&Parameters::forceAmplitude),
                                    Row(&Parameters::driveFrequency)};
// Two masses: the load's values are told apart from the damper's.
constexpr SystemRow kDamper[]{
    {&Parameters::mass, nullptr, Feminine, "m₁"},
    {&Parameters::stiffness, "Жесткость пружины груза", Feminine, "k₁"},
    {&Parameters::friction, "Коэффициент трения пружины груза", Masculine, "c₁"},
    Row(&Parameters::initialPosition),
    Row(&Parameters::initialVelocity),
    Row(&Parameters::forceAmplitude),
    Row(&Parameters::driveFrequency),
    Row(&Parameters::damperMass),
    Row(&Parameters::damperStiffness),
    Row(&Parameters::damperInitialPosition),
    Row(&Parameters::damperInitialVelocity),
    Row(&Parameters::damperFriction)};

// Puts the arguments in place of %1, %2, %3.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> arguments)
{
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const std::size_t n = i + 1 < pattern.size() ? static_cast<std::size_t>(pattern[i + 1] - '1') : arguments.size();
        if (pattern[i] == '%' && n < arguments.size()) {
            text += arguments.begin()[n];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

// The name inside a sentence: its first letter in lower case (Latin or
// Cyrillic; anything else is left as it is).
std::string InSentence(std::string name)
{
    if (name.empty())
        return name;
    auto& b0 = reinterpret_cast<unsigned char&>(name[0]);
    if (b0 >= 'A' && b0 <= 'Z') {
        b0 = static_cast<unsigned char>(b0 + ('a' - 'A'));
    } else if (b0 == 0xD0 && name.size() > 1) {
        auto& b1 = reinterpret_cast<unsigned char&>(name[1]);
        if (b1 >= 0x90 && b1 <= 0x9F) { // А … П
            b1 = static_cast<unsigned char>(b1 + 0x20);
        } else if (b1 >= 0xA0 && b1 <= 0xAF) { // Р … Я
            b0 = 0xD1;
            b1 = static_cast<unsigned char>(b1 - 0x20);
        } else if (b1 == 0x81) { // Ё
            b0 = 0xD1;
            b1 = 0x91;
        }
    }
    return name;
}

// The shortest digits that read back as the value, never with an exponent.
std::string Number(double value, bool sign)
{
    char buffer[400];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    const std::string text = ec == std::errc() ? std::string(buffer, end) : std::string("?");
    return sign && value > 0 ? "+" + text : text;
}

} // namespace

std::span<const ParameterEntry> ParameterCatalogue() { return kCatalogue; }

const ParameterEntry* FindParameter(double Parameters::*member)
{
    for (const ParameterEntry& entry : kCatalogue)
        if (member && entry.member == member)
            return &entry;
    return nullptr;
}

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
    return {};
}

ResolvedRow Resolve(const SystemRow& row)
{
    const ParameterEntry* entry = FindParameter(row.member);
    if (!entry)
        return {nullptr, "", Gender::Feminine, "?", {0, 0}};
    return {entry, row.name ? row.name : entry->name, row.name ? row.gender : entry->gender,
            row.symbol ? row.symbol : entry->symbol, row.range ? *row.range : entry->range};
}

std::string UntranslatedText(const char*, const char* source) { return source; }

std::string RangeText(const ValueRange& range)
{
    const bool signs = range.minimum < 0;
    return Number(range.minimum, signs) + " ... " + Number(range.maximum, signs);
}

std::string SyntaxMessage(const ResolvedRow& row, const TextLookup& lookup)
{
    const std::string name = InSentence(lookup(kParameterTextContext, row.name));
    return Fill(lookup(kParameterTextContext, kSyntaxTemplates[static_cast<int>(row.gender)]), {name});
}

std::string RangeMessage(const ResolvedRow& row, const TextLookup& lookup)
{
    const bool signs = row.range.minimum < 0;
    return Fill(lookup(kParameterTextContext, kRangeTemplates[static_cast<int>(row.gender)]),
                {lookup(kParameterTextContext, row.name), Number(row.range.minimum, signs),
                 Number(row.range.maximum, signs)});
}
