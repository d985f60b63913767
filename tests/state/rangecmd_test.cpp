/** @file rangecmd_test.cpp The Area Ranges and Route Costs commands on the 1100 map: their displays and legends, the
 * area already shown, an empire in exile, and their ends by a legend click or another command. */
#include "state/rangecmd.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>
#include <string>

#include "app/tlcolors.h"
#include "app/tlutils.h"
#include "state/areadef.h"
#include "state/areamask.h"
#include "state/route.h"
#include "state/savegame.h"
#include "support/input.h"
#include "support/newgame.h"
#include "support/person.h"
#include "support/screenshot.h"
#include "ui/areawn.h"
#include "ui/legend.h"
#include "ui/mapwn.h"
#include "ui/platform/deferred.h"

namespace {

// The map of 1100 with its ranges and route costs, empire 1 played by hand
// and to move, the political display and its legend up.
class RangeCommands : public ::testing::Test {
protected:
    void SetUp() override {
        AllocGlobalData();
        NumAreas = MaxAreas;
        const std::string data = TALVERON_SOURCE_DIR "/data/";
        ASSERT_EQ(ReadScenFile(data + "1100.SCN"), 0);
        ASSERT_EQ(ReadAreaMasks(data + AreaMaskFileName), MaskReadOk);
        MakePalette();
        CalcRCTable();
        for (int e = 1; e <= NumPlayers; ++e) SetRouteCost(e);
        for (int e = 1; e <= NumPlayers; ++e) Empires[e].IsComputer = 0;
        map = std::make_unique<TMapWn>(nullptr, TRect{0, 0, 638, 378});
        MapWn = map.get();
        map->SetupWindow();
        map->show();
        ActiveEmp = 1;
        CmdsAreValid = 1;
        EnableInput(1);
        map->ShowMap(ModePolitical, -1, true);
        political = map->Image().copy();
    }
    void TearDown() override {
        GameEnding = 1;
        DeleteOpCmd(OpCmd);
        GameEnding = 0;
        delete LegendWn;
        FlushDeferredDeletes();
        map.reset();
        MapWn = nullptr;
        ActiveEmp = 0;
        CmdsAreValid = 0;
        DeallocRCTable();
        FreeAreas();
        RestoreStartColors();
    }
    uint32_t Box(int area) const {
        const QRgb p = map->Image().pixel(Areas[area].BoxX + 3, Areas[area].BoxY + 3);
        return RGB(qRed(p), qGreen(p), qBlue(p));
    }
    void ClickArea(int16_t area) { ClickAt(map.get(), PointIn(area)); }
    static void ClickLegend() {
        ASSERT_NE(LegendWn, nullptr);
        ClickAt(LegendWn, QPoint(70, 90));
    }
    static TRangeLegend* RangeLegend() { return dynamic_cast<TRangeLegend*>(LegendWn); }
    // The first area listed within range `cost` of `area` and not below it.
    static int16_t InRange(int16_t area, int cost) {
        const AreaRangeEntry* e = AreaRangeOf(area);
        const int from = cost == 0 ? 1 : e->Count[cost - 1] + 1;
        return from <= e->Count[cost] ? e->Listed(from) : 0;
    }
    // An area on the right of the panels with areas in every range.
    static int16_t ShowCase() {
        for (int16_t a = 1; a <= NumAreas; ++a)
            if (Areas[a].MaskRect[0] > 200 && InRange(a, 0) && InRange(a, 1) && InRange(a, 2)) return a;
        return 0;
    }

