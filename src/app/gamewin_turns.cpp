/** @file gamewin_turns.cpp A player's turn: its rolls in order, the computer's turn and the end of the turn. */
#include "app/gamewin.h"
#include "app/expertturn.h"
#include "app/filetext.h"
#include "app/options.h"
#include "app/sinceturn.h"
#include "app/tlutils.h"
#include "events/autos.h"
#include "events/death.h"
#include "events/ranevent.h"
#include "cpu/cpact.h"
#include "cpu/cpendev.h"
#include "events/vote.h"
#include "ops/armymtnc.h"
#include "events/hcards.h"
#include "events/journal.h"
#include "state/areadef.h"
#include "ui/cmdmenu.h"
#include "ui/mapwn.h"
#include "ui/platform/asked.h"
#include "ui/platform/messages.h"
#include "ui/platform/random.h"
#include "ui/platform/translate.h"
#include "ui/titlebar.h"

namespace {

QString AreaName(int area) { return DisplayText(Areas[area].Name); }

bool ActiveIsComputer() { return Empires[ActiveEmp].IsComputer != 0; }

void ShowPoliticalIfOther(bool legend) {
    if (MapWn->DispMode != ModePolitical) MapWn->ShowMap(ModePolitical, -1, legend);
}

// Clears CPTurnBusy on every way out of the computer's turn.
struct CPTurnGuard {
    CPTurnGuard() { CPTurnBusy = 1; }
    ~CPTurnGuard() { CPTurnBusy = 0; }
    CPTurnGuard(const CPTurnGuard&) = delete;
    CPTurnGuard& operator=(const CPTurnGuard&) = delete;
};

}  // namespace

int CorruptionChance(int gold) {
    if (gold > 80) return 100;
    if (gold > 50) return 90;
    if (gold > 40) return 60;
    if (gold > 30) return 40;
    if (gold > 20) return 20;
    if (gold > 15) return 15;
    return 5;
}

int TGameWin::EvNewPlrTurn() {
    if (GameEnding || !TakeMessage(MsgNewPlrTurn)) return 1;
    // Never read a turn position past the players, whatever arrived before.
    if (turnIndex_ >= PlayerCount()) {
        Post(MsgEndOfRound, SeqPhase::RoundEndDue);
        return 1;
    }
    ++turnIndex_;
    ++turnSerial_;
    cpTurnDue_ = false;
    ClearTurnHandover();
    ActiveEmp = TurnOrder[turnIndex_];
    EmpireRecord& emp = Empires[ActiveEmp];
    if (!ActiveIsComputer()) StopSkip();  // a person's turn starts: the skip has reached it

    Delay(5);
    if (GameEnding) return 1;
    TitleBarWn->DispEmpHdr(ActiveEmp);
    if (ActiveIsComputer()) {
        Delay(5);
        if (GameEnding) return 1;
    } else {
        PersonTurnStarts(ActiveEmp);
        if (GameEnding) return 1;
    }
    ChkCourtConnections();
    if (GameEnding) return 1;
    ShowPoliticalIfOther(false);
    MapWn->ShowEmpSS(ActiveEmp);
    InitCPTurn();
    emp.Heirless = 0;
    if (!ChkKingsDeath()) return 1;
    emp.KingYears += YearsPerRound;
    if (!ChkCorruption()) return 1;
    if (!RandomEventAndCard()) return 1;

    if (emp.Excommunicated) {
        if (RunVoteDlg(ActiveEmp, 0, 4) != 0) {
            emp.Excommunicated = 0;
            TitleBarWn->DispEmpHdr(ActiveEmp);
        }
        if (GameEnding) return 1;
    }
    emp.ExtraOpsBought = 0;
    emp.CardsTraded = 0;
    emp.GoldTransferred = 0;
    CmdsAreValid = 1;
    phase_ = SeqPhase::InTurn;

    // From here the turn may be ended inside a wait; then nothing more is done.
    const uint32_t serial = turnSerial_;
    if (!ArmyMaintenance()) {
        if (GameEnding || !SameTurn(serial)) return 1;
        CreateMainMenu(0);
    }
    if (GameEnding || !SameTurn(serial)) return 1;
    if (ActiveIsComputer()) {
        cpTurnDue_ = true;
        PostGameMessage(this, MsgCPTurn);
    }
    EnableInput(1);
    return 1;
}

