/** @file vpchart.h The victory point chart: every empire's round victory points from the start to this round. */
#pragma once

#include <QFont>
#include <QImage>
#include <QPoint>
#include <cstdint>

#include "ui/platform/popup.h"

// A snapshot: the scales, the rounds drawn and the picture are fixed when the
// chart opens. At most one is open (VPChart); closing it deletes it and keeps
// its place for the next one.
class TVPChart : public TPopupWindow {
    Q_OBJECT
public:
    // Opens the chart, unless one is open already (it is then left as it is).
    static void DispVPChart();

    explicit TVPChart(QWidget* parent);
    ~TVPChart() override;

    // MaxVPs: the best history entry of any empire up to this round (at most
    // round 99), never below 0.
    void CalcMaxVPs();
    // The vertical axis: up to 40, 60 or 100 VPs, or above 100 the best
    // value rounded up to ten, and what follows from it.
    void ScaleYAxis();
    // The horizontal axis: 5 pixels a round (4 past round 60), stretched to
    // at least 300 pixels.
    void ScaleXAxis();

    // Draws the whole chart into a picture of its client size.
    QImage Picture() const;
    // y of a VP value on the vertical axis.
    int VPToY(int vp) const;
    // Closes the chart as its close box does.
    void CloseWindow();

    void Paint(QPainter& painter, const TRect& invalid) override;

    static TVPChart* VPChart;  ///< the open chart, null when none
    static int16_t LastXPos;   ///< screen position of the last chart when it closed
    static int16_t LastYPos;

    // The scales. Kept in int: a history from a file may hold values where
    // 16 bits would overflow the axis's height.
    int MaxVPs = 0;       ///< largest history entry of any empire
    int YAxisMax = 0;     ///< VP value at the top of the vertical axis
    int YTickPixels = 0;  ///< pixels between two vertical ticks
    int YTickVPs = 0;     ///< VPs per vertical tick
    int YLabelStep = 0;   ///< a vertical tick at a multiple of this is long and labelled
    int YAxisHeight = 0;  ///< height of the vertical scale in pixels
    int XTickPixels = 0;  ///< pixels per round
    int XLabelStep = 0;   ///< a round that is a multiple of this is long and labelled
    int XAxisWidth = 0;   ///< length of the horizontal axis in pixels
    int ChartWidth = 0;   ///< client size
    int ChartHeight = 0;
    int OriginX = 0;  ///< where the axes meet
    int OriginY = 0;
    int ChartRound = 0;  ///< the round the chart was opened in, at least 1
    QFont ChartFont;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The last round whose history is drawn: the chart's round, at most 99.
    int LastHistoryRound() const;
    QImage picture_;
};
