/** @file savegame_fixture.h A small complete game, its file image and the fixture the scenario-file tests share. */
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "state/areadef.h"
#include "state/savegame.h"
#include "ui/platform/filedialogs.h"

namespace scenfile {

// The blocks lie in the file in this order without gaps, each offset being the previous one plus
// the size of that block. ImageOfState has to append in the same order.
constexpr int AreasAt = ScenHeaderBytes;
constexpr int EmpiresAt = AreasAt + ScenAreaBlockBytes;
constexpr int MinorsAt = EmpiresAt + ScenEmpireBlockBytes;
constexpr int OptionsAt = MinorsAt + ScenMinorBlockBytes;
constexpr int TrailerAt = OptionsAt + ScenOptionBytes;

// Record 0 is stored in the file as well, so the area number is used as the index without
// subtracting 1.
inline int AreaField(int area, std::size_t offset) { return AreasAt + area * int(sizeof(AreaRecord)) + int(offset); }
// Steps by the full record size, so it does not fit a version 1 image, whose empire records are
// cut to ScenEmpireV1RecordBytes.
inline int EmpireField(int empire, std::size_t offset) {
    return EmpiresAt + empire * int(sizeof(EmpireRecord)) + int(offset);
}
inline int MinorField(int minor, std::size_t offset) {
    return MinorsAt + minor * int(sizeof(MinorPowerRecord)) + int(offset);
}
// Each value takes two bytes: index 5, Round, starts at TrailerAt + 10.
inline int TrailerField(int index) {
    return TrailerAt + 2 * index;
}  // NumPlayers, NumMinors, Year, FirstYear, LastYear, Round, NumRoundsInGame

// Stores the low byte first and overwrites in place: 300 becomes 2C 01, and -1 becomes FF FF.
inline void SetInt16(QByteArray& bytes, int offset, int value) {
    bytes[offset] = char(value & 0xFF);
    bytes[offset + 1] = char((value >> 8) & 0xFF);
}

// A small but complete game: two empires, one minor power, links and sea zones.
inline void FillSampleState() {
    AllocGlobalData();
    NumAreas = MaxAreas;
    for (int a = 1; a <= MaxAreas; ++a) {
        AreaRecord& area = Areas[a];
        SetFieldText(area.Name, "Area " + std::to_string(a));
        area.Links[0] = int16_t(a % MaxAreas + 1);
        area.Links[1] = int16_t((a + MaxAreas - 2) % MaxAreas + 1);
        area.SeaZone[0] = int16_t(a % 14);
        area.SeaFaring = area.SeaZone[0] != 0 && a % 2;
        area.Religion = int16_t(a % NumReligions);
        area.Language = LangConvTable[a % NumLanguages];
        area.PopVal = int16_t(a % 7 - 3);
        area.NormSS = int16_t(a % 5 - 2);
        area.CurSS = area.NormSS;
        area.Owner = int16_t(a % 3);
        area.MinorOwner = int16_t(area.Owner == 0 && a % 5 == 0 ? 1 : 0);
        area.Ties = uint16_t(area.Owner ? 1 << area.Owner : 0);
        area.Forts = int16_t(a % 4);
        area.Armies = int16_t((a + 1) % 4);
        area.CourtCost = 10;
        area.MPType = int16_t(a % 5);
        area.MaskBitmap = 0xBEEF;  // file bytes with no meaning, kept as they are
    }
    for (int e = 1; e <= 2; ++e) {
        EmpireRecord& empire = Empires[e];
        SetFieldText(empire.ShortName, "E" + std::to_string(e));
        SetFieldText(empire.LongName, "Empire E" + std::to_string(e));
        empire.MainColor = 0x02000000u | uint32_t(0x1020 * e);  // the high byte is kept
        empire.IsComputer = e == 2 ? 255 : 0;
        empire.Statures[0] = 9;
        empire.Statures[2] = 5;
        empire.Gold = int16_t(150 * e);  // the treasury has no cap
        empire.CourtArea = int16_t(e);   // areas 1 and 2 are owned by empires 1 and 2
        Areas[e].Court = 1;
        empire.Religion = Orthodox;
        empire.Language = 41;
        empire.HoldingCards[0] = 12;
        empire.EnemyRating[3 - e] = -5;
        for (int r = 0; r < VPHistorySlots; ++r) empire.VPHistory[r] = int16_t(r * e);
    }
    MinorPower[1] = MinorPowerRecord{2, 5, 3, {1, 2, 3}};
    const uint8_t options[NumGameOptions] = {1, 0, 1, 0, 1};
    std::memcpy(GameOptions, options, sizeof options);
    NumPlayers = 2;
    NumMinors = 1;
    Year = 1105;
    FirstYear = 1000;
    LastYear = 1300;
    Round = 21;
    NumRoundsInGame = 60;
    // Rounds 1..Round add up to 0, so the state is a scenario (no points yet)
    // and a saved game (TotalVP the sum of its rounds) at once.
    for (int e = 1; e <= 2; ++e) {
        int sum = 0;
        for (int r = 1; r < Round; ++r) sum += Empires[e].VPHistory[r];
        Empires[e].VPHistory[Round] = int16_t(-sum);
    }
}

// The file image of the state in memory, built here independently of the writer.
inline QByteArray ImageOfState(uint8_t version, uint8_t kind) {
    QByteArray bytes;
    bytes.append("TL");
    bytes.append(char(version));
    bytes.append(char(kind));
    bytes.append(reinterpret_cast<const char*>(Areas), ScenAreaBlockBytes);
    // Goes record by record because version 1 keeps only the leading bytes of each. Record 0 and
    // the empires not in play are written too.
    for (int e = 0; e <= MaxEmpires; ++e)
        bytes.append(reinterpret_cast<const char*>(&Empires[e]),
                     version == 1 ? ScenEmpireV1RecordBytes : int(sizeof(EmpireRecord)));
    bytes.append(reinterpret_cast<const char*>(MinorPower), ScenMinorBlockBytes);
    bytes.append(reinterpret_cast<const char*>(GameOptions), ScenOptionBytes);
    // The order must match the indexes of TrailerField. Year 1105 is 0x0451 and goes out as 51 04.
    for (int16_t value : {NumPlayers, NumMinors, Year, FirstYear, LastYear, Round, NumRoundsInGame}) {
        bytes.append(char(value & 0xFF));
        bytes.append(char((value >> 8) & 0xFF));
    }
    return bytes;
}

class ScenFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        FillSampleState();
        // The images are taken right after the state is filled, so later changes to the globals by
        // a test do not reach them.
        scenario = ImageOfState(2, ScenKindScenario);
        savedGame = ImageOfState(2, ScenKindSavedGame);
        ResumedGame = 0;
        ScenEdFlag = 0;
        ResetSavedFN();
    }
    void TearDown() override {
        // The hook, the flags and the file name are globals that outlive the fixture and would
        // leak into the next test.
        SetFileDialogHook({});
        ResumedGame = 0;
        ScenEdFlag = 0;
        ResetSavedFN();
    }

    std::string Path(const QString& name) const { return dir.filePath(name).toStdString(); }

    // Replaces an existing file of that name. The file is closed when the function returns, so the
    // caller can open it at once.
    std::string Write(const QString& name, const QByteArray& bytes) const {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return Path(name);
    }

    // A file that cannot be opened gives an empty array, the same as an empty file.
    static QByteArray Contents(const std::string& path) {
        QFile file(QString::fromStdString(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Reads into a fresh state whose run-time fields are all set, so the test
    // sees that the reader cleared them.
    int16_t ReadInto(const std::string& path) {
        AllocGlobalData();
        NumAreas = MaxAreas;
        for (int a = 0; a <= MaxAreas; ++a) {
            Areas[a].FillColor = 0xFFFFFF;
            Areas[a].BoxInfo = 7;
        }
        return ReadScenFile(path);
    }

    static bool RunTimeFieldsCleared() {
        // Starts at 1, so record 0 is not judged although ReadInto marks it too.
        for (int a = 1; a <= MaxAreas; ++a)
            if (Areas[a].FillColor != 0 || Areas[a].BoxInfo != 0) return false;
        return true;
    }

    QTemporaryDir dir;
    QByteArray scenario;
    QByteArray savedGame;
};

}  // namespace scenfile
