/** @file loops.cpp The nested waits, built on event filters over short local loops. */
#include "ui/platform/loops.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QThread>
#include <QWidget>
#include <vector>

#include "ui/platform/asked.h"
#include "ui/platform/messages.h"
#include "ui/platform/pacing.h"
#include "ui/platform/scale.h"
#include "ui/platform/window.h"

namespace {

// Blocks the caller inside short local event loops while application-wide event filters decide
// what still gets through. One filter parks game messages, one turns left presses on game windows
// into a callback, and one judges all input during a mouse capture. The captured wait keeps its
// abandon flag and window in shared variables, which it saves on entry and restores on exit so
// that waits can nest.
QPointer<QWidget> gameFrame;
CapturedWaitHook capturedWaitHook;
CapturedWaitHook fallbackCapturedWaitHook;
bool capturedWaitAbandoned = false;  ///< the wait under way is to end
QPointer<QWidget> capturedWaitWindow;  ///< the window of the innermost wait under way

// Qt reports the second press of a quick pair as a double click, so without that type every other
// fast click would be lost.
bool IsLeftPress(const QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick) return false;
    return static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton;
}

// Holds back game messages while a wait that must not run them is active,
// and posts them again, in order, when the outermost such wait ends.
class GameMessageHold : public QObject {
public:
    // Shared by all nested holds. The filter installed last sees a message first and consumes it,
    // so a message is stored once however deep the nesting.
    static int depth;
    static std::vector<std::pair<QPointer<QObject>, int>> held;

    GameMessageHold() {
        ++depth;
        qApp->installEventFilter(this);
    }
    ~GameMessageHold() override {
        qApp->removeEventFilter(this);
        if (--depth == 0) {
            // The filter is already gone and depth is 0, so the messages posted here are delivered
            // and not held again. Targets destroyed in the meantime have become null and are
            // skipped.
            auto pending = std::move(held);
            held.clear();
            for (auto& [target, message] : pending)
                if (target) PostGameMessage(target, message);
        }
    }

protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        if (event->type() != GameMessageEvent::Type) return false;
        held.emplace_back(target, static_cast<GameMessageEvent*>(event)->Message());
        return true;
    }
};
int GameMessageHold::depth = 0;
std::vector<std::pair<QPointer<QObject>, int>> GameMessageHold::held;

class GameClickInterceptor : public QObject {
public:
    explicit GameClickInterceptor(const std::function<void()>& onGameClick) : onGameClick_(onGameClick) {
        qApp->installEventFilter(this);
    }
    ~GameClickInterceptor() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        // Qt offers a press to the top-level QWindow before the widget. That object is no widget,
        // so it passes here and the click is reported once, at the widget.
        if (!IsLeftPress(event) || !IsGameWindow(target)) return false;
        onGameClick_();
        return true;
    }

private:
    const std::function<void()>& onGameClick_;
};

// Under capture only the captured window's presses count. A question that
// opens meanwhile (closing the program asks one) still gets its input, and
// the capture is lifted while it is open so its buttons can be clicked.
class CapturedMouseFilter : public QObject {
public:
    CapturedMouseFilter(QWidget* window, const std::function<bool(QPoint)>& onPress)
        : window_(window), onPress_(onPress) {
        qApp->installEventFilter(this);
    }
    ~CapturedMouseFilter() override { qApp->removeEventFilter(this); }
    bool Done() const { return done_; }
    void Grab() {
        if (window_ && window_->isVisible() && openQuestions_ == 0) window_->grabMouse();
    }
    void Release() {
        if (window_) window_->releaseMouse();
    }

protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        // Shows and hides are only counted, never consumed, so this must come before the test that
        // lets everything but input through.
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide) TrackQuestions(target, event);
        if (!IsUserInput(event)) return false;
        // A window system hands a press or key to the top-level window first,
        // which passes it on to the widget under the mouse, the one that
        // captured it or the focus widget: it is judged there.
        if (target->isWindowType()) return false;
        if (IsOutsideTheGame(target)) return false;
        if (!done_ && event->type() == QEvent::KeyPress && target->isWidgetType()) {
            // A key the window takes for one of its presses answers as that press.
            if (auto* window = qobject_cast<TWindow*>(window_.data())) {
                const TKeyAnswer answer = window->EvKey(*static_cast<QKeyEvent*>(event));
                if (answer.press && onPress_(*answer.press)) done_ = true;
            }
            return true;
        }
        // Whatever is left is swallowed, releases and moves included. One round of dispatching can
        // deliver several queued presses, so done_ keeps those after the accepted one from
        // reaching onPress_.
        if (done_ || !window_ || !IsLeftPress(event) || !target->isWidgetType()) return true;
        auto* mouse = static_cast<QMouseEvent*>(event);
        // The press may have landed on another widget, so its point goes through global
        // coordinates. A press on the window itself already carries its own position.
        QPoint point = GamePixelAt(window_->mapFromGlobal(mouse->globalPosition()));
        if (target == window_.data()) point = GamePixelOf(*window_, *mouse);
        if (onPress_(point)) done_ = true;
        return true;
    }

