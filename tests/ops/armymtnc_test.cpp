/** @file armymtnc_test.cpp Army maintenance: excess armies, the marked boxes, paying or losing armies, All and End,
 * the computer's maintenance. */
#include "ops/armymtnc.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QTimer>
#include <vector>

#include "app/gamewin.h"
#include "app/tlcolors.h"
#include "support/screenshot.h"
#include "turn_fixture.h"
#include "ui/areawn.h"
#include "ui/cmdmenu.h"
#include "ui/mapwn.h"
#include "ui/platform/deferred.h"
#include "ui/platform/dialogs.h"

namespace {

// These tests are about the rules' outcomes: they hand the command its areas
// (the fixture's map has no shapes to press on) and most answers directly. A
// person's presses are in person_answers_test.cpp.
class Maintenance : public TurnFixture {
protected:
    static void Own(int area, int16_t popVal, int16_t armies, int16_t courtCost = 0) {
        AreaRecord& a = Areas[area];
        a.Owner = 1;
        a.PopVal = popVal;
        a.Armies = armies;
        a.CourtCost = courtCost;
        a.BoxX = static_cast<int16_t>(150 + 20 * area);
        a.BoxY = 40;
    }
    static QPoint RowPoint(short row) { return QPoint(10, 2 + TCmdMenu::RowPitch * row + 5); }
    // Colour of a pixel of the map's picture, 0x00BBGGRR.
    static uint32_t MapPixel(int x, int y) {
        const QRgb p = MapWn->MapImage().pixel(x, y);
        return RgbColor(qRed(p), qGreen(p), qBlue(p));
    }
    // Colour of army row j (1 bottom .. 3 top) of an area's box.
    static uint32_t ArmyRowColour(int area, int j) {
        return MapPixel(Areas[area].BoxX + 4, Areas[area].BoxY + 13 - 4 * j + 1);
    }
};

TEST(ExcessArmies, BeyondAPositivePopulationValue) {
    struct Case {
        int16_t popVal, armies, excess;
    };
    const Case cases[] = {{2, 3, 1}, {-1, 2, 2}, {0, 3, 3}, {3, 3, 0}, {1, 0, 0}, {-2, 0, 0}, {3, 1, 0}};
    for (const Case& c : cases) {
        AreaRecord a{};
        a.PopVal = c.popVal;
        a.Armies = c.armies;
        EXPECT_EQ(ExcessArmies(a), c.excess) << "PopVal " << c.popVal << ", armies " << c.armies;
    }
}

TEST_F(Maintenance, NothingToMaintainLeavesTheTurnToTheMainMenu) {
    Own(1, 2, 2);
    Own(2, 0, 0);
    Areas[3].Armies = 3;  // nobody's
    EXPECT_FALSE(ArmyMaintenance());
    EXPECT_EQ(OpCmd, nullptr);
    EXPECT_EQ(MtncMenu, nullptr);
}

// The excess armies are counted and marked on their boxes: red for every
// army where the population supports none, else green for the supported
// ones and red above them.
TEST_F(Maintenance, ExcessArmiesAreCountedAndMarked) {
    Own(1, 1, 1);
    Own(2, 1, 3);   // 2 excess over 1 supported
    Own(3, -1, 2);  // 2 excess, none supported
    Own(4, 2, 3);   // 1 excess
    Areas[5].Armies = 3;
    Areas[5].PopVal = -3;  // nobody's
    CreateMainMenu(0);
    ASSERT_TRUE(ArmyMaintenance());
    ASSERT_NE(MtncCmd, nullptr);
    EXPECT_EQ(OpCmd, MtncCmd);
    EXPECT_EQ(MainMenu, nullptr);
    ASSERT_NE(MtncMenu, nullptr);
    EXPECT_TRUE(MtncMenu->isEnabled());
    EXPECT_EQ(MtncCmd->TotalExcess, 5);
    EXPECT_EQ(MtncMenu->ExcessShown, 5);
    const std::vector<short> excess(MtncCmd->Excess + 1, MtncCmd->Excess + 6);
    EXPECT_EQ(excess, (std::vector<short>{0, 2, 2, 1, 0}));
    for (int a = 2; a <= 4; ++a) EXPECT_EQ(int(Areas[a].BoxInfo), ModeForces) << a;

    struct Row {
        int area, j;
        uint32_t colour;
    };
    const Row rows[] = {{2, 1, GREEN}, {2, 2, RED},   {2, 3, RED},   {3, 1, RED},
                        {3, 2, RED},   {4, 1, GREEN}, {4, 2, GREEN}, {4, 3, RED}};
    for (const Row& r : rows)
        EXPECT_EQ(ArmyRowColour(r.area, r.j), r.colour & 0xFFFFFF) << "area " << r.area << ", army " << r.j;
    const AreaRecord& b = Areas[2];
    EXPECT_EQ(MapPixel(b.BoxX + 8, b.BoxY + 2), 0u) << "the box's frame stays black beside a red bar";
}

// Paying on the requester keeps that many excess armies and loses the rest
// at once; the requester offers no more than the gold or the excess.
TEST_F(Maintenance, PayingKeepsArmiesAndTheRestAreLost) {
    struct Case {
        int16_t gold;
        short choice;
        int16_t armiesAfter, goldAfter;
        uint32_t strip;
    };
    const Case cases[] = {{5, 0, 0, 5, RED}, {5, 1, 1, 4, RED}, {5, 2, 2, 3, GREEN}, {1, 1, 1, 0, RED}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "gold " << c.gold << ", paid " << c.choice);
        Own(2, 0, 2);
        Own(3, 0, 1);
        Empires[1].Gold = c.gold;
        ASSERT_TRUE(ArmyMaintenance());
        MtncCmd->HandleAreaSelection(2);
        ASSERT_NE(BaseAWn, nullptr);
        EXPECT_EQ(BaseAWn->ReqKind, ReqKindGold);
        EXPECT_EQ(BaseAWn->ReqMax, std::min<int>(c.gold, 2));
        MtncCmd->HandleAreaRequester(c.choice);
        EXPECT_EQ(int(Areas[2].Armies), c.armiesAfter);
        EXPECT_EQ(int(Empires[1].Gold), c.goldAfter);
        EXPECT_EQ(MtncCmd->Excess[2], 0);
        EXPECT_EQ(MtncCmd->TotalExcess, 1);
        EXPECT_EQ(MtncMenu->ExcessShown, 1);
        const QRgb p = BaseAWn->WinImage.pixel(3, 118);
        EXPECT_EQ(RgbColor(qRed(p), qGreen(p), qBlue(p)), c.strip & 0xFFFFFF);
        MtncCmd->HandleAreaSelection(2);
        EXPECT_EQ(BaseAWn->ReqKind, ReqKindNone) << "settled: nothing more to pay";
        GameEnding = 1;
        DeleteOpCmd(OpCmd);
        GameEnding = 0;
        DeferDelete(MtncMenu);
        FlushDeferredDeletes();
    }
}

