/** @file areamask_test.cpp The area mask file: result codes, record order, mask rows and the hit test. */
#include "state/areamask.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "state/areadef.h"

namespace {

// One area's record: its place, status box and shape ('#' a pixel of the area).
struct Shape {
    int left = 0, top = 0;
    // Relative to left and top, not to the map, so a negative value puts the box left of or above
    // the shape.
    int boxX = 0, boxY = 0;
    std::vector<std::string> rows{"###", "###", "###"};
    int extraRight = 0;            // a rectangle wider than the mask
    int extraBottom = 0;           // a rectangle taller than the mask
    std::optional<int> byteCount;  // a byte count that lies; else the bits' size
    // These bytes are cut before the byte count is taken, so the header agrees with the shortened
    // bits unless byteCount overrides it.
    int missingBytes = 0;          // a byte count below what the rows need
};

// Writes the low byte first. A negative value keeps its two's complement bits, so -1 becomes FF
// FF.
void PutInt16(QByteArray& bytes, int offset, int value) {
    bytes[offset] = char(value & 0xFF);
    bytes[offset + 1] = char((value >> 8) & 0xFF);
}

QByteArray Record(const Shape& shape) {
    const int width = int(shape.rows[0].size()), height = int(shape.rows.size());
    // A row is padded to a multiple of 16 bits: 3 pixels take 2 bytes, 40 pixels take 55 / 16 * 2
    // = 6.
    const int rowBytes = (width + 15) / 16 * 2;
    QByteArray bits(rowBytes * height, '\0');
    // The leftmost pixel is the highest bit of its byte: x = 10 sets bit 0x20 in the row's second
    // byte.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (shape.rows[y][x] == '#')
                bits[y * rowBytes + x / 8] = char(bits[y * rowBytes + x / 8] | (0x80 >> (x % 8)));
    bits.chop(shape.missingBytes);
    QByteArray header(AreaMaskRecordHeaderBytes, char(0xAA));  // the bytes the reader skips hold anything
    PutInt16(header, 22, shape.left);
    PutInt16(header, 24, shape.top);
    // Right and bottom are inclusive: a shape 3 wide at 400 ends at 402. The extras shift these
    // edges alone, so the rectangle then disagrees with the mask's width and height below.
    PutInt16(header, 26, shape.left + width - 1 + shape.extraRight);
    PutInt16(header, 28, shape.top + height - 1 + shape.extraBottom);
    PutInt16(header, 30, shape.boxX);
    PutInt16(header, 32, shape.boxY);
    // The last three fields start at odd offsets because the byte at 34 is left as filler, which
    // is why the values are stored byte by byte.
    PutInt16(header, 35, width);
    PutInt16(header, 37, height);
    PutInt16(header, 39, shape.byteCount.value_or(int(bits.size())));
    return header + bits;
}

using Shapes = std::array<Shape, MaxAreas + 1>;

// Every area a small square of its own, out of the way of the test points.
Shapes DefaultShapes() {
    Shapes shapes;
    for (int a = 1; a <= MaxAreas; ++a) {
        // Ten squares to a row, 20 pixels apart: area 1 starts at (400, 0), area 85 at 400 + 4 *
        // 20 = 480 and 8 * 20 = 160. Entry 0 of the array is unused.
        shapes[a].left = 400 + (a - 1) % 10 * 20;
        shapes[a].top = (a - 1) / 10 * 20;
        shapes[a].boxX = a % 3;
        shapes[a].boxY = 1;
    }
    return shapes;
}

// The version and count change only the header; MaxAreas records follow whatever the count says.
// They are written in AreaFileOrder, so record k describes area AreaFileOrder[k], not area k.
QByteArray MaskFile(const Shapes& shapes, int version = 1, int count = MaxAreas) {
    QByteArray bytes(AreaMaskFileHeaderBytes, '\0');
    PutInt16(bytes, 0, version);
    PutInt16(bytes, 2, count);
    for (int k = 1; k <= MaxAreas; ++k) bytes += Record(shapes[AreaFileOrder[k]]);
    return bytes;
}

class AreaMaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        AllocGlobalData();
        // The reader refuses to work while this is 0, which ResultCodes checks at its end.
        NumAreas = MaxAreas;
    }
    void TearDown() override { AllocGlobalData(); }

    // Each call overwrites the same file. The local QFile closes on return, so the bytes are on
    // disk before the caller passes the path to the reader.
    std::string Write(const QByteArray& bytes) const {
        QFile file(dir.filePath("talveron.amf"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName().toStdString();
    }

    // Marks every area so a test sees which ones a read changed.
    static void MarkAreas() {
        // No shape in ResultCodes has its left edge at -1, so a value other than -1 means the
        // record was stored. The case left of the map uses -2 for this reason: its geometry is
        // stored although the read fails, and -1 would look untouched.
        for (int a = 1; a <= MaxAreas; ++a) Areas[a].MaskRect[0] = -1;
    }

    QTemporaryDir dir;
};

TEST_F(AreaMaskTest, ResultCodes) {
    struct Case {
        const char* what;
        std::function<QByteArray()> file;
        int16_t expected;
        int changedRecords;  // records whose area got its new geometry
    };
    const Shapes shapes = DefaultShapes();
    const QByteArray good = MaskFile(shapes);
    // Default shapes all give records of equal size, so the truncation cases can compute where the
    // tenth record starts: 4 header bytes plus nine records.
    const int recordBytes = int(Record(shapes[1]).size());
    const auto withShape = [&](int area, std::function<void(Shape&)> change) {
        // Captures by value because the file is built later, in the loop over the cases, when the
        // arguments of withShape no longer exist.
        return [=] {
            Shapes s = shapes;
            change(s[area]);
            return MaskFile(s);
        };
    };
    // Most faults sit in the tenth record, which shows how far a read gets. A cut header leaves 9
    // areas changed; a fault found after the header leaves 10, because the geometry is stored
    // before the bits are read and checked. The records before the fault keep their new values.
    const Case cases[] = {
        {"version 1", [&] { return good; }, MaskReadOk, 85},
        {"version 2", [&] { return MaskFile(shapes, 2); }, MaskReadOk, 85},
        {"three header bytes", [&] { return good.left(3); }, MaskShortHeader, 0},
        {"version 0", [&] { return MaskFile(shapes, 0); }, MaskBadVersion, 0},
        {"version 3", [&] { return MaskFile(shapes, 3); }, MaskBadVersion, 0},
        {"84 records", [&] { return MaskFile(shapes, 1, 84); }, MaskWrongCount, 0},
        {"86 records", [&] { return MaskFile(shapes, 1, 86); }, MaskWrongCount, 0},
        {"tenth record header cut", [&] { return good.left(4 + 9 * recordBytes + 20); }, MaskShortRecord, 9},
        {"tenth record's bits cut", [&] { return good.left(4 + 10 * recordBytes - 1); }, MaskShortBits, 10},
        {"byte count below what the rows need", withShape(AreaFileOrder[10], [](Shape& s) { s.missingBytes = 2; }),
         MaskShortBits, 10},
        {"mask of width 0",
         withShape(AreaFileOrder[10],
                   [](Shape& s) {
                       // Two empty rows give width 0, no bits and a byte count of 0, so the mask
                       // itself is what fails.
                       s.rows = {"", ""};
                   }),
         MaskBitmapFailed, 10},
        {"negative byte count", withShape(AreaFileOrder[10], [](Shape& s) { s.byteCount = -1; }), MaskNoMemory, 10},
        {"rectangle wider than the mask", withShape(AreaFileOrder[10], [](Shape& s) { s.extraRight = 1; }),
         MaskBitmapFailed, 10},
        {"rectangle narrower than the mask", withShape(AreaFileOrder[10], [](Shape& s) { s.extraRight = -1; }),
         MaskBitmapFailed, 10},
        {"rectangle taller than the mask", withShape(AreaFileOrder[10], [](Shape& s) { s.extraBottom = 1; }),
         MaskBitmapFailed, 10},
        {"left of the map", withShape(AreaFileOrder[10], [](Shape& s) { s.left = -2; }), MaskBitmapFailed, 10},
        {"above the map", withShape(AreaFileOrder[10], [](Shape& s) { s.top = -1; }), MaskBitmapFailed, 10},
        {"rectangle at the map's bottom-right corner",
         withShape(AreaFileOrder[10],
                   [](Shape& s) {
                       // The last column is 637 and the last row 377, so a 3 by 3 square at (635,
                       // 375) just fits. The negative offsets pull the status box back inside the
                       // map, where it would otherwise fail the case.
                       s.left = 638 - 3;
                       s.top = 378 - 3;
                       s.boxX = -10;
                       s.boxY = -14;
                   }),
         MaskReadOk, 85},
        {"past the map's right edge",
         withShape(AreaFileOrder[10],
                   [](Shape& s) {
                       // The right edge becomes 636 + 2 = 638, one past the last column, while the
                       // box stays inside, so only the rectangle can cause the failure.
                       s.left = 638 - 2;
                       s.boxX = -10;
                   }),
         MaskBitmapFailed, 10},
        {"past the map's bottom edge",
         withShape(AreaFileOrder[10],
                   [](Shape& s) {
                       // The same for the height: the bottom edge becomes 376 + 2 = 378, one past
                       // the last row.
                       s.top = 378 - 2;
                       s.boxY = -14;
                   }),
         MaskBitmapFailed, 10},
        {"status box at the map's corner",
         withShape(AreaFileOrder[10],
                   [](Shape& s) {
                       // The box is 10 by 14 pixels, so from (628, 364) it ends exactly at (637,
                       // 377).
                       s.left = 638 - 10;
                       s.top = 378 - 14;
                       s.boxX = s.boxY = 0;
                   }),
         MaskReadOk, 85},
        {"status box past the map's right edge",
         withShape(AreaFileOrder[10],
                   [](Shape& s) {
                       // The box now covers columns 629 to 638 and leaves the map by one, although
                       // the shape at 628 to 630 is inside.
                       s.left = 638 - 10;
                       s.boxX = 1;
                   }),
         MaskBitmapFailed, 10},
        {"status box past the map's bottom edge",
         withShape(AreaFileOrder[10],
                   [](Shape& s) {
                       // The box covers rows 365 to 378, one too many, with the shape still
                       // inside.
                       s.top = 378 - 14;
                       s.boxY = 1;
                   }),
         MaskBitmapFailed, 10},
        {"status box left of the map", withShape(AreaFileOrder[10], [](Shape& s) { s.left = 0, s.boxX = -1; }),
         MaskBitmapFailed, 10},
        {"status box above the map", withShape(AreaFileOrder[10], [](Shape& s) { s.top = 0, s.boxY = -2; }),
         MaskBitmapFailed, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MarkAreas();
        EXPECT_EQ(ReadAreaMasks(Write(c.file())), c.expected);
        // Checks both directions: records up to the expected count must have changed, and those
        // after it must still carry the mark.
        for (int k = 1; k <= MaxAreas; ++k)
            EXPECT_EQ(Areas[AreaFileOrder[k]].MaskRect[0] != -1, k <= c.changedRecords) << "record " << k;
    }
    EXPECT_EQ(ReadAreaMasks(dir.filePath("missing.amf").toStdString()), MaskCannotOpen);
    // The file is a good one, so the result comes from the missing areas alone.
    NumAreas = 0;
    EXPECT_EQ(ReadAreaMasks(Write(good)), MaskNoAreas);
}

TEST_F(AreaMaskTest, RecordsFollowTheFileOrderAndSetTheGeometry) {
    Shapes shapes = DefaultShapes();
    // Widths run from 1 to 7 with the area number, so geometry stored under a wrong area tends to
    // show up.
    for (int a = 1; a <= MaxAreas; ++a) shapes[a].rows = {std::string(a % 7 + 1, '#'), std::string(a % 7 + 1, '#')};
    ASSERT_EQ(ReadAreaMasks(Write(MaskFile(shapes))), MaskReadOk);
    for (int a = 1; a <= MaxAreas; ++a) {
        SCOPED_TRACE(a);
        const AreaRecord& area = Areas[a];
        const int width = a % 7 + 1;
        EXPECT_EQ(int(area.MaskRect[0]), shapes[a].left);
        EXPECT_EQ(int(area.MaskRect[1]), shapes[a].top);
        EXPECT_EQ(int(area.MaskRect[2]), shapes[a].left + width - 1);
        EXPECT_EQ(int(area.MaskRect[3]), shapes[a].top + 1);
        // InvalRect ends one past the inclusive edges of MaskRect.
        EXPECT_EQ(int(area.InvalRect[2]), area.MaskRect[2] + 1);
        EXPECT_EQ(int(area.InvalRect[3]), area.MaskRect[3] + 1);
        EXPECT_EQ(int(area.BoxX), shapes[a].left + a % 3);
        EXPECT_EQ(int(area.BoxY), shapes[a].top + 1);
        EXPECT_EQ(int(area.MaskWidth), width);
        EXPECT_EQ(int(area.MaskHeight), 2);
        // Rows padded to 2 bytes, times two rows: 4 bytes for each width from 1 to 7.
        EXPECT_EQ(int(area.MaskBytes), (width + 15) / 16 * 4);
        EXPECT_EQ(AreaMask(a).size(), QSize(width, 2));
    }

    SCOPED_TRACE("the first record is area 5, the second area 1");
    Shapes marked = DefaultShapes();
    marked[5].left = 1;
    marked[1].left = 2;
    QByteArray file = MaskFile(marked);
    // The file ends right after two whole records, so the third header is missing, and the two
    // marked left edges tell which areas those records went to.
    ASSERT_EQ(ReadAreaMasks(Write(file.left(4 + 2 * int(Record(marked[1]).size())))), MaskShortRecord);
    EXPECT_EQ(int(Areas[5].MaskRect[0]), 1);
    EXPECT_EQ(int(Areas[1].MaskRect[0]), 2);
}

// Area 1 is 40 pixels wide, so a row takes 6 bytes in the file (8 in Qt's
// own layout); area 2 covers it; area 3 has a hole nobody covers; area 4's
// mask is black at its right.
class FindAreaTest : public AreaMaskTest {
protected:
    void SetUp() override {
        // Must come first: it creates the directory and the records that the read below needs.
        AreaMaskTest::SetUp();
        Shapes shapes = DefaultShapes();
        shapes[1].left = 10;
        shapes[1].top = 10;
        // Covers (10, 10) to (49, 12). The second row lacks its third pixel, and the third row has
        // only its last one, bit 0x01 of the fifth byte, which a wrong row length or bit order
        // would miss.
        shapes[1].rows = {std::string(40, '#'), "##." + std::string(37, '#'), std::string(39, '.').append("#")};
        shapes[2].left = 0;
        shapes[2].top = 0;
        shapes[2].rows.assign(100, std::string(100, '#'));
        shapes[3].left = 200;
        shapes[3].top = 200;
        shapes[3].rows = {"###", "#.#", "###"};
        shapes[4].left = 300;
        shapes[4].top = 300;
        shapes[4].rows = {"##........", "##........"};
        ASSERT_EQ(ReadAreaMasks(Write(MaskFile(shapes))), MaskReadOk);
    }
};

// Shapes are tried before status boxes. Area 1's box covers (11, 11) to (20, 24), yet its hole at
// (12, 11) gives 2, because area 2's shape holds that point. A box counts where no shape does, as
// in area 3's hole at (201, 201).
TEST_F(FindAreaTest, FirstAreaInIndexOrderWhoseRectangleAndMaskHoldThePoint) {
    struct Case {
        int x, y;
        int16_t expected;
    };
    // Area 4's box starts one pixel right of and below (300, 300), so it spans 301 to 310 and 301
    // to 314. That makes (310, 314) its last pixel, and leaves (305, 300) above it with no hit.
    const Case cases[] = {
        {10, 10, 1},                                   // top-left corner
        {49, 10, 1},                                   // right edge is inside
        {49, 12, 1},                                   // bottom-right corner, the only white pixel of its row
        {10, 12, 2},                                   // black in area 1: the covering area 2 is hit
        {12, 11, 2},                                   // the hole in area 1's second row
        {13, 11, 1},    {50, 12, 2},                   // just right of area 1
        {10, 13, 2},                                   // just below area 1
        {99, 99, 2},                                   // area 2's bottom-right corner
        {100, 99, 0},   {205, 215, 0},                 // a hole nobody covers
        {201, 201, 3},                                 // area 3's hole, under its own status box
        {202, 202, 3},  {301, 301, 4}, {305, 300, 0},  // black in area 4, nobody else there
        {310, 314, 4},  {311, 314, 0}, {310, 315, 0},  // area 4's box off its shape: its last pixel, and past it
        {-1, -1, 0},    {481, 1, 5},                   // the default squares of the other areas
        {482, 162, 85},
    };
    for (const Case& c : cases) EXPECT_EQ(FindArea(QPoint(c.x, c.y)), c.expected) << c.x << "," << c.y;
}

TEST_F(FindAreaTest, FreeAreasReleasesTheMasksAndAShortRecordDropsItsOldMask) {
    ASSERT_FALSE(AreaMask(3).isNull());
    // Index 0 is the hole and index 1 a pixel of the area; the tests below rely on this meaning.
    EXPECT_EQ(AreaMask(3).pixelIndex(1, 1), 0);
    EXPECT_EQ(AreaMask(3).pixelIndex(0, 1), 1);

    Shapes shapes = DefaultShapes();
    // The first record fails, so its area loses the mask from SetUp and the read stops before the
    // other areas.
    shapes[AreaFileOrder[1]].missingBytes = 1;
    ASSERT_EQ(ReadAreaMasks(Write(MaskFile(shapes))), MaskShortBits);
    EXPECT_TRUE(AreaMask(AreaFileOrder[1]).isNull());
    EXPECT_FALSE(AreaMask(3).isNull());  // not reached: kept

    FreeAreas();
    EXPECT_TRUE(AreaMask(3).isNull());
    // The same point gave area 3 before the masks were released.
    EXPECT_EQ(FindArea(QPoint(202, 202)), 0);
}

// The map that comes with the game.
TEST_F(AreaMaskTest, CommittedMapReadsAndEveryAreaCanBeHit) {
    const QString path = QStringLiteral(TALVERON_SOURCE_DIR "/data/talveron.amf");
    if (!QFile::exists(path)) GTEST_SKIP() << "no committed map";
    ASSERT_EQ(ReadAreaMasks(path.toStdString()), MaskReadOk);
    int blackInsideRectangles = 0;
    for (int a = 1; a <= MaxAreas; ++a) {
        SCOPED_TRACE(a);
        const AreaRecord& area = Areas[a];
        const QImage& mask = AreaMask(a);
        ASSERT_FALSE(mask.isNull());
        EXPECT_EQ(mask.width(), int(area.MaskWidth));
        EXPECT_EQ(mask.height(), int(area.MaskHeight));
        EXPECT_EQ(int(area.InvalRect[2]), area.MaskRect[2] + 1);
        int hits = 0;
        for (int y = 0; y < mask.height(); ++y)
            for (int x = 0; x < mask.width(); ++x) {
                const int found = FindArea(QPoint(area.MaskRect[0] + x, area.MaskRect[1] + y));
                if (mask.pixelIndex(x, y) == 1) {
                    // the first area in index order wins, so never a later one
                    EXPECT_TRUE(found > 0 && found <= a) << x << "," << y;
                    // An earlier area may cover this pixel and win it, so only the pixels that
                    // select this area are counted; at least one must remain, or the area could
                    // not be clicked.
                    hits += found == a;
                } else {
                    const QPoint p(area.MaskRect[0] + x, area.MaskRect[1] + y);
                    // A pixel outside the shape may still select the area through its own status
                    // box, so those pixels are exempt from the check below.
                    const bool onOwnBox = p.x() >= area.BoxX && p.x() < area.BoxX + StatusBoxWidth &&
                                          p.y() >= area.BoxY && p.y() < area.BoxY + StatusBoxHeight;
                    if (!onOwnBox) {
                        EXPECT_NE(found, a) << x << "," << y;
                    }
                    ++blackInsideRectangles;
                }
            }
        EXPECT_GT(hits, 0);
        // The right and bottom edges belong to the rectangle.
        const int right = area.MaskRect[2] - area.MaskRect[0], bottom = area.MaskRect[3] - area.MaskRect[1];
        // Walks the bottom row at the inclusive edge of MaskRect. The size checks come before
        // pixelIndex, which needs a coordinate inside the image.
        for (int x = 0; x <= right && x < mask.width(); ++x)
            if (bottom < mask.height() && mask.pixelIndex(x, bottom) == 1) {
                EXPECT_LE(FindArea(QPoint(area.MaskRect[0] + x, area.MaskRect[3])), a);
            }
        for (int y = 0; y <= bottom && y < mask.height(); ++y)
            if (right < mask.width() && mask.pixelIndex(right, y) == 1) {
                EXPECT_LE(FindArea(QPoint(area.MaskRect[2], area.MaskRect[1] + y)), a);
            }
    }
    // Without such a pixel the branch for points off the shape would have tested nothing.
    EXPECT_GT(blackInsideRectangles, 0);
}

}  // namespace

// A status box that sits on the sea beside its area: every pixel of it selects
// that area, and the map has such boxes.
TEST_F(AreaMaskTest, CommittedMapClicksOnBoxesOutsideTheirAreasSelectThem) {
    const QString path = QStringLiteral(TALVERON_SOURCE_DIR "/data/talveron.amf");
    if (!QFile::exists(path)) GTEST_SKIP() << "no committed map";
    ASSERT_EQ(ReadAreaMasks(path.toStdString()), MaskReadOk);
    // Looks the point up in the masks directly instead of through FindArea, so the expectation
    // does not rest on the function under test. A point left of or above a mask gives negative
    // coordinates, which valid turns away before pixelIndex is called.
    auto onAnyShape = [](QPoint p) {
        for (int b = 1; b <= MaxAreas; ++b) {
            const AreaRecord& r = Areas[b];
            const QPoint in(p.x() - r.MaskRect[0], p.y() - r.MaskRect[1]);
            if (AreaMask(b).valid(in) && AreaMask(b).pixelIndex(in) == 1) return true;
        }
        return false;
    };
    int outside = 0;
    for (int a = 1; a <= MaxAreas; ++a) {
        SCOPED_TRACE(a);
        const AreaRecord& area = Areas[a];
        // A single box pixel on some area's shape rules the box out, since the shape would win
        // there; both loops stop at the first one.
        bool offShape = true;
        for (int y = 0; y < StatusBoxHeight && offShape; ++y)
            for (int x = 0; x < StatusBoxWidth && offShape; ++x)
                offShape = !onAnyShape(QPoint(area.BoxX + x, area.BoxY + y));
        if (!offShape) continue;
        ++outside;
        for (int y = 0; y < StatusBoxHeight; ++y)
            for (int x = 0; x < StatusBoxWidth; ++x)
                EXPECT_EQ(FindArea(QPoint(area.BoxX + x, area.BoxY + y)), a) << x << "," << y;
    }
    // Guards against a pass in which every box was skipped.
    EXPECT_GT(outside, 0);
}
