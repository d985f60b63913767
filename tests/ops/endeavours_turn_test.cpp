/** @file endeavours_turn_test.cpp Rule, fort, army, move, conquest and raid played by clicks in a new game of 1100, and
 * a person defending against the computer. */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QTextBrowser>
#include <string>
#include <vector>

#include "app/gamewin.h"
#include "app/help.h"
#include "app/talveron.h"
#include "ops/armymtnc.h"
#include "ops/move.h"
#include "ops/opcmd.h"
#include "ops/rule.h"
#include "state/areadef.h"
#include "state/areamask.h"
#include "state/route.h"
#include "state/sanity.h"
#include "support/input.h"
#include "support/newgame.h"
#include "support/requesters.h"
#include "support/screenshot.h"
#include "ui/areawn.h"
#include "ui/cmdmenu.h"
#include "ui/mapwn.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/messages.h"
#include "ui/platform/random.h"

namespace {

constexpr int R100(int roll) { return RandFor(100, roll - 1); }
constexpr short England = 1, France = 2;

void ClickMap(int16_t area) { PressArea(area); }

// The main menu's box of a command (box = command - 2).
void ClickCommand(short cmd) {
    ASSERT_NE(MainMenu, nullptr);
    const TRect box = MainMenu->BoxRect(static_cast<short>(cmd - 2));
    ClickAt(MainMenu, QPoint((box.left + box.right) / 2, (box.top + box.bottom) / 2));
}

// Button k (0..3) of an area window's gold requester.
void ClickGold(TAreaWn* window, int k) { PressReqAnswer(window, static_cast<int16_t>(k)); }

// A neighbour of `from` over land that passes `wanted`, 0 for none.
int16_t NeighbourOf(int16_t from, const std::function<bool(const AreaRecord&)>& wanted) {
    for (int k = 0; k < MaxLinks && Areas[from].Links[k] != 0; ++k) {
        const int16_t n = Areas[from].Links[k];
        if (wanted(Areas[n]) && Areas[n].MaskRect[0] > 150) return n;
    }
    return 0;
}

// A new game of 1100 with France played by the computer and every other
// empire by hand.
struct EndeavoursOf1100 : NewGameOf1100 {
    EndeavoursOf1100() : NewGameOf1100(France, 7) {}
    void SetUp() override {
        NewGameOf1100::SetUp();
        PutProgramOnScreen();
    }
    static void ExpectInvariants(const char* when) {
        for (const std::string& fault : CheckInvariants(StatureZero::Rolled)) ADD_FAILURE() << when << ": " << fault;
    }
};

// England rules an area, builds a fort and raises an army there, moves
// armies to a neighbour of its own, takes a neighbour (its garrison cleared
// first, so one combat decides) and raids another, each by clicks on the
// main menu, the map and the area windows. Then France, played by the
// computer, attacks an English area and England's person answers through the
// target window's gold requester.
TEST_F(EndeavoursOf1100, EveryEndeavourByClicks) {
    bool englandPlayed = false, franceAttacked = false;
    PlayRound([&] {
        const short e = ActiveEmp;
        if (e == France) {
            franceAttacked = true;
            // France attacks from an area of its own next to England's.
            int16_t base = 0, target = 0;
            for (int16_t a = 1; a <= NumAreas && !base; ++a)
                if (Areas[a].Owner == France && Areas[a].CourtCost <= 2)
                    if (int16_t t =
                            NeighbourOf(a, [](const AreaRecord& r) { return r.Owner == England && r.CourtCost <= 2; }))
                        base = a, target = t;
            ASSERT_NE(base, 0) << "France borders England";
            Areas[base].Armies = 2;
            Areas[target].Forts = 1;
            Empires[England].Gold = 10;
            Empires[France].Gold = 10;
            Empires[France].Operations = 3;
            HeldGameMessages inTurn;
            // The computer's own choices go to the command directly; the
            // person's defence is pressed in the target window.
            new TMoveCmd(CmdMove);
            TOpCmd* cmd = OpCmd;
            cmd->HandleAreaSelection(base);
            cmd->HandleAreaSelection(target);
            ASSERT_EQ(TargetAWn->Area, target);
            bool offered = false;
            QString helpShown;
            CapturedWaitAnswers defence([&](QWidget*) {
                offered = TargetAWn && TargetAWn->ReqKind == ReqKindGold;
                SaveScreenshot(GameWin, "defend_requester_of_a_person");
                // F1 over the waiting window opens its help; Escape closes
                // the help and the wait goes on.
                QTest::mouseMove(MainWin->windowHandle(), TargetAWn->mapTo(MainWin, QPoint(70, 60)));
                Key(MainWin, Qt::Key_F1);
                helpShown = OpenHelpWin() ? OpenHelpWin()->Browser()->source().fileName() +
                                                "#" + OpenHelpWin()->Browser()->source().fragment()
                                          : QString();
                if (OpenHelpWin()) Key(OpenHelpWin(), Qt::Key_Escape);
                (void)QTest::qWaitFor([] { return !OpenHelpWin(); }, 1000);
                ClickGold(TargetAWn, 1);
            });
            ScriptRandom({R100(100), R100(100), R100(100), R100(100)});
            const int16_t englishGold = Empires[England].Gold;
            cmd->HandleAreaRequester(0);
            ClearScriptedRandom();
            EXPECT_TRUE(offered);
            EXPECT_EQ(helpShown, "screen.html#areawindow");
            EXPECT_EQ(defence.Waits(), 1);
            EXPECT_EQ(static_cast<TMoveCmd*>(cmd)->Defender, England);
            EXPECT_EQ(int(Empires[England].Gold), englishGold - (Areas[target].CourtCost + 2 + 1));
            EXPECT_EQ(int(Areas[target].Owner), England);
            ExpectInvariants("after France's attack");
            DeleteOpCmd(OpCmd);
            return;  // the computer's turn ends by itself
        }
        if (e != England) {
            if (MtncCmd) MtncCmd->EndMtncCmd();
            PostGameMessage(GameWin, MsgEndOfTurn);
            return;
        }
        englandPlayed = true;
        if (MtncCmd) MtncCmd->EndMtncCmd();
        ASSERT_EQ(OpCmd, nullptr);
        EmpireRecord& emp = Empires[England];
        emp.Operations = 9;
        emp.Gold = 40;
        emp.Statures[Military] = 5;

        // Rule an area below its highest social state, with a neighbour of
        // England's own and one of another's.
        int16_t home = 0, own = 0, foreign = 0, raided = 0;
        for (int16_t a = 1; a <= NumAreas && !raided; ++a) {
            const AreaRecord& r = Areas[a];
            if (r.Owner != England || r.CourtCost != 0 || r.Unrest || r.Forts == 3 || r.MaskRect[0] < 150) continue;
            own = NeighbourOf(a, [](const AreaRecord& n) { return n.Owner == England && n.Armies < 3; });
            foreign =
                NeighbourOf(a, [](const AreaRecord& n) { return n.Owner != England && !n.MinorOwner && !n.Court; });
            if (!own || !foreign) continue;
            raided = NeighbourOf(
                a, [&](const AreaRecord& n) { return n.Owner != England && n.CurSS > -3 && &n != &Areas[foreign]; });
            if (raided) home = a;
        }
        ASSERT_NE(home, 0) << "an English area with an own and two foreign neighbours";
        Areas[home].CurSS = std::min<int16_t>(int16_t{Areas[home].CurSS}, 1);
        Areas[home].NormSS = std::max<int16_t>(int16_t{Areas[home].NormSS}, 1);
        const int16_t ss = Areas[home].CurSS;

        ClickCommand(CmdRule);
        ClickMap(home);
        ASSERT_NE(BaseAWn, nullptr);
        EXPECT_EQ(BaseAWn->ReqKind, ReqKindGold);
        SaveScreenshot(GameWin, "endeavour_rule");
        ScriptRandom({R100(1)});
        ClickGold(BaseAWn, 0);
        EXPECT_EQ(BaseAWn->ShownMsg, "Social State +1");
        EXPECT_EQ(int(Areas[home].CurSS), ss + 1);
        ExpectInvariants("after the rule");

        const int16_t forts = Areas[home].Forts;
        ClickCommand(CmdFort);  // the base window is open on the area: taken at once
        EXPECT_EQ(BaseAWn->ReqKind, ReqKindGold);
        SaveScreenshot(GameWin, "endeavour_fort");
        ScriptRandom({R100(1)});
        ClickGold(BaseAWn, 1);
        EXPECT_EQ(BaseAWn->ShownMsg, "Successful");
        EXPECT_EQ(int(Areas[home].Forts), forts + 1);

        Areas[home].Armies = 2;
        const int16_t armies = 2;
        ClickCommand(CmdArmy);
        EXPECT_EQ(BaseAWn->ReqKind, ReqKindGold);
        SaveScreenshot(GameWin, "endeavour_army");
        ScriptRandom({R100(1)});
        ClickGold(BaseAWn, 0);
        EXPECT_EQ(int(Areas[home].Armies), armies + 1);
        ExpectInvariants("after the builds");

        // Move one army to the own neighbour: over land it always arrives.
        const int16_t ownArmies = Areas[own].Armies;
        ClickCommand(CmdMove);
        ClickMap(own);  // the open base window is taken as base; this is the target
        ASSERT_NE(TargetAWn, nullptr);
        EXPECT_EQ(TargetAWn->Area, own);
        EXPECT_EQ(TargetAWn->ShownMsg, "Moving armies");
        SaveScreenshot(GameWin, "endeavour_move");
        ScriptRandom({R100(100)});
        ClickGold(BaseAWn, 1);
        EXPECT_EQ(BaseAWn->ShownMsg, "Armies moved: 1");
        EXPECT_EQ(TargetAWn->ShownMsg, "");
        SaveScreenshot(GameWin, "endeavour_move_done");
        EXPECT_EQ(int(Areas[own].Armies), ownArmies + 1);
        EXPECT_EQ(int(Areas[home].Armies), armies);

        // Conquer the foreign neighbour, its garrison gone.
        Areas[foreign].Forts = 0, Areas[foreign].Armies = 0;
        ClickMap(home);  // a new base: the command is still current
        ClickMap(foreign);
        EXPECT_EQ(TargetAWn->ShownMsg, "Conquest Attempt");
        SaveScreenshot(GameWin, "endeavour_conquest");
        ScriptRandom({R100(1), R100(1), R100(100), R100(100)});
        ClickGold(BaseAWn, 3);
        EXPECT_EQ(int(Areas[foreign].Owner), England);
        EXPECT_EQ(TargetAWn->ShownMsg, "Conquered!");
        SaveScreenshot(GameWin, "endeavour_conquest_taken");
        ExpectInvariants("after the conquest");
        // End the move command with a click on the base window.
        ClickAt(BaseAWn, BaseAWn->PictureOrigin() + QPoint(60, 50));
        EXPECT_EQ(OpCmd, nullptr);

        // Raid the other, with armies brought back to the base and nothing
        // there to defend with.
        Areas[home].Armies = 2;
        Areas[raided].Forts = 0, Areas[raided].Armies = 0;
        const int16_t gold = emp.Gold;
        ClickCommand(CmdRaid);
        ClickMap(home);
        ClickMap(raided);
        EXPECT_EQ(TargetAWn->ShownMsg, "Target of Raid");
        SaveScreenshot(GameWin, "endeavour_raid");
        ScriptRandom({R100(100), R100(1), R100(1), RandFor(7, 6), R100(100), R100(100)});
        ClickGold(BaseAWn, 3);
        EXPECT_EQ(BaseAWn->ShownMsg, "Loss 0  Gold 3");
        EXPECT_EQ(int(emp.Gold), gold - 3 + 3) << "three extra gold paid, three taken";
        ExpectInvariants("after the raid");
        ClearScriptedRandom();
        DeleteOpCmd(OpCmd);
        PostGameMessage(GameWin, MsgEndOfTurn);
    });
    EXPECT_TRUE(englandPlayed);
    EXPECT_TRUE(franceAttacked);
}

}  // namespace