TEST_F(Maintenance, RefusalsOfferNothing) {
    Own(2, 0, 1);
    Own(3, 2, 1);
    Areas[4].Armies = 2;  // nobody's
    ASSERT_TRUE(ArmyMaintenance());
    for (short area : {short(3), short(4)}) {
        MtncCmd->HandleAreaSelection(area);
        EXPECT_EQ(BaseAWn->ReqKind, ReqKindNone) << area;
    }
    Empires[1].Gold = 0;
    MtncCmd->HandleAreaSelection(2);
    EXPECT_EQ(BaseAWn->ReqKind, ReqKindNone) << "empty treasury";
    EXPECT_EQ(int(Areas[2].Armies), 1);
    EXPECT_EQ(MtncCmd->TotalExcess, 1);
}

// With 1 gold and two areas of one excess army each, All keeps the army of
// the first area connected to the court; End then loses the other without
// asking, as no gold is left, and brings the main menu back.
TEST_F(Maintenance, AllPaysTheFirstConnectedAreaAndEndLosesTheRest) {
    struct Case {
        const char* what;
        int16_t firstCourtCost;
        int16_t firstAfter, secondAfter;
    };
    const Case cases[] = {{"both connected", 0, 1, 0}, {"first cut off", 10, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.clear();
        Own(2, 0, 1, c.firstCourtCost);
        Own(3, 0, 1);
        Empires[1].Gold = 1;
        Empires[1].Taxed = 1;
        ASSERT_TRUE(ArmyMaintenance());
        Click(MtncMenu, RowPoint(TMtncMenu::RowAll));
        EXPECT_EQ(int(Empires[1].Gold), 0);
        EXPECT_TRUE(MtncMenu->AllLabel.isEmpty());
        EXPECT_EQ(MtncMenu->ExcessShown, 1);
        ASSERT_NE(MtncCmd, nullptr) << "a person ends with End";
        Click(MtncMenu, RowPoint(TMtncMenu::RowEnd));
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(int(Areas[2].Armies), c.firstAfter);
        EXPECT_EQ(int(Areas[3].Armies), c.secondAfter);
        EXPECT_EQ(OpCmd, nullptr);
        EXPECT_EQ(MtncCmd, nullptr);
        EXPECT_EQ(MtncMenu, nullptr);
        ASSERT_NE(MainMenu, nullptr);
        EXPECT_EQ(MainMenu->TaxedFlag, 1) << "the menu follows the empire's Taxed";
        FlushDeferredDeletes();
        DestroyMainMenu();
    }
}

// End asks while gold and unpaid armies remain: No goes on, Yes loses them.
TEST_F(Maintenance, EndAsksWhileGoldRemains) {
    Own(2, 0, 2);
    Empires[1].Gold = 4;
    ASSERT_TRUE(ArmyMaintenance());
    AnswerBoxes(IDNO);
    Click(MtncMenu, RowPoint(TMtncMenu::RowEnd));
    EXPECT_EQ(boxes, std::vector<QString>{"Army Maintainance: Not all armies maintained.\nEnd anyway?"});
    ASSERT_NE(MtncCmd, nullptr);
    EXPECT_EQ(MtncMenu->Hilight[TMtncMenu::RowEnd], 0);
    EXPECT_EQ(int(Areas[2].Armies), 2);
    AnswerBoxes(IDYES);
    Click(MtncMenu, RowPoint(TMtncMenu::RowEnd));
    EXPECT_EQ(boxes.size(), 2u);
    EXPECT_EQ(OpCmd, nullptr);
    EXPECT_EQ(int(Areas[2].Armies), 0);
    EXPECT_EQ(int(Empires[1].Gold), 4);
}

// A computer empire pays what its gold allows, area by area, loses the rest
// and is back at the main menu before ArmyMaintenance returns.
TEST_F(Maintenance, TheComputerMaintainsByItself) {
    Own(2, 0, 2);
    Own(3, 0, 1, 10);  // cut off: not paid for
    Own(4, -1, 2);
    Empires[1].Gold = 3;
    Empires[1].IsComputer = 255;
    EXPECT_TRUE(ArmyMaintenance());
    EXPECT_EQ(OpCmd, nullptr);
    EXPECT_EQ(MtncCmd, nullptr);
    EXPECT_EQ(MtncMenu, nullptr);
    ASSERT_NE(MainMenu, nullptr);
    EXPECT_EQ(int(Empires[1].Gold), 0);
    EXPECT_EQ(int(Areas[2].Armies), 2);
    EXPECT_EQ(int(Areas[3].Armies), 0);
    EXPECT_EQ(int(Areas[4].Armies), 1);
    Empires[1].IsComputer = 0;
}

// The program closes while the computer pauses after paying for its first
// area: maintenance stops at once and loses no army.
TEST_F(Maintenance, ClosingDuringTheComputersMaintenanceStopsIt) {
    Own(2, 0, 1);
    Own(3, 0, 2);
    Empires[1].Gold = 1;
    Empires[1].IsComputer = 255;
    AnswerBoxes(IDYES);
    QTimer::singleShot(0, [] { GameWin->CanClose(); });
    EXPECT_TRUE(ArmyMaintenance());
    EXPECT_EQ(boxes, std::vector<QString>{"Verification: End game?"});
    EXPECT_EQ(OpCmd, nullptr);
    EXPECT_EQ(int(Empires[1].Gold), 0);
    EXPECT_EQ(int(Areas[2].Armies), 1);
    EXPECT_EQ(int(Areas[3].Armies), 2) << "nothing settled after the close";
    FlushDeferredDeletes();
    EXPECT_EQ(MtncCmd, nullptr);
}

// The maintenance menu and the phase header share the map's top-left
// corner and never show together: a header hides the menu until it goes, a
// menu that opens takes the header away, and a menu ended under a header
// stays gone. (The header drawn over a menu left the header's edge beside
// "Excess 1".)
TEST_F(Maintenance, TheMenuAndAPhaseHeaderNeverShareTheCorner) {
    Own(2, 0, 1);
    Empires[1].Gold = 0;  // End asks nothing
    // Inside the header's frame, where the menu has its green edge.
    const QPoint edge(87, 50), frame(93, 50);
    ASSERT_TRUE(ArmyMaintenance());
    ASSERT_NE(MtncMenu, nullptr);
    EXPECT_EQ(Painted(MapWn, edge), GREEN);

    MapWn->DispPhaseHdr("Holding", "Card", "Received");
    SaveZoomedScreenshot(MapWn, QRect(0, 0, 120, 110), 2, "phase_header_over_maintenance");
    EXPECT_TRUE(MtncMenu->isHidden());
    EXPECT_EQ(Painted(MapWn, edge), NEUTRAL);
    MapWn->DispPhaseHdr(nullptr, nullptr, nullptr);
    EXPECT_FALSE(MtncMenu->isHidden());
    EXPECT_EQ(Painted(MapWn, edge), GREEN);
    EXPECT_EQ(Painted(MapWn, frame), RgbColor(0, 0, 0));

    // Ended under a header (as the computer ends it: a person cannot click
    // the hidden menu), the menu gives the corner to the main menu.
    MapWn->DispPhaseHdr("Random", "Event", "Phase");
    QPointer<TMtncMenu> ended = MtncMenu;
    MtncCmd->EndMtncCmd();
    EXPECT_EQ(MtncMenu, nullptr);
    ASSERT_NE(MainMenu, nullptr);
    EXPECT_FALSE(MainMenu->isHidden());
    ASSERT_FALSE(ended.isNull());
    EXPECT_TRUE(ended->isHidden());
    EXPECT_EQ(Painted(MapWn, frame), RgbColor(0, 0, 0));
    FlushDeferredDeletes();

    // A header left standing goes when the maintenance menu opens.
    DeferDelete(MainMenu);
    MapWn->DispPhaseHdr("Holding", "Card", "Received");
    Own(3, 0, 2);
    ASSERT_TRUE(ArmyMaintenance());
    ASSERT_NE(MtncMenu, nullptr);
    EXPECT_FALSE(MtncMenu->isHidden());
    EXPECT_EQ(Painted(MapWn, frame), RgbColor(0, 0, 0));
    EXPECT_EQ(Painted(MapWn, edge), GREEN);
    SaveZoomedScreenshot(MapWn, QRect(0, 0, 120, 110), 2, "maintenance_menu_after_phase_header");
}

}  // namespace
