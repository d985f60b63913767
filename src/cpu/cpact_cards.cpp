/** @file cpact_cards.cpp The computer's judgement of its cards: where each could be played, whether it could be used,
 * which to trade and which to discard. */
#include <QString>
#include <algorithm>

#include "app/filetext.h"
#include "app/gamewin.h"
#include "app/tlutils.h"
#include "cpu/cpact.h"
#include "events/hcards.h"
#include "events/journal.h"
#include "ops/dip.h"
#include "ui/platform/asked.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/random.h"
#include "ui/platform/translate.h"
#include "ui/titlebar.h"

// Judges the cards of a computer empire from the live area and empire records. Tests of one empire
// and area sit at the bottom, scans over the areas pick the best target with them, and CanUseHC
// turns them into one yes or no for a card kind. Trading, discarding and a partner's answer to an
// offer are built on that verdict, together with the tables by kind. Some verdicts include a dice
// roll, so asking the same question twice can give two answers; code that needs a stable answer
// must keep the first.
const int16_t CardValue[13] = {0, 2, 3, 2, 1, 1, 3, 1, 2, 2, 2, 3, 2};
// The lowest rank goes first: kind 7 (rank 1), then kind 4 (rank 2), with kind 3 (rank 12) kept
// longest. Index 0 has 9999, so it loses to every real kind.
const int16_t DiscardRank[13] = {9999, 8, 7, 12, 2, 6, 11, 1, 5, 3, 9, 10, 4};

namespace {

// The cards each kind may be traded away for, by kind.
constexpr uint16_t Set(std::initializer_list<int> kinds) {
    // Bit k stands for kind k, so Set({6, 9, 11}) is 64 + 512 + 2048 = 2624. The 16 bits have room
    // for kinds up to 15.
    uint16_t bits = 0;
    for (int k : kinds) bits = static_cast<uint16_t>(bits | (1u << k));
    return bits;
}
// The index is the card given, the bits the cards acceptable in return. The relation is not
// symmetric: kind 1 may go for kind 2, but kind 2 not for kind 1. No kind lists itself.
const uint16_t TradeSets[13] = {
    0,
    Set({2, 3, 6, 8, 9, 10, 11, 12}),
    Set({6, 9, 11}),
    Set({1, 2, 6, 8, 9, 10, 11, 12}),
    Set({1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12}),
    Set({1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12}),
    Set({2, 9, 11}),
    Set({1, 2, 3, 6, 8, 9, 10, 11, 12}),
    Set({1, 2, 3, 6, 9, 10, 11}),
    Set({2, 3, 6, 8, 10, 11, 12}),
    Set({2, 6, 9, 11}),
    Set({2, 3, 6, 9}),
    Set({1, 2, 3, 6, 9, 10, 11}),
};

constexpr int SwapMessageX = 260, SwapMessageY = 200, SwapMessageTicks = 30;

// Also checks that the records exist and that the number stays within the array, so callers can
// index Empires straight after it.
bool IsEmpire(int emp) { return Empires && emp >= 1 && emp <= NumPlayers && emp <= MaxEmpires; }
bool IsArea(int area) { return Areas && area >= 1 && area <= NumAreas && area <= MaxAreas; }
// An empire's bit is its own number, so empire 3 is bit value 8. The range check keeps the shift
// inside the 16-bit mask.
bool InMask(uint16_t mask, int emp) { return emp >= 0 && emp < 16 && (mask & (1u << emp)) != 0; }
bool HasTie(const AreaRecord& a, int emp) { return InMask(a.Ties, emp); }
bool HasClaim(const AreaRecord& a, int emp) { return InMask(a.Claims, emp); }
// Relies on the order of the religion constants: the Christian ones must come first, with Orthodox
// the last of them.
bool IsChristian(int religion) { return religion <= Orthodox; }
int AreaCount() { return std::min<int>(NumAreas, MaxAreas); }

// The highest CurSS among passing areas in area order; an equal one replaces
// the best on a roll below 50.
template <typename Test>
short BestBySocialState(Test test) {
    short best = 0;
    // Lower than any social state expected here, so the first passing area is taken without a
    // roll.
    int bestSS = -99;
    for (short a = 1; a <= AreaCount(); ++a) {
        if (!test(a)) continue;
        const int ss = Areas[a].CurSS;
        // The roll is drawn only on a tie. The choice among equals is not even: of three equal
        // areas the last wins half the time and the first two a quarter each.
        if (ss > bestSS || (ss == bestSS && RandomN(100) < 50)) {
            best = a;
            bestSS = ss;
        }
    }
    return best;
}

// Takes a plain function pointer, so only tests of exactly (emp, area) fit; tests with a further
// argument need their own loop.
bool AnyArea(short emp, bool (*test)(short, short)) {
    for (short a = 1; a <= AreaCount(); ++a)
        if (test(emp, a)) return true;
    return false;
}

QString ShortNameOf(int emp) { return DisplayText(Empires[emp].ShortName); }

}  // namespace

