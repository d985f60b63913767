/** @file menus.h The main window's two menu bars, "TALVERON" for play and "SCENEDMENU" for the editor, as tables. */
#pragma once

#include <vector>

#include "ui/platform/menubar.h"

// Ids of the menu items; the Maps items are the map's MapMenuItem ids
// (ui/mapwn.h), 201..208.
enum MenuItemId : int {
    IdEndTurn = 101,
    IdPlayers = 102,
    IdOptions = 103,
    IdSaveFN = 104,  // "Set Save Filename" in play, "Save As" in the editor
    IdAbout = 105,
    IdQuit = 106,
    IdLoadScen = 107,
    IdSaveScen = 108,
    IdSkipToMyTurn = 109,
    IdSpeedNormal = 110,  // Normal, Fast, Instant: the computer speed, in ComputerSpeed's order
    IdSpeedFast = 111,
    IdSpeedInstant = 112,
    IdEmpireStatus = 301,  // "Empires" in the editor
    IdEnemyMatrix = 302,
    IdMinorPowers = 303,
    IdVPChart = 304,
    IdAreaRanges = 305,
    IdRouteCosts = 306,
    IdDataAudit = 307,
    IdSinceLastTurn = 308,
    IdExtraOps = 401,
    IdTransferGold = 402,
    IdTradeCards = 403,
    IdClaimParley = 404,
    IdHowToPlay = 501,  // the Help menu, in both bars
    IdKeysAndMouse = 502,
    IdShowHints = 503,
    IdAboutTalveron = 504,
};

// The Help menu's items work at any moment, also while the game ends.
bool IsHelpCommand(int id);
bool RunHelpCommand(int id);

// The menu "TALVERON" (menu 1) and the menu "SCENEDMENU" (menu 2).
const std::vector<MenuRow>& GameMenuRows();
const std::vector<MenuRow>& EditorMenuRows();

// Gives the main window the game's menu bar, as the program starts. The
// bar's items reach the game window's commands and enablers.
void InstallGameMenu();
// When a game or the editor starts: the editor's bar replaces the game's in
// the editor, and AppMenu becomes the handle of the bar shown. Without a
// main window nothing is installed and AppMenu stays null.
void InstallAppMenu();
// The key of "Skip to My Turn".
constexpr int SkipToMyTurnKey = 0x01000037;  // Qt::Key_F8
// Puts the check mark on the computer speed chosen.
void MarkComputerSpeed();
