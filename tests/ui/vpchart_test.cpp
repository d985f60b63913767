/** @file vpchart_test.cpp The victory point chart: its scales at their edges, its ticks and lines, and its one window
 * opened from the Status menu. */
#include "ui/vpchart.h"

#include <gtest/gtest.h>

#include "app/gamewin.h"
#include "app/menus.h"
#include "app/tlcolors.h"
#include "app/tlutils.h"
#include "ops/turn_fixture.h"
#include "state/areadef.h"
#include "support/screenshot.h"
#include "ui/platform/deferred.h"
#include "ui/status.h"

namespace {

constexpr uint32_t PureBlack = RgbColor(0, 0, 0);

// The turn fixture's game with three empires of their own colours. It has
// no menu bar: the chart is opened by the menu's command itself (the bar's
// picks are clicked in the menu and smoke tests).
class VPChart : public TurnFixture {
protected:
    void SetUp() override {
        TurnFixture::SetUp();
        NumPlayers = 3;
        Empires[1].TextColor = RgbColor(255, 0, 0);
        Empires[2].TextColor = RgbColor(0, 160, 0);
        Empires[3].TextColor = RgbColor(0, 0, 255);
    }
    void TearDown() override {
        if (TVPChart::VPChart) TVPChart::VPChart->CloseWindow();
        FlushDeferredDeletes();
        TVPChart::LastXPos = 120;
        TVPChart::LastYPos = 100;
        Round = 0;
        TurnFixture::TearDown();
    }
    // Every empire's history up to `round`, the best entry being `best`.
    static void History(int round, int best) {
        Round = static_cast<int16_t>(round);
        for (int e = 1; e <= 3; ++e)
            for (int r = 0; r <= std::min(round, 100); ++r) SetVPHistory(e, r, static_cast<int16_t>(e * r % 7));
        SetVPHistory(2, round / 2, static_cast<int16_t>(best));
    }
    static uint32_t Pixel(const QImage& image, int x, int y) {
        const QRgb p = image.pixel(x, y);
        return RgbColor(qRed(p), qGreen(p), qBlue(p));
    }
};

// The scales follow the round and the best value of any empire; only
// negative values scale as for 0; above 100 the axis grows with the value.
TEST_F(VPChart, ScalesAtTheirEdges) {
    struct Case {
        int round, best;
        int yAxisMax, yTickPixels, yTickVPs, yLabelStep, yAxisHeight;
        int xTickPixels, xLabelStep, xAxisWidth, width, height;
    } const cases[] = {
        {10, 35, 40, 5, 1, 5, 200, 30, 1, 302, 430, 334},
        {10, 40, 40, 5, 1, 5, 200, 30, 1, 302, 430, 334},
        {10, 41, 60, 4, 1, 5, 240, 30, 1, 302, 430, 374},
        {18, 60, 60, 4, 1, 5, 240, 17, 1, 308, 436, 374},   // 300/18 rounded up: still labelled
        {19, 61, 100, 4, 2, 10, 200, 16, 5, 306, 434, 334}, // 16 pixels: every fifth round
        {60, 100, 100, 4, 2, 10, 200, 5, 5, 302, 430, 334},
        {70, 101, 110, 4, 2, 10, 220, 5, 5, 352, 480, 354},
        {90, 250, 250, 4, 2, 10, 500, 4, 5, 362, 490, 634},
        {100, -20, 40, 5, 1, 5, 200, 4, 5, 402, 530, 334},
    };
    for (const Case& c : cases) {
        History(c.round, c.best);
        if (c.best < 0)
            for (int e = 1; e <= 3; ++e)
                for (int r = 0; r <= c.round; ++r) SetVPHistory(e, r, -1);
        TVPChart chart(GameWin);
        const std::string what = std::to_string(c.round) + "/" + std::to_string(c.best);
        EXPECT_EQ(chart.MaxVPs, std::max(c.best, 0)) << what;
        EXPECT_EQ(chart.YAxisMax, c.yAxisMax) << what;
        EXPECT_EQ(chart.YTickPixels, c.yTickPixels) << what;
        EXPECT_EQ(chart.YTickVPs, c.yTickVPs) << what;
        EXPECT_EQ(chart.YLabelStep, c.yLabelStep) << what;
        EXPECT_EQ(chart.YAxisHeight, c.yAxisHeight) << what;
        EXPECT_EQ(chart.XTickPixels, c.xTickPixels) << what;
        EXPECT_EQ(chart.XLabelStep, c.xLabelStep) << what;
        EXPECT_EQ(chart.XAxisWidth, c.xAxisWidth) << what;
        EXPECT_EQ(chart.OriginX, 84) << what;
        EXPECT_EQ(chart.OriginY, c.yAxisHeight + 50) << what;
        EXPECT_EQ(chart.width(), c.width) << what;
        EXPECT_EQ(chart.height(), c.height) << what;
    }
}

// The most a round can give still scales by the rule; a value beyond it,
// from a damaged file, stops the axis there and draws at its top.
TEST_F(VPChart, AValueNoGameReachesKeepsThePictureBounded) {
    struct Case {
        int best, yAxisMax;
    } const cases[] = {{MaxRoundVPs - 5, MaxRoundVPs},
                       {MaxRoundVPs, MaxRoundVPs},
                       {MaxRoundVPs + 1, MaxRoundVPs},
                       {32767, MaxRoundVPs}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.best);
        History(10, c.best);
        TVPChart chart(GameWin);
        EXPECT_EQ(chart.MaxVPs, c.best);
        EXPECT_EQ(chart.YAxisMax, c.yAxisMax);
        EXPECT_EQ(chart.height(), 2 * c.yAxisMax + 134);
        const QImage image = chart.Picture();
        EXPECT_EQ(image.height(), 2 * c.yAxisMax + 134);
        // Empire 2's line reaches its best value at round 5, or the top.
        EXPECT_EQ(Pixel(image, chart.OriginX + 5 * 30, chart.VPToY(std::min(c.best, c.yAxisMax))), RgbColor(0, 160, 0));
    }
}

