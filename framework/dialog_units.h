#pragma once

#include <QFont>
#include <QRect>

// Dialog-unit placement: x·cx/4, y·cy/8 with the font's average character
// width cx and height cy, as dialog templates are laid out.
class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);
    QRect ToPixels(int x, int y, int width, int height) const;
    int X(int dialogX) const;
    int Y(int dialogY) const;

private:
    int m_cx;
    int m_cy;
};
