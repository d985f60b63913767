/** @file stature_test.cpp Stature checks: the new-value table, the check chance, the defender's check and the voluntary
 * check dialog. */
#include "events/stature.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/talveron.h"
#include "app/tlutils.h"
#include "events/hcards.h"
#include "state/areadef.h"
#include "support/input.h"
#include "support/requesters.h"
#include "support/screenshot.h"
#include "support/timedmessages.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/random.h"
#include "ui/titlebar.h"

namespace {

// The first seed from which ChkForStatureChk gives `wanted` for the value.
uint32_t SeedWhereCheck(short value, bool wanted) {
    // The search ends only at a seed with the wanted outcome, so both outcomes must be possible
    // for the value. The successful call has already used up the chance draw, so a caller must
    // seed again with the returned number before it replays the sequence.
    for (uint32_t seed = 1;; ++seed) {
        SeedRandom(seed);
        if (ChkForStatureChk(value) == wanted) return seed;
    }
}

// The value a check draws first after seeding.
short FirstNewStature(uint32_t seed, short value) {
    // This matches a forced check, which draws nothing before the new value. An unforced check
    // draws its chance first, so tests of that path call ChkForStatureChk before GetNewStature
    // instead. The generator is left advanced, and callers seed again before the real call.
    SeedRandom(seed);
    return GetNewStature(value);
}

// Two empires; every message box is written down and answered OK, unless a
// test answers the dialogs itself.
struct StatureFixture : ::testing::Test {
    TimedMessages timed;
    std::vector<std::string> boxes;

