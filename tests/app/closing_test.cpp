/** @file closing_test.cpp Closing the program from the window manager in every wait, and Quit ending it whatever
 * windows are open. */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/gamewin.h"
#include "app/menus.h"
#include "app/talveron.h"
#include "app/tlutils.h"
#include "minor/minpower.h"
#include "ops/opcmd.h"
#include "state/areadef.h"
#include "state/areamask.h"
#include "state/savegame.h"
#include "support/input.h"
#include "support/newgame.h"
#include "support/program.h"
#include "ui/areawn.h"
#include "ui/mapwn.h"
#include "ui/platform/deferred.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/loops.h"
#include "ui/status.h"
#include "ui/vpchart.h"

namespace {

// The program on the 1100 scenario and its map, shown, past its start.
struct ClosingProgram : ::testing::Test {
    QTemporaryDir dir;
    QString oldDir;
    QStringList questions;  ///< the text of every message box asked

    void SetUp() override { ASSERT_NO_FATAL_FAILURE(UseDataFolder(dir, oldDir)); }
    void TearDown() override {
        SetModalHook(nullptr);
        SetCapturedWaitHook(nullptr);
        TakeDownProgram();
        QDir::setCurrent(oldDir);
    }

    void Start() {
        TakeDownProgram();
        BuildProgram(3);
        InstallAppMenu();
        NumAreas = MaxAreas;
        ASSERT_EQ(ReadScenFile(dir.filePath("1100.SCN").toStdString()), ScenReadOk);
        ASSERT_EQ(ReadAreaMasks(dir.filePath("talveron.amf").toStdString()), MaskReadOk);
        // The first paint posts the start of the game; it finds the game
        // ending and does nothing.
        GameEnding = 1;
        MainWin->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(MainWin));
        ASSERT_TRUE(QTest::qWaitFor([] { return !GameWin->FirstPaint(); }, 2000));
        QCoreApplication::processEvents();
        GameEnding = 0;
        ActiveEmp = 1;
        CmdsAreValid = 1;
        MapWn->show();
        MapWn->setEnabled(true);
        questions.clear();
    }

    // Game > Quit Game from the keyboard, through the windows.
    static void QuitFromTheMenu() {
        Key(MainWin, Qt::Key_G, Qt::AltModifier);
        QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        QTest::keyClick(menu->windowHandle(), Qt::Key_Q);  // the open menu has the keyboard
    }

    // Every "End game?" is answered `answer` with a press on its button,
    // after `whileUp` ran; `afterwards` runs once the question has gone. A
    // question asked while one is up is answered No. Another dialog is left
    // to `onOther`.
    void AnswerQuestions(int answer, std::function<void()> whileUp = nullptr,
                         std::function<void()> afterwards = nullptr, std::function<void(QDialog&)> onOther = nullptr) {
        SetModalHook([this, answer, whileUp, afterwards, onOther](QDialog& d) {
            if (MessageBoxText(d) != "End game?" && onOther) {
                onOther(d);
                return;
            }
            questions << MessageBoxText(d);
            if (questions.size() > 1) {
                ClickAnswer(d, IDNO);
                return;
            }
            if (whileUp) whileUp();
            if (!ClickAnswer(d, answer)) ADD_FAILURE() << "no button " << answer;
            if (afterwards) QTimer::singleShot(0, afterwards);
        });
    }
};