bool InTradeSet(short card, short wanted) {
    return card >= 1 && card <= NumCardKinds && wanted >= 0 && wanted < 16 && (TradeSets[card] & (1u << wanted));
}

// ---- where a card could be played ----

bool ChkClaimByParley(short emp, short area) {
    if (!IsEmpire(emp) || !IsArea(area)) return false;
    const AreaRecord& a = Areas[area];
    // The empire needs a tie to its own area but no claim yet, and ParleyTried rules out an area
    // already marked as tried.
    return a.Owner == emp && !HasClaim(a, emp) && HasTie(a, emp) && !a.ParleyTried && IsChristian(a.Religion);
}

bool ChkROCPlay(short emp, short area) {
    if (!IsEmpire(emp) || !IsArea(area)) return false;
    const AreaRecord& a = Areas[area];
    // A foreign tie alone rules the area out: it must either carry this empire's tie or have no
    // ties at all.
    return a.Owner == emp && ReligDiff(a.Religion, Empires[emp].Religion) <= 1 && !HasClaim(a, emp) &&
           a.CourtCost < 2 && (HasTie(a, emp) || a.Ties == 0);
}

short BestROCPlay(short emp) {
    return BestBySocialState([&](short a) { return ChkROCPlay(emp, a); });
}

bool ChkDynInhPlay(short emp, short area, bool claimedOnly) {
    if (!IsEmpire(emp) || !IsArea(area)) return false;
    const AreaRecord& a = Areas[area];
    const EmpireRecord& e = Empires[emp];
    // These conditions hold for both uses of the card, claim and control; more than one army in
    // the area is enough to rule it out.
    if (a.Owner == emp || a.Armies > 1 || ReligDiff(a.Religion, e.Religion) > 1) return false;
    // Without a claim the card can only create one, which needs a tie and a positive social state.
    // With claimedOnly set, such areas do not count.
    if (!HasClaim(a, emp)) return HasTie(a, emp) && !claimedOnly && a.CurSS > 0;  // a claim play
    // A control play.
    if (!IsEmpire(a.Owner) || !CanContestDipConq(area) || InMask(e.LeaderMask, a.Owner)) return true;
    // Reached when another empire owns the claimed area, the conquest can be contested and the
    // owner is not in LeaderMask. The play then counts only with a diplomatic stature of 5 or more
    // and the extra votes card in hand.
    return e.Statures[Diplomatic] >= 5 && HasHCard(emp, HcExtraVotes);
}

short BestDynPlay(short emp, bool claimedOnly) {
    return BestBySocialState([&](short a) { return ChkDynInhPlay(emp, a, claimedOnly); });
}

bool ChkRemTiePlay(short emp, short area) {
    if (!IsEmpire(emp) || !IsArea(area)) return false;
    const AreaRecord& a = Areas[area];
    // There must be a tie other than the empire's own. For empire 2, Ties of 4 is its own alone
    // and fails, while 8 or 12 passes.
    return (a.Owner == emp || HasClaim(a, emp)) && a.Ties != 0 && a.Ties != (1u << emp);
}

