/** @file cplevel_test.cpp The computer's levels and personalities: Hard's better choice where it is clear, its reserve
 * and its defence, the mix a personality prefers, and the styles a saved game keeps. */
#include "cpu/cplevel.h"

#include <gtest/gtest.h>

#include <map>

#include "../ops/turn_fixture.h"
#include "cpu/cpendev.h"
#include "ops/combat.h"
#include "ops/opcmd.h"
#include "state/areadef.h"
#include "state/route.h"
#include "state/savegame.h"
#include "state/savegame_fixture.h"
#include "support/newgame.h"
#include "ui/platform/random.h"

namespace {

constexpr int16_t Lang = 31;

// Testland (1), played by the computer, holds its court in area 1 and a
// fortified base, area 3, with three armies; areas 4 and 5 of empire 2 lie
// beyond it, undefended: 5 (listed first) poor, 4 rich.
class ComputerLevels : public TurnFixture {
protected:
    void SetUp() override {
        TurnFixture::SetUp();
        ClearScriptedRandom();
        ResetCpuStyles();
        Empires[1].IsComputer = 255;
        Empires[1].Language = Lang;
        Empires[1].Statures[Military] = 5;
        Empires[1].Taxed = 1;
        Empires[1].Gold = 20;
        for (int a = 1; a <= 8; ++a) Areas[a].Language = Lang, Areas[a].NormSS = 1;
        NumAreas = 8;
        CmdsAreValid = 0;
        LinkAreas(1, 3), LinkAreas(3, 5), LinkAreas(3, 4);
        Areas[1].CurSS = 1, Areas[1].PopVal = 1;
        Areas[3].Owner = 1, Areas[3].Forts = 1, Areas[3].Armies = 3, Areas[3].CurSS = 1;
        Areas[3].Ties = 1 << 1;  // no diplomacy for a claim there
        Areas[5].Owner = 2, Areas[5].CurSS = -2, Areas[5].NormSS = -2, Areas[5].PopVal = -2;
        Areas[4].Owner = 2, Areas[4].CurSS = 3, Areas[4].NormSS = 3, Areas[4].PopVal = 3;
        CalcRCTable();
        SetRouteCost(1);
    }
    void TearDown() override {
        ClearScriptedRandom();
        ResetCpuStyles();
        DeallocRCTable();
        NumAreas = MaxAreas;
        TurnFixture::TearDown();
    }
};

// The standard player attacks the first target that rates well enough;
// Hard weighs every one by the chance the combat gives it and what the area
// is worth, and takes the rich one.
TEST_F(ComputerLevels, HardTakesTheRichWeakNeighbour) {
    {
        TCPOps ops;
        ASSERT_TRUE(ops.cpAttack(1, 0, 0, 0));
        EXPECT_EQ(ops.TargetArea, 5) << "the standard player takes the first";
    }
    TCPOps ops;
    ops.ByGain = true;
    ASSERT_TRUE(ops.cpAttack(1, 0, 0, 0));
    EXPECT_EQ(ops.BaseArea, 3);
    EXPECT_EQ(ops.TargetArea, 4);
    EXPECT_GT(ops.ConquestGain(3, 4, 0), ops.ConquestGain(3, 5, 0));
}

// With an enemy army beside a defended area Hard keeps gold for a defence:
// at 10 gold it builds no fort, which it does with no enemy near.
TEST_F(ComputerLevels, HardKeepsAReserveForItsDefence) {
    Areas[3].Armies = 0, Areas[3].Forts = 1;  // nothing to attack with
    for (const int own : {1, 3}) Areas[own].CurSS = 3;  // nor to rule
    Empires[1].Gold = 10;
    Round = 50;  // the fort's roll always passes
    SetCpuStyle(1, {CpuLevel::Hard, CpuPersonality::Balanced});
    for (const int enemyArmies : {0, 2}) {
        Areas[5].Armies = static_cast<int16_t>(enemyArmies);
        TCPOps ops;
        EXPECT_EQ(ops.ThreatReserve() > 0, enemyArmies > 0) << enemyArmies;
        const short code = ops.CPOperations();
        if (enemyArmies == 0)
            EXPECT_EQ(code, CmdFort);
        else
            EXPECT_NE(code, CmdFort) << "the fort would spend the reserve";
    }
}

// In the last round no conquest gains enough by Hard's measure; the
// operation still goes to the conquest the plain list finds, not to waste.
TEST_F(ComputerLevels, HardLeavesNoOperationUnspent) {
    // Nothing to rule or build, area 4 out of reach, no diplomacy, too
    // little gold for an army.
    for (const int own : {1, 3}) Areas[own].CurSS = 3, Areas[own].Forts = 3;
    Areas[4].Forts = 3;
    Empires[1].Statures[Diplomatic] = 0, Empires[2].Statures[Diplomatic] = 5;
    Empires[1].Gold = 8;
    Empires[1].Operations = 2;
    Round = NumRoundsInGame = 40;
    SetCpuStyle(1, {CpuLevel::Hard, CpuPersonality::Balanced});
    TCPOps ops;
    for (const short t : {4, 5}) EXPECT_LE(ops.ConquestGain(3, t, 0), TCPOps::MinConquestGain) << t;
    EXPECT_EQ(ops.CPOperations(), CmdMove);
    EXPECT_EQ(ops.BaseArea, 3);
}

// Hard rules first where the rule's rating makes a step likely; at a low
// rating a fort or a conquest comes first, over many seeds.
TEST_F(ComputerLevels, HardRulesFirstOnlyAtAGoodRating) {
    Areas[1].CurSS = 0, Areas[3].CurSS = 3;  // the court can be ruled
    Empires[1].Gold = 15;
    SetCpuStyle(1, {CpuLevel::Hard, CpuPersonality::Balanced});
    for (const int16_t administration : {2, 9}) {
        Empires[1].Statures[Administration] = administration;
        int rules = 0;
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            SeedRandom(seed);
            TCPOps ops;
            rules += ops.CPOperations() == CmdRule;
        }
        EXPECT_EQ(rules, administration == 9 ? 20 : 0) << administration;
    }
}

