/** @file gamewin.cpp The game window: its life, its paint, the chain of game messages and closing. */
#include "app/gamewin.h"

#include <QPainter>
#include <algorithm>

#include "app/options.h"
#include "app/speed.h"
#include "app/talveron.h"
#include "app/tlcolors.h"
#include "app/tlutils.h"
#include "ops/opcmd.h"
#include "state/areadef.h"
#include "state/route.h"
#include "state/savegame.h"
#include "ui/areawn.h"
#include "ui/mapwn.h"
#include "ui/platform/asked.h"
#include "ui/platform/deferred.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/menubar.h"
#include "ui/platform/messages.h"
#include "ui/platform/translate.h"
#include "ui/titlebar.h"

TGameWin* GameWin = nullptr;
TMenuBar* AppMenu = nullptr;
uint8_t CPTurnBusy = 0;

TGameWin::TGameWin() : TWindow(nullptr, TRect{0, 0, ClientWidth, ClientHeight}) {
    AllocAreaWn();
    MakePalette();
    MapWn = new TMapWn(this, TRect{0, TitleBarHeight, ClientWidth, TitleBarHeight + MapHeight});
    TitleBarWn = new TTitleBarWn(this, TRect{0, 0, ClientWidth, TitleBarHeight});
    SetSaveMendHook(ReportSaveMends);
    SetComputerMomentTest(InComputerMoment);
    InstallSkipClick(this);
    // Between waits the person whose turn it is acts; in the editor, before
    // a game and between turns, the host's people.
    SetIdleAsked([] {
        if (ScenEdFlag || !ValidEmp()) return static_cast<int>(AskedHost);
        return static_cast<int>(ActiveEmp);
    });
}

TGameWin::~TGameWin() {
    GameEnding = 1;  // from here on a command's destructor touches no window
    SetSaveMendHook(nullptr);
    SetComputerMomentTest(nullptr);
    SetIdleAsked(nullptr);
    StopSkip();
    // Quitting skips CanClose, so a command may still be current; no handler
    // of it is running any more once the event loop has ended.
    if (OpCmd) delete OpCmd;
    OpCmd = nullptr;
    DeallocRCTable();
    delete AppMenu;
    AppMenu = nullptr;
    FreePalette();
    DeallocAreaWn();
    if (GameWin == this) GameWin = nullptr;
    MapWn = nullptr;
    TitleBarWn = nullptr;
}

void TGameWin::Paint(QPainter& painter, const TRect& invalid) {
    painter.fillRect(ToQRect(invalid), Qt::black);
    if (firstPaint_) {
        firstPaint_ = false;
        PostGameMessage(this, MsgStartGame);
    }
}

void TGameWin::EvGameMessage(int message) {
    switch (message) {
        case MsgStartGame:
            EvStartGame();
            break;
        case MsgRoundStart:
            EvRoundStart();
            break;
        case MsgEndOfRound:
            EvEndOfRound();
            break;
        case MsgNewPlrTurn:
            EvNewPlrTurn();
            break;
        case MsgEndOfTurn:
            EvEndOfTurn();
            break;
        case MsgCPTurn:
            EvCPTurn();
            break;
        default:
            break;
    }
}

bool TGameWin::TakeMessage(int message) {
    auto take = [this](SeqPhase running) {
        phase_ = running;
        return true;
    };
    switch (message) {
        case MsgStartGame:
            return phase_ == SeqPhase::Startup && take(SeqPhase::Starting);
        case MsgRoundStart:
            return phase_ == SeqPhase::RoundDue && take(SeqPhase::RoundStarting);
        case MsgNewPlrTurn:
            return phase_ == SeqPhase::TurnDue && take(SeqPhase::TurnStarting);
        case MsgEndOfTurn:
            return (phase_ == SeqPhase::InTurn || phase_ == SeqPhase::TurnEndDue) && take(SeqPhase::TurnEnding);
        case MsgEndOfRound:
            return phase_ == SeqPhase::RoundEndDue && take(SeqPhase::RoundEnding);
        case MsgCPTurn:
            // Only the start of the turn or the Players dialog hands a turn to
            // the computer; the turn goes on being played (InTurn).
            if (phase_ != SeqPhase::InTurn || !(cpTurnDue_ || TurnHandedToComputer())) return false;
            cpTurnDue_ = false;
            ClearTurnHandover();
            return true;
        default:
            return false;
    }
}

void TGameWin::Post(int message, SeqPhase due) {
    phase_ = due;
    PostGameMessage(this, message);
}

void ReportSaveMends(const std::vector<std::string>& mended) {
    constexpr int MaxLines = 8;  // the box stays on the screen; the log has them all
    QString text = Tx::tr("Internal error: a value out of range before saving\n");
    for (int k = 0; k < int(mended.size()) && k < MaxLines; ++k) text += "\n" + QString::fromStdString(mended[k]);
    if (int(mended.size()) > MaxLines) text += Tx::tr("\n... and %1 more").arg(int(mended.size()) - MaxLines);
    text += Tx::tr("\n\nThe game was saved with the nearest legal values.");
    FatalError(text.toUtf8().constData());
}

int PlayerCount() { return std::clamp<int>(NumPlayers, 0, MaxEmpires); }

int CountOwnedAreas(int emp) {
    int n = 0;
    for (int a = 1; a <= NumAreas; ++a)
        if (Areas[a].Owner == emp) ++n;
    return n;
}

bool TGameWin::CanClose() {
    if (!GameEnding && !GameEnded && (EditChangeFlag || !ScenEdFlag) && !AskToClose()) return false;
    GameEnding = 1;
    // A phase may be waiting inside the command's own code: it is deleted
    // only once that handler has returned.
    DeferDelete(OpCmd);
    return true;
}

bool TGameWin::AskToClose() {
    if (ScenEdFlag) {
        const AskedScope asked(AskedHost);
        const int answer = MessageBox(this, Tx::N("Scenario file has changed.\nDo you want to save first?"), Tx::N("Verification"),
                                      MB_YESNOCANCEL | MB_ICONQUESTION);
        if (answer == IDCANCEL) return false;
        return answer != IDYES || SaveScenario(this) == SaveOk;
    }
    // Only Yes ends the game: a box left unanswered goes on where it was.
    const AskedScope asked(AskedHost);
    return MessageBox(this, Tx::N("End game?"), Tx::N("Verification"), MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void TGameWin::DispInitError(const std::string& file, int code) {
    QString text = Tx::tr("An error occurred while reading\n%1\n\nThe error number is %2")
                       .arg(QString::fromStdString(file))
                       .arg(code);
    const AskedScope asked(AskedHost);
    MessageBox(this, text, Tx::N("File Error"), MB_OK | MB_ICONSTOP);
}
