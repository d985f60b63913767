/** @file cpendev_styled.cpp The computer's decision list at every level and personality but the standard one, Hard's
 * expected gains and Expert's look at the other empires' replies. */
#include <algorithm>
#include <functional>
#include <vector>

#include "cpu/cpendev.h"
#include "cpu/cplevel.h"
#include "cpu/cpplan.h"
#include "ops/combat.h"
#include "ops/dip.h"
#include "ops/opcmd.h"
#include "state/route.h"
#include "ui/platform/random.h"

namespace {

constexpr short NothingMore = 1;
// What an Expert's guard must save, in tenths of a victory point, to come
// before the other endeavours.
constexpr int ExpertGuardGain = 150;
// The least rating at which Hard rules before its other endeavours.
constexpr int HardRuleRating = 5;

bool IsArea(int area) { return Areas && area >= 1 && area <= NumAreas && area <= MaxAreas; }
bool IsEmpire(int emp) { return Empires && emp >= 1 && emp <= NumPlayers && emp <= MaxEmpires; }
bool InMask(uint16_t mask, int emp) { return emp >= 0 && emp < 16 && (mask & (1u << emp)) != 0; }

// One try of the list: a chooser and the endeavour it stands for.
struct Step {
    CpuAim aim;
    std::function<bool()> choose;
    bool lateFromHere = false;  ///< marks where LatePhase begins
};

// The empire other than emp with the most victory points, 0 for none.
short Leader(short emp) {
    short leader = 0;
    for (short e = 1; e <= NumPlayers && e <= MaxEmpires; ++e)
        if (e != emp && (leader == 0 || Empires[e].VP > Empires[leader].VP)) leader = e;
    return leader;
}

// Rounds an area won now still pays for, at most six.
int Horizon() { return std::clamp<int>(NumRoundsInGame - Round + 1, 1, 6); }

// How far an area of this religion and language stays the conqueror's:
// strangers rebel.
int Loyalty(short emp, const AreaRecord& a) {
    const EmpireRecord& e = Empires[emp];
    return std::max(4 - ReligDiff(a.Religion, e.Religion) - LangDiff(a.Language, e.Language), 1);
}

short MinorMilitary(const AreaRecord& a) {
    return a.MinorOwner >= 1 && a.MinorOwner <= MaxMinors ? MinorPower[a.MinorOwner].Statures[Military] : 0;
}

}  // namespace

short TCPOps::ThreatReserve() const {
    for (int i = 1; i <= NumOwn; ++i) {
        const AreaRecord& a = Areas[OwnAreas[i]];
        if (a.Forts + a.Armies == 0) continue;  // an undefended area cannot buy a defence
        bool threatened = false;
        ForRange(OwnAreas[i], 1, [&](short n) {
            if (IsArea(n) && IsEmpire(Areas[n].Owner) && Areas[n].Owner != ActiveEmp && Areas[n].Armies > 0 &&
                !InMask(EmpRec->FriendMask, Areas[n].Owner))
                threatened = true;
            return !threatened;
        });
        if (threatened) return static_cast<short>(std::min(5 + a.CourtCost, 7));
    }
    return 0;
}

bool TCPOps::Unaffordable() const {
    if (OpCode != CmdMove && OpCode != CmdRaid) return false;
    if (!IsArea(BaseArea) || !IsArea(TargetArea)) return true;
    const bool hostile = Areas[TargetArea].Owner != ActiveEmp;
    const int cost = BaseTargetCost(BaseArea, TargetArea) + (hostile && OpCode == CmdMove ? 2 : 0);
    return Areas[BaseArea].CourtCost > EmpRec->Gold || cost > EmpRec->Gold;
}

