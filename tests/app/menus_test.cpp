/** @file menus_test.cpp The menu bars of play and of the editor: enablers by phase, End Turn, the Maps commands,
 * saving, loading and quitting, on the program's own windows. */
#include "app/menus.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <deque>
#include <optional>

#include "app/gamewin.h"
#include "app/help.h"
#include "app/options.h"
#include "app/talveron.h"
#include "app/tlutils.h"
#include "events/vote.h"
#include "ops/opcmd.h"
#include "state/areadef.h"
#include "state/rangecmd.h"
#include "state/route.h"
#include "state/savegame.h"
#include "support/input.h"
#include "support/newgame.h"
#include "support/person.h"
#include "support/program.h"
#include "support/screenshot.h"
#include "ui/cmdmenu.h"
#include "ui/mapwn.h"
#include "ui/titlebar.h"
#include "ui/platform/deferred.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/filedialogs.h"
#include "ui/platform/random.h"

namespace {

// A command that may refuse to be replaced, as a half-done endeavour does.
struct TStuckCmd : TOpCmd {
    explicit TStuckCmd(short id, bool canEnd = false) : TOpCmd(id), canEnd(canEnd) { OpCmd = this; }
    ~TStuckCmd() override { ++endings; }
    bool CanEnd() override { return canEnd; }
    bool canEnd;
    static int endings;
};
int TStuckCmd::endings = 0;

// Notes the timed messages, which close by themselves without the answer hook.
class TimedMessages : public QObject {
public:
    QStringList texts;
    QList<QPoint> places;

protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        if (event->type() == QEvent::Show)
            if (auto* message = qobject_cast<TTempMsgDlg*>(target)) {
                texts << message->Panel()->Text();
                places << message->ScreenPos();
            }
        return false;
    }
};

// The clicks and keys of a pick run the event loop, as a real one does, and
// the game would go on to its next phase meanwhile: a test that looks at the
// moment right after a pick holds the game's messages back (HeldGameMessages).

