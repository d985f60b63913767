/** @file areawn.cpp The area windows: creation, the area's details, clicks and closing. */
#include "ui/areawn.h"

#include <QPainter>
#include <algorithm>
#include <cstring>

#include "app/filetext.h"
#include "app/miscfont.h"
#include "app/talveron.h"
#include "app/tlcolors.h"
#include "app/tlutils.h"
#include "editor/scened.h"
#include "ops/opcmd.h"
#include "state/areadef.h"
#include "ui/areawn_dialogs.h"
#include "ui/legend.h"
#include "ui/mapwn.h"
#include "ui/platform/asked.h"
#include "ui/platform/deferred.h"
#include "ui/platform/fonts.h"
#include "ui/titlebar.h"

// Shows the details of one area in a small panel, as a base or a target window, each reached
// through its own global. The details are drawn into the window's WinImage through a TBgDraw,
// which admits one drawing at a time, and Paint copies the invalid part to the screen. Drawing
// also records the forces and social state shown, so that a later update can find what changed. A
// click goes to the offered requester, a dialog or the running operation, and otherwise closes the
// window. AllocAreaWn must run before the first window is set up, or its texts get the default
// font.
TAreaWn* BaseAWn = nullptr;
TAreaWn* TargetAWn = nullptr;

namespace {

constexpr uint32_t PureBlack = RGB(0, 0, 0);
constexpr uint32_t PureWhite = RGB(255, 255, 255);

constexpr TRect BaseWindowRect{2, 110, 2 + AreaPicWidth, 110 + AreaPicHeight};  // over the map's message panel
constexpr int TargetWidth = AreaPicWidth + 2 * AWnTargetInset;
constexpr int TargetHeight = AreaPicHeight + 2 * AWnTargetInset;
constexpr int TargetFrameWidth = 2;
// The base window ends at y 232 (110 + 122, exclusive), so a target window placed here does not
// cover it.
constexpr int TargetLowY = 233;  // below the message panel, when the area lies right of it
// The window's 144 pixels plus a margin of 2 at the right edge of the client area.
constexpr int TargetRightGap = 146;

// What the picture redraws when the area's values change.
constexpr TRect SocialStatePart{7, 36, 23, 87};
// Exactly the bounds of the six cells ForceCellRect gives: x 50 to 83, y 43 to 59. Moving the
// cells means changing this too, or part of them stays stale on screen.
constexpr TRect ForcesPart{50, 43, 83, 59};

struct TAreaWnShared {
    bool allocated = false;
    // Indexed by TAreaWnFont, so the size must match the number of its values.
    QFont fonts[6];
    QImage awnTemplate;
};
TAreaWnShared& Shared() {
    // Built on the first call and not at program start, when there is no Qt application object yet
    // for the fonts to rely on.
    static TAreaWnShared shared;
    return shared;
}

TRect TargetWindowRect(int16_t area) {
    // The range checks must stand before the lookup in Areas. An area number out of range, or a
    // MaskRect[0] of 144 or less, puts the window at the upper right; 145 or more puts it at the
    // left, below the panel.
    const bool areaRightOfPanel =
        Areas && area >= 1 && area <= NumAreas && area <= MaxAreas && Areas[area].MaskRect[0] > TargetWidth;
    const int left = areaRightOfPanel ? 0 : ClientWidth - TargetRightGap;
    const int top = areaRightOfPanel ? TargetLowY : AWnTargetInset;
    return TRect{left, top, left + TargetWidth, top + TargetHeight};
}

// Returns the global itself by reference, so callers can compare it, set it or have it cleared
// when the window closes.
TAreaWn*& SlotOf(bool target) { return target ? TargetAWn : BaseAWn; }

}  // namespace

void AllocAreaWn() {
    TAreaWnShared& shared = Shared();
    // The fixed 640-pixel screen takes the larger name font.
    const bool smallScreen = ScreenWidth < 1024;
    shared.fonts[int(TAreaWnFont::Name)] =
        smallScreen ? CreateTimesFont(12, FwBold, false) : CreateTimesFont(10, FwNormal, false);
    shared.fonts[int(TAreaWnFont::Prompt)] = CreateTimesFont(10, FwBold, true);
    shared.fonts[int(TAreaWnFont::SmallPrompt)] = CreateTimesFont(8, FwBold, true);
    shared.fonts[int(TAreaWnFont::Message)] = CreateTimesFont(10, FwNormal, false);
    shared.fonts[int(TAreaWnFont::SmallMessage)] = CreateTimesFont(8, FwNormal, false);
    shared.fonts[int(TAreaWnFont::Picture)] = CreateTimesFont(-12, FwBold, false);
    shared.allocated = true;
}

