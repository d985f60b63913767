/** @file popup.h Small top-level windows with a caption over the game window, for the status displays. */
#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

#include "ui/platform/window.h"

class QKeyEvent;

// A tool window owned by the game window: a caption, a close box, a client
// area of a fixed size that its owner may change, and no resizing by the
// user. It opens at a screen position its owner keeps, so it can reopen
// where the player left it.
class TPopupWindow : public TWindow {
    Q_OBJECT
public:
    TPopupWindow(QWidget* owner, const QString& caption, QPoint screenPosition, QSize client);

    void SetClientSize(QSize client);
    // Where the window stands now, to be given back at the next opening.
    QPoint ScreenPosition() const;

protected:
    // Escape closes the window, as its close box does.
    void keyPressEvent(QKeyEvent* event) override;
};

// Closes `window` as its close box does when `event` is a plain Escape;
// true when it did.
bool CloseOnEscape(QWidget* window, QKeyEvent* event);
