/** @file mapbuild.cpp The 85 area shapes: growing them over land, borders, status boxes, links and sea zones. */
#include "mapbuild.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <map>
#include <queue>
#include <set>
#include <stdexcept>
#include <tuple>


// Turns outline data and hand-placed hints into labelled pixel grids, then into the shapes, links
// and mask records derived from them. BuildMap drives the work: it edits a land raster, floods sea
// zones over the water, grows areas over the land, thins the result with border lines, and then
// measures shapes and places boxes. The grids are flat row-major arrays of one size, and later
// steps read what earlier ones left in MapData, so the order of the calls matters. Input that
// cannot give a usable map ends in an exception from Fail, while milder oddities are printed as
// warnings. The mask writers and the report need a finished MapData, whereas the grid picture
// needs just the sources.
const int16_t AreaFileOrder[NumMapAreas + 1] = {
    0,  5,  1,  2,  3,  4,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28,
    29, 30, 31, 32, 33, 34, 36, 35, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57,
    58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 78, 76, 77, 79, 80, 81, 83, 84, 82, 85};

namespace {

constexpr size_t NumPixels = size_t(MapWidth) * MapHeight;
// Does no range check: x = -1 on row 5 would give the last pixel of row 4. Test Inside first
// wherever a coordinate may leave the map.
inline size_t Idx(int x, int y) { return size_t(y) * MapWidth + x; }
inline bool Inside(int x, int y) { return x >= 0 && y >= 0 && x < MapWidth && y < MapHeight; }
// The directions are right, left, down, up. CheckZoneNeighbours relies on entries 0 and 2 being
// right and down, and GrowAreas on the order when it breaks ties for border hints.
const int Dx[4] = {1, -1, 0, 0};
const int Dy[4] = {0, 0, 1, -1};

// Being noreturn, this may end a function that has to return a value, as the name lookup in
// FindLinks does.
[[noreturn]] void Fail(const QString& message) { throw std::runtime_error(message.toStdString()); }

// Rounds down instead of truncating, so a point at x = -0.5 becomes -1 and counts as outside the
// map, not as column 0. The result is not clipped.
std::pair<int, int> Pixel(const Projection& proj, const LonLat& p) {
    QPointF q = proj.project(p.lon, p.lat);
    return {int(std::floor(q.x())), int(std::floor(q.y()))};
}

// Nearest pixel satisfying pred, searching outwards in square rings.
template <class Pred>
std::pair<int, int> Nearest(int x0, int y0, Pred pred, int maxRadius = 20) {
    // The first ring with a match ends the search, so a corner at offset (3,3) is taken before
    // (4,0), although it is 4.24 away against 4. Within a ring the straight distance decides, and
    // ties go to the first pixel in row order. The predicate sees coordinates inside the map only,
    // so it may index the grids directly, and {-1, -1} means that nothing matched.
    for (int r = 0; r <= maxRadius; ++r) {
        int bestD = 1 << 30;
        std::pair<int, int> best{-1, -1};
        for (int y = y0 - r; y <= y0 + r; ++y)
            for (int x = x0 - r; x <= x0 + r; ++x) {
                if (std::max(std::abs(x - x0), std::abs(y - y0)) != r || !Inside(x, y) || !pred(x, y)) continue;
                int d = (x - x0) * (x - x0) + (y - y0) * (y - y0);
                if (d < bestD) bestD = d, best = {x, y};
            }
        if (best.first >= 0) return best;
    }
    return {-1, -1};
}

// Grows every area from its anchors over the land, one neighbouring pixel at a
// time, in order of straight distance from the anchor divided by the area's
// speed; a pixel goes to whichever area reaches it first, so each area stays one
// 4-connected piece. Growth stops at the area's reach from its anchor and at its
// inland limit from the coast.
std::vector<int16_t> GrowAreas(const MapSources& src, const std::vector<uint8_t>& land,
                               const std::vector<int>& coastDistance, const std::vector<uint8_t>& wall) {
    std::vector<int16_t> label(NumPixels, 0);
    struct Entry {
        long long cost;
        int area, anchor;
        size_t pixel;
        bool operator>(const Entry& o) const {
            // Comparing area, anchor and pixel after the cost makes the order total, so equal
            // costs give the same map on each run: the lower area number wins.
            return std::tie(cost, area, anchor, pixel) > std::tie(o.cost, o.area, o.anchor, o.pixel);
        }
    };
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> queue;
    std::vector<std::pair<int, int>> anchors;  // pixels
    std::vector<const AreaDef*> anchorArea;
    for (const AreaDef& a : src.areas)
        for (const LonLat& anchor : a.anchors) {
            auto [x, y] = Pixel(src.proj, anchor);
            // An anchor may sit up to six rings off usable land and is moved to it. Reach and cost
            // are then measured from the moved pixel, not from the anchor as written.
            auto [lx, ly] = Nearest(
                x, y, [&](int px, int py) { return land[Idx(px, py)] && !wall[Idx(px, py)]; }, 6);
            if (lx < 0) Fail(QString("%1: anchor %2 %3 is not near land").arg(a.name).arg(anchor.lon).arg(anchor.lat));
            anchors.emplace_back(lx, ly);
            anchorArea.push_back(&a);
            queue.push({0, a.index, int(anchors.size()) - 1, Idx(lx, ly)});
        }
    while (!queue.empty()) {
        Entry e = queue.top();
        queue.pop();
        // A pixel gets its label when it leaves the queue, not when it enters. Several areas may
        // therefore have queued it, and the cheapest entry wins while the later ones are dropped
        // here.
        if (label[e.pixel]) continue;
        label[e.pixel] = int16_t(e.area);
        const AreaDef& a = *anchorArea[e.anchor];
        const int x = int(e.pixel % MapWidth), y = int(e.pixel / MapWidth);
        for (int d = 0; d < 4; ++d) {
            int nx = x + Dx[d], ny = y + Dy[d];
            if (!Inside(nx, ny) || !land[Idx(nx, ny)] || label[Idx(nx, ny)] || wall[Idx(nx, ny)]) continue;
            // The distance grid comes from the land before panels and frontier are cut away, so
            // those cut edges do not count as coast. A land pixel beside the sea has distance 1,
            // so a limit of 1 keeps growth to the shoreline pixels.
            if (a.inland > 0 && coastDistance[Idx(nx, ny)] > a.inland) continue;
            const double dist = std::hypot(nx - anchors[e.anchor].first, ny - anchors[e.anchor].second);
            // Reach is compared with the plain pixel distance. Speed changes who gets a pixel
            // first but not how far an area may go.
            if (dist > a.reach) continue;
            // At speed 2 a pixel 10 away costs 5000, while at speed 1 a pixel 6 away costs 6000,
            // so the faster area takes land beyond the halfway line. The distance is straight, not
            // the length of the path, so a pixel reached round a bay can cost less than the one
            // before it.
            queue.push({std::llround(dist * 1000.0 / a.speed), e.area, e.anchor, Idx(nx, ny)});
        }
    }
    // The border hints themselves go to the area beside them, a ring at a time.
    for (bool more = true; more;) {
        more = false;
        // New labels are collected and applied after the scan. Written at once, they would be seen
        // by pixels later in the same scan, and one area could run along a whole hint in a single
        // pass.
        std::vector<std::pair<size_t, int16_t>> taken;
        for (size_t p = 0; p < NumPixels; ++p) {
            if (!wall[p] || !land[p] || label[p]) continue;
            const int x = int(p % MapWidth), y = int(p / MapWidth);
            for (int d = 0; d < 4; ++d)
                if (Inside(x + Dx[d], y + Dy[d]) && label[Idx(x + Dx[d], y + Dy[d])]) {
                    // The first labelled neighbour in the order right, left, down, up gets the
                    // pixel. Reach and inland limits are not applied here, and hint pixels that no
                    // label ever touches stay 0.
                    taken.emplace_back(p, label[Idx(x + Dx[d], y + Dy[d])]);
                    break;
                }
        }
        for (auto [p, a] : taken) label[p] = a;
        more = !taken.empty();
    }
    return label;
}

std::vector<std::pair<int, int>> PolyLinePixels(const Projection& proj, const std::vector<LonLat>& points) {
    std::vector<std::pair<int, int>> pixels;
    // Written as i + 1 < size because size() - 1 would wrap round for an empty list. Fewer than
    // two points give no pixels.
    for (size_t i = 0; i + 1 < points.size(); ++i)
        for (auto p :
             Line4(proj.project(points[i].lon, points[i].lat), proj.project(points[i + 1].lon, points[i + 1].lat)))
            if (Inside(p.first, p.second)) pixels.push_back(p);
    // Pixels off the map have been left out, so callers can pass these straight to Idx.
    return pixels;
}

// Islands too small to see or click at the map's scale grow into the sea around
// them, each staying two pixels clear of any other land so straits stay open.
void EnlargeIslands(const MapSources& src, std::vector<uint8_t>& land) {
    // Islands are handled in source order on the same grid, so land added for one counts as other
    // land for the next, and the gap is kept between two enlarged islands too.
    for (const IslandDef& island : src.islands) {
        auto [x0, y0] = Pixel(src.proj, island.at);
        auto [sx, sy] = Nearest(
            x0, y0, [&](int x, int y) { return land[Idx(x, y)] != 0; }, 6);
        if (sx < 0) Fail(QString("island %1 is not near land").arg(island.name));
        // Marks the island's own pixels, found by a 4-connected flood from the start pixel. The
        // clearance test below needs them to tell the island from other land.
        std::vector<uint8_t> mine(NumPixels, 0);
        std::vector<size_t> piece;
        std::deque<size_t> todo{Idx(sx, sy)};
        mine[Idx(sx, sy)] = 1;
        while (!todo.empty()) {
            const size_t p = todo.front();
            todo.pop_front();
            piece.push_back(p);
            const int x = int(p % MapWidth), y = int(p / MapWidth);
            for (int d = 0; d < 4; ++d) {
                const int nx = x + Dx[d], ny = y + Dy[d];
                if (Inside(nx, ny) && land[Idx(nx, ny)] && !mine[Idx(nx, ny)])
                    mine[Idx(nx, ny)] = 1, todo.push_back(Idx(nx, ny));
            }
        }
        // The limit catches a point that landed on a mainland, which would otherwise grow along
        // its whole coast.
        if (piece.size() > 2000) Fail(QString("island %1 is not an island").arg(island.name));
        const int g = island.grow;
        // Additions wait until the whole piece is scanned. If they were set at once they would be
        // land outside mine, and the clearance test would refuse the pixels next to them.
        // Duplicates in the list do no harm.
        std::vector<size_t> added;
        for (size_t p : piece) {
            const int x = int(p % MapWidth), y = int(p / MapWidth);
            for (int dy = -g; dy <= g; ++dy)
                for (int dx = -g; dx <= g; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    // Limits growth to a disc, which rounds the corners: with g = 2 the offset
                    // (2,0) passes with 4 against 4, and (2,1) fails with 5. A grow of 0 adds
                    // nothing.
                    if (dx * dx + dy * dy > g * g || !Inside(nx, ny) || land[Idx(nx, ny)]) continue;
                    bool clear = true;
                    // Looks at the 5 x 5 block around the candidate. With other land at column 10,
                    // column 8 is refused and column 7 is allowed, which leaves columns 8 and 9 as
                    // sea.
                    for (int cy = ny - 2; cy <= ny + 2 && clear; ++cy)
                        for (int cx = nx - 2; cx <= nx + 2; ++cx)
                            if (Inside(cx, cy) && land[Idx(cx, cy)] && !mine[Idx(cx, cy)]) {
                                clear = false;
                                break;
                            }
                    if (clear) added.push_back(Idx(nx, ny));
                }
        }
        for (size_t p : added) land[p] = 1;
    }
}

// Side of the largest square of each area's pixels: how wide the shape is at its widest.
void MeasureAcross(MapData& map) {
    // Holds, for each pixel, the side of the largest one-area square whose bottom right corner is
    // that pixel. The scan must run down and to the right, since a value is built from those to
    // the left, above and diagonally above.
    std::vector<int> side(NumPixels, 0);
    for (int y = 0; y < MapHeight; ++y)
        for (int x = 0; x < MapWidth; ++x) {
            const int a = map.at(x, y);
            if (!a) continue;
            int s = 1;
            if (x > 0 && y > 0 && map.at(x - 1, y) == a && map.at(x, y - 1) == a && map.at(x - 1, y - 1) == a)
                s = 1 + std::min({side[Idx(x - 1, y)], side[Idx(x, y - 1)], side[Idx(x - 1, y - 1)]});
            side[Idx(x, y)] = s;
            map.areas[a].across = std::max(map.areas[a].across, s);
        }
}

// Steps over land from the nearest sea pixel.
std::vector<int> CoastDistance(const std::vector<uint8_t>& land) {
    // A breadth-first search starting from all non-land pixels at once, with -1 meaning not yet
    // reached. Steps are 4-connected, and the map edge is not taken for coast.
    std::vector<int> dist(NumPixels, -1);
    std::deque<size_t> todo;
    for (size_t p = 0; p < NumPixels; ++p)
        if (!land[p]) dist[p] = 0, todo.push_back(p);
    while (!todo.empty()) {
        size_t p = todo.front();
        todo.pop_front();
        int x = int(p % MapWidth), y = int(p / MapWidth);
        for (int d = 0; d < 4; ++d) {
            int nx = x + Dx[d], ny = y + Dy[d];
            if (Inside(nx, ny) && dist[Idx(nx, ny)] < 0) dist[Idx(nx, ny)] = dist[p] + 1, todo.push_back(Idx(nx, ny));
        }
    }
    return dist;
}

// A one-pixel black line between neighbours: the pixel of the higher-numbered area
// gives way wherever it touches another area, diagonals included.
void DrawBorders(std::vector<int16_t>& label) {
    // Neighbours are read from this untouched copy while label is changed. Reading label itself
    // would hide pixels already blanked and leave gaps in the line.
    std::vector<int16_t> grown = label;
    for (int y = 0; y < MapHeight; ++y)
        for (int x = 0; x < MapWidth; ++x) {
            const int a = grown[Idx(x, y)];
            if (!a) continue;
            for (int dy = -1; dy <= 1 && label[Idx(x, y)]; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    if (!Inside(x + dx, y + dy)) continue;
                    const int b = grown[Idx(x + dx, y + dy)];
                    // Where areas 3 and 7 touch, the pixel of 7 is blanked and that of 3 stays, so
                    // the line is one pixel thick and not two. Background neighbours are ignored,
                    // so coasts lose nothing.
                    if (b && b < a) {
                        label[Idx(x, y)] = 0;
                        break;
                    }
                }
        }
}

// Keeps the largest 4-connected piece of every area; crumbs cut off by the border
// lines go back to the background.
constexpr int MaxCrumb = 12;
// Floods each piece to number and size it, picks the largest per area, then clears the rest.
// Pieces of 300 and 12 pixels leave the 300, but pieces of 300 and 13 throw. Because of this, the
// growth from several anchors of one area has to join up.
void KeepLargestPieces(std::vector<int16_t>& label, int numAreas) {
    std::vector<int> piece(NumPixels, -1);
    std::vector<std::pair<int, int>> pieces;  // area, size
    for (size_t p = 0; p < NumPixels; ++p) {
        if (!label[p] || piece[p] >= 0) continue;
        const int id = int(pieces.size());
        int size = 0;
        std::deque<size_t> todo{p};
        piece[p] = id;
        while (!todo.empty()) {
            size_t q = todo.front();
            todo.pop_front();
            ++size;
            int x = int(q % MapWidth), y = int(q / MapWidth);
            for (int d = 0; d < 4; ++d) {
                int nx = x + Dx[d], ny = y + Dy[d];
                if (!Inside(nx, ny)) continue;
                size_t n = Idx(nx, ny);
                if (label[n] == label[p] && piece[n] < 0) piece[n] = id, todo.push_back(n);
            }
        }
        pieces.emplace_back(label[p], size);
    }
    // Stays -1 for an area without any pixels, which BuildMap reports later as an empty shape.
    std::vector<int> best(numAreas + 1, -1);
    for (int i = 0; i < int(pieces.size()); ++i) {
        int a = pieces[i].first;
        if (best[a] < 0 || pieces[i].second > pieces[best[a]].second) best[a] = i;
    }
    // A large piece cut off (by a border line, say) would leave a hole of no area.
    for (int i = 0; i < int(pieces.size()); ++i)
        if (i != best[pieces[i].first] && pieces[i].second > MaxCrumb)
            Fail(QString("area %1 falls apart: a piece of %2 pixels is cut off")
                     .arg(pieces[i].first)
                     .arg(pieces[i].second));
    for (size_t p = 0; p < NumPixels; ++p)
        if (label[p] && piece[p] != best[label[p]]) label[p] = 0;
}

// Floods all seeds at once over 4-connected water, so a pixel joins the zone whose seed is fewest
// steps away by sea. Water that no seed can reach, such as a lake, stays 0.
std::vector<int8_t> GrowSeaZones(const MapSources& src, const std::vector<uint8_t>& land) {
    std::vector<int8_t> zone(NumPixels, 0);
    std::deque<size_t> todo;
    for (const SeaZoneDef& z : src.zones)
        for (const LonLat& seed : z.seeds) {
            auto [x, y] = Pixel(src.proj, seed);
            // Unlike anchors and islands, a seed is not moved to a suitable pixel nearby. It must
            // itself lie on water, after islands, channels and bridges have been applied.
            if (!Inside(x, y) || land[Idx(x, y)])
                Fail(QString("sea zone %1: seed %2 %3 is not on open sea").arg(z.zone).arg(seed.lon).arg(seed.lat));
            if (!zone[Idx(x, y)]) zone[Idx(x, y)] = int8_t(z.zone), todo.push_back(Idx(x, y));
        }
    while (!todo.empty()) {
        size_t p = todo.front();
        todo.pop_front();
        int x = int(p % MapWidth), y = int(p / MapWidth);
        for (int d = 0; d < 4; ++d) {
            int nx = x + Dx[d], ny = y + Dy[d];
            if (!Inside(nx, ny) || land[Idx(nx, ny)] || zone[Idx(nx, ny)]) continue;
            zone[Idx(nx, ny)] = zone[p];
            todo.push_back(Idx(nx, ny));
        }
    }
    return zone;
}

// Border pixels are 0 in label, so a box that fits also stays off the border lines.
bool BoxFitsInside(const std::vector<int16_t>& label, int area, int bx, int by) {
    for (int y = by; y < by + BoxHeight; ++y)
        for (int x = bx; x < bx + BoxWidth; ++x)
            if (!Inside(x, y) || label[Idx(x, y)] != area) return false;
    return true;
}

// Works in two passes, so that boxes inside their own shapes are all known before a place is
// sought for the others. Needs the bounds and a pixel count above zero for each area, since the
// centre is a division by that count.
void PlaceBoxes(MapData& map) {
    const int n = int(map.areas.size()) - 1;
    std::vector<QRect> placed;
    std::vector<int> outside;
    for (int a = 1; a <= n; ++a) {
        AreaShape& s = map.areas[a];
        // The centre of the shape, as the box should sit in the middle of it.
        double sx = 0, sy = 0;
        for (int y = s.top; y <= s.bottom; ++y)
            for (int x = s.left; x <= s.right; ++x)
                if (map.at(x, y) == a) sx += x, sy += y;
        const double cx = sx / s.pixelCount, cy = sy / s.pixelCount;
        double bestD = 1e18;
        for (int by = s.top; by + BoxHeight - 1 <= s.bottom; ++by)
            for (int bx = s.left; bx + BoxWidth - 1 <= s.right; ++bx) {
                double d = std::pow(bx + BoxWidth / 2.0 - cx, 2) + std::pow(by + BoxHeight / 2.0 - cy, 2);
                // The cheap distance test comes first, so the 140-pixel check is made just for
                // places that would improve on the best so far.
                if (d < bestD && BoxFitsInside(map.label, a, bx, by)) bestD = d, s.boxX = bx, s.boxY = by;
            }
        if (bestD < 1e18)
            placed.emplace_back(s.boxX, s.boxY, BoxWidth, BoxHeight);
        else
            outside.push_back(a);
    }
    // Boxes that do not fit go on the background nearby: clear of every shape by a
    // pixel, of the other boxes and of the panels.
    for (int a : outside) {
        AreaShape& s = map.areas[a];
        s.boxOutside = true;
        double bestD = 1e18;
        const int margin = 40;
        // The search covers the shape's bounds widened by 40 pixels, clipped so that the whole box
        // stays on the map and to the right of the panels.
        for (int by = std::max(0, s.top - margin); by <= std::min(MapHeight - BoxHeight, s.bottom + margin); ++by)
            for (int bx = std::max(PanelRight, s.left - margin); bx <= std::min(MapWidth - BoxWidth, s.right + margin);
                 ++bx) {
                QRect r(bx, by, BoxWidth, BoxHeight);
                bool clear = true;
                // Scans the box and a one-pixel frame round it. Pixels of other areas are refused
                // in both, but the area's own pixels only under the box, so a box may touch the
                // shape it belongs to.
                for (int y = by - 1; y <= by + BoxHeight && clear; ++y)
                    for (int x = bx - 1; x <= bx + BoxWidth && clear; ++x)
                        if (Inside(x, y) && map.label[Idx(x, y)] &&
                            (map.label[Idx(x, y)] != a ||
                             (x >= bx && x < bx + BoxWidth && y >= by && y < by + BoxHeight)))
                            clear = false;
                // Widening the placed box by a pixel on each side leaves at least one free pixel
                // between two boxes: beside a box in columns 0 to 9, the next can start at column
                // 11 but not at 10.
                for (const QRect& o : placed)
                    if (o.adjusted(-1, -1, 1, 1).intersects(r)) clear = false;
                if (!clear) continue;
                // Closest to the shape, as seen from the box centre.
                double d = 1e18;
                // The offsets 4.5 and 6.5 are the middle of pixel columns 0 to 9 and rows 0 to 13.
                for (int y = s.top; y <= s.bottom; ++y)
                    for (int x = s.left; x <= s.right; ++x)
                        if (map.at(x, y) == a)
                            d = std::min(d, std::pow(x - (bx + 4.5), 2) + std::pow(y - (by + 6.5), 2));
                if (d < bestD) bestD = d, s.boxX = bx, s.boxY = by;
            }
        if (bestD >= 1e18) Fail(s.name + ": no room for the status box");
        // The distance is kept squared, hence 12 * 12 here and the root in the message. The box is
        // still used.
        if (bestD > 12 * 12)
            std::printf("warning: the status box of %s is %.0f pixels away\n", qPrintable(s.name), std::sqrt(bestD));
        // Later boxes must avoid this one too, so areas with lower numbers choose first.
        placed.emplace_back(s.boxX, s.boxY, BoxWidth, BoxHeight);
    }
}

void FindLinks(MapData& map, const MapSources& src) {
    const int n = int(map.areas.size()) - 1;
    // Contact: pixels of a with a pixel of b within two steps, across the border line.
    std::map<std::pair<int, int>, int> contact;
    // Two steps are needed because DrawBorders has blanked a pixel between neighbours: a at column
    // 10, the line at 11, b at 12.
    for (int y = 0; y < MapHeight; ++y)
        for (int x = 0; x < MapWidth; ++x) {
            const int a = map.at(x, y);
            if (!a) continue;
            // A set, so that one pixel adds at most 1 to the contact with each neighbour, however
            // many of that neighbour's pixels it sees.
            std::set<int> near;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx)
                    if (Inside(x + dx, y + dy) && map.at(x + dx, y + dy) && map.at(x + dx, y + dy) != a)
                        near.insert(map.at(x + dx, y + dy));
            for (int b : near) ++contact[{std::min(a, b), std::max(a, b)}];
        }
    std::vector<std::vector<std::pair<int, int>>> cand(n + 1);  // (strength, other)
    // Contact is counted from both sides, so a straight border two pixels long gives 2 + 2 = 4 and
    // just meets the default minimum of 4.
    for (auto [pair, count] : contact)
        if (count >= src.minContact) {
            cand[pair.first].emplace_back(count, pair.second);
            cand[pair.second].emplace_back(count, pair.first);
        }
    auto byName = [&](const QString& name) {
        for (int a = 1; a <= n; ++a)
            if (map.areas[a].name == name) return a;
        Fail("strait names an unknown area: " + name);
    };
    // Pairs are stored with the smaller number first, so a strait named in either direction
    // matches the same entry in links and contact.
    std::set<std::pair<int, int>> straits;
    for (const StraitDef& s : src.straits) {
        int a = byName(s.a), b = byName(s.b);
        straits.insert({std::min(a, b), std::max(a, b)});
    }
    // Straits are links whatever their contact count, including none at all.
    std::set<std::pair<int, int>> links = straits;
    for (int a = 1; a <= n; ++a)
        for (auto [count, b] : cand[a]) links.insert({std::min(a, b), std::max(a, b)});
    // At most ten links: drop the weakest land contacts of crowded areas, on both sides.
    for (bool changed = true; changed;) {
        changed = false;
        // After a link is dropped the scan starts again from area 1, because the removal also
        // lowers the count of the area at the other end.
        for (int a = 1; a <= n && !changed; ++a) {
            std::vector<std::pair<int, int>> mine;
            for (auto l : links)
                if (l.first == a || l.second == a) mine.push_back(l);
            if (mine.size() <= 10) continue;
            std::pair<int, int> weakest{0, 0};
            int weakestCount = 1 << 30;
            // Straits are passed over. Among equal contacts the first pair in order is dropped.
            for (auto l : mine)
                if (!straits.count(l) && contact[l] < weakestCount) weakestCount = contact[l], weakest = l;
            std::printf("warning: %s has %zu links; dropping %s - %s\n", qPrintable(map.areas[a].name), mine.size(),
                        qPrintable(map.areas[weakest.first].name), qPrintable(map.areas[weakest.second].name));
            links.erase(weakest);
            changed = true;
        }
    }
    // Each pair is entered on both sides, which keeps the links symmetric.
    for (auto [a, b] : links) {
        map.areas[a].links.push_back(b);
        map.areas[b].links.push_back(a);
    }
    for (int a = 1; a <= n; ++a) std::sort(map.areas[a].links.begin(), map.areas[a].links.end());
}

