/** @file route_test.cpp Sea ranges, route costs, court connection and the area-range table on hand-built areas. */
#include "state/route.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "state/areadef.h"

namespace {

// ---- Sea ranges ----

// The distance table row by row, written as the rules give it: zone, its distance-2
// zones, its distance-3 zones. The implementation keeps a full matrix, so the
// two encodings check each other.
struct ZoneRow {
    int zone;
    std::vector<int> two, three;
};
const ZoneRow ZoneRows[] = {
    {1, {2}, {3, 4}},       {2, {1, 3, 4}, {5}},           {3, {2, 5}, {1, 4, 6}},     {4, {2, 5}, {1, 3, 6}},
    {5, {3, 4, 6}, {2, 7}}, {6, {5, 7}, {3, 4, 8}},        {7, {6, 8}, {5, 10}},       {8, {7, 10}, {6, 9, 11}},
    {9, {10}, {8, 11}},     {10, {8, 9, 11}, {7, 12, 13}}, {11, {10, 12, 13}, {8, 9}}, {12, {11}, {10, 13}},
    {13, {11}, {10, 12}},
};

bool Has(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }

TEST(SeaRange, EveryPairAsTheZoneTableGivesIt) {
    for (const auto& row : ZoneRows) {
        for (int q = 1; q <= NumSeaZones; ++q) {
            int expected = q == row.zone ? 1 : Has(row.two, q) ? 2 : Has(row.three, q) ? 3 : 10;
            EXPECT_EQ(SeaRange(row.zone, q), expected) << row.zone << "," << q;
        }
    }
}

TEST(SeaRange, IsSymmetric) {
    for (int p = -1; p <= NumSeaZones + 1; ++p)
        for (int q = -1; q <= NumSeaZones + 1; ++q) EXPECT_EQ(SeaRange(p, q), SeaRange(q, p)) << p << "," << q;
}

TEST(SeaRange, EdgeCasesAndZonesOutsideTheTable) {
    struct Case {
        int p, q, expected;
    };
    const Case cases[] = {
        {1, 1, 1},   {1, 2, 2},  {1, 4, 3},   {1, 5, 10},   {0, 3, 10},  {3, 0, 10},  {0, 0, 10},   {13, 13, 1},
        {10, 13, 3}, {7, 10, 3}, {9, 12, 10}, {14, 14, 10}, {14, 1, 10}, {-1, 1, 10}, {-3, -3, 10}, {32767, 5, 10},
    };
    for (const auto& c : cases) EXPECT_EQ(SeaRange(c.p, c.q), c.expected) << c.p << "," << c.q;
}

// ---- Fixture of hand-built areas ----

// Zero-filled records with NumAreas = 85: every area starts land-locked, unlinked
// and unowned; each test sets the handful it needs.
class RouteTest : public ::testing::Test {
protected:
    void SetUp() override {
        AllocGlobalData();
        NumAreas = MaxAreas;
        NumPlayers = 2;
    }
    void TearDown() override {
        DeallocRCTable();
        FreeAreas();
    }

