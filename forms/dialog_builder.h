#pragma once

#include <QFont>
#include <QSize>
#include <map>

#include "dialog_template.h"

class QLineEdit;
class QWidget;

// The forms' font: a sans-serif face at 11 pixels whose dialog base units
// (average character width × height) come out at 6 × 13 pixels, so that a
// 240-unit template fills the 360-pixel form pane.
QFont DialogFont();

struct BuiltDialog {
    QSize size; // the template's size in pixels
    std::map<int, QLineEdit*> fields;
};

// Creates the template's controls on the canvas, placed from dialog units of
// the canvas font, with the template's tab order.
BuiltDialog BuildDialog(QWidget* canvas, const DialogTemplate& dialog);
