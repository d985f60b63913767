/** @file mapwn.cpp The map window: building the picture, painting areas, clicks, area windows and the legend. */
#include "ui/mapwn.h"

#include <algorithm>
#include <tuple>

#include "app/miscfont.h"
#include "app/playersettings.h"
#include "app/tlcolors.h"
#include "app/tlutils.h"
#include "ops/opcmd.h"
#include "state/areadef.h"
#include "state/areamask.h"
#include "ui/areawn.h"
#include "ui/legend.h"
#include "ui/namewn.h"
#include "ui/platform/deferred.h"
#include "ui/platform/fonts.h"
#include "ui/platform/translate.h"

// Builds the map picture, colours areas in it and turns clicks into commands or area windows.
// Drawing goes through dc_ into the window's image and marks the changed rectangle, which reaches
// the screen when UpdateWindow ends a display. Colouring runs from ColorArea through FillArea to
// PaintShape, with the record's FillColor and painted_ deciding how much must be redrawn. A click
// goes from EvLButtonDown to ClickArea, or to the legend when it hits the message panel outside
// the areas.
TMapWn* MapWn = nullptr;

namespace {

constexpr uint32_t PureBlack = RGB(0, 0, 0);

// Drops the top byte, so FillColorPaintedBlack (0x01000000) compares equal to plain black.
constexpr uint32_t Low24(uint32_t colour) { return colour & 0xFFFFFFu; }

// The fixed left-hand panel.
constexpr TRect MsgPanelFrame{0, 108, 144, 234};
// The rings nest in steps of their two-pixel thickness: for the year box the outer starts at x 2,
// the inner at 4 and the fill, YearRect, at 6.
constexpr TRect YearOuter{2, 246, 92, 280}, YearInner{4, 248, 90, 278};
constexpr TRect RoundOuter{2, 288, 92, 350}, RoundInner{4, 290, 90, 348};

TRect InvalRectOf(const AreaRecord& a) { return TRect{a.InvalRect[0], a.InvalRect[1], a.InvalRect[2], a.InvalRect[3]}; }

}  // namespace

// Areas is tested first because there may be no area table yet. The MaxAreas bound also keeps the
// index inside painted_, which has MaxAreas + 1 entries.
bool MapArea(int area) { return Areas != nullptr && area >= 1 && area <= NumAreas && area <= MaxAreas; }

TMapWn::TMapWn(QWidget* parent, const TRect& rect)
    : TImageWindow(parent, rect),
      MapFont(CreateTimesFont(10, FwNormal, false)),
      dc_(Image()),
      boxMask_(MakeAreaBoxMask()) {
    // Must exist before SetupWindow runs, which calls NameWn->Forget() without a null check.
    NameWn = new TNameWn(this);
    hide();
    setEnabled(false);
    OwnerMarks = OwnerMarksWanted();
    SetupWindow();
}

TMapWn::~TMapWn() {
    // Cleared only if it still points here, so a map window stored there later is not lost.
    if (MapWn == this) MapWn = nullptr;
}

void TMapWn::SetupWindow() {
    // A name shown for the last game's areas means nothing on this map.
    NameWn->Forget();
    SelectPal(dc_);
    dc_.FillRect(dc_.Bounds(), TBrush(PureBlack));
    const int count = Areas ? std::min<int>(NumAreas, MaxAreas) : 0;
    for (int16_t a = 1; a <= count; ++a) PaintShape(a, LightGrayArea);
    DrawFixedLayout();
    Invalidate(ClientRect());
}

void TMapWn::DrawFixedLayout() {
    dc_.FrameRect(MsgPanelFrame, TBrush(YELLOW), 2);
    dc_.FillRect(MsgRect, TBrush(PureBlack));
    for (const auto& [outer, inner, inside] :
         {std::tuple{YearOuter, YearInner, YearRect}, std::tuple{RoundOuter, RoundInner, RoundRect}}) {
        dc_.FrameRect(outer, TBrush(OFFWHITE), 2);
        dc_.FrameRect(inner, TBrush(GREEN), 2);
        dc_.FillRect(inside, TBrush(NEUTRAL));
    }
}

void TMapWn::Invalidate(const TRect& rect) { MarkChanged(rect); }

void TMapWn::UpdateWindow() { ShowChanged(); }

