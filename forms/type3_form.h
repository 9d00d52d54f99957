#pragma once

#include "parameter_form.h"

// Parameter form of the driven conservative oscillator (dialog 132).
class CType3 : public CParameterForm {
    Q_OBJECT
public:
    explicit CType3(CDocument* document, QWidget* parent = nullptr)
        : CParameterForm(3, s_inputsLocked, document, parent)
    {
    }

    // True while the fields of this class are disabled.
    static inline bool s_inputsLocked = false;
};
