/** @file chances.cpp Chances of success from the rules' outcome functions. */
#include "ops/chances.h"

#include <algorithm>
#include <cmath>

#include "app/playersettings.h"
#include "ops/build.h"
#include "ops/combat.h"
#include "ops/dip.h"
#include "ops/move.h"
#include "ops/opcmd.h"
#include "ops/rule.h"
#include "ops/trade.h"
#include "state/areadef.h"
#include "ui/areawn.h"
#include "ui/platform/random.h"

// Works out chances by trying each possible roll on the rules' own outcome functions, so the
// figures follow the rules when those change. RollOdds counts the generator's 32768 draws from
// RandFor(n, k - 1) up to, but not including, RandFor(n, k); ChanceOfRoll adds these up over the
// winning rolls. Conquest and raid chances multiply two such results, and ShowReqChances puts a
// chance on each enabled gold button. No dice are rolled and no game records change.
double RollOdds(int n, int k) {
    if (n < 1 || k < 1 || k > n) return 0;
    const int first = RandFor(n, k - 1);
    const int end = k == n ? 32768 : RandFor(n, k);
    return double(end - first) / 32768.0;
}

double ChanceOfRoll(const std::function<bool(int)>& wins) {
    double chance = 0;
    for (int roll = 1; roll <= 100; ++roll)
        if (wins(roll)) chance += RollOdds(100, roll);
    return chance;
}

double ConquestChance(short rating, int forces, int armies) {
    rating = std::min<short>(ClampRating(rating), 8);
    // A rating below 0 is a hopeless attack, which ResolveCombat never lets take an area.
    if (rating < 0) return 0;
    // One roll removes at most 2 defenders, so an area with 3 forts and armies gives 0 here.
    const double cleared =
        ChanceOfRoll([&](int roll) { return DefenderLossOf(rating, roll, forces, false) >= forces; });
    const double kept =
        ChanceOfRoll([&](int roll) { return armies - AttackerLossOf(rating, roll, armies, false) > 0; });
    // Both must happen, the defenders gone and an attacker left to move in, and they hang on
    // separate rolls, so the chances multiply.
    return cleared * kept;
}

double RaidChance(short rating) {
    rating = std::min<short>(ClampRating(rating), 8);
    if (rating < 0) return 0;
    double booty = 0;
    for (int draw = 1; draw <= 7; ++draw)
        if (BootyOf(draw) > 0) booty += RollOdds(7, draw);
    // At rating 4, rolls 1..65 win and draws 2..7 bring gold, so the chance is about 0.65 * 6 / 7,
    // or 0.56.
    return ChanceOfRoll([&](int roll) { return BootyRollWins(rating, roll); }) * booty;
}

double DefenceChance(short kind, short area, short base, short rating, short gold) {
    if (!Areas || area < 1 || area > NumAreas || base < 1 || base > NumAreas) return 0;
    const AreaRecord& t = Areas[area];
    if (t.Owner < 1 || t.Owner > NumPlayers || t.Owner > MaxEmpires) return 0;
    // Gold is added before the halving, as in Defend: stature 4 with 1 gold at route cost 2
    // defends with 2.
    short value = static_cast<short>(Empires[t.Owner].Statures[Military] + gold);
    if (t.CourtCost == 2) value = static_cast<short>(value / 2);
    const short left = static_cast<short>(rating - value);
    if (kind == CombatRaid) return 1 - RaidChance(left);
    return 1 - ConquestChance(left, t.Forts + t.Armies, Areas[base].Armies);
}

int ChancePercent(double chance) { return int(std::lround(std::clamp(chance, 0.0, 1.0) * 100)); }

void ShowReqChances(TAreaWn* window, const std::function<double(short)>& chance) {
    if (!window || window->ReqKind != ReqKindGold || !ChancesWanted()) return;
    bool any = false;
    for (short k = 0; k < 4; ++k) {
        // A negative chance means there is none to show; it is stored as -1, and if all four are
        // so, nothing is displayed.
        const double c = window->ReqEnabled[k] ? chance(k) : -1;
        window->ReqChance[k] = c < 0 ? int16_t(-1) : int16_t(ChancePercent(c));
        any = any || c >= 0;
    }
    if (any) window->DispReqChances();
}

// ---- the endeavours' chances ----

double TRuleCmd::SuccessChance(short gold) const {
    if (!IsEndeavourArea(BaseArea)) return -1;
    const AreaRecord& a = Areas[BaseArea];
    const short rating = static_cast<short>(Rating + gold);
    return ChanceOfRoll([&](int x) { return RuleSucceeds(RuleOutcomeOf(a, rating, x)); });
}

double TBuildCmds::SuccessChance(short gold) const {
    // Needs no clamp, because BuildOutcomeOf clamps the rating itself.
    const short rating = static_cast<short>(Rating + gold);
    return ChanceOfRoll([&](int x) { return BuildOutcomeOf(rating, x) == BuildOutcome::Built; });
}

// A trade rolls 0..99 and succeeds when it brings gold.
double TTradeCmd::SuccessChance(short gold) const {
    const short rating = ClampRating(Rating + gold);
    return ChanceOfRoll([&](int x) { return TradeOutcome(rating, x - 1) > 0; });
}

// Diplomacy succeeds when its first roll has an effect.
double TDipCmd::SuccessChance(short gold) const {
    const short rating = ClampRating(Rating + gold);
    return ChanceOfRoll([&](int x) { return DipHasEffect(rating, x); });
}

// Against the defence the owner gives: a minor power's stature; a computer
// empire's by its own rule; a person's unknown, so its stature without gold.
double TMoveCmd::SuccessChance(short gold) const {
    // A move that is not hostile has no combat to win, so no chance is shown.
    if (!Hostile || !IsEndeavourArea(BaseArea) || !IsEndeavourArea(TargetArea)) return -1;
    const AreaRecord& t = Areas[TargetArea];
    short rating = static_cast<short>(Rating + gold);
    short stature = 0;
    if (AreaCanBeDefended(MoveKind, TargetArea, stature)) {
        short value = stature;
        if (IsEndeavourEmpire(t.Owner) && t.MinorOwner == 0) {
            const EmpireRecord& owner = Empires[t.Owner];
            if (owner.IsComputer) {
                // What the owner would have left after the basic price of a defence, route cost
                // plus 1 against a raid or 2 against a conquest, worked out as in Defend.
                const short left = static_cast<short>(owner.Gold - (t.CourtCost + (MoveKind == CombatRaid ? 1 : 2)));
                const short x = CpDefenceChoice(MoveKind, rating, stature, left);
                // A choice outside 0..3 means no defence, and then the stature does not count
                // either.
                value = x >= 0 && x <= 3 ? static_cast<short>(stature + x) : short(0);
            }
            // The halving applies to an empire's defence only; a minor power's stature counts in
            // full, as it does in Defend.
            if (t.CourtCost == 2) value = static_cast<short>(value / 2);
        }
        rating = static_cast<short>(rating - value);
    }
    if (MoveKind == CombatRaid) return RaidChance(rating);
    return ConquestChance(rating, t.Forts + t.Armies, Areas[BaseArea].Armies);
}
