/** @file tlcolors_test.cpp Both palette branches, the palette's order, the colour lookups and bitmap loading. */
#include "app/tlcolors.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <climits>

#include "state/areadef.h"

namespace {

// Puts the palette branch back as it was, so other tests see the colours
// the program runs with.
class ColorsTest : public ::testing::Test {
protected:
    // Both values are read before anything is reset, because TearDown needs to know which branch
    // and palette the test found. Afterwards the named colours hold their start values, whichever
    // branch ran before.
    void SetUp() override {
        savedSupported = palSupported;
        hadPalette = GamePalette() != nullptr;
        RestoreStartColors();
    }
    // The flag is written last because MakePalette(true) sets palSupported to 1 itself. The
    // palette is rebuilt only when one existed before the test.
    void TearDown() override {
        RestoreStartColors();
        if (hadPalette) MakePalette(true);
        palSupported = savedSupported;
    }

private:
    uint8_t savedSupported = 0;
    bool hadPalette = false;
};

// The game's empire records, allocated for the test when nobody has yet.
class EmpireColorsTest : public ColorsTest {
protected:
    // The record is copied after the allocation, since Empires may be null until then. The base
    // SetUp has to be called by hand because this override replaces it.
    void SetUp() override {
        ColorsTest::SetUp();
        allocated = Empires == nullptr;
        if (allocated) AllocGlobalData();
        saved = Empires[3];
    }
    // This undoes SetUp in reverse: record 3 goes back while the array still exists, and the array
    // is freed only if this fixture allocated it.
    void TearDown() override {
        Empires[3] = saved;
        if (allocated) FreeAreas();
        ColorsTest::TearDown();
    }

private:
    bool allocated = false;
    EmpireRecord saved{};
};

TEST_F(ColorsTest, PaletteBranchKeepsDesignedColoursAndBuildsTheFullPalette) {
    MakePalette(true);
    EXPECT_EQ(palSupported, 1);
    EXPECT_EQ(GetRelColor(Orthodox), GOLD);
    EXPECT_EQ(GOLD, RGB(208, 112, 16));
    EXPECT_NE(GOLD, LTORANGE);

    const TLogPalette* palette = GamePalette();
    ASSERT_NE(palette, nullptr);
    EXPECT_EQ(palette->version, 0x300);
    // The loops below index up to entry 72, so a wrong count has to stop the test here.
    ASSERT_EQ(palette->numEntries, 73);
    // Landmarks of the order: the first eighteen, the swapped pair, the
    // forty-two, the eleven extras.
    const struct {
        // The blocks are 0 to 17, 18 and 19, 20 to 61, and 62 to 72, which makes 18 + 2 + 42 + 11
        // = 73. Both ends of each block are among the samples, so a colour added or dropped in the
        // middle shifts a later landmark and shows up.
        int entry;
        uint32_t colour;
    } order[] = {{0, RGB(0, 0, 0)},        {4, RGB(208, 112, 16)},  {17, RGB(192, 192, 192)}, {18, RGB(240, 192, 48)},
                 {19, RGB(192, 64, 112)},  {20, RGB(240, 208, 96)}, {35, RGB(208, 112, 80)},  {45, RGB(96, 80, 0)},
                 {61, RGB(255, 160, 160)}, {62, RGB(192, 192, 0)},  {67, RGB(0, 128, 255)},   {72, RGB(64, 176, 0)}};
    for (const auto& o : order) {
        const TPaletteEntry& e = palette->entries[o.entry];
        EXPECT_EQ(RGB(e.red, e.green, e.blue), o.colour) << "entry " << o.entry;
    }
    for (int i = 0; i < palette->numEntries; ++i) EXPECT_EQ(palette->entries[i].flags, 0) << i;

    // Freeing leaves GamePalette() null. TearDown still rebuilds the palette if needed, because
    // hadPalette was recorded before the test.
    FreePalette();
    EXPECT_EQ(GamePalette(), nullptr);
}

TEST_F(ColorsTest, NoPaletteBranchUsesPureColoursButTablesKeepStartValues) {
    MakePalette(false);
    EXPECT_EQ(palSupported, 0);
    EXPECT_EQ(GamePalette(), nullptr);

    // Several names fall together in this branch: LTORANGE equals GOLD, DARKYELLOW equals YELLOW,
    // and NEUTRAL becomes MEDGRAY.
    EXPECT_EQ(GOLD, RGB(255, 128, 0));
    EXPECT_EQ(LTORANGE, GOLD);
    EXPECT_EQ(YELLOW, RGB(255, 255, 0));
    EXPECT_EQ(DARKYELLOW, YELLOW);
    EXPECT_EQ(NEUTRAL, MEDGRAY);
    EXPECT_EQ(REDLTORANGE, RED);
    EXPECT_EQ(ORANGE, RGB(128, 64, 0));
    EXPECT_EQ(LTBLUE, RGB(0, 0, 255));
    EXPECT_EQ(OFFWHITE, RGB(255, 255, 192));

    // Religion colours follow the branch: Orthodox was GOLD with the palette and is ORANGE here.
    // The empire, rating and language tables below do not.
    EXPECT_EQ(GetRelColor(Orthodox), ORANGE);
    EXPECT_EQ(GetRelColor(Catholic), RGB(255, 255, 0));

    // Filled at start, before the branch replaced the named colours.
    EXPECT_EQ(GetEmpColor(-4), RGB(208, 192, 144));
    // RGB(208, 192, 144) is the start value of NEUTRAL. The table still returns it although
    // NEUTRAL itself is MEDGRAY by now.
    EXPECT_EQ(GetRatingColor(0), RGB(208, 192, 144));
    EXPECT_EQ(GetRatingColor(-3), RGB(255, 208, 80));
    EXPECT_EQ(GetLangIndexColor(1), RGB(240, 144, 48));
    EXPECT_EQ(GetLangIndexColor(4), RGB(224, 80, 32));
    EXPECT_EQ(GetLangIndexColor(8), RGB(64, 144, 240));
}

TEST_F(ColorsTest, RestoringStartColoursUndoesTheNoPaletteBranch) {
    MakePalette(false);
    RestoreStartColors();
    EXPECT_EQ(GOLD, RGB(208, 112, 16));
    EXPECT_EQ(NEUTRAL, RGB(208, 192, 144));
    // Only the colours come back; the flag still tells that the branch without a palette was
    // taken.
    EXPECT_EQ(palSupported, 0);
}

TEST_F(EmpireColorsTest, EmpireNumbersCoverNobodyMinorPowersAndEmpires) {
    Empires[3].TextColor = 0x02010203;  // a colour from the editor keeps its top byte
    // Main and alternate colour differ on purpose, so a lookup that reads the wrong field of the
    // record fails.
    Empires[3].MainColor = RGB(10, 20, 30);
    Empires[3].AltColor = RGB(40, 50, 60);
    const struct {
        int e;
        uint32_t pure, main, alt;
    } cases[] = {
        {0, RGB(255, 255, 255), RGB(208, 128, 112), RGB(208, 128, 112)},
        {3, 0x02010203, RGB(10, 20, 30), RGB(40, 50, 60)},
        {-1, NEUTRAL, RGB(208, 96, 80), RGB(208, 96, 80)},
        {-4, NEUTRAL, RGB(208, 192, 144), RGB(208, 192, 144)},
        {-6, NEUTRAL, RGB(208, 144, 144), RGB(208, 144, 144)},
        // Out of the tables: black, never a read past them.
        {-7, NEUTRAL, BlackColor, BlackColor},
        {INT_MIN, NEUTRAL, BlackColor, BlackColor},
        {9, BlackColor, BlackColor, BlackColor},
        {INT_MAX, BlackColor, BlackColor, BlackColor},
    };
    // Each number goes through all three lookups. For example -1 is minor power 1, so main and
    // alternate both give RGB(208, 96, 80), the colour GetMPColor(1) returns, while the pure
    // colour is NEUTRAL. INT_MIN has no positive counterpart in an int, so the range has to be
    // checked before any negation.
    for (const auto& c : cases) {
        EXPECT_EQ(GetPureEmpColor(c.e), c.pure) << c.e;
        EXPECT_EQ(GetEmpColor(c.e), c.main) << c.e;
        EXPECT_EQ(GetEmpColor2(c.e), c.alt) << c.e;
    }
}

TEST_F(ColorsTest, EmpireColoursWithoutRecordsAreBlack) {
    // This fixture does not save the pointer, so the test sets it aside and puts it back itself.
    // The checks are EXPECTs so that a failure still reaches the last line.
    EmpireRecord* const records = Empires;
    Empires = nullptr;
    EXPECT_EQ(GetEmpColor(1), BlackColor);
    EXPECT_EQ(GetEmpColor2(1), BlackColor);
    EXPECT_EQ(GetPureEmpColor(1), BlackColor);
    Empires = records;
}

TEST_F(ColorsTest, TableLookupsGuardTheirRanges) {
    EXPECT_EQ(GetRatingColor(3), RGB(0, 144, 0));
    EXPECT_EQ(GetMPColor(1), RGB(208, 96, 80));
    EXPECT_EQ(GetLangIndexColor(25), RGB(224, 224, 192));
    EXPECT_EQ(GetLangColor(50), RGB(208, 112, 80));  // Baltic
    EXPECT_EQ(GetLangColor(99), RGB(240, 208, 96));  // unknown code: the first entry
    // Ratings run from -3 to 3, so -4 and 4 are the first values outside on either side.
    for (int value : {-4, 4, INT_MIN, INT_MAX}) EXPECT_EQ(GetRatingColor(value), BlackColor) << value;
    // Minor powers count from 1 to 6, unlike language indexes (0 to 25) and religions (0 to 5), so
    // 0 is already out of range here.
    for (int minor : {0, 7, -1}) EXPECT_EQ(GetMPColor(minor), BlackColor) << minor;
    for (int index : {-1, 26}) EXPECT_EQ(GetLangIndexColor(index), BlackColor) << index;
    for (int religion : {-1, 6}) EXPECT_EQ(GetRelColor(religion), BlackColor) << religion;
    EXPECT_EQ(GetNeutralColor(5), RGB(192, 192, 192));
}

TEST(ToQColor, DrawsWithTheLow24BitsOnly) {
    // The low byte is red: 0x02102030 gives red 0x30, green 0x20 and blue 0x10, and the top byte
    // 0x02 is dropped.
    EXPECT_EQ(ColorRefToQColor(0x02102030), QColor(0x30, 0x20, 0x10));
    EXPECT_EQ(ColorRefToQColor(RGB(240, 80, 48)), QColor(240, 80, 48));
}

TEST(LoadDIB, LoadsPicturesInScreenFormatAndRefusesMissingOrOddNames) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage colour(4, 3, QImage::Format_ARGB32);
    colour.fill(QColor(208, 112, 16));
    // One odd pixel in the bottom row reveals a picture loaded upside down or with x and y
    // exchanged. PNG is lossless, so exact colours can be compared.
    colour.setPixelColor(1, 2, QColor(64, 144, 240));
    QImage mono(8, 2, QImage::Format_Mono);
    // In a one-bit picture a pixel is an index into this table, so the 1 set at (3, 1) means white
    // and the fill with 0 means black.
    mono.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    mono.fill(0);
    mono.setPixel(3, 1, 1);
    const QString colourPath = dir.filePath("colour.png");
    const QString monoPath = dir.filePath("mono.png");
    ASSERT_TRUE(colour.save(colourPath));
    ASSERT_TRUE(mono.save(monoPath));

