/** @file savegame_test.cpp Scenario and saved-game files: result codes, ranges, versions, round trips, atomic saves. */
#include "state/savegame.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <functional>
#include <random>
#include <utility>

#include "state/areadef.h"
#include "state/areamask.h"
#include "state/sanity.h"
#include "ui/platform/filedialogs.h"

namespace {

constexpr int AreasAt = ScenHeaderBytes;
constexpr int EmpiresAt = AreasAt + ScenAreaBlockBytes;
constexpr int MinorsAt = EmpiresAt + ScenEmpireBlockBytes;
constexpr int OptionsAt = MinorsAt + ScenMinorBlockBytes;
constexpr int TrailerAt = OptionsAt + ScenOptionBytes;

int AreaField(int area, std::size_t offset) { return AreasAt + area * int(sizeof(AreaRecord)) + int(offset); }
int EmpireField(int empire, std::size_t offset) { return EmpiresAt + empire * int(sizeof(EmpireRecord)) + int(offset); }
int MinorField(int minor, std::size_t offset) { return MinorsAt + minor * int(sizeof(MinorPowerRecord)) + int(offset); }
int TrailerField(int index) {
    return TrailerAt + 2 * index;
}  // NumPlayers, NumMinors, Year, FirstYear, LastYear, Round, NumRoundsInGame

void SetInt16(QByteArray& bytes, int offset, int value) {
    bytes[offset] = char(value & 0xFF);
    bytes[offset + 1] = char((value >> 8) & 0xFF);
}

// A small but complete game: two empires, one minor power, links and sea zones.
void FillSampleState() {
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
}

// The file image of the state in memory, built here independently of the writer.
QByteArray ImageOfState(uint8_t version, uint8_t kind) {
    QByteArray bytes;
    bytes.append("TL");
    bytes.append(char(version));
    bytes.append(char(kind));
    bytes.append(reinterpret_cast<const char*>(Areas), ScenAreaBlockBytes);
    for (int e = 0; e <= MaxEmpires; ++e)
        bytes.append(reinterpret_cast<const char*>(&Empires[e]),
                     version == 1 ? ScenEmpireV1RecordBytes : int(sizeof(EmpireRecord)));
    bytes.append(reinterpret_cast<const char*>(MinorPower), ScenMinorBlockBytes);
    bytes.append(reinterpret_cast<const char*>(GameOptions), ScenOptionBytes);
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
        scenario = ImageOfState(2, ScenKindScenario);
        savedGame = ImageOfState(2, ScenKindSavedGame);
        ResumedGame = 0;
        ScenEdFlag = 0;
        ResetSavedFN();
    }
    void TearDown() override {
        SetFileDialogHook({});
        ResumedGame = 0;
        ScenEdFlag = 0;
        ResetSavedFN();
    }

    std::string Path(const QString& name) const { return dir.filePath(name).toStdString(); }

    std::string Write(const QString& name, const QByteArray& bytes) const {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return Path(name);
    }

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
        for (int a = 1; a <= MaxAreas; ++a)
            if (Areas[a].FillColor != 0 || Areas[a].BoxInfo != 0) return false;
        return true;
    }

    QTemporaryDir dir;
    QByteArray scenario;
    QByteArray savedGame;
};

