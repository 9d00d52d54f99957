#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <span>
#include <vector>

namespace resotron {

// One line of a plot's legend.
struct LegendItem {
    enum class Swatch {
        Line,      // a curve of the run
        ThinLine,  // a pinned run's faint curve
        Dot,       // measured points
        Square,    // points of an imported measurement
        Ring,      // points taken by hand
        DashedRing, // points taken by hand before the transient had died
    };
    QColor colour;
    QString text;
    Swatch swatch = Swatch::Line;
};

// The faces a plot writes with at a pane size: smaller in a small pane, so
// that its labels and legend still fit.
struct PlotFonts {
    QFont title;
    QFont label;
    int labelHeight = 0;
    bool operator==(const PlotFonts&) const = default;
};
PlotFonts FontsForPane(QSize pane);

// What is around the frame, for the layout to make room for.
struct LayoutTexts {
    QString title;
    // Said instead of a title that would wrap, before the plot gives up
    // height to a second line; empty for none.
    QString shortTitle;
    // A red line under the title; empty for none.
    QString warning;
    // A line in the text's colour under the warning; empty for none.
    QString note;
    QString xName;
    QString yName;
    // The widest label of the vertical axis with its gap to the frame, pixels.
    int yLabelWidth = 0;
    std::span<const LegendItem> legend;
};

// Where everything of a plot goes in a pane: the title on top (wrapped, or in
// a smaller face, never cut), the warning, the vertical axis's name, the
// frame with the tick labels left of and under it and the horizontal axis's
// name to its right, and the legend in rows under the labels.
struct PlotLayout {
    QRect frame;
    // The part of the frame the plotted window fills: the frame less a small
    // margin, on the vertical axis only unless both axes have it.
    QRect inner;
    QFont titleFont;
    QStringList titleLines;
    int titleBaseline = 0; // of the first line
    int titleLineHeight = 0;
    QStringList warningLines;
    int warningBaseline = 0;
    QStringList noteLines;
    int noteBaseline = 0;
    int yNameBaseline = 0;
    // Per legend item: the left end of its swatch, on the row's middle line.
    std::vector<QPoint> legendPlaces;
    int legendRowHeight = 0;
};

// `square`: the frame is a square centred in the room there is;
// `insetBothAxes`: the window keeps a margin from the frame on both axes.
PlotLayout LayOutPlot(QSize pane, const PlotFonts& fonts, const LayoutTexts& texts, bool square, bool insetBothAxes);

// `text` broken at spaces into lines no wider than `width` in `font`; a word
// wider than that stands on a line of its own.
QStringList WrapText(const QString& text, const QFont& font, int width);

} // namespace resotron
