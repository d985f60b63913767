/** @file cmdmenu.h The command menus in the map's top-left corner: the shared box grid and the main menu of a turn. */
#pragma once

#include <QFont>
#include <QImage>
#include <QString>
#include <cstdint>

#include "ui/platform/window.h"

class TDC;

// Labels of the main menu, eight of 8 characters: in play (the first entry
// reads "End" once the empire has taxed) and in the scenario editor.
constexpr int MenuLabelSize = 8;
extern char CmdStrings[8][MenuLabelSize];
extern const char ScenCmdStrings[8][MenuLabelSize];

// A grid of up to eight labelled boxes, 88 x 96 pixels at (0,2) of the map.
// Box i of a two-column menu lies in row i / 2 and column i % 2; a
// one-column menu has one box per row.
class TCmdMenu : public TWindow {
    Q_OBJECT
public:
    static constexpr int MenuWidth = 88;
    static constexpr int MenuHeight = 96;
    static constexpr int MaxBoxes = 8;
    static constexpr int RowPitch = 24;  // rows start 24 pixels apart
    static constexpr int BoxHeight = 20;
    static constexpr int ColumnPitch = 44;  // the second column starts 44 pixels right of the first

    TCmdMenu(QWidget* parent, short columns, short count);

    // Draws MenuImage: black, white and green bands round and between the boxes.
    void SetupWindow();
    void Paint(QPainter& painter, const TRect& invalid) override;

    // True with the box under the point: in a two-column menu the box
    // number, in a one-column menu twice the row (plus one on the right
    // half), so such menus take index / 2 as their row.
    bool GetCmdBox(QPoint point, short& index) const;
    // Where box `box` lies (a row of a one-column menu).
    TRect BoxRect(short box) const;
    // The tip of the box under the point (BoxTip).
    QString ToolTipAt(QPoint point) const override;
    // What box `box` (a row of a one-column menu) does; none by default.
    virtual QString BoxTip(short box) const;
    // A digit presses the box of that number, a letter the first command box
    // whose label starts with it (titles and figures are not commands).
    TKeyAnswer EvKey(const QKeyEvent& key) override;
    // The label drawn in a box, empty when none.
    QString BoxLabel(short box) const { return box >= 0 && box < MaxBoxes ? labels_[box] : QString(); }

    // The menu and the map's phase header share the corner: a header hides
    // the menu until it goes (TMapWn::DispPhaseHdr). Hidden or shown for any
    // other reason meanwhile (closed, or waiting to be deleted), the menu
    // stays as it was left.
    void HideUnderPhaseHdr();
    void ShowAfterPhaseHdr();
    void setVisible(bool visible) override;

    short Columns;                   ///< 1 or 2 columns of boxes
    short CmdCount;                  ///< number of boxes, at most 8
    short BoxWidth;                  ///< 40 with two columns, 84 with one
    uint8_t Hilight[MaxBoxes] = {};  ///< 1 = box shown highlighted
    QFont MenuFont;                  ///< Times, 14 pixels, normal weight
    QImage MenuImage;                ///< the 88 x 96 background picture

protected:
    // Draws the boxes over the picture; the base draws none.
    virtual void DrawBoxes(TDC& dc);
    // A box filled LTORANGE when highlighted, else NEUTRAL, with its label
    // centred on one line.
    void DrawBox(TDC& dc, short box, const QString& label, uint32_t textColour);
    // Sets a box's highlight and puts it on screen before the next wait.
    void SetHilight(short box, bool on);
    void Invalidated() override { frameStale_ = true; }

private:
    QString labels_[MaxBoxes];          ///< each box's label as last drawn
    bool commands_[MaxBoxes] = {};     ///< the box is a command (its label drawn in black)
    QImage frame_;                ///< MenuImage with the boxes drawn, as last painted
    bool frameStale_ = true;      ///< the boxes changed since frame_ was drawn
    bool underPhaseHdr_ = false;  ///< hidden by the phase header, shown again when it goes
};

// The main command menu of a player's turn, or of the scenario editor.
class TMainMenu : public TCmdMenu {
    Q_OBJECT
public:
    TMainMenu(QWidget* parent, bool taxed);
    ~TMainMenu() override;

    // Opens the main menu on the map unless one exists (the phase header goes).
    static void CreateMainMenu(bool taxed);
    static void DestroyMainMenu();

    // Highlights the box of a command number: End Turn (1) is box 0, any
    // other command box cmd - 2; "Tax" has no box once the empire has taxed.
    void HilightCmd(short cmd, bool on);
    // The command number of a box: End Turn for box 0 once taxed, else box + 2.
    short CommandOfBox(short box) const;

    void EvLButtonDown(QPoint point) override;
    QString BoxTip(short box) const override;

    uint8_t TaxedFlag;  ///< 1 = the active empire has taxed: box 0 reads "End" and ends the turn

protected:
    void DrawBoxes(TDC& dc) override;
};

extern TMainMenu* MainMenu;

// The menu for the turn sequence and the input switch (a window, null while
// there is none).
void CreateMainMenu(int taxed);
void DestroyMainMenu();
QWidget* MainMenuWindow();
