/** @file ranevent.cpp Random events and corruption, with the announcement routines the other map-wide changes share. */
#include "events/ranevent.h"

#include <QString>
#include <functional>
#include <vector>

#include "app/tlcolors.h"
#include "app/tlutils.h"
#include "events/rebel.h"
#include "ops/opcmd.h"
#include "state/areadef.h"
#include "state/route.h"
#include "ui/mapwn.h"
#include "ui/platform/random.h"
#include "ui/platform/translate.h"
#include "ui/titlebar.h"

// Picks one of nine events by weight and applies it straight to Areas, showing each change on the
// map window as it goes; corruption takes gold from one empire in a similar way. Plenty, Famine
// and Epidemic can touch the whole map, while the other events look only at areas the given empire
// owns. Most walk the areas in number order, change one, update its box, pause and move on. A true
// result from cpDelay means the game is ending, and the handler then returns at once with the
// changes made so far left in place.
const int16_t RandomEventChances[NumRandomEvents + 1] = {0, 20, 16, 6, 12, 8, 10, 9, 9, 10};

namespace {

constexpr int SocialStateMsg = 29, IncreasedMsg = 30, DecreasedMsg = 31, InUnrestMsg = 13;
constexpr int PlentyStr = 144, FamineStr = 145, TechAdvStr = 146, FarmingStr = 147, FailureStr = 148,
              SpreadsStr = 149, UnlessStr = 150;
constexpr int AnnouncePause = 20;
constexpr int HeresyPause = 25;
constexpr int LastChristian = Orthodox;
constexpr int EmpireChance = 75;  // per cent for the empire events' areas

// Empire 3 has the value 8 in an area's Ties mask.
uint16_t Bit(int e) { return static_cast<uint16_t>(1u << e); }
bool HasTie(const AreaRecord& a, int emp) { return (a.Ties & Bit(emp)) != 0; }

QString Str(int id) {
    char buf[64];
    GetStrRes(id, buf, sizeof buf);
    return QString::fromLatin1(buf);
}

void Line(const char* text, int16_t offset, uint32_t colour) {
    if (MapWn) MapWn->CenterAWnText(text, offset, colour);
}

void Title(int strId, uint32_t colour) {
    const QByteArray t = Str(strId).toLatin1();
    DispEventTitle(t.constData(), colour);
}

// The two white lines the social-state events show under their title.
void SocialLines(int second) {
    Line(TLMsg(SocialStateMsg), EvLine1, WHITE);
    Line(TLMsg(second), EvLine2, WHITE);
}

void CloseName() {
    if (MapWn) MapWn->CloseNameWn();
}

// The common step of the per-area events: false when the game is ending.
bool Announce(short area, int16_t boxMode, const std::function<void()>& change) {
    DispAreaNameEffected(area);
    // The change has to come before the box is updated, so that the box shows the new value.
    change();
    if (MapWn) MapWn->UpdateAreaBox(boxMode, area);
    if (cpDelay(AnnouncePause)) return false;
    CloseName();
    return true;
}

bool RaiseSS(short area) {
    // No limit is checked here; callers must first make sure that the state may still rise.
    return Announce(area, ModeSocialState, [area] { Areas[area].CurSS = static_cast<int16_t>(Areas[area].CurSS + 1); });
}
bool LowerSS(short area) {
    return Announce(area, ModeSocialState, [area] { Areas[area].CurSS = static_cast<int16_t>(Areas[area].CurSS - 1); });
}

// An empire event on the social state: each eligible area with 75 per cent.
void EmpireSSEvent(short emp, int titleStr, uint32_t colour, int change, const std::function<bool(const AreaRecord&)>& eligible) {
    SetMap();
    Title(titleStr, colour);
    SocialLines(change > 0 ? IncreasedMsg : DecreasedMsg);
    short count = 0;
    for (short a = 1; a <= NumAreas; ++a) {
        const AreaRecord& r = Areas[a];
        // Areas that do not qualify are passed over before the roll, so they use up no random
        // number.
        if (r.Owner != emp || !eligible(r)) continue;
        if (RandomN(100) >= EmpireChance) continue;
        ++count;
        if (!(change > 0 ? RaiseSS(a) : LowerSS(a))) return;
    }
    NoEffMsg(count);
}

}  // namespace

int EventForRoll(int roll) {
    int sum = 0;
    for (int e = 1; e <= NumRandomEvents; ++e) {
        // Running sums turn the weights into ranges: 20, 36, 42, 54 and so on. A roll of 42 gives
        // event 3 and 43 gives event 4.
        sum += RandomEventChances[e];
        if (sum >= roll) return e;
    }
    return NumRandomEvents;
}

