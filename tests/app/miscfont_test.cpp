/** @file miscfont_test.cpp Point heights, the Times font of the windows, line height and average width. */
#include "app/miscfont.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <QPainter>

#include "ui/platform/fonts.h"

namespace {

TEST(HeightInPixels, IsNegativeCharacterHeightAt96Dpi) {
    // The expected heights are points * 96 / 72, rounded to the nearest pixel and negated: 7
    // points make 9.33 and give -9, 8 points make 10.67 and give -11. A negative point size turns
    // positive, so -3 gives 4.
    const struct {
        int points, pixels;
    } cases[] = {{0, 0}, {1, -1}, {7, -9}, {8, -11}, {9, -12}, {10, -13}, {12, -16}, {14, -19}, {-3, 4}};
    for (const auto& c : cases) EXPECT_EQ(HeightInPixels(c.points), c.pixels) << c.points;
}

TEST(AvgFontWidth, RoundsTheMeanOfTheSample) {
    EXPECT_EQ(std::string(AvgWidthSample).size(), 18u);
    // The average is the sample width divided by its 18 characters, with halves rounded up: 117 /
    // 18 is 6.5 and gives 7, while 116 / 18 is 6.44 and gives 6.
    const struct {
        int width, average;
    } cases[] = {{126, 7}, {125, 7}, {117, 7}, {116, 6}, {135, 8}, {27, 2}, {18, 1}, {0, 0}};
    for (const auto& c : cases) EXPECT_EQ(AvgWidthFromSampleWidth(c.width), c.average) << c.width;
}

TEST(CreateTimesFont, TakesPointsOrCharacterHeightAndOldWeights) {
    // A positive size is in points and is converted (10 points become 13 pixels), a negative one
    // is already a character height in pixels (-14 becomes 14). Weight 0 gives the normal weight.
    const struct {
        int size, weight;
        bool italic;
        int pixelSize;
        QFont::Weight qtWeight;
    } cases[] = {{10, 400, false, 13, QFont::Normal},
                 {7, 400, false, 9, QFont::Normal},
                 {-14, 700, true, 14, QFont::Bold},
                 {-15, 0, false, 15, QFont::Normal}};
    for (const auto& c : cases) {
        const QFont font = CreateTimesFont(c.size, c.weight, c.italic);
        EXPECT_EQ(font.pixelSize(), c.pixelSize) << c.size;
        EXPECT_EQ(font.weight(), c.qtWeight) << c.size;
        EXPECT_EQ(font.italic(), c.italic) << c.size;
    }
}

// The layouts are drawn for a Times face of 10 points at 96 dpi: a 16-pixel
// line and characters 7 pixels wide on average.
TEST(CreateTimesFont, TenPointTimesHasTheDesignedMetrics) {
    // Stops the test here when another face stands in for Times, since the exact widths and
    // heights below hold only for compatible metrics.
    ASSERT_TRUE(TimesFaceIsMetricCompatible()) << ResolvedFamily(CreateTimesFont(10, 400, false)).toStdString();
    const QFont font = CreateTimesFont(10, 400, false);
    EXPECT_EQ(AvgFontWidth(font), 7);
    const TFontMetrics metrics = FontMetrics(font);
    EXPECT_EQ(FontHeight(font), metrics.Height + metrics.ExternalLeading);
    EXPECT_EQ(FontHeight(font), 16);
}

TEST(CreateTimesFont, PainterFormsUseThePaintersFont) {
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.setDotsPerMeterX(11811);  // a 300-dpi picture must not change the sizes
    picture.setDotsPerMeterY(11811);
    QPainter dc(&picture);
    const QFont font = CreateTimesFont(-14, 700, false);
    // The painter overloads measure the font set on the painter, so it must be set before they are
    // called.
    dc.setFont(font);
    EXPECT_EQ(FontHeight(dc), FontHeight(font));
    EXPECT_EQ(AvgFontWidth(dc), AvgFontWidth(font));
    EXPECT_EQ(dc.fontMetrics().height(), FontMetrics(font).Height);
}

}  // namespace
