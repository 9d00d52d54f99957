#pragma once

#include <QLineEdit>
#include <QMessageBox>
#include <QString>
#include <array>
#include <memory>
#include <vector>

#include "document.h"
#include "message_box.h"
#include "model_state.h"
#include "parameter_form.h"
#include "view.h"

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

// The twelve parameter variables, for "nothing was stored" checks.
using ModelValues = std::array<double, 12>;
inline ModelValues CurrentModelValues()
{
    return {g_mass,          g_stiffness,     g_friction,        g_initialPosition,
            g_initialVelocity, g_forceAmplitude, g_driveFrequency, g_damperMass,
            g_damperStiffness, g_damperFriction, g_damperInitialPosition, g_damperInitialVelocity};
}

// The state after a system has been chosen: defaults, idle, validating.
inline void ResetModel()
{
    ApplyModelDefaults();
    g_runState = 0;
    g_skipValidation = false;
    g_paramsValid = true;
}

// As the system-type command loads a new form.
inline void LoadForm(CParameterForm& form)
{
    g_skipValidation = true;
    form.UpdateData(false);
    g_skipValidation = false;
}

// A view that records the hints it hears.
class RecordingView : public CView {
public:
    using CView::CView;
    void OnUpdate(CView*, int hint, void*) override { hints.push_back(hint); }
    std::vector<int> hints;
};

std::unique_ptr<CParameterForm> MakeForm(int systemType, CDocument* document = nullptr);
