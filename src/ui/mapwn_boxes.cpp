/** @file mapwn_boxes.cpp The status boxes of the map: the box mask, stripes, social state, forces, ties and claims,
 * icons. */
#include <algorithm>

#include "app/tlcolors.h"
#include "state/areadef.h"
#include "ui/mapwn.h"

namespace {

constexpr uint32_t PureBlack = RGB(0, 0, 0);
constexpr uint32_t PureWhite = RGB(255, 255, 255);
constexpr int NumStripes = 3;

bool HasBit(uint16_t mask, int e) { return e >= 0 && e < 16 && (mask >> e & 1u); }

// Stripe k (1 bottom .. 3 top) of the box at y: rows y+13-4k .. y+15-4k.
int StripeTop(int y, int k) { return y + 13 - 4 * k; }
int StripeBottom(int y, int k) { return y + 16 - 4 * k; }

}  // namespace

QImage MakeAreaBoxMask() {
    QImage mask = NewMask(MapBoxMaskWidth, MapBoxHeight);
    mask.fill(1);  // white: keeps what lies beneath
    const auto black = [&mask](int x, int y) { SetMaskPixel(mask, x, y, false); };
    for (int y = 0; y <= 12; ++y) black(0, y);
    for (int x = 0; x <= 8; ++x) black(x, 0);
    for (int y = 1; y <= 13; ++y) black(8, y), black(9, y);
    for (int y : {4, 8, 12})
        for (int x = 0; x <= 9; ++x) black(x, y);
    for (int x = 1; x <= 9; ++x) black(x, 13);
    return mask;
}

void TMapWn::AndBoxMask(int x, int y) { dc_.AndMask(x, y, boxMask_); }

void TMapWn::FillStripe(int x, int y, int k, uint32_t colour, int right) {
    dc_.FillRect(TRect{x + 1, StripeTop(y, k), x + right, StripeBottom(y, k)}, TBrush(TColor(colour)));
}

void TMapWn::FillAreaBox(int16_t area, uint32_t colour) {
    if (!MapArea(area)) return;
    const int x = Areas[area].BoxX, y = Areas[area].BoxY;
    AndBoxMask(x, y);
    dc_.FillRect(TRect{x + 1, y + 1, x + 8, y + 12}, TBrush(TColor(colour)));
    Invalidate(TRect{x, y, x + MapBoxWidth, y + MapBoxHeight});
}

void TMapWn::StripeBox(int16_t area, uint32_t colour, int16_t n) {
    if (!MapArea(area)) return;
    const int x = Areas[area].BoxX, y = Areas[area].BoxY;
    AndBoxMask(x, y);
    for (int k = 1; k <= NumStripes; ++k) FillStripe(x, y, k, k <= n ? colour : PureWhite);
    Invalidate(TRect{x, y, x + MapBoxWidth, y + MapBoxHeight});
}

void TMapWn::DispSS(int16_t area, int16_t code) {
    if (!MapArea(area)) return;
    AreaRecord& a = Areas[area];
    if (a.Unrest && code == ModeUnrestSS) {
        FillAreaBox(area, RED);
        a.BoxInfo = ModeUnrestSS;
        BoxOverlay = ModeUnrestSS;
        return;
    }
    a.BoxInfo = code;
    if (a.CurSS < 0) {
        StripeBox(area, GetSSColor(true), static_cast<int16_t>(-a.CurSS));
        return;
    }
    StripeBox(area, GetSSColor(false), a.CurSS);
    // Black marks the levels above the highest the area can reach.
    const int reach = std::min(a.NormSS + 2, NumStripes);
    for (int k = NumStripes; k >= 1 && reach < k; --k) FillStripe(a.BoxX, a.BoxY, k, PureBlack);
}

void TMapWn::DispFA(int16_t area) {
    if (!MapArea(area)) return;
    AreaRecord& a = Areas[area];
    if (a.Forts + a.Armies == 0) {
        FillArea(area, a.FillColor);
        return;
    }
    StripeBox(area, WHITE, NumStripes);
    a.BoxInfo = ModeForces;
    const int x = a.BoxX, y = a.BoxY;
    for (int k = 1; k <= NumStripes; ++k) {
        const bool fort = a.Forts >= k, army = a.Armies >= k;
        if (fort && army) {
            // A yellow block in a black outline that reaches into the frame,
            // beside a green one.
            const TPen oldPen = dc_.SetPen(TPen(TColor(PureBlack)));
            const TBrush oldBrush = dc_.SetBrush(TBrush(TColor(GetFortColor())));
            dc_.Rectangle(TRect{x, StripeTop(y, k) - 1, x + 5, StripeBottom(y, k) + 1});
            dc_.SetPen(oldPen);
            dc_.SetBrush(oldBrush);
            dc_.FillRect(TRect{x + 5, StripeTop(y, k), x + 8, StripeBottom(y, k)}, TBrush(TColor(GetArmyColor())));
        } else if (fort) {
            FillStripe(x, y, k, GetFortColor());
        } else if (army) {
            FillStripe(x, y, k, GetArmyColor());
        }
    }
}

void TMapWn::DispTC(int16_t area) {
    if (!MapArea(area)) return;
    AreaRecord& a = Areas[area];
    if (a.Ties == 0 && a.Claims == 0) {
        FillArea(area, a.FillColor);
        return;
    }
    StripeBox(area, WHITE, NumStripes);
    a.BoxInfo = ModeTiesClaims;
    // One stripe per empire with a tie, from the bottom: the whole stripe for
    // a claim, its left part for a tie alone. Only three fit.
    const int players = std::min<int>(NumPlayers, MaxEmpires);
    int k = 1;
    for (int e = 1; e <= players && k <= NumStripes; ++e) {
        if (!HasBit(a.Ties, e)) continue;
        FillStripe(a.BoxX, a.BoxY, k, GetPureEmpColor(e), HasBit(a.Claims, e) ? 8 : 4);
        ++k;
    }
}

void TMapWn::DrawIconLines(int16_t area, std::initializer_list<QPoint> points) {
    const QPoint at(Areas[area].BoxX, Areas[area].BoxY);
    std::vector<QPoint> placed;
    for (QPoint p : points) placed.push_back(p + at);
    const TPen oldPen = dc_.SetPen(TPen(TColor(PureWhite)));
    dc_.Polyline(placed);
    dc_.SetPen(oldPen);
}

// The box colour is the empire's number taken as a colour value, a near-black
// that sets the white mark off.
void TMapWn::DispClaimIcon(int16_t emp, int16_t area) {
    if (!MapArea(area)) return;
    FillAreaBox(area, static_cast<uint16_t>(emp));
    DrawIconLines(area, {QPoint(5, 4), QPoint(3, 4), QPoint(3, 8), QPoint(6, 8)});  // a "C"
    Areas[area].BoxInfo = ModeClaimIcon;
}

void TMapWn::DispTieIcon(int16_t emp, int16_t area) {
    if (!MapArea(area)) return;
    FillAreaBox(area, static_cast<uint16_t>(emp));
    DrawIconLines(area, {QPoint(2, 4), QPoint(7, 4)});  // a "T"
    DrawIconLines(area, {QPoint(4, 5), QPoint(4, 9)});
    Areas[area].BoxInfo = ModeTieIcon;
}
