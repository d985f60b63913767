/** @file savegame_ranges_test.cpp Scenario and saved-game files: every range of the records refused with code 11. */
#include "state/savegame_ranges.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "state/areadef.h"
#include "state/savegame.h"
#include "state/savegame_fixture.h"
#include "support/stderrcapture.h"

namespace {

using namespace scenfile;

using Edit = std::function<void(QByteArray&)>;
// One altered file image and the result code it must give. Two tests share these cases: the range
// test applies the edit to a copy of the sample scenario and compares the reader's code, while the
// save test takes the refused cases, lets the bad value reach the game state through the reader,
// and checks that a save mends it. A case should therefore break one rule of an otherwise valid
// image, or its code says nothing about the rule it names.
struct RangeCase {
    // A label for the failure trace, since all cases run in one loop and share the same assertion
    // lines.
    const char* what;
    // Changes bytes of the image in place. It works on file offsets and not on the records in
    // memory, so the value passes through the reader on its way into the state.
    Edit edit;
    // Either ScenOutOfRange or ScenReadOk. The save test skips the cases that expect ScenReadOk,
    // because there is nothing to mend in them.
    int16_t expected;
};

// One case per field and range of the records, as edits of the sample
// scenario's file image: the value just outside, and the value at the edge
// (where there is one).
std::vector<RangeCase> RangeCases() {
    using Case = RangeCase;
    // Builds an edit that stores a 16-bit value, low byte first. The offset and value are captured
    // by copy, so the edit stays usable after this function has returned. Negative values work
    // too: -1 is stored as the bytes FF FF.
    const auto set16 = [](int offset, int value) -> Edit { return [=](QByteArray& b) { SetInt16(b, offset, value); }; };
    // Changes a single byte, for the flag fields. Storing one of these with set16 would also
    // overwrite the byte behind it and could break a second field in the same case.
    const auto set8 = [](int offset, int value) -> Edit { return [=](QByteArray& b) { b[offset] = char(value); }; };
    // Joins two edits for rules that span two fields. A third link from area 4 to area 10 is
    // refused on its own, but accepted once area 10 lists area 4 as well, so the legal case has to
    // write both ends.
    const auto both = [](Edit first, Edit second) -> Edit {
        return [=](QByteArray& b) {
            first(b);
            second(b);
        };
    };
    // Turns a record number and a field offset into a file offset. Array elements are reached by
    // adding two bytes per entry to the field offset: Links + 4 is the third link, which is 0 in
    // the sample, and Links + 18 is the tenth, which lies beyond the end of the list.
    const auto area = [](int a, std::size_t field) { return AreaField(a, field); };
    // The same for empires. Empires 1 and 2 are in play in the sample, so an edit of empire 5
    // shows that records beyond NumPlayers are not checked.
    const auto empire = [](int e, std::size_t field) { return EmpireField(e, field); };
    // The same for minor powers. Slot 1 is in use and slot 3 is free, which is why a senseless
    // seat in slot 3 is accepted while giving that slot a type is refused: NumMinors is still 1.
    const auto minor = [](int m, std::size_t field) { return MinorField(m, field); };
    // Short names that keep the table readable. Many limits depend on the sample's own values, so
    // a change to FillSampleState can turn a case around. CurSS = 3 is refused in area 2 because
    // its NormSS is 0 and the limit is 0 + 2, whereas area 4, with NormSS 2, would have a limit of
    // 4.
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
        {"a second sea zone without a first", set16(area(14, offsetof(AreaRecord, SeaZone) + 2), 3), bad},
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
        {"round 101", set16(TrailerField(5), 101), bad},
        {"round 100, the last", set16(TrailerField(5), 100), ok},
        {"round -1", set16(TrailerField(5), -1), bad},
    };
    // The array is local, so the cases are copied out. The edits hold copies of their offsets and
    // values and refer to nothing in this function.
    return std::vector<RangeCase>(std::begin(cases), std::end(cases));
}