// Takes the labels from before the borders were drawn, so shoreline pixels that later became
// border line or cleared crumbs still count as coast.
void FindSeaZones(MapData& map, const std::vector<int16_t>& grown) {
    const int n = int(map.areas.size()) - 1;
    std::vector<std::array<int, NumSeaZones + 1>> coast(n + 1);
    for (auto& c : coast) c.fill(0);
    for (int y = 0; y < MapHeight; ++y)
        for (int x = 0; x < MapWidth; ++x) {
            const int a = grown[Idx(x, y)];
            if (!a) continue;
            // A pixel touching the same zone on two sides counts once for it, while one between
            // two zones counts for both.
            std::set<int> touched;
            for (int d = 0; d < 4; ++d)
                if (Inside(x + Dx[d], y + Dy[d]) && map.zone[Idx(x + Dx[d], y + Dy[d])])
                    touched.insert(map.zone[Idx(x + Dx[d], y + Dy[d])]);
            for (int z : touched) ++coast[a][z];
        }
    for (int a = 1; a <= n; ++a) {
        // Counts are negated so that an ascending sort puts the longest coast first, with ties
        // going to the lower zone number. Fewer than 3 coast pixels are ignored. The second zone
        // needs a fifth of the first: beside 100 pixels, 20 are enough and 19 are not. Slots left
        // unfilled stay 0.
        std::vector<std::pair<int, int>> zs;  // (-count, zone)
        for (int z = 1; z <= NumSeaZones; ++z)
            if (coast[a][z] >= 3) zs.emplace_back(-coast[a][z], z);
        std::sort(zs.begin(), zs.end());
        if (!zs.empty()) map.areas[a].seaZone[0] = zs[0].second;
        // A second sea counts when a fair share of the coast lies on it.
        if (zs.size() > 1 && -zs[1].first * 5 >= -zs[0].first) map.areas[a].seaZone[1] = zs[1].second;
    }
}

