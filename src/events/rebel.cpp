/** @file rebel.cpp Rebellion values and outcomes, areas breaking away, courts lost and moved, and reversion. */
#include "events/rebel.h"

#include <QString>

#include "app/filetext.h"
#include "app/gamewin.h"
#include "app/tlcolors.h"
#include "app/tlutils.h"
#include "cpu/cpact.h"
#include "events/journal.h"
#include "ops/combat.h"
#include "state/areadef.h"
#include "state/route.h"
#include "ui/areawn.h"
#include "ui/mapwn.h"
#include "ui/platform/asked.h"
#include "ui/platform/random.h"
#include "ui/platform/translate.h"
#include "ui/titlebar.h"

// Works out how restless an area is and carries out what follows when it rebels. CalcRebVal gives
// a value that indexes the two threshold tables, and a percentage roll against them picks the
// outcome. Rebellion costs the area an army or, with none left, calls MakeIndependant, which
// clears the owner, has ChangeCourt replace a lost court and then lets ChkReversion hand the area
// to another empire. The owner must be cleared first, because the court search and the reversion
// both read it.
const int16_t RebUnrestUpTo[MaxRebVal + 1] = {10, 16, 24, 30, 40, 45, 50, 55, 50, 40, 30, 20, 10, 0};
// The thresholds are cumulative: at value 6, rolls 1..50 mean unrest, 51..75 independence and
// 76..100 nothing. Values 0 and 1 have equal entries in both tables, so independence cannot come
// up, and from value 8 on no roll ends in nothing.
const int16_t RebIndependenceUpTo[MaxRebVal + 1] = {10, 16, 25, 35, 50, 60, 75, 90, 100, 100, 100, 100, 100, 100};

namespace {

constexpr int CourtLostTicks = 30;
constexpr int CourtLostX = 260;
constexpr int ExileY = 100;
constexpr int NewCourtY = 120;
constexpr int RebellionTicks = 30;
constexpr int ReversionTicks = 30;
constexpr int CourtMovedPause = 20;
constexpr int NotControlledMsg = 3;
constexpr int NotPossibleMsg = 25;
constexpr int AreaIndependentMsg = 38;

// Owner 0, an area without an empire, fails this test, so callers can pass an Owner field straight
// in.
bool IsEmpire(int emp) { return Empires && emp >= 1 && emp <= NumPlayers && emp <= MaxEmpires; }
bool IsArea(int area) { return Areas && area >= 1 && area <= NumAreas && area <= MaxAreas; }
// The mask has 16 bits, one for each empire number: empire 3 is tested with 0x8. The range check
// keeps the shift valid.
bool HasBit(uint16_t mask, int emp) { return emp >= 0 && emp < 16 && (mask & (1u << emp)) != 0; }

QString AreaName(int area) { return DisplayText(Areas[area].Name); }
QString ShortNameOf(int emp) { return DisplayText(Empires[emp].ShortName); }

// Of the empire's own religion and language: where a court may stand.
bool IsKinOf(const AreaRecord& a, const EmpireRecord& e) {
    return ReligDiff(a.Religion, e.Religion) == 0 && LangDiff(a.Language, e.Language) == 0;
}

void Recolour(short area) {
    if (MapWn && MapWn->DispMode == ModePolitical) MapWn->ColorArea(area);
}

// A null window is skipped, which lets the court and rebellion routines run on without one.
void ShowInWindow(TAreaWn* wn, const QString& text, uint32_t colour, bool prompt = false) {
    if (wn) wn->DispMsg(text.toLatin1().constData(), colour, prompt);
}

// A pagan or heretical empire can't found a new court whatever it owns. The lost area must already
// be without its owner, or it would count as a possible seat.
bool NewCourtPossible(short emp) {
    const EmpireRecord& e = Empires[emp];
    if (e.Religion == Pagan || e.Religion == Heretical) return false;
    for (int a = 1; a <= NumAreas && a <= MaxAreas; ++a)
        if (Areas[a].Owner == emp && IsKinOf(Areas[a], e)) return true;
    return false;
}

// The first court lost is kept for good, so a relocation can offer it back.
void KeepOrigCourt(EmpireRecord& e) {
    if (e.OrigCourt == 0) e.OrigCourt = e.CourtArea;
}

void GoIntoExile(short emp) {
    EmpireRecord& e = Empires[emp];
    // The old seat has to be saved before CourtArea is overwritten; 0 then stands for exile.
    KeepOrigCourt(e);
    e.CourtArea = 0;
}

void MoveCourt(short emp, short area, TAreaWn* wn) {
    EmpireRecord& e = Empires[emp];
    KeepOrigCourt(e);
    e.CourtArea = area;
    AreaRecord& a = Areas[area];
    a.Court = 1;
    // Becoming the court ends any unrest in the area, so its box is refreshed.
    if (a.Unrest) {
        a.Unrest = 0;
        if (MapWn) MapWn->UpdateAreaBox(1, area);
    }
    ShowInWindow(wn, Tx::tr("To %1").arg(AreaName(area)), WHITE);
}

// The new court of a person (a press on the map) or of the computer. 0 when
// none comes: the program is closing, there is no map, or the computer has
// no choice to offer.
short CourtChoice(short emp) {
    if (Empires[emp].IsComputer == 0) {
        const AskedScope asked(emp);
        return GetArea();
    }
    // Starting from 0 means that a computer choice left unset, or out of range, is reported as no
    // choice.
    short area = 0;
    cpSelectCourt(emp, area);
    return IsArea(area) ? area : 0;
}

// Why a chosen area cannot be the court, or null when it can.
const char* CourtRefusal(short emp, short area) {
    if (Areas[area].Owner != emp) return TLMsg(NotControlledMsg);
    if (!IsKinOf(Areas[area], Empires[emp])) return TLMsg(NotPossibleMsg);
    return nullptr;
}

}  // namespace