void DeallocAreaWn() {
    TAreaWnShared& shared = Shared();
    for (QFont& font : shared.fonts) font = QFont();
    // A null template makes the next SetupWindow build it again.
    shared.awnTemplate = QImage();
    shared.allocated = false;
}

QFont AreaWnFont(TAreaWnFont which) { return Shared().fonts[int(which)]; }

TAreaWnFont MsgFontKind(const char* text, bool prompt) {
    // Counts bytes up to the terminating zero; a null text counts as empty and gets the larger
    // font.
    const std::size_t length = text ? std::strlen(text) : 0;
    if (prompt) return length <= 15 ? TAreaWnFont::Prompt : TAreaWnFont::SmallPrompt;
    return length <= 16 ? TAreaWnFont::Message : TAreaWnFont::SmallMessage;
}

const QImage& AWnTemplateBM() { return Shared().awnTemplate; }

int SSCellTop(int level) {
    static constexpr int tops[7] = {81, 75, 69, 59, 49, 43, 37};  // levels -3..3
    // A level out of range is drawn at the nearest end: 5 becomes 3, index 6, top 37.
    return tops[std::clamp(level, -3, 3) + 3];
}

TRect SSCellRect(int level) {
    const int top = SSCellTop(level);
    return TRect{7, top, 17, top + 4};
}

TRect ForceCellRect(int column, int i) {
    const int left = column == 0 ? 50 : 73;
    // Cells stack upwards: i = 0 starts at y 55, i = 2 at y 43.
    const int top = 55 - 6 * i;
    return TRect{left, top, left + 10, top + 4};
}

// Marks are 13 wide and 17 apart: mark 0 covers x 36 to 49, mark 3 x 87 to 100, still inside
// AWnTiesStrip.
TRect TieMarkRect(int i) { return TRect{36 + 17 * i, 70, 49 + 17 * i, 86}; }

// ---- drawing into the picture ----

TAreaWn::TBgDraw::TBgDraw(TAreaWn& window) : window_(window) {
    if (window_.WinImage.isNull()) {
        FatalError("GetBgDC:1");
        return;
    }
    // A second drawing while one is open is refused: dc_ stays empty, and callers must test the
    // object before using it.
    if (window_.drawing_) {
        FatalError("GetBgDC:2");
        return;
    }
    window_.drawing_ = true;
    dc_.emplace(window_.WinImage);
    SelectPal(*dc_);
    dc_->SetFont(AreaWnFont(TAreaWnFont::Picture));
}

TAreaWn::TBgDraw::~TBgDraw() {
    // Only the drawing that was admitted clears the flag; a refused one leaves it set for the
    // drawing still under way.
    if (dc_) window_.drawing_ = false;
}

// ---- creation and closing ----

TAreaWn::TAreaWn(QWidget* parent, int16_t area, bool target)
    : TWindow(parent, target ? TargetWindowRect(area) : BaseWindowRect), Area(area), IsTarget(target ? 1 : 0) {
    TAreaWn*& slot = SlotOf(target);
    if (slot) {
        FatalError(target ? "TTargWn" : "TBaseWn");
        // The old window goes first, so its end never clears the pointer to this one.
        DeferDelete(slot);
    }
    slot = this;
    // The base window lies on the message panel, where the legend is shown.
    if (LegendWn) LegendWn->hide();
    // Comes last because it draws Area and shows its name, so both the members and the global must
    // already be set.
    SetupWindow();
}

TAreaWn::~TAreaWn() {
    TAreaWn*& slot = SlotOf(IsTarget);
    // A window that has been replaced must not clear its successor's pointer. Clearing comes
    // before PutNameAway, which looks at the same slot.
    if (slot == this) slot = nullptr;
    PutNameAway();
}

void TAreaWn::hideEvent(QHideEvent* event) {
    TWindow::hideEvent(event);
    // Closing clears the window's global before hiding it; other hidings
    // (the map's own) leave the name alone.
    if (SlotOf(IsTarget) != this) PutNameAway();
}

