#include "test_widgets.h"

#include <QApplication>
#include <QTimer>

#include "parameter_table.h"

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

int FieldOf(SystemType system, double Parameters::*member)
{
    for (const FieldRule& rule : FormFields(system))
        if (rule.member == member)
            return rule.controlId;
    return 0;
}
