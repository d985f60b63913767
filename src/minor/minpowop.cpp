/** @file minpowop.cpp A minor power's operation: its priority list with random skips, and each operation's choice. */
#include "minor/minpowop.h"

#include <algorithm>

#include "app/tlcolors.h"
#include "app/tlutils.h"
#include "events/hcards.h"
#include "events/stature.h"
#include "minor/minpower.h"
#include "ops/build.h"
#include "ops/combat.h"
#include "ops/rule.h"
#include "state/route.h"
#include "ui/areawn.h"
#include "ui/mapwn.h"
#include "ui/platform/deferred.h"
#include "ui/platform/random.h"
#include "ui/platform/translate.h"

namespace {

// Chooses and carries out one operation for a minor power. PerformMPOp builds a TMPOps, whose
// constructor lists the areas to consider, and MinorPowerOperations then tries steps in order of
// priority until one returns true. Rule, Fort and Army take the first listed area that fits, while
// Conq and Raid share Attack, which weighs the targets in range against each other. The chosen
// step leaves its strength in Rating, shows it in the area window and passes it to the resolving
// function.
constexpr int StepPause = 20;
constexpr int BestHalfStart = -10;

// Area 0 stands for none and fails here, as does any number while the Areas table does not exist.
bool IsArea(int area) { return Areas && area >= 1 && area <= NumAreas && area <= MaxAreas; }

// The base window shows what the minor power does in area.
void ShowWork(short area, short rating, const char* work) {
    if (!MapWn) return;
    MapWn->OpenBaseAWn(area);
    MapWn->DispAreaName(area);
    if (!BaseAWn) return;
    BaseAWn->DispRating(std::min<short>(rating, MaxRating));
    BaseAWn->DispMsg(work, LTBLUE, false);
}

void ShowBoxOf(short area, int16_t mode) {
    if (MapWn && MapWn->BoxOverlay != mode) MapWn->ShowMap(mode, area, false);
}

}  // namespace

void PerformMPOp(short m) {
    // Must come before the constructor, which indexes MinorPower with m.
    if (!IsLiveMinor(m)) return;
    TMPOps ops(m);
    ops.MinorPowerOperations();
}

// Members are set up in the order the class declares them, so Home must stay declared before
// HomeRelig and HomeLang, which read it. A seat that is no area gives 0 for both.
TMPOps::TMPOps(short m)
    : MPIndex(m),
      MPRec(&MinorPower[m]),
      Home(MinorPower[m].HomeArea),
      MPKind(MinorPower[m].Type),
      HomeRelig(IsArea(Home) ? Areas[Home].Religion : 0),
      HomeLang(IsArea(Home) ? Areas[Home].Language : 0) {
    BuildMPAreaList();
}

void TMPOps::BuildMPAreaList() {
    NumListed = 0;
    const int n = std::clamp<int>(NumAreas, 0, MaxAreas);
    const bool upward = RandomN(100) < 50;
    for (int k = 1; k <= n && NumListed < MPAreaListSize; ++k) {
        // Downward, k = 1 gives the highest area number n. The direction also sets which area
        // Rule, Fort and Army meet first, and which areas drop out when the power holds more than
        // the list can take.
        const short a = static_cast<short>(upward ? k : n + 1 - k);
        if (Areas[a].MinorOwner == MPIndex) AreaList[NumListed++] = a;
    }
}

bool TMPOps::Chance(int percent) { return RandomN(100) < percent; }

void TMPOps::MinorPowerOperations() {
    const int r = RandomN(100);
    // The lowest CurSS a conquest target may have: -3 in 10% of operations, -2 in 40%, -1 in 30%
    // and 0 in 20%. It is drawn once, so all conquest steps of the operation share it.
    MinSS = r < 10 ? -3 : r < 50 ? -2 : r < 80 ? -1 : 0;
    // The first step that acts ends the operation; a step with a chance
    // draws its own roll first and is skipped unless it falls below it.
    if (MPKind == MPRaider) {
        static_cast<void>((Chance(75) && Rule(3)) || Army(2) || (Chance(75) && Raid(2)) || (Chance(75) && Rule(2)) ||
                          (Chance(75) && Raid(0)) || (Chance(75) && Rule(1)));
        return;
    }
    // Each choice between two Conq calls always tries one of them: a lower rating close by, or a
    // higher one a range level further out. Mongols come through here too, but Rule, Fort and Army
    // refuse them, which leaves only attacks.
    static_cast<void>(Conq(5, 0) || (Chance(75) ? Conq(4, 0) : Conq(5, 1)) || (Chance(75) && Rule(3)) ||
                      (Chance(25) && Rule(2)) || (Chance(75) && Fort()) || Army(2) || (Chance(75) && Conq(2, 0)) ||
                      (Chance(75) ? Conq(1, 0) : Conq(2, 1)) || (Chance(50) && Raid(1)) || (Chance(75) && Rule(1)) ||
                      Army(3) || (Chance(50) && Raid(0)));
}

