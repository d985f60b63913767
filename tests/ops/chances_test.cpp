/** @file chances_test.cpp The chances a person's gold requester shows equal the frequencies the rules' own rolls give,
 * and with "Show chances" off the requester is drawn as ever. */
#include "ops/chances.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/playersettings.h"
#include "ops/build.h"
#include "ops/combat.h"
#include "ops/dip.h"
#include "ops/rule.h"
#include "ops/trade.h"
#include "state/areadef.h"
#include "state/route.h"
#include "support/newgame.h"
#include "support/requesters.h"
#include "support/screenshot.h"
#include "turn_fixture.h"
#include "ui/areawn.h"
#include "ui/cmdmenu.h"
#include "ui/mapwn.h"
#include "ui/platform/random.h"

namespace {

constexpr short Testland = 1, Otherland = 2;
constexpr int Runs = 2000;

// Testland holds areas 1 (its court) and 3; Otherland area 4 beside 3 and
// its court 6.
class Chances : public TurnFixture {
protected:
    void SetUp() override {
        TurnFixture::SetUp();
        ClearScriptedRandom();
        for (int a = 1; a <= 6; ++a) {
            SetFieldText(Areas[a].Name, "Somewhere");
            Areas[a].NormSS = 1;
            Areas[a].CurSS = 1;
        }
        Areas[3].Owner = Testland;
        Areas[4].Owner = Otherland, Areas[6].Owner = Otherland, Areas[6].Court = 1;
        LinkAreas(1, 3), LinkAreas(3, 4), LinkAreas(4, 6);
        for (short e : {Testland, Otherland}) Empires[e].Statures[Military] = 3;
        Empires[Otherland].CourtArea = 6;
        SetRouteCost(Testland);
        SetRouteCost(Otherland);
    }
    void TearDown() override {
        SetChancesWanted(false);
        TurnFixture::TearDown();
    }
    // The share of seeded runs in which `run` reports a success.
    static double Frequency(const std::function<bool()>& run) {
        SeedRandom(5);
        int wins = 0;
        for (int i = 0; i < Runs; ++i) wins += run() ? 1 : 0;
        return double(wins) / Runs;
    }
    // Four standard errors, and the rounding of a shown per cent.
    static void ExpectNear(double shown, double frequency, const char* what) {
        const double margin = 4 * std::sqrt(std::max(shown * (1 - shown), 0.01) / Runs) + 0.005;
        EXPECT_NEAR(shown, frequency, margin) << what;
    }
};

// Rule and build, each at a few ratings and extra gold, in and out of
// unrest: the command's chance against ResolveRule and ResolveBuild.
TEST_F(Chances, RuleAndBuildMatchTheirResolution) {
    MapWn->OpenBaseAWn(3);
    struct Case {
        const char* what;
        bool rule;
        short rating, gold;
        uint8_t unrest;
    };
    const Case cases[] = {
        {"rule at 2 with 1 gold", true, 2, 1, 0},
        {"rule in unrest at 1", true, 1, 0, 1},
        {"rule at -1 with 3 gold", true, -1, 3, 0},
        {"fort at 0 with 2 gold", false, 0, 2, 0},
        {"fort at -2", false, -2, 0, 0},
    };
    for (const Case& c : cases) {
        AreaRecord& a = Areas[3];
        a.CurSS = 1, a.Unrest = c.unrest, a.Forts = 0;
        TOpCmd* cmd = c.rule ? static_cast<TOpCmd*>(new TRuleCmd()) : new TBuildCmds(CmdFort);
        cmd->BaseArea = 3;
        cmd->Rating = c.rating;
        const double shown = cmd->SuccessChance(c.gold);
        DeleteOpCmd(OpCmd);
        MapWn->OpenBaseAWn(3);
        const short rating = short(c.rating + c.gold);
        const double frequency = Frequency([&] {
            a.CurSS = 1, a.Unrest = c.unrest, a.Forts = 0;
            if (c.rule) {
                ResolveRule(0, 3, rating);  // a minor power's: no rebellion to reset
                return a.CurSS == 2 || (c.unrest && !a.Unrest);
            }
            ResolveBuild(0, 3, rating, CmdFort);
            return a.Forts == 1;
        });
        ExpectNear(shown, frequency, c.what);
    }
}

// A person's defence of Otherland's area 4 against Testland's conquest or
// raid from area 3: the chance that it holds against ResolveCombat at the
// rating the defence leaves; trade and diplomacy against their own rolls.
TEST_F(Chances, DefenceTradeAndDiplomacyMatchTheirRolls) {
    Empires[Otherland].IsComputer = 0;
    struct Case {
        const char* what;
        short kind, rating, gold;
        int16_t forts, armies, baseArmies;
    };
    const Case cases[] = {
        {"conquest of an empty area", CombatConquest, 5, 0, 0, 0, 1},
        {"conquest against a fort and an army", CombatConquest, 7, 1, 1, 1, 2},
        {"conquest against an army, no gold", CombatConquest, 9, 0, 0, 1, 1},
        {"raid", CombatRaid, 6, 2, 0, 1, 2},
    };
    for (const Case& c : cases) {
        AreaRecord& b = Areas[3];
        AreaRecord& t = Areas[4];
        const auto reset = [&] {
            b.Owner = Testland, b.Armies = c.baseArmies, b.CurSS = 1;
            t.Owner = Otherland, t.Forts = c.forts, t.Armies = c.armies, t.CurSS = 1, t.Claims = t.Ties = 0;
            t.MinorOwner = 0;
            Empires[Testland].Gold = 10;
            Empires[Otherland].Gold = 10;
        };
        reset();
        const double holds = DefenceChance(c.kind, 4, 3, c.rating, c.gold);
        const short left = short(c.rating - (Empires[Otherland].Statures[Military] + c.gold));
        const double frequency = Frequency([&] {
            reset();
            MapWn->OpenBaseAWn(3);
            MapWn->OpenTargetAWn(4);
            ResolveCombat(c.kind, 3, 4, left);
            return c.kind == CombatRaid ? Empires[Testland].Gold == 10 : t.Owner == Otherland;
        });
        ExpectNear(holds, frequency, c.what);
    }
    for (const short rating : {0, 2, 5}) {
        const double gain = ChanceOfRoll([&](int x) { return TradeOutcome(rating, x - 1) > 0; });
        ExpectNear(gain, Frequency([&] { return TradeOutcome(rating, RandomN(100)) > 0; }), "trade");
        const double effect = ChanceOfRoll([&](int x) { return DipHasEffect(rating, x); });
        ExpectNear(effect, Frequency([&] { return DipHasEffect(rating, Random1N(100)); }), "diplomacy");
    }
}

// A person's rule (this fixture's map has no shapes to click: the command is
// handed the area as the map's hit test would): with the setting on, each
// answer's chance is in a line above the buttons and on their tips; off, the
// requester is drawn as ever.
TEST_F(Chances, ShownOnThePersonsRequesterOnlyWhenAskedFor) {
    Areas[3].CurSS = 0;
    QImage plain;
    for (const bool on : {false, true}) {
        SetChancesWanted(on);
        CreateMainMenu(1);
        const TRect rule = MainMenu->BoxRect(1);
        Click(MainMenu, QPoint((rule.left + rule.right) / 2, (rule.top + rule.bottom) / 2));
        ASSERT_TRUE(OpCmd);
        OpCmd->HandleAreaSelection(3);
        ASSERT_TRUE(BaseAWn);
        ASSERT_EQ(BaseAWn->ReqKind, ReqKindGold);
        const QImage strip = BaseAWn->WinImage.copy(0, AWnReqTop, AreaPicWidth, AWnReqBottom - AWnReqTop);
        const QString tip = BaseAWn->ToolTipAt(ReqAnswerPoint(BaseAWn, 1));
        if (!on) {
            plain = strip;
            EXPECT_FALSE(tip.contains("chance"));
            EXPECT_EQ(BaseAWn->ReqChance[1], -1);
        } else {
            EXPECT_NE(strip, plain) << "the line of chances";
            const int percent = ChancePercent(OpCmd->SuccessChance(1));
            EXPECT_EQ(BaseAWn->ReqChance[1], percent);
            EXPECT_TRUE(tip.contains(QString("%1%").arg(percent))) << tip.toStdString();
            SaveZoomedScreenshot(BaseAWn, BaseAWn->rect(), 3, "chances_rule_requester");
        }
        DeleteOpCmd(OpCmd);
        DestroyMainMenu();
    }
}

}  // namespace
