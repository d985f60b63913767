/** @file scroller.cpp A vertical scroll bar down the right edge of a window. */
#include "ui/platform/scroller.h"

#include <QScrollBar>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <utility>

// Keeps a scroll bar along a window's right edge and tells its owner when the position changes.
// The bar is sized once, from the window's size at construction. User scrolling and ScrollTo both
// end in valueChanged, which runs the callback; scrolling to the current position runs nothing.
TVScroller::TVScroller(QWidget* window, int range, std::function<void()> onScroll)
    : bar_(new QScrollBar(Qt::Vertical, window)) {
    const int width = std::max(1, window->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    bar_->setGeometry(window->width() - width, 0, width, window->height());
    bar_->setRange(0, std::max(0, range));
    bar_->setSingleStep(1);
    bar_->setPageStep(1);
    QObject::connect(bar_, &QScrollBar::valueChanged, bar_, [onScroll = std::move(onScroll)](int) {
        if (onScroll) onScroll();
    });
}

int TVScroller::Position() const { return bar_->value(); }
int TVScroller::Range() const { return bar_->maximum(); }
void TVScroller::ScrollTo(int position) { bar_->setValue(std::clamp(position, 0, Range())); }
int TVScroller::BarWidth() const { return bar_->width(); }
