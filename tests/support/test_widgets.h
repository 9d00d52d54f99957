#pragma once

#include <QWidget>
#include <functional>

namespace resotron {

// Runs `act` on the next modal dialog as soon as it is shown.
void WhenModal(std::function<void(QWidget*)> act);

} // namespace resotron