// ---- the events ----

void RandomEvent(short emp) {
    const int event = EventForRoll(Random1N(100));
    if (MapWn) MapWn->DispRMsg(Tx::N("Random"), Tx::N("Event"));
    switch (event) {
        case 1: Plenty(); break;
        case 2: Famine(); break;
        case 3: Epidemic(); break;
        case 4: TechAdv(emp); break;
        case 5: Heresy(emp); break;
        case 6: Uprising(emp); break;
        case 7: CivilWar(emp); break;
        case 8: TechFailure(emp); break;
        default: ImprovedFarming(emp); break;
    }
    if (!GameEnding && MapWn) MapWn->DispRound();
}

void Plenty() {
    SetMap();
    Title(PlentyStr, GREEN);
    SocialLines(IncreasedMsg);
    short count = 0;
    for (short a = 1; a <= NumAreas; ++a) {
        const AreaRecord& r = Areas[a];
        // The state may rise to 3 at most and to no more than two above the area's normal. With a
        // normal of 0, an area at 1 can reach 2 but one at 2 is passed over.
        if (r.CurSS >= 3 || r.CurSS >= r.NormSS + 2) continue;
        // The chance in per cent depends on the normal state, not the current one: 8 at 1, 10 at 2
        // or 3, and 5 otherwise.
        const int chance = r.NormSS == 1 ? 8 : (r.NormSS == 2 || r.NormSS == 3) ? 10 : 5;
        if (Random1N(100) > chance) continue;
        ++count;
        if (!RaiseSS(a)) return;
    }
    NoEffMsg(count);
}

void Famine() {
    SetMap();
    Title(FamineStr, YELLOW);
    SocialLines(DecreasedMsg);
    short count = 0;
    for (short a = 1; a <= NumAreas; ++a) {
        // Areas at -3 are at the bottom and do not roll.
        if (Areas[a].CurSS <= -3) continue;
        if (Random1N(100) > 5) continue;
        ++count;
        if (!LowerSS(a)) return;
    }
    NoEffMsg(count);
}

// False means only that the game is ending. An area spared because it is already at -3 returns
// true, so the epidemic goes on.
bool EpUpd(short area, bool blackDeath) {
    AreaRecord& r = Areas[area];
    ClearEvLine(EvLine2, EvLine3);
    // Two steps are taken only from 1 upward, so 1 falls to -1 while 0 loses a single step.
    // Together with the stop at -3, no area drops below that value.
    if (r.CurSS >= 1 && blackDeath) {
        Line(Tx::N("Decreased by 2"), EvLine2, WHITE);
        r.CurSS = static_cast<int16_t>(r.CurSS - 2);
    } else if (r.CurSS <= -3) {
        return true;
    } else {
        Line(TLMsg(DecreasedMsg), EvLine2, WHITE);
        r.CurSS = static_cast<int16_t>(r.CurSS - 1);
    }
    DispAreaNameEffected(area);
    if (MapWn) MapWn->UpdateAreaBox(ModeSocialState, area);
    if (cpDelay(AnnouncePause)) return false;
    CloseName();
    return true;
}

void Epidemic() {
    SetMap();
    const int a = Random1N(100);
    const int b = RandomN(100);
    int centres = 1;
    bool blackDeath = false;
    // The first roll sets the number of centres and the second the Black Death, likelier with more
    // centres. For example, 70 and 39 give three centres with it, 70 and 40 three without; at 30
    // or below there is one centre and no Black Death.
    if (a > 85) {
        centres = 4;
        blackDeath = b < 65;
    } else if (a > 60) {
        centres = 3;
        blackDeath = b < 40;
    } else if (a > 30) {
        centres = 2;
        blackDeath = b < 20;
    }
    const uint32_t colour = blackDeath ? RED : YELLOW;
    DispEventTitle(blackDeath ? Tx::N("Black Death!") : Tx::N("Epidemic!"), colour);
    Line(TLMsg(SocialStateMsg), EvLine1, colour);

    // Marks areas that have had their turn, including those that escaped, so none is struck or
    // rolled for twice in one epidemic.
    std::vector<bool> touched(static_cast<size_t>(NumAreas) + 1, false);
    int touchedCount = 0;
    auto touch = [&](int area) {
        if (!touched[area]) {
            touched[area] = true;
            ++touchedCount;
        }
    };
    for (int c = 0; c < centres; ++c) {
        // Every area struck already: the epidemic has nowhere left to go.
        if (touchedCount >= NumAreas) break;
        short centre;
        do {
            centre = static_cast<short>(Random1N(NumAreas));
        } while (touched[centre]);
        touch(centre);
        if (!EpUpd(centre, blackDeath)) return;
        for (short j = 1; j <= NumAreas; ++j) {
            // The disease reaches only areas at base cost 0 from the centre itself. Struck
            // neighbours do not pass it on.
            if (touched[j] || BaseTargetCost(centre, j) != 0) continue;
            const int pop = Areas[j].PopVal;
            // Low population values shield an area: 10 per cent at -3, 55 at -2 and 85 at -1,
            // while other values are struck for certain.
            const int chance = pop == -3 ? 10 : pop == -2 ? 55 : pop == -1 ? 85 : 100;
            const bool struck = RandomN(100) < chance;
            touch(j);
            if (struck && !EpUpd(j, blackDeath)) return;
        }
    }
    CloseName();
    if (MapWn) MapWn->RedisplayMap(false);
}