    void SetUp() override {
        AllocGlobalData();
        ComputeClientMetrics();
        // With two players, indexes 3 and 9 lie past the last empire, which the test of invalid
        // indexes relies on.
        NumPlayers = 2;
        SetFieldText(Empires[1].ShortName, "Testland");
        SetFieldText(Empires[2].ShortName, "Otherland");
        for (int e = 1; e <= 2; ++e)
            for (int k = 0; k < 3; ++k) Empires[e].Statures[k] = 1;
        ActiveEmp = 1;
        TitleBarWn = nullptr;
        // The hook captures this fixture, so TearDown has to remove it before the fixture is
        // destroyed. Tests that press buttons themselves replace it, and from then on boxes is no
        // longer filled.
        SetModalHook([this](QDialog& d) {
            boxes.push_back(MessageBoxText(d).toStdString());
            PressAnswer(d, IDOK);
        });
    }
    void TearDown() override {
        SetModalHook(nullptr);
        // One test points this global at a bar on its own stack, which is gone by the time
        // TearDown runs.
        TitleBarWn = nullptr;
        ActiveEmp = 0;
        FreeAreas();
    }
    // Returns a copy in index order: Military, Administration, Diplomatic. A test can therefore
    // keep the values from before a check and compare all three at once, which also shows that the
    // other two did not move.
    std::vector<int16_t> StaturesOf(int emp) const {
        const EmpireRecord& e = Empires[emp];
        return {e.Statures[0], e.Statures[1], e.Statures[2]};
    }
};

// ---- the table ----

TEST(StatureTable, EveryRollGivesTheRowsShareOfEachValue) {
    // Over the rolls 1..100 each value comes up as often as its chance, so
    // the walk neither skips nor repeats a roll, and 0 never comes out.
    struct Case {
        short old;
        std::map<short, int> counts;
    };
    // Each row adds up to 100. For old value 2 the running sums are 10, 25, 60, 85 and 100, so
    // roll 85 is the last to give 5 and roll 86 the first to give 9.
    const Case cases[] = {
        {0, {{1, 10}, {2, 30}, {3, 30}, {5, 20}, {9, 10}}}, {1, {{1, 10}, {2, 30}, {3, 30}, {5, 20}, {9, 10}}},
        {2, {{1, 10}, {2, 15}, {3, 35}, {5, 25}, {9, 15}}}, {3, {{1, 10}, {2, 15}, {3, 30}, {5, 30}, {9, 15}}},
        {5, {{1, 10}, {2, 10}, {3, 25}, {5, 35}, {9, 20}}}, {9, {{1, 5}, {2, 10}, {3, 25}, {5, 35}, {9, 25}}},
        {4, {{1, 10}, {2, 30}, {3, 30}, {5, 20}, {9, 10}}},  // not a stature value: class 0
    };
    for (const Case& c : cases) {
        std::map<short, int> counts;
        // Indexing the map adds a key for whatever value comes out, so an unexpected 0 or 4 makes
        // the maps differ even if it came up only once.
        for (int roll = 1; roll <= 100; ++roll) ++counts[NewStatureForRoll(c.old, roll)];
        EXPECT_EQ(counts, c.counts) << "old " << c.old;
    }
}

TEST(StatureTable, RollsAtTheEdgesOfTheFirstRow) {
    struct Case {
        short old;
        int roll;
        short value;
    };
    // The pairs sit on both sides of a running sum. The row for old value 1 has the sums 10, 40,
    // 70, 90 and 100, so roll 10 still gives 1 and roll 11 gives 2; the row for 9 starts with 5,
    // so roll 6 already gives 2.
    const Case cases[] = {{1, 1, 1},   {1, 10, 1}, {1, 11, 2}, {1, 40, 2}, {1, 41, 3}, {1, 90, 5}, {1, 91, 9},
                          {1, 100, 9}, {2, 85, 5}, {2, 86, 9}, {9, 75, 5}, {9, 76, 9}, {9, 5, 1},  {9, 6, 2}};
    for (const Case& c : cases) EXPECT_EQ(NewStatureForRoll(c.old, c.roll), c.value) << c.old << " " << c.roll;
}

TEST(StatureTable, CheckChanceFollowsTheClass) {
    struct Case {
        short value;
        int chance;
    };
    const Case cases[] = {{0, 12}, {1, 12}, {2, 8}, {3, 5}, {5, 3}, {9, 3}};
    // Seeded once with a fixed number, so the sample is the same on every run and the cases draw
    // consecutive stretches of one sequence.
    SeedRandom(11);
    constexpr int Draws = 40000;
    for (const Case& c : cases) {
        int checks = 0;
        for (int i = 0; i < Draws; ++i) checks += ChkForStatureChk(c.value) ? 1 : 0;
        // The tolerance is in percentage points: 0.6 of 40000 draws is 240 checks. A chance of 12
        // must therefore give 4800 checks, give or take 240, which is narrow enough to tell the
        // classes 3, 5, 8 and 12 apart.
        EXPECT_NEAR(100.0 * checks / Draws, c.chance, 0.6) << c.value;
    }
}

// ---- checks after operations ----

TEST_F(StatureFixture, ForcedCheckDrawsOnlyTheNewValue) {
    // If a forced check also drew its chance, the new value would come from the second number of
    // the sequence. Several seeds make it unlikely that both numbers lead to the same value every
    // time.
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {
        // Set again on each pass, because the check before it stored a new value and the expected
        // one is drawn from the row for 2.
        Empires[1].Statures[Administration] = 2;
        const short expected = FirstNewStature(seed, 2);
        SeedRandom(seed);
        StatureCheck(1, Administration, true);
        EXPECT_EQ(int(Empires[1].Statures[Administration]), expected) << seed;
        EXPECT_EQ(int(Empires[1].Statures[Military]), 1);
    }
}

TEST_F(StatureFixture, UnforcedCheckHappensOnlyWhenItsChanceComes) {
    const uint32_t none = SeedWhereCheck(1, false);
    SeedRandom(none);
    StatureCheck(1, Diplomatic, false);
    EXPECT_EQ(StaturesOf(1), (std::vector<int16_t>{1, 1, 1}));

    const uint32_t check = SeedWhereCheck(1, true);
    SeedRandom(check);
    // Called only to use up the chance draw, so that GetNewStature sees the same number it will
    // get inside StatureCheck.
    ChkForStatureChk(1);
    const short expected = GetNewStature(1);
    SeedRandom(check);
    StatureCheck(1, Diplomatic, false);
    EXPECT_EQ(StaturesOf(1), (std::vector<int16_t>{1, 1, expected}));
}

TEST_F(StatureFixture, TheTitleBarShowsTheCheckAndStoresTheValue) {
    TTitleBarWn bar(nullptr, TRect{0, 0, ClientWidth, TitleBarHeight});
    TitleBarWn = &bar;
    Empires[1].Statures[Military] = 5;
    const short expected = FirstNewStature(6, 5);
    SeedRandom(6);
    StatureCheck(1, Military, true);
    EXPECT_EQ(int(Empires[1].Statures[Military]), expected);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(StatureFixture, NoEmpireOrAMinorPowerHasNoCheck) {
    // Nothing is read or drawn for an index that is not an empire.
    for (short emp : {short(0), short(-1), short(-6), short(3), short(9)}) {
        SeedRandom(5);
        StatureCheck(emp, Military, true);
        DefStatureChk(emp);
        // The next number after both calls must equal the first number after seeding with 5. Had
        // either call drawn anything, the sequence would have moved on.
        const int next = Rand15();
        SeedRandom(5);
        EXPECT_EQ(next, Rand15()) << emp;
    }
    EXPECT_TRUE(timed.texts.empty());
    EXPECT_TRUE(boxes.empty());
}

// ---- the defender's check ----

TEST_F(StatureFixture, DefenderLosesImprovedDefenseOnlyWhenTheCheckTakesPlace) {
    struct Case {
        bool check;
        bool holdsCard;
        std::vector<int16_t> handAfter;
        int messages;
    };
    const Case cases[] = {
        {false, true, {4, 12, 0}, 0},
        {true, true, {4, 0, 0}, 2},
        {true, false, {4, 0, 0}, 1},
    };
    for (const Case& c : cases) {
        timed.texts.clear();
        Empires[2].Statures[Military] = 1;
        Empires[2].HoldingCards[0] = 4;
        Empires[2].HoldingCards[1] = c.holdsCard ? 12 : 0;
        Empires[2].HoldingCards[2] = 0;
        // The seed is searched for value 1, so it fits only while the defender's Military stature
        // is 1, as set above.
        const uint32_t seed = SeedWhereCheck(1, c.check);
        SeedRandom(seed);
        ChkForStatureChk(1);
        // The chance is drawn in either case, the new value only when the check takes place.
        // Without a check the stature has to stay at 1.
        const short expected = c.check ? GetNewStature(1) : 1;
        SeedRandom(seed);
        DefStatureChk(2);
        EXPECT_EQ(int(Empires[2].Statures[Military]), expected);
        const EmpireRecord& e = Empires[2];
        EXPECT_EQ((std::vector<int16_t>{e.HoldingCards[0], e.HoldingCards[1], e.HoldingCards[2]}), c.handAfter);
        ASSERT_EQ(static_cast<int>(timed.texts.size()), c.messages);
        if (c.messages >= 1) {
            // The check is reported first, with the old and new value, and the loss of card 12
            // second. Without that card only the first message appears.
            EXPECT_EQ(timed.texts[0], "Military Check : Otherland\nOld 1  New " + std::to_string(expected));
        }
        if (c.messages == 2) {
            EXPECT_EQ(timed.texts[1], "Otherland\nLoss of DefAdv");
        }
    }
    EXPECT_TRUE(boxes.empty());
}

// ---- the voluntary check ----

struct VoluntaryCheckFixture : StatureFixture {
    void SetUp() override {
        StatureFixture::SetUp();
        // Three different values, so that a result stored in the wrong slot or drawn from another
        // stature's row shows up.
        Empires[1].Statures[Military] = 2;
        Empires[1].Statures[Administration] = 3;
        Empires[1].Statures[Diplomatic] = 9;
        Empires[1].HoldingCards[0] = 3;
        Empires[1].HoldingCards[1] = 6;
    }
    bool HoldsCard() const { return HasHCard(1, 3); }
};

TEST_F(VoluntaryCheckFixture, PersonPressesAStatureButton) {
    for (int id : {102, 103, 104}) {
        // The hand is dealt again on each pass, since the press before it spent card 3 and moved
        // card 6 into the first slot.
        Empires[1].HoldingCards[0] = 3;
        Empires[1].HoldingCards[1] = 6;
        // The button ids follow the stature indexes: 102 is index 0, 103 is index 1 and 104 is
        // index 2.
        const int k = id - 102;
        const short old = Empires[1].Statures[k];
        const short expected = FirstNewStature(21, old);
        std::vector<int16_t> before = StaturesOf(1);
        SetModalHook([&](QDialog& d) {
            auto& dialog = dynamic_cast<TVolChkDlg&>(d);
            EXPECT_FALSE(dialog.ComputerAnswers());
            ::Click(dialog.Button(id));
        });
        // FirstNewStature has advanced the generator, so it is seeded again right before the call
        // that must draw the same number.
        SeedRandom(21);
        VolStatCheck(Diplomatic);  // a person's own choice counts, not this one
        before[k] = expected;
        EXPECT_EQ(StaturesOf(1), before) << id;
        EXPECT_FALSE(HoldsCard());
        EXPECT_EQ(int(Empires[1].HoldingCards[0]), 6);
    }
}

TEST_F(VoluntaryCheckFixture, CancelEscapeAndTheCloseBoxKeepTheCard) {
    enum How { CancelButton, Escape, CloseBox };
    for (How how : {CancelButton, Escape, CloseBox}) {
        SetModalHook([how](QDialog& d) {
            if (how == CancelButton)
                PressAnswer(d, IDCANCEL);
            else if (how == Escape)
                Key(&d, Qt::Key_Escape);
            else
                PressCloseBox(&d);
        });
        VolStatCheck(Military);
        EXPECT_TRUE(HoldsCard()) << how;
        EXPECT_EQ(StaturesOf(1), (std::vector<int16_t>{2, 3, 9})) << how;
    }
    SetModalHook([](QDialog& d) { Key(&d, Qt::Key_Escape); });
    TVolChkDlg dialog(nullptr, 1, Military);
    EXPECT_EQ(dialog.Execute(), IDCANCEL);
    EXPECT_TRUE(boxes.empty());  // no "VolSChk"
}

TEST_F(VoluntaryCheckFixture, ComputerChoosesOnItsTimerWhateverThePersonDoes) {
    Empires[1].IsComputer = 1;
    const short expected = FirstNewStature(8, 3);
    // All start as false, so if the timer's function returns early at its assertion, the
    // expectations after VolStatCheck fail as well.
    bool computer = false, openAfterInput = false, othersHidden = false, choiceShown = false;
    // The computer's dialog closes by itself without the answer hook; a
    // person's click, key and close box while it is open change nothing.
    SetModalHook(nullptr);
    // VolStatCheck does not return until its dialog closes, so this is queued beforehand and runs
    // from the dialog's own event loop.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<TVolChkDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        computer = dialog->ComputerAnswers();
        ::Click(dialog->Button(102));
        Key(dialog, Qt::Key_Escape);
        PressCloseBox(dialog);
        openAfterInput = dialog->isVisible();
        // Waiting here keeps events running, so the dialog's timer can make its choice. The
        // Administration button must then be the only one of the three left visible, although the
        // click was on Military.
        othersHidden =
            QTest::qWaitFor([&] { return dialog->Button(102)->isHidden() && dialog->Button(104)->isHidden(); });
        choiceShown = dialog->Button(103)->isVisible();
    });
    SeedRandom(8);
    VolStatCheck(Administration);
    EXPECT_TRUE(computer);
    EXPECT_TRUE(openAfterInput);
    EXPECT_TRUE(othersHidden);
    EXPECT_TRUE(choiceShown);
    EXPECT_EQ(StaturesOf(1), (std::vector<int16_t>{2, expected, 9}));
    EXPECT_FALSE(HoldsCard());
}

