/** @file drawing_test.cpp Pixel rules of the drawing contexts: edges, pens, lines, masks, copies and text. */
#include "ui/platform/drawing.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <map>
#include <string>
#include <vector>

#include "ui/platform/fonts.h"

namespace {

// Draws into small pictures through TDC and checks the result pixel by pixel, against pictures
// written out as text, against a formula worked out for each pixel, or against the same drawing
// made another way. Art and Rows give the painted and the expected picture the same text form,
// while InkBounds and CountPixels measure where a plain comparison would say too little.
// Rectangles hold their left and top edges but not their right and bottom ones, and much of the
// arithmetic here rests on that. A context paints straight into the picture it was made with, so
// the tests read that picture after each call.
const TColor Bg = RgbColor(0, 0, 128);  // neither black nor white, so both show
const TColor Red = RgbColor(255, 0, 0);
const TColor Green = RgbColor(0, 255, 0);
const TColor Yellow = RgbColor(255, 255, 0);
const TColor White = RgbColor(255, 255, 255);
const TColor Black = RgbColor(0, 0, 0);

// The picture (or a part of it) as rows of characters, one per pixel, for
// comparing shapes at a glance; a colour missing from the legend shows as '?'.
std::string Art(const QImage& picture, const std::map<QRgb, char>& legend, TRect part = {}) {
    // The default part is empty and stands for the whole picture.
    if (part.IsEmpty()) part = TRect{0, 0, picture.width(), picture.height()};
    // The leading newline puts the first row on a line of its own in a failure message, so that
    // the columns line up.
    std::string art = "\n";
    for (int y = part.top; y < part.bottom; ++y) {
        for (int x = part.left; x < part.right; ++x) {
            const auto it = legend.find(picture.pixel(x, y));
            art += it == legend.end() ? '?' : it->second;
        }
        art += '\n';
    }
    return art;
}

// Builds the expected text in the exact form Art produces, with a newline in front and one after
// each row. If one of the two changes, the other must follow, or equal pictures would no longer
// compare equal.
std::string Rows(std::initializer_list<const char*> rows) {
    std::string art = "\n";
    for (const char* row : rows) art += std::string(row) + '\n';
    return art;
}

// The keys are Rgb() values because QImage::pixel returns that form, with full alpha: red is
// 0xFFFF0000.
const std::map<QRgb, char> Legend = {{Bg.Rgb(), '.'},     {Red.Rgb(), 'R'},   {Green.Rgb(), 'G'},
                                     {Yellow.Rgb(), 'Y'}, {White.Rgb(), 'W'}, {Black.Rgb(), 'B'}};

// The bounding rectangle of the pixels that differ from the background colour.
TRect InkBounds(const QImage& picture, TColor background = Bg) {
    // The bounds start inside out, left and top at the far edges and right and bottom at 0, so the
    // first differing pixel sets all four.
    TRect ink{picture.width(), picture.height(), 0, 0};
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != background.Rgb()) {
                ink.left = std::min(ink.left, x);
                ink.top = std::min(ink.top, y);
                // One is added because the right and bottom edges are exclusive: a single pixel at
                // (3, 2) gives (3, 2)-(4, 3).
                ink.right = std::max(ink.right, x + 1);
                ink.bottom = std::max(ink.bottom, y + 1);
            }
    // With no ink the bounds are still inside out. They are replaced by the plain empty rectangle,
    // so callers can test and compare them.
    return ink.IsEmpty() ? TRect{} : ink;
}

int CountPixels(const QImage& picture, TColor color) {
    int n = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) n += picture.pixel(x, y) == color.Rgb();
    return n;
}

// The status box mask as the map's resource holds it: 16 × 14, the box in
// the left 10 columns, white (set) except for the frame and the separators.
QImage BoxMask() {
    QImage mask = NewMask(16, 14);
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 16; ++x) {
            // What stays white in the box is three cells of 7 by 3 pixels, in columns 1 to 7 and
            // rows 1 to 3, 5 to 7 and 9 to 11. The corners (9, 0) and (0, 13) stay white too,
            // which makes the thicker right side look like a shadow.
            const bool black = (x == 0 && y <= 12) || (y == 0 && x <= 8) || (x >= 8 && x <= 9 && y >= 1 && y <= 13) ||
                               ((y == 4 || y == 8 || y == 12) && x <= 9) || (y == 13 && x >= 1 && x <= 9);
            SetMaskPixel(mask, x, y, !black);
        }
    return mask;
}

// The size is given in pixels, so it does not depend on the screen's resolution. The style hint
// lets Qt pick another serif face where the named one is not installed.
QFont SerifFont(int pixels) {
    QFont font("Liberation Serif");
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(pixels);
    return font;
}

TEST(Colors, GameColourValuesAreBgrAndIgnoreTheHighByte) {
    struct Case {
        uint32_t colorRef;
        int r, g, b;
    };
    // In 0x02C09010 the lowest byte 0x10 is red, 0x90 green and 0xC0 blue, and the 02 on top has
    // no effect. In the last case the high byte is no alpha either: the colour is plain black.
    const Case cases[] = {
        {RgbColor(208, 192, 144), 208, 192, 144},
        {0x02C09010u, 0x10, 0x90, 0xC0},  // palette-relative value from a file
        {0x000000FFu, 255, 0, 0},
        {0xFF000000u, 0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ColorRefToQColor(c.colorRef), QColor(c.r, c.g, c.b)) << std::hex << c.colorRef;
        EXPECT_EQ(TColor(c.colorRef), TColor(QColor(c.r, c.g, c.b)));
    }
    EXPECT_EQ(TColor(Qt::red), Red);  // a Qt colour name is not read as a number
    EXPECT_EQ(TColor(Qt::red).Rgb(), 0xFFFF0000u);
}

