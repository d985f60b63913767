/** @file tlutils_test.cpp Status texts and strings, paced delays, timed messages, the pause, the area prompt and the
 * small controls. */
#include "app/tlutils.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <cstring>
#include <string>

#include "app/gamewin.h"
#include "app/talveron.h"
#include "app/tlcolors.h"
#include "state/areadef.h"
#include "state/areamask.h"
#include "support/input.h"
#include "support/person.h"
#include "support/screenshot.h"
#include "ui/mapwn.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/messages.h"
#include "ui/platform/pacing.h"
#include "ui/titlebar.h"

namespace {

// Restores what a test changes of the switches every test shares.
struct SwitchGuard {
    // Runs however the test ends, an ASSERT that returns early included, so the next test again
    // starts with instant pacing, no modal hook, Free Running off and the game not ending.
    ~SwitchGuard() {
        SetPacing(Pacing::Instant);
        SetModalHook(nullptr);
        GameOptions[OptFreeRunning] = 0;
        GameEnding = 0;
    }
};

// Counts the events of one type that reach the objects it is installed on. One counter may watch
// several windows; its count is then their sum.
class EventCounter : public QObject {
public:
    explicit EventCounter(QEvent::Type type) : type_(type) {}
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == type_) ++count;
        // False passes the event on to the object, so counting does not change what is being
        // tested.
        return false;
    }

private:
    QEvent::Type type_;
};

// The timed message open at the moment, or null.
TTempMsgDlg* OpenTempMsg() { return qobject_cast<TTempMsgDlg*>(QApplication::activeModalWidget()); }

// ---- texts ----

TEST(StatusTexts, NumbersOutsideTheTableGiveTheBugText) {
    struct Case {
        int no;
        const char* text;
    };
    // The numbers 1 and 39 are the ends of the table; 0, 40 and -1 lie just outside it and get the
    // same fallback text.
    const Case cases[] = {{0, "Msg BUG!"},     {1, "Insufficient Gold"}, {18, "-3 Social State"},
                          {39, "Now Claimed"}, {40, "Msg BUG!"},         {-1, "Msg BUG!"}};
    for (const Case& c : cases) EXPECT_STREQ(TLMsg(c.no), c.text) << c.no;
}

TEST(StringResources, ShortBuffersAndMissingIdsAreCutAndTerminated) {
    struct Case {
        int id, size;
        const char* text;
    };
    // The size includes the terminator. "Invalid String" has 14 characters, so 15 bytes hold it
    // whole, 14 lose the "g", 5 leave "Inva" and 1 leaves room for the terminator alone.
    const Case cases[] = {
        {5, 64, "Game will end after\na random number of turns."},
        {97, 64, "Army Maintainance"},
        {2, 4, "End"},
        {6, 64, "Invalid String"},  // a gap in the table
        {151, 15, "Invalid String"},
        {-1, 14, "Invalid Strin"},
        {6, 5, "Inva"},
        {6, 1, ""},
    };
    for (const Case& c : cases) {
        char buf[80];
        // Every byte starts as '#', so the byte just past the given size shows whether it was
        // written. The largest size, 64, keeps that check inside the 80 bytes.
        std::memset(buf, '#', sizeof buf);
        GetStrRes(c.id, buf, c.size);
        EXPECT_STREQ(buf, c.text) << c.id << " in " << c.size;
        EXPECT_EQ(buf[c.size], '#') << "wrote past the buffer";
    }
    // With size 0 there is no room even for a terminator, so the first byte must stay as it was.
    char untouched[4] = {'#', '#', '#', '#'};
    GetStrRes(2, untouched, 0);
    EXPECT_EQ(untouched[0], '#');
}

