/** @file cmdmenu_test.cpp The command menus: box hits, the picture, highlights, and the main menu's clicks in play and
 * in the editor. */
#include "ui/cmdmenu.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <cstring>
#include <optional>

#include "app/gamewin.h"
#include "app/tlcolors.h"
#include "events/hcards.h"
#include "ops/armymtnc.h"
#include "ops/opcmd.h"
#include "ops/tax.h"
#include "ops/turn_fixture.h"
#include "state/areadef.h"
#include "state/savegame.h"
#include "support/input.h"
#include "support/person.h"
#include "support/screenshot.h"
#include "ui/mapwn.h"
#include "ui/platform/deferred.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/filedialogs.h"
#include "ui/platform/messages.h"
#include "ui/platform/translate.h"
#include "ui/titlebar.h"

namespace {

// A point well inside box i of the main menu, clear of its label.
QPoint BoxCorner(int i) { return QPoint(2 + 44 * (i % 2) + 1, 2 + 24 * (i / 2) + 1); }

// Boxes repeat every 44 pixels across and 24 down from an edge of 2, each 40 by 20, so box 0
// covers x 2 to 41 and y 2 to 21 and box 1 starts at x 46. The cases sit on both sides of those
// limits, where an off-by-one would show.
TEST(CmdMenuBoxes, HitsAndMissesOfBothLayouts) {
    AllocGlobalData();
    NumAreas = 0;  // a menu that stays hidden
    TCmdMenu twoColumns(nullptr, 2, 8);
    TCmdMenu oneColumn(nullptr, 1, 4);
    struct Case {
        const TCmdMenu* menu;
        int x, y;
        int index;  // -1 = no box
        const char* what;
    };
    // Even in one column a hit splits its row at x 46 and yields two indices: (85, 80) lies in row
    // 3, as 74 <= 80 < 94, and in the right half, so the index is 3 * 2 + 1 = 7. Callers of a
    // one-column menu must halve the index to get the row.
    const Case cases[] = {
        {&twoColumns, 2, 2, 0, "top-left pixel of box 0"},
        {&twoColumns, 1, 10, -1, "left edge band"},
        {&twoColumns, 10, 1, -1, "top edge band"},
        {&twoColumns, 41, 21, 0, "bottom-right pixel of box 0"},
        {&twoColumns, 42, 10, -1, "between the columns"},
        {&twoColumns, 45, 10, -1, "between the columns, last pixel"},
        {&twoColumns, 46, 10, 1, "first pixel of box 1"},
        {&twoColumns, 85, 10, 1, "last pixel of box 1"},
        {&twoColumns, 86, 10, -1, "right edge band"},
        {&twoColumns, 10, 22, -1, "between rows 0 and 1"},
        {&twoColumns, 10, 25, -1, "between rows, last pixel"},
        {&twoColumns, 10, 26, 2, "first pixel of row 1"},
        {&twoColumns, 50, 93, 7, "bottom-right box"},
        {&twoColumns, 50, 95, -1, "below the last row"},
        {&twoColumns, 100, 10, -1, "right of the menu"},
        {&oneColumn, 45, 10, 0, "one column: the left half of row 0"},
        {&oneColumn, 46, 10, 1, "one column: the right half of row 0 (row = index / 2)"},
        {&oneColumn, 85, 80, 7, "one column: the right half of row 3"},
        {&oneColumn, 10, 70, -1, "one column: between rows 2 and 3"},
    };
    for (const Case& c : cases) {
        // Reset for each case, and compared only on a hit, so the test demands nothing about the
        // index after a miss.
        short index = -1;
        const bool hit = c.menu->GetCmdBox(QPoint(c.x, c.y), index);
        EXPECT_EQ(hit, c.index >= 0) << c.what;
        if (hit) {
            EXPECT_EQ(index, c.index) << c.what;
        }
    }
    FreeAreas();
}

TEST(CmdMenuPicture, BandsAroundAndBetweenTheBoxes) {
    TCmdMenu menu(nullptr, 2, 8);
    ASSERT_FALSE(menu.MenuImage.isNull());
    // Rebuilds the pixel through RgbColor, dropping the alpha byte of QRgb, so that it compares
    // directly with the colour constants once these are masked to 24 bits.
    auto px = [&](int x, int y) {
        const QRgb p = menu.MenuImage.pixel(x, y);
        return RgbColor(qRed(p), qGreen(p), qBlue(p));
    };
    const uint32_t white = RgbColor(255, 255, 255), black = 0, green = GREEN & 0xFFFFFF;
    // The bands give a raised look: white on the left and upper side of a box, green on its right
    // and lower side. A gap between two boxes therefore starts green, for the box before it, and
    // ends white, for the box after it.
    EXPECT_EQ(px(0, 50), white) << "left band";
    EXPECT_EQ(px(87, 50), green) << "right band";
    EXPECT_EQ(px(42, 10), green) << "between the columns, green first";
    EXPECT_EQ(px(45, 10), white) << "then white";
    EXPECT_EQ(px(20, 24), white) << "above row 1";
    EXPECT_EQ(px(20, 23), green) << "below row 0";
    EXPECT_EQ(px(20, 10), black) << "under a box";
    TCmdMenu single(nullptr, 1, 4);
    // The rectangle excludes its right and bottom edge. Row 3 starts at 2 + 3 * 24 = 74 and ends
    // before 94, and the width runs from 2 to 86 across what would be two columns and their gap.
    EXPECT_EQ(single.BoxRect(3), (TRect{2, 74, 86, 94}));
    // With two columns x 43 would fall in the gap between them, where both band colours have a
    // green part; a green part of zero shows the row runs through unbroken.
    const QRgb between = single.MenuImage.pixel(43, 10);
    EXPECT_EQ(qGreen(between), 0) << "no column bands in a one-column menu";
}

// The turn fixture's game window on the screen with its map, as in a game;
// its menus are clicked through the window and its questions answered with
// clicks, as a person does.
class MainMenuTurn : public TurnFixture {
protected:
    void SetUp() override {
        TurnFixture::SetUp();
        MapWn->show();
        GameWin->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(GameWin));
        // A first paint would post the start of the game, which is not this
        // test's: the spy takes it.
        QCoreApplication::processEvents();
        spy.messages.clear();
    }
    static void Click(QWidget* window, QPoint point) { ClickAt(window, point); }
    void AnswerBoxes(int answer, std::function<void()> whileOpen = nullptr) {
        // The hook outlives this call, so it holds its own copies of the answer and the callback.
        // The callback runs before the press, since the answer closes the box and the state while
        // it is open would be lost.
        SetModalHook([this, answer, whileOpen](QDialog& d) {
            boxes.push_back(d.windowTitle() + ": " + MessageBoxText(d));
            if (whileOpen) whileOpen();
            PressAnswer(d, answer);
        });
    }
};