    static void Sea(int a, int z0, int z1 = 0, bool seafaring = false) {
        Areas[a].SeaZone[0] = static_cast<int16_t>(z0);
        Areas[a].SeaZone[1] = static_cast<int16_t>(z1);
        Areas[a].SeaFaring = seafaring ? 1 : 0;
    }
    static void OneWayLink(int a, int b) {
        for (int k = 0; k < MaxLinks; ++k)
            if (Areas[a].Links[k] == 0) {
                Areas[a].Links[k] = static_cast<int16_t>(b);
                return;
            }
        FAIL() << "area " << a << " has no free link";
    }
    static void Link(int a, int b) {
        OneWayLink(a, b);
        OneWayLink(b, a);
    }
    static void Own(int emp, std::initializer_list<int> areas) {
        for (int a : areas) Areas[a].Owner = static_cast<int16_t>(emp);
    }
    static void Court(int emp, int area) {
        Empires[emp].CourtArea = static_cast<int16_t>(area);
        if (area >= 1 && area <= MaxAreas) Areas[area].Court = 1;
    }
    // Read by value: the records are packed, and a test macro would bind a reference.
    static int Cost(int a) { return Areas[a].CourtCost; }
    static std::vector<int> Costs(std::initializer_list<int> areas) {
        std::vector<int> v;
        for (int a : areas) v.push_back(Areas[a].CourtCost);
        return v;
    }
    // The areas listed within range j of a (list positions 1..Count[j]).
    static std::vector<int> Within(int a, int j) {
        const AreaRangeEntry* e = AreaRangeOf(a);
        std::vector<int> v;
        for (int n = 1; e && n <= e->Count[j]; ++n) v.push_back(e->Listed(n));
        return v;
    }
    // The areas listed at range exactly j.
    static std::vector<int> At(int a, int j) {
        const AreaRangeEntry* e = AreaRangeOf(a);
        std::vector<int> v;
        for (int n = (j == 0 ? 0 : e->Count[j - 1]) + 1; n <= e->Count[j]; ++n) v.push_back(e->Listed(n));
        return v;
    }
};

using V = std::vector<int>;

// ---- GetRouteCost and BaseTargetCost ----

TEST_F(RouteTest, RouteCostFromOneAreaToAnother) {
    // Area 1 seafaring in zone 1, area 2 the same coast without seafaring, area 3
    // land-locked; targets in zones 1, 2, 3 and 5 (areas 11..14), one touching 5 and 2.
    Sea(1, 1, 0, true);
    Sea(2, 1);
    Sea(11, 1);
    Sea(12, 2);
    Sea(13, 3);
    Sea(14, 5);
    Sea(15, 5, 2);
    Sea(16, 20);  // a zone outside the table counts as out of range
    struct Case {
        int a, b, expected;
    };
    const Case cases[] = {
        {1, 11, 0},  {1, 12, 1},   {1, 13, 2}, {1, 14, 9},  {1, 15, 1},   {1, 3, 9},  {1, 16, 9},  // seafaring
        {2, 11, 1},  {2, 12, 2},   {2, 13, 3}, {2, 14, 10}, {2, 15, 2},   {2, 3, 10},              // not seafaring
        {3, 11, 10}, {3, 1, 10},                                                                   // land-locked a
        {12, 1, 2},  {16, 11, 10},                                         // direction: a's SeaFaring, not b's
        {0, 11, 10}, {86, 11, 10}, {1, 0, 10}, {1, -4, 10}, {1, 300, 10},  // no such area
    };
    for (const auto& c : cases) EXPECT_EQ(GetRouteCost(c.a, c.b), c.expected) << c.a << "->" << c.b;
}

TEST_F(RouteTest, RouteCostStopsAtTheFirstEmptyZoneOfTheSourceOnly) {
    // a's zones stop at the first 0; b's two zones are both tried, a 0 included.
    Sea(1, 0, 1, true);  // a zone after a 0 is never looked at
    Sea(2, 5, 1, true);  // the second zone counts when the first is not 0
    Sea(3, 1);
    Sea(4, 0, 1);  // b with only its second zone set is still reached through it
    EXPECT_EQ(GetRouteCost(1, 3), 10);
    EXPECT_EQ(GetRouteCost(2, 3), 0);
    EXPECT_EQ(GetRouteCost(2, 4), 0);
}

TEST_F(RouteTest, BaseTargetCostIsZeroForLandNeighbours) {
    // 1 and 2 are land-locked neighbours; 3 and 4 are coastal in zones 1 and 2;
    // area 5 lists 6 only after an empty slot; area 7 lists 8 one way.
    Link(1, 2);
    Sea(3, 1);
    Sea(4, 2);
    Areas[5].Links[1] = 6;
    OneWayLink(7, 8);
    Sea(7, 1);
    Sea(8, 1);
    struct Case {
        int a, b, expected;
    };
    const Case cases[] = {
        {1, 2, 0},  {2, 1, 0},               // land neighbours, both land-locked
        {1, 3, 10}, {3, 4, 2},   {4, 3, 2},  // not linked: the route cost
        {5, 6, 10},                          // the link list ends at its first 0
        {7, 8, 0},  {8, 7, 1},               // a's links decide
        {0, 2, 10}, {1, 90, 10},             // no such area
    };
    for (const auto& c : cases) EXPECT_EQ(BaseTargetCost(c.a, c.b), c.expected) << c.a << "->" << c.b;
}

// ---- FollowLinks ----

TEST_F(RouteTest, FollowLinksSetsItsAreaAndSpreadsOnlyDownhillThroughTheSameOwner) {
    // Chain 1-2-3-4 of empire 1; 2 already at 1 blocks a spread of 1; 5 of empire 2
    // beside 1 and 6 of empire 1 beyond 5 are not reached.
    Own(1, {1, 2, 3, 4, 6});
    Own(2, {5});
    Link(1, 2);
    Link(2, 3);
    Link(3, 4);
    Link(1, 5);
    Link(5, 6);
    for (int a = 1; a <= 6; ++a) Areas[a].CourtCost = 10;
    Areas[1].CourtCost = 0;
    Areas[2].CourtCost = 1;

    FollowLinks(1, 1);  // set unconditionally, even above the present 0
    EXPECT_EQ(Costs({1, 2, 3, 4, 5, 6}), (V{1, 1, 10, 10, 10, 10}));

    FollowLinks(1, 0);
    EXPECT_EQ(Costs({1, 2, 3, 4, 5, 6}), (V{0, 0, 0, 0, 10, 10}));
}

TEST_F(RouteTest, FollowLinksSkipsLinksOutsideTheMap) {
    // A bad link (out of the map, negative) is passed over; the links after it are followed.
    Own(1, {1, 2});
    Areas[1].Links[0] = 300;
    Areas[1].Links[1] = -4;
    Areas[1].Links[2] = 86;
    Areas[1].Links[3] = 2;
    Areas[1].CourtCost = Areas[2].CourtCost = 10;
    FollowLinks(1, 0);
    EXPECT_EQ(Costs({1, 2}), (V{0, 0}));
    Areas[0].CourtCost = 5;
    FollowLinks(0, 0);  // no such area: nothing happens
    FollowLinks(200, 0);
    EXPECT_EQ(Cost(0), 5);
}

// ---- SetRouteCost ----

TEST_F(RouteTest, EmpireWithoutCourtHasEveryAreaUnconnected) {
    // Empire 1 holds 1-2 by land and coastal 3, with stale costs of 0; it has no court.
    Own(1, {1, 2, 3});
    Own(2, {4});
    Link(1, 2);
    Sea(3, 1);
    for (int a = 1; a <= 4; ++a) Areas[a].CourtCost = 0;
    SetRouteCost(1);
    EXPECT_EQ(Costs({1, 2, 3}), (V{10, 10, 10}));
    EXPECT_EQ(Cost(4), 0);  // another empire's area is left alone
}

TEST_F(RouteTest, LandConnectionRunsOnlyThroughTheEmpiresOwnAreas) {
    // Court 1 - 2 - 3 of empire 1; 4 is reached only through 5 of empire 2; 6 stands alone.
    Own(1, {1, 2, 3, 4, 6});
    Own(2, {5});
    Link(1, 2);
    Link(2, 3);
    Link(3, 5);
    Link(5, 4);
    Court(1, 1);
    SetRouteCost(1);
    EXPECT_EQ(Costs({1, 2, 3, 4, 6}), (V{0, 0, 0, 10, 10}));
    EXPECT_EQ(Cost(5), 0);  // untouched: still as allocated
}

TEST_F(RouteTest, SeaConnectionFromANonSeafaringCoast) {
    // Court 1 on zone 1 without seafaring. Overseas areas of the empire: 10 in zone 1,
    // 11 in the neighbouring zone 2 (route cost 2), and 14 land-linked to 11.
    Own(1, {1, 10, 11, 14});
    Sea(1, 1);
    Sea(10, 1);
    Sea(11, 2);
    Link(11, 14);
    Court(1, 1);
    SetRouteCost(1);
    EXPECT_EQ(Costs({1, 10, 11, 14}), (V{0, 1, 2, 2}));
}

TEST_F(RouteTest, NonSeafaringCoastDoesNotReachTwoZonesAway) {
    // Court 1 on zone 1 without seafaring; the empire's overseas areas 12 and 13 lie
    // on zones 4 and 3, two steps away (route cost 3), and 15 on zone 5.
    Own(1, {1, 12, 13, 15});
    Sea(1, 1);
    Sea(12, 4);
    Sea(13, 3);
    Sea(15, 5);
    Court(1, 1);
    SetRouteCost(1);
    EXPECT_EQ(Costs({1, 12, 13, 15}), (V{0, 10, 10, 10}));
}

TEST_F(RouteTest, SeaConnectionFromASeafaringCourt) {
    // Overseas areas on zones 1, 2, 4 and 7 reached from a seafaring court on zone 1:
    // one less than the sea range; zone 7 is reached from none of them.
    Own(1, {1, 10, 11, 12, 13});
    Sea(1, 1, 0, true);
    Sea(10, 1);
    Sea(11, 2);
    Sea(12, 4);
    Sea(13, 7);
    Court(1, 1);
    SetRouteCost(1);
    EXPECT_EQ(Costs({1, 10, 11, 12, 13}), (V{0, 0, 1, 2, 10}));
}

TEST_F(RouteTest, LandLockedCourtReachesTheSeaThroughItsLandNeighbours) {
    // Court 1 is land-locked, linked to coastal 2 (zone 3); overseas 20 in zone 3
    // and 21 in zone 5.
    Own(1, {1, 2, 20, 21});
    Link(1, 2);
    Sea(2, 3);
    Sea(20, 3);
    Sea(21, 5);
    Court(1, 1);
    SetRouteCost(1);
    EXPECT_EQ(Costs({1, 2, 20, 21}), (V{0, 0, 1, 2}));
}

TEST_F(RouteTest, SeaCostIsOneHopsThresholdNotASum) {
    // Court 1 on zone 1 (not seafaring). 30 in zone 2 is two from the court; 40 in
    // zone 3 is three from the court but two from 30. Pass 2 takes coastal areas in
    // area order: 40 comes after 30 and is joined through it at 2, not 4.
    Own(1, {1, 30, 40});
    Sea(1, 1);
    Sea(30, 2);
    Sea(40, 3);
    Court(1, 1);
    SetRouteCost(1);
    EXPECT_EQ(Costs({1, 30, 40}), (V{0, 2, 2}));
}

TEST_F(RouteTest, AreaJoinedLaterInAPassServesOnlyTheAreasAfterIt) {
    // As above with the order turned round: 20 in zone 3 is looked at in pass 2
    // before 30 in zone 2 is joined, and no later pass comes, so 20 stays unconnected.
    Own(1, {1, 20, 30});
    Sea(1, 1);
    Sea(20, 3);
    Sea(30, 2);
    Court(1, 1);
    SetRouteCost(1);
    EXPECT_EQ(Costs({1, 20, 30}), (V{0, 10, 2}));
}

TEST_F(RouteTest, AreaOrderDecidesWhichPassJoinsAnArea) {
    // Seafaring court 1 on zone 1; 20 and 40 on zone 3 (not seafaring) on either side
    // of seafaring 30 on zone 2. Pass 1 looks at 20 before 30 is joined (at 1), and
    // joins 40 through 30 at 1; 20 waits for pass 2 and gets 2.
    Own(1, {1, 20, 30, 40});
    Sea(1, 1, 0, true);
    Sea(20, 3);
    Sea(30, 2, 0, true);
    Sea(40, 3);
    Court(1, 1);
    SetRouteCost(1);
    EXPECT_EQ(Costs({1, 20, 30, 40}), (V{0, 2, 1, 1}));
}

TEST_F(RouteTest, CourtHeldByAnotherEmpireSpoilsNoCosts) {
    // Empire 1's court area 1 has just been taken by empire 2, whose areas 1-2-3 are
    // not joined to its own court (10). Empire 1's remaining areas 4, 5 are cut off.
    Own(2, {1, 2, 3});
    Own(1, {4, 5});
    Link(1, 2);
    Link(2, 3);
    Link(1, 4);
    Sea(4, 1);
    Sea(5, 1);
    Court(1, 1);
    for (int a = 1; a <= 3; ++a) Areas[a].CourtCost = 10;
    SetRouteCost(1);
    EXPECT_EQ(Costs({4, 5}), (V{10, 10}));
    EXPECT_EQ(Costs({1, 2, 3}), (V{10, 10, 10}));
}

TEST_F(RouteTest, CourtIndexOutsideTheMapCountsAsNoCourt) {
    Own(1, {1, 2});
    Link(1, 2);
    for (int court : {86, 300, -5}) {
        Areas[1].CourtCost = Areas[2].CourtCost = 0;
        Empires[1].CourtArea = static_cast<int16_t>(court);
        SetRouteCost(1);
        EXPECT_EQ(Costs({1, 2}), (V{10, 10})) << court;
    }
}

TEST_F(RouteTest, EmpireNumbersOutsideOneToEightReadNoEmpireRecord) {
    // The areas held by such a value are reset and stay unconnected; nothing else changes.
    Own(9, {1});
    Own(-1, {2});
    Areas[1].CourtCost = Areas[2].CourtCost = Areas[3].CourtCost = 0;
    SetRouteCost(9);
    SetRouteCost(-1);
    EXPECT_EQ(Costs({1, 2, 3}), (V{10, 10, 0}));
}

// ---- The area-range table ----

TEST_F(RouteTest, SeafaringAreaListsItsOwnZonesAtRangeZero) {
    // Area 1, seafaring on zones 1 and 2, linked to land-locked 5. Others: 10, 11 in
    // zone 1; 12 in zones 2 and 1 (listed once); 13 in zone 2; 14 in zone 3; 15 in
    // zone 4; 16 in zone 5; 17 in zone 6.
    Sea(1, 1, 2, true);
    Link(1, 5);
    Sea(10, 1);
    Sea(11, 1);
    Sea(12, 2, 1);
    Sea(13, 2);
    Sea(14, 3);
    Sea(15, 4);
    Sea(16, 5);
    Sea(17, 6);
    CalcRCTable();
    // Range 0: the link, then zone 1's areas, then zone 2's not yet listed.
    EXPECT_EQ(At(1, 0), (V{5, 10, 11, 12, 13}));
    EXPECT_EQ(At(1, 1), (V{14, 15}));  // neighbours of zone 1 or 2 (zone 1 gives none new)
    EXPECT_EQ(At(1, 2), (V{16}));      // zone 5, three from zone 2
    EXPECT_EQ(Within(1, 2), (V{5, 10, 11, 12, 13, 14, 15, 16}));
}

TEST_F(RouteTest, NonSeafaringAreaListsItsOwnZoneAtRangeOne) {
    // The same areas around a non-seafaring area 1 on zone 1 alone.
    Sea(1, 1);
    Link(1, 5);
    Sea(10, 1);
    Sea(11, 1);
    Sea(12, 2, 1);
    Sea(13, 2);
    Sea(14, 3);
    Sea(16, 5);
    CalcRCTable();
    EXPECT_EQ(At(1, 0), (V{5}));
    EXPECT_EQ(At(1, 1), (V{10, 11, 12}));
    EXPECT_EQ(At(1, 2), (V{13}));  // zone 3 is three away and zone 5 out of range
    const AreaRangeEntry* e = AreaRangeOf(1);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Count[0], 1);
    EXPECT_EQ(e->Count[1], 4);
    EXPECT_EQ(e->Count[2], 5);
    EXPECT_EQ(e->Unused, 0);
}

