/** @file cpendev_choose.cpp The computer's choosers: which area to rule, fortify, arm, attack, raid, trade with or win
 * by diplomacy, and where to move armies. */
#include <algorithm>

#include "cpu/cpendev.h"
#include "ops/combat.h"
#include "ops/dip.h"
#include "ops/opcmd.h"
#include "ops/trade.h"
#include "ui/platform/random.h"

namespace {

// Area numbers start at 1, which leaves 0 free to mean that no area was found. The test also fails
// while Areas is null.
bool IsArea(int area) { return Areas && area >= 1 && area <= NumAreas && area <= MaxAreas; }
bool IsEmpire(int emp) { return Empires && emp >= 1 && emp <= NumPlayers && emp <= MaxEmpires; }
// Bit emp of the mask stands for empire emp. A number outside 0 to 15 answers false instead of
// reaching the shift.
bool InMask(uint16_t mask, int emp) { return emp >= 0 && emp < 16 && (mask & (1u << emp)) != 0; }

// Gives 0 where no valid minor owns the area, so callers can subtract the result without a check
// of their own.
short MinorMilitary(const AreaRecord& a) {
    return a.MinorOwner >= 1 && a.MinorOwner <= MaxMinors ? MinorPower[a.MinorOwner].Statures[Military] : 0;
}

}  // namespace

// ---- rule, fort, army ----

bool TCPOps::cpRule(short minRating, bool unrestOnly, bool notNearMax, bool lowSSOnly) {
    // Clearing BaseArea matters: it doubles as the "nothing found" mark that the final return
    // tests.
    BaseArea = 0;
    int bestScore = -10, bestRating = -10;
    for (int i = 1; i <= NumOwn; ++i) {
        const short area = OwnAreas[i];
        const AreaRecord& a = Areas[area];
        if (!a.Unrest && unrestOnly) continue;
        // A quiet area is finished at 3, or once it stands two above its NormSS. An area in unrest
        // is exempt from this cap.
        if (!a.Unrest && (a.CurSS == 3 || a.CurSS >= a.NormSS + 2)) continue;
        if (notNearMax && a.CurSS >= a.NormSS + 1) continue;
        if (lowSSOnly && a.CurSS != 0 && a.CurSS != 1) continue;
        if (a.Unrest && a.CurSS < -1 && !HasTie(a)) continue;
        // A negative CurSS counts as 1, so at AdmStat 7 an area at -2 starts from a rating of 6,
        // the same as one at 1.
        const int s = a.CurSS >= 0 ? a.CurSS : 1;
        int r = AdmStat - s - ReligDiff(a.Religion, Religion) - LangDiff(a.Language, Language);
        if (EmpRec->Excommunicated) r -= 2;
        if (a.CourtCost == 2) r /= 2;
        // The rating r decides whether the area is allowed, the score only ranks it. With r 6,
        // unrest and a CourtCost of 1 the score is 6 + 3 - 1 = 8, before the deduction for
        // standing above NormSS.
        int score = r + (a.Unrest ? 3 : 0) - a.CourtCost;
        if (a.CurSS - a.NormSS > 0) score -= a.CurSS - a.NormSS;
        // An area with CourtCost 0 may be ruled with no gold at all; costs of 1 and 2 ask for 5
        // and 6.
        const int needed = a.CourtCost == 0 ? 0 : a.CourtCost + 4;
        if (r >= minRating && score > bestScore && Gold >= needed) {
            BaseArea = area;
            OpCode = CmdRule;
            bestScore = score;
            bestRating = r;
            // Called again at each new best, so the last call belongs to the area left in
            // BaseArea.
            SetCPGold(false, static_cast<short>(r), a.CourtCost);
        }
    }
    // A refusal here leaves BaseArea and OpCode as the loop set them, so callers must go by the
    // result and not by the fields.
    if (ExtraGold + bestRating < 0) return false;
    return BaseArea != 0;
}

