/** @file vpchart.cpp The victory point chart of the Status menu: its scales, its picture and its one window. */
#include "ui/vpchart.h"

#include <QCloseEvent>
#include <QPainter>
#include <algorithm>

#include "app/gamewin.h"
#include "app/miscfont.h"
#include "app/tlcolors.h"
#include "app/tlutils.h"
#include "state/areadef.h"
#include "ui/platform/deferred.h"
#include "ui/platform/drawing.h"
#include "ui/platform/screenpos.h"
#include "ui/platform/translate.h"
#include "ui/status.h"

TVPChart* TVPChart::VPChart = nullptr;
int16_t TVPChart::LastXPos = 120;
int16_t TVPChart::LastYPos = 100;

namespace {

// The history has one slot per round counting from round 0, so the last round it can hold is one
// less than its size.
constexpr int LastHistorySlot = VPHistorySlots - 1;
constexpr int PanelInset = 20;     // the sunken panel stands this far inside the client
constexpr int MinAxisWidth = 300;  // the horizontal axis is never shorter
constexpr uint32_t PureBlack = RgbColor(0, 0, 0);

// The dialogs' background: light grey with a fine grain, tiled from (0,0).
QImage BackgroundTile() {
    QImage tile = NewPicture(8, 8, TColor(PanelLightGray));
    // Runs for k = 0 and 4: white dots at (0,0) and (4,4), grey ones at (2,6) and (6,2).
    for (int k = 0; k < 8; k += 4) {
        tile.setPixel(k, k, TColor(RgbColor(255, 255, 255)).Rgb());
        tile.setPixel(k + 2, (k + 6) % 8, TColor(PanelGray).Rgb());
    }
    return tile;
}

// Gives 0 while there is no empire table, so the loops over the empires do not run at all;
// otherwise it keeps them inside the table.
int Players() { return Empires ? std::clamp<int>(NumPlayers, 0, MaxEmpires) : 0; }

}  // namespace

void TVPChart::DispVPChart() {
    if (VPChart) return;
    auto* chart = new TVPChart(GameWin);
    chart->show();
}

// The window starts at a size of 1 x 1 because its real size follows from the scales, which need
// ChartRound and the history first.
TVPChart::TVPChart(QWidget* parent)
    : TPopupWindow(parent, Tx::tr("Victory Point Chart"), QPoint(LastXPos, LastYPos), QSize(1, 1)),
      ChartRound(std::max<int>(Round, 1)) {
    // The order matters: the vertical scale needs MaxVPs, and the client size needs both scales.
    CalcMaxVPs();
    ScaleYAxis();
    ScaleXAxis();
    SetClientSize(QSize(ChartWidth, ChartHeight));
    if (VPChart) {
        FatalError("TVPChart");
        VPChart->CloseWindow();
    }
    VPChart = this;
    // The font must be set before Picture runs, since labels are placed by their measured width.
    ChartFont = CreateTimesFont(7, 400, false);
    picture_ = Picture();
}

TVPChart::~TVPChart() {
    // CloseWindow has usually cleared the pointer already, and by the time the deferred deletion
    // runs it may belong to a newer chart, which must stay registered.
    if (VPChart == this) VPChart = nullptr;
}

// In round 120 this is 99: the curves stop there, although the horizontal axis still runs to 120.
int TVPChart::LastHistoryRound() const { return std::min(ChartRound, LastHistorySlot); }

void TVPChart::CalcMaxVPs() {
    MaxVPs = 0;
    const int last = LastHistoryRound();
    for (int e = 1; e <= Players(); ++e)
        for (int r = 0; r <= last; ++r) MaxVPs = std::max<int>(MaxVPs, VPHistoryOf(e, r));
}

void TVPChart::ScaleYAxis() {
    if (MaxVPs <= 40) {
        YAxisMax = 40, YTickPixels = 5, YTickVPs = 1, YLabelStep = 5;
    } else if (MaxVPs <= 60) {
        YAxisMax = 60, YTickPixels = 4, YTickVPs = 1, YLabelStep = 5;
    } else if (MaxVPs <= 100) {
        YAxisMax = 100, YTickPixels = 4, YTickVPs = 2, YLabelStep = 10;
    } else {
        // A value no game reaches (a damaged file) must not make the picture
        // as tall as its number: the axis stops at the most a round gives.
        const int best = std::min(MaxVPs, MaxRoundVPs);
        // Rounds up to a full ten: 137 becomes 140, which at 4 pixels for 2 VPs makes an axis 280
        // pixels high.
        YAxisMax = (best + 9) / 10 * 10, YTickPixels = 4, YTickVPs = 2, YLabelStep = 10;
    }
    YAxisHeight = YAxisMax * YTickPixels / YTickVPs;
    // The fixed amounts are the margins around the axis. A 40 VP axis is 40 * 5 = 200 pixels high,
    // so the chart is 334 high and OriginY is 250.
    ChartHeight = YAxisHeight + 134;
    OriginX = 84;
    OriginY = YAxisHeight + 50;
}