    std::unique_ptr<TMapWn> map;
    QImage political;
};

// The panel asks for an area; a click shows its ranges in the colours of
// the legend, which replaces the political one and names the area; the
// area already shown changes nothing; another updates the same legend. A
// click on the legend ends the command and the map is political again,
// its legend taking the place of the one that was clicked.
TEST_F(RangeCommands, AreaRangesFollowTheClicks) {
    const int16_t a = ShowCase();
    ASSERT_NE(a, 0);
    new TRangeCmd();
    ASSERT_NE(OpCmd, nullptr);
    EXPECT_EQ(OpCmd->CmdId, CmdRange);
    EXPECT_TRUE(LegendWn == nullptr || LegendWn->isHidden()) << "the panel asks for an area";

    ClickArea(a);
    EXPECT_EQ(static_cast<TRangeCmd*>(OpCmd)->Area, a);
    EXPECT_EQ(map->DispMode, ModeRange);
    EXPECT_EQ(Box(a), WHITE & 0xFFFFFF);
    EXPECT_EQ(Box(InRange(a, 0)), LTBLUE & 0xFFFFFF);
    EXPECT_EQ(Box(InRange(a, 1)), GREEN & 0xFFFFFF);
    EXPECT_EQ(Box(InRange(a, 2)), RED & 0xFFFFFF);
    QPointer<TRangeLegend> legend = RangeLegend();
    ASSERT_TRUE(legend);
    EXPECT_EQ(legend->LegendArea, a);
    EXPECT_FALSE(legend->isHidden());
    FlushDeferredDeletes();
    SaveScreenshot(map.get(), "range_of_" + QString::fromStdString(FieldText(Areas[a].Name)).toLower());

    const QImage shown = map->Image().copy();
    ClickArea(a);
    EXPECT_EQ(map->Image(), shown);
    EXPECT_EQ(RangeLegend(), legend.data());

    const int16_t b = InRange(a, 2);
    legend->hide();
    ClickArea(b);
    EXPECT_EQ(RangeLegend(), legend.data());
    EXPECT_EQ(legend->LegendArea, b);
    EXPECT_FALSE(legend->isHidden());
    EXPECT_EQ(Box(b), WHITE & 0xFFFFFF);

    PressDeletionWatch watch(legend.data());
    ClickLegend();
    EXPECT_EQ(OpCmd, nullptr);
    EXPECT_EQ(map->DispMode, ModePolitical);
    ASSERT_NE(LegendWn, nullptr);
    EXPECT_EQ(LegendWn->LegendKind, ModePolitical);
    EXPECT_FALSE(watch.DeletedInAPress()) << "the clicked legend outlives its own click";
    EXPECT_TRUE(!legend || legend->isHidden());
    FlushDeferredDeletes();
    EXPECT_FALSE(legend);
    EXPECT_EQ(Box(a), RGB(qRed(political.pixel(Areas[a].BoxX + 3, Areas[a].BoxY + 3)),
                          qGreen(political.pixel(Areas[a].BoxX + 3, Areas[a].BoxY + 3)),
                          qBlue(political.pixel(Areas[a].BoxX + 3, Areas[a].BoxY + 3))));
}

// An open base window gives its area at once and closes.
TEST_F(RangeCommands, AreaRangesTakeTheBaseWindowsArea) {
    const int16_t a = ShowCase();
    map->OpenBaseAWn(a);
    ASSERT_NE(BaseAWn, nullptr);
    new TRangeCmd();
    EXPECT_EQ(BaseAWn, nullptr);
    EXPECT_EQ(static_cast<TRangeCmd*>(OpCmd)->Area, a);
    ASSERT_NE(RangeLegend(), nullptr);
    EXPECT_EQ(RangeLegend()->LegendArea, a);
    EXPECT_EQ(Box(a), WHITE & 0xFFFFFF);
}

// Each area of the empire within 2 of its court shows its cost; farther
// ones none; the legend names the court. Area clicks do nothing; ending
// the command by another one leaves that one's legend alone on the panel.
TEST_F(RangeCommands, RouteCostsOfTheEmpire) {
    const int16_t court = Empires[1].CourtArea;
    ASSERT_NE(court, 0);
    int16_t far = 0, byLand = 0;
    for (int16_t a = 1; a <= NumAreas; ++a)
        if (Areas[a].Owner == 1 && a != court) (far ? byLand : far) = a;
    ASSERT_NE(byLand, 0);
    Areas[far].CourtCost = NoRoute;
    Areas[byLand].CourtCost = 1;
    new TRouteCostCmd();
    ASSERT_NE(RangeLegend(), nullptr);
    EXPECT_EQ(RangeLegend()->LegendArea, court);
    EXPECT_EQ(Box(court), LTBLUE & 0xFFFFFF);
    EXPECT_EQ(Box(byLand), GREEN & 0xFFFFFF);
    const QRgb farBox = political.pixel(Areas[far].BoxX + 3, Areas[far].BoxY + 3);
    EXPECT_EQ(Box(far), RGB(qRed(farBox), qGreen(farBox), qBlue(farBox)));
    FlushDeferredDeletes();
    SaveScreenshot(map.get(), "route_costs_of_" + QString::fromStdString(FieldText(Empires[1].ShortName)).toLower());

    const QImage shown = map->Image().copy();
    const int16_t foreign = ShowCase();
    ClickArea(foreign);
    EXPECT_EQ(OpCmd->CmdId, CmdRouteCost);
    EXPECT_EQ(BaseAWn, nullptr);
    EXPECT_EQ(map->Image(), shown);

    QPointer<TLegendWn> legend = LegendWn;
    DeleteOpCmd(OpCmd);
    Areas[far].CourtCost = 2;
    EXPECT_EQ(map->Image().copy(150, 0, 488, 378), political.copy(150, 0, 488, 378)) << "the political map again";
    new TRangeCmd();
    ClickArea(foreign);
    FlushDeferredDeletes();
    EXPECT_FALSE(legend);
    ASSERT_NE(RangeLegend(), nullptr);
    EXPECT_EQ(RangeLegend()->LegendArea, foreign);
}

// An empire in exile shows no route costs; the range legend still opens,
// saying so.
TEST_F(RangeCommands, RouteCostsInExile) {
    Empires[1].CourtArea = 0;
    new TRouteCostCmd();
    ASSERT_NE(RangeLegend(), nullptr);
    EXPECT_EQ(RangeLegend()->LegendArea, 0);
    EXPECT_EQ(map->Image().copy(150, 0, 488, 378), political.copy(150, 0, 488, 378));
    ClickLegend();
    EXPECT_EQ(OpCmd, nullptr);
}

}  // namespace