TEST_F(ScenFileTest, ResultCodesComeInTheOrderOfTheChecks) {
    struct Case {
        const char* what;
        std::function<QByteArray(QByteArray)> edit;  // applied to the scenario image
        uint8_t resumed;
        int16_t expected;
    };
    const auto cut = [](int size) { return [size](QByteArray b) { return b.left(size); }; };
    const auto setByte = [](int offset, char value) {
        return [offset, value](QByteArray b) {
            b[offset] = value;
            return b;
        };
    };
    const Case cases[] = {
        {"complete scenario", {}, 0, ScenReadOk},
        {"bytes after the trailer are ignored", [](QByteArray b) { return b + QByteArray(50, 'x'); }, 0, ScenReadOk},
        {"scenario in a kind byte with more bits", setByte(3, 3), 0, ScenReadOk},
        {"empty file", cut(0), 0, ScenShortHeader},
        {"three header bytes", cut(3), 0, ScenShortHeader},
        {"wrong first magic letter", setByte(0, 't'), 0, ScenBadMagic},
        {"wrong second magic letter", setByte(1, 'X'), 0, ScenBadMagic},
        {"magic checked before the version",
         [](QByteArray b) {
             b[1] = 'X';
             b[2] = 9;
             return b;
         },
         0, ScenBadMagic},
        {"version 0", setByte(2, 0), 0, ScenBadVersion},
        {"version 3", setByte(2, 3), 0, ScenBadVersion},
        {"version checked before the kind", setByte(2, 3), 1, ScenBadVersion},
        {"scenario offered to resume", {}, 1, ScenWrongKind},
        {"saved game offered as scenario", setByte(3, 0), 0, ScenWrongKind},
        {"kind 2 is a saved game", setByte(3, 2), 0, ScenWrongKind},
        {"kind checked before the blocks", [](QByteArray b) { return b.left(4); }, 1, ScenWrongKind},
        {"header only", cut(4), 0, ScenShortAreas},
        {"area block one byte short", cut(EmpiresAt - 1), 0, ScenShortAreas},
        {"empire block cut", cut(EmpiresAt + 400), 0, ScenShortEmpires},
        {"empire block one byte short", cut(MinorsAt - 1), 0, ScenShortEmpires},
        {"minor-power block cut", cut(MinorsAt + 13), 0, ScenShortMinors},
        {"option bytes cut", cut(OptionsAt + 4), 0, ScenShortOptions},
        {"trailer cut", cut(TrailerAt + 13), 0, ScenShortTrailer},
        {"trailer missing", cut(TrailerAt), 0, ScenShortTrailer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string path = Write("case.SCN", c.edit ? c.edit(scenario) : scenario);
        ResumedGame = c.resumed;
        EXPECT_EQ(ReadInto(path), c.expected);
        EXPECT_TRUE(RunTimeFieldsCleared());  // even after a failed read
    }
    ResumedGame = 0;
    EXPECT_EQ(ReadInto(Path("missing.SCN")), ScenCannotOpen);
}

TEST_F(ScenFileTest, SavedGamesResumeAndTheEditorOpensScenarios) {
    std::string game = Write("game.TL", savedGame);
    std::string scen = Write("scen.SCN", scenario);
    ResumedGame = 1;
    EXPECT_EQ(ReadInto(game), ScenReadOk);
    ResumedGame = 0;
    ScenEdFlag = 1;  // the editor is no resumed game
    EXPECT_EQ(ReadInto(scen), ScenReadOk);
    EXPECT_EQ(ReadInto(game), ScenWrongKind);
}

TEST_F(ScenFileTest, BlocksBeforeAFailureStayInMemory) {
    std::string path = Write("cut.SCN", scenario.left(MinorsAt + 5));
    ASSERT_EQ(ReadInto(path), ScenShortMinors);
    EXPECT_EQ(FieldText(Areas[7].Name), "Area 7");
    EXPECT_EQ(int(Empires[2].Gold), 300);
    EXPECT_EQ(int(MinorPower[1].HomeArea), 0);  // the short block was not taken
}

// One case per field and range of the records: the value just outside is
// refused with code 11, the value at the edge (where there is one) is read.
TEST_F(ScenFileTest, EveryRangeOfTheRecordsIsChecked) {
    using Edit = std::function<void(QByteArray&)>;
    struct Case {
        const char* what;
        Edit edit;
        int16_t expected;
    };
    const auto set16 = [](int offset, int value) -> Edit { return [=](QByteArray& b) { SetInt16(b, offset, value); }; };
    const auto set8 = [](int offset, int value) -> Edit { return [=](QByteArray& b) { b[offset] = char(value); }; };
    const auto both = [](Edit first, Edit second) -> Edit {
        return [=](QByteArray& b) {
            first(b);
            second(b);
        };
    };
    const auto area = [](int a, std::size_t field) { return AreaField(a, field); };
    const auto empire = [](int e, std::size_t field) { return EmpireField(e, field); };
    const auto minor = [](int m, std::size_t field) { return MinorField(m, field); };
    constexpr int bad = ScenOutOfRange, ok = ScenReadOk;
    // Area 4 links to 5 and 3; area 9 touches sea zone 9, area 14 none; area 15
    // is held by minor power 1; area 2 has NormSS 0, area 4 NormSS 2.
    const Case cases[] = {
        {"link to area 86", set16(area(4, offsetof(AreaRecord, Links)), 86), bad},
        {"negative second link", set16(area(4, offsetof(AreaRecord, Links) + 2), -1), bad},
        {"a link to itself", set16(area(4, offsetof(AreaRecord, Links) + 4), 4), bad},
        {"a link not returned", set16(area(4, offsetof(AreaRecord, Links) + 4), 10), bad},
        {"a link returned",
         both(set16(area(4, offsetof(AreaRecord, Links) + 4), 10), set16(area(10, offsetof(AreaRecord, Links) + 4), 4)),
         ok},
        {"garbage after the list's end", set16(area(4, offsetof(AreaRecord, Links) + 18), 999), ok},
        {"sea zone 14", set16(area(9, offsetof(AreaRecord, SeaZone) + 2), 14), bad},
        {"sea zone -1", set16(area(9, offsetof(AreaRecord, SeaZone)), -1), bad},
        {"sea zone 13", set16(area(9, offsetof(AreaRecord, SeaZone) + 2), 13), ok},
        {"BoxOutside 2", set8(area(4, offsetof(AreaRecord, BoxOutside)), 2), bad},
        {"BoxOutside 1", set8(area(4, offsetof(AreaRecord, BoxOutside)), 1), ok},
        {"PopVal 4", set16(area(4, offsetof(AreaRecord, PopVal)), 4), bad},
        {"PopVal -4", set16(area(4, offsetof(AreaRecord, PopVal)), -4), bad},
        {"SeaFaring 2", set8(area(9, offsetof(AreaRecord, SeaFaring)), 2), bad},
        {"seafaring but land-locked", set8(area(14, offsetof(AreaRecord, SeaFaring)), 1), bad},
        {"seafaring on the coast", set8(area(10, offsetof(AreaRecord, SeaFaring)), 1), ok},
        {"religion 6", set16(area(2, offsetof(AreaRecord, Religion)), 6), bad},
        {"religion -1", set16(area(2, offsetof(AreaRecord, Religion)), -1), bad},
        {"language 10 is no code", set16(area(2, offsetof(AreaRecord, Language)), 10), bad},
        {"language 99 is no code", set16(area(2, offsetof(AreaRecord, Language)), 99), bad},
        {"language 90", set16(area(2, offsetof(AreaRecord, Language)), 90), ok},
        {"NormSS -4", set16(area(4, offsetof(AreaRecord, NormSS)), -4), bad},
        {"owner 9", set16(area(85, offsetof(AreaRecord, Owner)), 9), bad},
        {"owner 3 of two empires", set16(area(85, offsetof(AreaRecord, Owner)), 3), bad},
        {"owner -1", set16(area(85, offsetof(AreaRecord, Owner)), -1), bad},
        {"owner 2", set16(area(85, offsetof(AreaRecord, Owner)), 2), ok},
        {"Court 2", set8(area(4, offsetof(AreaRecord, Court)), 2), bad},
        {"current social state 4", set16(area(4, offsetof(AreaRecord, CurSS)), 4), bad},
        {"CurSS above NormSS + 2", set16(area(2, offsetof(AreaRecord, CurSS)), 3), bad},
        {"CurSS at NormSS + 2", set16(area(2, offsetof(AreaRecord, CurSS)), 2), ok},
        {"Unrest 2", set8(area(4, offsetof(AreaRecord, Unrest)), 2), bad},
        {"minor owner 7", set16(area(1, offsetof(AreaRecord, MinorOwner)), 7), bad},
        {"minor owner naming a free slot", set16(area(1, offsetof(AreaRecord, MinorOwner)), 2), bad},
        {"both an owner and a minor owner", set16(area(15, offsetof(AreaRecord, Owner)), 1), bad},
        {"CourtCost 3", set16(area(4, offsetof(AreaRecord, CourtCost)), 3), bad},
        {"CourtCost 2", set16(area(4, offsetof(AreaRecord, CourtCost)), 2), ok},
        {"a tie with bit 0", set16(area(4, offsetof(AreaRecord, Ties)), 1), bad},
        {"a tie of empire 3 of two", set16(area(4, offsetof(AreaRecord, Ties)), 1 << 3), bad},
        {"a claim without its tie",
         both(set16(area(4, offsetof(AreaRecord, Ties)), 1 << 1), set16(area(4, offsetof(AreaRecord, Claims)), 1 << 2)),
         bad},
        {"a claim of empire 9", set16(area(4, offsetof(AreaRecord, Claims)), 1 << 9), bad},
        {"a claim with its tie",
         both(set16(area(4, offsetof(AreaRecord, Ties)), 6), set16(area(4, offsetof(AreaRecord, Claims)), 1 << 2)), ok},
        {"forts 4", set16(area(2, offsetof(AreaRecord, Forts)), 4), bad},
        {"armies -1", set16(area(2, offsetof(AreaRecord, Armies)), -1), bad},
        {"ParleyTried 2", set8(area(4, offsetof(AreaRecord, ParleyTried)), 2), bad},
        {"ConvTurns -1", set16(area(4, offsetof(AreaRecord, ConvTurns)), -1), bad},
        {"drift counters have no bounds", set16(area(4, offsetof(AreaRecord, PopCount)), -300), ok},
        {"minor-power kind 5", set16(area(2, offsetof(AreaRecord, MPType)), 5), bad},

        {"stature 4", set16(empire(1, offsetof(EmpireRecord, Statures) + 2), 4), bad},
        {"stature 10", set16(empire(1, offsetof(EmpireRecord, Statures)), 10), bad},
        {"stature 3", set16(empire(1, offsetof(EmpireRecord, Statures) + 4), 3), ok},
        {"gold below 0", set16(empire(1, offsetof(EmpireRecord, Gold)), -32748), bad},
        {"gold above 99 is legal", set16(empire(1, offsetof(EmpireRecord, Gold)), 2000), ok},
        {"court in area 86", set16(empire(1, offsetof(EmpireRecord, CourtArea)), 86), bad},
        {"original court -1", set16(empire(2, offsetof(EmpireRecord, OrigCourt)), -1), bad},
        {"empire religion 6", set16(empire(2, offsetof(EmpireRecord, Religion)), 6), bad},
        {"empire language 0", set16(empire(2, offsetof(EmpireRecord, Language)), 0), bad},
        {"Excommunicated 2", set8(empire(1, offsetof(EmpireRecord, Excommunicated)), 2), bad},
        {"holding card 13", set16(empire(2, offsetof(EmpireRecord, HoldingCards) + 4), 13), bad},
        {"Heirless 2", set8(empire(1, offsetof(EmpireRecord, Heirless)), 2), bad},
        {"Taxed 255", set8(empire(1, offsetof(EmpireRecord, Taxed)), 255), bad},
        {"CardsTraded 2", set8(empire(1, offsetof(EmpireRecord, CardsTraded)), 2), bad},
        {"GoldTransferred 2", set8(empire(1, offsetof(EmpireRecord, GoldTransferred)), 2), bad},
        {"ExtraOpsBought 2", set8(empire(2, offsetof(EmpireRecord, ExtraOpsBought)), 2), bad},
        {"an enemy of empire 3 of two", set16(empire(1, offsetof(EmpireRecord, EnemyMask)), 1 << 3), bad},
        {"an enemy of empire 2", set16(empire(1, offsetof(EmpireRecord, EnemyMask)), 1 << 2), ok},
        {"a friend with bit 0", set16(empire(1, offsetof(EmpireRecord, FriendMask)), 1), bad},
        {"a leader of empire 9", set16(empire(2, offsetof(EmpireRecord, LeaderMask)), 1 << 9), bad},
        {"IsComputer 1 is the computer", set8(empire(1, offsetof(EmpireRecord, IsComputer)), 1), ok},
        {"empire beyond NumPlayers is not looked into", set16(empire(5, offsetof(EmpireRecord, CourtArea)), 999), ok},

        {"minor-power type 5", set16(minor(1, offsetof(MinorPowerRecord, Type)), 5), bad},
        {"minor-power seat 86", set16(minor(1, offsetof(MinorPowerRecord, HomeArea)), 86), bad},
        {"a minor power without a seat", set16(minor(1, offsetof(MinorPowerRecord, HomeArea)), 0), bad},
        {"minor-power stature 4", set16(minor(1, offsetof(MinorPowerRecord, Statures) + 2), 4), bad},
        {"minor-power age -1", set16(minor(1, offsetof(MinorPowerRecord, Age)), -1), bad},
        {"a free slot is not looked into", set16(minor(3, offsetof(MinorPowerRecord, HomeArea)), 999), ok},
        {"a slot in use beyond NumMinors", set16(minor(3, offsetof(MinorPowerRecord, Type)), 1), bad},

        {"option byte 2", set8(OptionsAt + OptFreeRunning, 2), bad},
        {"NumPlayers 9", set16(TrailerField(0), 9), bad},
        {"NumPlayers -1", set16(TrailerField(0), -1), bad},
        {"an empty empire record brought into play", set16(TrailerField(0), 3), bad},
        {"NumMinors 7", set16(TrailerField(1), 7), bad},
        {"NumMinors 2 with one slot in use", set16(TrailerField(1), 2), bad},
        {"round 100 has no VPHistory slot", set16(TrailerField(5), 100), bad},
        {"round 99", set16(TrailerField(5), 99), ok},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray bytes = scenario;
        c.edit(bytes);
        EXPECT_EQ(ReadInto(Write("range.SCN", bytes)), c.expected) << ScenRangeFault();
        EXPECT_TRUE(RunTimeFieldsCleared());
    }
    // What a scenario maker is told: the first value out of range.
    const std::pair<Edit, std::string> faults[] = {
        {set16(area(4, offsetof(AreaRecord, Links)), 86), "area 4: Links = 86 is outside 1..85"},
        {set16(area(4, offsetof(AreaRecord, Links) + 4), 10), "area 4: Links = 10, but area 10 does not link back"},
        {set16(empire(1, offsetof(EmpireRecord, Gold)), -5), "empire 1: Gold = -5 is outside 0..32767"},
        {set16(empire(1, offsetof(EmpireRecord, Statures)), 4), "empire 1: Statures = 4 is not 0, 1, 2, 3, 5 or 9"},
    };
    for (const auto& [edit, text] : faults) {
        QByteArray bytes = scenario;
        edit(bytes);
        ASSERT_EQ(ReadInto(Write("fault.SCN", bytes)), ScenOutOfRange);
        EXPECT_EQ(ScenRangeFault(), text);
    }
    ASSERT_EQ(ReadInto(Write("good.SCN", scenario)), ScenReadOk);
    EXPECT_EQ(ScenRangeFault(), "");
}

TEST_F(ScenFileTest, NamesThatFillTheirFieldAreKeptWholeAndNeverReadPast) {
    QByteArray bytes = scenario;
    bytes.replace(AreaField(3, offsetof(AreaRecord, Name)), 16, QByteArray(16, 'A'));
    bytes.replace(EmpireField(1, offsetof(EmpireRecord, LongName)), 32, QByteArray(32, 'L'));
    ASSERT_EQ(ReadInto(Write("names.SCN", bytes)), ScenReadOk);
    EXPECT_EQ(FieldText(Areas[3].Name), std::string(16, 'A'));
    EXPECT_EQ(FieldText(Empires[1].LongName), std::string(32, 'L'));
    EXPECT_EQ(int{Areas[3].Links[0]}, 4);  // the neighbouring field is untouched
    ScenEdFlag = 1;
    SavedFN = Path("names-again.SCN");
    ASSERT_EQ(SaveGame(), SaveOk);
    EXPECT_EQ(Contents(SavedFN), bytes);  // and written back as they came
}

TEST_F(ScenFileTest, RoundTripIsByteForByte) {
    struct Case {
        const char* what;
        const QByteArray& image;
        uint8_t resumed;
        uint8_t editor;
    };
    const Case cases[] = {{"scenario in the editor", scenario, 0, 1}, {"saved game in play", savedGame, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResumedGame = c.resumed;
        ScenEdFlag = c.editor;
        ASSERT_EQ(ReadInto(Write("in.bin", c.image)), ScenReadOk);
        SavedFN = Path("out.bin");
        ASSERT_EQ(SaveGame(), SaveOk);
        EXPECT_EQ(Contents(SavedFN), c.image);
    }
}

TEST_F(ScenFileTest, Version1ReadsWithVPHistoryOfOnesAndIsWrittenAsVersion2) {
    QByteArray version1 = ImageOfState(1, ScenKindScenario);
    ASSERT_EQ(version1.size(), ScenFileV1Bytes);
    for (int e = 0; e <= MaxEmpires; ++e)
        for (int r = 0; r < VPHistorySlots; ++r) Empires[e].VPHistory[r] = 1;
    QByteArray expected = ImageOfState(2, ScenKindScenario);

    ASSERT_EQ(ReadInto(Write("old.SCN", version1)), ScenReadOk);
    for (int e = 0; e <= MaxEmpires; ++e)
        for (int r = 0; r < VPHistorySlots; ++r) ASSERT_EQ(int(Empires[e].VPHistory[r]), 1) << e << "," << r;
    EXPECT_EQ(int(Empires[2].EnemyRating[1]), -5);
    EXPECT_EQ(Round, 21);

    ScenEdFlag = 1;
    SavedFN = Path("new.SCN");
    ASSERT_EQ(SaveGame(), SaveOk);
    QByteArray written = Contents(SavedFN);
    EXPECT_EQ(written.size(), ScenFileBytes);
    EXPECT_EQ(written[2], 2);
    EXPECT_EQ(written, expected);

    SCOPED_TRACE("a version-1 file cut in its ninth empire record");
    EXPECT_EQ(ReadInto(Write("cut.SCN", version1.left(EmpiresAt + 8 * ScenEmpireV1RecordBytes + 100))),
              ScenShortEmpires);
    EXPECT_EQ(int(Empires[7].VPHistory[50]), 1);  // the records before the cut were taken
}

// Keeps every write past `bytes` of a file from reaching the disk, as a full
// disk would; restored when it goes out of scope.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
};

TEST_F(ScenFileTest, AFailedSaveKeepsTheOldFileAndGivesTheCodeOfItsBlock) {
    struct Case {
        rlim_t limit;
        int16_t expected;
    };
    const Case cases[] = {{2, SaveHeaderFailed},
                          {5000, SaveAreasFailed},
                          {EmpiresAt + 10, SaveEmpiresFailed},
                          {MinorsAt + 3, SaveMinorsFailed},
                          {OptionsAt + 2, SaveOptionsFailed},
                          {TrailerAt + 1, SaveTrailerFailed}};
    const QByteArray old("the previous good save");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        SavedFN = Write("game.TL", old);
        int16_t result;
        {
            FileSizeLimit limit(c.limit);
            result = SaveGame();
        }
        EXPECT_EQ(result, c.expected);
        EXPECT_EQ(Contents(SavedFN), old);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"game.TL"});  // no half-written file left
        EXPECT_FALSE(SavedFN.empty());
    }
}

