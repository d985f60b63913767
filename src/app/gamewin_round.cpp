/** @file gamewin_round.cpp The start and the end of a round: operations, turn order, the save and the end of the game.
 */
#include <utility>

#include "app/gamewin.h"
#include "app/hints.h"
#include "app/talveron.h"
#include "app/tlutils.h"
#include "events/autos.h"
#include "events/death.h"
#include "events/journal.h"
#include "events/ranevent.h"
#include "minor/minpower.h"
#include "net/seatfile.h"
#include "net/seats.h"
#include "state/areadef.h"
#include "state/savegame.h"
#include "ui/mapwn.h"
#include "ui/platform/asked.h"
#include "ui/platform/translate.h"
#include "ui/status.h"
#include "ui/platform/messages.h"
#include "ui/platform/random.h"
#include "ui/titlebar.h"

namespace {

// String table entries of the round's questions.
enum {
    StrContinueGame = 1,
    StrEndOfRound = 2,
    StrExtendRound = 3,
    StrGameOver = 4,
    StrRandomEnd = 5,
};

// The text passes through a 128-byte buffer whose size goes to GetStrRes, and its bytes are then
// read as Latin-1.
QString StrRes(int id) {
    char buf[128];
    GetStrRes(id, buf, sizeof buf);
    return QString::fromLatin1(buf);
}

// The sum serves twice: it sets the bonus in CalcOperations and is the first key of the turn order
// in DetermineOrder.
int StatureSum(int emp) {
    const EmpireRecord& e =
        Empires[emp];  // the fields are read directly: a pointer into the packed record could be misaligned
    return e.Statures[Military] + e.Statures[Administration] + e.Statures[Diplomatic];
}

// Both limits move together, because DecideEndOfGame looks at LastYear while the options dialog
// derives LastYear from NumRoundsInGame.
void ExtendByOneRound() {
    LastYear += YearsPerRound;
    NumRoundsInGame += 1;
}

// A hosted game keeps its remote seats beside the save, so that a host that
// stops resumes with the same codes.
void KeepRemoteSeats() {
    if (const net::RemoteSeats* seats = net::HostedSeats())
        net::WriteSeatsFile(QString::fromStdString(SavedFN), *seats);
}

}  // namespace

int16_t CalcOperations(int ownedAreas, int statureSum, bool reducedOps) {
    // Reduced operations ignore the statures altogether, so no bonus can be added to the 5 or 6.
    if (reducedOps) return ownedAreas < 10 ? 5 : 6;
    // 6..10 areas give 6, 11..15 give 7, and so on.
    int ops = ownedAreas <= 5 ? 5 : ownedAreas / 5 + 5 - (ownedAreas % 5 == 0 ? 1 : 0);
    // A sum of exactly 27 adds two, any other sum from 19 up adds one. With 12 areas and a sum of
    // 20 the base is 12 / 5 + 5 = 7 and the result is 8.
    if (statureSum == 27)
        ops += 2;
    else if (statureSum >= 19)
        ops += 1;
    return static_cast<int16_t>(ops);
}

void SwitchOrder(int i, int j) {
    // A position outside 0..MaxEmpires leaves the order as it is.
    if (i < 0 || i > MaxEmpires || j < 0 || j > MaxEmpires) return;
    std::swap(TurnOrder[i], TurnOrder[j]);
}

// Higher stature sums go first, then more owned areas. With sums 10, 15, 15 and areas 4, 6, 8 the
// order 1, 2, 3 becomes 2, 1, 3, then 3, 1, 2 and at last 3, 2, 1.
void DetermineOrder() {
    const int n = PlayerCount();
    int statures[MaxEmpires + 1] = {};
    int areas[MaxEmpires + 1] = {};
    // Slot 0 and the slots past the last player stay 0, so no empire of an earlier order is left
    // in them.
    for (int i = 0; i <= MaxEmpires; ++i) TurnOrder[i] = 0;
    for (int i = 1; i <= n; ++i) {
        // The keys are stored by empire and not by position, so they stay valid while TurnOrder is
        // being exchanged.
        statures[i] = StatureSum(i);
        areas[i] = CountOwnedAreas(i);
        TurnOrder[i] = static_cast<int16_t>(i);
    }
    // An exchange sort over positions; a coin is tossed only on a full tie,
    // and the empires compared are read afresh after every exchange.
    for (int i = 1; i < n; ++i) {
        for (int j = i + 1; j <= n; ++j) {
            const int a = TurnOrder[i];
            const int b = TurnOrder[j];
            bool later = statures[a] < statures[b];
            if (!later && statures[a] == statures[b]) {
                later = areas[a] < areas[b];
                if (!later && areas[a] == areas[b]) later = RandomN(100) < 50;
            }
            if (later) SwitchOrder(i, j);
        }
    }
}

