/** @file cpendev.cpp The computer's endeavours: the snapshot, the decision list, the extra gold, and driving the command. */
#include "cpu/cpendev.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "app/tlutils.h"
#include "events/rebel.h"
#include "ops/build.h"
#include "ops/dip.h"
#include "ops/move.h"
#include "ops/opcmd.h"
#include "ops/rule.h"
#include "ops/tax.h"
#include "ops/trade.h"
#include "ui/areawn.h"
#include "ui/mapwn.h"
#include "ui/platform/deferred.h"
#include "ui/platform/random.h"

namespace {

// Carries out one endeavour of the active computer empire per call of CPEndev. Each call takes a
// fresh TCPOps snapshot, walks the decision list to the first acceptable choice, and then feeds
// its areas and extra gold to a command object with pauses between the steps. A choice that
// changed nothing is noted in a list kept between calls, and Chosen passes over it from then on.
// That list has to be cleared with ResetCPEndevExclusions for each new turn, or old refusals would
// still bar choices.
constexpr int StepPause = 20;
// Returned in place of a command code, so it must differ from every code the decision list can
// return.
constexpr short NothingMore = 1;

// Choices that made no progress this turn (a refused move spends nothing,
// and the next snapshot would choose it again for ever).
using Choice = std::tuple<short, short, short>;  // command, base, target
// Kept outside TCPOps because the snapshot is built anew for each endeavour and would forget the
// refusals.
std::vector<Choice> excluded;

// Taxation works on no area: the base a rejected rule left is not part of it.
Choice ChoiceOf(short code, short base, short target) {
    return code == CmdTax ? Choice{code, 0, 0} : Choice{code, base, target};
}

bool IsArea(int area) { return Areas && area >= 1 && area <= NumAreas && area <= MaxAreas; }

// What a finished endeavour changes in any case: an operation, gold or
// the empire's taxation.
struct Progress {
    int16_t operations, gold;
    uint8_t taxed;
    // Copies the values, so the state from before the command can be compared after the record has
    // changed.
    static Progress Of(const EmpireRecord& e) { return {e.Operations, e.Gold, e.Taxed}; }
    bool operator==(const Progress& o) const {
        return operations == o.operations && gold == o.gold && taxed == o.taxed;
    }
};

// Pauses between the steps of a command; true when the game is ending.
bool Pause() { return cpDelay(StepPause); }

}  // namespace

void ResetCPEndevExclusions() { excluded.clear(); }

// ---- the snapshot ----

TCPOps::TCPOps()
    : EmpRec(&Empires[ActiveEmp]),
      CourtArea(EmpRec->CourtArea),
      Gold(EmpRec->Gold),
      Rich(EmpRec->Gold >= EmpRec->Operations + 15),
      Religion(EmpRec->Religion),
      Language(EmpRec->Language),
      MilStat(EmpRec->Statures[Military]),
      AdmStat(EmpRec->Statures[Administration]),
      DipStat(EmpRec->Statures[Diplomatic]) {
    // The own areas in a walk of two halves, each ascending or descending.
    const int n = std::clamp<int>(NumAreas, 0, MaxAreas);
    // With 9 areas the halves are 1 to 4 and 5 to 9. Half and direction are random, so searches
    // that follow OwnAreas do not always favour the same areas.
    const int half = n / 2;
    const bool upperFirst = RandomN(2) == 1;
    const bool firstDown = RandomN(2) == 1;
    const bool secondDown = RandomN(2) == 1;
    auto walk = [&](int lo, int hi, bool down) {
        for (int k = 0; k <= hi - lo; ++k) {
            const short a = static_cast<short>(down ? hi - k : lo + k);
            const AreaRecord& r = Areas[a];
            // An area above MaxCourtCost is left out of everything below: the list, the army
            // counts and the taxable sum.
            if (r.Owner != ActiveEmp || r.CourtCost > MaxCourtCost) continue;
            // Incremented before use, so the list runs from 1 to NumOwn.
            OwnAreas[++NumOwn] = a;
            // Armies beyond PopVal also count as excess, with a negative PopVal taken as 0: 3
            // armies on a PopVal of -1 add 3, not 4.
            TotalArmies = static_cast<short>(TotalArmies + r.Armies);
            if (r.PopVal < r.Armies)
                ExcessArmies = static_cast<short>(ExcessArmies + (r.PopVal <= 0 ? r.Armies : r.Armies - r.PopVal));
            MaxArmies = std::max<short>(MaxArmies, short{r.Armies});  // a copy: the record is packed
            // Only areas without unrest, with a positive social state and a rebellion value below
            // 2 count towards the taxable sum.
            if (!r.Unrest && r.CurSS > 0 && CalcRebVal(a, r.CurSS) < 2)
                TaxableSS = static_cast<short>(TaxableSS + r.CurSS);
        }
    };
    if (upperFirst) {
        walk(half + 1, n, firstDown);
        walk(1, half, secondDown);
    } else {
        walk(1, half, firstDown);
        walk(half + 1, n, secondDown);
    }
    // Sets one gold aside for each excess army; the result can be negative.
    SpareGold = static_cast<short>(Gold - ExcessArmies);
    // One army more than the areas owned, at least 4, with slower growth past 8: 2 areas give 4, 7
    // give 8, and 16 give 16 / 8 + 7 = 9.
    TargetArmies = static_cast<short>(NumOwn + 1);
    if (TargetArmies < 4)
        TargetArmies = 4;
    else if (TargetArmies > 8)
        TargetArmies = static_cast<short>(NumOwn / 8 + 7);
}

