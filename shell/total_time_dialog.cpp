#include "total_time_dialog.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <algorithm>

#include "dialog_units.h"
#include "resource_ids.h"

TotalTimeDialog::TotalTimeDialog(double seconds, QWidget* owner) : QDialog(owner)
{
    setObjectName(QString::number(IDD_TIME_SEL));
    setWindowTitle(QStringLiteral("Выберите общее время расчета:"));
    setFont(QFont(QStringLiteral("MS Shell Dlg"), 8));
    const DialogUnits du(font());
    setFixedSize(du.X(175), du.Y(81));

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setGeometry(du.ToPixels(37, 60, 50, 14));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &TotalTimeDialog::accept);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setGeometry(du.ToPixels(98, 60, 50, 14));
    connect(cancel, &QPushButton::clicked, this, &TotalTimeDialog::reject);

    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setObjectName(QString::number(IDC_TIME_SLIDER));
    m_slider->setGeometry(du.ToPixels(6, 15, 155, 15));
    m_slider->setTickPosition(QSlider::NoTicks);
    m_slider->setRange(5, 400);

    m_value = new QLabel(this);
    m_value->setObjectName(QString::number(IDC_TIME_VALUE));
    m_value->setGeometry(du.ToPixels(117, 47, 16, 8));
    (new QLabel(QStringLiteral("Общее время расчета:"), this))->setGeometry(du.ToPixels(36, 47, 78, 8));
    (new QLabel(QStringLiteral("сек."), this))->setGeometry(du.ToPixels(134, 47, 15, 8));
    (new QLabel(QStringLiteral("5 сек."), this))->setGeometry(du.ToPixels(12, 30, 21, 8));
    (new QLabel(QStringLiteral("400 сек."), this))->setGeometry(du.ToPixels(139, 30, 29, 8));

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
