/** @file person_answers_test.cpp Each requester and captured wait of a game of 1100, answered by presses through the
 * window. */
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/gamewin.h"
#include "events/hcards.h"
#include "events/rebel.h"
#include "minor/minpower.h"
#include "minor/minpowop.h"
#include "ops/armymtnc.h"
#include "ops/move.h"
#include "ops/opcmd.h"
#include "state/areadef.h"
#include "state/sanity.h"
#include "support/input.h"
#include "support/newgame.h"
#include "support/requesters.h"
#include "ui/areawn.h"
#include "ui/cmdmenu.h"
#include "ui/mapwn.h"
#include "ui/platform/deferred.h"
#include "ui/platform/messages.h"
#include "ui/platform/random.h"
#include "ui/titlebar.h"

namespace {

constexpr int R100(int roll) { return RandFor(100, roll - 1); }
constexpr short England = 1, France = 2;
uint16_t Bit(int e) { return static_cast<uint16_t>(1u << e); }

// A land neighbour of `from` in the map's open part that passes `wanted`, 0 for none.
int16_t NeighbourOf(int16_t from, const std::function<bool(const AreaRecord&)>& wanted) {
    for (int k = 0; k < MaxLinks && Areas[from].Links[k] != 0; ++k) {
        const int16_t n = Areas[from].Links[k];
        if (wanted(Areas[n]) && Areas[n].MaskRect[0] > 150) return n;
    }
    return 0;
}

// An English area at its court's door (route cost 0) with a neighbour of
// England's own and two foreign ones, none a minor power's or a court.
struct Front {
    int16_t home = 0, own = 0, foreign = 0, other = 0;
};

Front EnglishFront() {
    auto foreignArea = [](const AreaRecord& n) { return n.Owner != England && !n.MinorOwner && !n.Court; };
    for (int16_t a = 1; a <= NumAreas; ++a) {
        const AreaRecord& r = Areas[a];
        if (r.Owner != England || r.CourtCost != 0 || r.Unrest || r.Forts == 3 || r.MaskRect[0] < 150) continue;
        Front f{a, NeighbourOf(a, [](const AreaRecord& n) { return n.Owner == England && n.Armies < 3; }),
                NeighbourOf(a, foreignArea), 0};
        if (!f.own || !f.foreign) continue;
        f.other = NeighbourOf(a, [&](const AreaRecord& n) { return foreignArea(n) && &n != &Areas[f.foreign]; });
        if (f.other) return f;
    }
    ADD_FAILURE() << "no English area with an own and two foreign neighbours";
    return {};
}

// A person's press on the main menu's box of a command (box = command - 2).
void PressCommand(short cmd) {
    ASSERT_NE(MainMenu, nullptr);
    const TRect box = MainMenu->BoxRect(static_cast<short>(cmd - 2));
    ClickAt(MainMenu, QPoint((box.left + box.right) / 2, (box.top + box.bottom) / 2));
}

// A person's press on the first holding card in the title bar.
void PressFirstCard() {
    ASSERT_NE(TitleBarWn, nullptr);
    const TRect slot = TitleBarWn->Layout().CardSlot[0];
    ClickAt(TitleBarWn, QPoint((slot.left + slot.right) / 2, (slot.top + slot.bottom) / 2));
}

// "a card's area" as a test's name: ACardsArea.
std::string TestName(const char* what) {
    std::string name;
    bool wordStart = true;
    for (const char* p = what; *p; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if (std::isalnum(c)) name += static_cast<char>(wordStart ? std::toupper(c) : c);
        if (c == ' ')
            wordStart = true;
        else if (std::isalnum(c))
            wordStart = false;
    }
    return name;
}

void ExpectInvariants(const std::string& when) {
    for (const std::string& fault : CheckInvariants(StatureZero::Rolled)) ADD_FAILURE() << when << ": " << fault;
}

// ---- the requesters of England's turn ----

// What a person does for one question: start the command (a box of the main
// menu, or the card held), press the areas on the map, then press `answer` on
// the base window's requester. `prepare` sets the areas up; `expect` checks
// what the answer did, given the state before the press.
struct Before {
    Front front;
    int16_t gold, operations, cost;  ///< England's, and the cost shown
};
struct RequesterCase {
    const char* name;
    short command;  ///< 0: the first holding card
    std::function<std::vector<int16_t>(const Front&)> prepare;
    int16_t requester;  ///< the kind of requester the areas bring up
    int16_t answer;
    std::vector<int> rolls;
    std::function<void(const Before&)> expect;
};

void PrintTo(const RequesterCase& c, std::ostream* os) { *os << c.name; }

// The answer's gold is paid on top of the cost shown, with an operation.
void ExpectPaid(const Before& b, int16_t answer) {
    EXPECT_EQ(BaseAWn->ShownCost, b.cost + answer);
    EXPECT_EQ(int(Empires[England].Operations), b.operations - 1);
}

const RequesterCase RequesterCases[] = {
    {"Rule",
     CmdRule,
     [](const Front& f) {
         Areas[f.home].CurSS = std::min<int16_t>(int16_t{Areas[f.home].CurSS}, 1);
         Areas[f.home].NormSS = std::max<int16_t>(int16_t{Areas[f.home].NormSS}, 1);
         return std::vector<int16_t>{f.home};
     },
     ReqKindGold,
     1,
     {R100(1)},
     [](const Before& b) {
         ExpectPaid(b, 1);
         EXPECT_EQ(int(Empires[England].Gold), b.gold - b.cost - 1);
         EXPECT_EQ(BaseAWn->ShownMsg, "Social State +1");
     }},
    {"Fort",
     CmdFort,
     [](const Front& f) { return std::vector<int16_t>{f.home}; },
     ReqKindGold,
     2,
     {R100(1)},
     [](const Before& b) {
         ExpectPaid(b, 2);
         EXPECT_EQ(BaseAWn->ShownMsg, "Successful");
     }},
    {"Army",
     CmdArmy,
     [](const Front& f) {
         Areas[f.home].Armies = 1;
         return std::vector<int16_t>{f.home};
     },
     ReqKindGold,
     1,
     {R100(1)},
     [](const Before& b) {
         ExpectPaid(b, 1);
         EXPECT_EQ(int(Areas[b.front.home].Armies), 2);
     }},
    {"Move",
     CmdMove,
     [](const Front& f) {
         Areas[f.home].Armies = 3;
         Areas[f.own].Armies = 0;
         return std::vector<int16_t>{f.home, f.own};
     },
     ReqKindGold,
     2,
     {R100(100)},  // the amounts are the armies to move, 1..3
     [](const Before& b) {
         EXPECT_EQ(BaseAWn->ShownMsg, "Armies moved: 2");
         EXPECT_EQ(int(Areas[b.front.own].Armies), 2);
         EXPECT_EQ(int(Empires[England].Operations), b.operations - 1);
     }},
    {"Conquest",
     CmdMove,
     [](const Front& f) {
         Areas[f.home].Armies = 2;
         Areas[f.foreign].Forts = 0, Areas[f.foreign].Armies = 0;
         return std::vector<int16_t>{f.home, f.foreign};
     },
     ReqKindGold,
     3,
     {R100(1), R100(1), R100(100), R100(100)},
     [](const Before& b) {
         ExpectPaid(b, 3);
         EXPECT_EQ(int(Areas[b.front.foreign].Owner), England);
     }},
    {"Raid",
     CmdRaid,
     [](const Front& f) {
         Areas[f.home].Armies = 2;
         Areas[f.other].Forts = 0, Areas[f.other].Armies = 0;
         Areas[f.other].CurSS = std::max<int16_t>(int16_t{Areas[f.other].CurSS}, -2);
         return std::vector<int16_t>{f.home, f.other};
     },
     ReqKindGold,
     2,
     {R100(100), R100(1), R100(1), RandFor(7, 6), R100(100), R100(100)},
     [](const Before& b) {
         ExpectPaid(b, 2);
         EXPECT_EQ(BaseAWn->ShownMsg, "Loss 0  Gold 3");
     }},
    {"Trade",
     CmdTrade,
     [](const Front& f) {
         Areas[f.foreign].Ties = static_cast<uint16_t>(Areas[f.foreign].Ties | Bit(England));
         return std::vector<int16_t>{f.foreign};
     },
     ReqKindGold,
     1,
     {},
     [](const Before& b) {
         ExpectPaid(b, 1);
         EXPECT_EQ(TradeFlag[b.front.foreign], 1);
     }},
    {"Diplomacy",
     CmdDip,
     [](const Front& f) {
         Areas[f.foreign].Ties = static_cast<uint16_t>(Areas[f.foreign].Ties & ~Bit(England));
         Empires[England].Statures[Diplomatic] = 9;
         return std::vector<int16_t>{f.foreign};  // from the court, which the base window shows at once
     },
     ReqKindGold,
     0,
     {R100(1), R100(100)},
     [](const Before& b) {
         ExpectPaid(b, 0);
         EXPECT_EQ(TargetAWn->ShownMsg, "Diplomatic Tie");
         EXPECT_TRUE(Areas[b.front.foreign].Ties & Bit(England));
     }},
    {"a card's area and its yes",
     0,
     [](const Front& f) {
         Empires[England].HoldingCards[0] = HcROC;
         TitleBarWn->DispSpecOps(England);
         AreaRecord& a = Areas[f.home];
         a.Ties = static_cast<uint16_t>(a.Ties | Bit(England));
         a.Claims = static_cast<uint16_t>(a.Claims & ~Bit(England));
         a.Religion = Empires[England].Religion;
         return std::vector<int16_t>{f.home};
     },
     ReqKindYesNo,
     ReqYes,
     {},
     [](const Before& b) {
         EXPECT_TRUE(Areas[b.front.home].Claims & Bit(England));
         EXPECT_FALSE(HasHCard(England, HcROC));
         EXPECT_EQ(OpCmd, nullptr);
     }},
};

struct RequestersOf1100 : NewGameOf1100, ::testing::WithParamInterface<RequesterCase> {
    RequestersOf1100() : NewGameOf1100(France, 7) {}
    void SetUp() override {
        NewGameOf1100::SetUp();
        PutProgramOnScreen();
    }
};

// England's person plays the command by presses on the main menu (or the
// title bar's card), the map and the base window's requester. A press lost
// on its way leaves the command waiting and the effect undone.
TEST_P(RequestersOf1100, APersonsAnswerIsTaken) {
    const RequesterCase& c = GetParam();
    bool played = false;
    PlayRound([&] {
        if (Empires[ActiveEmp].IsComputer) return;  // its turn ends by itself
        if (MtncCmd) MtncCmd->EndMtncCmd();
        if (ActiveEmp != England || played) {
            PostGameMessage(GameWin, MsgEndOfTurn);
            return;
        }
        played = true;
        EmpireRecord& e = Empires[England];
        e.Operations = 5;
        e.Gold = 40;
        e.Statures[Military] = 5;
        const Front front = EnglishFront();
        ASSERT_NE(front.home, 0);
        const std::vector<int16_t> areas = c.prepare(front);
        c.command ? PressCommand(c.command) : PressFirstCard();
        ASSERT_NE(OpCmd, nullptr) << "the press started nothing";
        for (int16_t area : areas) PressArea(area);
        ASSERT_NE(BaseAWn, nullptr);
        ASSERT_EQ(BaseAWn->ReqKind, c.requester) << BaseAWn->ShownMsg.toStdString();
        const Before before{front, e.Gold, e.Operations, BaseAWn->ShownCost};
        for (int roll : c.rolls) ScriptRandom({roll});
        PressReqAnswer(BaseAWn, c.answer);
        ClearScriptedRandom();
        c.expect(before);
        ExpectInvariants(c.name);
        DeleteOpCmd(OpCmd);
        PostGameMessage(GameWin, MsgEndOfTurn);
    });
    EXPECT_TRUE(played);
}

INSTANTIATE_TEST_SUITE_P(EachKind, RequestersOf1100, ::testing::ValuesIn(RequesterCases),
                         [](const auto& info) { return TestName(info.param.name); });

// ---- the captured waits ----

// One wait for a person's press: `act`, in the turn of `turnOf`, runs the
// rule that waits, answers it with a person's press through the window and
// checks that the rule went on with what was pressed.
struct WaitCase {
    const char* name;
    short turnOf;
    std::function<void()> act;
};

void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }

