/** @file savegame_test.cpp Scenario and saved-game files: result codes, versions, round trips, file dialogs. */
#include "state/savegame.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <cstddef>
#include <cstring>
#include <functional>

#include "state/areadef.h"
#include "state/areamask.h"
#include "state/sanity.h"
#include "state/savegame_fixture.h"
#include "support/input.h"
#include "support/person.h"
#include "ui/platform/filedialogs.h"

namespace {

using namespace scenfile;

// Damages the scenario image at chosen places and compares the code of the read. Where an image
// breaks several rules, the earliest check decides: header length, magic, version, kind, and then
// the blocks in file order. A scenario with version 3 that is offered to resume breaks both the
// version and the kind rule and gives ScenBadVersion.
TEST_F(ScenFileTest, ResultCodesComeInTheOrderOfTheChecks) {
    // The resumed flag is part of a case because the kind check depends on it: the same four
    // header bytes give ScenWrongKind with the flag set and ScenShortAreas without it.
    struct Case {
        const char* what;
        std::function<QByteArray(QByteArray)> edit;  // applied to the scenario image
        uint8_t resumed;
        int16_t expected;
    };
    // Keeps the first bytes of the image. A cut one byte before the end of a block tests the exact
    // limit; the trailer, for instance, is seven 16-bit values or 14 bytes, and the case keeps 13.
    const auto cut = [](int size) { return [size](QByteArray b) { return b.left(size); }; };
    // Replaces one byte. The image is taken by value, so the fixture's own copy does not change.
    const auto setByte = [](int offset, char value) {
        return [offset, value](QByteArray b) {
            b[offset] = value;
            return b;
        };
    };
    // The kind byte is tried with several values: 3 still passes as a scenario, while 0 and 2
    // count as a saved game.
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
        // An empty edit stands for the unchanged image. It has to be tested first, because calling
        // an empty std::function throws.
        std::string path = Write("case.SCN", c.edit ? c.edit(scenario) : scenario);
        ResumedGame = c.resumed;
        EXPECT_EQ(ReadInto(path), c.expected);
        EXPECT_TRUE(RunTimeFieldsCleared());  // even after a failed read
    }
    // A file that was never written gives a code of its own, distinct from that of an empty file,
    // which can be opened but has a short header.
    ResumedGame = 0;
    EXPECT_EQ(ReadInto(Path("missing.SCN")), ScenCannotOpen);
}

// The reader goes by ResumedGame when it decides which kind to accept. Setting ScenEdFlag does not
// widen the choice: the editor opens a scenario and refuses a saved game.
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

// The cut leaves the areas and empires complete and ends 5 bytes into the minor powers. ReadInto
// allocates a new state first, so the values found afterwards come from the file and not from the
// sample filled in by SetUp. Code that handles a failed read must expect such a partly loaded
// state.
TEST_F(ScenFileTest, BlocksBeforeAFailureStayInMemory) {
    std::string path = Write("cut.SCN", scenario.left(MinorsAt + 5));
    ASSERT_EQ(ReadInto(path), ScenShortMinors);
    EXPECT_EQ(FieldText(Areas[7].Name), "Area 7");
    EXPECT_EQ(int(Empires[2].Gold), 300);
    EXPECT_EQ(int(MinorPower[1].HomeArea), 0);  // the short block was not taken
}

// A name may use its whole field, 16 or 32 bytes, and then has no terminating zero. Readers of the
// field have to stop at its width, or the text would run on into the links or whatever follows.
TEST_F(ScenFileTest, NamesThatFillTheirFieldAreKeptWholeAndNeverReadPast) {
    QByteArray bytes = scenario;
    // As many bytes go in as come out, so the offsets of all later fields stay valid.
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

// Reads an image and saves it to another file, which must match exactly. The sample includes bytes
// without meaning, such as MaskBitmap and the high byte of MainColor, so this also shows that the
// writer does not tidy them away.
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
        // The two flags steer different halves of the trip: ResumedGame sets the kind the reader
        // accepts, and ScenEdFlag the kind the writer puts into the header.
        ResumedGame = c.resumed;
        ScenEdFlag = c.editor;
        ASSERT_EQ(ReadInto(Write("in.bin", c.image)), ScenReadOk);
        SavedFN = Path("out.bin");
        ASSERT_EQ(SaveGame(), SaveOk);
        EXPECT_EQ(Contents(SavedFN), c.image);
    }
}

