#include "parameter_table.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <locale>
#include <sstream>

#include "number_syntax.h"

namespace {

constexpr FieldRule Mass(int id)
{
    return {id, &Parameters::mass, 0.1, 50, "Неверно задана масса груза", "Масса груза должна быть в диапазоне 0.1 ... 50"};
}
constexpr FieldRule Stiffness(int id)
{
    return {id, &Parameters::stiffness, 0.01, 10, "Неверно задана жесткость пружины",
            "Жесткость пружины должна быть в диапазоне 0.01 ... 10"};
}
constexpr FieldRule DrivenStiffness(int id)
{
    return {id, &Parameters::stiffness, 0.1, 10, "Неверно задана жесткость пружины",
            "Жесткость пружины должна быть в диапазоне 0.1 ... 10"};
}
constexpr FieldRule LoadStiffness(int id)
{
    return {id, &Parameters::stiffness, 0.01, 10, "Неверно задана жесткость пружины груза",
            "Жесткость пружины груза должна быть в диапазоне 0.01 ... 10"};
}
constexpr FieldRule Friction(int id)
{
    return {id, &Parameters::friction, 0.01, 10, "Неверно задан коэффициент трения",
            "Коэффициент трения должен быть в диапазоне 0.01 ... 10"};
}
constexpr FieldRule LoadFriction(int id)
{
    return {id, &Parameters::friction, 0.01, 10, "Неверно задан коэффициент трения пружины груза",
            "Коэффициент трения пружины груза должен быть в диапазоне 0.01 ... 10"};
}
constexpr FieldRule Position(int id)
{
    return {id, &Parameters::initialPosition, -50, 50, "Неверно задано начальное положение груза",
            "Начальное положение груза должно быть в диапазоне -50 ... +50"};
}
constexpr FieldRule Velocity(int id)
{
    return {id, &Parameters::initialVelocity, -50, 50, "Неверно задана начальная скорость груза",
            "Начальная скорость груза должна быть в диапазоне -50 ... +50"};
}
constexpr FieldRule Force(int id)
{
    return {id, &Parameters::forceAmplitude, 0.1, 50, "Неверно задана внешняя сила",
            "Внешняя сила должна быть в диапазоне 0.1 ... 50"};
}
constexpr FieldRule Frequency(int id)
{
    return {id, &Parameters::driveFrequency, 0.1, 50, "Неверно задана частота воздействия",
            "Частота воздействия должна быть в диапазоне 0.1 ... 50"};
}
constexpr FieldRule DamperMass(int id)
{
    return {id, &Parameters::damperMass, 0.1, 50, "Неверно задана масса демпфера",
            "Масса демпфера должна быть в диапазоне 0.1 ... 50"};
}
constexpr FieldRule DamperStiffness(int id)
{
    return {id, &Parameters::damperStiffness, 0.01, 10, "Неверно задана жесткость пружины демпфера",
            "Жесткость пружины демпфера должна быть в диапазоне 0.01 ... 10"};
}
constexpr FieldRule DamperPosition(int id)
{
    return {id, &Parameters::damperInitialPosition, -50, 50, "Неверно задано начальное положение демпфера",
            "Начальное положение демпфера должно быть в диапазоне -50 ... +50"};
}
constexpr FieldRule DamperVelocity(int id)
{
    return {id, &Parameters::damperInitialVelocity, -50, 50, "Неверно задана начальная скорость демпфера",
            "Начальная скорость демпфера должна быть в диапазоне -50 ... +50"};
}
constexpr FieldRule DamperFriction(int id)
{
    return {id, &Parameters::damperFriction, 0, 10, "Неверно задан коэффициент трения пружины демпфера",
            "Коэффициент трения пружины демпфера должен быть в диапазоне 0 ... 10"};
}

constexpr CheckEntry F(const FieldRule& rule) { return {false, rule, 0, 0}; }
constexpr CheckEntry Zero(int positionId, int velocityId) { return {true, FieldRule{}, positionId, velocityId}; }


constexpr CheckEntry kFreeForm[]{F(Mass(1003)), F(Stiffness(1004)), F(Position(1005)), F(Velocity(1006)),
                                 Zero(1005, 1006)};
constexpr CheckEntry kDampedForm[]{F(Mass(1013)),     F(Stiffness(1014)), F(Position(1015)),
                                   F(Velocity(1016)), Zero(1015, 1016),   F(Friction(1017))};
// A driven load may start at rest: the drive alone sets it going, the
// classic resonance experiment.
constexpr CheckEntry kDrivenForm[]{F(Mass(1009)),     F(DrivenStiffness(1010)), F(Position(1011)),
                                   F(Velocity(1012)), F(Force(1007)),          F(Frequency(1008))};
constexpr CheckEntry kDrivenDampedForm[]{F(Mass(1027)),     F(Stiffness(1028)), F(Friction(1033)),
                                         F(Position(1029)), F(Velocity(1030)),  F(Force(1031)),
                                         F(Frequency(1032))};
constexpr CheckEntry kDamperForm[]{
    F(Mass(1019)),       F(LoadStiffness(1020)),  F(LoadFriction(1013)),  F(Position(1021)),
    F(Velocity(1022)),   F(Force(1023)),           F(Frequency(1024)),      F(DamperMass(1025)),
    F(DamperStiffness(1026)), F(DamperPosition(1027)), F(DamperVelocity(1028)), F(DamperFriction(1038))};

} // namespace