short BestDCPlay(short emp) {
    // The first category with any area decides; within it the highest
    // social state, the first of equals.
    auto bestOf = [&](auto inCategory) {
        short best = 0;
        for (short a = 1; a <= AreaCount(); ++a)
            if (ChkRemTiePlay(emp, a) && inCategory(Areas[a]) && (best == 0 || Areas[a].CurSS > Areas[best].CurSS))
                best = a;
        return best;
    };
    // First choice: an own area with the empire's tie and nobody's claim, where rival ties can be
    // removed.
    if (short a = bestOf([&](const AreaRecord& r) { return r.Owner == emp && HasTie(r, emp) && r.Claims == 0; }))
        return a;
    if (short a = bestOf([&](const AreaRecord& r) { return r.Owner == emp; })) return a;
    // Own areas were exhausted by the pass before, so what is left here are areas of others that
    // the empire claims.
    return bestOf([](const AreaRecord&) { return true; });
}

bool ChkSubvPlay(short emp, short area) {
    if (!IsEmpire(emp) || !IsArea(area)) return false;
    const AreaRecord& a = Areas[area];
    if (!IsEmpire(a.Owner) || a.Owner == emp || !a.Unrest || a.Court) return false;
    const EmpireRecord& e = Empires[emp];
    // An enemy's area in unrest needs no tie; for other owners the tie is required and a friend is
    // spared.
    if (InMask(e.EnemyMask, a.Owner)) return true;
    if (!HasTie(a, emp)) return false;
    return !InMask(e.FriendMask, a.Owner);
}

short BestSubvPlay(short emp) {
    if (!IsEmpire(emp)) return 0;
    const EmpireRecord& e = Empires[emp];
    // Minor powers on the empire's borders, the nearest in kind first.
    short best = 0;
    int bestD = 99;
    for (short a = 1; a <= AreaCount(); ++a) {
        const AreaRecord& r = Areas[a];
        if (r.MinorOwner == 0) continue;
        // The distance adds the religious and the language difference; the smallest wins and the
        // first of equals stays.
        const int d = ReligDiff(e.Religion, r.Religion) + LangDiff(e.Language, r.Language);
        for (int k = 0; k < MaxLinks && r.Links[k] != 0; ++k) {
            if (!IsArea(r.Links[k]) || Areas[r.Links[k]].Owner != emp) continue;
            // A claimed bordering area ends the search at once, even if an unclaimed one closer in
            // kind was already found.
            if (HasClaim(r, emp)) return a;
            if (d < bestD) {
                bestD = d;
                best = a;
            }
            break;  // the first bordering neighbour decides
        }
    }
    if (best) return best;
    // No minor power borders the empire: take the first one it claims anywhere, then the first it
    // has a tie to.
    for (short a = 1; a <= AreaCount(); ++a)
        if (Areas[a].MinorOwner != 0 && HasClaim(Areas[a], emp)) return a;
    for (short a = 1; a <= AreaCount(); ++a)
        if (Areas[a].MinorOwner != 0 && HasTie(Areas[a], emp)) return a;
    // Another empire's areas: those it claims first.
    short claimed = 0;
    for (short a = 1; a <= AreaCount(); ++a)
        if (ChkSubvPlay(emp, a) && HasClaim(Areas[a], emp) && (claimed == 0 || Areas[a].CurSS > Areas[claimed].CurSS))
            claimed = a;
    if (claimed) return claimed;
    // Unlike the claimed pass above, which keeps the first of equals, this one settles ties by a
    // roll.
    return BestBySocialState([&](short a) { return ChkSubvPlay(emp, a); });
}

bool ChkAutoFervorPlay(short emp, short area, bool needTie) {
    if (!IsEmpire(emp) || !IsArea(area)) return false;
    const AreaRecord& a = Areas[area];
    const EmpireRecord& e = Empires[emp];
    if (a.Owner != emp || (needTie && !HasTie(a, emp)) || a.Religion == e.Religion) return false;
    // Religions already differ here. Pagan and heretical areas qualify for any empire, and an
    // Islamic empire may use any area; otherwise the religions must be close or the language
    // shared.
    return a.Religion == Pagan || a.Religion == Heretical || e.Religion == Islamic ||
           ReligDiff(a.Religion, e.Religion) < 2 || a.Language == e.Language;
}