// A version-1 empire record is shorter and lacks the history, so the reader has to supply it. The
// old image is taken first. Then the history in memory is set to ones in all records, including
// record 0, to build the version-2 image that the save must produce.
TEST_F(ScenFileTest, Version1ReadsWithVPHistoryOfOnesAndIsWrittenAsVersion2) {
    QByteArray version1 = ImageOfState(1, ScenKindScenario);
    ASSERT_EQ(version1.size(), ScenFileV1Bytes);
    for (int e = 0; e <= MaxEmpires; ++e)
        for (int r = 0; r < VPHistorySlots; ++r) Empires[e].VPHistory[r] = 1;
    QByteArray expected = ImageOfState(2, ScenKindScenario);

    // Allocates a new state, so the ones checked next were put there by the reader and are not
    // left over from the loop above.
    ASSERT_EQ(ReadInto(Write("old.SCN", version1)), ScenReadOk);
    for (int e = 0; e <= MaxEmpires; ++e)
        for (int r = 0; r < VPHistorySlots; ++r) ASSERT_EQ(int(Empires[e].VPHistory[r]), 1) << e << "," << r;
    // Fields from the empire block and from the trailer show that the reader advanced by the short
    // record size. With the longer size, the blocks behind the first record would be read from the
    // wrong place.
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
    // Eight whole records, numbers 0 to 7, and 100 bytes of the ninth. The empires are taken
    // record by record here, unlike a short minor-power block, from which nothing is taken.
    EXPECT_EQ(ReadInto(Write("cut.SCN", version1.left(EmpiresAt + 8 * ScenEmpireV1RecordBytes + 100))),
              ScenShortEmpires);
    EXPECT_EQ(int(Empires[7].VPHistory[50]), 1);  // the records before the cut were taken
}

// A cancelled dialog must leave SavedFN empty, because an empty name is what makes the next save
// ask again. The hook stands in for the user: nullopt means Cancel and a path means a chosen file.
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
    // The state in memory is still the sample from SetUp and ScenEdFlag is 0, so the file must
    // equal the saved-game image.
    EXPECT_EQ(Contents(SavedFN), savedGame);
}

// Runs the open and save dialogs for both kinds of file and records what each would show. All of
// them go through the same hook, so the captured data is what tells them apart.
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
    // GetSaveFileName takes no argument and leaves its result in SavedFN. This wrapper gives it
    // the same form as the two open functions, so that one loop can call all of them.
    const auto runSave = [](std::string& path) {
        bool ok = GetSaveFileName();
        path = SavedFN;
        return ok;
    };
    const Case cases[] = {
        {"scenario to open", GetScenarioFN, 0, "Talveron scenario (*.SCN)|*.SCN|", "SCN", FileDialogKind::Open, open},
        {"saved game to open", GetResumedFileName, 0, "Talveron saved game (*.TL)|*.TL|", "TL", FileDialogKind::Open,
         open},
        {"saved game to save", runSave, 0, "Talveron saved game (*.TL)|*.TL|", "TL", FileDialogKind::Save, save},
        {"scenario to save", runSave, 1, "Talveron scenario (*.SCN)|*.SCN|", "SCN", FileDialogKind::Save, save},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScenEdFlag = c.editor;
        // The name is built from the case's label and so differs from case to case. A dialog that
        // remembered the file of another one would show the wrong name below.
        const QString chosen = dir.filePath(QString("%1.%2").arg(c.what).arg(c.extension));
        TFileDialogData shown;
        // Keeps a copy of the request and answers with the chosen path. The second run overwrites
        // the copy, so the folder and file name checked last are those of the second request.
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
    // Shown as written; the dialog matches the pattern in any case, and names the files it matches.
    const QString scenarios = "Talveron scenario (*.SCN)|*.SCN|";
    // The Windows-style filter is split at its bars for Qt, and the pattern stays in the visible
    // text. FilterTypeOf gives the description without the pattern, ignores case, and returns an
    // empty text for a name that does not match.
    EXPECT_EQ(QtNameFilters(scenarios), QStringList{"Talveron scenario (*.SCN)"});
    EXPECT_EQ(FilterTypeOf(scenarios, "1100.scn"), "Talveron scenario");
    EXPECT_EQ(FilterTypeOf(scenarios, "1100.SCN"), "Talveron scenario");
    EXPECT_EQ(FilterTypeOf(scenarios, "game.TL"), "");
}

// The title changes when a name is chosen in the editor, and it shows the path with the extension
// already added. Choosing a name for a game must not call the title hook, which is why the text is
// emptied between the two parts.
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
    // TearDown resets the file dialog hook but not this one, which refers to the local title.
    SetWindowTitleHook({});
}

