/** @file tocome.h Rules still to come: calls kept in place under their real names until their modules are built. */
#pragma once

// Each entry below is a placeholder with a trivial body in tocome.cpp. The
// module that builds the real rule deletes its entry here and in tocome.cpp.
// Nothing listed here is finished behaviour.

// ---- ops/opcmd (command framework) ----
class TOpCmd;
// The rest of a command's life: a second command reported and replaced
// ("TOpCmd:%d,%d"), the menu box or card highlighted and unhighlighted, the
// target window closed, the requester dropped, the legend restored; and the
// base HandleSpecOp playing the card through the title bar. Until then a
// command only takes and gives up its place.
void OpCmdConstructed(TOpCmd* cmd);
void OpCmdDestroyed(TOpCmd* cmd);
void OpCmdSpecOp(short slot);

// ---- app (start-up and game window) ----
// The area windows' shared pictures and fonts, prepared with the game window.
void AllocAreaWn();
void DeallocAreaWn();
// The paths after the start-up dialog: a new game, a resumed game asking
// again after a bad file, or the scenario editor; the files, the options
// dialogs and the first round. Until then the game window stays black.
void StartChosenGame();
// The questions before closing ("End game?"); until then closing is allowed.
bool GameWinCanClose();
// The menu bar "TALVERON" with its items; until then the bar is empty.
void InstallGameMenu();

// ---- ui/mapwn (map window) ----
#include <QWidget>
#include <cstdint>
// The legend windows (ui/legend), one at a time in LegendWn. Stand-ins:
// see-through windows over the message panel that draw no picture; the
// constructor takes its place in LegendWn, the destructor gives it up.
class TLegendWn : public QWidget {
public:
    TLegendWn(QWidget* parent, const char* bitmapName);
    ~TLegendWn() override;
    int16_t LegendKind = 0;  ///< display mode described
    int16_t LegendEmp = 0;   ///< empire of a political legend, else 0
};
extern TLegendWn* LegendWn;
class TPolLegend : public TLegendWn {
public:
    TPolLegend(QWidget* parent, int16_t emp);  // LegendEmp = emp, 1 when emp < 1
};
class TRelLegend : public TLegendWn {
public:
    explicit TRelLegend(QWidget* parent);
};
class TLangLegend : public TLegendWn {
public:
    explicit TLangLegend(QWidget* parent);
};
class TPopValLegend : public TLegendWn {
public:
    explicit TPopValLegend(QWidget* parent);
};
// TMapWn's message panel, year and round boxes, phase header and name
// window (ClearAWn .. CloseNameWn, declared in ui/mapwn.h): their bodies in
// tocome.cpp draw nothing until the panel texts are built.
