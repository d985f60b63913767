/** @file expertturn_test.cpp An Expert's turn in a person's game: its plans played ahead where nobody sees them. */
#include "app/expertturn.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QSet>
#include <QWidget>

#include "app/gamewin.h"
#include "cpu/cpustyle.h"
#include "ops/armymtnc.h"
#include "ops/opcmd.h"
#include "state/areadef.h"
#include "state/savegame.h"
#include "support/newgame.h"
#include "ui/platform/messages.h"

namespace {

constexpr short France = 2;

QSet<QWidget*> ShownTopLevels() {
    QSet<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) shown.insert(w);
    return shown;
}

// France at Expert among persons: its turn sends the game to the planner
// program, which plays the plans ahead in a process of its own.
struct ExpertOf1100 : NewGameOf1100 {
    ExpertOf1100() : NewGameOf1100(France, 7) {}
    void SetUp() override {
        NewGameOf1100::SetUp();
#ifdef TALVERON_PLANNER_FOR_TESTS
        qputenv("TALVERON_PLANNER", TALVERON_PLANNER_FOR_TESTS);
#else
        GTEST_SKIP() << "the planner is built with the tools";
#endif
        SetCpuStyle(France, CpuStyle{CpuLevel::Expert, CpuPersonality::Balanced});
    }
    void TearDown() override {
        SetComputerTurnObserver(nullptr);
        qunsetenv("TALVERON_PLANNER");
        ResetCpuStyles();
        NewGameOf1100::TearDown();
    }
};

// While the Expert plans, the person's game shows no window, asks nothing
// and keeps its records as they were; the planner's answer is taken.
TEST_F(ExpertOf1100, ItsForwardPlaysShowNothingAndChangeNothing) {
    QSet<QWidget*> shown;
    qsizetype boxesBefore = 0;
    QByteArray before;
    int planned = 0;
    SetComputerTurnObserver([&](const ExpertPlanOutcome* outcome) {
        if (!outcome) {
            shown = ShownTopLevels();
            boxesBefore = boxes.size();
            before = GameImage();
            return;
        }
        ++planned;
        EXPECT_TRUE(outcome->planned) << outcome->failure;
        EXPECT_EQ(ShownTopLevels(), shown);
        EXPECT_EQ(boxes.size(), boxesBefore) << boxes.join(" | ").toStdString();
        EXPECT_TRUE(GameImage() == before) << "the forward plays changed the person's game";
    });
    PlayRound([&] {
        if (Empires[ActiveEmp].IsComputer) return;  // its turn ends by itself
        if (MtncCmd) MtncCmd->EndMtncCmd();
        PostGameMessage(GameWin, MsgEndOfTurn);
    });
    EXPECT_EQ(planned, 1);
    EXPECT_EQ(GetCpuStyle(France).level, CpuLevel::Expert);
}

}  // namespace