// Once, when the window is closed: a closed target window gives the name back
// to the base window's area, a closed base window takes it away. A window
// replaced by a new one leaves the name to the new one.
void TAreaWn::PutNameAway() {
    if (nameAway_) return;
    // Set before the checks below, so hiding and then destroying a window handles the name once,
    // even when nothing was done the first time.
    nameAway_ = true;
    const TAreaWn* slot = SlotOf(IsTarget);
    if (GameEnding || (slot != nullptr && slot != this) || !MapWn) return;
    if (IsTarget && BaseAWn)
        MapWn->DispAreaName(BaseAWn->Area);
    else
        MapWn->CloseNameWn();
}

void TAreaWn::SetupWindow() {
    if (setUp_) {
        FatalError("TAreaWn::SUW");
        return;
    }
    setUp_ = true;
    TAreaWnShared& shared = Shared();
    // Made by the first window and shared by later ones until DeallocAreaWn drops it.
    if (shared.awnTemplate.isNull()) shared.awnTemplate = MakeAreaWnTemplate();
    WinImage = NewPicture(AreaPicWidth, AreaPicHeight, TColor(OFFWHITE));
    if (WinImage.isNull()) {
        FatalError("areaWnBM=NULL");
        return;
    }
    {
        // The block ends the drawing before the name is shown, which releases drawing_ for the
        // next TBgDraw.
        TBgDraw dc(*this);
        if (!dc) return;
        dc->Blit(0, 0, shared.awnTemplate, TRect{0, 0, AreaPicWidth, AreaPicHeight});
        ReqKind = ReqKindNone;
        DrawAreaInfo(*dc);
    }
    if (MapWn) MapWn->DispAreaName(Area);
}

QPoint TAreaWn::PictureOrigin() const { return IsTarget ? QPoint(AWnTargetInset, AWnTargetInset) : QPoint(0, 0); }

void TAreaWn::Paint(QPainter& painter, const TRect& invalid) {
    const QPoint origin = PictureOrigin();
    if (WinImage.isNull()) {
        painter.fillRect(ToQRect(invalid), Qt::black);  // a window without a picture shows nothing
    } else {
        const TRect picture{origin.x(), origin.y(), origin.x() + AreaPicWidth, origin.y() + AreaPicHeight};
        // Clip in window coordinates, then shift back for the source. In a target window an
        // invalid {0,0,10,10} is cut to {2,2,10,10} and takes {0,0,8,8} of the picture.
        const TRect part = Intersection(invalid, picture);
        if (!part.IsEmpty())
            painter.drawImage(QPoint(part.left, part.top), WinImage, ToQRect(part.Offset(-origin.x(), -origin.y())));
    }
    if (IsTarget) {
        const QColor yellow = ColorRefToQColor(YELLOW);
        const int w = TargetFrameWidth;
        painter.fillRect(0, 0, TargetWidth, w, yellow);
        painter.fillRect(0, TargetHeight - w, TargetWidth, w, yellow);
        painter.fillRect(0, 0, w, TargetHeight, yellow);
        painter.fillRect(TargetWidth - w, 0, w, TargetHeight, yellow);
    }
}

void TAreaWn::ShowPicture(const TRect& pictureRect) {
    const QPoint origin = PictureOrigin();
    InvalidateNow(pictureRect.Offset(origin.x(), origin.y()));
}

// ---- the area's details ----

const AreaRecord* TAreaWn::ShownRecord() const {
    // Area numbers start at 1. The drawing methods take null as "no area" and paint blank fields,
    // so nothing of the previous area remains.
    if (!Areas || Area < 1 || Area > NumAreas || Area > MaxAreas) return nullptr;
    return &Areas[Area];
}

void TAreaWn::DrawAreaInfo(TDC& dc) {
    // The header's fill reaches x 139 and so runs under the language box, which starts at x 107;
    // DrawRelLang has to come after it.
    DrawHeader(dc);
    DrawRelLang(dc);
    DrawForces(dc);
    DrawSocialState(dc);
    DrawTiesClaims(dc);
}

void TAreaWn::DrawHeader(TDC& dc) {
    const AreaRecord* a = ShownRecord();
    uint32_t colour = PureWhite;
    // A minor owner, when there is one, takes precedence over the owning empire's colour.
    if (a) colour = a->MinorOwner ? GetMPColor(a->MinorOwner) : GetPureEmpColor(a->Owner);
    dc.FillRect(AWnHeaderRect, TBrush(colour));
    if (!a) return;
    const QFont oldFont = dc.SetFont(AreaWnFont(TAreaWnFont::Name));
    const TColor oldColour = dc.SetTextColor(TColor(a->SeaFaring ? DARKBLUE : PureBlack));
    dc.DrawText(DisplayText(a->Name), AWnNameRect, DtCenter | DtVCenter | DtSingleLine);
    dc.SetTextColor(oldColour);
    dc.SetFont(oldFont);
}

