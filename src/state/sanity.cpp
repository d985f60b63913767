/** @file sanity.cpp The checker of the game state's invariants. */
#include "state/sanity.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "state/areadef.h"

namespace {

// CheckMinor and CheckStates share these limits, and both ends belong to the range: -3 and 3 pass,
// -4 and 4 are faults.
constexpr int MinSS = -3, MaxSS = 3;  // social states and population values
constexpr int MaxForces = 3;          // forts and armies per area
constexpr int MaxSeaZone = 13;
constexpr int MaxMPType = 4;  // 1 Normal .. 4 Mongols
constexpr int MaxCardKind = 12;
// 0 is in the list because it may be legal; CheckStatures decides on it separately, from
// statures_.
constexpr int16_t StatureValues[] = {0, 1, 2, 3, 5, 9};

// Walks the records and collects one text per broken rule. Fail only appends, so a check goes on
// after a fault and one bad record can yield several lines. An object serves a single Run: the
// counts are set at its start and the fault list is moved out at its end.
class Checker {
public:
    explicit Checker(StatureZero statures) : statures_(statures) {}

    // CheckCounts must come first: areaCount_ and players_ are 0 until it sets them, and the area
    // and empire loops would then check nothing. Without the three arrays there is nothing to
    // index, so that one fault is returned alone.
    std::vector<std::string> Run() {
        if (!Areas || !Empires || !MinorPower) return {"the game state is not allocated"};
        CheckCounts();
        for (int m = 1; m <= MaxMinors; ++m) CheckMinor(m);
        for (int a = 1; a <= areaCount_; ++a) CheckArea(a);
        for (int e = 1; e <= players_; ++e) CheckEmpire(e);
        // faults_ is a member, so a plain return would copy it; the move leaves the checker spent.
        return std::move(faults_);
    }

private:
    void Fail(const std::string& what, const std::string& fault) { faults_.push_back(what + ": " + fault); }

    static std::string Num(int v) { return std::to_string(v); }
    static bool Within(int v, int lo, int hi) { return v >= lo && v <= hi; }
    static std::string Range(int lo, int hi) { return " outside " + Num(lo) + ".." + Num(hi); }

    static std::string AreaLabel(int a) { return "area " + Num(a) + " " + FieldText(Areas[a].Name); }
    static std::string EmpireLabel(int e) { return "empire " + Num(e) + " " + FieldText(Empires[e].ShortName); }

    // The range test stands first so that a wild m is never used as an index.
    bool LiveMinor(int m) const { return Within(m, 1, MaxMinors) && MinorPower[m].Type != 0; }

    // The counts bound every other loop, so a wild count is reported and clamped.
    void CheckCounts() {
        if (NumAreas != MaxAreas) Fail("NumAreas", Num(NumAreas) + ", not " + Num(MaxAreas));
        // With MaxAreas 85, a NumAreas of 90 is reported and the loops then stop at 85; a negative
        // count is reported and gives no loop at all.
        areaCount_ = std::clamp<int>(NumAreas, 0, MaxAreas);
        if (!Within(NumPlayers, 0, MaxEmpires)) Fail("NumPlayers", Num(NumPlayers) + Range(0, MaxEmpires));
        players_ = std::clamp<int>(NumPlayers, 0, MaxEmpires);
        // Each comparison adds 0 or 1. All slots are counted, so the minor powers in play need not
        // be the first ones.
        int live = 0;
        for (int m = 1; m <= MaxMinors; ++m) live += MinorPower[m].Type != 0;
        if (NumMinors != live) Fail("NumMinors", Num(NumMinors) + ", but " + Num(live) + " minor powers are in play");
    }

    // The statures come copied: the records are packed, so no reference may
    // bind to their fields.
    void CheckStatures(const std::string& who, std::array<int16_t, 3> statures) {
        for (int16_t s : statures) {
            // 4 fails here. 0 is found in the list and so reaches the second test, which rejects
            // it only when the caller says the statures were rolled.
            if (std::find(std::begin(StatureValues), std::end(StatureValues), s) == std::end(StatureValues))
                Fail(who, "stature " + Num(s) + " is not 0, 1, 2, 3, 5 or 9");
            else if (s == 0 && statures_ == StatureZero::Rolled)
                Fail(who, "stature 0 after the statures were rolled");
        }
    }

