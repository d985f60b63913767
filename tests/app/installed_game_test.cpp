/** @file installed_game_test.cpp The installed game started from a folder without data: New Game finds both scenarios
 * in the player's game folder, the round's save is written there, and the next start resumes it. */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/datafolder.h"
#include "app/gamewin.h"
#include "app/options.h"
#include "app/talveron.h"
#include "ops/opcmd.h"
#include "state/areadef.h"
#include "support/person.h"
#include "support/program.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/filedialogs.h"
#include "ui/platform/messages.h"

namespace {

// The installed data, an empty working folder and a user data location of
// their own; each start sets the game folder up as the program does.
struct InstalledGame : ::testing::Test {
    QTemporaryDir installed, working, userData;
    QString oldDir;
    QByteArray oldXdg;
    bool hadXdg = false;

    int startChoice = TStartupDlg::IdNewGame;
    int playersAnswer = IDOK;
    QStringList listed;   // what the open dialog's folder holds of its kind
    QString folderShown;  // the folder the file dialogs work in
    int yearAtPlayers = 0;

    void SetUp() override {
        for (const char* name : {"talveron.amf", "1450.SCN"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(TALVERON_SOURCE_DIR "/data/") + name, installed.filePath(name)));
        // The round played is tied to the 1100 the tests were written on.
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(TALVERON_SOURCE_DIR "/tests/fixtures/1100.SCN"), installed.filePath("1100.SCN")));
        oldDir = QDir::currentPath();
        hadXdg = qEnvironmentVariableIsSet("XDG_DATA_HOME");
        oldXdg = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", userData.path().toLocal8Bit());
        SetModalHook([this](QDialog& d) { Answer(d); });
        SetFileDialogHook([this](const TFileDialogData& d) { return Pick(d); });
    }
    void TearDown() override {
        if (MainWin) TakeDownProgram();
        SetModalHook(nullptr);
        SetFileDialogHook(nullptr);
        QDir::setCurrent(oldDir);
        if (hadXdg) qputenv("XDG_DATA_HOME", oldXdg);
        else qunsetenv("XDG_DATA_HOME");
    }
    QString Player(const QString& name) const { return userData.filePath("talveron/" + name); }

    // Every dialog is answered with clicks through its window.
    void Answer(QDialog& d) {
        if (auto* startup = qobject_cast<TStartupDlg*>(&d)) {
            ClickButton(startup->Choice(startChoice));
            PressAnswer(d, IDOK);
        } else if (auto* players = qobject_cast<TPlrOptDlg*>(&d)) {
            yearAtPlayers = Year;
            for (int e = 2; e <= NumPlayers; ++e)  // empire 1 by hand, the rest by the computer
                if (!Empires[e].IsComputer)
                    ClickButton(static_cast<QAbstractButton*>(players->Control(TPlrOptDlg::IdFirstButton - 1 + e)));
            PressAnswer(d, playersAnswer);
        } else {
            // Game Options and the audits as they come; "No" to "Continue game?" ends the game.
            PressAnswer(d, d.windowTitle() == "End of Round" ? IDNO : IDOK);
        }
    }

    std::optional<QString> Pick(const TFileDialogData& d) {
        folderShown = QDir::currentPath();
        const QDir folder = QDir::current();
        if (d.Kind == FileDialogKind::Save) return folder.filePath("round.TL");
        listed = folder.entryList({d.Filter.section('|', 1, 1)}, QDir::Files, QDir::Name);  // "*.scn" or "*.tl"
        return folder.filePath(d.DefaultExtension == "SCN" ? "1100.SCN" : "round.TL");
    }

    // Starts the program from the empty working folder and plays until it
    // ends, each person's turn ended by the message End Turn posts (this
    // test is about the files; End Turn is clicked in the menu tests).
    void StartAndPlay() {
        QDir::setCurrent(working.path());
        const TDataFolderResult data = UseGameDataFolder({installed.path()});
        ASSERT_TRUE(data.Ok) << data.Message.toStdString();
        BuildProgram(9);
        MainWin->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(MainWin));
        for (int i = 0; i < 3000 && !GameEnding; ++i) {
            QCoreApplication::processEvents();
            if (GameWin->Phase() == SeqPhase::InTurn && ActiveEmp && !Empires[ActiveEmp].IsComputer && CmdsAreValid) {
                if (OpCmd && OpCmd->CmdId == CmdMaintenance) DeleteOpCmd(OpCmd);
                PostGameMessage(GameWin, MsgEndOfTurn);
                QCoreApplication::processEvents();
            }
        }
        EXPECT_EQ(GameEnding, 1);
        TakeDownProgram();
    }
};

TEST_F(InstalledGame, NewGameSavesInTheGameFolderAndTheNextStartResumesIt) {
    ASSERT_NO_FATAL_FAILURE(StartAndPlay());
    EXPECT_EQ(QDir(folderShown), QDir(userData.filePath("talveron")));
    EXPECT_EQ(listed, (QStringList{"1100.SCN", "1450.SCN"}));
    EXPECT_TRUE(QFileInfo::exists(Player("round.TL")));  // the save at the end of round 1
    EXPECT_FALSE(QFileInfo::exists(QDir(working.path()).filePath("round.TL")));

    // A second start: Resume Game finds the save; Cancel in Players ends it there.
    startChoice = TStartupDlg::IdResumeGame;
    playersAnswer = IDCANCEL;
    listed.clear();
    ASSERT_NO_FATAL_FAILURE(StartAndPlay());
    EXPECT_EQ(listed, QStringList{"round.TL"});
    EXPECT_EQ(yearAtPlayers, 1105);  // the game as round 1 left it
}

}  // namespace
