/** @file route.cpp Sea-zone distances, route costs, court connection and the area-range table. */
#include "state/route.h"

#include <algorithm>

AreaRangeEntry* AreaRCPtr = nullptr;

// The records are packed: their array fields are read by index, since a
// reference to a misaligned element is undefined.

namespace {

constexpr int16_t X = NoRoute;

// Distances between the sea zones: row and column z for zone z, 1..13 (row and
// column 0 hold nothing). X = out of range.
// clang-format off
const int16_t SeaRangeTable[NumSeaZones + 1][NumSeaZones + 1] = {
    {X, X, X, X, X, X, X, X, X, X, X, X, X, X},
    {X, 1, 2, 3, 3, X, X, X, X, X, X, X, X, X},  // 1
    {X, 2, 1, 2, 2, 3, X, X, X, X, X, X, X, X},  // 2
    {X, 3, 2, 1, 3, 2, 3, X, X, X, X, X, X, X},  // 3
    {X, 3, 2, 3, 1, 2, 3, X, X, X, X, X, X, X},  // 4
    {X, X, 3, 2, 2, 1, 2, 3, X, X, X, X, X, X},  // 5
    {X, X, X, 3, 3, 2, 1, 2, 3, X, X, X, X, X},  // 6
    {X, X, X, X, X, 3, 2, 1, 2, X, 3, X, X, X},  // 7
    {X, X, X, X, X, X, 3, 2, 1, 3, 2, 3, X, X},  // 8
    {X, X, X, X, X, X, X, X, 3, 1, 2, 3, X, X},  // 9
    {X, X, X, X, X, X, X, 3, 2, 2, 1, 2, 3, 3},  // 10
    {X, X, X, X, X, X, X, X, 3, 3, 2, 1, 2, 2},  // 11
    {X, X, X, X, X, X, X, X, X, X, 3, 2, 1, 3},  // 12
    {X, X, X, X, X, X, X, X, X, X, 3, 2, 3, 1},  // 13
};
// clang-format on

// The areas in play: NumAreas kept within the arrays, 0 while they do not exist.
int AreaCount() { return Areas ? std::clamp<int>(NumAreas, 0, MaxAreas) : 0; }

// Indexes come from records that a file filled; one outside 1..NumAreas names no area.
bool ValidArea(int area) { return area >= 1 && area <= AreaCount(); }

bool IsSeaFaring(const AreaRecord& a) { return a.SeaFaring != 0; }

// Lists area i in the range-j part of entry e and marks it.
void ListArea(AreaRangeEntry& e, bool* listed, int j, int i) {
    // Every listed area is marked first, and area A itself is marked before any,
    // so an entry lists at most NumAreas - 1 = RangeListSlots areas.
    e.List[e.Count[j]] = static_cast<int16_t>(i);
    ++e.Count[j];
    listed[i] = true;
}

void FillRangeEntry(int a, AreaRangeEntry& e) {
    const int n = AreaCount();
    const AreaRecord& area = Areas[a];
    bool listed[MaxAreas + 1] = {};
    listed[a] = true;
    e.Count[0] = 0;

    for (int k = 0; k < MaxLinks; ++k) {
        const int link = area.Links[k];
        if (link == 0) break;
        // A link outside the map, to the area itself or repeated adds nothing to
        // list (valid maps have none) and would overflow the entry.
        if (!ValidArea(link) || listed[link]) continue;
        ListArea(e, listed, 0, link);
    }
    e.Count[1] = e.Count[2] = e.Count[0];

    const int s = IsSeaFaring(area) ? 1 : 0;
    for (int j = s ? 0 : 1; j <= MaxRange; ++j) {
        for (int k = 0; k < 2; ++k) {
            const int z = area.SeaZone[k];
            if (z <= 0) continue;
            for (int i = 1; i <= n; ++i) {
                const AreaRecord& other = Areas[i];
                if (listed[i] || other.SeaZone[0] == 0) continue;
                // SeaRange of a zone 0 is already NoRoute.
                int r = std::min(SeaRange(z, other.SeaZone[0]), SeaRange(z, other.SeaZone[1])) - s;
                if (r == j) ListArea(e, listed, j, i);
            }
        }
        for (int t = j + 1; t <= MaxRange; ++t) e.Count[t] = e.Count[j];
    }
}

}  // namespace

