/** @file program.cpp Building and taking down the program's windows for tests. */
#include "support/program.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/gamewin.h"
#include "app/talveron.h"
#include "ops/opcmd.h"
#include "state/areadef.h"
#include "state/savegame.h"
#include "ui/platform/deferred.h"
#include "ui/platform/random.h"

// Builds the game's windows on reset global flags and takes them down again, so that tests playing
// on them start alike.
void ResetProgramGlobals() {
    GameEnding = GameEnded = 0;
    ResumedGame = ScenEdFlag = EditChangeFlag = 0;
    CmdsAreValid = ActiveEmp = 0;
    NumMinors = 0;
    CPTurnBusy = 0;
    ResetSavedFN();
}

void BuildProgram(uint32_t seed) {
    ResetProgramGlobals();
    AllocGlobalData();
    ComputeClientMetrics();
    GameWin = new TGameWin();
    MainWin = new TMainWin(GameWin);
    SeedRandom(seed);
}

// GameEnding is set before the command and windows are deleted and still holds while deferred
// deletes are flushed; the reset that clears it comes last.
void TakeDownProgram() {
    GameEnding = 1;
    DeleteOpCmd(OpCmd);
    delete MainWin;
    MainWin = nullptr;
    FlushDeferredDeletes();
    ResetProgramGlobals();
}

void UseDataFolder(const QTemporaryDir& dir, QString& oldDir) {
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QFile::copy(QStringLiteral(TALVERON_SOURCE_DIR "/data/talveron.amf"), dir.filePath("talveron.amf")));
    // The turns these tests play are tied to this 1100's starting positions,
    // kept as they were when the tests were written; the game's own 1100 may
    // be rebalanced without them.
    ASSERT_TRUE(QFile::copy(QStringLiteral(TALVERON_SOURCE_DIR "/tests/fixtures/1100.SCN"), dir.filePath("1100.SCN")));
    oldDir = QDir::currentPath();
    QDir::setCurrent(dir.path());
}