// The game itself sets nothing up for the signal: the save must survive a
// file-size limit with the signal at its default, which ends a process.
TEST_F(ScenFileTest, AFileSizeLimitFailsTheSaveInsteadOfEndingTheProgram) {
    const QByteArray old("the previous good save");
    SavedFN = Write("game.TL", old);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 5000;
        setrlimit(RLIMIT_FSIZE, &limit);
        _exit(SaveGame());
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), SaveAreasFailed);
    EXPECT_EQ(Contents(SavedFN), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"game.TL"});
}

// A saver killed at any moment leaves the previous save or the new one,
// complete, and at most one part file, which the next save takes away.
TEST_F(ScenFileTest, ASaverKilledMidSaveLeavesAWholeSaveAndOnePartFile) {
    ScenEdFlag = 0;
    Year = 1105;
    const QByteArray first = ImageOfState(2, ScenKindSavedGame);
    Year = 1110;
    const QByteArray second = ImageOfState(2, ScenKindSavedGame);
    SavedFN = Write("game.TL", first);
    std::mt19937 random(21);
    int partsLeft = 0;
    for (int kill = 0; kill < 200; ++kill) {
        SCOPED_TRACE(kill);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int n = 0;; ++n) {  // back-to-back saves of the two states
                Year = n % 2 ? 1105 : 1110;
                if (SaveGame() != SaveOk) _exit(1);
            }
        }
        usleep(useconds_t(random() % 3000));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saver failed by itself";
        const QByteArray now = Contents(SavedFN);
        ASSERT_TRUE(now == first || now == second) << now.size() << " bytes";
        const QStringList files = QDir(dir.path()).entryList(QDir::Files);
        ASSERT_LE(files.size(), 2) << files.join(", ").toStdString();
        if (files.size() == 2) {
            ASSERT_EQ(files, (QStringList{"game.TL", "game.TL.part"}));
            ++partsLeft;
        }
    }
    EXPECT_GT(partsLeft, 0) << "no kill landed inside a save";
    ASSERT_EQ(SaveGame(), SaveOk);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"game.TL"});
    EXPECT_EQ(Contents(SavedFN), second);
}

