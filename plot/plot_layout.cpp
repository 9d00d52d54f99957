/*
 * Works out where a plot's text and frame go in a pane of a given size. FontsForPane scales the
 * two faces to the pane. LayOutPlot stacks the title, warning, note and vertical axis name down
 * from the top and reserves room for the tick labels and legend at the sides and bottom. The frame
 * fills what remains. WrapText breaks the title, warning and note at spaces. Legend places are
 * kept as a column pixel and a row number until the frame's bottom is known, and only then become
 * pixel positions.
 */
#include "plot/plot_layout.h"

#include <QFontMetrics>
#include <algorithm>

#include "plot/plot_text.h"

namespace resotron {

namespace {

// Room between the pane's edge and any text, in pixels, on every side; it also narrows the width
// that text wraps to.
constexpr int kMargin = 6;
constexpr int kGap = 4;
constexpr int kSwatchLength = 20;
constexpr int kSwatchGap = 5;
constexpr int kLegendSpacing = 16;
// The most lines the title may take before its face shrinks; once the face reaches kSmallestTitle
// pixels it keeps as many lines as it needs.
constexpr int kTitleLines = 2;
constexpr int kSmallestTitle = 11;

int LegendItemWidth(const QFontMetrics& metrics, const LegendItem& item)
{
    // Swatch, gap and text, for example 20 + 5 + 60 = 85 pixels for a text 60 pixels wide; the
    // caller adds the spacing to the next item.
    return kSwatchLength + kSwatchGap + metrics.horizontalAdvance(item.text);
}

}  // namespace

PlotFonts FontsForPane(QSize pane)
{
    // Full size from about 700 × 450 up; four fifths of it at the window's
    // smallest, where a pane is about 500 × 300.
    const double factor = std::clamp(std::min(pane.width() / 700.0, pane.height() / 450.0), 0.8, 1.0);
    // For a 600 × 400 pane the factor is min(0.857, 0.889) = 0.857, so the title cell is
    // qRound(17.1) = 17 pixels and the label cell is qRound(13.7) = 14.
    PlotFonts fonts;
    // A thin weight asked of these faces shows as their regular one.
    fonts.title = MakeFontWithCellHeight(QStringLiteral("Times New Roman"), QFont::Serif, qRound(20 * factor));
    fonts.label = MakeFontWithCellHeight(QStringLiteral("Arial"), QFont::SansSerif, qRound(16 * factor));
    // Kept so that LayOutPlot steps warning, note and legend rows by one measured height.
    fonts.labelHeight = QFontMetrics(fonts.label).height();
    return fonts;
}

// Greedy wrapping: each word joins the current line while the joined text fits, else the line is
// closed and the word starts the next. Runs of spaces count as one because empty parts are
// skipped, and an empty or all-space text gives no lines.
QStringList WrapText(const QString& text, const QFont& font, int width)
{
    const QFontMetrics metrics(font);
    QStringList lines;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        // The empty-line test lets a word wider than `width` start a line by itself instead of
        // being lost.
        if (line.isEmpty() || metrics.horizontalAdvance(longer) <= width) {
            line = longer;
            continue;
        }
        lines.append(line);
        line = word;
    }
    if (!line.isEmpty())
        lines.append(line);
    return lines;
}