TEST(FatalErrorBox, StopBoxCaptionedFatalErrorAndTheProgramGoesOn) {
    SwitchGuard guard;
    QString caption, text;
    SetModalHook([&](QDialog& dialog) {
        caption = dialog.windowTitle();
        text = MessageBoxText(dialog);
        PressAnswer(dialog, IDOK);
    });
    // The hook answers the box inside this call. The checks below are reached only because
    // FatalError returns instead of ending the program.
    FatalError("GetFreeMP");
    EXPECT_EQ(caption, "Fatal Error");
    EXPECT_EQ(text, "GetFreeMP");
}

TEST(ValidEmp, OnlyAPersonOrTheEditorWhileCommandsAreValid) {
    AllocGlobalData();
    struct Case {
        uint8_t scenEd;
        int16_t active;
        uint8_t isComputer;
        int16_t cmdsValid, ending;
        bool valid;
    };
    // The columns are editor flag, active empire, computer flag, commands valid, game ending. The
    // editor passes without an active empire and even when empire 1 is the computer's, but invalid
    // commands or an ending game refuse it as they refuse a person.
    const Case cases[] = {
        {0, 1, 0, 1, 0, true},  {0, 1, 255, 1, 0, false}, {0, 1, 1, 1, 0, false},  // any non-zero is the computer
        {0, 0, 0, 1, 0, false}, {0, 9, 0, 1, 0, false},   {1, 0, 0, 1, 0, true},  {1, 1, 255, 1, 0, true},
        {0, 1, 0, 0, 0, false}, {1, 0, 0, 0, 0, false},   {0, 1, 0, 1, 1, false}, {1, 0, 0, 1, 1, false},
    };
    for (const Case& c : cases) {
        ScenEdFlag = c.scenEd;
        ActiveEmp = c.active;
        Empires[1].IsComputer = c.isComputer;
        CmdsAreValid = c.cmdsValid;
        GameEnding = c.ending;
        EXPECT_EQ(ValidEmp(), c.valid) << int(c.scenEd) << " " << c.active << " " << int(c.isComputer) << " "
                                       << c.cmdsValid << " " << c.ending;
    }
    // No fixture resets these globals, so the test does it by hand. The loop uses only EXPECT,
    // which does not return, so a failing row still gets here.
    ScenEdFlag = 0;
    ActiveEmp = 0;
    CmdsAreValid = 0;
    GameEnding = 0;
}

// ---- delays ----

TEST(Delay, WaitsItsTicksHalvedWithFreeRunningButAtLeastOne) {
    SwitchGuard guard;
    struct Case {
        int n;
        uint8_t freeRunning;
        long ticks;
    };
    // Halving rounds down: 5 gives 2, 25 gives 12, and 1 would give 0 but is raised to 1. A count
    // of 0 or -3 also waits one tick.
    const Case cases[] = {{1, 0, 1}, {1, 1, 1}, {5, 0, 5}, {5, 1, 2}, {25, 1, 12}, {0, 0, 1}, {-3, 1, 1}};
    for (const Case& c : cases) {
        GameOptions[OptFreeRunning] = c.freeRunning;
        // The counter is a running total over all delays, so each row compares the difference, not
        // the value.
        const long before = DelayTicksWaited();
        Delay(c.n);
        EXPECT_EQ(DelayTicksWaited() - before, c.ticks) << c.n << " free running " << int(c.freeRunning);
    }
    // One tick is 75 ms when paced.
    SetPacing(Pacing::Paced);
    QElapsedTimer clock;
    clock.start();
    Delay(1);
    // The bound is a little under 75 ms to allow for timer rounding. There is no upper bound,
    // since a busy machine may take longer.
    EXPECT_GE(clock.elapsed(), 70);
}

TEST(Delay, DispatchesNothing) {
    SwitchGuard guard;
    TWindow window(nullptr, TRect{0, 0, 10, 10});
    EventCounter messages(GameMessageEvent::Type);
    window.installEventFilter(&messages);
    bool timerRan = false;
    // A timer that is already due and a posted message both wait in the queue during the delay.
    // Either would show if Delay ran the event loop.
    QTimer::singleShot(0, [&] { timerRan = true; });
    PostGameMessage(&window, MsgEndOfTurn);
    Delay(3);
    EXPECT_FALSE(timerRan);
    EXPECT_EQ(messages.count, 0);
    // The counterpart of the checks above: both were really pending, and run as soon as events are
    // processed.
    QCoreApplication::processEvents();
    EXPECT_TRUE(timerRan);
    EXPECT_EQ(messages.count, 1);
}

