/** @file trade.cpp Trade: the partner's checks, the choice of the base, the rating, the roll and its bands. */
#include "ops/trade.h"

#include <algorithm>

#include "app/filetext.h"
#include "app/tlcolors.h"
#include "app/tlutils.h"
#include "events/journal.h"
#include "state/route.h"
#include "ui/areawn.h"
#include "ui/mapwn.h"
#include "ui/platform/random.h"
#include "ui/platform/translate.h"
#include "ui/titlebar.h"

namespace {

// Runs one trade from the choice of a partner area to the gold won or lost. TTradeCmd starts on
// the base window; a selected area goes through CanTradeWith, which leaves the best base and its
// rating in BaseArea and Rating, and an accepted offer leads to ResolveTrade. CalcTradeEff and
// TradeOutcome hold the arithmetic and change no game state. The rating must be worked out for
// TargetArea before ResolveTrade runs, since the roll is read against it.
constexpr int LandLockedLoss = 2;  // for each end without a sea zone, and for a sea route of 2
constexpr int FarRouteCost = 2;    // the farthest a trade reaches, and the farthest a base may be from its court
constexpr int TradeFloor = -9;     // a hostile owner pushes the rating no lower
constexpr int MongolKind = 4;

// Zero while Areas is unallocated, so ValidArea fails and the area loops run no pass; the clamp
// keeps indexes inside the array.
int AreaTotal() { return Areas ? std::clamp<int>(NumAreas, 0, MaxAreas) : 0; }
bool ValidArea(int area) { return area >= 1 && area <= AreaTotal(); }
// Bit e stands for empire e, so empire 3 is mask value 8; e = 0 (no empire) is refused, not read
// as bit 0.
bool HasBit(uint16_t mask, int e) { return e >= 1 && e <= MaxEmpires && (mask >> e & 1u); }

bool MongolArea(const AreaRecord& a) {
    const int m = a.MinorOwner;
    return MinorPower && m >= 1 && m <= MaxMinors && MinorPower[m].Type == MongolKind;
}

}  // namespace

// Stature 3 with social states 1 and 0 gives 4; a land-locked target makes it 2, and an owner's
// rating of -3 makes it -1. A friendly owner adds nothing.
short CalcTradeEff(short emp, short base, short target, short routeCost) {
    if (!Empires || emp < 1 || emp > MaxEmpires || !ValidArea(base) || !ValidArea(target)) return TradeFloor;
    const AreaRecord& b = Areas[base];
    const AreaRecord& t = Areas[target];
    int e = Empires[emp].Statures[Diplomatic] + b.CurSS + t.CurSS;
    if (b.SeaZone[0] == 0) e -= LandLockedLoss;
    if (t.SeaZone[0] == 0) e -= LandLockedLoss;
    if (routeCost == FarRouteCost) e -= LandLockedLoss;
    const int owner = t.Owner;
    if (owner >= 1 && owner <= MaxEmpires) {
        const int rating = Empires[owner].EnemyRating[emp];
        if (rating < 0) e = std::max(e + rating, TradeFloor);
    }
    return static_cast<short>(e);
}

// The bands follow each other from 0: loss, two gold, nothing, and one gold for what remains. At
// rating 3 rolls 0-19 give 2, 20-49 give 0 and 50-99 give 1; at rating 0 the two-gold band is
// empty and 0-24 lose. A negative rating loses whatever the roll.
short TradeOutcome(short rating, int roll) {
    if (rating < 0) return -1;
    const int r = rating;
    const int loss = r == 0 ? 25 : r == 1 ? 10 : r == 2 ? 5 : 0;
    const int gainTwo = loss + (r == 0 ? 0 : 10 * r - 10);
    const int nothing = gainTwo + (r <= 1 ? 50 : r == 2 ? 40 : 5 * (8 - r) + 5);
    if (roll < loss) return -1;
    if (roll < gainTwo) return 2;
    if (roll < nothing) return 0;
    return 1;
}

TTradeCmd::TTradeCmd() : TOpCmd(CmdTrade) {
    OpCmd = this;
    if (MapWn) {
        if (MapWn->BoxOverlay != 0) MapWn->RedisplayMap(false);
        for (short a = 1; a <= AreaTotal(); ++a) {
            const AreaRecord& area = Areas[a];
            if (area.Owner == ActiveEmp) continue;
            // Claims are tested first because a claim comes with its tie bit; the other order
            // would show every claim as a tie.
            if (HasBit(area.Claims, ActiveEmp))
                MapWn->DispClaimIcon(ActiveEmp, a);
            else if (HasBit(area.Ties, ActiveEmp))
                MapWn->DispTieIcon(ActiveEmp, a);
        }
        MapWn->UpdateWindow();
    }
    StartOnBaseWindow([this](short area) { return CanTradeWith(area, false); }, Tx::N("to trade with"));
}

