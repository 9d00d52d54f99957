/*
 * Builds the words a lab report prints for a system: its equations of motion and initial
 * conditions as Unicode strings, the parameter rows its form holds, and numbers as printed.
 * ReportParameters walks the parameter catalogue and keeps each entry the system's field rules
 * cover, translating names and units at call time so the installed language applies.
 */
#include "report/report_text.h"

#include <cmath>

#include <QCoreApplication>

#include "core/parameter_difference.h"
#include "core/parameter_table.h"

namespace resotron {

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
    // Reached only for a value outside the enumerators, which then gets no equations.
    return {};
}

QString InitialConditions(SystemType system)
{
    if (system == SystemType::None)
        return {};
    QString text = QStringLiteral("x(0) = x₀,  x′(0) = v₀");
    if (IsDamper(system))
        text += QStringLiteral(",  y(0) = y₀,  y′(0) = ") + QString::fromUtf8(ParameterSymbol(&Parameters::damperInitialVelocity));
    return text;
}

std::vector<ReportParameter> ReportParameters(SystemType system)
{
    const auto text = [](const char* source) {
        return QCoreApplication::translate(kParameterTextContext, source);
    };
    std::vector<ReportParameter> shown;
    for (const ParameterEntry& entry : ParameterCatalogue())
        if (const FieldRule* field = FieldRuleOf(system, entry.member))
            shown.push_back({entry.member, text(field->name), QString::fromUtf8(field->symbol), text(entry.unit)});
    return shown;
}

QString ReportNumber(double value)
{
    if (std::isnan(value))
        return QStringLiteral("—");
    // Six significant digits in 'g' form: 1.4142135 gives "1.41421", 1234567 gives "1.23457e+06".
    return QString::number(value, 'g', 6);
}

} // namespace resotron
