/** @file talveron_test.cpp Start-up: the icon, the fixed layout of the windows, the start-up choices from mouse and keyboard, and Cancel ending the program. */
#include <gtest/gtest.h>

#include <QApplication>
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

// The icon is compiled in at every size the desktop asks for, drawn from the
// committed pictures (a missing one would give a null pixmap), and is the
// program's window icon.
TEST(GameIcon, CompiledInAtEverySize) {
    const QIcon icon = GameIcon();
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QImage picture = icon.pixmap(QSize(size, size)).toImage();
        ASSERT_EQ(picture.size(), QSize(size, size)) << size;
        EXPECT_EQ(picture.pixelColor(size / 2, size / 2).alpha(), 255) << size;  // the shield
        EXPECT_EQ(picture.pixelColor(0, size - 1).alpha(), 0) << size;           // outside it
    }
}

TEST_F(ProgramFixture, WindowsStandInTheFixedLayout) {
    MainWin->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(MainWin));
    EXPECT_EQ(MainWin->windowTitle(), "Talveron");
    EXPECT_FALSE(MainWin->windowIcon().pixmap(32).isNull());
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

// The start-up dialog from the keyboard: the focus starts on the choice made
// ("New Game"), Alt with a choice's underlined letter selects it, Return
// answers OK wherever the focus is, Escape Cancel.
TEST_F(ProgramFixture, StartupAnsweredFromTheKeyboard) {
    struct Case {
        std::vector<std::pair<int, Qt::KeyboardModifiers>> keys;
        int answer;
        uint8_t resumed, editor;
    };
    const Case cases[] = {
        {{{Qt::Key_Return, Qt::NoModifier}}, IDOK, 0, 0},
        {{{Qt::Key_R, Qt::AltModifier}, {Qt::Key_Return, Qt::NoModifier}}, IDOK, 1, 0},
        {{{Qt::Key_Down, Qt::NoModifier}, {Qt::Key_Down, Qt::NoModifier}, {Qt::Key_Return, Qt::NoModifier}}, IDOK, 0, 1},
        {{{Qt::Key_Tab, Qt::NoModifier}, {Qt::Key_Return, Qt::NoModifier}}, IDOK, 0, 0},  // on OK itself
        {{{Qt::Key_Escape, Qt::NoModifier}}, IDCANCEL, 0, 0},
    };
    for (const Case& c : cases) {
        ResumedGame = 0;
        ScenEdFlag = 0;
        TStartupDlg startup(GameWin);
        QString firstFocus;
        SetModalHook([&](QDialog& d) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
            if (auto* focused = qobject_cast<QAbstractButton*>(d.focusWidget())) firstFocus = focused->text();
            for (auto [key, modifiers] : c.keys) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
                QTest::qWait(modifiers ? 200 : 0);  // a mnemonic clicks a moment later, as it shows
            }
            if (!QTest::qWaitFor([&] { return !d.isVisible(); }, 1000)) AnswerDialog(d, 99);
        });
        EXPECT_EQ(startup.Execute(), c.answer);
        EXPECT_EQ(firstFocus, "&New Game");
        EXPECT_EQ(ResumedGame, c.resumed);
        EXPECT_EQ(ScenEdFlag, c.editor);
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
