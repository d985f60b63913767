/** @file savegame_ranges.cpp The ranges a scenario or saved game must keep: indexes, counts, flags, codes and masks. */
#include "state/savegame_ranges.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <type_traits>

#include "state/areadef.h"

namespace {

constexpr int MinSS = -3, MaxSS = 3;  // social states and population values
constexpr int MaxForces = 3;          // forts and armies per area
constexpr int MaxSeaZone = 13;
constexpr int MaxMPType = 4;  // 1 Normal .. 4 Mongols
constexpr int MaxCardKind = 12;
constexpr int MaxInt16 = 32767;
constexpr int MaxRound = VPHistorySlots;  // the game ends after round 100, which has no VPHistory slot
constexpr int16_t StatureValues[] = {0, 1, 2, 3, 5, 9};
constexpr int16_t CourtCosts[] = {0, 1, 2, 10};  // by land, by sea, not connected

std::string Num(int v) { return std::to_string(v); }

// The member of `values` nearest to `value`, the lower one on a tie.
template <class Values>
int Nearest(const Values& values, int value) {
    int best = values[0];
    for (int v : values)
        if (std::abs(v - value) < std::abs(best - value) || (std::abs(v - value) == std::abs(best - value) && v < best))
            best = v;
    return best;
}

// A field's setter: the records are packed, and no reference may bind to
// their fields, so each check is handed a lambda that assigns.
using Setter = std::function<void(int)>;
#define SETTER(field) [&](int v) { field = static_cast<std::remove_reference_t<decltype(field)>>(v); }

// Walks every range in a fixed order. Reading stops at the first value out
// of range and describes it in fault; mending brings each such value to its
// nearest legal one, describes it in mended and goes on.
class RangeChecker {
public:
    RangeChecker(std::string& fault, ScenFileOrigin origin, std::vector<std::string>* mended)
        : fault_(fault), origin_(origin), mended_(mended) {}

    // Game runs first because the empire loop and the mask checks rely on NumPlayers, and the
    // minor powers come before the areas because an area's MinorOwner is tested against their
    // Type. Every minor-power and area slot is checked, but empires only up to NumPlayers: with 3
    // players the records of empires 4 and up are not looked at.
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
    // A value out of range: false while reading; mended, true. `done` says
    // what the mend did.
    bool Fault(const std::string& text, const std::function<void()>& mend, const std::string& done) {
        if (!mended_ || !mend) {
            fault_ = where_ + ": " + text;
            return false;
        }
        mend();
        mended_->push_back(where_ + ": " + text + "; " + done);
        return true;
    }
    bool Fail(const std::string& text, const Setter& set = nullptr, int nearest = 0) {
        return Fault(text, set ? std::function<void()>([&] { set(nearest); }) : nullptr, "set to " + Num(nearest));
    }

    bool In(int value, int low, int high, const char* field, const Setter& set) {
        if (value >= low && value <= high) return true;
        return Fail(std::string(field) + " = " + Num(value) + " is outside " + Num(low) + ".." + Num(high), set,
                    std::clamp(value, low, high));
    }
    bool Flag(int value, const char* field, const Setter& set) { return In(value, 0, 1, field, set); }

    bool Stature(int value, const char* field, const Setter& set) {
        if (std::find(std::begin(StatureValues), std::end(StatureValues), value) != std::end(StatureValues))
            return true;
        return Fail(std::string(field) + " = " + Num(value) + " is not 0, 1, 2, 3, 5 or 9", set,
                    Nearest(StatureValues, value));
    }
    // The three statures of a minor power's or an empire's record.
    template <class Record>
    bool Statures(Record& r) {
        for (int s = 0; s < 3; ++s)
            if (!Stature(r.Statures[s], "Statures", SETTER(r.Statures[s]))) return false;
        return true;
    }