bool TMPOps::Rule(short minRating) {
    if (MPKind == MPMongols) return false;
    for (int i = 0; i < NumListed; ++i) {
        const short area = AreaList[i];
        const AreaRecord& a = Areas[area];
        // Without unrest, an area at its NormSS is worth ruling only when the roll adds 1, and
        // never at CurSS 2 or more.
        const bool worth = a.Unrest || (a.CurSS < a.NormSS + RandomN(2) && a.CurSS < 2);
        if (!worth) continue;
        // A negative CurSS weighs as 1. With Administration 4, CurSS -2, a religion difference of
        // 1 and the same language, the rating is 4 - 1 - 1 - 0 = 2: enough for Rule(2), not for
        // Rule(3).
        const int state = a.CurSS >= 0 ? a.CurSS : 1;
        Rating = static_cast<short>(MPRec->Statures[Administration] - state - ReligDiff(a.Religion, HomeRelig) -
                                    LangDiff(a.Language, HomeLang));
        if (Rating < minRating) continue;
        ShowBoxOf(area, ModeSocialState);
        ShowWork(area, Rating, Tx::N("Ruling"));
        // Leaves before anything is resolved; returning true keeps the later steps from being
        // tried.
        if (cpDelay(StepPause)) return true;
        ResolveRule(0, area, Rating);
        cpDelay(StepPause);
        return true;
    }
    return false;
}

bool TMPOps::Fort() {
    if (MPKind == MPMongols) return false;
    for (int i = 0; i < NumListed; ++i) {
        const short area = AreaList[i];
        const AreaRecord& a = Areas[area];
        // A first fort may go up whatever the NormSS, a second only where it is above 0, and there
        // is no third.
        if (a.Unrest || (a.Forts > 0 && (a.Forts >= 2 || a.NormSS <= 0))) continue;
        Rating = static_cast<short>(MPRec->Statures[Administration] + a.CurSS + a.PopVal -
                                    ReligDiff(a.Religion, HomeRelig) - LangDiff(a.Language, HomeLang));
        // The first fort needs a rating of 4 or 5, the second 5 or 6, as the roll falls.
        if (Rating < a.Forts + 4 + RandomN(2)) continue;
        ShowBoxOf(area, ModeForces);
        ShowWork(area, Rating, Tx::N("Building Fort"));
        if (cpDelay(StepPause)) return true;
        ResolveBuild(0, area, Rating, CmdFort);
        cpDelay(StepPause);
        return true;
    }
    return false;
}

bool TMPOps::Army(short maxArmies) {
    if (MPKind == MPMongols) return false;
    for (int i = 0; i < NumListed; ++i) {
        const short area = AreaList[i];
        const AreaRecord& a = Areas[area];
        // Army(2) stops at two armies in an area and Army(3) allows a third; beyond the first,
        // NormSS must be above 0.
        if (a.Unrest || (a.Armies > 0 && (a.Armies >= maxArmies || a.NormSS <= 0))) continue;
        Rating = static_cast<short>(MPRec->Statures[Administration] + a.CurSS + a.PopVal -
                                    ReligDiff(a.Religion, HomeRelig) - LangDiff(a.Language, HomeLang));
        if (Rating < 2) continue;
        ShowBoxOf(area, ModeForces);
        ShowWork(area, Rating, Tx::N("Raising Army"));
        if (cpDelay(StepPause)) return true;
        ResolveBuild(0, area, Rating, CmdArmy);
        cpDelay(StepPause);
        return true;
    }
    return false;
}

bool TMPOps::Conq(short minRating, short level) { return Attack(CombatConquest, minRating, level); }

bool TMPOps::Raid(short minRating) { return Attack(CombatRaid, minRating, MPKind == MPRaider ? 2 : 1); }