void CheckZoneNeighbours(const MapData& map, const MapSources& src) {
    static const std::set<std::pair<int, int>> wanted = {{1, 2}, {2, 3},  {2, 4},  {3, 5},   {4, 5},   {5, 6},  {6, 7},
                                                         {7, 8}, {8, 10}, {9, 10}, {10, 11}, {11, 12}, {11, 13}};
    // The joins from the sources count as if the zones touched. They are inserted as written, so
    // they must have the smaller number first, or the last check rejects them as unwanted.
    std::set<std::pair<int, int>> found(src.zoneJoins.begin(), src.zoneJoins.end());
    for (int y = 0; y < MapHeight; ++y)
        for (int x = 0; x < MapWidth; ++x)
            for (int d : {0, 2}) {
                // Looking just right and down meets each pair of adjacent pixels once.
                int nx = x + Dx[d], ny = y + Dy[d];
                if (!Inside(nx, ny)) continue;
                int a = map.zone[Idx(x, y)], b = map.zone[Idx(nx, ny)];
                if (a && b && a != b) found.insert({std::min(a, b), std::max(a, b)});
            }
    // The game's sea distances assume exactly these neighbours.
    for (auto p : wanted)
        if (!found.count(p)) Fail(QString("sea zones %1 and %2 do not meet").arg(p.first).arg(p.second));
    for (auto p : found)
        if (!wanted.count(p)) Fail(QString("sea zones %1 and %2 meet but should not").arg(p.first).arg(p.second));
}

}  // namespace