TEST_F(RouteTest, LandLockedAreaListsOnlyItsLinks) {
    // Land-locked 1 linked to 7 and 3; 3, 4 and 6 on zone 1, with 3 linked to 4.
    Link(1, 7);
    Link(1, 3);
    Link(3, 4);
    Sea(3, 1);
    Sea(4, 1);
    Sea(6, 1);
    CalcRCTable();
    const AreaRangeEntry* e = AreaRangeOf(1);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(Within(1, 2), (V{7, 3}));
    EXPECT_EQ(e->Count[0], 2);
    EXPECT_EQ(e->Count[1], 2);
    EXPECT_EQ(e->Count[2], 2);
    // A coastal link is listed as a land neighbour and not again by sea.
    EXPECT_EQ(At(3, 0), (V{1, 4}));
    EXPECT_EQ(At(3, 1), (V{6}));
    EXPECT_EQ(At(3, 2), (V{}));
}

TEST_F(RouteTest, AreaWithOnlyItsSecondZoneSetLooksThroughItButIsNotSeenBySea) {
    // The rule takes every zone of A above 0, but lists only areas whose first zone is set.
    Sea(1, 0, 3);
    Sea(2, 3);
    CalcRCTable();
    EXPECT_EQ(Within(1, 2), (V{2}));
    EXPECT_EQ(Within(2, 2), (V{}));
}

