/** @file menus.cpp The menu tables of play and of the editor, and their installation on the main window. */
#include "app/menus.h"

#include <QAction>
#include <QKeySequence>
#include <QMenuBar>
#include <QPointer>

#include "app/gamewin.h"
#include "app/help.h"
#include "app/speed.h"
#include "app/talveron.h"
#include "net/host.h"
#include "state/areadef.h"
#include "ui/mapwn.h"
#include "ui/platform/translate.h"

namespace {

using R = MenuRow;

// "&Maps" is the same in both bars.
void AddMapsMenu(std::vector<MenuRow>& rows) {
    // The ids are the map window's own, which lets Install take its CheckedMenuId as the item to
    // mark.
    const std::vector<MenuRow> maps = {
        {R::Popup, 0, Tx::N("&Maps")},
        {R::Item, CmPolitical, Tx::N("Political")},
        {R::Item, CmReligion, Tx::N("Religion")},
        {R::Item, CmLanguage, Tx::N("Language")},
        {R::Item, CmPopulation, Tx::N("Population")},
        {R::Item, CmSocialState, Tx::N("Social State")},
        {R::Item, CmForcesArmies, Tx::N("Forts && Armies")},
        {R::Item, CmTiesClaims, Tx::N("Ties && Claims")},
        {R::Item, CmSeaFaring, Tx::N("SeaFaring")},
        {R::EndPopup},
    };
    rows.insert(rows.end(), maps.begin(), maps.end());
}

// "&Help", at the right of both bars.
void AddHelpMenu(std::vector<MenuRow>& rows) {
    const std::vector<MenuRow> help = {
        {R::Popup, 0, Tx::N("&Help")},
        {R::Item, IdHowToPlay, Tx::N("How to Play\tF1")},
        {R::Item, IdKeysAndMouse, Tx::N("Keys and Mouse")},
        {R::Item, IdShowHints, Tx::N("Show Hints")},
        {R::Separator},
        {R::Item, IdAboutTalveron, Tx::N("About Talveron")},
        {R::EndPopup},
    };
    rows.insert(rows.end(), help.begin(), help.end());
}

// Builds the rows in the order of the bar: Game, Maps, Status, Special, Help. Each Popup row needs
// its EndPopup. The texts are only marked for translation here, so the table itself does not
// depend on the language.
std::vector<MenuRow> MakeGameRows() {
    std::vector<MenuRow> rows = {
        {R::Popup, 0, Tx::N("&Game")},
        {R::Item, IdEndTurn, Tx::N("End Turn")},
        {R::Item, IdSkipToMyTurn, Tx::N("Skip to My Turn\tF8")},
        {R::Separator},
        {R::Item, IdSpeedNormal, Tx::N("Computer Normal")},
        {R::Item, IdSpeedFast, Tx::N("Computer Fast")},
        {R::Item, IdSpeedInstant, Tx::N("Computer Instant")},
        {R::Separator},
        {R::Item, IdPlayers, Tx::N("Players")},
        {R::Item, IdOptions, Tx::N("Options")},
        {R::Item, IdSaveFN, Tx::N("Set Save Filename")},
        {R::Separator},
        {R::Item, IdAbout, Tx::N("About...")},
        {R::Item, IdQuit, Tx::N("Quit Game")},
        {R::EndPopup},
    };
    AddMapsMenu(rows);
    const std::vector<MenuRow> rest = {
        {R::Popup, 0, Tx::N("&Status")},
        {R::Item, IdEmpireStatus, Tx::N("Empire Status")},
        {R::Item, IdEnemyMatrix, Tx::N("Enemy Matrix")},
        {R::Item, IdMinorPowers, Tx::N("Minor Powers")},
        {R::Item, IdVPChart, Tx::N("VP Chart")},
        {R::Item, IdSinceLastTurn, Tx::N("Since Your Last Turn")},
        {R::Separator},
        {R::Item, IdAreaRanges, Tx::N("Area Ranges")},
        {R::Item, IdRouteCosts, Tx::N("Route Costs")},
        {R::EndPopup},
        {R::Popup, 0, Tx::N("S&pecial")},
        {R::Item, IdExtraOps, Tx::N("Buy Extra Ops")},
        {R::Item, IdTransferGold, Tx::N("Transfer Gold")},
        {R::Item, IdTradeCards, Tx::N("Trade Cards")},
        {R::Separator},
        {R::Item, IdClaimParley, Tx::N("Claim by Parley")},
        {R::EndPopup},
    };
    rows.insert(rows.end(), rest.begin(), rest.end());
    AddHelpMenu(rows);
    return rows;
}

// Several ids are shared with the game's bar under another text: IdSaveFN is "Save As" here,
// IdEmpireStatus is "Empires" and IdQuit is "Quit Editor". A change to what such an id does
// therefore reaches both bars.
std::vector<MenuRow> MakeEditorRows() {
    std::vector<MenuRow> rows = {
        {R::Popup, 0, Tx::N("&Editor")},
        {R::Item, IdLoadScen, Tx::N("Load Scenario")},
        {R::Item, IdSaveScen, Tx::N("Save Scenario")},
        {R::Item, IdSaveFN, Tx::N("Save As")},
        {R::Separator},
        {R::Item, IdPlayers, Tx::N("Players")},
        {R::Item, IdOptions, Tx::N("Options")},
        {R::Separator},
        {R::Item, IdAbout, Tx::N("About...")},
        {R::Item, IdQuit, Tx::N("Quit Editor")},
        {R::EndPopup},
    };
    AddMapsMenu(rows);
    const std::vector<MenuRow> rest = {
        {R::Popup, 0, Tx::N("&Status")},
        {R::Item, IdEmpireStatus, Tx::N("Empires")},
        {R::Separator},
        {R::Item, IdAreaRanges, Tx::N("Area Ranges")},
        {R::Separator},
        {R::Item, IdDataAudit, Tx::N("Data Audit")},
        {R::EndPopup},
    };
    rows.insert(rows.end(), rest.begin(), rest.end());
    AddHelpMenu(rows);
    return rows;
}

// Every item is the game window's command, with its enabler.
void RunCommand(int id) {
    // The help commands are tried first, so they work without a game window; any other id is
    // dropped while there is none.
    if (RunHelpCommand(id)) return;
    if (GameWin) GameWin->MenuCommand(id);
}
// Must agree with RunCommand: help items are enabled unconditionally, the others only when a game
// window exists and allows them.
bool IsEnabled(int id) { return IsHelpCommand(id) || (GameWin && GameWin->MenuEnabled(id)); }

// The skip key lives on the main window, not on the menu item: a menu's
// items are enabled only as it opens, and the key must work at any moment.
void InstallSkipKey() {
    // The action is a child of the main window and dies with it, which sets this pointer to null.
    // A second call for the same window therefore adds nothing, and a new main window gets a key
    // of its own.
    static QPointer<QAction> key;
    if (key && key->parent() == MainWin) return;
    key = new QAction(MainWin);
    key->setShortcut(QKeySequence(SkipToMyTurnKey));
    key->setShortcutContext(Qt::WindowShortcut);
    // The key takes the same way as the menu item, through RunCommand.
    QObject::connect(key, &QAction::triggered, [] { RunCommand(IdSkipToMyTurn); });
    MainWin->addAction(key);
}

enum class BarKind { Game, Editor };

// The bar on the main window, whichever it is. The menu bar widget owns it,
// so the main window may go first; AppMenu then forgets it on its own.
QPointer<TMenuBar> Installed;
// Has a meaning only while Installed is not null; each reader tests Installed first.
BarKind installedKind = BarKind::Game;

// Replaces whatever bar is installed by one of the given kind. AppMenu is cleared if it pointed to
// the old bar and is not set to the new one: that is left to InstallAppMenu.
void Install(BarKind kind) {
    if (!MainWin) return;
    if (Installed) {
        if (AppMenu == Installed) AppMenu = nullptr;
        delete Installed.data();
    }
    const auto& rows = kind == BarKind::Editor ? EditorMenuRows() : GameMenuRows();
    auto* bar = new TMenuBar(MainWin->menuBar(), rows, RunCommand, IsEnabled);
    // The lambda only compares the address of the bar and does not use the object, which is
    // already being destroyed. The comparison leaves AppMenu alone when it has moved on to another
    // bar.
    QObject::connect(bar, &QObject::destroyed, [bar] {
        if (AppMenu == bar) AppMenu = nullptr;
    });
    // The mark stands on the mode the map shows, "Political" before any.
    const int16_t checked = MapWn && MapWn->CheckedMenuId ? MapWn->CheckedMenuId : int16_t(CmPolitical);
    bar->CheckItem(checked, true);
    // Both variables must be set before MarkComputerSpeed is called below, since it returns at
    // once without an installed game bar.
    Installed = bar;
    installedKind = kind;
    InstallHelpKey();
    if (kind == BarKind::Game) {
        InstallSkipKey();
        MarkComputerSpeed();
        // A joined player's own "End Turn" is this bar's.
        net::SetSeatCommandRunner([](net::SeatCommand command) {
            if (command == net::SeatCommand::EndTurn) RunCommand(IdEndTurn);
        });
    }
}

}  // namespace

