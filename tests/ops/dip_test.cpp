/** @file dip_test.cpp Diplomacy: its rating with area 47, the takeover roll, the checks in their order, each outcome
 * of the two rolls, and a takeover contested in a parley. */
#include "ops/dip.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <functional>
#include <vector>

#include "app/gamewin.h"
#include "app/tlcolors.h"
#include "events/vote.h"
#include "support/input.h"
#include "support/requesters.h"
#include "support/screenshot.h"
#include "support/timedmessages.h"
#include "turn_fixture.h"
#include "ui/areawn.h"
#include "ui/mapwn.h"
#include "ui/platform/deferred.h"
#include "ui/platform/random.h"

namespace {

constexpr int R100(int roll) { return RandFor(100, roll - 1); }
constexpr uint16_t Bit(int e) { return static_cast<uint16_t>(1u << e); }
constexpr uint16_t Bits(int a, int b) { return static_cast<uint16_t>(Bit(a) | Bit(b)); }

// These tests are about the rules' outcomes: they hand the command its areas
// (the fixture's map has no shapes to press on) and most answers directly. A
// person's presses are in person_answers_test.cpp.
// The turn fixture's empire 1, Catholic of language 20 with diplomatic
// stature 3, holds its court in area 1 (social state 2). Area 5 is neutral,
// Catholic and of language 20: a rating of 3 + 2 - 3 = 2. Empire 2 (stature
// 1) owns area 6, of the same kind.
class Diplomacy : public TurnFixture {
protected:
    void SetUp() override {
        TurnFixture::SetUp();
        NumPlayers = 2;
        TurnOrder[1] = 1;
        TurnOrder[2] = 2;
        EmpireRecord& e = Empires[1];
        e.Statures[Diplomatic] = 3;
        e.Religion = Catholic;
        e.Language = 20;
        Empires[2].Statures[Diplomatic] = 1;
        Empires[2].Religion = Catholic;
        Empires[2].Language = 20;
        SetFieldText(Empires[2].ShortName, "Secunda");
        for (int a = 1; a <= MaxAreas; ++a) {
            Areas[a].Religion = Catholic;
            Areas[a].Language = 20;
        }
        Areas[1].CurSS = 2;
        Areas[6].Owner = 2;
    }
    void TearDown() override {
        ClearScriptedRandom();
        TurnOrder[1] = TurnOrder[2] = 0;
        TurnFixture::TearDown();
    }
    // Diplomacy on `area` with the gold requester answered `gold`.
    static void DipOn(short area, short gold = 0) {
        if (!OpCmd) new TDipCmd();
        ASSERT_NE(OpCmd, nullptr);
        OpCmd->HandleAreaSelection(area);
        ASSERT_NE(BaseAWn, nullptr);
        ASSERT_EQ(BaseAWn->ReqKind, ReqKindGold) << TargetAWn->ShownMsg.toStdString();
        OpCmd->HandleAreaRequester(gold);
    }
    static std::string TargetText() { return TargetAWn ? TargetAWn->ShownMsg.toStdString() : "(no target window)"; }
};

// Stature and the court's social state, less the target's social state,
// religious and language difference and the resistance of its holder: an
// empire's or minor power's diplomatic stature, else 3, and 5 in area 47.
TEST_F(Diplomacy, RatingAndTheResistanceOfArea47) {
    MinorPower[1].Statures[Diplomatic] = 2;
    struct Case {
        const char* what;
        short target;
        std::function<void()> set;
        short rating;
    };
    const Case cases[] = {
        {"neutral", 5, [] {}, 2},
        {"area 47 when neutral", 47, [] {}, 0},
        {"area 47 held by a minor power", 47, [] { Areas[47].MinorOwner = 1; }, 3},
        {"another empire's", 6, [] {}, 4},
        {"its own, nothing resists", 4, [] { Areas[4].Owner = 1; }, 5},
        {"with its tie", 5, [] { Areas[5].Ties = Bit(1); }, 4},
        {"excommunicated", 5, [] { Empires[1].Excommunicated = 1; }, 0},
        {"social state and religion", 5,
         [] {
             Areas[5].CurSS = 2;
             Areas[5].Religion = Orthodox;
         },
         -1},
        {"a foreign language", 5, [] { Areas[5].Language = 81; }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AreaRecord a4 = Areas[4], a5 = Areas[5], a47 = Areas[47];
        c.set();
        EXPECT_EQ(CalcDipEff(1, 1, c.target), c.rating);
        Areas[4] = a4;
        Areas[5] = a5;
        Areas[47] = a47;
        Empires[1].Excommunicated = 0;
    }
}

// The second roll takes over only at rating 5 or more, with fewer than two
// armies, for roll <= rating + 12, and never the empire's own area or, when
// excommunicated, an area of its own or a close religion.
TEST_F(Diplomacy, TheTakeoverRoll) {
    struct Case {
        const char* what;
        short area, rating;
        int roll;
        std::function<void()> set;
        bool takes;
    };
    const Case cases[] = {
        {"rating 4, the best roll", 5, 4, 1, [] {}, false},
        {"rating 5", 5, 5, 17, [] {}, true},
        {"rating 8 needs 20", 5, 8, 20, [] {}, true},
        {"rating 8, 21", 5, 8, 21, [] {}, false},
        {"its own area", 1, 8, 1, [] {}, false},
        {"2 armies", 5, 8, 1, [] { Areas[5].Armies = 2; }, false},
        {"1 army", 6, 8, 1, [] { Areas[6].Armies = 1; }, true},
        {"excommunicated, a close religion", 5, 8, 1,
         [] {
             Empires[1].Excommunicated = 1;
             Areas[5].Religion = Orthodox;
         },
         false},
        {"excommunicated, a foreign religion", 5, 8, 1,
         [] {
             Empires[1].Excommunicated = 1;
             Areas[5].Religion = Islamic;
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.set();
        EXPECT_EQ(DipTakesOver(1, c.area, c.rating, c.roll), c.takes);
        Areas[5].Armies = Areas[6].Armies = 0;
        Areas[5].Religion = Catholic;
        Empires[1].Excommunicated = 0;
    }
}

// The base window's checks come first, then the target's in their order.
TEST_F(Diplomacy, ChecksInTheirOrder) {
    MinorPower[1].Type = 4;
    struct Case {
        const char* what;
        std::function<void()> set;
        const char* base;    // refusal in the base window
        const char* target;  // refusal in the target window
    };
    const Case cases[] = {
        {"no operations",
         [] {
             Empires[1].Operations = 0;
             Empires[1].Gold = 0;
             Areas[5].Court = 1;
         },
         "No Operations", ""},
        {"no gold",
         [] {
             Empires[1].Gold = 0;
             Areas[5].Court = 1;
         },
         "Insufficient Gold", ""},
        {"a court",
         [] {
             Areas[5].Court = 1;
             Areas[5].MinorOwner = 1;
         },
         "", "Court Area"},
        {"Mongols",
         [] {
             Areas[5].MinorOwner = 1;
             Areas[5].Owner = 1;
             Areas[5].Ties = Bit(1);
         },
         "", "Mongol Area"},
        {"own area with a tie",
         [] {
             Areas[5].Owner = 1;
             Areas[5].Ties = Bit(1);
             Areas[5].Armies = 2;
         },
         "", "Have Tie/Claim"},
        {"a tie and 2 armies",
         [] {
             Areas[5].Ties = Bit(1);
             Areas[5].Armies = 2;
             Empires[1].Excommunicated = 1;
         },
         "", "Has 2 Armies"},
        {"a tie, excommunicated, close religion",
         [] {
             Areas[5].Ties = Bit(1);
             Empires[1].Excommunicated = 1;
             Areas[5].Religion = Protestant;
         },
         "", "Can't succeed"},
        {"excommunicated without a tie", [] { Empires[1].Excommunicated = 1; }, "", "Diplomacy Target"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AreaRecord a5 = Areas[5];
        const EmpireRecord e1 = Empires[1];
        c.set();
        new TDipCmd();
        ASSERT_NE(BaseAWn, nullptr);
        EXPECT_EQ(BaseAWn->Area, 1) << "the court";
        OpCmd->HandleAreaSelection(5);
        ASSERT_NE(TargetAWn, nullptr);
        EXPECT_EQ(TargetAWn->Area, 5);
        if (*c.base) {
            EXPECT_EQ(BaseAWn->ShownMsg.toStdString(), c.base);
        }
        EXPECT_EQ(TargetAWn->ShownMsg.toStdString(), c.target);
        const bool offered = !*c.base && std::string(c.target) == "Diplomacy Target";
        EXPECT_EQ(BaseAWn->ReqKind == ReqKindGold, offered);
        DeleteOpCmd(OpCmd);
        FlushDeferredDeletes();
        Areas[5] = a5;
        Empires[1] = e1;
    }
}

// Each outcome of the two rolls: what the target window says, the tie or
// claim gained, the area taken, and what every attempt costs.
TEST_F(Diplomacy, OutcomesOfTheTwoRolls) {
    struct Case {
        const char* what;
        short area;
        std::function<void()> set;
        std::vector<int> rolls;
        std::string text;
        uint16_t ties, claims;
        int16_t owner;
        int16_t ownerRating;  // empire 2's rating of empire 1 afterwards
    };
    const Case cases[] = {
        {"the first roll fails", 6, [] {}, {R100(61)}, "Unsuccessful", 0, 0, 2, -1},
        {"a negative rating fails",
         6,
         [] {
             Areas[6].CurSS = 3;
             Areas[1].CurSS = -3;
         },
         {R100(1)},
         "Unsuccessful",
         0,
         0,
         2,
         -1},
        {"a tie", 6, [] {}, {R100(60), R100(1)}, "Diplomatic Tie", Bit(1), 0, 2, -1},
        {"a tie held already", 6, [] { Areas[6].Ties = Bit(1); }, {R100(1), R100(100)}, "No Effect", Bit(1), 0, 2, -1},
        {"own area without ties", 4, [] { Areas[4].Owner = 1; }, {R100(1), R100(1)}, "Claimed!", Bit(1), Bit(1), 1, 0},
        {"own area with another's tie",
         4,
         [] {
             Areas[4].Owner = 1;
             Areas[4].Ties = Bit(2);
         },
         {R100(1), R100(1)},
         "Diplomatic Tie",
         Bits(1, 2),
         0,
         1,
         0},
        {"own area of a foreign religion",
         4,
         [] {
             Areas[4].Owner = 1;
             Areas[4].Religion = Islamic;
         },
         {R100(1), R100(1)},
         "Diplomatic Tie",
         Bit(1),
         0,
         1,
         0},
        {"a neutral area taken",
         5,
         [] {
             Areas[1].CurSS = 3;
             Empires[1].Statures[Diplomatic] = 5;
             Areas[5].Armies = 1;
         },
         {R100(1), R100(17)},
         "Conquered!",
         0,
         0,
         1,
         0},
        {"rating 5, the second roll too high",
         5,
         [] {
             Areas[1].CurSS = 3;
             Empires[1].Statures[Diplomatic] = 5;
         },
         {R100(1), R100(18)},
         "Diplomatic Tie",
         Bit(1),
         0,
         0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AreaRecord a1 = Areas[1], a4 = Areas[4], a5 = Areas[5], a6 = Areas[6];
        const EmpireRecord e1 = Empires[1];
        Empires[2].EnemyRating[1] = 0;
        c.set();
        for (int roll : c.rolls) ScriptRandom({roll});
        DipOn(c.area);
        EXPECT_EQ(ScriptedRandomLeft(), 0);
        EXPECT_EQ(TargetText(), c.text);
        EXPECT_EQ(int(Areas[c.area].Ties), c.ties);
        EXPECT_EQ(int(Areas[c.area].Claims), c.claims);
        EXPECT_EQ(int(Areas[c.area].Owner), c.owner);
        EXPECT_EQ(int(Empires[2].EnemyRating[1]), c.ownerRating);
        EXPECT_EQ(int(Empires[1].EnemyRating[1]), 0) << "never its rating of itself";
        EXPECT_EQ(int(Empires[1].Gold), 9) << "the cost of 1";
        EXPECT_EQ(int(Empires[1].Operations), 2);
        ASSERT_NE(OpCmd, nullptr) << "the command stays current";
        EXPECT_EQ(OpCmd->TargetArea, 0);
        DeleteOpCmd(OpCmd);
        FlushDeferredDeletes();
        ClearScriptedRandom();
        Areas[1] = a1;
        Areas[4] = a4;
        Areas[5] = a5;
        Areas[6] = a6;
        Empires[1] = e1;
    }
}

// Empire 2 claims area 6 and may contest: a parley (empire 1 votes by hand,
// empire 2 against) decides, and an owner who will not accept an upheld
// decision is excommunicated while empire 1 gets the claim instead.
TEST_F(Diplomacy, AContestedTakeoverGoesToAParley) {
    Areas[1].CurSS = 3;
    Empires[1].Statures[Diplomatic] = 9;  // rating 9 + 3 less the owner's stature, 3 more with the gold
    Areas[6].Ties = Bit(2);
    Areas[6].Claims = Bit(2);
    TimedMessages timed;
    int parleys = 0;
    SetModalHook([&](QDialog& d) {
        auto* vote = qobject_cast<TVoteDlg*>(&d);
        if (!vote) {
            boxes.push_back(d.windowTitle() + ": " + MessageBoxText(d));
            PressAnswer(d, IDNO);
            return;
        }
        ++parleys;
        for (int i = 0; i < 1000 && vote->isVisible(); ++i) {
            QCoreApplication::processEvents();
            if (vote->AwaitsPerson()) {
                SaveScreenshot(GameWin, "dip_contested_vote", vote);
                ::Click(vote->YesButton());
            }
            if (vote->Finished) ::Click(vote->NoButton());
        }
    });
    struct Case {
        const char* what;
        int16_t ownerStature;  // 9 carries the parley against empire 1
        uint8_t ownerIsComputer;
        std::vector<int> rolls;
        std::string text;
        int16_t owner;
        uint16_t ties, claims;
        uint8_t excommunicated;
        int16_t ownerRating;
    };
    const Case cases[] = {
        // The owner's rating of empire 1: -1 for the attempt, -2 for its vote
        // in the parley, -2 more when the decision goes against the owner.
        {"not upheld: a tie", 9, 255, {R100(1), R100(1)}, "Successful Tie", 2, Bits(1, 2), Bit(2), 0, -3},
        {"upheld, accepted", 1, 255, {R100(1), R100(1), RandFor(100, 15)}, "Conquered!", 1, Bit(2), Bit(2), 0, 0},
        {"upheld, refused",
         1,
         255,
         {R100(1), R100(1), RandFor(100, 14)},
         "Successful Claim",
         2,
         Bits(1, 2),
         Bits(1, 2),
         1,
         -5},
        {"upheld, refused by a person", 1, 0, {R100(1), R100(1)}, "Successful Claim", 2, Bits(1, 2), Bits(1, 2), 1, -5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AreaRecord a6 = Areas[6];
        const EmpireRecord e1 = Empires[1], e2 = Empires[2];
        Empires[2].Statures[Diplomatic] = c.ownerStature;
        Empires[2].IsComputer = c.ownerIsComputer;
        Empires[2].EnemyRating[1] = 0;
        for (int roll : c.rolls) ScriptRandom({roll});
        parleys = 0;
        boxes.clear();
        timed.texts.clear();
        DipOn(6, 3);
        EXPECT_EQ(parleys, 1);
        EXPECT_EQ(ScriptedRandomLeft(), 0);
        EXPECT_EQ(TargetText(), c.text);
        EXPECT_EQ(int(Areas[6].Owner), c.owner);
        EXPECT_EQ(int(Areas[6].Ties), c.ties);
        EXPECT_EQ(int(Areas[6].Claims), c.claims);
        EXPECT_EQ(int(Empires[2].Excommunicated), c.excommunicated);
        if (c.owner == 2) {
            EXPECT_EQ(int(Empires[2].EnemyRating[1]), c.ownerRating);
        }
        EXPECT_EQ(timed.Shown("Did not accept decision.\nSecunda is excommunicated!"), c.excommunicated != 0);
        if (!c.ownerIsComputer) {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0], "Parley: Secunda:\nAccept Decision?");
        }
        if (c.owner == 1) SaveScreenshot(MapWn, "dip_takeover_both_windows");
        DeleteOpCmd(OpCmd);
        FlushDeferredDeletes();
        ClearScriptedRandom();
        Areas[6] = a6;
        Empires[1] = e1;
        Empires[2] = e2;
    }
}

// A click on the target window drops the target; one on the base window or
// Cancel ends the command and closes both windows.
TEST_F(Diplomacy, ClicksOnTheWindows) {
    new TDipCmd();
    OpCmd->HandleAreaSelection(5);
    ASSERT_EQ(BaseAWn->ReqKind, ReqKindGold);
    SaveScreenshot(MapWn, "dip_target_requester");
    OpCmd->HandleTWnSelection();
    FlushDeferredDeletes();
    EXPECT_EQ(TargetAWn, nullptr);
    EXPECT_EQ(OpCmd->TargetArea, 0);
    EXPECT_EQ(BaseAWn->ShownMsg, "Choose Target");
    OpCmd->HandleAreaSelection(6);
    OpCmd->HandleAreaRequester(ReqCancel);
    EXPECT_EQ(OpCmd, nullptr);
    FlushDeferredDeletes();
    EXPECT_EQ(TargetAWn, nullptr);
}

// The computer sees "Diplomacy" in the base window and answers the requester itself.
TEST_F(Diplomacy, TheComputerAnswersItself) {
    Empires[1].IsComputer = 255;
    new TDipCmd();
    EXPECT_EQ(BaseAWn->ShownMsg, "Diplomacy");
    OpCmd->HandleAreaSelection(5);
    EXPECT_EQ(BaseAWn->ReqKind, ReqKindNone);
    EXPECT_EQ(TargetAWn->ShownMsg, "Diplomacy Target");
    ScriptRandom({R100(1), R100(100)});
    OpCmd->HandleAreaRequester(0);
    EXPECT_EQ(TargetText(), "Diplomatic Tie");
    EXPECT_EQ(int(Empires[1].Operations), 2);
    Empires[1].IsComputer = 0;
}

}  // namespace