// France, played by the computer, conquers (CmdMove) or raids an English
// area next to one of its own; England's person defends with `answer` extra
// gold.
void ComputerAttacks(short kind, int16_t answer) {
    int16_t base = 0, target = 0;
    for (int16_t a = 1; a <= NumAreas && !base; ++a)
        if (Areas[a].Owner == France && Areas[a].CourtCost <= 2)
            if (int16_t t = NeighbourOf(
                    a, [](const AreaRecord& r) { return r.Owner == England && r.CourtCost <= 2 && r.CurSS > -3; }))
                base = a, target = t;
    ASSERT_NE(base, 0) << "France borders England";
    Areas[base].Armies = 2;
    Areas[target].Forts = 1;
    Empires[England].Gold = 10;
    Empires[France].Gold = 10;
    Empires[France].Operations = 3;
    HeldGameMessages inTurn;
    // The computer's own choices go to the command directly.
    auto* cmd = new TMoveCmd(kind);
    cmd->HandleAreaSelection(base);
    cmd->HandleAreaSelection(target);
    ASSERT_NE(TargetAWn, nullptr);
    const int basic = Areas[target].CourtCost + (kind == CmdRaid ? 1 : 2);
    CapturedWaitAnswers person([answer](QWidget* window) {
        EXPECT_EQ(window, TargetAWn);
        PressReqAnswer(TargetAWn, answer);
    });
    ScriptRandom({R100(100), R100(100), R100(100), R100(100), R100(100), R100(100)});
    cmd->HandleAreaRequester(0);
    ClearScriptedRandom();
    EXPECT_EQ(person.Waits(), 1);
    EXPECT_EQ(cmd->Defender, England);
    EXPECT_EQ(TargetAWn->ShownCost, basic + answer);
    EXPECT_EQ(int(Empires[England].Gold), 10 - basic - answer);
    DeleteOpCmd(OpCmd);
}

