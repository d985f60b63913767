/** @file rect_test.cpp The exclusive rectangles of the game against Qt's inclusive ones. */
#include "ui/platform/rect.h"

#include <gtest/gtest.h>

namespace {

TEST(TRect, ToQRectKeepsSizeAndMakesRightInclusive) {
    struct Case {
        TRect r;
        int qRight, qBottom, width, height;
    };
    const Case cases[] = {
        {{2, 110, 142, 232}, 141, 231, 140, 122},  // the message panel
        {{0, 0, 1, 1}, 0, 0, 1, 1},                // a single pixel
        {{-5, -3, 5, 3}, 4, 2, 10, 6},
        {{7, 7, 7, 9}, 6, 8, 0, 2},  // empty: no column
    };
    for (const auto& c : cases) {
        const QRect q = ToQRect(c.r);
        EXPECT_EQ(q.left(), c.r.left);
        EXPECT_EQ(q.top(), c.r.top);
        EXPECT_EQ(q.right(), c.qRight);
        EXPECT_EQ(q.bottom(), c.qBottom);
        EXPECT_EQ(q.width(), c.width);
        EXPECT_EQ(q.height(), c.height);
        EXPECT_EQ(FromQRect(q), c.r) << "round trip of " << c.r.left << "," << c.r.top;
    }
}

TEST(TRect, FromQRectOfPointsTakesBothCorners) {
    // QRect(QPoint, QPoint) holds both corner pixels; the game rectangle ends one past them.
    EXPECT_EQ(FromQRect(QRect(QPoint(3, 4), QPoint(12, 17))), (TRect{3, 4, 13, 18}));
}

TEST(TRect, FromInclusiveCoversTheMaskRectAsInvalRect) {
    // An area's MaskRect includes its right and bottom; its InvalRect is one further.
    const TRect inval = FromInclusive(100, 50, 139, 80);
    EXPECT_EQ(inval, (TRect{100, 50, 140, 81}));
    EXPECT_EQ(inval.Width(), 40);
    EXPECT_TRUE(inval.Contains(139, 80));
    EXPECT_FALSE(inval.Contains(140, 80));
    EXPECT_EQ(ToQRect(inval), QRect(QPoint(100, 50), QPoint(139, 80)));
}

TEST(TRect, ContainsLeavesOutRightAndBottomEdges) {
    const TRect r{10, 20, 30, 40};
    struct Case {
        int x, y;
        bool inside;
    };
    const Case cases[] = {{10, 20, true}, {29, 39, true},  {30, 39, false}, {29, 40, false},
                          {9, 25, false}, {15, 19, false}, {30, 40, false}};
    for (const auto& c : cases) EXPECT_EQ(r.Contains(c.x, c.y), c.inside) << c.x << "," << c.y;
    EXPECT_TRUE((TRect{5, 5, 5, 9}).IsEmpty());
    EXPECT_FALSE((TRect{5, 5, 5, 9}).Contains(5, 6));
}

TEST(TRect, OffsetInflateAndIntersect) {
    const TRect r{2, 4, 12, 10};
    EXPECT_EQ(r.Offset(2, 2), (TRect{4, 6, 14, 12}));
    EXPECT_EQ(r.Inflated(-2), (TRect{4, 6, 10, 8}));
    EXPECT_EQ(r.Inflated(1).Width(), 12);
    EXPECT_EQ(Intersection(r, TRect{10, 0, 20, 5}), (TRect{10, 4, 12, 5}));
    // Touching edges share no pixel.
    EXPECT_TRUE(Intersection(r, TRect{12, 4, 20, 10}).IsEmpty());
    EXPECT_EQ(Intersection(r, TRect{12, 4, 20, 10}), TRect{});
}

}  // namespace
