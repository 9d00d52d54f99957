#pragma once

#include <vector>

#include "system_type.h"

// A dialog template in dialog units: static texts, group boxes and, inside
// each box, rows of a label on the left and an edit field on the right.

struct StaticText {
    const char* text;
    int x;
    int y;
    bool centred; // centred about the dialog's middle, else left-aligned
};

struct FieldRow {
    const char* label;
    int controlId;
};

struct GroupTemplate {
    const char* title; // empty: a frame without a title
    int x, y, width, height;
    int labelX;
    int fieldX;
    int fieldWidth;
    int firstRowY;
    int rowPitch;
    std::vector<FieldRow> rows; // top to bottom
};

struct DialogTemplate {
    int id;
    int width;
    int height;
    std::vector<StaticText> texts;
    std::vector<GroupTemplate> groups;
    std::vector<int> tabOrder; // control ids of the fields
};

inline constexpr int kFieldHeight = 14;

// Dialog 103, the start prompt.
const DialogTemplate& StartPromptTemplate();
// Dialogs 131, 133, 132, 157, 139, the parameter forms of the five systems;
// null for SystemType::None.
const DialogTemplate* ParameterTemplate(SystemType system);
