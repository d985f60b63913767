/** @file savegame.cpp Reading and writing the scenario and saved-game file, and the dialogs that name it. */
#include "state/savegame.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <bit>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "cpu/cpustyle.h"
#include "state/areadef.h"
#include "state/savefile.h"
#include "state/savegame_ranges.h"
#include "ui/platform/asked.h"
#include "state/scenariotext.h"
#include "ui/platform/filedialogs.h"
#include "ui/platform/translate.h"

// The records are copied to and from the file as they lie in memory.
static_assert(std::endian::native == std::endian::little);
// Each block holds the unused entry 0 as well, hence the + 1. A record that grew or shrank would
// shift every later block of the file, so these checks stop the build instead.
static_assert(ScenAreaBlockBytes == (MaxAreas + 1) * int(sizeof(AreaRecord)));
static_assert(ScenEmpireBlockBytes == (MaxEmpires + 1) * int(sizeof(EmpireRecord)));
// A version 1 empire record is the present one cut off just before VPHistory. ReadVersion1Empires
// copies it as a prefix, so fields before VPHistory must not move.
static_assert(ScenEmpireV1RecordBytes == int(offsetof(EmpireRecord, VPHistory)));
static_assert(ScenMinorBlockBytes == (MaxMinors + 1) * int(sizeof(MinorPowerRecord)));
static_assert(ScenOptionBytes == NumGameOptions);
static_assert(ScenFileBytes == ScenHeaderBytes + ScenAreaBlockBytes + ScenEmpireBlockBytes + ScenMinorBlockBytes +
                                   ScenOptionBytes + ScenTrailerBytes);
// A version 1 file is shorter by the part of each empire record from VPHistory on, entry 0
// included.
static_assert(ScenFileV1Bytes ==
              ScenFileBytes - (MaxEmpires + 1) * (ScenEmpireBlockBytes / 9 - ScenEmpireV1RecordBytes));

// The target of SaveGame, kept from one save to the next. Empty means that no name is chosen yet
// and the next save asks for one.
std::string SavedFN;

namespace {

WindowTitleHook windowTitleHook;
SaveMendHook saveMendHook;

// The state about to be saved is held to the ranges the reader checks, so the
// file always reads back. A value outside them is a fault of the game's own
// rules: it goes to the log (standard error) and is reported, and the value
// is brought to its nearest legal one, in the game as in the file.
void MendBeforeSaving() {
    const std::vector<std::string> mended = MendValuesOutOfRange();
    if (mended.empty()) return;
    for (const std::string& line : mended) std::fprintf(stderr, "talveron: internal error: %s\n", line.c_str());
    std::fflush(stderr);
    if (saveMendHook) saveMendHook(mended);
}

// Hands out the file's bytes block by block; a block that is not all there
// is not taken at all.
class BlockReader {
public:
    // Keeps a reference, not a copy: the bytes must outlive the reader.
    explicit BlockReader(const QByteArray& bytes) : bytes_(bytes) {}