    const QImage loaded = LoadDIBFromFile(colourPath);
    ASSERT_FALSE(loaded.isNull());
    EXPECT_EQ(loaded.format(), QImage::Format_RGB32);
    EXPECT_EQ(loaded.size(), QSize(4, 3));
    EXPECT_EQ(loaded.pixelColor(0, 0), QColor(208, 112, 16));
    EXPECT_EQ(loaded.pixelColor(1, 2), QColor(64, 144, 240));

    const QImage loadedMono = LoadDIBFromFile(monoPath);
    ASSERT_FALSE(loadedMono.isNull());
    // A one-bit file also has to arrive as RGB32, with its indexes turned into real colours.
    EXPECT_EQ(loadedMono.format(), QImage::Format_RGB32);
    EXPECT_EQ(loadedMono.pixelColor(3, 1), QColor(255, 255, 255));
    EXPECT_EQ(loadedMono.pixelColor(2, 1), QColor(0, 0, 0));

    EXPECT_TRUE(LoadDIBFromFile(dir.filePath("absent.png")).isNull());
    EXPECT_TRUE(LoadDIBFromResource("NOSUCHBITMAP").isNull());
    // A name with a path in it is refused with a null picture, just like an unknown name.
    EXPECT_TRUE(LoadDIBFromResource("../bitmaps/AWNBM").isNull());
    EXPECT_TRUE(LoadDIBFromResource("").isNull());
}

}  // namespace
