/** @file tocome.cpp Placeholder bodies of the rules still to come (see tocome.h). */
#include "app/tocome.h"

// ---- ops/opcmd (command framework) ----
void OpCmdConstructed(TOpCmd*) {}
void OpCmdDestroyed(TOpCmd*) {}
void OpCmdSpecOp(short) {}

// ---- app (start-up and game window) ----
void AllocAreaWn() {}
void DeallocAreaWn() {}
void StartChosenGame() {}
bool GameWinCanClose() { return true; }
void InstallGameMenu() {}
