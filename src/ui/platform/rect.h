/** @file rect.h Rectangles in the game's convention: right and bottom exclusive. */
#pragma once

#include <QRect>

// A rectangle whose right and bottom edges lie outside it, as every layout
// of the game is given. QRect's right() and bottom() are inclusive, so all
// conversions go through these helpers.
struct TRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
    constexpr bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    friend constexpr bool operator==(const TRect&, const TRect&) = default;

    constexpr TRect Offset(int dx, int dy) const { return TRect{left + dx, top + dy, right + dx, bottom + dy}; }
    // Grown by d on every side; a negative d shrinks it.
    constexpr TRect Inflated(int d) const { return TRect{left - d, top - d, right + d, bottom + d}; }
};

// The common part of two rectangles; empty when they do not meet.
constexpr TRect Intersection(const TRect& a, const TRect& b) {
    TRect r{a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top, a.right < b.right ? a.right : b.right,
            a.bottom < b.bottom ? a.bottom : b.bottom};
    return r.IsEmpty() ? TRect{} : r;
}

inline QRect ToQRect(const TRect& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }
inline TRect FromQRect(const QRect& r) { return TRect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }
// From a rectangle whose right and bottom are inclusive (an area's MaskRect).
inline TRect FromInclusive(int left, int top, int right, int bottom) { return TRect{left, top, right + 1, bottom + 1}; }