TEST(FillRect, LeavesOutTheRightAndBottomEdges) {
    // The cases are a rectangle inside the picture, a single pixel, one of no height, two that
    // hang over opposite corners, and one wholly outside.
    const TRect cases[] = {{1, 1, 4, 3}, {0, 0, 1, 1}, {5, 2, 8, 2}, {-2, -3, 2, 2}, {6, 4, 12, 9}, {20, 20, 30, 30}};
    for (const TRect& r : cases) {
        QImage picture = NewPicture(8, 6, Bg);
        TDC dc(picture);
        dc.FillRect(r, Red);
        // Every pixel is checked, so the test finds pixels painted outside the rectangle as well
        // as those left out.
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 8; ++x)
                ASSERT_EQ(picture.pixel(x, y) == Red.Rgb(), r.Contains(x, y))
                    << "rect " << r.left << "," << r.top << "-" << r.right << "," << r.bottom << " at " << x << ","
                    << y;
    }
}

TEST(FillRect, PatternBrushIsTiledFromThePictureOrigin) {
    QImage tile = NewPicture(2, 2, Black);
    tile.setPixel(1, 0, White.Rgb());
    tile.setPixel(0, 1, White.Rgb());
    QImage picture = NewPicture(8, 6, Bg);
    TDC dc(picture);
    // Picture pixel (x, y) takes tile pixel (x % 2, y % 2). The rectangle's first pixel (3, 1)
    // takes (1, 1), which is black, and its right neighbour (4, 1) takes (0, 1), which is white.
    dc.FillRect(TRect{3, 1, 7, 5}, TBrush::Pattern(tile));
    EXPECT_EQ(Art(picture, Legend), Rows({
                                        "........",
                                        "...BWBW.",
                                        "...WBWB.",
                                        "...BWBW.",
                                        "...WBWB.",
                                        "........",
                                    }));
}

TEST(FrameRect, BorderOfOneOrTwoPixelsStaysInside) {
    QImage picture = NewPicture(8, 7, Bg);
    TDC dc(picture);
    dc.FrameRect(TRect{1, 1, 7, 6}, Yellow, 2);
    // The yellow frame leaves two pixels in one row. A frame round a rectangle only one pixel high
    // covers all of it, so both turn red.
    dc.FrameRect(TRect{3, 3, 5, 4}, Red);
    EXPECT_EQ(Art(picture, Legend), Rows({
                                        "........",
                                        ".YYYYYY.",
                                        ".YYYYYY.",
                                        ".YYRRYY.",
                                        ".YYYYYY.",
                                        ".YYYYYY.",
                                        "........",
                                    }));
}

TEST(FrameRect, YearBoxFramesNestWithoutGapOrOverlap) {
    // The map's year box: outer frame (2,246)-(92,280), inner (4,248)-(90,278),
    // both two pixels wide inside, and the inside (6,250)-(88,276) filled.
    QImage picture = NewPicture(100, 290, Bg);
    TDC dc(picture);
    dc.FrameRect(TRect{2, 246, 92, 280}, White, 2);
    dc.FrameRect(TRect{4, 248, 90, 278}, Green, 2);
    dc.FillRect(TRect{6, 250, 88, 276}, Yellow);
    EXPECT_EQ(InkBounds(picture), (TRect{2, 246, 92, 280}));
    // Each count is a rectangle's size less that of the next one inside: green has 86 * 30 - 82 *
    // 26 = 2580 - 2132 = 448 pixels. A gap would show in the counts, and so would a frame that
    // reached too far in or out.
    EXPECT_EQ(CountPixels(picture, Yellow), 82 * 26);
    EXPECT_EQ(CountPixels(picture, Green), 86 * 30 - 82 * 26);
    EXPECT_EQ(CountPixels(picture, White), 90 * 34 - 86 * 30);
    // These three points lie in the last row of each band, where an edge wrongly counted as inside
    // would show first.
    EXPECT_EQ(picture.pixel(3, 279), White.Rgb());
    EXPECT_EQ(picture.pixel(5, 277), Green.Rgb());
    EXPECT_EQ(picture.pixel(87, 275), Yellow.Rgb());
}

TEST(Rectangle, PenOutlinesAndBrushFills) {
    struct Case {
        const char* name;
        TPen pen;
        TBrush brush;
        std::string art;
    };
    // The rectangle covers columns 1 to 5 and rows 1 to 4. Two pixels drawn inward from each side
    // use up all four rows, so no green is left. The wide solid pen also covers the pixel above
    // and to the left of each outline pixel: it reaches column 0 and row 0, and leaves only
    // columns 2 and 3 of row 2. Without a pen the fill stops one column and one row short.
    const Case cases[] = {
        {"one-pixel pen", TPen(Red), TBrush(Green),
         Rows({
             "........",
             ".RRRRR..",
             ".RGGGR..",
             ".RGGGR..",
             ".RRRRR..",
             "........",
         })},
        {"two pixels inside the frame", TPen(Red, 2, TPenStyle::InsideFrame), TBrush(Green),
         Rows({
             "........",
             ".RRRRR..",
             ".RRRRR..",
             ".RRRRR..",
             ".RRRRR..",
             "........",
         })},
        {"null brush keeps the inside", TPen(Red), TBrush::None(),
         Rows({
             "........",
             ".RRRRR..",
             ".R...R..",
             ".R...R..",
             ".RRRRR..",
             "........",
         })},
        {"null pen fills one less", TPen::None(), TBrush(Green),
         Rows({
             "........",
             ".GGGG...",
             ".GGGG...",
             ".GGGG...",
             "........",
             "........",
         })},
        {"wide solid pen straddles the outline", TPen(Red, 2), TBrush(Green),
         Rows({
             "RRRRRR..",
             "RRRRRR..",
             "RRGGRR..",
             "RRRRRR..",
             "RRRRRR..",
             "........",
         })},
    };
    for (const auto& c : cases) {
        QImage picture = NewPicture(8, 6, Bg);
        TDC dc(picture);
        dc.SetPen(c.pen);
        dc.SetBrush(c.brush);
        dc.Rectangle(TRect{1, 1, 6, 5});
        EXPECT_EQ(Art(picture, Legend), c.art) << c.name;
    }
}

