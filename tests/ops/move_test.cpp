/** @file move_test.cpp The move command: base and target refusals in their order, costs, plain moves and the clicks. */
#include "ops/move.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <string>

#include "app/gamewin.h"
#include "app/tlutils.h"
#include "ops/combat.h"
#include "state/areadef.h"
#include "state/route.h"
#include "state/sanity.h"
#include "support/newgame.h"
#include "support/requesters.h"
#include "support/timedmessages.h"
#include "turn_fixture.h"
#include "ui/areawn.h"
#include "ui/mapwn.h"
#include "ui/platform/deferred.h"
#include "ui/platform/random.h"

namespace {

constexpr int R100(int roll) { return RandFor(100, roll - 1); }
constexpr short Testland = 1, Otherland = 2;

// These tests are about the rules' outcomes: they hand the command its areas
// (the fixture's map has no shapes to press on) and most answers directly. A
// person's presses are in person_answers_test.cpp.
// Testland holds its court in area 1 and areas 3 and 5 beside it;
// Otherland holds area 4 beside area 3 and its court in area 6. Area 7 lies
// out of reach. Links: 1-3, 1-5, 3-4, 4-6, 3-5.
class Moves : public TurnFixture {
protected:
    void SetUp() override {
        TurnFixture::SetUp();
        ClearScriptedRandom();
        for (int a = 1; a <= 7; ++a) Areas[a].NormSS = 1, Areas[a].CurSS = 1;
        SetFieldText(Areas[3].Name, "Gascony");
        SetFieldText(Areas[4].Name, "Delta");
        Areas[3].Owner = Testland, Areas[5].Owner = Testland;
        Areas[4].Owner = Otherland, Areas[6].Owner = Otherland, Areas[6].Court = 1;
        Areas[7].Owner = Otherland;
        LinkAreas(1, 3), LinkAreas(1, 5), LinkAreas(3, 4), LinkAreas(4, 6), LinkAreas(3, 5);
        SetFieldText(Empires[Otherland].ShortName, "Otherland");
        Empires[Otherland].CourtArea = 6;
        Empires[Otherland].Gold = 0;
        Areas[3].Armies = 2;
        SetRouteCost(Testland);
        SetRouteCost(Otherland);
    }
    void TearDown() override {
        ClearScriptedRandom();
        TurnFixture::TearDown();
    }
    static TMoveCmd* Start(short kind) {
        new TMoveCmd(kind);
        return static_cast<TMoveCmd*>(OpCmd);
    }
    static void Finish() {
        DeleteOpCmd(OpCmd);
        if (BaseAWn) DeferDelete(BaseAWn);
        FlushDeferredDeletes();
    }
    static std::string ShownIn(TAreaWn* w) { return w ? w->ShownMsg.toStdString() : std::string("(no window)"); }
};

// Each case fails one check of the base while the later ones would fail too.
TEST_F(Moves, BaseRefusesInOrder) {
    struct Case {
        const char* what;
        int16_t operations, owner, courtCost, armies, gold;
        const char* shown;
        short phase;
    };
    const Case cases[] = {
        {"no operations", 0, 2, 10, 0, 0, "No Operations", 0},
        {"another's area", 3, 2, 10, 0, 0, "Not Controlled", 0},
        {"cut off", 3, 1, 3, 0, 0, "No Route", 0},
        {"no armies", 3, 1, 2, 0, 0, "No armies", 0},
        {"the base's route to its court is unaffordable", 3, 1, 2, 1, 1, "Insufficient Gold", 0},
        {"a base", 3, 1, 2, 1, 2, "Choose Target", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AreaRecord& a = Areas[3];
        a.Owner = c.owner, a.CourtCost = c.courtCost, a.Armies = c.armies;
        Empires[1].Operations = c.operations, Empires[1].Gold = c.gold;
        TMoveCmd* cmd = Start(CmdMove);
        cmd->HandleAreaSelection(3);
        EXPECT_EQ(ShownIn(BaseAWn), c.shown);
        EXPECT_EQ(cmd->Phase, c.phase);
        EXPECT_EQ(int(Empires[1].Gold), c.gold);
        Finish();
    }
}

// The target's refusals: a raid's first, before any cost; then the route
// and the gold. A conquest costs two more than the route, a raid the route
// only, a move onto an own area the route.
TEST_F(Moves, TargetRefusalsAndCosts) {
    struct Case {
        const char* what;
        short kind, target;
        int16_t targetCurSS, gold;
        const char* shown;
        short cost;
        int16_t requester;  ///< what the base window offers
    };
    const Case cases[] = {
        {"raiding one's own", CmdRaid, 5, 1, 9, "Friendly Area", 0, ReqKindNone},
        {"raiding an area at -3", CmdRaid, 4, -3, 9, "-3 Social State", 0, ReqKindNone},
        {"out of reach", CmdRaid, 7, 1, 9, "No Route", 10, ReqKindNone},
        {"a raid costs the route", CmdRaid, 4, 1, 0, "Target of Raid", 0, ReqKindGold},
        {"a conquest costs two more", CmdMove, 4, 1, 1, "Insufficient Gold", 2, ReqKindNone},
        {"a conquest", CmdMove, 4, 1, 2, "Conquest Attempt", 2, ReqKindGold},
        {"a move onto an own area", CmdMove, 5, 1, 0, "Moving armies", 0, ReqKindGold},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Areas[c.target].CurSS = c.targetCurSS;
        Empires[1].Gold = c.gold;
        TMoveCmd* cmd = Start(c.kind);
        cmd->HandleAreaSelection(3);
        ASSERT_EQ(cmd->Phase, 1);
        cmd->HandleAreaSelection(c.target);
        ASSERT_NE(TargetAWn, nullptr);
        EXPECT_EQ(TargetAWn->Area, c.target);
        EXPECT_EQ(ShownIn(TargetAWn), c.shown);
        EXPECT_EQ(cmd->Cost, c.cost);
        EXPECT_EQ(BaseAWn->ReqKind, c.requester);
        // A refused target clicked again is ignored.
        cmd->HandleAreaSelection(c.target);
        EXPECT_EQ(cmd->TargetArea, c.target);
        EXPECT_EQ(int(Empires[1].Gold), c.gold);
        Areas[c.target].CurSS = 1;
        Finish();
    }
}

// A plain move offers 1 up to what the target can still take.
TEST_F(Moves, PlainMoveOffersWhatFits) {
    struct Case {
        int16_t baseArmies, targetArmies;
        const char* shown;
        int offered;  ///< largest number offered, 0 for none
    };
    const Case cases[] = {{3, 2, "Moving armies", 1}, {2, 0, "Moving armies", 2}, {3, 0, "Moving armies", 3},
                          {1, 3, "Target at max", 0}};
    for (const Case& c : cases) {
        Areas[3].Armies = c.baseArmies, Areas[5].Armies = c.targetArmies;
        TMoveCmd* cmd = Start(CmdMove);
        cmd->HandleAreaSelection(3);
        cmd->HandleAreaSelection(5);
        EXPECT_EQ(ShownIn(TargetAWn), c.shown) << c.baseArmies << " onto " << c.targetArmies;
        if (c.offered) {
            ASSERT_EQ(BaseAWn->ReqKind, ReqKindGold);
            EXPECT_EQ(BaseAWn->ReqEnabled[0], 0) << "no moving of none";
            for (int k = 1; k <= 3; ++k) EXPECT_EQ(BaseAWn->ReqEnabled[k], k <= c.offered) << k;
        }
        Finish();
    }
}

TEST_F(Moves, MoveRatingByRouteCost) {
    struct Case {
        short cost, administration, rating;
    };
    const Case cases[] = {{0, 0, 8}, {1, 3, 7}, {1, 5, 8}, {2, 3, 2}, {2, 0, 1}, {2, 9, 5}};
    for (const Case& c : cases) EXPECT_EQ(MoveEff(c.cost, c.administration), c.rating) << c.cost << " " << c.administration;
}

// Over land the move always succeeds; by sea it may fail, and still costs the
// route and an operation. A plain move trains no stature.
TEST_F(Moves, PlainMoveResolves) {
    Areas[3].Armies = 3;
    TMoveCmd* cmd = Start(CmdMove);
    cmd->HandleAreaSelection(3);
    cmd->HandleAreaSelection(5);
    ScriptRandom({R100(100)});  // the last roll of all, at rating 8
    cmd->HandleAreaRequester(2);
    EXPECT_EQ(ScriptedRandomLeft(), 0) << "one roll, and no stature check";
    EXPECT_EQ(int(Areas[3].Armies), 1);
    EXPECT_EQ(int(Areas[5].Armies), 2);
    EXPECT_EQ(ShownIn(BaseAWn), "Armies moved: 2");
    EXPECT_EQ(ShownIn(TargetAWn), "") << "the move is over";
    EXPECT_EQ(int(Empires[1].Operations), 2);
    EXPECT_EQ(cmd->Phase, 0);
    EXPECT_EQ(cmd->TargetArea, 0);
    EXPECT_EQ(OpCmd, cmd);

    // The same base again reopens it, as the target window is still open.
    Empires[1].Statures[Administration] = 0;
    cmd->HandleAreaSelection(3);
    EXPECT_EQ(TargetAWn, nullptr);
    EXPECT_EQ(cmd->Phase, 1);
    // A sea route of cost 1: rating 4, success up to 60.
    Areas[3].Links[2] = 0;
    Areas[5].Links[1] = 0;
    Areas[3].SeaZone[0] = 1, Areas[5].SeaZone[0] = 1;
    ASSERT_EQ(BaseTargetCost(3, 5), 1);
    cmd->HandleAreaSelection(5);
    EXPECT_EQ(cmd->Rating, 4);
    ScriptRandom({R100(61)});
    Empires[1].Gold = 5;
    cmd->HandleAreaRequester(1);
    EXPECT_EQ(ShownIn(BaseAWn), "Unsuccessful");
    EXPECT_EQ(ShownIn(TargetAWn), "");
    EXPECT_EQ(int(Areas[3].Armies), 1);
    EXPECT_EQ(int(Empires[1].Gold), 4);
    EXPECT_EQ(int(Empires[1].Operations), 1);
}

// Cancel ends the command with both windows; a click on the target window
// drops only the target; a click on the base window ends the command.
TEST_F(Moves, CancelAndClicksOnTheWindows) {
    TMoveCmd* cmd = Start(CmdRaid);
    cmd->HandleAreaSelection(3);
    cmd->HandleAreaSelection(4);
    ASSERT_NE(TargetAWn, nullptr);
    cmd->HandleTWnSelection();
    EXPECT_EQ(TargetAWn, nullptr);
    EXPECT_EQ(OpCmd, cmd);
    EXPECT_EQ(cmd->Phase, 1);
    EXPECT_EQ(cmd->TargetArea, 0);
    EXPECT_EQ(ShownIn(BaseAWn), "Choose Target");

    cmd->HandleAreaSelection(4);
    cmd->HandleAreaRequester(ReqCancel);
    EXPECT_EQ(OpCmd, nullptr);
    EXPECT_EQ(TargetAWn, nullptr);
    FlushDeferredDeletes();

    cmd = Start(CmdMove);
    cmd->HandleAreaSelection(3);
    cmd->HandleAWnSelection();
    EXPECT_EQ(OpCmd, nullptr);
    FlushDeferredDeletes();
}

// A conquest of a person's area by the computer: the defender's answer is
// awaited with the command unreplaceable, and it stays so through the pause
// and the question of a court changing hands.
TEST_F(Moves, ConquestCannotBeReplacedWhileItResolves) {
    Empires[Testland].IsComputer = 255;
    Empires[Otherland].IsComputer = 0;
    Empires[Otherland].Gold = 10;
    Areas[4].Armies = 1;
    std::vector<bool> canEnd;
    TMoveCmd* cmd = Start(CmdMove);
    cmd->HandleAreaSelection(3);
    cmd->HandleAreaSelection(4);
    CapturedWaitAnswers defender([&](QWidget*) {
        canEnd.push_back(OpCmd->CanEnd());
        PressReqAnswer(TargetAWn, 0);
    });
    // The target loses its army, the attacker both of its own: nothing is taken.
    ScriptRandom({R100(100), R100(100), R100(1), R100(100)});
    cmd->HandleAreaRequester(0);
    EXPECT_EQ(canEnd, std::vector<bool>{false});
    EXPECT_EQ(cmd->Defender, Otherland);
    EXPECT_EQ(int(Empires[Otherland].Gold), 8);
    EXPECT_EQ(int(Areas[4].Owner), Otherland) << "the attacker's last army fell";
    EXPECT_EQ(cmd->Phase, 0);
    EXPECT_TRUE(cmd->CanEnd());

    // Next, Otherland's court: the conquest pauses and announces the loss,
    // and nothing may replace the command meanwhile.
    ClearScriptedRandom();
    Areas[4].Armies = 3, Areas[4].Forts = 0;
    Areas[7].Religion = Islamic;  // Otherland has nowhere to move its court
    Empires[Testland].Operations = 3;
    Empires[Testland].Gold = 10;
    Areas[4].Owner = Testland;
    SetRouteCost(Testland);
    struct Meanwhile : QObject {
        std::vector<bool>* canEnd;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Show && qobject_cast<TTempMsgDlg*>(watched) && OpCmd) {
                canEnd->push_back(OpCmd->CanEnd());
                GameWin->CmRangeMap();  // the Status menu's Area Ranges
            }
            return false;
        }
    } meanwhile;
    canEnd.clear();
    meanwhile.canEnd = &canEnd;
    TimedMessages timed;
    qApp->installEventFilter(&meanwhile);
    cmd->HandleAreaSelection(4);
    Areas[6].Armies = 0, Areas[6].Forts = 0;
    cmd->HandleAreaSelection(6);
    ScriptRandom({R100(1), R100(1), R100(100), R100(100)});  // the empty court falls
    cmd->HandleAreaRequester(0);
    qApp->removeEventFilter(&meanwhile);
    ASSERT_FALSE(canEnd.empty());
    EXPECT_EQ(canEnd.front(), false);
    EXPECT_EQ(OpCmd, cmd) << "Area Ranges did not replace the conquest";
    EXPECT_EQ(int(Areas[6].Owner), Testland);
    EXPECT_EQ(int(Empires[Otherland].CourtArea), 0);
    EXPECT_TRUE(timed.Shown("Otherland: Your court is lost!\nRelocation not possible."));
    EXPECT_EQ(int(Empires[Testland].Operations), 2);
    for (const std::string& fault : CheckInvariants()) ADD_FAILURE() << fault;
}

}  // namespace