const WaitCase WaitCases[] = {
    {"a defence against a conquest", France, [] { ComputerAttacks(CmdMove, 2); }},
    {"a defence against a raid", France, [] { ComputerAttacks(CmdRaid, 3); }},
    {"a defence against a minor power", England,
     [] {
         // A minor power born in a free area next to England's, every other
         // neighbour its own so that England's is the one it attacks.
         int16_t seat = 0, english = 0;
         for (int16_t a = 1; a <= NumAreas && !seat; ++a) {
             const AreaRecord& r = Areas[a];
             if (r.Owner || r.MinorOwner || r.MaskRect[0] < 150) continue;
             english = NeighbourOf(a, [](const AreaRecord& n) { return n.Owner == England && n.CourtCost <= 2; });
             if (english) seat = a;
         }
         ASSERT_NE(seat, 0);
         if (CountMinors() == MaxMinors) DeleteMP(MaxMinors);
         Areas[seat].MPType = MPNormal;
         IntroMP(seat);
         const short m = Areas[seat].MinorOwner;
         ASSERT_GT(m, 0);
         std::vector<int16_t> lent;
         for (int k = 0; k < MaxLinks && Areas[seat].Links[k]; ++k) {
             const int16_t n = Areas[seat].Links[k];
             if (n != english && !Areas[n].MinorOwner) lent.push_back(n), Areas[n].MinorOwner = m;
         }
         Areas[seat].Armies = 3;
         Areas[english].Armies = std::max<int16_t>(int16_t{Areas[english].Armies}, 1);
         Empires[England].Gold = 20;
         const int basic = Areas[english].CourtCost + 2;
         CapturedWaitAnswers person([](QWidget* window) {
             EXPECT_EQ(window, TargetAWn);
             PressReqAnswer(TargetAWn, 1);
         });
         TMPOps ops(m);
         ops.MinSS = -3;
         ScriptRandom({R100(100), R100(100), R100(100), R100(100)});
         EXPECT_TRUE(ops.Conq(-30, 0));
         ClearScriptedRandom();
         for (int16_t n : lent) Areas[n].MinorOwner = 0;
         EXPECT_EQ(person.Waits(), 1);
         EXPECT_EQ(int(Empires[England].Gold), 20 - basic - 1);
         FlushDeferredDeletes();
     }},
    {"a new court after losing one", England,
     [] {
         // The court rebels with no army there; the person picks an English
         // area of England's own kind.
         const int16_t court = Empires[England].CourtArea;
         const Front front = EnglishFront();
         const int16_t chosen = front.home != court ? front.home : front.own;
         ASSERT_NE(chosen, 0);
         Areas[chosen].Language = Empires[England].Language;
         Areas[chosen].Religion = Empires[England].Religion;
         Areas[court].Armies = 0;
         MapWn->OpenBaseAWn(court);
         CapturedWaitAnswers person([chosen](QWidget* window) {
             EXPECT_EQ(window, MapWn);
             PressArea(chosen);
         });
         EXPECT_TRUE(Rebellion(court, BaseAWn));
         EXPECT_EQ(person.Waits(), 1);
         EXPECT_EQ(int(Empires[England].CourtArea), chosen);
         EXPECT_EQ(int(Areas[chosen].Court), 1);
     }},
};

