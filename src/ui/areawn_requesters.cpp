/** @file areawn_requesters.cpp The area windows' message strip, cost and rating boxes, requesters and the gold wait. */
#include <QKeyEvent>
#include <QPointer>
#include <cstdio>

#include "app/playersettings.h"
#include "app/tlcolors.h"
#include "ops/opcmd.h"
#include "state/areadef.h"
#include "ui/access.h"
#include "ui/areawn.h"
#include "ui/cmdmenu.h"
#include "ui/platform/loops.h"
#include "ui/platform/translate.h"
#include "ui/titlebar.h"

namespace {

// Draws the changing parts of an area window's picture and turns presses on them into choices. A
// requester starts in OfferRequester, which resets the shared state ReqKind, ReqEnabled and
// ReqChance; its own method then adjusts the enabled choices and draws the buttons. ReqChoiceAt
// maps a point back to a choice, and GetExGold waits for such a point. EvKey answers a key with
// the middle of the matching button, so keys and mouse share one path. Drawing sits in an inner
// block, so the drawing object is gone before ShowPicture runs.
constexpr uint32_t PureBlack = RGB(0, 0, 0);
constexpr uint32_t PureWhite = RGB(255, 255, 255);
constexpr unsigned OneCentredLine = DtCenter | DtVCenter | DtSingleLine;

// These edges serve the drawing, ReqChoiceAt and ReqChoicePoint alike. Four amounts of 20 pixels
// end at 80, where Cancel begins, so the gold values must change together.
constexpr int GoldButtonWidth = 20;
constexpr int GoldAmounts = 4;  // buttons 0..3
constexpr int GoldCancelLeft = 80;
constexpr int TaxMiddleLeft = 50;
constexpr int TaxExpLeft = 90;
constexpr int YesNoCancelLeft = 70;

TRect ReqButton(int left, int right) { return TRect{left, AWnReqTop, right, AWnReqBottom}; }

// Holds a window disabled for a while and gives it back the state it had.
class TDisabledFor {
public:
    explicit TDisabledFor(QWidget* window) : window_(window), wasEnabled_(window && window->isEnabled()) {
        if (window_) window_->setEnabled(false);
    }
    // The earlier state is restored rather than plain "enabled", so a window that was already
    // disabled stays so.
    ~TDisabledFor() {
        if (window_) window_->setEnabled(wasEnabled_);
    }

private:
    // The guarded pointer turns null if the window is destroyed meanwhile, and the destructor then
    // leaves it alone.
    QPointer<QWidget> window_;
    bool wasEnabled_;
};

}  // namespace

// ---- the message strip ----

void TAreaWn::DispMsg(const char* text, uint32_t colour, bool flag) {
    // A message replaces any requester. The kind is cleared before drawing, so the strip stops
    // answering presses even if no drawing object can be had.
    ReqKind = ReqKindNone;
    ShownMsg = text ? QString::fromLatin1(text) : QString();
    {
        TBgDraw dc(*this);
        if (!dc) return;
        dc->FillRect(AWnMsgStripRect, TBrush(colour));
        if (text) {
            const TPen oldPen = dc->SetPen(TPen(TColor(PureBlack)));
            dc->MoveTo(1, 97);
            dc->LineTo(140, 97);
            dc->SetPen(oldPen);
            const QFont oldFont = dc->SetFont(AreaWnFont(MsgFontKind(text, flag)));
            const TColor oldColour = dc->SetTextColor(TColor(PureBlack));
            dc->DrawText(QString::fromLatin1(text), AWnMsgStripRect, OneCentredLine);
            dc->SetTextColor(oldColour);
            dc->SetFont(oldFont);
        }
    }
    ShowPicture(TRect{1, 97, 140, 121});
}

// A null text paints the strip blank and empties ShownMsg; as with any message, an open requester
// ends too.
void TAreaWn::RemoveMsg() { DispMsg(nullptr, OFFWHITE, false); }

// ---- cost and rating ----

void TAreaWn::DrawNumberBox(const TRect& rect, uint32_t colour, int16_t n) {
    {
        TBgDraw dc(*this);
        if (!dc) return;
        dc->FillRect(rect, TBrush(colour));
        const TColor oldColour = dc->SetTextColor(TColor(PureBlack));
        dc->DrawText(QString::number(n), rect, OneCentredLine);
        dc->SetTextColor(oldColour);
    }
    ShowPicture(rect);
}