// Rates every target in range of each listed area that has armies, keeps the best pair of base and
// target, and only then acts. Until the minRating test below nothing but local variables has
// changed, so a false return lets the next step try.
bool TMPOps::Attack(short kind, short minRating, short level) {
    const bool raid = kind == CombatRaid;
    short bestHalf = BestHalfStart, bestRating = 0, base = 0, target = 0;
    for (int i = 0; i < NumListed; ++i) {
        const short b = AreaList[i];
        const AreaRecord& ba = Areas[b];
        if (ba.Armies <= 0) continue;
        short idx = 0, t = 0;
        while (GetNextTarget(idx, level, b, t)) {
            if (!IsArea(t)) continue;
            const AreaRecord& ta = Areas[t];
            // Military 4 from a base with CurSS 1 and 2 armies, against CurSS 0 with 1 fort and 1
            // army, gives 4 + 1 + 2 - 0 - 1 - 1 = 5.
            int r = MPRec->Statures[Military] + ba.CurSS + ba.Armies - ta.CurSS - ta.Forts - ta.Armies;
            if (raid) r += ta.PopVal;
            // The power's other areas next to the target lend their armies. The base is left out
            // because its armies are already counted, and a 0 ends the links.
            for (int k = 0; k < MaxLinks && ta.Links[k] != 0; ++k) {
                const int n = ta.Links[k];
                if (n != b && IsArea(n) && Areas[n].MinorOwner == MPIndex) r += Areas[n].Armies;
            }
            // The forts were subtracted once above, so this card makes them count double.
            if (ta.Owner >= 1 && ta.Owner <= MaxEmpires && HasHCard(ta.Owner, HcImpDefense)) r -= ta.Forts;
            if (ta.MinorOwner != 0 && ta.Forts + ta.Armies > 0 && IsLiveMinor(ta.MinorOwner))
                r -= MinorPower[ta.MinorOwner].Statures[Military];

            bool qualifies = true;
            if (MPKind == MPMongols) {
                // Religion and language do not hold the Mongols back.
            } else if (raid) {
                // Likeness lowers a raid: a religion and a language difference of 1 each cost 1 +
                // 1 = 2 and still qualify, but the same religion with a language difference of 1
                // rules the target out.
                const int sameFaith = 2 - ReligDiff(ta.Religion, HomeRelig);
                const int sameTongue = 2 - LangDiff(ta.Language, HomeLang);
                r -= sameFaith + sameTongue;
                // Raiders spare their own kind.
                qualifies = !(sameFaith > 0 && sameTongue > 0 && (sameFaith == 2 || sameTongue == 2));
            } else if (!(MPKind == MPMagnate && HomeRelig == Islamic)) {
                const int c = ConqReligDiff(HomeRelig, ta.Religion);
                r -= c + LangDiff(ta.Language, HomeLang);
                qualifies = c <= 1;
            }
            if (ta.MinorOwner == MPIndex) qualifies = false;
            if (raid ? ta.CurSS == -3 : ta.CurSS < MinSS) qualifies = false;
            if (!qualifies) continue;

            // Halving makes near equals tie: 5 and 4 both give 2, and a coin decides between them.
            // The full rating is kept beside it for the minRating test and the combat.
            const short half = static_cast<short>(r / 2);
            if (half > bestHalf || (half == bestHalf && RandomN(100) < 50)) {
                bestHalf = half;
                bestRating = static_cast<short>(r);
                base = b;
                target = t;
            }
        }
    }
    if (base == 0 || bestRating < minRating) return false;
    Rating = bestRating;

    ShowBoxOf(base, ModeForces);
    ShowBoxOf(target, ModeForces);
    ShowWork(base, Rating, raid ? Tx::N("Raiding") : Tx::N("Attacking"));
    if (cpDelay(StepPause)) return true;
    if (MapWn) {
        MapWn->OpenTargetAWn(target);
        MapWn->DispAreaName(target);
        MapWn->UpdateAreaBox(ModeForces, target);
    }
    short payer = 0;
    // Only a target without a minor owner goes through Defend, before the combat it may affect.
    // Otherwise payer stays 0 when it reaches DefStatureChk.
    if (Areas[target].MinorOwner == 0) {
        Defend(target, kind, Rating, payer);
        if (GameEnding) return true;
    }
    if (BaseAWn) BaseAWn->DispRating(Rating);
    ResolveCombat(kind, base, target, Rating);
    if (GameEnding) return true;
    DefStatureChk(payer);
    if (cpDelay(StepPause)) return true;
    if (TargetAWn) DeferDelete(TargetAWn);
    if (!raid) BuildMPAreaList();  // areas may have changed hands
    return true;
}

// idx counts from 1 and is raised before use, so the caller starts each base at 0. Count[level] is
// the last position within that level: with a count of 4, the fifth call returns false.
bool TMPOps::GetNextTarget(short& idx, short level, short area, short& out) {
    const AreaRangeEntry* entry = AreaRangeOf(area);
    if (!entry || level < 0 || level > MaxRange) return false;
    idx = static_cast<short>(idx + 1);
    if (idx > entry->Count[level]) return false;
    out = entry->Listed(idx);
    return true;
}
