/** @file cpendev_test.cpp The computer's endeavours: the extra gold, the armies it aims for, the start of the
 * decision list, moves out of interior areas, and a refused choice that is not made again. */
#include "cpu/cpendev.h"
#include "cpu/cpact.h"
#include "events/hcards.h"

#include <gtest/gtest.h>

#include "../ops/turn_fixture.h"
#include "ops/opcmd.h"
#include "state/areadef.h"
#include "state/route.h"
#include "state/sanity.h"
#include "support/newgame.h"
#include "ui/areawn.h"
#include "ui/platform/deferred.h"
#include "ui/platform/random.h"

namespace {

constexpr int16_t Lang = 31;

// Empire 1, played by the computer, holds its court in area 1.
class ComputerEndeavours : public TurnFixture {
protected:
    void SetUp() override {
        TurnFixture::SetUp();
        ClearScriptedRandom();
        Empires[1].IsComputer = 255;
        Empires[1].Language = Lang;
        for (int a = 1; a <= 8; ++a) Areas[a].Language = Lang, Areas[a].NormSS = 1;
        NumAreas = 8;
        CmdsAreValid = 0;
    }
    void TearDown() override {
        ClearScriptedRandom();
        DeallocRCTable();
        NumAreas = MaxAreas;
        TurnFixture::TearDown();
    }
};

// The table first, then its corrections: lift a negative rating to 0 when
// the gold allows, never more than what is left, nothing when it cannot help.
TEST_F(ComputerEndeavours, ExtraGoldTableAndCorrections) {
    struct Case {
        bool eager;
        short rating, cost, gold;
        std::initializer_list<int> rolls;
        short extra;
    };
    const Case cases[] = {
        {true, 7, 2, 20, {}, 1},
        {false, 7, 2, 20, {RandFor(2, 1)}, 1},
        {false, 7, 2, 20, {RandFor(2, 0)}, 0},
        {false, 6, 0, 13, {RandFor(2, 1)}, 1},
        {false, 6, 0, 12, {}, 0},
        {false, 8, 0, 40, {}, 0},
        {false, 3, 0, 18, {}, 3},
        {false, 4, 0, 12, {RandFor(3, 2)}, 2},
        {false, 5, 0, 11, {RandFor(2, 1)}, 1},
        {false, 5, 0, 9, {}, 0},
        {false, 2, 0, 10, {RandFor(2, 1)}, 2},
        {false, 2, 0, 17, {RandFor(3, 2)}, 3},
        {false, 1, 0, 8, {}, 1},
        {false, 1, 0, 7, {}, 0},
        {false, -1, 1, 6, {}, 1},
        {false, -1, 0, 0, {}, 0},
        {false, -5, 0, 3, {}, 0},
        {false, -2, 0, 20, {}, 3},
    };
    TCPOps ops;
    for (const Case& c : cases) {
        ops.Gold = c.gold;
        ScriptRandom(c.rolls);
        ops.SetCPGold(c.eager, c.rating, c.cost);
        EXPECT_EQ(ops.ExtraGold, c.extra) << c.eager << " rating " << c.rating << " cost " << c.cost << " gold "
                                          << c.gold;
        EXPECT_EQ(ScriptedRandomLeft(), 0);
        ClearScriptedRandom();
    }
}

// Up to 3 connected areas aim for 4 armies, 4..7 for one more than the
// areas, 8..15 for 8, then one more for every 8.
TEST_F(ComputerEndeavours, TargetArmies) {
    struct Case {
        int owned;
        short target;
    };
    const Case cases[] = {{1, 4}, {2, 4}, {3, 4}, {4, 5}, {7, 8}, {8, 8}, {15, 8}, {16, 9}, {24, 10}};
    NumAreas = 30;
    for (const Case& c : cases) {
        for (int a = 1; a <= NumAreas; ++a) Areas[a].Owner = a <= c.owned ? 1 : 0, Areas[a].CourtCost = 0;
        TCPOps ops;
        EXPECT_EQ(ops.NumOwn, c.owned);
        EXPECT_EQ(ops.TargetArmies, c.target) << c.owned;
    }
}

// Without a court or operations the turn is over once taxed; taxation comes
// before the other endeavours but a rule of a low area.
TEST_F(ComputerEndeavours, TheDecisionListBegins) {
    struct Case {
        int16_t court, operations;
        uint8_t taxed;
        short code;
    };
    // The court (area 1, social state 0) is low and little is taxable: with
    // operations to spare it is ruled before taxation.
    const Case cases[] = {{0, 3, 0, CmdTax}, {0, 3, 1, 1},      {1, 0, 1, 1},
                          {1, 0, 0, CmdTax}, {1, 1, 0, CmdTax}, {1, 3, 0, CmdRule}};
    for (const Case& c : cases) {
        Empires[1].CourtArea = c.court, Empires[1].Operations = c.operations, Empires[1].Taxed = c.taxed;
        Empires[1].Gold = 0;  // nothing for diplomacy
        TCPOps ops;
        EXPECT_EQ(ops.CPOperations(), c.code) << c.court << " " << c.operations << " " << int(c.taxed);
    }
}

// Armies leave interior areas for an own area with room that is not
// interior; a single army out of a stack needs a roll of 75 or more.
TEST_F(ComputerEndeavours, MovesOutOfInteriorAreas) {
    // 3 lies between 1 and 4, all Testland's; 4 borders 5, another's.
    LinkAreas(1, 3), LinkAreas(3, 4), LinkAreas(4, 5);
    Areas[3].Owner = 1, Areas[4].Owner = 1, Areas[5].Owner = 2;
    CalcRCTable();
    struct Case {
        short minArmies;
        int16_t armies, targetArmies;
        std::initializer_list<int> rolls;
        bool moves;
        short count;
    };
    const Case cases[] = {
        {2, 1, 0, {}, false, 0},               // too few to bother
        {2, 2, 0, {}, true, 2},                // both go
        {2, 3, 2, {RandFor(100, 74)}, false, 1},  // room for one: not this time
        {2, 3, 2, {RandFor(100, 75)}, true, 1},
        {1, 1, 0, {}, true, 1},
    };
    for (const Case& c : cases) {
        Areas[3].Armies = c.armies, Areas[4].Armies = c.targetArmies;
        TCPOps ops;
        ScriptRandom(c.rolls);
        EXPECT_EQ(ops.cpMove(c.minArmies), c.moves) << c.minArmies << " " << c.armies;
        if (c.moves) {
            EXPECT_EQ(ops.BaseArea, 3);
            EXPECT_EQ(ops.TargetArea, 4);
            EXPECT_EQ(ops.ExtraGold, c.count);
        }
        EXPECT_EQ(ScriptedRandomLeft(), 0);
        ClearScriptedRandom();
    }
}

// A move its command refuses (a sea route the empire cannot pay for) spends
// nothing; it is not chosen again, and the turn comes to its end.
TEST_F(ComputerEndeavours, ARefusedChoiceIsNotMadeAgain) {
    // 3 is interior (its neighbours by land and sea are Testland's); 4 is
    // one sea step away and borders another's area.
    NumAreas = MaxAreas;
    LinkAreas(1, 3), LinkAreas(4, 5);
    Areas[3].SeaZone[0] = 1, Areas[4].SeaZone[0] = 1;
    Areas[3].Owner = 1, Areas[4].Owner = 1, Areas[5].Owner = 2;
    Areas[3].Armies = 2;
    Areas[4].CourtCost = 1;
    CalcRCTable();
    SetRouteCost(1);
    EmpireRecord& e = Empires[1];
    e.Taxed = 1, e.Gold = 0, e.Operations = 2;
    ResetCPEndevExclusions();
    {
        TCPOps ops;
        ASSERT_TRUE(ops.cpMove(2));
        ASSERT_EQ(ops.TargetArea, 4);
        ASSERT_EQ(BaseTargetCost(3, 4), 1) << "a sea step the empty treasury cannot pay";
    }
    int calls = 0;
    while (calls < 40 && CPEndev()) {
        ++calls;
        FlushDeferredDeletes();
    }
    EXPECT_LT(calls, 40) << "the turn ends";
    EXPECT_EQ(int(Areas[3].Armies) + int(Areas[4].Armies), 2) << "no army appeared or vanished";
    EXPECT_GE(int(e.Gold), 0);
    EXPECT_EQ(OpCmd, nullptr);
    for (const std::string& fault : CheckInvariants()) ADD_FAILURE() << fault;
}

// Diplomacy for a claim looks for an own area nobody has a tie or claim in,
// but never the court, which diplomacy refuses ("Court Area").
TEST_F(ComputerEndeavours, DiplomacyForAClaimPassesOverTheCourt) {
    EmpireRecord& e = Empires[1];
    e.CourtArea = 1, e.Gold = 10, e.Operations = 3, e.Statures[Diplomatic] = 9;
    Areas[1].Court = 1;
    LinkAreas(1, 3);
    CalcRCTable();
    struct Case {
        bool secondArea;
        bool chosen;
    } const cases[] = {{false, false}, {true, true}};
    for (const Case& c : cases) {
        Areas[1].Ties = Areas[1].Claims = 0;
        Areas[3].Owner = c.secondArea ? 1 : 0;
        SetRouteCost(1);
        TCPOps ops;
        ScriptRandom({RandFor(2, 0)});  // the scan's direction
        EXPECT_EQ(ops.cpDipForClaim(), c.chosen) << c.secondArea;
        if (c.chosen) {
            EXPECT_EQ(ops.BaseArea, 1);
            EXPECT_EQ(ops.TargetArea, 3);
        }
        ClearScriptedRandom();
    }
}

// A rule to calm unrest that the gold cannot lift to a rating of 0 is
// rejected; the computer then taxes, with the base window opened on the
// rejected area all the same.
TEST_F(ComputerEndeavours, ARejectedRuleLeavesItsAreaInTheBaseWindow) {
    EmpireRecord& e = Empires[1];
    e.CourtArea = 1, e.Gold = 0, e.Operations = 1, e.Taxed = 0, e.Statures[Administration] = 1;
    Areas[3].Owner = 1, Areas[3].Unrest = 1, Areas[3].CurSS = 2;  // rating 1 - 2 = -1
    LinkAreas(1, 3);
    CalcRCTable();
    SetRouteCost(1);
    {
        TCPOps ops;
        ASSERT_EQ(ops.CPOperations(), CmdTax);
        EXPECT_EQ(ops.BaseArea, 3);
    }
    ResetCPEndevExclusions();
    EXPECT_TRUE(CPEndev());
    FlushDeferredDeletes();
    ASSERT_NE(BaseAWn, nullptr);
    EXPECT_EQ(BaseAWn->Area, 3);
    EXPECT_EQ(int(e.Taxed), 1);
}

// A card command that is not current once created (its card has no area
// to play on after all) is the internal error the card play names; the card
// stays in the hand.
TEST_F(ComputerEndeavours, ACardPlayWithoutItsCommandIsAnInternalError) {
    AnswerBoxes(IDOK);
    Empires[1].HoldingCards[0] = HcROC;
    Areas[1].Claims = 1u << 1;  // the only own area is claimed: nothing to recognise
    cpSpecOp(HcROC, 1);
    EXPECT_EQ(boxes, std::vector<QString>{"Fatal Error: cpSpecOp:1"});
    EXPECT_EQ(int(Empires[1].HoldingCards[0]), HcROC);
    EXPECT_EQ(OpCmd, nullptr);
}

}  // namespace

