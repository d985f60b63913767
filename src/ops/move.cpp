/** @file move.cpp The move command: choosing base and target, plain moves, and conquests and raids up to the combat. */
#include "ops/move.h"

#include <algorithm>
#include <cstdio>

#include "app/hints.h"
#include "app/tlcolors.h"
#include "app/tlutils.h"
#include "events/hcards.h"
#include "events/stature.h"
#include "ops/build.h"
#include "ops/chances.h"
#include "ops/combat.h"
#include "state/route.h"
#include "ui/areawn.h"
#include "ui/mapwn.h"
#include "ui/platform/deferred.h"
#include "ui/platform/translate.h"
#include "ui/titlebar.h"

namespace {

// Carries out one move or raid command, from the choice of a base to the result. BaseSelection
// checks the base and sets Phase to 1; TargetSelection prices the route, works out the rating and
// offers the requester; HandleAreaRequester passes the answer to ResolveMove for an own target or
// to ResolveConq for a hostile one. Cost, Rating, Hostile and TargetArea are left by
// TargetSelection for the resolving step, so that order must hold. ReqOffered lets an answer
// through once for an accepted target, and Phase 2 shuts out input while a conquest or raid is
// being settled.
constexpr int ChooseTargetMsg = 16, FriendlyAreaMsg = 17, LowestSSMsg = 18, UnsuccessfulMsg = 19;
constexpr short ConquestSurcharge = 2;  // a conquest costs two more than the route

void CloseTargetWindow() {
    if (TargetAWn) DeferDelete(TargetAWn);
}

}  // namespace

// With administration 3, a route cost of 0 gives 8, cost 1 gives 3 + 4 = 7, and cost 2 gives (3 +
// 2) / 2 = 2, the half being dropped. Any other cost would also get 8, so callers must reject
// longer routes first.
short MoveEff(short routeCost, short administration) {
    int rating = 8;
    if (routeCost == 1)
        rating = administration + 4;
    else if (routeCost == 2)
        rating = (administration + 2) / 2;
    return ClampRating(rating);
}

TMoveCmd::TMoveCmd(short kind) : TOpCmd(kind), MoveKind(kind) {
    OpCmd = this;
    if (MapWn) {
        // One area showing something other than forces is enough to clear BoxOverlay, which makes
        // the test below redraw the whole map in forces mode.
        for (int a = 1; a <= NumAreas && a <= MaxAreas; ++a)
            if (Areas[a].BoxInfo != ModeForces) {
                MapWn->BoxOverlay = 0;
                break;
            }
        if (MapWn->BoxOverlay != ModeForces) MapWn->ShowMap(ModeForces, -1, false);
    }
    // The slot is remembered so that the destructor knows a highlight was set and redraws the
    // special operations to remove it.
    MilAdvSlot = GetHCIndex(ActiveEmp, HcMilAdvance);
    if (MilAdvSlot >= 0 && TitleBarWn) TitleBarWn->HilightSpecOp(ActiveEmp, MilAdvSlot, true);
    Phase = 0;
    StartOnBaseWindow(OwnedByActiveEmpire, Tx::N("base area"), Tx::N("Select"));
}

TMoveCmd::~TMoveCmd() {
    if (MilAdvSlot >= 0 && !GameEnding && TitleBarWn && ActiveEmp > 0) TitleBarWn->DispSpecOps(ActiveEmp);
}

// In Phase 2 neither branch runs, so clicks on the map are dropped.
void TMoveCmd::HandleAreaSelection(short area) {
    if (Phase == 0)
        BaseSelection(area);
    else if (Phase == 1)
        TargetSelection(area);
}

void TMoveCmd::BaseSelection(short area) {
    if (!IsEndeavourArea(area)) return;
    // A repeated click on the same base is ignored unless a target window is still open, as after
    // a finished move; then it closes that window and starts afresh from the base.
    if (area == BaseArea && !TargetAWn) return;
    ReqOffered = false;
    CloseTargetWindow();
    if (MapWn) MapWn->OpenBaseAWn(area);
    BaseArea = area;
    const EmpireRecord* emp = ActiveEmpire();
    if (!emp) return;
    const bool computer = emp->IsComputer != 0;
    if (computer && BaseAWn) BaseAWn->DispMsg(MoveKind == CmdRaid ? Tx::N("Raiding") : Tx::N("Moving"), LTBLUE, false);

    const AreaRecord& a = Areas[area];
    // This and the refusals below return before Phase is set to 1, so a refused base does not lead
    // on to choosing a target.
    if (const char* refusal = CommonRefusal(*emp, a)) {
        Refuse(refusal);
        return;
    }
    // Provisional: TargetSelection replaces it with the route cost.
    Cost = a.CourtCost;
    if (a.Armies == 0) {
        Refuse(Tx::N("No armies"));
        return;
    }
    // The base must be within reach of the court's purse, although the
    // move pays the route from base to target.
    if (emp->Gold < Cost) {
        Refuse(TLMsg(InsufficientGoldMsg));
        return;
    }
    if (!computer && BaseAWn) BaseAWn->DispMsg(TLMsg(ChooseTargetMsg), LTBLUE, true);
    Phase = 1;
}

