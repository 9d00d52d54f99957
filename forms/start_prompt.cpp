/*
 * Builds the start prompt: two centred labels in a group box at the top of the form canvas, with
 * their texts set by RetranslateUi.
 */
#include "forms/start_prompt.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace resotron {

StartPrompt::StartPrompt(QWidget* parent) : FormPane(parent)
{
    auto* box = new QGroupBox(Canvas());
    auto* lines = new QVBoxLayout(box);
    for (QLabel*& label : m_lines) {
        label = new QLabel(box);
        label->setAlignment(Qt::AlignHCenter);
        lines->addWidget(label);
    }
    RetranslateUi();
    auto* page = new QVBoxLayout(Canvas());
    page->addWidget(box);
    // The stretch takes the spare height, so the box stays at the top of the pane.
    page->addStretch(1);
    FinishLayout();
}

void StartPrompt::RetranslateUi()
{
    m_lines[0]->setText(tr("Для начала работы с программой"));
    m_lines[1]->setText(tr("выберите тип системы"));
}

} // namespace resotron
