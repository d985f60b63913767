/** @file window.h Child windows at fixed pixel rectangles with paint, click, timer and game-message handlers. */
#pragma once

#include <QBasicTimer>
#include <QImage>
#include <QWidget>
#include <functional>
#include <map>
#include <optional>

#include "ui/platform/rect.h"

class QKeyEvent;
class QPainter;

// What a key means to a game window: nothing (not used), something the
// window did itself, or a press at a point of it (in its coordinates).
struct TKeyAnswer {
    bool used = false;
    std::optional<QPoint> press;
};

// A window of the game: placed at a fixed rectangle of its parent, it never
// erases its background, and hands paints, left clicks (in client
// coordinates), timer ticks, menu commands and posted game messages to
// virtual handlers.
class TWindow : public QWidget {
    Q_OBJECT
public:
    TWindow(QWidget* parent, const TRect& rect);
    ~TWindow() override;

    // Handlers; the defaults do nothing.
    virtual void Paint(QPainter& painter, const TRect& invalid);
    virtual void EvLButtonDown(QPoint point);
    virtual void EvTimer(int id);
    virtual void EvGameMessage(int message);
    // A menu command; true when the window handled it.
    virtual bool EvCommand(int id);
    // What the part under a point (in client pixels) is and does, in one
    // line, for its tooltip; empty where there is nothing to say.
    virtual QString ToolTipAt(QPoint point) const;
    // A key of a person at the keyboard; the default takes none.
    virtual TKeyAnswer EvKey(const QKeyEvent& key);

    // Starts (or restarts) timer `id` firing every ms milliseconds, under
    // the pacing switch. False when it cannot be started.
    bool SetTimer(int id, int ms);
    void KillTimer(int id);
    bool HasTimer(int id) const;

    // Puts a rectangle (or all) on screen before whatever waits next: a
    // delay, the pause, a timed message, a question or the event loop (each
    // puts pending paints on screen first; see PutPaintsOnScreen). Changes
    // made meanwhile are painted together, once.
    void InvalidateNow(const TRect& rect);
    void InvalidateNow();

protected:
    // The window's drawing changed (InvalidateNow was called): a window that
    // keeps a finished picture of itself makes it afresh at the next paint.
    virtual void Invalidated() {}
    // A window whose paint does more than draw is painted even while the
    // drawing is skipped (SetDrawingSkipped).
    virtual bool PaintsWhenDrawingSkipped() const { return false; }

public:

    TRect ClientRect() const { return TRect{0, 0, width(), height()}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    bool event(QEvent* event) override;
    // A game window looks the same enabled or not, so switching input off
    // and on around a delay repaints nothing.
    void changeEvent(QEvent* event) override;

private:
    std::map<int, QBasicTimer> timers_;
};

// Puts every pending paint of every window on screen now. The waits and the
// dialogs call it first, so a change is on screen before a following delay,
// timed message or question.
void PutPaintsOnScreen();
// Called after PutPaintsOnScreen has put the paints on screen (a hosted game
// sends what changed from here).
void SetScreenShownHook(std::function<void()> hook);

// A window that draws into an off-screen picture of its own; painting copies
// the invalid rectangle of the picture to the screen.
class TImageWindow : public TWindow {
    Q_OBJECT
public:
    TImageWindow(QWidget* parent, const TRect& rect);

    QImage& Image() { return image_; }
    const QImage& Image() const { return image_; }

    void Paint(QPainter& painter, const TRect& invalid) override;

    // Marks a rectangle of the picture as drawn but not yet on screen. The
    // marks gather into one bounding rectangle: a display that marks every
    // area of the map would cost far more as a region, to build and to paint,
    // than the few pixels a region spares. Qt hears of the rectangle only when
    // it grows, so a wait or a dialog that comes first still shows the change.
    void MarkChanged(const TRect& rect);
    // Puts the marks on screen before whatever waits next, as InvalidateNow;
    // nothing when there are none.
    void ShowChanged();
    // What is marked since the last ShowChanged and not painted yet; empty when none.
    QRect ChangedRect() const { return changed_; }

private:
    QImage image_;
    QRect changed_;
};