    bool Language(int code, const Setter& set) {
        if (std::find(std::begin(LangConvTable), std::end(LangConvTable), code) != std::end(LangConvTable)) return true;
        return Fail("Language = " + Num(code) + " is not a language code", set, Nearest(LangConvTable, code));
    }

    // Bits 1..NumPlayers: one per empire in play.
    static unsigned EmpireBits() { return ((1u << (NumPlayers + 1)) - 1) & ~1u; }
    bool EmpireMask(unsigned mask, const char* field, const Setter& set) {
        if ((mask & ~EmpireBits()) == 0) return true;
        return Fail(std::string(field) + " = " + Num(int(mask)) + " has bits of empires not in play (1.." +
                        Num(NumPlayers) + ")",
                    set, int(mask & EmpireBits()));
    }

    // The index is tested before the slot is read, so any number may be passed. 0 and numbers
    // above MaxMinors count as not in use.
    static bool InUse(int minor) { return minor >= 1 && minor <= MaxMinors && MinorPower[minor].Type != 0; }

    // The counts and the round come first: every later check depends on them.
    bool Game() {
        where_ = "game";
        if (!In(NumPlayers, 0, MaxEmpires, "NumPlayers", SETTER(NumPlayers)) ||
            !In(NumMinors, 0, MaxMinors, "NumMinors", SETTER(NumMinors)) ||
            !In(Round, 0, MaxRound, "Round", SETTER(Round)))
            return false;
        for (int k = 0; k < NumGameOptions; ++k)
            if (!Flag(GameOptions[k], "GameOptions", SETTER(GameOptions[k]))) return false;
        int inUse = 0;
        for (int m = 1; m <= MaxMinors; ++m) inUse += MinorPower[m].Type != 0;
        if (NumMinors != inUse)
            return Fail("NumMinors = " + Num(NumMinors) + ", but " + Num(inUse) + " minor-power slots are in use",
                        SETTER(NumMinors), inUse);
        return true;
    }

    bool Minor(int m) {
        MinorPowerRecord& r = MinorPower[m];
        where_ = "minor power " + Num(m);
        if (!In(r.Type, 0, MaxMPType, "Type", SETTER(r.Type))) return false;
        if (r.Type == 0) return true;  // a free slot is never looked into
        return Statures(r) && In(r.HomeArea, 1, MaxAreas, "HomeArea", SETTER(r.HomeArea)) &&
               In(r.Age, 0, MaxInt16, "Age", SETTER(r.Age));
    }

    bool Area(int a) {
        AreaRecord& r = Areas[a];
        where_ = "area " + Num(a);
        return Links(a) && In(r.SeaZone[0], 0, MaxSeaZone, "SeaZone", SETTER(r.SeaZone[0])) &&
               In(r.SeaZone[1], 0, MaxSeaZone, "SeaZone", SETTER(r.SeaZone[1])) &&
               (r.SeaZone[1] == 0 || r.SeaZone[0] != 0 ||
                Fail("SeaZone[1] set while SeaZone[0] is 0", SETTER(r.SeaZone[1]), 0)) &&
               Flag(r.BoxOutside, "BoxOutside", SETTER(r.BoxOutside)) &&
               Flag(r.SeaFaring, "SeaFaring", SETTER(r.SeaFaring)) &&
               (!r.SeaFaring || r.SeaZone[0] != 0 || Fail("SeaFaring but land-locked", SETTER(r.SeaFaring), 0)) &&
               In(r.PopVal, MinSS, MaxSS, "PopVal", SETTER(r.PopVal)) &&
               In(r.Religion, 0, NumReligions - 1, "Religion", SETTER(r.Religion)) &&
               Language(r.Language, SETTER(r.Language)) && In(r.NormSS, MinSS, MaxSS, "NormSS", SETTER(r.NormSS)) &&
               In(r.CurSS, MinSS, MaxSS, "CurSS", SETTER(r.CurSS)) && CurSSWithinNormSS(r) && Owners(r) &&
               Flag(r.Court, "Court", SETTER(r.Court)) && Flag(r.Unrest, "Unrest", SETTER(r.Unrest)) &&
               CourtCost(r.CourtCost, SETTER(r.CourtCost)) && TiesAndClaims(r) &&
               In(r.Forts, 0, MaxForces, "Forts", SETTER(r.Forts)) &&
               In(r.Armies, 0, MaxForces, "Armies", SETTER(r.Armies)) &&
               Flag(r.ParleyTried, "ParleyTried", SETTER(r.ParleyTried)) &&
               In(r.ConvTurns, 0, MaxInt16, "ConvTurns", SETTER(r.ConvTurns)) &&
               In(r.MPType, 0, MaxMPType, "MPType", SETTER(r.MPType));
    }