// CreateMainMenu does nothing to a menu already there, so a change of the taxed state shows only
// after DestroyMainMenu. The tests below follow the same order: create, check, destroy, flush.
TEST_F(MainMenuTurn, OneMenuAtATimeAndItsFirstLabelFollowsTaxing) {
    CreateMainMenu(0);
    TMainMenu* first = MainMenu;
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisibleTo(MapWn));
    EXPECT_STREQ(CmdStrings[0], "Tax");
    CreateMainMenu(1);
    EXPECT_EQ(MainMenu, first) << "a menu that exists is kept";
    EXPECT_EQ(MainMenuWindow(), first);
    DestroyMainMenu();
    EXPECT_EQ(MainMenu, nullptr) << "gone at once, freed later";
    FlushDeferredDeletes();
    CreateMainMenu(1);
    ASSERT_NE(MainMenu, nullptr);
    EXPECT_STREQ(CmdStrings[0], "End");
    EXPECT_EQ(MainMenu->CommandOfBox(0), CmdEndTurn);
    EXPECT_EQ(MainMenu->CommandOfBox(7), CmdDip);
}

// In play box b starts command b + 2 for boxes 1 to 7, while box 0 changes its command with
// taxing. That is why the tax command lights box 0 before taxing and nothing after it, when the
// end of turn holds that box.
TEST_F(MainMenuTurn, HighlightsFollowTheCommandNumbers) {
    struct Case {
        bool taxed;
        short cmd;
        int litBox;  // -1 = none
    };
    const Case cases[] = {{false, CmdTax, 0},    {false, CmdDip, 7},    {true, CmdTax, -1},
                          {true, CmdEndTurn, 0}, {false, CmdRange, -1}, {false, CmdFirstCard, -1}};
    for (const Case& c : cases) {
        CreateMainMenu(c.taxed);
        MainMenu->HilightCmd(c.cmd, true);
        // Looks at all eight boxes, so a second box lit by mistake fails as well as a missing
        // highlight.
        for (int box = 0; box < 8; ++box)
            EXPECT_EQ(Painted(MainMenu, BoxCorner(box)), (box == c.litBox ? LTORANGE : NEUTRAL) & 0xFFFFFF)
                << "command " << c.cmd << (c.taxed ? " taxed" : "") << ", box " << box;
        DestroyMainMenu();
        FlushDeferredDeletes();
    }
}