// Whether the background at (x, y) reaches the rectangle's border without
// crossing the outline colour: a gap in the outline.
bool LeaksOut(const QImage& picture, const TRect& rect, int x, int y, TColor outline) {
    // This is a flood fill with its own stack. Each pixel is marked by its index, row times width
    // plus column, so it is expanded once at most and the loop ends.
    std::vector<bool> seen(size_t(picture.width() * picture.height()));
    std::vector<QPoint> todo{QPoint(x, y)};
    while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        // This test must come before the index is computed. A point outside the rectangle may lie
        // outside the picture too, and its index would be wrong or out of range.
        if (!rect.Contains(p.x(), p.y())) return true;
        const size_t i = size_t(p.y() * picture.width() + p.x());
        if (seen[i] || picture.pixel(p) == outline.Rgb()) continue;
        seen[i] = true;
        // Only the four direct neighbours are visited. An outline whose pixels touch just at their
        // corners therefore counts as closed.
        todo.insert(todo.end(), {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)});
    }
    return false;
}

TEST(Ellipse, StaysInsideTouchesEverySideAndIsClosed) {
    // The title bar's operations circle (30,c)-(58,c+24), and a few others.
    const TRect cases[] = {{30, 3, 58, 27}, {2, 2, 9, 8},    {10, 10, 50, 14},
                           {5, 1, 25, 29},  {56, 0, 60, 32}, {1, 20, 4, 23}};
    // The sizes run from 28 by 24 down to 3 by 3, with odd and even sides and very flat and very
    // narrow shapes. One of them touches the picture's top and bottom.
    for (const TRect& r : cases) {
        for (int width : {1, 2}) {
            QImage picture = NewPicture(64, 32, Bg);
            TDC dc(picture);
            dc.SetPen(TPen(Black, width, TPenStyle::InsideFrame));
            dc.SetBrush(White);
            dc.Ellipse(r);
            const std::string name =
                std::to_string(r.left) + "," + std::to_string(r.top) + " width " + std::to_string(width);
            // Equal bounds show two things at once: no ink lies outside the rectangle, and each of
            // its four sides is touched.
            EXPECT_EQ(InkBounds(picture), r) << name;
            for (int y = r.top; y < r.bottom; ++y)
                for (int x = r.left; x < r.right; ++x) {
                    // The last column is right - 1, so the mirror of x is left + right - 1 - x.
                    // Between 30 and 58, column 30 pairs with 57.
                    const int mx = r.left + r.right - 1 - x;
                    const int my = r.top + r.bottom - 1 - y;
                    ASSERT_EQ(picture.pixel(x, y), picture.pixel(mx, y)) << name << " mirror at " << x << "," << y;
                    ASSERT_EQ(picture.pixel(x, y), picture.pixel(x, my)) << name << " mirror at " << x << "," << y;
                }
            const int cx = (r.left + r.right) / 2;
            const int cy = (r.top + r.bottom) / 2;
            // Small shapes may be all outline and have no inside to test. A side of 3 with a
            // one-pixel pen fails the condition (3 > 3), while a side of 4 passes.
            if (std::min(r.Width(), r.Height()) > 2 * width + 1) {
                EXPECT_EQ(picture.pixel(cx, cy), White.Rgb()) << name;
                EXPECT_FALSE(LeaksOut(picture, r, cx, cy, Black)) << name;
            }
        }
    }
}

TEST(Ellipse, NullBrushLeavesTheInside) {
    QImage picture = NewPicture(16, 16, Bg);
    TDC dc(picture);
    dc.SetBrush(TBrush::None());
    dc.SetPen(TPen(Red));
    dc.Ellipse(TRect{0, 0, 16, 16});
    EXPECT_EQ(picture.pixel(8, 8), Bg.Rgb());
    // Column 15 is the last one inside a right edge of 16. The corner (0, 0) lies outside the
    // curve and keeps the background.
    EXPECT_EQ(picture.pixel(0, 8), Red.Rgb());
    EXPECT_EQ(picture.pixel(15, 7), Red.Rgb());
    EXPECT_EQ(picture.pixel(0, 0), Bg.Rgb());
}

TEST(LineTo, LeavesOutTheLastPixelAndMovesThePosition) {
    struct Case {
        QPoint from, to;
    };
    // The lines run in both directions along each axis, along both diagonals, at a flat and at a
    // steep slope, and from a point to itself.
    const Case cases[] = {{{2, 4}, {7, 4}}, {{4, 5}, {4, 9}}, {{9, 9}, {1, 9}},  {{5, 10}, {5, 2}}, {{1, 1}, {8, 8}},
                          {{8, 1}, {1, 8}}, {{0, 0}, {9, 3}}, {{3, 11}, {5, 0}}, {{6, 6}, {6, 6}}};
    for (const auto& c : cases) {
        QImage picture = NewPicture(12, 12, Bg);
        TDC dc(picture);
        dc.SetPen(TPen(White));
        dc.MoveTo(c.from);
        dc.LineTo(c.to);
        // A line has one pixel for each step along its longer axis, and the end point is not
        // drawn. From (0, 0) to (9, 3) that makes 9 pixels, and a line of no length draws none.
        const int length = std::max(std::abs(c.to.x() - c.from.x()), std::abs(c.to.y() - c.from.y()));
        const std::string name = std::to_string(c.from.x()) + "," + std::to_string(c.from.y()) + " to " +
                                 std::to_string(c.to.x()) + "," + std::to_string(c.to.y());
        EXPECT_EQ(CountPixels(picture, White), length) << name;
        EXPECT_EQ(picture.pixel(c.to), Bg.Rgb()) << name;
        if (length > 0) {
            EXPECT_EQ(picture.pixel(c.from), White.Rgb()) << name;
        }
        // The position moves to the end point even though that pixel stays unpainted, so a
        // following line starts there and fills it in.
        EXPECT_EQ(dc.Position(), c.to) << name;
    }
}

