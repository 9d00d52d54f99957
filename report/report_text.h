#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "core/parameters.h"
#include "core/system_type.h"

namespace resotron {

// The report's words for a system: its equations in Unicode mathematics and
// its parameters with their symbols and units.

// The equations of motion, one a line, with the drive F₀·cos ωt the run uses.
QStringList SystemEquations(SystemType system);
// The initial conditions, one line.
QString InitialConditions(SystemType system);

struct ReportParameter {
    double Parameters::*member;
    QString label;
    QString symbol;
    QString unit;
};

// The values the system's form holds, in the form's order of rows.
std::vector<ReportParameter> ReportParameters(SystemType system);

// A number as the report prints it: up to six significant digits with a
// point, as the forms take them; "—" for NaN.
QString ReportNumber(double value);

} // namespace resotron