int TGameWin::EvRoundStart() {
    if (GameEnding || !TakeMessage(MsgRoundStart)) return 1;
    // The last round has been played; there is no slot for its successor.
    if (Round >= MaxRounds) {
        EndGame();
        return 1;
    }
    const bool firstRound = Round == 0;
    ++Round;
    roundBanked_ = false;
    if (firstRound) {
        CalcVP();
        for (int e = 1; e <= PlayerCount(); ++e) Empires[e].VPHistory[0] = Empires[e].VPHistory[1];
    }
    MapWn->DispYear();
    MapWn->DispRound();

    // Counted before the minor powers act: they may take areas.
    for (int e = 1; e <= PlayerCount(); ++e)
        Empires[e].Operations = CalcOperations(CountOwnedAreas(e), StatureSum(e), GameOptions[OptReducedOps] != 0);

    MPAppearance();
    if (GameEnding) return 1;
    MPOperations();
    if (GameEnding) return 1;
    MapWn->DispPhaseHdr(nullptr, nullptr, nullptr);
    if (NumMinors > 0) TitleBarWn->DispEmpHdr(0);
    DetermineOrder();
    for (int e = 1; e <= PlayerCount(); ++e) Empires[e].Taxed = 0;
    Delay(5);
    if (GameEnding) return 1;
    DoAutoIncreases();
    if (GameEnding) return 1;
    MapWn->DispPhaseHdr(nullptr, nullptr, nullptr);
    turnIndex_ = 0;
    Post(MsgNewPlrTurn, SeqPhase::TurnDue);
    return 1;
}

int TGameWin::EvEndOfRound() {
    if (GameEnding || !TakeMessage(MsgEndOfRound)) return 1;
    TitleBarWn->DispEmpHdr(0);
    SpreadOfHeresy();
    if (GameEnding) return 1;
    for (int a = 1; a <= NumAreas; ++a) {
        const int owner = Areas[a].Owner;
        if (owner >= 1 && owner <= MaxEmpires && (Areas[a].Ties & (1u << owner))) ++Areas[a].ConvTurns;
    }
    AutoConversion();
    if (GameEnding) return 1;
    MapWn->ClearAWn();
    MapWn->DispPhaseHdr(nullptr, nullptr, nullptr);
    UpdateVPs();
    roundBanked_ = true;
    if (VPWinOpen()) UpdateVPDisp();
    Year += YearsPerRound;
    MapWn->DispYear();
    MapWn->DispRound();
    if (!SaveAtEndOfRound()) return 1;

    if (!GameOptions[OptFreeRunning]) {
        ShowHintNow(Hint::EndOfRound);
        if (GameEnding) return 1;
        // No ends the program: a stray Escape must not.
        const AskedScope asked(AskedHost);  // No ends the program
        int answer =
            MessageBox(this, StrRes(StrContinueGame), StrRes(StrEndOfRound), MB_YESNO | MB_ICONQUESTION | MB_NOESCAPE);
        if (GameEnding) return 1;
        if (answer != IDYES) {
            if (!roundSaved_) OfferLastSave();
            if (GameEnding) return 1;
            if (MainWin)
                MainWin->ShutDownApp();
            else
                GameEnding = 1;
            return 1;
        }
        if (VPWinOpen()) CloseVPWin();
        MapWn->InvalidateNow();
    }
    MapWn->DispRound();

    EndOfGameResult end = DecideEndOfGame(endOfGame_, this);
    if (GameEnding) return 1;
    if (end == EndOfGameResult::Over) {
        EndGame();
        return 1;
    }
    if (end == EndOfGameResult::GoesOn) MapWn->DispRound();
    Post(MsgRoundStart, SeqPhase::RoundDue);
    return 1;
}

