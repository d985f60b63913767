/** @file status_test.cpp Victory points with their history and masks, the ranking, and the empire status and enemy
 * rating windows opened from the Status menu. */
#include "ui/status.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QSet>
#include <QTest>
#include <cstring>
#include <functional>
#include <vector>

#include "app/gamewin.h"
#include "app/tlcolors.h"
#include "minor/minpower.h"
#include "ops/turn_fixture.h"
#include "support/input.h"
#include "support/screenshot.h"
#include "ui/platform/deferred.h"
#include "ui/platform/random.h"
#include "ui/vpchart.h"

namespace {

struct VictoryPoints : ::testing::Test {
    void SetUp() override {
        AllocGlobalData();
        NumAreas = MaxAreas;
        NumPlayers = 3;
        Round = 1;
    }
    void TearDown() override {
        Round = 0;
        FreeAreas();
    }
    static void Own(int area, int emp, int16_t curSS, bool claimed) {
        Areas[area].Owner = static_cast<int16_t>(emp);
        Areas[area].CurSS = curSS;
        if (claimed) Areas[area].Claims = static_cast<uint16_t>(Areas[area].Claims | 1u << emp);
    }
};

// The score is two thirds of the average over the rounds plus a third of
// this round, each division truncated toward zero; round 0 counts as 1.
TEST_F(VictoryPoints, ScoreTruncatesEachDivision) {
    struct Case {
        int roundVP, totalVP, round, score;
    } const cases[] = {
        {10, 0, 1, 9},    // 6 + 3, not 10
        {0, 30, 3, 6},    // nothing owned: the banked points still count
        {10, 20, 0, 23},  // a new game's round 0 divides as round 1
        {-5, 0, 1, -4},   // -10/3 and -5/3 truncate toward zero
        {29, 61, 2, 39},  // avg 45: 30 + 9
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScoreFor(c.roundVP, c.totalVP, c.round), c.score) << c.roundVP << "," << c.totalVP << "," << c.round;
}

// An owned area is worth its social state + 6 with the owner's claim, else
// + 3; areas of minor powers or of nobody and another empire's claim count
// for no one; conversions are added.
TEST_F(VictoryPoints, RoundPointsFromAreasAndConversions) {
    Own(1, 1, -3, true);        // 3
    Own(2, 1, -3, false);       // 0
    Own(3, 1, 3, true);         // 9
    Own(4, 2, 1, false);        // 4
    Areas[4].Claims = 1u << 1;  // empire 1's claim on empire 2's area
    Areas[5].CurSS = 3;         // nobody's
    Areas[5].Claims = 1u << 3;
    Areas[6].MinorOwner = 1;
    Areas[6].CurSS = 2;
    Empires[2].ConvVP = 2;
    CalcRoundVPs();
    EXPECT_EQ(RoundVP[1], 12);
    EXPECT_EQ(RoundVP[2], 6);
    EXPECT_EQ(RoundVP[3], 0);
}

// A rating below -4 makes an enemy, above 5 a friend; -4 and 5 are neither.
// Every empire whose score is at least one's own leads it, itself included.
TEST_F(VictoryPoints, MasksOfEveryEmpire) {
    Own(1, 1, 0, false);  // 3 -> VP 3
    Own(2, 2, 0, false);  // 3 -> VP 3
    Own(3, 3, 3, true);   // 9 -> VP 9
    Empires[1].EnemyRating[2] = -4;
    Empires[1].EnemyRating[3] = -5;
    Empires[2].EnemyRating[1] = 5;
    Empires[2].EnemyRating[3] = 6;
    Empires[3].EnemyRating[3] = -9;  // its own entry counts like any other
    CalcVP();
    EXPECT_EQ(int(Empires[1].EnemyMask), 1 << 3);
    EXPECT_EQ(int(Empires[1].FriendMask), 0);
    EXPECT_EQ(int(Empires[2].EnemyMask), 0);
    EXPECT_EQ(int(Empires[2].FriendMask), 1 << 3);
    EXPECT_EQ(int(Empires[3].EnemyMask), 1 << 3);
    EXPECT_EQ(int(Empires[1].LeaderMask), 1 << 1 | 1 << 2 | 1 << 3);
    EXPECT_EQ(int(Empires[2].LeaderMask), 1 << 1 | 1 << 2 | 1 << 3);
    EXPECT_EQ(int(Empires[3].LeaderMask), 1 << 3);
}

// Each round's points go into the history; the end of the round banks them
// and starts the conversions afresh. Round 100 has no slot in the record:
// its points are kept beside it and the record is left alone.
TEST_F(VictoryPoints, HistoryAndBankingUpToRound100) {
    Own(1, 1, 2, true);  // 8
    Empires[1].ConvVP = 1;
    Empires[1].TotalVP = 40;
    Round = 5;
    UpdateVPs();
    EXPECT_EQ(int(Empires[1].TotalVP), 49);
    EXPECT_EQ(int(Empires[1].ConvVP), 0);
    EXPECT_EQ(VPHistoryOf(1, 5), 9);
    EXPECT_EQ(int(Empires[1].VPHistory[5]), 9);

    const EmpireRecord before = Empires[2];
    Empires[1].VPHistory[99] = 77;
    Round = 100;
    CalcVP();
    EXPECT_EQ(VPHistoryOf(1, 100), 8);
    EXPECT_EQ(int(Empires[1].VPHistory[99]), 77);
    EXPECT_EQ(std::memcmp(&Empires[2], &before, sizeof before), 0);  // the next record's first bytes
    EXPECT_EQ(VPHistoryOf(1, 101), 0);
}

// Rank by score, then this round's points, then areas owned; a full tie is
// tossed afresh every time the window is worked out.
TEST_F(VictoryPoints, RankingAndItsTieToss) {
    Own(1, 1, 0, false);  // 1: VP 3, one area
    Own(2, 2, 0, false);  // 2: VP 3, one area
    Own(3, 3, 0, false);  // 3: VP 3 and RoundVP 3 as well, two areas
    Own(4, 3, -3, false);
    CalcVP();
    Empires[2].VP = 5;  // 2 leads by score
    new TVPWin(nullptr, false);
    ASSERT_NE(VPWin, nullptr);
    bool seen12 = false, seen21 = false;
    Empires[2].VP = 3;
    Empires[3].VP = 3;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SeedRandom(seed);
        VPWin->UpdateVPDisp();
        EXPECT_EQ(VPWin->RankOrder[1], 3);  // same score and round points, more areas
        if (VPWin->RankOrder[2] == 1) seen12 = true;
        if (VPWin->RankOrder[2] == 2) seen21 = true;
    }
    EXPECT_TRUE(seen12 && seen21);
    Empires[2].VP = 5;
    VPWin->UpdateVPDisp();
    EXPECT_EQ(VPWin->RankOrder[1], 2);
    RoundVP[1] = 4;
    Empires[2].VP = 3;
    VPWin->CalcRanking();
    EXPECT_EQ(VPWin->RankOrder[1], 1);  // same score, more round points
    VPWin->CloseWindow();
    FlushDeferredDeletes();
    EXPECT_EQ(VPWin, nullptr);
}

