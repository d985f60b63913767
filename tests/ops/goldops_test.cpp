/** @file goldops_test.cpp The Special menu's dialogs: extra operations with their costs and limits and the computer's
 * own purchase, gold transfers at the treasury's edge, and card trades with their refusals and answers. */
#include "ops/goldops.h"

#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/gamewin.h"
#include "app/tlcolors.h"
#include "app/tlutils.h"
#include "events/hcards.h"
#include "support/input.h"
#include "support/requesters.h"
#include "support/screenshot.h"
#include "turn_fixture.h"
#include "ui/platform/deferred.h"

namespace {

// The turn fixture's empire 1 (Testland, by hand) with two others:
// Rusland played by the computer and Bohemia by hand.
class GoldOps : public TurnFixture {
protected:
    void SetUp() override {
        TurnFixture::SetUp();
        NumPlayers = 3;
        SetFieldText(Empires[2].ShortName, "Rusland");
        SetFieldText(Empires[3].ShortName, "Bohemia");
        Empires[1].TextColor = RgbColor(255, 128, 128);
        Empires[2].TextColor = RgbColor(128, 255, 128);
        Empires[3].TextColor = RgbColor(128, 128, 255);
        Empires[2].Gold = 7;
        Empires[3].Gold = 120;  // beyond two digits: no cap
    }
    void TearDown() override {
        GameOptions[OptFreeRunning] = 0;
        TurnFixture::TearDown();
    }
    // Runs `command` with every dialog it opens handed to `onDialog`, which
    // answers it; a dialog left open afterwards is a failure. The fixture
    // has no menu bar: the Special menu's commands run directly, and the
    // dialogs take the presses.
    template <class Dialog>
    void Run(void (TGameWin::*command)(), const std::function<void(Dialog&)>& onDialog) {
        int opened = 0;
        SetModalHook([&](QDialog& d) {
            ++opened;
            auto* dialog = qobject_cast<Dialog*>(&d);
            ASSERT_NE(dialog, nullptr) << d.windowTitle().toStdString();
            onDialog(*dialog);
            if (d.isVisible()) {
                ADD_FAILURE() << "left open";
                d.done(IDCANCEL);
            }
        });
        (GameWin->*command)();
        SetModalHook(nullptr);
        EXPECT_EQ(opened, 1);
    }
    static void Hand(int emp, std::initializer_list<int16_t> cards) {
        int k = 0;
        for (int i = 0; i < MaxHoldingCards; ++i) Empires[emp].HoldingCards[i] = HcNone;
        for (int16_t c : cards) Empires[emp].HoldingCards[k++] = c;
    }
    static std::vector<int> HandOf(int emp) {
        const EmpireRecord& e = Empires[emp];
        return {e.HoldingCards[0], e.HoldingCards[1], e.HoldingCards[2]};
    }
    static QPushButton* Button(QDialog& d, int id) { return d.findChild<QPushButton*>(QString::number(id)); }
    static void PressEscape(QWidget* w) { Key(w, Qt::Key_Escape); }
};

// ---- extra operations ----

// The k-th operation costs 5 k; Plus stops at the treasury and at 9; Minus
// gives back the last step.
TEST_F(GoldOps, ExtraOpsCostsAndLimits) {
    EXPECT_EQ(ExtraOpsCost(1), 5);
    EXPECT_EQ(ExtraOpsCost(2), 15);
    EXPECT_EQ(ExtraOpsCost(3), 30);
    EXPECT_EQ(ExtraOpsCost(9), 225);
    struct Case {
        int16_t gold;
        int pluses, minuses;
        short number, cost;
    } const cases[] = {
        {14, 3, 0, 1, 5},    // two would cost 15 together
        {15, 3, 0, 2, 15},
        {500, 12, 0, 9, 225},
        {30, 3, 1, 2, 15},   // Minus refunds the third step's 15
        {30, 0, 2, 0, 0},    // nothing to take back
        {4, 1, 0, 0, 0},
        {-5, 1, 0, 0, 0},    // a treasury in debt buys nothing
    };
    for (const Case& c : cases) {
        Empires[1].Gold = c.gold;
        TExOpsDlg dialog(GameWin);
        dialog.show();  // a person presses on what is on the screen
        for (int i = 0; i < c.pluses; ++i) ::Click(Button(dialog, TExOpsDlg::IdPlus));
        for (int i = 0; i < c.minuses; ++i) ::Click(Button(dialog, TExOpsDlg::IdMinus));
        EXPECT_EQ(dialog.Number, c.number) << c.gold << " " << c.pluses << " " << c.minuses;
        EXPECT_EQ(dialog.TotalCost, c.cost) << c.gold << " " << c.pluses << " " << c.minuses;
        EXPECT_EQ(dialog.NumberBox->Number(), c.number);
        EXPECT_EQ(dialog.CostBox->Number(), c.cost);
    }
}

// Through the Special menu: OK with nothing chosen stays open; buying ends
// the rule command first, pays, adds the operations and spends the turn's
// purchase. Cancel changes nothing.
TEST_F(GoldOps, BuyingExtraOperations) {
    Empires[1].Gold = 40;
    new TSpyCmd(CmdRule);
    Run<TExOpsDlg>(&TGameWin::CmExtraOps, [&](TExOpsDlg& d) {
        ::Click(Button(d, IDOK));
        EXPECT_TRUE(d.isVisible());
        EXPECT_NE(OpCmd, nullptr);
        ::Click(Button(d, TExOpsDlg::IdPlus));
        ::Click(Button(d, TExOpsDlg::IdPlus));
        SaveScreenshot(GameWin, "special_extra_ops", &d);
        ::Click(Button(d, IDOK));
    });
    EXPECT_EQ(OpCmd, nullptr);
    EXPECT_EQ(TSpyCmd::endings, 1);
    EXPECT_EQ(int(Empires[1].Gold), 25);
    EXPECT_EQ(int(Empires[1].Operations), 5);
    EXPECT_EQ(int(Empires[1].ExtraOpsBought), 1);
    EXPECT_FALSE(GameWin->CeExtraOps());

    Empires[1].ExtraOpsBought = 0;
    Run<TExOpsDlg>(&TGameWin::CmExtraOps, [&](TExOpsDlg& d) {
        ::Click(Button(d, TExOpsDlg::IdPlus));
        ::Click(Button(d, IDCANCEL));
    });
    EXPECT_EQ(int(Empires[1].Gold), 25);
    EXPECT_EQ(int(Empires[1].Operations), 5);
    EXPECT_EQ(int(Empires[1].ExtraOpsBought), 0);
}

// A computer empire's purchase: the number it asked for, confirmed by the
// dialog itself after its 25 ticks, the test answer hook never called.
// Until then its buttons are disabled, and Escape, the close box and a
// person's clicks do nothing.
TEST_F(GoldOps, ComputerPurchaseConfirmsItself) {
    EXPECT_EQ(TExOpsDlg::TimerInterval(), 100);
    GameOptions[OptFreeRunning] = 1;
    EXPECT_EQ(TExOpsDlg::TimerInterval(), 50);  // the interval halves, not the count

    Empires[1].IsComputer = 1;
    Empires[1].Gold = 50;
    bool hooked = false;
    SetModalHook([&](QDialog& d) {
        hooked = true;
        d.done(IDCANCEL);
    });
    TExOpsDlg dialog(GameWin, 3);
    EXPECT_EQ(dialog.Number, 3);
    EXPECT_EQ(dialog.TotalCost, 30);
    dialog.show();
    // Every button looks as dead as it is while the computer answers.
    for (int id : {int(TExOpsDlg::IdPlus), int(TExOpsDlg::IdMinus), int(IDOK), int(IDCANCEL)})
        EXPECT_FALSE(Button(dialog, id)->isEnabled()) << id;
    SaveScreenshot(&dialog, "extra_ops_computer_answers");
    PressEscape(&dialog);
    PressCloseBox(&dialog);
    ::Click(Button(dialog, TExOpsDlg::IdPlus));
    ::Click(Button(dialog, IDCANCEL));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.Number, 3);
    for (int i = 0; i < 200 && dialog.isVisible(); ++i) QCoreApplication::processEvents();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), IDOK);
    EXPECT_EQ(dialog.TimerTicks, 0);
    EXPECT_EQ(int(Empires[1].Gold), 20);
    EXPECT_EQ(int(Empires[1].Operations), 6);
    EXPECT_EQ(int(Empires[1].ExtraOpsBought), 1);

    // Run modally as the computer runs it: the hook stays out.
    Empires[1].Gold = 5;
    TExOpsDlg one(GameWin, 1);
    EXPECT_EQ(one.Execute(), IDOK);
    EXPECT_FALSE(hooked);
    EXPECT_EQ(int(Empires[1].Gold), 0);
}