MapData BuildMap(const MapSources& src) {
    MapData map;
    map.proj = src.proj;
    map.zones = src.zones;
    map.land = RasteriseRings(src.land, src.proj, MapWidth, MapHeight);
    EnlargeIslands(src, map.land);
    // Channels are cut after the islands have grown, so they also open land added there. Extra
    // width goes right and down from the line: width 2 covers x and x + 1.
    for (const PolyLineDef& c : src.channels)
        for (auto [x, y] : PolyLinePixels(src.proj, c.points))
            for (int dy = 0; dy < c.width; ++dy)
                for (int dx = 0; dx < c.width; ++dx)
                    if (Inside(x + dx, y + dy)) map.land[Idx(x + dx, y + dy)] = 0;
    // From here on the working copy departs from map.land. Bridges, the panel cut and the frontier
    // change the copy alone, so the stored land still shows water under a bridge.
    std::vector<uint8_t> land = map.land;
    for (const BridgeDef& b : src.bridges)
        for (auto [x, y] : Line4(src.proj.project(b.from.lon, b.from.lat), src.proj.project(b.to.lon, b.to.lat)))
            if (Inside(x, y)) land[Idx(x, y)] = 1;
    // Bridges are already land here, so they block the sea flood as well as letting areas cross.
    // Zones and coast distances must come before the panel and frontier cuts, which set land to 0
    // and would otherwise look like sea.
    map.zone = GrowSeaZones(src, land);
    const std::vector<int> coastDistance = CoastDistance(land);
    for (int y = 0; y < MapHeight; ++y)
        for (int x = 0; x < PanelRight; ++x) land[Idx(x, y)] = 0;
    // Land beyond the frontier (tundra, the steppe past the Volga, the deserts)
    // belongs to no area.
    if (!src.frontier.empty()) {
        // Without a frontier the land is not limited at all.
        const std::vector<uint8_t> within = RasteriseRings({src.frontier}, src.proj, MapWidth, MapHeight);
        for (size_t p = 0; p < NumPixels; ++p)
            if (!within[p]) land[p] = 0;
    }

    // Border hints are one pixel wide here: their width field is not read.
    std::vector<uint8_t> wall(NumPixels, 0);
    for (const PolyLineDef& b : src.borders)
        for (auto [x, y] : PolyLinePixels(src.proj, b.points)) wall[Idx(x, y)] = 1;
    const std::vector<int16_t> grown = GrowAreas(src, land, coastDistance, wall);
    // The labels as grown are kept beside the thinned ones because FindSeaZones needs them.
    map.label = grown;
    DrawBorders(map.label);
    KeepLargestPieces(map.label, NumMapAreas);

    map.areas.resize(NumMapAreas + 1);
    // The index is used as a subscript, so it must lie within 1 to 85.
    for (const AreaDef& a : src.areas) map.areas[a.index].name = a.name;
    for (int y = 0; y < MapHeight; ++y)
        for (int x = 0; x < MapWidth; ++x) {
            int a = map.at(x, y);
            if (!a) continue;
            AreaShape& s = map.areas[a];
            // The first pixel sets all four bounds. Starting from the default left = 0 and top =
            // 0, the minimum would stay at 0.
            if (!s.pixelCount++) s.left = s.right = x, s.top = s.bottom = y;
            s.left = std::min(s.left, x), s.right = std::max(s.right, x);
            s.top = std::min(s.top, y), s.bottom = std::max(s.bottom, y);
        }
    // Must come before PlaceBoxes, which divides by the pixel count.
    for (int a = 1; a <= NumMapAreas; ++a)
        if (!map.areas[a].pixelCount) Fail(map.areas[a].name + ": the shape is empty");

    MeasureAcross(map);
    // Every area must be large enough to see and to click.
    for (int a = 1; a <= NumMapAreas; ++a)
        if (map.areas[a].pixelCount < MinAreaPixels || map.areas[a].across < MinAreaAcross)
            Fail(QString("%1 is too small: %2 pixels, %3 across")
                     .arg(map.areas[a].name)
                     .arg(map.areas[a].pixelCount)
                     .arg(map.areas[a].across));
    PlaceBoxes(map);
    FindLinks(map, src);
    FindSeaZones(map, grown);
    CheckZoneNeighbours(map, src);
    return map;
}