TEST_F(ScenFileTest, ASaveThatCannotCreateItsFileForgetsTheName) {
    SavedFN = Path("no such folder/game.TL");
    EXPECT_EQ(SaveGame(), SaveCannotCreate);
    EXPECT_TRUE(SavedFN.empty());
}

TEST_F(ScenFileTest, AReadOnlyFolderKeepsTheOldFile) {
    if (geteuid() == 0) GTEST_SKIP() << "a read-only folder does not stop root";
    std::string path = Write("game.TL", "old");
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    SavedFN = path;
    EXPECT_EQ(SaveGame(), SaveCannotCreate);
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(Contents(path), "old");
    EXPECT_TRUE(SavedFN.empty());
}

TEST_F(ScenFileTest, CancellingTheSaveDialogSavesNothingAndAsksAgainNextTime) {
    int asked = 0;
    SetFileDialogHook([&](const TFileDialogData&) -> std::optional<QString> {
        ++asked;
        return std::nullopt;
    });
    EXPECT_EQ(SaveGame(), SaveCancelled);
    EXPECT_EQ(SaveGame(), SaveCancelled);
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(SavedFN.empty());

    SetFileDialogHook([&](const TFileDialogData&) -> std::optional<QString> { return dir.filePath("round"); });
    EXPECT_EQ(SaveGame(), SaveOk);
    EXPECT_EQ(SavedFN, Path("round.TL"));  // the default extension is added
    EXPECT_EQ(Contents(SavedFN), savedGame);
}