// The value outside a range is refused with code 11, the one at its edge is read.
TEST_F(ScenFileTest, EveryRangeOfTheRecordsIsChecked) {
    // The cases are independent of each other, as each starts from the unedited image and ReadInto
    // allocates the game state anew.
    for (const RangeCase& c : RangeCases()) {
        SCOPED_TRACE(c.what);
        // A copy, so that edits do not pile up from case to case. Writing to it leaves the
        // fixture's image as it was.
        QByteArray bytes = scenario;
        c.edit(bytes);
        // The same file name is used each time, because opening it for writing cuts the old
        // contents. The fault text is asked for when the codes differ and then shows which value
        // the reader objected to.
        EXPECT_EQ(ReadInto(Write("range.SCN", bytes)), c.expected) << ScenRangeFault();
        // ReadInto fills FillColor and BoxInfo with non-zero values beforehand, so this fails if
        // the reader leaves them alone on a refusal as well as on success.
        EXPECT_TRUE(RunTimeFieldsCleared());
    }
    using Edit = std::function<void(QByteArray&)>;
    // The helpers of RangeCases are local to that function, so those needed for the message table
    // are defined again here.
    const auto set16 = [](int offset, int value) -> Edit { return [=](QByteArray& b) { SetInt16(b, offset, value); }; };
    const auto area = [](int a, std::size_t field) { return AreaField(a, field); };
    const auto empire = [](int e, std::size_t field) { return EmpireField(e, field); };
    // What a scenario maker is told: the first value out of range.
    const std::pair<Edit, std::string> faults[] = {
        {set16(area(4, offsetof(AreaRecord, Links)), 86), "area 4: Links = 86 is outside 1..85"},
        {set16(area(4, offsetof(AreaRecord, Links) + 4), 10), "area 4: Links = 10, but area 10 does not link back"},
        {set16(empire(1, offsetof(EmpireRecord, Gold)), -5), "empire 1: Gold = -5 is outside 0..32767"},
        {set16(empire(1, offsetof(EmpireRecord, Statures)), 4), "empire 1: Statures = 4 is not 0, 1, 2, 3, 5 or 9"},
        {set16(area(14, offsetof(AreaRecord, SeaZone) + 2), 3), "area 14: SeaZone[1] set while SeaZone[0] is 0"},
        {set16(empire(2, offsetof(EmpireRecord, TotalVP)), 24832), "empire 2: TotalVP = 24832 is not 0 in a scenario"},
    };
    // The code is the same for all these faults, so the text is what tells a scenario maker where
    // to look. It names the record, its number, the field, the value and the rule that was broken.
    for (const auto& [edit, text] : faults) {
        QByteArray bytes = scenario;
        edit(bytes);
        // Stops the test on another code, since the text compared next would then belong to a
        // different outcome.
        ASSERT_EQ(ReadInto(Write("fault.SCN", bytes)), ScenOutOfRange);
        EXPECT_EQ(ScenRangeFault(), text);
    }
    // Comes after a row of refusals on purpose: a successful read has to leave the text empty and
    // not keep the message of the last bad file.
    ASSERT_EQ(ReadInto(Write("good.SCN", scenario)), ScenReadOk);
    EXPECT_EQ(ScenRangeFault(), "");
}