// Every pixel of the area's shape takes the colour; the rest stays.
void TMapWn::PaintShape(int16_t area, uint32_t colour) {
    // The index is not checked here; callers must pass a valid area.
    const AreaRecord& a = Areas[area];
    dc_.PaintThroughMask(a.MaskRect[0], a.MaskRect[1], AreaMask(area), TRect{0, 0, a.MaskWidth, a.MaskHeight},
                         TColor(colour));
}

// The remembered colour counts only while the record still holds the standard colour it was
// painted with. If FillColor has been changed elsewhere since, the record's own colour is the
// answer.
uint32_t TMapWn::ShownFill(int16_t area) const {
    const Painted& p = painted_[area];
    return p.standard == Areas[area].FillColor ? p.shown : Areas[area].FillColor;
}

void TMapWn::FillArea(int16_t area, uint32_t colour) {
    if (!MapArea(area)) return;
    const uint32_t kept = Areas[area].FillColor;
    // DispFA and DispTC pass the record's FillColor back to remove a box. If the record keeps A
    // but the palette showed B, this paints B and still keeps A.
    FillArea(area, colour == kept && kept != 0 ? ShownFill(area) : colour, colour);
}

// Does the least drawing that gives the right picture: nothing if the colour is unchanged and
// there is no box, only the box's rectangle if an inside box must go, otherwise the whole shape.
void TMapWn::FillArea(int16_t area, uint32_t colour, uint32_t standard) {
    if (!MapArea(area)) return;
    AreaRecord& a = Areas[area];
    // FillColor 0 means "not painted yet", so nothing counts as the same colour.
    const bool same = !repaintAll_ && a.FillColor != 0 && Low24(ShownFill(area)) == Low24(colour);
    // Two standard colours can look alike under a palette, so the record must follow the new one
    // even when no pixel changes.
    if (same && VisionPaletteInUse()) {
        a.FillColor = Low24(standard) == 0 ? FillColorPaintedBlack : standard;
        painted_[area] = {a.FillColor, colour};
    }
    if (same && a.BoxInfo == 0) return;
    TRect box;
    SetBoxRect(area, box);
    // A box outside its area is not covered by PaintShape, so it is blacked out separately.
    if (a.BoxOutside && a.BoxInfo != 0) {
        dc_.FillRect(box, TBrush(PureBlack));
        Invalidate(box);
    }
    a.BoxInfo = 0;
    // For an outside box this shortcut would put the area's colour on the background, so that case
    // goes on to repaint the shape.
    if (same && !a.BoxOutside) {
        dc_.FillRect(box, TBrush(TColor(colour)));
        Invalidate(box);
        return;
    }
    a.FillColor = Low24(standard) == 0 ? FillColorPaintedBlack : standard;
    painted_[area] = {a.FillColor, colour};
    PaintShape(area, colour);
    Invalidate(InvalRectOf(a));
}

void TMapWn::ColorArea(int16_t area) {
    if (!MapArea(area)) return;
    const AreaRecord& a = Areas[area];
    // The choice is passed as a lookup, not a finished colour, because FillAreaBy needs both the
    // colour to show and the standard one to record.
    FillAreaBy(area, [&a] {
        if (a.Owner > 0) {
            // Bit n of Claims stands for empire n, so owner 3 tests the value 8. The bound is
            // checked before the shift.
            const bool claimed = a.Owner <= MaxEmpires && (a.Claims & (1u << a.Owner));
            return claimed ? GetEmpColor(a.Owner) : GetEmpColor2(a.Owner);
        }
        if (a.MinorOwner != 0) return GetMPColor(a.MinorOwner);
        return GetNeutralColor(0);
    });
    // Comes after the fill, which would otherwise wipe the mark out with the box.
    if (OwnerMarks) DrawOwnerMark(area);
}

void TMapWn::SetBoxRect(int16_t area, TRect& out) const {
    if (!MapArea(area)) {
        out = TRect{};
        return;
    }
    const AreaRecord& a = Areas[area];
    // Right and bottom are exclusive: a box at (100, 50) gives 100, 50, 110, 64.
    out = TRect{a.BoxX, a.BoxY, a.BoxX + MapBoxWidth, a.BoxY + MapBoxHeight};
}