void TMoveCmd::TargetSelection(short area) {
    // Choosing the current target again does nothing. ResolveMove and ResolveConq reset TargetArea
    // to 0, so the same area can be chosen for the next operation.
    if (!IsEndeavourArea(area) || area == BaseArea || area == TargetArea) return;
    TargetArea = area;
    // Cleared before the checks, so after a refusal an answer to an earlier requester has no
    // effect.
    ReqOffered = false;
    if (BaseAWn) BaseAWn->RemoveRequester();
    if (MapWn) MapWn->OpenTargetAWn(area);
    const EmpireRecord* emp = ActiveEmpire();
    if (!emp || !IsEndeavourArea(BaseArea)) return;
    const AreaRecord& t = Areas[area];
    const AreaRecord& b = Areas[BaseArea];

    if (MoveKind == CmdRaid) {
        if (t.Owner == ActiveEmp) {
            Refuse(TLMsg(FriendlyAreaMsg), TargetAWn);
            return;
        }
        // This limit stops raids; a conquest of such an area goes on.
        if (t.CurSS == -3) {
            Refuse(TLMsg(LowestSSMsg), TargetAWn);
            return;
        }
    }
    // Kept apart from Cost because the conquest and raid ratings below take the bare route,
    // without the surcharge.
    const short route = BaseTargetCost(BaseArea, area);
    Cost = route;
    if (route > MaxCourtCost) {
        Refuse(TLMsg(NoRouteMsg), TargetAWn);
        return;
    }
    Hostile = t.Owner == ActiveEmp ? 0 : 1;
    // With a route of 1, a conquest costs 1 + 2 = 3, while a raid or a plain move costs 1.
    if (Hostile && MoveKind == CmdMove) Cost = static_cast<short>(Cost + ConquestSurcharge);
    if (BaseAWn) BaseAWn->DispCost(Cost);
    if (Cost > emp->Gold) {
        Refuse(TLMsg(InsufficientGoldMsg), TargetAWn);
        return;
    }
    const bool computer = emp->IsComputer != 0;

    if (!Hostile) {
        if (t.Armies >= MaxForces) {
            Refuse(Tx::N("Target at max"), TargetAWn);
            return;
        }
        if (TargetAWn) TargetAWn->DispMsg(Tx::N("Moving armies"), GREEN, false);
        // CalcMoveEff reads Cost, which still equals the route here because an own target carries
        // no surcharge.
        CalcMoveEff();
        if (BaseAWn) BaseAWn->DispRating(Rating);
        // Limited by both ends: with 12 armies in the base and room for 5 in the target, 5 can
        // move.
        const short movable = static_cast<short>(std::min<int>(b.Armies, MaxForces - t.Armies));
        if (!BaseAWn) return;
        // Set for a computer empire as well, although it sees a message instead of a requester,
        // since its answer must pass the same check.
        ReqOffered = true;
        if (computer)
            BaseAWn->DispMsg(Tx::N("Moving armies"), LTBLUE, false);
        else
            BaseAWn->ExGoldReq(static_cast<int16_t>(-movable));  // the number of armies to move
        return;
    }

    const bool conquest = MoveKind == CmdMove;
    // Rating before any extra gold; ResolveConq adds the gold chosen and then lets the defence
    // act.
    Rating = conquest ? CalcConqEff(ActiveEmp, BaseArea, area, route) : CalcRaidEff(ActiveEmp, BaseArea, area, route);
    if (TargetAWn) TargetAWn->DispMsg(conquest ? Tx::N("Conquest Attempt") : Tx::N("Target of Raid"), GREEN, false);
    short defence = 0;
    // The owner's gold is shown when the area can be defended and belongs to an empire. An area
    // that cannot be defended shows a rating of 0.
    const bool defensible = AreaCanBeDefended(MoveKind, area, defence);
    if (defensible && IsEndeavourEmpire(t.Owner) && TargetAWn) TargetAWn->DispCost(Empires[t.Owner].Gold);
    if (!defensible) defence = 0;
    if (TargetAWn) TargetAWn->DispRating(defence);
    if (!BaseAWn) return;
    BaseAWn->DispRating(Rating);
    ReqOffered = true;
    if (computer)
        BaseAWn->DispMsg(Tx::N("Base Area"), LTBLUE, false);
    else {
        // The gold left after the cost is the most that can be added: 9 gold and a cost of 3 leave
        // 6. The check against emp->Gold above keeps this from going negative.
        BaseAWn->ExGoldReq(static_cast<int16_t>(emp->Gold - Cost));
        ShowReqChances(BaseAWn, [this](short gold) { return SuccessChance(gold); });
        OfferHint(Hint::Requester);
    }
}

