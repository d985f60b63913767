/** @file vote_rules.cpp How a computer votes and plays Extra Votes, and the ratings every vote moves. */
#include <algorithm>

#include "cpu/cplevel.h"
#include "events/vote.h"
#include "ui/platform/random.h"

namespace {

constexpr int CloseBy = 9;  // a computer voter sides with the one far ahead or behind in score

bool IsEmpire(int e) { return Empires && e >= 1 && e <= MaxEmpires; }
bool InMask(uint16_t mask, int e) { return e >= 1 && e <= MaxEmpires && (mask >> e & 1u); }
int Players() { return Empires ? std::clamp<int>(NumPlayers, 0, MaxEmpires) : 0; }
short Dip(int e) { return IsEmpire(e) ? Empires[e].Statures[Diplomatic] : 0; }

// An empire's rating of itself never moves: an empire proposing the claim
// of its own area is its own owner.
void AddRating(int of, int toward, int change) {
    if (!IsEmpire(of) || !IsEmpire(toward) || of == toward) return;
    Empires[of].EnemyRating[toward] = static_cast<int16_t>(Empires[of].EnemyRating[toward] + change);
}

}  // namespace

short TVoteDlg::RemVotes() const {
    int left = 0;
    for (int pos = 1; pos <= Players(); ++pos) {
        const int e = TurnOrder[pos];
        if (IsEmpire(e) && !Voted[e]) left += Votes[e];
    }
    return static_cast<short>(left);
}

bool TVoteDlg::DecideCPVote() {
    const short v = Voter, p = Proposer, o = AreaOwner;
    HasTie = 0;  // a tie is the voter's own, never the one before it
    if (v == p) return true;
    if (v == o) return false;
    if (VoteArea && InMask(Areas[VoteArea].Ties, v)) {
        HasTie = 1;
        return false;
    }
    const EmpireRecord& voter = Empires[v];
    // A Hard voter keeps the first empire from growing, whoever asks.
    if (PlaysHard(v)) {
        short top = 0;
        for (short e = 1; e <= NumPlayers && e <= MaxEmpires; ++e)
            if (top == 0 || Empires[e].VP > Empires[top].VP) top = e;
        if (top == p) return false;
        if (top == o) return true;
    }
    if (o == 0) return !InMask(voter.LeaderMask, p);
    if (o == p) {
        if (InMask(voter.EnemyMask, p)) return false;
        if (InMask(voter.FriendMask, p)) return true;
        return !InMask(voter.LeaderMask, p);
    }
    const bool pLeads = InMask(voter.LeaderMask, p), oLeads = InMask(voter.LeaderMask, o);
    if (pLeads && !oLeads) return false;
    if (oLeads && !pLeads) return true;
    const int ownerVP = IsEmpire(o) ? Empires[o].VP : 0;
    const int proposerVP = IsEmpire(p) ? Empires[p].VP : 0;
    const int d = ownerVP - (proposerVP + RandomN(3));
    if (d > CloseBy) return true;
    if (d < -CloseBy) return false;
    if (InMask(voter.EnemyMask, o) || InMask(voter.FriendMask, p)) return true;
    if (InMask(voter.EnemyMask, p) || InMask(voter.FriendMask, o)) return false;
    return d >= 0;
}

bool TVoteDlg::DecideCPExtra() const {
    const short v = Voter;
    const int own = Votes[v], bonus = ExtraVotesPerStature * Dip(v), left = RemVotes();
    if (v == Proposer) return YesTotal + own + bonus > NoTotal && !(left + NoTotal < YesTotal + 2 * own);
    if (v == AreaOwner || HasTie) return NoTotal + own + bonus > YesTotal && !(left + YesTotal < NoTotal + 2 * own);
    return false;
}

void TVoteDlg::UpdateCPAction(short voter, bool yes) {
    const short p = Proposer, o = AreaOwner;
    if (voter == p) {
        if (o != 0) AddRating(o, p, -2);
    } else if (voter == o) {
        if (yes) AddRating(p, o, 2);
    } else {
        AddRating(p, voter, yes ? 1 : -1);
        if (o != 0) AddRating(o, voter, yes ? -1 : 1);
    }
}
