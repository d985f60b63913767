/** @file goldops.cpp The extra-operations and gold-transfer dialogs of the Special menu. */
#include "ops/goldops.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimerEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "app/filetext.h"
#include "app/gamewin.h"
#include "app/tlcolors.h"
#include "app/tlutils.h"
#include "events/journal.h"
#include "ops/opcmd.h"
#include "state/areadef.h"
#include "ui/mapwn.h"
#include "ui/platform/timers.h"
#include "ui/platform/translate.h"
#include "ui/titlebar.h"

namespace {

// Lets the active empire buy extra operations at a rising price, or give gold to another empire.
// Plus and minus change only the dialog's own figures; the treasuries are touched in CmOk, after
// EndCurrentCommand has closed a running command that can end. For the computer the purchase
// dialog is filled in beforehand, its buttons are disabled, and a timer started on showing calls
// CmOk.
constexpr QSize NumBoxSize{72, 52};
constexpr QSize PlusMinusSize{32, 24};

QPushButton* AddPlusMinus(QWidget* parent, QHBoxLayout* row, const char* text, int id) {
    auto* button = new QPushButton(QString::fromLatin1(text), parent);
    button->setObjectName(QString::number(id));
    // Without this, Qt could let the Enter key press plus or minus instead of confirming the
    // dialog.
    button->setAutoDefault(false);
    button->setFixedSize(PlusMinusSize);
    row->addWidget(button);
    return button;
}

// A number box under its title.
TNumBoxStatic* AddNumBox(QWidget* parent, QGridLayout* grid, int column, const char* title, uint32_t colour,
                         int id) {
    // Title and box take rows 0 and 1 of the column; the transfer dialog puts its plus and minus
    // in row 2 of the same grid.
    grid->addWidget(new QLabel(QString::fromLatin1(title), parent), 0, column, Qt::AlignHCenter);
    auto* box = new TNumBoxStatic(parent, colour);
    box->setObjectName(QString::number(id));
    box->setFixedSize(NumBoxSize);
    grid->addWidget(box, 1, column, Qt::AlignHCenter);
    return box;
}

// The current command ends before the treasury changes: a requester it
// offered counted on the gold held before, and would pay from gold now gone.
void EndCurrentCommand() {
    // A command that cannot end now is left alone, and the caller goes on with its payment.
    if (!OpCmd || !OpCmd->CanEnd()) return;
    if (MapWn) MapWn->ClearAWn();
    // Set while the command still exists, since DeleteOpCmd disposes of it.
    OpCmd->RestoreMap = 1;
    DeleteOpCmd(OpCmd);
}

}  // namespace

// The nth operation costs n times StepGold, so the total is a triangular number: three cost 1 + 2
// + 3 = 6 steps of gold.
short ExtraOpsCost(short n) { return static_cast<short>(TExOpsDlg::StepGold * n * (n + 1) / 2); }

void RunCPExOpsDlg(short count) {
    TExOpsDlg dialog(GameWin, count);
    dialog.Execute();
}

// ---- extra operations ----

TExOpsDlg::TExOpsDlg(QWidget* parent) : TDialog(parent, Tx::tr("Extra Operations")) { Build(); }

TExOpsDlg::TExOpsDlg(QWidget* parent, short n) : TDialog(parent, Tx::tr("Extra Operations")) {
    AutoConfirm = true;
    // Limited to what the dialog can offer; a count outside that range counts as an error below,
    // like one that is too dear.
    Number = std::clamp<short>(n, 0, MaxNumber);
    // The computer asks only for what it can pay; should it not, it buys
    // what the treasury allows rather than run into debt.
    const EmpireRecord* emp = ActiveEmpire();
    const int gold = emp ? emp->Gold : 0;
    if (Number != n || ExtraOpsCost(Number) > gold) FatalError("TExOpsDlg");
    while (Number > 0 && ExtraOpsCost(Number) > gold) --Number;
    // Leaves the same figures a person would reach by clicking: the total, and the price of the
    // last operation bought. With gold for 4 steps and a count of 3, the loop stops at 2, costing
    // 3 steps.
    TotalCost = ExtraOpsCost(Number);
    StepCost = static_cast<short>(StepGold * Number);
    TimerTicks = TimerCount;
    // Needs Number and TotalCost already set, because it displays them, and must run before the
    // loop below, which disables the buttons it creates.
    Build();
    // A person's clicks and keys must not change the computer's purchase,
    // and its buttons say so.
    for (QPushButton* button : findChildren<QPushButton*>()) button->setEnabled(false);
    SetClosesItself(true);
}

