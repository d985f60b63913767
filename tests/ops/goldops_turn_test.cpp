/** @file goldops_turn_test.cpp The Special menu played in a new game of 1100: a person buys extra operations,
 * transfers gold and proposes a card trade to the computer; the computer buys extra operations on its own dialog. */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "app/gamewin.h"
#include "app/menus.h"
#include "events/hcards.h"
#include "ops/armymtnc.h"
#include "ops/goldops.h"
#include "ops/opcmd.h"
#include "state/areadef.h"
#include "support/input.h"
#include "support/newgame.h"
#include "support/requesters.h"
#include "support/screenshot.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/menubar.h"
#include "ui/platform/messages.h"
#include "ui/titlebar.h"

namespace {

constexpr short England = 1, France = 2;

// France played by the computer, every other empire by hand.
struct SpecialOf1100 : NewGameOf1100 {
    SpecialOf1100() : NewGameOf1100(France, 5) {}
    void SetUp() override {
        NewGameOf1100::SetUp();
        PutProgramOnScreen();
    }

    // Hands every dialog of the Special menu to `onDialog`; message boxes
    // are answered as the fixture does.
    void AnswerWith(std::function<void(QDialog&)> onDialog) {
        SetModalHook([this, onDialog](QDialog& d) {
            if (qobject_cast<TExOpsDlg*>(&d) || qobject_cast<TTransferDlg*>(&d) || qobject_cast<TTradeDlg*>(&d)) {
                ++dialogs;
                onDialog(d);
                return;
            }
            boxes << d.windowTitle() + ": " + MessageBoxText(d);
            PressAnswer(d, d.windowTitle() == "End of Round" ? IDNO : IDYES);
        });
    }
    static QPushButton* Button(QDialog& d, int id) { return d.findChild<QPushButton*>(QString::number(id)); }
    static QImage Part(const TRect& r) {
        return TitleBarWn->TitleImage().copy(r.left, r.top, r.right - r.left, r.bottom - r.top);
    }
    int dialogs = 0;
};

// England's person, through the Special menu: one extra operation for 5,
// 10 gold to France, and a card trade France refuses; each item greys out
// once used and the title bar shows the new gold and operations. France,
// played by the computer, buys two operations on its own dialog, which the
// answer hook never sees.
TEST_F(SpecialOf1100, PersonAndComputerUseTheSpecialMenu) {
    bool englandPlayed = false, francePlayed = false;
    PlayRound([&] {
        const short e = ActiveEmp;
        EmpireRecord& emp = Empires[e];
        if (e == France) {
            francePlayed = true;
            emp.Gold = 40;
            const int16_t ops = emp.Operations;
            {
                HeldGameMessages inTurn;
                TExOpsDlg buy(GameWin, 2);
                EXPECT_EQ(buy.Execute(), IDOK);
            }
            EXPECT_EQ(int(emp.Gold), 25);
            EXPECT_EQ(int(emp.Operations), ops + 2);
            EXPECT_EQ(int(emp.ExtraOpsBought), 1);
            return;  // the computer's turn ends by itself
        }
        if (MtncCmd) MtncCmd->EndMtncCmd();
        if (e == England && !englandPlayed) {
            englandPlayed = true;
            GameOptions[OptCardTrading] = 1;
            emp.Gold = 30;
            emp.HoldingCards[0] = HcROC;
            emp.HoldingCards[1] = emp.HoldingCards[2] = HcNone;
            Empires[France].HoldingCards[0] = HcSubversion;
            Empires[France].HoldingCards[1] = Empires[France].HoldingCards[2] = HcNone;
            Empires[France].EnemyMask |= 1u << England;  // so France refuses
            TitleBarWn->DispGold(e);
            const int16_t ops = emp.Operations, franceGold = Empires[France].Gold;
            const TTitleBarLayout& bar = TitleBarWn->Layout();
            const QImage gold = Part(bar.GoldBox), opsCircle = Part(bar.OpsCircle);

            ASSERT_TRUE(GameWin->MenuEnabled(IdExtraOps));
            AnswerWith([](QDialog& d) {
                ::Click(Button(d, TExOpsDlg::IdPlus));
                ::Click(Button(d, IDOK));
            });
            ClickMenuItem(AppMenu->Bar(), AppMenu->Action(IdExtraOps));
            EXPECT_EQ(int(emp.Gold), 25);
            EXPECT_EQ(int(emp.Operations), ops + 1);
            EXPECT_FALSE(GameWin->MenuEnabled(IdExtraOps));
            EXPECT_NE(Part(bar.OpsCircle), opsCircle);

            AnswerWith([](QDialog& d) {
                auto& transfer = static_cast<TTransferDlg&>(d);
                ::Click(Button(d, TTransferDlg::IdPlus));
                ::Click(Button(d, TTransferDlg::IdPlus));
                ASSERT_EQ(transfer.ButtonEmp[0], France);  // England's first other empire
                ::Click(transfer.EmpBut[0]);
                ::Click(Button(d, IDOK));
            });
            ClickMenuItem(AppMenu->Bar(), AppMenu->Action(IdTransferGold));
            EXPECT_EQ(int(emp.Gold), 15);
            EXPECT_EQ(int(Empires[France].Gold), franceGold + 10);
            EXPECT_FALSE(GameWin->MenuEnabled(IdTransferGold));
            EXPECT_NE(Part(bar.GoldBox), gold);

            AnswerWith([](QDialog& d) {
                auto& trade = static_cast<TTradeDlg&>(d);
                ASSERT_EQ(trade.RowEmp[1], France);
                ::Click(trade.OwnSlot(0));
                ::Click(trade.RowSlot(1, 0));
                ::Click(trade.OkButton());
                EXPECT_EQ(trade.Question()->text(), "France rejects trade");
                ::Click(trade.NoButton());
            });
            ClickMenuItem(AppMenu->Bar(), AppMenu->Action(IdTradeCards));
            EXPECT_EQ(int(emp.CardsTraded), 1);
            EXPECT_EQ(int(emp.HoldingCards[0]), HcROC);
            EXPECT_FALSE(GameWin->MenuEnabled(IdTradeCards));
            EXPECT_EQ(dialogs, 3);
        }
        EXPECT_EQ(OpCmd, nullptr);
        PostGameMessage(GameWin, MsgEndOfTurn);
    });
    EXPECT_TRUE(englandPlayed);
    EXPECT_TRUE(francePlayed);
}

}  // namespace