void TAreaWn::DispCost(int16_t n) {
    // The number is stored before drawing, so it is kept even when DrawNumberBox has to give up.
    ShownCost = n;
    DrawNumberBox(AWnCostRect, GOLD, n);
}
void TAreaWn::DispRating(int16_t n) {
    ShownRating = n;
    DrawNumberBox(AWnRatingRect, YELLOW, n);
}

// ---- requesters ----

void TAreaWn::DrawButton(TDC& dc, const TRect& rect, uint32_t fill, const char* label, uint32_t textColour) {
    const TPen oldPen = dc.SetPen(TPen(TColor(PureBlack)));
    const TBrush oldBrush = dc.SetBrush(TBrush(fill));
    dc.Rectangle(rect);
    dc.SetBrush(oldBrush);
    dc.SetPen(oldPen);
    // A null label leaves a blank button, which is how a choice that can't be taken is shown.
    if (!label) return;
    const TColor oldColour = dc.SetTextColor(TColor(textColour));
    dc.DrawText(QString::fromLatin1(label), rect, OneCentredLine);
    dc.SetTextColor(oldColour);
}

void TAreaWn::OfferRequester(int16_t kind, std::initializer_list<int> answering) {
    ReqKind = kind;
    ShownMsg.clear();  // the buttons cover the message strip
    for (uint8_t& enabled : ReqEnabled) enabled = 0;
    for (int choice : answering) ReqEnabled[choice] = 1;
    // -1 marks a chance that is not known; 0 is a real chance and gets drawn.
    for (int16_t& chance : ReqChance) chance = -1;
    AnnounceChange(this);
}

void TAreaWn::ExGoldReq(int16_t n) {
    // The size of n is the highest amount and a negative sign withdraws the zero button: 2 offers
    // 0, 1 and 2, while -2 offers 1 and 2.
    ReqMax = static_cast<int16_t>(n < 0 ? -n : n);
    OfferRequester(ReqKindGold, {ReqCancel});
    // This must follow OfferRequester, which has just switched off all choices but Cancel.
    for (int k = 0; k < GoldAmounts; ++k) ReqEnabled[k] = k <= ReqMax && !(k == 0 && n < 0);
    {
        TBgDraw dc(*this);
        if (!dc) return;
        DrawGoldButtons(*dc, AWnReqTop);
    }
    ShowPicture(ReqButton(0, AreaPicWidth));
}

// The top edge is a parameter because the buttons are drawn at full height at first and shorter
// once the chances stand above them.
void TAreaWn::DrawGoldButtons(TDC& dc, int top) {
    for (int k = 0; k < GoldAmounts; ++k) {
        const bool enabled = ReqEnabled[k];
        const uint32_t fill = !enabled ? LTBLUE : k % 2 == 0 ? GOLD : GREEN;
        char label[8];
        std::snprintf(label, sizeof label, "%d", k);
        DrawButton(dc, TRect{GoldButtonWidth * k, top, GoldButtonWidth * (k + 1), AWnReqBottom}, fill,
                   enabled ? label : nullptr, PureWhite);
    }
    DrawButton(dc, TRect{GoldCancelLeft, top, AreaPicWidth, AWnReqBottom}, RED, Tx::N("Cancel"), PureBlack);
}

// The buttons answer as before wherever in the strip they are pressed.
void TAreaWn::DispReqChances() {
    if (ReqKind != ReqKindGold) return;
    constexpr int LineBottom = AWnReqTop + 10;
    {
        TBgDraw dc(*this);
        if (!dc) return;
        dc->FillRect(TRect{0, AWnReqTop, AreaPicWidth, LineBottom}, TBrush(OFFWHITE));
        const QFont oldFont = dc->SetFont(AreaWnFont(TAreaWnFont::SmallMessage));
        const TColor oldColour = dc->SetTextColor(TColor(PureBlack));
        for (int k = 0; k < GoldAmounts; ++k)
            if (ReqChance[k] >= 0)
                dc->DrawText(QString::number(ReqChance[k]),
                             TRect{GoldButtonWidth * k, AWnReqTop, GoldButtonWidth * (k + 1), LineBottom},
                             OneCentredLine);
        dc->DrawText(Tx::N("% chance"), TRect{GoldCancelLeft, AWnReqTop, AreaPicWidth, LineBottom},
                     OneCentredLine);
        dc->SetTextColor(oldColour);
        dc->SetFont(oldFont);
        // The buttons are drawn again from LineBottom down, since the chances line has painted
        // over their upper 10 pixels.
        DrawGoldButtons(*dc, LineBottom);
    }
    ShowPicture(ReqButton(0, AreaPicWidth));
}