void TMapWn::EvLButtonDown(QPoint point) {
    if (!ValidEmp()) return;
    const int16_t area = FindArea(point);
    if (area != 0) {
        ClickArea(area);
        return;
    }
    if (MsgRect.Contains(point.x(), point.y())) DispLegendWn();
}

void TMapWn::ClickArea(int16_t area) {
    if (!ValidEmp() || !MapArea(area)) return;
    // A running command takes the click as its pick, and no area window is opened for it.
    if (OpCmd) {
        OpCmd->HandleAreaSelection(area);
        return;
    }
    OpenBaseAWn(area);
    // OpenBaseAWn returns nothing, so success shows only in BaseAWn having been set by the new
    // window.
    if (!BaseAWn) {
        FatalError("MapWnLBDown");
        return;
    }
    if (ScenEdFlag) return;
    // The range test guards the index into Empires; an ActiveEmp outside it gets the ordinary
    // prompt.
    const bool noOps = ActiveEmp >= 1 && ActiveEmp <= MaxEmpires && Empires[ActiveEmp].Operations <= 0;
    if (noOps)
        BaseAWn->DispMsg(Tx::N("No Operations"), ORANGE, false);
    else
        BaseAWn->DispMsg(Tx::N("Select Operation"), NEUTRAL, true);
}

void TMapWn::OpenBaseAWn(int16_t area) {
    if (!BaseAWn) {
        new TAreaWn(this, area, false);  // takes its place in BaseAWn
        if (BaseAWn) {
            BaseAWn->show();
            BaseAWn->repaint();
        }
    } else if (BaseAWn->Area != area) {
        // An open window is reused for another area; if it already shows this one, it is left
        // alone.
        BaseAWn->DisplayNewArea(area);
    }
}

void TMapWn::OpenTargetAWn(int16_t area) {
    if (!TargetAWn) {
        new TAreaWn(this, area, true);  // takes its place in TargetAWn
        if (TargetAWn) {
            TargetAWn->show();
            TargetAWn->repaint();
        }
    } else if (TargetAWn->Area != area) {
        TargetAWn->DisplayNewArea(area);
    }
}

void TMapWn::DispLegendWn() {
    // The base window covers the panel where the legend lies; a computer's
    // turn has no use for one. The editor's empire has no turn: who will
    // play it does not matter there.
    if (BaseAWn) return;
    if (!ScenEdFlag && ActiveEmp > 0 && ActiveEmp <= MaxEmpires && Empires[ActiveEmp].IsComputer != 0) return;
    if (LegendWn) {
        // The political legend depends on the empire as well as the mode: one made for empire 2 no
        // longer fits when empire 3 is active.
        const bool fits = LegendWn->LegendKind == DispMode && (DispMode != 1 || LegendWn->LegendEmp == ActiveEmp);
        if (fits) {
            if (LegendWn->isHidden()) LegendWn->show();
            return;
        }
        // Deferred: the legend may be the window whose click brought us here.
        DestroyLegendWn();
        // LegendWn must be null at once, even though the old window is deleted later, because the
        // new legend is expected there below.
        if (LegendWn) FatalError("DispLegWn");
    }
    switch (DispMode) {
        case ModePolitical:
            new TPolLegend(this, ActiveEmp);
            break;
        case ModeReligion:
            new TRelLegend(this);
            break;
        case ModeLanguage:
            new TLangLegend(this);
            break;
        case ModePopulation:
            new TPopValLegend(this);
            break;
        // From here on LegendKind is set by hand, since the test for a fitting legend compares it
        // with DispMode.
        case ModeSocialState:
            (new TSocStateLegend(this, "SOCLEG"))->LegendKind = ModeSocialState;
            break;
        case ModeForces:
            (new TForcesLegend(this, "FALEG"))->LegendKind = ModeForces;
            break;
        case ModeTiesClaims:
            (new TTCLegend(this, "TCLEG"))->LegendKind = ModeTiesClaims;
            break;
        case ModeSeaFaring:
            (new TSFLegend(this, "SFLEG"))->LegendKind = ModeSeaFaring;
            break;
        // A legend of another kind has already been removed by now, so these modes leave none on
        // the map.
        default:
            return;  // the range legend belongs to the range commands
    }
    if (LegendWn) LegendWn->show();
}