TEST(LineTo, ClaimAndTieIconsInAStatusBox) {
    // The "C" of a claim as a polyline and the "T" of a tie as two lines, in white.
    QImage picture = NewPicture(10, 14, Bg);
    TDC dc(picture);
    dc.SetPen(TPen(White));
    // The end point (6, 8) is left out, so the lower arm stops at column 5 and is as long as the
    // upper one.
    dc.Polyline({QPoint(5, 4), QPoint(3, 4), QPoint(3, 8), QPoint(6, 8)});
    // A polyline neither starts from the current position nor moves it.
    EXPECT_EQ(dc.Position(), QPoint(0, 0));
    EXPECT_EQ(Art(picture, Legend, TRect{0, 2, 10, 11}), Rows({
                                                             "..........",
                                                             "..........",
                                                             "...WWW....",
                                                             "...W......",
                                                             "...W......",
                                                             "...W......",
                                                             "...WWW....",
                                                             "..........",
                                                             "..........",
                                                         }));
    picture.fill(Bg.Rgb());
    dc.MoveTo(2, 4);
    // The bar ends at column 6, since 7 is left out. That makes five pixels with column 4, where
    // the stem goes, in the middle.
    dc.LineTo(7, 4);
    // The stem starts in the row below the bar and covers rows 5 to 8.
    dc.MoveTo(4, 5);
    dc.LineTo(4, 9);
    EXPECT_EQ(Art(picture, Legend, TRect{0, 2, 10, 11}), Rows({
                                                             "..........",
                                                             "..........",
                                                             "..WWWWW...",
                                                             "....W.....",
                                                             "....W.....",
                                                             "....W.....",
                                                             "....W.....",
                                                             "..........",
                                                             "..........",
                                                         }));
}

TEST(LineTo, WidePenCoversThePointAndThePixelsAboveAndLeft) {
    // A chart axis two pixels wide along y = 5 from x = 2 to 8, and one up from (2, 5) to (2, 1).
    QImage picture = NewPicture(10, 8, Bg);
    TDC dc(picture);
    dc.SetPen(TPen(Black, 2));
    dc.MoveTo(2, 5);
    dc.LineTo(2, 1);
    dc.MoveTo(2, 5);
    dc.LineTo(8, 5);
    // A point (x, y) covers columns x - 1 and x and rows y - 1 and y. The upright line leaves out
    // (2, 1), but its last drawn point (2, 2) still reaches row 1. The level line ends with point
    // 7 and covers columns 1 to 7.
    EXPECT_EQ(Art(picture, Legend), Rows({
                                        "..........",
                                        ".BB.......",
                                        ".BB.......",
                                        ".BB.......",
                                        ".BBBBBBB..",
                                        ".BBBBBBB..",
                                        "..........",
                                        "..........",
                                    }));
}

TEST(Masks, ReadPixelsBySetBitsInsideAndFalseOutside) {
    // Two rows of 10 pixels, each padded to 16 bits as the mask file stores them.
    const uint8_t bits[] = {0b10000000, 0b01000000, 0b00000000, 0b11000000};
    // The highest bit of a byte is its leftmost pixel. In the first row 0b01000000 is the second
    // byte, so it sets x = 9. The padding bits past column 9 belong to no pixel.
    const QImage mask = MaskFromBits(bits, 10, 2);
    ASSERT_FALSE(mask.isNull());
    struct Case {
        int x, y;
        bool set;
    };
    // Points beyond any side read as not set, so callers may ask for a pixel without checking the
    // bounds first.
    const Case cases[] = {{0, 0, true},  {1, 0, false},  {9, 0, true},   {8, 1, true},  {9, 1, true},
                          {7, 1, false}, {-1, 0, false}, {10, 0, false}, {0, 2, false}, {0, -1, false}};
    for (const auto& c : cases) EXPECT_EQ(MaskPixel(mask, c.x, c.y), c.set) << c.x << "," << c.y;
    EXPECT_TRUE(MaskFromBits(std::span(bits, 3), 10, 2).isNull()) << "bits too short for the size";
    EXPECT_TRUE(MaskFromBits(bits, 17, 2).isNull()) << "17 pixels need 4 bytes a row";
    // One row of 17 pixels is padded to 32 bits, which is just the four bytes given.
    EXPECT_FALSE(MaskFromBits(bits, 17, 1).isNull());
}

TEST(Masks, WhiteIsSetWhateverTheStorage) {
    // A bitmap whose colour table puts white at index 0, and a colour picture as a resource may load.
    QImage swapped(4, 1, QImage::Format_Mono);
    swapped.setColorTable({0xFFFFFFFFu, 0xFF000000u});
    // Index 1 is black in this colour table, so the whole row starts clear. The next line gives
    // pixel 2 index 0, which is white. Code that read the raw bits would see the reverse.
    swapped.fill(1);
    swapped.setPixel(2, 0, 0);
    QImage colour = NewPicture(4, 1, Black);
    colour.setPixel(2, 0, White.Rgb());
    for (const QImage* mask : {&swapped, &colour}) {
        EXPECT_FALSE(MaskPixel(*mask, 1, 0));
        EXPECT_TRUE(MaskPixel(*mask, 2, 0));
        // The loop only reaches the mask through a const pointer. Writing to the copy detaches it
        // and leaves the original as it was.
        QImage copy = *mask;
        SetMaskPixel(copy, 1, 0, true);
        SetMaskPixel(copy, 2, 0, false);
        EXPECT_TRUE(MaskPixel(copy, 1, 0));
        EXPECT_FALSE(MaskPixel(copy, 2, 0));
    }
}