bool ChkReduceConversionPlay(short emp, short area, bool needTie) {
    if (!IsEmpire(emp) || !IsArea(area)) return false;
    const AreaRecord& a = Areas[area];
    // Looser than ChkAutoFervorPlay: any difference of religion is enough, however large.
    return a.Owner == emp && (!needTie || HasTie(a, emp)) && a.Religion != Empires[emp].Religion;
}

bool ChkPlayVolChk(short emp) {
    if (!IsEmpire(emp)) return false;
    const EmpireRecord& e = Empires[emp];  // fields read through the packed record, never a pointer into it
    for (int k = Military; k <= Diplomatic; ++k) {
        if (e.Statures[k] <= 2) return true;  // a stature of 0 is valid and low
        // Military and administration each get their own roll at 3, so with both at 3 the chance
        // is about 58 percent. A diplomatic stature of 3 does not count.
        if (k != Diplomatic && e.Statures[k] == 3 && RandomN(100) < 35) return true;
    }
    return false;
}

Statures GetVolChkStature(short emp) {
    // The lowest of military and administration up to 3 (a 0 counts: it is
    // a valid stature), military first among equals; the diplomatic one
    // only when both others are above 3.
    const EmpireRecord& e = Empires[emp];
    const int16_t s[3] = {e.Statures[0], e.Statures[1], e.Statures[2]};  // copied: the record is packed
    Statures best = Military;
    int bestValue = 99;
    // Diplomacy is not compared here: statures 3, 2 and 1 give administration, although diplomacy
    // is lower.
    for (Statures k : {Military, Administration})
        if (s[k] <= 3 && s[k] < bestValue) {
            best = k;
            bestValue = s[k];
        }
    if (bestValue != 99) return best;
    // Call this only after ChkPlayVolChk has said yes, which guarantees a stature of 3 or less;
    // with all three above 3 it reports an error.
    if (s[Diplomatic] > 3) FatalError("GetVCS");
    return Diplomatic;
}

short GetKingToAssassinate(short emp) {
    if (!IsEmpire(emp)) return 0;
    const EmpireRecord& e = Empires[emp];
    short target = 0;
    for (short o = 1; o <= NumPlayers && o <= MaxEmpires; ++o) {
        if (o == emp) continue;
        const EmpireRecord& other = Empires[o];
        // A rival who is no enemy counts only when more than 5 points ahead: with 20 points of its
        // own, 25 is not enough and 26 is.
        if (!InMask(e.EnemyMask, o) && other.VP <= e.VP + 5) continue;
        // Only strong rulers are worth the card: 4 military and 6 administration pass, 3 and 9 do
        // not.
        if (other.Statures[Military] + other.Statures[Administration] < 10 || other.Statures[Military] <= 3) continue;
        // The lowest EnemyRating wins, and the strict comparison keeps the lower empire number
        // among equals.
        if (target == 0 || e.EnemyRating[o] < e.EnemyRating[target]) target = o;
    }
    return target;
}

// claimedOnly matters for HcDynInh alone; other kinds ignore it.
bool CanUseHC(short emp, short kind, bool claimedOnly) {
    if (!IsEmpire(emp)) return false;
    const EmpireRecord& e = Empires[emp];
    switch (kind) {
        case HcROC:
            return AnyArea(emp, ChkROCPlay);
        case HcDynInh:
            if (e.Excommunicated) return false;
            for (short a = 1; a <= AreaCount(); ++a)
                if (ChkDynInhPlay(emp, a, claimedOnly)) return true;
            return false;
        case HcVolStatChk:
            return ChkPlayVolChk(emp);
        case HcDipCoup:
            return AnyArea(emp, ChkRemTiePlay);
        case HcSubversion:
            return AnyArea(emp, ChkSubvPlay);
        case HcIncRevenue:
            return e.Gold < 16;
        case HcExtraVotes:
            return e.Statures[Diplomatic] > 3 && !e.Excommunicated && IsChristian(e.Religion) &&
                   AnyArea(emp, ChkClaimByParley);
        case HcMilAdvance:
        case HcImpDefense:
            if (e.Statures[Military] == 9) return false;
            // Two rolls must both succeed, 25 and 50 percent, so a stature of 5 says yes about one
            // time in eight; other statures below 9 say yes half the time.
            if (e.Statures[Military] == 5) return RandomN(100) >= 75 && RandomN(100) < 50;
            return RandomN(100) < 50;
        case HcRelFervor:
            if (e.Excommunicated || e.Religion >= Pagan) return false;
            for (short a = 1; a <= AreaCount(); ++a)
                if (ChkReduceConversionPlay(emp, a, false)) return true;
            return false;
        case HcExtraOps:
            return e.Gold >= 10;
        case HcRevolution: {
            const int s = e.Statures[Military] + e.Statures[Administration];
            // A combined 3 or less is enough alone; 4 or 5 also needs a diplomatic stature other
            // than 9. Failing both, a worthwhile king to assassinate still makes the card useful.
            return s <= 3 || (s <= 5 && e.Statures[Diplomatic] != 9) || GetKingToAssassinate(emp) != 0;
        }
        default:
            FatalError("CanUseHC");
            return false;
    }
}