// Asked for more than it can pay, the computer buys what the treasury
// allows (and the fault is reported); with nothing affordable its dialog
// still closes by itself, without a purchase.
TEST_F(GoldOps, ComputerPurchaseBeyondItsTreasury) {
    Empires[1].IsComputer = 1;
    AnswerBoxes(IDOK);
    Empires[1].Gold = 20;
    TExOpsDlg more(GameWin, 3);
    EXPECT_EQ(more.Number, 2);
    EXPECT_EQ(more.Execute(), IDOK);
    EXPECT_EQ(int(Empires[1].Gold), 5);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Fatal Error: TExOpsDlg");

    Empires[1].Gold = 4;
    Empires[1].ExtraOpsBought = 0;
    TExOpsDlg none(GameWin, 1);
    EXPECT_EQ(none.Execute(), IDCANCEL);
    EXPECT_EQ(int(Empires[1].Gold), 4);
    EXPECT_EQ(int(Empires[1].Operations), 5);
    EXPECT_EQ(int(Empires[1].ExtraOpsBought), 0);
}

// ---- transfer of gold ----

// Steps of 5 up to the treasury; the other empires on the first buttons
// with three letters each, the rest disabled; choosing another recipient
// greys the first again; OK needs an amount and a recipient.
TEST_F(GoldOps, TransferAtTheTreasurysEdge) {
    Empires[1].Gold = 12;
    Run<TTransferDlg>(&TGameWin::CmTransferGold, [&](TTransferDlg& d) {
        EXPECT_EQ(d.EmpBut[0]->text().remove('&'), "Rus");  // with its mnemonic
        EXPECT_EQ(d.EmpBut[1]->text().remove('&'), "Boh");
        for (int k = 2; k < TTransferDlg::NumButtons; ++k) EXPECT_FALSE(d.EmpBut[k]->isEnabled()) << k;
        ::Click(Button(d, TTransferDlg::IdMinus));
        EXPECT_EQ(d.Amount, 0);
        for (int i = 0; i < 3; ++i) ::Click(Button(d, TTransferDlg::IdPlus));
        EXPECT_EQ(d.Amount, 10);  // 15 is more than the 12 held
        ::Click(Button(d, IDOK));  // no recipient
        EXPECT_TRUE(d.isVisible());

        ::Click(d.EmpBut[0]);
        EXPECT_EQ(d.Recipient, 2);
        EXPECT_EQ(d.EmpBox[0]->BkColor(), RgbColor(128, 255, 128));
        ::Click(d.EmpBut[1]);
        EXPECT_EQ(d.Recipient, 3);
        EXPECT_EQ(d.EmpBox[0]->BkColor(), LTGRAY);
        EXPECT_EQ(d.EmpBox[1]->BkColor(), RgbColor(128, 128, 255));
        SaveScreenshot(GameWin, "special_transfer_gold", &d);
        ::Click(Button(d, IDOK));
    });
    EXPECT_EQ(int(Empires[1].Gold), 2);
    EXPECT_EQ(int(Empires[3].Gold), 130);
    EXPECT_EQ(int(Empires[2].Gold), 7);
    EXPECT_EQ(int(Empires[1].GoldTransferred), 1);

    // A recipient without an amount does nothing either; Cancel changes nothing.
    Empires[1].GoldTransferred = 0;
    Run<TTransferDlg>(&TGameWin::CmTransferGold, [&](TTransferDlg& d) {
        ::Click(d.EmpBut[0]);
        ::Click(Button(d, IDOK));
        EXPECT_TRUE(d.isVisible());
        ::Click(Button(d, TTransferDlg::IdPlus));
        ::Click(Button(d, IDCANCEL));
    });
    EXPECT_EQ(int(Empires[1].Gold), 2);
    EXPECT_EQ(int(Empires[2].Gold), 7);
    EXPECT_EQ(int(Empires[1].GoldTransferred), 0);
}