int TCPOps::ConquestGain(short d, short t, short r) const {
    const AreaRecord& da = Areas[d];
    const AreaRecord& ta = Areas[t];
    const short owner = IsEmpire(ta.Owner) ? ta.Owner : 0;
    const int horizon = Horizon();
    const int base = CalcConqEff(ActiveEmp, d, t, r);
    const int defenders = ta.Forts + ta.Armies;
    int worth = AreaWorth(ActiveEmp, t) * Loyalty(ActiveEmp, ta) / 4 * horizon;
    if (owner && owner == Leader(ActiveEmp)) worth += AreaWorth(owner, t) * horizon / 2;  // the leader loses it
    int best = -9999;
    const int spare = std::max(Gold - r - 2 - ReserveGold, 0);
    for (int extra = 0; extra <= std::min(spare, 3); ++extra) {
        int rating = base + extra;
        if (defenders > 0) {
            if (ta.MinorOwner != 0) {
                rating -= MinorMilitary(ta);
            } else if (owner && ta.CourtCost <= 2 && Empires[owner].Gold >= ta.CourtCost + 2) {
                // The defence the owner could buy, by the owner's own rule.
                const EmpireRecord& o = Empires[owner];
                const short left = static_cast<short>(o.Gold - ta.CourtCost - 2);
                const short military = o.Statures[Military];
                const short x = !o.IsComputer ? std::min<short>(left, 3)
                                : PlaysHard(owner)
                                    ? CpDefenceByStake(CombatConquest, t, static_cast<short>(rating), military, left,
                                                       ta.CourtCost == 2)
                                    : CpDefenceChoice(CombatConquest, static_cast<short>(rating), military, left);
                if (x >= 0 && x <= 3) rating -= ta.CourtCost == 2 ? (military + x) / 2 : military + x;
            }
        }
        const int chance = ConquestChance(rating, defenders, da.Armies);
        // The armies the attack may cost: none up to 10 × rating of 100.
        const int clamped = std::clamp(rating, 0, 8);
        const int keepsAll = std::clamp(10 * clamped, 0, 100);
        const int atMostOne = std::clamp(60 + 5 * clamped, 0, 100);
        const int lost = (atMostOne - keepsAll) + (da.Armies > 1 ? 2 * (100 - atMostOne) : 100 - atMostOne);
        const int gain = chance * worth / 10 - 5 * (r + 2 + extra) - 2 * lost / 10;
        best = std::max(best, gain);
    }
    if (Expert && best > -9999) {
        // The armies move into the conquest and leave the base to its forts.
        const int kept = std::max<int>(ConquestChance(base, defenders, da.Armies), 0);
        best -= kept * Exposure(t, da.Armies, 0) / 100;
        best -= kept * (Exposure(d, 0, da.Forts) - Exposure(d, da.Armies, da.Forts)) / 100;
    }
    return best;
}

int TCPOps::Exposure(short area, int armies, int forts) const {
    const AreaRecord& a = Areas[area];
    int worst = 0;
    ForRange(area, 0, [&](short n) {
        if (!IsArea(n)) return true;
        const AreaRecord& na = Areas[n];
        const short o = IsEmpire(na.Owner) ? na.Owner : 0;
        // The standard player attacks from a stack in a fortified or a poor area.
        if (!o || o == ActiveEmp || na.Armies == 0 || !(na.Forts > 0 || na.CurSS < 0)) return true;
        const EmpireRecord& oe = Empires[o];
        int rating = oe.Statures[Military] + na.CurSS + na.Armies - a.CurSS - forts - armies -
                     ConqReligDiff(oe.Religion, a.Religion) - LangDiff(oe.Language, a.Language);
        if (forts + armies > 0 && Gold >= a.CourtCost + 2) rating -= MilStat;  // the defence this empire buys
        worst = std::max(worst, ConquestChance(rating, forts + armies, na.Armies));
        return true;
    });
    return worst * AreaWorth(ActiveEmp, area) * Horizon() / 10;
}

bool TCPOps::expertGuard(int minGain) {
    int best = minGain;
    short choice = 0, kind = 0;
    for (int i = 1; i <= NumOwn; ++i) {
        const short area = OwnAreas[i];
        const AreaRecord& a = Areas[area];
        if (Gold < a.CourtCost + 1 + ReserveGold) continue;
        const int now = Exposure(area, a.Armies, a.Forts);
        if (now <= best) continue;
        const int success = std::clamp(8 * std::min<int>(CalcBuildEff(area), 8) + 30, 0, 100);
        if (a.Armies < 3 && !a.Unrest) {
            const int gain = (now - Exposure(area, a.Armies + 1, a.Forts)) * success / 100 - 5 * (a.CourtCost + 1);
            if (gain > best) best = gain, choice = area, kind = CmdArmy;
        }
        if (a.Forts < 3) {
            const int gain = (now - Exposure(area, a.Armies, a.Forts + 1)) * success / 100 - 5 * (a.CourtCost + 1);
            if (gain > best) best = gain, choice = area, kind = CmdFort;
        }
    }
    if (!choice) return false;
    BaseArea = choice;
    OpCode = kind;
    SetCPGold(false, CalcBuildEff(choice), static_cast<short>(Areas[choice].CourtCost + 1));
    return true;
}

