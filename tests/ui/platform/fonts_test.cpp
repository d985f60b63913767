/** @file fonts_test.cpp Face resolution, pixel sizing, weights, extents and the rounding multiply-divide. */
#include "ui/platform/fonts.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <climits>

namespace {

TEST(MulDiv, RoundsHalfAwayFromZeroAndReportsFailure) {
    // The product is rounded to the nearest integer with halves going away from zero: 3*1/2 is 1.5
    // and gives 2, while 5*-1/2 is -2.5 and gives -3. A result of -1 marks failure, either a zero
    // denominator or a quotient too big for an int. INT_MAX*2/2 must still succeed, so the
    // intermediate product needs more room than an int.
    const struct {
        int number, numerator, denominator, result;
    } cases[] = {{10, 96, 72, 13},        {3, 1, 2, 2}, {-3, 1, 2, -2}, {5, -1, 2, -3}, {-5, -1, 2, 3},
                 {7, 1, -2, -4},          {4, 1, 3, 1}, {0, 5, 3, 0},   {1, 1, 0, -1},  {INT_MAX, 2, 1, -1},
                 {INT_MAX, 2, 2, INT_MAX}};
    for (const auto& c : cases)
        EXPECT_EQ(MulDiv(c.number, c.numerator, c.denominator), c.result)
            << c.number << "*" << c.numerator << "/" << c.denominator;
}

TEST(GameFonts, TimesResolvesToAMetricCompatibleFaceAndSmallSerifToAnInstalledOne) {
    InstallGameFonts();
    EXPECT_TRUE(TimesFaceIsMetricCompatible()) << ResolvedFamily(TimesFontByPixels(-13)).toStdString();
    const QString smallSerif = ResolvedFamily(SmallSerifFont(-9));
    EXPECT_TRUE(QFontDatabase::hasFamily(smallSerif)) << smallSerif.toStdString();
    // A plain font of either name, as a dialog would make, lands on a known face too.
    EXPECT_TRUE(QFontDatabase::hasFamily(QFontInfo(QFont(TimesFace)).family()));
    EXPECT_TRUE(QFontDatabase::hasFamily(QFontInfo(QFont(SmallSerifFace)).family()));
}

TEST(GameFonts, PixelHeightIsStableWhateverTheDeviceDpi) {
    // Ten points at 96 dpi is 10*96/72 = 13.33, which rounds to 13 pixels, the size that a height
    // of -13 requests directly.
    const QFont byPoints = TimesFontByPoints(10);
    const QFont byPixels = TimesFontByPixels(-13);
    EXPECT_EQ(byPoints.pixelSize(), 13);
    EXPECT_EQ(QFontInfo(byPixels).pixelSize(), 13);

    const TFontMetrics metrics = FontMetrics(byPixels);
    // The cell is ascent plus descent, 12 + 3 = 15, and the internal leading is what it exceeds
    // the 13-pixel font size by.
    EXPECT_EQ(metrics.Height, 15);
    EXPECT_EQ(metrics.Ascent, 12);
    EXPECT_EQ(metrics.Descent, 3);
    EXPECT_EQ(metrics.InternalLeading, 2);

    // A font sized in points would grow to about 42 pixels on this device, so equal measurements
    // show that the size is fixed in pixels.
    QImage fineDevice(10, 10, QImage::Format_RGB32);
    fineDevice.setDotsPerMeterX(11811);  // 300 dpi
    fineDevice.setDotsPerMeterY(11811);
    const QFontMetrics onDevice(byPoints, &fineDevice);
    EXPECT_EQ(onDevice.height(), metrics.Height);
    EXPECT_EQ(onDevice.horizontalAdvance("Insufficient Gold"), TextExtent(byPoints, "Insufficient Gold").width());
}

TEST(GameFonts, PositiveHeightIsTheLargestCellThatFits) {
    for (int cell : {10, 15, 22}) {
        const QFont font = TimesFontByPixels(cell);
        EXPECT_LE(FontMetrics(font).Height, cell) << cell;
        // A negative height sets the font size itself, so this asks for one pixel more and must
        // overflow the cell; otherwise the chosen font was not the largest.
        EXPECT_GT(FontMetrics(TimesFontByPixels(-(font.pixelSize() + 1))).Height, cell) << cell;
    }
    EXPECT_EQ(TimesFontByPixels(0).pixelSize(), 16);  // the default, 12 points
}

TEST(GameFonts, OldWeightsMapOntoQtWeights) {
    // Zero and negative weights fall back to normal, and those above 1000 are capped there, the
    // top of Qt's range.
    const struct {
        int old, qt;
    } cases[] = {{0, QFont::Normal}, {-5, QFont::Normal}, {100, QFont::Thin}, {400, QFont::Normal},
                 {700, QFont::Bold}, {1000, 1000},        {1200, 1000}};
    for (const auto& c : cases) EXPECT_EQ(QtWeightFromOld(c.old), c.qt) << c.old;
    EXPECT_TRUE(QFontInfo(TimesFontByPixels(-14, FwBold)).bold());
    EXPECT_TRUE(QFontInfo(TimesFontByPixels(-14, FwNormal, true)).italic());
}

TEST(GameFonts, TextExtentIsAdvanceAndCellHeight) {
    const QFont font = TimesFontByPixels(-13);
    // The sample's design width at 13 pixels is 126; whole-pixel advances
    // move it by a pixel or two, never more.
    const QSize sample = TextExtent(font, "ABCDIJMTVabcdijmtv");
    EXPECT_NEAR(sample.width(), 126, 3);
    EXPECT_EQ(sample.height(), 15);
    // Empty text has no width but keeps the full line height.
    EXPECT_EQ(TextExtent(font, ""), QSize(0, 15));
    // No kerning, as the layouts were measured: "AV" keeps its full width.
    QFont kerned = font;
    // Only the copy is kerned, so the two widths differ by the pair's kerning alone.
    kerned.setKerning(true);
    EXPECT_LT(QFontMetrics(kerned).horizontalAdvance("AV"), TextExtent(font, "AV").width());
}

}  // namespace