TEST(AndMask, ClearPixelsTurnBlackAndSetPixelsKeepThePicture) {
    QImage picture = NewPicture(12, 16, Red);
    TDC dc(picture);
    // Mask pixel (0, 0) lands on (1, 1), so separator rows 4, 8 and 12 appear in picture rows 5, 9
    // and 13. The two white corners of the mask show as red at (10, 1) and (1, 14).
    dc.AndMask(1, 1, BoxMask(), TRect{0, 0, 10, 14});
    EXPECT_EQ(Art(picture, Legend), Rows({
                                        "RRRRRRRRRRRR",
                                        "RBBBBBBBBBRR",
                                        "RBRRRRRRRBBR",
                                        "RBRRRRRRRBBR",
                                        "RBRRRRRRRBBR",
                                        "RBBBBBBBBBBR",
                                        "RBRRRRRRRBBR",
                                        "RBRRRRRRRBBR",
                                        "RBRRRRRRRBBR",
                                        "RBBBBBBBBBBR",
                                        "RBRRRRRRRBBR",
                                        "RBRRRRRRRBBR",
                                        "RBRRRRRRRBBR",
                                        "RBBBBBBBBBBR",
                                        "RRBBBBBBBBBR",
                                        "RRRRRRRRRRRR",
                                    }));
    // The resource's white columns right of the box change nothing.
    QImage whole = NewPicture(12, 16, Red);
    TDC(whole).AndMask(1, 1, BoxMask());
    EXPECT_EQ(whole, picture);
}

TEST(AndMask, ClipsAtThePictureEdges) {
    QImage picture = NewPicture(6, 6, Red);
    TDC dc(picture);
    // Shifted by -1, the mask's top and left frame fall outside the picture, and its first
    // separator, row 4, becomes picture row 3. The thick right side would start at column 7,
    // beyond the picture.
    dc.AndMask(-1, -1, BoxMask(), TRect{0, 0, 10, 14});
    // Only the mask's corner pixel fits here, which gives the single black pixel at (5, 5).
    dc.AndMask(5, 5, BoxMask(), TRect{0, 0, 10, 14});
    dc.AndMask(30, 30, BoxMask());
    EXPECT_EQ(Art(picture, Legend), Rows({
                                        "RRRRRR",
                                        "RRRRRR",
                                        "RRRRRR",
                                        "BBBBBB",
                                        "RRRRRR",
                                        "RRRRRB",
                                    }));
}

TEST(PaintThroughMask, ColoursOnlyTheSetPixels) {
    QImage mask = NewMask(5, 4);
    // A checkerboard makes a shift by one pixel in either direction visible, since each set pixel
    // has only clear ones beside it.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x) SetMaskPixel(mask, x, y, (x + y) % 2 == 0);
    QImage before(9, 8, QImage::Format_RGB32);
    // Each pixel has a colour of its own, so one changed or moved by mistake is found. The blue of
    // 77 keeps them all different from the yellow.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 9; ++x) before.setPixel(x, y, qRgb(x * 20, y * 20, 77));
    struct Case {
        int x, y;
        TRect part;
    };
    // The mask lies fully inside, hangs over the top left, hangs over the bottom right, and is
    // used only in part.
    const Case cases[] = {{2, 3, {0, 0, 5, 4}}, {-2, -1, {0, 0, 5, 4}}, {6, 6, {0, 0, 5, 4}}, {3, 2, {1, 1, 4, 3}}};
    for (const auto& c : cases) {
        QImage picture = before;
        TDC dc(picture);
        dc.PaintThroughMask(c.x, c.y, mask, c.part, Yellow);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 9; ++x) {
                // The part's corner, not the mask's, lands on the given point. In the last case
                // picture pixel (3, 2) shows mask pixel 3 - 3 + 1 = 1 across and 2 - 2 + 1 = 1
                // down.
                const int mx = x - c.x + c.part.left;
                const int my = y - c.y + c.part.top;
                const bool set = c.part.Contains(mx, my) && MaskPixel(mask, mx, my);
                ASSERT_EQ(picture.pixel(x, y), set ? Yellow.Rgb() : before.pixel(x, y))
                    << "at " << c.x << "," << c.y << " pixel " << x << "," << y;
            }
    }
}

// Runs of whole set and clear bytes, odd widths, every storage of a mask and
// a mask changed after it was painted: each paints as its pixels read.
TEST(PaintThroughMask, EveryStorageAndAChangedMaskPaintPixelForPixel) {
    constexpr int W = 37, H = 6;
    // Columns 8 to 23 give two whole set bytes in each row, the remainder test scatters single
    // pixels over the others, and row 5 is set throughout. The width of 37 leaves the last byte
    // only partly used.
    const auto setAt = [](int x, int y) { return (x >= 8 && x < 24) || (x * 7 + y * 3) % 5 == 0 || y == 5; };
    QImage mono = NewMask(W, H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) SetMaskPixel(mono, x, y, setAt(x, y));
    QImage inverted = mono;  // white stored as bit 0
    inverted.invertPixels();
    // The bits were inverted and the colour table is swapped to match, so each pixel keeps its
    // colour while its stored bit is the opposite.
    inverted.setColorTable({0xFFFFFFFFu, 0xFF000000u});
    const QImage masks[] = {mono, mono.convertToFormat(QImage::Format_MonoLSB), inverted,
                            mono.convertToFormat(QImage::Format_RGB32)};
    QImage before(W + 6, H + 4, QImage::Format_RGB32);
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x) before.setPixel(x, y, qRgb(x * 5, y * 20, 77));
    // The mask is taken by value, because the second round writes to it.
    for (QImage mask : masks) {
        for (int round = 0; round < 2; ++round) {
            // Pixel (10, 2) lies in the middle of a set byte. If painting kept a converted form of
            // the mask from the first round and used it again, this pixel would still come out
            // yellow.
            if (round == 1) SetMaskPixel(mask, 10, 2, false);  // after the first paint
            // At (3, 2) the mask fits into the 43 by 10 picture. At (-5, -1) it is cut at the left
            // and top, and at (9, 3) at the right, where 9 + 37 = 46.
            for (const QPoint at : {QPoint(3, 2), QPoint(-5, -1), QPoint(9, 3)}) {
                QImage painted = before, anded = before;
                TDC(painted).PaintThroughMask(at.x(), at.y(), mask, Yellow);
                TDC(anded).AndMask(at.x(), at.y(), mask);
                for (int y = 0; y < before.height(); ++y)
                    for (int x = 0; x < before.width(); ++x) {
                        // MaskPixel is false outside the mask as well as on clear pixels. Only the
                        // clear ones may turn black, so the two cases must be told apart here.
                        const bool inside = x - at.x() >= 0 && x - at.x() < W && y - at.y() >= 0 && y - at.y() < H;
                        const bool set = MaskPixel(mask, x - at.x(), y - at.y());
                        ASSERT_EQ(painted.pixel(x, y), set ? Yellow.Rgb() : before.pixel(x, y))
                            << "format " << mask.format() << " round " << round << " pixel " << x << "," << y;
                        ASSERT_EQ(anded.pixel(x, y), inside && !set ? Black.Rgb() : before.pixel(x, y))
                            << "format " << mask.format() << " round " << round << " pixel " << x << "," << y;
                    }
            }
        }
    }
}

