/** @file gamewin_start.cpp The start of the game: new game, resumed game or scenario editor, and the missing statures.
 */
#include <algorithm>
#include <cstdint>
#include <string>

#include "app/gamewin.h"
#include "app/sinceturn.h"
#include "app/menus.h"
#include "app/options.h"
#include "app/playersettings.h"
#include "app/talveron.h"
#include "app/tlutils.h"
#include "cpu/cpustyle.h"
#include "events/autos.h"
#include "events/death.h"
#include "events/journal.h"
#include "events/ranevent.h"
#include "net/seatfile.h"
#include "net/seats.h"
#include "state/areadef.h"
#include "state/areamask.h"
#include "state/route.h"
#include "state/savegame.h"
#include "ui/cmdmenu.h"
#include "ui/mapwn.h"
#include "ui/platform/asked.h"
#include "ui/platform/messages.h"
#include "ui/platform/random.h"
#include "ui/platform/translate.h"
#include "ui/titlebar.h"

namespace {

std::string resumedPath;  ///< the saved game read, whose journals lie beside it

// Ends the program without asking; harmless without a main window.
void EndProgram() {
    if (MainWin)
        MainWin->ShutDownApp();
    else
        GameEnding = 1;
}

// A round is saved before its end decides whether the game goes on, so a
// game stretched there was saved with its old total. Resumed, it plays the
// next round: the total counts that round, as the stretch did.
void CountTheResumedRound() {
    if (Round < NumRoundsInGame) return;
    const int added = Round + 1 - NumRoundsInGame;
    NumRoundsInGame = static_cast<int16_t>(Round + 1);
    LastYear = static_cast<int16_t>(std::clamp(LastYear + YearsPerRound * added, int(INT16_MIN), int(INT16_MAX)));
}

void ShowAndRepaint(TWindow* window) {
    if (!window) return;
    window->show();
    window->InvalidateNow();
}

}  // namespace

int16_t StatureFromRoll(int roll) {
    static const int16_t Values[9] = {1, 2, 3, 3, 5, 5, 5, 9, 9};
    return roll >= 0 && roll < 9 ? Values[roll] : 1;
}

void RollMissingStatures(int emp) {
    // By index: the record is packed, so no reference may bind to its fields.
    for (int s = 0; s < 3; ++s)
        if (Empires[emp].Statures[s] == 0) Empires[emp].Statures[s] = StatureFromRoll(RandomN(9));
}

int TGameWin::EvStartGame() {
    if (GameEnding || !TakeMessage(MsgStartGame)) return 1;
    TStartupDlg startup(this);
    const AskedScope asked(AskedHost);
    if (startup.Execute() != IDOK || GameEnding) {
        EndProgram();
        return 1;
    }
    if (startup.JoinChosen()) {
        if (MainWin) MainWin->hide();
        JoinFromStartup();
        EndProgram();
        return 1;
    }
    if (startup.HostChosen()) HostFromStartup(this);
    InvalidateNow();
    NumAreas = MaxAreas;
    if (!ChooseAndReadFiles()) return 1;
    roundBanked_ = ResumedGame != 0;  // a saved game holds finished rounds only

    InstallAppMenu();
    int16_t maskResult = ReadAreaMasks(AreaMaskFileName);
    if (maskResult != MaskReadOk) {
        DispInitError(AreaMaskFileName, maskResult);
        EndProgram();
        return 1;
    }

    MapWn->SetupWindow();  // a fresh picture: nothing of an earlier map stays on it
    ShowAndRepaint(MapWn);
    ShowAndRepaint(TitleBarWn);
    if (!ResumedGame) Year = FirstYear;
    if (ResumedGame) CountTheResumedRound();
    MapWn->DispYear();
    MapWn->DispRound();
    if (!ResumedGame && !ScenEdFlag) SetUpNewGame();
    CalcRCTable();
    ResetTurnWindows();
    // What happened since each empire's last turn, when kept beside this save.
    if (ResumedGame && !ScenEdFlag) ReadJournalFile(QString::fromStdString(resumedPath));
    TitleBarWn->DispEmpHdr(0);
    MapWn->ShowMap(ModePolitical, -1, true);
    MapWn->InvalidateNow();

    if (ScenEdFlag) {
        StartEditor();
        return 1;
    }
    // A game saved at the end of its last round is over: it opens on its
    // final standings, with the map and the status displays, and no more play.
    if (ResumedGame && Round >= MaxRounds) {
        EnableInput(1);
        EndGame();
        return 1;
    }
    if (!RunGameDialogs()) return 1;
    endOfGame_ = TEndOfGame{};
    EnableInput(1);
    Post(MsgRoundStart, SeqPhase::RoundDue);
    return 1;
}

