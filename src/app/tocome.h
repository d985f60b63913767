/** @file tocome.h Rules still to come: calls kept in place under their real names until their modules are built. */
#pragma once

// Each entry below is a placeholder with a trivial body in tocome.cpp. The
// module that builds the real rule deletes its entry here and in tocome.cpp.
// Nothing listed here is finished behaviour.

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