// ---- timed messages ----

struct TempMsgTest : ::testing::Test {
    SwitchGuard guard;
    void SetUp() override {
        AllocGlobalData();
        // AreaMsgPos is checked against a client 638 wide and a title bar 62 high, and this call
        // sets those measures.
        ComputeClientMetrics();
    }
};

// 25 ticks of 100 ms stay 2.5 s, 12 ticks (1.2 s) with Free Running.
TEST_F(TempMsgTest, ClosesAfterItsTimerEventsHalvedWithFreeRunning) {
    struct Case {
        int ticks;
        uint8_t freeRunning;
        int events;
    };
    // The halving rounds down as for Delay: 25 becomes 12, 3 becomes 1, and 1 stays 1 instead of
    // becoming 0.
    const Case cases[] = {{25, 0, 25}, {25, 1, 12}, {3, 1, 1}, {1, 1, 1}};
    for (const Case& c : cases) {
        GameOptions[OptFreeRunning] = c.freeRunning;
        TTempMsgDlg message("Rebellion in\nBohemia!", 200, 200, c.ticks);
        EventCounter timerEvents(QEvent::Timer);
        message.installEventFilter(&timerEvents);
        message.Execute();
        // Counting timer events instead of measuring time keeps these rows independent of how fast
        // the machine is.
        EXPECT_EQ(timerEvents.count, c.events) << c.ticks << " free running " << int(c.freeRunning);
        EXPECT_FALSE(message.isVisible());
    }
    // A tick is 100 ms when paced, and one tick stays one with Free Running.
    SetPacing(Pacing::Paced);
    QElapsedTimer clock;
    clock.start();
    TTempMsgDlg("Game Over", 200, 200, 1).Execute();
    EXPECT_GE(clock.elapsed(), 95);
    EXPECT_LT(clock.elapsed(), 1000);
}

TEST_F(TempMsgTest, WithoutTicksItStaysUntilClicked) {
    bool stayed = false;
    SetModalHook([&](QDialog& dialog) {
        // Fifty passes over the queue give a timer, had one been started, the chance to close the
        // box.
        for (int i = 0; i < 50; ++i) QCoreApplication::processEvents();
        stayed = dialog.isVisible();
        // The click lands on the panel and reaches the box.
        ClickAt(static_cast<TTempMsgDlg&>(dialog).Panel(), QPoint(5, 5));
        // If the click fails, the box is closed by hand. Otherwise Execute would not return and
        // the test would hang instead of failing.
        if (dialog.isVisible()) {
            ADD_FAILURE() << "the click did not close it";
            dialog.done(IDOK);
        }
    });
    TTempMsgDlg message("Game will end after\na random number of turns.", 300, 200, 0);
    message.Execute();
    EXPECT_TRUE(stayed);
    EXPECT_FALSE(message.isVisible());
}

TEST_F(TempMsgTest, AClickOrEscapeClosesATimedMessageAtOnce) {
    // At the real pacing 25 ticks last 2.5 s, so a box gone within 1 s was closed by the click or
    // key and not by its timer.
    SetPacing(Pacing::Paced);
    for (bool escape : {false, true}) {
        bool seen = false;
        // Execute blocks, so the answer is queued beforehand and runs in the box's own event loop.
        // An ASSERT in here leaves only the lambda; "seen" then stays false and fails the test
        // below.
        QTimer::singleShot(0, [&] {
            TTempMsgDlg* open = OpenTempMsg();
            ASSERT_NE(open, nullptr);
            seen = true;
            if (escape)
                Key(open, Qt::Key_Escape);
            else
                ClickAt(open->Panel(), QPoint(80, 20));
        });
        QElapsedTimer clock;
        clock.start();
        TTempMsgDlg message("*** ERROR ***\nGame not saved!", 300, 200, 25);
        message.Execute();
        EXPECT_TRUE(seen);
        EXPECT_LT(clock.elapsed(), 1000) << (escape ? "escape" : "click");
        EXPECT_FALSE(message.isVisible());
    }
}