TEST(Blit, CopiesAPartClippedToBothPictures) {
    QImage source(6, 4, QImage::Format_RGB32);
    // Each source pixel has its own colour, and the blue of 9 cannot be mistaken for the
    // background's 128.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) source.setPixel(x, y, qRgb(x * 40, y * 60, 9));
    struct Case {
        int x, y;
        TRect part;
    };
    // The last case starts the part two pixels outside the source. Nothing is copied for those,
    // but they still count for the position: source pixel (0, 0) lands on 1 + 2 = 3 across and
    // down.
    const Case cases[] = {{0, 0, {0, 0, 6, 4}},
                          {3, 4, {2, 1, 5, 3}},
                          {-2, -1, {0, 0, 6, 4}},
                          {5, 5, {0, 0, 6, 4}},
                          {1, 1, {-2, -2, 3, 3}}};
    for (const auto& c : cases) {
        QImage picture = NewPicture(8, 7, Bg);
        TDC dc(picture);
        dc.Blit(c.x, c.y, source, c.part);
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 8; ++x) {
                const int sx = x - c.x + c.part.left;
                const int sy = y - c.y + c.part.top;
                const bool copied = c.part.Contains(sx, sy) && sx >= 0 && sy >= 0 && sx < 6 && sy < 4;
                ASSERT_EQ(picture.pixel(x, y), copied ? source.pixel(sx, sy) : Bg.Rgb())
                    << "case at " << c.x << "," << c.y << " pixel " << x << "," << y;
            }
    }
}

TEST(Blit, OntoItselfOverlappingCopiesTheOldPixels) {
    QImage picture = NewPicture(6, 1, Bg);
    for (int x = 0; x < 6; ++x) picture.setPixel(x, 0, qRgb(x, x, x));
    TDC dc(picture);
    // Source and target overlap by all but one pixel. Copying from left to right in place would
    // read pixels already overwritten and spread the first value along the row.
    dc.Blit(1, 0, picture, TRect{0, 0, 5, 1});
    for (int x = 1; x < 6; ++x) EXPECT_EQ(qRed(picture.pixel(x, 0)), x - 1);
}

// Gives each text test a fresh picture of 160 by 60 and a context with a 16-pixel serif font and
// white text. The numbers 16, 160 and 60 come back in the tests' own expectations, so they must be
// changed together.
class TextTest : public ::testing::Test {
protected:
    void SetUp() override {
        picture = NewPicture(160, 60, Bg);
        // The context is made after the picture has its size, since it paints into that very
        // object.
        dc = std::make_unique<TDC>(picture);
        dc->SetFont(SerifFont(16));
        dc->SetTextColor(White);
    }
    // Every pixel that changed is exactly the text colour: no antialiasing, no background.
    void ExpectOnlyTextColour() const {
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb p = picture.pixel(x, y);
                ASSERT_TRUE(p == Bg.Rgb() || p == White.Rgb()) << x << "," << y << " " << std::hex << p;
            }
    }

    QImage picture;
    // Members are destroyed in reverse order, so the context goes before the picture it refers to.
    // Keep it declared last.
    std::unique_ptr<TDC> dc;
};

TEST_F(TextTest, TextOutPlacesTheCellTopLeftAndInkFitsTheExtent) {
    const QString text = "Hamburg";
    const QSize extent = dc->GetTextExtent(text);
    dc->TextOut(20, 10, text);
    ExpectOnlyTextColour();
    const TRect ink = InkBounds(picture);
    // Without ink the bounds would be the empty rectangle, and the checks below would say nothing
    // about the text's place.
    ASSERT_FALSE(ink.IsEmpty());
    const TRect cell{20, 10, 20 + extent.width(), 10 + extent.height()};
    EXPECT_EQ(Intersection(ink, cell), ink) << "ink outside the extent";
    // Letters have a little space of their own at each side of the cell, so the ink may start and
    // end up to two pixels inside it.
    EXPECT_LE(ink.left, cell.left + 2);
    EXPECT_GE(ink.right, cell.right - 2);
    EXPECT_LE(ink.top, cell.top + dc->GetTextMetrics().InternalLeading + 3) << "capitals start near the top";
    EXPECT_EQ(extent.height(), dc->GetTextMetrics().Height);
}

TEST_F(TextTest, ExtentAndMetricsAgree) {
    const TTextMetrics m = dc->GetTextMetrics();
    EXPECT_EQ(m.Ascent + m.Descent, m.Height);
    EXPECT_GE(m.Height, 16);
    // The cell is the font's pixel size plus the internal leading: a height of 18 at 16 pixels
    // means a leading of 2.
    EXPECT_EQ(m.InternalLeading, m.Height - 16);
    EXPECT_GT(m.AveCharWidth, 0);
    EXPECT_GE(m.MaxCharWidth, m.AveCharWidth);
    EXPECT_EQ(dc->GetTextExtent("").width(), 0);
    const int a = dc->GetTextExtent("Paris").width();
    // The doubled word also holds a space, so it must be wider than the two words alone.
    EXPECT_GT(dc->GetTextExtent("Paris Paris").width(), 2 * a);
    // A larger font is measured larger: the metrics follow the selected font.
    const QFont old = dc->SetFont(SerifFont(24));
    EXPECT_GT(dc->GetTextExtent("Paris").width(), a);
    // SetFont hands back the font it replaces, which lets a caller put it back afterwards.
    EXPECT_EQ(old.pixelSize(), 16);
}

