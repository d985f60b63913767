/** @file goldops_turn_test.cpp The Special menu played in a new game of 1100: a person buys extra operations,
 * transfers gold and proposes a card trade to the computer; the computer buys extra operations on its own dialog; a
 * transfer ends the endeavour whose gold requester is up. */
#include <gtest/gtest.h>

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/gamewin.h"
#include "app/menus.h"
#include "app/talveron.h"
#include "events/hcards.h"
#include "ops/armymtnc.h"
#include "ops/goldops.h"
#include "ops/opcmd.h"
#include "state/areadef.h"
#include "state/savegame.h"
#include "support/input.h"
#include "support/newgame.h"
#include "support/requesters.h"
#include "support/screenshot.h"
#include "ui/areawn.h"
#include "ui/cmdmenu.h"
#include "ui/mapwn.h"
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

// A neighbour of `from` over land that passes `wanted` and lies clear of
// the command menu, 0 for none.
int16_t NeighbourOf(int16_t from, const std::function<bool(const AreaRecord&)>& wanted) {
    for (int k = 0; k < MaxLinks && Areas[from].Links[k] != 0; ++k) {
        const int16_t n = Areas[from].Links[k];
        if (wanted(Areas[n]) && Areas[n].MaskRect[0] > 150) return n;
    }
    return 0;
}

// England's person starts an endeavour that offers the gold requester, then
// gives all 20 gold to France through Special > Transfer Gold and clicks "3"
// where the requester was. The transfer ends the command first, as buying
// extra operations does, so nothing is paid from the gold now gone: England
// keeps 0 gold and its operations, and the round's save reads back. Before,
// the rule left -3 gold and the conquest -5, and the save was refused.
struct TransferDuringAnEndeavour : SpecialOf1100 {
    void Play(short command) {
        MainWin->show();  // the menu bar takes keys only on a window shown
        ASSERT_TRUE(QTest::qWaitForWindowExposed(MainWin));
        bool played = false;
        int16_t ops = 0;
        PlayRound([&] {
            if (MtncCmd) MtncCmd->EndMtncCmd();  // the maintenance is not what is tested
            if (ActiveEmp != England || played) {
                if (!Empires[ActiveEmp].IsComputer) PostGameMessage(GameWin, MsgEndOfTurn);
                return;
            }
            played = true;
            EmpireRecord& emp = Empires[England];
            emp.Gold = 20;
            TitleBarWn->DispGold(England);
            const int16_t franceGold = Empires[France].Gold;
            // Rule works on an own area at the court; a conquest starts from
            // one with armies beside an area whose defence no person answers.
            int16_t base = 0, target = 0;
            for (int16_t a = 1; a <= NumAreas && !base; ++a) {
                const AreaRecord& r = Areas[a];
                if (r.Owner != England || r.CourtCost != 0 || r.Unrest || r.MaskRect[0] < 150) continue;
                if (command == CmdRule) {
                    base = a;
                } else if (int16_t t = NeighbourOf(a, [](const AreaRecord& n) {
                               return n.Owner == France || (n.Owner == 0 && n.MinorOwner == 0);
                           })) {
                    base = a, target = t;
                }
            }
            ASSERT_NE(base, 0);
            if (target) Areas[base].Armies = 2;
            ops = emp.Operations;

            const TRect box = MainMenu->BoxRect(static_cast<short>(command - 2));
            ClickAt(MainMenu, QPoint((box.left + box.right) / 2, (box.top + box.bottom) / 2));
            ClickAt(MapWn, PointIn(base));
            if (target) ClickAt(MapWn, PointIn(target));
            ASSERT_NE(BaseAWn, nullptr);
            ASSERT_EQ(BaseAWn->ReqKind, ReqKindGold);
            ASSERT_TRUE(BaseAWn->ReqEnabled[3]);
            const QPoint three = BaseAWn->mapTo(MainWin, BaseAWn->PictureOrigin() + QPoint(3 * 20 + 10, 110));

            AnswerWith([](QDialog& d) {
                auto& transfer = static_cast<TTransferDlg&>(d);
                for (int k = 0; k < 4; ++k) Click(Button(d, TTransferDlg::IdPlus));
                ASSERT_EQ(transfer.ButtonEmp[0], France);
                Click(transfer.EmpBut[0]);
                ClickAnswer(d, IDOK);
            });
            QMenu* special = nullptr;
            for (QAction* action : MainWin->menuBar()->actions())
                if (action->text() == "S&pecial") special = action->menu();
            ASSERT_NE(special, nullptr);
            Key(MainWin, Qt::Key_P, Qt::AltModifier);
            ASSERT_TRUE(QTest::qWaitFor([&] { return special->isVisible(); }, 1000));
            Key(MainWin, Qt::Key_T);
            ASSERT_TRUE(QTest::qWaitFor([&] { return emp.GoldTransferred != 0; }, 1000));
            EXPECT_EQ(int(emp.Gold), 0);
            EXPECT_EQ(int(Empires[France].Gold), franceGold + 20);
            EXPECT_EQ(OpCmd, nullptr);

            ClickAt(MainWin, three);
            EXPECT_EQ(int(emp.Gold), 0);
            EXPECT_EQ(int(emp.Operations), ops);
            EXPECT_EQ(OpCmd, nullptr);
            PostGameMessage(GameWin, MsgEndOfTurn);
        });
        EXPECT_TRUE(played);
        ResumedGame = 1;
        EXPECT_EQ(ReadScenFile(dir.filePath("game.TL").toStdString()), ScenReadOk) << ScenRangeFault();
        EXPECT_EQ(int(Empires[England].Gold), 0);
    }
};

TEST_F(TransferDuringAnEndeavour, Rule) { Play(CmdRule); }
TEST_F(TransferDuringAnEndeavour, Conquest) { Play(CmdMove); }

}  // namespace