// Outside the editor the command picked again starts afresh; in the editor
// the second click only ends it.
TEST_F(MainMenuTurn, PickingTheCurrentCommandAgain) {
    for (bool editor : {false, true}) {
        SCOPED_TRACE(editor ? "editor" : "play");
        ScenEdFlag = editor ? 1 : 0;
        CreateMainMenu(0);
        // In play box 0 is Tax, which removes the main menu and could not be clicked twice, so
        // play uses box 1 instead.
        const int box = editor ? 0 : 1;  // "Area" (2) or "Rule" (3)
        Click(MainMenu, BoxCorner(box));
        ASSERT_NE(OpCmd, nullptr);
        const short cmd = OpCmd->CmdId;
        EXPECT_EQ(cmd, editor ? 2 : CmdRule);
        // A field is marked instead of the pointer being kept, because a new object may be given
        // the address of the one just freed. A fresh command has 0 here.
        OpCmd->BaseArea = 5;  // marks the first object
        Click(MainMenu, BoxCorner(box));
        if (editor) {
            EXPECT_EQ(OpCmd, nullptr);
            EXPECT_EQ(Painted(MainMenu, BoxCorner(box)), NEUTRAL & 0xFFFFFF);
        } else {
            ASSERT_NE(OpCmd, nullptr);
            EXPECT_EQ(OpCmd->CmdId, cmd);
            EXPECT_EQ(OpCmd->BaseArea, 0) << "a new command";
            EXPECT_EQ(Painted(MainMenu, BoxCorner(box)), LTORANGE & 0xFFFFFF);
        }
        DeleteOpCmd(OpCmd);
        DestroyMainMenu();
        FlushDeferredDeletes();
    }
}

TEST_F(MainMenuTurn, EveryBoxStartsItsCommandInPlay) {
    CreateMainMenu(0);
    // Tax takes the main menu away for its own until it ends.
    Click(MainMenu, BoxCorner(0));
    ASSERT_NE(TaxCmd, nullptr);
    EXPECT_EQ(OpCmd, TaxCmd);
    EXPECT_EQ(MainMenu, nullptr);
    // Ending the tax command brings the main menu back, and the loop below clicks on that new
    // menu, not on the one created at the start.
    TaxCmd->EndTaxCmd();
    ASSERT_NE(MainMenu, nullptr);
    // No command is deleted between the clicks, so each pick must also end the one before it and
    // move the highlight along.
    for (int box = 1; box < 8; ++box) {
        Click(MainMenu, BoxCorner(box));
        ASSERT_NE(OpCmd, nullptr) << "box " << box;
        EXPECT_EQ(OpCmd->CmdId, box + 2);
        for (int other = 0; other < 8; ++other)
            EXPECT_EQ(Painted(MainMenu, BoxCorner(other)) == (LTORANGE & 0xFFFFFF), other == box)
                << "box " << box << " current, box " << other;
    }
    EXPECT_EQ(TaxCmd, nullptr) << "the tax command gave up its place when it ended";
}