void TExOpsDlg::Build() {
    setObjectName(QStringLiteral("EXOPS"));
    auto* column = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    NumberBox = AddNumBox(this, grid, 0, Tx::N("Number"), LTBLUE, IdNumber);
    CostBox = AddNumBox(this, grid, 1, Tx::N("Cost"), GOLD, IdCost);
    column->addLayout(grid);
    auto* plusMinus = new QHBoxLayout;
    plusMinus->addStretch();
    QPushButton* plus = AddPlusMinus(this, plusMinus, "+", IdPlus);
    QPushButton* minus = AddPlusMinus(this, plusMinus, "-", IdMinus);
    plusMinus->addStretch();
    connect(plus, &QPushButton::clicked, this, &TExOpsDlg::HandlePlus);
    connect(minus, &QPushButton::clicked, this, &TExOpsDlg::HandleMinus);
    column->addLayout(plusMinus);
    column->addLayout(OkCancelRow());
    ShowNumbers();
    // Measured once everything is laid out, so the dialog cannot be resized.
    setFixedSize(sizeHint());
}

void TExOpsDlg::ShowNumbers() {
    NumberBox->DispNumber(Number);
    CostBox->DispNumber(TotalCost);
    NumberBox->update();
    CostBox->update();
}

// Free running halves the interval, so the computer's purchase is shown for half as long.
int TExOpsDlg::TimerInterval() { return GameOptions[OptFreeRunning] ? TimerMs / 2 : TimerMs; }

void TExOpsDlg::HandlePlus() {
    const EmpireRecord* emp = ActiveEmpire();
    if (!emp) return;
    // The next operation costs one StepGold more than the last. From 2 bought for 3 steps, the
    // third adds 3, so the treasury must hold 6 steps or the click does nothing.
    const short step = static_cast<short>(StepGold * Number + StepGold);
    if (Number >= MaxNumber || TotalCost + step > emp->Gold) return;
    ++Number;
    TotalCost = static_cast<short>(TotalCost + step);
    StepCost = step;
    ShowNumbers();
}

void TExOpsDlg::HandleMinus() {
    if (Number == 0) return;
    // Takes back the price of the last operation, so it must use Number before it is lowered: from
    // 3 to 2 the total falls from 6 steps to 3.
    TotalCost = static_cast<short>(TotalCost - StepGold * Number);
    --Number;
    StepCost = static_cast<short>(StepGold * Number);
    ShowNumbers();
}

void TExOpsDlg::CmOk() {
    EmpireRecord* emp = ActiveEmpire();
    // With nothing to buy, a person's dialog stays open and OK does nothing.
    if (Number == 0 || !emp) {
        // The computer's dialog must not wait for a person's answer.
        if (AutoConfirm) done(IDCANCEL);
        return;
    }
    EndCurrentCommand();
    // Cannot run into debt through the purchase, as HandlePlus and the computer's constructor both
    // keep the total within the treasury.
    emp->Gold = static_cast<int16_t>(emp->Gold - TotalCost);
    if (TitleBarWn) TitleBarWn->DispGold(ActiveEmp);
    emp->Operations = static_cast<int16_t>(emp->Operations + Number);
    if (TitleBarWn) TitleBarWn->DispRYC(ActiveEmp);
    // Marked only when a purchase goes through; cancelling leaves the empire's record as it was.
    emp->ExtraOpsBought = 1;
    done(IDOK);
}

void TExOpsDlg::showEvent(QShowEvent* event) {
    TDialog::showEvent(event);
    // The countdown begins when the dialog appears, not when it is built, and showing it again
    // does not restart a running timer.
    if (AutoConfirm && !timer_.isActive()) StartPacedTimer(timer_, TimerInterval(), this);
}

void TExOpsDlg::timerEvent(QTimerEvent* event) {
    if (event->timerId() != timer_.timerId()) {
        TDialog::timerEvent(event);
        return;
    }
    // Each timer event takes one tick, and the purchase is made on the last. The timer stops
    // first, so no further tick can arrive while CmOk works.
    if (--TimerTicks > 0) return;
    timer_.stop();
    CmOk();
}

// ---- transfer of gold ----