// A Hard defender pays for a defence where the area is worth it and the
// attack could take it, and spares its gold where the attack cannot.
TEST_F(ComputerLevels, HardDefendsByWhatIsAtStake) {
    struct Case {
        const char* what;
        int16_t forts, armies;
        uint8_t court;
        short rating;
        bool pays;
    };
    const Case cases[] = {
        {"the court, one fort, a strong attack", 1, 0, 1, 7, true},
        {"three forts: the attack cannot take it", 3, 0, 0, 7, false},
        {"a hopeless attack", 1, 0, 0, -1, false},
    };
    for (const Case& c : cases) {
        Areas[4].Forts = c.forts, Areas[4].Armies = c.armies, Areas[4].Court = c.court;
        const short x = CpDefenceByStake(CombatConquest, 4, c.rating, 2, 10, false);
        EXPECT_EQ(x >= 1 && x <= 3, c.pays) << c.what << ": " << x;
    }
}

// The same position, many seeds: a Conqueror attacks more often than the
// balanced player, a Builder builds more and attacks less.
TEST_F(ComputerLevels, APersonalityChangesTheMixOfEndeavours) {
    Round = 1;
    auto mix = [](CpuPersonality personality) {
        std::map<short, int> codes;
        SetCpuStyle(1, {CpuLevel::Standard, personality});
        for (uint32_t seed = 1; seed <= 30; ++seed) {
            SeedRandom(seed);
            TCPOps ops;
            ++codes[ops.CPOperations()];
        }
        return codes;
    };
    auto balanced = mix(CpuPersonality::Balanced);
    auto conqueror = mix(CpuPersonality::Conqueror);
    auto builder = mix(CpuPersonality::Builder);
    EXPECT_GT(conqueror[CmdMove], balanced[CmdMove]);
    EXPECT_GT(builder[CmdFort], conqueror[CmdFort]);
    EXPECT_LT(builder[CmdMove], conqueror[CmdMove]);
}

// The byte each empire record keeps unused holds its style: 0 for the
// standard play, so an old save (any other byte too) resumes at Standard;
// a save with styles reads back with them, is valid for the reader and
// differs from the standard save in those bytes alone.
using SavedStyles = scenfile::ScenFileTest;
TEST_F(SavedStyles, ASavedGameKeepsItsStyles) {
    ResetCpuStyles();
    ResumedGame = 1;
    ScenEdFlag = 0;
    ASSERT_EQ(ReadInto(Write("old.TL", savedGame)), ScenReadOk);
    TakeCpuStylesFromRecords();
    EXPECT_TRUE(AllCpuStylesStandard()) << "an old save";
    SavedFN = Path("standard.TL");
    ASSERT_EQ(SaveGame(), SaveOk);
    EXPECT_EQ(Contents(SavedFN), savedGame) << "the standard play saves as before";

    const CpuStyle style{CpuLevel::Expert, CpuPersonality::Zealot};
    SetCpuStyle(2, style);
    SavedFN = Path("styled.TL");
    ASSERT_EQ(SaveGame(), SaveOk);
    const QByteArray styled = Contents(SavedFN);
    ASSERT_EQ(styled.size(), savedGame.size());
    const int reserved2 = scenfile::EmpireField(2, offsetof(EmpireRecord, Reserved));
    for (int i = 0; i < styled.size(); ++i)
        if (i != reserved2) {
            EXPECT_EQ(styled[i], savedGame[i]) << "byte " << i;
        }
    EXPECT_EQ(uint8_t(styled[reserved2]), CpuStyleByte(style));

    ResetCpuStyles();
    ASSERT_EQ(ReadInto(SavedFN), ScenReadOk) << "the reader takes it";
    TakeCpuStylesFromRecords();
    EXPECT_EQ(GetCpuStyle(2), style);
    EXPECT_EQ(GetCpuStyle(1), CpuStyle{});

    for (const uint8_t old : {0x00, 0x01, 0x7F, 0x82, 0xFF}) {  // no style: Standard + Balanced
        Empires[2].Reserved = old;
        TakeCpuStylesFromRecords();
        EXPECT_EQ(GetCpuStyle(2), CpuStyle{}) << int(old);
    }
    ResetCpuStyles();
}

}  // namespace