QByteArray AreaMaskBits(const MapData& map, int area) {
    const AreaShape& s = map.areas[area];
    const int w = s.right - s.left + 1, h = s.bottom - s.top + 1;
    // Rounds the row up to whole 16-bit words: a width of 16 gives 2 bytes, and 17 gives 4.
    const int rowBytes = (w + 15) / 16 * 2;
    QByteArray bits(rowBytes * h, '\0');
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (map.at(s.left + x, s.top + y) == area)
                bits[y * rowBytes + x / 8] = char(bits[y * rowBytes + x / 8] | (0x80 >> (x % 8)));
    return bits;
}

QByteArray MaskFileBytes(const MapData& map) {
    QByteArray out;
    // Writes the low byte first. Negative values come out in two's complement, so a box 3 pixels
    // left of its shape is stored as FD FF.
    auto put16 = [&](int v) {
        out.append(char(v & 0xFF));
        out.append(char((v >> 8) & 0xFF));
    };
    put16(2);
    put16(NumMapAreas);
    // k is the position in the file and a the area number, so the first record is area 5. Entry 0
    // of the table is a filler that keeps positions counting from 1.
    for (int k = 1; k <= NumMapAreas; ++k) {
        const int a = AreaFileOrder[k];
        const AreaShape& s = map.areas[a];
        const QByteArray bits = AreaMaskBits(map, a);
        // Bytes 0..21, 34 and 41..42 are ours: the name and number, to read a dump by.
        QByteArray name = s.name.toLatin1().left(15);
        // With at most 15 characters kept, the 16-byte field ends in at least one zero byte.
        name.resize(16, '\0');
        out.append(name);
        put16(a);
        put16(0);
        put16(0);
        put16(s.left);
        put16(s.top);
        put16(s.right);
        put16(s.bottom);
        put16(s.boxX - s.left);
        put16(s.boxY - s.top);
        // A single byte at offset 34, so the 16-bit fields after it start at odd offsets and the
        // mask bits at byte 43 of the record.
        out.append(char(s.boxOutside ? 1 : 0));
        put16(s.right - s.left + 1);
        put16(s.bottom - s.top + 1);
        // Fits in 16 bits: with the panels kept free a shape is at most 492 wide and 378 high,
        // which makes 62 * 378 = 23436 bytes.
        put16(int(bits.size()));
        put16(0);
        out.append(bits);
    }
    return out;
}

