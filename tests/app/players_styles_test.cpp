/** @file players_styles_test.cpp The computer's level and personality chosen in "Players", through the window. */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>

#include "app/options.h"
#include "app/playersettings.h"
#include "cpu/cpustyle.h"
#include "state/areadef.h"
#include "support/input.h"
#include "support/person.h"
#include "ui/platform/dialogs.h"

namespace {

// Three empires: a person's (1) and two of the computer's.
struct PlayersStyles : ::testing::Test {
    void SetUp() override {
        AllocGlobalData();
        NumAreas = MaxAreas;
        NumPlayers = 3;
        ScenEdFlag = 0;
        const char* names[] = {"", "Anglia", "Rusland", "Hispania"};
        for (int e = 1; e <= 3; ++e) {
            SetFieldText(Empires[e].ShortName, names[e]);
            Empires[e].IsComputer = e == 1 ? 0 : 255;
        }
        ResetCpuStyles();
    }
    void TearDown() override {
        SetModalHook(nullptr);
        ResetCpuStyles();
        for (int e = 1; e <= MaxEmpires; ++e) RememberCpuStyle(e, CpuStyle{});
        NumPlayers = 0;
        FreeAreas();
    }
    static QComboBox* List(TPlrOptDlg& d, int id) { return static_cast<QComboBox*>(d.Control(id)); }
    // A person opens the list with a click and moves down it by keys.
    static void PickBelow(QComboBox* list, int steps) {
        Click(list);
        ASSERT_TRUE(QTest::qWaitFor([&] { return list->view()->isVisible(); }, 2000)) << "the list opens";
        for (int i = 0; i < steps; ++i) Key(list->view(), Qt::Key_Down);
        Key(list->view(), Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !list->view()->isVisible(); }, 2000)) << "the list closes";
    }
};

// Each computer empire's lists start at Standard and Balanced; a person's
// are not offered, nor a second person's once its button says so. OK sets
// what was picked for the game and remembers it as the player's choice.
TEST_F(PlayersStyles, EachComputerEmpireGetsItsLevelAndPersonality) {
    SetModalHook([&](QDialog& d) {
        auto& players = static_cast<TPlrOptDlg&>(d);
        EXPECT_FALSE(List(players, TPlrOptDlg::IdFirstLevel)->isEnabled()) << "a person's empire";
        QComboBox* level = List(players, TPlrOptDlg::IdFirstLevel + 1);
        QComboBox* personality = List(players, TPlrOptDlg::IdFirstPersonality + 1);
        ASSERT_TRUE(level->isEnabled());
        EXPECT_EQ(level->currentText(), "Standard");
        EXPECT_EQ(personality->currentText(), "Balanced");
        PickBelow(level, 1);
        PickBelow(personality, 2);
        EXPECT_EQ(level->currentText(), "Hard");
        EXPECT_EQ(personality->currentText(), "Diplomat");
        Click(static_cast<QWidget*>(players.Control(TPlrOptDlg::IdFirstButton + 2)));  // Hispania to a person
        EXPECT_FALSE(List(players, TPlrOptDlg::IdFirstLevel + 2)->isEnabled());
        PressAnswer(d, IDOK);
    });
    TPlrOptDlg dialog(nullptr);
    ASSERT_EQ(dialog.Execute(), IDOK);
    const CpuStyle chosen{CpuLevel::Hard, CpuPersonality::Diplomat};
    EXPECT_EQ(GetCpuStyle(2), chosen);
    EXPECT_EQ(RememberedCpuStyle(2), chosen);
    EXPECT_EQ(GetCpuStyle(3), CpuStyle{});
    EXPECT_EQ(int(Empires[3].IsComputer), 0);

    // Opened again, the dialog shows the styles in play.
    SetModalHook([&](QDialog& d) {
        auto& players = static_cast<TPlrOptDlg&>(d);
        EXPECT_EQ(List(players, TPlrOptDlg::IdFirstLevel + 1)->currentText(), "Hard");
        EXPECT_EQ(List(players, TPlrOptDlg::IdFirstPersonality + 1)->currentText(), "Diplomat");
        PressAnswer(d, IDCANCEL);
    });
    TPlrOptDlg again(nullptr);
    EXPECT_EQ(again.Execute(), IDCANCEL);
}

}  // namespace
