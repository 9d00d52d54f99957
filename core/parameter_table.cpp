#include "parameter_table.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <locale>
#include <sstream>

#include "model_state.h"
#include "number_syntax.h"

namespace {

FieldRule Mass(int id)
{
    return {id, &g_mass, 0.1, 50, "Неверно задана масса груза", "Масса груза должна быть в диапазоне 0.1 ... 50"};
}
FieldRule Stiffness(int id)
{
    return {id, &g_stiffness, 0.01, 10, "Неверно задана жесткость пружины",
            "Жесткость пружины должна быть в диапазоне 0.01 ... 10"};
}
FieldRule StiffnessType3(int id)
{
    return {id, &g_stiffness, 0.1, 10, "Неверно задана жесткость пружины",
            "Жесткость пружины должна быть в диапазоне 0.1 ... 10"};
}
FieldRule StiffnessType5(int id)
{
    return {id, &g_stiffness, 0.01, 10, "Неверно задана жесткость пружины груза",
            "Жесткость пружины груза должна быть в диапазоне 0.01 ... 10"};
}
FieldRule Friction(int id)
{
    return {id, &g_friction, 0.01, 10, "Неверно задан коэффициент трения",
            "Коэффициент трения должен быть в диапазоне 0.01 ... 10"};
}
FieldRule FrictionType5(int id)
{
    return {id, &g_friction, 0.01, 10, "Неверно задан коэффициент трения пружины груза",
            "Коэффициент трения пружины груза должен быть в диапазоне 0.01 ... 10"};
}
FieldRule Position(int id)
{
    return {id, &g_initialPosition, -50, 50, "Неверно задано начальное положение груза",
            "Начальное положение груза должно быть в диапазоне -50 ... +50"};
}
FieldRule Velocity(int id)
{
    return {id, &g_initialVelocity, -50, 50, "Неверно задана начальная скорость груза",
            "Начальная скорость груза должна быть в диапазоне -50 ... +50"};
}
FieldRule Force(int id)
{
    return {id, &g_forceAmplitude, 0.1, 50, "Неверно задана внешняя сила",
            "Внешняя сила должна быть в диапазоне 0.1 ... 50"};
}
FieldRule Frequency(int id)
{
    return {id, &g_driveFrequency, 0.1, 50, "Неверно задана частота воздействия",
            "Частота воздействия должна быть в диапазоне 0.1 ... 50"};
}
FieldRule DamperMass(int id)
{
    return {id, &g_damperMass, 0.1, 50, "Неверно задана масса демпфера",
            "Масса демпфера должна быть в диапазоне 0.1 ... 50"};
}
FieldRule DamperStiffness(int id)
{
    return {id, &g_damperStiffness, 0.01, 10, "Неверно задана жесткость пружины демпфера",
            "Жесткость пружины демпфера должна быть в диапазоне 0.01 ... 10"};
}
FieldRule DamperPosition(int id)
{
    return {id, &g_damperInitialPosition, -50, 50, "Неверно задано начальное положение демпфера",
            "Начальное положение демпфера должно быть в диапазоне -50 ... +50"};
}
FieldRule DamperVelocity(int id)
{
    return {id, &g_damperInitialVelocity, -50, 50, "Неверно задана начальная скорость демпфера",
            "Начальная скорость демпфера должна быть в диапазоне -50 ... +50"};
}
FieldRule DamperFriction(int id)
{
    return {id, &g_damperFriction, 0, 10, "Неверно задан коэффициент трения пружины демпфера",
            "Коэффициент трения пружины демпфера должен быть в диапазоне 0 ... 10"};
}

CheckEntry F(const FieldRule& rule) { return {false, rule, 0, 0}; }
CheckEntry Zero(int positionId, int velocityId) { return {true, FieldRule{}, positionId, velocityId}; }

} // namespace

const std::vector<CheckEntry>& CheckOrder(int systemType)
{
    static const std::vector<CheckEntry> type1{F(Mass(1003)), F(Stiffness(1004)), F(Position(1005)),
                                               F(Velocity(1006)), Zero(1005, 1006)};
    static const std::vector<CheckEntry> type2{F(Mass(1013)),     F(Stiffness(1014)), F(Position(1015)),
                                               F(Velocity(1016)), Zero(1015, 1016),   F(Friction(1017))};
    static const std::vector<CheckEntry> type3{F(Mass(1009)),     F(StiffnessType3(1010)), F(Position(1011)),
                                               F(Velocity(1012)), Zero(1011, 1012),        F(Force(1007)),
                                               F(Frequency(1008))};
    static const std::vector<CheckEntry> type4{F(Mass(1027)),     F(Stiffness(1028)), F(Friction(1033)),
                                               F(Position(1029)), F(Velocity(1030)),  Zero(1029, 1030),
                                               F(Force(1031)),    F(Frequency(1032))};
    static const std::vector<CheckEntry> type5{
        F(Mass(1019)),       F(StiffnessType5(1020)),  F(FrictionType5(1013)),  F(Position(1021)),
        F(Velocity(1022)),   F(Force(1023)),           F(Frequency(1024)),      F(DamperMass(1025)),
        F(DamperStiffness(1026)), F(DamperPosition(1027)), F(DamperVelocity(1028)), F(DamperFriction(1038))};
    static const std::vector<CheckEntry> none;
    switch (systemType) {
    case 1: return type1;
    case 2: return type2;
    case 3: return type3;
    case 4: return type4;
    case 5: return type5;
    default: return none;
    }
}

std::vector<FieldRule> FormFields(int systemType)
{
    std::vector<FieldRule> fields;
    for (const CheckEntry& e : CheckOrder(systemType))
        if (!e.zeroCheck)
            fields.push_back(e.field);
    return fields;
}

double FieldValue(std::string_view text)
{
    // atof's prefix conversion, without its dependence on the C locale (a
    // Russian locale would read "0.5" as 0).
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double value = 0.0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc::result_out_of_range)
        return value;
    // from_chars leaves the value alone when it is out of range. The classic
    // stream tells the two cases apart: an overflow saturates to the largest
    // double (atof gives HUGE_VAL), an underflow comes back as 0.
    std::istringstream in{std::string(text)};
    in.imbue(std::locale::classic());
    in >> value;
    if (std::fabs(value) == std::numeric_limits<double>::max())
        return std::copysign(HUGE_VAL, value);
    return value;
}

ValidationResult ValidateFieldTexts(int systemType, const std::function<std::string(int)>& textOf)
{
    for (const CheckEntry& e : CheckOrder(systemType)) {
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

ValidationResult ValidateAndStore(int systemType, const std::function<std::string(int)>& textOf)
{
    ValidationResult result = ValidateFieldTexts(systemType, textOf);
    if (!result.ok)
        return result;
    for (const FieldRule& f : FormFields(systemType))
        *f.variable = FieldValue(textOf(f.controlId));
    return result;
}