// The program's windows on 1100 in a folder of their own, started from the
// start-up dialog as a game with every empire played by hand, or as the
// scenario editor. Message boxes go to onBox; file dialogs take the picks.
struct MenuFixture : ::testing::Test {
    QTemporaryDir dir;
    QString oldDir;
    TimedMessages timed;
    std::function<int(const QString& caption, const QString& text)> onBox;
    QStringList boxes;  // "caption: text" of every box answered
    std::deque<std::optional<QString>> scenarioPicks;
    std::optional<QString> savePick;
    int fileDialogs = 0;

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(UseDataFolder(dir, oldDir));
        onBox = [](const QString& caption, const QString& text) {
            ADD_FAILURE() << "unexpected box " << caption.toStdString() << ": " << text.toStdString();
            return int(IDOK);
        };
        SetFileDialogHook([this](const TFileDialogData& d) { return Pick(d); });
        qApp->installEventFilter(&timed);
        ResetGlobals();
        // A program ended by ShutDownApp leaves its command behind, bound to
        // windows that are gone: it is not this program's.
        OpCmd = nullptr;
        AllocGlobalData();
        ComputeClientMetrics();
        GameWin = new TGameWin();
        MainWin = new TMainWin(GameWin);
        InstallGameMenu();
        SeedRandom(7);
        TStuckCmd::endings = 0;
    }
    void TearDown() override {
        qApp->removeEventFilter(&timed);
        GameEnding = 1;
        DeleteOpCmd(OpCmd);
        delete MainWin;
        FlushDeferredDeletes();
        SetModalHook(nullptr);
        SetFileDialogHook(nullptr);
        ResetGlobals();
        QDir::setCurrent(oldDir);
    }
    static void ResetGlobals() {
        GameEnding = GameEnded = 0;
        ResumedGame = ScenEdFlag = EditChangeFlag = 0;
        CmdsAreValid = ActiveEmp = 0;
        ResetSavedFN();
    }

    std::optional<QString> Pick(const TFileDialogData& d) {
        ++fileDialogs;
        if (d.Kind == FileDialogKind::Save) return savePick;
        if (scenarioPicks.empty()) {
            ADD_FAILURE() << "unexpected file dialog";
            return std::nullopt;
        }
        std::optional<QString> pick = scenarioPicks.front();
        scenarioPicks.pop_front();
        return pick;
    }

    // Every dialog is answered with clicks through its window.
    void Answer(QDialog& d, int choice) {
        if (auto* startup = qobject_cast<TStartupDlg*>(&d)) {
            ClickButton(startup->Choice(choice));
            PressAnswer(d, IDOK);
        } else if (auto* players = qobject_cast<TPlrOptDlg*>(&d)) {
            for (int e = 1; e <= NumPlayers; ++e)
                if (Empires[e].IsComputer)
                    ClickButton(static_cast<QAbstractButton*>(players->Control(TPlrOptDlg::IdFirstButton - 1 + e)));
            // No army needs pay, so every turn opens on the command menu.
            for (int a = 1; a <= NumAreas; ++a)
                if (Areas[a].Owner) Areas[a].Armies = 0;
            PressAnswer(d, IDOK);
        } else if (qobject_cast<TGameOptDlg*>(&d)) {
            PressAnswer(d, IDOK);
        } else {
            boxes << d.windowTitle() + ": " + MessageBoxText(d);
            PressAnswer(d, onBox(d.windowTitle(), MessageBoxText(d)));
        }
    }

    // Starts the game and plays on to the first person's turn.
    void StartGame() { Start(TStartupDlg::IdNewGame); }
    void StartEditor() { Start(TStartupDlg::IdScenEditor); }
    void Start(int choice) {
        SetModalHook([this, choice](QDialog& d) { Answer(d, choice); });
        scenarioPicks = {QString("1100.SCN")};
        MainWin->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(MainWin));
        GameWin->EvStartGame();
        if (choice == TStartupDlg::IdNewGame) PlayToNextTurn();
        ASSERT_TRUE(AppMenu);
    }
    // Lets the game run until a person's turn waits for commands.
    void PlayToNextTurn() {
        for (int i = 0; i < 500; ++i) {
            if (GameWin->Phase() == SeqPhase::InTurn) return;
            QCoreApplication::processEvents();
        }
        FAIL() << "no turn started";
    }

    // Picks a menu item as a person would, with clicks on the bar and its
    // menu or with Alt and the letters: the menu opens (its enablers run)
    // and a greyed item does nothing.
    enum class By { Mouse, Keys };
    static void Choose(int id, By by = By::Mouse) {
        QAction* item = AppMenu->Action(id);
        ASSERT_TRUE(item) << id;
        if (by == By::Mouse)
            ClickMenuItem(MainWin->menuBar(), item);
        else
            KeyMenuItem(MainWin->menuBar(), item);
    }
    static bool Enabled(int id) {
        AppMenu->UpdateEnablers();
        return AppMenu->Action(id) && AppMenu->Action(id)->isEnabled();
    }
    static int16_t CheckedMapItem() {
        int16_t checked = 0;
        for (int16_t id = CmPolitical; id <= CmSeaFaring; ++id)
            if (AppMenu->IsChecked(id)) {
                EXPECT_EQ(checked, 0) << "two marks on the Maps menu";
                checked = id;
            }
        return checked;
    }
};

