/** @file readers_fuzz.cc Mutated game files run through both file readers, for the sanitizers to judge. */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "state/areadef.h"
#include "state/areamask.h"
#include "state/savegame.h"

namespace {

using Bytes = QByteArray;

// Defaults for a run without arguments; an empty dataDir means that only the built-in seeds are
// used.
struct Options {
    int iterations = 3000;
    unsigned seed = 1;
    QString dataDir;
};

// Reads the arguments as name and value pairs. A last name without a value is ignored, and an
// unknown name is skipped together with its value. A count that is no number becomes 0 through
// atoi, so no file is tried and main ends with 1.
Options ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        if (name == "--iterations")
            options.iterations = std::atoi(argv[i + 1]);
        else if (name == "--seed")
            options.seed = static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 10));
        else if (name == "--data")
            options.dataDir = QString::fromLocal8Bit(argv[i + 1]);
    }
    return options;
}

// A file that cannot be opened gives the same empty result as an empty file.
Bytes Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : Bytes();
}

// Failing to write is a setup failure, not a finding: it ends the process with 2, while main
// returns 1 for findings.
void WriteFile(const QString& path, const Bytes& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "readers_fuzz: cannot write %s\n", qPrintable(path));
        std::exit(2);
    }
}

// Stores the low byte first, so 300 (0x012C) becomes 2C 01 and -2 becomes FE FF. The caller must
// make sure that offset + 1 is still inside the array.
void PutInt16(Bytes& bytes, int offset, int value) {
    bytes[offset] = char(value & 0xFF);
    bytes[offset + 1] = char((value >> 8) & 0xFF);
}

// The uint8_t casts stop a byte of 0x80 or more from spreading its sign over the other byte; the
// int16_t cast then restores the sign of the whole, so FF FF reads as -1.
int GetInt16(const Bytes& bytes, int offset) {
    return int16_t(uint8_t(bytes[offset]) | (uint8_t(bytes[offset + 1]) << 8));
}

// A small valid game, saved by the game's own writer.
Bytes MinimalScenario(const QString& path) {
    AllocGlobalData();
    NumAreas = MaxAreas;
    for (int a = 1; a <= MaxAreas; ++a) {
        SetFieldText(Areas[a].Name, "Area" + std::to_string(a));
        // The next area, with the last one leading back to 1. With 85 areas, area 1 links to 2 and
        // 85, and area 85 to 1 and 84.
        Areas[a].Links[0] = int16_t(a % MaxAreas + 1);
        Areas[a].Links[1] = int16_t((a + MaxAreas - 2) % MaxAreas + 1);  // a ring: every link is returned
        Areas[a].SeaZone[0] = int16_t(a % 14);
        Areas[a].Religion = int16_t(a % NumReligions);
        Areas[a].Language = LangConvTable[a % NumLanguages];
        Areas[a].Owner = int16_t(a % 4);
        // Only an area without an owner gets a minor power, here each multiple of 12. It is always
        // number 2, the one slot filled below.
        Areas[a].MinorOwner = int16_t(Areas[a].Owner == 0 && a % 3 == 0 ? 2 : 0);
        Areas[a].Armies = int16_t(a % 4);
    }
    for (int e = 1; e <= 3; ++e) {
        SetFieldText(Empires[e].ShortName, "E" + std::to_string(e));
        Empires[e].CourtArea = int16_t(e * 4);
        Empires[e].HoldingCards[0] = int16_t(e);
        Empires[e].Language = LangConvTable[e];
    }
    MinorPower[2] = MinorPowerRecord{3, 6, 1, {1, 1, 1}};
    NumPlayers = 3;
    NumMinors = 1;
    Year = FirstYear = 1000;
    LastYear = 1300;
    Round = 4;
    NumRoundsInGame = 60;
    ScenEdFlag = 1;
    // SaveGame takes its path from this global, so it has to be set before the call.
    SavedFN = path.toStdString();
    if (SaveGame() != SaveOk) std::exit(2);
    return Contents(path);
}

