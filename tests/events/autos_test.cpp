/** @file autos_test.cpp Automatic increases with their drift counters, the spread of heresy from marked sources, and
 * religious and language conversions with the language option. */
#include "events/autos.h"

#include <gtest/gtest.h>

#include "ops/turn_fixture.h"
#include "state/areadef.h"
#include "support/newgame.h"
#include "ui/platform/random.h"

namespace {

constexpr int R100(int roll) { return RandFor(100, roll - 1); }
constexpr uint16_t Bit(int e) { return static_cast<uint16_t>(1u << e); }

class Autos : public TurnFixture {
protected:
    void SetUp() override {
        TurnFixture::SetUp();
        NumAreas = 1;
        Areas[1].Owner = 0;
        Areas[1].Court = 0;
        Empires[1].Religion = Catholic;
        Empires[1].Language = 20;
    }
    void TearDown() override {
        ClearScriptedRandom();
        GameOptions[OptReducedLang] = 0;
        TurnFixture::TearDown();
    }
};

TEST_F(Autos, NeutralIncreaseChances) {
    EXPECT_EQ(NeutralFortChance(3, 0), 75);
    EXPECT_EQ(NeutralFortChance(2, 2), 10);
    EXPECT_EQ(NeutralFortChance(1, 2), 0);
    EXPECT_EQ(NeutralFortChance(3, 3), 0);
    EXPECT_EQ(NeutralFortChance(0, 0), 0);
    EXPECT_EQ(NeutralSSChance(1, 2), 0);   // the table gives 0
    EXPECT_EQ(NeutralSSChance(2, 3), 0);   // 3 is the cap
    EXPECT_EQ(NeutralSSChance(0, 2), 0);   // NormSS + 2
    EXPECT_EQ(NeutralSSChance(-1, -2), 0); // a negative normal state never rises
    EXPECT_EQ(NeutralSSChance(2, -1), 50);
    EXPECT_EQ(NeutralSSChance(3, 2), 5);
    EXPECT_EQ(NeutralSSChance(1, 0), 10);

    // An independent area rolls in the fort and social-state passes, then
    // draws r for the two drift counters.
    AreaRecord& a = Areas[1];
    a.PopVal = 3;
    a.NormSS = 2;
    a.CurSS = -1;
    ScriptRandom({R100(75), R100(51), RandFor(3, 0), RandFor(3, 0)});
    DoAutoIncreases();
    EXPECT_EQ(ScriptedRandomLeft(), 0);
    EXPECT_EQ(int(a.Forts), 1);
    EXPECT_EQ(int(a.CurSS), -1);
}

// An owned area rolls only r for each counter: +1 above (or at the top for
// the population), -1 below, and the rise at |value| + r + 12.
TEST_F(Autos, DriftCountersRaiseNormalStatesAndPopulations) {
    struct Case {
        const char* what;
        int16_t curSS, normSS, normCount, popVal, popCount;
        int r;
        int16_t wantNorm, wantNormCount, wantPop, wantPopCount;
    } cases[] = {
        {"12 rounds above NormSS 0", 1, 0, 11, 0, 0, 0, 1, 0, 0, 0},
        {"NormSS -3 needs 15", -2, -3, 13, 0, 0, 0, -3, 14, 0, 0},
        {"NormSS -3 at 15", -2, -3, 14, 0, 0, 0, -2, 0, 0, 0},
        {"a positive NormSS only resets", 2, 1, 12, 0, 0, 0, 1, 0, 0, 0},
        {"r raises the bar", 1, 0, 11, 0, 0, 2, 0, 12, 0, 0},
        {"at the top the population grows", 2, 0, 0, 1, 12, 0, 0, 1, 2, 0},
        {"3 is the population's top", 3, 3, 0, 3, 14, 0, 3, 0, 3, 0},
        {"below NormSS both counters fall", -1, 1, 0, 0, -4, 0, 1, -1, 0, -5},
    };
    AreaRecord& a = Areas[1];
    a.Owner = 1;
    for (const Case& c : cases) {
        a.CurSS = c.curSS;
        a.NormSS = c.normSS;
        a.NormSSCount = c.normCount;
        a.PopVal = c.popVal;
        a.PopCount = c.popCount;
        ScriptRandom({RandFor(3, c.r), RandFor(3, c.r)});
        DoAutoIncreases();
        EXPECT_EQ(ScriptedRandomLeft(), 0) << c.what;
        EXPECT_EQ(int(a.NormSS), c.wantNorm) << c.what;
        EXPECT_EQ(int(a.NormSSCount), c.wantNormCount) << c.what;
        EXPECT_EQ(int(a.PopVal), c.wantPop) << c.what;
        EXPECT_EQ(int(a.PopCount), c.wantPopCount) << c.what;
    }
}

// Sources are the independent heretical areas at the start; a neighbour must
// share the language, be Christian, no court and without armies.
TEST_F(Autos, HeresySpreadsFromMarkedSourcesOnly) {
    NumAreas = 8;
    for (int n = 1; n <= NumAreas; ++n) {
        Areas[n].Religion = Catholic;
        Areas[n].Language = 20;
    }
    Areas[1].Religion = Heretical;
    for (int n = 2; n <= 6; ++n) LinkAreas(1, n);
    Areas[3].Armies = 1;
    Areas[4].Court = 1;
    Areas[4].Owner = 2;
    Areas[5].Religion = Islamic;
    Areas[6].Language = 30;
    LinkAreas(2, 7);  // 2 turns heretical in the pass, but does not spread in it
    Areas[2].Owner = 2;
    Areas[2].Forts = 2;
    Areas[2].Claims = Bit(2);
    Areas[2].Ties = Bit(2);
    Areas[8].Religion = Heretical;  // owned: never a source
    Areas[8].Owner = 2;
    LinkAreas(8, 7);
    ScriptRandom({R100(50), R100(1), R100(1), R100(1), R100(1)});
    SpreadOfHeresy();
    EXPECT_EQ(ScriptedRandomLeft(), 0);
    EXPECT_EQ(int(Areas[2].Religion), Heretical);
    EXPECT_EQ(int(Areas[2].Unrest), 1);
    EXPECT_EQ(int(Areas[2].Forts), 1);
    EXPECT_EQ(int(Areas[2].Claims), 0);
    for (int n = 3; n <= 7; ++n) EXPECT_NE(int(Areas[n].Religion), Heretical) << n;
}

TEST_F(Autos, ReligiousConversionAfterFiveOrTenRounds) {
    struct Case {
        const char* what;
        int16_t areaReligion, areaLanguage, convTurns, empReligion;
        uint8_t excommunicated;
        bool converts;
        int vp;
    } cases[] = {
        {"close religion after 5", Orthodox, 30, 5, Catholic, 0, true, 5},
        {"same language after 5", Islamic, 20, 5, Catholic, 0, true, 5},
        {"foreign after 9", Islamic, 30, 9, Catholic, 0, false, 0},
        {"foreign after 10", Islamic, 30, 10, Catholic, 0, true, 10},
        {"pagan area after 5", Pagan, 30, 5, Catholic, 0, true, 5},
        {"a Pagan empire converts none", Catholic, 20, 12, Pagan, 0, false, 0},
        {"an excommunicated one neither", Orthodox, 20, 12, Catholic, 1, false, 0},
    };
    AreaRecord& a = Areas[1];
    a.Owner = 1;
    for (const Case& c : cases) {
        a.Religion = c.areaReligion;
        a.Language = c.areaLanguage;
        a.ConvTurns = c.convTurns;
        a.Ties = Bit(1);
        a.Claims = 0;
        Empires[1].Religion = c.empReligion;
        Empires[1].Excommunicated = c.excommunicated;
        Empires[1].ConvVP = 0;
        AutoConversion();
        EXPECT_EQ(a.Religion == c.empReligion, c.converts) << c.what;
        EXPECT_EQ(int(Empires[1].ConvVP), c.vp) << c.what;
        // The only tie brings the claim with the religion.
        EXPECT_EQ(a.Claims == Bit(1), c.converts) << c.what;
        EXPECT_EQ(int(a.ConvTurns), c.convTurns) << c.what;
    }
}

// With the option on, related languages count as the same for the religion
// (5 rounds) while the language conversion still needs 15 rounds and a claim,
// and the saved option is left as it was.
TEST_F(Autos, TheLanguagePassCountsTheUnreducedDifference) {
    GameOptions[OptReducedLang] = 1;
    AreaRecord& a = Areas[1];
    a.Owner = 1;
    a.Religion = Orthodox;
    a.Language = 21;  // related to 20
    a.Ties = Bit(1) | Bit(2);
    a.Claims = Bit(1);
    a.ConvTurns = 5;
    Empires[1].Religion = Islamic;
    EXPECT_TRUE(IsConversionAuto(1, 1));
    GameOptions[OptReducedLang] = 0;
    EXPECT_FALSE(IsConversionAuto(1, 1));
    GameOptions[OptReducedLang] = 1;

    struct Case {
        int16_t language, convTurns;
        uint16_t claims;
        bool converts;
        int vp;
    } cases[] = {{21, 14, Bit(1), false, 0}, {21, 15, Bit(1), true, 10}, {21, 15, 0, false, 0},
                 {35, 19, Bit(1), false, 0}, {35, 20, Bit(1), true, 15}};
    Empires[1].Religion = Orthodox;
    for (const Case& c : cases) {
        a.Language = c.language;
        a.ConvTurns = c.convTurns;
        a.Claims = c.claims;
        Empires[1].ConvVP = 0;
        AutoConversion();
        EXPECT_EQ(a.Language == 20, c.converts) << c.language << " " << c.convTurns;
        EXPECT_EQ(int(Empires[1].ConvVP), c.vp) << c.language << " " << c.convTurns;
        EXPECT_EQ(int(GameOptions[OptReducedLang]), 1);
    }
}

}  // namespace