// The table is built at the first call and kept, so the reference stays valid for the bars made
// from it.
const std::vector<MenuRow>& GameMenuRows() {
    static const std::vector<MenuRow> rows = MakeGameRows();
    return rows;
}

const std::vector<MenuRow>& EditorMenuRows() {
    static const std::vector<MenuRow> rows = MakeEditorRows();
    return rows;
}

void InstallGameMenu() { Install(BarKind::Game); }

// Sets or clears all three speed items, so the old mark goes as the new one comes. In the editor's
// bar there are no such items and nothing is done.
void MarkComputerSpeed() {
    if (!Installed || installedKind != BarKind::Game) return;
    // The three ids must stay consecutive and in the order of ComputerSpeed: IdSpeedFast is 111,
    // and 111 - 110 = 1 is compared with the speed chosen.
    for (int id = IdSpeedNormal; id <= IdSpeedInstant; ++id)
        Installed->CheckItem(id, id - IdSpeedNormal == int(ChosenComputerSpeed()));
}

// A bar of the right kind is kept and only handed to AppMenu, so starting a second game does not
// rebuild it. When Install finds no main window, Installed is null and so is AppMenu.
void InstallAppMenu() {
    const BarKind kind = ScenEdFlag ? BarKind::Editor : BarKind::Game;
    if (!Installed || installedKind != kind) Install(kind);
    AppMenu = Installed.data();
}
