/** @file minpowop.h One operation of a minor power: the priority list and the rule, build, conquest and raid it may choose. */
#pragma once

#include <cstdint>

#include "state/areadef.h"

constexpr int MPAreaListSize = 12;  // areas one operation considers

// One operation of minor power m, chosen and carried out.
void PerformMPOp(short m);

// The choice and the targets of one operation; resolved by the empires'
// own rules and shown in the area windows as theirs are.
class TMPOps {
public:
    explicit TMPOps(short m);

    // Up to 12 areas of the minor power, from the low or the high end of
    // the area numbers with equal chance.
    void BuildMPAreaList();
    // Tries the priority list until one step acts.
    void MinorPowerOperations();

    // Each step acts once and returns true, or returns false having changed
    // nothing.
    bool Rule(short minRating);
    bool Fort();
    bool Army(short maxArmies);
    bool Conq(short minRating, short level);
    bool Raid(short minRating);

    // The next area of area's range-table entry within range level (0, 1
    // or 2): neighbours first, then by increasing route cost.
    static bool GetNextTarget(short& idx, short level, short area, short& out);

    short MPIndex;
    MinorPowerRecord* MPRec;
    short Home;
    short MPKind;
    short NumListed = 0;
    short AreaList[MPAreaListSize] = {};
    short HomeRelig;
    short HomeLang;
    short Rating = 0;
    short MinSS = 0;

private:
    bool Attack(short kind, short minRating, short level);
    // True when the chance step is taken: a fresh roll 0..99 below percent.
    static bool Chance(int percent);
};