// The sum may pass below 0 or above 13 on the way and is clamped only at the end. With unrest (5),
// excommunication (2), one fort (-1) and the owner's tie (-2), and nothing else counting, the
// value is 4.
short CalcRebVal(short area, short modifier) {
    if (!IsArea(area)) return 0;
    const AreaRecord& a = Areas[area];
    const int owner = a.Owner;
    if (!IsEmpire(owner)) return 0;
    const EmpireRecord& e = Empires[owner];

    int value = 0;
    if (a.Unrest) value += 5;
    if (e.Excommunicated) value += 2;
    value += ReligDiff(a.Religion, e.Religion);
    value += LangDiff(a.Language, e.Language);

    bool kinNearby = false, unrestNearby = false;
    // A link of 0 ends the list. The two flags make several matching neighbours count once.
    for (int k = 0; k < MaxLinks && a.Links[k] != 0; ++k) {
        const int n = a.Links[k];
        if (!IsArea(n)) continue;
        const AreaRecord& next = Areas[n];
        // Only neighbours without an empire count here: free kin next door encourage a revolt.
        if (!IsEmpire(next.Owner) && LangDiff(next.Language, a.Language) == 0 &&
            ReligDiff(next.Religion, a.Religion) == 0)
            kinNearby = true;
        if (next.Owner == owner && next.Unrest) unrestNearby = true;
    }
    if (kinNearby) value += 1;
    if (unrestNearby) value += 2;

    value += modifier - a.Forts;

    if (HasBit(a.Ties, owner)) value -= 2;
    // One foreign tie adds 2 and further ones add nothing, so it exactly cancels the owner's own
    // tie.
    for (int other = 1; other <= NumPlayers && other <= MaxEmpires; ++other)
        if (other != owner && HasBit(a.Ties, other)) {
            value += 2;
            break;
        }
    return static_cast<short>(value < 0 ? 0 : value > MaxRebVal ? MaxRebVal : value);
}

short GetRebelResult(short value) { return RebelResultForRoll(value, Random1N(100)); }

// Unrest is tested first because the second threshold includes the first. At value 3, a roll of 30
// gives unrest, 33 independence and 36 nothing.
short RebelResultForRoll(short value, int roll) {
    const int v = value < 0 ? 0 : value > MaxRebVal ? MaxRebVal : value;
    if (roll <= RebUnrestUpTo[v]) return RebUnrest;
    if (roll <= RebIndependenceUpTo[v]) return RebIndependence;
    return RebNothing;
}

bool MakeIndependant(short area, TAreaWn* wn) {
    if (!IsArea(area)) return false;
    AreaRecord& a = Areas[area];
    a.Unrest = 0;
    a.Armies = 0;
    if (a.Forts > 0) --a.Forts;
    a.MinorOwner = 0;
    a.ConvTurns = 0;
    // The former owner is kept because the court, route, reversion and journal steps below still
    // need it after Owner is cleared.
    const short former = a.Owner;
    a.Owner = 0;
    Recolour(area);

    bool courtMoved = false;
    if (a.Court) {
        a.Court = 0;
        if (IsEmpire(former)) ChangeCourt(former, wn);
        courtMoved = true;
    } else if (IsEmpire(former)) {
        // ChangeCourt recalculates route costs itself, so this is needed only when no court was
        // lost.
        SetRouteCost(former);
    }
    // Reversion can set a new owner, so the journal note comes after it and can name that empire.
    ChkReversion(area, former);
    if (IsEmpire(former)) {
        const QString name = AreaName(area);
        JournalNote(former, area,
                    a.Owner != 0 && a.Owner != former
                        ? Tx::tr("%1 broke away and went back to %2").arg(name, JournalWho(a.Owner))
                        : Tx::tr("%1 broke away: independent").arg(name));
    }
    // True also when the court ended in exile rather than in a new area.
    return courtMoved;
}