// False when the program is closing.
bool TGameWin::SaveAtEndOfRound() {
    // With no name yet the dialog says what it is for, and a cancel is not
    // passed over in silence: the next round asks again.
    int16_t result = SaveCancelled;
    if (!SavedFN.empty() || GetSaveFileName(Tx::N("Save the game (it is saved at the end of every round)"))) {
        if (GameEnding) return false;
        result = SaveGame();
    }
    roundSaved_ = result == SaveOk;
    if (roundSaved_) WriteJournalFile(QString::fromStdString(SavedFN));  // beside it; the game goes on without
    if (roundSaved_) KeepRemoteSeats();
    if (GameEnding) return false;
    if (result == SaveOk) {
        MapWn->DispRMsg(Tx::N("Game"), Tx::N("Saved"));
        if (GameOptions[OptFreeRunning]) cpDelay(25);
    } else if (result == SaveCancelled) {
        TTempMsgDlg message(Tx::tr("Round %1 was not saved.").arg(Round), 300, 200, 20, this);
        message.Execute();
    } else {
        TTempMsgDlg message(Tx::N("*** ERROR ***\nGame not saved!"), 300, 200, 20, this);
        message.Execute();
    }
    return !GameEnding;
}

// The player ends a game whose last save did not happen (the dialog was
// cancelled, or writing failed): say so, and offer the save dialog until the
// game is saved or the player declines.
void TGameWin::OfferLastSave() {
    while (!GameEnding) {
        // No ends the game unsaved: a stray Escape must not.
        const AskedScope asked(AskedHost);
        const int answer = MessageBox(this, Tx::N("The game has not been saved.\nSave it before the game ends?"),
                                      StrRes(StrEndOfRound), MB_YESNO | MB_ICONQUESTION | MB_NOESCAPE);
        if (GameEnding || answer != IDYES || !GetSaveFileName() || GameEnding) return;
        const int16_t result = SaveGame();
        if (result == SaveOk) WriteJournalFile(QString::fromStdString(SavedFN));
        if (result == SaveOk) KeepRemoteSeats();
        if (GameEnding || result == SaveOk) return;
        TTempMsgDlg message(Tx::N("*** ERROR ***\nGame not saved!"), 300, 200, 20, this);
        message.Execute();
    }
}

void TGameWin::EndGame() {
    GameEnded = 1;
    phase_ = SeqPhase::GameOver;
    TitleBarWn->DispEmpName(Tx::N("Game Over"));
    LastVPDisp();
}

EndOfGameResult DecideEndOfGame(TEndOfGame& state, QWidget* parent) {
    if (Year < LastYear && Round < MaxRounds) return EndOfGameResult::NotReached;
    ++state.ExtraRounds;
    const int k = Random1N(3);
    if (k > state.ExtraRounds && Round < MaxRounds) {
        ExtendByOneRound();
        if (!state.EndWarned) {
            if (GameOptions[OptFreeRunning]) {
                TTempMsgDlg message(StrRes(StrRandomEnd), 300, 200, 25, parent);
                message.Execute();
            } else {
                const AskedScope asked(AskedAnyone);
                MessageBox(parent, StrRes(StrRandomEnd), Tx::N("ALERT"), MB_OK);
            }
            state.EndWarned = 1;
        }
        return EndOfGameResult::GoesOn;
    }
    // No ends the game: a stray Escape must not.
    const int style = MB_YESNO | MB_ICONQUESTION | MB_NOESCAPE;
    const AskedScope asked(AskedHost);
    if (Round < MaxRounds && MessageBox(parent, StrRes(StrExtendRound), StrRes(StrGameOver), style) == IDYES) {
        ExtendByOneRound();
        state.ExtraRounds = 0;
        return EndOfGameResult::GoesOn;
    }
    return EndOfGameResult::Over;
}