bool TCPOps::cpFort(short minEff, bool unfortifiedOnly) {
    if (Gold <= 5) return false;
    int bestScore = -99;
    short choice = 0, choiceEff = 0;
    for (int i = 1; i <= NumOwn; ++i) {
        const short area = OwnAreas[i];
        const AreaRecord& a = Areas[area];
        if (a.Unrest || a.Forts >= 3 || Gold < a.CourtCost + 5) continue;
        if (a.Forts > 0 && unfortifiedOnly) continue;
        // A third fort needs CurSS 3 and a second one at least 0, and neither is built in a
        // landlocked area, which therefore stops at one fort.
        if (a.Forts == 2 && (a.CurSS < 3 || LandLocked(area))) continue;
        if (a.Forts == 1 && (a.CurSS < 0 || LandLocked(area))) continue;
        const short e = CalcBuildEff(area);
        if (e < minEff) continue;
        // Halving makes neighbouring ratings tie: 6 and 7 both score 3 and are then settled by the
        // random draw. The full rating is kept in choiceEff for the gold.
        const int score = e / 2;
        // The draw is repeated for each later equal, which favours late areas: of three equals the
        // last is taken about half the time, the first two about a quarter each.
        if (score > bestScore || (score == bestScore && RandomN(100) < 50)) {
            bestScore = score;
            choice = area;
            choiceEff = e;
        }
    }
    if (!choice) return false;
    BaseArea = choice;
    OpCode = CmdFort;
    SetCPGold(false, choiceEff, static_cast<short>(Areas[choice].CourtCost + 1));
    return true;
}

bool TCPOps::cpArmy(short minEff, bool strict) {
    if (Gold < 7) return false;
    int bestScore = -99;
    short choice = 0;
    for (int i = 1; i <= NumOwn; ++i) {
        const short area = OwnAreas[i];
        const AreaRecord& a = Areas[area];
        // This first pass only adds to stacks that already exist; areas without armies wait for
        // the second pass.
        if (a.Unrest || a.Armies >= 3 || a.CurSS < 0 || a.Armies == 0) continue;
        const bool locked = LandLocked(area);
        if (locked && TotalArmies > 3) continue;
        if (strict && locked) continue;
        // In strict mode an area holds no more armies than its PopVal: at PopVal 2 a second army
        // is allowed and a third is not.
        if (strict && a.Armies >= a.PopVal) continue;
        if (a.Armies == 2 && a.PopVal < 1 && !Rich) continue;
        const short e = CalcBuildEff(area);
        if (e < minEff) continue;
        // For example, a rating of 6 in an unfortified coastal area of PopVal 2 scores 3 + 1 + 1 =
        // 5; the same area landlocked scores 3.
        int score = e / 2 - (locked ? 2 : 0) + (a.PopVal > 1 ? 1 : 0) + (a.Forts == 0 ? 1 : 0);
        if (score > bestScore || (score == bestScore && RandomN(100) < 50)) {
            bestScore = score;
            choice = area;
        }
    }
    auto choose = [&](short area) {
        BaseArea = area;
        OpCode = CmdArmy;
        SetCPGold(false, CalcBuildEff(area), static_cast<short>(Areas[area].CourtCost + 1));
        return true;
    };
    if (choice) return choose(choice);
    if (TotalArmies > 6) return false;
    // Reached only when no existing stack qualified and TotalArmies is at most 6. Nothing is
    // scored here: the first area in OwnAreas order that passes is taken.
    for (int i = 1; i <= NumOwn; ++i) {
        const short area = OwnAreas[i];
        const AreaRecord& a = Areas[area];
        if (a.Unrest || a.Armies >= 3 || a.CurSS < 0) continue;
        const bool locked = LandLocked(area);
        if (locked && TotalArmies > 3) continue;
        if (strict && locked) continue;
        if (strict && a.Armies >= a.PopVal) continue;
        if (a.Armies == 2 && a.PopVal < 2 && !Rich) continue;
        if (CalcBuildEff(area) < minEff) continue;
        return choose(area);
    }
    return false;
}

// ---- conquest and raid ----

