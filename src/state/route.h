/** @file route.h Sea-zone distances, route costs, the court connection of areas and the area-range table. */
#pragma once

#include <cstddef>
#include <cstdint>

#include "state/areadef.h"

constexpr int NumSeaZones = 13;  // sea zones are 1..13; 0 = none
constexpr int16_t NoRoute = 10;  // SeaRange, GetRouteCost and CourtCost for "out of range"
constexpr int MaxRange = 2;      // the range table lists ranges 0, 1 and 2
// Every other area fits in an entry's list, so nothing is ever dropped: a
// seafaring area in a busy zone can reach more than 40 areas, and the table is
// the program's own and never saved, so its size is free.
constexpr int RangeListSlots = MaxAreas - 1;

// One entry of the area-range table, with room for every other area.
// Value positions: 0..2 the counts, 3 nothing, list position n
// (1-based) at position 3 + n.
struct AreaRangeEntry {
    int16_t Count[MaxRange + 1];   ///< Count[j]: areas listed within range 0..j (Count0, Count1, Count2)
    int16_t Unused;                ///< position 3 holds nothing
    int16_t List[RangeListSlots];  ///< listed areas: land neighbours, then sea-reachable areas by increasing range

    // The area at list position n, 1..Count[MaxRange].
    int16_t Listed(int n) const { return List[n - 1]; }
};
static_assert(sizeof(AreaRangeEntry) == (4 + RangeListSlots) * sizeof(int16_t));
static_assert(offsetof(AreaRangeEntry, List) == 4 * sizeof(int16_t));

// 86 entries (entry 0 holds nothing), one per area; null until CalcRCTable and
// after DeallocRCTable.
extern AreaRangeEntry* AreaRCPtr;

// Distance between two sea zones: 1 in the same zone, 2 for neighbours, 3 two
// steps apart; NoRoute when either zone is not 1..13 or the pair is out of range.
int16_t SeaRange(int zone1, int zone2);

// Sea route cost from area a to area b, one less for a seafaring a (so 9 for a
// seafaring a that reaches nothing); NoRoute for a land-locked a or an index
// outside 1..NumAreas.
int16_t GetRouteCost(int a, int b);

// 0 when b is one of a's Links, else GetRouteCost(a, b).
int16_t BaseTargetCost(int a, int b);

// Sets CourtCost of area to cost and spreads it over land through the areas of
// the same owner whose CourtCost is higher.
void FollowLinks(int area, int cost);

// Recomputes CourtCost of every area of empire emp: 0 joined to the court by land,
// 0..2 by sea (the threshold of one hop, not a sum), NoRoute not connected.
void SetRouteCost(int emp);

// Allocates (or refills) and fills AreaRCPtr from Links, SeaZone and SeaFaring.
void CalcRCTable();
// Frees AreaRCPtr; harmless when it does not exist.
void DeallocRCTable();

// The entry of area, or null when the table does not exist or area is not 1..NumAreas.
const AreaRangeEntry* AreaRangeOf(int area);
