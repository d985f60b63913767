/** @file gamewin.cpp The game window. */
#include "app/gamewin.h"

#include <QPainter>

#include "app/talveron.h"
#include "app/tlcolors.h"
#include "app/tocome.h"
#include "state/areadef.h"
#include "state/route.h"
#include "ui/mapwn.h"
#include "ui/platform/messages.h"
#include "ui/platform/menubar.h"
#include "ui/titlebar.h"

TGameWin* GameWin = nullptr;
TMenuBar* AppMenu = nullptr;

TGameWin::TGameWin() : TWindow(nullptr, TRect{0, 0, ClientWidth, ClientHeight}) {
    AllocAreaWn();
    MakePalette();
    MapWn = new TMapWn(this, TRect{0, TitleBarHeight, ClientWidth, TitleBarHeight + MapHeight});
    TitleBarWn = new TTitleBarWn(this, TRect{0, 0, ClientWidth, TitleBarHeight});
}

TGameWin::~TGameWin() {
    GameEnding = 1;
    DeallocRCTable();
    delete AppMenu;
    AppMenu = nullptr;
    FreePalette();
    DeallocAreaWn();
    if (GameWin == this) GameWin = nullptr;
    MapWn = nullptr;
    TitleBarWn = nullptr;
}

void TGameWin::Paint(QPainter& painter, const TRect& invalid) {
    painter.fillRect(ToQRect(invalid), Qt::black);
    if (firstPaint_) {
        firstPaint_ = false;
        PostGameMessage(this, MsgStartGame);
    }
}

void TGameWin::EvGameMessage(int message) {
    if (message == MsgStartGame) EvStartGame();
}

bool TGameWin::CanClose() { return GameWinCanClose(); }

int TGameWin::EvStartGame() {
    if (GameEnding) return 1;
    TStartupDlg startup(this);
    if (startup.Execute() != IDOK) {
        MainWin->ShutDownApp();
        return 1;
    }
    StartChosenGame();
    return 1;
}
