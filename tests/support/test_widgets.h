#pragma once

#include <QWidget>
#include <functional>

#include "parameters.h"
#include "system_type.h"

// Runs `act` on the next modal dialog as soon as it is shown.
void WhenModal(std::function<void(QWidget*)> act);