TEST_F(ScenFileTest, EachDialogKeepsItsOwnFilterFlagsAndLastFile) {
    struct Case {
        const char* what;
        std::function<bool(std::string&)> run;
        uint8_t editor;
        QString filter;
        QString extension;
        FileDialogKind kind;
        int flags;
    };
    const int open = HideReadOnlyBox | FileMustExist | NoReadOnlyReturn;
    const int save = HideReadOnlyBox | OverwritePrompt | PathMustExist | NoReadOnlyReturn;
    const auto runSave = [](std::string& path) {
        bool ok = GetSaveFileName();
        path = SavedFN;
        return ok;
    };
    const Case cases[] = {
        {"scenario to open", GetScenarioFN, 0, "Scenario Files (*.SCN)|*.scn|", "SCN", FileDialogKind::Open, open},
        {"saved game to open", GetResumedFileName, 0, "Saved Game Files (*.TL)|*.tl|", "TL", FileDialogKind::Open,
         open},
        {"saved game to save", runSave, 0, "Saved Game Files (*.TL)|*.tl|", "TL", FileDialogKind::Save, save},
        {"scenario to save", runSave, 1, "Scenario Files (*.SCN)|*.scn|", "SCN", FileDialogKind::Save, save},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScenEdFlag = c.editor;
        const QString chosen = dir.filePath(QString("%1.%2").arg(c.what).arg(c.extension));
        TFileDialogData shown;
        SetFileDialogHook([&](const TFileDialogData& data) -> std::optional<QString> {
            shown = data;
            return chosen;
        });
        std::string path;
        ASSERT_TRUE(c.run(path));
        EXPECT_EQ(path, chosen.toStdString());
        EXPECT_EQ(shown.Filter, c.filter);
        EXPECT_EQ(shown.DefaultExtension, c.extension);
        EXPECT_EQ(shown.Kind, c.kind);
        EXPECT_EQ(shown.Flags, c.flags);

        ASSERT_TRUE(c.run(path));  // opens on the folder and file chosen last
        EXPECT_EQ(shown.Folder, dir.path());
        EXPECT_EQ(shown.FileName, c.editor ? QString() : chosen);  // the editor always starts with no name
    }
    EXPECT_EQ(QtNameFilters("Scenario Files (*.SCN)|*.scn|"), QStringList{"Scenario Files (*.scn *.SCN)"});
}

