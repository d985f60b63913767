/** @file loops_test.cpp Posted game messages and the three nested waits: what each dispatches and what it holds back. */
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <vector>

#include "ui/platform/dialogs.h"
#include "ui/platform/loops.h"
#include "ui/platform/messages.h"
#include "ui/platform/pacing.h"
#include "ui/platform/window.h"
#include "support/input.h"

namespace {

class MessageWindow : public TWindow {
public:
    using TWindow::TWindow;
    std::vector<int> messages;
    std::vector<QPoint> clicks;
    std::function<void(int)> onMessage;
    void EvGameMessage(int message) override {
        messages.push_back(message);
        if (onMessage) onMessage(message);
    }
    void EvLButtonDown(QPoint point) override { clicks.push_back(point); }
};

class PressCounter : public QObject {
public:
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) ++count;
        return false;
    }
};

// A frame with a menu bar and a game window in it, as the program has.
struct GameFrameFixture : ::testing::Test {
    QMainWindow frame;
    MessageWindow* window = nullptr;
    void SetUp() override {
        frame.menuBar()->setNativeMenuBar(false);
        frame.menuBar()->addMenu("&Game");
        window = new MessageWindow(nullptr, TRect{0, 0, 200, 100});
        frame.setCentralWidget(window);
        frame.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
        SetGameFrame(&frame);
    }
    void TearDown() override {
        SetGameFrame(nullptr);
        SetPacing(Pacing::Instant);
    }
};

TEST_F(GameFrameFixture, PostedMessagesRunInOrderAfterTheCurrentHandler) {
    window->onMessage = [this](int message) {
        if (message == MsgStartGame) {
            PostGameMessage(window, MsgRoundStart);
            PostGameMessage(window, MsgNewPlrTurn);
            // Nothing posted here runs before this handler returns.
            EXPECT_EQ(window->messages.size(), 1u);
        }
    };
    PostGameMessage(window, MsgStartGame);
    EXPECT_TRUE(window->messages.empty());
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(window->messages, (std::vector<int>{MsgStartGame, MsgRoundStart, MsgNewPlrTurn}));
}

TEST_F(GameFrameFixture, TickWaitDispatchesNothingAndKeepsItsPace) {
    bool timerRan = false;
    QTimer::singleShot(0, [&] { timerRan = true; });
    PostGameMessage(window, MsgEndOfTurn);
    SetPacing(Pacing::Paced);
    QElapsedTimer clock;
    clock.start();
    WaitTicks(3, 20);
    EXPECT_GE(clock.elapsed(), 58);
    EXPECT_FALSE(timerRan);
    EXPECT_TRUE(window->messages.empty());

    SetPacing(Pacing::Instant);
    clock.restart();
    WaitTicks(100, 75);
    EXPECT_LT(clock.elapsed(), 50);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->messages, std::vector<int>{MsgEndOfTurn});
}

TEST_F(GameFrameFixture, PausingWaitInterceptsGameClicksOnly) {
    int gameClicks = 0;
    PressCounter menuPresses;
    frame.menuBar()->installEventFilter(&menuPresses);
    QTimer::singleShot(0, [&] {
        ClickAt(window, QPoint(5, 5));
        ClickAt(frame.menuBar(), QPoint(frame.menuBar()->width() - 5, 2));  // beside its menus
    });
    PostGameMessage(window, MsgCPTurn);
    // Keeps waiting until the click on the game window has been seen.
    DispatchExceptGameClicks([&] { ++gameClicks; }, [&] { return gameClicks == 0; });
    EXPECT_EQ(gameClicks, 1);
    EXPECT_TRUE(window->clicks.empty());  // the press was not delivered
    EXPECT_EQ(menuPresses.count, 1);  // the menu bar keeps working
    EXPECT_EQ(window->messages, std::vector<int>{MsgCPTurn});  // game messages do run here
}

