/** @file rangecmd.cpp The Area Ranges and Route Costs commands of the Status menu. */
#include "state/rangecmd.h"

#include "app/tlcolors.h"
#include "state/areadef.h"
#include "ui/areawn.h"
#include "ui/legend.h"
#include "ui/mapwn.h"
#include "ui/platform/deferred.h"

namespace {

// The range legend on `area`: the open one follows, any other kind goes.
void ShowRangeLegend(int16_t area) {
    if (!MapWn) return;
    if (auto* range = dynamic_cast<TRangeLegend*>(LegendWn)) {
        range->UpdLegend(area);
        if (range->isHidden()) range->show();
        return;
    }
    // Deferred: the legend may be the window whose click brought us here.
    DestroyLegendWn();
    (new TRangeLegend(MapWn, area))->show();
}

// The map back in the mode it shows, with that mode's legend.
void RestoreDisplay() {
    if (!GameEnding && MapWn) MapWn->RedisplayMap(true);
}

}  // namespace

// ---- Area Ranges ----

TRangeCmd::TRangeCmd() : TOpCmd(CmdRange) {
    OpCmd = this;
    if (BaseAWn) {
        const short area = BaseAWn->Area;
        DeferDelete(BaseAWn);
        HandleAreaSelection(area);
        return;
    }
    if (!MapWn) return;
    MapWn->ClearAWn();
    MapWn->CenterAWn2Lines("Select area", "for range", LTBLUE);
}

TRangeCmd::~TRangeCmd() { RestoreDisplay(); }

void TRangeCmd::HandleAreaSelection(short area) {
    if (area == Area || !MapArea(area)) return;
    Area = area;
    if (!MapWn) return;
    MapWn->ShowRange(area);
    ShowRangeLegend(area);
}

void TRangeCmd::HandleLegendSelection(short) { DeleteOpCmd(this); }

// ---- Route Costs ----

TRouteCostCmd::TRouteCostCmd() : TOpCmd(CmdRouteCost) {
    OpCmd = this;
    if (BaseAWn) DeferDelete(BaseAWn);
    if (!MapWn) return;
    MapWn->RedisplayMap(false);
    const EmpireRecord* emp = ActiveEmpire();
    const int16_t court = emp ? emp->CourtArea : 0;
    ShowRangeLegend(court);
    if (!MapArea(court)) return;
    for (int16_t a = 1; a <= NumAreas; ++a)
        if (Areas[a].Owner == ActiveEmp && Areas[a].CourtCost <= MaxCourtCost) MapWn->ShowRouteCost(a);
    // The boxes are over the map now, as ShowRange leaves its own.
    MapWn->DispMode = ModeRange;
    MapWn->BoxOverlay = ModeRange;
    MapWn->UpdateWindow();
}

TRouteCostCmd::~TRouteCostCmd() { RestoreDisplay(); }

void TRouteCostCmd::HandleLegendSelection(short) { DeleteOpCmd(this); }