TEST_F(VoluntaryCheckFixture, NoActiveEmpireOpensNothing) {
    for (short active : {short(0), short(-2)}) {
        ActiveEmp = active;
        VolStatCheck(Military);  // the fallback hook fails the test if a dialog opens
    }
    ActiveEmp = 1;
    EXPECT_TRUE(HoldsCard());
}

TEST_F(VoluntaryCheckFixture, ButtonsShowTheStatureBoxValueAndName) {
    TVolChkDlg dialog(nullptr, 1, Military);
    const QImage mil = dialog.Button(102)->Picture();
    EXPECT_EQ(mil.size(), QSize(StatButWidth, StatButHeight));
    // QImage::pixel returns the alpha byte too, so both sides are masked down to red, green and
    // blue.
    EXPECT_EQ(mil.pixel(9, 18) & 0xFFFFFF, TColor(StatureColor(Military)).Rgb() & 0xFFFFFF);  // the box
    EXPECT_EQ(dialog.Button(103)->text(), "Adm");
    EXPECT_EQ(dialog.Button(104)->text(), "Dip");
    // Some white of the value inside the box and some black of the name beside it.
    auto anyPixel = [](const QImage& picture, const TRect& r, QRgb colour) {
        // The right and bottom edges are exclusive: the box rectangle 9, 10, 23, 26 covers columns
        // 9 to 22 and rows 10 to 25.
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                if ((picture.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) return true;
        return false;
    };
    EXPECT_TRUE(anyPixel(mil, TRect{9, 10, 23, 26}, 0xFFFFFF));
    EXPECT_TRUE(anyPixel(mil, TRect{29, 11, 64, 30}, 0x000000));
    // The picture checks above work on the button's image without a visible window; only the
    // screenshot needs the dialog on screen.
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    SaveScreenshot(&dialog, "stature_voluntary_check");
}

}  // namespace
