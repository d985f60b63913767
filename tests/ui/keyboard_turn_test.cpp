/** @file keyboard_turn_test.cpp A person's whole turn of 1100 played with keys alone: the map's cursor, the command
 * menus, the requesters and the questions. */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <cmath>

#include "app/gamewin.h"
#include "app/playersettings.h"
#include "ops/armymtnc.h"
#include "ops/opcmd.h"
#include "ops/tax.h"
#include "state/areadef.h"
#include "state/sanity.h"
#include "support/input.h"
#include "support/newgame.h"
#include "support/requesters.h"
#include "support/screenshot.h"
#include "ui/areawn.h"
#include "ui/cmdmenu.h"
#include "ui/mapwn.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/messages.h"
#include "ui/platform/random.h"

namespace {

constexpr int R100(int roll) { return RandFor(100, roll - 1); }
constexpr short England = 1, France = 2;

// Counts the mouse presses anywhere in the program.
class MousePresses : public QObject {
public:
    MousePresses() { qApp->installEventFilter(this); }
    ~MousePresses() override { qApp->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress && target->isWindowType()) ++count;
        return false;
    }
};

void Type(char c) { KeyChar(MapWn, c); }
void Press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) { Key(MapWn, key, mods); }

// Tab through the empire's areas until the cursor stands on `area`.
bool TabTo(int16_t area) {
    for (int n = 0; n <= NumAreas && MapWn->CursorArea() != area; ++n) Press(Qt::Key_Tab);
    return MapWn->CursorArea() == area;
}

struct KeyboardOf1100 : NewGameOf1100 {
    KeyboardOf1100() : NewGameOf1100(France, 7) {}
    void SetUp() override {
        NewGameOf1100::SetUp();
        PutProgramOnScreen();
    }
};

// England's person ends maintenance, taxes every area, rules an area, builds
// a fort there, moves an army to a neighbour and ends the turn, all with
// keys: the menus' first letters, Tab and Return on the map, digits in the
// requesters and Y at "End anyway?". Not one press of the mouse.
TEST_F(KeyboardOf1100, APersonPlaysAWholeTurnWithKeys) {
    bool played = false;
    PlayRound([&] {
        if (ActiveEmp == France) return;
        if (ActiveEmp != England || played) {
            if (MtncCmd) MtncCmd->EndMtncCmd();
            PostGameMessage(GameWin, MsgEndOfTurn);
            return;
        }
        played = true;
        MousePresses mouse;
        // Every question of the turn is answered by a key through its window:
        // Return for its default, Y at "End anyway?". What follows the end
        // belongs to other turns.
        bool ending = false, ended = false;
        QString asked;
        int pressesBefore = -1;
        ownAnswer = [&](QDialog& d) {
            if (ended) return false;
            if (!ending) {
                Key(&d, Qt::Key_Return);
                return true;
            }
            ended = true;
            asked = MessageBoxText(d);
            pressesBefore = mouse.count;
            KeyChar(&d, 'y');
            return true;
        };
        if (MtncMenu && MtncMenu->isVisible()) Type('e');
        EXPECT_EQ(MtncCmd, nullptr);
        ASSERT_NE(MainMenu, nullptr);
        ASSERT_EQ(MainMenu->BoxLabel(0), "Tax");
        Type('t');
        ASSERT_NE(TaxMenu, nullptr);
        Type('t');  // Tax All
        Type('e');  // End Tax
        EXPECT_EQ(TaxMenu, nullptr);
        EXPECT_EQ(MainMenu->BoxLabel(0), "End");

        EmpireRecord& emp = Empires[England];
        emp.Operations = 9;
        emp.Gold = 40;
        int16_t home = 0, own = 0;
        for (int16_t a = 1; a <= NumAreas && !own; ++a) {
            const AreaRecord& r = Areas[a];
            if (r.Owner != England || r.CourtCost != 0 || r.Unrest || r.Forts == 3) continue;
            for (int k = 0; k < MaxLinks && Areas[a].Links[k] != 0 && !own; ++k) {
                const AreaRecord& n = Areas[Areas[a].Links[k]];
                if (n.Owner == England && n.Armies < 3) own = Areas[a].Links[k], home = a;
            }
        }
        ASSERT_NE(own, 0) << "an English area beside another";
        Areas[home].Armies = 2;
        Areas[home].CurSS = std::min<int16_t>(int16_t{Areas[home].CurSS}, 1);
        Areas[home].NormSS = std::max<int16_t>(int16_t{Areas[home].NormSS}, 1);
        const int16_t ss = Areas[home].CurSS, forts = Areas[home].Forts, armies = Areas[home].Armies;

        Type('r');
        ASSERT_TRUE(TabTo(home));
        SaveScreenshot(GameWin, "keyboard_cursor");
        Press(Qt::Key_Return);
        ASSERT_NE(BaseAWn, nullptr);
        ASSERT_EQ(BaseAWn->ReqKind, ReqKindGold);
        ScriptRandom({R100(1)});
        Type('0');
        EXPECT_EQ(int(Areas[home].CurSS), ss + 1);

        Type('f');  // the base window is open on the area: taken at once
        ScriptRandom({R100(1)});
        Type('1');
        EXPECT_EQ(int(Areas[home].Forts), forts + 1);

        Type('m');
        ASSERT_TRUE(TabTo(own));
        Press(Qt::Key_Return);
        ASSERT_NE(TargetAWn, nullptr);
        ScriptRandom({R100(100)});
        Type('1');
        EXPECT_EQ(int(Areas[home].Armies), armies - 1);
        ClearScriptedRandom();
        for (const std::string& fault : CheckInvariants(StatureZero::Rolled)) ADD_FAILURE() << fault;

        // Escape takes the cursor away; End ends the turn, its question
        // answered with Y.
        Press(Qt::Key_Escape);
        EXPECT_EQ(MapWn->CursorArea(), 0);
        if (OpCmd) Press(Qt::Key_Escape);
        ending = true;
        Type('e');
        ending = false;
        ownAnswer = nullptr;
        EXPECT_TRUE(asked.endsWith("End anyway?")) << asked.toStdString();
        EXPECT_EQ(pressesBefore, 0) << "the mouse was pressed in the turn";
    });
    EXPECT_TRUE(played);
}