// Drives the real dialog from a timer as a person does: types `name` in its
// file name field and presses Return, or gives up after a while so a broken
// dialog never hangs the run. The timers die with the object, so none of
// them reaches a later test.
class DialogAnswerer {
public:
    // Create this before running the dialog. The dialog call does not return until the dialog is
    // closed, and the timers fire from the event loop that runs meanwhile. One timer types the
    // answer, one watches for a refusal and one ends the wait.
    explicit DialogAnswerer(const QString& name) {
        answer_.setSingleShot(true);
        QObject::connect(&answer_, &QTimer::timeout, [name] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible()) {
                    // This is the object name of the input field in Qt's own file dialog. A native
                    // dialog of the platform has no such child widget.
                    auto* field = dialog->findChild<QLineEdit*>("fileNameEdit");
                    ASSERT_NE(field, nullptr);
                    TypeText(field, name);
                    Key(field, Qt::Key_Return);
                    // The field's completions may have taken the key.
                    if (dialog->isVisible()) Key(field, Qt::Key_Return);
                    return;
                }
        });
        // With a delay of 0 the answer is typed as soon as the event loop runs. The timer fires
        // once, so the name is not typed a second time.
        answer_.start(0);
        // A refusal comes as a message box: note it, close it with Return and
        // cancel the dialog with Escape.
        QObject::connect(&refusalWatch_, &QTimer::timeout, [this] {
            // Looks again every 20 ms, because a message box appears some time after the name was
            // entered, if at all.
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
                    // The text is copied before the box is closed, as the box may not outlive
                    // that.
                    refusal_ = box->text();
                    PressClosingKey(*box, Qt::Key_Return);
                    // After a refusal the file dialog is still open and waiting for another name.
                    // Escape ends it, so that the dialog call can return to the test.
                    for (QWidget* other : QApplication::topLevelWidgets())
                        if (auto* dialog = qobject_cast<QFileDialog*>(other); dialog && dialog->isVisible())
                            PressClosingKey(*dialog, Qt::Key_Escape);
                    // The list of widgets was made before the box and the dialog were closed, so
                    // the loop must not go on through it.
                    return;
                }
        });
        refusalWatch_.start(20);
        giveUp_.setSingleShot(true);
        QObject::connect(&giveUp_, &QTimer::timeout, [] { RejectAll(); });
        // Three seconds is the longest a dialog may stay open before it is rejected, and the test
        // then fails on its result.
        giveUp_.start(3000);
    }

    // Empty if no message box has appeared.
    const QString& Refusal() const { return refusal_; }

private:
    static void RejectAll() {
        // Looks for QDialog, the base of both the file dialog and the message box, so neither can
        // keep the run waiting.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible()) dialog->reject();
    }

    QTimer answer_;
    QTimer refusalWatch_;
    QTimer giveUp_;
    QString refusal_;
};

// No hook is set here, so RunFileDialog shows the real widget. The save part enters a name without
// an extension and expects SCN to be added; the open part enters a full path and expects it back
// unchanged.
TEST_F(ScenFileTest, TheRealDialogAddsTheExtensionAndRemembersTheFolder) {
    std::string scen = Write("start.SCN", scenario);
    TFileDialogData data = MakeFileDialogData(FileDialogKind::Save, HideReadOnlyBox | PathMustExist,
                                              "Scenario Files (*.SCN)|*.scn|", "SCN");
    data.Folder = dir.path();
    {
        // The block ends the answerer and its timers before the second dialog is opened with an
        // answerer of its own.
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
    // The folder comes from a macro set by the build, so the test does not depend on the directory
    // it is started from.
    const QDir data(QStringLiteral(TALVERON_SOURCE_DIR "/data"));
    const QStringList names = data.entryList({"*.SCN"}, QDir::Files);
    if (names.isEmpty()) GTEST_SKIP() << "no committed scenarios";
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    // This test has no fixture, so it sets the flags itself and puts ScenEdFlag and SavedFN back
    // at the end.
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
        // The masks are read when their file is present, so that the invariants are checked on the
        // state the editor works with.
        if (data.exists("talveron.amf")) {  // as the editor does after every scenario
            ASSERT_EQ(ReadAreaMasks(data.filePath("talveron.amf").toStdString()), MaskReadOk);
        }
        // Adds a separate failure for each fault and goes on, so one run lists all of them for a
        // scenario.
        for (const std::string& fault : CheckInvariants()) ADD_FAILURE() << fault;
        // Points the save at the temporary folder, so the scenario in the source tree is not
        // overwritten.
        SavedFN = out.filePath(name).toStdString();
        ASSERT_EQ(SaveGame(), SaveOk);
        QFile written(out.filePath(name));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        // Compared as a plain condition, because EXPECT_EQ would print both files in full on a
        // difference.
        EXPECT_TRUE(written.readAll() == original);
    }
    ScenEdFlag = 0;
    ResetSavedFN();
}

}  // namespace

namespace {

// Uses the real dialog to check that its flags are enforced: PathMustExist refuses a folder that
// was never created, and FileMustExist a file that is not there. The answerer notes the message
// and cancels, so the call must return false and leave no file name behind.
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
        // Looks for the phrase within the message, which may carry more text around it, such as
        // the path.
        EXPECT_TRUE(answerer.Refusal().contains(c.refusal)) << answerer.Refusal().toStdString();
        EXPECT_TRUE(data.FileName.isEmpty());
    }
}

}  // namespace
