/** @file status.cpp Victory points: the round's points, the score, the history and the relation masks. */
#include "ui/status.h"

#include <algorithm>

namespace {

// Works out each empire's points for the round from its conversions and areas, blends them with
// the banked total into a score, and derives the relation masks. CalcVP runs the round points
// first and the masks last, since the leader mask compares finished scores. UpdateVPs then banks
// the round. Results are shared through RoundVP and the empire records, and the history accessors
// hide where the last round is kept.
constexpr int ClaimedAreaBonus = 6;  // an area is worth its social state plus this with the owner's claim
constexpr int AreaBonus = 3;         // and plus this without
constexpr int EnemyBelow = -4;       // a rating below this makes an enemy
constexpr int FriendAbove = 5;       // a rating above this makes a friend

int16_t Round100VP[MaxEmpires + 1] = {};  // round 100 has no VPHistory slot

int Players() { return Empires ? std::clamp<int>(NumPlayers, 0, MaxEmpires) : 0; }
int AreaTotal() { return Areas ? std::clamp<int>(NumAreas, 0, MaxAreas) : 0; }
// Empire 1 is bit 1 (value 2) and empire 3 is bit 3 (value 8); bit 0 stays unused because empires
// count from 1.
uint16_t Bit(int e) { return static_cast<uint16_t>(1u << e); }

}  // namespace

void CalcRoundVPs() {
    const int n = Players();
    for (int e = 1; e <= n; ++e) RoundVP[e] = Empires[e].ConvVP;
    for (int a = 1; a <= AreaTotal(); ++a) {
        const AreaRecord& area = Areas[a];
        const int owner = area.Owner;
        // Areas whose owner lies outside 1..n score for nobody, and the test also keeps the
        // RoundVP index in range.
        if (owner < 1 || owner > n) continue;
        const bool claimed = (area.Claims & Bit(owner)) != 0;
        // An area with social state 2 brings 8 points with the owner's claim and 5 without.
        RoundVP[owner] = static_cast<int16_t>(RoundVP[owner] + area.CurSS + (claimed ? ClaimedAreaBonus : AreaBonus));
    }
}

int16_t ScoreFor(int roundVP, int totalVP, int round) {
    // Every division drops its remainder: 30 round points, 100 banked and round 4 give avg 32,
    // then 64 / 3 + 30 / 3 = 21 + 10 = 31.
    const int avg = (roundVP + totalVP) / std::max(round, 1);
    return static_cast<int16_t>((2 * avg) / 3 + roundVP / 3);
}

void CalcVP() {
    const int n = Players();
    CalcRoundVPs();
    for (int e = 1; e <= n; ++e) {
        EmpireRecord& emp = Empires[e];
        emp.VP = ScoreFor(RoundVP[e], emp.TotalVP, Round);
        SetVPHistory(e, Round, RoundVP[e]);
    }
    // A second loop is needed because the leader test reads the VP of all empires, which the first
    // loop must have finished.
    for (int e = 1; e <= n; ++e) {
        EmpireRecord& emp = Empires[e];
        uint16_t enemies = 0, friends = 0, leaders = 0;
        for (int j = 1; j <= n; ++j) {
            const int rating = emp.EnemyRating[j];
            if (rating < EnemyBelow) enemies |= Bit(j);
            if (rating > FriendAbove) friends |= Bit(j);
            // The comparison includes equality, so an empire's own bit is set in its leader mask,
            // as are those of empires level with it.
            if (Empires[j].VP >= emp.VP) leaders |= Bit(j);
        }
        emp.EnemyMask = enemies;
        emp.FriendMask = friends;
        emp.LeaderMask = leaders;
    }
}

void UpdateVPs() {
    CalcVP();
    for (int e = 1; e <= Players(); ++e) {
        EmpireRecord& emp = Empires[e];
        // Banking comes after CalcVP, which adds RoundVP to TotalVP itself; banking first would
        // count this round twice in the score.
        emp.TotalVP = static_cast<int16_t>(emp.TotalVP + RoundVP[e]);
        SetVPHistory(e, Round, RoundVP[e]);
        emp.ConvVP = 0;
    }
}

int16_t VPHistoryOf(int emp, int round) {
    if (!Empires || emp < 1 || emp > MaxEmpires) return 0;
    if (round >= 0 && round < VPHistorySlots) return Empires[emp].VPHistory[round];
    return round == VPHistorySlots ? Round100VP[emp] : 0;
}

void SetVPHistory(int emp, int round, int16_t vp) {
    if (!Empires || emp < 1 || emp > MaxEmpires) return;
    if (round >= 0 && round < VPHistorySlots)
        Empires[emp].VPHistory[round] = vp;
    else if (round == VPHistorySlots)
        Round100VP[emp] = vp;
}
