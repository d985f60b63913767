/** @file opcmd.h The current operation command and the base class every command of a turn is built on. */
#pragma once

#include <cstdint>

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

// One command is current at a time; every click of the map, the area
// windows, the legend and the holding cards is handed to it.
class TOpCmd {
public:
    explicit TOpCmd(short id);
    virtual ~TOpCmd();
    TOpCmd(const TOpCmd&) = delete;
    TOpCmd& operator=(const TOpCmd&) = delete;

    virtual bool CanEnd() { return true; }
    virtual void HandleAreaSelection(short area) { (void)area; }
    virtual void HandleAreaRequester(short choice) { (void)choice; }
    virtual void HandleAWnSelection() {}
    virtual void HandleTWnSelection() {}
    virtual void HandleLegendSelection(short item) { (void)item; }
    // Plays the holding card in the title bar's slot.
    virtual void HandleSpecOp(short slot);

    short CmdId;          ///< command number
    short Phase = 0;      ///< 0 waiting for the base, 1 base chosen, 2 combat under way
    short BaseArea = 0;   ///< area chosen as base (or worked on), 0 = none
    short TargetArea = 0; ///< area chosen as target, 0 = none
    short Cost = 0;       ///< gold cost of the endeavour being prepared
    short Rating = 0;     ///< effectiveness rating of the endeavour being prepared
    uint8_t RestoreMap = 0;  ///< 1 = deleting the command redisplays the legend
};

extern TOpCmd* OpCmd;
