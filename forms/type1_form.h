#pragma once

#include "parameter_form.h"

// Parameter form of the autonomous conservative oscillator (dialog 131).
class CType1 : public CParameterForm {
    Q_OBJECT
public:
    explicit CType1(CDocument* document, QWidget* parent = nullptr)
        : CParameterForm(1, s_inputsLocked, document, parent)
    {
    }

    // True while the fields of this class are disabled.
    static inline bool s_inputsLocked = false;
};