void TAreaWn::TaxRequester() {
    const AreaRecord* a = ShownRecord();
    const int16_t curSS = a ? a->CurSS : 0;
    OfferRequester(ReqKindTax, {1});
    // Tax needs a social state above 0 and Exp one above -3, so at -3 just "C" can be chosen.
    // Without an area the state counts as 0, which offers "C" and Exp.
    ReqEnabled[0] = curSS > 0;
    ReqEnabled[2] = curSS > -3;
    {
        TBgDraw dc(*this);
        if (!dc) return;
        DrawButton(*dc, ReqButton(0, TaxMiddleLeft), LTBLUE, ReqEnabled[0] ? Tx::N("Tax") : nullptr, PureBlack);
        DrawButton(*dc, ReqButton(TaxMiddleLeft, TaxExpLeft), PureBlack, "C", PureWhite);
        DrawButton(*dc, ReqButton(TaxExpLeft, AreaPicWidth), ORANGE, ReqEnabled[2] ? Tx::N("Exp") : nullptr, PureBlack);
    }
    ShowPicture(ReqButton(0, AreaPicWidth));
}

void TAreaWn::BoolRequester(const char* text) {
    OfferRequester(ReqKindYesNo, {1, ReqCancel});
    {
        TBgDraw dc(*this);
        if (!dc) return;
        DrawButton(*dc, ReqButton(0, YesNoCancelLeft), LTBLUE, text ? text : "", PureBlack);
        DrawButton(*dc, ReqButton(YesNoCancelLeft, AreaPicWidth), RED, Tx::N("Cancel"), PureWhite);
    }
    ShowPicture(ReqButton(0, AreaPicWidth));
}

void TAreaWn::RemoveRequester() {
    // With no requester open the strip may hold a message, which must not be wiped.
    if (ReqKind == ReqKindNone) return;
    {
        TBgDraw dc(*this);
        if (!dc) return;
        dc->FillRect(AWnMsgStripRect, TBrush(OFFWHITE));
    }
    ReqKind = ReqKindNone;
    ShowPicture(AWnMsgStripRect);
}

// Buttons are drawn right and bottom exclusive but hit inclusive: x 0..139, y 98..121.
bool TAreaWn::OnReqButton(QPoint p) const {
    return ReqKind != ReqKindNone && p.y() >= AWnReqTop && p.y() <= AWnReqBottom - 1 && p.x() >= 0 &&
           p.x() <= AreaPicWidth - 1;
}

int16_t TAreaWn::ReqChoiceAt(QPoint p) const {
    if (!OnReqButton(p)) return NoReqChoice;
    const int x = p.x();
    int16_t choice = NoReqChoice;
    switch (ReqKind) {
        case ReqKindGold:
            // Integer division finds the amount: x 47 gives 47 / 20 = 2.
            choice = x < GoldCancelLeft ? int16_t(x / GoldButtonWidth) : int16_t(ReqCancel);
            break;
        case ReqKindTax:
            choice = x < TaxMiddleLeft ? 0 : x < TaxExpLeft ? 1 : 2;
            break;
        case ReqKindYesNo:
            choice = x < YesNoCancelLeft ? 1 : ReqCancel;
            break;
        default:
            return NoReqChoice;
    }
    // A press on a disabled button counts as no choice, the same as a press beside the buttons.
    return ReqEnabled[choice] ? choice : NoReqChoice;
}

// ---- the gold wait of a defence ----