std::span<const CheckEntry> CheckOrder(SystemType system)
{
    switch (system) {
    case SystemType::None: return {};
    case SystemType::Free: return kFreeForm;
    case SystemType::Damped: return kDampedForm;
    case SystemType::Driven: return kDrivenForm;
    case SystemType::DrivenDamped: return kDrivenDampedForm;
    case SystemType::DynamicDamper: return kDamperForm;
    }
    return {};
}

std::vector<FieldRule> FormFields(SystemType system)
{
    std::vector<FieldRule> fields;
    for (const CheckEntry& e : CheckOrder(system))
        if (!e.zeroCheck)
            fields.push_back(e.field);
    return fields;
}

const FieldRule* DriveFrequencyRule(SystemType system)
{
    for (const CheckEntry& e : CheckOrder(system))
        if (!e.zeroCheck && e.field.member == &Parameters::driveFrequency)
            return &e.field;
    return nullptr;
}

double FieldValue(std::string_view field)
{
    // atof's prefix conversion, without its dependence on the C locale (a
    // Russian locale would read "0.5" as 0). The first comma is the decimal
    // separator; a second one ends the number as a second point would.
    std::string text(field);
    if (const auto comma = text.find(','); comma != std::string::npos)
        text[comma] = '.';
    const char* first = text.data();
    if (!text.empty() && text.front() == '+')
        ++first;
    double value = 0.0;
    if (std::from_chars(first, text.data() + text.size(), value).ec != std::errc::result_out_of_range)
        return value;
    // from_chars leaves the value alone when it is out of range. The classic
    // stream tells the two cases apart: an overflow saturates to the largest
    // double (atof gives HUGE_VAL), an underflow comes back as 0.
    std::istringstream in{std::string(first)};
    in.imbue(std::locale::classic());
    in >> value;
    if (std::fabs(value) == std::numeric_limits<double>::max())
        return std::copysign(HUGE_VAL, value);
    return value;
}

ValidationResult ValidateFieldTexts(SystemType system, const std::function<std::string(int)>& textOf)
{
    for (const CheckEntry& e : CheckOrder(system)) {
        if (e.zeroCheck) {
            if (FieldValue(textOf(e.positionId)) == 0.0 && FieldValue(textOf(e.velocityId)) == 0.0)
                return {false, kZeroStateMessage, MessageIcon::Warning, 0};
            continue;
        }
        const std::string text = textOf(e.field.controlId);
        if (!IsValidNumber(text))
            return {false, e.field.syntaxMessage, MessageIcon::Error, e.field.controlId};
        const double value = FieldValue(text);
        // Written so that NaN (cannot come from a valid text) would fail too.
        if (!(value >= e.field.minimum && value <= e.field.maximum))
            return {false, e.field.rangeMessage, MessageIcon::Warning, e.field.controlId};
    }
    return {};
}

ValidationResult ValidateAndStore(SystemType system, const std::function<std::string(int)>& textOf,
                                  Parameters& parameters)
{
    ValidationResult result = ValidateFieldTexts(system, textOf);
    if (!result.ok)
        return result;
    for (const FieldRule& f : FormFields(system))
        parameters.*f.member = FieldValue(textOf(f.controlId));
    return result;
}