TEST_F(MainMenuTurn, ACommandThatCannotEndBlocksTheMenuTheCardsAndEndTurn) {
    // Puts a card in the slot clicked below, so that the click has something to play and only the
    // running command stands in its way.
    Empires[1].HoldingCards[0] = HcROC;
    CreateMainMenu(1);
    // The command installs itself as OpCmd when constructed; the false makes it refuse to end.
    // Everything clicked afterwards has to leave this same object in place.
    auto* busy = new TSpyCmd(CmdRaid, false);
    Click(MainMenu, BoxCorner(1));  // Rule
    Click(MainMenu, BoxCorner(0));  // End Turn: no question either
    const TRect slot = TitleBarWn->Layout().CardSlot[0];
    Click(TitleBarWn, QPoint(slot.left + 2, slot.top + 2));
    EXPECT_EQ(OpCmd, busy);
    EXPECT_EQ(TSpyCmd::endings, 0);
    // The end of a turn reaches the window as a posted message, so the queue is emptied first;
    // otherwise an empty list could just mean not delivered yet.
    QCoreApplication::sendPostedEvents(GameWin);
    EXPECT_TRUE(spy.messages.empty());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(MainMenuTurn, EndTurnAsksOnlyWithOperationsLeft) {
    struct Case {
        int16_t operations;
        int answer;
        bool asked, ends;
    };
    // Only a count above zero raises the question: 3 asks and ends the turn on Yes alone, while 0
    // and -2 end it straight away. The answer 0 in those rows is never pressed.
    const Case cases[] = {{3, IDNO, true, false}, {3, IDYES, true, true}, {0, 0, false, true}, {-2, 0, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "operations " << c.operations << ", answer " << c.answer);
        Empires[1].Operations = c.operations;
        boxes.clear();
        spy.messages.clear();
        CreateMainMenu(1);
        uint32_t litWhileAsked = 0;
        // Box 0 is lit only while the question is open, so its colour must be read from inside the
        // dialog; after the click it is neutral again whichever answer was given.
        AnswerBoxes(c.answer, [&] { litWhileAsked = Painted(MainMenu, BoxCorner(0)); });
        Click(MainMenu, BoxCorner(0));
        QCoreApplication::sendPostedEvents(GameWin);
        ASSERT_EQ(boxes.size(), c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_EQ(boxes[0], "End Turn: Remaining Operations\nEnd anyway?");
            EXPECT_EQ(litWhileAsked, LTORANGE & 0xFFFFFF);
        }
        EXPECT_EQ(Painted(MainMenu, BoxCorner(0)), NEUTRAL & 0xFFFFFF);
        EXPECT_EQ(spy.messages, c.ends ? std::vector<int>{MsgEndOfTurn} : std::vector<int>{});
        DestroyMainMenu();
        FlushDeferredDeletes();
    }
}

TEST_F(MainMenuTurn, DiplomacyNeedsACourtAndOperations) {
    struct Case {
        int16_t court, operations;
        bool starts;
    };
    // The test on operations is for zero, not for a positive count: -1 still lets diplomacy start,
    // though the same negative count raises no question at End Turn.
    const Case cases[] = {{0, 3, false}, {1, 0, false}, {1, -1, true}, {1, 2, true}};
    CreateMainMenu(0);
    for (const Case& c : cases) {
        Empires[1].CourtArea = c.court;
        Empires[1].Operations = c.operations;
        // A command that can end is running before each click. It is gone even when diplomacy is
        // refused, so a refused click leaves no command at all.
        new TSpyCmd(CmdTrade);
        Click(MainMenu, BoxCorner(7));
        EXPECT_EQ(OpCmd != nullptr && OpCmd->CmdId == CmdDip, c.starts)
            << "court " << c.court << ", operations " << c.operations;
        EXPECT_EQ(OpCmd == nullptr, !c.starts) << "the trade command ended either way";
        EXPECT_EQ(Painted(MainMenu, BoxCorner(7)) == (LTORANGE & 0xFFFFFF), c.starts);
        DeleteOpCmd(OpCmd);
    }
}

TEST_F(MainMenuTurn, ClicksNeedAPersonToMove) {
    CreateMainMenu(0);
    ActiveEmp = 2;  // the computer's
    Click(MainMenu, BoxCorner(1));
    EXPECT_EQ(OpCmd, nullptr);
    // The person is back on move, so the second refusal can come only from CmdsAreValid.
    ActiveEmp = 1;
    CmdsAreValid = 0;  // between phases
    Click(MainMenu, BoxCorner(1));
    EXPECT_EQ(OpCmd, nullptr);
}

// A failed save marks the scenario changed; a cancelled file dialog saved
// nothing and leaves the flag as it was.
TEST_F(MainMenuTurn, EditorSaveKeepsTheChangeFlagTrue) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ScenEdFlag = 1;
    CreateMainMenu(0);
    MapWn->show();
    GameWin->show();  // a person's press comes through the window
    ASSERT_TRUE(QTest::qWaitForWindowExposed(GameWin));
    SetFileDialogHook([](const TFileDialogData&) { return std::optional<QString>(); });  // Cancel
    // A scenario the reader takes: a save mends (and reports) anything else.
    for (int a = 1; a <= MaxAreas; ++a) Areas[a].Language = LangConvTable[0];
    for (int e = 1; e <= NumPlayers; ++e) Empires[e].Language = LangConvTable[0];
    struct Case {
        QString path;  // empty: the save asks for a name, and the dialog is cancelled
        uint8_t before, after;
        size_t reports;
    };
    // In order: a good path clears the flag, a missing folder sets it and reports once, and the
    // two empty names open the dialog, which cancels, so 0 stays 0 and 1 stays 1. Starting the
    // first two from the opposite value proves the save wrote the flag.
    const Case cases[] = {
        {dir.filePath("ok.SCN"), 1, 0, 0}, {dir.filePath("missing/no.SCN"), 0, 1, 1}, {"", 0, 0, 0}, {"", 1, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString() + " changed " + std::to_string(c.before));
        EditChangeFlag = c.before;
        boxes.clear();
        SavedFN = c.path.toStdString();
        SetModalHook([&](QDialog& d) {
            boxes.push_back(d.windowTitle() + ": " + MessageBoxText(d));
            EXPECT_TRUE(ClickAnswer(d, IDOK));
        });
        ClickAt(MainMenu, BoxCorner(7));
        EXPECT_EQ(EditChangeFlag, c.after);
        ASSERT_EQ(boxes.size(), c.reports);
        if (c.reports) {
            EXPECT_TRUE(boxes[0].startsWith("File Error: The scenario was not saved.")) << boxes[0].toStdString();
        }
        // Saving finishes within the click, so its box does not stay lit as that of a running
        // command does.
        EXPECT_EQ(Painted(MainMenu, BoxCorner(7)), NEUTRAL & 0xFFFFFF);
    }
    SetFileDialogHook(nullptr);
    EXPECT_TRUE(QFile::exists(dir.filePath("ok.SCN")));
    // SavedFN is global and would otherwise carry the last path into later tests.
    ResetSavedFN();
}

