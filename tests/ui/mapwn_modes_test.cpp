/** @file mapwn_modes_test.cpp The map's display modes, updates after a change, empire displays, ranges, clicks, area
 * windows and the legend. */
#include <gtest/gtest.h>

#include <QMenuBar>
#include <vector>

#include "app/gamewin.h"
#include "app/tlcolors.h"
#include "mapwn_fixture.h"
#include "ops/opcmd.h"
#include "state/areadef.h"
#include "state/route.h"
#include "support/input.h"
#include "ui/areawn.h"
#include "ui/legend.h"
#include "ui/mapwn.h"
#include "ui/platform/deferred.h"
#include "ui/platform/menubar.h"

namespace {

// Owners, religions, languages and the rest of the six areas.
class MapModes : public MapFixture {
protected:
    // The base fixture goes first because it sets up the areas and the map that the rest of this
    // method fills in. ShowMap is not called here, so each test picks its own first display.
    void SetUp() override {
        MapFixture::SetUp();
        struct Row {
            int16_t owner, minor;
            uint16_t claims, ties;
            int16_t religion, langIndex, popVal, curSS, forts, armies;
            uint8_t seaFaring, unrest;
        };
        // Indexed by area number, hence the empty row 0. The rows differ on purpose: area 1 is
        // held with a claim, areas 2 and 6 without one, area 3 belongs to a minor power and area 4
        // to nobody. Area 5 is held by empire 2 but claimed by empires 1 and 2, and is in unrest.
        // In claims and ties, bit e stands for empire e, so 1 << 2 | 1 << 1 names empires 2 and 1.
        // Changing a value here shifts the expected box lists of several tests.
        const Row rows[] = {
            {},
            {1, 0, 1 << 1, 1 << 1, Catholic, 0, 1, 1, 1, 0, 1, 0},
            {1, 0, 0, 1 << 1 | 1 << 2, Islamic, 3, -2, 0, 0, 0, 1, 0},
            {0, 2, 0, 0, Orthodox, 5, 3, 0, 0, 2, 0, 0},
            {0, 0, 0, 0, Pagan, 7, 0, 0, 0, 0, 0, 1},
            {2, 0, 1 << 2 | 1 << 1, 1 << 2 | 1 << 1, Protestant, 9, -3, 2, 2, 1, 0, 1},
            {3, 0, 0, 0, Heretical, 11, 2, -1, 0, 0, 0, 0},
        };
        for (int a = 1; a <= 6; ++a) {
            AreaRecord& r = Areas[a];
            r.Owner = rows[a].owner;
            r.MinorOwner = rows[a].minor;
            r.Claims = rows[a].claims;
            r.Ties = rows[a].ties;
            r.Religion = rows[a].religion;
            // The record holds a language code, not an index. The table keeps the index because
            // the language test looks up LangColors by the same number.
            r.Language = int16_t(LangIndexToLangCode(rows[a].langIndex));
            r.PopVal = rows[a].popVal;
            r.CurSS = rows[a].curSS;
            r.Forts = rows[a].forts;
            r.Armies = rows[a].armies;
            r.SeaFaring = rows[a].seaFaring;
            r.Unrest = rows[a].unrest;
        }
        // The menu is built on the bar's pointer, so the bar must exist first. AppMenu then points
        // at this menu, whose check marks the tests read back.
        bar = std::make_unique<QMenuBar>();
        menu = std::make_unique<TMenuBar>(bar.get(), std::vector<MenuRow>{}, nullptr, nullptr);
        AppMenu = menu.get();
    }
    // Reverse order of SetUp: the base fixture, then the menu, then the bar under it.
    void TearDown() override {
        MapFixture::TearDown();
        menu.reset();
        bar.reset();
    }

    // The box code of areas 1 to 6, with area a at position a - 1; 0 means no box. The braces copy
    // the value first, since push_back takes a reference and a field of a packed record cannot be
    // bound to one.
    std::vector<int16_t> BoxInfos() const {
        std::vector<int16_t> v;
        for (int a = 1; a <= 6; ++a) v.push_back(int16_t{Areas[a].BoxInfo});
        return v;
    }

