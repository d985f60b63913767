/** @file mapwn_colours_test.cpp The player's palette and the owners' initials on the map, and that neither reaches
 * the records. */
#include <gtest/gtest.h>

#include <cstring>

#include "app/colourvision.h"
#include "app/playersettings.h"
#include "app/tlcolors.h"
#include "state/areadef.h"
#include "support/screenshot.h"
#include "ui/mapwn.h"
#include "ui/mapwn_fixture.h"

namespace {

class MapColours : public MapFixture {
protected:
    void SetUp() override {
        MapFixture::SetUp();
        std::strcpy(Empires[2].ShortName, "France");
        // Area 1 held with a claim, area 2 (its box on the sea) without,
        // area 4 by nobody; area 3 has forces so its box is drawn.
        Areas[1].Owner = 2, Areas[1].Claims = 1u << 2;
        Areas[2].Owner = 2;
        Areas[3].Owner = 1, Areas[3].Armies = 1;
        map->ShowMap(ModePolitical, -1, false);
        map->UpdateWindow();
    }
    void TearDown() override {
        Choose(ColourVision::Standard, false);
        MapFixture::TearDown();
    }
    void Choose(ColourVision vision, bool marks) {
        SetColourVisionSetting(int(vision));
        SetOwnerMarksWanted(marks);
        ApplyColourSettings();
    }
    static std::vector<uint32_t> FillColours() {
        std::vector<uint32_t> fills;
        for (int a = 1; a <= NumAreas; ++a) fills.push_back(uint32_t{Areas[a].FillColor});  // copied: packed field
        return fills;
    }
};

// A palette paints every display in its colours, keeps the standard ones in
// the records, and Standard again gives the first picture pixel for pixel.
TEST_F(MapColours, APaletteRepaintsTheMapAndLeavesTheRecords) {
    const QImage standard = map->Image().copy();
    const std::vector<uint32_t> fills = FillColours();
    ASSERT_EQ(uint32_t{Areas[1].FillColor}, FixtureMain(2));

    Choose(ColourVision::Deuteranopia, false);
    const VisionPalette& p = *PaletteOf(ColourVision::Deuteranopia);
    EXPECT_EQ(AreaPx(1), p.empire[1]);
    EXPECT_EQ(AreaPx(2), AltShade(p.empire[1]));
    EXPECT_EQ(FillColours(), fills);
    Choose(ColourVision::Standard, false);
    map->UpdateWindow();
    EXPECT_EQ(FillColours(), fills);
    EXPECT_TRUE(map->Image() == standard) << "Standard after a palette is not the first picture";

    Choose(ColourVision::Deuteranopia, false);
    // The box displays and their way back to the area's colour.
    map->ShowMap(ModeForces, 3, false);
    EXPECT_EQ(Stripe(3, 1), p.army);
    Areas[3].Armies = 0;
    map->ShowMap(ModeForces, 3, false);
    EXPECT_EQ(AreaPx(3), AltShade(p.empire[0]));
    Areas[1].PopVal = -3;
    map->ShowMap(ModePopulation, -1, false);
    EXPECT_EQ(AreaPx(1), p.rating[0]);
    EXPECT_EQ(uint32_t{Areas[1].FillColor}, RatingColor[0]);
    map->ShowMap(ModePolitical, -1, false);
    SaveScreenshot(map.get(), "map-deuteranopia");
}

// The owner's initial stands in the box of each held area, dark on a light
// colour and light on the sea; off, the boxes are plain again.
TEST_F(MapColours, OwnersInitialsAreSwitchedOnAndOff) {
    const QImage plain = map->Image().copy();
    Choose(ColourVision::Standard, true);
    const auto inked = [&](int area, uint32_t ink) {
        int count = 0;
        for (const std::string& row : Box(area, {{'#', ink}}))
            for (char c : row) count += c == '#';
        return count;
    };
    EXPECT_GT(inked(1, White), 0) << "no initial in a held area's box";
    EXPECT_GT(inked(2, White), 0) << "no initial in a box on the sea";
    EXPECT_EQ(inked(4, White) + inked(4, Black), 0) << "a mark where nobody holds the area";
    Choose(ColourVision::Standard, false);
    map->UpdateWindow();
    EXPECT_TRUE(map->Image() == plain);
}

}  // namespace
