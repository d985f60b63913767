/** @file mapwn_screens_test.cpp The map window on the committed scenarios: every display mode drawn and saved as a
 * screenshot. */
#include <gtest/gtest.h>

#include <QRect>
#include <QString>
#include <string>

#include "app/tlcolors.h"
#include "state/areadef.h"
#include "state/areamask.h"
#include "state/route.h"
#include "state/savegame.h"
#include "support/screenshot.h"
#include "ui/areawn.h"
#include "ui/mapwn.h"
#include "ui/platform/deferred.h"

namespace {

// Draws the map window for one scenario file after another and saves a screenshot of each view.
// SetUp loads the scenario and area masks into global state, prepares the palette and tables, then
// builds the window; TearDown takes these down again. The test body switches modes on that one
// window, so each step starts from what the step before left on it. Only the political fill is
// checked pixel by pixel; the other views are mainly recorded as pictures.
class MapOnScenario : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        AllocGlobalData();
        NumAreas = MaxAreas;
        const std::string data = TALVERON_SOURCE_DIR "/data/";
        // A failed ASSERT here leaves SetUp at once; the test body is then skipped but TearDown
        // still runs, with map still null.
        ASSERT_EQ(ReadScenFile(data + GetParam()), 0);
        ASSERT_EQ(ReadAreaMasks(data + AreaMaskFileName), MaskReadOk);
        MakePalette();
        CalcRCTable();
        for (int e = 1; e <= NumPlayers; ++e) SetRouteCost(e);
        map = std::make_unique<TMapWn>(nullptr, TRect{0, 0, 638, 378});
        // MapWn is a plain pointer to the same window; the fixture's unique_ptr stays the owner.
        MapWn = map.get();
        map->SetupWindow();
    }
    void TearDown() override {
        FlushDeferredDeletes();
        map.reset();
        DeallocRCTable();
        FreeAreas();
        RestoreStartColors();
    }

    // The part of the parameter before the first dot goes into the name: "1100.SCN" with "0_setup"
    // gives "map_1100_0_setup".
    void Save(const char* what) {
        QString scenario = QString(GetParam()).section('.', 0, 0);
        SaveScreenshot(map.get(), QString("map_%1_%2").arg(scenario, what));
    }

    // Rebuilds the pixel through RGB without its alpha, so that it can be compared with a fill
    // colour cut to 24 bits.
    uint32_t Px(int x, int y) const {
        const QRgb p = map->Image().pixel(x, y);
        return RGB(qRed(p), qGreen(p), qBlue(p));
    }

    // Pixels of the area's shape that do not show the colour.
    int OffColour(int area, uint32_t colour) const {
        const QImage& mask = AreaMask(area);
        int off = 0;
        // x and y count within the mask; adding MaskRect's left and top moves them to their place
        // on the map image.
        for (int y = 0; y < mask.height(); ++y)
            for (int x = 0; x < mask.width(); ++x)
                if (MaskPixel(mask, x, y) && Px(Areas[area].MaskRect[0] + x, Areas[area].MaskRect[1] + y) != colour)
                    ++off;
        return off;
    }

    std::unique_ptr<TMapWn> map;
};

TEST_P(MapOnScenario, EveryDisplayMode) {
    Save("0_setup");
    map->ShowMap(ModePolitical, -1, false);
    for (int a = 1; a <= NumAreas; ++a) {
        ASSERT_NE(uint32_t(Areas[a].FillColor), 0u) << "area " << a;
        EXPECT_EQ(OffColour(a, Areas[a].FillColor & 0xFFFFFF), 0) << "area " << a << " " << FieldText(Areas[a].Name);
    }
    Save("1_political");
    // The small areas of the east at four times their size: the Bosporus
    // between Constantinople and Bithynia, and the Aegean with Crete.
    auto around = [](std::initializer_list<const char*> names) {
        // A null rectangle united with another gives the other, so the first match sets the
        // bounds. If no name matched, the margin alone would leave an 8 by 8 square around the
        // origin.
        QRect r;
        for (int a = 1; a <= NumAreas; ++a)
            for (const char* name : names)
                if (FieldText(Areas[a].Name) == name) {
                    const AreaRecord& area = Areas[a];
                    r |= QRect(QPoint(area.MaskRect[0], area.MaskRect[1]), QPoint(area.MaskRect[2], area.MaskRect[3]));
                    r |= QRect(area.BoxX, area.BoxY, MapBoxWidth, MapBoxHeight);
                }
        return r.adjusted(-4, -4, 4, 4);
    };
    const QString scenario = QString(GetParam()).section('.', 0, 0);
    // With the margin of 4 already added, this leaves 16 pixels at the sides and 12 above and
    // below.
    SaveZoomedScreenshot(map.get(), around({"Constantinople"}).adjusted(-12, -8, 12, 8), 4,
                         QString("map_%1_bosporus_4x").arg(scenario));
    SaveZoomedScreenshot(map.get(), around({"Crete", "Greece", "Ionia"}), 4, QString("map_%1_aegean_4x").arg(scenario));
    struct Mode {
        int16_t mode;
        const char* name;
    };
    for (const Mode& m :
         {Mode{ModeReligion, "2_religion"}, Mode{ModeLanguage, "3_language"}, Mode{ModePopulation, "4_population"}}) {
        map->ShowMap(m.mode, -1, false);
        Save(m.name);
    }
    for (const Mode& m :
         {Mode{ModeSocialState, "5_social_state"}, Mode{ModeForces, "6_forts_armies"},
          Mode{ModeTiesClaims, "7_ties_claims"}, Mode{ModeSeaFaring, "9_seafaring"}, Mode{ModeUnrestSS, "10_unrest"}}) {
        // The political map is drawn again before each of these modes, so no picture builds on the
        // mode before it.
        map->ShowMap(ModePolitical, -1, false);
        map->ShowMap(m.mode, -1, false);
        Save(m.name);
    }
    // A seafaring area in a busy sea has the longest range list.
    int16_t widest = 1;
    // The strict comparison keeps the lowest-numbered area when counts tie.
    for (int16_t a = 1; a <= NumAreas; ++a)
        if (AreaRangeOf(a)->Count[MaxRange] > AreaRangeOf(widest)->Count[MaxRange]) widest = a;
    map->ShowRange(widest);
    EXPECT_EQ(map->BoxOverlay, ModeRange);
    Save("8_range");
    map->RedisplayMap(false);
    // Costs of all owned areas gather on one map before the single screenshot.
    for (int16_t a = 1; a <= NumAreas; ++a)
        if (Areas[a].Owner > 0) map->ShowRouteCost(a);
    Save("8_route_costs");
    map->RedisplayMap(false);
    map->ShowEmpSS(1);
    Save("empire_1_social_state");
    map->ShowEmpTC(1);
    Save("empire_1_ties_claims");
    map->ShowEmpFA(1);
    Save("empire_1_forces");
}

// Test names may not contain a dot, so "1100.SCN" becomes "Scenario1100".
INSTANTIATE_TEST_SUITE_P(Committed, MapOnScenario, ::testing::Values("1100.SCN", "1250.SCN", "1450.SCN", "1520.SCN"), [](const auto& info) {
    return std::string("Scenario") + QString(info.param).section('.', 0, 0).toStdString();
});

}  // namespace