TEST_F(MainMenuTurn, ScreenshotsBeforeAndAfterTaxing) {
    for (int taxed : {0, 1}) {
        CreateMainMenu(taxed);
        // Lights one box so that the pictures show both the highlighted and the plain look.
        MainMenu->HilightCmd(CmdRule, true);
        SaveScreenshot(MainMenu, taxed ? "cmdmenu_main_taxed" : "cmdmenu_main");
        DestroyMainMenu();
        FlushDeferredDeletes();
    }
    ScenEdFlag = 1;
    CreateMainMenu(0);
    SaveScreenshot(MainMenu, "cmdmenu_editor");
}

}  // namespace

// Every box of the main menu (in play and in the editor) and of the tax and
// maintenance menus says what it does, each its own line.
TEST_F(MainMenuTurn, EveryBoxHasItsTooltip) {
    // Asks at the middle of each box, taken from BoxRect: box 0 of the main menu spans 2 to 42 and
    // 2 to 22, which gives the point (22, 12).
    const auto tips = [](const TCmdMenu* menu, int boxes) {
        QStringList all;
        for (int b = 0; b < boxes; ++b) {
            const TRect r = menu->BoxRect(short(b));
            all << menu->ToolTipAt(QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
        }
        return all;
    };
    for (const int taxed : {0, 1}) {
        CreateMainMenu(taxed);
        const QStringList play = tips(MainMenu, 8);
        EXPECT_TRUE(play[0].startsWith(taxed ? "End:" : "Tax:")) << play[0].toStdString();
        for (int b = 0; b < 8; ++b)
            EXPECT_TRUE(play[b].startsWith(QString::fromLatin1(CmdStrings[b]) + ":") || (b == 0 && taxed))
                << play[b].toStdString();
        // A set drops duplicates, so a size of 8 means that no two boxes share a tip.
        EXPECT_EQ(QSet<QString>(play.begin(), play.end()).size(), 8);
        DestroyMainMenu();
    }
    ScenEdFlag = 1;
    CreateMainMenu(0);
    const QStringList editor = tips(MainMenu, 8);
    for (int b = 0; b < 8; ++b)
        EXPECT_TRUE(editor[b].startsWith(QString::fromLatin1(ScenCmdStrings[b]) + ":")) << editor[b].toStdString();
    DestroyMainMenu();
    ScenEdFlag = 0;

    // These live on the stack with MapWn as parent. They are destroyed at the end of the test and
    // leave the parent's child list then, so the map must outlive them.
    TTaxMenu tax(MapWn);
    TMtncMenu mtnc(MapWn);
    for (const TCmdMenu* menu : {static_cast<const TCmdMenu*>(&tax), static_cast<const TCmdMenu*>(&mtnc)})
        for (const QString& tip : tips(menu, 4)) EXPECT_FALSE(tip.isEmpty()) << menu->metaObject()->className();
}

// The tip shown is in the player's language, the tables' English looked up as it shows.
TEST_F(MainMenuTurn, TooltipShowsInThePlayersLanguage) {
    // The language is global, so the one in force is kept and put back at the end for the tests
    // that follow.
    const QString before = CurrentLanguage();
    ASSERT_TRUE(UseLanguage("de"));
    CreateMainMenu(0);
    const TRect r = MainMenu->BoxRect(0);
    const QPoint at((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    // The event is sent by hand, which shows the tip at once without waiting for the hover delay.
    // It carries the point both within the menu and on the screen.
    QHelpEvent hover(QEvent::ToolTip, at, MainMenu->mapToGlobal(at));
    QCoreApplication::sendEvent(MainMenu, &hover);
    EXPECT_EQ(QToolTip::text(), Translated("Tax: tax or exploit your areas, once a turn"));
    // The line above would also hold if the lookup gave the English back unchanged; the German
    // first word proves a real translation was shown.
    EXPECT_TRUE(QToolTip::text().startsWith("Zins:")) << QToolTip::text().toStdString();
    QToolTip::hideText();
    DestroyMainMenu();
    UseLanguage(before);
}