// The turn fixture's two empires, with a third, on the game window. It has
// no menu bar: the windows are opened by the menu's commands themselves
// (the bar's picks are clicked in the menu and smoke tests).
class StatusWindows : public TurnFixture {
protected:
    void SetUp() override {
        TurnFixture::SetUp();
        NumPlayers = 3;
        Round = 2;
        SetFieldText(Empires[2].ShortName, "Rusland");
        SetFieldText(Empires[3].ShortName, "Bohemia");
        Empires[1].TextColor = RgbColor(255, 128, 128);
        Empires[2].TextColor = RgbColor(128, 255, 128);
        Empires[3].TextColor = RgbColor(128, 128, 255);
        for (int e = 1; e <= 3; ++e) {
            Empires[e].Statures[Military] = 2;
            Empires[e].Statures[Administration] = 3;
            Empires[e].Statures[Diplomatic] = static_cast<int16_t>(e);
        }
        Areas[1].CurSS = 2;
        Areas[1].PopVal = 1;
        Areas[1].Armies = 3;  // 2 above what the population supports
        Areas[2].Owner = 2;
        Areas[2].CurSS = 3;
        Areas[2].Claims = 1u << 2;
        Areas[2].Armies = 2;  // no population: every army counts
        Empires[1].TotalVP = 10;
        Empires[3].Excommunicated = 1;
        Empires[2].Heirless = 1;
        Empires[1].EnemyRating[2] = -6;
        Empires[2].EnemyRating[1] = 7;
        Empires[3].EnemyRating[1] = 1;
    }
    void TearDown() override {
        Round = 0;
        TurnFixture::TearDown();
        TVPWin::Position = QPoint(100, 180);
        TERDWin::Position = QPoint(140, 180);
    }
    static uint32_t Pixel(const QImage& image, int x, int y) {
        const QRgb p = image.pixel(x, y);
        return RgbColor(qRed(p), qGreen(p), qBlue(p));
    }
};

