/** @file opcmd.h The current operation command and the base class every command of a turn is built on. */
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "state/areadef.h"

class TAreaWn;

// Command numbers. 1 is End Turn (no object); 50..59 play holding card
// CmdId - 49. The editor reuses 2..7 for its own commands.
enum CommandId : short {
    CmdEndTurn = 1,
    CmdTax = 2,
    CmdRule = 3,
    CmdRaid = 4,
    CmdMove = 5,
    CmdFort = 6,
    CmdArmy = 7,
    CmdTrade = 8,
    CmdDip = 9,
    CmdRange = 10,
    CmdRouteCost = 11,
    CmdMaintenance = 12,
    CmdVote = 13,
    CmdFirstCard = 50,
    CmdLastCard = 59,
};

// Answers of the area windows' requesters handed to HandleAreaRequester.
enum RequesterChoice : short {
    ReqCancel = 4,     ///< "Cancel" of the gold and yes/no requesters
    ReqTax = 0,        ///< "Tax" of the tax requester
    ReqTaxCancel = 1,  ///< the tax requester's cancel button
    ReqExploit = 2,    ///< "Exp" of the tax requester
    ReqYes = 1,        ///< the labelled button of the yes/no requester
};

constexpr short MaxRating = 8;     // an endeavour is resolved with a rating of at most 8
constexpr short MaxExtraGold = 3;  // the gold requester offers 0..3 extra gold

// One command is current at a time; every click of the map, the area
// windows, the legend and the holding cards is handed to it.
//
// Life of a command:
//  - A derived constructor runs this one with its number and then sets
//    OpCmd to itself; this constructor never does. Creating a command while
//    another is current is reported ("TOpCmd:%d,%d") and the old one ends.
//  - Commands are always made with new and always end through
//    DeleteOpCmd, also when a command ends itself from one of its own
//    handlers or from its constructor (Cancel, a click on the base window,
//    nothing to do). Its destructors run at once, so the menu box, the card
//    highlight, the target window and the requester are put back before
//    whatever the caller does next (often creating the next command); the
//    memory is freed only after the running handler has returned, so the
//    window or command code still on the stack never meets freed memory.
//  - After DeleteOpCmd(this) a handler returns without touching a field.
//    Whoever created a command looks at OpCmd afterwards, never at the
//    result of new: the command may already have ended.
//  - While GameEnding is set the destructor touches no window.
class TOpCmd {
public:
    explicit TOpCmd(short id);
    virtual ~TOpCmd();
    TOpCmd(const TOpCmd&) = delete;
    TOpCmd& operator=(const TOpCmd&) = delete;

    // A command may be replaced unless a resolution that may wait (a
    // rebellion, a court changing hands, a defender's answer) is under way.
    virtual bool CanEnd() { return !Resolving; }
    virtual void HandleAreaSelection(short area) { (void)area; }
    virtual void HandleAreaRequester(short choice) { (void)choice; }
    virtual void HandleAWnSelection() {}
    virtual void HandleTWnSelection() {}
    virtual void HandleLegendSelection(short item) { (void)item; }
    // Plays the holding card in the title bar's slot.
    virtual void HandleSpecOp(short slot);
    // The chance (0..1) that the endeavour prepared succeeds with `gold`
    // extra gold, from the rolls its resolution makes; negative when it
    // has none to tell.
    virtual double SuccessChance(short gold) const {
        (void)gold;
        return -1;
    }

    short CmdId;             ///< command number
    short Phase = 0;         ///< 0 waiting for the base, 1 base chosen, 2 combat under way
    short BaseArea = 0;      ///< area chosen as base (or worked on), 0 = none
    short TargetArea = 0;    ///< area chosen as target, 0 = none
    short Cost = 0;          ///< gold cost of the endeavour being prepared
    short Rating = 0;        ///< effectiveness rating of the endeavour being prepared
    uint8_t RestoreMap = 0;  ///< 1 = deleting the command redisplays the legend
    bool Resolving = false;  ///< a resolution is under way; see CanEnd
    // All checks passed and the gold requester (for the computer, its own
    // answer) is awaited; an answer without it changes nothing.
    bool ReqOffered = false;

protected:
    // ---- steps the endeavours share ----

