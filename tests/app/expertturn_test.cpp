/** @file expertturn_test.cpp An Expert's turn in a person's game: its plans played ahead where nobody sees them. */
#include "app/expertturn.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QSet>
#include <QWidget>
#include <functional>
#include <string>

#include "app/gamewin.h"
#include "app/turnsnapshot.h"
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

// The copy a planner reads comes back as it was written; bytes that are no
// copy, or whose turn lies outside the game's arrays, are refused with a reason.
TEST(TurnSnapshot, ReadsBackAndRefusesWhatIsNoCopy) {
    TTurnSnapshot s;
    s.image = QByteArray(ScenFileBytes, '\x5A');
    s.activeEmp = 3, s.turnIndex = 2, s.turnOrder[2] = 3, s.turnOrder[1] = 5;
    s.tradeFlag[85] = 1, s.extraRounds = 2, s.endWarned = 1, s.roundBanked = 0;
    const QByteArray good = s.Bytes();
    std::string error;
    const auto back = TTurnSnapshot::FromBytes(good, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->Bytes(), good);
    EXPECT_EQ(back->image, s.image);
    EXPECT_EQ(int(back->activeEmp), 3);
    EXPECT_EQ(int(back->turnOrder[1]), 5);

    const int sequence = 4 + ScenFileBytes;  // activeEmp, turnIndex, turnOrder[0..8], ...
    const struct {
        const char* what;
        std::function<void(QByteArray&)> spoil;
    } cases[] = {
        {"short", [](QByteArray& b) { b.chop(1); }},
        {"longer", [](QByteArray& b) { b.append('\0'); }},
        {"not its magic", [](QByteArray& b) { b[2] = 'X'; }},
        {"an empire past the arrays", [&](QByteArray& b) { b[sequence] = 9; }},
        {"no turn", [&](QByteArray& b) { b[sequence + 2] = 0; }},
        {"a turn past the arrays", [&](QByteArray& b) { b[sequence + 2] = 9; }},
        {"the turn not the empire's", [&](QByteArray& b) { b[sequence + 4 + 2 * 2] = 4; }},
        {"an order past the empires", [&](QByteArray& b) { b[sequence + 4 + 2 * 7] = 12; }},
    };
    for (const auto& c : cases) {
        QByteArray bytes = good;
        c.spoil(bytes);
        error.clear();
        EXPECT_FALSE(TTurnSnapshot::FromBytes(bytes, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

}  // namespace