    bool CurSSWithinNormSS(AreaRecord& r) {
        if (r.CurSS <= r.NormSS + 2) return true;
        return Fail("CurSS = " + Num(r.CurSS) + " is above NormSS + 2 = " + Num(r.NormSS + 2), SETTER(r.CurSS),
                    r.NormSS + 2);
    }

    // The list ends at the first 0; every neighbour lists the area back. A
    // link that breaks this is taken out of the list, the rest moving up.
    bool Links(int a) {
        for (int k = 0; k < MaxLinks;) {
            const int link = Areas[a].Links[k];
            if (link == 0) break;
            auto drop = [a, k] {
                for (int j = k; j < MaxLinks; ++j) Areas[a].Links[j] = j + 1 < MaxLinks ? Areas[a].Links[j + 1] : 0;
            };
            std::string fault;
            if (link < 1 || link > MaxAreas)
                fault = "Links = " + Num(link) + " is outside 1.." + Num(MaxAreas);
            else if (link == a)
                fault = "Links holds the area itself";
            else if (!LinksTo(link, a))
                fault = "Links = " + Num(link) + ", but area " + Num(link) + " does not link back";
            if (fault.empty())
                ++k;
            else if (!Fault(fault, drop, "taken out of the list"))
                return false;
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

    bool Owners(AreaRecord& r) {
        if (!In(r.Owner, 0, NumPlayers, "Owner", SETTER(r.Owner)) ||
            !In(r.MinorOwner, 0, MaxMinors, "MinorOwner", SETTER(r.MinorOwner)))
            return false;
        if (r.MinorOwner != 0 && !InUse(r.MinorOwner))
            return Fail("MinorOwner = " + Num(r.MinorOwner) + " is a free minor-power slot", SETTER(r.MinorOwner), 0);
        if (r.Owner != 0 && r.MinorOwner != 0)
            return Fail("both Owner = " + Num(r.Owner) + " and MinorOwner = " + Num(r.MinorOwner), SETTER(r.MinorOwner),
                        0);
        return true;
    }

    bool CourtCost(int cost, const Setter& set) {
        if (std::find(std::begin(CourtCosts), std::end(CourtCosts), cost) != std::end(CourtCosts)) return true;
        return Fail("CourtCost = " + Num(cost) + " is not 0, 1, 2 or 10", set, Nearest(CourtCosts, cost));
    }

    // A claim is only ever granted together with its tie.
    bool TiesAndClaims(AreaRecord& r) {
        if (!EmpireMask(r.Ties, "Ties", SETTER(r.Ties)) || !EmpireMask(r.Claims, "Claims", SETTER(r.Claims)))
            return false;
        const unsigned ties = r.Ties, claims = r.Claims;
        if (claims & ~ties)
            return Fail("Claims = " + Num(int(claims)) + " holds a claim without its tie", SETTER(r.Claims),
                        int(claims & ties));
        return true;
    }

    // Gold has no upper bound but the field's: taxes, booty and transfers are not capped.
    bool Empire(int e) {
        EmpireRecord& r = Empires[e];
        where_ = "empire " + Num(e);
        if (!Statures(r)) return false;
        for (int c = 0; c < 3; ++c)
            if (!In(r.HoldingCards[c], 0, MaxCardKind, "HoldingCards", SETTER(r.HoldingCards[c]))) return false;
        return In(r.Gold, 0, MaxInt16, "Gold", SETTER(r.Gold)) &&
               In(r.CourtArea, 0, MaxAreas, "CourtArea", SETTER(r.CourtArea)) &&
               In(r.OrigCourt, 0, MaxAreas, "OrigCourt", SETTER(r.OrigCourt)) &&
               In(r.Religion, 0, NumReligions - 1, "Religion", SETTER(r.Religion)) &&
               Language(r.Language, SETTER(r.Language)) &&
               Flag(r.Excommunicated, "Excommunicated", SETTER(r.Excommunicated)) &&
               Flag(r.Heirless, "Heirless", SETTER(r.Heirless)) && Flag(r.Taxed, "Taxed", SETTER(r.Taxed)) &&
               Flag(r.CardsTraded, "CardsTraded", SETTER(r.CardsTraded)) &&
               Flag(r.GoldTransferred, "GoldTransferred", SETTER(r.GoldTransferred)) &&
               Flag(r.ExtraOpsBought, "ExtraOpsBought", SETTER(r.ExtraOpsBought)) &&
               EmpireMask(r.EnemyMask, "EnemyMask", SETTER(r.EnemyMask)) &&
               EmpireMask(r.FriendMask, "FriendMask", SETTER(r.FriendMask)) &&
               EmpireMask(r.LeaderMask, "LeaderMask", SETTER(r.LeaderMask)) && Points(r);
    }

    // A scenario starts with no points; a saved game's total is what the
    // rounds of its history add up to, wrapped to 16 bits as the game adds.
    bool Points(EmpireRecord& r) {
        const int total = r.TotalVP;
        if (origin_.scenario)
            return total == 0 || Fail("TotalVP = " + Num(total) + " is not 0 in a scenario", SETTER(r.TotalVP), 0);
        if (!origin_.history) return true;
        const int last = std::min<int>(Round, VPHistorySlots - 1);
        int sum = 0;
        for (int round = 1; round <= last; ++round) sum += r.VPHistory[round];
        const int beyond = static_cast<int16_t>(total - sum);
        // Round 100 has no slot: its points are in the total alone.
        const bool lastHasSlot = Round <= last;
        if (lastHasSlot ? beyond == 0 : beyond >= 0 && beyond <= MaxRoundVPs) return true;
        const int nearest = static_cast<int16_t>(sum + (lastHasSlot ? 0 : std::clamp(beyond, 0, int(MaxRoundVPs))));
        return Fail("TotalVP = " + Num(total) + " is not the sum of VPHistory[1.." + Num(last) + "] = " +
                        Num(static_cast<int16_t>(sum)) + (lastHasSlot ? "" : " and one round's points"),
                    SETTER(r.TotalVP), nearest);
    }

    std::string& fault_;
    const ScenFileOrigin origin_;
    std::vector<std::string>* mended_;  // null while reading
    std::string where_;
};

#undef SETTER

// What the game writes now: a scenario from the editor, else a saved game with its history.
ScenFileOrigin WrittenNow() { return {ScenEdFlag != 0, true}; }

}  // namespace

bool ScenValuesInRange(std::string& fault, ScenFileOrigin origin) {
    return RangeChecker(fault, origin, nullptr).Run();
}

bool ScenValuesInRange(std::string& fault) { return ScenValuesInRange(fault, WrittenNow()); }

std::vector<std::string> MendValuesOutOfRange() {
    std::vector<std::string> mended;
    std::string fault;
    // A mend can move a later range (a minor power's Type decides NumMinors):
    // the walk is repeated until one finds nothing.
    for (int pass = 0; pass < 4; ++pass) {
        const size_t before = mended.size();
        RangeChecker(fault, WrittenNow(), &mended).Run();
        if (mended.size() == before) break;
    }
    return mended;
}
