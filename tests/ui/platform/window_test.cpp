/** @file window_test.cpp Child windows: paints gathered until the next wait, clicks in client coordinates, paced timers. */
#include "ui/platform/window.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QPainter>
#include <QTest>
#include <vector>

#include "support/input.h"
#include "ui/platform/pacing.h"

namespace {

// Records what a child window receives, so the tests can compare paints, clicks and timer ticks
// with what they sent. Invalid rectangles gather until PutPaintsOnScreen delivers them to Paint,
// clicks arrive relative to the window's own corner, and ticks follow the global pacing switch.
class RecordingWindow : public TWindow {
public:
    using TWindow::TWindow;
    std::vector<TRect> paints;
    std::vector<QPoint> clicks;
    std::vector<int> ticks;
    void Paint(QPainter& painter, const TRect& invalid) override {
        painter.fillRect(ToQRect(invalid), Qt::black);
        paints.push_back(invalid);
    }
    void EvLButtonDown(QPoint point) override { clicks.push_back(point); }
    void EvTimer(int id) override { ticks.push_back(id); }
};

TEST(Window, PlacedAtItsRectangleAndPaintsOnceBeforeTheNextWait) {
    QWidget parent;
    parent.resize(200, 200);
    RecordingWindow window(&parent, TRect{10, 20, 110, 70});
    // TRect holds edges and QRect a size: 110 - 10 is 100 wide, 70 - 20 is 50 high.
    EXPECT_EQ(window.geometry(), QRect(10, 20, 100, 50));
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    // Drops the paints caused by showing the window.
    window.paints.clear();
    window.InvalidateNow(TRect{5, 6, 15, 16});
    window.InvalidateNow(TRect{8, 8, 12, 12});
    EXPECT_TRUE(window.paints.empty()) << "changes gather until a wait";
    PutPaintsOnScreen();  // what every wait and dialog does first
    ASSERT_EQ(window.paints.size(), 1u);
    // One paint covers both changes, as the second rectangle lies within the first.
    EXPECT_EQ(window.paints[0], (TRect{5, 6, 15, 16}));
    PutPaintsOnScreen();
    EXPECT_EQ(window.paints.size(), 1u) << "nothing changed since";
}

TEST(Window, LeftClicksArriveInClientCoordinates) {
    QWidget parent;
    parent.resize(200, 200);
    RecordingWindow window(&parent, TRect{50, 60, 150, 160});
    parent.show();
    ClickAt(&window, QPoint(3, 4));
    // The right click must leave no record, hence the single click expected below.
    ClickAt(&window, QPoint(7, 8), Qt::RightButton);
    ASSERT_EQ(window.clicks.size(), 1u);
    EXPECT_EQ(window.clicks[0], QPoint(3, 4));
}

TEST(Window, TimersTickUnderThePacingSwitch) {
    RecordingWindow window(nullptr, TRect{0, 0, 10, 10});
    SetPacing(Pacing::Paced);
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(window.SetTimer(7, 40));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.ticks.size() >= 2; }, 2000));
    // Two ticks of 40 ms take about 80; 70 leaves room for timer rounding.
    EXPECT_GE(clock.elapsed(), 70);
    window.KillTimer(7);
    EXPECT_FALSE(window.HasTimer(7));

    SetPacing(Pacing::Instant);
    window.ticks.clear();
    clock.restart();
    window.SetTimer(8, 1000);
    // At their nominal 1000 ms three ticks would need 3 seconds, so arriving within 500 ms proves
    // the interval is not waited out.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.ticks.size() >= 3; }, 500));
    EXPECT_LT(clock.elapsed(), 500);
    window.KillTimer(8);
    ASSERT_FALSE(window.ticks.empty());
    EXPECT_EQ(window.ticks[0], 8);
}

}  // namespace
