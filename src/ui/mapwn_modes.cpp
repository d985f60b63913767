/** @file mapwn_modes.cpp The map's display modes: whole-map and one-area displays, updates after a change, empire
 * displays, ranges and route costs. */
#include <algorithm>

#include "app/gamewin.h"
#include "app/tlcolors.h"
#include "state/areadef.h"
#include "state/route.h"
#include "ui/mapwn.h"
#include "ui/platform/menubar.h"

namespace {

// Any e outside 0 to 15 gives false, which also keeps the shift within the mask's 16 bits. With
// mask 0x0006, e = 1 and e = 2 are true and e = 0 is false.
bool HasBit(uint16_t mask, int e) { return e >= 0 && e < 16 && (mask >> e & 1u); }

// Gives 0 when Areas is null, so loops up to this count never index a missing table.
int AreaCount() { return Areas ? std::clamp<int>(NumAreas, 0, MaxAreas) : 0; }

}  // namespace

// Several modes can share one menu item; 0 means the mode has none, and MoveCheckMark then leaves
// nothing checked.
int16_t MapModeMenuItem(int mode) {
    switch (mode) {
        case ModePolitical:
        case ModeUnrestSS:
        case ModeClaimIcon:
        case ModeTieIcon:
            return CmPolitical;
        case ModeReligion:
            return CmReligion;
        case ModeLanguage:
            return CmLanguage;
        case ModePopulation:
            return CmPopulation;
        case ModeSocialState:
            return CmSocialState;
        case ModeForces:
            return CmForcesArmies;
        case ModeTiesClaims:
            return CmTiesClaims;
        case ModeRange:
            return CmAreaRanges;
        case ModeSeaFaring:
            return CmSeaFaring;
        default:
            return 0;
    }
}

// The old item is unchecked through the remembered CheckedMenuId, so that must happen before the
// id is replaced.
void TMapWn::MoveCheckMark(int16_t mode) {
    if (CheckedMenuId != 0 && AppMenu) AppMenu->CheckItem(CheckedMenuId, false);
    CheckedMenuId = MapModeMenuItem(mode);
    if (CheckedMenuId != 0 && AppMenu) AppMenu->CheckItem(CheckedMenuId, true);
}

// Indexes Areas unchecked: ShowMap passes only numbers from 1 to AreaCount() or ones that MapArea
// accepts.
void TMapWn::ShowMapOnArea(int16_t mode, int16_t area) {
    AreaRecord& a = Areas[area];
    switch (mode) {
        case ModePolitical:
            ColorArea(area);
            break;
        case ModeReligion:
            FillAreaBy(area, [&a] { return GetRelColor(a.Religion); });
            break;
        case ModeLanguage:
            FillAreaBy(area, [&a] { return GetLangColor(a.Language); });
            break;
        case ModePopulation:
            FillAreaBy(area, [&a] { return GetRatingColor(a.PopVal); });
            break;
        case ModeSocialState:
        case ModeUnrestSS:
            // ModeUnrestSS is stored as ModeSocialState, so later box updates use the plain
            // display; only this DispSS call sees the original mode.
            BoxOverlay = ModeSocialState;
            DispMode = ModeSocialState;
            DispSS(area, mode);
            break;
        case ModeForces:
            BoxOverlay = ModeForces;
            DispFA(area);
            break;
        case ModeTiesClaims:
        case ModeClaimIcon:
        case ModeTieIcon:
            DispMode = ModeTiesClaims;
            BoxOverlay = ModeTiesClaims;
            DispTC(area);
            break;
        case ModeSeaFaring:
            if (a.SeaFaring) {
                FillAreaBox(area, LTBLUE);
                a.BoxInfo = ModeSeaFaring;
                BoxOverlay = ModeSeaFaring;
            }
            break;
        default:
            break;  // ranges are drawn by ShowRange and ShowRouteCost
    }
}

// An area of -1 means the whole map and also resets the map's mode state; a single area leaves
// BaseMode and the check mark alone.
void TMapWn::ShowMap(int16_t mode, int16_t area, bool legend) {
    // Seafaring boxes go on a clean map.
    if (mode == ModeSeaFaring && BoxOverlay != 0) {
        // This nested call uses a base mode, never ModeSeaFaring, so it cannot recurse further.
        RedisplayMap(false);
        BoxOverlay = 0;
    }
    int first = area, last = area;
    if (area == -1) {
        // Compared before DispMode is overwritten below, or the check mark would never move.
        if (mode != DispMode) MoveCheckMark(mode);
        first = 1;
        last = AreaCount();
        DispMode = mode;
        // Cleared before the loop, because ShowMapOnArea sets it again for the modes that fill
        // boxes.
        BoxOverlay = 0;
        // Relies on the numeric order of the mode constants. Later modes leave BaseMode as it was,
        // so RedisplayMap can bring back the colouring beneath them.
        if (mode <= ModePopulation) BaseMode = mode;
    } else if (!MapArea(area)) {
        // An empty range: no area is drawn, but the window update and the legend still follow.
        first = 1;
        last = 0;
    }
    // Set before the loop so that ShowMapOnArea can still replace it, as it does for ModeUnrestSS.
    if (legend) DispMode = mode;
    for (int a = first; a <= last; ++a) ShowMapOnArea(mode, static_cast<int16_t>(a));
    UpdateWindow();
    if (legend) DispLegendWn();
}