bool TTradeCmd::CanTradeWith(short area, bool show) {
    const EmpireRecord* emp = ActiveEmpire();
    if (!emp || !ValidArea(area)) return false;
    const AreaRecord& a = Areas[area];
    const auto refuse = [&](const char* text) {
        if (show) Refuse(text);
        return false;
    };
    if (emp->Operations == 0) return refuse(TLMsg(2));         // "No Operations"
    if (a.Owner == ActiveEmp) return refuse(TLMsg(23));        // "Not Allowed"
    if (!HasBit(a.Ties, ActiveEmp)) return refuse(TLMsg(24));  // "No Tie/Claim"
    if (TradeFlag[area]) return refuse(Tx::N("Already Traded"));
    if (MongolArea(a)) return refuse(TLMsg(21));  // "Mongol Area"
    // Lower than CalcTradeEff can return, so the first base within reach is always taken.
    Rating = -999;
    BaseArea = 0;
    for (short b = 1; b <= AreaTotal(); ++b) {
        const AreaRecord& base = Areas[b];
        // Unconnected areas have a CourtCost of 10 and drop out here with the distant ones.
        if (base.Owner != ActiveEmp || base.CourtCost > FarRouteCost) continue;
        const short route = BaseTargetCost(b, area);
        if (route > FarRouteCost) continue;
        const short rating = CalcTradeEff(ActiveEmp, b, area, route);
        if (rating >= Rating) {  // the later of equal bases
            BaseArea = b;
            Rating = rating;
        }
    }
    if (BaseArea == 0) return refuse(Tx::N("No trade base"));
    Cost = 0;
    if (show && BaseAWn) {
        BaseAWn->DispCost(Cost);
        BaseAWn->DispRating(Rating);
    }
    return true;
}

void TTradeCmd::HandleAreaSelection(short area) {
    // Selecting the current target again does nothing, even if it was refused, because TargetArea
    // is set before the checks.
    if (area == TargetArea || !ValidArea(area)) return;
    if (MapWn) MapWn->OpenBaseAWn(area);
    TargetArea = area;
    if (CanTradeWith(area, true)) OfferExtraGold(Tx::N("Trading"));
}

void TTradeCmd::HandleAreaRequester(short choice) {
    if (choice == ReqCancel) {
        EndByCancel();
        return;
    }
    // The choice doubles as the amount of extra gold, hence the range test; ReqCancel has to be
    // handled before it.
    if (TargetArea == 0 || choice < 0 || choice > MaxExtraGold || !ReqOffered) return;  // nothing prepared
    ResolveTrade(choice);
}

void TTradeCmd::HandleAWnSelection() { EndByCancel(); }

void TTradeCmd::ResolveTrade(short gold) {
    EmpireRecord* emp = ActiveEmpire();
    if (!emp) return;
    PayWithExtraGold(gold);
    // Clamped after the payment and before display, so the rating shown is the one rolled against.
    Rating = ClampRating(Rating);
    if (BaseAWn) BaseAWn->DispRating(Rating);
    const short outcome = TradeOutcome(Rating, RandomN(100));
    const char* text = outcome < 0    ? Tx::N("Gold Loss 1")
                       : outcome == 0 ? TLMsg(10)
                       : outcome == 1 ? Tx::N("Gold Gained 1")
                                      : Tx::N("Gold Gained 2");
    if (BaseAWn) BaseAWn->DispMsg(text, outcome < 0 ? ORANGE : outcome == 0 ? YELLOW : GREEN, false);
    // An empty treasury stays at 0 on a loss.
    emp->Gold = static_cast<int16_t>(std::max(emp->Gold + outcome, 0));
    if (TitleBarWn) TitleBarWn->DispGold(ActiveEmp);
    if (ValidArea(TargetArea)) {
        // Set whatever the outcome; CanTradeWith then refuses the area as already traded.
        TradeFlag[TargetArea] = 1;
        // The area's owner hears of another's trade there.
        const short owner = Areas[TargetArea].Owner;
        if (IsEndeavourEmpire(owner) && owner != ActiveEmp)
            JournalNote(owner, TargetArea,
                        Tx::tr("%1 traded with %2").arg(JournalWho(ActiveEmp), DisplayText(Areas[TargetArea].Name)));
    }
    // Cleared only after the journal note has used it. A further requester choice is then ignored,
    // and the same area can be selected afresh.
    TargetArea = 0;
    UseOperation(Diplomatic);
}
