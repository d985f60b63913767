/** @file main.cpp talveron-check: reads game files with the game's own readers and says what it found. */
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <string>

#include "app/filetext.h"
#include "state/areadef.h"
#include "state/areamask.h"
#include "state/savegame.h"

namespace {

// Reads each file named on the command line with the game's own readers, then prints its result
// code and, where the read succeeds, a summary. Names ending in amf go to ReadAreaMasks, all
// others to ReadScenFile. Both paths work on the game's global tables, so each sets them up before
// reading, and the summary is taken from them before the next file is read. A failing file makes
// the exit code 1 but does not stop the files after it.
struct ScenHeader {
    bool complete = false;
    int version = 0;
    int kind = 0;
};

// The header as it stands, for the summary; the reader judges it.
ScenHeader PeekHeader(const std::string& path) {
    ScenHeader header;
    QFile file(QString::fromStdString(path));
    // A file that cannot be opened, or is too short, gives version 0 and kind 0 without a message;
    // the result printed later comes from ReadScenFile.
    if (!file.open(QIODevice::ReadOnly)) return header;
    const QByteArray bytes = file.read(ScenHeaderBytes);
    if (bytes.size() < ScenHeaderBytes) return header;
    header.complete = true;
    // The cast keeps a byte of 128 or more positive where char is signed: 0xFF gives 255, not -1.
    header.version = static_cast<uint8_t>(bytes[2]);
    header.kind = static_cast<uint8_t>(bytes[3]);
    return header;
}

// Which kind the file must be: by its extension, else whatever its header says.
uint8_t ResumedFor(const std::string& path, const ScenHeader& header) {
    const QString suffix = QFileInfo(QString::fromStdString(path)).suffix().toUpper();
    // 0 means a scenario and 1 a saved game. The extension, in either case, outranks the header.
    if (suffix == "SCN") return 0;
    if (suffix == "TL") return 1;
    // Only the lowest bit counts: set, it means a scenario. The kind 0 of an unreadable header
    // therefore gives 1.
    return (header.kind & 1) ? 0 : 1;
}

// A name in the files' code page, for the terminal.
template <std::size_t N>
std::string Shown(const char (&field)[N]) {
    return DisplayText(field).toLocal8Bit().toStdString();
}

std::string EmpireSummary() {
    std::string text = std::to_string(NumPlayers) + (NumPlayers == 1 ? " empire" : " empires");
    for (int e = 1; e <= NumPlayers; ++e) {
        const EmpireRecord& empire = Empires[e];
        text += e == 1 ? ": " : ", ";
        text += Shown(empire.ShortName);
        // Court area 0 means no court, so Areas is looked up only for a real area number.
        if (empire.CourtArea == 0)
            text += " (in exile)";
        else
            text += " (court " + std::to_string(empire.CourtArea) + " " + Shown(Areas[empire.CourtArea].Name) + ")";
    }
    return text;
}

bool CheckScenFile(const std::string& path) {
    const ScenHeader header = PeekHeader(path);
    AllocGlobalData();
    // NumAreas and ResumedGame are set again for each file, so nothing left by the one before
    // carries over into this read.
    NumAreas = MaxAreas;
    ResumedGame = ResumedFor(path, header);
    const int16_t result = ReadScenFile(path);
    std::printf("%s: %d (%s)\n", path.c_str(), result, ScenReadResultText(result));
    if (result == ScenOutOfRange) std::printf("  %s\n", ScenRangeFault().c_str());
    const char* kind = header.kind & 1 ? "scenario" : "saved game";
    // Year, Round and the empires are globals, so they are printed only after a full read. A
    // failed one shows at most the kind and version from the header, and only for codes above
    // ScenBadMagic.
    if (result == ScenReadOk)
        std::printf("  %s, version %d, year %d, round %d, %s\n", kind, header.version, Year, Round,
                    EmpireSummary().c_str());
    else if (result > ScenBadMagic)
        std::printf("  %s, version %d\n", kind, header.version);
    return result == ScenReadOk;
}

bool CheckMaskFile(const std::string& path) {
    AllocGlobalData();
    NumAreas = MaxAreas;
    const int16_t result = ReadAreaMasks(path);
    std::printf("%s: %d (%s)\n", path.c_str(), result, AreaMaskResultText(result));
    if (result == MaskReadOk) {
        // The largest third and fourth MaskRect values over areas 1 to NumAreas give the map's
        // extent.
        int right = 0, bottom = 0;
        for (int a = 1; a <= NumAreas; ++a) {
            right = std::max<int>(right, Areas[a].MaskRect[2]);
            bottom = std::max<int>(bottom, Areas[a].MaskRect[3]);
        }
        std::printf("  mask file, %d areas, map up to x %d, y %d\n", int(NumAreas), right, bottom);
    }
    return result == MaskReadOk;
}

bool IsMaskFile(const std::string& path) {
    return QFileInfo(QString::fromStdString(path)).suffix().compare("amf", Qt::CaseInsensitive) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: talveron-check FILE...\n"
                     "Reads scenario (.SCN), saved-game (.TL) and area mask (.amf) files as the game does\n"
                     "and prints each file's result code and a summary. Exits with 1 when any file fails.\n");
        return 2;
    }
    bool allRead = true;
    for (int i = 1; i < argc; ++i) {
        const std::string path = QString::fromLocal8Bit(argv[i]).toStdString();
        // The check stands to the left of &&, so it runs even after an earlier failure; with
        // allRead first, the remaining files would be skipped.
        allRead = (IsMaskFile(path) ? CheckMaskFile(path) : CheckScenFile(path)) && allRead;
    }
    FreeAreas();
    return allRead ? 0 : 1;
}
