/** @file build.h Building a fort or raising an army in an area of the empire's own. */
#pragma once

#include "ops/opcmd.h"

constexpr short MaxForces = 3;  // forts, and armies, an area holds at most

// The rating of building in area for emp (before extra gold): capped at 8.
short BuildRating(short emp, short area);

// The outcome of building a fort (kind 6) or raising an army (kind 7) in area
// at rating, shown in the base window, which must be open on it. emp is 0 for
// a minor power. There is no limit here: callers keep to MaxForces.
void ResolveBuild(short emp, short area, short rating, short kind);
// What a roll x (1..100) does when building at rating (clamped).
enum class BuildOutcome { Built, StateDown, Failed };
BuildOutcome BuildOutcomeOf(short rating, int x);

// "Fort" (command 6) and "Army" (command 7): one area at a time, each for one
// gold more than its route cost, plus any extra gold.
class TBuildCmds : public TOpCmd {
public:
    explicit TBuildCmds(short kind);

    void HandleAreaSelection(short area) override;
    void HandleAreaRequester(short choice) override;
    void HandleAWnSelection() override { EndByCancel(); }
    double SuccessChance(short gold) const override;

    void ResolveEndeavor();

    short BuildKind;  ///< CmdFort or CmdArmy, equal to CmdId
};
