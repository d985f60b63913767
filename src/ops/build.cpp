/** @file build.cpp Forts and armies: the command, its checks and rating, and the outcome roll. */
#include "ops/build.h"

#include "app/tlcolors.h"
#include "app/tlutils.h"
#include "ui/areawn.h"
#include "ui/mapwn.h"
#include "ui/platform/translate.h"

namespace {

// Builds forts and raises armies for the active empire. Selecting an area runs the refusals, fixes
// Cost and Rating and asks for extra gold; the answer goes through ResolveWithGold to
// ResolveBuild, which rolls and changes the area. BuildOutcomeOf turns a rating and a roll into an
// outcome without touching any state, so the chances shown to players come from the same rule.
constexpr int SSMinusMsg = 8, InUnrestMsg = 13, SuccessfulMsg = 14, FailedMsg = 15;

}  // namespace

short BuildRating(short emp, short area) {
    if (!IsEndeavourEmpire(emp) || !IsEndeavourArea(area)) return 0;
    const EmpireRecord& e = Empires[emp];
    const AreaRecord& a = Areas[area];
    int rating = e.Statures[Administration] + a.CurSS + a.PopVal - StrangerPenalty(e, a);
    // Halved before the clamp and rounded towards zero: a sum of 7 at route cost 2 gives 3.
    if (a.CourtCost == 2) rating /= 2;
    return ClampRating(rating);
}

BuildOutcome BuildOutcomeOf(short rating, int x) {
    rating = ClampRating(rating);
    int success = 0;
    if (rating < 0)
        rating = 0;
    else
        success = 8 * rating + 30;
    // The band between the two limits lowers the social state. Rating 4 gives limits 62 and 74:
    // rolls 1..62 build, 63..74 are StateDown and 75..100 just fail. Below rating 0 nothing is
    // built: 1..20 are StateDown and the rest fail.
    const int failure = success - 2 * rating + 20;
    if (x <= success) return BuildOutcome::Built;
    if (x > failure) return BuildOutcome::Failed;
    return BuildOutcome::StateDown;
}

void ResolveBuild(short emp, short area, short rating, short kind) {
    if (!BaseAWn) {
        FatalError("ResBuild");
        return;
    }
    if (!IsEndeavourArea(area)) return;
    AreaRecord& a = Areas[area];
    rating = ClampRating(rating);
    BaseAWn->DispRating(rating);

    const BuildOutcome outcome = BuildOutcomeOf(rating, Roll100());
    if (outcome == BuildOutcome::Built) {
        if (kind == CmdFort)
            a.Forts = static_cast<int16_t>(a.Forts + 1);
        else
            a.Armies = static_cast<int16_t>(a.Armies + 1);
        BaseAWn->UpdateAreaDisp();
        if (MapWn) MapWn->UpdateAreaBox(ModeForces, area);
        BaseAWn->DispMsg(TLMsg(SuccessfulMsg), GREEN, false);
    } else if (outcome == BuildOutcome::Failed) {
        BaseAWn->DispMsg(TLMsg(FailedMsg), LTBLUE, false);
    } else {
        // CurSS stops at -3, but the message and the rebellion check follow even when it was there
        // already.
        if (a.CurSS > -3) a.CurSS = static_cast<int16_t>(a.CurSS - 1);
        BaseAWn->DispMsg(TLMsg(SSMinusMsg), RED, false);
        if (MapWn) MapWn->UpdateAreaBox(ModeForces, area);
        BaseAWn->UpdateAreaDisp();
        FailureSetsOffRebellion(emp, area);
    }
}

TBuildCmds::TBuildCmds(short kind) : TOpCmd(kind), BuildKind(kind) {
    OpCmd = this;
    if (MapWn && MapWn->BoxOverlay != ModeForces) MapWn->ShowEmpFA(ActiveEmp);
    StartOnBaseWindow(OwnedByActiveEmpire, kind == CmdFort ? Tx::N("to build fort") : Tx::N("to raise army"));
}

void TBuildCmds::HandleAreaSelection(short area) {
    if (!IsEndeavourArea(area) || !SelectBaseArea(area)) return;
    const EmpireRecord* emp = ActiveEmpire();
    if (!emp) return;
    const AreaRecord& a = Areas[area];
    if (const char* refusal = CommonRefusal(*emp, a)) {
        Refuse(refusal);
        return;
    }
    // The limit has to be tested here, before any gold is asked for, since ResolveBuild adds
    // without one.
    if ((BuildKind == CmdFort ? a.Forts : a.Armies) >= MaxForces) {
        Refuse(TLMsg(AtMaximumMsg));
        return;
    }
    // Unrest bars raising an army but not building a fort.
    if (BuildKind == CmdArmy && a.Unrest) {
        Refuse(TLMsg(InUnrestMsg));
        return;
    }
    Cost = static_cast<short>(a.CourtCost + 1);
    // Shown before the gold is checked, so a refusal for lack of gold still leaves the price in
    // view.
    if (BaseAWn) BaseAWn->DispCost(Cost);
    if (emp->Gold < Cost) {
        Refuse(TLMsg(InsufficientGoldMsg));
        return;
    }
    Rating = BuildRating(ActiveEmp, area);
    OfferExtraGold(BuildKind == CmdFort ? Tx::N("Building Fort") : Tx::N("Raising Army"));
}

void TBuildCmds::HandleAreaRequester(short choice) {
    ResolveWithGold(choice, Administration, [this] { ResolveEndeavor(); });
}

void TBuildCmds::ResolveEndeavor() { ResolveBuild(ActiveEmp, BaseArea, Rating, BuildKind); }