// A transfer in the middle of a command ends the command first, as buying
// extra operations does: the command offered its cost from the gold held
// before, and paying it afterwards took the treasury below zero. Pressed
// through the dialog's window: 10 gold, +, +, Rusland, OK.
TEST_F(GoldOps, TransferEndsTheCurrentCommandFirst) {
    Empires[1].Gold = 10;
    GameWin->show();
    new TSpyCmd(CmdMove);
    Run<TTransferDlg>(&TGameWin::CmTransferGold, [&](TTransferDlg& d) {
        ::Click(Button(d, TTransferDlg::IdPlus));
        ::Click(Button(d, TTransferDlg::IdPlus));
        ::Click(d.EmpBut[0]);
        ::Click(Button(d, IDOK));
    });
    EXPECT_EQ(OpCmd, nullptr);
    EXPECT_EQ(TSpyCmd::endings, 1);
    EXPECT_EQ(int(Empires[1].Gold), 0);
    EXPECT_EQ(int(Empires[2].Gold), 17);
}

// ---- trade of holding cards ----

// Testland holds ROC and Chk; Rusland (computer) Chk and Sub; Bohemia
// (person) ROC, Vot and Mil.
class CardTrade : public GoldOps {
protected:
    void SetUp() override {
        GoldOps::SetUp();
        GameOptions[OptCardTrading] = 1;
        Hand(1, {HcROC, HcVolStatChk});
        Hand(2, {HcVolStatChk, HcSubversion});
        Hand(3, {HcROC, HcExtraVotes, HcMilAdvance});
    }
    void TearDown() override {
        GameOptions[OptCardTrading] = 0;
        GoldOps::TearDown();
    }
    static void Propose(TTradeDlg& d, int ownSlot, int row, int rowSlot) {
        ::Click(d.OwnSlot(ownSlot));
        ::Click(d.RowSlot(row, rowSlot));
        ::Click(d.OkButton());
    }
};

