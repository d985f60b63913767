/** @file input.h A person's presses and keys, delivered to the top-level window as a window system delivers them. */
#pragma once

#include <QPoint>
#include <Qt>

class QDialog;
class QWidget;
class QWindow;

// The top-level window that holds `widget`, created if it was not yet.
QWindow* TopWindowOf(QWidget* widget);

// A press (and its release) at `point` of `widget`, in its coordinates,
// delivered to the top-level window: Qt then finds the widget under the
// point, or the one that captured the mouse, as it does for a real click.
void ClickAt(QWidget* widget, QPoint point, Qt::MouseButton button = Qt::LeftButton,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// A click in the middle of the widget.
void Click(QWidget* widget);
// A key (press and release) to the top-level window of `widget`, which Qt
// hands to its focus widget or to a shortcut.
void Key(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Types a letter key, as Key does.
void KeyChar(QWidget* widget, char letter, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Asks the top-level window of `widget` to close as a window manager does
// (its close box, Alt+F4): the request is queued as the X and Wayland
// plugins queue it, the loop under way delivers it, and a modal dialog holds
// it back from the windows it blocks.
void CloseFromWindowManager(QWidget* widget);

// Clicks the dialog's button that answers `answer` (IDOK, IDYES, ...). False
// when the dialog has no such button that is enabled.
bool ClickAnswer(QDialog& dialog, int answer);