void TAreaWn::DrawRelLang(TDC& dc) {
    const AreaRecord* a = ShownRecord();
    const TPen oldPen = dc.SetPen(TPen(TColor(PureBlack)));
    const TBrush oldBrush = dc.SetBrush(TBrush(a ? GetLangColor(a->Language) : OFFWHITE));
    dc.Rectangle(AWnRelLangRect);
    dc.SetBrush(oldBrush);
    dc.SetPen(oldPen);
    const QImage& icons = TTitleBarWn::RelIcons;
    if (!a || icons.isNull() || a->Religion < 0 || a->Religion >= NumReligions) return;
    // The icons lie side by side in one strip: religion 2 is cut from x 42 to 63.
    const int iconLeft = a->Religion * ReligionIconWidth;
    dc.Blit(AWnReligionIconX, AWnReligionIconY, icons,
            TRect{iconLeft, 0, iconLeft + ReligionIconWidth, ReligionIconHeight});
}

void TAreaWn::DrawForces(TDC& dc) {
    const AreaRecord* a = ShownRecord();
    // Remembered for UpdateAreaDisp, which compares them with the record.
    ShownForts = a ? a->Forts : 0;
    ShownArmies = a ? a->Armies : 0;
    for (int i = 0; i < 3; ++i) {
        // Fills from the bottom: two forts colour cells 0 and 1 and leave cell 2 white. More than
        // three look like three.
        dc.FillRect(ForceCellRect(0, i), TBrush(i < ShownForts ? YELLOW : PureWhite));
        dc.FillRect(ForceCellRect(1, i), TBrush(i < ShownArmies ? GREEN : PureWhite));
    }
}

void TAreaWn::DrawSocialState(TDC& dc) {
    const AreaRecord* a = ShownRecord();
    ShownCurSS = a ? a->CurSS : 0;
    ShownPopVal = a ? a->PopVal : 0;
    ShownNormSS = a ? a->NormSS : 0;
    ShownUnrest = a ? a->Unrest : 0;
    // Erases the old population marker, which may have stood at another level.
    dc.FillRect(AWnPopTrack, TBrush(OFFWHITE));
    // With CurSS 0 and NormSS -1, levels -3 to 0 are green (orange under unrest), level 1 is light
    // blue, and 2 and 3 stay off-white.
    for (int level = -3; level <= 3; ++level) {
        uint32_t colour = OFFWHITE;
        if (!a)
            colour = OFFWHITE;
        else if (ShownCurSS >= level)
            colour = ShownUnrest ? ORANGE : GREEN;
        else if (ShownNormSS + 2 >= level)
            colour = LTBLUE;  // a level the area can still reach
        dc.FillRect(SSCellRect(level), TBrush(colour));
    }
    if (!a || ShownPopVal < -3 || ShownPopVal > 3) return;
    const TRect cell = SSCellRect(ShownPopVal);
    // The marker is one pixel taller than its cell at both ends: for level 0, whose cell is y 59
    // to 63, it covers y 58 to 64.
    dc.FillRect(TRect{AWnPopTrack.left, cell.top - 1, AWnPopTrack.right, cell.bottom + 1}, TBrush(PureBlack));
}

void TAreaWn::DrawTiesClaims(TDC& dc) {
    dc.FillRect(AWnTiesStrip, TBrush(OFFWHITE));
    const AreaRecord* a = ShownRecord();
    if (!a) return;
    const TColor oldColour = dc.SetTextColor(TColor(PureWhite));
    const TPen oldPen = dc.SetPen(TPen(TColor(PureBlack)));
    const int players = std::clamp<int>(NumPlayers, 0, MaxEmpires);
    int marks = 0;
    for (int e = 1; e <= players && marks < MaxTieMarks; ++e) {
        // Empire e owns bit e, so bit 0 is not used here.
        const uint16_t bit = uint16_t(1u << e);
        if (!((a->Ties | a->Claims) & bit)) continue;
        // Advances only for an empire that has a mark, so marks stand without gaps in empire
        // order. A tie of empire 2 and a claim of empire 5 fill marks 0 and 1.
        const TRect mark = TieMarkRect(marks++);
        dc.FillRect(mark, TBrush(GetPureEmpColor(e)));
        dc.MoveTo(mark.left, mark.bottom - 1);
        dc.LineTo(mark.right - 1, mark.bottom - 1);
        dc.LineTo(mark.right - 1, mark.top - 1);
        // An empire with both a tie and a claim gets a single mark, and the claim wins.
        dc.DrawText((a->Claims & bit) ? "C" : "T", mark, DtCenter | DtVCenter | DtSingleLine);
    }
    dc.SetPen(oldPen);
    dc.SetTextColor(oldColour);
}

