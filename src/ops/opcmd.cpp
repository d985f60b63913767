/** @file opcmd.cpp The base command: its fields and its place as the current command. */
#include "ops/opcmd.h"

#include "app/tocome.h"

TOpCmd* OpCmd = nullptr;

TOpCmd::TOpCmd(short id) : CmdId(id) { OpCmdConstructed(this); }

TOpCmd::~TOpCmd() {
    OpCmdDestroyed(this);
    if (OpCmd == this) OpCmd = nullptr;
}

void TOpCmd::HandleSpecOp(short slot) { OpCmdSpecOp(slot); }
