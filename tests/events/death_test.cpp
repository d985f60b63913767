/** @file death_test.cpp Deaths of kings with and without heirs, their losses, and the Revolution Card's dialog for a
 * person and for the computer. */
#include "events/death.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QRadioButton>
#include <QStringList>

#include "app/filetext.h"
#include "app/gamewin.h"
#include "app/tlutils.h"
#include "events/hcards.h"
#include "events/journal.h"
#include "ops/turn_fixture.h"
#include "state/areadef.h"
#include "support/input.h"
#include "support/requesters.h"
#include "support/screenshot.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/random.h"

namespace {

constexpr int R99(int roll) { return RandFor(100, roll); }
constexpr uint16_t Bit(int e) { return static_cast<uint16_t>(1u << e); }

QStringList JournalTexts(int emp) {
    QStringList texts;
    for (const JournalLine& line : JournalSince(emp)) texts << line.Text;
    return texts;
}

// Empire 1 (a person) holds its court in area 1; area 2 is empire 2's.
class Deaths : public TurnFixture {
protected:
    void SetUp() override {
        TurnFixture::SetUp();
        NumAreas = 2;
        for (int e = 1; e <= 2; ++e) {
            Empires[e].Religion = Catholic;
            Empires[e].Language = 20;
            Empires[e].Statures[Diplomatic] = 3;
        }
        SetFieldText(Empires[2].ShortName, "Secunda");
        for (int a = 1; a <= NumAreas; ++a) {
            Areas[a].Religion = Catholic;
            Areas[a].Language = 20;
        }
        Areas[1].Ties = Areas[1].Claims = Bit(1);
        Areas[2].Owner = 2;
    }
    void TearDown() override {
        ClearScriptedRandom();
        TurnFixture::TearDown();
    }
};

TEST_F(Deaths, LongevityByItsTwoRolls) {
    const int cases[][3] = {{0, 0, 5}, {9, 4, 9}, {10, 0, 10}, {14, 2, 12}, {15, 0, 15}, {44, 0, 15},
                            {45, 1, 21}, {75, 0, 25}, {95, 0, 30}, {99, 4, 34}};
    for (const auto& c : cases) EXPECT_EQ(LongevityFor(c[0], c[1]), c[2]) << c[0] << " " << c[1];
    ScriptRandom({R99(95), RandFor(5, 4)});
    EXPECT_EQ(CalcLongevity(), 34);
}

// Only a death without heir costs claims in areas the empire does not own.
TEST_F(Deaths, AnHeirlessDeathCostsCardsClaimsAndTheExcommunication) {
    Areas[2].Ties = Areas[2].Claims = Bit(1);
    Empires[1].Excommunicated = 1;
    Empires[1].HoldingCards[0] = HcROC;
    Empires[1].HoldingCards[1] = HcRevolution;
    Empires[1].KingYears = 30;
    Empires[1].EnemyRating[2] = -7;
    // Longevity, the ratings kept, area 1 drawn in (the court stays), the
    // claim in area 2 lost, area 2 left alone.
    ScriptRandom({R99(50), RandFor(5, 0), R99(50), R99(0), R99(34), R99(99)});
    ClearJournals();
    Heirless(1, false);
    EXPECT_EQ(ScriptedRandomLeft(), 0);
    // Each journal hears of the death; the lost claim is the dying king's
    // empire's, not the area's owner's.
    EXPECT_EQ(JournalTexts(1), (QStringList{"Your king died after 30 years, heirless: your cards are lost",
                                            "Claim on " + DisplayText(Areas[2].Name) + " lost at the king's death"}));
    EXPECT_EQ(JournalTexts(2), QStringList{"The king of " + JournalWho(1) + " died after 30 years, heirless"});
    const EmpireRecord& e = Empires[1];
    EXPECT_EQ(int(e.Heirless), 1);
    EXPECT_EQ(int(e.Excommunicated), 0);
    EXPECT_EQ(int(e.HoldingCards[0]), 0);
    EXPECT_EQ(int(e.HoldingCards[1]), 0);
    EXPECT_EQ(int(e.KingYears), 0);
    EXPECT_EQ(int(e.Longevity), 20);
    EXPECT_EQ(int(e.EnemyRating[2]), -7);
    EXPECT_EQ(int(Areas[2].Claims), 0);
    EXPECT_EQ(int(Areas[2].Ties), Bit(1));
    EXPECT_EQ(int(Areas[1].Owner), 1);
    EXPECT_EQ(int(Areas[1].Unrest), 0);

    // A natural death draws no roll for the claim; ratings halve toward zero.
    Areas[2].Claims = Bit(1);
    Empires[1].EnemyRating[2] = -7;
    ScriptRandom({R99(50), RandFor(5, 0), R99(49), R99(0), R99(99)});
    KingDies(1, false);
    EXPECT_EQ(ScriptedRandomLeft(), 0);
    EXPECT_EQ(int(Areas[2].Claims), Bit(1));
    EXPECT_EQ(int(Empires[1].EnemyRating[2]), -3);
    EXPECT_EQ(int(Empires[1].Heirless), 1);  // the sequencer clears it next turn
}

// The lost tie leaves the owner's alone: it becomes a claim unless the
// religion is foreign to the owner.
TEST_F(Deaths, ALostTieGivesTheOwnerItsClaim) {
    for (int16_t religion : {int16_t(Catholic), int16_t(Islamic)}) {
        Areas[2].Religion = religion;
        Areas[2].Ties = Bit(1) | Bit(2);
        Areas[2].Claims = 0;
        ScriptRandom({R99(50), RandFor(5, 0), R99(99), R99(99), R99(34), R99(99)});
        KingDies(1, false);
        EXPECT_EQ(ScriptedRandomLeft(), 0);
        EXPECT_EQ(int(Areas[2].Ties), Bit(2));
        EXPECT_EQ(int(Areas[2].Claims), religion == Catholic ? Bit(2) : 0) << religion;
    }
}

// The person chooses, the attempt is made, and Escape afterwards returns the
// attempt's result: the card is spent and the victim dies at his next turn.
TEST_F(Deaths, APersonsAssassinationAndItsWaysOfClosing) {
    struct Case {
        const char* what;
        int roll;   // the attempt's roll 0..99, -1 = no attempt
        bool escape;  // close with Escape after the attempt, else OK
        bool spent;
        int longevity, rating;
    } cases[] = {
        {"cancelled", -1, false, false, 30, 4},
        {"killed, closed with OK", 24, false, true, 0, -5},
        {"killed, closed with Escape", 24, true, true, 0, -5},
        {"missed, closed with Escape", 25, true, true, 30, 4},
    };
    for (const Case& c : cases) {
        Empires[1].HoldingCards[0] = HcRevolution;
        Empires[2].Longevity = 30;
        Empires[2].EnemyRating[1] = 4;
        Empires[2].Statures[Diplomatic] = 3;
        bool shots = c.escape && c.roll == 24;
        SetModalHook([&](QDialog& d) {
            auto* dlg = qobject_cast<TRevDlg*>(&d);
            ASSERT_NE(dlg, nullptr);
            EXPECT_EQ(dlg->Chance(1), 100);
            EXPECT_EQ(dlg->Chance(2), 25);
            EXPECT_FALSE(dlg->Radio(3)->isVisibleTo(dlg));
            if (c.roll < 0) {
                PressAnswer(d, IDCANCEL);
                return;
            }
            ::Click(dlg->Radio(2));
            if (shots) SaveScreenshot(GameWin, "revolution_dialog_before_the_attempt", dlg);
            ScriptRandom({R99(c.roll)});
            ::Click(dlg->OkButton());
            EXPECT_TRUE(dlg->Attempted());
            EXPECT_FALSE(dlg->CancelButton()->isVisibleTo(dlg));
            EXPECT_TRUE(dlg->OkButton()->isEnabled());
            if (shots) SaveScreenshot(GameWin, "revolution_dialog_after_the_attempt", dlg);
            if (c.escape) {
                Key(dlg, Qt::Key_Escape);
                if (dlg->isVisible()) {
                    ADD_FAILURE() << "Escape did not close it";
                    dlg->reject();
                }
            } else {
                ::Click(dlg->OkButton());
            }
        });
        Assassination(0);
        SetModalHook(nullptr);
        EXPECT_EQ(!HasHCard(1, HcRevolution), c.spent) << c.what;
        EXPECT_EQ(int(Empires[2].Longevity), c.longevity) << c.what;
        EXPECT_EQ(int(Empires[2].EnemyRating[1]), c.rating) << c.what;
        Empires[1].HoldingCards[0] = 0;
    }
}

// One's own king always falls; he then dies at once, with or without heir.
TEST_F(Deaths, AssassinatingOnesOwnKing) {
    for (int heirless : {0, 1}) {
        Empires[1].HoldingCards[0] = HcRevolution;
        Empires[1].KingYears = 25;
        Empires[1].Heirless = 0;
        SetModalHook([&](QDialog& d) {
            auto* dlg = qobject_cast<TRevDlg*>(&d);
            ASSERT_NE(dlg, nullptr);
            ::Click(dlg->Radio(1));
            ScriptRandom({R99(99)});
            ::Click(dlg->OkButton());
            EXPECT_EQ(dlg->Result(), 1);
            EXPECT_EQ(dlg->Message()->Text(), "Your king has been murdered!");
            ClearScriptedRandom();
            // The pause, then the heir roll: below 40 heirless.
            ScriptRandom({R99(heirless ? 39 : 40)});
            ::Click(dlg->OkButton());
        });
        Assassination(0);
        SetModalHook(nullptr);
        ClearScriptedRandom();
        EXPECT_FALSE(HasHCard(1, HcRevolution));
        EXPECT_EQ(int(Empires[1].KingYears), 0);
        EXPECT_EQ(int(Empires[1].Heirless), heirless);
    }
}

// The computer's dialog hides every empire but its target, one each 10
// ticks, then selects the target and makes the attempt.
TEST_F(Deaths, TheComputersDialogHidesTheOthersAndAttempts) {
    NumPlayers = 5;
    for (int e = 3; e <= 5; ++e) SetFieldText(Empires[e].ShortName, "Other");
    ActiveEmp = 2;
    Empires[2].Statures[Diplomatic] = 0;
    Empires[3].Statures[Diplomatic] = 9;
    Empires[4].Statures[Diplomatic] = 0;
    Empires[1].Statures[Diplomatic] = 0;
    SeedRandom(5);
    TRevDlg dlg(GameWin, 4);
    EXPECT_EQ(dlg.Chance(3), 16);
    EXPECT_EQ(dlg.Chance(2), 100);
    EXPECT_EQ(dlg.Chance(4), 25);
    dlg.Execute();
    EXPECT_TRUE(dlg.Attempted());
    EXPECT_TRUE(dlg.Result() == 4 || dlg.Result() == TRevDlg::FailedResult);
    int hidden = 0;
    for (int e = 1; e <= NumPlayers; ++e)
        if (!dlg.Radio(e)->isVisibleTo(&dlg)) ++hidden;
    EXPECT_EQ(hidden, NumPlayers - 1);
    EXPECT_TRUE(dlg.Radio(4)->isVisibleTo(&dlg));
    EXPECT_TRUE(dlg.Radio(4)->isChecked());
    // A person cannot cancel the computer's choice.
    EXPECT_EQ(dlg.Counter(), 0);

    Empires[3].Statures[Diplomatic] = 0;
    Empires[2].Statures[Diplomatic] = 9;
    TRevDlg strong(GameWin, 3);
    EXPECT_EQ(strong.Chance(3), 34);

    // Played through to the end, the computer's card is always spent.
    Empires[2].HoldingCards[0] = HcRevolution;
    Empires[3].Longevity = 30;
    Empires[3].EnemyRating[2] = 0;
    Assassination(3);
    EXPECT_FALSE(HasHCard(2, HcRevolution));
    const bool killed = Empires[3].Longevity == 0;
    EXPECT_EQ(int(Empires[3].EnemyRating[2]), killed ? -5 : 0);
    if (!killed) {
        EXPECT_EQ(int(Empires[3].Longevity), 30);
    }
}

}  // namespace