TEST_F(ScenFileTest, ChoosingAScenarioNameInTheEditorTitlesTheWindow) {
    std::string title;
    SetWindowTitleHook([&](const std::string& text) { title = text; });
    SetFileDialogHook([&](const TFileDialogData&) -> std::optional<QString> { return dir.filePath("europe"); });
    ScenEdFlag = 1;
    ASSERT_TRUE(GetSaveFileName());
    EXPECT_EQ(title, "Scenario Editor : " + Path("europe.SCN"));

    title.clear();
    ScenEdFlag = 0;
    ASSERT_TRUE(GetSaveFileName());
    EXPECT_EQ(title, "");  // a game keeps its title
    SetFileDialogHook([](const TFileDialogData&) { return std::nullopt; });
    EXPECT_FALSE(GetSaveFileName());
    EXPECT_EQ(SavedFN, Path("europe.TL"));  // Cancel leaves the name
    SetWindowTitleHook({});
}

// Drives the real dialog from a timer: picks `name` in it and presses OK, or
// gives up after a while so a broken dialog never hangs the run. The timers
// die with the object, so none of them reaches a later test.
class DialogAnswerer {
public:
    explicit DialogAnswerer(const QString& name) {
        answer_.setSingleShot(true);
        QObject::connect(&answer_, &QTimer::timeout, [name] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible()) {
                    dialog->selectFile(name);
                    QMetaObject::invokeMethod(dialog, "accept");
                }
        });
        answer_.start(0);
        // A refusal comes as a message box: note it, close it and cancel the dialog.
        QObject::connect(&refusalWatch_, &QTimer::timeout, [this] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
                    refusal_ = box->text();
                    box->done(QMessageBox::Ok);
                    RejectAll();
                }
        });
        refusalWatch_.start(20);
        giveUp_.setSingleShot(true);
        QObject::connect(&giveUp_, &QTimer::timeout, [] { RejectAll(); });
        giveUp_.start(3000);
    }

    const QString& Refusal() const { return refusal_; }