TTransferDlg::TTransferDlg(QWidget* parent) : TDialog(parent, Tx::tr("Transfer Gold")) {
    setObjectName(QStringLiteral("TRANSGOLD"));
    auto* column = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* amount = new QGridLayout;
    AmountBox = AddNumBox(this, amount, 0, Tx::N("Amount"), GOLD, IdAmount);
    auto* plusMinus = new QHBoxLayout;
    QPushButton* plus = AddPlusMinus(this, plusMinus, "+", IdPlus);
    QPushButton* minus = AddPlusMinus(this, plusMinus, "-", IdMinus);
    amount->addLayout(plusMinus, 2, 0, Qt::AlignHCenter);
    amount->setRowStretch(3, 1);
    connect(plus, &QPushButton::clicked, this, &TTransferDlg::HandlePlus);
    connect(minus, &QPushButton::clicked, this, &TTransferDlg::HandleMinus);
    top->addLayout(amount);

    // The other empires in index order, one button each.
    auto* empires = new QGridLayout;
    int k = 0;
    // Without an empire table there are no recipients, and the buttons remain blank.
    const int players = Empires ? std::clamp<int>(NumPlayers, 0, MaxEmpires) : 0;
    // Leaves out the giver without a gap: with four players and empire 2 active, the buttons stand
    // for 1, 3 and 4.
    for (int e = 1; e <= players && k < NumButtons; ++e)
        if (e != ActiveEmp) ButtonEmp[k++] = static_cast<short>(e);
    for (k = 0; k < NumButtons; ++k) {
        const short e = ButtonEmp[k];
        // A place without an empire keeps its button, unnamed and disabled, so the layout is the
        // same for any number of players.
        const QString name = e ? DisplayText(Empires[e].ShortName).left(3) : QString();
        EmpBox[k] = new TColorStatic(this, QString(), BLACK, LTGRAY);
        EmpBox[k]->setObjectName(QString::number(IdFirstBox + k));
        EmpBox[k]->setFixedSize(16, 22);
        EmpBut[k] = new QPushButton(name, this);
        EmpBut[k]->setObjectName(QString::number(IdFirstButton + k));
        EmpBut[k]->setAutoDefault(false);
        EmpBut[k]->setFixedSize(48, 22);
        EmpBut[k]->setEnabled(e != 0);
        // The index is captured by value, since k changes with the loop and is gone when a button
        // is clicked.
        connect(EmpBut[k], &QPushButton::clicked, this, [this, k] { HandleEmpButton(k); });
        empires->addWidget(EmpBox[k], k, 0);
        empires->addWidget(EmpBut[k], k, 1);
    }
    top->addLayout(empires);
    column->addLayout(top);
    column->addLayout(OkCancelRow());
    AmountBox->DispNumber(Amount);
    setFixedSize(sizeHint());
}

void TTransferDlg::HandlePlus() {
    const EmpireRecord* emp = ActiveEmpire();
    // Tests the amount after the step, so the gift can never be raised beyond the gold in hand.
    if (!emp || emp->Gold < Amount + StepGold) return;
    Amount = static_cast<short>(Amount + StepGold);
    AmountBox->DispNumber(Amount);
    AmountBox->update();
}

void TTransferDlg::HandleMinus() {
    if (Amount <= 0) return;
    Amount = static_cast<short>(Amount - StepGold);
    AmountBox->DispNumber(Amount);
    AmountBox->update();
}

void TTransferDlg::HandleEmpButton(int button) {
    if (button < 0 || button >= NumButtons) return;
    const short e = ButtonEmp[button];
    // Clicking the chosen empire again keeps it; the choice can be moved but not withdrawn.
    if (e == 0 || e == Recipient) return;
    for (int k = 0; k < NumButtons; ++k)
        if (ButtonEmp[k] == Recipient && Recipient != 0) {
            // Greys the box of the earlier choice before the new one is coloured, so that only one
            // recipient is marked.
            EmpBox[k]->SetBkColor(LTGRAY);
            EmpBox[k]->update();
        }
    Recipient = e;
    EmpBox[button]->SetBkColor(GetPureEmpColor(e));
    EmpBox[button]->update();
}

void TTransferDlg::CmOk() {
    EmpireRecord* emp = ActiveEmpire();
    // OK has no effect until there is both an amount and a recipient, and the dialog stays open.
    if (!emp || Amount <= 0 || Recipient == 0) return;
    EndCurrentCommand();
    emp->Gold = static_cast<int16_t>(emp->Gold - Amount);
    if (TitleBarWn) TitleBarWn->DispGold(ActiveEmp);
    EmpireRecord& to = Empires[Recipient];
    to.Gold = static_cast<int16_t>(to.Gold + Amount);
    // The recipient is not the one at the dialog, so the gift is noted in its journal.
    JournalNote(Recipient, 0, Tx::tr("%1 gave you %2 gold").arg(JournalWho(ActiveEmp)).arg(Amount));
    // Like the purchase flag, set only once the gold has moved.
    emp->GoldTransferred = 1;
    done(IDOK);
}
