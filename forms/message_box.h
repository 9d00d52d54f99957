#pragma once

#include <QMessageBox>
#include <functional>

namespace resotron {

// One modal message with a single OK, owned by the given widget.
void ShowMessageBox(QWidget* owner, const QString& caption, const QString& text, QMessageBox::Icon icon);

// While set, messages go to the observer instead of a dialog (tests, scripted
// runs). It is kept by the application object; set it once one exists.
using MessageBoxObserver = std::function<void(const QString& caption, const QString& text, QMessageBox::Icon icon)>;
void SetMessageBoxObserver(MessageBoxObserver observer);

} // namespace resotron
