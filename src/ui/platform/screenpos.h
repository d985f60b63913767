/** @file screenpos.h Placing pop-up windows at the screen positions the game gives. */
#pragma once

#include <QPoint>

class QWidget;

// Moves a top-level pop-up to screen (x, y). The game frame stands at the
// screen's top-left; where the display server does not let programs place
// windows, the position is taken relative to the frame instead.
void PlaceAtScreen(QWidget* window, int x, int y);
// Where a pop-up stands, in the same terms as PlaceAtScreen takes.
QPoint ScreenPosOf(const QWidget* window);
