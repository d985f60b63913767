/** @file requesters.h A person's presses on requesters, areas, dialogs and captured waits, through the window. */
#pragma once

#include <QPoint>
#include <cstdint>
#include <functional>

#include "support/person.h"  // PressAnswer, ClickMenuItem

class QAction;
class QDialog;
class QMenuBar;
class QWidget;
class TAreaWn;

// Shows the program's window, built by BuildProgram, as start-up does: a
// person presses only on what is on the screen. The first paint starts no
// game.
void PutProgramOnScreen();

// The middle of the requester's button that answers `choice` (a gold amount
// 0..3, ReqCancel, a tax or yes/no answer), in the area window's own
// coordinates, found through the window's hit test. Fails the test when no
// button of the requester offered gives that answer.
QPoint ReqAnswerPoint(const TAreaWn* window, int16_t choice);
// A person's press on that button, through the top-level window.
void PressReqAnswer(TAreaWn* window, int16_t choice);
// A point of the area's shape where the map is not covered by one of its
// windows (the name window, an area window), as a person would pick it.
QPoint UncoveredPointIn(int16_t area);
// A person's press on that point of the map.
void PressArea(int16_t area);

// The window manager's close box of the top-level window holding `widget`.
void PressCloseBox(QWidget* widget);

// Runs `press` and tells whether a left press it made was handed on from the
// top-level window to `window` or a widget inside it.
bool PressReaches(QWidget* window, const std::function<void()>& press);

// While it lives, every captured wait is answered by `press`, which presses
// as a person would (through the window). A press that never reaches a widget
// of the waiting window, as when it is swallowed on the way, fails the test
// and gives the wait up, so the test does not block.
class CapturedWaitAnswers {
public:
    explicit CapturedWaitAnswers(std::function<void(QWidget* window)> press);
    ~CapturedWaitAnswers();
    CapturedWaitAnswers(const CapturedWaitAnswers&) = delete;
    CapturedWaitAnswers& operator=(const CapturedWaitAnswers&) = delete;

    int Waits() const { return waits_; }  ///< waits answered so far

private:
    std::function<void(QWidget*)> press_;
    int waits_ = 0;
};
