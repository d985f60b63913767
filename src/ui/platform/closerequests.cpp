/** @file closerequests.cpp The X window manager's WM_DELETE_WINDOW for a window blocked by a modal dialog. */
#include "ui/platform/closerequests.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <memory>

#if defined(TALVERON_HAVE_XCB) && QT_CONFIG(xcb)
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

// Waits for the server's reply. The 0 asks for the atom to be created if the name is new, so
// XCB_ATOM_NONE comes back only when the request itself fails.
xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (!reply) return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    // xcb allocates replies with malloc and leaves them to the caller.
    std::free(reply);
    return atom;
}

class CloseRequestFilter : public QAbstractNativeEventFilter {
public:
    CloseRequestFilter(QWidget* window, std::function<void()> onClose, xcb_atom_t protocols, xcb_atom_t deleteWindow)
        : window_(window), onClose_(std::move(onClose)), protocols_(protocols), deleteWindow_(deleteWindow) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        // The filter can outlive the window; the QPointer is then null and events pass untouched.
        if (type != "xcb_generic_event_t" || !window_) return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit marks an event sent by another client, as a window manager's is: 0xA1 & 0x7f
        // gives 33, XCB_CLIENT_MESSAGE.
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
        const auto* request = static_cast<const xcb_client_message_event_t*>(message);
        // WM_PROTOCOLS messages also carry other requests, such as pings, so the first data word
        // must match too. internalWinId() does not create a native window as winId() would.
        if (request->format != 32 || request->type != protocols_ || request->data.data32[0] != deleteWindow_ ||
            request->window != window_->internalWinId())
            return false;
        // Unblocked, Qt delivers the close itself.
        if (!QGuiApplication::modalWindow()) return false;
        // With the window as context, the call is dropped if the window is destroyed first.
        QTimer::singleShot(0, window_, onClose_);
        return true;
    }

private:
    QPointer<QWidget> window_;
    std::function<void()> onClose_;
    xcb_atom_t protocols_;
    xcb_atom_t deleteWindow_;
};

std::unique_ptr<CloseRequestFilter> filter;

}  // namespace

void WatchCloseRequests(QWidget* window, std::function<void()> onClose) {
    // Null when Qt runs on another platform, such as Wayland; no filter is installed then.
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return;
    // A later call replaces the earlier window and handler.
    if (filter) qApp->removeNativeEventFilter(filter.get());
    filter = std::make_unique<CloseRequestFilter>(window, std::move(onClose), InternAtom(connection, "WM_PROTOCOLS"),
                                                  InternAtom(connection, "WM_DELETE_WINDOW"));
    // Qt does not take ownership, so `filter` keeps the object alive.
    qApp->installNativeEventFilter(filter.get());
}

#else

void WatchCloseRequests(QWidget*, std::function<void()>) {}

#endif