// A scenario holds no points yet; a saved game's TotalVP is the sum of the
// rounds its history holds, as the game adds them (16 bits, wrapping). A
// version-1 file holds no history, so its saved total cannot be checked.
TEST_F(ScenFileTest, TotalVPIsZeroInAScenarioAndTheHistorysSumInASavedGame) {
    // Byte offsets inside an empire record. They are turned into file offsets below, so that
    // totals and rounds can be edited in either image.
    const int total = offsetof(EmpireRecord, TotalVP), history = offsetof(EmpireRecord, VPHistory);
    // File offset of one round's entry at two bytes a round, so round 3 lies 6 bytes into the
    // history. Entry 0 is the starting value and does not count towards the sum.
    const auto vpHistory = [&](int e, int round) { return EmpireField(e, history + 2 * round); };
    // Edits are given as amounts to add because the sample's history is not zero. Round 3 of
    // empire 2 holds 6, and adding 50 makes it 56, which moves the sum from 0 to 50. The total
    // then needs the same 50 to stay legal.
    struct Case {
        const char* what;
        uint8_t kind;
        std::vector<std::pair<int, int>> adds;  // to the int16 at an offset, wrapping
        int16_t expected;
    };
    constexpr int bad = ScenOutOfRange, ok = ScenReadOk;
    constexpr uint8_t scen = ScenKindScenario, saved = ScenKindSavedGame;
    // The offset of empire 2's total, which most of the refused cases change. Adding 24832 to its
    // zero sets just the high byte, as 24832 is 97 * 256, which is how one damaged byte looks.
    const int e2 = EmpireField(2, total);
    // The sample's rounds 1..21 add up to 0 for both empires.
    const Case cases[] = {
        {"a scenario without points", scen, {}, ok},
        {"one damaged byte of a scenario's total", scen, {{e2, 24832}}, bad},
        {"a scenario's total of -1", scen, {{EmpireField(1, total), -1}}, bad},
        {"a scenario's history is not looked into", scen, {{vpHistory(1, 5), 77}}, ok},
        {"a saved game whose total is its history's sum", saved, {{vpHistory(2, 3), 50}, {e2, 50}}, ok},
        {"a saved total one above the sum", saved, {{e2, 1}}, bad},
        {"a round of the history changed", saved, {{vpHistory(1, 21), 7}}, bad},
        {"the starting value is no round", saved, {{vpHistory(1, 0), 400}}, ok},
        {"rounds after the last are not counted", saved, {{vpHistory(1, 22), 400}}, ok},
        {"a total wrapped past 32767", saved, {{vpHistory(2, 1), 30000}, {vpHistory(2, 2), 30000}, {e2, 60000}}, ok},
        {"the total of a wrapped sum not wrapped",
         saved,
         {{vpHistory(2, 1), 30000}, {vpHistory(2, 2), 30000}, {e2, 32767}},
         bad},
        {"an empire beyond NumPlayers is not looked into", saved, {{EmpireField(5, total), 9}}, ok},
    };
    // The wrapping cases trace as follows: rounds 1 and 2 of empire 2 grow from 2 and 4 to 30002
    // and 30004, so the sum goes from 0 to 60000, which is -5536 in 16 bits. Adding 60000 to the
    // total gives the same -5536 and is accepted, while a total of 32767 is refused.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The two images differ in their kind byte. The same zero totals are legal in both, which
        // lets one set of sample data serve both rules.
        QByteArray bytes = c.kind == scen ? scenario : savedGame;
        for (const auto& [offset, add] : c.adds) {
            // Joins the two bytes, low one first. The casts to uint8_t keep a byte above 127 from
            // being sign-extended and spoiling the other half. Round 21 of empire 1 is stored as
            // 2E FF, which gives FF2E and so -210.
            const int16_t was = int16_t(uint8_t(bytes[offset]) | uint8_t(bytes[offset + 1]) << 8);
            // The sum is formed as an int and SetInt16 keeps its low 16 bits, which is where the
            // wrapping happens.
            SetInt16(bytes, offset, was + add);
        }
        // Has to match the kind of the file. Otherwise the reader would stop at the kind check
        // with ScenWrongKind and never come to the totals.
        ResumedGame = c.kind == saved;
        EXPECT_EQ(ReadInto(Write("points", bytes)), c.expected) << ScenRangeFault();
    }
    // The message for a saved game differs from that for a scenario: it names the rounds that were
    // added, 1 to Round, and the sum they gave.
    ResumedGame = 1;
    SetInt16(savedGame, e2, 1);
    ASSERT_EQ(ReadInto(Write("fault.TL", savedGame)), ScenOutOfRange);
    EXPECT_EQ(ScenRangeFault(), "empire 2: TotalVP = 1 is not the sum of VPHistory[1..21] = 0");

    // Version 1: a saved game's total stands as it is, a scenario's must be 0.
    FillSampleState();
    // ReadInto has replaced the game state, so the sample is filled in again before the total is
    // set. The image is built as an argument, before ReadInto allocates the next state, and so
    // still carries the 1234.
    Empires[1].TotalVP = 1234;
    ResumedGame = 1;
    EXPECT_EQ(ReadInto(Write("old.TL", ImageOfState(1, ScenKindSavedGame))), ScenReadOk) << ScenRangeFault();
    FillSampleState();
    Empires[1].TotalVP = 1234;
    ResumedGame = 0;
    // The rule for a scenario compares the total with 0 and needs no history, so it holds for
    // version 1 as well.
    EXPECT_EQ(ReadInto(Write("old.SCN", ImageOfState(1, ScenKindScenario))), ScenOutOfRange);
}