void TAreaWn::DisplayNewArea(int16_t area) {
    Area = area;
    // Withdraws the requester, so clicks on its buttons are no longer taken as choices.
    // DrawAreaInfo does not touch the message strip or the cost and rating boxes.
    ReqKind = ReqKindNone;
    {
        TBgDraw dc(*this);
        if (!dc) return;
        DrawAreaInfo(*dc);
    }
    InvalidateNow();
    if (MapWn) MapWn->DispAreaName(Area);
}

void TAreaWn::UpdateAreaDisp() {
    const AreaRecord* a = ShownRecord();
    if (!a) return;
    // Must be worked out before drawing, since DrawSocialState and DrawForces overwrite the Shown
    // values.
    const bool socialChanged =
        a->CurSS != ShownCurSS || a->Unrest != ShownUnrest || a->NormSS != ShownNormSS || a->PopVal != ShownPopVal;
    const bool forcesChanged = a->Forts != ShownForts || a->Armies != ShownArmies;
    if (!socialChanged && !forcesChanged) return;
    {
        TBgDraw dc(*this);
        if (!dc) return;
        if (socialChanged) DrawSocialState(*dc);
        if (forcesChanged) DrawForces(*dc);
    }
    if (socialChanged) ShowPicture(SocialStatePart);
    if (forcesChanged) ShowPicture(ForcesPart);
}

// Ties and claims are not among the values UpdateAreaDisp compares; this redraws them
// unconditionally.
void TAreaWn::UpdTiesClaims() {
    {
        TBgDraw dc(*this);
        if (!dc) return;
        DrawTiesClaims(*dc);
    }
    ShowPicture(AWnTiesStrip);
}

// ---- clicks ----

void TAreaWn::EvLButtonDown(QPoint point) {
    if (!ValidEmp()) return;
    // Button and box rectangles are in picture coordinates; in a target window they start 2 pixels
    // in.
    const QPoint p = point - PictureOrigin();
    // Tested before the operation's own handling below, or a press on a button would count as
    // selecting the area.
    if (OpCmd && ReqKind != ReqKindNone && OnReqButton(p)) {
        const int16_t choice = ReqChoiceAt(p);
        if (choice != NoReqChoice) OpCmd->HandleAreaRequester(choice);
        return;  // a button that does not answer does nothing more
    }
    // The language box and the name open their dialogs even while an operation is running.
    if (AWnRelLangRect.Contains(p.x(), p.y())) {
        OpenRelLangDlg();
        return;
    }
    if (AWnNameRect.Contains(p.x(), p.y())) {
        OpenMPDlg();
        return;
    }
    if (OpCmd) {
        if (IsTarget)
            OpCmd->HandleTWnSelection();
        else
            OpCmd->HandleAWnSelection();
        return;
    }
    CloseByClick();
}

void TAreaWn::CloseByClick() {
    // Deferred: this window's own handler is still running.
    TAreaWn*& slot = SlotOf(IsTarget);
    // Passing the global lets it be cleared along with the closing. If it already names another
    // window, a local pointer is passed so that one stays reachable.
    if (slot == this) {
        DeferDelete(slot);
    } else {
        TAreaWn* self = this;
        DeferDelete(self);
    }
    // Brings back the legend, which the constructor hid.
    if (MapWn) MapWn->DispLegendWn();
}

void TAreaWn::OpenRelLangDlg() {
    TAreaRelLangDlg dialog(MapWn ? static_cast<QWidget*>(MapWn) : window(), Area);
    const AskedScope asked(ActingPerson());
    dialog.Execute();
}

void TAreaWn::OpenMPDlg() {
    QWidget* parent = MapWn ? static_cast<QWidget*>(MapWn) : window();
    // In the scenario editor the host is asked and the dialog for setting the value runs; in play
    // the acting person gets the information dialog.
    if (ScenEdFlag) {
        const AskedScope asked(AskedHost);
        RunSetMPDlg(parent, Area);
        return;
    }
    TMPInfoDlg dialog(parent, Area);
    const AskedScope asked(ActingPerson());
    dialog.Execute();
}

bool TargetAWnOpen() { return TargetAWn != nullptr; }
