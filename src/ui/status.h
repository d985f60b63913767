/** @file status.h Victory points of every round, the empires' relation masks and the two status windows. */
#pragma once

#include <QPoint>
#include <QString>
#include <cstdint>

#include "state/areadef.h"
#include "ui/platform/window.h"

// ---- victory points ----

// RoundVP of every empire: its conversions plus, for each area it owns, the
// social state + 6 with its claim there, else + 3.
void CalcRoundVPs();
// The round VPs, then each empire's score (VP), its history entry for the
// round and its enemy, friend and leader masks.
void CalcVP();
// At the end of a round: CalcVP, then the round VPs are banked in TotalVP and
// the conversions of the round start again from 0.
void UpdateVPs();
// The score from the round VPs and the banked total; a game that has not
// begun its first round (round 0) divides as in round 1.
int16_t ScoreFor(int roundVP, int totalVP, int round);

// The round VPs of round `round` (0 = the starting value). Rounds 0..99 live
// in the record's VPHistory; round 100, the last a game can reach, has no
// slot there and is kept beside it.
int16_t VPHistoryOf(int emp, int round);
void SetVPHistory(int emp, int round, int16_t vp);

// ---- the status windows ----

// A pop-up of the game window with a caption and a close box, at the screen
// position where the last window of its kind was closed. Closing it (close
// box or CloseWindow) stores that position, clears its global and deletes it
// once the running handler has returned.
class TStatusWin : public TImageWindow {
    Q_OBJECT
public:
    TStatusWin(QWidget* parent, int width, int height, const QString& title, QPoint& position);
    void CloseWindow();
    // Makes the picture (and the client area) width x height.
    void ResizeClient(int width, int height);

protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape closes the window, as its close box does.
    void keyPressEvent(QKeyEvent* event) override;
    // Clears the global that points to this window.
    virtual void Forget() = 0;

private:
    QPoint& position_;
};

// The empire status display: one row per empire in the order of the ranking.
class TVPWin : public TStatusWin {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 526;
    static constexpr int RowHeight = 20;
    static QPoint Position;  ///< where the next window opens

    // `finalRanking` captions it "Final Ranking".
    TVPWin(QWidget* parent, bool finalRanking);
    ~TVPWin() override;

    // Recomputes the columns and the ranking and redraws the whole window.
    void UpdateVPDisp();
    // Areas owned, positive social state taxed and armies above what the
    // population supports, for every empire.
    void CalcColumns();
    // RankOrder by VP, then RoundVP, then AreaCount; a full tie is a coin toss.
    void CalcRanking();
    void SwitchOrder(int i, int j);
    // What the column under the point shows.
    QString ToolTipAt(QPoint point) const override;

    int16_t AreaCount[MaxEmpires + 1] = {};
    int16_t TaxSum[MaxEmpires + 1] = {};
    int16_t MtncSum[MaxEmpires + 1] = {};
    int16_t RankOrder[MaxEmpires + 1] = {};  ///< empire at rank 1..NumPlayers

protected:
    void Forget() override;

private:
    void Draw();
};

// The enemy rating display: every empire's rating of every other.
class TERDWin : public TStatusWin {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 424;
    static constexpr int ClientHeight = 200;
    static QPoint Position;  ///< where the next window opens

    explicit TERDWin(QWidget* parent);
    ~TERDWin() override;

    void Draw();
    // Who rates whom in the cell under the point.
    QString ToolTipAt(QPoint point) const override;

protected:
    void Forget() override;
};

extern TVPWin* VPWin;
extern TERDWin* ERDWin;

// Status menu "Empire Status": CalcVP, then the window is refreshed or opened.
void VPDisp();
// Between rounds, when the last round's points are banked: the window shows
// them as they were banked (the round VPs from the history), counting nothing.
void BankedVPDisp();
// At the end of the game: the round VPs alone, then the window (a new one
// captioned "Final Ranking") is refreshed or opened.
void LastVPDisp();
// Status menu "Enemy Matrix": the window is repainted or opened.
void EnemyRatingDisp();
// The empire status window for the turn sequence.
bool VPWinOpen();
void UpdateVPDisp();
void CloseVPWin();
