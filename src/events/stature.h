/** @file stature.h Stature checks: their chance and table, the defender's check and the voluntary check dialog. */
#pragma once

#include <QAbstractButton>
#include <QBasicTimer>
#include <QImage>
#include <cstdint>

#include "state/areadef.h"
#include "ui/platform/dialogs.h"

// A stature value falls in one of five classes: 0 and 1, 2, 3, 5, 9.
constexpr int NumStatureClasses = 5;
// A check draws one of these values; it never gives 0.
constexpr int NumNewStatures = 5;
extern const int16_t NewStatureValue[NumNewStatures];  ///< 1, 2, 3, 5, 9
// Chance in per cent that an operation leads to a check, by class.
extern const int16_t StatureCheckChance[NumStatureClasses];
// Chance in per cent of each new value at a check, by class of the old one;
// each row sums to 100 and favours keeping the level.
extern const int16_t NewStatureChance[NumStatureClasses][NumNewStatures];

// The class of a value; a value outside the six valid ones counts as class 0.
int StatureClass(int value);

// Rolls 0..99 against the check chance of the value's class.
bool ChkForStatureChk(short value);
// The value a check draws (roll 1..100 walked over the value's row);
// NewStatureForRoll is the same for a given roll.
short GetNewStature(short value);
short NewStatureForRoll(short value, int roll);

// A check of one stature after an operation that used it, or forced (a
// king's death, the card). The title bar shows the change; without one the
// value is stored as it is. No empire or a minor power (emp < 1): nothing.
void StatureCheck(short emp, Statures which, bool forced);
// The military check of an empire that has been attacked; it costs the
// Improved Defense card when the check takes place.
void DefStatureChk(short emp);
// Plays the Voluntary Stature Check card of the active empire; `which` is
// the computer's choice and is ignored for a person, who picks in the dialog.
void VolStatCheck(Statures which);

// ---- the dialog and its buttons ----

constexpr int StatButWidth = 67;  // the face "STATBUT1"
constexpr int StatButHeight = 36;
// The face of the stature buttons, drawn by the program: a raised gray
// button with a sunken well where the stature box goes.
QImage MakeStatButFace();

// A button that shows an empire's stature: its box with the value, and
// the first three letters of the stature's name.
class TSCBut : public QAbstractButton {
    Q_OBJECT
public:
    TSCBut(QWidget* parent, int id, short emp, const QImage& face);

    Statures Stature() const { return static_cast<Statures>(id_ - 102); }
    int Id() const { return id_; }
    // The button as it paints itself.
    QImage Picture() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int id_;              ///< 102 military, 103 administration, 104 diplomatic
    short emp_;           ///< empire whose stature is shown
    const QImage& face_;  ///< shared with the other buttons; owned by the dialog
};

// "Voluntary Stature Check": closes with the chosen stature's button
// (102..104) or Cancel (2, also Escape and the close box). A computer
// empire's choice is made on a timer, and a person's input is kept out of
// the dialog meanwhile.
class TVolChkDlg : public TDialog {
    Q_OBJECT
public:
    enum {
        IdFrame = 101,
        IdMilitary = 102,
        IdAdministration = 103,
        IdDiplomatic = 104,
        IdFrame2 = 105,
        IdFrame3 = 106
    };
    static constexpr int TimerMs = 100;
    static constexpr int TimerCount = 30;   // ticks of the computer's answer
    static constexpr int HideAtCount = 21;  // the other two buttons go then

    TVolChkDlg(QWidget* parent, short emp, Statures cpChoice);

    // Runs the dialog modally. The computer's answer closes it by itself, so
    // the test answer hook sees only a person's.

    TSCBut* Button(int id) const;
    bool ComputerAnswers() const { return computer_; }

protected:
    // The computer's dialog cannot be cancelled by a person.
    bool IgnoreCancel() const override { return computer_; }
    void showEvent(QShowEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    short emp_;
    bool computer_;
    int cpChoice_;     ///< button the computer chooses, 102 + stature
    int counter_ = 0;  ///< ticks left of the computer's answer
    QBasicTimer timer_;
    QImage face_;
    TSCBut* buttons_[3] = {};
};
