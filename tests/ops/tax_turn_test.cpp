/** @file tax_turn_test.cpp Maintenance and taxation in the turns of a new game of 1100, played through the menus. */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>
#include <functional>
#include <vector>

#include "app/gamewin.h"
#include "app/options.h"
#include "app/talveron.h"
#include "ops/armymtnc.h"
#include "ops/tax.h"
#include "state/areadef.h"
#include "state/sanity.h"
#include "state/savegame.h"
#include "support/input.h"
#include "support/newgame.h"
#include "support/requesters.h"
#include "support/screenshot.h"
#include "ui/areawn.h"
#include "ui/cmdmenu.h"
#include "ui/mapwn.h"
#include "ui/namewn.h"
#include "ui/platform/deferred.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/filedialogs.h"
#include "ui/platform/messages.h"
#include "ui/platform/random.h"
#include "ui/titlebar.h"

namespace {

constexpr int England = 1, France = 2, Castile = 4;

void Click(QWidget* window, QPoint point) { ClickAt(window, point); }
QPoint MenuRow(short row) { return QPoint(10, 2 + TCmdMenu::RowPitch * row + 5); }
QPoint MainMenuBox0() { return QPoint(5, 5); }

// The program started on 1100 with Castile played by the computer and every
// other empire by hand.
struct TurnsOf1100 : NewGameOf1100 {
    TurnsOf1100() : NewGameOf1100(Castile, 11) {}
    void SetUp() override {
        NewGameOf1100::SetUp();
        PutProgramOnScreen();
    }
};

// England pays for its two excess armies with All, ends maintenance, taxes
// with Tax All and ends its turn with "End"; France has no excess army and
// sees the main menu at once; Castile, played by the computer, pays for its
// three excess armies and taxes by itself, as its endeavours will choose to.
TEST_F(TurnsOf1100, MaintenanceThenTaxationThenEnd) {
    bool englandPlayed = false, castilePlayed = false, francePlayed = false;
    PlayRound([&] {
        const std::vector<int16_t>& goldBefore = goldAtTurnStart;
        const int e = ActiveEmp;
        EmpireRecord& emp = Empires[e];
        if (e == Castile) {
            castilePlayed = true;
            EXPECT_EQ(OpCmd, nullptr) << "the computer's maintenance has run to its end";
            EXPECT_EQ(int(emp.Gold), goldBefore[e] - 3);
            EXPECT_EQ(int(Areas[8].Armies), 2);
            EXPECT_EQ(int(Areas[9].Armies), 1);
            {
                HeldGameMessages inTurn;
                new TTaxCmd();  // what the computer's endeavours will start
            }
            EXPECT_EQ(OpCmd, nullptr);
            EXPECT_EQ(int(emp.Taxed), 1);
            EXPECT_GT(int(emp.Gold), goldBefore[e] - 3);
            ASSERT_NE(MainMenu, nullptr);
            EXPECT_STREQ(CmdStrings[0], "End");
            return;  // the computer's turn ends by itself
        }
        if (e == France) {
            francePlayed = true;
            EXPECT_EQ(MtncCmd, nullptr) << "no excess army, no maintenance";
            ASSERT_NE(MainMenu, nullptr);
            EXPECT_STREQ(CmdStrings[0], "Tax");
        }
        if (e == England) {
            englandPlayed = true;
            ASSERT_NE(MtncCmd, nullptr);
            EXPECT_EQ(MtncCmd->TotalExcess, 2);
            EXPECT_EQ(MainMenu, nullptr);
            SaveScreenshot(GameWin, "armymtnc_marked_boxes");
            Click(MtncMenu, MenuRow(TMtncMenu::RowAll));
            Click(MtncMenu, MenuRow(TMtncMenu::RowEnd));
            EXPECT_EQ(MtncCmd, nullptr);
            EXPECT_EQ(int(emp.Gold), goldBefore[e] - 2);
            EXPECT_EQ(int(Areas[4].Armies), 1);
            EXPECT_EQ(int(Areas[5].Armies), 2);

            ASSERT_NE(MainMenu, nullptr);
            Click(MainMenu, MainMenuBox0());
            ASSERT_NE(TaxCmd, nullptr);
            PressArea(15);  // Normandy, across the Channel
            SaveScreenshot(GameWin, "tax_menu_requester");
            EXPECT_EQ(BaseAWn->ReqKind, ReqKindTax);
            EXPECT_FALSE(MapWn->NameWn->isHidden());
            EXPECT_EQ(MapWn->NameWn->ShownArea, 15);
            Click(TaxMenu, MenuRow(TTaxMenu::RowTaxAll));
            Click(TaxMenu, MenuRow(TTaxMenu::RowEndTax));
            EXPECT_EQ(TaxCmd, nullptr);
            EXPECT_TRUE(MapWn->NameWn->isHidden()) << "Normandy's name went with its area window";
            EXPECT_EQ(int(emp.Taxed), 1);
            EXPECT_GT(int(emp.Gold), goldBefore[e] - 2);
            ASSERT_NE(MainMenu, nullptr);
            EXPECT_STREQ(CmdStrings[0], "End");
            Click(MainMenu, MainMenuBox0());  // End Turn
            return;
        }
        // The other people settle maintenance unpaid and end their turns.
        if (MtncCmd) MtncCmd->EndMtncCmd();
        EXPECT_EQ(OpCmd, nullptr);
        PostGameMessage(GameWin, MsgEndOfTurn);
    });
    EXPECT_TRUE(englandPlayed);
    EXPECT_TRUE(francePlayed);
    EXPECT_TRUE(castilePlayed);
    EXPECT_TRUE(boxes.contains("End Turn: Remaining Operations\nEnd anyway?")) << boxes.join(" | ").toStdString();
    EXPECT_TRUE(boxes.contains("End of Round: Continue game?"));
    EXPECT_EQ(Round, 1);
}

}  // namespace