TEST_F(TempMsgTest, AreaMessageStandsBesideTheArea) {
    // The rows come in pairs one pixel apart, to fix each limit. 369 + 260 = 629 still fits to the
    // right; 370 + 260 = 630 does not, so the box goes to 300 - 260 = 40. A top of 61 leaves room
    // above the area, a top of 60 does not. Rectangles are in map coordinates, hence the 62 added
    // for the title bar.
    struct Case {
        int16_t left, top, right, bottom;
        QPoint at;
    };
    // Client 638 wide, title bar 62 high, caption 20.
    const Case cases[] = {
        {300, 100, 369, 150, {369, 100 + 62 - 60 + 20}},  // 369 + 260 < 630: to the right
        {300, 100, 370, 150, {40, 122}},                  // within 268 of the right edge: to the left
        {10, 61, 50, 90, {50, 61 + 62 - 60 + 20}},        // above the area
        {10, 60, 50, 90, {50, 90 + 62 + 20}},             // near the top: below it
    };
    for (const Case& c : cases) {
        AreaRecord& area = Areas[7];
        area.MaskRect[0] = c.left;
        area.MaskRect[1] = c.top;
        area.MaskRect[2] = c.right;
        area.MaskRect[3] = c.bottom;
        EXPECT_EQ(AreaMsgPos(7), c.at) << c.left << "," << c.top << "," << c.right << "," << c.bottom;
    }
    // A number outside the areas takes the empty slot 0 instead of reading past the array.
    EXPECT_EQ(AreaMsgPos(MaxAreas + 1), QPoint(0, 82));
    // An empty rectangle counts as near the top, so the box goes below it: 0 + 62 + 20 = 82.
    EXPECT_EQ(AreaMsgPos(-4), QPoint(0, 82));

    // The message opens there, as a borderless box with the text on light gray.
    QPoint openedAt;
    QTimer::singleShot(0, [&] {
        TTempMsgDlg* open = OpenTempMsg();
        ASSERT_NE(open, nullptr);
        openedAt = open->pos();
        EXPECT_TRUE(open->windowFlags() & Qt::FramelessWindowHint);
        EXPECT_EQ(open->size(), QSize(TTempMsgDlg::Width, TTempMsgDlg::Height));
        EXPECT_EQ(open->Panel()->Text(), "Rebellion in\nAustria!");
        SaveScreenshot(open, "tempmsg");
        // Closes the message, which lets the AreaMsgDlg call below return.
        Click(open);
    });
    AreaMsgDlg("Rebellion in\nAustria!", 7, 25);
    // Area 7 still has the rectangle of the last row above, {10, 60, 50, 90}: x is its right edge
    // 50, y is 90 + 62 + 20 = 172.
    EXPECT_EQ(openedAt, QPoint(50, 172));
}

// ---- the pause and the area prompt, on the program's own windows ----

