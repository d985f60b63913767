/** @file hints_test.cpp The hints of a first game: each once, for a person only, "Don't show hints again", and Help's
 * "Show Hints" bringing them back. */
#include "app/hints.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QSet>

#include "app/gamewin.h"
#include "app/help.h"
#include "app/menus.h"
#include "app/playersettings.h"
#include "app/talveron.h"
#include "ops/armymtnc.h"
#include "ops/opcmd.h"
#include "ops/tax.h"
#include "state/areadef.h"
#include "support/input.h"
#include "support/newgame.h"
#include "support/requesters.h"
#include "support/screenshot.h"
#include "ui/cmdmenu.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/messages.h"

namespace {

constexpr int England = 1, Castile = 4;

QPoint MenuRow(short row) { return QPoint(10, 2 + TCmdMenu::RowPitch * row + 5); }

Hint HintOf(const QDialog& d) {
    for (int k = 0; k < int(Hint::Count); ++k)
        for (QLabel* label : d.findChildren<QLabel*>())
            if (label->text() == HintText(Hint(k))) return Hint(k);
    return Hint::Count;
}

bool SomePersonPlays() {
    for (int e = 1; e <= NumPlayers; ++e)
        if (!Empires[e].IsComputer) return true;
    return false;
}

// Each hint shown, with the empire whose turn it was and whether a person played it.
struct Shown {
    Hint hint;
    int emp;
    bool person;
};

template <class Base>
struct WithHints : Base {
    using Base::Base;
    void SetUp() override {
        Base::SetUp();
        ResetHints();
        this->ownAnswer = [this](QDialog& d) {
            if (d.windowTitle() != "Hint") return false;
            const Hint hint = HintOf(d);
            const bool person =
                hint == Hint::EndOfRound ? SomePersonPlays() : ActiveEmp >= 1 && !Empires[ActiveEmp].IsComputer;
            shown.push_back({hint, ActiveEmp, person});
            if (shown.size() == 1) SaveScreenshot(MainWin, "hint_first", &d);
            if (neverAgain) ClickButton(d.findChild<QCheckBox*>());
            PressAnswer(d, IDOK);
            return true;
        };
        PutProgramOnScreen();
    }
    void TearDown() override {
        SetHintsWanted(false);
        SetHintsSeen(0);
        Base::TearDown();
    }
    std::vector<Shown> shown;
    bool neverAgain = false;
};

struct PersonsOf1100 : WithHints<NewGameOf1100> {
    PersonsOf1100() : WithHints<NewGameOf1100>(Castile, 11) {}
};
struct ComputersOf1100 : WithHints<NewGameOf1100> {
    ComputersOf1100() : WithHints<NewGameOf1100>(std::vector<short>{1, 2, 3, 4, 5, 6, 7, 8}, 11) {}
};

// England's person pays its armies, taxes and ends its turn; the other
// persons settle and end theirs. The hints of maintenance, the main menu,
// taxation and the end of the round come, each once, in whichever person's
// turn meets the moment first (the main menu opens again after taxing, and
// every person meets it), never in the computer's.
TEST_F(PersonsOf1100, EachHintOnceAndOnlyForAPerson) {
    PlayRound([&] {
        const int e = ActiveEmp;
        if (Empires[e].IsComputer) return;
        if (e == England) {
            ASSERT_NE(MtncCmd, nullptr);
            ClickAt(MtncMenu, MenuRow(TMtncMenu::RowAll));
            ClickAt(MtncMenu, MenuRow(TMtncMenu::RowEnd));
            ASSERT_NE(MainMenu, nullptr);
            ClickAt(MainMenu, QPoint(5, 5));  // Tax
            ASSERT_NE(TaxCmd, nullptr);
            ClickAt(TaxMenu, MenuRow(TTaxMenu::RowTaxAll));
            ClickAt(TaxMenu, MenuRow(TTaxMenu::RowEndTax));
            ASSERT_NE(MainMenu, nullptr);
            ClickAt(MainMenu, QPoint(5, 5));  // End
            return;
        }
        if (MtncCmd) MtncCmd->EndMtncCmd();
        QCoreApplication::processEvents();
        PostGameMessage(GameWin, MsgEndOfTurn);
    });
    QSet<int> kinds;
    for (const Shown& s : shown) {
        EXPECT_TRUE(s.person) << "hint " << int(s.hint) << " in empire " << s.emp << "'s turn";
        EXPECT_FALSE(kinds.contains(int(s.hint))) << "hint " << int(s.hint) << " twice";
        kinds << int(s.hint);
    }
    for (const Hint h : {Hint::Maintenance, Hint::MainMenu, Hint::Taxation, Hint::EndOfRound})
        EXPECT_TRUE(kinds.contains(int(h))) << "no hint " << int(h);
}

// A round of the computer alone shows no hint, not even the end of round's.
TEST_F(ComputersOf1100, NoHintForTheComputer) {
    PlayRound([] {});
    EXPECT_TRUE(shown.empty()) << int(shown.front().hint);
}

// "Don't show hints again" turns them off at the first; Help > Show Hints
// brings them back, every one unseen again.
TEST_F(PersonsOf1100, DontShowAgainAndShowHints) {
    neverAgain = true;
    ShowHintNow(Hint::Parley);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_FALSE(HintsWanted());
    ShowHintNow(Hint::Defence);
    EXPECT_EQ(shown.size(), 1u);
    InstallAppMenu();  // as the game's start does
    ASSERT_TRUE(AppMenu);
    EXPECT_TRUE(ClickMenuItem(MainWin->menuBar(), AppMenu->Action(IdShowHints)));
    EXPECT_TRUE(HintsWanted());
    EXPECT_EQ(HintsSeen(), 0);
}

}  // namespace
