#pragma once

#include <QFont>
#include <QString>

class QPainter;

namespace resotron {

enum class TextAlign { Left, Center, Right };

// A font whose cell (ascent plus descent) is `cellHeight` pixels, the way a
// font height is given to the platform's text output; the style hint picks
// the closest installed face when the family is missing.
QFont MakeFontWithCellHeight(const QString& family, QFont::StyleHint hint, int cellHeight);

// Draws `text` with its baseline at `baseline`, `x` being its left end,
// centre or right end. The text cell is filled with white first, so grid
// lines never run through a label.
void DrawTextAt(QPainter& painter, int x, int baseline, const QString& text, TextAlign align);

} // namespace resotron