struct ProgramTest : ::testing::Test {
    // As a member the guard is destroyed after TearDown, so a modal hook set by a test is still in
    // place while the main window is deleted.
    SwitchGuard guard;
    void SetUp() override {
        AllocGlobalData();
        ComputeClientMetrics();
        GameWin = new TGameWin();
        MainWin = new TMainWin(GameWin);
        // The first paint posts the start of the game; it finds the game ending and does nothing.
        GameEnding = 1;
        MainWin->show();
        // A failed ASSERT in SetUp skips the test body, but TearDown still runs and deletes the
        // window.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(MainWin));
        ASSERT_TRUE(QTest::qWaitFor([] { return !GameWin->FirstPaint(); }, 2000));
        // The posted start of the game must be handled while GameEnding is still 1. Clearing the
        // flag before the queue is empty would let the game start in the middle of a test.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        GameEnding = 0;
        // The map starts out hidden; the tests below click on it and count its paints, so it has
        // to be shown and enabled.
        MapWn->show();
        MapWn->setEnabled(true);
    }
    void TearDown() override {
        delete MainWin;
        GameEnding = 0;
    }
    static void ClickMap(QPoint at = QPoint(100, 100)) { ClickAt(MapWn, at); }
    // Closing asks first; the player says yes.
    static void AgreeToEndTheGame() {
        // Closing the main window blocks on this question, so the hook has to be set before a test
        // calls close().
        SetModalHook([](QDialog& dialog) {
            EXPECT_EQ(MessageBoxText(dialog), "End game?");
            PressAnswer(dialog, IDYES);
        });
    }
};

TEST_F(ProgramTest, PaintWindowsPutsPendingPaintsOnScreenAtOnce) {
    QCoreApplication::processEvents();
    EventCounter paints(QEvent::Paint);
    MapWn->installEventFilter(&paints);
    // update() only schedules a paint. The count of 1 below therefore comes from PaintWindows
    // itself delivering it.
    MapWn->update(QRect(10, 10, 20, 20));
    PaintWindows();  // no event loop runs in between
    EXPECT_EQ(paints.count, 1);
}

// A delay shows what was drawn before it, once; a delay after nothing was
// drawn, input switched off and on around it, paints no window at all.
TEST_F(ProgramTest, DelayPaintsOnlyWhatChanged) {
    MainWin->setEnabled(true);
    QCoreApplication::processEvents();
    PaintWindows();  // what the set-up left to paint
    EventCounter paints(QEvent::Paint);
    // One counter watches all three windows, so a count of 0 means that none of them painted.
    for (QWidget* w : {static_cast<QWidget*>(MapWn), static_cast<QWidget*>(TitleBarWn),
                       static_cast<QWidget*>(GameWin)})
        w->installEventFilter(&paints);
    Delay(1);
    EXPECT_EQ(paints.count, 0) << "nothing changed";
    MapWn->update(QRect(10, 10, 20, 20));
    Delay(1);
    EXPECT_EQ(paints.count, 1);
    // The change was already painted by the delay before, so the count must stay at 1.
    Delay(1);
    EXPECT_EQ(paints.count, 1);
    EXPECT_TRUE(MapWn->isEnabled());
}

TEST_F(ProgramTest, PollPauseReturnsAtOnceWithNothingToDo) {
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(PollPause());
    // False means that the game goes on; once the game is ending, cpDelay returns true, as the
    // closing test below shows.
    EXPECT_FALSE(cpDelay(3));
    EXPECT_LT(clock.elapsed(), 500);
}

TEST_F(ProgramTest, AClickPausesAndTheNextResumes) {
    EventCounter mapPresses(QEvent::MouseButtonPress);
    MapWn->installEventFilter(&mapPresses);
    bool resumed = false;
    QTimer::singleShot(0, [&] {
        ClickMap();
        // This timer is started only after the first click, so the second click comes 30 ms into
        // the pause. Had PollPause returned after the first, "resumed" would still be false.
        QTimer::singleShot(30, [&] {
            resumed = true;
            ClickMap();
        });
    });
    EXPECT_FALSE(PollPause());
    EXPECT_TRUE(resumed);            // it waited for the second click
    EXPECT_EQ(mapPresses.count, 0);  // neither click reached the map
}

TEST_F(ProgramTest, ClosingTheMainWindowWhilePausedEndsThePendingDelay) {
    AgreeToEndTheGame();
    bool closed = false;
    // The delay handles queued events while it waits: the click pauses it, and the close 30 ms
    // later has to end both the pause and the delay.
    QTimer::singleShot(0, [&] {
        ClickMap();
        QTimer::singleShot(30, [&] {
            closed = true;
            MainWin->close();
        });
    });
    EXPECT_TRUE(cpDelay(5));
    EXPECT_TRUE(closed);
    EXPECT_EQ(GameEnding, 1);
    EXPECT_TRUE(cpDelay(5));  // and every later one, at once
}