TEST_F(GameFrameFixture, CapturedWaitTakesOnlyItsWindowsPressesAndHoldsMessages) {
    MessageWindow other(&frame, TRect{0, 0, 20, 20});
    std::vector<QPoint> presses;
    QTimer::singleShot(0, [&] {
        PostGameMessage(window, MsgRoundStart);
        ClickAt(&other, QPoint(1, 1));
        ClickAt(window, QPoint(30, 40));  // rejected by onPress
        ClickAt(window, QPoint(60, 70));  // accepted
    });
    RunCapturedMouse(
        window,
        [&](QPoint p) {
            presses.push_back(p);
            return p.x() > 50;
        },
        [] { return false; });
    // Under capture a press elsewhere reaches the window too, in its coordinates.
    QPoint elsewhere = window->mapFromGlobal(other.mapToGlobal(QPoint(1, 1)));
    EXPECT_EQ(presses, (std::vector<QPoint>{elsewhere, QPoint(30, 40), QPoint(60, 70)}));
    EXPECT_TRUE(other.clicks.empty());
    EXPECT_TRUE(window->clicks.empty());
    EXPECT_TRUE(window->messages.empty());  // held back during the wait
    EXPECT_EQ(GameMessageHoldDepth(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->messages, std::vector<int>{MsgRoundStart});
}

// A scaled window reports presses between whole pixels; each belongs to the
// game pixel whose square holds it, in a window and in the captured wait.
TEST_F(GameFrameFixture, PressesBetweenPixelsBelongToThePixelUnderThem) {
    auto press = [this](QPointF at) {
        QMouseEvent event(QEvent::MouseButtonPress, at, window->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(window, &event);
    };
    press({30.5, 40.75});
    EXPECT_EQ(window->clicks, std::vector<QPoint>{QPoint(30, 40)});
    std::vector<QPoint> presses;
    QTimer::singleShot(0, [&] { press({60.5, 70.5}); });
    RunCapturedMouse(
        window,
        [&](QPoint p) {
            presses.push_back(p);
            return true;
        },
        [] { return false; });
    EXPECT_EQ(presses, std::vector<QPoint>{QPoint(60, 70)});
}

TEST_F(GameFrameFixture, QuestionOpenedDuringCapturedWaitCanBeAnswered) {
    // Closing the program while an area is being chosen asks a question; a
    // person must be able to answer it with the mouse and with the keyboard,
    // although the wait drops every other input.
    struct Case {
        std::function<void(QDialog&)> answer;
        int expected;
    };
    const Case cases[] = {
        {[](QDialog& box) { ClickAnswer(box, IDYES); }, IDYES},
        {[](QDialog& box) { ClickAnswer(box, IDNO); }, IDNO},
        {[](QDialog& box) { KeyChar(&box, 'y', Qt::AltModifier); }, IDYES},
        {[](QDialog& box) { Key(&box, Qt::Key_Tab); Key(&box, Qt::Key_Space); }, IDNO},
    };
    for (const Case& c : cases) {
        int answer = 0;
        bool asked = false;
        SetModalHook([&](QDialog& box) {
            c.answer(box);
            // A mnemonic presses its button as a short animation.
            static_cast<void>(QTest::qWaitFor([&] { return !box.isVisible(); }, 1000));
            if (box.isVisible()) {
                ADD_FAILURE() << "the person's answer did not reach the question";
                AnswerDialog(box, IDCANCEL);
            }
        });
        QTimer::singleShot(0, [&] {
            answer = MessageBox(&frame, "End game?", "Talveron", MB_YESNO | MB_ICONQUESTION);
            asked = true;
        });
        RunCapturedMouse(window, [](QPoint) { return false; }, [&] { return asked; });
        SetModalHook(nullptr);
        EXPECT_EQ(answer, c.expected) << "case " << (&c - cases);
    }
}

TEST_F(GameFrameFixture, CapturedWaitEndsWhenAbandoned) {
    bool closing = false;
    QTimer::singleShot(0, [&] {
        closing = true;
        WakeNestedLoops();
    });
    RunCapturedMouse(window, [](QPoint) { return false; }, [&] { return closing; });
    EXPECT_TRUE(closing);
}

}  // namespace