void TechAdv(short emp) {
    const EmpireRecord& e = Empires[emp];
    EmpireSSEvent(emp, TechAdvStr, GREEN, 1, [&e, emp](const AreaRecord& r) {
        return ReligDiff(r.Religion, e.Religion) <= 1 && r.Language == e.Language && r.CurSS < 3 &&
               r.CurSS < r.NormSS + 2 && HasTie(r, emp);
    });
}

void ImprovedFarming(short emp) {
    const EmpireRecord& e = Empires[emp];
    EmpireSSEvent(emp, FarmingStr, GREEN, 1, [&e, emp](const AreaRecord& r) {
        // Only states below 0 qualify, so better farming never lifts an area above 0.
        return ReligDiff(r.Religion, e.Religion) <= 1 && LangDiff(r.Language, e.Language) <= 1 && r.CurSS < 0 &&
               r.CurSS < r.NormSS + 2 && HasTie(r, emp);
    });
}

void TechFailure(short emp) {
    const EmpireRecord& e = Empires[emp];
    EmpireSSEvent(emp, FailureStr, RED, -1, [&e](const AreaRecord& r) {
        // Only states above 0 qualify, so this event never takes an area below 0. Unlike the two
        // gains, it asks for no tie.
        return r.CurSS > 0 && ReligDiff(r.Religion, e.Religion) <= 1 && r.Language == e.Language;
    });
}

void Heresy(short emp) {
    auto candidate = [emp](const AreaRecord& r, bool needUnrest) {
        return r.Owner == emp && r.Religion >= Catholic && r.Religion <= LastChristian && !r.Court &&
               (!needUnrest || r.Unrest);
    };
    auto pick = [&](bool needUnrest, int replaceBelow) {
        short chosen = 0;
        for (short a = 1; a <= NumAreas; ++a) {
            if (!candidate(Areas[a], needUnrest)) continue;
            // The first candidate is taken and each later one replaces it with the given chance,
            // so the odds are uneven. Three candidates at 50 get 25, 25 and 50 per cent; two at 35
            // get 65 and 35.
            if (chosen == 0 || RandomN(100) < replaceBelow) chosen = a;
        }
        return chosen;
    };
    // Areas in unrest come first. If there are none, half of the events end here without any
    // announcement, and the rest look among the quiet areas.
    short area = pick(true, 50);
    if (area == 0) {
        if (RandomN(100) < 50) return;
        area = pick(false, 35);
        if (area == 0) return;
    }
    SetMap();
    DispEventTitle(Tx::N("Heresy!"), RED);
    DispAreaNameEffected(area);
    FlashArea(area, RED);
    AreaRecord& r = Areas[area];
    r.Religion = Heretical;
    r.Claims = 0;
    r.ConvTurns = 0;
    // Remembered now because the branch below changes the area, while the messages further down
    // still need to know which case it was.
    const bool independent = r.Unrest != 0;
    if (independent)
        MakeIndependant(area, nullptr);
    else
        r.Unrest = 1;
    if (GameEnding) return;
    if (MapWn) MapWn->UpdateAreaBox(ModeSocialState, area);
    Line(Tx::N("Area heretical"), EvLine1, WHITE);
    Line(independent ? Tx::N("and independent") : Tx::N("and in unrest"), EvLine2, WHITE);
    if (cpDelay(HeresyPause)) return;
    if (independent) {
        ClearEvMsg();
        const QByteArray l1 = Str(SpreadsStr).toLatin1(), l2 = Str(UnlessStr).toLatin1();
        Line(l1.constData(), EvLine1, LTBLUE);
        Line(l2.constData(), EvLine2, LTBLUE);
        if (cpDelay(HeresyPause)) return;
    }
    CloseName();
    if (MapWn) MapWn->RedisplayMap(false);
}

