/** @file tocome.h Rules still to come: calls kept in place under their real names until their modules are built. */
#pragma once

// Each entry below is a placeholder with a trivial body in tocome.cpp. The
// module that builds the real rule deletes its entry here and in tocome.cpp.
// Nothing listed here is finished behaviour.

// ---- ops/opcmd and ui/cmdmenu (command framework, command menus) ----
#include "ops/opcmd.h"
class QWidget;
// The editor's commands behind the menu's boxes 2..7 (editor/scened): the
// same kind of stand-ins, numbered 2..7.
class TAreaEdCmd : public TOpCmd {
public:
    TAreaEdCmd();
};
class TEmpEdCmd : public TOpCmd {
public:
    TEmpEdCmd();
};
class TRelEdCmd : public TOpCmd {
public:
    TRelEdCmd();
};
class TLangEdCmd : public TOpCmd {
public:
    TLangEdCmd();
};
class TPopEdCmd : public TOpCmd {
public:
    TPopEdCmd();
};
class TSFEdCmd : public TOpCmd {
public:
    TSFEdCmd();
};
// The start-year dialog TSetYearDlg(parent) run modally (editor/scened).
// Until built the "Year" box opens nothing and answers Cancel (2).
int RunSetYearDlg(QWidget* parent);

// ---- app (game window commands) ----

// ---- app (messages and delays) ----

// ---- app (turn and round sequencer) ----
#include <cstdint>

// ---- ui/areawn (area windows) ----
class QWidget;
// The scenario editor's minor-power dialog TSetMPDlg(parent, area)
// (editor/scened), run modally. Until built a click on an area window's
// name in the editor opens nothing.
int RunSetMPDlg(QWidget* parent, short area);