// ---- card trades ----

void ChkForCPSwap(short emp) {
    if (!IsEmpire(emp)) return;
    const EmpireRecord& e = Empires[emp];
    if (e.HoldingCards[0] == HcNone && e.HoldingCards[1] == HcNone && e.HoldingCards[2] == HcNone) return;
    struct Try {
        short card;
        bool claimedOnly;
    };
    // Wishes in order of preference. HcDynInh stands twice: early for areas already claimed, later
    // for any area it could be played on.
    const Try tries[] = {{HcRelFervor, false}, {HcDynInh, true},    {HcRevolution, false}, {HcVolStatChk, false},
                         {HcDynInh, false},    {HcIncRevenue, false}, {HcROC, false}};
    for (const Try& t : tries) {
        // CPSwapHC can open a dialog during which the game may be closed, so this is checked
        // before each wish.
        if (GameEnding) return;
        if (CanUseHC(emp, t.card, t.claimedOnly) && CPSwapHC(emp, t.card)) return;
    }
}

short FindSwapPartner(short emp, short wanted) {
    // Scans from either end with equal chance, so low empire numbers are not favoured. With 5
    // players the order is 5, 4, 3, 2, 1 or the reverse.
    const bool downward = RandomN(100) > 49;
    for (int k = 0; k < NumPlayers && k < MaxEmpires; ++k) {
        const short p = static_cast<short>(downward ? NumPlayers - k : k + 1);
        if (p == emp || InMask(Empires[emp].EnemyMask, p)) continue;
        // Only the first holder is returned; if the deal with it fails, CPSwapHC tries no other
        // for that card.
        if (HasHCard(p, wanted)) return p;
    }
    return 0;
}

short GetCardToTrade(short emp, short partner, short wanted) {
    const EmpireRecord& e = Empires[emp];
    const short hand[3] = {e.HoldingCards[0], e.HoldingCards[1], e.HoldingCards[2]};  // copied: the record is packed
    for (short card : hand) {
        // A card the partner already holds is not offered, so the swap cannot give it a duplicate.
        if (card == HcNone || HasHCard(partner, card)) continue;
        // A fervor card the empire could still use is kept; other kinds are offered without asking
        // whether they are useful.
        if (card == HcRelFervor && CanUseHC(emp, HcRelFervor)) continue;
        if (InTradeSet(card, wanted)) return card;
    }
    return 0;
}