    void CheckMinor(int m) {
        const MinorPowerRecord& mp = MinorPower[m];
        const std::string who = "minor power " + Num(m);
        if (!Within(mp.Type, 0, MaxMPType)) Fail(who, "Type " + Num(mp.Type) + Range(0, MaxMPType));
        // Type 0 marks a slot not in play, whose other fields may hold anything. A Type outside
        // the range is not 0, so its record is still checked further.
        if (mp.Type == 0) return;
        if (!Within(mp.HomeArea, 1, MaxAreas)) Fail(who, "HomeArea " + Num(mp.HomeArea) + Range(1, MaxAreas));
        CheckStatures(who, {mp.Statures[0], mp.Statures[1], mp.Statures[2]});
    }

    void CheckArea(int a) {
        const AreaRecord& r = Areas[a];
        const std::string who = AreaLabel(a);
        CheckOwners(a, who);
        CheckStates(r, who);
        CheckTiesAndClaims(r, who);
        for (int k = 0; k < 2; ++k) {
            const int16_t zone = r.SeaZone[k];
            if (!Within(zone, 0, MaxSeaZone)) Fail(who, "SeaZone " + Num(zone) + Range(0, MaxSeaZone));
        }
        // Only the first zone is tested, since a 0 there is what marks an area as land-locked.
        if (r.SeaFaring && r.SeaZone[0] == 0) Fail(who, "seafaring but land-locked");
        if (!Within(r.Religion, 0, NumReligions - 1))
            Fail(who, "Religion " + Num(r.Religion) + Range(0, NumReligions - 1));
        CheckLinks(a, who);
    }

    // Owner 0 and MinorOwner 0 mean no owner of that kind; both may be 0, but not both set. The
    // court part checks from the area to the empire, and CheckCourt checks from the empire to the
    // area, so the two records must agree both ways.
    void CheckOwners(int a, const std::string& who) {
        const AreaRecord& r = Areas[a];
        if (!Within(r.Owner, 0, players_)) Fail(who, "Owner " + Num(r.Owner) + Range(0, players_));
        if (r.MinorOwner && !LiveMinor(r.MinorOwner))
            Fail(who, "MinorOwner " + Num(r.MinorOwner) + " is not a minor power in play");
        if (r.Owner && r.MinorOwner) Fail(who, "both Owner " + Num(r.Owner) + " and MinorOwner " + Num(r.MinorOwner));
        if (!r.Court) return;
        // This test also guards the next branch, which uses Owner as an index into Empires.
        if (!Within(r.Owner, 1, players_))
            Fail(who, "a court without an empire owning it");
        else if (Empires[r.Owner].CourtArea != a)
            Fail(who, "a court, but its owner's CourtArea is " + Num(Empires[r.Owner].CourtArea));
    }

    void CheckStates(const AreaRecord& r, const std::string& who) {
        if (!Within(r.NormSS, MinSS, MaxSS)) Fail(who, "NormSS " + Num(r.NormSS) + Range(MinSS, MaxSS));
        if (!Within(r.CurSS, MinSS, MaxSS)) Fail(who, "CurSS " + Num(r.CurSS) + Range(MinSS, MaxSS));
        // This bites only for a NormSS below 1, as MaxSS is the tighter limit otherwise. With
        // NormSS -1 the highest CurSS is 1, so a CurSS of 2 is a fault although it lies within
        // -3..3.
        if (r.CurSS > r.NormSS + 2) Fail(who, "CurSS " + Num(r.CurSS) + " above NormSS " + Num(r.NormSS) + " + 2");
        if (!Within(r.PopVal, MinSS, MaxSS)) Fail(who, "PopVal " + Num(r.PopVal) + Range(MinSS, MaxSS));
        if (!Within(r.Forts, 0, MaxForces)) Fail(who, "Forts " + Num(r.Forts) + Range(0, MaxForces));
        if (!Within(r.Armies, 0, MaxForces)) Fail(who, "Armies " + Num(r.Armies) + Range(0, MaxForces));
    }

