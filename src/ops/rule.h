/** @file rule.h Ruling an area: raising its social state or calming its unrest. */
#pragma once

#include "ops/opcmd.h"
#include "state/areadef.h"

// At its highest social state: 3, or two above its normal state.
bool AtMaxSocialState(const AreaRecord& area);

// The rating of ruling area for emp at route cost `cost` (before extra gold).
short RuleRating(short emp, short area, short cost);

// The outcome of ruling area at rating, shown in the base window, which must
// be open on it. emp is 0 for a minor power, whose rule never sets off a
// rebellion.
void ResolveRule(short emp, short area, short rating);

// What a roll x (1..100) does when ruling an area at rating (clamped).
enum class RuleOutcome { StateUp, StateDown, UnrestCalmed, NoEffect };
RuleOutcome RuleOutcomeOf(const AreaRecord& area, short rating, int x);
inline bool RuleSucceeds(RuleOutcome o) { return o == RuleOutcome::StateUp || o == RuleOutcome::UnrestCalmed; }

// "Rule" (command 3): one area at a time, each for its route cost and any
// extra gold; the command stays current for the next area.
class TRuleCmd : public TOpCmd {
public:
    TRuleCmd();

    void HandleAreaSelection(short area) override;
    void HandleAreaRequester(short choice) override;
    void HandleAWnSelection() override { EndByCancel(); }
    double SuccessChance(short gold) const override;

    void ResolveEndeavor();
};