void TVPChart::ScaleXAxis() {
    const int rounds = ChartRound;
    XTickPixels = rounds > 60 ? 4 : 5;
    XAxisWidth = XTickPixels * rounds;
    if (XAxisWidth < MinAxisWidth) {
        // Divides rounding up, so the axis never falls short of the minimum. Round 7 gives 43
        // pixels a round and 301 in all. Round 70 starts at 4 pixels, or 280, and is widened to 5,
        // or 350.
        XTickPixels = MinAxisWidth / rounds + (MinAxisWidth % rounds != 0 ? 1 : 0);
        XAxisWidth = XTickPixels * rounds;
    }
    // Narrow rounds are labelled only at every fifth so that the numbers do not run together:
    // round 19 has 16 pixels a round, round 18 has 17 and labels each one.
    XLabelStep = XTickPixels <= 16 ? 5 : 1;
    // Added only after the tick width is settled, so the line runs a little past the last round's
    // tick.
    XAxisWidth += 2;
    ChartWidth = XAxisWidth + 128;
}

// Multiplies before dividing, so an odd value on a two-VP scale falls between ticks: 7 VPs are 4 *
// 7 / 2 = 14 pixels up. At whole ticks it agrees with the tick positions in Picture.
int TVPChart::VPToY(int vp) const { return OriginY - 1 - YTickPixels * vp / YTickVPs; }

QImage TVPChart::Picture() const {
    QImage picture = NewPicture(ChartWidth, ChartHeight, TColor(PanelLightGray));
    TDC dc(picture);
    SelectPal(dc);
    dc.FillRect(TRect{0, 0, ChartWidth, ChartHeight}, TBrush::Pattern(BackgroundTile()));
    Draw3DRect(dc, TRect{0, 0, ChartWidth, ChartHeight}.Inflated(-PanelInset));
    dc.SetFont(ChartFont);
    dc.SetTextColor(TColor(PureBlack));

    const TPen thin{TColor(PureBlack)};
    // The previous pen is kept and put back at the end.
    const TPen old = dc.SetPen(TPen(TColor(PureBlack), 2));
    dc.MoveTo(OriginX, OriginY);
    dc.LineTo(OriginX, OriginY - 2 - YAxisHeight);
    dc.MoveTo(OriginX, OriginY);
    dc.LineTo(OriginX + XAxisWidth, OriginY);
    dc.SetPen(thin);

    // Ticks end one pixel short of their end points, as lines do.
    for (int v = YTickVPs; v <= YAxisMax; v += YTickVPs) {
        const int y = OriginY - 1 - (v / YTickVPs) * YTickPixels;
        int from = OriginX - 3;
        if (v % YLabelStep == 0) {
            const QString label = QString::number(v);
            // Subtracting the text width aligns the labels on the right, 7 pixels left of the
            // axis.
            dc.TextOut(OriginX - 7 - dc.GetTextExtent(label).width(), y - 5, label);
            from = OriginX - 5;
        }
        dc.MoveTo(from, y);
        dc.LineTo(OriginX + 1, y);
    }
    for (int r = 1; r <= ChartRound; ++r) {
        const int x = OriginX + r * XTickPixels;
        int from = OriginY + 3;
        if (r % XLabelStep == 0) {
            const QString label = QString::number(r);
            dc.TextOut(x - dc.GetTextExtent(label).width() / 2, OriginY + 7, label);
            from = OriginY + 5;
        }
        dc.MoveTo(x, from);
        dc.LineTo(x, OriginY);
    }

    const QSize round = dc.GetTextExtent(Tx::tr("Round"));
    dc.TextOut(OriginX + (XAxisWidth - round.width()) / 2, OriginY + round.height() + 15, Tx::tr("Round"));
    const int textHeight = dc.GetTextExtent(Tx::tr("VPs")).height();
    dc.TextOut(32, OriginY - (YAxisHeight - textHeight) / 2 - textHeight / 2, Tx::tr("VPs"));

    // Later empires draw over earlier ones.
    const int last = LastHistoryRound();
    for (int e = 1; e <= Players(); ++e) {
        dc.SetPen(TPen(TColor(GetPureEmpColor(e))));
        // A value above the capped axis is drawn at its top instead of outside the panel.
        const auto y = [this, e](int r) { return VPToY(std::min<int>(VPHistoryOf(e, r), YAxisMax)); };
        dc.MoveTo(OriginX, y(0));
        for (int r = 1; r <= last; ++r) dc.LineTo(OriginX + r * XTickPixels, y(r));
    }
    dc.SetPen(old);
    return picture;
}

void TVPChart::Paint(QPainter& painter, const TRect& invalid) {
    const QRect part(invalid.left, invalid.top, invalid.right - invalid.left, invalid.bottom - invalid.top);
    // Copies from the stored picture, so later changes to the history do not show in an open
    // chart.
    painter.drawImage(part.topLeft(), picture_, part);
}

void TVPChart::CloseWindow() {
    // The place is read while the window still exists, for the next chart to open there.
    const QPoint at = ScreenPosOf(this);
    LastXPos = static_cast<int16_t>(at.x());
    LastYPos = static_cast<int16_t>(at.y());
    // Cleared at once although the deletion comes later, so DispVPChart can open a new chart in
    // the meantime.
    if (VPChart == this) VPChart = nullptr;
    TVPChart* self = this;
    DeferDelete(self);
}

void TVPChart::closeEvent(QCloseEvent* event) {
    event->ignore();  // the chart goes through CloseWindow, never by Qt alone
    CloseWindow();
}
