#include "dialog_builder.h"

#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "dialog_units.h"

QFont DialogFont()
{
    // At 11 pixels Arial's metrics give an average width of 6 pixels, so one
    // horizontal dialog unit of this font is 1.5 pixels; the condensed DejaVu
    // is the fallback with the same width.
    for (const char* family : {"Liberation Sans", "Arial", "DejaVu Sans Condensed"}) {
        QFont font(QString::fromLatin1(family));
        font.setPixelSize(11);
        if (QFontInfo(font).family() == font.family())
            return font;
    }
    QFont font;
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

namespace {

void PlaceText(QWidget* canvas, const DialogUnits& du, const DialogTemplate& dialog, const StaticText& text)
{
    auto* label = new QLabel(QString::fromUtf8(text.text), canvas);
    label->setFont(canvas->font());
    const QSize hint = label->sizeHint();
    const int x = du.X(text.x);
    const int y = du.Y(text.y);
    const int height = std::max(du.Y(8), hint.height());
    if (text.centred) {
        // The template's box is symmetric about the middle; a wider text
        // grows it on both sides.
        const int middle = du.X(dialog.width) / 2;
        const int half = std::max(middle - x, (hint.width() + 1) / 2);
        label->setGeometry(middle - half, y, 2 * half, height);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    } else {
        label->setGeometry(x, y, hint.width(), height);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
}

} // namespace

BuiltDialog BuildDialog(QWidget* canvas, const DialogTemplate& dialog)
{
    const DialogUnits du(canvas->font());
    BuiltDialog built;
    built.size = QSize(du.X(dialog.width), du.Y(dialog.height));

    // Boxes first, so that the rows lie above them.
    for (const GroupTemplate& group : dialog.groups) {
        auto* box = new QGroupBox(QString::fromUtf8(group.title), canvas);
        box->setGeometry(du.ToPixels(group.x, group.y, group.width, group.height));
    }
    for (const StaticText& text : dialog.texts)
        PlaceText(canvas, du, dialog, text);

    for (const GroupTemplate& group : dialog.groups) {
        int y = group.firstRowY;
        for (const FieldRow& row : group.rows) {
            auto* field = new QLineEdit(canvas);
            field->setObjectName(QStringLiteral("field%1").arg(row.controlId));
            field->setGeometry(du.ToPixels(group.fieldX, y, group.fieldWidth, kFieldHeight));
            auto* label = new QLabel(QString::fromUtf8(row.label), canvas);
            label->setGeometry(du.ToPixels(group.labelX, y, group.fieldX - group.labelX, kFieldHeight));
            label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            built.fields[row.controlId] = field;
            y += group.rowPitch;
        }
    }

    // An application style sheet turns off font propagation, so every control
    // gets the dialog font itself.
    for (QWidget* child : canvas->findChildren<QWidget*>())
        child->setFont(canvas->font());

    QLineEdit* previous = nullptr;
    for (const int id : dialog.tabOrder) {
        QLineEdit* field = built.fields.at(id);
        if (previous)
            QWidget::setTabOrder(previous, field);
        previous = field;
    }
    return built;
}
