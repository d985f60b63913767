/** @file tocome.h Rules still to come: calls kept in place under their real names until their modules are built. */
#pragma once

// Each entry below is a placeholder with a trivial body in tocome.cpp. The
// module that builds the real rule deletes its entry here and in tocome.cpp.
// Nothing listed here is finished behaviour.

// ---- ops/opcmd (command framework) ----
class TOpCmd;
// The rest of a command's life: a second command reported and replaced
// ("TOpCmd:%d,%d"), the menu box or card highlighted and unhighlighted, the
// target window closed, the requester dropped, the legend restored; and the
// base HandleSpecOp playing the card through the title bar. Until then a
// command only takes and gives up its place.
void OpCmdConstructed(TOpCmd* cmd);
void OpCmdDestroyed(TOpCmd* cmd);
void OpCmdSpecOp(short slot);

// ---- app (start-up and game window) ----
// The area windows' shared pictures and fonts, prepared with the game window.
void AllocAreaWn();
void DeallocAreaWn();
// The paths after the start-up dialog: a new game, a resumed game asking
// again after a bad file, or the scenario editor; the files, the options
// dialogs and the first round. Until then the game window stays black.
void StartChosenGame();
// The questions before closing ("End game?"); until then closing is allowed.
bool GameWinCanClose();
// The menu bar "TALVERON" with its items; until then the bar is empty.
void InstallGameMenu();
