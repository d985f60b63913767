/** @file hcards_test.cpp Holding cards: names, the draw, the packed hand, deleting and the discard dialog. */
#include "events/hcards.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <array>
#include <set>
#include <vector>

#include "state/areadef.h"
#include "support/input.h"
#include "support/requesters.h"
#include "support/screenshot.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/mnemonics.h"
#include "ui/platform/random.h"

namespace {

using Hand = std::array<int16_t, 3>;

// One empire with a hand of cards; every unexpected dialog fails the test.
struct HandFixture : ::testing::Test {
    void SetUp() override {
        AllocGlobalData();
        NumPlayers = 2;
        SeedRandom(7);
    }
    void TearDown() override {
        // The hooks capture locals of the test body by reference, or this fixture, so none may
        // stay installed once the test is over.
        SetModalHook(nullptr);
        FreeAreas();
    }
    // Writes the three slots as given, without packing them. Callers pass the cards first and
    // zeros last, since 0 marks an empty slot.
    void SetHand(short emp, Hand hand) {
        for (int i = 0; i < 3; ++i) Empires[emp].HoldingCards[i] = hand[i];
    }
    Hand HandOf(short emp) const {
        const EmpireRecord& e = Empires[emp];
        return {e.HoldingCards[0], e.HoldingCards[1], e.HoldingCards[2]};
    }
    // Answers message boxes with OK and remembers their texts.
    void RecordMessageBoxes() {
        // Each box is answered at once, so a call that reports an error returns and the test can
        // go on to check the hand.
        SetModalHook([this](QDialog& d) {
            messages.push_back(MessageBoxText(d).toStdString());
            PressAnswer(d, IDOK);
        });
    }
    std::vector<std::string> messages;
};

TEST(HoldingCardNames, LongNamesSplitAtTheirFirstBlank) {
    // The map shows a long name as two lines, so each must have a blank.
    struct Case {
        int kind;
        const char* shortName;
        const char* longName;
    };
    const Case cases[] = {
        {1, "ROC", "Recognition of Claim"}, {2, "Dyn", "Dynastic Inheritance"}, {3, "Chk", "Voluntary Stature Check"},
        {4, "DC", "Diplomatic Coup"},       {5, "Sub", "Subversion Card"},      {6, "Inc", "Increased Revenue"},
        {7, "Vot", "Extra Votes"},          {8, "Mil", "Military Advance"},     {9, "Rel", "Religious Fervor"},
        {10, "2Op", "Extra Operations"},    {11, "Rev", "Revolution Card"},     {12, "Def", "Improved Defense"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(HCStrings[c.kind], c.shortName);
        EXPECT_EQ(HCLongName(c.kind), c.longName);
        // Above 0 rather than not -1, so that a leading blank, which would leave the first line
        // empty, fails as well.
        EXPECT_GT(HCLongName(c.kind).indexOf(' '), 0) << c.kind;
    }
    EXPECT_STREQ(HCStrings[0], "xxx");
}

TEST(HoldingCardDraw, RollsWalkTheWeightsFromKindOne) {
    struct Case {
        int roll;
        short kind;
    };
    // Running sums: 10 19 28 37 47 55 63 69 77 86 94 100.
    const Case cases[] = {{1, 1},  {10, 1}, {11, 2},  {19, 2},  {20, 3},  {47, 5},  {48, 6},
                          {69, 8}, {70, 9}, {86, 10}, {87, 11}, {94, 11}, {95, 12}, {100, 12}};
    // The cases sit on the edges of the ranges. Kind 2 has weight 9, so it owns rolls 11 to 19: 10
    // still gives kind 1 and 20 already gives kind 3.
    for (const Case& c : cases) EXPECT_EQ(CardForRoll(c.roll), c.kind) << c.roll;
    // The rolls run from 1 to 100, so the weights must fill exactly that range. Changing one
    // weight means changing another, and the running sums above with it.
    int sum = 0;
    for (int kind = 1; kind <= NumCardKinds; ++kind) sum += HCDrawWeight[kind];
    EXPECT_EQ(sum, 100);
}

TEST_F(HandFixture, DrawNeverGivesAKindAlreadyHeld) {
    SetHand(1, {1, 2, 3});
    std::set<short> drawn;
    // The rarest kinds, 8 and 12, weigh 6 in 100, so 2000 draws are ample to see each kind that is
    // not held. The fixed seed of the fixture makes the outcome repeatable.
    for (int i = 0; i < 2000; ++i) drawn.insert(DrawHoldingCard(1));
    EXPECT_EQ(drawn, (std::set<short>{4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

TEST_F(HandFixture, NewCardGoesToTheFirstEmptySlot) {
    const Hand hands[] = {{0, 0, 0}, {5, 0, 0}, {5, 7, 0}};
    for (const Hand& hand : hands) {
        for (uint32_t seed : {1u, 2u, 3u}) {
            SetHand(1, hand);
            SeedRandom(seed);
            // Foretells the card: the same seed and the same hand must lead HoldingCard to the
            // same draw. Both are therefore set again before the real call, and HoldingCard must
            // take no other random number before its draw.
            const short expected = DrawHoldingCard(1);
            SetHand(1, hand);
            SeedRandom(seed);
            HoldingCard(1);
            Hand want = hand;
            // Only the first zero is filled: {5, 0, 0} becomes {5, card, 0}, never {5, card,
            // card}.
            for (auto& slot : want)
                if (slot == 0) {
                    slot = expected;
                    break;
                }
            EXPECT_EQ(HandOf(1), want) << "seed " << seed;
        }
    }
}

TEST_F(HandFixture, DeleteMovesTheLaterCardsForward) {
    struct Case {
        short kind;
        Hand after;
    };
    // The hand stays packed: removing 4 from {4, 7, 12} moves 7 and 12 one slot forward and leaves
    // the 0 at the end.
    const Case cases[] = {{4, {7, 12, 0}}, {7, {4, 12, 0}}, {12, {4, 7, 0}}};
    for (const Case& c : cases) {
        SetHand(1, {4, 7, 12});
        DeleteHCard(1, c.kind);
        EXPECT_EQ(HandOf(1), c.after) << c.kind;
    }
    SetHand(1, {4, 7, 0});
    EXPECT_EQ(GetHCIndex(1, 7), 1);
    EXPECT_EQ(GetHCIndex(1, 12), -1);
    EXPECT_FALSE(HasHCard(1, 0));  // an empty slot is no card
}

TEST_F(HandFixture, DeletingACardNotHeldIsReportedAndChangesNothing) {
    // Slot -1 of the hand would be the empire's operations in the record.
    RecordMessageBoxes();
    SetHand(1, {4, 7, 0});
    Empires[1].Operations = 5;
    // 12 is a real kind that is not in this hand, while 0 equals the content of the empty third
    // slot and must still not count as a held card.
    for (short kind : {short(12), short(0)}) DeleteHCard(1, kind);
    EXPECT_EQ(messages, (std::vector<std::string>{"DelHC", "DelHC"}));
    EXPECT_EQ(HandOf(1), (Hand{4, 7, 0}));
    EXPECT_EQ(int(Empires[1].Operations), 5);
}

TEST_F(HandFixture, DiscardChoiceReplacesASlotOrKeepsTheHand) {
    struct Case {
        int button;
        Hand after;
    };
    // Buttons 102 to 104 stand for slots 0 to 2 and 105 for the new card. Choosing 103 puts the 9
    // in place of the 7, and choosing 105 turns the 9 away.
    const Case cases[] = {{102, {9, 7, 12}}, {103, {4, 9, 12}}, {104, {4, 7, 9}}, {105, {4, 7, 12}}};
    for (const Case& c : cases) {
        SetHand(1, {4, 7, 12});
        QString texts[4];
        SetModalHook([&](QDialog& d) {
            auto& discard = dynamic_cast<TDiscardDlg&>(d);
            // The labels are copied while the dialog is open, because the checks run only after
            // Discard has returned.
            for (int i = 0; i < 4; ++i) texts[i] = WithoutMnemonic(discard.Choice(102 + i)->text());
            ::Click(discard.Choice(c.button));
            PressAnswer(d, IDOK);
        });
        Discard(1, 9);
        EXPECT_EQ(HandOf(1), c.after) << c.button;
        EXPECT_EQ(texts[0], "Diplomatic Coup (DC)");
        EXPECT_EQ(texts[3], "Religious Fervor (Rel)");
    }
}

TEST_F(HandFixture, FourthCardAsksForADiscard) {
    SetHand(1, {4, 7, 12});
    int asked = 0;
    SetModalHook([&](QDialog& d) {
        ++asked;
        SaveScreenshot(&d, "discard");
        ::Click(dynamic_cast<TDiscardDlg&>(d).Choice(103));
        PressAnswer(d, IDOK);
    });
    // As above, the seed is set twice so that the card HoldingCard draws is known beforehand.
    // Button 103 then puts it in slot 1.
    SeedRandom(3);
    const short drawn = DrawHoldingCard(1);
    SeedRandom(3);
    HoldingCard(1);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(HandOf(1), (Hand{4, drawn, 12}));
}

TEST_F(HandFixture, DiscardClosesOnlyWithAChoice) {
    SetHand(1, {4, 7, 12});
    std::vector<bool> openAfter;
    SetModalHook([&](QDialog& d) {
        auto& discard = dynamic_cast<TDiscardDlg&>(d);
        Key(&discard, Qt::Key_Escape);
        // Visibility is noted after each attempt to close, giving one entry per step: Escape, the
        // close box, OK without a choice, and OK with one.
        openAfter.push_back(discard.isVisible());
        PressCloseBox(&discard);
        openAfter.push_back(discard.isVisible());
        ClickAnswer(discard, IDOK);  // with nothing chosen
        openAfter.push_back(discard.isVisible());
        ::Click(discard.Choice(104));
        ClickAnswer(discard, IDOK);
        openAfter.push_back(discard.isVisible());
    });
    Discard(1, 9);
    EXPECT_EQ(openAfter, (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(HandOf(1), (Hand{4, 7, 9}));
}

TEST_F(HandFixture, ComputerAnswersTheDiscardWithoutThePlayersClicks) {
    Empires[1].IsComputer = 255;
    SetHand(1, {4, 7, 12});
    bool computer = false;
    // Starts at -1 so that a timer that never ran cannot pass for the expected 0, which means that
    // the click selected nothing.
    int selectedAfterClick = -1;
    bool openAfterEscape = false;
    // The computer's dialog closes by itself without the answer hook; a
    // person's click and key while it is open must change nothing.
    QTimer::singleShot(0, [&] {
        // Discard blocks until its dialog closes, so this code runs from the dialog's own event
        // loop and has to look the dialog up as the active modal widget. A failed assertion leaves
        // only the lambda; the checks after Discard then fail on the starting values.
        auto* discard = qobject_cast<TDiscardDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(discard, nullptr);
        computer = discard->ComputerAnswers();
        ::Click(discard->Choice(102));
        selectedAfterClick = discard->Selected();
        Key(discard, Qt::Key_Escape);
        openAfterEscape = discard->isVisible();
    });
    Discard(1, 9);
    EXPECT_TRUE(computer);
    EXPECT_EQ(selectedAfterClick, 0);
    EXPECT_TRUE(openAfterEscape);
    // The computer lets Extra Votes go: of what it cannot use now, the
    // card it ranks lowest.
    EXPECT_EQ(HandOf(1), (Hand{4, 9, 12}));
}

}  // namespace