int TCPOps::DipGain(short area, short e) const {
    const AreaRecord& r = Areas[area];
    const int horizon = Horizon();
    const int chance = DipChance(std::min(e + (Gold >= 18 ? 2 : 0), 8));
    int value = 0;  // tenths of a victory point over the horizon
    if (r.Owner == ActiveEmp) {
        value = r.Ties == 0 && ReligDiff(r.Religion, Religion) < 2 ? 30 * horizon : 5;  // a claim
    } else {
        if (!HasTie(r)) value = 10;  // a tie: a trade partner and a claim to come
        if (e >= 5 && r.Armies < 2) {
            const int takeover = std::clamp(e + 12, 0, 100);
            value += takeover * AreaWorth(ActiveEmp, area) * Loyalty(ActiveEmp, r) / 4 * horizon / 10;
        }
        if (IsEmpire(r.Owner) && r.Owner == Leader(ActiveEmp)) value += value / 2;
    }
    return chance * value / 100 - 5;
}

short TCPOps::StyledOperations(CpuStyle style) {
    const EmpireRecord& e = *EmpRec;
    auto roll = [] { return RandomN(100); };
    if (e.CourtArea == 0 || e.Operations <= 0) return e.Taxed ? NothingMore : short(CmdTax);
    const bool hard = style.level >= CpuLevel::Hard;
    if (hard) ReserveGold = ThreatReserve();
    LatePhase = false;
    if (Chosen(cpDipForClaim())) return CmdDip;
    if (Chosen(cpRule(-1, true, false, false))) return CmdRule;
    if (!e.Taxed) {
        const int n = std::clamp(2 * (NumOwn - 1), 4, 15);
        if (TaxableSS < n && e.Operations > 1 && Chosen(cpRule(1, false, true, true))) return CmdRule;
        OpCode = CmdTax;
        return Chosen(true) ? short(CmdTax) : NothingMore;
    }
    const bool wantArmies = SpareGold > 8 && TotalArmies < TargetArmies;
    // Gold spent on building leaves the reserve whole.
    const bool canBuild = !hard || Gold - 6 >= ReserveGold;
    const int g = MilStat == 9 || AdmStat == 9 ? 6 : 8;  // trade first at this gold or less
    std::vector<Step> steps;
    auto add = [&](CpuAim aim, std::function<bool()> choose) { steps.push_back({aim, std::move(choose)}); };
    if (hard) ByGain = true;
    // An Expert plays Hard's list as bent by the plan its look ahead chose.
    Expert = hard && PlanGuards(ActiveEmp);
    if (Expert) add(CpuAim::Fort, [&] { return expertGuard(ExpertGuardGain); });
    {
        // The standard list, try by try; every step outlives this block.
        add(CpuAim::Trade, [&] { return Gold <= g && cpTrade(); });
        add(CpuAim::Attack, [&] { return MilStat == 9 && e.Operations > 1 && cpAttack(6, 0, 0, 0); });
        add(CpuAim::Attack, [&] { return MilStat == 9 && e.Operations > 1 && cpAttack(6, 1, 1, 1); });
        add(CpuAim::Dip, [&] { return cpDip(3, true, 2, 2); });
        add(CpuAim::Dip, [&] { return roll() < 50 && cpDip(1, true, 2, 2); });
        add(CpuAim::Rule, [&] { return Gold < 20 && (MilStat < 9 || roll() < 40) && cpRule(5, false, true, false); });
        add(CpuAim::Fort, [&] { return roll() < Round + 55 && canBuild && cpFort(3, true); });
        add(CpuAim::Dip, [&] { return roll() < 60 && cpDip(4, false, 0, 0); });
        add(CpuAim::Move, [&] { return cpMove(2); });
        add(CpuAim::Army, [&] { return wantArmies && canBuild && cpArmy(4, true); });
        add(CpuAim::Attack, [&] { return cpAttack(4, 1, 1, 0); });
        add(CpuAim::Attack, [&] { return cpAttack(1, 0, 0, 0); });
        add(CpuAim::Attack, [&] { return cpAttack(1, 0, 0, 1); });
        add(CpuAim::Dip, [&] { return cpDip(4, false, 1, 1); });
        add(CpuAim::Attack, [&] { return cpAttack(1, 1, 1, 0); });
        add(CpuAim::Attack, [&] { return cpAttack(2, 1, 1, 1); });
        add(CpuAim::Move, [&] { return cpMoveFromNegSS(2, -2); });
        add(CpuAim::Raid, [&] { return roll() < 35 && cpRaid(); });
        add(CpuAim::Rule, [&] { return Gold < 18 && cpRule(4, false, true, false); });
        add(CpuAim::Army, [&] { return wantArmies && canBuild && cpArmy(2, false); });
        add(CpuAim::Attack, [&] { return cpAttack(3, 2, 2, 1); });
        add(CpuAim::Attack, [&] { return cpAttack(1, 2, 2, 1); });
        add(CpuAim::Attack, [&] { return cpAttack(0, 1, 1, 1); });
        add(CpuAim::Rule, [&] { return roll() < 50 && Gold < 18 && cpRule(1, false, false, false); });
        add(CpuAim::Fort, [&] { return roll() < Round + 60 && canBuild && cpFort(4, false); });
        steps.push_back({CpuAim::Move, [] { return false; }, true});
        add(CpuAim::Attack, [&] { return Gold > 13 && cpAttack(2, 2, 2, 1); });
        add(CpuAim::Move, [&] { return cpMove(1); });
        add(CpuAim::Army, [&] { return wantArmies && canBuild && (cpArmy(1, true) || cpArmy(1, false)); });
        add(CpuAim::Fort, [&] { return canBuild && cpFort(4, false); });
        add(CpuAim::Rule, [&] { return cpRule(0, false, false, false); });
    }
    // A personality tries the endeavours it likes earlier and those it
    // dislikes later, and a strong level the ones that pay best: each try
    // moves to its place divided by its weight.
    auto weight = [&](CpuAim aim) {
        return AimWeight(style.personality, aim) * LevelAimWeight(style.level, aim) * PlanAimWeight(ActiveEmp, aim);
    };
    if (style.personality != CpuPersonality::Balanced || hard) {
        std::vector<std::pair<double, size_t>> order;
        for (size_t i = 0; i < steps.size(); ++i)
            order.push_back({steps[i].lateFromHere ? double(i + 1) : (i + 1) / weight(steps[i].aim), i});
        std::stable_sort(order.begin(), order.end(), [](auto& a, auto& b) { return a.first < b.first; });
        std::vector<Step> sorted;
        for (auto& [key, i] : order) sorted.push_back(std::move(steps[i]));
        steps = std::move(sorted);
    }
    // A weak level passes over some of what it finds, for what comes later.
    const int misjudge = MisjudgeChance(style.level);
    // The rule's own rating of an area (without extra gold).
    auto ruleRating = [&](short area) {
        const AreaRecord& a = Areas[area];
        int r =
            AdmStat - (a.CurSS >= 0 ? a.CurSS : 1) - ReligDiff(a.Religion, Religion) - LangDiff(a.Language, Language);
        if (EmpRec->Excommunicated) r -= 2;
        return a.CourtCost == 2 ? r / 2 : r;
    };
    bool first = true;
    auto pass = [&] {
        LatePhase = false;
        for (const Step& step : steps) {
            if (step.lateFromHere) {
                LatePhase = true;
                continue;
            }
            if (!step.choose() || !Chosen(true)) continue;
            if (hard && Unaffordable()) continue;
            if (misjudge > 0 && roll() < misjudge) continue;
            if (hard && OpCode == CmdRule) {
                // A rule at a low rating gains little more often than it
                // loses a step: an operation left over takes it, after
                // everything else was weighed.
                if (first && !Areas[BaseArea].Unrest && ruleRating(BaseArea) < HardRuleRating) continue;
                // Hard's gold buys armies and conquests: a rule of the list
                // pays no extra gold (its odds gain less than the gold buys).
                ExtraGold = 0;
            }
            return true;
        }
        return false;
    };
    if (pass()) return OpCode;
    // An operation left over is worth what the plain list finds in it:
    // when no candidate's expected gain was enough, Hard takes the first
    // that passes the list's own filters (still keeping its reserve).
    if (hard && ByGain) {
        ByGain = false;
        first = false;
        if (pass()) return OpCode;
    }
    return NothingMore;
}
