/** @file cmdmenu.cpp The command menus: the box grid and its picture, the main menu and its clicks in play and in the
 * editor. */
#include "ui/cmdmenu.h"

#include <QKeyEvent>
#include <QPainter>
#include <QTimer>
#include <cstring>

#include "app/gamewin.h"
#include "app/hints.h"
#include "app/miscfont.h"
#include "app/playersettings.h"
#include "app/tlcolors.h"
#include "app/tlutils.h"
#include "editor/scened.h"
#include "ops/opcmd.h"
#include "ops/build.h"
#include "ops/move.h"
#include "ops/rule.h"
#include "ops/tax.h"
#include "ops/dip.h"
#include "ops/trade.h"
#include "state/areadef.h"
#include "state/savegame.h"
#include "ui/mapwn.h"
#include "ui/platform/asked.h"
#include "ui/platform/deferred.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/drawing.h"
#include "ui/platform/messages.h"
#include "ui/platform/translate.h"

char CmdStrings[8][MenuLabelSize] = {"Tax", "Rule", "Raid", "Move", "Fort", "Army", "Trade", "Dip"};
// The boxes' labels, for the translators; the menus translate them as they draw.
[[maybe_unused]] constexpr const char* CmdTexts[] = {Tx::N("Tax"),  Tx::N("Rule"), Tx::N("Raid"), Tx::N("Move"), Tx::N("Fort"),
                                                     Tx::N("Army"), Tx::N("Trade"), Tx::N("Dip"),  Tx::N("Area"), Tx::N("Emp"),
                                                     Tx::N("Rel"),  Tx::N("Lang"), Tx::N("Pop"),  Tx::N("SeaF"), Tx::N("Year"),
                                                     Tx::N("Save")};
const char ScenCmdStrings[8][MenuLabelSize] = {"Area", "Emp", "Rel", "Lang", "Pop", "SeaF", "Year", "Save"};

TMainMenu* MainMenu = nullptr;

