/** @file minpower.cpp Minor powers born, ageing, relocating and collapsing, and the phase that runs their operations. */
#include "minor/minpower.h"

#include <QString>
#include <algorithm>
#include <vector>

#include "app/filetext.h"
#include "app/gamewin.h"
#include "app/tlcolors.h"
#include "app/tlutils.h"
#include "events/journal.h"
#include "events/rebel.h"
#include "minor/minpowop.h"
#include "state/areadef.h"
#include "state/route.h"
#include "ui/areawn.h"
#include "ui/mapwn.h"
#include "ui/platform/random.h"
#include "ui/platform/translate.h"
#include "ui/titlebar.h"

namespace {

constexpr int AnnounceTicks = 40;
constexpr int AppearancePause = 5;
constexpr int OperationsPause = 20;
constexpr int OperationPause = 5;

// Clamped to MaxAreas, so area loops stay within the table whatever NumAreas holds.
short AreaCount() { return static_cast<short>(std::clamp<int>(NumAreas, 0, MaxAreas)); }
bool IsArea(int area) { return Areas && area >= 1 && area <= AreaCount(); }
QString AreaName(int area) { return IsArea(area) ? DisplayText(Areas[area].Name) : QString(); }

void ShowPolitical() {
    if (MapWn && MapWn->BaseMode != ModePolitical) MapWn->ShowMap(ModePolitical, -1, false);
}

void ClearBoxes() {
    if (MapWn && MapWn->BoxOverlay != 0) MapWn->RedisplayMap(false);
}

// Frees the slot and lowers the count together. It does not touch the map, so the power must hold
// no areas by then: DeleteMP clears them first, and MPOperations calls this only after finding
// none.
void EndSlot(short m) {
    MinorPower[m].Type = MPFree;
    NumMinors = std::max<int16_t>(0, static_cast<int16_t>(NumMinors - 1));
}

// An area of m let go: no armies, no unrest, and perhaps back to an empire.
void FreeArea(short area) {
    AreaRecord& a = Areas[area];
    // The owner is cleared before the area is coloured and checked for reversion, so both work on
    // an area that no minor power holds.
    a.MinorOwner = 0;
    a.Armies = 0;
    a.Unrest = 0;
    if (MapWn && MapWn->BaseMode == ModePolitical) MapWn->ColorArea(area);
    ChkReversion(area, 0);
}

bool HoldsSeat(short m) {
    const short home = MinorPower[m].HomeArea;
    return IsArea(home) && Areas[home].MinorOwner == m;
}

// An area may see a minor power born: not a court, not a minor power's,
// without armies (one army in an area in unrest does not count), allowed
// by the scenario and below its number of appearances.
bool MayAppearIn(const AreaRecord& a) {
    if (a.Court || a.MinorOwner != 0) return false;
    if (a.Armies > 0 && !(a.Unrest && a.Armies == 1)) return false;
    return a.MPType != 0 && a.MPAppCount < a.MPMaxApp;
}

// A base number only; MPOperations adds a small random draw to it each turn.
short OperationsOf(int type) {
    switch (type) {
        case MPMagnate:
            return 4;
        case MPMongols:
            return 5;
        default:
            return 3;
    }
}

}  // namespace

const char* MPKindName(int type) {
    switch (type) {
        case MPNormal:
            return Tx::N("Minor Power");
        case MPRaider:
            return Tx::N("Raider");
        case MPMagnate:
            return Tx::N("Power Magnate");
        case MPMongols:
            return Tx::N("Mongols");
        default:
            return "";
    }
}

// Accepts any number, including 0 for "none" and a table that is not there, so functions that
// begin with this test can be called with an unchecked index.
bool IsLiveMinor(int m) { return MinorPower && m >= 1 && m <= MaxMinors && MinorPower[m].Type != MPFree; }

// Counted from the slots themselves, while NumMinors is a running figure kept by IntroMP and
// EndSlot.
short CountMinors() {
    short n = 0;
    for (int m = 1; m <= MaxMinors; ++m) n = static_cast<short>(n + (IsLiveMinor(m) ? 1 : 0));
    return n;
}

// ---- appearance ----