bool TCPOps::cpAttack(short minScore, short maxRelig, short maxLang, short range) {
    if (Gold < 8) return false;
    // Starting from MinConquestGain means a candidate must beat that gain, not merely equal it,
    // when ByGain is set.
    int bestGain = MinConquestGain, bestScore = 0;
    short bestBase = 0, bestTarget = 0, bestRoute = 0;
    // The largest stacks are tried first. Without ByGain the first acceptable target ends the
    // search, so this order decides the result; with ByGain it only settles equal gains, in favour
    // of the larger stack.
    for (int k = MaxArmies; k >= 1; --k) {
        for (int i = 1; i <= NumOwn; ++i) {
            const short d = OwnAreas[i];
            const AreaRecord& da = Areas[d];
            if (da.Armies != k || !(da.Forts > 0 || da.CurSS < 0)) continue;
            bool found = false;
            // The callback returns true to go on to the next area and false to end the walk, so
            // every rejected target returns true.
            ForRange(d, range, [&](short t) {
                if (!IsArea(t) || IsOwn(t)) return true;
                const AreaRecord& ta = Areas[t];
                const short r = BaseTargetCost(d, t);
                // A Heretical target counts as -1 and so passes even a maxRelig of 0.
                const int c = ta.Religion == Heretical ? -1 : ConqReligDiff(Religion, ta.Religion);
                const int l = LangDiff(ta.Language, Language);
                if (r > range || c > maxRelig || l > maxLang) return true;
                int s = CalcConqEff(ActiveEmp, d, t, r);
                const int defenders = ta.Forts + ta.Armies;
                // Defended targets are marked down for the defence their owner may add. A minor's
                // military counts in full, an empire's less one, and an empire's only if it has
                // more than 4 gold, CourtCost is at most 2 and LatePhase is off. The late part of
                // the list therefore rates attacks on empires higher.
                if (defenders > 0) {
                    if (ta.MinorOwner != 0)
                        s -= MinorMilitary(ta);
                    else if (IsEmpire(ta.Owner) && Empires[ta.Owner].Gold > 4 && !LatePhase && ta.CourtCost <= 2)
                        s -= Empires[ta.Owner].Statures[Military] - 1;
                } else {
                    s += 2;
                }
                // A lone army loses 3 for each fort or army it faces, so two defenders cost it 6.
                // A larger stack adds its own size instead, whatever the defence.
                if (da.Armies == 1)
                    s -= 3 * defenders;
                else
                    s += da.Armies;
                // A base without forts got this far only with a negative CurSS, so the test holds
                // at -1 alone and takes off 2.
                if (da.Forts == 0 && da.CurSS >= -1) s -= da.CurSS + 3;
                if (IsEmpire(ta.Owner)) {
                    const int o = ta.Owner;
                    if (InMask(EmpRec->EnemyMask, o)) {
                        s += 3;
                    } else if (InMask(EmpRec->FriendMask, o)) {
                        // About three times in four a friend is ruled out by the -99; otherwise
                        // the attack is weighed at 3 less. The draw is made anew for each pair of
                        // base and target.
                        if (RandomN(100) < 75)
                            s = -99;
                        else
                            s -= 3;
                    } else {
                        const int rating = EmpRec->EnemyRating[o];
                        // An EnemyRating of 2 or more costs 2, 0 or 1 costs 1, and a negative one
                        // adds 1.
                        s += rating > 1 ? -2 : rating >= 0 ? -1 : 1;
                    }
                }
                if (s < minScore) return true;
                if (ByGain) {  // Hard: every candidate weighed, the best taken
                    const int gain = ConquestGain(d, t, r);
                    if (gain > bestGain) bestGain = gain, bestBase = d, bestTarget = t, bestScore = s, bestRoute = r;
                    return true;
                }
                BaseArea = d;
                TargetArea = t;
                OpCode = CmdMove;
                // The 2 on top of the route cost is the same surcharge that Unaffordable and
                // ConquestGain count for a hostile move.
                SetCPGold(true, static_cast<short>(s), static_cast<short>(r + 2));
                found = true;
                return false;
            });
            if (found) return true;
        }
    }
    // Only the ByGain search gets here with a base set, since the other one returns from inside
    // the loops.
    if (!bestBase) return false;
    BaseArea = bestBase;
    TargetArea = bestTarget;
    OpCode = CmdMove;
    SetCPGold(true, static_cast<short>(bestScore), static_cast<short>(bestRoute + 2));
    return true;
}

