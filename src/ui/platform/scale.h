/** @file scale.h The whole-number scale the game is shown at, and game pixels from the positions of a scaled window. */
#pragma once

#include <QByteArray>
#include <QPoint>
#include <QPointF>
#include <QSize>
#include <cmath>

class QMouseEvent;
class QWidget;

// The largest of 3 and 2 at which a window of `window` game pixels fits in
// `available` device pixels, else 1.
int WholeScaleFor(QSize available, QSize window);

// The scale factor to hand Qt on a screen of device pixel ratio `screenRatio`
// so the game is shown at `scale` device pixels per game pixel; empty where
// Qt's own ratio is already that scale.
QByteArray QtScaleFactorFor(int scale, double screenRatio);

// Chooses the scale before the application exists, from the primary screen's
// available area, and hands it to Qt, which then draws every window, dialog
// and menu at that scale. Qt's own scale setting, when the user gave one, is
// left as it is. Takes a copy of the arguments, so Qt's options reach the
// application unchanged.
void ChooseWholeScale(int argc, char** argv);

// The game pixel under a position of a (possibly scaled) window: a scaled
// window reports positions between whole pixels, and every position inside
// a game pixel's square belongs to that pixel.
inline QPoint GamePixelAt(QPointF position) {
    return QPoint(int(std::floor(position.x())), int(std::floor(position.y())));
}

// The game pixel under a press on `widget`. A window system's press passes
// through the top-level window, which hands the widget its position (and the
// global one) rounded to whole pixels of a scaled window; only the position
// in the top-level window keeps what lies between them. A press sent to the
// widget itself has only its own position.
QPoint GamePixelOf(const QWidget& widget, const QMouseEvent& press);