    // Claims lie within ties, so ties alone are checked against the empires in play.
    void CheckTiesAndClaims(const AreaRecord& r, const std::string& who) {
        // With 3 players, (1 << 4) - 1 is 15, and clearing bit 0 leaves 14, the bits 1, 2 and 3.
        // With no players the mask is 0 and any tie is a fault.
        const unsigned empires = ((1u << (players_ + 1)) - 1) & ~1u;  // bits 1..NumPlayers
        // The message gives just the offending bits: Claims 6 with Ties 2 reports 4.
        if (r.Claims & ~r.Ties) Fail(who, "claims without ties, bits " + Num(r.Claims & ~r.Ties));
        if (r.Ties & ~empires) Fail(who, "ties of no empire in play, bits " + Num(r.Ties & ~empires));
    }

    // The list ends at the first 0; every neighbour must list the area back.
    void CheckLinks(int a, const std::string& who) {
        for (int k = 0; k < MaxLinks; ++k) {
            const int16_t link = Areas[a].Links[k];
            if (link == 0) break;
            // The range test must precede the call of Links, which uses the neighbour's number as
            // an index.
            if (!Within(link, 1, MaxAreas))
                Fail(who, "link " + Num(link) + Range(1, MaxAreas));
            else if (link == a)
                Fail(who, "linked to itself");
            else if (!Links(link, a))
                Fail(who, "linked to area " + Num(link) + ", which does not link back");
        }
    }
    // Stops at the first 0 just as CheckLinks does, so an entry behind a 0 does not count as a
    // link back. A list without any 0 is searched to MaxLinks.
    static bool Links(int from, int to) {
        for (int k = 0; k < MaxLinks; ++k) {
            const int16_t link = Areas[from].Links[k];
            if (link == 0) return false;
            if (link == to) return true;
        }
        return false;
    }

    void CheckEmpire(int e) {
        const EmpireRecord& emp = Empires[e];
        const std::string who = EmpireLabel(e);
        CheckStatures(who, {emp.Statures[0], emp.Statures[1], emp.Statures[2]});
        if (emp.Gold < 0) Fail(who, "Gold " + Num(emp.Gold) + " below 0");
        CheckCourt(e, who);
        CheckHand(emp, who);
    }

    void CheckCourt(int e, const std::string& who) {
        const int court = Empires[e].CourtArea;
        // An empire may be without a court, so 0 is no fault.
        if (court == 0) return;
        if (!Within(court, 1, MaxAreas))
            Fail(who, "CourtArea " + Num(court) + Range(1, MaxAreas));
        else if (Areas[court].Owner != e)
            Fail(who, "CourtArea " + Num(court) + " is owned by " + Num(Areas[court].Owner));
        else if (Areas[court].Court != 1)
            Fail(who, "CourtArea " + Num(court) + " has Court " + Num(Areas[court].Court));
    }

    // Held cards come first, each kind at most once.
    void CheckHand(const EmpireRecord& emp, const std::string& who) {
        // Set by the first empty slot and never reset. Cards 5, 0, 7 report the 7 in slot 2 as
        // standing after an empty slot.
        bool gap = false;
        for (int slot = 0; slot < 3; ++slot) {
            const int16_t kind = emp.HoldingCards[slot];
            if (kind == 0) {
                gap = true;
                continue;
            }
            const std::string card = "card " + Num(kind) + " in slot " + Num(slot);
            if (!Within(kind, 1, MaxCardKind)) Fail(who, card + Range(1, MaxCardKind));
            if (gap) Fail(who, card + " after an empty slot");
            // Compares with every earlier slot, so a kind held three times gives three lines: one
            // for slot 1 and two for slot 2.
            for (int before = 0; before < slot; ++before)
                if (emp.HoldingCards[before] == kind) Fail(who, card + " held twice");
        }
    }

    StatureZero statures_;
    // Both counts are kept within the array sizes by CheckCounts, which is what lets the loops
    // index without a further test.
    int areaCount_ = 0;
    int players_ = 0;
    std::vector<std::string> faults_;
};

}  // namespace

// A new Checker for each call, so no fault of an earlier check is carried over.
std::vector<std::string> CheckInvariants(StatureZero statures) { return Checker(statures).Run(); }
