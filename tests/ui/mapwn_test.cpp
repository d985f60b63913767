/** @file mapwn_test.cpp The map picture: fixed layout, painting areas, clearing boxes, the box primitives and box
 * displays. */
#include "ui/mapwn.h"

#include <gtest/gtest.h>

#include "app/tlcolors.h"
#include "mapwn_fixture.h"
#include "state/areadef.h"

namespace {

using MapPicture = MapFixture;
using MapBoxes = MapFixture;

// Paints single areas and their status boxes on the fixture's small map and compares the resulting
// pixels. The tests write fields such as Forts, Ties or CurSS straight into the global Areas
// table, call one drawing method, and read the box back as rows of letters through a colour
// legend. They also follow two pieces of state that the drawing keeps: BoxInfo, the display an
// area's box now shows (0 for none), and the region waiting for repaint. UpdateWindow empties that
// region, so a test calls it first when it wants to see what one later call adds.
TEST_F(MapPicture, SetupDrawsAreasGreyOnBlackAndTheFixedPanel) {
    map->SetupWindow();
    EXPECT_EQ(Px(205, 25), LightGrayArea);
    EXPECT_EQ(Px(215, 95), Black) << "the ring's hole is not part of the area";
    EXPECT_EQ(Px(400, 300), Black);
    // Message panel: yellow frame two pixels wide inside (0,108)-(144,234), black inside.
    EXPECT_EQ(Px(0, 108), YELLOW & 0xFFFFFF);
    // The right and bottom edges are not part of the panel: row 233 is the last of the frame and
    // column 143 its last column, while (2, 110) is already inside.
    EXPECT_EQ(Px(1, 233), YELLOW & 0xFFFFFF);
    EXPECT_EQ(Px(143, 150), YELLOW & 0xFFFFFF);
    EXPECT_EQ(Px(2, 110), Black);
    // Year and round boxes: white-ish frame, green frame, neutral inside.
    for (int top : {246, 288}) {
        // For the box at 246 the outer frame covers (2, 246) and (3, 247), the green one starts at
        // (4, 248), and the inside at (6, 250). Column 92 is the first one right of the box.
        EXPECT_EQ(Px(2, top), OFFWHITE & 0xFFFFFF);
        EXPECT_EQ(Px(3, top + 1), OFFWHITE & 0xFFFFFF);
        EXPECT_EQ(Px(4, top + 2), GREEN & 0xFFFFFF);
        EXPECT_EQ(Px(6, top + 4), NEUTRAL & 0xFFFFFF);
        EXPECT_EQ(Px(92, top), Black);
    }
    EXPECT_EQ(Px(87, 345), NEUTRAL & 0xFFFFFF);
}

TEST_F(MapPicture, PaintingAnAreaInItsOwnColourChangesNothing) {
    map->FillArea(1, FixtureMain(1));
    EXPECT_EQ(AreaPx(1), FixtureMain(1));
    EXPECT_EQ(Px(215, 95), Black);
    // copy() makes a deep copy, so later painting in the window's picture cannot reach the one
    // kept for comparison.
    const QImage before = map->Image().copy();
    // This empties the repaint region left by the first fill. Without it the last check could not
    // tell which fill asked for a repaint.
    map->UpdateWindow();
    map->FillArea(1, FixtureMain(1));
    EXPECT_EQ(map->Image(), before);
    EXPECT_TRUE(map->PendingRepaint().isEmpty());
}

TEST_F(MapPicture, BlackIsPaintedOnAnAreaNotPaintedYet) {
    // FillColor 0 means not painted. The black fill must leave another value there, or the second
    // black fill could not be recognised as the same colour.
    ASSERT_EQ(uint32_t(Areas[1].FillColor), 0u);
    map->FillArea(1, BLACK);
    EXPECT_EQ(AreaPx(1), Black);
    EXPECT_NE(uint32_t(Areas[1].FillColor), 0u) << "painted black is not 'not painted'";
    map->UpdateWindow();
    map->FillArea(1, BLACK);
    EXPECT_TRUE(map->PendingRepaint().isEmpty()) << "the second black fill is the same colour";
    map->FillArea(1, RED);
    EXPECT_EQ(AreaPx(1), RED & 0xFFFFFF);
}

// Painting an area removes its box: outside the shape the box is blacked
// out, inside it takes the area's colour.
TEST_F(MapPicture, PaintingClearsTheBoxInsideOrOutsideTheShape) {
    struct Case {
        int area;
        uint32_t newColour;
    };
    // Each area is filled once more in its present colour and once in another, because the box has
    // to go even when the area's own colour does not change.
    for (const Case& c :
         {Case{1, FixtureMain(1)}, Case{1, FixtureAlt(1)}, Case{2, FixtureMain(1)}, Case{2, FixtureAlt(1)}}) {
        SCOPED_TRACE(testing::Message() << "area " << c.area << " colour " << std::hex << c.newColour);
        map->FillArea(c.area, FixtureMain(1));
        map->FillAreaBox(c.area, LTBLUE);
        // BoxInfo is set by hand so that FillArea finds a box to remove.
        Areas[c.area].BoxInfo = ModeSeaFaring;
        map->FillArea(c.area, c.newColour);
        EXPECT_EQ(int(Areas[c.area].BoxInfo), 0);
        const uint32_t expected = Areas[c.area].BoxOutside ? Black : c.newColour;
        // The legend knows only the expected colour, so ten dots mean that the whole row shows it
        // and nothing of the frame or the blue is left.
        for (const std::string& row : Box(c.area, {{'.', expected}})) EXPECT_EQ(row, "..........");
    }
}

TEST_F(MapBoxes, StripesShowThroughTheBoxMask) {
    map->FillArea(1, FixtureMain(1));
    // The count fills from the bottom: with 2, rows 9 to 11 and 5 to 7 turn red and rows 1 to 3
    // stay white. Rows 4, 8 and 12 are the mask's black separators.
    map->StripeBox(1, RED, 2);
    const std::vector<std::string> expected = {
        "KKKKKKKKK.", "KWWWWWWWKK", "KWWWWWWWKK", "KWWWWWWWKK", "KKKKKKKKKK", "KRRRRRRRKK", "KRRRRRRRKK",
        "KRRRRRRRKK", "KKKKKKKKKK", "KRRRRRRRKK", "KRRRRRRRKK", "KRRRRRRRKK", "KKKKKKKKKK", ".KKKKKKKKK",
    };
    EXPECT_EQ(Box(1, {{'.', FixtureMain(1)}, {'K', Black}, {'W', White}, {'R', RED}}), expected);
    TRect box;
    map->SetBoxRect(1, box);
    EXPECT_EQ(box, (TRect{210, 25, 220, 39}));
    // The pending region must hold the whole box, 10 by 14 pixels, or part of the new box would
    // not reach the screen.
    EXPECT_TRUE(map->PendingRepaint().contains(ToQRect(box)));
}

TEST_F(MapBoxes, FilledBoxCoversCellsAndSeparators) {
    map->FillArea(1, FixtureMain(1));
    // Unlike the stripes, this fill runs through rows 1 to 11 without a break, so the separators
    // at rows 4 and 8 vanish under it.
    map->FillAreaBox(1, LTBLUE);
    const std::vector<std::string> expected = {
        "KKKKKKKKK.", "KBBBBBBBKK", "KBBBBBBBKK", "KBBBBBBBKK", "KBBBBBBBKK", "KBBBBBBBKK", "KBBBBBBBKK",
        "KBBBBBBBKK", "KBBBBBBBKK", "KBBBBBBBKK", "KBBBBBBBKK", "KBBBBBBBKK", "KKKKKKKKKK", ".KKKKKKKKK",
    };
    EXPECT_EQ(Box(1, {{'.', FixtureMain(1)}, {'K', Black}, {'B', LTBLUE}}), expected);
}

TEST_F(MapBoxes, SocialStateStripesAndUnreachableLevels) {
    struct Case {
        int16_t curSS, normSS;
        uint8_t unrest;
        int16_t code;
        char top, middle, bottom;  // G green, O orange, W white, K black
    };
    // Green counts up from the bottom for a positive CurSS, orange for a negative one. In these
    // cases levels above NormSS + 2 are black unless coloured: CurSS 1 with NormSS 0 gives green,
    // white and, for level 3, black. With -3 and -3 the orange covers all three. The last case
    // shows that unrest changes nothing under code 5.
    const Case cases[] = {
        {2, 1, 0, 5, 'W', 'G', 'G'},  {3, 1, 0, 5, 'G', 'G', 'G'},   {0, 1, 0, 5, 'W', 'W', 'W'},
        {0, -1, 0, 5, 'K', 'K', 'W'}, {1, 0, 0, 5, 'K', 'W', 'G'},   {0, -3, 0, 5, 'K', 'K', 'K'},
        {-2, 1, 0, 5, 'W', 'O', 'O'}, {-3, -3, 0, 5, 'O', 'O', 'O'}, {1, 1, 1, 5, 'W', 'W', 'G'},
    };
    const std::vector<std::pair<char, uint32_t>> legend = {{'K', Black}, {'W', White}, {'G', LTGREEN}, {'O', LTORANGE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "CurSS " << c.curSS << " NormSS " << c.normSS << " unrest "
                                        << int(c.unrest));
        Areas[4].CurSS = c.curSS;
        Areas[4].NormSS = c.normSS;
        Areas[4].Unrest = c.unrest;
        map->DispSS(4, c.code);
        const std::vector<std::string> box = Box(4, legend);
        // Rows 2, 6 and 10 are the middle rows of the three stripes, and column 4 is the middle of
        // their seven columns.
        EXPECT_EQ(std::string({box[2][4], box[6][4], box[10][4]}), std::string({c.top, c.middle, c.bottom}));
        EXPECT_EQ(int(Areas[4].BoxInfo), c.code);
    }
}

TEST_F(MapBoxes, UnrestShowsARedBoxOnlyInTheUnrestDisplay) {
    Areas[4].Unrest = 1;
    Areas[4].CurSS = 1;
    map->DispSS(4, ModeSocialState);
    EXPECT_EQ(Stripe(4, 1), LTGREEN & 0xFFFFFF);
    EXPECT_EQ(map->BoxOverlay, 0);
    // The area's data stay the same and only the mode differs, so the red box and the changed
    // BoxOverlay come from the mode.
    map->DispSS(4, ModeUnrestSS);
    EXPECT_EQ(BoxSolid(4), RED & 0xFFFFFF);
    EXPECT_EQ(Stripe(4, 1), RED & 0xFFFFFF);
    EXPECT_EQ(int(Areas[4].BoxInfo), ModeUnrestSS);
    EXPECT_EQ(map->BoxOverlay, ModeUnrestSS);
}

TEST_F(MapBoxes, FortsAndArmiesStripes) {
    map->FillArea(4, FixtureMain(1));
    Areas[4].Forts = 2;
    Areas[4].Armies = 1;
    map->DispFA(4);
    // Level 1 has both a fort and an army, so the bottom stripe is split into yellow and green
    // with a black line between. Level 2 has only the second fort and is yellow across. Nothing
    // reaches level 3, which stays white.
    const std::vector<std::string> expected = {
        "KKKKKKKKK.", "KWWWWWWWKK", "KWWWWWWWKK", "KWWWWWWWKK", "KKKKKKKKKK", "KYYYYYYYKK", "KYYYYYYYKK",
        "KYYYYYYYKK", "KKKKKKKKKK", "KYYYKgggKK", "KYYYKgggKK", "KYYYKgggKK", "KKKKKKKKKK", ".KKKKKKKKK",
    };
    EXPECT_EQ(Box(4, {{'.', FixtureMain(1)}, {'K', Black}, {'W', White}, {'Y', YELLOW}, {'g', GREEN}}), expected);
    EXPECT_EQ(int(Areas[4].BoxInfo), ModeForces);

    Areas[4].Forts = 0;
    Areas[4].Armies = 3;
    map->DispFA(4);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(Stripe(4, k), GREEN & 0xFFFFFF) << "stripe " << k;

    // With no forts and no armies the box must be taken away, not drawn with three white stripes.
    Areas[4].Armies = 0;
    map->DispFA(4);
    EXPECT_EQ(int(Areas[4].BoxInfo), 0);
    EXPECT_EQ(Stripe(4, 2), FixtureMain(1)) << "no forces: the box is cleared";
}

TEST_F(MapBoxes, TiesAndClaimsShowTheThreeLowestEmpires) {
    map->FillArea(5, FixtureMain(1));
    // Bit n stands for empire n. The ties name empires 1 to 4, the claim only empire 2. Three
    // stripes are filled from the bottom in order of number, so empire 4 finds no place.
    Areas[5].Ties = 1 << 1 | 1 << 2 | 1 << 3 | 1 << 4;
    Areas[5].Claims = 1 << 2;
    map->DispTC(5);
    const std::vector<std::pair<char, uint32_t>> legend = {
        {'.', FixtureMain(1)}, {'K', Black},          {'W', White},          {'1', FixtureText(1)},
        {'2', FixtureText(2)}, {'3', FixtureText(3)}, {'4', FixtureText(4)},
    };
    const std::vector<std::string> box = Box(5, legend);
    EXPECT_EQ(box[10], "K111WWWWKK") << "a tie alone: the left part";
    EXPECT_EQ(box[6], "K2222222KK") << "a claim: the whole stripe";
    EXPECT_EQ(box[2], "K333WWWWKK");
    EXPECT_EQ(int(Areas[5].BoxInfo), ModeTiesClaims);

    Areas[5].Ties = Areas[5].Claims = 0;
    map->DispTC(5);
    EXPECT_EQ(int(Areas[5].BoxInfo), 0);
    EXPECT_EQ(Stripe(5, 1), FixtureMain(1));
}

TEST_F(MapBoxes, ClaimAndTieIconsOnANearBlackBox) {
    // The value 2 lands in the red byte, which looks black but is a colour of its own. The legend
    // therefore needs separate letters for the box and its frame.
    const uint32_t empColour = RGB(2, 0, 0);  // the empire number taken as a colour
    const std::vector<std::pair<char, uint32_t>> legend = {
        {'.', FixtureMain(1)}, {'K', Black}, {'W', White}, {'e', empColour}};
    map->FillArea(6, FixtureMain(1));
    map->DispClaimIcon(2, 6);
    const std::vector<std::string> claim = {
        "KKKKKKKKK.", "KeeeeeeeKK", "KeeeeeeeKK", "KeeeeeeeKK", "KeeWWWeeKK", "KeeWeeeeKK", "KeeWeeeeKK",
        "KeeWeeeeKK", "KeeWWWeeKK", "KeeeeeeeKK", "KeeeeeeeKK", "KeeeeeeeKK", "KKKKKKKKKK", ".KKKKKKKKK",
    };
    EXPECT_EQ(Box(6, legend), claim);
    EXPECT_EQ(int(Areas[6].BoxInfo), ModeClaimIcon);

    // The tie is drawn straight over the claim, so the expected picture also proves that nothing
    // of the C remains.
    map->DispTieIcon(2, 6);
    const std::vector<std::string> tie = {
        "KKKKKKKKK.", "KeeeeeeeKK", "KeeeeeeeKK", "KeeeeeeeKK", "KeWWWWWeKK", "KeeeWeeeKK", "KeeeWeeeKK",
        "KeeeWeeeKK", "KeeeWeeeKK", "KeeeeeeeKK", "KeeeeeeeKK", "KeeeeeeeKK", "KKKKKKKKKK", ".KKKKKKKKK",
    };
    EXPECT_EQ(Box(6, legend), tie);
    EXPECT_EQ(int(Areas[6].BoxInfo), ModeTieIcon);
}

TEST_F(MapBoxes, AreasOutsideTheMapAreIgnored) {
    const QImage before = map->Image().copy();
    // Areas count from 1, so 0 and -1 lie below the first, 7 follows the highest area used in
    // these tests, and MaxAreas + 1 lies beyond the largest number allowed. Each method must check
    // the number before it indexes with it.
    for (int16_t area : {int16_t(0), int16_t(7), int16_t(-1), int16_t(MaxAreas + 1)}) {
        map->FillArea(area, RED);
        map->ColorArea(area);
        map->StripeBox(area, RED, 3);
        map->DispSS(area, ModeUnrestSS);
        map->DispFA(area);
        map->DispTC(area);
        map->DispClaimIcon(1, area);
        map->UpdateAreaBox(ModeForces, area);
        map->ShowRange(area);
        map->ShowRouteCost(area);
    }
    EXPECT_EQ(map->Image(), before);
}

}  // namespace