private:
    static void RejectAll() {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible()) dialog->reject();
    }

    QTimer answer_;
    QTimer refusalWatch_;
    QTimer giveUp_;
    QString refusal_;
};

TEST_F(ScenFileTest, TheRealDialogAddsTheExtensionAndRemembersTheFolder) {
    std::string scen = Write("start.SCN", scenario);
    TFileDialogData data = MakeFileDialogData(FileDialogKind::Save, HideReadOnlyBox | PathMustExist,
                                              "Scenario Files (*.SCN)|*.scn|", "SCN");
    data.Folder = dir.path();
    {
        DialogAnswerer answerer(dir.filePath("fresh"));
        ASSERT_TRUE(RunFileDialog(data));
    }
    EXPECT_EQ(data.FileName, dir.filePath("fresh.SCN"));
    EXPECT_EQ(data.Folder, dir.path());

    TFileDialogData openData =
        MakeFileDialogData(FileDialogKind::Open, FileMustExist, "Scenario Files (*.SCN)|*.scn|", "SCN");
    openData.Folder = dir.path();
    {
        DialogAnswerer answerer(QString::fromStdString(scen));
        ASSERT_TRUE(RunFileDialog(openData));
    }
    EXPECT_EQ(openData.FileName.toStdString(), scen);
}

