/** @file screenpos.cpp Screen placement of pop-ups. */
#include "ui/platform/screenpos.h"

#include <QGuiApplication>
#include <QWidget>

#include "ui/platform/loops.h"

namespace {

// Whether the display server lets programs place their windows.
bool PlacesWindows() {
    // Under these three platform names coordinates go through as absolute; under any other they
    // count from the game frame's corner.
    const QString platform = QGuiApplication::platformName();
    return platform == "xcb" || platform == "offscreen" || platform == "minimal";
}

}  // namespace

void PlaceAtScreen(QWidget* window, int x, int y) {
    if (!window) return;
    QWidget* frame = GameFrame();
    if (PlacesWindows() || !frame) {
        window->move(x, y);
    } else {
        // With the frame at (30, 40), a request for (100, 180) moves to (130, 220); ScreenPosOf
        // subtracts the same corner.
        window->move(frame->geometry().topLeft() + QPoint(x, y));
    }
}

QPoint ScreenPosOf(const QWidget* window) {
    if (!window) return QPoint();
    QWidget* frame = GameFrame();
    if (PlacesWindows() || !frame) return window->pos();
    return window->pos() - frame->geometry().topLeft();
}
