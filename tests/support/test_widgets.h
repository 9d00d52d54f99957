#pragma once

#include <QWidget>
#include <functional>

#include "parameters.h"
#include "system_type.h"

// Runs `act` on the next modal dialog as soon as it is shown.
void WhenModal(std::function<void(QWidget*)> act);
// The control id of the field that holds `member` on the system's form; 0
// when the form has none.
int FieldOf(SystemType system, double Parameters::*member);