TEST_F(RouteTest, EntryKeepsEveryReachableAreaBeyondForty) {
    // Every area on zone 5; area 1 seafaring with ten links. All 84 others are listed
    // once each, links first; an entry of 40 places would have dropped some.
    for (int a = 1; a <= MaxAreas; ++a) Sea(a, 5);
    Sea(1, 5, 0, true);
    for (int b = 75; b <= 84; ++b) Link(1, b);
    CalcRCTable();
    const AreaRangeEntry* e = AreaRangeOf(1);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Count[0], 84);
    EXPECT_EQ(e->Count[2], 84);
    V expected;
    for (int b = 75; b <= 84; ++b) expected.push_back(b);
    for (int b = 2; b <= MaxAreas; ++b)
        if (b < 75 || b > 84) expected.push_back(b);
    EXPECT_EQ(Within(1, 2), expected);
    // A non-seafaring neighbour lists the same 84, at range 1 after its single link.
    EXPECT_EQ(AreaRangeOf(75)->Count[0], 1);
    EXPECT_EQ(AreaRangeOf(75)->Count[1], 84);
    // The last entry is whole too (the table does not run into anything beyond it).
    EXPECT_EQ(AreaRangeOf(MaxAreas)->Count[2], 84);
    EXPECT_EQ(AreaRangeOf(MaxAreas)->Listed(84), 84);
}