namespace {

constexpr uint32_t PureWhite = RgbColor(255, 255, 255);
constexpr int MenuRows = 4;
constexpr int MenuTop = 2;  // the menu lies at (0,2) of the map

QString Label(const char (&text)[MenuLabelSize]) {
    // The length is bounded, so a label that fills all eight characters needs no terminating zero.
    return QString::fromLatin1(text, static_cast<int>(strnlen(text, MenuLabelSize)));
}

// ---- clicks ----
// These run after the current command has ended and may see the menu
// destroyed under them (taxation takes it away), so they reach it only
// through MainMenu.

void Hilight(short cmd, bool on) {
    // Does nothing once the menu is gone, so callers may switch a highlight off without knowing
    // whether the menu survived.
    if (MainMenu) MainMenu->HilightCmd(cmd, on);
}

void ShowOnPanel(const char* first, const char* second, uint32_t colour) {
    if (!MapWn) return;
    MapWn->ClearAWn();
    MapWn->CenterAWn2Lines(first, second, colour);
}

void EndTurnFromMenu() {
    const EmpireRecord* emp = ActiveEmpire();
    if (!emp) return;
    if (emp->Operations > 0) {
        char question[64];
        GetStrRes(17, question, sizeof question);
        Hilight(CmdEndTurn, true);
        const AskedScope asked(ActiveEmp);
        const int answer = MessageBox(GameWin, QString::fromLatin1(question), Tx::N("End Turn"), MB_YESNO | MB_ICONQUESTION);
        Hilight(CmdEndTurn, false);
        // The box is modal but the game goes on behind it: only the turn
        // that asked may end.
        if (answer == IDNO || !ValidEmp()) return;
        // Presses that came in as the question closed may have begun a command.
        if (OpCmd) {
            if (!OpCmd->CanEnd()) return;
            DeleteOpCmd(OpCmd);
        }
    }
    if (GameWin) PostGameMessage(GameWin, MsgEndOfTurn);
}

void StartDiplomacy() {
    const EmpireRecord* emp = ActiveEmpire();
    if (!emp) return;
    if (emp->CourtArea == 0) {
        ShowOnPanel(Tx::N("No Court"), Tx::N("Area"), ORANGE);
        Hilight(CmdDip, false);
    } else if (emp->Operations == 0) {
        ShowOnPanel(TLMsg(11), TLMsg(12), ORANGE);
    } else {
        new TDipCmd();
    }
}

void RunPlayCommand(short cmd) {
    switch (cmd) {
        case CmdEndTurn:
            EndTurnFromMenu();
            break;
        case CmdTax:
            // The pointer is not kept here. EvLButtonDown looks for the running command in OpCmd
            // and ends it through DeleteOpCmd.
            new TTaxCmd();
            break;
        case CmdRule:
            new TRuleCmd();
            break;
        case CmdRaid:
            // Raid and move share one class and differ by the number passed; fort and army do the
            // same with TBuildCmds.
            new TMoveCmd(CmdRaid);
            break;
        case CmdMove:
            new TMoveCmd(CmdMove);
            break;
        case CmdFort:
            new TBuildCmds(CmdFort);
            break;
        case CmdArmy:
            new TBuildCmds(CmdArmy);
            break;
        case CmdTrade:
            new TTradeCmd();
            break;
        case CmdDip:
            StartDiplomacy();
            break;
        default:
            break;
    }
}

void SaveScenarioFromMenu() {
    constexpr short SaveBox = 9;
    Hilight(SaveBox, true);
    // A cancelled file dialog saved nothing and changed nothing.
    const int16_t result = SaveScenario(GameWin);
    if (result != SaveOk && result != SaveCancelled) EditChangeFlag = 1;
    Hilight(SaveBox, false);
}

// The numbers are the box index plus 2, in the order of ScenCmdStrings: 2 is "Area" and 9 is
// "Save".
void RunEditorCommand(short cmd) {
    constexpr short YearBox = 8;
    switch (cmd) {
        case 2:
            new TAreaEdCmd();
            break;
        case 3:
            new TEmpEdCmd();
            break;
        case 4:
            new TRelEdCmd();
            break;
        case 5:
            new TLangEdCmd();
            break;
        case 6:
            new TPopEdCmd();
            break;
        case 7:
            new TSFEdCmd();
            break;
        case YearBox:
            Hilight(YearBox, true);
            RunSetYearDlg(GameWin);
            Hilight(YearBox, false);
            break;
        case 9:
            SaveScenarioFromMenu();
            break;
        default:
            break;
    }
}

}  // namespace

// ---- the box grid ----

TCmdMenu::TCmdMenu(QWidget* parent, short columns, short count)
    : TWindow(parent, TRect{0, MenuTop, MenuWidth, MenuTop + MenuHeight}),
      Columns(columns == 1 ? 1 : 2),
      CmdCount(count < 0          ? 0
               : count > MaxBoxes ? MaxBoxes
                                  : count),
      BoxWidth(Columns == 2 ? 40 : 84),
      MenuFont(CreateTimesFont(-14, 400, false)) {
    SetupWindow();
    // The corner is the menu's now: a phase header left there goes, as it
    // does when the main menu opens.
    if (auto* map = qobject_cast<TMapWn*>(parent)) map->DispPhaseHdr(nullptr, nullptr, nullptr);
    if (NumAreas != 0) show();
}

void TCmdMenu::HideUnderPhaseHdr() {
    if (isHidden()) return;
    hide();
    underPhaseHdr_ = true;
}

void TCmdMenu::ShowAfterPhaseHdr() {
    if (underPhaseHdr_) show();
}

void TCmdMenu::setVisible(bool visible) {
    underPhaseHdr_ = false;
    TWindow::setVisible(visible);
}

