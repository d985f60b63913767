/** @file fontsetup.h The font configuration the game reads in place of the system's. */
#pragma once

// Makes the game's own font configuration (the resource fonts.conf) the
// current one, so the first text needs no parse of the system's many files.
// Leaves the system's in place when FONTCONFIG_FILE or FONTCONFIG_PATH is
// set, or when the game's configuration finds no "DejaVu Sans", the face the
// dialogs are drawn in. Call it before the application object: once the font
// database is loaded it changes nothing. True when the game's is in use.
bool UseGameFontConfiguration();