TEST_F(TextTest, GameFontsMeasureTheSameHereAsInTheFontHelpers) {
    // Windows lay text out with the font helpers and draw it here; both must agree.
    InstallGameFonts();
    for (const QFont& font : {TimesFontByPixels(-16), TimesFontByPixels(-11, FwBold), SmallSerifFont(-9)}) {
        // Font and context are compared for both text extents and line metrics, because a layout
        // depends on either one: widths place text across, heights and leading place it down.
        dc->SetFont(font);
        for (const QString& text : {QString("Insufficient Gold"), QString("1453"), QString("VPs")})
            EXPECT_EQ(dc->GetTextExtent(text), TextExtent(font, text)) << text.toStdString();
        const TFontMetrics helper = FontMetrics(font);
        const TTextMetrics here = dc->GetTextMetrics();
        EXPECT_EQ(here.Height, helper.Height);
        EXPECT_EQ(here.Ascent, helper.Ascent);
        EXPECT_EQ(here.InternalLeading, helper.InternalLeading);
        EXPECT_EQ(here.ExternalLeading, helper.ExternalLeading);
    }
}

TEST_F(TextTest, CentredSingleLineSitsWhereTheOldFormulaPutsIt) {
    const QString text = "No Route";
    const QSize extent = dc->GetTextExtent(text);
    // The rectangles differ in odd and even spare space. The last is only 10 pixels high, less
    // than a line of text, so its spare height is negative.
    const TRect cases[] = {{0, 0, 140, 24}, {5, 3, 146, 30}, {10, 20, 150, 41}, {40, 10, 80, 20}};
    for (const TRect& r : cases) {
        QImage expected = NewPicture(160, 60, Bg);
        TDC ref(expected);
        ref.SetFont(dc->Font());
        ref.SetTextColor(White);
        // The spare pixels split evenly, the odd one right and below.
        const int x = r.left + int(std::floor((r.Width() - extent.width()) / 2.0));
        // floor rounds down for negative numbers too, where integer division would round towards
        // zero: a spare of -3 gives -2, not -1. This places text that is taller or wider than its
        // rectangle.
        const int y = r.top + int(std::floor((r.Height() - extent.height()) / 2.0));
        ref.TextOut(x, y, text);
        ref.FillRect(TRect{0, 0, 160, r.top}, Bg);  // what the clip to the rectangle removes
        ref.FillRect(TRect{0, r.bottom, 160, 60}, Bg);
        ref.FillRect(TRect{0, 0, r.left, 60}, Bg);
        ref.FillRect(TRect{r.right, 0, 160, 60}, Bg);
        // The picture is shared by all the cases, so the text of the one before has to be wiped
        // out first.
        picture.fill(Bg.Rgb());
        dc->DrawText(text, r, DtCenter | DtVCenter | DtSingleLine);
        EXPECT_EQ(Art(picture, {{Bg.Rgb(), '.'}, {White.Rgb(), '#'}}, r),
                  Art(expected, {{Bg.Rgb(), '.'}, {White.Rgb(), '#'}}, r))
            << "rect " << r.left << "," << r.top << "-" << r.right << "," << r.bottom;
    }
}

TEST_F(TextTest, CentredInkIsBalancedWithinAPixelOrSo) {
    const TRect r{7, 5, 147, 45};
    dc->DrawText("HOH", r, DtCenter | DtVCenter | DtSingleLine);
    const TRect ink = InkBounds(picture);
    // The left and right margins may differ by two pixels, which allows for one odd spare pixel
    // and for the space the letters carry at their sides.
    EXPECT_LE(std::abs((ink.left - r.left) - (r.right - ink.right)), 2);
    // The whole cell (ascent and descent) is centred, so capitals sit a little above the middle.
    const TTextMetrics m = dc->GetTextMetrics();
    const int cellTop = r.top + (r.Height() - m.Height) / 2;
    // With a cell 18 pixels high in this rectangle of 40, the top is 5 + (40 - 18) / 2 = 16.
    // Capitals have nothing below the baseline, so their ink ends about Ascent pixels further
    // down.
    EXPECT_GE(ink.top, cellTop);
    EXPECT_LE(ink.bottom, cellTop + m.Ascent + 1);
}

TEST_F(TextTest, FormatsPlaceLinesLeftTopRightAndBelowEachOther) {
    const TTextMetrics m = dc->GetTextMetrics();
    const int w = dc->GetTextExtent("Ab").width();
    const TRect r{10, 4, 150, 56};
    struct Case {
        const char* name;
        QString text;
        unsigned format;
        TRect cell;  // where the first line's cell must lie
        // This is the value DrawText returns: the height of all lines together, wherever they are
        // placed.
        int height;
    };
    // Vertical centring has an effect only together with DtSingleLine, so the fourth case stays at
    // the top, at row 4. In the two-line case the cell spans both lines and the returned height
    // doubles.
    const Case cases[] = {
        {"left top", "Ab", DtLeft | DtTop, {10, 4, 10 + w, 4 + m.Height}, m.Height},
        {"right", "Ab", DtRight | DtSingleLine, {150 - w, 4, 150, 4 + m.Height}, m.Height},
        {"bottom", "Ab", DtBottom | DtSingleLine, {10, 56 - m.Height, 10 + w, 56}, m.Height},
        {"vcenter needs single line",
         "Ab",
         DtCenter | DtVCenter,
         {10 + (140 - w) / 2, 4, 10 + (140 - w) / 2 + w, 4 + m.Height},
         m.Height},
        {"two lines", "Ab\nAb", DtLeft, {10, 4, 10 + w, 4 + 2 * m.Height}, 2 * m.Height},
    };
    for (const auto& c : cases) {
        picture.fill(Bg.Rgb());
        EXPECT_EQ(dc->DrawText(c.text, r, c.format), c.height) << c.name;
        const TRect ink = InkBounds(picture);
        EXPECT_EQ(Intersection(ink, c.cell), ink) << c.name;
        // The check on the cell alone would also hold for a few stray pixels, so the ink must fill
        // at least half of the height.
        EXPECT_GE(ink.Height(), c.cell.Height() / 2) << c.name;
    }
}