// "Empire Status" computes the points and opens the window: rows by rank
// with their columns, the King cell white for an excommunicated empire; a
// second call refreshes the open window; closing keeps its position.
TEST_F(StatusWindows, EmpireStatusFromTheMenu) {
    GameWin->CmVPStatusDisp();
    ASSERT_NE(VPWin, nullptr);
    EXPECT_EQ(VPWin->windowTitle(), "Empires Status Display");
    EXPECT_EQ(VPWin->width(), 526);
    EXPECT_EQ(VPWin->height(), 80);
    EXPECT_EQ(VPWin->pos(), QPoint(100, 180));
    EXPECT_EQ(RoundVP[1], 5);
    EXPECT_EQ(RoundVP[2], 9);
    EXPECT_EQ(int(Empires[1].VP), 5);  // avg (5 + 10) / 2 = 7: 4 + 1
    EXPECT_EQ(int(Empires[2].VP), 5);  // avg 4: 2 + 3, ahead on the round's points
    EXPECT_EQ(VPWin->RankOrder[1], 2);
    EXPECT_EQ(VPWin->RankOrder[2], 1);
    EXPECT_EQ(VPWin->RankOrder[3], 3);
    EXPECT_EQ(VPWin->AreaCount[1], 1);
    EXPECT_EQ(VPWin->TaxSum[2], 3);
    EXPECT_EQ(VPWin->MtncSum[1], 2);
    EXPECT_EQ(VPWin->MtncSum[2], 2);
    const QImage& image = VPWin->Image();
    EXPECT_EQ(Pixel(image, 0, 0), 0u);                          // the outline
    EXPECT_EQ(Pixel(image, 2, 2), OFFWHITE);                    // header
    EXPECT_EQ(Pixel(image, 2, 22), RgbColor(128, 255, 128));    // rank 1: empire 2
    EXPECT_EQ(Pixel(image, 106, 62), RgbColor(255, 255, 255));  // rank 3's King cell: excommunicated
    EXPECT_EQ(Pixel(image, 162, 62), RgbColor(128, 128, 255));
    SaveScreenshot(VPWin, "status_empires");

    Areas[3].Owner = 3;
    GameWin->CmVPStatusDisp();
    EXPECT_EQ(VPWin->AreaCount[3], 1);
    VPWin->move(120, 200);
    VPWin->close();
    FlushDeferredDeletes();
    EXPECT_EQ(VPWin, nullptr);
    GameWin->CmVPStatusDisp();
    ASSERT_NE(VPWin, nullptr);
    EXPECT_EQ(VPWin->pos(), QPoint(120, 200));
    CloseVPWin();
    FlushDeferredDeletes();
}

// At the end of the game only the round's points are worked out and a new
// window is captioned "Final Ranking"; a new game's round 0 counts as 1.
TEST_F(StatusWindows, FinalRankingAndRoundZero) {
    Empires[1].VP = 33;
    GameEnded = 1;
    GameWin->CmVPStatusDisp();
    GameEnded = 0;
    ASSERT_NE(VPWin, nullptr);
    EXPECT_EQ(VPWin->windowTitle(), "Final Ranking");
    EXPECT_EQ(int(Empires[1].VP), 33);
    EXPECT_EQ(RoundVP[1], 5);
    CloseVPWin();
    FlushDeferredDeletes();

    Round = 0;
    VPDisp();
    EXPECT_EQ(int(Empires[1].VP), 11);  // (5 + 10) / 1 = 15: 10 + 1
    CloseVPWin();
    FlushDeferredDeletes();
}

