#include "start_prompt.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

StartPrompt::StartPrompt(ViewList* viewList, QWidget* parent) : FormPane(viewList, parent)
{
    auto* box = new QGroupBox(Canvas());
    auto* lines = new QVBoxLayout(box);
    for (const QString& text : {tr("Для начала работы с программой"), tr("выберите тип системы")}) {
        auto* label = new QLabel(text, box);
        label->setAlignment(Qt::AlignHCenter);
        lines->addWidget(label);
    }
    auto* page = new QVBoxLayout(Canvas());
    page->addWidget(box);
    page->addStretch(1);
    FinishLayout();
}
