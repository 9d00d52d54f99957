#pragma once

#include "forms/form_pane.h"

class QLabel;

namespace resotron {

// The start prompt that fills the form pane until a system is chosen. No
// fields and no behaviour of its own.
class StartPrompt : public FormPane {
    Q_OBJECT
public:
    explicit StartPrompt(QWidget* parent = nullptr);

protected:
    void RetranslateUi() override;

private:
    QLabel* m_lines[2];
};

} // namespace resotron