// A save never writes what the reader refuses. Every value out of range of
// the table above, put into the game state by a fault of the rules, is set
// to its nearest legal value before the file is written: the save succeeds,
// the mend is logged to standard error and reported once through the hook,
// and the file reads back.
TEST_F(ScenFileTest, ASaveMendsEveryValueTheReaderWouldRefuse) {
    // One entry for each call of the hook, holding the lines of that call. This lets the test tell
    // one report with several lines from several reports.
    std::vector<std::vector<std::string>> reports;
    SetSaveMendHook([&](const std::vector<std::string>& mended) { reports.push_back(mended); });
    for (const RangeCase& c : RangeCases()) {
        if (c.expected != ScenOutOfRange) continue;
        SCOPED_TRACE(c.what);
        QByteArray bytes = scenario;
        c.edit(bytes);
        // The blocks are all read before the ranges are checked: the state
        // now holds the value out of range.
        ASSERT_EQ(ReadInto(Write("bad.SCN", bytes)), ScenOutOfRange);
        // Forgets the report of the case before, so that the count below belongs to this save
        // alone.
        reports.clear();
        // Makes SaveGame write a scenario, the kind that the read at the end of the loop accepts
        // while ResumedGame is 0.
        ScenEdFlag = 1;
        // With a name already set, SaveGame writes straight to it and does not ask through the
        // save dialog.
        SavedFN = Path("mended.SCN");
        StderrCapture log(Path("stderr.txt"));
        ASSERT_EQ(SaveGame(), SaveOk);
        const std::string logged = log.Take();
        // One call is expected however many values were mended. A bad link, for example, can cost
        // the neighbouring area its link too, and both lines come in the same report.
        ASSERT_EQ(reports.size(), 1u);
        ASSERT_FALSE(reports[0].empty());
        // Each reported line must also stand in the log as a whole line. The prefix and the line
        // break are part of the search, so a cut or extended message does not pass.
        for (const std::string& line : reports[0])
            EXPECT_NE(logged.find("talveron: internal error: " + line + "\n"), std::string::npos) << line;
        // Checks the state in memory, which the mend must have changed along with the file. This
        // has to come before the next ReadInto, which replaces that state.
        std::string fault;
        EXPECT_TRUE(ScenValuesInRange(fault)) << fault;
        EXPECT_EQ(ReadInto(SavedFN), ScenReadOk) << ScenRangeFault();
    }
    // A state in range is saved as it stands, without a word.
    ASSERT_EQ(ReadInto(Write("good.SCN", scenario)), ScenReadOk);
    // The opposite case: with nothing to mend the hook must stay silent and the file must equal
    // the image byte for byte, so that a save does not alter legal values.
    reports.clear();
    SavedFN = Path("good-again.SCN");
    EXPECT_EQ(SaveGame(), SaveOk);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(Contents(SavedFN), scenario);
    // The hook refers to the local list of reports, so it is removed while that list still exists.
    SetSaveMendHook(nullptr);
}