TEST_F(RouteTest, BadLinksAreNotListed) {
    // Links out of the map, to the area itself and repeated are passed over; the
    // list still ends at the first 0.
    const int16_t links[MaxLinks] = {300, 2, -7, 1, 2, 86, 3, 0, 4, 0};
    for (int k = 0; k < MaxLinks; ++k) Areas[1].Links[k] = links[k];
    CalcRCTable();
    EXPECT_EQ(Within(1, 2), (V{2, 3}));
}

TEST_F(RouteTest, TableFollowsNumAreasWithinTheArrays) {
    // Only areas 1..NumAreas are listed; a NumAreas too large for the arrays is held to 85.
    Sea(1, 1, 0, true);
    Sea(2, 1);
    Sea(3, 1);
    Link(1, 3);
    NumAreas = 2;
    CalcRCTable();
    EXPECT_EQ(Within(1, 2), (V{2}));
    EXPECT_EQ(AreaRangeOf(3), nullptr);
    NumAreas = 1000;
    CalcRCTable();  // refills the table in place
    EXPECT_EQ(Within(1, 2), (V{3, 2}));
    NumAreas = MaxAreas;
}

TEST_F(RouteTest, TableExistsFromCalcUntilDealloc) {
    EXPECT_EQ(AreaRCPtr, nullptr);
    EXPECT_EQ(AreaRangeOf(1), nullptr);
    CalcRCTable();
    ASSERT_NE(AreaRCPtr, nullptr);
    EXPECT_EQ(AreaRCPtr[0].Count[2], 0);  // entry 0 holds nothing
    EXPECT_EQ(AreaRangeOf(0), nullptr);
    EXPECT_NE(AreaRangeOf(MaxAreas), nullptr);
    DeallocRCTable();
    EXPECT_EQ(AreaRCPtr, nullptr);
    DeallocRCTable();  // a second free is harmless
}