// Gives a loop over all areas its start and step, upwards or downwards at random.
void TCPOps::CalcScan(short& start, short& step) {
    if (RandomN(2) == 0) {
        start = 1;
        step = 1;
    } else {
        start = NumAreas;
        step = -1;
    }
}

void TCPOps::SetCPGold(bool eager, short rating, short cost) {
    const int left = Gold - cost;
    auto r2 = [] { return RandomN(2); };
    auto r3 = [] { return RandomN(3); };
    int extra = 0;
    if (rating >= 8) {
        extra = 0;
    } else if (rating >= 6) {
        if (left >= 18)
            extra = eager ? 8 - rating : r2();
        else if (left >= 13)
            extra = r2();
    } else if (rating >= 3) {
        if (left >= 18)
            extra = 3;
        else if (left >= 12)
            extra = r3();
        else if (left >= 10)
            extra = r2();
    } else if (rating == 2) {
        if (left >= 18)
            extra = 3;
        else if (left >= 12)
            extra = r3() + 1;
        else if (left >= 10)
            extra = r2() + 1;
    } else {
        if (left >= 18)
            extra = 3;
        else if (left >= 12)
            extra = r3() + 1;
        else if (left >= 10)
            extra = r2() + 1;
        else if (left >= 8)
            extra = 1;
    }
    if (extra + rating < 0) extra = -rating;  // enough to lift the rating to 0
    while (extra > left && extra > 0) --extra;
    if (extra + rating < 0) extra = 0;
    if (ReserveGold > 0 && extra > left - ReserveGold && extra + rating > 0)
        extra = std::max({left - ReserveGold, -rating, 0});
    ExtraGold = static_cast<short>(extra);
}

bool TCPOps::LandLocked(short area) const {
    // A seafaring area is never landlocked, whatever its neighbours, and an invalid number counts
    // as not landlocked.
    if (!IsArea(area) || Areas[area].SeaFaring) return false;
    bool all = true;
    ForRange(area, 1, [&](short t) {
        if (!IsArea(t) || Areas[t].Owner != ActiveEmp) all = false;
        return all;
    });
    return all;
}

short TCPOps::CalcBuildEff(short area) const {
    const AreaRecord& a = Areas[area];
    int e = AdmStat + a.CurSS + a.PopVal - ReligDiff(a.Religion, Religion) - LangDiff(a.Language, Language);
    if (EmpRec->Excommunicated) e -= 2;
    // Halved after the other penalties, rounding towards zero. Administration 5, social state 2
    // and PopVal 3 with one step of religion give 9; excommunication makes it 7 and a court cost
    // of 2 makes it 3.
    if (a.CourtCost == 2) e /= 2;
    return static_cast<short>(e);
}

