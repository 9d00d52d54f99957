#pragma once

#include "form_view.h"

// The start prompt (dialog 103) that fills the form pane until a system is
// chosen. No fields and no behaviour of its own.
class StartPrompt : public FormView {
    Q_OBJECT
public:
    explicit StartPrompt(ViewList* viewList, QWidget* parent = nullptr);
};
