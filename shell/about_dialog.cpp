/*
 * Builds the "About" window: a 32-pixel program icon, a bold line with the program name and
 * version, a column of text lines, and an OK button. These sit side by side in one row, and
 * pressing OK accepts the dialog.
 */
#include "shell/about_dialog.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtGlobal>

#include "res/resources.h"
#include "resotron_version.h"

namespace resotron {

AboutDialog::AboutDialog(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("aboutDialog"));
    setWindowTitle(tr("О программе"));
    // Every label takes this font unless it sets its own, so the name line below derives its bold
    // font from it.
    setFont(QFont(QStringLiteral("MS Shell Dlg"), 8));

    auto* icon = new QLabel(this);
    icon->setPixmap(QIcon(QString::fromLatin1(kProgramIconPath)).pixmap(QSize(32, 32)));
    icon->setAlignment(Qt::AlignTop);

    auto* name = new QLabel(QStringLiteral("Resotron %1").arg(QString::fromLatin1(kProgramVersion)), this);
    // Copying the dialog's font keeps the family and the size of 8 points, so only the weight
    // differs from the other lines.
    QFont bold = font();
    bold.setBold(true);
    name->setFont(bold);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(name);
    for (const QString& line :
         {tr("Лабораторная работа по дифференциальным уравнениям"),
          tr("«Резонанс в линейных колебательных системах»"),
          // The library the program runs on, which may be newer than the one it was built with.
          tr("Библиотека Qt %1").arg(QString::fromLatin1(qVersion())),
          tr("Лицензия: GNU GPL версии 3 или более поздней (%1)").arg(QString::fromLatin1(kProgramLicence)),
          tr("Программа распространяется без каких-либо гарантий.")})
        texts->addWidget(new QLabel(line, this));
    // Pushes the text lines to the top when the row is taller than they are, for example because
    // of the icon or the button.
    texts->addStretch();

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(16);
    layout->addWidget(icon, 0, Qt::AlignTop);
    layout->addLayout(texts, 1);
    layout->addWidget(ok, 0, Qt::AlignTop);
    // The dialog's size follows the layout's size hint and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Because OK is also the default button, Enter closes the dialog as soon as it opens.
    ok->setFocus();
}

} // namespace resotron