// Looks within range 1 for an own area with fewer than 3 armies that is not landlocked, taking the
// highest social state and the first of equals. Returns 0 when there is none.
short TCPOps::FindAreaToMove(short area) const {
    short best = 0;
    int bestSS = -99;
    ForRange(area, 1, [&](short t) {
        if (IsArea(t) && Areas[t].Owner == ActiveEmp && Areas[t].Armies < 3 && !LandLocked(t) &&
            Areas[t].CurSS > bestSS) {
            best = t;
            bestSS = Areas[t].CurSS;
        }
        return true;
    });
    return best;
}

bool TCPOps::IsOwn(short area) const { return IsArea(area) && Areas[area].Owner == ActiveEmp; }
bool TCPOps::HasTie(const AreaRecord& a) const { return (a.Ties & (1u << ActiveEmp)) != 0; }
bool TCPOps::HasClaim(const AreaRecord& a) const { return (a.Claims & (1u << ActiveEmp)) != 0; }
bool TCPOps::MongolArea(const AreaRecord& a) const {
    // The range is checked before the table is indexed, so an area without a minor owner gives
    // false.
    return a.MinorOwner >= 1 && a.MinorOwner <= MaxMinors && MinorPower[a.MinorOwner].Type == 4;
}

// Records a diplomatic choice made from the court at a basic cost of 1 gold. Always true, but the
// choice still has to pass Chosen.
bool TCPOps::ChooseDip(short area, short e) {
    BaseArea = CourtArea;
    TargetArea = area;
    OpCode = CmdDip;
    SetCPGold(true, e, 1);
    return true;
}

bool TCPOps::Chosen(bool found) const {
    return found &&
           std::find(excluded.begin(), excluded.end(), ChoiceOf(OpCode, BaseArea, TargetArea)) == excluded.end();
}

// ---- the decision list ----

short TCPOps::CPOperations() {
    const EmpireRecord& e = *EmpRec;
    auto roll = [] { return RandomN(100); };
    if (const CpuStyle style = GetCpuStyle(ActiveEmp); !(style == CpuStyle{})) return StyledOperations(style);
    if (e.CourtArea == 0 || e.Operations <= 0) return e.Taxed ? NothingMore : short(CmdTax);
    LatePhase = false;
    if (Chosen(cpDipForClaim())) return CmdDip;
    if (Chosen(cpRule(-1, true, false, false))) return CmdRule;
    if (!e.Taxed) {
        const int n = std::clamp(2 * (NumOwn - 1), 4, 15);
        if (TaxableSS < n && e.Operations > 1 && Chosen(cpRule(1, false, true, true))) return CmdRule;
        // Taxation comes before any other endeavour; a refusal of it ends the
        // turn. The base of a rule rejected above stays for the base window.
        OpCode = CmdTax;
        return Chosen(true) ? short(CmdTax) : NothingMore;
    }
    const int g = MilStat == 9 || AdmStat == 9 ? 6 : 8;
    if (Gold <= g && Chosen(cpTrade())) return OpCode;
    if (MilStat == 9 && e.Operations > 1) {
        if (Chosen(cpAttack(6, 0, 0, 0))) return CmdMove;
        if (Chosen(cpAttack(6, 1, 1, 1))) return CmdMove;
    }
    if (Chosen(cpDip(3, true, 2, 2))) return CmdDip;
    if (roll() < 50 && Chosen(cpDip(1, true, 2, 2))) return CmdDip;
    if (Gold < 20 && (MilStat < 9 || roll() < 40) && Chosen(cpRule(5, false, true, false))) return CmdRule;
    if (roll() < Round + 55 && Chosen(cpFort(3, true))) return CmdFort;
    if (roll() < 60 && Chosen(cpDip(4, false, 0, 0))) return CmdDip;
    if (Chosen(cpMove(2))) return CmdMove;
    const bool wantArmies = SpareGold > 8 && TotalArmies < TargetArmies;
    if (wantArmies && Chosen(cpArmy(4, true))) return CmdArmy;
    if (Chosen(cpAttack(4, 1, 1, 0))) return CmdMove;
    if (Chosen(cpAttack(1, 0, 0, 0))) return CmdMove;
    if (Chosen(cpAttack(1, 0, 0, 1))) return CmdMove;
    if (Chosen(cpDip(4, false, 1, 1))) return CmdDip;
    if (Chosen(cpAttack(1, 1, 1, 0))) return CmdMove;
    if (Chosen(cpAttack(2, 1, 1, 1))) return CmdMove;
    if (Chosen(cpMoveFromNegSS(2, -2))) return CmdMove;
    if (roll() < 35 && Chosen(cpRaid())) return CmdRaid;
    if (Gold < 18 && Chosen(cpRule(4, false, true, false))) return CmdRule;
    if (wantArmies && Chosen(cpArmy(2, false))) return CmdArmy;
    if (Chosen(cpAttack(3, 2, 2, 1))) return CmdMove;
    if (Chosen(cpAttack(1, 2, 2, 1))) return CmdMove;
    if (Chosen(cpAttack(0, 1, 1, 1))) return CmdMove;
    if (roll() < 50 && Gold < 18 && Chosen(cpRule(1, false, false, false))) return CmdRule;
    if (roll() < Round + 60 && Chosen(cpFort(4, false))) return CmdFort;
    LatePhase = true;
    if (Gold > 13 && Chosen(cpAttack(2, 2, 2, 1))) return CmdMove;
    if (Chosen(cpMove(1))) return CmdMove;
    if (wantArmies) {
        if (Chosen(cpArmy(1, true))) return CmdArmy;
        if (Chosen(cpArmy(1, false))) return CmdArmy;
    }
    if (Chosen(cpFort(4, false))) return CmdFort;
    if (Chosen(cpRule(0, false, false, false))) return CmdRule;
    return NothingMore;
}