PlotLayout LayOutPlot(QSize pane, const PlotFonts& fonts, const LayoutTexts& texts, bool square, bool insetBothAxes)
{
    PlotLayout layout;
    const int width = pane.width();
    const int height = pane.height();
    // At least 1, so a pane narrower than both margins still wraps, one word per line.
    const int textWidth = std::max(1, width - 2 * kMargin);
    const QFontMetrics labels(fonts.label);
    const int lh = fonts.labelHeight;

    // The title on one line, shortened where it would wrap; else in at most
    // two lines, in a smaller face where it needs to.
    layout.titleFont = fonts.title;
    QString shownTitle = texts.title;
    layout.titleLines = WrapText(shownTitle, layout.titleFont, textWidth);
    // The short title is tried only when the full one wraps, and it may still go through the
    // shrinking below.
    if (layout.titleLines.size() > 1 && !texts.shortTitle.isEmpty()) {
        shownTitle = texts.shortTitle;
        layout.titleLines = WrapText(shownTitle, layout.titleFont, textWidth);
    }
    // Shrinks one pixel at a time and rewraps. For example, a title that takes three lines at 20
    // and 19 pixels and two at 18 stops at 18.
    while (layout.titleLines.size() > kTitleLines && layout.titleFont.pixelSize() > kSmallestTitle) {
        layout.titleFont.setPixelSize(layout.titleFont.pixelSize() - 1);
        layout.titleLines = WrapText(shownTitle, layout.titleFont, textWidth);
    }
    const QFontMetrics title(layout.titleFont);
    layout.titleLineHeight = title.height();
    // Baseline of the first line; the next lines follow titleLineHeight apart, and `top` counts
    // all of them.
    layout.titleBaseline = kMargin + title.ascent();
    int top = kMargin + static_cast<int>(layout.titleLines.size()) * layout.titleLineHeight;

    layout.warningLines = texts.warning.isEmpty() ? QStringList() : WrapText(texts.warning, fonts.label, textWidth);
    // The baselines are set even with no lines; only the line counts move `top`, so an empty
    // warning or note takes no height.
    layout.warningBaseline = top + labels.ascent();
    top += static_cast<int>(layout.warningLines.size()) * lh;
    layout.noteLines = texts.note.isEmpty() ? QStringList() : WrapText(texts.note, fonts.label, textWidth);
    layout.noteBaseline = top + labels.ascent();
    top += static_cast<int>(layout.noteLines.size()) * lh;

    layout.yNameBaseline = top + labels.ascent();
    // The vertical axis name takes one label line plus kGap above the frame.
    top += lh + kGap;

    const int left = kMargin + texts.yLabelWidth;
    // The right-hand room holds the horizontal axis name beside the frame, a gap and 2 more
    // pixels.
    const int right = kMargin + labels.horizontalAdvance(texts.xName) + kGap + 2;

    // The legend flows in rows under the tick labels, from the frame's left.
    layout.legendRowHeight = lh + 2;
    const int legendRight = width - kMargin;
    std::vector<QPoint> places;
    int x = left;
    int row = 0;
    for (const LegendItem& item : texts.legend) {
        const int itemWidth = LegendItemWidth(labels, item);
        // An item moves to a new row only when it is not first in its row. With left 50,
        // legendRight 594 and items 85 wide, x runs 50, 151, 252, 353, 454; at 555 the item would
        // end at 640, so it starts row 1 at 50.
        if (x > left && x + itemWidth > legendRight) {
            x = left;
            ++row;
        }
        places.emplace_back(x, row);
        x += itemWidth + kLegendSpacing;
    }
    const int rows = texts.legend.empty() ? 0 : row + 1;
    // From the pane's bottom: the margin, one line of horizontal tick labels, a gap, then the
    // legend rows.
    const int bottom = kMargin + lh + kGap + rows * layout.legendRowHeight;

    int frameWidth = std::max(1, width - left - right);
    // Clamped to 1 so a cramped pane still gives a non-empty frame, which may then reach past the
    // pane.
    int frameHeight = std::max(1, height - top - bottom);
    int frameLeft = left;
    // With 400 × 300 of room the side is 300 and the frame moves right by 50, staying at the same
    // top.
    if (square) {
        const int side = std::min(frameWidth, frameHeight);
        frameLeft += (frameWidth - side) / 2;
        frameWidth = frameHeight = side;
    }
    layout.frame = QRect(frameLeft, top, frameWidth, frameHeight);

    const int legendTop = layout.frame.bottom() + lh + kGap;
    for (QPoint& place : places)
        place = QPoint(place.x(), legendTop + place.y() * layout.legendRowHeight + layout.legendRowHeight / 2);
    layout.legendPlaces = std::move(places);

    // The inset is 1/25 of the frame side and at least 2 pixels, so a 300-pixel frame loses 12
    // pixels on each side. If less than 2 pixels would remain, the whole frame is used.
    const int insetY = std::max(2, frameHeight / 25);
    const int insetX = insetBothAxes ? std::max(2, frameWidth / 25) : 0;
    layout.inner = layout.frame.adjusted(insetX, insetY, -insetX, -insetY);
    if (layout.inner.width() < 2 || layout.inner.height() < 2)
        layout.inner = layout.frame;
    return layout;
}

} // namespace resotron