struct AreaPromptTest : ProgramTest {
    void SetUp() override {
        ProgramTest::SetUp();
        // PointOutside goes through the areas up to NumAreas, and PointOf reads the shapes, so
        // both the count and the masks must be in place before a test asks for a point.
        NumAreas = MaxAreas;
        ASSERT_EQ(ReadAreaMasks(TALVERON_SOURCE_DIR "/data/talveron.amf"), MaskReadOk);
    }
    // A map point of the area's shape.
    static QPoint PointOf(int area) {
        const QImage& mask = AreaMask(area);
        // Takes the first pixel of the shape, row by row. Mask pixels count from the corner of the
        // area's rectangle, so its left and top are added to give a map point.
        for (int y = 0; y < mask.height(); ++y)
            for (int x = 0; x < mask.width(); ++x)
                if (mask.pixelIndex(x, y) == 1) return QPoint(Areas[area].MaskRect[0] + x, Areas[area].MaskRect[1] + y);
        return QPoint(-1, -1);
    }
    // A map point outside every area, inside some area's rectangle when there is one.
    static QPoint PointOutside() {
        // Searching inside the rectangles finds a point that lies in an area's rectangle but off
        // its shape, which a test of rectangles alone would wrongly accept.
        for (int a = 1; a <= NumAreas; ++a)
            for (int y = Areas[a].MaskRect[1]; y <= Areas[a].MaskRect[3]; ++y)
                for (int x = Areas[a].MaskRect[0]; x <= Areas[a].MaskRect[2]; ++x)
                    if (FindArea(QPoint(x, y)) == 0) return QPoint(x, y);
        return QPoint(0, 0);
    }
};

TEST_F(AreaPromptTest, PressesOutsideTheAreasAreIgnored) {
    const QPoint outside = PointOutside();
    const QPoint inside = PointOf(12);
    // PointOutside falls back to (0, 0) without testing it, so the point is checked here before
    // the test relies on it.
    ASSERT_EQ(FindArea(outside), 0);
    // The expected area comes from FindArea and not from the 12 above, so the test compares the
    // prompt with the map's own lookup.
    const int16_t expected = FindArea(inside);
    ASSERT_NE(expected, 0);
    bool pressedOutside = false;
    // Both clicks arrive while GetArea waits. If the first ended the prompt, the result could not
    // be the area of the second.
    QTimer::singleShot(0, [&] {
        ClickMap(outside);
        pressedOutside = true;
        ClickMap(inside);
    });
    EXPECT_EQ(GetArea(), expected);
    EXPECT_TRUE(pressedOutside);
}

TEST_F(AreaPromptTest, ClosingTheProgramEndsThePromptWithNoArea) {
    AgreeToEndTheGame();
    // The click outside comes first and must leave the prompt open; only the close ends it, with 0
    // for no area.
    QTimer::singleShot(0, [] {
        ClickMap(PointOutside());
        MainWin->close();
    });
    EXPECT_EQ(GetArea(), 0);
    EXPECT_EQ(GameEnding, 1);
}

// ---- drawing and controls ----

