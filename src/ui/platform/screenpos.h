/** @file screenpos.h Placing pop-up windows at the screen positions the game gives. */
#pragma once

class QWidget;

// Moves a top-level pop-up to screen (x, y). The game frame stands at the
// screen's top-left; where the display server does not let programs place
// windows, the position is taken relative to the frame instead.
void PlaceAtScreen(QWidget* window, int x, int y);
