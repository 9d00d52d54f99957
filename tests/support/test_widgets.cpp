/*
 * Polls every 10 ms for an active modal widget, then stops and deletes its timer and runs `act`,
 * so `act` can be queued before a blocking dialog opens.
 */
#include "tests/support/test_widgets.h"

#include <QApplication>
#include <QTimer>

namespace resotron {

void WhenModal(std::function<void(QWidget*)> act)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            act(modal);
        }
    });
    timer->start();
}

} // namespace resotron
