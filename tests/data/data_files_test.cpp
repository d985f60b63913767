/** @file data_files_test.cpp The map and scenarios that come with the game, checked on their bytes. */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <set>
#include <vector>

namespace {

// Map sizes are in pixels. PanelRight is the first column right of the panels, so shapes and boxes
// may start at x = 146 but not before it.
constexpr int Width = 638, Height = 378, PanelRight = 146, NumAreas = 85;
// Tables keep an unused slot 0 so that numbers index directly: 4 + 86 * 117 = 10066 is where the
// empires start, and 10066 + 9 * 322 = 12964 is where the minors start. Changing a record size or
// a count moves every table behind it.
constexpr int AreaBytes = 117, EmpireBytes = 322, AreasAt = 4, EmpiresAt = 10066, MinorsAt = 12964;

// Maps a record's position in the mask file to its area number: record 1 is area 5, record 2 is
// area 1. Each number from 1 to 85 appears once, so no shape is filled twice; index 0 is unused.
const int FileOrder[NumAreas + 1] = {
    0,  5,  1,  2,  3,  4,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28,
    29, 30, 31, 32, 33, 34, 36, 35, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57,
    58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 78, 76, 77, 79, 80, 81, 83, 84, 82, 85};

// A file that cannot be opened gives an empty array, the same as an empty file, so callers must
// check the size before reading fields.
QByteArray ReadData(const QString& name) {
    QFile f(QStringLiteral(TALVERON_SOURCE_DIR "/data/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Reads two bytes, low byte first. The casts to uint8_t keep a byte of 0x80 or more from spreading
// its sign into the high half; the outer cast then restores the sign, so FF FF gives -1. There is
// no range check: at + 1 must lie inside the array.
int I16(const QByteArray& b, int at) { return int16_t(uint8_t(b[at]) | (uint8_t(b[at + 1]) << 8)); }
// Bit sets such as ties and claims are read unsigned, so that a set top bit does not turn into a
// negative number.
unsigned U16(const QByteArray& b, int at) { return uint16_t(I16(b, at)); }
uint32_t U32(const QByteArray& b, int at) { return uint32_t(U16(b, at)) | uint32_t(U16(b, at + 2)) << 16; }
int U8(const QByteArray& b, int at) { return uint8_t(b[at]); }

// One area of the mask file, in map pixels.
struct Shape {
    // The edges are inclusive, so right = -1 with left = 0 describes an empty rectangle: -1 - 0 +
    // 1 = 0 columns.
    int left = 0, top = 0, right = -1, bottom = -1, boxX = 0, boxY = 0;
    std::vector<std::pair<int, int>> pixels;
};

// The parsed file together with whatever was wrong in it. Reading stops at the first bad record,
// so shapes and owner may be incomplete unless problems is empty; the tests assert that first.
struct MaskFile {
    int version = 0, count = 0;
    std::array<Shape, NumAreas + 1> shapes;
    // Row by row, at index y * Width + x. Where two areas overlap, the later one stays here and
    // the clash goes into problems.
    std::vector<int> owner = std::vector<int>(Width * Height, 0);  // area per pixel, 0 = none
    QStringList problems;
};

MaskFile ReadMasks() {
    MaskFile m;
    const QByteArray b = ReadData("talveron.amf");
    if (b.size() < 4) {
        m.problems << "talveron.amf is missing or short";
        return m;
    }
    // Four bytes of header, version and count, come before the first record.
    m.version = I16(b, 0);
    m.count = I16(b, 2);
    int at = 4;
    for (int k = 1; k <= NumAreas && k <= m.count; ++k) {
        // Each record has 43 fixed bytes before its mask bits; they must all be present before any
        // field is read.
        if (at + 43 > b.size()) {
            m.problems << QString("record %1 is cut short").arg(k);
            break;
        }
        Shape& s = m.shapes[FileOrder[k]];
        s.left = I16(b, at + 22), s.top = I16(b, at + 24), s.right = I16(b, at + 26), s.bottom = I16(b, at + 28);
        // The file stores the status box relative to the rectangle's corner; adding left and top
        // makes it a map position, which is how the scenario files hold it.
        s.boxX = s.left + I16(b, at + 30), s.boxY = s.top + I16(b, at + 32);
        const int w = I16(b, at + 35), h = I16(b, at + 37), bytes = I16(b, at + 39);
        // Rows are padded to whole 16-bit words: 16 pixels give 31 / 16 * 2 = 2 bytes, 17 pixels
        // give 32 / 16 * 2 = 4.
        const int rowBytes = (w + 15) / 16 * 2;
        // The sizes are stored twice, as a rectangle and as width, height and byte count. They
        // must agree before the bits are read, and a mismatch ends the loop because the next
        // record's position depends on the byte count.
        if (w != s.right - s.left + 1 || h != s.bottom - s.top + 1 || bytes != rowBytes * h ||
            at + 43 + bytes > b.size()) {
            m.problems << QString("area %1: mask size does not match its rectangle").arg(FileOrder[k]);
            break;
        }
        // The leftmost pixel is the highest bit of its byte: x = 9 is bit 0x40 of the row's second
        // byte.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (uint8_t(b[at + 43 + y * rowBytes + x / 8]) & (0x80 >> (x % 8)))
                    s.pixels.emplace_back(s.left + x, s.top + y);
        at += 43 + bytes;
    }
    for (int a = 1; a <= NumAreas; ++a)
        for (auto [x, y] : m.shapes[a].pixels) {
            // A pixel off the map is reported and skipped, since its index would otherwise land in
            // another row or outside the array.
            if (x < 0 || y < 0 || x >= Width || y >= Height) {
                m.problems << QString("area %1 leaves the map").arg(a);
                continue;
            }
            int& owner = m.owner[y * Width + x];
            if (owner) m.problems << QString("areas %1 and %2 share pixel %3,%4").arg(owner).arg(a).arg(x).arg(y);
            owner = a;
        }
    if (at != b.size()) m.problems << "bytes after the last record";
    return m;
}

// The game's sea distances between zones, for the court connection.
int SeaRange(int a, int b) {
    // Pairs are stored with the smaller zone first, and the lookup below sorts its arguments to
    // match: zones 4 and 2 become {2, 4}, a distance of 2.
    static const std::set<std::pair<int, int>> two = {{1, 2}, {2, 3},  {2, 4},  {3, 5},   {4, 5},   {5, 6},  {6, 7},
                                                      {7, 8}, {8, 10}, {9, 10}, {10, 11}, {11, 12}, {11, 13}};
    static const std::set<std::pair<int, int>> three = {{1, 3},  {1, 4},  {2, 5},   {3, 4},   {3, 6},
                                                        {4, 6},  {5, 7},  {6, 8},   {7, 10},  {8, 9},
                                                        {8, 11}, {9, 11}, {10, 12}, {10, 13}, {12, 13}};
    // 10 stands for no connection. Zone 0, an empty zone slot, falls under this too.
    if (a < 1 || b < 1 || a > 13 || b > 13) return 10;
    if (a == b) return 1;
    const std::pair<int, int> p{std::min(a, b), std::max(a, b)};
    return two.count(p) ? 2 : three.count(p) ? 3 : 10;
}

// A view into a scenario's bytes that copies nothing, so the Scenario it came from must stay alive
// and in place while it is used.
struct Area {
    int at;  // offset of the record in the file
    const QByteArray* b;
    int i16(int off) const { return I16(*b, at + off); }
    int u8(int off) const { return U8(*b, at + off); }
    // Ten slots of two bytes, ended by the first 0; a link behind a gap would not be seen.
    std::vector<int> links() const {
        std::vector<int> l;
        for (int i = 0; i < 10 && i16(51 + 2 * i); ++i) l.push_back(i16(51 + 2 * i));
        return l;
    }
    int zone(int i) const { return i16(71 + 2 * i); }
    int owner() const { return i16(84); }
    int courtCost() const { return i16(92); }
};

struct Scenario {
    QString name;
    QByteArray b;
    Area area(int a) const { return {AreasAt + a * AreaBytes, &b}; }
    int emp(int e, int off) const { return I16(b, EmpiresAt + e * EmpireBytes + off); }
    // Masks off the top byte, so colours are compared by their lower 24 bits.
    uint32_t empColor(int e, int off) const { return U32(b, EmpiresAt + e * EmpireBytes + off) & 0xFFFFFF; }
    int numPlayers() const { return I16(b, 13053); }
};

// Sorted by name, so that scenarios[0], the reference for the fields common to all scenarios, is
// the same file on each run.
std::vector<Scenario> ReadScenarios() {
    std::vector<Scenario> list;
    for (const QString& f :
         QDir(QStringLiteral(TALVERON_SOURCE_DIR "/data")).entryList({"*.SCN"}, QDir::Files, QDir::Name))
        list.push_back({f, ReadData(f)});
    return list;
}

// 0 is the same religion, 1 the two near ones, 2 too far for a claim: (1, 2) gives 1, (3, 1) gives
// 2. From 4 up even equal values count as 2, so that test must come first.
int ReligDiff(int a, int b) {
    if (a >= 4) return 2;
    if (a == b) return 0;
    return a <= 2 && b <= 2 ? 1 : 2;
}

// The court connection as the game computes it at the start of a new game.
std::vector<int> CourtCosts(const Scenario& s, int emp) {
    // 10 means not connected; areas that no step below reaches keep it.
    std::vector<int> cost(NumAreas + 1, 10);
    // The shortest sea distance from any zone of a to any zone of b, one less when a is seafaring.
    // The direction matters: from a seafaring a, a range of 3 counts as 2 and is still within
    // reach, while otherwise it is not.
    auto route = [&](int a, int b) {
        const int sea = s.area(a).u8(77) ? 1 : 0;
        int best = 10;
        for (int i = 0; i < 2 && s.area(a).zone(i); ++i)
            for (int j = 0; j < 2; ++j) best = std::min(best, SeaRange(s.area(a).zone(i), s.area(b).zone(j)) - sea);
        return best;
    };
    // Spreads a cost over land to all linked areas of the same owner; land steps add nothing. The
    // test c < cost[l] ends the recursion, as an area is entered again only at a lower cost.
    std::function<void(int, int)> follow = [&](int a, int c) {
        cost[a] = c;
        for (int l : s.area(a).links())
            if (s.area(l).owner() == s.area(a).owner() && c < cost[l]) follow(l, c);
    };
    std::vector<int> coastal;
    for (int a = 1; a <= NumAreas; ++a)
        if (s.area(a).owner() == emp && s.area(a).zone(0)) coastal.push_back(a);
    const int court = s.emp(emp, 70);
    if (!court) return cost;
    follow(court, 0);
    // Each pass allows a longer sea step, and a newly reached area gets the pass number j, not a
    // sum along the way. Order counts: if area 3 can only be reached from area 7, and 7 is itself
    // reached in pass 0, then 3 was already passed over and gets 1 in the next pass, even at
    // distance 0.
    for (int j = 0; j <= 2; ++j)
        for (int x : coastal)
            if (cost[x] == 10)
                for (int y : coastal)
                    if (y != x && cost[y] != 10 && route(y, x) <= j) follow(x, j);
    return cost;
}

}  // namespace

// Every shape: read in file order (mask sizes with rows padded to 16 bits),
// non-empty, one 4-connected piece on the map right of the panels, no pixel
// shared with another area; every status box on the map right of the panels,
// clear of the other boxes.
TEST(DataFiles, MaskFileShapesAndBoxes) {
    const MaskFile m = ReadMasks();
    ASSERT_TRUE(m.problems.empty()) << m.problems.join("; ").toStdString();
    EXPECT_TRUE(m.version == 1 || m.version == 2);
    ASSERT_EQ(m.count, NumAreas);
    for (int a = 1; a <= NumAreas; ++a) {
        const Shape& s = m.shapes[a];
        SCOPED_TRACE("area " + std::to_string(a));
        ASSERT_FALSE(s.pixels.empty());
        EXPECT_GE(s.left, PanelRight);
        EXPECT_GE(s.top, 0);
        EXPECT_LT(s.right, Width);
        EXPECT_LT(s.bottom, Height);
        // One 4-connected piece.
        std::set<std::pair<int, int>> left(s.pixels.begin(), s.pixels.end());
        // A flood fill from one pixel. Taking a neighbour out of the set as it is queued means
        // each pixel is visited once; whatever remains at the end is not joined to the first.
        std::deque<std::pair<int, int>> todo{s.pixels.front()};
        left.erase(s.pixels.front());
        while (!todo.empty()) {
            auto [x, y] = todo.front();
            todo.pop_front();
            for (auto n : {std::pair{x + 1, y}, std::pair{x - 1, y}, std::pair{x, y + 1}, std::pair{x, y - 1}})
                if (left.erase(n)) todo.push_back(n);
        }
        EXPECT_TRUE(left.empty()) << left.size() << " pixels apart from the rest";
        EXPECT_GE(s.boxX, PanelRight);
        EXPECT_GE(s.boxY, 0);
        // The box is 10 by 14 pixels and boxX + 10 is the first column past it, so it may equal
        // Width.
        EXPECT_LE(s.boxX + 10, Width);
        EXPECT_LE(s.boxY + 14, Height);
        for (int b = 1; b < a; ++b) {
            const Shape& o = m.shapes[b];
            // Boxes that merely touch pass: with left edges at 100 and 110, 110 < 100 + 10 is
            // false.
            EXPECT_FALSE(s.boxX < o.boxX + 10 && o.boxX < s.boxX + 10 && s.boxY < o.boxY + 14 && o.boxY < s.boxY + 14)
                << "box overlaps the box of area " << b;
        }
    }
}

// Every area can be seen and clicked: at least 200 pixels, with a square of
// 8 x 8 of its own pixels somewhere (no slivers and no strips).
TEST(DataFiles, EveryAreaIsLargeEnoughToSeeAndClick) {
    const MaskFile m = ReadMasks();
    ASSERT_TRUE(m.problems.empty()) << m.problems.join("; ").toStdString();
    // For each pixel, the side of the largest square of its own area that has this pixel as its
    // lower right corner.
    std::vector<int> side(Width * Height, 0);
    std::array<int, NumAreas + 1> across{};
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            const int a = m.owner[y * Width + x];
            if (!a) continue;
            int s = 1;
            // A square grows by one over the smallest of its three neighbours: sides 3, 2 and 4
            // give 3. Pixels in the first row or column have no such neighbours and stay at 1,
            // which also keeps the indices in range.
            if (x > 0 && y > 0 && m.owner[y * Width + x - 1] == a && m.owner[(y - 1) * Width + x] == a &&
                m.owner[(y - 1) * Width + x - 1] == a)
                s = 1 + std::min({side[y * Width + x - 1], side[(y - 1) * Width + x], side[(y - 1) * Width + x - 1]});
            side[y * Width + x] = s;
            across[a] = std::max(across[a], s);
        }
    for (int a = 1; a <= NumAreas; ++a) {
        SCOPED_TRACE("area " + std::to_string(a));
        EXPECT_GE(m.shapes[a].pixels.size(), 200u);
        // The pixel count alone would accept a strip: 4 by 60 is 240 pixels, but its largest
        // square has side 4.
        EXPECT_GE(across[a], 8);
    }
}

// The Bosporus shows as water between Constantinople and Bithynia, wider
// than a border line: no pixel of one lies within two pixels of the other.
TEST(DataFiles, TheBosporusSeparatesConstantinopleFromBithynia) {
    const MaskFile m = ReadMasks();
    ASSERT_TRUE(m.problems.empty());
    const std::vector<Scenario> scenarios = ReadScenarios();
    ASSERT_FALSE(scenarios.empty());
    // Looks the number up by name in the first scenario, since the mask file's shapes are reached
    // by number; 0 means not found and fails the assertion below.
    auto byName = [&](const char* name) {
        for (int a = 1; a <= NumAreas; ++a)
            if (strncmp(scenarios[0].b.constData() + scenarios[0].area(a).at + 24, name, 16) == 0) return a;
        return 0;
    };
    const int city = byName("Constantinople"), asia = byName("Bithynia");
    ASSERT_TRUE(city && asia);
    int closest = 1 << 30;
    // The distance is the larger of the two coordinate differences, so diagonal neighbours are 1
    // apart; 3 leaves two pixels between the shapes.
    for (auto [x, y] : m.shapes[city].pixels)
        for (auto [u, v] : m.shapes[asia].pixels)
            closest = std::min(closest, std::max(std::abs(x - u), std::abs(y - v)));
    EXPECT_GE(closest, 3);
}

// The scenario files: their size and header, the map fields each record must
// agree on with the mask file, and the links and sea zones.
TEST(DataFiles, ScenarioRecordsMatchTheMap) {
    const MaskFile m = ReadMasks();
    ASSERT_TRUE(m.problems.empty());
    const std::vector<Scenario> scenarios = ReadScenarios();
    ASSERT_GE(scenarios.size(), 2u);
    for (const Scenario& s : scenarios) {
        SCOPED_TRACE(s.name.toStdString());
        // The readers do not check their offsets, so a wrong size must end the test before any
        // record is read.
        ASSERT_EQ(s.b.size(), 13067);
        EXPECT_EQ(s.b.left(4), QByteArray("TL\x02\x01", 4));
        for (int a = 1; a <= NumAreas; ++a) {
            SCOPED_TRACE("area " + std::to_string(a));
            const Area r = s.area(a);
            const Shape& g = m.shapes[a];
            EXPECT_EQ(r.i16(0), g.left);
            EXPECT_EQ(r.i16(2), g.top);
            EXPECT_EQ(r.i16(4), g.right);
            EXPECT_EQ(r.i16(6), g.bottom);
            EXPECT_EQ(r.i16(44), g.boxX);
            EXPECT_EQ(r.i16(46), g.boxY);
            const char* name = s.b.constData() + r.at + 24;
            EXPECT_GT(strnlen(name, 16), 0u);
            // A length below 16 shows that the terminating zero lies within the 16-byte field.
            EXPECT_LT(strnlen(name, 16), 16u);
            EXPECT_EQ(U32(s.b, r.at + 40), 0u);  // FillColor
            EXPECT_EQ(r.i16(49), 0);             // BoxInfo

            // A box inside its shape covers only the shape; one outside covers none of the map's shapes.
            const bool outside = r.u8(48);
            int own = 0, other = 0;
            for (int y = g.boxY; y < g.boxY + 14; ++y)
                for (int x = g.boxX; x < g.boxX + 10; ++x) {
                    const int o = m.owner[y * Width + x];
                    if (o == a)
                        ++own;
                    else if (o)
                        ++other;
                }
            if (outside) {
                EXPECT_EQ(own + other, 0) << "box outside lies on a shape";
            } else {
                // All 10 * 14 = 140 pixels must belong to the area, which leaves none for another
                // area or open map.
                EXPECT_EQ(own, 140) << "box inside is not within the shape";
            }

            const std::vector<int> links = r.links();
            for (int l : links) {
                // Asserted, not just expected, because l is used as a record number on the next
                // line.
                ASSERT_TRUE(l >= 1 && l <= NumAreas && l != a) << "link " << l;
                const std::vector<int> back = s.area(l).links();
                EXPECT_NE(std::find(back.begin(), back.end(), a), back.end()) << "link to " << l << " is one-way";
            }
            EXPECT_EQ(std::set<int>(links.begin(), links.end()).size(), links.size());
            for (int i = 0; i < 2; ++i) EXPECT_TRUE(r.zone(i) >= 0 && r.zone(i) <= 13);
            if (!r.zone(0)) {
                EXPECT_EQ(r.zone(1), 0);
            }
            // Two equal zones are refused, but a land-locked area has 0 in both; -1 takes the
            // place of an empty second zone so that 0, 0 passes.
            EXPECT_NE(r.zone(0), r.zone(1) ? r.zone(1) : -1);
            // The map's fields are the same in every scenario.
            EXPECT_EQ(s.b.mid(r.at, 24 + 16), scenarios[0].b.mid(r.at, 24 + 16));
            // 31 bytes from the box position through its flag, BoxInfo, ten links and two zones.
            // The four bytes at 40 between the two compared ranges are FillColor, already required
            // to be 0.
            EXPECT_EQ(s.b.mid(r.at + 44, 5 + 2 + 20 + 4), scenarios[0].b.mid(r.at + 44, 5 + 2 + 20 + 4));
        }
    }
}

// What the game's data audit checks before a new game, and what it would
// silently repair, so a new game starts from exactly these files; with each
// area's state in its ranges and each owned area's court connection as the game
// computes it.
TEST(DataFiles, ScenariosPassTheAudit) {
    for (const Scenario& s : ReadScenarios()) {
        SCOPED_TRACE(s.name.toStdString());
        ASSERT_EQ(s.b.size(), 13067);
        const int n = s.numPlayers();
        // n must be in range before it sizes the owned table and the loops over empires; the file
        // has slots for 8.
        ASSERT_TRUE(n >= 6 && n <= 8) << n << " empires";
        EXPECT_EQ(I16(s.b, 13055), 0);  // NumMinors
        const int year = I16(s.b, 13057), first = I16(s.b, 13059), last = I16(s.b, 13061), rounds = I16(s.b, 13065);
        EXPECT_EQ(year, first);
        // A round is five years: 10 rounds from 1000 end in 1050.
        EXPECT_EQ(last, first + 5 * rounds);
        EXPECT_TRUE(rounds >= 5 && rounds <= 95);
        for (int i = 0; i < 7 * 12; ++i) EXPECT_EQ(U8(s.b, MinorsAt + i), 0);

        std::vector<int> owned(n + 1, 0);
        for (int a = 1; a <= NumAreas; ++a) {
            SCOPED_TRACE("area " + std::to_string(a));
            const Area r = s.area(a);
            const int owner = r.owner(), minor = r.i16(90), rel = r.i16(78);
            const int pop = r.i16(75), norm = r.i16(82), cur = r.i16(87);
            const unsigned ties = U16(s.b, r.at + 94), claims = U16(s.b, r.at + 96);
            // The owner indexes owned and the empire table below, so a bad value ends the test
            // here.
            ASSERT_TRUE(owner >= 0 && owner <= n);
            EXPECT_EQ(minor, 0);
            if (owner) ++owned[owner];
            EXPECT_TRUE(rel >= 0 && rel <= 5);
            EXPECT_TRUE(pop >= -3 && pop <= 3 && norm >= -3 && norm <= 3);
            // The current state may be at most two above the normal one, and at most 3: norm 0
            // allows 2, norm 2 allows 3.
            EXPECT_TRUE(cur >= -3 && cur <= std::min(3, norm + 2));
            EXPECT_TRUE(r.i16(98) >= 0 && r.i16(98) <= 3 && r.i16(100) >= 0 && r.i16(100) <= 3);
            EXPECT_TRUE(r.i16(109) >= 0 && r.i16(109) <= 4);
            if (r.u8(77)) {
                EXPECT_NE(r.zone(0), 0) << "seafaring but land-locked";
            }
            if (!owner) {
                EXPECT_EQ(r.i16(100), 0) << "armies in an ownerless area";
            }
            EXPECT_EQ(claims & ~ties, 0u) << "claim without a tie";
            // Empire e is bit e and bit 0 is unused. With n = 6 the allowed bits are 0x7F without
            // bit 0, 0x7E, so a tie to an empire that does not play fails.
            EXPECT_EQ(ties & ~(((1u << (n + 1)) - 1) & ~1u), 0u);
            for (int e = 1; e <= n; ++e) {
                const int rd = ReligDiff(s.emp(e, 74), rel);
                if (claims & (1u << e)) {
                    EXPECT_LE(rd, 1) << "claim of empire " << e << " the audit would remove";
                }
                // An owner with a tie and a religion near enough must hold the claim; another
                // empire in the same position may lack it.
                if (owner == e && (ties & (1u << e)) && rd < 2) {
                    EXPECT_TRUE(claims & (1u << e)) << "claim of empire " << e << " the audit would add";
                }
            }
            // Exactly the owner's court carries the flag. An ownerless area expects 0 without
            // looking at empire slot 0.
            EXPECT_EQ(r.u8(86), owner && s.emp(owner, 70) == a ? 1 : 0) << "court flag";
        }
        for (int e = 1; e <= n; ++e) {
            SCOPED_TRACE("empire " + std::to_string(e));
            const int court = s.emp(e, 70);
            const char* shortName = s.b.constData() + EmpiresAt + e * EmpireBytes + 1;
            const char* longName = s.b.constData() + EmpiresAt + e * EmpireBytes + 13;
            // The fields are 12 and 32 bytes long, so 11 and 31 characters are the most that leave
            // room for the terminating zero.
            EXPECT_TRUE(strnlen(shortName, 12) > 0 && strnlen(shortName, 12) <= 11);
            EXPECT_TRUE(strnlen(longName, 32) > 0 && strnlen(longName, 32) <= 31);
            EXPECT_NE(s.emp(e, 74), 5) << "heretical empire";
            ASSERT_TRUE(court >= 1 && court <= NumAreas) << "no court";
            EXPECT_EQ(s.area(court).owner(), e);
            EXPECT_TRUE(U16(s.b, s.area(court).at + 96) & (1u << e)) << "court without claim";
            EXPECT_GT(owned[e], 0) << "empire without areas";
            for (int st = 0; st < 3; ++st) {
                const int v = s.emp(e, 62 + 2 * st);
                EXPECT_TRUE(v == 0 || v == 1 || v == 2 || v == 3 || v == 5 || v == 9) << "stature " << v;
            }
            for (int f = e + 1; f <= n; ++f) {
                EXPECT_NE(s.empColor(e, 45), s.empColor(f, 45)) << "text colour shared with empire " << f;
                EXPECT_NE(s.empColor(e, 49), s.empColor(f, 49)) << "main colour shared with empire " << f;
                EXPECT_NE(s.empColor(e, 53), s.empColor(f, 53)) << "alternate colour shared with empire " << f;
                EXPECT_NE(s.empColor(e, 49), s.empColor(f, 53)) << "main colour is the alternate of empire " << f;
            }
            // Computed afresh for each empire, then compared for its own areas; one without a
            // connection must have 10 stored.
            const std::vector<int> cost = CourtCosts(s, e);
            for (int a = 1; a <= NumAreas; ++a)
                if (s.area(a).owner() == e) {
                    EXPECT_EQ(s.area(a).courtCost(), cost[a]) << "court cost of area " << a;
                }
        }
        // Slots above the number of players must be all zero; with 8 players there are none and
        // the loop does not run.
        for (int e = n + 1; e <= 8; ++e)
            for (int i = 0; i < EmpireBytes; ++i)
                ASSERT_EQ(U8(s.b, EmpiresAt + e * EmpireBytes + i), 0) << "empire slot " << e;
    }
}
