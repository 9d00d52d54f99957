#pragma once

#include <QLineEdit>
#include <QMessageBox>
#include <QString>
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

#include "core/parameters.h"
#include "forms/form_factory.h"
#include "forms/message_box.h"
#include "forms/parameter_form.h"
#include "session/run_controller.h"

namespace resotron {

struct CapturedMessage {
    QString caption;
    QString text;
    QMessageBox::Icon icon;
};

// Collects message boxes instead of showing them, for the life of the object.
class MessageCapture {
public:
    MessageCapture()
    {
        SetMessageBoxObserver([this](const QString& caption, const QString& text, QMessageBox::Icon icon) {
            messages.push_back({caption, text, icon});
            if (onMessage)
                onMessage();
        });
    }
    ~MessageCapture() { SetMessageBoxObserver(nullptr); }
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    std::vector<CapturedMessage> messages;
    std::function<void()> onMessage;
};

// The twelve values by name, for failure output.
inline char* toString(const Parameters& p)
{
    return QTest::toString(QString("m=%1 k=%2 c=%3 x0=%4 v0=%5 F=%6 w=%7 M=%8 K=%9 C=%10 y0=%11 v20=%12")
                               .arg(p.mass)
                               .arg(p.stiffness)
                               .arg(p.friction)
                               .arg(p.initialPosition)
                               .arg(p.initialVelocity)
                               .arg(p.forceAmplitude)
                               .arg(p.driveFrequency)
                               .arg(p.damperMass)
                               .arg(p.damperStiffness)
                               .arg(p.damperFriction)
                               .arg(p.damperInitialPosition)
                               .arg(p.damperInitialVelocity));
}

inline std::unique_ptr<ParameterForm> MakeForm(SystemType system, RunController& controller)
{
    return std::unique_ptr<ParameterForm>(qobject_cast<ParameterForm*>(CreateParameterForm(system, controller, nullptr)));
}

// A system chosen on a fresh controller and its form showing the controller's
// values, as the main window leaves them after a system change. Runs are kept
// short: half a second of playback.
struct FormScene {
    explicit FormScene(SystemType system)
    {
        controller.SetStep(0.1);
        controller.SetTotalTime(5);
        controller.ChooseSystem(system);
        form = MakeForm(system, controller);
        form->LoadParameters(controller.CurrentParameters());
    }

    // What the start command does with the form's values.
    bool Start()
    {
        const std::optional<Parameters> parameters = form->ReadParameters();
        if (!parameters)
            return false;
        controller.SetParameters(*parameters);
        return controller.Start();
    }

    // Declared first: the form must not outlive its controller.
    RunController controller;
    std::unique_ptr<ParameterForm> form;
};

} // namespace resotron
