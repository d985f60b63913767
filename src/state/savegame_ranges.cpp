/** @file savegame_ranges.cpp The ranges a scenario or saved game must keep: indexes, counts, flags, codes and masks. */
#include "state/savegame_ranges.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "state/areadef.h"

namespace {

constexpr int MinSS = -3, MaxSS = 3;  // social states and population values
constexpr int MaxForces = 3;          // forts and armies per area
constexpr int MaxSeaZone = 13;
constexpr int MaxMPType = 4;  // 1 Normal .. 4 Mongols
constexpr int MaxCardKind = 12;
constexpr int MaxInt16 = 32767;
constexpr int16_t StatureValues[] = {0, 1, 2, 3, 5, 9};
constexpr int16_t CourtCosts[] = {0, 1, 2, 10};  // by land, by sea, not connected

std::string Num(int v) { return std::to_string(v); }

// Each check names the first value out of range in fault_ and returns false,
// so the caller stops at it. Fields are taken by value: the records are
// packed, and no reference may bind to them.
class RangeChecker {
public:
    RangeChecker(std::string& fault, ScenFileOrigin origin) : fault_(fault), origin_(origin) {}

    bool Run() {
        if (!Game()) return false;
        for (int m = 1; m <= MaxMinors; ++m)
            if (!Minor(m)) return false;
        for (int a = 1; a <= MaxAreas; ++a)
            if (!Area(a)) return false;
        for (int e = 1; e <= NumPlayers; ++e)
            if (!Empire(e)) return false;
        return true;
    }

private:
    bool Fail(const std::string& text) {
        fault_ = where_ + ": " + text;
        return false;
    }

    bool In(int value, int low, int high, const char* field) {
        if (value >= low && value <= high) return true;
        return Fail(std::string(field) + " = " + Num(value) + " is outside " + Num(low) + ".." + Num(high));
    }
    bool Flag(int value, const char* field) { return In(value, 0, 1, field); }

    bool Stature(int value, const char* field) {
        if (std::find(std::begin(StatureValues), std::end(StatureValues), value) != std::end(StatureValues))
            return true;
        return Fail(std::string(field) + " = " + Num(value) + " is not 0, 1, 2, 3, 5 or 9");
    }
    bool Statures(std::array<int16_t, 3> statures) {
        for (int16_t s : statures)
            if (!Stature(s, "Statures")) return false;
        return true;
    }

    bool Language(int code) {
        if (std::find(std::begin(LangConvTable), std::end(LangConvTable), code) != std::end(LangConvTable)) return true;
        return Fail("Language = " + Num(code) + " is not a language code");
    }

    // Bits 1..NumPlayers: one per empire in play.
    static unsigned EmpireBits() { return ((1u << (NumPlayers + 1)) - 1) & ~1u; }
    bool EmpireMask(unsigned mask, const char* field) {
        if ((mask & ~EmpireBits()) == 0) return true;
        return Fail(std::string(field) + " = " + Num(int(mask)) + " has bits of empires not in play (1.." +
                    Num(NumPlayers) + ")");
    }

    static bool InUse(int minor) { return minor >= 1 && minor <= MaxMinors && MinorPower[minor].Type != 0; }

    // The counts and the round come first: every later check depends on them.
    bool Game() {
        where_ = "game";
        if (!In(NumPlayers, 0, MaxEmpires, "NumPlayers") || !In(NumMinors, 0, MaxMinors, "NumMinors") ||
            !In(Round, 0, VPHistorySlots - 1, "Round"))  // round 100 has no VPHistory slot and no round after it
            return false;
        for (int k = 0; k < NumGameOptions; ++k)
            if (!Flag(GameOptions[k], "GameOptions")) return false;
        int inUse = 0;
        for (int m = 1; m <= MaxMinors; ++m) inUse += MinorPower[m].Type != 0;
        if (NumMinors != inUse)
            return Fail("NumMinors = " + Num(NumMinors) + ", but " + Num(inUse) + " minor-power slots are in use");
        return true;
    }

    bool Minor(int m) {
        const MinorPowerRecord& r = MinorPower[m];
        where_ = "minor power " + Num(m);
        if (!In(r.Type, 0, MaxMPType, "Type")) return false;
        if (r.Type == 0) return true;  // a free slot is never looked into
        return Statures({r.Statures[0], r.Statures[1], r.Statures[2]}) && In(r.HomeArea, 1, MaxAreas, "HomeArea") &&
               In(r.Age, 0, MaxInt16, "Age");
    }

    bool Area(int a) {
        const AreaRecord& r = Areas[a];
        where_ = "area " + Num(a);
        return Links(a) && In(r.SeaZone[0], 0, MaxSeaZone, "SeaZone") && In(r.SeaZone[1], 0, MaxSeaZone, "SeaZone") &&
               (r.SeaZone[1] == 0 || r.SeaZone[0] != 0 || Fail("SeaZone[1] set while SeaZone[0] is 0")) &&
               Flag(r.BoxOutside, "BoxOutside") && Flag(r.SeaFaring, "SeaFaring") &&
               (!r.SeaFaring || r.SeaZone[0] != 0 || Fail("SeaFaring but land-locked")) &&
               In(r.PopVal, MinSS, MaxSS, "PopVal") && In(r.Religion, 0, NumReligions - 1, "Religion") &&
               Language(r.Language) && In(r.NormSS, MinSS, MaxSS, "NormSS") && In(r.CurSS, MinSS, MaxSS, "CurSS") &&
               CurSSWithinNormSS(r) && Owners(r) && Flag(r.Court, "Court") && Flag(r.Unrest, "Unrest") &&
               CourtCost(r.CourtCost) && TiesAndClaims(r) && In(r.Forts, 0, MaxForces, "Forts") &&
               In(r.Armies, 0, MaxForces, "Armies") && Flag(r.ParleyTried, "ParleyTried") &&
               In(r.ConvTurns, 0, MaxInt16, "ConvTurns") && In(r.MPType, 0, MaxMPType, "MPType");
    }

