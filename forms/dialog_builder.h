#pragma once

#include <QFont>
#include <QSize>
#include <map>

#include "dialog_template.h"

class QLineEdit;
class QWidget;

// The forms' font, standing in for "MS Sans Serif" 9: a sans-serif face whose
// dialog base units come out near the original's 6 × 13 pixels, so that a
// 240-unit template fills the 360-pixel form pane.
QFont DialogFont();

struct BuiltDialog {
    QSize size; // the template's size in pixels
    std::map<int, QLineEdit*> fields;
};

// Creates the template's controls on the canvas, placed from dialog units of
// the canvas font, with the template's tab order.
BuiltDialog BuildDialog(QWidget* canvas, const DialogTemplate& dialog);
