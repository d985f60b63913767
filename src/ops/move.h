/** @file move.h Armies on the move: plain moves between own areas, conquests and raids. */
#pragma once

#include "ops/opcmd.h"

// "Move" (command 5) and "Raid" (command 4). A base area of the empire's with
// armies is chosen first, then a target within route cost 2 of it: an own
// area takes armies over, any other is conquered or raided.
//
// Phase: 0 waiting for a base, 1 waiting for a target, 2 a conquest or raid
// under way. While 2 the command ignores the requester and window clicks and
// cannot be replaced: a defender may be answering, and a court may be
// changing hands.
class TMoveCmd : public TOpCmd {
public:
    explicit TMoveCmd(short kind);
    ~TMoveCmd() override;

    bool CanEnd() override { return Phase != 2; }
    void HandleAreaSelection(short area) override;
    void HandleAreaRequester(short choice) override;
    void HandleAWnSelection() override;
    void HandleTWnSelection() override;
    // A conquest's or raid's (never a plain move's, whose answers are armies).
    double SuccessChance(short gold) const override;

    void BaseSelection(short area);
    void TargetSelection(short area);
    // The rating of a plain move, from its route cost.
    void CalcMoveEff();
    void ResolveMove(short moved);
    void ResolveConq(short gold);

    short MoveKind;         ///< CmdRaid or CmdMove, equal to CmdId
    short Hostile = 0;      ///< 0 the target is the empire's own (a plain move), 1 conquest or raid
    short MilAdvSlot = -1;  ///< slot of Military Advance when the command began, -1 none
    short Defender = 0;     ///< empire that paid for a defence in the last conquest or raid, 0 none
};

// The rating of a plain move at a route cost of 0, 1 or 2, for an
// administration stature.
short MoveEff(short routeCost, short administration);
// Whether a roll x (1..100) moves the armies of a plain move at rating.
inline bool MoveSucceeds(short rating, int x) { return x <= 10 * rating + 20; }