void MPAppearance() {
    if (NumMinors >= MaxMinors || !GameOptions[OptMinorPowers]) return;
    bool announced = false;
    for (short area = 1; area <= AreaCount(); ++area) {
        const AreaRecord& a = Areas[area];
        if (!MayAppearIn(a)) continue;
        // The chance is out of 200 and four times as high where nobody rules or there is unrest.
        // With MPProb 5 an orderly owned area needs a draw below 5, an unowned one a draw below
        // 20.
        const int chance = a.MPProb * (a.Owner == 0 || a.Unrest ? 4 : 1);
        if (RandomN(200) >= chance) continue;
        // The phase is announced at the first appearance, so a turn without one shows no header.
        if (!announced) {
            announced = true;
            if (TitleBarWn) TitleBarWn->DispEmpName(Tx::tr("New Minor Powers Phase"));
            if (MapWn) MapWn->DispPhaseHdr(Tx::N("Introducing"), Tx::N("New"), Tx::N("Minor Powers"));
        }
        IntroMP(area);
        // NumMinors is tested again because IntroMP has just taken a slot; the areas further on
        // must not ask for one when all are in use.
        if (cpDelay(AppearancePause) || GameEnding || NumMinors >= MaxMinors) return;
    }
}

void IntroMP(short area) {
    if (!IsArea(area) || !MinorPower) return;
    if (MapWn) {
        // Changing the map mode and clearing the boxes are alternatives: the boxes are cleared
        // separately only when the political map is already showing.
        if (MapWn->BaseMode != ModePolitical)
            ShowPolitical();
        else
            ClearBoxes();
    }
    AreaRecord& a = Areas[area];
    const int16_t kind = a.MPType;
    // An unknown kind is turned away before a slot is taken, so nothing has to be undone.
    if (kind < MPNormal || kind > MPMongols) return;
    const short m = GetFreeMPIndex();
    // Without a free slot the appearance is abandoned: nothing is written to
    // slot 0 and the area keeps its owner.
    if (m == 0) return;
    // The count and the slot's Type change together here, as they do in EndSlot; changing one
    // alone would make the count disagree with the slots.
    NumMinors = static_cast<int16_t>(NumMinors + 1);
    MinorPowerRecord& mp = MinorPower[m];
    mp.Type = kind;
    mp.HomeArea = area;
    mp.Age = 0;
    switch (kind) {
        case MPRaider:
            mp.Statures[Military] = 5, mp.Statures[Administration] = 3, mp.Statures[Diplomatic] = 1;
            break;
        case MPMongols:
            mp.Statures[Military] = 9, mp.Statures[Administration] = 1, mp.Statures[Diplomatic] = 1;
            break;
        case MPMagnate: {
            mp.Statures[Military] = RandomN(100) >= 80 ? 9 : 5;
            // A draw of 0 gives 3 and a draw of 1 gives 5.
            mp.Statures[Administration] = static_cast<int16_t>(RandomN(2) * 2 + 3);
            mp.Statures[Diplomatic] = 5;
            break;
        }
        default:
            SetMPStatVals(m);
            break;
    }
    // Claims go first, so the area cannot revert to a claimant while its
    // owner loses it.
    a.Claims = 0;
    // Remembered before the area is made independent, because the note to the old owner is written
    // afterwards.
    const short former = a.Owner;
    if (former != 0) MakeIndependant(area, nullptr);
    a.MinorOwner = m;
    if (former != 0) JournalNote(former, area, Tx::tr("A minor power rose in %1").arg(DisplayText(a.Name)));
    a.MPAppCount = static_cast<int16_t>(a.MPAppCount + 1);
    if (MapWn) MapWn->FillArea(area, GetMPColor(m));
    // The garrison replaces whatever stood here. Forts are set for Mongols and magnates only; for
    // the other kinds they stay as they were.
    if (kind == MPMongols) {
        a.Armies = 3, a.Forts = 0;
    } else if (kind == MPMagnate) {
        a.Armies = 2, a.Forts = 1;
    } else {
        a.Armies = 1;
    }
    // Raised to the normal value when below it, never lowered.
    if (a.CurSS < a.NormSS) a.CurSS = a.NormSS;

    if (MapWn) {
        MapWn->OpenBaseAWn(area);
        MapWn->DispAreaName(area);
    }
    if (BaseAWn) BaseAWn->DispMsg(Tx::N("Minor Power"), RED, false);
    AreaMsgDlg(Tx::tr("%1 (%2-%3-%4)\nappears in %5")
                   .arg(QString::fromLatin1(MPKindName(kind)))
                   .arg(mp.Statures[Military])
                   .arg(mp.Statures[Administration])
                   .arg(mp.Statures[Diplomatic])
                   .arg(AreaName(area)),
               area, AnnounceTicks);
}

