#include "total_time_dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <algorithm>

#include "dialog_units.h"

TotalTimeDialog::TotalTimeDialog(double seconds, QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("totalTimeDialog"));
    setWindowTitle(tr("Выберите общее время расчета:"));
    setFont(QFont(QStringLiteral("MS Shell Dlg"), 8));
    const DialogUnits du(font());
    // The title bar shows the caption whole: room for it beside the window
    // manager's icon and buttons, measured in the application's font.
    constexpr int kTitleBarButtons = 120;
    const int captionWidth = QFontMetrics(QApplication::font()).horizontalAdvance(windowTitle()) + kTitleBarButtons;
    const int width = std::max(du.X(175), captionWidth);
    setFixedSize(width, du.Y(81));
    // The template's controls stay centred in the wider dialog.
    const auto place = [&du, dx = (width - du.X(175)) / 2](int x, int y, int w, int h) {
        return du.ToPixels(x, y, w, h).translated(dx, 0);
    };

    // The standard buttons carry Qt's own texts, «Отмена» in Russian.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setCenterButtons(true);
    buttons->setGeometry(0, du.Y(60), width, du.Y(14));
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel);
    for (QPushButton* button : {ok, cancel})
        button->setFixedSize(du.X(50), du.Y(14));
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &TotalTimeDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TotalTimeDialog::reject);

    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setObjectName(QStringLiteral("timeSlider"));
    m_slider->setGeometry(place(6, 15, 155, 15));
    m_slider->setTickPosition(QSlider::NoTicks);
    m_slider->setRange(5, 400);

    m_value = new QLabel(this);
    m_value->setObjectName(QStringLiteral("timeValue"));
    m_value->setGeometry(place(117, 47, 16, 8));
    (new QLabel(tr("Общее время расчета:"), this))->setGeometry(place(36, 47, 78, 8));
    (new QLabel(tr("сек."), this))->setGeometry(place(134, 47, 15, 8));
    (new QLabel(tr("5 сек."), this))->setGeometry(place(12, 30, 21, 8));
    (new QLabel(tr("400 сек."), this))->setGeometry(place(139, 30, 29, 8));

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