void Uprising(short emp) {
    SetMap();
    DispEventTitle(Tx::N("Uprising!"), ORANGE);
    short count = 0;
    for (short a = 1; a <= NumAreas; ++a) {
        AreaRecord& r = Areas[a];
        if (r.Owner != emp || r.Court) continue;
        // Only an area at peace rolls whether it is drawn in.
        if (!r.Unrest && RandomN(100) >= 70) continue;
        // An area already in unrest gets here without the 70 per cent roll, so it is tested every
        // time.
        const short result = GetRebelResult(CalcRebVal(a, 4));
        if (result == RebIndependence) {
            ++count;
            ClearEvMsg();
            DispAreaNameEffected(a);
            FlashArea(a, RED);
            Line(Tx::N("Area becomes"), EvLine1, WHITE);
            Line("independent", EvLine2, WHITE);
            MakeIndependant(a, nullptr);
            if (GameEnding || cpDelay(AnnouncePause)) return;
        } else if (result == RebUnrest && !r.Unrest) {
            // A result of unrest counts only for an area that was at peace; one already in unrest
            // stays as it is.
            ++count;
            ClearEvMsg();
            DispAreaNameEffected(a);
            Line(Tx::N("Area now"), EvLine1, WHITE);
            Line(TLMsg(InUnrestMsg), EvLine2, WHITE);
            r.Unrest = 1;
            if (MapWn) MapWn->UpdateAreaBox(ModeSocialState, a);
            if (cpDelay(AnnouncePause)) return;
        }
        CloseName();
    }
    NoEffMsg(count);
}

void CivilWar(short emp) {
    SetMap();
    DispEventTitle(Tx::N("Civil War!"), ORANGE);
    short count = 0;
    for (short a = 1; a <= NumAreas; ++a) {
        AreaRecord& r = Areas[a];
        if (r.Owner != emp) continue;
        // Every owned area rolls, whatever it holds.
        if (RandomN(100) >= EmpireChance || !(r.Forts > 1 || r.Armies > 0)) continue;
        ++count;
        // An area may lose only a fort or only an army, so the previous area's lines must go first
        // or one of them could remain.
        ClearEvMsg();
        DispAreaNameEffected(a);
        // The last fort is never lost: 2 becomes 1, and 1 stays. An area with a single fort and no
        // army is not affected at all.
        if (r.Forts > 1) {
            r.Forts = static_cast<int16_t>(r.Forts - 1);
            Line(Tx::N("Loss of 1 Fort"), EvLine1, WHITE);
        }
        if (r.Armies > 0) {
            r.Armies = static_cast<int16_t>(r.Armies - 1);
            Line(Tx::N("Loss of 1 Army"), EvLine2, WHITE);
        }
        if (MapWn) MapWn->UpdateAreaBox(ModeForces, a);
        if (cpDelay(AnnouncePause)) return;
        CloseName();
    }
    NoEffMsg(count);
}

// ---- corruption ----

int CorruptionLoss(int gold, int roll) {
    if (gold < 6) return 0;
    // The share is a quarter for rolls up to 50, a third up to 85 and half above that, but below
    // 20 gold it is always a quarter. With 80 gold and a roll of 60 the loss is 26 + 5 + 10 = 41;
    // with 15 gold it is 3 whatever the roll.
    int loss = (roll <= 50 || gold < 20) ? gold / 4 : roll <= 85 ? gold / 3 : gold / 2;
    if (gold > 50) loss += 5;
    // This comes on top of the 5 above, making 15 in all beyond 75 gold.
    if (gold > 75) loss += 10;
    return loss;
}

void Corruption(short emp) {
    if (emp < 1 || emp > MaxEmpires) return;
    EmpireRecord& e = Empires[emp];
    // Tested here as well as in CorruptionLoss, so a poor empire gets neither a roll nor an
    // announcement of a zero loss.
    if (e.Gold < 6) return;
    const int loss = CorruptionLoss(e.Gold, Random1N(100));
    const QByteArray amount = Tx::tr("%1 Gold").arg(loss).toLatin1();
    if (MapWn) MapWn->CenterAWn3Lines(Tx::N("CORRUPTION!"), Tx::N("Loss of"), amount.constData(), LTORANGE);
    // The gold must be reduced before the title bar is redrawn, or it would show the old amount.
    e.Gold = static_cast<int16_t>(e.Gold - loss);
    if (TitleBarWn) TitleBarWn->DispGold(emp);
    if (cpDelay(25)) return;
    if (MapWn) MapWn->ClearAWn();
}
