/** @file talveron_test.cpp Start-up: the fixed layout of the windows, the start-up choices, and Cancel ending the program. */
#include <gtest/gtest.h>

#include <QMenuBar>
#include <QRadioButton>
#include <QTest>

#include "app/gamewin.h"
#include "app/talveron.h"
#include "state/areadef.h"
#include "support/screenshot.h"
#include "ui/mapwn.h"
#include "ui/platform/filedialogs.h"
#include "ui/platform/random.h"
#include "ui/titlebar.h"

namespace {

// Builds the program's windows as start-up does, and takes them down again.
struct ProgramFixture : ::testing::Test {
    void SetUp() override {
        GameEnding = 0;
        ResumedGame = 0;
        ScenEdFlag = 0;
        SeedRandomFromClock();
        AllocGlobalData();
        ComputeClientMetrics();
        GameWin = new TGameWin();
        MainWin = new TMainWin(GameWin);
        SeedRandom(1);
    }
    void TearDown() override {
        SetModalHook(nullptr);
        delete MainWin;
        GameEnding = 0;
        ResumedGame = 0;
        ScenEdFlag = 0;
    }
};

TEST(ClientMetrics, MapIsAlways378PixelsHigh) {
    ComputeClientMetrics();
    EXPECT_EQ(ClientWidth, 638);
    EXPECT_EQ(ClientHeight, 440);
    EXPECT_EQ(TitleBarHeight, 62);
    EXPECT_EQ(ClientHeight - TitleBarHeight, 378);
}

TEST_F(ProgramFixture, WindowsStandInTheFixedLayout) {
    MainWin->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(MainWin));
    EXPECT_EQ(MainWin->windowTitle(), "Talveron");
    EXPECT_EQ(GameWin->size(), QSize(638, 440));
    EXPECT_EQ(MapWn->geometry(), QRect(0, 62, 638, 378));
    EXPECT_EQ(TitleBarWn->geometry(), QRect(0, 0, 638, 62));
    EXPECT_FALSE(MapWn->isVisible());
    EXPECT_FALSE(TitleBarWn->isEnabled());
    EXPECT_FALSE(MainWin->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(MainWin->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(MainWin->minimumSize(), MainWin->maximumSize());  // not resizable
    EXPECT_EQ(FileDialogOwner(), MainWin) << "file dialogs open centred on the game";
    SetModalHook([](QDialog& d) { AnswerDialog(d, IDCANCEL); });
    QCoreApplication::processEvents();
}

TEST_F(ProgramFixture, FirstPaintOpensStartupAndCancelEndsAtOnce) {
    int dialogs = 0;
    QString caption;
    bool newGameSelected = false;
    SetModalHook([&](QDialog& dialog) {
        ++dialogs;
        caption = dialog.windowTitle();
        auto* startup = qobject_cast<TStartupDlg*>(&dialog);
        ASSERT_NE(startup, nullptr);
        newGameSelected = startup->Choice(TStartupDlg::IdNewGame)->isChecked();
        dialog.move(MainWin->geometry().center() - dialog.rect().center());
        SaveScreenshot(MainWin, "startup", &dialog);
        AnswerDialog(dialog, IDCANCEL);
    });
    MainWin->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(MainWin));
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogs > 0; }, 2000));
    EXPECT_EQ(caption, "Startup Options");
    EXPECT_TRUE(newGameSelected);
    EXPECT_EQ(GameEnding, 1);
    EXPECT_FALSE(MainWin->isVisible());
    EXPECT_EQ(dialogs, 1);  // no further question
}

TEST_F(ProgramFixture, StartupChoicesSetTheGameFlags) {
    struct Case {
        int choice;
        uint8_t resumed, editor;
    };
    const Case cases[] = {{TStartupDlg::IdNewGame, 0, 0}, {TStartupDlg::IdResumeGame, 1, 0}, {TStartupDlg::IdScenEditor, 0, 1}};
    for (const Case& c : cases) {
        ResumedGame = 7;
        ScenEdFlag = 0;
        TStartupDlg startup(GameWin);
        SetModalHook([&](QDialog& d) {
            static_cast<TStartupDlg&>(d).Choice(c.choice)->setChecked(true);
            AnswerDialog(d, IDOK);
        });
        EXPECT_EQ(startup.Execute(), IDOK);
        if (c.editor) EXPECT_EQ(ScenEdFlag, 1);
        else EXPECT_EQ(ResumedGame, c.resumed);
    }
}

TEST_F(ProgramFixture, ShutDownSetsGameEndingBeforeClosing) {
    MainWin->show();
    SetModalHook([](QDialog& d) { AnswerDialog(d, IDCANCEL); });
    MainWin->ShutDownApp();
    EXPECT_EQ(GameEnding, 1);
    EXPECT_FALSE(MainWin->isVisible());
}

}  // namespace