TEST_F(RouteTest, TableIsNotRecomputedWhenSeaFaringChanges) {
    // The editor may change SeaFaring; the table keeps what it was built from.
    Sea(1, 1);
    Sea(2, 1);
    CalcRCTable();
    Areas[1].SeaFaring = 1;
    EXPECT_EQ(At(1, 0), (V{}));
    EXPECT_EQ(At(1, 1), (V{2}));
}

// ---- The range table against a direct reading of its rule ----

// The range at which the rule lists area i in a's entry: 0 for a link, else
// the best sea range over a's zones above 0 and i's two zones (i's first zone set),
// one less for a seafaring a; -1 when i is not listed (a itself, or beyond range 2).
// Position of i in a's link list (before its first 0), or -1.
int LinkIndex(int a, int i) {
    for (int k = 0; k < MaxLinks && Areas[a].Links[k] != 0; ++k)
        if (Areas[a].Links[k] == i) return k;
    return -1;
}

int RuleRange(int a, int i) {
    if (i == a) return -1;
    if (LinkIndex(a, i) >= 0) return 0;
    const AreaRecord& from = Areas[a];
    const AreaRecord& to = Areas[i];
    if (to.SeaZone[0] == 0) return -1;
    const int s = from.SeaFaring ? 1 : 0;
    int best = 99;
    for (int k = 0; k < 2; ++k) {
        const int z = from.SeaZone[k];
        if (z <= 0) continue;
        best = std::min({best, SeaRange(z, to.SeaZone[0]) - s, SeaRange(z, to.SeaZone[1]) - s});
    }
    return best <= MaxRange ? best : -1;
}