// The same game as a version-1 file: empire records without VPHistory.
Bytes Version1Of(const Bytes& v2) {
    Bytes v1 = v2.left(ScenHeaderBytes + ScenAreaBlockBytes);
    v1[2] = 1;
    const int empires = ScenHeaderBytes + ScenAreaBlockBytes;
    // Keeps the front of each empire record and drops its tail. The block holds nine records, so e
    // * ScenEmpireBlockBytes / 9 is where record e starts; multiplying first keeps the division
    // exact.
    for (int e = 0; e <= MaxEmpires; ++e) v1 += v2.mid(empires + e * ScenEmpireBlockBytes / 9, ScenEmpireV1RecordBytes);
    v1 += v2.mid(empires + ScenEmpireBlockBytes);
    return v1;
}

// 85 records of shapes of many widths, so row padding is exercised.
Bytes MinimalMaskFile() {
    Bytes bytes(AreaMaskFileHeaderBytes, '\0');
    PutInt16(bytes, 0, 1);
    PutInt16(bytes, 2, MaxAreas);
    for (int k = 1; k <= MaxAreas; ++k) {
        const int width = k % 40 + 1, height = k % 7 + 1;
        // Puts the shapes on a grid of 60 by 40 cells, ten to a row. None is larger than 40 by 7,
        // so they never overlap. Record 12 gets width 13, height 6, left 60 and top 40, hence
        // right 72 and bottom 45, as both edges are inclusive.
        const int left = (k - 1) % 10 * 60, top = (k - 1) / 10 * 40;
        Bytes header(AreaMaskRecordHeaderBytes, '\0');
        PutInt16(header, 22, left);
        PutInt16(header, 24, top);
        PutInt16(header, 26, left + width - 1);
        PutInt16(header, 28, top + height - 1);
        PutInt16(header, 35, width);
        PutInt16(header, 37, height);
        const int count = MaskBitsNeeded(width, height);
        PutInt16(header, 39, count);
        Bytes bits(count, '\0');
        // The bytes alternate between 0x55 and 0xAA, so set and clear bits take turns.
        for (int i = 0; i < count; ++i) bits[i] = char(0x55 << (i % 2));
        bytes += header + bits;
    }
    return bytes;
}

// Offsets of the record headers of a mask file, as far as they can be walked.
std::vector<int> MaskRecordOffsets(const Bytes& bytes) {
    std::vector<int> offsets;
    int at = AreaMaskFileHeaderBytes;
    while (at + AreaMaskRecordHeaderBytes <= bytes.size()) {
        offsets.push_back(at);
        const int count = GetInt16(bytes, at + 39);
        // A negative count would move the walk backwards and could make it loop for ever. The
        // record's own offset is already in the list, so its header can still be mutated.
        if (count < 0) break;
        at += AreaMaskRecordHeaderBytes + count;
    }
    return offsets;
}

// Makes the damaged files and supplies the other random choices of the run. All draws come from
// one generator, so the same build, seed and data folder repeat the same run, and adding or
// removing a draw changes everything after it.
class Mutator {
public:
    explicit Mutator(unsigned seed) : random_(seed) {}

    // Gives 0 to n - 1, and 0 for an n of zero or less, so the division is always defined. That 0
    // is no valid index into an empty array: callers check the size first.
    int Below(int n) { return n <= 0 ? 0 : int(random_() % unsigned(n)); }

    // Takes its own copy, so the seed stays intact for later rounds. One to four changes are
    // stacked.
    Bytes Mutate(Bytes bytes) {
        const int rounds = 1 + Below(4);
        for (int i = 0; i < rounds; ++i) MutateOnce(bytes);
        return bytes;
    }

private:
    // Values at the edges of ranges: 12 to 14 lie around the ends of the two tables in UseGame, 84
    // to 86 around the 85 areas, and 100 is the round without a history slot. Where only one byte
    // is written, the low byte counts, so 256 becomes 0.
    int Interesting() {
        static const int values[] = {0,  1,  -1,  2,   3,   4,   5,   6,     7,      8,  9,  12, 13, 14, 84, 85,
                                     86, 99, 100, 127, 128, 255, 256, 32767, -32768, 16, 17, 31, 32, 33, -2};
        return values[Below(int(sizeof values / sizeof values[0]))];
    }

