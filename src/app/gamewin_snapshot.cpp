/** @file gamewin_snapshot.cpp A computer turn copied as it starts, and started again from the copy. */
#include <algorithm>
#include <cstring>

#include "app/gamewin.h"
#include "app/menus.h"
#include "app/sinceturn.h"
#include "app/tlutils.h"
#include "app/turnsnapshot.h"
#include "events/journal.h"
#include "ops/opcmd.h"
#include "state/areadef.h"
#include "state/areamask.h"
#include "state/route.h"
#include "state/savegame.h"
#include "ui/cmdmenu.h"
#include "ui/mapwn.h"
#include "ui/platform/messages.h"
#include "ui/status.h"
#include "ui/titlebar.h"

// Copies a game and the turn state kept beside its image into a TTurnSnapshot, and later sets a
// computer's turn going again from that copy. PrepareForSnapshots must succeed first, as it sets
// the area count, reads the masks and sets up the windows that ResumeTurn draws on. ResumeTurn
// then clears what an earlier play left, reads the image, restores the values beside it and posts
// MsgCPTurn, which EvCPTurn takes up.
TTurnSnapshot TGameWin::TakeTurnSnapshot() const {
    TTurnSnapshot s;
    s.image = GameImage();
    s.activeEmp = ActiveEmp;
    s.turnIndex = turnIndex_;
    std::copy(std::begin(TurnOrder), std::end(TurnOrder), s.turnOrder);
    std::memcpy(s.tradeFlag, TradeFlag, sizeof s.tradeFlag);
    s.extraRounds = endOfGame_.ExtraRounds;
    s.endWarned = endOfGame_.EndWarned;
    s.roundBanked = roundBanked_ ? 1 : 0;
    return s;
}

bool TGameWin::PrepareForSnapshots(std::string& error) {
    firstPaint_ = false;  // no start-up of its own
    phase_ = SeqPhase::GameOver;
    NumAreas = MaxAreas;
    InstallAppMenu();
    const int16_t masks = ReadAreaMasks(AreaMaskFileName);
    if (masks != MaskReadOk) {
        error = AreaMaskFileName;
        error += " cannot be read (" + std::to_string(masks) + ")";
        return false;
    }
    MapWn->SetupWindow();
    MapWn->show();
    TitleBarWn->show();
    ResetTurnWindows();
    EnableInput(1);
    return true;
}

bool TGameWin::ResumeTurn(const TTurnSnapshot& s, std::string& error) {
    // What a play before this one left: its command, windows and the end of the game.
    if (OpCmd) DeleteOpCmd(OpCmd);
    if (VPWinOpen()) CloseVPWin();
    if (MapWn) MapWn->ClearAWn();
    DestroyMainMenu();
    GameEnded = 0;
    const int16_t read = ReadGameImage(s.image);
    if (read != ScenReadOk) {
        error = std::string("the snapshot's records: ") + ScenReadResultText(read) + " " + ScenRangeFault();
        return false;
    }
    // Both values index tables from 1, so one equal to NumPlayers still passes. A refusal here
    // does not bring the earlier play back: its menu and windows are already gone.
    if (s.turnIndex > NumPlayers || s.activeEmp > NumPlayers) {
        error = "the snapshot's turn is not one of its empires'";
        return false;
    }
    CalcRCTable();
    ClearJournals();
    ActiveEmp = s.activeEmp;
    std::copy(std::begin(s.turnOrder), std::end(s.turnOrder), TurnOrder);
    std::memcpy(TradeFlag, s.tradeFlag, sizeof TradeFlag);
    endOfGame_.ExtraRounds = s.extraRounds;
    endOfGame_.EndWarned = s.endWarned;
    roundBanked_ = s.roundBanked != 0;
    roundSaved_ = false;
    turnIndex_ = s.turnIndex;
    // A computer's turn still waiting inside an action compares its own serial with this one, and
    // stops once they differ.
    ++turnSerial_;
    CmdsAreValid = 1;
    TitleBarWn->DispEmpHdr(ActiveEmp);
    MapWn->DispYear();
    MapWn->DispRound();
    CreateMainMenu(Empires[ActiveEmp].Taxed);
    // The turn goes on where the computer's play of it begins.
    phase_ = SeqPhase::InTurn;
    // The same flag and message with which EvNewPlrTurn hands over to the computer. Starting here
    // skips the rolls before it, such as the king's death and corruption, so they are not made
    // twice.
    cpTurnDue_ = true;
    PostGameMessage(this, MsgCPTurn);
    return true;
}