private:
    bool IsOutsideTheGame(const QObject* target) const {
        if (!target->isWidgetType() || !window_) return false;
        const QWidget* top = static_cast<const QWidget*>(target)->window();
        return top != window_->window() && top->isModal();
    }
    void TrackQuestions(QObject* target, QEvent* event) {
        if (!target->isWidgetType()) return;
        auto* widget = static_cast<QWidget*>(target);
        if (!widget->isWindow() || !widget->isModal() || widget == window_->window()) return;
        if (event->type() == QEvent::Show) {
            // Only the first question lifts the capture and only the last one to close restores
            // it: with two open the count goes 1, 2, 1, 0, and Grab runs at 0.
            if (openQuestions_++ == 0) Release();
        } else if (openQuestions_ > 0 && --openQuestions_ == 0) {
            Grab();
        }
    }

    QPointer<QWidget> window_;
    // A reference, not a copy: the callable must outlive the filter, which holds because the
    // filter is a local of the function that receives it.
    const std::function<bool(QPoint)>& onPress_;
    bool done_ = false;
    int openQuestions_ = 0;
};

}  // namespace

bool IsUserInput(const QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            return true;
        default:
            return false;
    }
}

void SetGameFrame(QWidget* frame) { gameFrame = frame; }
QWidget* GameFrame() { return gameFrame; }

bool IsGameWindow(const QObject* target) {
    if (!gameFrame || !target || !target->isWidgetType()) return false;
    auto* widget = static_cast<const QWidget*>(target);
    if (widget->window() != gameFrame.data()) return false;
    // The menu bar lies inside the frame's window, so the parents are walked up to exclude it and
    // anything placed in it.
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (qobject_cast<const QMenuBar*>(w)) return false;
    return true;
}

void WaitTicks(int ticks, int tickMs) {
    GameMessageHold hold;
    PutPaintsOnScreen();
    // Zero or negative ticks still put the paints on screen but skip the sleep. Three ticks of 50
    // ms ask PacedMs for 150.
    const int ms = ticks > 0 ? PacedMs(ticks * tickMs) : 0;
    if (ms > 0) QThread::msleep(static_cast<unsigned long>(ms));
}

void DispatchExceptGameClicks(const std::function<void()>& onGameClick, const std::function<bool()>& keepWaiting) {
    const PersonWait wait("pause");
    GameClickInterceptor interceptor(onGameClick);
    for (;;) {
        // The queue is drained before keepWaiting is asked, so pending events are handled even
        // when the answer is no.
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (!keepWaiting()) return;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

void RunCapturedMouse(QWidget* window, const std::function<bool(QPoint)>& onPress,
                      const std::function<bool()>& abandon) {
    // Declared first so that it is destroyed last: the held messages are posted again only after
    // the capture filter has been removed.
    GameMessageHold hold;
    const PersonMoment asked;  // a person picks: at its own pace, and a skip ends here
    const PersonWait wait("captured mouse");
    CapturedMouseFilter filter(window, onPress);
    QPointer<QWidget> grabbed = window;
    // Abandoning an inner wait must not end the one around it, and a request already made for the
    // outer wait must survive the inner one. Hence the flag is cleared here and put back at the
    // end.
    const bool outerAbandoned = capturedWaitAbandoned;
    capturedWaitAbandoned = false;
    const QPointer<QWidget> outerWindow = capturedWaitWindow;
    capturedWaitWindow = window;
    bool hookCalled = false;
    filter.Grab();
    auto over = [&] { return filter.Done() || abandon() || !grabbed || capturedWaitAbandoned; };
    while (!over()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        // Checked again after dispatching, because the press just handled may have ended the wait
        // and blocking now could hang until some unrelated event.
        if (over()) break;
        const CapturedWaitHook& hook = capturedWaitHook ? capturedWaitHook : fallbackCapturedWaitHook;
        if (!hookCalled && hook) {
            // Set before the call so the hook runs once per wait. The continue then dispatches
            // whatever the hook queued and tests the end conditions before the loop may block.
            hookCalled = true;
            hook(window);
            continue;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    filter.Release();
    capturedWaitAbandoned = outerAbandoned;
    capturedWaitWindow = outerWindow;
}

void SetCapturedWaitHook(CapturedWaitHook hook) { capturedWaitHook = std::move(hook); }
void SetFallbackCapturedWaitHook(CapturedWaitHook hook) { fallbackCapturedWaitHook = std::move(hook); }
// Only sets the flag; the loop notices it at its next check. Set outside a wait it has no effect
// on the next one, which starts by clearing it.
void AbandonCapturedWait() { capturedWaitAbandoned = true; }
QWidget* CapturedWaitWindow() { return capturedWaitWindow; }

void WakeNestedLoops() {
    // Makes a blocked processEvents return, so that the loop around it evaluates its conditions
    // again; it ends no wait by itself.
    if (auto* dispatcher = QAbstractEventDispatcher::instance()) dispatcher->wakeUp();
}

int GameMessageHoldDepth() { return GameMessageHold::depth; }
