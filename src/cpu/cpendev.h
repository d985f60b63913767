/** @file cpendev.h The computer's choice of its next endeavour, and how it drives the endeavour's command. */
#pragma once

#include <array>
#include <cstdint>

#include "cpu/cpustyle.h"
#include "state/areadef.h"

// Chooses and carries out one endeavour of the active empire, through the
// same commands and windows a person uses; false when nothing is left to do
// this turn.
bool CPEndev();

// Forgets the choices that made no progress (start of every player turn).
void ResetCPEndevExclusions();

constexpr int CPTradeListSize = 20;

// One decision of the computer: a snapshot of the active empire and the
// choosers that score the candidate areas for each endeavour. Gold and
// statures come from the snapshot, everything else from the live records.
class TCPOps {
public:
    TCPOps();

    // The decision list: the command number to carry out (1 = nothing more
    // this turn), with BaseArea, TargetArea and ExtraGold set.
    short CPOperations();

    // A scan over all areas, upward or downward by a roll.
    void CalcScan(short& start, short& step);
    // The extra gold for an endeavour of this rating and cost.
    void SetCPGold(bool eager, short rating, short cost);

    bool LandLocked(short area) const;
    short CalcBuildEff(short area) const;
    short FindAreaToMove(short area) const;

    bool cpRule(short minRating, bool unrestOnly, bool notNearMax, bool lowSSOnly);
    bool cpFort(short minEff, bool unfortifiedOnly);
    bool cpArmy(short minEff, bool strict);
    bool cpAttack(short minScore, short maxRelig, short maxLang, short range);
    bool cpRaid();
    bool cpDipForClaim();
    bool cpDip(short minEff, bool ownOnly, short maxRelig, short maxLang);
    bool cpDipForTrade(short minEff);
    bool cpTrade();
    bool cpMove(short minArmies);
    bool cpMoveFromNegSS(short minArmies, short maxSS);
    void MakeTradeList();

    // Every style but Standard + Balanced: the same choosers, the list
    // weighed by the personality and passed over by a weak level; Hard
    // takes the best candidate of a try by expected gain and keeps a reserve.
    short StyledOperations(CpuStyle style);
    // Expected gains, in tenths of a victory point, of a conquest of t from
    // d over route r and of a diplomacy on area at rating e.
    int ConquestGain(short d, short t, short r) const;
    int DipGain(short area, short e) const;
    // Expert's look at the replies of the other empires, played as the
    // standard player plays: what area stands to lose (tenths of a victory
    // point) to a conquest from a neighbour in the coming turns, held by
    // these armies and forts.
    int Exposure(short area, int armies, int forts) const;
    // Expert's guard: an army or a fort where it lowers the exposure most.
    bool expertGuard(int minGain);
    bool Expert = false;
    // Gold a Hard empire keeps for its defence when an enemy stands at a
    // defended border.
    short ThreatReserve() const;
    // A choice the command would refuse for want of gold.
    bool Unaffordable() const;

    EmpireRecord* EmpRec;
    short NumOwn = 0;
    short CourtArea;
    std::array<short, MaxAreas + 1> OwnAreas{};  ///< positions 1..NumOwn
    short Gold;
    bool Rich;
    short Religion, Language;
    short TaxableSS = 0;
    short TotalArmies = 0;
    short TargetArmies = 0;
    short ExcessArmies = 0;
    short SpareGold = 0;
    short MaxArmies = 0;
    short MilStat, AdmStat, DipStat;
    bool LatePhase = false;
    bool TradeListMade = false;
    short TradeCount = 0;
    std::array<short, CPTradeListSize> TradeList{};
    short OpCode = 0;
    short BaseArea = 0;
    short TargetArea = 0;
    short ExtraGold = 0;
    short ReserveGold = 0;  ///< extra gold never spends below this (0: no limit)
    bool ByGain = false;    ///< conquest and diplomacy take the best candidate, not the first
    static constexpr int MinConquestGain = 20;

private:
    // A chooser's answer, unless the same choice made no progress earlier
    // in this turn.
    bool Chosen(bool found) const;
    bool IsOwn(short area) const;
    bool HasTie(const AreaRecord& a) const;
    bool HasClaim(const AreaRecord& a) const;
    bool MongolArea(const AreaRecord& a) const;
    // Diplomacy from the court on area at rating e: always true.
    bool ChooseDip(short area, short e);
    // Positions 1..Count[range] of the area's range-table entry.
    template <typename Visit>
    void ForRange(short area, short range, Visit visit) const;
};

// ---- inline ----

#include "state/route.h"

template <typename Visit>
void TCPOps::ForRange(short area, short range, Visit visit) const {
    const AreaRangeEntry* entry = AreaRangeOf(area);
    if (!entry || range < 0 || range > MaxRange) return;
    for (int n = 1; n <= entry->Count[range]; ++n)
        if (!visit(entry->Listed(n))) return;
}
