/** @file minpowop_test.cpp A minor power's operation: the priority list with its skips, the conquest's choice by half
 * ratings, raid targets, and the person who defends. */
#include "minor/minpowop.h"

#include <gtest/gtest.h>

#include <QBasicTimer>
#include <functional>
#include <string>

#include "../ops/turn_fixture.h"
#include "app/gamewin.h"
#include "minor/minpower.h"
#include "ops/armymtnc.h"
#include "ops/combat.h"
#include "state/areadef.h"
#include "state/route.h"
#include "state/sanity.h"
#include "support/newgame.h"
#include "support/requesters.h"
#include "support/screenshot.h"
#include "ui/areawn.h"
#include "ui/mapwn.h"
#include "ui/platform/deferred.h"
#include "ui/platform/loops.h"
#include "ui/platform/messages.h"
#include "ui/platform/random.h"

namespace {

constexpr int R100(int roll) { return RandFor(100, roll - 1); }
constexpr int Pct(int roll) { return RandFor(100, roll); }  // a roll 0..99
constexpr int16_t Lang = 31, RelatedLang = 32, ForeignLang = 51;
constexpr short M = 1;  // the minor power

// Minor power 1 holds its seat in area 3; areas 4 and 5 lie beside it.
class MinorOps : public TurnFixture {
protected:
    void SetUp() override {
        TurnFixture::SetUp();
        ClearScriptedRandom();
        const char* names[] = {"Gascony", "Delta", "Epsilon", "Zeta"};
        for (int a = 3; a <= 6; ++a) {
            SetFieldText(Areas[a].Name, names[a - 3]);
            Areas[a].Language = Lang;
            Areas[a].NormSS = 1;
        }
        LinkAreas(3, 4), LinkAreas(3, 5);
        CalcRCTable();
        MinorPower[M].Type = MPNormal;
        MinorPower[M].HomeArea = 3;
        MinorPower[M].Statures[Military] = 5;
        MinorPower[M].Statures[Administration] = 3;
        Areas[3].MinorOwner = M;
        Areas[3].Armies = 2;
        NumMinors = 1;
    }
    void TearDown() override {
        ClearScriptedRandom();
        DeallocRCTable();
        TurnFixture::TearDown();
    }
    static std::string Faults() {
        std::string all;
        for (const std::string& f : CheckInvariants()) all += f + "\n";
        return all;
    }
};

// A raider rules its seat when the 75 % step is taken; skipped, the army
// step finds nothing to do and the raid nothing to raid, each chance step
// drawing its own roll, until the next rule is taken.
TEST_F(MinorOps, ThePriorityListWithItsSkips) {
    MinorPower[M].Type = MPRaider;
    Areas[4].Owner = 1;  // Testland's: a raid on it would be among its own kind
    Areas[5].Owner = 1;
    struct Case {
        const char* what;
        std::initializer_list<int> rolls;
        int16_t curSS;
    };
    const Case cases[] = {
        // MinSS, the 75 % of Rule(3), worth ruling, the rule's roll.
        {"Rule(3) taken", {Pct(0), Pct(74), RandFor(2, 0), R100(1)}, 1},
        // MinSS, Rule(3) skipped, Army(2) has nothing, Raid(2) taken but finds
        // nothing, Rule(2) taken: worth ruling, the rule's roll.
        {"Rule(3) skipped", {Pct(0), Pct(75), Pct(0), Pct(0), RandFor(2, 0), R100(1)}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Areas[3].CurSS = 0;
        TMPOps ops(M);
        ScriptRandom(c.rolls);
        ops.MinorPowerOperations();
        EXPECT_EQ(ScriptedRandomLeft(), 0) << "every roll drawn in its place";
        EXPECT_EQ(int(Areas[3].CurSS), c.curSS);
        ClearScriptedRandom();
    }
    // The Mongols never rule, build or raise armies: only the chance rolls go.
    MinorPower[M].Type = MPMongols;
    Areas[3].CurSS = 0;
    TMPOps mongols(M);
    mongols.MinSS = 0;
    EXPECT_FALSE(mongols.Rule(0));
    EXPECT_FALSE(mongols.Fort());
    EXPECT_FALSE(mongols.Army(3));
    EXPECT_EQ(int(Areas[3].CurSS), 0);
}

// Conquest compares half ratings: 5 and 4 are equal halves, and a roll below
// 50 lets the later target replace the earlier one.
TEST_F(MinorOps, ConquestChoosesByHalfRatingsWithATieRoll) {
    for (int tie : {49, 50}) {
        SCOPED_TRACE(tie);
        for (short a : {4, 5}) Areas[a].Owner = 0, Areas[a].MinorOwner = 0, Areas[a].Armies = 0, Areas[a].Forts = 0;
        Areas[3].Armies = 2;
        // Area 4 rates 5 + 2 - 1 = 6 and area 5 rates 7: both halves are 3.
        Areas[4].CurSS = 1, Areas[5].CurSS = 0;
        TMPOps ops(M);
        ops.MinSS = -3;
        ScriptRandom({Pct(tie), R100(1), R100(1), R100(100), R100(100), Pct(0)});
        ASSERT_TRUE(ops.Conq(0, 0));
        const short taken = tie < 50 ? 5 : 4, left = tie < 50 ? 4 : 5;
        EXPECT_EQ(int(Areas[taken].MinorOwner), M);
        EXPECT_EQ(int(Areas[left].MinorOwner), 0);
        EXPECT_EQ(ops.Rating, taken == 5 ? 7 : 6) << "the full rating is kept";
        EXPECT_EQ(ScriptedRandomLeft(), 0);
        EXPECT_EQ(Faults(), "");
        ClearScriptedRandom();
        Areas[taken].MinorOwner = 0;
        FlushDeferredDeletes();
    }
}

// Which areas a raid may strike: not its own, not at -3, not of its own
// kind (neither faith nor tongue foreign, one of them the same); the Mongols
// strike anything but their own.
TEST_F(MinorOps, RaidTargets) {
    struct Case {
        const char* what;
        int16_t type, religion, language, curSS;
        bool raids;
    };
    const Case cases[] = {
        {"its own kind", MPNormal, Catholic, Lang, 1, false},
        {"its faith, a related tongue", MPNormal, Catholic, RelatedLang, 1, false},
        {"a related faith, a foreign tongue", MPNormal, Orthodox, ForeignLang, 1, true},
        {"a foreign faith, its tongue", MPNormal, Islamic, Lang, 1, true},
        {"a related faith and tongue", MPNormal, Orthodox, RelatedLang, 1, true},
        {"at -3", MPNormal, Islamic, ForeignLang, -3, false},
        {"the Mongols, its own kind", MPMongols, Catholic, Lang, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MinorPower[M].Type = c.type;
        Areas[3].Armies = 2;
        AreaRecord& t = Areas[4];
        t.Owner = 0, t.MinorOwner = 0, t.Religion = c.religion, t.Language = c.language, t.CurSS = c.curSS;
        Areas[5].MinorOwner = M;  // its own, never a target
        TMPOps ops(M);
        EXPECT_EQ(ops.Raid(-20), c.raids);
        Areas[5].MinorOwner = 0;
        FlushDeferredDeletes();
    }
}

// A minor power attacks a person's area at the start of a round: the
// person answers through the target window's gold requester.
TEST_F(MinorOps, APersonDefendsAgainstAMinorPower) {
    ActiveEmp = 0;  // the minor powers' phase
    CmdsAreValid = 0;
    Empires[1].Gold = 10;
    Empires[1].Statures[Military] = 2;
    Areas[4].Owner = 1, Areas[4].Armies = 1, Areas[4].CourtCost = 0;
    Areas[5].Owner = 0, Areas[5].CurSS = 3, Areas[5].Forts = 3, Areas[5].Armies = 3;
    bool asked = false;
    CapturedWaitAnswers person([&](QWidget* window) {
        asked = window == TargetAWn && TargetAWn->ReqKind == ReqKindGold;
        PressReqAnswer(TargetAWn, 2);
    });
    TMPOps ops(M);
    ops.MinSS = -3;
    ScriptRandom({R100(100), R100(100), R100(100), R100(100)});
    ASSERT_TRUE(ops.Conq(0, 0));
    EXPECT_TRUE(asked);
    EXPECT_EQ(person.Waits(), 1);
    EXPECT_EQ(int(Empires[1].Gold), 10 - 2 - 2) << "two extra on the basic two";
    EXPECT_EQ(Faults(), "");
    FlushDeferredDeletes();
}

// On the map of 1100: a minor power born beside two empires' areas conquers
// and raids, shown in both area windows, and each defender answers.
struct MinorPowersOf1100 : NewGameOf1100 {
    MinorPowersOf1100() : NewGameOf1100(2, 5) {}
    void SetUp() override {
        NewGameOf1100::SetUp();
        PutProgramOnScreen();
    }
};

TEST_F(MinorPowersOf1100, ConquestAndRaidInTheAreaWindows) {
    bool played = false;
    QStringList asked;
    PlayRound([&] {
        if (played || Empires[ActiveEmp].IsComputer) {
            PostGameMessage(GameWin, MsgEndOfTurn);
            return;
        }
        played = true;
        if (MtncCmd) MtncCmd->EndMtncCmd();
        // A free area beside two areas of empires, within reach of their courts.
        short seat = 0;
        for (short a = 1; a <= NumAreas && !seat; ++a) {
            const AreaRecord& r = Areas[a];
            if (r.Owner || r.MinorOwner || r.MaskRect[0] < 150) continue;
            int owned = 0;
            for (int k = 0; k < MaxLinks && r.Links[k]; ++k) {
                const AreaRecord& n = Areas[r.Links[k]];
                owned += n.Owner != 0 && n.CourtCost <= 2;
            }
            if (owned >= 2) seat = a;
        }
        ASSERT_NE(seat, 0);
        // Its neighbours' owners defend by hand, with gold and an army there.
        std::vector<short> computers;
        for (int k = 0; k < MaxLinks && Areas[seat].Links[k]; ++k) {
            AreaRecord& n = Areas[Areas[seat].Links[k]];
            if (!n.Owner) continue;
            if (Empires[n.Owner].IsComputer) computers.push_back(short{n.Owner});
            Empires[n.Owner].IsComputer = 0;
            Empires[n.Owner].Gold = 20;
            n.Armies = std::max<int16_t>(int16_t{n.Armies}, 1);
        }
        if (CountMinors() == MaxMinors) DeleteMP(MaxMinors);  // room for one more
        Areas[seat].MPType = MPNormal;
        IntroMP(seat);
        const short m = Areas[seat].MinorOwner;
        ASSERT_GT(m, 0);
        Areas[seat].Armies = 3;
        for (const char* shot : {"minor_conquest_area_windows", "minor_raid_area_windows"}) {
            CapturedWaitAnswers person([&, shot](QWidget*) {
                asked << shot;
                SaveScreenshot(GameWin, shot);
                PressReqAnswer(TargetAWn, 1);
            });
            TMPOps ops(m);
            ops.MinSS = -3;
            const bool raid = std::string(shot) == "minor_raid_area_windows";
            EXPECT_TRUE(raid ? ops.Raid(-30) : ops.Conq(-30, 0)) << shot;
            Areas[seat].Armies = 3;
            FlushDeferredDeletes();
        }
        for (short e : computers) Empires[e].IsComputer = 255;
        for (const std::string& fault : CheckInvariants(StatureZero::Rolled)) ADD_FAILURE() << fault;
        PostGameMessage(GameWin, MsgEndOfTurn);
    });
    EXPECT_TRUE(played);
    EXPECT_EQ(asked, (QStringList{"minor_conquest_area_windows", "minor_raid_area_windows"}));
}

}  // namespace