// True means an offer was answered by a person or accepted by a computer, which ends the wish list
// in ChkForCPSwap; false lets the next wish be tried.
bool CPSwapHC(short emp, short wanted) {
    if (HasHCard(emp, wanted)) return false;
    const short partner = FindSwapPartner(emp, wanted);
    if (partner == 0) return false;
    const short give = GetCardToTrade(emp, partner, wanted);
    if (give == 0) return false;
    const QString giveName = QString::fromLatin1(HCStrings[give]), wantName = QString::fromLatin1(HCStrings[wanted]);
    bool accepted = false;
    if (Empires[partner].IsComputer) {
        // A computer's refusal is silent and leaves CardsTraded alone, so the next wish can still
        // be offered.
        if (!CPAcceptSwapHC(partner, give, wanted, emp)) return false;
        TTempMsgDlg(Tx::tr("%1 has accepted\na %2 for a %3").arg(ShortNameOf(partner), giveName, wantName),
                    SwapMessageX, SwapMessageY, SwapMessageTicks, GameWin)
            .Execute();
        accepted = true;
    } else {
        const AskedScope asked(partner);
        accepted = MessageBox(GameWin,
                              Tx::tr("%1: Accept a %2\nfor a %3 card?").arg(ShortNameOf(partner), giveName, wantName),
                              Tx::N("Trade Proposal"), MB_YESNO) == IDYES;
    }
    if (GameEnding) return false;
    if (accepted) {
        // The slots are looked up only now, because the hands may have changed while the dialog
        // was open.
        const short mine = GetHCIndex(emp, give), theirs = GetHCIndex(partner, wanted);
        // A card gone meanwhile: the swap is given up after its report.
        if (mine < 0 || theirs < 0) {
            FatalError("CPSwapHC");
            return false;
        }
        // Each card goes into the slot the other left, so both hands keep their size. Both slots
        // are known to be valid before either is written.
        Empires[emp].HoldingCards[mine] = wanted;
        Empires[partner].HoldingCards[theirs] = give;
        JournalNote(partner, 0, Tx::tr("%1 traded you %2 for your %3").arg(JournalWho(emp), giveName, wantName));
        if (TitleBarWn) TitleBarWn->DispSpecOps(ActiveEmp);
    }
    // Set after a person's refusal as well, so a declined offer also counts as the trade.
    Empires[emp].CardsTraded = 1;
    return true;
}

bool CPAcceptSwapHC(short cp, short receive, short give, short proposer) {
    if (!IsEmpire(cp)) return false;
    const EmpireRecord& e = Empires[cp];
    if (HasHCard(cp, receive)) return false;
    // This and the next test come before the trade table and the enemy check, so such offers are
    // accepted even from an enemy.
    if (e.CourtArea == 0 && receive == HcDynInh) return true;
    if (!IsChristian(e.Religion) && give == HcExtraVotes) return true;
    if (!InTradeSet(give, receive) || InMask(e.EnemyMask, proposer)) return false;
    // Both verdicts may contain rolls, so each is drawn once and kept for the two tests below.
    const bool u = CanUseHC(cp, receive), v = CanUseHC(cp, give);
    if (u && !v) return true;
    if (v && !u) return false;
    // Both cards are useful or both useless here, so the table decides: giving kind 4 (value 1)
    // for kind 2 (value 3) is accepted.
    if (CardValue[give] < CardValue[receive]) return true;
    if (CardValue[give] > CardValue[receive]) return false;
    // For cards of equal value, the offer is accepted only if the rating of the proposer is not
    // negative.
    return IsEmpire(proposer) && e.EnemyRating[proposer] >= 0;
}

short PickCPDiscard(short emp, short newCard) {
    if (!IsEmpire(emp)) return newCard;
    const EmpireRecord& e = Empires[emp];  // fields read through the packed record, never a pointer into it
    // The new card comes last, so the answer may be newCard itself, meaning the hand stays as it
    // is.
    const short cards[4] = {e.HoldingCards[0], e.HoldingCards[1], e.HoldingCards[2], newCard};
    auto rank = [](short card) { return card >= 0 && card <= NumCardKinds ? DiscardRank[card] : 9999; };
    short pick = 0;
    // Above every real rank but below 9999, so an invalid kind cannot be picked in this pass.
    int best = 99;
    // Cards without a use now go first, whatever the useful ones rank. With 3, 7, 4 and a new 9,
    // where only 3 and 9 are useless, 9 goes (rank 3 against 12), although 7 has rank 1.
    for (short card : cards)
        if (card != HcNone && !CanUseHC(emp, card) && rank(card) < best) {
            best = rank(card);
            pick = card;
        }
    if (pick) return pick;
    // Every card is useful, so rank alone decides; an empty first slot at 9999 gives way to any
    // real card.
    pick = cards[0];
    for (short card : cards)
        if (rank(card) < rank(pick)) pick = card;
    return pick;
}