// Empty slots, rows without an empire and kinds Testland holds cannot be
// chosen. The own slots and the partner rows are separate choices, and one
// card is wanted among all the rows. What is missing is said; a partner
// holding the kind offered refuses before anything is asked.
TEST_F(CardTrade, ChoicesAndRefusals) {
    TTradeDlg d(GameWin);
    d.show();
    EXPECT_EQ(d.RowEmp[1], 2);
    EXPECT_EQ(d.RowEmp[2], 3);
    EXPECT_EQ(d.RowEmp[3], 0);
    EXPECT_EQ(d.OwnSlot(0)->text(), "ROC");
    EXPECT_TRUE(d.OwnSlot(1)->isEnabled());
    EXPECT_FALSE(d.OwnSlot(2)->isEnabled());
    EXPECT_FALSE(d.RowSlot(1, 0)->isEnabled());  // Chk: Testland holds one
    EXPECT_TRUE(d.RowSlot(1, 1)->isEnabled());
    EXPECT_FALSE(d.RowSlot(1, 2)->isEnabled());  // empty
    EXPECT_FALSE(d.RowSlot(2, 0)->isEnabled());  // ROC
    EXPECT_TRUE(d.RowSlot(2, 1)->isEnabled());
    EXPECT_TRUE(d.RowSlot(2, 2)->isEnabled());
    for (int row = 3; row <= TTradeDlg::NumRows; ++row)
        for (int slot = 0; slot < 3; ++slot) EXPECT_FALSE(d.RowSlot(row, slot)->isEnabled()) << row << slot;
    auto* emptyRow = d.findChild<TColorStatic*>("203");
    ASSERT_NE(emptyRow, nullptr);
    EXPECT_EQ(emptyRow->BkColor(), OFFWHITE);
    auto* header = d.findChild<TColorStatic*>("101");
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->Text(), "Testland: Choose a\nHolding Card to trade");

    ::Click(d.OkButton());
    EXPECT_EQ(d.Message()->Text(), "Choose a\nHolding Card to trade");
    ::Click(d.OwnSlot(0));
    ::Click(d.OkButton());
    EXPECT_EQ(d.Message()->Text(), "Please select a Holding\nCard to receive");

    ::Click(d.RowSlot(1, 1));
    ::Click(d.RowSlot(2, 2));
    EXPECT_TRUE(d.OwnSlot(0)->isChecked()) << "the two choices are separate";
    EXPECT_FALSE(d.RowSlot(1, 1)->isChecked()) << "one card is wanted among all rows";
    ::Click(d.OkButton());  // ROC to Bohemia, which holds one
    EXPECT_EQ(d.Message()->Text(), "Bohemia has a\nROC operation");
    EXPECT_FALSE(d.Proposed());
    EXPECT_TRUE(d.OkButton()->isVisibleTo(&d));
    EXPECT_EQ(int(Empires[1].CardsTraded), 0);
}