// Closing the main window (from the window manager, or with Quit Game) in
// the middle of every kind of wait a turn of a person or of the computer
// makes (a captured wait, a delay, the pause, a dialog) asks "End game?"
// once, even when the close comes again while the question is up: from the
// window manager, which Qt lets through while a Quit is asking, or from Quit.
// No goes on where the wait was: the wait takes a person's next press. Yes
// ends the wait at once and closes the program.
TEST_F(ClosingProgram, EveryWaitAsksAndTakesTheAnswer) {
    struct Wait {
        const char* name;
        bool captured;  ///< a captured wait, which calls its hook once it is up
        // Runs the wait; `press` is set to the person's press that answers it.
        std::function<int(std::function<void()>& press)> run;
        int pressed;  ///< what the wait gives for that press
        int ended;    ///< what it gives when the program closes
    };
    const int area = 12;
    QDialog* otherDialog = nullptr;  ///< the dialog up when the close comes
    const Wait waits[] = {
        {"the map's area prompt", true,
         [&](std::function<void()>& press) {
             press = [&] { ClickAt(MapWn, PointIn(area)); };
             return int(GetArea());
         },
         area, 0},
        {"the defence requester", true,
         [&](std::function<void()>& press) {
             auto* window = new TAreaWn(MapWn, int16_t(area), true);
             window->show();
             window->ExGoldReq(3);
             press = [window] { ClickAt(window, window->PictureOrigin() + QPoint(45, 100)); };  // 2 gold
             return int(window->GetExGold());
         },
         2, ReqCancel},
        {"a delay, closed with Quit Game", false,
         [&](std::function<void()>& press) {
             QTimer::singleShot(0, [] { QuitFromTheMenu(); });
             press = [] {};
             return int(cpDelay(5));
         },
         0, 1},
        {"a message box up", false,
         [&](std::function<void()>& press) {
             press = [&] { ClickAnswer(*otherDialog, IDOK); };
             return MessageBox(GameWin, "Plague in Flanders", "Random Event", MB_OK);
         },
         IDOK, IDCANCEL},
        {"a delay while paused", false,
         [&](std::function<void()>& press) {
             // A press on the map pauses the delay, the next one goes on.
             QTimer::singleShot(0, [] { ClickAt(MapWn, QPoint(300, 200)); });
             QTimer::singleShot(5, [] { CloseFromWindowManager(MainWin); });
             press = [] { ClickAt(MapWn, QPoint(300, 200)); };
             return int(cpDelay(5));
         },
         0, 1},
    };
    for (const Wait& wait : waits) {
        for (int answer : {IDNO, IDYES}) {
            SCOPED_TRACE(std::string(wait.name) + (answer == IDYES ? ": Yes" : ": No"));
            ASSERT_NO_FATAL_FAILURE(Start());
            std::function<void()> press;
            const auto closeAgain = [] {
                CloseFromWindowManager(MainWin);
                QCoreApplication::processEvents();
                MainWin->close();
            };
            // A close box pressed while a dialog is up reaches the window
            // through the X close-request filter, which closes it from the
            // program; this platform has no window manager to ask.
            const auto closeOverTheDialog = [&](QDialog& d) {
                otherDialog = &d;
                QTimer::singleShot(0, [] { MainWin->close(); });
            };
            AnswerQuestions(answer, closeAgain, answer == IDNO ? std::function<void()>([&] { press(); }) : nullptr,
                            closeOverTheDialog);
            if (wait.captured) SetCapturedWaitHook([](QWidget*) { CloseFromWindowManager(MainWin); });
            const int result = wait.run(press);
            SetCapturedWaitHook(nullptr);
            EXPECT_EQ(questions, QStringList{"End game?"});
            EXPECT_EQ(result, answer == IDNO ? wait.pressed : wait.ended);
            EXPECT_EQ(GameEnding, answer == IDNO ? 0 : 1);
            EXPECT_EQ(MainWin->isVisible(), answer == IDNO);
        }
    }
}

// Once the game is over the program closes without asking, and with it every
// window it opened (Final Ranking, the Enemy Matrix, Minor Powers, the VP
// Chart): the program's loop ends, whether Game > Quit Game is chosen from
// the keyboard or the window manager closes the main window.
TEST_F(ClosingProgram, TheProgramEndsWhateverWindowsAreOpen) {
    struct Way {
        const char* name;
        std::function<void()> close;
    };
    const Way ways[] = {
        {"Quit Game", [] { QuitFromTheMenu(); }},
        {"the window manager", [] { CloseFromWindowManager(MainWin); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        ASSERT_NO_FATAL_FAILURE(Start());
        Round = 40;
        GameEnded = 1;
        MinorPower[1].Type = MPMagnate;
        NumMinors = 1;
        LastVPDisp();
        EnemyRatingDisp();
        MPSummary();
        TVPChart::DispVPChart();
        const std::vector<QPointer<QWidget>> popups = {VPWin, ERDWin, MPWin, TVPChart::VPChart};
        for (const auto& popup : popups) ASSERT_TRUE(popup && popup->isVisible());
        AnswerQuestions(IDNO);
        QTimer watchdog;  // a loop that does not end fails the test instead of blocking it
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        watchdog.start(3000);
        QTimer::singleShot(0, way.close);
        EXPECT_EQ(RunProgramLoop(), 0) << "the loop ran on";
        watchdog.stop();
        EXPECT_TRUE(questions.isEmpty());
        EXPECT_FALSE(MainWin->isVisible());
        for (const auto& popup : popups) EXPECT_TRUE(!popup || !popup->isVisible());
        MinorPower[1].Type = MPFree;
        NumMinors = 0;
    }
}

}  // namespace
