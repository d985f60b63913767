/** @file trade.h Trade: a little gold won or lost dealing with an area of another power the empire has a tie to. */
#pragma once

#include "ops/opcmd.h"

// The rating of a trade from `base` (the empire's own area) with `target`
// over a route of `routeCost`: diplomatic stature and both social states,
// less for land-locked ends and a sea route of 2; a hostile owner's rating
// of the trader counts against it, down to -9 at most.
short CalcTradeEff(short emp, short base, short target, short routeCost);

// What a trade at `rating` gives for a roll 0..99: -1, 0, +1 or +2 gold.
short TradeOutcome(short rating, int roll);

// Trade (command 8). The player picks the partner area; the program picks
// the best base among the empire's areas. Made with new by the main menu
// and by the computer player.
class TTradeCmd : public TOpCmd {
public:
    TTradeCmd();

    void HandleAreaSelection(short area) override;
    void HandleAreaRequester(short choice) override;
    void HandleAWnSelection() override;
    double SuccessChance(short gold) const override;

    // The checks of a partner in their order, then the base search; `show`
    // puts refusals, cost and rating in the base window.
    bool CanTradeWith(short area, bool show);
    // Resolves with `gold` extra gold; the command stays current.
    void ResolveTrade(short gold);
};
