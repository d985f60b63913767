/** @file datafolder_test.cpp The working folder with its map, and the player's game folder kept from the installed data. */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/datafolder.h"
#include "ui/platform/filedialogs.h"

namespace {

QByteArray ReadFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// An installed data folder, an empty working folder and a user data
// location of their own (XDG_DATA_HOME), all put back afterwards.
struct DataFolderFixture : ::testing::Test {
    QTemporaryDir installed, working, userData;
    QString oldDir;
    QByteArray oldXdg;
    bool hadXdg = false;

    void SetUp() override {
        oldDir = QDir::currentPath();
        hadXdg = qEnvironmentVariableIsSet("XDG_DATA_HOME");
        oldXdg = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", userData.path().toLocal8Bit());
        WriteFile(installed.filePath("talveron.amf"), "installed map");
        WriteFile(installed.filePath("1100.SCN"), "installed 1100");
        WriteFile(installed.filePath("1450.SCN"), "installed 1450");
        // Installed files are read-only for the player.
        for (const char* name : {"talveron.amf", "1100.SCN", "1450.SCN"})
            QFile::setPermissions(installed.filePath(name), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        QDir::setCurrent(working.path());
    }
    void TearDown() override {
        QDir::setCurrent(oldDir);
        if (hadXdg) qputenv("XDG_DATA_HOME", oldXdg);
        else qunsetenv("XDG_DATA_HOME");
    }
    QString Player(const QString& name = QString()) const {
        return userData.filePath("talveron") + (name.isEmpty() ? QString() : '/' + name);
    }
};

TEST_F(DataFolderFixture, AWorkingFolderWithTheMapIsKept) {
    WriteFile(working.filePath("talveron.amf"), "local map");
    const TDataFolderResult result = UseGameDataFolder({installed.path()});
    EXPECT_TRUE(result.Ok);
    EXPECT_EQ(QDir(result.Folder), QDir(working.path()));
    EXPECT_EQ(QDir(QDir::currentPath()), QDir(working.path()));
    EXPECT_FALSE(QFileInfo::exists(Player()));  // nothing made in the player's folder
}

TEST_F(DataFolderFixture, AFreshGameFolderGetsTheMapAndEveryScenario) {
    EXPECT_EQ(PlayerDataFolder(), Player());
    const TDataFolderResult result = UseGameDataFolder({working.filePath("absent"), installed.path()});
    ASSERT_TRUE(result.Ok) << result.Message.toStdString();
    EXPECT_EQ(QDir(result.Folder), QDir(Player()));
    EXPECT_EQ(QDir(QDir::currentPath()), QDir(Player()));  // scenarios and saves are found and written there
    EXPECT_EQ(ReadFile(Player("talveron.amf")), "installed map");
    EXPECT_EQ(ReadFile(Player("1100.SCN")), "installed 1100");
    EXPECT_EQ(ReadFile(Player("1450.SCN")), "installed 1450");
    EXPECT_TRUE(QFileInfo(Player("1100.SCN")).isWritable());  // the player's copy is theirs
    // New Game, Resume Game and the save at the end of a round open there.
    EXPECT_EQ(QDir(MakeFileDialogData(FileDialogKind::Open, 0, "", "SCN").Folder), QDir(Player()));
}

// A later start: the map follows the installed one, the player's own
// scenario and saved game stay as they are, a scenario deleted comes back.
TEST_F(DataFolderFixture, ALaterStartKeepsThePlayersFilesAndFollowsTheMap) {
    ASSERT_TRUE(QDir().mkpath(Player()));
    WriteFile(Player("talveron.amf"), "old map");
    WriteFile(Player("1100.SCN"), "player's 1100");
    WriteFile(Player("GAME.TL"), "saved game");
    const TDataFolderResult result = UseGameDataFolder({installed.path()});
    ASSERT_TRUE(result.Ok) << result.Message.toStdString();
    EXPECT_EQ(ReadFile(Player("talveron.amf")), "installed map");
    EXPECT_EQ(ReadFile(Player("1100.SCN")), "player's 1100");
    EXPECT_EQ(ReadFile(Player("1450.SCN")), "installed 1450");
    EXPECT_EQ(ReadFile(Player("GAME.TL")), "saved game");
}

TEST_F(DataFolderFixture, NoInstalledDataNamesTheFoldersLookedIn) {
    const QStringList folders{working.filePath("share/talveron"), "/nowhere/share/talveron"};
    const TDataFolderResult result = UseGameDataFolder(folders);
    EXPECT_FALSE(result.Ok);
    EXPECT_TRUE(result.Message.contains("talveron.amf"));
    for (const QString& folder : QStringList{working.path()} + folders)
        EXPECT_TRUE(result.Message.contains(QDir::toNativeSeparators(folder))) << folder.toStdString();
    EXPECT_EQ(QDir(QDir::currentPath()), QDir(working.path()));
    EXPECT_FALSE(QFileInfo::exists(Player()));
}

TEST_F(DataFolderFixture, AGameFolderThatCannotBeMadeIsReported) {
    WriteFile(userData.filePath("talveron"), "a file where the folder should be");
    const TDataFolderResult result = UseGameDataFolder({installed.path()});
    EXPECT_FALSE(result.Ok);
    EXPECT_TRUE(result.Message.contains(QDir::toNativeSeparators(Player()))) << result.Message.toStdString();
    EXPECT_EQ(QDir(QDir::currentPath()), QDir(working.path()));
}

TEST(InstalledDataFolders, BesideTheProgramFirst) {
    const QStringList folders = InstalledDataFolders();
    ASSERT_FALSE(folders.isEmpty());
    EXPECT_EQ(folders.first(), QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/talveron"));
    EXPECT_TRUE(folders.last().endsWith("/share/talveron"));
}

}  // namespace