short GetFreeMPIndex() {
    for (short m = 1; m <= MaxMinors; ++m)
        if (MinorPower[m].Type == MPFree) return m;
    // Should FatalError return, the caller gets 0, which is not a slot. IntroMP relies on that to
    // give up.
    FatalError("GetFreeMP");
    return 0;
}

void SetMPStatVals(short m) {
    if (m < 1 || m > MaxMinors) return;
    // One draw decides both statures, so they tend to be low or high together: 20 gives military 2
    // and administration 3, 86 gives 9 and 5, 95 gives 9 and 9.
    const int r = RandomN(100);
    MinorPowerRecord& mp = MinorPower[m];  // through the record: a pointer into it could be misaligned
    mp.Statures[Military] = r <= 24 ? 2 : r <= 44 ? 3 : r > 84 ? 9 : 5;
    mp.Statures[Administration] = r <= 14 ? 2 : r <= 44 ? 3 : r >= 90 ? 9 : 5;
    mp.Statures[Diplomatic] = 5;
}

// ---- the phase ----

void MPOperations() {
    if (!MinorPower) return;
    ShowPolitical();
    bool first = true;
    for (short m = 1; m <= MaxMinors; ++m) {
        MinorPowerRecord& mp = MinorPower[m];
        if (mp.Type == MPFree) continue;
        if (first) {
            first = false;
            if (MapWn) MapWn->DispPhaseHdr(Tx::N("Minor Power"), Tx::N("Operations"), Tx::N("Phase"));
        }
        ClearBoxes();
        // A power that has lost its last area just gives up its slot, without the collapse message
        // of DeleteMP.
        if (!AnyMPAreas(m)) {
            EndSlot(m);
            continue;
        }
        if (GameEnding) return;
        const short operations = static_cast<short>(OperationsOf(mp.Type) + RandomN(2));
        if (TitleBarWn) {
            TitleBarWn->DispEmpHdr(-m);
            TitleBarWn->DispRYC(-operations);
        }
        if (cpDelay(OperationsPause)) return;
        // True means the slot has been freed, so the rest of the turn must be skipped. The check
        // may also move the seat, which is why cutting off unattached areas comes after it.
        if (ChkMPCollapse(m)) continue;
        DeleteUnattachedAreas(m);
        // Mongol armies are laid out anew before the operations and again after them, since the
        // operations may change which areas are held.
        MongolArmies(m);
        for (short done = 1; done <= operations; ++done) {
            PerformMPOp(m);
            if (cpDelay(OperationPause) || GameEnding) return;
            if (TitleBarWn) TitleBarWn->DispRYC(-(operations - done));
        }
        MongolArmies(m);
        // Age grows only after a full turn of operations, and it feeds the collapse chance of the
        // next turn.
        mp.Age = static_cast<int16_t>(mp.Age + 1);
        if (MapWn) MapWn->ClearAWn();
    }
}

bool AnyMPAreas(short m) {
    for (short a = 1; a <= AreaCount(); ++a)
        if (Areas[a].MinorOwner == m) return true;
    return false;
}

bool ChkMPCollapse(short m) {
    if (!IsLiveMinor(m)) return false;
    const MinorPowerRecord& mp = MinorPower[m];
    // The chance in percent grows with age: at age 4 a magnate collapses on a draw below 8, any
    // other kind below 12. At age 0 the limit is 0, so a newborn power does not fall to this roll.
    const int limit = (mp.Type == MPMagnate ? 2 : 3) * mp.Age;
    if (RandomN(100) < limit) {
        DeleteMP(m);
        return true;
    }
    // A power that passes the roll can still fall here, if its seat is lost and no substitute is
    // found.
    return ChkMPDemise(m, true);
}