TEST_F(TextTest, DrawTextClipsToItsRectangleAndKeepsTheBackground) {
    const TRect r{20, 10, 60, 30};
    // The word is wider than the 40 pixels given. Centred, it begins left of the rectangle and
    // ends right of it, so both sides must be clipped.
    dc->DrawText("Constantinople", r, DtCenter | DtVCenter | DtSingleLine);
    ExpectOnlyTextColour();
    const TRect ink = InkBounds(picture);
    ASSERT_FALSE(ink.IsEmpty());
    EXPECT_EQ(Intersection(ink, r), ink);
    EXPECT_GE(ink.Width(), r.Width() - 2) << "the text is wider than the rectangle";
}

TEST_F(TextTest, SameTextSamePixelsWhateverTheFontAskedFor) {
    QFont smooth = SerifFont(16);
    // The font asks for smooth edges, which would put mixed colours between text and background.
    // The context has to draw it without them, or pictures would differ with the font's settings.
    smooth.setStyleStrategy(QFont::PreferAntialias);
    dc->SetFont(smooth);
    dc->DrawText("Venice 1453", TRect{0, 0, 160, 60}, DtCenter | DtVCenter | DtSingleLine);
    ExpectOnlyTextColour();
    QImage again = NewPicture(160, 60, Bg);
    TDC other(again);
    other.SetFont(SerifFont(16));
    other.SetTextColor(White);
    other.DrawText("Venice 1453", TRect{0, 0, 160, 60}, DtCenter | DtVCenter | DtSingleLine);
    EXPECT_EQ(again, picture);
}

// A small map corner as the windows draw it, saved for a person to look at.
TEST(DrawingScreenshot, SavesASampleMapCorner) {
    const TColor neutral = RgbColor(208, 192, 144);
    const TColor offWhite = RgbColor(255, 251, 240);
    QImage picture = NewPicture(240, 160, Black);
    TDC dc(picture);

    QImage shape = NewMask(90, 60);
    // The test describes an ellipse with half axes of 45 and 30 pixels: at either end 45 * 45 * 4
    // and 30 * 30 * 9 both come to 8100.
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 90; ++x)
            SetMaskPixel(shape, x, y, (x - 45) * (x - 45) * 4 + (y - 30) * (y - 30) * 9 < 8100);
    dc.PaintThroughMask(148, 10, shape, RgbColor(192, 192, 192));
    dc.PaintThroughMask(148, 80, shape, RgbColor(200, 40, 40));
    // A social-state box with two of three stripes, and a claim icon.
    dc.AndMask(188, 30, BoxMask(), TRect{0, 0, 10, 14});
    // The box stands at (188, 30), so its cells start one column in at 189 and their rows at 31,
    // 35 and 39. The fills keep to the cells, and the separators drawn by the mask stay visible.
    dc.FillRect(TRect{189, 39, 196, 42}, Green);
    dc.FillRect(TRect{189, 35, 196, 38}, Green);
    dc.FillRect(TRect{189, 31, 196, 34}, White);
    dc.AndMask(188, 100, BoxMask(), TRect{0, 0, 10, 14});
    // The fill runs over all eleven inner rows, separators included, because the icon needs one
    // plain surface.
    dc.FillRect(TRect{189, 101, 196, 112}, RgbColor(0, 0, 255));
    dc.SetPen(TPen(White));
    // These are the points of the claim's C from the status box test, moved by the box's corner
    // (188, 100): (5, 4) becomes (193, 104).
    dc.Polyline({QPoint(193, 104), QPoint(191, 104), QPoint(191, 108), QPoint(194, 108)});

    dc.FrameRect(TRect{0, 4, 144, 130}, Yellow, 2);
    dc.SetFont(SerifFont(16));
    dc.SetTextColor(neutral);
    dc.DrawText("Select area", TRect{2, 6, 142, 40}, DtCenter | DtVCenter | DtSingleLine);
    dc.DrawText("to rule", TRect{2, 40, 142, 74}, DtCenter | DtVCenter | DtSingleLine);

    dc.FrameRect(TRect{2, 134, 92, 158}, offWhite, 2);
    dc.FrameRect(TRect{4, 136, 90, 156}, Green, 2);
    // Each frame is two pixels wide and drawn inwards, so every next rectangle is smaller by two
    // on each side, and the inside starts at (6, 138).
    dc.FillRect(TRect{6, 138, 88, 154}, neutral);
    dc.SetTextColor(Black);
    dc.DrawText("1453", TRect{6, 138, 88, 154}, DtCenter | DtVCenter | DtSingleLine);

    dc.SetPen(TPen(Black));
    dc.SetBrush(White);
    dc.Ellipse(TRect{100, 132, 128, 156});
    dc.SetFont(SerifFont(14));
    // The number is drawn in black because the text colour set for the year is still in force.
    // Changing the font does not reset it.
    dc.DrawText("3", TRect{100, 132, 128, 156}, DtCenter | DtVCenter | DtSingleLine);

    const QString dir = TALVERON_SCREENSHOT_DIR;
    // Saving does not create folders, so the directory must exist before the pictures are written.
    ASSERT_TRUE(QDir().mkpath(dir));
    EXPECT_TRUE(picture.save(dir + "/drawing.png"));
    // The fast transformation repeats pixels without blending them. At four times the size each
    // pixel becomes a sharp square of 4 by 4, so single-pixel errors can be seen.
    EXPECT_TRUE(picture.scaled(picture.size() * 4, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                    .save(dir + "/drawing_x4.png"));
}

}  // namespace
