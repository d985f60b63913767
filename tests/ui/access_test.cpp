/** @file access_test.cpp What a screen reader finds in the game's drawn windows, read through QAccessible in a new game
 * of 1100. */
#include "ui/access.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QFile>

#include "app/colourvision.h"
#include "app/filetext.h"
#include "app/gamewin.h"
#include "app/menus.h"
#include "app/playersettings.h"
#include "ops/armymtnc.h"
#include "state/areadef.h"
#include "support/input.h"
#include "support/newgame.h"
#include "support/requesters.h"
#include "ui/areawn.h"
#include "ui/cmdmenu.h"
#include "ui/mapwn.h"
#include "ui/platform/messages.h"
#include "ui/titlebar.h"

namespace {

constexpr short England = 1, France = 2;

// Gives null for an object without an interface, which is why the callers assert on the result
// before they use it.
QAccessibleInterface* Face(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

// A missing interface gives a text that no comparison here expects, so the check fails with a
// readable message instead of a crash.
std::string Text(QAccessibleInterface* face, QAccessible::Text t) {
    return face ? face->text(t).toStdString() : std::string("(no interface)");
}

// An open maintenance command is ended first, then the end of the turn is posted.
void EndOtherTurns() {
    if (MtncCmd) MtncCmd->EndMtncCmd();
    PostGameMessage(GameWin, MsgEndOfTurn);
}

struct AccessOf1100 : NewGameOf1100 {
    AccessOf1100() : NewGameOf1100(France, 7) {}
    void SetUp() override {
        // The base builds the game first, as PutProgramOnScreen needs MainWin to exist.
        NewGameOf1100::SetUp();
        PutProgramOnScreen();
    }
};

// The title bar names the empire, its statures, gold and cards; the command
// menu is a bar of buttons by their labels; the map's value is the cursor's
// area; an area window names its area and offers its requester's choices as
// buttons; the panel's text is there as it appears.
TEST_F(AccessOf1100, TheDrawnWindowsSayWhatTheyShow) {
    // The checks run once, in England's first turn. France's callback returns at once, and the
    // remaining turns are just ended.
    bool played = false;
    PlayRound([&] {
        if (ActiveEmp == France) return;
        if (ActiveEmp != England || played) return EndOtherTurns();
        played = true;
        if (MtncMenu && MtncMenu->isVisible()) KeyChar(MapWn, 'e');

        QAccessibleInterface* bar = Face(TitleBarWn);
        // An assertion that fails in here leaves the callback and not the test around it.
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->role(), QAccessible::StatusBar);
        const std::string said = Text(bar, QAccessible::Value);
        EXPECT_NE(said.find("England."), std::string::npos) << said;
        EXPECT_NE(said.find("Gold " + std::to_string(Empires[England].Gold)), std::string::npos) << said;
        EXPECT_NE(said.find("Military " + std::to_string(Empires[England].Statures[Military])), std::string::npos);

        QAccessibleInterface* menu = Face(MainMenu);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->role(), QAccessible::ToolBar);
        ASSERT_EQ(menu->childCount(), 8);
        for (int i = 0; i < menu->childCount(); ++i) {
            QAccessibleInterface* box = menu->child(i);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->role(), QAccessible::Button);
            EXPECT_EQ(box->text(QAccessible::Name), MainMenu->BoxLabel(static_cast<short>(i)));
            // Child and index have to agree in both directions, as a reader walks from a box to
            // its place and back.
            EXPECT_EQ(menu->indexOfChild(box), i);
            // Accessible rectangles are in screen coordinates, so the menu's own rectangle is
            // mapped there before the two are compared.
            EXPECT_TRUE(QRect(MainMenu->mapToGlobal(QPoint(0, 0)), MainMenu->size()).contains(box->rect()));
        }
        EXPECT_EQ(Text(menu->child(0), QAccessible::Name), "Tax");

        KeyChar(MapWn, 't');
        KeyChar(MapWn, 't');
        KeyChar(MapWn, 'e');
        const int16_t court = Empires[England].CourtArea;
        Key(MapWn, Qt::Key_Tab);
        ASSERT_EQ(MapWn->CursorArea(), court) << "Tab starts at the court";
        QAccessibleInterface* map = Face(MapWn);
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(Text(map, QAccessible::Name), "Map");
        const std::string area = Text(map, QAccessible::Value);
        EXPECT_EQ(area, AreaText(court).toStdString());
        // Searching backwards from position 0 finds the text at the very beginning or not at all,
        // so this compares the opening words and leaves the number of the social state open.
        EXPECT_EQ(area.rfind(DisplayText(Areas[court].Name).toStdString() + ", England, court, social state", 0), 0u)
            << area;

        // Fixed amounts replace whatever the game has dealt so far, before the command that opens
        // the requester is given.
        Empires[England].Operations = 3;
        Empires[England].Gold = 30;
        KeyChar(MapWn, 'f');
        Key(MapWn, Qt::Key_Return);
        ASSERT_NE(BaseAWn, nullptr);
        QAccessibleInterface* window = Face(BaseAWn);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(Text(window, QAccessible::Name), "Area: " + AreaText(court).toStdString());
        ASSERT_GE(window->childCount(), 2);
        EXPECT_EQ(Text(window->child(0), QAccessible::Name), "0 gold");
        // The number of gold buttons can vary, so Cancel is looked up as the last child and not at
        // a fixed index.
        EXPECT_EQ(Text(window->child(window->childCount() - 1), QAccessible::Name), "Cancel");
        KeyChar(MapWn, 'c');
        // The window itself may stay or go with 'c'. If it stays, it must have no buttons left to
        // offer.
        if (BaseAWn) {
            EXPECT_EQ(Face(BaseAWn)->childCount(), 0) << "the requester went, its choices with it";
        }

        // From an empty panel on, the description grows with the texts: the two lines are joined
        // by a space to "Plague in Kent", and "Lost" is put behind them without replacing them.
        MapWn->ClearAWn();
        EXPECT_EQ(Text(map, QAccessible::Description), "");
        MapWn->CenterAWn2Lines("Plague", "in Kent", 0);
        EXPECT_EQ(Text(map, QAccessible::Description), "Plague in Kent");
        MapWn->CenterAWnText("Lost", 100, 0);
        EXPECT_EQ(Text(map, QAccessible::Description), "Plague in Kent Lost");
        // Ends England's turn too, so the round can go on.
        EndOtherTurns();
    });
    // Without this the test would pass unchecked if England's turn never came.
    EXPECT_TRUE(played);
}

}  // namespace