// Checks every entry of the table against RuleRange: each listed area in the part
// of its range, each area in range listed exactly once, links first in link order.
// Returns the largest number of areas an entry lists.
int CheckRangeTable(const char* what) {
    int largest = 0;
    for (int a = 1; a <= MaxAreas; ++a) {
        const AreaRangeEntry* e = AreaRangeOf(a);
        if (!e) {
            ADD_FAILURE() << what << ": no entry for area " << a;
            return largest;
        }
        EXPECT_LE(e->Count[0], e->Count[1]) << what << " area " << a;
        EXPECT_LE(e->Count[1], e->Count[2]) << what << " area " << a;
        EXPECT_LE(e->Count[2], RangeListSlots) << what << " area " << a;
        largest = std::max<int>(largest, e->Count[2]);
        std::vector<int> seen(MaxAreas + 1, 0);
        int lastLink = -1;
        bool pastLinks = false;
        for (int n = 1; n <= e->Count[2]; ++n) {
            const int i = e->Listed(n);
            if (i < 1 || i > MaxAreas) {
                ADD_FAILURE() << what << " area " << a << " lists " << i << " at position " << n;
                return largest;
            }
            const int j = n <= e->Count[0] ? 0 : n <= e->Count[1] ? 1 : 2;
            EXPECT_EQ(RuleRange(a, i), j) << what << " area " << a << " lists " << i;
            ++seen[i];
            // Links come first, in the order of the record.
            const int link = LinkIndex(a, i);
            if (link < 0) {
                pastLinks = true;
            } else {
                EXPECT_FALSE(pastLinks) << what << " area " << a << " lists link " << i << " after a sea area";
                EXPECT_GT(link, lastLink) << what << " area " << a << " link " << i << " out of order";
                lastLink = link;
            }
        }
        for (int i = 1; i <= MaxAreas; ++i)
            EXPECT_EQ(seen[i], RuleRange(a, i) >= 0 ? 1 : 0) << what << " area " << a << " and " << i;
    }
    return largest;
}