int16_t TAreaWn::GetExGold() {
    bool canAnswer = false;
    for (uint8_t enabled : ReqEnabled) canAnswer = canAnswer || enabled;
    // Without a requester no press could ever answer.
    if (ReqKind == ReqKindNone || !canAnswer || GameEnding) return ReqCancel;
    int16_t choice = ReqCancel;
    // Both windows stay disabled during the wait and are given back on leaving the method,
    // whichever way the wait ends.
    TDisabledFor titleBar(TitleBarWn);
    TDisabledFor mainMenu(MainMenuWindow());
    // The area window may be destroyed while waiting. The callbacks test this pointer before
    // touching a member, and the choice then stays at Cancel.
    QPointer<TAreaWn> self(this);
    RunCapturedMouse(
        this,
        [&](QPoint point) {
            if (!self) return true;
            // The press arrives in window coordinates, while the buttons are laid out from the
            // picture's corner.
            const int16_t c = ReqChoiceAt(point - PictureOrigin());
            if (c == NoReqChoice) return false;
            choice = c;
            return true;
        },
        [&] { return GameEnding != 0 || !self; });
    // An ending game overrides a choice already made.
    return GameEnding ? int16_t(ReqCancel) : choice;
}

// ---- keys ----

std::optional<QPoint> TAreaWn::ReqChoicePoint(int16_t choice) const {
    // The range is tested first because the choice indexes ReqEnabled.
    if (choice < 0 || choice > ReqCancel || !ReqEnabled[choice]) return std::nullopt;
    int left = -1, right = -1;
    switch (ReqKind) {
        case ReqKindGold:
            if (choice == ReqCancel)
                left = GoldCancelLeft, right = AreaPicWidth;
            else if (choice < GoldAmounts)
                left = GoldButtonWidth * choice, right = left + GoldButtonWidth;
            break;
        case ReqKindTax: {
            // Neighbouring edges enclose a button: choice 1 lies from 50 to 90, with its middle at
            // 70.
            const int edges[] = {0, TaxMiddleLeft, TaxExpLeft, AreaPicWidth};
            if (choice <= 2) left = edges[choice], right = edges[choice + 1];
            break;
        }
        case ReqKindYesNo:
            if (choice == 1) left = 0, right = YesNoCancelLeft;
            if (choice == ReqCancel) left = YesNoCancelLeft, right = AreaPicWidth;
            break;
        default:
            break;
    }
    if (left < 0) return std::nullopt;
    const QPoint middle((left + right) / 2, (AWnReqTop + AWnReqBottom) / 2);
    // The point is run back through ReqChoiceAt, so a key can't press a different button from the
    // one meant. Gold choice 2 spans 40 to 60, and its middle 50 gives 2 again.
    if (ReqChoiceAt(middle) != choice) return std::nullopt;
    return middle;
}

TKeyAnswer TAreaWn::EvKey(const QKeyEvent& key) {
    if (ReqKind == ReqKindNone || !MapKeysWanted()) return {};
    // Shift and the keypad are let through for capitals and keypad digits; keys with Ctrl or Alt
    // are left unanswered.
    if ((key.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) != Qt::NoModifier) return {};
    int16_t choice = NoReqChoice;
    const QString text = key.text().toUpper();
    const QChar c = text.size() == 1 ? text[0] : QChar();
    if (key.key() == Qt::Key_Escape) {
        choice = ReqCancel;
    } else if (ReqKind == ReqKindGold) {
        // The digit is not checked here: with a maximum of 2, a 3 finds its button disabled in
        // ReqChoicePoint and goes unanswered.
        if (c.isDigit()) choice = static_cast<int16_t>(c.digitValue());
        if (c == 'C') choice = ReqCancel;
    } else if (ReqKind == ReqKindTax) {
        // C is choice 1 here, not Cancel as in the other two requesters.
        choice = c == 'T' ? 0 : c == 'C' ? 1 : c == 'E' ? 2 : NoReqChoice;
    } else if (ReqKind == ReqKindYesNo) {
        if (c == 'Y' || c == 'N' || c == 'C') choice = c == 'Y' ? 1 : ReqCancel;
    }
    const std::optional<QPoint> at = ReqChoicePoint(choice);
    if (!at) return {};
    return {true, *at + PictureOrigin()};
}
