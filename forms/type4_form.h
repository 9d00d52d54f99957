#pragma once

#include "parameter_form.h"

// Parameter form of the driven damped oscillator (dialog 157).
class CType4 : public CParameterForm {
    Q_OBJECT
public:
    explicit CType4(CDocument* document, QWidget* parent = nullptr)
        : CParameterForm(4, s_inputsLocked, document, parent)
    {
    }

    // True while the fields of this class are disabled.
    static inline bool s_inputsLocked = false;
};
