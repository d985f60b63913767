/** @file scroller.h A vertical scroll bar down the right edge of a window, counted in whole steps. */
#pragma once

#include <functional>

class QScrollBar;
class QWidget;

// The bar is a child of the window and goes with it. Its position never
// moves what the window draws: the window reads Position() and draws the
// part it stands for itself.
class TVScroller {
public:
    // A bar over the window's full height at its right edge, positions
    // 0..range, one step at a time; onScroll runs after each change.
    TVScroller(QWidget* window, int range, std::function<void()> onScroll);

    int Position() const;
    int Range() const;
    // Clamped to 0..Range().
    void ScrollTo(int position);
    // Width the bar takes from the window's right edge.
    int BarWidth() const;

private:
    QScrollBar* bar_;
};
