#pragma once

#include "parameter_form.h"

// Parameter form of the linear dynamic damper (dialog 139).
class CType5 : public CParameterForm {
    Q_OBJECT
public:
    explicit CType5(CDocument* document, QWidget* parent = nullptr)
        : CParameterForm(5, s_inputsLocked, document, parent)
    {
    }

    // True while the fields of this class are disabled.
    static inline bool s_inputsLocked = false;
};
