/** @file rangecmd.h The Area Ranges and Route Costs commands, which show the range table and route costs on the map. */
#pragma once

#include <cstdint>

#include "ops/opcmd.h"

// "Area Ranges": the areas within range 0, 1 and 2 of the area the player
// picks, with the range legend naming it. A click on the legend ends it;
// ending it puts the map back in its mode.
class TRangeCmd : public TOpCmd {
public:
    // Takes the area of an open base window at once; else asks for one.
    TRangeCmd();
    ~TRangeCmd() override;

    void HandleAreaSelection(short area) override;
    void HandleLegendSelection(short item) override;

    short Area = 0;  ///< area whose ranges are shown, 0 = none yet
};

// "Route Costs": the cost from each area of the active empire to its court,
// with the range legend naming the court.
class TRouteCostCmd : public TOpCmd {
public:
    TRouteCostCmd();
    ~TRouteCostCmd() override;

    // Area clicks do nothing; a click on the legend ends the command.
    void HandleLegendSelection(short item) override;
};
