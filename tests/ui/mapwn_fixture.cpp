/** @file mapwn_fixture.cpp The hand-built map of the map window's tests: shapes written as a mask file and read back.
 */
#include "mapwn_fixture.h"

#include <QFile>

#include "app/gamewin.h"
#include "app/tlcolors.h"
#include "ops/opcmd.h"
#include "state/areamask.h"
#include "state/route.h"
#include "ui/areawn.h"
#include "ui/legend.h"
#include "ui/platform/deferred.h"

namespace {

// Area numbers start at 1, so tables indexed by area have one entry more than this, with entry 0
// left blank.
constexpr int FixtureAreas = 6;

struct Shape {
    int left, top, width, height;
    int boxX, boxY;  // relative to left, top
    bool ring = false;
};

const Shape Shapes[FixtureAreas + 1] = {
    {},
    {200, 20, 30, 24, 10, 5},
    {260, 20, 20, 20, 22, 2},
    {200, 80, 30, 30, 2, 2, true},
    {260, 80, 24, 24, 7, 5},
    {300, 20, 24, 24, 7, 5},
    {300, 80, 24, 24, 7, 5},
};

// Takes x and y relative to the shape's top left corner and does no bounds check. In the ring,
// columns and rows 10 to 19 are empty, which for area 3 at (200,80) is map x 210..219, y 90..99.
bool InShape(const Shape& s, int x, int y) { return !(s.ring && x >= 10 && x < 20 && y >= 10 && y < 20); }

// Stores the low byte first: 300 is 0x012C and goes in as 2C 01.
void PutInt16(QByteArray& bytes, int offset, int value) {
    bytes[offset] = char(value & 0xFF);
    bytes[offset + 1] = char((value >> 8) & 0xFF);
}

// Builds one mask record, a header followed by one bit per pixel, row by row. The leftmost pixel
// is the high bit: x = 10 sets 0x20 in byte 1 of its row.
QByteArray Record(const Shape& s) {
    const int rowBytes = MaskBitsNeeded(s.width, 1);
    QByteArray bits(rowBytes * s.height, '\0');
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x)
            if (InShape(s, x, y)) bits[y * rowBytes + x / 8] = char(bits[y * rowBytes + x / 8] | (0x80 >> (x % 8)));
    QByteArray header(AreaMaskRecordHeaderBytes, '\0');
    PutInt16(header, 22, s.left);
    PutInt16(header, 24, s.top);
    // The right and bottom edges are inclusive, so area 1 with left 200 and width 30 stores 229.
    PutInt16(header, 26, s.left + s.width - 1);
    PutInt16(header, 28, s.top + s.height - 1);
    PutInt16(header, 30, s.boxX);
    PutInt16(header, 32, s.boxY);
    PutInt16(header, 35, s.width);
    PutInt16(header, 37, s.height);
    PutInt16(header, 39, int(bits.size()));
    return header + bits;
}

}  // namespace

uint32_t FixtureMain(int e) { return RGB(20 * e, 60, 200); }
uint32_t FixtureAlt(int e) { return RGB(20 * e, 200, 60); }
uint32_t FixtureText(int e) { return RGB(200, 20 * e, 100); }

void MapFixture::SetUp() {
    ASSERT_TRUE(dir.isValid());
    AllocGlobalData();
    NumAreas = FixtureAreas;
    NumPlayers = 4;
    for (int e = 1; e <= NumPlayers; ++e) {
        Empires[e].MainColor = FixtureMain(e);
        Empires[e].AltColor = FixtureAlt(e);
        Empires[e].TextColor = FixtureText(e);
        Empires[e].Operations = 3;
    }
    QByteArray file(AreaMaskFileHeaderBytes, '\0');
    PutInt16(file, 0, 1);
    PutInt16(file, 2, FixtureAreas);
    // Record k must hold the shape of area AreaFileOrder[k], not of area k, or the tests would
    // find the shapes under the wrong numbers.
    for (int k = 1; k <= FixtureAreas; ++k) file += Record(Shapes[AreaFileOrder[k]]);
    const QString path = dir.filePath("talveron.amf");
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(file);
    out.close();
    ASSERT_EQ(ReadAreaMasks(path.toStdString()), MaskReadOk);
    // The box of area 2 starts at column 22 of a shape 20 pixels wide, so it lies on the black
    // map.
    Areas[2].BoxOutside = 1;
    for (int a = 1; a <= FixtureAreas; ++a) Areas[a].NormSS = 1;
    MakePalette();
    map = std::make_unique<TMapWn>(nullptr, TRect{0, 0, 638, 378});
    MapWn = map.get();
}

void MapFixture::TearDown() {
    // The destructors have to clear these globals, since a test may already have deleted a window
    // itself and this would then delete it twice.
    delete BaseAWn;
    delete TargetAWn;
    delete LegendWn;
    FlushDeferredDeletes();
    map.reset();
    // Click tests point this at a local of the test body, which is gone by now.
    OpCmd = nullptr;
    AppMenu = nullptr;
    DeallocRCTable();
    ActiveEmp = 0;
    CmdsAreValid = 0;
    ScenEdFlag = 0;
    GameEnding = 0;
    FreeAreas();
    RestoreStartColors();
}

uint32_t MapFixture::Px(int x, int y) const {
    // QRgb keeps red in the high colour byte and RGB() in the low one, so the channels are
    // repacked and alpha is dropped.
    const QRgb p = map->Image().pixel(x, y);
    return RGB(qRed(p), qGreen(p), qBlue(p));
}

std::vector<std::string> MapFixture::Box(int area, const std::vector<std::pair<char, uint32_t>>& legend) const {
    std::vector<std::string> rows;
    for (int y = 0; y < MapBoxHeight; ++y) {
        std::string row;
        for (int x = 0; x < MapBoxWidth; ++x) {
            const uint32_t c = Px(Areas[area].BoxX + x, Areas[area].BoxY + y);
            char ch = '?';
            for (const auto& [key, colour] : legend)
                if ((colour & 0xFFFFFF) == c) {
                    ch = key;
                    break;
                }
            row += ch;
        }
        rows.push_back(row);
    }
    return rows;
}

// Column 4 of the box, at row 10 for k = 1, row 6 for k = 2 and row 2 for k = 3.
uint32_t MapFixture::Stripe(int area, int k) const { return Px(Areas[area].BoxX + 4, Areas[area].BoxY + 14 - 4 * k); }

uint32_t MapFixture::BoxSolid(int area) const { return Px(Areas[area].BoxX + 4, Areas[area].BoxY + 8); }

uint32_t MapFixture::AreaPx(int area) const {
    const Shape& s = Shapes[area];
    // Picks the side away from the box. Area 1 has boxX 10, below 15, and is read at (228,42);
    // area 2 has boxX 22 and is read near its left edge at (261,38).
    const int x = s.boxX < s.width / 2 ? s.left + s.width - 2 : s.left + 1;
    return Px(x, s.top + s.height - 2);
}