    std::unique_ptr<QMenuBar> bar;
    std::unique_ptr<TMenuBar> menu;
};

// The political row shows the shading rule: an owner with a claim gives the main colour (areas 1
// and 5), an owner without one the alternate colour (areas 2 and 6). A minor power has its own
// colour, and an area without any owner is medium grey.
TEST_F(MapModes, ColouringModesPaintEveryArea) {
    struct Case {
        int16_t mode;
        std::vector<uint32_t> colours;  // areas 1..6
    };
    const Case cases[] = {
        {ModePolitical, {FixtureMain(1), FixtureAlt(1), GetMPColor(2), MEDGRAY, FixtureMain(2), FixtureAlt(3)}},
        {ModeReligion,
         {GetRelColor(Catholic), GetRelColor(Islamic), GetRelColor(Orthodox), GetRelColor(Pagan),
          GetRelColor(Protestant), GetRelColor(Heretical)}},
        {ModeLanguage, {LangColors[0], LangColors[3], LangColors[5], LangColors[7], LangColors[9], LangColors[11]}},
        {ModePopulation,
         {GetRatingColor(1), GetRatingColor(-2), GetRatingColor(3), GetRatingColor(0), GetRatingColor(-3),
          GetRatingColor(2)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode);
        map->ShowMap(c.mode, -1, false);
        // Map pixels are compared as 24-bit values, so the top byte of the colour constants is
        // masked off.
        for (int a = 1; a <= 6; ++a) EXPECT_EQ(AreaPx(a), c.colours[a - 1] & 0xFFFFFF) << "area " << a;
        EXPECT_EQ(map->BaseMode, c.mode);
        EXPECT_EQ(map->DispMode, c.mode);
        EXPECT_EQ(map->CheckedMenuId, MapModeMenuItem(c.mode));
        // Compares all four items, so a tick left over from the previous mode fails as well as a
        // missing one.
        for (int16_t item : {CmPolitical, CmReligion, CmLanguage, CmPopulation}) {
            EXPECT_EQ(menu->IsChecked(item), item == MapModeMenuItem(c.mode)) << item;
        }
    }
}

TEST_F(MapModes, BoxModesDrawTheirBoxesOverTheColouring) {
    struct Case {
        int16_t mode;
        std::vector<int16_t> boxInfo;  // areas 1..6
        int16_t overlay, dispMode;
    };
    // The zeros follow from the table in SetUp. Forces gives a box to area 1 (1 fort), area 3 (2
    // armies) and area 5 (2 forts, 1 army). Ties and claims includes area 2, which has ties but no
    // claim. Range draws nothing through ShowMap, as it needs a starting area, yet DispMode still
    // becomes 8.
    const Case cases[] = {
        {ModeSocialState, {5, 5, 5, 5, 5, 5}, 5, 5},
        {ModeForces, {6, 0, 6, 0, 6, 0}, 6, 6},
        {ModeTiesClaims, {7, 7, 0, 0, 7, 0}, 7, 7},
        {ModeSeaFaring, {9, 9, 0, 0, 0, 0}, 9, 9},
        {ModeRange, {0, 0, 0, 0, 0, 0}, 0, 8},
        // Mode 10 leaves the overlay of the last area drawn.
        {ModeUnrestSS, {10, 10, 10, 10, 10, 10}, 5, 5},
        {ModeClaimIcon, {7, 7, 0, 0, 7, 0}, 7, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode);
        // Starting each case from the religion map gives BaseMode a known value, which the box
        // mode must then leave alone.
        map->ShowMap(ModeReligion, -1, false);
        map->ShowMap(c.mode, -1, false);
        EXPECT_EQ(BoxInfos(), c.boxInfo);
        EXPECT_EQ(map->BoxOverlay, c.overlay);
        EXPECT_EQ(map->DispMode, c.dispMode);
        EXPECT_EQ(map->BaseMode, ModeReligion);
        EXPECT_EQ(map->CheckedMenuId, MapModeMenuItem(c.mode));
        for (int a = 1; a <= 6; ++a) {
            // An area without a box shows what lies beneath it: the area's own colour for a box
            // inside the shape, black for area 2, whose box stands outside.
            const uint32_t cleared = Areas[a].BoxOutside ? Black : GetRelColor(Areas[a].Religion) & 0xFFFFFF;
            if (c.boxInfo[a - 1] != 0) continue;
            EXPECT_EQ(BoxSolid(a), cleared) << "area " << a;
        }
    }
    // What the boxes show, by mode.
    map->ShowMap(ModeSeaFaring, -1, false);
    EXPECT_EQ(BoxSolid(1), LTBLUE & 0xFFFFFF);
    map->ShowMap(ModeUnrestSS, -1, false);
    // Area 5 has CurSS 2 and is in unrest. Mode 10 covers its stripes with a solid red box, while
    // mode 5 below still shows stripe 2.
    EXPECT_EQ(BoxSolid(5), RED & 0xFFFFFF) << "in unrest";
    EXPECT_EQ(Stripe(1, 1), LTGREEN & 0xFFFFFF);
    map->ShowMap(ModeSocialState, -1, false);
    EXPECT_EQ(Stripe(5, 2), LTGREEN & 0xFFFFFF) << "mode 5 shows the stripes of an area in unrest";
    map->ShowMap(ModeForces, -1, false);
    // Area 3 has 2 armies and no forts, and its middle stripe is green.
    EXPECT_EQ(Stripe(3, 2), GREEN & 0xFFFFFF);
}

TEST_F(MapModes, SeaFaringClearsOtherBoxesFirst) {
    map->ShowMap(ModePolitical, -1, false);
    map->ShowMap(ModeSocialState, -1, false);
    map->ShowMap(ModeSeaFaring, -1, false);
    // Social state had put code 5 on all six areas. Areas 3 to 6 are not seafaring, so without the
    // clearing they would still read 5 here.
    EXPECT_EQ(BoxInfos(), (std::vector<int16_t>{9, 9, 0, 0, 0, 0}));
    EXPECT_EQ(BoxSolid(3), GetMPColor(2) & 0xFFFFFF);
    EXPECT_EQ(BoxSolid(2), LTBLUE & 0xFFFFFF) << "the box outside the shape";
    // A seafaring box on one area clears the other boxes too.
    map->ShowMap(ModeSocialState, -1, false);
    map->ShowMap(ModeSeaFaring, 1, false);
    // Area 2 is seafaring too, but it was not asked for, so its box goes with the others.
    EXPECT_EQ(BoxInfos(), (std::vector<int16_t>{9, 0, 0, 0, 0, 0}));
}

TEST_F(MapModes, OneAreaDisplaysLeaveTheRestAndTheCheckMark) {
    map->ShowMap(ModePolitical, -1, false);
    // A display of one area paints that area but leaves the map's modes as they were, so area 4
    // keeps its political grey.
    map->ShowMap(ModeReligion, 3, false);
    EXPECT_EQ(AreaPx(3), GetRelColor(Orthodox) & 0xFFFFFF);
    EXPECT_EQ(AreaPx(4), MEDGRAY & 0xFFFFFF);
    EXPECT_EQ(map->DispMode, ModePolitical);
    EXPECT_EQ(map->BaseMode, ModePolitical);
    EXPECT_EQ(map->CheckedMenuId, CmPolitical);
    // With true as the last argument the legend opens as well, and DispMode moves to the mode
    // shown so that the two agree. The menu's tick still names the whole map's display.
    map->ShowMap(ModeForces, 3, true);
    EXPECT_EQ(map->DispMode, ModeForces) << "a legend follows the mode shown";
    EXPECT_EQ(map->BoxOverlay, ModeForces);
    EXPECT_EQ(map->CheckedMenuId, CmPolitical);
    ASSERT_NE(LegendWn, nullptr);
    EXPECT_EQ(LegendWn->LegendKind, ModeForces);
}

// Three sources can decide what is drawn, in this order: the code already in the area's box, then
// the map's BoxOverlay, then the display the caller passes. Each step below gives them different
// values to show which one wins.
TEST_F(MapModes, UpdateAreaBoxFollowsTheDisplayInForce) {
    map->ShowMap(ModePolitical, -1, false);
    // No box display: the caller's display starts and holds for later updates.
    map->UpdateAreaBox(ModeForces, 1);
    EXPECT_EQ(int(Areas[1].BoxInfo), ModeForces);
    EXPECT_EQ(map->BoxOverlay, ModeForces);
    // The caller asks for social state, but the overlay is forces since the call before, so area 3
    // gets a forces box.
    map->UpdateAreaBox(ModeSocialState, 3);
    EXPECT_EQ(int(Areas[3].BoxInfo), ModeForces);
    // The area's own box comes before the display over the map.
    map->DispTC(5);
    map->UpdateAreaBox(ModeSocialState, 5);
    EXPECT_EQ(int(Areas[5].BoxInfo), ModeTiesClaims);
    // A change that empties the box clears it.
    Areas[1].Forts = 0;
    map->UpdateAreaBox(ModeSocialState, 1);
    EXPECT_EQ(int(Areas[1].BoxInfo), 0);
    EXPECT_EQ(BoxSolid(1), FixtureMain(1));
    // Until the map is redisplayed.
    map->RedisplayMap(false);
    EXPECT_EQ(map->BoxOverlay, 0);
    EXPECT_EQ(BoxInfos(), (std::vector<int16_t>(6, 0)));
    // With the overlay back at 0 and no box on area 4, the caller's display counts again.
    map->UpdateAreaBox(ModeSocialState, 4);
    EXPECT_EQ(int(Areas[4].BoxInfo), ModeSocialState);
}

TEST_F(MapModes, UpdateAreaBoxRecoloursInAColouringDisplay) {
    map->ShowMap(ModePolitical, -1, false);
    map->UpdateAreaBox(ModePolitical, 4);
    EXPECT_EQ(map->BoxOverlay, ModePolitical) << "code 1 is stored too";
    Areas[4].Owner = 2;
    // The stored overlay is a colouring mode, so the social state request repaints the area
    // instead of drawing a box. Empire 2 now owns area 4 without a claim, hence the alternate
    // colour.
    map->UpdateAreaBox(ModeSocialState, 4);
    EXPECT_EQ(AreaPx(4), FixtureAlt(2));
    EXPECT_EQ(int(Areas[4].BoxInfo), 0);
}

TEST_F(MapModes, RedisplayReturnsToTheColouringMode) {
    struct Case {
        int16_t base, expected;
    };
    for (const Case& c : {Case{ModePolitical, ModePolitical}, Case{ModeReligion, ModeReligion},
                          Case{ModeLanguage, ModeLanguage}, Case{ModePopulation, ModePopulation}}) {
        SCOPED_TRACE(c.base);
        map->ShowMap(c.base, -1, false);
        // Ties and claims is used because it gives area 2 a box. That box lies outside the shape,
        // so repainting the shape would not cover it and it has to be blacked out separately.
        map->ShowMap(ModeTiesClaims, -1, false);
        map->RedisplayMap(false);
        EXPECT_EQ(map->DispMode, c.expected);
        EXPECT_EQ(map->BoxOverlay, 0);
        EXPECT_EQ(BoxInfos(), (std::vector<int16_t>(6, 0)));
        EXPECT_EQ(BoxSolid(2), Black) << "the box outside its shape is blacked out";
    }
    // Before any colouring mode the map returns to the political one.
    map->BaseMode = 0;
    map->RedisplayMap(false);
    EXPECT_EQ(map->DispMode, ModePolitical);
    EXPECT_EQ(AreaPx(1), FixtureMain(1));
}

TEST_F(MapModes, EmpireDisplays) {
    map->ShowMap(ModePolitical, -1, false);
    map->ShowMap(ModeForces, -1, false);
    // Empire 1 owns areas 1 and 2, which get code 10. It has both a claim and a tie on area 5, and
    // the claim's code 11 wins. Area 3 loses the forces box it had before.
    map->ShowEmpSS(1);
    // Owned: social state with the unrest box; elsewhere the claim before the tie.
    EXPECT_EQ(BoxInfos(), (std::vector<int16_t>{10, 10, 0, 0, 11, 0}));
    EXPECT_EQ(Stripe(1, 1), LTGREEN & 0xFFFFFF);
    EXPECT_EQ(Px(Areas[5].BoxX + 6, Areas[5].BoxY + 6), RGB(1, 0, 0)) << "near-black claim box of empire 1";

    // Areas the empire has nothing to do with keep what they show.
    map->ShowEmpSS(2);
    EXPECT_EQ(BoxInfos(), (std::vector<int16_t>{10, 12, 0, 0, 10, 0}));
    EXPECT_EQ(BoxSolid(5), RED & 0xFFFFFF);
    EXPECT_EQ(map->BoxOverlay, ModeUnrestSS);

    map->ShowEmpTC(2);
    EXPECT_EQ(BoxInfos(), (std::vector<int16_t>{0, 7, 0, 0, 7, 0}));

    map->ShowEmpFA(1);
    // Area 1 is owned and has a fort, so it shows forces. Area 2 is owned but has none, so it
    // stays empty. Area 5 belongs to another empire and shows the claim instead.
    EXPECT_EQ(BoxInfos(), (std::vector<int16_t>{6, 0, 0, 0, 7, 0}));

    // No empire: nothing changes.
    const QImage before = map->Image().copy();
    for (int16_t emp : {int16_t(0), int16_t(-2)}) {
        map->ShowEmpSS(emp);
        map->ShowEmpTC(emp);
        map->ShowEmpFA(emp);
    }
    EXPECT_EQ(map->Image(), before);
}

TEST_F(MapModes, RangesColourTheAreasInReachByCost) {
    map->ShowMap(ModePolitical, -1, false);
    map->ShowMap(ModeSocialState, -1, false);
    // Indexed by area number from 1, hence the extra entry. The braces zero the table, so an area
    // that is not filled in reaches nothing.
    AreaRCPtr = new AreaRangeEntry[MaxAreas + 1]{};
    // The counts are running totals that divide List by cost. Count[0] = 1 puts List[0] at cost 0,
    // Count[1] = 3 puts List[1] and List[2] at cost 1, and Count[2] = 4 puts List[3] at cost 2. So
    // area 2 is light blue, areas 3 and 4 are green, area 6 is red, and the starting area is
    // white. Area 5 is not listed and loses its social state box.
    AreaRCPtr[1].Count[0] = 1;
    AreaRCPtr[1].Count[1] = 3;
    AreaRCPtr[1].Count[2] = 4;
    AreaRCPtr[1].List[0] = 2;
    AreaRCPtr[1].List[1] = 3;
    AreaRCPtr[1].List[2] = 4;
    AreaRCPtr[1].List[3] = 6;
    map->ShowRange(1);
    EXPECT_EQ(BoxInfos(), (std::vector<int16_t>{8, 8, 8, 8, 0, 8}));
    EXPECT_EQ(BoxSolid(1), WHITE & 0xFFFFFF);
    EXPECT_EQ(BoxSolid(2), LTBLUE & 0xFFFFFF);
    EXPECT_EQ(BoxSolid(3), GREEN & 0xFFFFFF);
    EXPECT_EQ(BoxSolid(4), GREEN & 0xFFFFFF);
    EXPECT_EQ(BoxSolid(6), RED & 0xFFFFFF);
    EXPECT_EQ(map->DispMode, ModeRange);
    EXPECT_EQ(map->BoxOverlay, ModeRange);
    // Another area: the earlier ranges are cleared first.
    map->ShowRange(5);
    // Area 5 has all counts at 0, so it alone is marked.
    EXPECT_EQ(BoxInfos(), (std::vector<int16_t>{0, 0, 0, 0, 8, 0}));
}

TEST_F(MapModes, RouteCostBoxes) {
    struct Case {
        int16_t cost;
        uint32_t colour;
    };
    // The black cases come after red, so they also show that the old colour is painted over. The
    // box keeps the range code even when there is no route.
    for (const Case& c : {Case{0, LTBLUE}, Case{1, GREEN}, Case{2, RED}, Case{NoRoute, Black}, Case{-1, Black}}) {
        SCOPED_TRACE(c.cost);
        Areas[4].CourtCost = c.cost;
        map->ShowRouteCost(4);
        EXPECT_EQ(BoxSolid(4), c.colour & 0xFFFFFF);
        EXPECT_EQ(int(Areas[4].BoxInfo), ModeRange);
    }
}

// ---- clicks ----

struct RecordingCmd : TOpCmd {
    RecordingCmd() : TOpCmd(CmdRule) {}
    std::vector<short> areas;
    // Notes the area instead of acting on it, so a test can tell which clicks reached the command
    // and in what order.
    void HandleAreaSelection(short area) override { areas.push_back(area); }
};

// The map on the screen, clicked through its window, its input on as at a
// person's turn.
class MapClicks : public MapModes {
protected:
    // Sets the conditions under which a map click is accepted: an active empire, valid commands
    // and an enabled window. The wait matters because clicks are sent to a window that must
    // already be on screen; if it fails, the assertion keeps the test body from running.
    void SetUp() override {
        MapModes::SetUp();
        ActiveEmp = 1;
        CmdsAreValid = 1;
        map->setEnabled(true);
        map->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(map.get()));
    }
};

TEST_F(MapClicks, AnAreaClickGoesToTheCurrentCommand) {
    RecordingCmd cmd;
    OpCmd = &cmd;
    // Area 1 starts at (200,20) and its box at x = 210, so this point is on the shape and beside
    // the box.
    ClickAt(map.get(), QPoint(205, 25));
    ClickAt(map.get(), QPoint(215, 95));  // the ring's hole: no area
    ClickAt(map.get(), QPoint(205, 85));  // the ring around it
    EXPECT_EQ(cmd.areas, (std::vector<short>{1, 3}));
    EXPECT_EQ(BaseAWn, nullptr);
}

TEST_F(MapClicks, WithoutACommandAnAreaOpensTheBaseWindow) {
    ClickAt(map.get(), QPoint(265, 25));
    ASSERT_NE(BaseAWn, nullptr);
    EXPECT_EQ(BaseAWn->Area, 2);
    EXPECT_FALSE(BaseAWn->isHidden());
    TAreaWn* base = BaseAWn;
    ClickAt(map.get(), QPoint(305, 85));
    EXPECT_EQ(BaseAWn, base) << "the same window shows the new area";
    EXPECT_EQ(BaseAWn->Area, 6);
    // With Operations at 0 the click still leaves the window on area 6.
    Empires[1].Operations = 0;
    ClickAt(map.get(), QPoint(305, 85));
    EXPECT_EQ(BaseAWn->Area, 6);
}

TEST_F(MapClicks, ClicksAreIgnoredWhenNoPersonMayGiveCommands) {
    RecordingCmd cmd;
    OpCmd = &cmd;
    struct Case {
        int16_t activeEmp, cmdsValid, gameEnding;
        uint8_t computer, scenEd;
        bool taken;
    };
    // The first row is the accepted case, and each of the next four spoils one condition: commands
    // not valid, game ending, a computer empire, no active empire. The last row again has no
    // empire but sets the editor flag, which makes the click count.
    const Case cases[] = {
        {1, 1, 0, 0, 0, true},  {1, 0, 0, 0, 0, false}, {1, 1, 1, 0, 0, false},
        {1, 1, 0, 1, 0, false}, {0, 1, 0, 0, 0, false}, {0, 1, 0, 0, 1, true},
    };
    for (const Case& c : cases) {
        ActiveEmp = c.activeEmp;
        CmdsAreValid = c.cmdsValid;
        GameEnding = c.gameEnding;
        Empires[1].IsComputer = c.computer ? 255 : 0;
        ScenEdFlag = c.scenEd;
        // Emptied for each case, so the size is the result of this one click.
        cmd.areas.clear();
        ClickAt(map.get(), QPoint(205, 25));
        EXPECT_EQ(cmd.areas.size(), c.taken ? 1u : 0u)
            << "emp " << c.activeEmp << " valid " << c.cmdsValid << " ending " << c.gameEnding << " computer "
            << int(c.computer) << " editor " << int(c.scenEd);
    }
}

TEST_F(MapClicks, TheMessagePanelBringsUpTheLegendAndTheRestDoesNothing) {
    map->ShowMap(ModeReligion, -1, false);
    ClickAt(map.get(), QPoint(400, 300));  // black map
    ClickAt(map.get(), QPoint(1, 150));    // the panel's frame
    EXPECT_EQ(LegendWn, nullptr);
    EXPECT_EQ(BaseAWn, nullptr);
    // The last pixel inside the frame at the bottom right, so the whole inside of the panel takes
    // the click.
    ClickAt(map.get(), QPoint(141, 231));
    ASSERT_NE(LegendWn, nullptr);
    EXPECT_EQ(LegendWn->LegendKind, ModeReligion);
}

TEST_F(MapClicks, OpenTargetWindowShowsTheArea) {
    map->OpenTargetAWn(4);
    ASSERT_NE(TargetAWn, nullptr);
    EXPECT_EQ(TargetAWn->Area, 4);
    EXPECT_EQ(BaseAWn, nullptr);
    TAreaWn* target = TargetAWn;
    // A second area reuses the open window, so a pointer to it stays good.
    map->OpenTargetAWn(5);
    EXPECT_EQ(TargetAWn, target);
    EXPECT_EQ(TargetAWn->Area, 5);
}

// ---- the legend ----

TEST_F(MapClicks, LegendOfTheModeShown) {
    struct Case {
        int16_t mode;
        int16_t kind;  // 0 = no legend
    };
    // Modes 8 and 0 have no legend. Each follows a mode that has one, so the earlier legend must
    // also be gone, not just left unchanged.
    const Case cases[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 0}, {9, 9}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // DispMode is set directly: the legend depends on this field, and nothing needs to be
        // drawn on the map.
        map->DispMode = c.mode;
        map->DispLegendWn();
        FlushDeferredDeletes();
        if (c.kind == 0) {
            EXPECT_EQ(LegendWn, nullptr);
            continue;
        }
        ASSERT_NE(LegendWn, nullptr);
        EXPECT_EQ(LegendWn->LegendKind, c.kind);
        EXPECT_FALSE(LegendWn->isHidden());
    }
}