void TMapWn::UpdateAreaBox(int16_t code, int16_t area) {
    if (!MapArea(area)) return;
    // The area's own box first, then the display over the map; with neither,
    // the caller's display starts and holds for later updates.
    int16_t shown = Areas[area].BoxInfo;
    if (shown == 0) shown = BoxOverlay;
    // Storing code in BoxOverlay makes the next area without BoxInfo show this same display,
    // whatever code that call brings.
    if (shown == 0) shown = BoxOverlay = code;
    ShowMap(shown, area, false);
}

// Any BaseMode other than the three colourings falls back to political. Going through area -1 also
// resets DispMode and BoxOverlay, so callers set their own values afterwards.
void TMapWn::RedisplayMap(bool legend) {
    const bool colouring = BaseMode == ModeReligion || BaseMode == ModeLanguage || BaseMode == ModePopulation;
    ShowMap(colouring ? BaseMode : int16_t(ModePolitical), -1, legend);
}

void TMapWn::ShowEmpSS(int16_t emp) {
    if (emp < 1) return;
    if (BoxOverlay != 0) RedisplayMap(false);
    for (int16_t a = 1; a <= AreaCount(); ++a) {
        const AreaRecord& rec = Areas[a];
        // One display per area, ownership before claim before tie: an area where emp holds both a
        // claim and a tie gets only the claim icon.
        if (rec.Owner == emp)
            DispSS(a, ModeUnrestSS);
        else if (HasBit(rec.Claims, emp))
            DispClaimIcon(emp, a);
        else if (HasBit(rec.Ties, emp))
            DispTieIcon(emp, a);
    }
    UpdateWindow();
}

void TMapWn::ShowEmpTC(int16_t emp) {
    if (emp < 1) return;
    if (BoxOverlay != 0) RedisplayMap(false);
    // Ownership plays no part here; a tie or a claim of emp is enough.
    for (int16_t a = 1; a <= AreaCount(); ++a)
        if (HasBit(Areas[a].Ties, emp) || HasBit(Areas[a].Claims, emp)) DispTC(a);
    UpdateWindow();
}

void TMapWn::ShowEmpFA(int16_t emp) {
    if (emp < 1) return;
    if (BoxOverlay != 0) RedisplayMap(false);
    for (int16_t a = 1; a <= AreaCount(); ++a)
        if (Areas[a].Owner == emp) DispFA(a);
    UpdateWindow();
}

void TMapWn::ShowRange(int16_t area) {
    if (!MapArea(area)) return;
    if (BoxOverlay != 0) RedisplayMap(false);
    UpdateWindow();
    // Must follow RedisplayMap, which resets both fields.
    DispMode = ModeRange;
    BoxOverlay = ModeRange;
    FillAreaBox(area, WHITE);
    // With BoxInfo set, UpdateAreaBox passes ModeRange on to ShowMapOnArea, which draws nothing,
    // so the range colour stays; DrawOwnerMark skips the box too.
    Areas[area].BoxInfo = ModeRange;
    // The list runs by rising cost: cost 0, then up to 1, then up to 2.
    if (const AreaRangeEntry* entry = AreaRangeOf(area)) {
        // The list counts from 1, and the clamp keeps i within its slots.
        const int listed = std::clamp<int>(entry->Count[MaxRange], 0, RangeListSlots);
        for (int i = 1; i <= listed; ++i) {
            const int16_t other = entry->Listed(i);
            if (!MapArea(other)) continue;
            // Counts are cumulative: with Count[0] = 3 and Count[1] = 7, entries 1 to 3 get colour
            // 0, 4 to 7 colour 1 and the rest colour 2.
            const uint32_t colour = GetRangeColor(i <= entry->Count[0] ? 0 : i <= entry->Count[1] ? 1 : 2);
            FillAreaBox(other, colour);
            Areas[other].BoxInfo = ModeRange;
        }
    }
    UpdateWindow();
}

// Marks one area by its CourtCost on top of what is displayed; unlike ShowRange it neither clears
// the map first nor calls UpdateWindow.
void TMapWn::ShowRouteCost(int16_t area) {
    if (!MapArea(area)) return;
    const uint32_t colour = GetRangeColor(Areas[area].CourtCost);
    FillAreaBox(area, colour);
    Areas[area].BoxInfo = ModeRange;
}
