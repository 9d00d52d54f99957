/*
 * Shows a modal message box with only an OK button, unless an observer is set, which then receives
 * the message instead; setting a null observer restores the box.
 */
#include "message_box.h"

namespace {
MessageBoxObserver& Observer()
{
    static MessageBoxObserver observer;
    return observer;
}
} // namespace

void SetMessageBoxObserver(MessageBoxObserver observer) { Observer() = std::move(observer); }

void ShowMessageBox(QWidget* owner, const QString& caption, const QString& text, QMessageBox::Icon icon)
{
    if (Observer()) {
        Observer()(caption, text, icon);
        return;
    }
    QMessageBox box(icon, caption, text, QMessageBox::Ok, owner);
    box.exec();
}
