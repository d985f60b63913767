/** @file gamewin.h The game window: client of the main window, parent of the title bar and the map, driver of the game. */
#pragma once

#include "ui/platform/window.h"

class TMenuBar;

class TGameWin : public TWindow {
    Q_OBJECT
public:
    TGameWin();
    ~TGameWin() override;

    // Fills black; the first paint posts the start of the game.
    void Paint(QPainter& painter, const TRect& invalid) override;
    void EvGameMessage(int message) override;

    // Asked before the program closes.
    bool CanClose();

    int EvStartGame();

    bool FirstPaint() const { return firstPaint_; }

private:
    bool firstPaint_ = true;
};

extern TGameWin* GameWin;
// The menu bar's handle, created when a game or the editor starts.
extern TMenuBar* AppMenu;
