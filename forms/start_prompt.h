#pragma once

#include "form_pane.h"

// The start prompt that fills the form pane until a system is chosen. No
// fields and no behaviour of its own.
class StartPrompt : public FormPane {
    Q_OBJECT
public:
    explicit StartPrompt(ViewList* viewList, QWidget* parent = nullptr);
};
