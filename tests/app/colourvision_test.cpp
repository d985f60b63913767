/** @file colourvision_test.cpp The colour-blindness simulation against known figures, and every palette against the
 * threshold its eye needs. */
#include <gtest/gtest.h>

#include <string>

#include "app/colourfigures.h"
#include "app/tlcolors.h"
#include "state/areadef.h"
#include "state/savegame.h"

namespace {

// The smallest difference a palette must keep for its eye.
constexpr double Threshold = 12.0;

double Smallest(std::initializer_list<uint32_t> colours, Deficiency eye) {
    return SmallestDifference(std::span(colours.begin(), colours.size()), eye);
}

// Published figures for two sets of eight colours: the scenarios' empires
// and the Okabe-Ito set. Another simulation or difference formula misses them.
TEST(ColourDifference, ReproducesKnownFigures) {
    const auto today = {RGB(192, 0, 0),   RGB(0, 0, 240),   RGB(192, 192, 0), RGB(255, 96, 0),
                        RGB(192, 64, 96), RGB(128, 0, 128), RGB(0, 128, 0),   RGB(0, 128, 128)};
    const auto okabeIto = {RGB(0, 0, 0),      RGB(230, 159, 0), RGB(86, 180, 233), RGB(0, 158, 115),
                           RGB(240, 228, 66), RGB(0, 114, 178), RGB(213, 94, 0),   RGB(204, 121, 167)};
    const struct {
        Deficiency eye;
        double today, okabeIto;
    } cases[] = {{Deficiency::Deuteranopia, 2.2, 11.6},
                 {Deficiency::Protanopia, 4.4, 12.2},
                 {Deficiency::Tritanopia, 5.8, 10.9}};
    for (const auto& c : cases) {
        EXPECT_NEAR(Smallest(today, c.eye), c.today, 0.05);
        EXPECT_NEAR(Smallest(okabeIto, c.eye), c.okabeIto, 0.05);
    }
    // Sharma, Wu and Dalal's test pairs for CIEDE2000.
    EXPECT_NEAR(DeltaE2000({50, 2.6772, -79.7751}, {50, 0, -82.7485}), 2.0425, 1e-4);
    EXPECT_NEAR(DeltaE2000({50, -1.3802, -84.2814}, {50, 0, -82.7485}), 1.0000, 1e-4);
    EXPECT_NEAR(DeltaE2000({60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}), 1.2644, 1e-4);
    EXPECT_NEAR(DeltaE2000({50, 2.5, 0}, {73, 25, -18}), 27.1492, 1e-4);
}

class PaletteOfScenario : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        AllocGlobalData();
        NumAreas = MaxAreas;
        ASSERT_EQ(ReadScenFile(std::string(TALVERON_SOURCE_DIR "/data/") + GetParam()), ScenReadOk);
        MakePalette();
    }
    void TearDown() override {
        FreeAreas();
        RestoreStartColors();
    }
};

// Each palette keeps every two empires of the scenario, every two religions
// and the neighbouring steps of every scale apart for its eye; the standard
// colours do not.
TEST_P(PaletteOfScenario, EachPaletteMeetsItsEye) {
    for (int v = 1; v < NumColourVisions; ++v) {
        const ColourVision palette = ColourVision(v);
        const PaletteFigures f = MeasurePalette(palette, DeficiencyOf(palette));
        SCOPED_TRACE(ColourVisionName(palette));
        EXPECT_GE(f.empires, Threshold);
        EXPECT_GE(f.religions, Threshold);
        EXPECT_GE(f.rating, Threshold);
        EXPECT_GE(f.range, Threshold);
        EXPECT_GE(f.socialState, Threshold);
        EXPECT_GE(f.forces, Threshold);
        EXPECT_LT(MeasurePalette(ColourVision::Standard, DeficiencyOf(palette)).empires, Threshold);
    }
    EXPECT_EQ(ColourVisionInUse(), ColourVision::Standard) << "measuring left a palette in use";
}

INSTANTIATE_TEST_SUITE_P(Scenarios, PaletteOfScenario, ::testing::Values("1100.SCN", "1450.SCN"));

}  // namespace