// Escape closes each window of the Status menu, as its close box does:
// Empire Status, Enemy Matrix, Minor Powers and the VP Chart. The key goes
// through the window, made active as a window manager makes a window the
// player clicks; Escape with a modifier leaves it open.
TEST_F(StatusWindows, EscapeClosesEachStatusWindow) {
    MinorPower[1].Type = MPMagnate;  // the minor power display lists it
    NumMinors = 1;
    struct Case {
        const char* title;
        void (TGameWin::*command)();
        std::function<QWidget*()> open;  ///< the window's global
    };
    const Case cases[] = {
        {"Empires Status Display", &TGameWin::CmVPStatusDisp, [] { return static_cast<QWidget*>(VPWin); }},
        {"Enemy Rating Display", &TGameWin::CmEnemyStatus, [] { return static_cast<QWidget*>(ERDWin); }},
        {"Minor Power Display", &TGameWin::CmMPStatusDisp, [] { return static_cast<QWidget*>(MPWin); }},
        {"Victory Point Chart", &TGameWin::CmVPChart, [] { return static_cast<QWidget*>(TVPChart::VPChart); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        (GameWin->*c.command)();
        QPointer<QWidget> window = c.open();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        EXPECT_EQ(window->windowTitle(), c.title);
        Key(window, Qt::Key_Escape, Qt::ShiftModifier);
        EXPECT_TRUE(window->isVisible());
        Key(window, Qt::Key_Escape);
        EXPECT_EQ(c.open(), nullptr);
        FlushDeferredDeletes();
        EXPECT_TRUE(window.isNull());
    }
    MinorPower[1].Type = MPFree;
    NumMinors = 0;
}

// "Enemy Matrix": eight rows and columns whatever the number of empires,
// those beyond it empty and grey, the diagonal empty.
TEST_F(StatusWindows, EnemyMatrixFromTheMenu) {
    GameWin->CmEnemyStatus();
    ASSERT_NE(ERDWin, nullptr);
    EXPECT_EQ(ERDWin->windowTitle(), "Enemy Rating Display");
    EXPECT_EQ(ERDWin->width(), 424);
    EXPECT_EQ(ERDWin->height(), 200);
    EXPECT_EQ(ERDWin->pos(), QPoint(140, 180));
    const QImage& image = ERDWin->Image();
    EXPECT_EQ(Pixel(image, 2, 2), LTGRAY);
    EXPECT_EQ(Pixel(image, 106, 2), RgbColor(255, 128, 128));  // column 1
    EXPECT_EQ(Pixel(image, 106 + 3 * 40, 2), LTGRAY);          // column 4: no empire
    EXPECT_EQ(Pixel(image, 2, 82), LTGRAY);                    // row 4
    EXPECT_EQ(Pixel(image, 106, 22), OFFWHITE);
    EXPECT_EQ(Pixel(image, 2, 182), RgbColor(255, 255, 255));
    SaveScreenshot(ERDWin, "enemy_ratings");

    Empires[1].EnemyRating[2] = 3;
    GameWin->CmEnemyStatus();  // repaints the open window
    EXPECT_NE(ERDWin, nullptr);
    ERDWin->CloseWindow();
    FlushDeferredDeletes();
    EXPECT_EQ(ERDWin, nullptr);
}

// Each column of Empire Status, each cell of the Enemy Matrix and each
// column of Minor Powers says what it shows.
TEST_F(StatusWindows, EveryColumnHasItsTooltip) {
    MinorPower[1].Type = MPMagnate;
    NumMinors = 1;
    GameWin->CmVPStatusDisp();
    GameWin->CmEnemyStatus();
    GameWin->CmMPStatusDisp();
    ASSERT_TRUE(VPWin && ERDWin && MPWin);
    QStringList vp;
    for (const int x : {50, 130, 180, 220, 256, 296, 340, 380, 420, 460, 500}) vp << VPWin->ToolTipAt(QPoint(x, 30));
    EXPECT_EQ(QSet<QString>(vp.begin(), vp.end()).size(), vp.size()) << vp.join(" | ").toStdString();
    EXPECT_FALSE(vp.contains(QString()));
    EXPECT_TRUE(vp[10].contains("score"));
    EXPECT_TRUE(ERDWin->ToolTipAt(QPoint(104 + 10, 50)).contains("How Rusland rates")) << ERDWin->ToolTipAt(QPoint(114, 50)).toStdString();
    EXPECT_TRUE(ERDWin->ToolTipAt(QPoint(104 + 40 + 10, 50)).isEmpty()) << "no one rates himself";
    EXPECT_TRUE(ERDWin->ToolTipAt(QPoint(10, 50)).contains("Rusland"));
    for (const int x : {20, 90, 170, 230, 280, 340, 400}) EXPECT_FALSE(MPWin->ToolTipAt(QPoint(x, 30)).isEmpty()) << x;
    VPWin->CloseWindow();
    ERDWin->CloseWindow();
    MPWin->close();
    FlushDeferredDeletes();
    MinorPower[1].Type = MPFree;
    NumMinors = 0;
}

}  // namespace