    bool CurSSWithinNormSS(const AreaRecord& r) {
        if (r.CurSS <= r.NormSS + 2) return true;
        return Fail("CurSS = " + Num(r.CurSS) + " is above NormSS + 2 = " + Num(r.NormSS + 2));
    }

    // The list ends at the first 0; every neighbour lists the area back.
    bool Links(int a) {
        for (int k = 0; k < MaxLinks; ++k) {
            const int link = Areas[a].Links[k];
            if (link == 0) break;
            if (!In(link, 1, MaxAreas, "Links")) return false;
            if (link == a) return Fail("Links holds the area itself");
            if (!LinksTo(link, a))
                return Fail("Links = " + Num(link) + ", but area " + Num(link) + " does not link back");
        }
        return true;
    }
    static bool LinksTo(int from, int to) {
        for (int k = 0; k < MaxLinks; ++k) {
            const int link = Areas[from].Links[k];
            if (link == 0) return false;
            if (link == to) return true;
        }
        return false;
    }

    bool Owners(const AreaRecord& r) {
        if (!In(r.Owner, 0, NumPlayers, "Owner") || !In(r.MinorOwner, 0, MaxMinors, "MinorOwner")) return false;
        if (r.MinorOwner != 0 && !InUse(r.MinorOwner))
            return Fail("MinorOwner = " + Num(r.MinorOwner) + " is a free minor-power slot");
        if (r.Owner != 0 && r.MinorOwner != 0)
            return Fail("both Owner = " + Num(r.Owner) + " and MinorOwner = " + Num(r.MinorOwner));
        return true;
    }

    bool CourtCost(int cost) {
        if (std::find(std::begin(CourtCosts), std::end(CourtCosts), cost) != std::end(CourtCosts)) return true;
        return Fail("CourtCost = " + Num(cost) + " is not 0, 1, 2 or 10");
    }

    // A claim is only ever granted together with its tie.
    bool TiesAndClaims(const AreaRecord& r) {
        const unsigned ties = r.Ties, claims = r.Claims;
        if (!EmpireMask(ties, "Ties") || !EmpireMask(claims, "Claims")) return false;
        if (claims & ~ties) return Fail("Claims = " + Num(int(claims)) + " holds a claim without its tie");
        return true;
    }

    // Gold has no upper bound: taxes, booty and transfers are not capped.
    bool Empire(int e) {
        const EmpireRecord& r = Empires[e];
        where_ = "empire " + Num(e);
        if (!Statures({r.Statures[0], r.Statures[1], r.Statures[2]})) return false;
        for (int c = 0; c < 3; ++c)
            if (!In(r.HoldingCards[c], 0, MaxCardKind, "HoldingCards")) return false;
        return In(r.Gold, 0, MaxInt16, "Gold") && In(r.CourtArea, 0, MaxAreas, "CourtArea") &&
               In(r.OrigCourt, 0, MaxAreas, "OrigCourt") && In(r.Religion, 0, NumReligions - 1, "Religion") &&
               Language(r.Language) && Flag(r.Excommunicated, "Excommunicated") && Flag(r.Heirless, "Heirless") &&
               Flag(r.Taxed, "Taxed") && Flag(r.CardsTraded, "CardsTraded") &&
               Flag(r.GoldTransferred, "GoldTransferred") && Flag(r.ExtraOpsBought, "ExtraOpsBought") &&
               EmpireMask(r.EnemyMask, "EnemyMask") && EmpireMask(r.FriendMask, "FriendMask") &&
               EmpireMask(r.LeaderMask, "LeaderMask") && Points(r);
    }

    // A scenario starts with no points; a saved game's total is what the
    // rounds of its history add up to, wrapped to 16 bits as the game adds.
    bool Points(const EmpireRecord& r) {
        const int total = r.TotalVP;
        if (origin_.scenario) return total == 0 || Fail("TotalVP = " + Num(total) + " is not 0 in a scenario");
        if (!origin_.history) return true;
        const int last = std::min<int>(Round, VPHistorySlots - 1);
        int sum = 0;
        for (int round = 1; round <= last; ++round) sum += r.VPHistory[round];
        const int beyond = static_cast<int16_t>(total - sum);
        // Round 100 has no slot: its points are in the total alone.
        if (Round <= last ? beyond == 0 : beyond >= 0 && beyond <= MaxRoundVPs) return true;
        return Fail("TotalVP = " + Num(total) + " is not the sum of VPHistory[1.." + Num(last) +
                    "] = " + Num(static_cast<int16_t>(sum)) + (Round <= last ? "" : " and one round's points"));
    }

    std::string& fault_;
    const ScenFileOrigin origin_;
    std::string where_;
};

}  // namespace

bool ScenValuesInRange(std::string& fault, ScenFileOrigin origin) { return RangeChecker(fault, origin).Run(); }

bool ScenValuesInRange(std::string& fault) { return ScenValuesInRange(fault, {ScenEdFlag != 0, true}); }