void TCmdMenu::SetupWindow() {
    MenuImage = NewPicture(MenuWidth, MenuHeight, TColor(BLACK));
    if (MenuImage.isNull()) {
        FatalError("TCmdMenu::SetupW");
        return;
    }
    TDC dc(MenuImage);
    dc.FillRect(TRect{0, 0, MenuWidth, MenuHeight}, TBrush(RgbColor(0, 0, 0)));
    if (Columns == 2) {
        // The two bands fill the gap between the columns, x 42 to 45: the left boxes end at 41 and
        // the right ones start at 46.
        dc.FillRect(TRect{42, 0, 44, MenuHeight}, TBrush(GREEN));
        dc.FillRect(TRect{44, 0, 46, MenuHeight}, TBrush(PureWhite));
    }
    // Each row of 24 pixels is 2 white, 20 for the box and 2 green. Row 1 has white at y 24, its
    // box from 26 and green from 46, which must agree with BoxRect.
    for (int r = 0; r < MenuRows; ++r) {
        dc.FillRect(TRect{0, RowPitch * r, MenuWidth, RowPitch * r + 2}, TBrush(PureWhite));
        dc.FillRect(TRect{0, RowPitch * r + 22, MenuWidth, RowPitch * r + 24}, TBrush(GREEN));
    }
    // The outer bands are drawn last and so run unbroken over the ends of the row bands.
    dc.FillRect(TRect{0, 0, 2, MenuHeight}, TBrush(PureWhite));
    dc.FillRect(TRect{86, 0, 88, MenuHeight}, TBrush(GREEN));
}

void TCmdMenu::Paint(QPainter& painter, const TRect& invalid) {
    const QRect part = ToQRect(invalid);
    if (MenuImage.isNull()) {
        painter.fillRect(part, Qt::black);
        // Not from inside the paint: the box would paint this window again.
        QTimer::singleShot(0, [] { FatalError("TCmdMenu::Paint"); });
        return;
    }
    // The boxes are drawn again only after they changed: the menu is painted
    // far more often (under the name label, the area windows) than it changes.
    if (frameStale_ || frame_.isNull()) {
        // The boxes go onto a copy, so MenuImage stays a bare background for the next change.
        frame_ = MenuImage.copy();
        TDC dc(frame_);
        DrawBoxes(dc);
        frameStale_ = false;
    }
    painter.drawImage(part.topLeft(), frame_, part);
}

// The point (50,30) is 48 and 28 past the border: column 1, row 1, box 3. Points on the bands give
// false, and index is written only on success. The limit is MaxBoxes and not CmdCount, so a menu
// with fewer boxes has to check the index itself.
bool TCmdMenu::GetCmdBox(QPoint point, short& index) const {
    const int x = point.x(), y = point.y();
    if (x < 2 || y < 2) return false;
    const int rowY = y - 2;
    if (rowY % RowPitch >= BoxHeight) return false;  // between rows
    const int column = (x - 2) / ColumnPitch;
    if (column > 1) return false;                                   // right of the menu
    if (Columns == 2 && (x - 2) % ColumnPitch >= 40) return false;  // between columns
    const int found = column + 2 * (rowY / RowPitch);
    if (found < 0 || found >= MaxBoxes) return false;
    index = static_cast<short>(found);
    return true;
}

// Box 3 of a two-column menu is row 1, column 1, so its corner lies at (46,26) and it ends before
// (86,46).
TRect TCmdMenu::BoxRect(short box) const {
    const int row = Columns == 2 ? box / 2 : box;
    const int left = Columns == 2 ? 2 + ColumnPitch * (box % 2) : 2;
    const int top = 2 + RowPitch * row;
    return TRect{left, top, left + BoxWidth, top + BoxHeight};
}

void TCmdMenu::DrawBoxes(TDC&) {}

TKeyAnswer TCmdMenu::EvKey(const QKeyEvent& key) {
    if (!MapKeysWanted()) return {};
    if ((key.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) != Qt::NoModifier) return {};
    const QString text = key.text();
    if (text.size() != 1 || !text[0].isLetterOrNumber()) return {};
    const QChar c = text[0].toUpper();
    // The press lands on the left of the box, which a one-column menu takes as its row.
    const auto pressOn = [this](short box) {
        const TRect r = BoxRect(box);
        return TKeyAnswer{true, QPoint(r.left + 10, (r.top + r.bottom) / 2)};
    };
    const int count = std::min<int>(CmdCount, MaxBoxes);
    if (c.isDigit()) {
        const int box = c.digitValue() - 1;
        if (box >= 0 && box < count && commands_[box]) return pressOn(static_cast<short>(box));
        return {};
    }
    for (short box = 0; box < count; ++box)
        if (commands_[box] && !labels_[box].isEmpty() && labels_[box][0].toUpper() == c) return pressOn(box);
    return {};
}