TEST_F(MapClicks, LegendIsKeptWhenItFitsAndReplacedWhenNot) {
    map->DispMode = ModePolitical;
    map->DispLegendWn();
    TLegendWn* first = LegendWn;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->LegendEmp, 1);
    first->hide();
    map->DispLegendWn();
    EXPECT_EQ(LegendWn, first);
    EXPECT_FALSE(first->isHidden()) << "a hidden legend is shown again";
    // Another empire's turn: a political legend of its own.
    ActiveEmp = 2;
    // The old legend is hidden now but deleted later. Until the flush below, first still points to
    // a live object, so it can be asked whether it is hidden, and the new legend cannot have taken
    // its address.
    map->DispLegendWn();
    ASSERT_NE(LegendWn, nullptr);
    EXPECT_NE(LegendWn, first);
    EXPECT_EQ(LegendWn->LegendEmp, 2);
    EXPECT_TRUE(first->isHidden()) << "the old legend leaves the screen at once";
    FlushDeferredDeletes();
}

TEST_F(MapClicks, NoLegendOverTheBaseWindowNorForAComputer) {
    map->DispMode = ModeReligion;
    map->OpenBaseAWn(1);
    map->DispLegendWn();
    EXPECT_EQ(LegendWn, nullptr);
    // Takes away the first obstacle, so that the next check rests on the computer empire alone.
    delete BaseAWn;
    Empires[1].IsComputer = 255;
    map->DispLegendWn();
    EXPECT_EQ(LegendWn, nullptr);
    // Empire 1 is still a computer here; with no empire active that no longer matters and the
    // legend opens.
    ActiveEmp = 0;  // no empire: the editor and the phases between turns
    map->DispLegendWn();
    EXPECT_NE(LegendWn, nullptr);
}

}  // namespace