    bool Take(void* dest, qsizetype count) {
        // Compares with what is left, so a failed call neither writes to dest nor moves the
        // position.
        if (bytes_.size() - pos_ < count) return false;
        std::memcpy(dest, bytes_.constData() + pos_, static_cast<std::size_t>(count));
        pos_ += count;
        return true;
    }

private:
    const QByteArray& bytes_;
    qsizetype pos_ = 0;
};

// The seven game values of the trailer, in file order.
int16_t* const TrailerValues[7] = {&NumPlayers, &NumMinors, &Year, &FirstYear, &LastYear, &Round, &NumRoundsInGame};

// The low byte comes first: FE FF gives 0xFFFE, which the cast turns into -2.
int16_t ReadInt16(const uint8_t* bytes) { return static_cast<int16_t>(bytes[0] | (bytes[1] << 8)); }

// The inverse of ReadInt16. The value is made unsigned before the shift, so that -2 is split as
// 0xFFFE into FE and FF.
void WriteInt16(uint8_t* bytes, int16_t value) {
    bytes[0] = static_cast<uint8_t>(value & 0xFF);
    bytes[1] = static_cast<uint8_t>((static_cast<uint16_t>(value) >> 8) & 0xFF);
}

// Belongs to the latest ReadScenFile, which clears it first; ReadBlocks hands it to the range
// check to be filled.
std::string rangeFault;

// These two fields arrive with the raw area records, so whatever the file held in them is
// overwritten. NumAreas is capped to keep the loop inside the array.
void ClearRunTimeFields() {
    int count = NumAreas < MaxAreas ? NumAreas : MaxAreas;
    for (int a = 1; a <= count; ++a) {
        Areas[a].FillColor = 0;
        Areas[a].BoxInfo = 0;
    }
}

bool ReadVersion1Empires(BlockReader& reader) {
    for (int e = 0; e <= MaxEmpires; ++e) {
        if (!reader.Take(&Empires[e], ScenEmpireV1RecordBytes)) return false;
        // The old format has no history, so every slot gets 1 in place of what an earlier game
        // left there.
        for (int r = 0; r < VPHistorySlots; ++r) Empires[e].VPHistory[r] = 1;
    }
    return true;
}

// A copy taken in the middle of a round holds the round's points in its
// history before its total: the total is not checked against it.
int16_t ReadBlocks(const QByteArray& bytes, bool midRound = false) {
    BlockReader reader(bytes);
    uint8_t header[ScenHeaderBytes];
    if (!reader.Take(header, ScenHeaderBytes)) return ScenShortHeader;
    if (header[0] != 'T' || header[1] != 'L') return ScenBadMagic;
    const uint8_t version = header[2];
    if (version != 1 && version != 2) return ScenBadVersion;
    if ((header[3] & 1) == (ResumedGame & 1)) return ScenWrongKind;
    if (!reader.Take(Areas, ScenAreaBlockBytes)) return ScenShortAreas;
    bool empiresRead = version == 2 ? reader.Take(Empires, ScenEmpireBlockBytes) : ReadVersion1Empires(reader);
    if (!empiresRead) return ScenShortEmpires;
    if (!reader.Take(MinorPower, ScenMinorBlockBytes)) return ScenShortMinors;
    if (!reader.Take(GameOptions, ScenOptionBytes)) return ScenShortOptions;
    uint8_t trailer[ScenTrailerBytes];
    if (!reader.Take(trailer, ScenTrailerBytes)) return ScenShortTrailer;
    for (int i = 0; i < 7; ++i) *TrailerValues[i] = ReadInt16(trailer + 2 * i);
    const ScenFileOrigin origin{(header[3] & 1) == ScenKindScenario, version == 2 && !midRound};
    return ScenValuesInRange(rangeFault, origin) ? ScenReadOk : ScenOutOfRange;
}

// The blocks in file order, each with the code its failed write gives.
struct WriteBlock {
    const void* data;
    std::size_t size;
    int16_t failure;
};

int16_t WriteBlocks(TSaveFile& file) {
    // Always writes version 2, even for a game that was read from a version 1 file. The last byte
    // is the kind that ReadBlocks compares with ResumedGame.
    const uint8_t header[ScenHeaderBytes] = {'T', 'L', 2, ScenEdFlag};
    uint8_t trailer[ScenTrailerBytes];
    for (int i = 0; i < 7; ++i) WriteInt16(trailer + 2 * i, *TrailerValues[i]);
    const WriteBlock blocks[] = {
        {header, ScenHeaderBytes, SaveHeaderFailed},        {Areas, ScenAreaBlockBytes, SaveAreasFailed},
        {Empires, ScenEmpireBlockBytes, SaveEmpiresFailed}, {MinorPower, ScenMinorBlockBytes, SaveMinorsFailed},
        {GameOptions, ScenOptionBytes, SaveOptionsFailed},  {trailer, ScenTrailerBytes, SaveTrailerFailed},
    };
    // Stops at the first block that fails, so the code names the place where writing broke off.
    for (const WriteBlock& block : blocks)
        if (!file.Write(block.data, block.size)) return block.failure;
    return SaveOk;
}

const QString ScenarioFilter = QStringLiteral("Talveron scenario (*.SCN)|*.SCN|");
const QString SavedGameFilter = QStringLiteral("Talveron saved game (*.TL)|*.TL|");
// The descriptions above, for the translators; the file dialogs translate them.
[[maybe_unused]] constexpr const char* FilterTexts[] = {Tx::N("Talveron scenario (*.SCN)"),
                                                        Tx::N("Talveron saved game (*.TL)")};
constexpr int OpenFlags = HideReadOnlyBox | FileMustExist | NoReadOnlyReturn;
constexpr int SaveFlags = HideReadOnlyBox | OverwritePrompt | PathMustExist | NoReadOnlyReturn;

// Each dialog keeps its data for the whole run, built on first use.
TFileDialogData& ScenarioOpenDialog() {
    static TFileDialogData data = [] {
        TFileDialogData d = MakeFileDialogData(FileDialogKind::Open, OpenFlags, ScenarioFilter, "SCN");
        d.Describe = ScenarioDescription;  // what the scenario picked is
        return d;
    }();
    return data;
}

TFileDialogData& SavedGameOpenDialog() {
    static TFileDialogData data = MakeFileDialogData(FileDialogKind::Open, OpenFlags, SavedGameFilter, "TL");
    return data;
}

TFileDialogData& SavedGameSaveDialog() {
    static TFileDialogData data = MakeFileDialogData(FileDialogKind::Save, SaveFlags, SavedGameFilter, "TL");
    return data;
}

TFileDialogData& ScenarioSaveDialog() {
    static TFileDialogData data = MakeFileDialogData(FileDialogKind::Save, SaveFlags, ScenarioFilter, "SCN");
    return data;
}

bool ChooseFile(TFileDialogData& dialog, std::string& path) {
    const AskedScope asked(AskedHost);  // nobody elsewhere names a file here
    if (!RunFileDialog(dialog)) return false;
    path = dialog.FileName.toStdString();
    return true;
}

}  // namespace

