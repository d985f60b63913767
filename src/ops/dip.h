/** @file dip.h Diplomacy from the court: ties, claims on own areas, and weakly held areas taken outright. */
#pragma once

#include "ops/opcmd.h"

// The rating of diplomacy by emp from base (its court) on target.
short CalcDipEff(short emp, short base, short target);
// Whether the first roll x (1..100) of diplomacy at rating (clamped) has an effect.
bool DipHasEffect(short rating, int x);

// Whether the owner of area may contest a diplomatic takeover in a parley:
// it claims the area and is a Christian, in the Church, with an heir.
bool CanContestDipConq(short area);

// Whether the owner of an area taken after a parley accepts the decision: a
// computer on a roll 0..99 of 15 or more, a person through a Yes/No box
// captioned "Parley" whose text is `question` with the owner's short name
// for %1. Read GameEnding after it.
bool OwnerAcceptsDecision(short owner, const char* question);

// The timed announcement that emp, refusing a decision, is excommunicated.
void DispExcomMsg(short emp);

// Whether the second roll takes the target over: rating 5 or more, an owner
// other than the empire, fewer than 2 armies there and a roll of at most
// rating + 12, but never an area of the excommunicated empire's own or a
// close religion.
bool DipTakesOver(short emp, short area, short rating, int roll);

// Diplomacy (command 9): works from the court on any other area. The main
// menu makes it only for an empire with a court and operations left.
class TDipCmd : public TOpCmd {
public:
    TDipCmd();

    void HandleAreaSelection(short area) override;
    void HandleAreaRequester(short choice) override;
    void HandleAWnSelection() override;
    void HandleTWnSelection() override;
    double SuccessChance(short gold) const override;

    // Resolves on TargetArea with `gold` extra gold; the command stays current.
    void ResolveDip(short gold);

private:
    // The second roll's takeover: contested in a parley where the owner may,
    // then the area handed over unless the decision goes against it.
    void TakeOver(short area);
    // The tie (and claim) gained, shown in the target window and on the map.
    void ShowTiesGained(short area);
};
