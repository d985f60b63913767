/** @file cpact.h The computer player outside its endeavours: extra operations, cards, parleys, card trades, discards,
 * and its view of the turn. */
#pragma once

#include <cstdint>

#include "state/areadef.h"

// At the start of every player turn: the active empire's enemies and friends
// from its ratings, the victory points, and the empires that lead it.
void InitCPTurn();

// One round of the computer's actions besides its endeavours: passes of
// extra operations and card plays until a pass plays nothing, then perhaps
// a card trade. Always true.
bool CPAction();

// The computer's new court for emp: its area of its own religion and
// language with the highest social state, the first of equals; area is left
// as it is when there is none.
void cpSelectCourt(short emp, short& area);

// Plays card `kind` (1, 2, 4, 5 or 9) on area through its command.
void cpSpecOp(short kind, short area);

// ---- the tests behind the card plays, each for empire emp ----
bool ChkClaimByParley(short emp, short area);
bool ChkROCPlay(short emp, short area);
short BestROCPlay(short emp);
bool ChkDynInhPlay(short emp, short area, bool claimedOnly);
short BestDynPlay(short emp, bool claimedOnly);
bool ChkRemTiePlay(short emp, short area);
short BestDCPlay(short emp);
bool ChkSubvPlay(short emp, short area);
short BestSubvPlay(short emp);
bool ChkAutoFervorPlay(short emp, short area, bool needTie);
bool ChkReduceConversionPlay(short emp, short area, bool needTie);
bool ChkPlayVolChk(short emp);
Statures GetVolChkStature(short emp);
short GetKingToAssassinate(short emp);
// Whether the empire could use a card of this kind now.
bool CanUseHC(short emp, short kind, bool claimedOnly = false);
// How many extra operations the computer buys with this gold and military
// stature (0 for none).
short CPExtraOpsWanted(short gold, short military);

// ---- card trades ----
void ChkForCPSwap(short emp);
bool CPSwapHC(short emp, short wanted);
short FindSwapPartner(short emp, short wanted);
short GetCardToTrade(short emp, short partner, short wanted);
// Whether computer empire cp accepts `receive` for `give`, offered by proposer.
bool CPAcceptSwapHC(short cp, short receive, short give, short proposer);

// The card the computer lets go when a fourth arrives.
short PickCPDiscard(short emp, short newCard);

// The tables by card kind: how much a card is worth to the computer, the
// order in which it discards (lowest first), and what it may be traded for.
extern const int16_t CardValue[13];
extern const int16_t DiscardRank[13];
bool InTradeSet(short card, short wanted);
