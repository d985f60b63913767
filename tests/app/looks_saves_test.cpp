/** @file looks_saves_test.cpp The palette, the owners' marks, the map's cursor and the screen reader change no rule:
 * the same round of 1100 saves the same bytes with them on and off. */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QDir>
#include <QFile>

#include "app/colourvision.h"
#include "app/gamewin.h"
#include "app/menus.h"
#include "app/playersettings.h"
#include "ops/armymtnc.h"
#include "ops/opcmd.h"
#include "state/areadef.h"
#include "support/input.h"
#include "support/newgame.h"
#include "support/person.h"
#include "support/requesters.h"
#include "ui/cmdmenu.h"
#include "ui/mapwn.h"
#include "ui/platform/messages.h"
#include "ui/titlebar.h"

namespace {

// Plays one round twice from the same start, first with the display aids off and then on, and
// compares the two save files byte for byte. PlayAndSave sets the aids, drives each person's turn
// and returns the saved bytes. Between the rounds the test tears the program down and builds it
// again in an emptied folder, so the aids and the input that goes with them are what differs.
constexpr short France = 2, Castile = 4;

struct LooksOf1100 : NewGameOf1100 {
    LooksOf1100() : NewGameOf1100(std::vector<short>{France, Castile}, 11) {}
    void SetUp() override {
        NewGameOf1100::SetUp();
        PutProgramOnScreen();
    }
    // Also called by hand between the two rounds, so the settings go back to fixed values each
    // time and don't leak into later tests.
    void TearDown() override {
        SetColourVisionSetting(0);
        SetOwnerMarksWanted(false);
        SetMapKeysWanted(true);
        ApplyColourSettings();
        NewGameOf1100::TearDown();
    }
    QByteArray PlayAndSave(bool looks) {
        SetColourVisionSetting(int(looks ? ColourVision::Deuteranopia : ColourVision::Standard));
        SetOwnerMarksWanted(looks);
        SetMapKeysWanted(looks);
        ApplyColourSettings();
        PlayRound([&] {
            // PlayRound calls back for computer empires too; France and Castile play themselves.
            if (Empires[ActiveEmp].IsComputer) return;
            if (looks) {
                // The cursor wanders and a screen reader reads every window.
                for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Right, Qt::Key_Down, Qt::Key_Tab, Qt::Key_Left})
                    Key(MapWn, key);
                for (QObject* window :
                     {static_cast<QObject*>(MapWn), static_cast<QObject*>(TitleBarWn), static_cast<QObject*>(MainMenu)})
                    if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(window)) {
                        // The returned text is dropped: asking for it is what could disturb the
                        // game.
                        face->text(QAccessible::Value);
                        for (int i = 0; i < face->childCount(); ++i) face->child(i)->text(QAccessible::Name);
                    }
                Key(MapWn, Qt::Key_Escape);
            }
            // Five pixels into the row, below a two-pixel top edge: row 0 would be pressed at y =
            // 7.
            if (MtncCmd) ClickAt(MtncMenu, QPoint(10, 2 + TCmdMenu::RowPitch * TMtncMenu::RowEnd + 5));
            ASSERT_TRUE(ClickMenuItem(AppMenu->Bar(), AppMenu->Action(IdEndTurn)));
        });
        QFile file(dir.filePath("game.TL"));
        // ASSERT_TRUE needs a void function; a failed open returns empty bytes instead.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
};

TEST_F(LooksOf1100, ARoundSavesTheSameWithEveryLookOn) {
    const QByteArray plain = PlayAndSave(false);
    LooksOf1100::TearDown();
    // Otherwise a leftover game.TL from the first round could pass for the second's save.
    QDir(dir.path()).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(dir.path()));
    LooksOf1100::SetUp();
    const QByteArray looked = PlayAndSave(true);
    // Two empty reads would compare equal.
    ASSERT_FALSE(plain.isEmpty());
    EXPECT_EQ(looked, plain);
}

}  // namespace
