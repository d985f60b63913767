/** @file rule.cpp Ruling an area: the command, its checks and rating, and the outcome roll. */
#include "ops/rule.h"

#include <algorithm>

#include "app/tlcolors.h"
#include "app/tlutils.h"
#include "ui/areawn.h"
#include "ui/mapwn.h"
#include "ui/platform/translate.h"

namespace {

// Turns a click on an area into an attempt to rule it. TRuleCmd checks the area, sets Cost and
// Rating and offers extra gold; the answer goes to ResolveWithGold, which pays and calls back into
// ResolveEndeavor. RuleOutcomeOf only maps a roll to an outcome, and ResolveRule applies that
// outcome to the area record and the windows.
constexpr int SSPlusMsg = 7, SSMinusMsg = 8, UnrestRemovedMsg = 9, NoEffectMsg = 10;

}  // namespace

// A normal state of 0 puts the limit at 2; with a normal state of 1 or more, 3 is the limit.
bool AtMaxSocialState(const AreaRecord& area) { return area.CurSS == 3 || area.CurSS >= area.NormSS + 2; }

short RuleRating(short emp, short area, short cost) {
    if (!IsEndeavourEmpire(emp) || !IsEndeavourArea(area)) return 0;
    const EmpireRecord& e = Empires[emp];
    const AreaRecord& a = Areas[area];
    // Unrest below zero is no easier to rule than a state of 1.
    const int state = a.CurSS >= 0 ? a.CurSS : 1;
    int rating = e.Statures[Administration] - state - StrangerPenalty(e, a);
    // The division drops the fraction toward zero: 5 becomes 2 and -3 becomes -1.
    if (cost == 2) rating /= 2;
    return static_cast<short>(rating);
}

// Low rolls succeed, the next band fails and the rest calm unrest or do nothing. Rating 3 without
// unrest gives success 44 and failure 58: 1..44 raise the state, 45..58 lower it. With unrest the
// limits are 20 and 34, and 35 or more calms. A negative rating cannot succeed: 1..20 lower the
// state.
RuleOutcome RuleOutcomeOf(const AreaRecord& a, short rating, int x) {
    rating = ClampRating(rating);
    const bool negative = rating < 0;
    int success = 0;
    if (negative)
        rating = 0;
    else
        success = a.Unrest ? 5 * rating + 5 : 8 * rating + 20;
    const int failure = success - 2 * rating + 20;
    const bool atMax = AtMaxSocialState(a);
    // A success that cannot raise the state moves just past the failure band, so it calms unrest
    // if there is any and otherwise has no effect.
    if (x <= success && atMax) x = failure + 1;
    if (x <= success) return RuleOutcome::StateUp;
    if (x <= failure) return RuleOutcome::StateDown;
    if (!negative && a.Unrest) return RuleOutcome::UnrestCalmed;
    return RuleOutcome::NoEffect;
}

void ResolveRule(short emp, short area, short rating) {
    if (!BaseAWn) {
        FatalError("ResRule");
        return;
    }
    if (!IsEndeavourArea(area)) return;
    AreaRecord& a = Areas[area];
    rating = ClampRating(rating);
    BaseAWn->DispRating(rating);

    const RuleOutcome outcome = RuleOutcomeOf(a, rating, Roll100());
    const char* msg = nullptr;
    uint32_t colour = LTBLUE;
    if (outcome == RuleOutcome::StateUp) {
        if (!AtMaxSocialState(a)) a.CurSS = static_cast<int16_t>(a.CurSS + 1);
        a.Unrest = 0;
        msg = TLMsg(SSPlusMsg);
        colour = GREEN;
    } else if (outcome == RuleOutcome::StateDown) {
        colour = RED;
        // -3 is the lowest state. There the failure changes nothing, but it can still set off a
        // rebellion below.
        if (a.CurSS > -3) {
            a.CurSS = static_cast<int16_t>(a.CurSS - 1);
            msg = TLMsg(SSMinusMsg);
        } else {
            msg = TLMsg(NoEffectMsg);
        }
        if (FailureSetsOffRebellion(emp, area)) return;  // it has shown what became of the area
    } else if (outcome == RuleOutcome::UnrestCalmed) {
        a.Unrest = 0;
        msg = TLMsg(UnrestRemovedMsg);
        colour = GREEN;
    } else {
        msg = TLMsg(NoEffectMsg);
    }
    BaseAWn->DispMsg(msg, colour, false);
    BaseAWn->UpdateAreaDisp();
    if (MapWn) MapWn->UpdateAreaBox(ModeUnrestSS, area);
}

TRuleCmd::TRuleCmd() : TOpCmd(CmdRule) {
    // Must precede StartOnBaseWindow, which may handle an area at once.
    OpCmd = this;
    if (MapWn && MapWn->BoxOverlay != ModeSocialState) MapWn->ShowEmpSS(ActiveEmp);
    StartOnBaseWindow(OwnedByActiveEmpire, Tx::N("to rule"));
}

void TRuleCmd::HandleAreaSelection(short area) {
    if (!IsEndeavourArea(area) || !SelectBaseArea(area)) return;
    const EmpireRecord* emp = ActiveEmpire();
    if (!emp) return;
    const AreaRecord& a = Areas[area];
    if (const char* refusal = CommonRefusal(*emp, a)) {
        Refuse(refusal);
        return;
    }
    // An area at its maximum may still be ruled while in unrest, to calm it.
    if (AtMaxSocialState(a) && !a.Unrest) {
        Refuse(TLMsg(AtMaximumMsg));
        return;
    }
    Cost = a.CourtCost;
    // Shown before the gold check, so a refusal for lack of gold appears beside the cost.
    if (BaseAWn) BaseAWn->DispCost(Cost);
    if (emp->Gold < Cost) {
        Refuse(TLMsg(InsufficientGoldMsg));
        return;
    }
    Rating = RuleRating(ActiveEmp, area, Cost);
    OfferExtraGold(Tx::N("Ruling"));
}

void TRuleCmd::HandleAreaRequester(short choice) {
    ResolveWithGold(choice, Administration, [this] { ResolveEndeavor(); });
}

// Rating already includes the extra gold, and ResolveWithGold clears BaseArea only after this
// returns.
void TRuleCmd::ResolveEndeavor() { ResolveRule(ActiveEmp, BaseArea, Rating); }