// False when the program ends because no file was read.
bool TGameWin::ChooseAndReadFiles() {
    if (ResumedGame) return ReadResumedGame();
    std::string path;
    if (!ReadScenario(path)) return false;
    if (!ScenEdFlag) {
        int16_t audit = DataAudit();
        if (GameEnding || audit == 2) {
            EndProgram();
            return false;
        }
        if (audit == 1) ScenEdFlag = 1;  // correct the scenario in the editor
    }
    if (ScenEdFlag && MainWin) {
        SetWindowTitleHook([](const std::string& title) {
            if (MainWin) MainWin->setWindowTitle(QString::fromStdString(title));
        });
        MainWin->setWindowTitle(Tx::tr("Scenario Editor : %1").arg(QString::fromStdString(path)));
    }
    return true;
}

bool TGameWin::ReadResumedGame() {
    // A bad saved game is no reason to stop: ask for another until one reads.
    for (;;) {
        std::string path;
        if (!GetResumedFileName(path) || GameEnding) {
            EndProgram();
            return false;
        }
        int16_t result = ReadScenFile(path);
        if (result == ScenReadOk) {
            resumedPath = path;
            TakeCpuStylesFromRecords();
            // A hosted game's remote seats take their codes from before again.
            if (net::RemoteSeats* seats = net::HostedSeats()) net::ReadSeatsFile(QString::fromStdString(path), *seats);
            return true;
        }
        DispInitError(path, result);
        if (GameEnding) return false;
    }
}

bool TGameWin::ReadScenario(std::string& path) {
    if (!GetScenarioFN(path) || GameEnding) {
        EndProgram();
        return false;
    }
    int16_t result = ReadScenFile(path);
    if (result != ScenReadOk) {
        DispInitError(path, result);
        EndProgram();
        return false;
    }
    return true;
}

// Kings' life spans, court connections and the statures the scenario left open.
void TGameWin::SetUpNewGame() {
    Round = 0;
    for (int e = 1; e <= PlayerCount(); ++e) {
        Empires[e].Longevity = CalcLongevity();
        SetRouteCost(e);
        RollMissingStatures(e);
    }
}

void TGameWin::StartEditor() {
    phase_ = SeqPhase::Editing;
    Round = 1;
    CreateMainMenu(0);
    EnableInput(1);
    CmdsAreValid = 1;
}

// Players and Game Options, also when resuming, so both can be changed.
bool TGameWin::RunGameDialogs() {
    // A new game starts from the player's last choice of levels, unless a
    // program has chosen them already.
    if (!ResumedGame && AllCpuStylesStandard())
        for (int e = 1; e <= MaxEmpires; ++e) SetCpuStyle(e, RememberedCpuStyle(e));
    {
        TPlrOptDlg players(this);
        const AskedScope asked(AskedHost);
        int answer = players.Execute();
        if (answer != IDOK || GameEnding) {
            EndProgram();
            return false;
        }
    }
    MapWn->InvalidateNow();
    TitleBarWn->InvalidateNow();
    {
        TGameOptDlg options(this);
        const AskedScope asked(AskedHost);
        int answer = options.Execute();
        if (answer != IDOK || GameEnding) {
            EndProgram();
            return false;
        }
    }
    MapWn->InvalidateNow();
    TitleBarWn->InvalidateNow();
    return true;
}