// The turn ends only through the questions: not taxed is asked first (even
// with no operations left), then remaining operations; No keeps the turn.
TEST_F(MenuFixture, EndTurnAsksItsQuestions) {
    StartGame();
    const QString notTaxed = "End Turn: You have not taxed\nEnd anyway?";
    const QString opsLeft = "End Turn: Remaining Operations\nEnd anyway?";
    struct Case {
        const char* what;
        uint8_t taxed;
        int16_t operations;
        int answer;
        QString question;  // empty = none asked
        bool ends;
    };
    const Case cases[] = {
        {"not taxed, No", 0, 3, IDNO, notTaxed, false},
        {"not taxed with no operations left still asks", 0, 0, IDYES, notTaxed, true},
        {"operations left, No", 1, 2, IDNO, opsLeft, false},
        {"operations left, Yes", 1, 2, IDYES, opsLeft, true},
        {"taxed and nothing left ends without asking", 1, 0, IDNO, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayToNextTurn();
        const int16_t emp = ActiveEmp;
        Empires[emp].Taxed = c.taxed;
        Empires[emp].Operations = c.operations;
        boxes.clear();
        onBox = [&](const QString&, const QString&) { return c.answer; };
        {
            HeldGameMessages held;
            Choose(IdEndTurn);
            EXPECT_EQ(boxes, c.question.isEmpty() ? QStringList{} : QStringList{c.question});
            EXPECT_EQ(GameWin->Phase(), c.ends ? SeqPhase::TurnEndDue : SeqPhase::InTurn);
            if (c.ends) {
                EXPECT_FALSE(Enabled(IdEndTurn)) << "the turn is already ending";
            }
        }
        if (c.ends) {
            PlayToNextTurn();
            EXPECT_NE(ActiveEmp, emp);
        }
    }
}

// A half-done command that cannot end greys End Turn out, and a stale open
// menu cannot end the turn under it either; once it may end, End Turn ends
// it first.
TEST_F(MenuFixture, ACommandThatCannotEndBlocksEndTurn) {
    StartGame();
    Empires[ActiveEmp].Taxed = 1;
    Empires[ActiveEmp].Operations = 0;
    auto* cmd = new TStuckCmd(CmdRule);
    EXPECT_FALSE(Enabled(IdEndTurn));
    GameWin->MenuCommand(IdEndTurn);
    EXPECT_EQ(OpCmd, cmd);
    EXPECT_EQ(GameWin->Phase(), SeqPhase::InTurn);

    cmd->canEnd = true;
    HeldGameMessages held;
    Choose(IdEndTurn);
    EXPECT_EQ(OpCmd, nullptr);
    EXPECT_EQ(TStuckCmd::endings, 1);
    EXPECT_EQ(GameWin->Phase(), SeqPhase::TurnEndDue);
}

// A press that comes in as "End anyway?" closes, before its wait returns,
// may begin a command: the turn that ends must not leave it to the next
// turn (whose maintenance or computer then met a command still current).
// Both ways of ending: Game > End Turn and the main menu's End box, each
// answered Yes through the window, with a press on Rule right after it.
TEST_F(MenuFixture, ACommandBegunAsTheEndTurnQuestionClosesEndsWithTheTurn) {
    StartGame();
    for (bool fromGameMenu : {true, false}) {
        SCOPED_TRACE(fromGameMenu ? "Game > End Turn" : "the End box");
        PlayToNextTurn();
        const int16_t emp = ActiveEmp;
        Empires[emp].Taxed = 1;
        Empires[emp].Operations = 2;
        DestroyMainMenu();
        FlushDeferredDeletes();
        CreateMainMenu(1);
        ASSERT_TRUE(MainMenu);
        bool asked = false;
        SetModalHook([&](QDialog& d) {
            if (d.windowTitle() != "End Turn") return Answer(d, TStartupDlg::IdNewGame);
            asked = true;
            EXPECT_TRUE(ClickAnswer(d, IDYES));
            ClickAt(MainMenu, ToQRect(MainMenu->BoxRect(1)).center());  // Rule
        });
        if (fromGameMenu) {
            QMenuBar* bar = MainWin->menuBar();
            QAction* game = bar->actions().first();
            ClickAt(bar, bar->actionGeometry(game).center());
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_TRUE(menu);
            ClickAt(menu, menu->actionGeometry(AppMenu->Action(IdEndTurn)).center());
        } else {
            ClickAt(MainMenu, ToQRect(MainMenu->BoxRect(0)).center());
        }
        EXPECT_TRUE(asked);
        EXPECT_EQ(OpCmd, nullptr) << "the command begun meanwhile ended with the turn";
        PlayToNextTurn();
        EXPECT_NE(ActiveEmp, emp);
        SetModalHook([this](QDialog& d) { Answer(d, TStartupDlg::IdNewGame); });
    }
}

// Once End Turn is given, the pause at the turn's end still runs the menus:
// nothing may be bought or started for a turn that is over.
TEST_F(MenuFixture, TurnCommandsCloseWithTheTurn) {
    StartGame();
    GameOptions[OptCardTrading] = 1;
    Empires[ActiveEmp].Taxed = 1;
    Empires[ActiveEmp].Operations = 0;
    const int turnItems[] = {IdAreaRanges, IdRouteCosts, IdExtraOps, IdTransferGold, IdTradeCards};
    for (int id : turnItems) EXPECT_TRUE(Enabled(id)) << "item " << id;
    HeldGameMessages held;
    Choose(IdEndTurn);
    ASSERT_EQ(GameWin->Phase(), SeqPhase::TurnEndDue);
    ASSERT_EQ(CmdsAreValid, 1);  // still set until the end of the turn has run
    for (int id : turnItems) EXPECT_FALSE(Enabled(id)) << "item " << id;
}

// Each game item in the phases that matter: a person's turn, between turns,
// a computer's turn, after the game is over, and while the program closes.
TEST_F(MenuFixture, GameEnablersFollowThePhase) {
    StartGame();
    GameOptions[OptCardTrading] = 1;
    NumMinors = 1;
    const int16_t emp = ActiveEmp;
    enum { Turn, Between, Computer, Over, Closing, Phases };
    const char* names[Phases] = {"a person's turn", "between turns", "a computer's turn", "game over", "closing"};
    auto enter = [&](int phase) {
        CmdsAreValid = phase == Turn || phase == Computer || phase == Closing;
        ActiveEmp = phase == Between || phase == Over ? 0 : emp;
        Empires[emp].IsComputer = phase == Computer ? 255 : 0;
        GameEnded = phase == Over;
        GameEnding = phase == Closing;
    };
    struct Row {
        int id;
        bool on[Phases];
    };
    const Row rows[] = {
        {IdEndTurn, {1, 0, 0, 0, 0}},      {IdPlayers, {1, 0, 1, 0, 0}},     {IdOptions, {1, 0, 1, 0, 0}},
        {IdSaveFN, {1, 0, 1, 0, 0}},       {IdAbout, {1, 1, 1, 1, 0}},       {IdQuit, {1, 1, 1, 1, 0}},
        {CmPolitical, {1, 0, 1, 1, 0}},    {CmSeaFaring, {1, 0, 1, 1, 0}},   {IdEmpireStatus, {1, 1, 1, 1, 0}},
        {IdEnemyMatrix, {1, 1, 1, 1, 0}},  {IdMinorPowers, {1, 1, 1, 1, 0}}, {IdVPChart, {1, 1, 1, 1, 0}},
        {IdAreaRanges, {1, 0, 0, 0, 0}},   {IdRouteCosts, {1, 0, 0, 0, 0}},  {IdExtraOps, {1, 0, 0, 0, 0}},
        {IdTransferGold, {1, 0, 0, 0, 0}}, {IdTradeCards, {1, 0, 0, 0, 0}},  {IdClaimParley, {1, 0, 0, 0, 0}},
    };
    for (int phase = 0; phase < Phases; ++phase) {
        enter(phase);
        for (const Row& r : rows) EXPECT_EQ(Enabled(r.id), r.on[phase]) << names[phase] << ", item " << r.id;
    }
    enter(Turn);
}

// The items that depend on more than the phase, in a person's turn.
TEST_F(MenuFixture, SpecialAndStatusItemsHaveTheirOwnConditions) {
    StartGame();
    GameOptions[OptCardTrading] = 1;
    NumMinors = 1;
    const EmpireRecord saved = Empires[ActiveEmp];
    EmpireRecord& emp = Empires[ActiveEmp];
    // A Christian empire with an area it may claim waits for the area.
    const auto startParley = [&] {
        emp.Religion = Catholic;
        emp.Excommunicated = 0;
        for (int a = 1; a <= NumAreas; ++a)
            if (Areas[a].Owner == ActiveEmp) {
                Areas[a].Religion = Catholic;
                Areas[a].Ties = static_cast<uint16_t>(Areas[a].Ties | 1u << ActiveEmp);
                Areas[a].Claims = 0;
                Areas[a].ParleyTried = 0;
            }
        new TVoteCmd();
        ASSERT_NE(OpCmd, nullptr);
    };
    struct Case {
        const char* what;
        std::function<void()> setup;
        int id;
        bool enabled;
    };
    const Case cases[] = {
        {"extra operations bought", [&] { emp.ExtraOpsBought = 1; }, IdExtraOps, false},
        {"extra operations bought: gold may still go", [&] { emp.ExtraOpsBought = 1; }, IdTransferGold, true},
        {"gold transferred", [&] { emp.GoldTransferred = 1; }, IdTransferGold, false},
        {"cards traded", [&] { emp.CardsTraded = 1; }, IdTradeCards, false},
        {"card trading not allowed", [] { GameOptions[OptCardTrading] = 0; }, IdTradeCards, false},
        {"no minor powers", [] { NumMinors = 0; }, IdMinorPowers, false},
        {"before the first round", [] { Round = 0; }, IdVPChart, false},
        {"Area Ranges running", [] { new TRangeCmd(); }, IdAreaRanges, false},
        {"Area Ranges running: Route Costs replaces it", [] { new TRangeCmd(); }, IdRouteCosts, true},
        {"Route Costs running", [] { new TRouteCostCmd(); }, IdRouteCosts, false},
        {"a parley running", startParley, IdClaimParley, false},
        {"a parley running: Area Ranges replaces it", startParley, IdAreaRanges, true},
        {"a command that cannot end", [] { new TStuckCmd(CmdMove); }, IdPlayers, false},
        {"a command that cannot end", [] { new TStuckCmd(CmdMove); }, IdAreaRanges, false},
        {"a command that cannot end", [] { new TStuckCmd(CmdMove); }, IdExtraOps, false},
        {"a command that cannot end", [] { new TStuckCmd(CmdMove); }, CmPolitical, true},
    };
    const int16_t round = Round;
    for (const Case& c : cases) {
        c.setup();
        EXPECT_EQ(Enabled(c.id), c.enabled) << c.what << ", item " << c.id;
        DeleteOpCmd(OpCmd);
        emp = saved;
        GameOptions[OptCardTrading] = 1;
        NumMinors = 1;
        Round = round;
    }
}

// In the editor: editing, an empire being edited (its command cannot end),
// and closing; Load Scenario also waits while an empire is chosen at all.
TEST_F(MenuFixture, EditorEnablers) {
    StartEditor();
    ASSERT_EQ(GameWin->Phase(), SeqPhase::Editing);
    enum { Editing, EmpireEdited, Closing, Phases };
    const char* names[Phases] = {"editing", "an empire edited", "closing"};
    struct Row {
        int id;
        bool on[Phases];
    };
    const Row rows[] = {
        {IdLoadScen, {1, 0, 0}},   {IdSaveScen, {1, 0, 0}},     {IdSaveFN, {1, 0, 0}},     {IdPlayers, {1, 0, 0}},
        {IdOptions, {1, 0, 0}},    {IdAbout, {1, 1, 0}},        {IdQuit, {1, 1, 0}},       {CmReligion, {1, 0, 0}},
        {CmTiesClaims, {1, 0, 0}}, {IdEmpireStatus, {1, 1, 0}}, {IdAreaRanges, {1, 0, 0}}, {IdDataAudit, {1, 1, 0}},
    };
    for (int phase = 0; phase < Phases; ++phase) {
        if (phase == EmpireEdited) {
            ActiveEmp = 1;
            new TStuckCmd(3);
        }
        GameEnding = phase == Closing;
        for (const Row& r : rows) EXPECT_EQ(Enabled(r.id), r.on[phase]) << names[phase] << ", item " << r.id;
        DeleteOpCmd(OpCmd);
        ActiveEmp = 0;
    }
    GameEnding = 0;
    ActiveEmp = 2;
    EXPECT_FALSE(Enabled(IdLoadScen)) << "an empire chosen for editing";
    EXPECT_TRUE(Enabled(IdSaveScen));
    ActiveEmp = 0;
    EXPECT_EQ(AppMenu->Action(IdEndTurn), nullptr) << "the editor's bar has no End Turn";
}

// The mark follows the display; the display already shown does nothing,
// not even end the range command; a new display ends only the range
// commands, and the political map under taxation shows the social states.
TEST_F(MenuFixture, MapsCommandsSwitchTheDisplay) {
    StartGame();
    EXPECT_EQ(MapWn->DispMode, ModePolitical);
    EXPECT_EQ(CheckedMapItem(), CmPolitical);

    Choose(CmReligion, By::Keys);
    EXPECT_EQ(MapWn->DispMode, ModeReligion);
    EXPECT_EQ(CheckedMapItem(), CmReligion);

    new TRangeCmd();
    Choose(CmReligion);
    ASSERT_NE(OpCmd, nullptr);
    EXPECT_EQ(OpCmd->CmdId, CmdRange) << "the map shown already: nothing happens";
    Choose(CmSeaFaring);
    EXPECT_EQ(OpCmd, nullptr);
    EXPECT_EQ(MapWn->DispMode, ModeSeaFaring);
    EXPECT_EQ(CheckedMapItem(), CmSeaFaring);

    auto* rule = new TStuckCmd(CmdRule, true);
    Choose(CmForcesArmies);
    EXPECT_EQ(OpCmd, rule);
    EXPECT_EQ(MapWn->DispMode, ModeForces);
    EXPECT_EQ(CheckedMapItem(), CmForcesArmies);
    DeleteOpCmd(OpCmd);

    int owned = 0;
    for (int a = 1; a <= NumAreas && !owned; ++a)
        if (Areas[a].Owner == ActiveEmp) owned = a;
    ASSERT_NE(owned, 0);
    new TStuckCmd(CmdTax, true);
    Choose(CmPolitical);
    EXPECT_EQ(CheckedMapItem(), CmPolitical);
    EXPECT_EQ(int(Areas[owned].BoxInfo), ModeUnrestSS) << "the social states of the empire being taxed";
}

// In the editor the religion, language, population and seafaring maps are
// painted by their editing commands; the others just show. A command that
// cannot end keeps the display.
TEST_F(MenuFixture, EditorMapsStartTheEditingCommands) {
    StartEditor();
    struct Case {
        int16_t item;
        short command;  // current afterwards, 0 = none
        int16_t mode;   // shown afterwards by the menu itself, 0 = left to the command
    };
    const Case cases[] = {
        {CmReligion, 4, 0},
        {CmLanguage, 5, 0},
        {CmPopulation, 6, 0},
        {CmSeaFaring, 7, 0},
        {CmSocialState, 0, ModeSocialState},
        {CmTiesClaims, 0, ModeTiesClaims},
    };
    for (const Case& c : cases) {
        Choose(c.item);
        EXPECT_EQ(OpCmd ? OpCmd->CmdId : 0, c.command) << c.item;
        if (c.mode) {
            EXPECT_EQ(MapWn->DispMode, c.mode) << c.item;
        }
    }
    new TStuckCmd(3);
    EXPECT_FALSE(Enabled(CmForcesArmies));
    GameWin->MenuCommand(CmForcesArmies);  // greyed on the bar: as a stale open menu would pick it
    EXPECT_EQ(OpCmd->CmdId, 3);
    EXPECT_EQ(MapWn->DispMode, ModeTiesClaims);
}

// Quit closes the main window, which asks in a game; after the game is over
// it ends without asking. About names the game and its version.
TEST_F(MenuFixture, AboutAndQuit) {
    StartGame();
    onBox = [](const QString& caption, const QString&) { return int(caption == "About" ? IDOK : IDNO); };
    Choose(IdAbout, By::Keys);
    Choose(IdQuit, By::Keys);
    EXPECT_EQ(boxes, (QStringList{"About: Talveron\nVersion 2.1", "Verification: End game?"}));
    EXPECT_TRUE(MainWin->isVisible());
    EXPECT_EQ(GameEnding, 0);

    GameEnded = 1;
    boxes.clear();
    Choose(IdQuit);
    EXPECT_EQ(boxes, QStringList{});
    EXPECT_EQ(GameEnding, 1);
    EXPECT_FALSE(MainWin->isVisible());
}

// Help is the last menu of both bars. Its items open the help window on
// their pages; F1 opens the page for the question that is up, or for the
// window under the mouse. Escape closes the help, and the question below
// still answers.
TEST_F(MenuFixture, HelpMenuAndF1) {
    StartGame();
    for (const auto* rows : {&GameMenuRows(), &EditorMenuRows()}) {
        QString lastPopup;
        for (const MenuRow& row : *rows)
            if (row.kind == MenuRow::Popup) lastPopup = row.text;
        EXPECT_EQ(lastPopup, "&Help");
    }
    const auto closeHelp = [] {
        THelpWin* help = OpenHelpWin();
        ASSERT_TRUE(help);
        Key(help, Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([] { return !OpenHelpWin(); }));
    };
    const std::pair<int, const char*> items[] = {
        {IdHowToPlay, "index.html"}, {IdKeysAndMouse, "keys.html"}, {IdAboutTalveron, "about.html"}};
    for (const auto& [id, page] : items) {
        Choose(id, By::Keys);
        ASSERT_TRUE(OpenHelpWin()) << page;
        EXPECT_TRUE(OpenHelpWin()->isVisible());
        EXPECT_EQ(OpenHelpWin()->PageShown(), page);
        SaveScreenshot(OpenHelpWin(), QString("help_") + QString(page).section('.', 0, 0));
        closeHelp();
    }

    // Over the title bar, then over the command menu.
    const std::pair<QWidget*, const char*> under[] = {{TitleBarWn, "screen.html"}, {MainMenuWindow(), "screen.html"}};
    for (const auto& [widget, page] : under) {
        ASSERT_TRUE(widget);
        QTest::mouseMove(MainWin->windowHandle(), widget->mapTo(MainWin, widget->rect().center()));
        Key(MainWin, Qt::Key_F1);
        ASSERT_TRUE(OpenHelpWin());
        EXPECT_EQ(OpenHelpWin()->PageShown(), page);
        EXPECT_EQ(OpenHelpWin()->Browser()->source().fragment(),
                  widget == TitleBarWn ? "titlebar" : "commands");
        closeHelp();
    }

    // Over a question: Players.
    QString shown;
    SetModalHook([&](QDialog& d) {
        Key(&d, Qt::Key_F1);
        if (THelpWin* help = OpenHelpWin()) shown = help->Browser()->source().toString();
        closeHelp();
        PressAnswer(d, IDCANCEL);
    });
    Choose(IdPlayers);
    EXPECT_EQ(shown, HelpPageUrl("starting.html#players"));
}

// In a game a new save name only says when the game will be saved; in the
// editor Save As saves at once. A save that fails says so and keeps the
// unsaved-changes flag, so closing still asks.
TEST_F(MenuFixture, SaveFilenameInAGame) {
    StartGame();
    timed.texts.clear();  // the start of the round announces its minor powers
    timed.places.clear();
    savePick = std::nullopt;
    Choose(IdSaveFN);
    EXPECT_EQ(SavedFN, "");
    EXPECT_EQ(timed.texts, QStringList{});

    savePick = dir.filePath("mine.TL");
    Choose(IdSaveFN);
    EXPECT_EQ(QString::fromStdString(SavedFN), *savePick);
    EXPECT_EQ(timed.texts, QStringList{"Game will be saved at\nend of each round."});
    EXPECT_EQ(timed.places, QList<QPoint>{QPoint(200, 200)});
    EXPECT_FALSE(QFile::exists(*savePick)) << "saved only at the end of the round";
}

TEST_F(MenuFixture, EditorSavesAndReportsFailures) {
    StartEditor();
    const QString good = dir.filePath("edited.SCN");
    const QString bad = dir.filePath("no such folder/edited.SCN");
    struct Case {
        const char* what;
        int item;
        QString pick;  // the save dialog's answer
        std::string savedFN;
        bool saved;
    };
    const Case cases[] = {
        {"Save As", IdSaveFN, good, "", true},
        {"Save As to a folder that is not there", IdSaveFN, bad, "", false},
        {"Save Scenario to a file that cannot be made", IdSaveScen, good, bad.toStdString(), false},
        {"Save Scenario asks for a name when it has none", IdSaveScen, good, "", true},
    };
    onBox = [](const QString&, const QString&) { return int(IDOK); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(good);
        SavedFN = c.savedFN;
        savePick = c.pick;
        EditChangeFlag = 1;
        boxes.clear();
        Choose(c.item);
        EXPECT_EQ(QFile::exists(good), c.saved);
        EXPECT_EQ(EditChangeFlag, c.saved ? 0 : 1);
        EXPECT_EQ(boxes.size(), c.saved ? 0 : 1);
        if (!c.saved && !boxes.isEmpty()) {
            EXPECT_TRUE(boxes[0].startsWith("File Error: The scenario was not saved.")) << boxes[0].toStdString();
        }
    }
}

// Quit in the editor with unsaved edits, answered "Yes": the window closes
// only after a good save; a failed save says why, a cancelled file dialog
// says nothing, and both keep the window and the edits.
TEST_F(MenuFixture, EditorQuitSavesFirst) {
    StartEditor();
    SetModalHook([this](QDialog& d) {
        boxes << d.windowTitle() + ": " + MessageBoxText(d);
        EXPECT_TRUE(ClickAnswer(d, d.windowTitle() == "Verification" ? IDYES : IDOK));
    });
    const QString ask = "Verification: Scenario file has changed.\nDo you want to save first?";
    const QString good = dir.filePath("edited.SCN");
    struct Case {
        const char* what;
        std::string savedFN;
        std::optional<QString> pick;  // the save dialog's answer
        QStringList boxes;
        bool closes;
    };
    const Case cases[] = {
        {"the save fails",
         dir.filePath("no such folder/x.SCN").toStdString(),
         std::nullopt,
         {ask, "File Error: The scenario was not saved.\nthe file cannot be created"},
         false},
        {"the file dialog is cancelled", "", std::nullopt, {ask}, false},
        {"the save succeeds", "", good, {ask}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditChangeFlag = 1;
        SavedFN = c.savedFN;
        savePick = c.pick;
        boxes.clear();
        Choose(IdQuit);
        EXPECT_EQ(boxes, c.boxes);
        EXPECT_EQ(MainWin->isVisible(), !c.closes);
        EXPECT_EQ(GameEnding, c.closes ? 1 : 0);
        EXPECT_EQ(EditChangeFlag, c.closes ? 0 : 1);
    }
    EXPECT_TRUE(QFile::exists(good));
}

// Load Scenario asks about unsaved edits; they are dropped only when the
// new scenario replaces them, so "No" then Cancel keeps them and the flag.
TEST_F(MenuFixture, LoadScenarioKeepsUnsavedEditsUntilReplaced) {
    StartEditor();
    struct Case {
        const char* what;
        int answer;                   // to "Do you want to save first?"
        std::optional<QString> pick;  // the save dialog, for Yes
        bool asksForScenario;
    };
    const Case cases[] = {
        {"Cancel", IDCANCEL, std::nullopt, false},
        {"No, then the scenario dialog cancelled", IDNO, std::nullopt, true},
        {"Yes, but the save is cancelled", IDYES, std::nullopt, false},
        {"Yes, but the save fails", IDYES, dir.filePath("no such folder/x.SCN"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditChangeFlag = 1;
        Areas[1].PopVal = 3;
        Areas[1].Religion = Heretical;
        savePick = c.pick;
        scenarioPicks = {std::nullopt};
        fileDialogs = 0;
        boxes.clear();
        onBox = [&](const QString& caption, const QString&) { return caption == "File Error" ? int(IDOK) : c.answer; };
        Choose(IdLoadScen);
        ASSERT_FALSE(boxes.isEmpty());
        EXPECT_EQ(boxes[0], "Verification: Scenario file has changed.\nDo you want to save first?");
        EXPECT_EQ(scenarioPicks.empty(), c.asksForScenario);
        EXPECT_EQ(EditChangeFlag, 1);
        EXPECT_EQ(int(Areas[1].Religion), Heretical) << "the edits are still there";
        EXPECT_EQ(CmdsAreValid, 1);
        EXPECT_EQ(GameEnding, 0);
    }
}

// A scenario loaded in the editor replaces the records, the title, the round
// and the range table; a scenario that cannot be read is asked for again,
// and giving up then ends the program.
TEST_F(MenuFixture, LoadScenarioReplacesTheScenario) {
    StartEditor();
    const QImage fresh = MapWn->MapImage().copy();
    Choose(CmSocialState);
    ASSERT_NE(MapWn->MapImage(), fresh);
    ASSERT_TRUE(QFile::copy("1100.SCN", "other.SCN"));
    const int16_t religion = Areas[1].Religion;
    Areas[1].Religion = Heretical;
    Round = 7;
    const int16_t reach = AreaRCPtr[1].Count[MaxRange];
    ASSERT_GT(reach, 0);
    AreaRCPtr[1].Count[MaxRange] = 0;  // as a stale table would be
    SavedFN = "1100.SCN";
    scenarioPicks = {dir.filePath("other.SCN")};
    Choose(IdLoadScen);
    EXPECT_EQ(boxes, QStringList{});
    EXPECT_EQ(int(Areas[1].Religion), religion);
    EXPECT_EQ(Round, 1);
    EXPECT_EQ(EditChangeFlag, 0);
    EXPECT_EQ(SavedFN, "") << "the next save asks for a name";
    EXPECT_EQ(CmdsAreValid, 1);
    EXPECT_NE(MainMenu, nullptr);
    EXPECT_EQ(MainWin->windowTitle(), "Scenario Editor : " + dir.filePath("other.SCN"));
    EXPECT_EQ(AreaRCPtr[1].Count[MaxRange], reach) << "the range table is built for the new scenario";
    EXPECT_EQ(CheckedMapItem(), CmPolitical);
    EXPECT_EQ(MapWn->MapImage(), fresh) << "drawn afresh, without the social-state boxes";

    QFile bad("bad.SCN");
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("XXXXXXXXXXXX");
    bad.close();
    scenarioPicks = {dir.filePath("bad.SCN"), std::nullopt};
    onBox = [](const QString&, const QString&) { return int(IDOK); };
    Choose(IdLoadScen);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith("File Error: An error occurred while reading\n" + dir.filePath("bad.SCN")));
    EXPECT_EQ(GameEnding, 1);
    EXPECT_FALSE(MainWin->isVisible());
}

// The bars as they are seen, with a menu open; the game window keeps its
// 638 x 440 below the bar.
void ShootBar(int menuIndex, const QString& name) {
    QMenuBar* bar = MainWin->menuBar();
    EXPECT_EQ(GameWin->size(), QSize(ClientWidth, ClientHeight));
    EXPECT_GE(GameWin->y(), bar->height());
    QAction* title = bar->actions().value(menuIndex);
    ASSERT_TRUE(title && title->menu());
    QMenu* menu = title->menu();
    menu->popup(bar->mapToGlobal(bar->actionGeometry(title).bottomLeft()));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    SaveScreenshot(MainWin, name, menu);
    menu->hide();
}

TEST_F(MenuFixture, ScreenshotOfTheGameBar) {
    StartGame();
    ShootBar(1, "menubar_game");  // Maps, with the mark on Political
}

TEST_F(MenuFixture, ScreenshotOfTheEditorBar) {
    StartEditor();
    ShootBar(0, "menubar_editor");
}

}  // namespace