// Round 100 has a history entry, but the chart reads rounds 0..99 only.
TEST_F(VPChart, HistoryReadUpToRound99) {
    History(100, 30);
    SetVPHistory(1, 100, 500);
    TVPChart chart(GameWin);
    EXPECT_EQ(chart.MaxVPs, 30);
}

// Ticks: long and labelled at the label steps, short between, each stopping
// one pixel short of its end; lines in the empires' colours through every
// round's value, the later empire over the earlier.
TEST_F(VPChart, TicksAndLines) {
    History(10, 35);  // 40 VPs at 5 pixels, 30 pixels a round
    for (int r = 0; r <= 10; ++r) {
        SetVPHistory(1, r, 20);
        SetVPHistory(3, r, static_cast<int16_t>(2 * r));
    }
    SetVPHistory(3, 9, 20);
    SetVPHistory(3, 10, 20);
    TVPChart chart(GameWin);
    const QImage image = chart.Picture();
    const int ox = chart.OriginX, oy = chart.OriginY;
    // VP 5 is labelled: its tick starts 5 left of the axis; VP 4's only 3.
    const int y5 = oy - 1 - 5 * 5, y4 = oy - 1 - 4 * 5;
    EXPECT_EQ(Pixel(image, ox - 5, y5), PureBlack);
    EXPECT_EQ(Pixel(image, ox - 3, y4), PureBlack);
    EXPECT_NE(Pixel(image, ox - 4, y4), PureBlack);
    // Every round is labelled at 30 pixels: long ticks from OriginY + 5 up.
    const int x3 = ox + 3 * 30;
    EXPECT_EQ(Pixel(image, x3, oy + 5), PureBlack);
    EXPECT_NE(Pixel(image, x3, oy + 6), PureBlack);
    EXPECT_NE(Pixel(image, x3 + 1, oy + 4), PureBlack);
    // Empire 1 flat at 20 VPs; empire 3 rising to meet it at round 10.
    EXPECT_EQ(chart.VPToY(20), oy - 1 - 100);
    EXPECT_EQ(Pixel(image, ox + 45, chart.VPToY(20)), RgbColor(255, 0, 0));
    EXPECT_EQ(Pixel(image, ox + 4 * 30, chart.VPToY(8)), RgbColor(0, 0, 255));
    EXPECT_EQ(Pixel(image, ox + 9 * 30 + 15, chart.VPToY(20)), RgbColor(0, 0, 255));  // drawn over empire 1
    // The sunken panel 20 pixels inside, on the grained background.
    EXPECT_EQ(Pixel(image, 20, 100), PanelGray);
    EXPECT_EQ(Pixel(image, 21, 100), PanelLightGray);
    EXPECT_EQ(Pixel(image, chart.ChartWidth - 21, 100), RgbColor(255, 255, 255));
}

// "VP Chart" brings the round's values up to date and opens the chart at
// (120, 100); a second "VP Chart" leaves the open one as it is; closing keeps
// its place for the next one. The open chart stays the snapshot it was.
TEST_F(VPChart, OpenedFromTheStatusMenu) {
    EXPECT_FALSE(GameWin->MenuEnabled(IdVPChart));  // round 0
    History(12, 38);
    for (int r = 0; r < 12; ++r) {
        SetVPHistory(1, r, static_cast<int16_t>(10 + r * 2));
        SetVPHistory(2, r, static_cast<int16_t>(25 - r));
        SetVPHistory(3, r, static_cast<int16_t>(r * r / 4));
    }
    Empires[1].TotalVP = 200;
    ASSERT_TRUE(GameWin->MenuEnabled(IdVPChart));
    GameWin->MenuCommand(IdVPChart);
    TVPChart* chart = TVPChart::VPChart;
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(VPHistoryOf(1, 12), RoundVP[1]);  // CalcVP ran first
    EXPECT_EQ(chart->windowTitle(), "Victory Point Chart");
    EXPECT_EQ(chart->pos(), QPoint(120, 100));
    EXPECT_TRUE(chart->isVisible());
    EXPECT_EQ(chart->ChartRound, 12);
    SaveScreenshot(chart, "vp_chart_round_12");

    Round = 13;
    GameWin->MenuCommand(IdVPChart);
    EXPECT_EQ(TVPChart::VPChart, chart);
    EXPECT_EQ(chart->ChartRound, 12);

    chart->move(150, 140);
    chart->close();
    EXPECT_EQ(TVPChart::VPChart, nullptr);
    FlushDeferredDeletes();
    GameWin->MenuCommand(IdVPChart);
    ASSERT_NE(TVPChart::VPChart, nullptr);
    EXPECT_EQ(TVPChart::VPChart->pos(), QPoint(150, 140));
    EXPECT_EQ(TVPChart::VPChart->ChartRound, 13);
}

}  // namespace