void WriteGridPicture(const MapSources& src, const QString& path) {
    const int scaleUp = 3;
    // Rasterises the plain outlines afresh, without enlarged islands, channels, bridges or
    // frontier, so the picture can be made even when BuildMap would fail.
    std::vector<uint8_t> land = RasteriseRings(src.land, src.proj, MapWidth, MapHeight);
    QImage img(MapWidth * scaleUp, MapHeight * scaleUp, QImage::Format_RGB32);
    for (int y = 0; y < MapHeight; ++y)
        for (int x = 0; x < MapWidth; ++x) {
            QRgb c = land[Idx(x, y)] ? qRgb(170, 170, 150) : qRgb(20, 30, 60);
            if (x < PanelRight) c = land[Idx(x, y)] ? qRgb(90, 90, 80) : qRgb(10, 15, 30);
            for (int j = 0; j < scaleUp; ++j)
                for (int i = 0; i < scaleUp; ++i) img.setPixel(x * scaleUp + i, y * scaleUp + j, c);
        }
    QPainter p(&img);
    p.setPen(QColor(90, 120, 200));
    QFont f("Liberation Sans");
    f.setPixelSize(10);
    p.setFont(f);
    for (int lon = -20; lon <= 65; lon += 5)
        for (int lat = 25; lat <= 72; lat += 5) {
            // The grid is drawn as separate 5-degree pieces, so its lines can bend with the
            // projection.
            QPointF a = src.proj.project(lon, lat) * scaleUp;
            p.drawLine(a, src.proj.project(lon + 5, lat) * scaleUp);
            p.drawLine(a, src.proj.project(lon, lat + 5) * scaleUp);
            p.drawText(a + QPointF(2, -2), QString("%1,%2").arg(lon).arg(lat));
        }
    p.setPen(Qt::red);
    for (const AreaDef& a : src.areas)
        for (const LonLat& anchor : a.anchors) {
            // Shows the anchor exactly as written, before GrowAreas moves it to usable land.
            QPointF q = src.proj.project(anchor.lon, anchor.lat) * scaleUp;
            p.drawEllipse(q, 3, 3);
            p.drawText(q + QPointF(4, 4), QString::number(a.index));
        }
    p.setPen(Qt::cyan);
    for (const SeaZoneDef& z : src.zones)
        for (const LonLat& seed : z.seeds) {
            QPointF q = src.proj.project(seed.lon, seed.lat) * scaleUp;
            p.drawRect(QRectF(q - QPointF(2, 2), QSizeF(4, 4)));
            p.drawText(q + QPointF(4, 4), QString::number(z.zone));
        }
    // Painting has to be finished before the image is saved.
    p.end();
    img.save(path);
}

// Expects the result of a completed BuildMap, with all 85 areas present. A zone printed as 0 means
// none.
void PrintMapReport(const MapData& map) {
    for (int a = 1; a <= NumMapAreas; ++a) {
        const AreaShape& s = map.areas[a];
        QStringList links;
        for (int b : s.links) links << QString::number(b);
        std::printf("%2d %-15s %5d px %3d across  box %s  zones %2d %2d  links %s\n", a, qPrintable(s.name),
                    s.pixelCount, s.across, s.boxOutside ? "out" : "in ", s.seaZone[0], s.seaZone[1],
                    qPrintable(links.join(' ')));
    }
}
