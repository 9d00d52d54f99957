#pragma once

#include "parameter_form.h"

// Parameter form of the damped oscillator (dialog 133).
class CType2 : public CParameterForm {
    Q_OBJECT
public:
    explicit CType2(CDocument* document, QWidget* parent = nullptr)
        : CParameterForm(2, s_inputsLocked, document, parent)
    {
    }

    // True while the fields of this class are disabled.
    static inline bool s_inputsLocked = false;
};