void TCmdMenu::DrawBox(TDC& dc, short box, const QString& label, uint32_t textColour) {
    const TRect rect = BoxRect(box);
    if (box >= 0 && box < MaxBoxes) {
        labels_[box] = label;
        commands_[box] = textColour == BLACK;
    }
    dc.FillRect(rect, TBrush(Hilight[box] ? LTORANGE : NEUTRAL));
    dc.SetFont(MenuFont);
    dc.SetTextColor(TColor(textColour));
    dc.DrawText(label, rect, DtCenter | DtVCenter | DtSingleLine);
}

void TCmdMenu::SetHilight(short box, bool on) {
    // Numbers without a box are ignored, so HilightCmd can pass on its result unchecked.
    if (box < 0 || box >= CmdCount) return;
    Hilight[box] = on ? 1 : 0;
    InvalidateNow(BoxRect(box));
}

// ---- the main menu ----

TMainMenu::TMainMenu(QWidget* parent, bool taxed) : TCmdMenu(parent, 2, 8), TaxedFlag(taxed ? 1 : 0) {
    if (MainMenu) {
        FatalError("TMainMenu");
        DeferDelete(MainMenu);
    }
    MainMenu = this;
    if (!ScenEdFlag) std::strcpy(CmdStrings[0], taxed ? Tx::N("End") : Tx::N("Tax"));
}

TMainMenu::~TMainMenu() {
    // A replaced menu is deleted after its successor has registered, and must not clear the
    // successor's pointer.
    if (MainMenu == this) MainMenu = nullptr;
}

void TMainMenu::CreateMainMenu(bool taxed) {
    if (MainMenu || !MapWn) return;
    MapWn->DispPhaseHdr(nullptr, nullptr, nullptr);
    TMainMenu* menu = new TMainMenu(MapWn, taxed);
    menu->show();
    if (!ScenEdFlag && !ComputerToMove()) OfferHint(Hint::MainMenu);
}

void TMainMenu::DestroyMainMenu() {
    // The menu may be the window whose click is running.
    DeferDelete(MainMenu);
}

// Before taxing, boxes 0 to 7 stand for commands 2 to 9. After taxing, only box 0 changes its
// meaning.
short TMainMenu::CommandOfBox(short box) const { return TaxedFlag && box == 0 ? short(CmdEndTurn) : short(box + 2); }

void TMainMenu::HilightCmd(short cmd, bool on) {
    if (cmd == CmdTax && TaxedFlag) return;
    SetHilight(cmd == CmdEndTurn ? 0 : static_cast<short>(cmd - 2), on);
}

void TMainMenu::DrawBoxes(TDC& dc) {
    for (short i = 0; i < CmdCount; ++i) DrawBox(dc, i, Label(ScenEdFlag ? ScenCmdStrings[i] : CmdStrings[i]), BLACK);
}

void TMainMenu::EvLButtonDown(QPoint point) {
    short box = 0;
    if (!ValidEmp() || !GetCmdBox(point, box)) return;
    const short cmd = CommandOfBox(box);
    if (OpCmd) {
        // A command that cannot end now swallows the click and stays active.
        if (!OpCmd->CanEnd()) return;
        // Must be read before DeleteOpCmd, which ends the command that holds the number.
        const bool pickedAgain = OpCmd->CmdId == cmd;
        DeleteOpCmd(OpCmd);
        // In the editor, picking the running command again just switches it off; in play it is
        // started anew.
        if (ScenEdFlag && pickedAgain) return;
    }
    // From here on this menu may be destroyed by the command it starts.
    if (ScenEdFlag)
        RunEditorCommand(cmd);
    else
        RunPlayCommand(cmd);
}

void CreateMainMenu(int taxed) { TMainMenu::CreateMainMenu(taxed != 0); }
void DestroyMainMenu() { TMainMenu::DestroyMainMenu(); }
// Null without a menu, which TDisabledFor in the gold wait accepts.
QWidget* MainMenuWindow() { return MainMenu; }