struct CapturedWaitsOf1100 : NewGameOf1100, ::testing::WithParamInterface<WaitCase> {
    CapturedWaitsOf1100() : NewGameOf1100(France, 7) {}
    void SetUp() override {
        NewGameOf1100::SetUp();
        PutProgramOnScreen();
    }
};

// The rule waits for the person's press in an area window or on the map and
// goes on with what was pressed. Were the press swallowed on its way, the
// wait would be given up with a failure.
TEST_P(CapturedWaitsOf1100, APersonsPressEndsTheWait) {
    const WaitCase& c = GetParam();
    bool played = false;
    PlayRound([&] {
        const bool computer = Empires[ActiveEmp].IsComputer != 0;  // its turn ends by itself
        if (!computer && MtncCmd) MtncCmd->EndMtncCmd();
        if (ActiveEmp == c.turnOf && !played) {
            played = true;
            c.act();
            ExpectInvariants(c.name);
        }
        if (!computer) PostGameMessage(GameWin, MsgEndOfTurn);
    });
    EXPECT_TRUE(played);
}

INSTANTIATE_TEST_SUITE_P(EachWait, CapturedWaitsOf1100, ::testing::ValuesIn(WaitCases),
                         [](const auto& info) { return TestName(info.param.name); });

}  // namespace
