/** @file gamekeys.h The keys of a person's turn outside the waits: the map's cursor, the command menus and requesters.
 */
#pragma once

class QWidget;

// Hands the keys that reach the game window (not a dialog or menu) to the
// game's windows as their presses: an area window's requester first, then
// the command menus, then the map's cursor. Only in a person's turn.
void InstallGameKeys(QWidget* frame);
void RemoveGameKeys();