// The scenarios that come with the game: each reads cleanly and an editor
// that opens and saves it changes no byte.
TEST(CommittedScenarios, ReadAndWrittenAgainAreIdentical) {
    const QDir data(QStringLiteral(TALVERON_SOURCE_DIR "/data"));
    const QStringList names = data.entryList({"*.SCN"}, QDir::Files);
    if (names.isEmpty()) GTEST_SKIP() << "no committed scenarios";
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    ResumedGame = 0;
    ScenEdFlag = 1;
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        QFile file(data.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray original = file.readAll();
        AllocGlobalData();
        NumAreas = MaxAreas;
        ASSERT_EQ(ReadScenFile(data.filePath(name).toStdString()), ScenReadOk);
        if (data.exists("talveron.amf")) {  // as the editor does after every scenario
            ASSERT_EQ(ReadAreaMasks(data.filePath("talveron.amf").toStdString()), MaskReadOk);
        }
        for (const std::string& fault : CheckInvariants()) ADD_FAILURE() << fault;
        SavedFN = out.filePath(name).toStdString();
        ASSERT_EQ(SaveGame(), SaveOk);
        QFile written(out.filePath(name));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_TRUE(written.readAll() == original);
    }
    ScenEdFlag = 0;
    ResetSavedFN();
}

}  // namespace

namespace {

TEST(RealFileDialog, RefusesWhatItsFlagsForbid) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        const char* what;
        FileDialogKind kind;
        int flags;
        QString name;
        QString refusal;
    };
    const Case cases[] = {
        {"save into a missing folder", FileDialogKind::Save, PathMustExist, dir.filePath("gone/x.TL"),
         "Path does not exist"},
        {"open a missing file", FileDialogKind::Open, FileMustExist, dir.filePath("missing.TL"), "File not found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TFileDialogData data = MakeFileDialogData(c.kind, c.flags, "Saved Game Files (*.TL)|*.tl|", "TL");
        data.Folder = dir.path();
        DialogAnswerer answerer(c.name);
        EXPECT_FALSE(RunFileDialog(data));
        EXPECT_TRUE(answerer.Refusal().contains(c.refusal)) << answerer.Refusal().toStdString();
        EXPECT_TRUE(data.FileName.isEmpty());
    }
}

}  // namespace