    // Cuts near a block boundary, where the codes change.
    int CutPoint(const Bytes& bytes) {
        static const int boundaries[] = {0,
                                         2,
                                         3,
                                         4,
                                         ScenHeaderBytes + ScenAreaBlockBytes,
                                         10066 + 1098,
                                         12964,
                                         11164,
                                         13048,
                                         11248,
                                         13053,
                                         11253,
                                         13067,
                                         11267,
                                         47};
        const int base = Below(3) == 0 ? Below(int(bytes.size()) + 1)
                                       : boundaries[Below(int(sizeof boundaries / sizeof boundaries[0]))];
        // Moves the cut by -2 to +2 bytes. The clamp turns 0 - 2 into 0, an empty file, and a
        // boundary beyond the end of a short file into its full size, which cuts nothing.
        return std::clamp(base + Below(5) - 2, 0, int(bytes.size()));
    }

    // The size is read afresh on each call, since an earlier change may have cut or lengthened the
    // file. The 16-bit writes have two of the eight cases and so come up twice as often.
    void MutateOnce(Bytes& bytes) {
        const int size = int(bytes.size());
        switch (Below(8)) {
            case 0:
                if (size) {
                    const int at = Below(size);
                    bytes[at] = char(bytes[at] ^ (1 << Below(8)));
                }
                break;
            case 1:
                if (size) bytes[Below(size)] = char(Interesting());
                break;
            case 2:
            case 3:
                if (size > 1) PutInt16(bytes, Below(size - 1), Interesting());
                break;
            case 4:
                bytes.truncate(CutPoint(bytes));
                break;
            case 5:
                for (int n = Below(64); n > 0; --n) bytes.append(char(Below(256)));
                break;
            case 6:  // a header field of a mask record: rectangle, width, height or byte count
                if (auto offsets = MaskRecordOffsets(bytes); !offsets.empty()) {
                    static const int fields[] = {22, 24, 26, 28, 30, 32, 35, 37, 39};
                    // The walk lists only headers that fit completely, so even the field at 39 can
                    // be written. Below(9) must match the number of entries in fields.
                    PutInt16(bytes, offsets[Below(int(offsets.size()))] + fields[Below(9)], Interesting());
                }
                break;
            default:
                if (size > 4) PutInt16(bytes, 2 * Below(2), Interesting());  // versions, counts, kinds
                break;
        }
    }

    std::mt19937 random_;
};

// A store to a volatile cannot be dropped, so the compiler has to keep the reads that make up the
// sum.
volatile long sink;

// Uses every index a read game holds the way the rules will, so an index the
// reader let through out of range is an error the sanitizer reports.
void UseGame() {
    // Only the lengths of these tables matter: they allow sea zones 0 to 13 and cards 0 to 12.
    static const int seaZoneCosts[14] = {};
    static const int cardKinds[13] = {};
    long sum = 0;
    for (int a = 1; a <= NumAreas; ++a) {
        const AreaRecord& area = Areas[a];
        for (int i = 0; i < MaxLinks && area.Links[i] != 0; ++i) sum += Areas[area.Links[i]].Owner;
        sum += seaZoneCosts[area.SeaZone[0]] + seaZoneCosts[area.SeaZone[1]];
        sum += Empires[area.Owner].Gold + MinorPower[area.MinorOwner].Type;
        sum += static_cast<long>(std::strlen(area.Name)) + *RelName(area.Religion) + *LangName(area.Language);
    }
    for (int e = 1; e <= NumPlayers; ++e) {
        const EmpireRecord& empire = Empires[e];
        sum += Areas[empire.CourtArea].Owner + Areas[empire.OrigCourt].Owner +
               (Round < VPHistorySlots ? empire.VPHistory[Round] : 0);  // round 100 has no slot
        for (int c = 0; c < 3; ++c) sum += cardKinds[empire.HoldingCards[c]];
        sum += static_cast<long>(std::strlen(empire.ShortName) + std::strlen(empire.LongName));
    }
    // As the game does: a free slot among them is never looked into.
    for (int m = 1; m <= NumMinors; ++m)
        if (MinorPower[m].Type) sum += Areas[MinorPower[m].HomeArea].Owner;
    sink = sum;
}

// A game that read cleanly is written and read again, and must come back the same.
bool SaveAndReread(const QString& dir) {
    ScenEdFlag = ResumedGame ? 0 : 1;  // the kind that this run accepts
    SavedFN = QDir(dir).filePath("first.bin").toStdString();
    if (SaveGame() != SaveOk) return false;
    const Bytes first = Contents(QString::fromStdString(SavedFN));
    if (ReadScenFile(SavedFN) != ScenReadOk) return false;
    SavedFN = QDir(dir).filePath("second.bin").toStdString();
    if (SaveGame() != SaveOk) return false;
    // Compares two saves with each other and not with the input, because an accepted input, such
    // as a version-1 file, need not match what the writer produces.
    return Contents(QString::fromStdString(SavedFN)) == first;
}