// Clears the old range fault before anything can fail, so ScenRangeFault never reports on a
// previous file.
int16_t ReadScenFile(const std::string& path) {
    rangeFault.clear();
    if (!Areas || !Empires || !MinorPower) return ScenCannotOpen;  // nothing to read into
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return ScenCannotOpen;
    const QByteArray bytes = file.read(ScenFileBytes);  // bytes after the trailer are ignored
    file.close();
    const int16_t result = ReadBlocks(bytes);
    // Runs after a failed read too, since the area block may have been replaced before the fault
    // was met.
    ClearRunTimeFields();
    return result;
}

int16_t SaveGame() {
    if (SavedFN.empty() && !GetSaveFileName()) return SaveCancelled;
    MendBeforeSaving();
    if (!ScenEdFlag) PutCpuStylesInRecords();
    // The new file replaces the old one only once it is complete, so a failed
    // save never destroys the previous good one.
    TSaveFile file(SavedFN);
    if (!file.Open()) {
        SavedFN.clear();
        return SaveCannotCreate;
    }
    const int16_t result = WriteBlocks(file);
    if (result != SaveOk) return result;  // the part file goes with `file`
    return file.Commit() ? SaveOk : SaveReplaceFailed;
}

bool GetScenarioFN(std::string& path) { return ChooseFile(ScenarioOpenDialog(), path); }

bool GetResumedFileName(std::string& path) { return ChooseFile(SavedGameOpenDialog(), path); }