void TMoveCmd::CalcMoveEff() {
    const EmpireRecord* emp = ActiveEmpire();
    Rating = MoveEff(Cost, emp ? emp->Statures[Administration] : 0);
}

// The same number means armies to move for an own target and extra gold for a hostile one; Hostile
// decides which.
void TMoveCmd::HandleAreaRequester(short choice) {
    if (Phase == 2) return;
    if (choice == ReqCancel) {
        CloseTargetWindow();
        EndByCancel();
        return;
    }
    // A target refused, or none yet: the answer changes nothing.
    if (choice < 0 || choice > MaxExtraGold || !ReqOffered) return;
    if (!IsEndeavourArea(BaseArea) || !IsEndeavourArea(TargetArea)) return;
    // Cleared before resolving, so a second answer cannot pay for or carry out the operation
    // twice.
    ReqOffered = false;
    if (BaseAWn) BaseAWn->RemoveRequester();
    if (Hostile) {
        ResolveConq(choice);
        if (GameEnding) return;  // the command ended with the program
    } else {
        ResolveMove(choice);
    }
    Phase = 0;
}

// Picking the base window cancels the whole command, except in Phase 2.
void TMoveCmd::HandleAWnSelection() {
    if (Phase == 2) return;
    CloseTargetWindow();
    EndByCancel();
}

// While a target is being chosen this gives up the target alone. In Phase 0 with a base known, it
// selects that base again, ready for another target.
void TMoveCmd::HandleTWnSelection() {
    if (Phase == 1)
        DropTarget();
    else if (Phase == 0 && BaseArea)
        BaseSelection(BaseArea);
}

void TMoveCmd::ResolveMove(short moved) {
    EmpireRecord* emp = ActiveEmpire();
    if (!emp) return;
    // Paid before the roll, so a failed move costs as much as a successful one. TargetSelection
    // has already made sure the gold covers it.
    emp->Gold = static_cast<int16_t>(emp->Gold - Cost);
    if (TitleBarWn) TitleBarWn->DispGold(ActiveEmp);
    AreaRecord& b = Areas[BaseArea];
    AreaRecord& t = Areas[TargetArea];
    // A rating of 7 succeeds on rolls up to 10 * 7 + 20 = 90, and a rating of 8 on every roll. On
    // failure the armies stay where they are.
    if (!MoveSucceeds(Rating, Roll100())) {
        if (BaseAWn) BaseAWn->DispMsg(TLMsg(UnsuccessfulMsg), LTBLUE, false);
    } else {
        // Never more than the base holds or the target can take.
        moved = static_cast<short>(std::clamp<int>(moved, 0, std::min<int>(b.Armies, MaxForces - t.Armies)));
        char text[24];
        // snprintf cuts a longer translation to fit the buffer. The translated text must keep
        // exactly one %d.
        std::snprintf(text, sizeof text, Tx::tr("Armies moved: %d").toLatin1().constData(), moved);
        t.Armies = static_cast<int16_t>(t.Armies + moved);
        b.Armies = static_cast<int16_t>(b.Armies - moved);
        if (BaseAWn) {
            BaseAWn->DispMsg(text, GREEN, false);
            BaseAWn->UpdateAreaDisp();
        }
        if (TargetAWn) TargetAWn->UpdateAreaDisp();
        if (MapWn) {
            MapWn->UpdateAreaBox(ModeForces, BaseArea);
            MapWn->UpdateAreaBox(ModeForces, TargetArea);
        }
    }
    // The move is over: its target window no longer speaks of it.
    if (TargetAWn) TargetAWn->RemoveMsg();
    TargetArea = 0;
    UseOperation(std::nullopt);  // a plain move trains no stature
}

void TMoveCmd::ResolveConq(short gold) {
    // Comes before Defend, so the defence is set against the rating with the extra gold in it.
    PayWithExtraGold(gold);
    if (BaseAWn) BaseAWn->DispRating(Rating);
    // Phase 2 holds through the combat as well as the defence: a court lost
    // in the conquest pauses and asks, and nothing may replace the command
    // meanwhile.
    Phase = 2;
    Defend(TargetArea, MoveKind, Rating, Defender);
    if (GameEnding) return;
    // Brought back into range after the defence, since ResolveCombat takes this value.
    Rating = ClampRating(Rating);
    if (BaseAWn) BaseAWn->DispRating(Rating);
    ResolveCombat(MoveKind, BaseArea, TargetArea, Rating);
    if (GameEnding) return;
    TargetArea = 0;
    // Copied before UseOperation, so the stature check concerns the defender of this fight
    // whatever that call does to the member.
    const short defender = Defender;
    UseOperation(Military);
    if (GameEnding) return;
    DefStatureChk(defender);
    Phase = 0;
}