bool TCPOps::cpRaid() {
    // cpAttack asks for at least 8 gold, so at any given gold only one of the two can succeed.
    if (Gold >= 8) return false;
    for (int k = MaxArmies; k >= 1; --k) {
        for (int i = 1; i <= NumOwn; ++i) {
            const short d = OwnAreas[i];
            if (Areas[d].Armies != k) continue;
            bool found = false;
            ForRange(d, 1, [&](short t) {
                if (!IsArea(t) || IsOwn(t)) return true;
                const AreaRecord& ta = Areas[t];
                if (ta.CurSS == -3) return true;
                const short r = BaseTargetCost(d, t);
                // Only strangers are raided.
                if (ReligDiff(ta.Religion, Religion) != 2 && LangDiff(ta.Language, Language) != 2) return true;
                int s = CalcRaidEff(ActiveEmp, d, t, r);
                if (ta.MinorOwner != 0)
                    s -= MinorMilitary(ta);
                else if (IsEmpire(ta.Owner) && Empires[ta.Owner].Gold > 5)
                    s -= Empires[ta.Owner].Statures[Military] - 1;
                if (IsEmpire(ta.Owner)) {
                    const int o = ta.Owner;
                    if (InMask(EmpRec->EnemyMask, o)) {
                        s += 2;
                    } else if (InMask(EmpRec->FriendMask, o)) {
                        // Unlike in cpAttack no draw is made: -99 cannot reach the 3 required
                        // below, so friends are not raided.
                        s = -99;
                    } else {
                        const int rating = EmpRec->EnemyRating[o];
                        s += rating > 1 ? -2 : rating >= 0 ? -1 : rating < -1 ? 1 : 0;
                    }
                }
                if (s < 3) return true;
                BaseArea = d;
                TargetArea = t;
                OpCode = CmdRaid;
                ExtraGold = 0;
                found = true;
                return false;
            });
            if (found) return true;
        }
    }
    return false;
}

// ---- diplomacy and trade ----

bool TCPOps::cpDipForClaim() {
    if (CourtArea == 0 || Gold < 6 || EmpRec->Operations <= 1) return false;
    short start = 0, step = 0;
    // CalcScan sets where the scan starts and which way it runs. The step must not be 0, or the
    // loop would stay on one area. The first area that passes is taken, so the starting point
    // affects the choice.
    CalcScan(start, step);
    for (short a = start; a >= 1 && a <= NumAreas; a = static_cast<short>(a + step)) {
        const AreaRecord& r = Areas[a];
        // Diplomacy refuses the empire's own court ("Court Area").
        if (r.Owner != ActiveEmp || r.Claims != 0 || r.Ties != 0 || r.Court) continue;
        if (ReligDiff(r.Religion, Religion) > 1 || r.CourtCost > 2) continue;
        const short e = CalcDipEff(ActiveEmp, CourtArea, a);
        if (e < 3) continue;
        return ChooseDip(a, e);
    }
    return false;
}

bool TCPOps::cpDip(short minEff, bool ownOnly, short maxRelig, short maxLang) {
    if (CourtArea == 0 || Gold < 6) return false;
    int bestGain = 0;
    short best = 0, bestEff = 0;
    short start = 0, step = 0;
    CalcScan(start, step);
    for (short a = start; a >= 1 && a <= NumAreas; a = static_cast<short>(a + step)) {
        const AreaRecord& r = Areas[a];
        const bool own = r.Owner == ActiveEmp;
        if (!own && ownOnly) continue;
        if (own && HasTie(r)) continue;
        if (ReligDiff(r.Religion, Religion) > maxRelig || LangDiff(r.Language, Language) > maxLang) continue;
        // Own areas are limited by their CourtCost, others by the route from the court and by
        // having fewer than two armies.
        if (own ? r.CourtCost > 2 : (BaseTargetCost(CourtArea, a) > 1 || r.Armies >= 2)) continue;
        if (MongolArea(r) || r.Court) continue;
        const short e = CalcDipEff(ActiveEmp, CourtArea, a);
        if (e < minEff) continue;
        // Own areas with a tie were dropped above, so this concerns foreign ones: a further try
        // there needs a rating of 8.
        if (HasTie(r) && e < 8) continue;
        if (!ByGain) return ChooseDip(a, e);
        // Since bestGain starts at 0, an area with no positive expected gain is left alone even if
        // it is the only one.
        if (const int gain = DipGain(a, e); gain > bestGain) bestGain = gain, best = a, bestEff = e;
    }
    return best ? ChooseDip(best, bestEff) : false;
}

