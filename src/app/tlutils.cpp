/** @file tlutils.cpp Paced delays, the pause, the input switch, the area prompt and the fatal-error box. */
#include "app/tlutils.h"

#include <QCoreApplication>
#include <QEvent>
#include <array>

#include "app/gamewin.h"
#include "app/talveron.h"
#include "state/areadef.h"
#include "state/areamask.h"
#include "ui/areawn.h"
#include "ui/cmdmenu.h"
#include "ui/mapwn.h"
#include "ui/platform/asked.h"
#include "ui/platform/loops.h"
#include "ui/platform/pacing.h"
#include "ui/platform/translate.h"
#include "ui/titlebar.h"

namespace {

long delayTicks = 0;

// The windows that take the player's input, each null while it does not exist.
std::array<QWidget*, 3> InputWindows() { return {MapWn, TitleBarWn, MainMenuWindow()}; }

}  // namespace

void FatalError(const char* text) {
    const AskedScope asked(AskedHost);
    MessageBox(GameWin, QString::fromUtf8(text ? text : ""), Tx::N("Fatal Error"), MB_OK | MB_ICONSTOP);
}

int FreeRunningTicks(int ticks) {
    if (!GameOptions[OptFreeRunning] || ticks == 0) return ticks;
    return ticks / 2 > 1 ? ticks / 2 : 1;
}

void Delay(int n) {
    PaintWindows();
    const int wanted = FreeRunningTicks(n);
    const int ticks = wanted > 1 ? wanted : 1;
    const bool disabled = MainWin && MainWin->isEnabled();
    if (disabled) EnableInput(0);
    WaitTicks(ticks, DelayTickMs);
    delayTicks += ticks;
    if (disabled) EnableInput(1);
}

long DelayTicksWaited() { return delayTicks; }

bool PollPause() {
    PaintWindows();
    bool paused = false;
    // Skip to my turn (the key, or the right click) also ends the pause.
    const bool skipping = Skipping();
    auto skipped = [skipping] { return Skipping() && !skipping; };
    const AskedScope anyone(AskedAnyone);  // any person may pause the computer
    DispatchExceptGameClicks(
        [&] {
            if (GameEnding) return;
            if (paused) {
                paused = false;
                if (MapWn) MapWn->DispRound();
            } else if (!TargetAWnOpen()) {  // with the target window open the click is for it
                paused = true;
                if (MapWn) MapWn->DispRMsg(Tx::N("Game"), Tx::N("Paused"));
            }
        },
        [&] { return paused && !GameEnding && !skipped(); });
    if (paused && !GameEnding && MapWn) MapWn->DispRound();
    return GameEnding != 0;
}

bool cpDelay(int n) {
    if (GameEnding) return true;
    if (PollPause()) return true;
    if (n != 0) {
        Delay(n);
        if (PollPause()) return true;
    }
    return GameEnding != 0;
}

void EnableInput(int on) {
    for (QWidget* window : InputWindows())
        if (window) window->setEnabled(on != 0);
}

bool ValidEmp() {
    const bool person =
        ScenEdFlag || (Empires && ActiveEmp > 0 && ActiveEmp <= MaxEmpires && Empires[ActiveEmp].IsComputer == 0);
    return person && CmdsAreValid && !GameEnding;
}

int16_t GetArea() {
    PaintWindows();
    if (!MapWn || GameEnding) return 0;
    int16_t area = 0;
    // Closing the program ends the wait: nothing can be picked any more.
    RunCapturedMouse(
        MapWn,
        [&](QPoint point) {
            area = FindArea(point);
            return area != 0;
        },
        [] { return GameEnding != 0; });
    return area;
}

void PaintWindows() {
    // They share one top-level window, whose paint request covers them all.
    QWidget* done = nullptr;
    for (QWidget* window : InputWindows()) {
        if (!window || !window->isVisible() || window->window() == done) continue;
        done = window->window();
        QCoreApplication::sendPostedEvents(done, QEvent::UpdateRequest);
    }
}
