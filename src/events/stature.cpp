/** @file stature.cpp Stature checks: the chance of a check, the new value, the defender's check and the card. */
#include "events/stature.h"

#include "app/filetext.h"
#include "app/gamewin.h"
#include "app/talveron.h"
#include "app/tlutils.h"
#include "events/hcards.h"
#include "events/journal.h"
#include "ui/mapwn.h"
#include "ui/platform/asked.h"
#include "ui/platform/random.h"
#include "ui/platform/translate.h"
#include "ui/titlebar.h"

// Decides whether a stature is checked and draws its new value from percentage tables, indexed by
// the class of the old value. The check after an operation, the defender's check and the voluntary
// card share these draws but differ in how they store and announce the result. The card runs the
// dialog first and then forces a check on the chosen stature.
const int16_t NewStatureValue[NumNewStatures] = {1, 2, 3, 5, 9};

// Low statures are checked most: 12 per cent for 0 or 1, down to 3 per cent for 5 and 9.
const int16_t StatureCheckChance[NumStatureClasses] = {12, 8, 5, 3, 3};

// The columns follow the order of NewStatureValue, so the two tables must change together.
const int16_t NewStatureChance[NumStatureClasses][NumNewStatures] = {
    {10, 30, 30, 20, 10},  // 0 or 1
    {10, 15, 35, 25, 15},  // 2
    {10, 15, 30, 30, 15},  // 3
    {10, 10, 25, 35, 20},  // 5
    {5, 10, 25, 35, 25},   // 9
};

namespace {

constexpr int DefCheckX = 200;  // where the defender's messages stand, below the title bar
constexpr int DefCheckY = 200;
constexpr int DefCheckTicks = 25;
constexpr int LossOfDefAdvTicks = 30;
constexpr int ComputerPause = 5;

bool IsEmpire(int emp) { return Empires && emp >= 1 && emp <= NumPlayers && emp <= MaxEmpires; }
bool IsStature(int which) { return which >= Military && which <= Diplomatic; }

QString ShortNameOf(int emp) { return DisplayText(Empires[emp].ShortName); }

void ShowTimed(const QString& text, int ticks) {
    TTempMsgDlg(text, DefCheckX, TitleBarHeight + DefCheckY, ticks, GameWin).Execute();
}

}  // namespace

// Unlisted values fall into class 0, so the result can index the tables without a further check.
int StatureClass(int value) {
    switch (value) {
        case 2:
            return 1;
        case 3:
            return 2;
        case 5:
            return 3;
        case 9:
            return 4;
        default:
            return 0;
    }
}

bool ChkForStatureChk(short value) { return RandomN(100) < StatureCheckChance[StatureClass(value)]; }

short GetNewStature(short value) { return NewStatureForRoll(value, Random1N(100)); }

// Adds up the row until the sum reaches the roll. From old value 3, roll 50 passes 10 and 25 and
// stops at 55, giving 3; roll 90 exceeds 85 and gives 9.
short NewStatureForRoll(short value, int roll) {
    const int16_t* row = NewStatureChance[StatureClass(value)];
    int sum = 0;
    // The last value takes whatever lies above the other four.
    for (int k = 0; k < NumNewStatures - 1; ++k) {
        sum += row[k];
        if (sum >= roll) return NewStatureValue[k];
    }
    return NewStatureValue[NumNewStatures - 1];
}

void StatureCheck(short emp, Statures which, bool forced) {
    if (!IsEmpire(emp) || !IsStature(which)) return;
    const short old = Empires[emp].Statures[which];
    if (!forced && !ChkForStatureChk(old)) return;
    // The draw may return the old value, so a check does not have to change anything.
    const short value = GetNewStature(old);
    if (TitleBarWn)
        TitleBarWn->ChangeStature(emp, which, value);
    else
        Empires[emp].Statures[which] = value;
}

void DefStatureChk(short emp) {
    if (!IsEmpire(emp)) return;
    const short old = Empires[emp].Statures[Military];
    if (!ChkForStatureChk(old)) return;
    const short value = GetNewStature(old);
    ShowTimed(Tx::tr("Military Check : %1\nOld %2  New %3").arg(ShortNameOf(emp)).arg(old).arg(value),
              DefCheckTicks);
    Empires[emp].Statures[Military] = value;
    JournalNote(emp, 0, Tx::tr("Military check after a defence: %1 to %2").arg(old).arg(value));
    // The card goes even if the new value is equal or higher; what counts is that the check took
    // place.
    if (HasHCard(emp, HcImpDefense)) {
        DeleteHCard(emp, HcImpDefense);
        JournalNote(emp, 0, Tx::tr("Improved Defense card lost"));
        ShowTimed(Tx::tr("%1\nLoss of DefAdv").arg(ShortNameOf(emp)), LossOfDefAdvTicks);
    }
}

void VolStatCheck(Statures which) {
    const short emp = ActiveEmp;
    if (!IsEmpire(emp)) return;
    const bool computer = Empires[emp].IsComputer != 0;
    TVolChkDlg dialog(GameWin, emp, which);
    // Stays in force until the function returns, so it covers the dialog.
    const AskedScope asked(emp);
    const int result = dialog.Execute();
    if (MapWn) MapWn->InvalidateNow();
    if (TitleBarWn) TitleBarWn->InvalidateNow();

    if (result >= TVolChkDlg::IdMilitary && result <= TVolChkDlg::IdDiplomatic) {
        // The button ids are consecutive, so 103 becomes stature 1. The check is forced because
        // the card pays for it, and the card is deleted only here; Cancel keeps it.
        StatureCheck(emp, static_cast<Statures>(result - TVolChkDlg::IdMilitary), true);
        DeleteHCard(emp, HcVolStatChk);
    } else if (result != IDCANCEL) {
        FatalError("VolSChk");
    }
    if (computer) Delay(ComputerPause);
    if (MapWn) MapWn->DispLegendWn();
}
