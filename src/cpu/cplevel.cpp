/** @file cplevel.cpp What a computer empire's level and personality change in its choices. */
#include "cpu/cplevel.h"

#include <algorithm>
#include <array>

#include "events/hcards.h"
#include "state/areadef.h"
#include "ui/platform/random.h"

namespace {

// By personality, then Trade, Attack, Raid, Dip, Rule, Fort, Army, Move.
constexpr std::array<std::array<double, 8>, CpuPersonalityCount> aimWeights{{
    {1, 1, 1, 1, 1, 1, 1, 1},                  // Balanced
    {0.6, 2.2, 1.6, 0.6, 0.7, 0.8, 2.0, 1.2},  // Conqueror
    {1.2, 0.5, 0.4, 2.4, 1.0, 0.9, 0.6, 1.0},  // Diplomat
    {2.6, 0.6, 0.5, 1.3, 1.2, 0.8, 0.7, 1.0},  // Merchant
    {0.9, 0.6, 0.5, 0.8, 2.0, 2.2, 1.4, 1.0},  // Builder
    {0.8, 1.3, 1.0, 1.4, 1.4, 1.0, 1.0, 1.0},  // Zealot
}};

bool IsCardKind(short kind) { return kind >= 1 && kind <= 12; }

}  // namespace

bool PlaysAsStandard(short emp) { return GetCpuStyle(emp) == CpuStyle{}; }

bool PlaysHard(short emp) { return GetCpuStyle(emp).level >= CpuLevel::Hard; }

double AimWeight(CpuPersonality personality, CpuAim aim) {
    return aimWeights[static_cast<int>(personality) % CpuPersonalityCount][static_cast<int>(aim) % 8];
}

// A point of social state pays a victory point every round left and a gold
// every tax: Hard rules before it conquers or builds (measured the best of
// the orders tried).
double LevelAimWeight(CpuLevel level, CpuAim aim) {
    return level >= CpuLevel::Hard && aim == CpuAim::Rule ? 4.5 : 1;
}

double CardWeight(CpuPersonality personality, short kind) {
    if (!IsCardKind(kind)) return 1;
    switch (personality) {
        case CpuPersonality::Conqueror:
            return kind == HcRevolution || kind == HcSubversion ? 1.0 : kind == HcRelFervor ? 0.5 : 0.8;
        case CpuPersonality::Diplomat:
            return kind == HcROC || kind == HcDynInh || kind == HcDipCoup ? 1.0 : 0.7;
        case CpuPersonality::Merchant:
            return kind == HcRevolution ? 0.5 : 0.9;
        case CpuPersonality::Builder:
            return kind == HcROC ? 1.0 : kind == HcRevolution || kind == HcSubversion ? 0.5 : 0.8;
        case CpuPersonality::Zealot:
            return kind == HcRelFervor ? 1.0 : 0.8;
        default:
            return 1;
    }
}

int MisjudgeChance(CpuLevel level) {
    switch (level) {
        case CpuLevel::Novice:
            return 85;
        case CpuLevel::Easy:
            return 65;
        default:
            return 0;
    }
}

short ExtraOpsForLevel(CpuLevel level, short wanted) {
    if (level == CpuLevel::Novice) return 0;
    if (level == CpuLevel::Easy) return std::min<short>(wanted, 1);
    return wanted;
}

int ParleyChance(CpuStyle style) { return style.personality == CpuPersonality::Diplomat ? 15 : 5; }

bool PlaysCardNow(CpuStyle style, short kind) {
    if (style == CpuStyle{}) return true;
    int chance = static_cast<int>(100 * CardWeight(style.personality, kind));
    if (style.level == CpuLevel::Novice) chance = chance * 35 / 100;
    if (style.level == CpuLevel::Easy) chance = chance * 60 / 100;
    return chance >= 100 || RandomN(100) < chance;
}

int ConquestChance(int rating, int defenders, int armies) {
    rating = std::min(rating, 8);
    if (rating < 0 || armies <= 0 || defenders >= 3) return 0;
    // The defender's loss: none up to 10 × (8 − rating) of 100, two above
    // 100 − 5 × rating, one between.
    const int none = std::clamp(10 * (8 - rating), 0, 100);
    const int two = std::clamp(5 * rating, 0, 100 - none);
    int taken = defenders == 0 ? 100 : defenders == 1 ? 100 - none : two;
    // The attacker's loss: none up to 10 × rating, one up to 60 + 5 × rating.
    const int keepsAll = std::clamp(10 * rating, 0, 100);
    const int losesAtMostOne = std::clamp(60 + 5 * rating, 0, 100);
    const int survives = armies >= 3 ? 100 : armies == 2 ? losesAtMostOne : keepsAll;
    return taken * survives / 100;
}

int DipChance(int rating) { return rating < 0 ? 0 : std::clamp(10 * std::min(rating, 8) + 20, 0, 100); }

int AreaWorth(short emp, short area) {
    if (!Areas || area < 1 || area > NumAreas || area > MaxAreas) return 0;
    const AreaRecord& a = Areas[area];
    const bool claimed = emp >= 1 && emp < 16 && (a.Claims & (1u << emp)) != 0;
    int worth = a.CurSS + (claimed ? 6 : 3) + std::max<int>(a.CurSS, 0) + std::max<int>(a.PopVal, 0);
    if (a.Court) worth += 8;
    return std::max(worth, 1);
}

short CpDefenceByStake(short kind, short area, short rating, short military, short left, bool halved) {
    constexpr short NoDefence = 4;
    if (!Areas || area < 1 || area > NumAreas || area > MaxAreas) return NoDefence;
    const AreaRecord& a = Areas[area];
    // A raid takes no area: a defence is worth its booty at most.
    const int stake = kind == 4 ? 3 : 4 * AreaWorth(a.Owner, area);
    const int defenders = a.Forts + a.Armies;
    auto loss = [&](int finalRating) {
        return kind == 4 ? std::clamp(10 * finalRating + 25, 0, 100) : ConquestChance(finalRating, defenders, 2);
    };
    // Expected cost in hundredths: the stake at risk and the gold paid.
    int best = loss(rating) * stake;
    short choice = NoDefence;
    for (short x = 0; x <= std::min<short>(left, 3); ++x) {
        const int value = halved ? (military + x) / 2 : military + x;
        const int cost = loss(rating - value) * stake + 100 * (x + 2);
        if (cost < best) {
            best = cost;
            choice = x;
        }
    }
    return choice;
}
