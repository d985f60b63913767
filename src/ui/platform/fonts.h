/** @file fonts.h The game's fonts at a fixed 96 dots per inch, with text extents and metrics. */
#pragma once

#include <QFont>
#include <QSize>
#include <QString>

// Every layout of the game is given in pixels for a 96-dpi screen, so fonts
// are sized in pixels and never follow the dpi the screen reports.
constexpr int ScreenDpi = 96;
constexpr int PointsPerInch = 72;

// The faces the game asks for by name.
inline const QString TimesFace = QStringLiteral("Times New Roman");
inline const QString SmallSerifFace = QStringLiteral("MS Serif");

// Weights on the old 0..1000 scale.
constexpr int FwDontCare = 0;
constexpr int FwNormal = 400;
constexpr int FwBold = 700;

// number * numerator / denominator rounded half away from zero, computed
// without overflow; -1 when the denominator is 0 or the result does not fit.
int MulDiv(int number, int numerator, int denominator);

// Pixel em height of a size in points at 96 dpi (10 points -> 13 pixels).
int PointsToPixels(int points);

// Makes sure the two faces resolve: registers the metric-compatible serif
// from the system's font folders when the font database lacks it and maps
// both names onto it. Safe to call again; needs the application object.
void InstallGameFonts();

// True when "Times New Roman" resolves to itself or to a face with the same
// advance widths, so text lays out as designed.
bool TimesFaceIsMetricCompatible();

// The family a font actually resolves to.
QString ResolvedFamily(const QFont& font);

// A font by height in the old convention: negative = character (em) height
// in pixels, positive = cell height (ascent + descent), 0 = the default of
// 12 points. Weight on the 0..1000 scale. Unknown faces get the Times face.
QFont MakeGameFont(const QString& face, int height, int weight, bool italic);
QFont TimesFontByPixels(int height, int weight = FwNormal, bool italic = false);
QFont TimesFontByPoints(int points, int weight = FwNormal, bool italic = false);
QFont SmallSerifFont(int height, int weight = FwNormal, bool italic = false);

// Qt weight for a weight on the 0..1000 scale (0 means normal).
int QtWeightFromOld(int weight);

// Width and height of a single line of text, as the old text-extent call
// gave them: the advance of the whole string and the font's cell height.
QSize TextExtent(const QFont& font, const QString& text);

struct TFontMetrics {
    int Height = 0;           ///< Ascent + Descent
    int Ascent = 0;           ///< above the baseline
    int Descent = 0;          ///< below the baseline
    int InternalLeading = 0;  ///< cell height above the em height (accents)
    int ExternalLeading = 0;  ///< extra space the font asks for between lines
};
TFontMetrics FontMetrics(const QFont& font);
