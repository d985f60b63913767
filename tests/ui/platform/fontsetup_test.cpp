/** @file fontsetup_test.cpp The game's own font configuration gives the faces its pictures are drawn in. */
#include "ui/platform/fontsetup.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>

#include "ui/platform/fonts.h"

// The test program takes the game's configuration as the game does; a
// configuration that failed to parse or found no dialog face would fall
// back to the system's without a word, and only this would tell.
TEST(FontSetup, TheGamesConfigurationIsInUseAndGivesTheGamesFaces) {
    if (qEnvironmentVariableIsSet("FONTCONFIG_FILE") || qEnvironmentVariableIsSet("FONTCONFIG_PATH"))
        GTEST_SKIP() << "a font configuration was chosen for this run";
    EXPECT_TRUE(UseGameFontConfiguration());
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), "DejaVu Sans");
    EXPECT_EQ(ResolvedFamily(TimesFontByPixels(-16, FwBold)), "Liberation Serif");
    EXPECT_EQ(ResolvedFamily(SmallSerifFont(-9)), "Liberation Serif");
    EXPECT_TRUE(TimesFaceIsMetricCompatible());
}