// Runs even after a failed mask read, so whatever masks that read left behind must be usable. The
// points span -30 to 669 and -30 to 469, which covers the built-in shapes and the space around
// them. The last pixel reaches the end of the bitmap.
void UseMasks(Mutator& mutator) {
    long sum = 0;
    for (int i = 0; i < 40; ++i) sum += FindArea(QPoint(mutator.Below(700) - 30, mutator.Below(500) - 30));
    for (int a = 0; a <= MaxAreas; ++a) {
        const QImage& mask = AreaMask(a);
        if (!mask.isNull()) sum += mask.pixelIndex(mask.width() - 1, mask.height() - 1);
    }
    sink = sum;
}

std::vector<Bytes> Seeds(const QString& work, const QString& dataDir) {
    const Bytes scenario = MinimalScenario(QDir(work).filePath("seed.SCN"));
    Bytes savedGame = scenario;
    // Byte 3 holds the kind; everything else stays as in the scenario.
    savedGame[3] = char(ScenKindSavedGame);
    std::vector<Bytes> seeds = {scenario, savedGame, Version1Of(scenario), MinimalMaskFile()};
    if (!dataDir.isEmpty())
        for (const QString& name : QDir(dataDir).entryList({"*.SCN", "*.scn", "*.TL", "*.tl", "*.amf"}, QDir::Files))
            seeds.push_back(Contents(QDir(dataDir).filePath(name)));
    return seeds;
}

// Memory-backed where the system has such a folder: every save syncs its
// file, and on a disk that is most of the run. The saves still take the
// real path through the file system.
QString WorkFolderTemplate() {
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    const QString base = shm.isDir() && shm.isWritable() ? shm.filePath() : QDir::tempPath();
    return base + QStringLiteral("/readers_fuzz-XXXXXX");
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = ParseOptions(argc, argv);
    // The folder is removed when main returns, so a failing file is found again by repeating the
    // run with the same options.
    QTemporaryDir work(WorkFolderTemplate());
    if (!work.isValid()) return 2;
    const std::vector<Bytes> seeds = Seeds(work.path(), options.dataDir);
    Mutator mutator(options.seed);
    std::map<int, int> scenResults, maskResults;
    const QString path = work.filePath("mutated");
    for (int i = 0; i < options.iterations; ++i) {
        WriteFile(path, mutator.Mutate(seeds[size_t(i) % seeds.size()]));
        AllocGlobalData();  // also frees the masks of the last round
        NumAreas = MaxAreas;
        // Must be set before the read, since it decides which kind of file is accepted. Drawing it
        // at random tries each seed against both kinds.
        ResumedGame = uint8_t(mutator.Below(2));
        const int16_t scen = ReadScenFile(path.toStdString());
        ++scenResults[scen];
        if (scen == ScenReadOk) {
            UseGame();
            if (!SaveAndReread(work.path())) {
                std::fprintf(stderr, "readers_fuzz: iteration %d: a game read cleanly did not survive a save\n", i);
                return 1;
            }
        }
        // The mask reader gets the same file whatever the scenario reader said, so each reader
        // also meets files of the other's format.
        const int16_t mask = ReadAreaMasks(path.toStdString());
        ++maskResults[mask];
        UseMasks(mutator);
    }
    FreeAreas();

    std::printf("readers_fuzz: %d files, seed %u, %zu seeds\n  scenario results:", options.iterations, options.seed,
                seeds.size());
    for (auto [code, count] : scenResults) std::printf(" %d:%d", code, count);
    std::printf("\n  mask results:");
    for (auto [code, count] : maskResults) std::printf(" %d:%d", code, count);
    std::printf("\n");
    // A run that never gets a file through is testing nothing.
    if (scenResults[ScenReadOk] == 0 || maskResults[MaskReadOk] == 0) {
        // Very short runs end here too: without a data folder the mask file is the fourth seed, so
        // three iterations never reach it.
        std::fprintf(stderr, "readers_fuzz: no mutated file was read completely\n");
        return 1;
    }
    return 0;
}
