#include "about_dialog.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>

#include "dialog_units.h"
#include "resource_ids.h"
#include "resources.h"

AboutDialog::AboutDialog(QWidget* owner) : QDialog(owner)
{
    setObjectName(QString::number(IDD_ABOUTBOX));
    setWindowTitle(QStringLiteral("О программе"));
    setFont(QFont(QStringLiteral("MS Shell Dlg"), 8));
    const DialogUnits du(font());
    setFixedSize(du.X(235), du.Y(55));

    auto* icon = new QLabel(this);
    const QRect iconRect = du.ToPixels(11, 17, 20, 20);
    icon->setGeometry(iconRect);
    icon->setPixmap(QIcon(QString::fromLatin1(kProgramIconPath)).pixmap(iconRect.size().boundedTo(QSize(32, 32))));

    (new QLabel(QStringLiteral("Resotron beta 2 (17.04.2005)"), this))->setGeometry(du.ToPixels(40, 10, 119, 8));

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setGeometry(du.ToPixels(178, 7, 50, 16));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    ok->setFocus();
}