void ChangeCourt(short emp, TAreaWn* wn) {
    // Reported, then carried out without the window's messages.
    if (!wn) FatalError("ChgCourt");
    if (!IsEmpire(emp)) return;
    const QString name = ShortNameOf(emp);

    if (!NewCourtPossible(emp)) {
        TTempMsgDlg(Tx::tr("%1: Your court is lost!\nRelocation not possible.").arg(name), CourtLostX, ExileY,
                    CourtLostTicks, GameWin)
            .Execute();
        ShowInWindow(wn, Tx::tr("In Exile"), WHITE);
        JournalNote(emp, 0, Tx::tr("Your court was lost: in exile"));
        GoIntoExile(emp);
    } else {
        ShowInWindow(wn, Tx::tr("Select New Court"), LTBLUE, true);
        TTempMsgDlg(Tx::tr("%1: Your court is lost!\nYou must select a new court.").arg(name), CourtLostX,
                    NewCourtY, CourtLostTicks, GameWin)
            .Execute();
        const bool computer = Empires[emp].IsComputer != 0;
        short court = 0;
        // A person is asked again after each refusal, until an area passes or 0 comes back. A
        // computer player gets one try, and a refusal sends it into exile.
        for (;;) {
            const short choice = CourtChoice(emp);
            // Nothing more can come: closing, no map, or no choice of the computer's.
            if (choice == 0) break;
            if (wn) wn->DisplayNewArea(choice);
            const char* refusal = CourtRefusal(emp, choice);
            if (!refusal) {
                court = choice;
                break;
            }
            ShowInWindow(wn, QString::fromLatin1(refusal), ORANGE);
            // The computer would choose the same again.
            if (computer) break;
        }
        if (court) {
            MoveCourt(emp, court, wn);
            JournalNote(emp, court, Tx::tr("Your court was lost and moved to %1").arg(AreaName(court)));
        } else {
            GoIntoExile(emp);  // the old court is gone either way
            JournalNote(emp, 0, Tx::tr("Your court was lost: in exile"));
        }
    }
    // Both outcomes have changed CourtArea by now, so the routes are recalculated once for either.
    SetRouteCost(emp);
    if (TitleBarWn && emp == ActiveEmp && !GameEnding) TitleBarWn->DispEmpHdr(emp);
}

void ChkReversion(short area, short formerOwner) {
    if (!IsArea(area)) return;
    AreaRecord& a = Areas[area];
    if (a.Owner != 0 || a.Religion == Heretical) return;
    // A former owner's remaining tie blocks reversion, even to another empire.
    if (IsEmpire(formerOwner) && HasBit(a.Ties, formerOwner)) return;

    int holders = 0, holder = 0;
    for (int e = 1; e <= NumPlayers && e <= MaxEmpires; ++e)
        if (HasBit(a.Ties, e)) {
            ++holders;
            holder = e;
        }
    // The holder found is meaningful only when it is the sole one. Ties of empires 2 and 5 leave
    // the area independent; a tie of empire 2 alone gives it back, provided 2 also has a claim.
    if (holders != 1 || !HasBit(a.Claims, holder)) return;

    a.Owner = static_cast<int16_t>(holder);
    a.ConvTurns = 0;
    Recolour(area);
    SetRouteCost(holder);
    JournalNote(holder, area, Tx::tr("%1 came back to you").arg(AreaName(area)));
    AreaMsgDlg(Tx::tr("%1 has regained\ncontrol of %2").arg(ShortNameOf(holder), AreaName(area)), area,
               ReversionTicks);
    ChkRelocation(static_cast<short>(holder), area);
}

bool Rebellion(short area, TAreaWn* wn) {
    // Reported, then carried out without the window's messages.
    if (!wn) FatalError("Rebellion");
    if (!IsArea(area)) return false;
    AreaMsgDlg(Tx::tr("Rebellion in\n%1!").arg(AreaName(area)), area, RebellionTicks);

    AreaRecord& a = Areas[area];
    bool courtMoved = false;
    // Each rebellion costs one army and leaves the owner in place, so an area with two armies
    // breaks away at the third.
    if (a.Armies >= 1) {
        ShowInWindow(wn, Tx::tr("Army Unit Lost"), RED);
        if (IsEmpire(a.Owner))
            JournalNote(a.Owner, area, Tx::tr("Rebellion in %1: an army lost").arg(AreaName(area)));
        --a.Armies;
        if (wn) wn->UpdateAreaDisp();
    } else {
        courtMoved = MakeIndependant(area, wn);
        if (courtMoved) Delay(CourtMovedPause);
        // MakeIndependant may already have given the area to another empire, so Owner is read
        // afresh to choose the message. It has also written the journal note for this branch.
        ShowInWindow(
            wn, a.Owner != 0 ? Tx::tr("Area Reverted") : QString::fromLatin1(TLMsg(AreaIndependentMsg)), RED);
    }
    if (MapWn) MapWn->UpdateAreaBox(1, area);
    return courtMoved;
}