// Areas of every empire whose court cannot be reached fall into unrest, each once.
void TGameWin::ChkCourtConnections() {
    for (int a = 1; a <= NumAreas; ++a) {
        AreaRecord& area = Areas[a];
        area.ParleyTried = 0;
        if (area.Owner != 0 && !area.Unrest && area.CourtCost > 2) {
            ShowPoliticalIfOther(true);
            area.Unrest = 1;
            JournalNote(area.Owner, a, Tx::tr("%1 not connected to court: in unrest").arg(AreaName(a)));
            MapWn->DispAreaName(static_cast<int16_t>(a));
            AreaMsgDlg(Tx::tr("Not connected to court\n%1 in unrest").arg(AreaName(a)), a, 25);
            if (GameEnding) return;
            MapWn->CloseNameWn();
        }
        TradeFlag[a] = 0;
    }
}

// False when the program is closing.
bool TGameWin::ChkKingsDeath() {
    const EmpireRecord& emp = Empires[ActiveEmp];
    if (emp.KingYears >= emp.Longevity) {
        const int flag = emp.Longevity != 0;
        const int roll = RandomN(100);
        // An excommunicated king never leaves a recognised heir.
        if (roll < 35 || emp.Excommunicated)
            Heirless(ActiveEmp, flag);
        else
            KingDies(ActiveEmp, flag);
    }
    return !GameEnding;
}

bool TGameWin::ChkCorruption() {
    if (RandomN(100) < CorruptionChance(Empires[ActiveEmp].Gold)) Corruption(ActiveEmp);
    return !GameEnding;
}

// A random event with 40 %; a holding card always without one, with 67 % after one.
bool TGameWin::RandomEventAndCard() {
    bool drawCard = true;
    if (RandomN(100) < 40) {
        MapWn->DispPhaseHdr(Tx::N("Random"), Tx::N("Event"), Tx::N("Phase"));
        RandomEvent(ActiveEmp);
        if (GameEnding) return false;
        ShowPoliticalIfOther(false);
        MapWn->ShowEmpSS(ActiveEmp);
        MapWn->InvalidateNow();
        if (cpDelay(15)) return false;
        drawCard = RandomN(100) < 67;
        MapWn->DispPhaseHdr(nullptr, nullptr, nullptr);
    }
    if (drawCard) {
        Delay(2);
        if (GameEnding) return false;
        MapWn->DispPhaseHdr(Tx::N("Holding"), Tx::N("Card"), Tx::N("Received"));
        HoldingCard(ActiveEmp);
        if (GameEnding) return false;
        Delay(20);
        if (GameEnding) return false;
        MapWn->DispPhaseHdr(nullptr, nullptr, nullptr);
    }
    return !GameEnding;
}

int TGameWin::EvCPTurn() {
    if (GameEnding || !TakeMessage(MsgCPTurn)) return 1;
    if (CPTurnBusy) {
        FatalError("EvCPTurn");
        return 1;
    }
    CPTurnGuard busy;
    BeforeComputerTurn();
    const uint32_t serial = turnSerial_;
    // The Players dialog may hand the turn back to a person, and a person
    // may then end it, while the computer waits inside an action.
    auto stopped = [&] { return GameEnding || !SameTurn(serial); };
    while (ActiveIsComputer()) {
        if (stopped()) return 1;
        if (!CPAction()) {
            if (!stopped()) EndComputerTurn();
            return 1;
        }
        if (stopped()) return 1;
        if (!ActiveIsComputer()) break;
        if (CPEndev()) continue;
        if (!stopped()) {
            CPAction();
            if (!stopped()) EndComputerTurn();
        }
        return 1;
    }
    // No longer the computer's: the turn goes on as a person's.
    return 1;
}

void TGameWin::EndComputerTurn() { Post(MsgEndOfTurn, SeqPhase::TurnEndDue); }

int TGameWin::EvEndOfTurn() {
    if (GameEnding || !TakeMessage(MsgEndOfTurn)) return 1;
    DestroyMainMenu();
    MapWn->ClearAWn();
    MapWn->ShowMap(ModePolitical, -1, true);
    if (cpDelay(15)) return 1;
    CmdsAreValid = 0;
    JournalTurnEnded(ActiveEmp);
    ActiveEmp = 0;
    AuditIndependentAreas();
    if (GameEnding) return 1;
    if (turnIndex_ >= PlayerCount())
        Post(MsgEndOfRound, SeqPhase::RoundEndDue);
    else
        Post(MsgNewPlrTurn, SeqPhase::TurnDue);
    return 1;
}

// Armies in an area that neither an empire nor a minor power holds are a data fault.
void TGameWin::AuditIndependentAreas() {
    for (int a = 1; a <= NumAreas; ++a) {
        AreaRecord& area = Areas[a];
        if (area.Owner != 0 || area.MinorOwner != 0 || area.Armies == 0) continue;
        const AskedScope asked(AskedHost);
        MessageBox(this, Tx::tr("%1 has armies").arg(AreaName(a)), Tx::N("Indep. Audit"), MB_OK);
        area.Armies = 0;
        if (GameEnding) return;
    }
}
