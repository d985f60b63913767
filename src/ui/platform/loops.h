/** @file loops.h The nested waits of the game: timer ticks only, everything but game clicks, and captured mouse presses. */
#pragma once

#include <QPoint>
#include <functional>

class QEvent;
class QObject;
class QWidget;

// The frame whose windows are the game's own; left presses on them (but not
// on its menu bar) are what the pausing wait intercepts.
void SetGameFrame(QWidget* frame);
QWidget* GameFrame();
bool IsGameWindow(const QObject* target);

// A press, release, move, wheel, key, shortcut, context menu or touch: what a
// person's hand gives the program.
bool IsUserInput(const QEvent* event);

// Waits `ticks` ticks of tickMs milliseconds (under the pacing switch),
// after putting pending paints on screen. Nothing else is dispatched: no
// clicks, no timers of other windows, no game messages.
void WaitTicks(int ticks, int tickMs);

// Dispatches every waiting event, except that a left press on a game window
// is not delivered but reported to onGameClick. When the queue is empty it
// returns, unless keepWaiting() is true, in which case it blocks for more.
// Menus, dialogs and game messages keep working inside.
void DispatchExceptGameClicks(const std::function<void()>& onGameClick, const std::function<bool()>& keepWaiting);

// Captures the mouse for `window` and waits for its left presses, handing
// each to onPress (in the window's coordinates) until onPress returns true
// or abandon() becomes true. Other input is dropped; game messages are held
// back and posted again after the wait.
void RunCapturedMouse(QWidget* window, const std::function<bool(QPoint)>& onPress,
                      const std::function<bool()>& abandon);

// Tests answer the captured waits as they answer dialogs: once a wait has
// dispatched what was already queued and would block, the hook (or, without
// one, the fallback the test runner installs) is called once with the
// window. It may press on the window as a player would, or give the wait up
// with AbandonCapturedWait. Without either the wait simply waits.
using CapturedWaitHook = std::function<void(QWidget* window)>;
void SetCapturedWaitHook(CapturedWaitHook hook);
void SetFallbackCapturedWaitHook(CapturedWaitHook hook);
// Ends the captured wait under way as if its window had gone.
void AbandonCapturedWait();
// The window of the innermost captured wait under way; null when none is.
QWidget* CapturedWaitWindow();

// Wakes the waits so they re-check their conditions (used when closing).
void WakeNestedLoops();

// Depth of the waits that hold back game messages (for tests and checks).
int GameMessageHoldDepth();