// The nearest legal value, in the game and in the file, and what is said of it.
TEST_F(ScenFileTest, AMendTakesTheNearestLegalValue) {
    const auto set16 = [](int offset, int value) -> Edit { return [=](QByteArray& b) { SetInt16(b, offset, value); }; };
    const auto area = [](int a, std::size_t field) { return AreaField(a, field); };
    const auto empire = [](int e, std::size_t field) { return EmpireField(e, field); };
    // An edit, a way to read the field it hits, the value after mending and the full report. The
    // field is read through a function because it is looked at twice, once after the save and once
    // after the file was read into a newly allocated state.
    struct Case {
        Edit edit;
        std::function<int()> value;
        int expected;
        std::vector<std::string> said;
    };
    // Nearest is meant by distance: CourtCost 7 is 5 away from 2 and 3 away from 10, so it becomes
    // 10. Stature 4 lies midway between 3 and 5 and goes to the lower one. In the link case area 4
    // starts with links 5 and 3. Taking out the 86 that replaced the 5 moves the 3 to the front,
    // so the combined value is 3 * 100 + 0.
    const Case cases[] = {
        {set16(area(2, offsetof(AreaRecord, CurSS)), 3),
         [] { return int(Areas[2].CurSS); },
         2,
         {"area 2: CurSS = 3 is above NormSS + 2 = 2; set to 2"}},
        {set16(empire(1, offsetof(EmpireRecord, Gold)), -3),
         [] { return int(Empires[1].Gold); },
         0,
         {"empire 1: Gold = -3 is outside 0..32767; set to 0"}},
        {set16(empire(1, offsetof(EmpireRecord, Statures) + 2), 4),
         [] { return int(Empires[1].Statures[1]); },
         3,
         {"empire 1: Statures = 4 is not 0, 1, 2, 3, 5 or 9; set to 3"}},
        {set16(empire(1, offsetof(EmpireRecord, Statures)), 10),
         [] { return int(Empires[1].Statures[0]); },
         9,
         {"empire 1: Statures = 10 is not 0, 1, 2, 3, 5 or 9; set to 9"}},
        {set16(area(4, offsetof(AreaRecord, CourtCost)), 7),
         [] { return int(Areas[4].CourtCost); },
         10,
         {"area 4: CourtCost = 7 is not 0, 1, 2 or 10; set to 10"}},
        {set16(area(4, offsetof(AreaRecord, Claims)), 1 << 2),
         [] { return int(Areas[4].Claims); },
         0,
         {"area 4: Claims = 4 holds a claim without its tie; set to 0"}},
        {set16(TrailerField(5), 101),
         [] { return int(Round); },
         100,
         {"game: Round = 101 is outside 0..100; set to 100"}},
        {set16(TrailerField(1), 2),
         [] { return int(NumMinors); },
         1,
         {"game: NumMinors = 2, but 1 minor-power slots are in use; set to 1"}},
        // A bad link is taken out; its neighbour then lists an area that no
        // longer links back, and loses that link too.
        {set16(area(4, offsetof(AreaRecord, Links)), 86),
         [] { return Areas[4].Links[0] * 100 + Areas[4].Links[1]; },
         3 * 100 + 0,
         {"area 4: Links = 86 is outside 1..85; taken out of the list",
          "area 5: Links = 4, but area 4 does not link back; taken out of the list"}},
    };
    for (const Case& c : cases) {
        // The cases have no label of their own, so the first reported line serves as one. Each
        // case therefore needs at least one line.
        SCOPED_TRACE(c.said[0]);
        QByteArray bytes = scenario;
        c.edit(bytes);
        ASSERT_EQ(ReadInto(Write("bad.SCN", bytes)), ScenOutOfRange);
        std::vector<std::string> said;
        // Set again in each round, because the list it refers to is local to the loop body.
        SetSaveMendHook([&](const std::vector<std::string>& mended) { said = mended; });
        ScenEdFlag = 1;
        SavedFN = Path("mended.SCN");
        {
            // The block limits the capture to the save, so that the expected log lines stay out of
            // the test output while later failures are still printed.
            StderrCapture quiet(Path("stderr.txt"));
            ASSERT_EQ(SaveGame(), SaveOk);
        }
        // Compares the whole list, so an extra line, a lacking line or a changed order fails as
        // well.
        EXPECT_EQ(said, c.said);
        // Read before the file is loaded again. After the next ReadInto the same function shows
        // what the file held.
        EXPECT_EQ(c.value(), c.expected) << "in the game";
        ASSERT_EQ(ReadInto(SavedFN), ScenReadOk);
        EXPECT_EQ(c.value(), c.expected) << "in the file";
    }
    SetSaveMendHook(nullptr);
}

}  // namespace
