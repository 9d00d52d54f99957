#pragma once

// Pictures the tests take: saved for a person to look at, and read by
// colour. One set of colour classes for every suite, each loose enough for
// the shaded 3D scene and tight enough to tell the plots' pens apart.
#include <QImage>
#include <QRect>
#include <QString>
#include <functional>

namespace resotron {

// Writes DIR/NAME.png when RESOTRON_TEST_IMAGES=DIR is set, making DIR first;
// a NAME that already ends in .png is taken as it is. False, with a warning,
// when the file could not be written; true when nothing was asked.
bool SaveTestImage(const QImage& image, const QString& name);

bool IsBlue(QRgb c);         // the load: its curves, the 3D load, the damper's plate
bool IsGreen(QRgb c);        // the force arrow, the forced part
bool IsRed(QRgb c);          // the single-mass spring, the damper block, the natural part
bool IsBrown(QRgb c);        // a frequency characteristic
bool IsSpringGreen(QRgb c);  // the damper scene's springs
bool IsCeilingGrey(QRgb c);  // the plate the upper spring hangs from
bool IsDark(QRgb c);         // the rulers' labels and marks, the position mark
bool IsWhite(QRgb c);

// Pixels of one colour class inside a rectangle (the whole image by default).
struct ColourStats {
    int count = 0;
    double meanRow = 0;
    double meanColumn = 0;
    int minRow = 0, maxRow = 0;
    int minColumn = 0, maxColumn = 0;
    int Height() const { return count ? maxRow - minRow + 1 : 0; }
    int Width() const { return count ? maxColumn - minColumn + 1 : 0; }
};
ColourStats Measure(const QImage& image, const std::function<bool(QRgb)>& test, QRect area = {});
int CountPixels(const QImage& image, const std::function<bool(QRgb)>& test, QRect area = {});

} // namespace resotron