// ---- driving the command ----

bool CPEndev() {
    if (!Empires || ActiveEmp < 1 || ActiveEmp > MaxEmpires) return false;
    TCPOps ops;
    const short code = ops.CPOperations();
    // A chooser may leave the base of a candidate it rejected in the end: the
    // window opens on it all the same, also when nothing more is done.
    if (ops.BaseArea && MapWn) MapWn->OpenBaseAWn(ops.BaseArea);
    if (code == NothingMore) return false;
    EmpireRecord& emp = Empires[ActiveEmp];
    const Progress before = Progress::Of(emp);

    // The command may end itself (taxation always does) or be ended by the
    // program closing: every call checks that one is still current.
    auto answer = [&](auto call) {
        if (!GameEnding && OpCmd) call(OpCmd);
    };
    switch (code) {
        case CmdTax:
            new TTaxCmd();
            break;
        case CmdRule:
        case CmdFort:
        case CmdArmy:
        case CmdTrade:
            if (code == CmdRule)
                new TRuleCmd();
            else if (code == CmdTrade)
                new TTradeCmd();
            else
                new TBuildCmds(code);
            if (Pause()) break;
            answer([&](TOpCmd* cmd) { cmd->HandleAreaRequester(ops.ExtraGold); });
            Pause();
            break;
        case CmdRaid:
        case CmdMove:
        case CmdDip:
            if (code == CmdDip)
                new TDipCmd();
            else
                new TMoveCmd(code);
            if (Pause()) break;
            answer([&](TOpCmd* cmd) { cmd->HandleAreaSelection(ops.TargetArea); });
            if (Pause()) break;
            answer([&](TOpCmd* cmd) { cmd->HandleAreaRequester(ops.ExtraGold); });
            if (Pause()) break;
            if (TargetAWn) DeferDelete(TargetAWn);
            break;
        default:
            break;
    }
    if (OpCmd) DeleteOpCmd(OpCmd);
    if (GameEnding) return true;
    // A choice the command refused would be made again: leave it out for
    // the rest of the turn.
    if (Progress::Of(emp) == before) excluded.push_back(ChoiceOf(code, ops.BaseArea, ops.TargetArea));
    return true;
}
