/** @file input.cpp Presses and keys through QWindowSystemInterface, the way the X and Wayland plugins deliver them. */
#include "support/input.h"

#include <QAbstractButton>
#include <QDialog>
#include <QTest>
#include <QWidget>
#include <QWindow>

// What the platform plugins call when the window manager asks a window to
// close. QtGui exports it as a private interface whose header is not
// installed; QWindow::close() would deliver at once and past a modal dialog.
class QWindowSystemInterface {
public:
    struct DefaultDelivery;
    template <typename Delivery>
    static bool handleCloseEvent(QWindow* window);
};

namespace {

const char* const AnswerProperty = "dialogAnswer";  // set on every answer button of the game's dialogs

// Keys go to the active window, which a window manager makes of a window
// newly shown or clicked; the headless platform leaves that to the program.
QWindow* ActiveTopWindowOf(QWidget* widget) {
    QWindow* window = TopWindowOf(widget);
    if (!window->isActive()) {
        window->requestActivate();
        // Where nothing activates it the input still goes through the window.
        static_cast<void>(QTest::qWaitForWindowActive(window, 1000));
    }
    return window;
}

}  // namespace

QWindow* TopWindowOf(QWidget* widget) {
    QWidget* top = widget->window();
    if (!top->windowHandle()) top->winId();
    return top->windowHandle();
}

void ClickAt(QWidget* widget, QPoint point, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    QWidget* top = widget->window();
    QWindow* window = TopWindowOf(widget);
    const QPoint inTop = widget->mapTo(top, point);
    // The pointer moves there first, as a real mouse does.
    QTest::mouseMove(window, inTop);
    QTest::mouseClick(window, button, modifiers, inTop);
}

void Click(QWidget* widget) { ClickAt(widget, widget->rect().center()); }

void Key(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(ActiveTopWindowOf(widget), key, modifiers);
}

void KeyChar(QWidget* widget, char letter, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(ActiveTopWindowOf(widget), letter, modifiers);
}

void CloseFromWindowManager(QWidget* widget) {
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::DefaultDelivery>(TopWindowOf(widget));
}

bool ClickAnswer(QDialog& dialog, int answer) {
    for (auto* button : dialog.findChildren<QAbstractButton*>()) {
        if (button->property(AnswerProperty).toInt() != answer || !button->isEnabled() || !button->isVisible())
            continue;
        Click(button);
        return true;
    }
    return false;
}