int16_t SeaRange(int zone1, int zone2) {
    if (zone1 < 1 || zone1 > NumSeaZones || zone2 < 1 || zone2 > NumSeaZones) return NoRoute;
    return SeaRangeTable[zone1][zone2];
}

int16_t GetRouteCost(int a, int b) {
    if (!ValidArea(a) || !ValidArea(b)) return NoRoute;
    const AreaRecord& from = Areas[a];
    const AreaRecord& to = Areas[b];
    const int s = IsSeaFaring(from) ? 1 : 0;
    int best = NoRoute;
    for (int k = 0; k < 2; ++k) {
        const int p = from.SeaZone[k];
        if (p == 0) break;
        // Both of b's zones count, a 0 too: against a land-locked b a seafaring a gets 9.
        for (int m = 0; m < 2; ++m) best = std::min(best, SeaRange(p, to.SeaZone[m]) - s);
    }
    return static_cast<int16_t>(best);
}

int16_t BaseTargetCost(int a, int b) {
    if (!ValidArea(a) || !ValidArea(b)) return NoRoute;
    for (int k = 0; k < MaxLinks; ++k) {
        const int link = Areas[a].Links[k];
        if (link == 0) break;
        if (link == b) return 0;
    }
    return GetRouteCost(a, b);
}

void FollowLinks(int area, int cost) {
    if (!ValidArea(area)) return;
    AreaRecord& from = Areas[area];
    from.CourtCost = static_cast<int16_t>(cost);
    // Each call lowers what it enters to cost, so the recursion enters an area
    // at most once and is at most NumAreas deep.
    for (int k = 0; k < MaxLinks; ++k) {
        const int link = from.Links[k];
        if (link == 0) break;
        if (!ValidArea(link)) continue;
        const AreaRecord& next = Areas[link];
        if (next.Owner == from.Owner && cost < next.CourtCost) FollowLinks(link, cost);
    }
}

void SetRouteCost(int emp) {
    const int n = AreaCount();
    int coastal[MaxAreas];
    int numCoastal = 0;
    for (int a = 1; a <= n; ++a) {
        AreaRecord& area = Areas[a];
        if (area.Owner != emp) continue;
        area.CourtCost = NoRoute;
        if (area.SeaZone[0] != 0) coastal[numCoastal++] = a;
    }

    const int court = Empires && emp >= 1 && emp <= MaxEmpires ? Empires[emp].CourtArea : 0;
    if (!ValidArea(court)) return;
    // A court area already held by another empire (between a conquest and the
    // choice of a new court) would spread through that empire's areas and spoil
    // its costs; for emp it joins nothing either way.
    if (Areas[court].Owner != emp) return;
    FollowLinks(court, 0);
    if (numCoastal == 0) return;

    for (int j = 0; j <= MaxRange; ++j) {
        for (int cx = 0; cx < numCoastal; ++cx) {
            const int x = coastal[cx];
            if (Areas[x].CourtCost != NoRoute) continue;
            for (int cy = 0; cy < numCoastal; ++cy) {
                const int y = coastal[cy];
                // Read now: an area joined earlier in this pass already serves as a base.
                if (y == x || Areas[y].CourtCost == NoRoute) continue;
                if (GetRouteCost(y, x) <= j) {
                    FollowLinks(x, j);
                    break;  // a further hop would repeat the same call to no effect
                }
            }
        }
    }
}

void CalcRCTable() {
    if (!AreaRCPtr) AreaRCPtr = new AreaRangeEntry[MaxAreas + 1];
    std::fill(AreaRCPtr, AreaRCPtr + MaxAreas + 1, AreaRangeEntry{});
    const int n = AreaCount();
    for (int a = 1; a <= n; ++a) FillRangeEntry(a, AreaRCPtr[a]);
}

void DeallocRCTable() {
    delete[] AreaRCPtr;
    AreaRCPtr = nullptr;
}

const AreaRangeEntry* AreaRangeOf(int area) { return AreaRCPtr && ValidArea(area) ? &AreaRCPtr[area] : nullptr; }