// An arrow goes to a linked area that lies that way, whenever one does.
TEST_F(KeyboardOf1100, ArrowsMoveToALinkedAreaThatWay) {
    PlayRound([&] {
        if (ActiveEmp != England) {
            if (ActiveEmp != France) {
                if (MtncCmd) MtncCmd->EndMtncCmd();
                PostGameMessage(GameWin, MsgEndOfTurn);
            }
            return;
        }
        const auto centre = [](int16_t a) { return QPoint(Areas[a].BoxX + 5, Areas[a].BoxY + 7); };
        const struct {
            Qt::Key key;
            int dx, dy;
        } arrows[] = {{Qt::Key_Left, -1, 0}, {Qt::Key_Right, 1, 0}, {Qt::Key_Up, 0, -1}, {Qt::Key_Down, 0, 1}};
        for (int16_t from = 1; from <= NumAreas; from += 7) {
            for (const auto& arrow : arrows) {
                MapWn->SetCursorArea(from);
                bool linkThatWay = false;
                for (int k = 0; k < MaxLinks && Areas[from].Links[k] != 0; ++k) {
                    const QPoint v = centre(Areas[from].Links[k]) - centre(from);
                    linkThatWay = linkThatWay || (v.x() * arrow.dx + v.y() * arrow.dy) > 0.2 * std::hypot(v.x(), v.y());
                }
                Press(arrow.key);
                const int16_t to = MapWn->CursorArea();
                if (!linkThatWay) continue;
                bool linked = false;
                for (int k = 0; k < MaxLinks && Areas[from].Links[k] != 0; ++k)
                    linked = linked || Areas[from].Links[k] == to;
                EXPECT_TRUE(linked) << "from area " << from << " the arrow went to " << to;
                const QPoint v = centre(to) - centre(from);
                EXPECT_GT(v.x() * arrow.dx + v.y() * arrow.dy, 0) << "from area " << from << " to " << to;
            }
        }
        MapWn->SetCursorArea(0);
        if (MtncCmd) MtncCmd->EndMtncCmd();
        PostGameMessage(GameWin, MsgEndOfTurn);
    });
}

}  // namespace