bool GetSaveFileName(const char* title) {
    const QString caption = title ? QString::fromUtf8(title) : QString();
    if (!ScenEdFlag) {
        SavedGameSaveDialog().Title = caption;
        return ChooseFile(SavedGameSaveDialog(), SavedFN);
    }
    TFileDialogData& dialog = ScenarioSaveDialog();
    dialog.Title = caption;
    dialog.FileName.clear();  // the editor always asks afresh
    if (!ChooseFile(dialog, SavedFN)) return false;
    if (windowTitleHook) windowTitleHook("Scenario Editor : " + SavedFN);
    return true;
}

void ResetSavedFN() { SavedFN.clear(); }

// The reference stays bound to the one string, so its text changes with the next ReadScenFile.
const std::string& ScenRangeFault() { return rangeFault; }

void SetWindowTitleHook(WindowTitleHook hook) { windowTitleHook = std::move(hook); }

void SetSaveMendHook(SaveMendHook hook) { saveMendHook = std::move(hook); }

// The position in the table is the code itself, so the texts must stay in the order of the codes.
const char* ScenReadResultText(int code) {
    static const char* const texts[] = {
        "read completely",                                                                // 0
        "the file cannot be opened",                                                      // 1
        "fewer than 4 header bytes",                                                      // 2
        "the magic letters are not 'T', 'L'",                                             // 3
        "the version is neither 1 nor 2",                                                 // 4
        "wrong kind: a saved game offered as a scenario, or a scenario as a saved game",  // 5
        "the area block is short",                                                        // 6
        "the empire block is short",                                                      // 7
        "the minor-power block is short",                                                 // 8
        "the option bytes are short",                                                     // 9
        "the trailer is short",                                                           // 10
        "the file holds values out of range",                                             // 11
    };
    const int index = code;
    return index >= 0 && index < int(std::size(texts)) ? texts[index] : "unknown result";
}

const char* SaveResultText(int code) {
    static const char* const texts[] = {
        "no file name was given",                          // -1
        "saved",                                           // 0
        "the file cannot be created",                      // 1
        "writing the header failed",                       // 2
        "writing the areas failed",                        // 3
        "writing the empires failed",                      // 4
        "writing the minor powers failed",                 // 5
        "writing the option bytes failed",                 // 6
        "writing the trailer failed",                      // 7
        "the written file could not replace the old one",  // 8
    };
    const int index = code + 1;
    return index >= 0 && index < int(std::size(texts)) ? texts[index] : "unknown result";
}

QByteArray GameImage() {
    const uint8_t header[ScenHeaderBytes] = {'T', 'L', 2, ScenKindSavedGame};
    uint8_t trailer[ScenTrailerBytes];
    for (int i = 0; i < 7; ++i) WriteInt16(trailer + 2 * i, *TrailerValues[i]);
    QByteArray bytes;
    bytes.reserve(ScenFileBytes);
    bytes.append(reinterpret_cast<const char*>(header), ScenHeaderBytes);
    bytes.append(reinterpret_cast<const char*>(Areas), ScenAreaBlockBytes);
    bytes.append(reinterpret_cast<const char*>(Empires), ScenEmpireBlockBytes);
    bytes.append(reinterpret_cast<const char*>(MinorPower), ScenMinorBlockBytes);
    bytes.append(reinterpret_cast<const char*>(GameOptions), ScenOptionBytes);
    bytes.append(reinterpret_cast<const char*>(trailer), ScenTrailerBytes);
    return bytes;
}

int16_t ReadGameImage(const QByteArray& bytes) {
    rangeFault.clear();
    if (!Areas || !Empires || !MinorPower) return ScenCannotOpen;
    const uint8_t resumed = ResumedGame;
    ResumedGame = 1;  // the image is a saved game's
    const int16_t result = ReadBlocks(bytes, true);
    ResumedGame = resumed;
    ClearRunTimeFields();
    return result;
}