TEST_F(RouteTest, RangeTableMatchesItsRuleOnRandomMaps) {
    // Seeded maps of distinct links (some one-way) and random zones, a third of
    // the coastal areas seafaring; the table must agree with the rule pair by pair.
    uint32_t seed = 12345;
    auto next = [&seed](int n) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) % static_cast<uint32_t>(n));
    };
    int largest = 0;
    for (int round = 0; round < 20; ++round) {
        AllocGlobalData();
        NumAreas = MaxAreas;
        for (int a = 1; a <= MaxAreas; ++a) {
            const int links = next(5);
            for (int k = 0; k < links; ++k) {
                const int b = 1 + next(MaxAreas);
                bool known = b == a;
                for (int m = 0; m < MaxLinks && Areas[a].Links[m] != 0; ++m) known = known || Areas[a].Links[m] == b;
                if (!known) OneWayLink(a, b);
            }
            if (next(3) > 0) {
                // Now and then only the second zone is set, as a careless record might have it.
                const int z0 = next(8) ? 1 + next(NumSeaZones) : 0;
                const int z1 = next(2) ? 1 + next(NumSeaZones) : 0;
                Sea(a, z0, z1, z0 != 0 && next(3) == 0);
            }
        }
        CalcRCTable();
        largest = std::max(largest, CheckRangeTable("random map"));
    }
    EXPECT_GT(largest, 40);  // the maps reach past 40 places
}

TEST_F(RouteTest, RangeTableMatchesItsRuleOnTheCommittedScenarios) {
    // Each data/*.SCN: its area block (86 records of 117 bytes after the 4-byte
    // header) is copied into the records by byte layout, the table is
    // built and checked pair by pair against the rule.
    namespace fs = std::filesystem;
    const fs::path dataDir = fs::path(TALVERON_SOURCE_DIR) / "data";
    std::vector<fs::path> scenarios;
    if (fs::is_directory(dataDir))
        for (const auto& f : fs::directory_iterator(dataDir)) {
            std::string ext = f.path().extension().string();
            std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::toupper(c); });
            if (f.is_regular_file() && ext == ".SCN") scenarios.push_back(f.path());
        }
    if (scenarios.empty()) GTEST_SKIP() << "no scenario in " << dataDir;
    std::sort(scenarios.begin(), scenarios.end());

    constexpr std::size_t areaBlock = (MaxAreas + 1) * sizeof(AreaRecord);
    for (const auto& path : scenarios) {
        std::ifstream in(path, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string name = path.filename().string();
        ASSERT_GE(bytes.size(), 4 + areaBlock) << name;
        ASSERT_EQ(bytes[0], 'T') << name;
        ASSERT_EQ(bytes[1], 'L') << name;
        AllocGlobalData();
        std::memcpy(static_cast<void*>(Areas), bytes.data() + 4, areaBlock);
        NumAreas = MaxAreas;
        CalcRCTable();
        const int largest = CheckRangeTable(name.c_str());
        EXPECT_GT(largest, 0) << name;
        RecordProperty("largest_entry_" + path.stem().string(), largest);
    }
}

}  // namespace