// Nothing to offer, or nothing that could be received: said in red, and no
// trade can be proposed.
TEST_F(CardTrade, NothingToTrade) {
    struct Case {
        std::initializer_list<int16_t> own;
        const char* message;
    } const cases[] = {
        {{}, "You have no Holding\nCards to trade."},
        {{HcROC, HcExtraVotes, HcMilAdvance}, "There are no Holding\nCards to trade for."},
    };
    Hand(2, {HcROC});
    for (const Case& c : cases) {
        Hand(1, c.own);
        TTradeDlg d(GameWin);
        EXPECT_EQ(d.Message()->Text(), c.message);
        EXPECT_EQ(d.Message()->TextColor(), RED);
        EXPECT_FALSE(d.OkButton()->isVisibleTo(&d));
    }
}

// A person partner is asked on the same dialog: Yes swaps the two cards in
// their slots; No, and Escape or the close box once proposed, keep the
// hands but spend the turn's trade. Escape before proposing is a Cancel.
TEST_F(CardTrade, PersonPartnerAnswers) {
    Run<TTradeDlg>(&TGameWin::CmTradeSpecOps, [&](TTradeDlg& d) {
        Propose(d, 1, 2, 1);  // Chk for Bohemia's Vot
        EXPECT_TRUE(d.Proposed());
        EXPECT_EQ(d.Question()->text(), "Bohemia: Accept trade?");
        EXPECT_TRUE(d.Question()->isVisible());
        EXPECT_FALSE(d.OkButton()->isVisible());
        EXPECT_FALSE(d.CancelButton()->isVisible());
        EXPECT_TRUE(d.YesButton()->isVisible());
        EXPECT_TRUE(d.NoButton()->isVisible());
        EXPECT_FALSE(d.OwnSlot(0)->isEnabled());
        EXPECT_FALSE(d.RowSlot(2, 2)->isEnabled());
        EXPECT_TRUE(d.RowSlot(2, 1)->isEnabled());
        SaveScreenshot(GameWin, "special_trade_cards", &d);
        ::Click(d.YesButton());
        EXPECT_EQ(d.result(), IDYES);
    });
    EXPECT_EQ(HandOf(1), (std::vector<int>{HcROC, HcExtraVotes, 0}));
    EXPECT_EQ(HandOf(3), (std::vector<int>{HcROC, HcVolStatChk, HcMilAdvance}));
    EXPECT_EQ(int(Empires[1].CardsTraded), 1);
    EXPECT_FALSE(GameWin->CeTradeSpecOps());

    // Vot for Bohemia's Mil, answered otherwise than Yes.
    const struct {
        const char* what;
        std::function<void(TTradeDlg&)> answer;
    } answers[] = {
        {"No", [](TTradeDlg& d) { ::Click(d.NoButton()); }},
        {"Escape", [](TTradeDlg& d) { PressEscape(&d); }},
        {"close box", [](TTradeDlg& d) { PressCloseBox(&d); }},
    };
    for (const auto& a : answers) {
        Empires[1].CardsTraded = 0;
        Run<TTradeDlg>(&TGameWin::CmTradeSpecOps, [&](TTradeDlg& d) {
            Propose(d, 1, 2, 2);
            a.answer(d);
            EXPECT_EQ(d.result(), IDNO) << a.what;
        });
        EXPECT_EQ(HandOf(1), (std::vector<int>{HcROC, HcExtraVotes, 0})) << a.what;
        EXPECT_EQ(int(Empires[1].CardsTraded), 1) << a.what;
    }

    Empires[1].CardsTraded = 0;
    Run<TTradeDlg>(&TGameWin::CmTradeSpecOps, [&](TTradeDlg& d) {
        ::Click(d.OwnSlot(1));
        PressEscape(&d);
        EXPECT_EQ(d.result(), IDCANCEL);
    });
    EXPECT_EQ(int(Empires[1].CardsTraded), 0);
}

