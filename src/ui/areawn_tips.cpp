/** @file areawn_tips.cpp What each box of an area window is, for its tooltip. */
#include <algorithm>

#include "app/filetext.h"
#include "state/areadef.h"
#include "ui/areawn.h"
#include "ui/platform/translate.h"

namespace {

// Finds the box under the pointer and words its tooltip from the shown area's record and the
// requester state. The tests run in order and the first hit answers, so requester buttons come
// before the message strip they cover, and narrow parts before the wider box around them. An empty
// string means there is nothing to tell.
constexpr int GoldButtonWidth = 20;  // as the requesters draw them
constexpr int GoldCancelLeft = 80;
constexpr int TaxMiddleLeft = 50;
constexpr int TaxExpLeft = 90;
constexpr int YesNoCancelLeft = 70;

bool InRect(const TRect& r, QPoint p) { return r.Contains(p.x(), p.y()); }

QString EmpireName(int e) {
    // An index without a usable record is shown as its number.
    if (!Empires || e < 1 || e > NumPlayers || e > MaxEmpires) return QString::number(e);
    return DisplayText(Empires[e].ShortName);
}

}  // namespace

QString TAreaWn::ToolTipAt(QPoint windowPoint) const {
    const QPoint p = windowPoint - PictureOrigin();
    const AreaRecord* a = ShownRecord();
    // This comes before the test for a missing area, so the buttons keep their tips without one.
    if (OnReqButton(p)) {
        const int x = p.x();
        switch (ReqKind) {
            case ReqKindGold: {
                if (x >= GoldCancelLeft) return Tx::tr("Cancel: nothing is done and nothing is paid");
                const int k = x / GoldButtonWidth;
                if (!ReqEnabled[k]) return {};
                // One argument fills both places marked %1: for k = 2 the tip reads "2 more gold:
                // the rating rises by 2".
                QString tip = Tx::tr("%1 more gold: the rating rises by %1").arg(k);
                if (k >= 0 && k < 4 && ReqChance[k] >= 0) tip += Tx::tr("; chance of success %1%").arg(ReqChance[k]);
                return tip;
            }
            case ReqKindTax:
                if (x < TaxMiddleLeft)
                    return ReqEnabled[0] ? Tx::tr("Tax: gold equal to the social state, at a risk of unrest")
                                         : QString();
                if (x < TaxExpLeft) return Tx::tr("C: leave the area untaxed");
                return ReqEnabled[2] ? Tx::tr("Exp: exploit, 0 to 3 gold for a step of social state and unrest")
                                     : QString();
            case ReqKindYesNo:
                return x < YesNoCancelLeft ? Tx::tr("Yes: go ahead") : Tx::tr("Cancel: do nothing");
            default:
                return {};
        }
    }
    if (!a) return {};
    if (InRect(AWnNameRect, p)) {
        const QString name = DisplayText(a->Name);
        // MinorOwner is tested first, so an area with both fields set is described as a minor
        // power's.
        if (a->MinorOwner) return Tx::tr("%1, a minor power's area, in its owner's colour").arg(name);
        if (a->Owner) return Tx::tr("%1, %2's area, in its owner's colour").arg(name, EmpireName(a->Owner));
        return Tx::tr("%1, independent area, in its owner's colour").arg(name);
    }
    if (InRect(AWnRelLangRect, p))
        return Tx::tr("Its language (the colour) and religion: a click shows how near a conversion is");
    // A level is hit in its cell or in the 4 pixels of the population track that start at the
    // cell's top. The text gives the area's current state, not the level pointed at.
    for (int level = -3; level <= 3; ++level)
        if (InRect(SSCellRect(level), p) || (p.y() >= SSCellTop(level) && p.y() < SSCellTop(level) + 4 &&
                                             p.x() >= AWnPopTrack.left && p.x() < AWnPopTrack.right))
            return Tx::tr("Social state %1 (normal %2)%3, population %4: from -3 to 3")
                .arg(a->CurSS)
                .arg(a->NormSS)
                .arg(a->Unrest ? Tx::tr(", in unrest") : QString())
                .arg(a->PopVal);
    // Must follow the loop above, which claims the track's marks; this catches the stretches
    // between them.
    if (InRect(AWnPopTrack, p)) return Tx::tr("Population %1: the armies it supports").arg(a->PopVal);
    for (int i = 0; i < 3; ++i) {
        if (InRect(ForceCellRect(0, i), p)) return Tx::tr("Forts: %1 of 3, they defend the area").arg(a->Forts);
        if (InRect(ForceCellRect(1, i), p))
            return Tx::tr("Armies: %1 of 3, they move, attack and defend").arg(a->Armies);
    }
    if (InRect(AWnTiesStrip, p)) {
        // The clamp keeps the empire numbers within the range of the table and of the bits.
        const int players = std::clamp<int>(NumPlayers, 0, MaxEmpires);
        int marks = 0;
        for (int e = 1; e <= players && marks < MaxTieMarks; ++e) {
            const uint16_t bit = uint16_t(1u << e);
            if (!((a->Ties | a->Claims) & bit)) continue;
            // Marks are packed without gaps, so the count moves on for each empire that has one,
            // hit or not. If just empires 2 and 5 hold something, they take marks 0 and 1.
            if (InRect(TieMarkRect(marks++), p))
                return (a->Claims & bit) ? Tx::tr("%1 holds a claim here (C)").arg(EmpireName(e))
                                         : Tx::tr("%1 holds a tie here (T)").arg(EmpireName(e));
        }
        // Reached when the pointer is in the strip but on no mark.
        return Tx::tr("Ties (T) and claims (C) of the empires on this area");
    }
    if (InRect(AWnCostRect, p)) return Tx::tr("Cost: the gold the endeavour takes");
    if (InRect(AWnRatingRect, p)) return Tx::tr("Rating: the higher, the likelier the endeavour succeeds");
    // Opening a requester clears ShownMsg, so an old message can't show up here.
    if (InRect(AWnMsgStripRect, p) && !ShownMsg.isEmpty()) return ShownMsg;
    return {};
}
