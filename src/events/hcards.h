/** @file hcards.h Holding cards: their kinds and names, an empire's hand, the draw and the discard. */
#pragma once

#include <QBasicTimer>
#include <QString>
#include <cstdint>

#include "ui/platform/dialogs.h"

class QButtonGroup;
class QRadioButton;

// Card kinds; 0 is an empty slot.
enum HoldingCardKind : int16_t {
    HcNone = 0,
    HcROC = 1,          ///< Recognition of Claim
    HcDynInh = 2,       ///< Dynastic Inheritance
    HcVolStatChk = 3,   ///< Voluntary Stature Check
    HcDipCoup = 4,      ///< Diplomatic Coup
    HcSubversion = 5,   ///< Subversion Card
    HcIncRevenue = 6,   ///< Increased Revenue, used while taxing
    HcExtraVotes = 7,   ///< Extra Votes, used in parleys
    HcMilAdvance = 8,   ///< Military Advance, used by an attacker
    HcRelFervor = 9,    ///< Religious Fervor
    HcExtraOps = 10,    ///< Extra Operations
    HcRevolution = 11,  ///< Revolution Card
    HcImpDefense = 12,  ///< Improved Defense, used by a defender
};
constexpr int NumCardKinds = 12;
constexpr int MaxHoldingCards = 3;
constexpr int HCLongNameBase = 80;  // string resource 80 + kind is the long name

// Short names by kind, index 0 "xxx".
extern const char HCStrings[NumCardKinds + 1][8];
// Chance in per cent of each kind at a draw; they sum to 100.
extern const int16_t HCDrawWeight[NumCardKinds + 1];

// The long name of a kind ("Recognition of Claim").
QString HCLongName(int kind);

bool HasHCard(short emp, short kind);
// Slot 0..2 of the kind in the empire's hand, -1 when not held.
short GetHCIndex(short emp, short kind);
// Removes the card and closes the gap. A card not held is reported and the
// hand is left as it was.
void DeleteHCard(short emp, short kind);

// The kind a roll 1..100 gives by the draw weights.
short CardForRoll(int roll);
// Draws a kind the empire does not hold yet.
short DrawHoldingCard(short emp);
// The start-of-turn card: drawn, announced on the map, put in the hand or,
// when the hand is full, through the discard.
void HoldingCard(short emp);
// Runs "Discard" for a full hand and a new card, then redraws the cards.
void Discard(short emp, short newCard);

// "Discard": which card goes when a fourth arrives. It closes only with a
// card chosen; a computer empire chooses by itself on a timer while a
// person's input is kept from the dialog.
class TDiscardDlg : public TDialog {
    Q_OBJECT
public:
    enum { IdFrame = 101, IdSlot0 = 102, IdSlot1 = 103, IdSlot2 = 104, IdNewCard = 105, IdFrame2 = 106 };
    static constexpr int TimerMs = 100;
    static constexpr int TimerCount = 30;  // ticks of the computer's answer
    static constexpr int SelectAtCount = 21;

    TDiscardDlg(QWidget* parent, short emp, short newCard);

    // Runs the dialog modally. The computer's answer closes it by itself, so
    // the test answer hook sees only a person's.

    QRadioButton* Choice(int id) const;
    // The chosen button 102..105, 0 while none is.
    int Selected() const;
    bool ComputerAnswers() const { return computer_; }

    void CmOk() override;

protected:
    bool IgnoreCancel() const override { return true; }
    void showEvent(QShowEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    short emp_;
    short newCard_;
    bool computer_;
    int cpChoice_ = 0;  ///< button the computer will choose
    int counter_ = 0;   ///< ticks left of the computer's answer
    QBasicTimer timer_;
    QButtonGroup* group_;
};
