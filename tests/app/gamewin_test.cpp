/** @file gamewin_test.cpp The sequencer's own rules: operations, turn order, statures, corruption and the end of the
 * game. */
#include "app/gamewin.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <algorithm>
#include <vector>

#include "state/areadef.h"
#include "support/person.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/random.h"

namespace {

// Each pair of rows brackets a step. With statures summing to 3, operations rise just past every
// fifth area: 5 areas give 5, 6 give 6, 21 give 9. A sum of 19 adds one and 27 adds two, while 18
// and 26 still belong to the step below. In the reduced rows statures don't count: 9 areas give 5
// even at sum 27, and 10 or more give 6.
TEST(CalcOperations, FollowTheAreaAndStatureTable) {
    struct Case {
        int areas, statureSum;
        bool reduced;
        int16_t ops;
    };
    const Case cases[] = {
        {0, 3, false, 5},    {5, 3, false, 5},  {6, 3, false, 6},   {10, 3, false, 6},  {11, 3, false, 7},
        {15, 3, false, 7},   {16, 3, false, 8}, {20, 3, false, 8},  {21, 3, false, 9},  {5, 27, false, 7},
        {16, 27, false, 10}, {5, 19, false, 6}, {11, 26, false, 8}, {11, 18, false, 7}, {9, 27, true, 5},
        {10, 3, true, 6},    {40, 27, true, 6}, {0, 19, true, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CalcOperations(c.areas, c.statureSum, c.reduced), c.ops)
            << c.areas << " areas, statures " << c.statureSum << (c.reduced ? ", reduced" : "");
}

// Rolls run from 0 to 8 and 4 never comes up. Of nine equal rolls, one gives 1, one 2, two 3,
// three 5 and two 9.
TEST(StatureFromRoll, GivesTheSkewedStatures) {
    const int16_t expected[9] = {1, 2, 3, 3, 5, 5, 5, 9, 9};
    for (int r = 0; r < 9; ++r) EXPECT_EQ(StatureFromRoll(r), expected[r]) << "roll " << r;
}

// A threshold belongs to the lower band: 80 gold still gives 90, and 81 gives 100. Without gold
// the chance is 5, not zero.
TEST(CorruptionChance, StrictThresholdsByGold) {
    const std::pair<int, int> cases[] = {{81, 100}, {80, 90}, {51, 90}, {50, 60}, {41, 60}, {40, 40}, {31, 40},
                                         {30, 20},  {21, 20}, {20, 15}, {16, 15}, {15, 5},  {0, 5},   {150, 100}};
    for (auto [gold, chance] : cases) EXPECT_EQ(CorruptionChance(gold), chance) << "gold " << gold;
}

// Game state with a handful of empires whose statures and areas are set by hand.
struct OrderFixture : ::testing::Test {
    void SetUp() override {
        AllocGlobalData();
        NumAreas = MaxAreas;
    }
    void TearDown() override { FreeAreas(); }

    // Areas are handed out consecutively from nextArea, so successive calls never share one. The
    // test must keep the total within the Areas array.
    void Empire(int e, int16_t m, int16_t a, int16_t d, int areas) {
        Empires[e].Statures[Military] = m;
        Empires[e].Statures[Administration] = a;
        Empires[e].Statures[Diplomatic] = d;
        for (int k = 0; k < areas; ++k) Areas[nextArea++].Owner = static_cast<int16_t>(e);
    }
    // TurnOrder is used from index 1, so slot 0 is skipped. NumPlayers must be set first, as it
    // fixes the length.
    std::vector<int> Order() const { return std::vector<int>(TurnOrder + 1, TurnOrder + 1 + NumPlayers); }

    int nextArea = 1;
};

TEST_F(OrderFixture, HighestStaturesFirstThenMostAreasWithoutRolling) {
    NumPlayers = 5;
    Empire(1, 1, 1, 1, 9);  // sum 3
    Empire(2, 9, 9, 9, 1);  // sum 27
    Empire(3, 5, 5, 3, 2);  // sum 13, fewer areas
    Empire(4, 3, 5, 5, 6);  // sum 13, more areas
    Empire(5, 2, 3, 1, 0);  // sum 6
    // Peeks at the first number of the seed, then rewinds. If DetermineOrder drew even one number,
    // the later Rand15 would no longer match.
    SeedRandom(11);
    const int nextRoll = Rand15();
    SeedRandom(11);
    DetermineOrder();
    EXPECT_EQ(Order(), (std::vector<int>{2, 4, 3, 5, 1}));
    EXPECT_EQ(Rand15(), nextRoll) << "no coin is tossed without a full tie";
}

TEST_F(OrderFixture, FullTiesTossOneCoinPerComparison) {
    NumPlayers = 4;
    Empire(1, 9, 9, 9, 0);  // first whatever the coins say, and decided without one
    for (int e = 2; e <= 4; ++e) Empire(e, 3, 3, 3, 2);
    SeedRandom(5);
    // Empires 2 to 4 tie on statures and on areas, so their three pairings use three draws;
    // pairings with empire 1 use none.
    for (int k = 0; k < 3; ++k) Rand15();  // positions 2-3, 2-4 and 3-4
    const int afterTosses = Rand15();
    SeedRandom(5);
    DetermineOrder();
    std::vector<int> order = Order();
    EXPECT_EQ(order[0], 1);
    // Which tied empire wins a coin is left open, so only the membership of the last three places
    // is compared.
    std::sort(order.begin() + 1, order.end());
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(Rand15(), afterTosses);
}

TEST_F(OrderFixture, SwitchOrderExchangesTwoPositions) {
    NumPlayers = 3;
    // Places and empire numbers start out equal, so swapping 1 and 3 must leave empire 2 in the
    // middle.
    for (int e = 1; e <= 3; ++e) TurnOrder[e] = static_cast<int16_t>(e);
    SwitchOrder(1, 3);
    EXPECT_EQ(Order(), (std::vector<int>{3, 2, 1}));
}

TEST_F(OrderFixture, MissingStaturesAreRolledAndSetOnesStay) {
    Empires[1].Statures[Military] = 2;
    SeedRandom(3);
    // The draws must follow the order in which RollMissingStatures fills the gaps, Administration
    // before Diplomatic. Military is already set and must use no draw.
    const int16_t admin = StatureFromRoll(RandomN(9));
    const int16_t dip = StatureFromRoll(RandomN(9));
    SeedRandom(3);
    RollMissingStatures(1);
    EXPECT_EQ(int(Empires[1].Statures[Military]), 2);
    EXPECT_EQ(int(Empires[1].Statures[Administration]), admin);
    EXPECT_EQ(int(Empires[1].Statures[Diplomatic]), dip);
}

// A seed whose first roll 1..3 is k, so a case can choose its roll.
uint32_t SeedRolling(int k) {
    // Ends only for k from 1 to 3. The generator is left one roll past the seed, so the caller has
    // to seed again with the result.
    for (uint32_t s = 1;; ++s) {
        SeedRandom(s);
        if (Random1N(3) == k) return s;
    }
}

// The end of the game at a round's end: extend at random, else ask, else end.
TEST(DecideEndOfGame, ExtendsAsksOrEndsForChosenRolls) {
    struct Case {
        const char* what;
        int16_t round;
        bool endReached;  // Year has reached LastYear
        int16_t extraBefore;
        uint8_t warnedBefore;
        bool freeRunning;
        int roll;    // the roll 1..3
        int answer;  // to "Extend another round?", 0 = not asked
        EndOfGameResult result;
        int16_t extraAfter;
        bool extended;
        const char* caption;  // of the one box shown, "" = none
    };
    // The count goes up first, then the roll must exceed it to extend silently or with a warning.
    // From 1, the count becomes 2: roll 3 extends, roll 2 asks. Yes puts the count back to 0, No
    // leaves it raised.
    const Case cases[] = {
        {"before the end", 10, false, 0, 0, false, 3, 0, EndOfGameResult::NotReached, 0, false, ""},
        {"first extension warns", 40, true, 0, 0, false, 2, 0, EndOfGameResult::GoesOn, 1, true, "ALERT"},
        {"second extension is silent", 41, true, 1, 1, false, 3, 0, EndOfGameResult::GoesOn, 2, true, ""},
        {"roll not above the count asks, Yes", 41, true, 1, 1, false, 2, IDYES, EndOfGameResult::GoesOn, 0, true,
         "Game Over"},
        {"roll 1 asks, No ends", 40, true, 0, 0, false, 1, IDNO, EndOfGameResult::Over, 1, false, "Game Over"},
        {"round 100 ends without asking", 100, false, 0, 0, false, 3, 0, EndOfGameResult::Over, 1, false, ""},
        {"free running warns by a timed message", 40, true, 0, 0, true, 3, 0, EndOfGameResult::GoesOn, 1, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Round = c.round;
        LastYear = 1300;
        Year = c.endReached ? 1300 : 1295;
        NumRoundsInGame = 40;
        GameOptions[OptFreeRunning] = c.freeRunning;
        QString caption, text;
        // Answers the modal box in place of a player and records it. If no box opens, caption
        // stays empty, which is what the "" rows expect.
        SetModalHook([&](QDialog& d) {
            caption = d.windowTitle();
            text = MessageBoxText(d);
            PressAnswer(d, c.answer ? c.answer : IDOK);
        });
        TEndOfGame state{c.extraBefore, c.warnedBefore};
        // Seeding comes last before the call, so that the chosen roll is the first one
        // DecideEndOfGame draws.
        SeedRandom(SeedRolling(c.roll));
        EXPECT_EQ(DecideEndOfGame(state, nullptr), c.result);
        // The hook holds references to this pass's locals and must be gone before they are.
        SetModalHook(nullptr);
        EXPECT_EQ(caption, c.caption);
        if (caption == "ALERT") {
            EXPECT_EQ(text, "Game will end after\na random number of turns.");
        } else if (caption == "Game Over") {
            EXPECT_EQ(text, "Extend another round?");
        }
        EXPECT_EQ(state.ExtraRounds, c.result == EndOfGameResult::NotReached ? c.extraBefore : c.extraAfter);
        // One extension adds five years and one round, whether it came by roll or by answer.
        EXPECT_EQ(LastYear, c.extended ? 1305 : 1300);
        EXPECT_EQ(NumRoundsInGame, c.extended ? 41 : 40);
        // The flag is checked only for extensions by roll, including the silent one, which started
        // with it set.
        if (c.result == EndOfGameResult::GoesOn && caption != "Game Over") {
            EXPECT_EQ(state.EndWarned, 1);
        }
    }
    // The last case leaves free running on, and these globals outlive the test.
    GameOptions[OptFreeRunning] = 0;
    SeedRandom(1);
}

}  // namespace
