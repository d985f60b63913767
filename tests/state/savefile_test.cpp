/** @file savefile_test.cpp Saving: a failed, limited or killed save keeps a whole file and one part file at most. */
#include "state/savefile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <csignal>
#include <functional>
#include <random>

#include "state/areadef.h"
#include "state/savegame.h"
#include "state/savegame_fixture.h"

namespace {

using namespace scenfile;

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

// Runs `save` as an ordinary user, whom file permissions stop as they do not
// stop root: in a child that drops to "nobody" when the tests run as root.
int AsOrdinaryUser(const std::function<int()>& save) {
    if (geteuid() != 0) return save();
    const pid_t child = fork();
    if (child == 0) {
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(100);
        _exit(save());
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -100;
    return WEXITSTATUS(status);
}

TEST_F(ScenFileTest, AReadOnlyFolderKeepsTheOldFile) {
    std::string path = Write("game.TL", "old");
    const auto readable =
        QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther | QFileDevice::ExeOther;
    QFile::setPermissions(dir.path(), readable);
    SavedFN = path;
    EXPECT_EQ(AsOrdinaryUser([] { return SaveGame() * 2 + SavedFN.empty(); }), SaveCannotCreate * 2 + 1);
    QFile::setPermissions(dir.path(), readable | QFileDevice::WriteOwner);
    EXPECT_EQ(Contents(path), "old");
}

// Whatever holds the part name is taken away before the save makes its own
// part file: a save never writes through a link into another file.
TEST_F(ScenFileTest, APartNameHoldingAnythingIsRemovedNotWrittenThrough) {
    ScenEdFlag = 0;
    const QByteArray image = ImageOfState(2, ScenKindSavedGame);
    const QString part = QString::fromStdString(TSaveFile::PartName(Path("game.TL")));
    const QString other = dir.filePath("other.txt");
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"a part file a killed save left", [&] { Write("game.TL.part", "half a save"); }},
        {"a link to another file", [&] { QFile::link(other, part); }},
        {"a link to a file not there", [&] { QFile::link(dir.filePath("nowhere"), part); }},
        {"a second name of another file", [&] { ASSERT_EQ(::link(qPrintable(other), qPrintable(part)), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write("other.txt", "someone else's file");
        SavedFN = Write("game.TL", "the previous good save");
        c.make();
        EXPECT_EQ(SaveGame(), SaveOk);
        EXPECT_EQ(Contents(SavedFN), image);
        EXPECT_EQ(Contents(other.toStdString()), "someone else's file");
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System), (QStringList{"game.TL", "other.txt"}));
    }
    // A folder of that name cannot be taken away: the save is refused whole.
    ASSERT_TRUE(QDir(dir.path()).mkpath("game.TL.part/inside"));
    SavedFN = Write("game.TL", "the previous good save");
    EXPECT_EQ(SaveGame(), SaveCannotCreate);
    EXPECT_EQ(Contents(Path("game.TL")), "the previous good save");
    EXPECT_TRUE(QFileInfo(part + "/inside").isDir());
}

// A save that may not replace its file gives 1 and forgets the name, so the
// next round asks for another, and leaves the file as it was.
TEST_F(ScenFileTest, ATargetThatCannotBeWrittenIsKeptAndItsNameForgotten) {
    ScenEdFlag = 0;
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                          QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
    const std::string readOnly = Write("kept.TL", "a save made read-only");
    QFile::setPermissions(dir.filePath("kept.TL"), QFileDevice::ReadOwner | QFileDevice::ReadOther);
    ASSERT_TRUE(QDir(dir.path()).mkpath("empty folder.TL"));
    ASSERT_TRUE(QDir(dir.path()).mkpath("full folder.TL/inside"));
    struct Case {
        std::string target;
        QByteArray before;
    };
    const Case cases[] = {
        {readOnly, "a save made read-only"}, {Path("empty folder.TL"), ""}, {Path("full folder.TL"), ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        for (int round = 1; round <= 2; ++round) {  // the same every round
            SavedFN = c.target;
            // The exit code carries whether the name was forgotten.
            EXPECT_EQ(AsOrdinaryUser([] { return SaveGame() * 2 + SavedFN.empty(); }), SaveCannotCreate * 2 + 1);
        }
        EXPECT_EQ(QFileInfo(QString::fromStdString(c.target)).isDir(), c.before.isEmpty());
        if (!c.before.isEmpty()) {
            EXPECT_EQ(Contents(c.target), c.before);
        }
        EXPECT_FALSE(QFile::exists(QString::fromStdString(TSaveFile::PartName(c.target))));
    }
}

// A whole file that cannot take the old one's place says so, not that a
// block failed, and leaves no part file.
TEST_F(ScenFileTest, AFileThatCannotReplaceTheOldOneSaysSo) {
    const std::string target = Path("game.TL");
    TSaveFile file(target);
    ASSERT_TRUE(file.Open());
    ASSERT_TRUE(file.Write("whole", 5));
    ASSERT_TRUE(QDir(dir.path()).mkpath("game.TL/inside"));  // made meanwhile, where the file goes
    EXPECT_FALSE(file.Commit());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(TSaveFile::PartName(target))));
    EXPECT_STREQ(SaveResultText(SaveReplaceFailed), "the written file could not replace the old one");
    EXPECT_STREQ(SaveResultText(SaveTrailerFailed), "writing the trailer failed");
}

}  // namespace
