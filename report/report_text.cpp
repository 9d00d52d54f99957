#include "report_text.h"

#include <algorithm>
#include <cmath>

#include "parameter_table.h"

namespace {

const QString kDrive = QStringLiteral("F₀·cos ωt");

bool IsDamper(SystemType system) { return system == SystemType::DynamicDamper; }

} // namespace

QStringList SystemEquations(SystemType system)
{
    switch (system) {
    case SystemType::None: return {};
    case SystemType::Free: return {QStringLiteral("m·x″ + k·x = 0")};
    case SystemType::Damped: return {QStringLiteral("m·x″ + c·x′ + k·x = 0")};
    case SystemType::Driven: return {QStringLiteral("m·x″ + k·x = ") + kDrive};
    case SystemType::DrivenDamped: return {QStringLiteral("m·x″ + c·x′ + k·x = ") + kDrive};
    case SystemType::DynamicDamper:
        // The damper's friction acts on its own velocity, as the integration
        // has it.
        return {QStringLiteral("m₁·x″ + c₁·x′ + k₁·x + k₂·(x − y) = ") + kDrive,
                QStringLiteral("m₂·y″ + c₂·y′ + k₂·(y − x) = 0")};
    }
    return {};
}

QString InitialConditions(SystemType system)
{
    if (system == SystemType::None)
        return {};
    QString text = QStringLiteral("x(0) = x₀,  x′(0) = v₀");
    if (IsDamper(system))
        text += QStringLiteral(",  y(0) = y₀,  y′(0) = u₀");
    return text;
}

std::vector<ReportParameter> ReportParameters(SystemType system)
{
    const bool damper = IsDamper(system);
    const std::vector<ReportParameter> all{
        {&Parameters::mass, QStringLiteral("Масса груза"), damper ? QStringLiteral("m₁") : QStringLiteral("m"),
         QStringLiteral("кг")},
        {&Parameters::stiffness, damper ? QStringLiteral("Жесткость пружины груза") : QStringLiteral("Жесткость пружины"),
         damper ? QStringLiteral("k₁") : QStringLiteral("k"), QStringLiteral("Н/м")},
        {&Parameters::friction, damper ? QStringLiteral("Коэффициент трения пружины груза") : QStringLiteral("Коэффициент трения"),
         damper ? QStringLiteral("c₁") : QStringLiteral("c"), QStringLiteral("Н·с/м")},
        {&Parameters::initialPosition, QStringLiteral("Начальное положение груза"), QStringLiteral("x₀"), QStringLiteral("м")},
        {&Parameters::initialVelocity, QStringLiteral("Начальная скорость груза"), QStringLiteral("v₀"), QStringLiteral("м/с")},
        {&Parameters::forceAmplitude, QStringLiteral("Внешняя сила"), QStringLiteral("F₀"), QStringLiteral("Н")},
        {&Parameters::driveFrequency, QStringLiteral("Частота воздействия"), QStringLiteral("ω"), QStringLiteral("рад/с")},
        {&Parameters::damperMass, QStringLiteral("Масса демпфера"), QStringLiteral("m₂"), QStringLiteral("кг")},
        {&Parameters::damperStiffness, QStringLiteral("Жесткость пружины демпфера"), QStringLiteral("k₂"), QStringLiteral("Н/м")},
        {&Parameters::damperFriction, QStringLiteral("Коэффициент трения пружины демпфера"), QStringLiteral("c₂"),
         QStringLiteral("Н·с/м")},
        {&Parameters::damperInitialPosition, QStringLiteral("Начальное положение демпфера"), QStringLiteral("y₀"),
         QStringLiteral("м")},
        {&Parameters::damperInitialVelocity, QStringLiteral("Начальная скорость демпфера"), QStringLiteral("u₀"),
         QStringLiteral("м/с")},
    };
    const std::vector<FieldRule> fields = FormFields(system);
    std::vector<ReportParameter> shown;
    for (const ReportParameter& p : all)
        if (std::any_of(fields.begin(), fields.end(), [&](const FieldRule& f) { return f.member == p.member; }))
            shown.push_back(p);
    return shown;
}

QString ReportNumber(double value)
{
    if (std::isnan(value))
        return QStringLiteral("—");
    return QString::number(value, 'g', 6);
}