namespace {

// The card passes: each pass plays one card, the next pass sees the hand
// and the areas as the last play left them, and a pass that plays nothing
// ends them.
TEST_F(ComputerEndeavours, CardPassesPlayOneCardEachAndEnd) {
    NumAreas = MaxAreas;
    Areas[3].Owner = 1;
    Areas[3].Ties = (1u << 1) | (1u << 2);  // Otherland holds a tie in Testland's area
    SetRouteCost(1);
    Empires[1].HoldingCards[0] = HcDipCoup;
    Empires[1].HoldingCards[1] = HcROC;
    EXPECT_TRUE(CPAction());
    FlushDeferredDeletes();
    EXPECT_EQ(int(Empires[1].HoldingCards[0]), HcNone) << "both cards played";
    EXPECT_EQ(int(Empires[1].HoldingCards[1]), HcNone);
    EXPECT_EQ(int(Areas[3].Ties), 1 << 1) << "the coup removed the foreign tie";
    EXPECT_EQ(int(Areas[3].Claims), 1 << 1) << "and gave the claim";
    EXPECT_EQ(int(Areas[1].Claims), 1 << 1) << "the recognition claimed the court";
    EXPECT_EQ(OpCmd, nullptr);
    for (const std::string& fault : CheckInvariants()) ADD_FAILURE() << fault;
}

}  // namespace