// A computer partner answers at once, on one button labelled "Ok". Rusland
// counts Testland an enemy and refuses; a refusal spends the turn's trade
// all the same. Made an Islamic power that gives up its Extra Votes card
// gladly, it accepts, and the two cards change places: it receives the card
// offered and gives the card wanted (asked the other way round it would
// refuse, as it would then be receiving a kind it already holds).
TEST_F(CardTrade, ComputerPartnerAnswers) {
    Empires[2].Religion = Catholic;
    Empires[2].CourtArea = 2;
    Empires[2].EnemyMask = 1u << 1;
    Run<TTradeDlg>(&TGameWin::CmTradeSpecOps, [&](TTradeDlg& d) {
        Propose(d, 0, 1, 1);  // ROC for Rusland's Sub
        EXPECT_EQ(d.Question()->text(), "Rusland rejects trade");
        EXPECT_FALSE(d.YesButton()->isVisible());
        EXPECT_TRUE(d.NoButton()->isVisible());
        EXPECT_EQ(d.NoButton()->text(), "Ok");
        ::Click(d.NoButton());
        EXPECT_EQ(d.result(), IDNO);
    });
    EXPECT_EQ(HandOf(1), (std::vector<int>{HcROC, HcVolStatChk, 0}));
    EXPECT_EQ(HandOf(2), (std::vector<int>{HcVolStatChk, HcSubversion, 0}));
    EXPECT_EQ(int(Empires[1].CardsTraded), 1);

    Empires[1].CardsTraded = 0;
    Empires[2].Religion = Islamic;
    Hand(2, {HcVolStatChk, HcExtraVotes});
    Run<TTradeDlg>(&TGameWin::CmTradeSpecOps, [&](TTradeDlg& d) {
        Propose(d, 0, 1, 1);  // ROC for Rusland's Vot
        EXPECT_EQ(d.Question()->text(), "Rusland accepts trade");
        EXPECT_TRUE(d.YesButton()->isVisible());
        EXPECT_FALSE(d.NoButton()->isVisible());
        EXPECT_EQ(d.YesButton()->text(), "Ok");
        SaveScreenshot(GameWin, "special_trade_cards_computer_accepts", &d);
        ::Click(d.YesButton());
        EXPECT_EQ(d.result(), IDYES);
    });
    EXPECT_EQ(HandOf(1), (std::vector<int>{HcExtraVotes, HcVolStatChk, 0}));
    EXPECT_EQ(HandOf(2), (std::vector<int>{HcVolStatChk, HcROC, 0}));
    EXPECT_EQ(int(Empires[1].CardsTraded), 1);
}

}  // namespace
