/** @file death.h Deaths of kings with and without heirs, and the Revolution Card's assassination with its dialog. */
#pragma once

#include <QBasicTimer>
#include <cstdint>

#include "ui/platform/dialogs.h"

class QRadioButton;
class TColorStatic;

// Kinds of death.
enum DeathKind : short { DeathMurdered = 7, DeathNatural = 8, DeathHeirless = 9 };

// Years the new king will live, 5..34; LongevityFor is the same for given
// rolls A 0..99 and B 0..4.
short CalcLongevity();
short LongevityFor(int a, int b);

// checks: the three stature checks of the death are made.
void KingDies(short emp, bool checks);
void Heirless(short emp, bool checks);
void KingDeath(short emp, short kind, bool checks);
// False when the game is ending.
bool Death(short emp, short kind, bool checks);
void DeathHdr(short kind);
void ChkAutoClaim(short area);

// Plays the Revolution Card for the active empire; target 0 lets a person
// choose, else the computer's choice is made by the dialog itself.
void Assassination(short target);

// One empire's panel: its three stature boxes and the attempt's chance.
class TSpecialStatic : public QWidget {
    Q_OBJECT
public:
    TSpecialStatic(QWidget* parent, short emp, short chance);
    short Emp() const { return emp_; }
    // Boxes drawn black (the blink) or with their values.
    void SetBlank(bool blank) { blank_ = blank; }
    QImage Picture() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    short emp_;
    short chance_;
    bool blank_ = false;
};

// "REVOLUTION": the choice of a king and the attempt. Result() is 0 until
// an attempt, then 10 for a failure or the empire whose king was killed.
class TRevDlg : public TDialog {
    Q_OBJECT
public:
    enum { IdMessage = 109, IdFirstPanel = 101, IdFirstRadio = 111 };
    static constexpr int FailedResult = 10;
    TRevDlg(QWidget* parent, short target);

    short Result() const { return result_; }
    bool Attempted() const { return attempted_; }
    short Chance(int emp) const { return emp >= 1 && emp <= 8 ? chance_[emp] : 0; }
    bool Hidden(int emp) const { return emp >= 0 && emp <= 8 && hidden_[emp]; }
    int HiddenCount() const { return hiddenCount_; }
    int Counter() const { return counter_; }
    QRadioButton* Radio(int emp) const { return emp >= 1 && emp <= 8 ? radios_[emp] : nullptr; }
    TSpecialStatic* Panel(int emp) const { return emp >= 1 && emp <= 8 ? panels_[emp] : nullptr; }
    TColorStatic* Message() const { return message_; }
    QAbstractButton* OkButton() const { return ok_; }
    QAbstractButton* CancelButton() const { return cancel_; }

    void CmOk() override;
    void CmCancel() override;
    // Once the attempt is made, every way of closing returns its result.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void Tick();
    void Attempt(short chosen);
    void Blink(short victim);

    short target_;
    short chance_[9] = {};
    bool hidden_[9] = {};
    int counter_ = 0;
    int hiddenCount_ = 0;
    bool attempted_ = false;
    bool busy_ = false;  ///< the attempt is being shown; the timer waits
    short result_ = 0;
    QBasicTimer timer_;
    QRadioButton* radios_[9] = {};
    TSpecialStatic* panels_[9] = {};
    TColorStatic* message_ = nullptr;
    QAbstractButton* ok_ = nullptr;
    QAbstractButton* cancel_ = nullptr;
};
