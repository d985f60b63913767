/** @file savegame.h The scenario and saved-game file: reader, writer, file-name dialogs, save-file name. */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QByteArray;

// File layout: a 4-byte header ('T', 'L', version, kind), the area, empire
// and minor-power arrays as their raw records, slot 0 first, the option
// bytes and seven int16 game values.
constexpr int ScenHeaderBytes = 4;
constexpr int ScenAreaBlockBytes = 86 * 117;
constexpr int ScenEmpireBlockBytes = 9 * 322;
constexpr int ScenEmpireV1RecordBytes = 122;  // a version-1 empire record: everything before VPHistory
constexpr int ScenMinorBlockBytes = 7 * 12;
constexpr int ScenOptionBytes = 5;
constexpr int ScenTrailerBytes = 14;
constexpr int ScenFileBytes = 13067;    // version 2, as the writer writes it
constexpr int ScenFileV1Bytes = 11267;  // version 1
constexpr uint8_t ScenKindSavedGame = 0;
constexpr uint8_t ScenKindScenario = 1;

// Results of ReadScenFile.
enum ScenReadResult : int16_t {
    ScenReadOk = 0,
    ScenCannotOpen = 1,
    ScenShortHeader = 2,
    ScenBadMagic = 3,
    ScenBadVersion = 4,
    ScenWrongKind = 5,  // a saved game offered as a scenario, or the reverse
    ScenShortAreas = 6,
    ScenShortEmpires = 7,
    ScenShortMinors = 8,
    ScenShortOptions = 9,
    ScenShortTrailer = 10,
    ScenOutOfRange = 11,  // read completely, but a value would index outside the game's arrays
};

// Results of SaveGame.
enum SaveResult : int16_t {
    SaveCancelled = -1,  // no file name and the user cancelled the dialog
    SaveOk = 0,
    SaveCannotCreate = 1,  // also a read-only file or a folder; SavedFN is emptied, so the next save asks again
    SaveHeaderFailed = 2,
    SaveAreasFailed = 3,
    SaveEmpiresFailed = 4,
    SaveMinorsFailed = 5,
    SaveOptionsFailed = 6,
    SaveTrailerFailed = 7,
    SaveReplaceFailed = 8,  // written whole, but it could not be put in the old file's place
};

// The file the game or scenario is saved to; empty = no name yet.
extern std::string SavedFN;

// Reads a whole file into the game state; NumAreas must already be 85.
// FillColor and BoxInfo of every area are zeroed afterwards, even when the
// read failed. A failed read leaves the state partly replaced: it must not
// be played.
int16_t ReadScenFile(const std::string& path);

// Writes the game state to SavedFN (asking for a name when it is empty).
// The old file is replaced only when the new one was written completely.
// Values the reader would refuse are first set to their nearest legal ones
// (MendValuesOutOfRange), each written to standard error and all handed to
// the mend hook at once.
int16_t SaveGame();

// Told of the values a save had to mend, one line each; the game reports
// them as an internal error.
using SaveMendHook = std::function<void(const std::vector<std::string>& mended)>;
void SetSaveMendHook(SaveMendHook hook);

// The open dialogs for a scenario and for a saved game: true and the
// chosen path on OK, false on Cancel.
bool GetScenarioFN(std::string& path);
bool GetResumedFileName(std::string& path);

// The save dialog of the current mode (scenario in the editor, saved game in
// play), captioned `title` when one is given; on OK the path goes into
// SavedFN. On Cancel SavedFN is unchanged.
bool GetSaveFileName(const char* title = nullptr);
void ResetSavedFN();

// The main window sets this so a newly chosen scenario name shows in its title.
using WindowTitleHook = std::function<void(const std::string& title)>;
void SetWindowTitleHook(WindowTitleHook hook);

// After a read that gave ScenOutOfRange: the first value found out of range,
// as "area 4: Links = 86 is outside 1..85". Empty after any other read.
const std::string& ScenRangeFault();

// What a result code of ReadScenFile or SaveGame means, for messages and tools.
const char* ScenReadResultText(int code);
const char* SaveResultText(int code);

// The game state in the saved game's layout, in memory, for a copy of the
// game played elsewhere; read back with the reader's own checks (a failed
// read leaves the state partly replaced, as ReadScenFile does).
QByteArray GameImage();
int16_t ReadGameImage(const QByteArray& bytes);