void TCPOps::MakeTradeList() {
    TradeCount = 0;
    for (short a = 1; a <= NumAreas && a <= MaxAreas && TradeCount < CPTradeListSize; ++a) {
        const AreaRecord& r = Areas[a];
        if (TradeFlag[a] || r.Owner == ActiveEmp || !HasTie(r) || MongolArea(r)) continue;
        TradeList[TradeCount++] = a;
    }
    // Set even when the list stays empty, so cpTrade does not build it again while the flag
    // stands.
    TradeListMade = true;
}

bool TCPOps::cpDipForTrade(short minEff) {
    if (CourtArea == 0 || Gold < 5) return false;
    short start = 0, step = 0;
    CalcScan(start, step);
    for (short a = start; a >= 1 && a <= NumAreas; a = static_cast<short>(a + step)) {
        const AreaRecord& r = Areas[a];
        if (r.Owner == ActiveEmp || HasTie(r) || MongolArea(r) || r.Court) continue;
        bool near = false;
        // Uses the same reach of 2 that cpTrade demands, so a tie won here can serve as a trade
        // partner from the own area that passed.
        for (int i = 1; i <= NumOwn && !near; ++i) near = BaseTargetCost(OwnAreas[i], a) <= 2;
        if (!near) continue;
        const short e = CalcDipEff(ActiveEmp, CourtArea, a);
        if (e < minEff) continue;
        return ChooseDip(a, e);
    }
    return false;
}

bool TCPOps::cpTrade() {
    if (!TradeListMade) MakeTradeList();
    // Without partners the step turns to winning one, so a true result does not always mean a
    // trade.
    if (TradeCount == 0) return cpDipForTrade(3);
    int best = -999;
    const int needed = Gold >= 5 ? 3 : 2;
    for (int i = 1; i <= NumOwn; ++i) {
        const short b = OwnAreas[i];
        for (int k = 0; k < TradeCount; ++k) {
            const short p = TradeList[k];
            const short r = BaseTargetCost(b, p);
            if (r > 2) continue;
            const short e = CalcTradeEff(ActiveEmp, b, p, r);
            if (e >= best) {  // the later of equals wins
                best = e;
                BaseArea = TargetArea = p;
            }
        }
    }
    if (best < needed) return false;
    OpCode = CmdTrade;
    ExtraGold = 0;
    return true;
}

// ---- moves ----

bool TCPOps::cpMove(short minArmies) {
    for (int i = 1; i <= NumOwn; ++i) {
        const short a = OwnAreas[i];
        if (Areas[a].Armies < minArmies || !LandLocked(a)) continue;
        const short t = FindAreaToMove(a);
        if (t == 0) continue;
        BaseArea = a;
        TargetArea = t;
        OpCode = CmdMove;
        // An area holds at most 3 armies: with 2 at the target and 3 here, only 1 moves.
        const short n = static_cast<short>(std::min<int>(3 - Areas[t].Armies, Areas[a].Armies));
        ExtraGold = n;
        if (n == 0) continue;
        // A move smaller than minArmies is still accepted about one time in four; otherwise the
        // search goes on to the next area.
        if (n >= minArmies || RandomN(100) >= 75) return true;
    }
    return false;
}

bool TCPOps::cpMoveFromNegSS(short minArmies, short maxSS) {
    for (int i = 1; i <= NumOwn; ++i) {
        const short a = OwnAreas[i];
        const AreaRecord& ar = Areas[a];
        if (ar.Armies < minArmies || ar.CurSS > maxSS) continue;
        short best = 0;
        int bestSS = -99;
        ForRange(a, 1, [&](short b) {
            // The whole stack must fit, so 2 armies can join 1 but not 2. Among equal CurSS the
            // first area found is kept.
            if (IsOwn(b) && !LandLocked(b) && Areas[b].Armies + ar.Armies <= 3 && Areas[b].CurSS > bestSS) {
                best = b;
                bestSS = Areas[b].CurSS;
            }
            return true;
        });
        // The armies stay where they are unless the best neighbour has a CurSS above 0.
        if (best && bestSS > 0) {
            BaseArea = a;
            TargetArea = best;
            OpCode = CmdMove;
            ExtraGold = ar.Armies;
            return true;
        }
    }
    return false;
}
