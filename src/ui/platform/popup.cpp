/** @file popup.cpp Tool windows with a caption for the status displays. */
#include "ui/platform/popup.h"

#include <QKeyEvent>

#include "ui/platform/screenpos.h"
#include "ui/platform/translate.h"

// Builds a captioned tool window of fixed size on top of TWindow and closes it on a plain Escape.
TPopupWindow::TPopupWindow(QWidget* owner, const QString& caption, QPoint screenPosition, QSize client)
    : TWindow(owner, TRect{0, 0, client.width(), client.height()}) {
    // These flags turn the child widget into a top-level window that still belongs to its owner,
    // so they are set before it is placed on the screen.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(Translated(caption));
    SetClientSize(client);
    PlaceAtScreen(this, screenPosition.x(), screenPosition.y());
}

void TPopupWindow::SetClientSize(QSize client) { setFixedSize(client); }

QPoint TPopupWindow::ScreenPosition() const { return pos(); }

void TPopupWindow::keyPressEvent(QKeyEvent* event) {
    if (!CloseOnEscape(this, event)) TWindow::keyPressEvent(event);
}

bool CloseOnEscape(QWidget* window, QKeyEvent* event) {
    // Shift+Escape gives false, and keyPressEvent then hands the key to TWindow.
    if (event->key() != Qt::Key_Escape || event->modifiers() != Qt::NoModifier) return false;
    window->close();  // through its closeEvent, as the close box
    return true;
}