    // Creation: the area the base window already shows is handled at once
    // (HandleAreaSelection) when `accepts` takes it; otherwise the map's
    // message panel asks for an area (AskForArea).
    void StartOnBaseWindow(const std::function<bool(short area)>& accepts, const char* work,
                           const char* first = nullptr);
    // "Select area" (or `first`) over `work` ("to rule") in LTBLUE; "No
    // remaining" / "Operations" in ORANGE when the empire has none left.
    void AskForArea(const char* work, const char* first = nullptr);
    // Selection: false for the area already held; else the base window is
    // opened on the area and it becomes BaseArea.
    bool SelectBaseArea(short area);
    // A condition that forbids the endeavour, shown in the base window (or
    // `window`) in LTBLUE; the command stays current.
    void Refuse(const char* text, TAreaWn* window = nullptr);
    // All conditions passed: the cost and rating boxes show Cost and Rating,
    // and a person gets the gold requester with the gold left after Cost; a
    // computer empire answers it itself and sees `working` ("Ruling").
    void OfferExtraGold(const char* working);
    // Extra gold 0..3: the requester goes, the choice is added to Cost and
    // Rating, and the whole Cost is paid from the treasury.
    void PayWithExtraGold(short choice);
    // The gold requester's answer in an endeavour on one area (rule, build):
    // Cancel ends the command; extra gold 0..3 is paid with the cost, the
    // endeavour resolved (nothing may replace the command meanwhile), the
    // area let go, one operation used and the stature trained checked.
    // Return at once after it.
    void ResolveWithGold(short choice, Statures trained, const std::function<void()>& resolve);
    // After the resolution: one operation is used and the stature the
    // endeavour trains is checked (a plain move trains none).
    void UseOperation(std::optional<Statures> trained);
    // Cancel, or a click on the base window: the panel is cleared, the legend
    // comes back and the command ends. Return at once after it.
    void EndByCancel();
    // A click on the target window: it closes and the base window asks for
    // another target.
    void DropTarget();
};

extern TOpCmd* OpCmd;

// The taxation and maintenance commands, the same object as OpCmd while
// one of them is current (each drives its own small menu), else null.
class TTaxCmd;
class TMtncCmd;
extern TTaxCmd* TaxCmd;
extern TMtncCmd* MtncCmd;

// Ends a command (see TOpCmd); OpCmd is null afterwards when it was the
// current one. Null does nothing.
void DeleteOpCmd(TOpCmd* cmd);

// The active empire's record, or null between turns.
EmpireRecord* ActiveEmpire();
// True when the active empire is played by the computer.
bool ComputerToMove();

// Status texts (TLMsg) the endeavours refuse with.
enum EndeavourMsg : int {
    InsufficientGoldMsg = 1,
    NoOperationsMsg = 2,
    NotControlledMsg = 3,
    NoRouteMsg = 4,
    AtMaximumMsg = 5,
};
// Farther from its court than this an area cannot be worked on.
constexpr short MaxCourtCost = 2;

// An area or empire index that may be used on the records now.
bool IsEndeavourArea(int area);
bool IsEndeavourEmpire(int emp);
// The area is the active empire's.
bool OwnedByActiveEmpire(short area);
// The first of the checks every endeavour on an own area starts with: no
// operations left, not the active empire's area, cut off from the court.
// Null when all pass.
const char* CommonRefusal(const EmpireRecord& emp, const AreaRecord& area);

// What ruling or building loses in an area not of the empire's kind: the
// religious and language differences, and 2 more when excommunicated.
int StrangerPenalty(const EmpireRecord& emp, const AreaRecord& area);

// A failed rule or build in an area in unrest may set off a rebellion, shown
// in the base window: true when the area rebelled. A minor power's (emp 0)
// never does.
bool FailureSetsOffRebellion(short emp, short area);

// A rating as it is resolved: at most MaxRating (no lower limit).
short ClampRating(int rating);
// The endeavours' roll 1..100.
int Roll100();
