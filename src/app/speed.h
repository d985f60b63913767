/** @file speed.h The player's computer speed, kept in the player's settings, and skip to my turn. */
#pragma once

#include "ui/platform/pacing.h"

class QObject;

// Reads the speed from the player's settings (Normal when none is kept).
void LoadComputerSpeed();
// Sets the speed and keeps it in the player's settings.
void ChooseComputerSpeed(ComputerSpeed speed);

// True while no person's turn is under way: a computer's turn, the minor
// powers, the automatic changes and the start and end of a round.
bool InComputerMoment();

// While the returned object lives, a right click in the game window (the map,
// the title bar) skips to my turn whenever the Game menu's item would: the
// neighbour of the left click that pauses.
QObject* InstallSkipClick(QObject* parent);

// The name of a speed for menus and dialogs.
const char* ComputerSpeedName(ComputerSpeed speed);