// Returns true only when the power is gone. Keeping the seat and moving it both return false, so
// the caller goes on with the same slot.
bool ChkMPDemise(short m, bool hdr) {
    if (!IsLiveMinor(m) || HoldsSeat(m)) return false;
    MinorPowerRecord& mp = MinorPower[m];
    const short old = mp.HomeArea;
    short seat = 0;
    if (IsArea(old)) {
        const AreaRecord& o = Areas[old];
        for (short a = 1; a <= AreaCount(); ++a) {
            const AreaRecord& r = Areas[a];
            // A new seat must match the old one in religion and language. Among the candidates the
            // highest CurSS wins, and on equal values the lower area number stays: 3, 5, 5 picks
            // the second.
            if (r.MinorOwner != m || ReligDiff(r.Religion, o.Religion) + LangDiff(r.Language, o.Language) != 0)
                continue;
            if (seat == 0 || r.CurSS > Areas[seat].CurSS) seat = a;
        }
    }
    if (seat == 0) {
        DeleteMP(m);
        return true;
    }
    AreaMsgDlg(Tx::tr("%1 Minor Power\n has relocated to %2").arg(AreaName(old), AreaName(seat)), seat,
               AnnounceTicks);
    // Changed only after the message, which names both the old seat and the new one.
    mp.HomeArea = seat;
    if (hdr && TitleBarWn && !GameEnding) TitleBarWn->DispEmpHdr(-m);
    return false;
}

void DeleteMP(short m) {
    if (!IsLiveMinor(m)) return;
    const short seat = MinorPower[m].HomeArea;
    AreaMsgDlg(Tx::tr("%1 Minor Power\nhas collapsed!").arg(AreaName(seat)), IsArea(seat) ? seat : 0,
               AnnounceTicks);
    // The areas go first, while the slot is still in use; once EndSlot has run, a new power could
    // be given the same number and would find areas already marked as its own.
    ClearMPAreas(m);
    EndSlot(m);
}

void ClearMPAreas(short m) {
    for (short a = 1; a <= AreaCount(); ++a)
        if (Areas[a].MinorOwner == m) FreeArea(a);
}

// Keeps the seat, the areas within reach of it and whatever links to those through the power's own
// land, and frees the rest. With area 7 in reach of the seat, area 9 linked to 7 stays, while area
// 12 linked to neither goes. Without a valid seat nothing is attached, so every area of the power
// is let go.
void DeleteUnattachedAreas(short m) {
    if (!IsLiveMinor(m)) return;
    const short seat = MinorPower[m].HomeArea;
    const int n = AreaCount();
    std::vector<uint8_t> seen(n + 1, 0);
    std::vector<short> walk;  // attached areas, then the areas reached from them
    for (short a = 1; a <= n; ++a) {
        if (a == seat || Areas[a].MinorOwner != m) {
            // Marking the seat and foreign areas as seen keeps the walk from passing through them
            // and the last loop from freeing them.
            seen[a] = 1;
        } else if (IsArea(seat) && BaseTargetCost(seat, a) < 3) {
            seen[a] = 1;
            walk.push_back(a);
        }
    }
    while (!walk.empty()) {
        const short a = walk.back();
        walk.pop_back();
        for (int k = 0; k < MaxLinks && Areas[a].Links[k] != 0; ++k) {
            const int next = Areas[a].Links[k];
            if (!IsArea(next) || seen[next]) continue;
            // Marked when it is pushed, not when it is taken off, so an area enters the list once
            // and the walk ends even where links form a ring.
            seen[next] = 1;
            walk.push_back(static_cast<short>(next));
        }
    }
    for (short a = 1; a <= n; ++a)
        if (!seen[a]) FreeArea(a);
}

// Lays the armies out from scratch: 3 in the seat, 1 in each directly linked area the power holds,
// 0 in its other areas. Earlier losses and surpluses both disappear. Nothing changes while the
// seat is lost.
void MongolArmies(short m) {
    if (!IsLiveMinor(m) || MinorPower[m].Type != MPMongols || !HoldsSeat(m)) return;
    const short seat = MinorPower[m].HomeArea;
    const int n = AreaCount();
    std::vector<int16_t> before(n + 1, 0);
    for (short a = 1; a <= n; ++a)
        if (Areas[a].MinorOwner == m) {
            // The old strengths are kept so that, with the forces boxes showing, only areas whose
            // number really changed are redrawn.
            before[a] = Areas[a].Armies;
            Areas[a].Armies = 0;
        }
    Areas[seat].Armies = 3;
    // The list of links ends at the first 0 or after MaxLinks entries.
    for (int k = 0; k < MaxLinks && Areas[seat].Links[k] != 0; ++k) {
        const int next = Areas[seat].Links[k];
        if (IsArea(next) && Areas[next].MinorOwner == m) Areas[next].Armies = 1;
    }
    if (!MapWn || MapWn->BoxOverlay != ModeForces) return;
    for (short a = 1; a <= n; ++a)
        if (Areas[a].MinorOwner == m && Areas[a].Armies != before[a]) MapWn->UpdateAreaBox(ModeForces, a);
}
