#include "shell/total_time_dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>

namespace resotron {

TotalTimeDialog::TotalTimeDialog(double seconds, QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("totalTimeDialog"));
    setWindowTitle(tr("Выберите общее время расчета:"));

    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setObjectName(QStringLiteral("timeSlider"));
    m_slider->setTickPosition(QSlider::NoTicks);
    m_slider->setRange(5, 400);
    // Long enough that a step of the keys is a visible move of the thumb.
    m_slider->setMinimumWidth(fontMetrics().averageCharWidth() * 40);

    auto* ends = new QHBoxLayout;
    ends->addWidget(new QLabel(tr("5 с"), this));
    ends->addStretch(1);
    ends->addWidget(new QLabel(tr("400 с"), this));

    m_value = new QLabel(this);
    m_value->setObjectName(QStringLiteral("timeValue"));
    // Room for the widest value, so the line stays put while the thumb moves.
    m_value->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("400")));
    m_value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* value = new QHBoxLayout;
    value->addStretch(1);
    value->addWidget(new QLabel(tr("Общее время расчета:"), this));
    value->addWidget(m_value);
    value->addWidget(new QLabel(tr("с"), this));
    value->addStretch(1);

    // The standard buttons carry Qt's own texts, «Отмена» in Russian.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setCenterButtons(true);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel);
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &TotalTimeDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TotalTimeDialog::reject);

    auto* page = new QVBoxLayout(this);
    page->addWidget(m_slider);
    page->addLayout(ends);
    page->addSpacing(fontMetrics().height() / 2);
    page->addLayout(value);
    page->addSpacing(fontMetrics().height() / 2);
    page->addWidget(buttons);
    // The title bar shows the caption whole: room for it beside the window
    // manager's icon and buttons, measured in the application's font.
    constexpr int kTitleBarButtons = 120;
    const int captionWidth = QFontMetrics(QApplication::font()).horizontalAdvance(windowTitle()) + kTitleBarButtons;
    setFixedSize(sizeHint().expandedTo(QSize(captionWidth, 0)));

    // Every way of moving the thumb (drag, click, keys) changes the value.
    connect(m_slider, &QSlider::valueChanged, m_value, [this](int value) { m_value->setText(QString::number(value)); });
    // The slider keeps any value inside its range; the conversion truncates.
    m_slider->setValue(static_cast<int>(std::clamp(seconds, 5.0, 400.0)));
    m_value->setText(QString::number(m_slider->value()));

    setTabOrder(ok, cancel);
    setTabOrder(cancel, m_slider);
    ok->setFocus();
}

int TotalTimeDialog::Seconds() const { return m_slider->value(); }

} // namespace resotron
