/** @file screenpos.cpp Screen placement of pop-ups. */
#include "ui/platform/screenpos.h"

#include <QGuiApplication>
#include <QWidget>

#include "ui/platform/loops.h"

void PlaceAtScreen(QWidget* window, int x, int y) {
    if (!window) return;
    QString platform = QGuiApplication::platformName();
    bool placesWindows = platform == "xcb" || platform == "offscreen" || platform == "minimal";
    QWidget* frame = GameFrame();
    if (placesWindows || !frame) {
        window->move(x, y);
    } else {
        window->move(frame->geometry().topLeft() + QPoint(x, y));
    }
}
