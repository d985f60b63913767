/** @file datafolder.h The folder the game works in: the working folder with its map, or the player's own game folder kept from the installed data. */
#pragma once

#include <QString>
#include <QStringList>

struct TDataFolderResult {
    bool Ok = false;
    QString Folder;   // the folder the game now works in
    QString Message;  // why there is none, naming the folders looked in
};

// The folders an installed game's map and scenarios may stand in, in the
// order they are looked at: beside the program (../share/talveron), then
// under the prefix the program was configured for.
QStringList InstalledDataFolders();

// The player's own game folder: "talveron" in the user data location.
QString PlayerDataFolder();

// A working folder holding the map file is kept as it is. Otherwise the
// first installed folder holding the map gives the player's game folder its
// contents: the folder is created, its map made the same as the installed
// one, each installed scenario it lacks copied in (one that is there is
// never overwritten), and it becomes the working folder, so scenarios and
// saved games are found and written there.
TDataFolderResult UseGameDataFolder(const QStringList& installedFolders);
