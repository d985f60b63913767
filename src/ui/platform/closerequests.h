/** @file closerequests.h A window manager's request to close the game window, taken even while a modal dialog is up. */
#pragma once

#include <functional>

class QWidget;

// Qt drops a window manager's request to close a window that a modal dialog
// blocks, so the close box of the game window would do nothing while a
// question or a timed message is up. On X the request is caught before Qt
// drops it and `onClose` runs once the native event has been handled (it may
// close the window itself: a close from the program passes the dialog).
// Elsewhere, or without a window manager's request, nothing changes.
void WatchCloseRequests(QWidget* window, std::function<void()> onClose);
