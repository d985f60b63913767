/** @file window.cpp Child windows of the game. */
#include "ui/platform/window.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

#include "ui/platform/drawing.h"
#include "ui/platform/messages.h"
#include "ui/platform/pacing.h"
#include "ui/platform/scale.h"
#include "ui/platform/timers.h"
#include "ui/platform/translate.h"

// Receives Qt's events for the game's windows and passes them to virtual handlers as game pixels,
// timer ids and message numbers. Drawing is asked for and done apart: InvalidateNow only requests
// a paint, and PutPaintsOnScreen or the event loop brings it to paintEvent, which calls Paint.
// TImageWindow answers Paint from a picture of its own and gathers the changed parts in one
// rectangle.
TWindow::TWindow(QWidget* parent, const TRect& rect) : QWidget(parent) {
    setGeometry(ToQRect(rect));
    // With these two attributes Qt clears nothing beforehand, so Paint must cover the whole
    // invalid rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

TWindow::~TWindow() = default;

void TWindow::Paint(QPainter&, const TRect&) {}
void TWindow::EvLButtonDown(QPoint) {}
void TWindow::EvTimer(int) {}
void TWindow::EvGameMessage(int) {}
bool TWindow::EvCommand(int) { return false; }
QString TWindow::ToolTipAt(QPoint) const { return {}; }
TKeyAnswer TWindow::EvKey(const QKeyEvent&) { return {}; }

bool TWindow::SetTimer(int id, int ms) {
    // The index creates the entry on first use; starting a timer that already runs restarts it
    // with the new length.
    StartPacedTimer(timers_[id], ms, this);
    return timers_[id].isActive();
}

void TWindow::KillTimer(int id) {
    auto it = timers_.find(id);
    if (it == timers_.end()) return;
    it->second.stop();
    timers_.erase(it);
}

bool TWindow::HasTimer(int id) const {
    auto it = timers_.find(id);
    return it != timers_.end() && it->second.isActive();
}

void TWindow::InvalidateNow(const TRect& rect) {
    // Called even for an empty rectangle, which requests no paint.
    Invalidated();
    if (!rect.IsEmpty()) update(ToQRect(rect));
}

void TWindow::InvalidateNow() {
    Invalidated();
    update();
}

namespace {
std::function<void()> screenShownHook;
}

void PutPaintsOnScreen() {
    // A null receiver means every object, but only update requests go out; posted game messages
    // stay queued.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    if (screenShownHook) screenShownHook();
}

void SetScreenShownHook(std::function<void()> hook) { screenShownHook = std::move(hook); }

void TWindow::paintEvent(QPaintEvent* event) {
    if (DrawingSkipped() && !PaintsWhenDrawingSkipped()) return;
    QPainter painter(this);
    Paint(painter, FromQRect(event->rect()));
}

void TWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) EvLButtonDown(GamePixelOf(*this, *event));
}

void TWindow::timerEvent(QTimerEvent* event) {
    for (auto& [id, timer] : timers_) {
        if (timer.timerId() == event->timerId()) {
            EvTimer(id);
            // EvTimer may call KillTimer and erase this entry, so the loop must not go on to the
            // next one.
            return;
        }
    }
    QWidget::timerEvent(event);
}

bool TWindow::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString tip = ToolTipAt(GamePixelAt(QPointF(help->pos())));
        if (tip.isEmpty()) {
            QToolTip::hideText();
            // An ignored tooltip event is offered to the parent widget next.
            event->ignore();
        } else {
            // A tip of a box goes once the mouse moves on, so the next box gets its own.
            QToolTip::showText(help->globalPos(), Translated(tip), this,
                               QRect(help->pos() - QPoint(2, 2), QSize(5, 5)));
        }
        return true;
    }
    if (event->type() == GameMessageEvent::Type) {
        EvGameMessage(static_cast<GameMessageEvent*>(event)->Message());
        return true;
    }
    return QWidget::event(event);
}

void TWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) return;  // Qt would repaint the whole window
    QWidget::changeEvent(event);
}

TImageWindow::TImageWindow(QWidget* parent, const TRect& rect)
    : TWindow(parent, rect), image_(rect.Width(), rect.Height(), QImage::Format_RGB32) {
    // A new QImage holds undefined pixels until it is filled.
    image_.fill(Qt::black);
}

void TImageWindow::Paint(QPainter& painter, const TRect& invalid) {
    // A paint that covers only part of the marks leaves the whole rectangle marked.
    QRect r = ToQRect(invalid);
    // Whoever brought the paint (this window, a wait or a dialog's loop) has shown the marks.
    if (r.contains(changed_)) changed_ = QRect();
    painter.drawImage(r.topLeft(), image_, r);
}

void TImageWindow::MarkChanged(const TRect& rect) {
    const QRect added = ToQRect(rect).intersected(QRect(0, 0, width(), height()));
    if (added.isEmpty()) return;
    // One box around both: marks at 0..10 and 20..30 on each axis become 0..30.
    const QRect grown = changed_.united(added);
    // Nothing grew, so the paint already requested covers this mark too.
    if (grown == changed_) return;
    changed_ = grown;
    update(changed_);
}

// With the marks emptied, the next MarkChanged starts a new rectangle and calls update again, even
// for the same area.
void TImageWindow::ShowChanged() {
    // MarkChanged has asked Qt for the paint already; the next wait shows it.
    changed_ = QRect();
}