TEST(Drawing, SunkenPanelEdges) {
    // The red ground appears in none of the panel's own colours, so a pixel that was not drawn on
    // is easy to tell.
    QImage picture = NewPicture(10, 8, TColor(RgbColor(255, 0, 0)));
    TDC dc(picture);
    // Right and bottom are exclusive: the panel covers columns 1 to 8 and rows 1 to 6, which is
    // why the far edges are probed at x 8 and y 6.
    Draw3DRect(dc, TRect{1, 1, 9, 7});
    struct Case {
        int x, y;
        uint32_t colour;
    };
    const Case cases[] = {
        {0, 0, RgbColor(255, 0, 0)},      // outside stays
        {4, 4, PanelLightGray},           // inside
        {4, 6, RgbColor(255, 255, 255)},  // bottom edge
        {8, 3, RgbColor(255, 255, 255)},  // right edge
        {8, 6, RgbColor(255, 255, 255)},  // bottom-right corner
        {4, 1, PanelGray},                // top edge
        {8, 1, PanelGray},                // top-right corner
        {1, 4, PanelGray},                // left edge
        {1, 6, PanelGray},                // bottom-left corner
        {9, 4, RgbColor(255, 0, 0)},      // right is exclusive
    };
    for (const Case& c : cases) EXPECT_EQ(picture.pixel(c.x, c.y), TColor(c.colour).Rgb()) << c.x << "," << c.y;
}

TEST(Drawing, CenterInRectCentresTheBlockAndKeepsTheTextColour) {
    QImage picture = NewPicture(120, 100, TColor(RgbColor(255, 255, 255)));
    TDC dc(picture);
    dc.SetTextColor(TColor(RgbColor(0, 0, 255)));
    const TRect rect{0, 0, 120, 100};
    CenterInRect(dc, rect, "Year of\nPlenty", RgbColor(255, 0, 0));
    EXPECT_EQ(dc.TextColor(), TColor(RgbColor(0, 0, 255)));
    const int line = dc.GetTextMetrics().Height;
    const int blockTop = (100 - 2 * line) / 2;
    int first = -1, last = -1;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 120; ++x)
            if (picture.pixel(x, y) == TColor(RgbColor(255, 0, 0)).Rgb()) {
                if (first < 0) first = y;
                last = y;
            }
    // Without this check a text that was not drawn would leave "last" at -1 and pass the lower
    // limit below.
    ASSERT_GE(first, 0);
    EXPECT_GE(first, blockTop);
    EXPECT_LT(last, blockTop + 2 * line);
}

TEST(Controls, NumberBoxAndColourPanel) {
    QWidget host;
    host.setFixedSize(260, 64);
    host.setStyleSheet("background: black");
    auto* panel =
        new TColorStatic(&host, "Recognition of\nClaim", RgbColor(0, 0, 0), PanelLightGray, TColorStatic::CenteredLine);
    panel->setGeometry(4, 6, 160, 52);
    auto* box = new TNumBoxStatic(&host, LTBLUE, 12);
    box->setGeometry(180, 6, 72, 52);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    box->DispNumber(100);
    EXPECT_EQ(box->Number(), 100);

    const QImage boxPixels = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The field is centred in the 72 by 52 box: 16 pixels remain on the left and right, 14 above
    // and below. Right and bottom are exclusive, so (55, 37) is its last pixel and x 56 is frame
    // again.
    EXPECT_EQ(box->NumberRect(), (TRect{16, 14, 56, 38}));
    struct Case {
        int x, y;
        uint32_t colour;
    };
    const Case cases[] = {
        {0, 0, LTBLUE},
        {15, 20, LTBLUE},
        {56, 20, LTBLUE},                   // the frame
        {16, 14, RgbColor(255, 255, 255)},  // the field's corner
        {54, 20, RgbColor(0, 0, 0)},        // shadow at the right
        {20, 36, RgbColor(0, 0, 0)},        // shadow at the bottom
        {55, 37, RgbColor(0, 0, 0)},
    };
    for (const Case& c : cases) EXPECT_EQ(boxPixels.pixel(c.x, c.y), TColor(c.colour).Rgb()) << c.x << "," << c.y;

    // Two lines drop single-line and vertical centring for good.
    panel->repaint();
    // The panel was created with CenteredLine. Painting its two-line text is what changes the
    // format, so the check has to follow a repaint.
    EXPECT_EQ(panel->Format(), unsigned(DtCenter));
    SaveScreenshot(&host, "colorstatic_numbox");
}

}  // namespace
