/** @file gamewin.h The game window: client of the main window, parent of the title bar and the map, driver of the game.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/platform/pacing.h"
#include "ui/platform/window.h"

class TMenuBar;
struct TTurnSnapshot;

constexpr int MaxRounds = 100;    // the game ends after round 100 at the latest
constexpr int YearsPerRound = 5;  // Year, LastYear and KingYears move in these steps

// Where the chain of game messages stands. Each handler runs only when its
// message is the one the chain expects, so a message that arrives out of turn
// (a second "End Turn", a computer turn asked for after the turn ended) is
// dropped instead of starting a turn twice or skipping a player.
enum class SeqPhase : uint8_t {
    Startup,        // before the start of the game: only 1254 is taken
    Starting,       // the start of the game runs
    RoundDue,       // 1255 posted
    RoundStarting,  // the start of a round runs
    TurnDue,        // 1257 posted
    TurnStarting,   // the start of a player turn runs
    InTurn,         // the active empire plays: 1258 ends the turn, 1259 lets the computer play it
    TurnEndDue,     // the computer posted 1258
    TurnEnding,     // the end of a turn runs
    RoundEndDue,    // 1256 posted
    RoundEnding,    // the end of a round runs
    Editing,        // the scenario editor: no game message is taken
    GameOver,       // GameEnded: no game message is taken
};

// What the end-of-game rule keeps between round ends.
struct TEndOfGame {
    int16_t ExtraRounds = 0;  ///< round ends in a row since the nominal end was reached
    uint8_t EndWarned = 0;    ///< 1 once "a random number of turns" was shown
};

class TGameWin : public TWindow {
    Q_OBJECT
public:
    TGameWin();
    ~TGameWin() override;

    // Fills black; the first paint posts the start of the game.
    void Paint(QPainter& painter, const TRect& invalid) override;
    // The game starts at the window's first paint.
    bool PaintsWhenDrawingSkipped() const override { return true; }
    void EvGameMessage(int message) override;

    // Asked before the program closes: "End game?" (in the editor, whether
    // to save changes first), unless the program is ending or the game is
    // over. True once the program may close.
    bool CanClose();

    // The phases; each returns 1 and posts the next message as its last step,
    // and returns at once, posting nothing, once the program is closing.
    int EvStartGame();
    int EvRoundStart();
    int EvNewPlrTurn();
    int EvCPTurn();
    int EvEndOfTurn();
    int EvEndOfRound();

    // "File Error" box for a file that could not be read.
    void DispInitError(const std::string& file, int code);

    // ---- menu-bar commands (gamewin_cmds.cpp) ----

    // Runs the command of a menu item if its enabler allows it now: a timer
    // or a nested loop may have changed the state since the menu opened.
    void MenuCommand(int id);
    // The enabler of a menu item; false for an unknown id.
    bool MenuEnabled(int id) const;

    // The predicates the enablers share.
    static bool AreCmdsValid();
    // The maps stay usable after the game is over.
    static bool AreMapDispCmdsValid();
    // A person plays the active empire's turn (always so in the editor).
    static bool AreCPCmdsValid();
    // The current command, if any, may be replaced, and the game goes on.
    static bool OkToEndOpCmd();
    // As OkToEndOpCmd, but false while command `id` is the current one.
    static bool OkToEndOpCmd(short id);

    // Shows map display `mode` for the Maps item `id`, ending the commands
    // that drew over the map; in the editor the paint-by-value modes start
    // their editing commands.
    void HandleDisplayMenu(int16_t mode, int16_t id);

    void CmEndPlrTurn();
    void CmSkipToMyTurn();
    void CmSpeedNormal();
    void CmSpeedFast();
    void CmSpeedInstant();
    static void ChooseSpeed(ComputerSpeed speed);
    void CmSetPlayers();
    void CmSetGameOpts();
    void CmSetSaveFN();
    void CmAboutMsg();
    void CmEndGame();
    void CmLoadScen();
    void CmSaveScen();
    void CmPoliticalMap();
    void CmReligionMap();
    void CmLanguageMap();
    void CmPopulationMap();
    void CmSocStateMap();
    void CmForcesMap();
    void CmTiesClaimsMap();
    void CmSeaFaringMap();
    void CmVPStatusDisp();
    void CmEnemyStatus();
    void CmMPStatusDisp();
    void CmVPChart();
    void CmRangeMap();
    void CmRouteCostMap();
    void CmDataAudit();
    void CmExtraOps();
    void CmTransferGold();
    void CmTradeSpecOps();
    void CmClaimParley();
    void CmSinceLastTurn();

    bool CeEndPlrTurn() const;
    bool CeSkipToMyTurn() const;
    bool CeSetPlayers() const;  // also Options
    bool CeSetSaveFN() const;
    bool CeNotEnding() const;  // About, Quit, Empire Status, Enemy Matrix, Data Audit
    bool CeLoadScen() const;
    bool CeSaveScen() const;
    bool CeMapDisplay() const;
    bool CeMPStatusDisp() const;
    bool CeVPChart() const;
    bool CeRangeMap() const;
    bool CeRouteCostMap() const;
    bool CeExtraOps() const;
    bool CeTransferGold() const;
    bool CeTradeSpecOps() const;
    bool CeClaimParley() const;
    bool CeSinceLastTurn() const;

    // A copy of the game as a computer turn starts (gamewin_snapshot.cpp),
    // and that turn started again from one, for plays nobody sees. Prepare
    // once first: the map is read and the windows set up, without the
    // start-up's dialogs. False, with the reason, when it cannot be.
    TTurnSnapshot TakeTurnSnapshot() const;
    bool PrepareForSnapshots(std::string& error);
    bool ResumeTurn(const TTurnSnapshot& snapshot, std::string& error);

    bool FirstPaint() const { return firstPaint_; }
    int16_t TurnIndex() const { return turnIndex_; }
    SeqPhase Phase() const { return phase_; }
    const TEndOfGame& EndOfGame() const { return endOfGame_; }

private:
    // Takes the message when the chain expects it and moves to its running phase.
    bool TakeMessage(int message);
    void Post(int message, SeqPhase due);
    // True while the turn begun as `serial` is still the one being played.
    bool SameTurn(uint32_t serial) const { return turnSerial_ == serial && phase_ == SeqPhase::InTurn; }

    // Start of the game, split by path.
    bool ChooseAndReadFiles();
    bool ReadResumedGame();
    bool ReadScenario(std::string& path);
    void SetUpNewGame();
    void StartEditor();
    bool RunGameDialogs();
    void EndGame();

    // Steps of a player turn that may stop the phase; false = stop.
    void ChkCourtConnections();
    bool ChkKingsDeath();
    bool ChkCorruption();
    bool RandomEventAndCard();
    void AuditIndependentAreas();
    bool SaveAtEndOfRound();
    void OfferLastSave();
    void EndComputerTurn();

    // Parts of the menu-bar commands.
    bool AskToEndTurn();
    bool SaveChangesBeforeLoading();
    // The question of CanClose; true when the answer lets the program close.
    bool AskToClose();
    bool ReadScenarioForEditor(std::string& path);
    void ShowLoadedScenario();

    bool firstPaint_ = true;
    SeqPhase phase_ = SeqPhase::Startup;
    int16_t turnIndex_ = 0;    ///< position in TurnOrder of the empire whose turn it is
    uint32_t turnSerial_ = 0;  ///< counts player turns, so a nested handler is noticed
    bool cpTurnDue_ = false;   ///< 1259 posted by the start of the turn and not yet taken
    TEndOfGame endOfGame_;
    bool roundSaved_ = false;  ///< the end of the last round wrote the game to its file
    // From the end of a round (UpdateVPs) to the start of the next, and in a
    // resumed game before its first round: the round's points are in TotalVP
    // and VPHistory and must not be counted again.
    bool roundBanked_ = false;
};

extern TGameWin* GameWin;
// The menu bar's handle, created when a game or the editor starts.
extern TMenuBar* AppMenu;
// 1 while a computer turn is being played.
extern uint8_t CPTurnBusy;

// The editor's save of the scenario: a good save clears EditChangeFlag, a
// failed one says "The scenario was not saved." with its cause.
int16_t SaveScenario(QWidget* parent);

// The values a save had to mend, in one "Fatal Error" box: an internal error.
void ReportSaveMends(const std::vector<std::string>& mended);

// NumPlayers bounded to the slots of the arrays.
int PlayerCount();
// Areas whose Owner is emp.
int CountOwnedAreas(int emp);

// Fills TurnOrder: highest stature sum first, then most areas, full ties by a coin toss.
void DetermineOrder();
void SwitchOrder(int i, int j);

// Operations of an empire for a round, from the areas it owns and its stature sum.
int16_t CalcOperations(int ownedAreas, int statureSum, bool reducedOps);

// The stature a roll 0..8 gives to an empire that has none: 1, 2, 3, 3, 5, 5, 5, 9, 9.
int16_t StatureFromRoll(int roll);
// Rolls each stature of emp that is 0; statures set by the scenario stay.
void RollMissingStatures(int emp);

// Chance in per cent that corruption strikes an empire with this much gold.
int CorruptionChance(int gold);

// The end-of-game rule at the end of a round: once Year reaches LastYear (or
// round 100 is played) a random extension, else "Extend another round?", else
// the game is over.
enum class EndOfGameResult { NotReached, GoesOn, Over };
EndOfGameResult DecideEndOfGame(TEndOfGame& state, QWidget* parent);
