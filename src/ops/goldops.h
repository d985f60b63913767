/** @file goldops.h The Special menu's dialogs: buying extra operations, transferring gold and trading holding cards. */
#pragma once

#include <QBasicTimer>
#include <cstdint>

#include "ui/platform/dialogs.h"

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;
class TColorStatic;
class TNumBoxStatic;

// Gold for n extra operations bought at once: the k-th costs 5 k.
short ExtraOpsCost(short n);

// The computer's purchase of `count` extra operations for the active empire,
// on the extra-operations dialog, which confirms itself.
void RunCPExOpsDlg(short count);

// "Extra Operations": the active empire buys up to 9 operations once a turn.
// A computer empire's purchase is made on the same dialog, which confirms
// itself on its timer; a person can neither change nor cancel it meanwhile.
class TExOpsDlg : public TDialog {
    Q_OBJECT
public:
    enum { IdNumber = 101, IdCost = 102, IdPlus = 103, IdMinus = 104 };
    static constexpr short MaxNumber = 9;
    static constexpr short StepGold = 5;
    static constexpr int TimerMs = 100;    // halved with "Free Running"
    static constexpr int TimerCount = 25;  // ticks before the computer confirms

    // For the person playing the active empire.
    explicit TExOpsDlg(QWidget* parent);
    // For a computer empire buying n operations.
    TExOpsDlg(QWidget* parent, short n);

    void HandlePlus();
    void HandleMinus();
    // Buys: the current command ends first when it may, then the gold is
    // paid and the operations added. Nothing with 0 chosen.
    void CmOk() override;

    // The computer's timer interval in milliseconds.
    static int TimerInterval();

    short Number = 0;        ///< operations to buy, 0..9
    short TotalCost = 0;     ///< gold for them
    short StepCost = 0;      ///< cost of the last step
    short TimerTicks = 0;    ///< ticks left before the computer confirms
    bool AutoConfirm = false;  ///< the computer's purchase
    TNumBoxStatic* NumberBox = nullptr;
    TNumBoxStatic* CostBox = nullptr;

protected:
    // A computer's purchase cannot be cancelled by a person.
    bool IgnoreCancel() const override { return AutoConfirm; }
    void showEvent(QShowEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void Build();
    void ShowNumbers();
    QBasicTimer timer_;
};

// "Transfer Gold": the active empire gives gold, in steps of 5, to one of
// the other empires once a turn.
class TTransferDlg : public TDialog {
    Q_OBJECT
public:
    enum { IdAmount = 101, IdPlus = 102, IdMinus = 103, IdFirstBox = 201, IdFirstButton = 301 };
    static constexpr int NumButtons = 7;
    static constexpr short StepGold = 5;

    explicit TTransferDlg(QWidget* parent);

    void HandlePlus();
    void HandleMinus();
    // A click on button 0..6: that button's empire is the recipient.
    void HandleEmpButton(int button);
    // Transfers: nothing without an amount and a recipient.
    void CmOk() override;

    short Amount = 0;
    short Recipient = 0;                  ///< 0 = none chosen
    short ButtonEmp[NumButtons] = {};     ///< empire on each button, 0 = none
    QPushButton* EmpBut[NumButtons] = {};  ///< EmpBut1..EmpBut7
    TColorStatic* EmpBox[NumButtons] = {};
    TNumBoxStatic* AmountBox = nullptr;
};

// "Trade": the active empire proposes to swap one of its holding cards for
// one of another empire's, once a turn. A computer partner answers at once;
// a person partner is asked on the same dialog. Once proposed, the trade of
// the turn is spent: closing the dialog in any way counts as No.
class TTradeDlg : public TDialog {
    Q_OBJECT
public:
    enum {
        IdHeader = 101,
        IdOwnSlot0 = 102,  // 102..104
        IdQuestion = 105,
        IdMessage = 106,
        IdFirstRow = 201,  // 201..207
        RowSlot0 = 61,     // row k's slots: k61, k62, k63
    };
    static constexpr int NumRows = 7;

    explicit TTradeDlg(QWidget* parent);

    // The radio button of the active empire's slot 0..2, or of row 1..7's.
    QRadioButton* OwnSlot(int slot) const;
    QRadioButton* RowSlot(int row, int slot) const;
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }
    QPushButton* YesButton() const { return yes_; }
    QPushButton* NoButton() const { return no_; }
    TColorStatic* Message() const { return message_; }
    QLabel* Question() const { return question_; }
    bool Proposed() const { return proposed_; }

    // Proposes the trade chosen, or says what is missing.
    void CmOk() override;
    // The answers: Yes swaps the two cards; both spend the turn's trade.
    void Yes();
    void No();
    // Escape and the close box: Cancel before a proposal, No after it.
    void reject() override;

    void PutMsg(const QString& text, uint32_t colour);

    short OfferCard = 0;
    short OfferSlot = -1;
    short WantCard = 0;
    short WantSlot = -1;
    short Partner = 0;                  ///< owner of the wanted card
    short RowEmp[NumRows + 1] = {};     ///< empire of rows 1..7, 0 = none
    bool HasCardToOffer = false;
    bool CanReceive = false;

private:
    void Choose();
    QButtonGroup* own_;   ///< the active empire's slots
    QButtonGroup* want_;  ///< every partner row's slots, one choice among them all
    TColorStatic* message_ = nullptr;
    QLabel* question_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* yes_ = nullptr;
    QPushButton* no_ = nullptr;
    bool proposed_ = false;
};
