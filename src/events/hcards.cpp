/** @file hcards.cpp Holding cards: the hand, the draw with its announcement, and the discard dialog. */
#include "events/hcards.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimerEvent>
#include <QVBoxLayout>

#include "app/gamewin.h"
#include "app/hints.h"
#include "app/tlcolors.h"
#include "app/tlutils.h"
#include "cpu/cpact.h"
#include "events/journal.h"
#include "state/areadef.h"
#include "ui/mapwn.h"
#include "ui/platform/asked.h"
#include "ui/platform/pacing.h"
#include "ui/platform/random.h"
#include "ui/platform/translate.h"
#include "ui/titlebar.h"
#include "ui/platform/timers.h"

// Manages each empire's hand of up to three cards, stored in Empires and filled from slot 0.
// HoldingCard draws a kind not yet held, announces it, notes it in the journal and puts it in the
// first free slot. With a full hand it runs Discard, whose dialog either overwrites a held card or
// leaves the hand alone. A computer empire's answer is fixed when the dialog is built, and the
// timer then only plays it out through the same CmOk.
const char HCStrings[NumCardKinds + 1][8] = {"xxx", "ROC", "Dyn", "Chk", "DC",  "Sub", "Inc",
                                             "Vot", "Mil", "Rel", "2Op", "Rev", "Def"};

const int16_t HCDrawWeight[NumCardKinds + 1] = {0, 10, 9, 9, 9, 10, 8, 8, 6, 8, 9, 8, 6};

namespace {

bool IsEmpire(int emp) { return Empires && emp >= 1 && emp <= NumPlayers && emp <= MaxEmpires; }
bool IsKind(int kind) { return kind >= 1 && kind <= NumCardKinds; }

// A kind from a file may be anything; names are looked up only for real kinds.
int NameIndex(int kind) { return IsKind(kind) ? kind : 0; }

QString ChoiceText(int kind) {
    return QStringLiteral("%1 (%2)").arg(HCLongName(kind), QString::fromLatin1(HCStrings[NameIndex(kind)]));
}

// The new card's name on the map's message panel: the long name on two lines
// split at its first blank, the short name below.
void AnnounceCard(int kind) {
    if (!MapWn) return;
    const QByteArray name = HCLongName(kind).toLatin1();
    // "Recognition of Claim" becomes "Recognition" above "of Claim". A name without a blank cannot
    // be split this way and is reported.
    const int blank = name.indexOf(' ');
    if (blank < 0) {
        FatalError("HC Str");
    } else {
        MapWn->CenterAWnText(name.left(blank).constData(), 18, YELLOW);
        MapWn->CenterAWnText(name.mid(blank + 1).constData(), 52, YELLOW);
    }
    const QByteArray shortName = QStringLiteral("(%1)").arg(QString::fromLatin1(HCStrings[NameIndex(kind)])).toLatin1();
    MapWn->CenterAWnText(shortName.constData(), 86, WHITE);
}

}  // namespace

QString HCLongName(int kind) {
    char text[40];
    // Kind 3 reads string 83, while a kind out of range falls back to index 0 and reads string 80.
    GetStrRes(HCLongNameBase + NameIndex(kind), text, sizeof text);
    return QString::fromLatin1(text);
}

bool HasHCard(short emp, short kind) { return GetHCIndex(emp, kind) >= 0; }

short GetHCIndex(short emp, short kind) {
    // Kind 0 is refused too, so this search cannot be used to find an empty slot.
    if (!IsEmpire(emp) || !IsKind(kind)) return -1;
    for (short slot = 0; slot < MaxHoldingCards; ++slot)
        if (Empires[emp].HoldingCards[slot] == kind) return slot;
    return -1;
}

void DeleteHCard(short emp, short kind) {
    const short slot = GetHCIndex(emp, kind);
    if (slot < 0) {
        FatalError("DelHC");
        return;
    }
    EmpireRecord& e = Empires[emp];
    // Later cards move down, so empty slots stay at the end: {5, 2, 9} without 5 becomes {2, 9,
    // 0}.
    for (int i = slot; i < MaxHoldingCards - 1; ++i) e.HoldingCards[i] = e.HoldingCards[i + 1];
    e.HoldingCards[MaxHoldingCards - 1] = HcNone;
}

short CardForRoll(int roll) {
    int sum = 0;
    for (short kind = 1; kind <= NumCardKinds; ++kind) {
        // The weights are summed until they reach the roll. A roll of 20 passes 10 and 19 and
        // stops at 28, which is kind 3; a roll of 10 still gives kind 1.
        sum += HCDrawWeight[kind];
        if (sum >= roll) return kind;
    }
    return NumCardKinds;
}

short DrawHoldingCard(short emp) {
    // The hand holds at most three kinds, so a free kind always turns up.
    short kind;
    // Kinds already held are rolled again, so their share falls to the others in proportion. With
    // kind 1 in hand, kind 2 comes up 9 times in 90 instead of 9 in 100.
    do {
        kind = CardForRoll(Random1N(100));
    } while (HasHCard(emp, kind));
    return kind;
}

void HoldingCard(short emp) {
    if (!IsEmpire(emp)) {
        FatalError("HoldingCard");
        return;
    }
    const short card = DrawHoldingCard(emp);
    if (MapWn) {
        MapWn->DispRMsg(Tx::N("Holding"), Tx::N("Card"));
        MapWn->ClearAWn();
    }
    AnnounceCard(card);
    JournalNote(emp, 0, Tx::tr("Card received: %1").arg(HCLongName(card)));

    EmpireRecord& e = Empires[emp];
    int slot = 0;
    while (slot < MaxHoldingCards && e.HoldingCards[slot] != HcNone) ++slot;
    if (slot < MaxHoldingCards) {
        e.HoldingCards[slot] = card;
        if (TitleBarWn) TitleBarWn->DispSpecOps(emp);
    } else {
        Discard(emp, card);
    }
    if (!e.IsComputer) OfferHint(Hint::Card);
    if (MapWn) MapWn->DispRound();
}

void Discard(short emp, short newCard) {
    TDiscardDlg dialog(GameWin, emp, newCard);
    // The hand is copied before the dialog runs because CmOk overwrites the slot, and the old card
    // is needed for the journal.
    int held[MaxHoldingCards] = {};
    for (int slot = 0; slot < MaxHoldingCards && IsEmpire(emp); ++slot) held[slot] = Empires[emp].HoldingCards[slot];
    const AskedScope asked(emp);
    dialog.Execute();
    if (IsEmpire(emp)) {
        // The card that went: the new one, or the one it replaced.
        int gone = newCard;
        // The new kind is never one already held, so a replaced slot always differs. {2, 5, 9}
        // turned into {2, 7, 9} shows that 5 went; no difference means the new card itself did.
        for (int slot = 0; slot < MaxHoldingCards; ++slot)
            if (Empires[emp].HoldingCards[slot] != held[slot]) gone = held[slot];
        JournalNote(emp, 0, Tx::tr("Card discarded: %1").arg(HCLongName(gone)));
    }
    if (TitleBarWn) TitleBarWn->DispSpecOps(emp);
    if (MapWn) MapWn->DispLegendWn();
}

TDiscardDlg::TDiscardDlg(QWidget* parent, short emp, short newCard)
    : TDialog(parent, Tx::tr("Discard")),
      emp_(emp),
      newCard_(newCard),
      computer_(IsEmpire(emp) && Empires[emp].IsComputer != 0),
      group_(new QButtonGroup(this)) {
    setObjectName(QStringLiteral("DISCARD"));
    auto* column = new QVBoxLayout(this);
    auto* prompt = new QLabel(Tx::tr("Select Holding Card\nTo Discard"), this);
    prompt->setAlignment(Qt::AlignCenter);
    column->addWidget(prompt);

    auto* heldFrame = new QGroupBox(this);
    heldFrame->setObjectName(QString::number(IdFrame));
    auto* held = new QVBoxLayout(heldFrame);
    for (int slot = 0; slot < MaxHoldingCards; ++slot) {
        const int kind = IsEmpire(emp) ? Empires[emp].HoldingCards[slot] : 0;
        auto* choice = new QRadioButton(ChoiceText(kind), heldFrame);
        // The ids follow the slots, which lets CmOk subtract IdSlot0 to get the slot back. One
        // group spans both frames, as radio buttons under different parents would not exclude each
        // other.
        group_->addButton(choice, IdSlot0 + slot);
        held->addWidget(choice);
    }
    column->addWidget(heldFrame);

    auto* newFrame = new QGroupBox(this);
    newFrame->setObjectName(QString::number(IdFrame2));
    auto* fresh = new QVBoxLayout(newFrame);
    auto* newChoice = new QRadioButton(ChoiceText(newCard), newFrame);
    group_->addButton(newChoice, IdNewCard);
    fresh->addWidget(newChoice);
    column->addWidget(newFrame);

    auto* ok = static_cast<QPushButton*>(AddAnswerButton(Tx::tr("Ok"), IDOK));
    ok->setDefault(true);
    column->addWidget(ok, 0, Qt::AlignHCenter);
    setFixedSize(sizeHint());

    if (computer_) {
        const short discard = PickCPDiscard(emp, newCard);
        const short slot = GetHCIndex(emp, discard);
        // A discard that is not in the hand can only mean the new card.
        cpChoice_ = slot < 0 ? IdNewCard : IdSlot0 + slot;
        counter_ = TimerCount;
        // A person's clicks and keys must not change the computer's answer.
        SetClosesItself(true);
    }
}

QRadioButton* TDiscardDlg::Choice(int id) const { return qobject_cast<QRadioButton*>(group_->button(id)); }

int TDiscardDlg::Selected() const { return group_->checkedId() < 0 ? 0 : group_->checkedId(); }

void TDiscardDlg::CmOk() {
    const int chosen = Selected();
    // With nothing chosen the dialog stays open, since one card has to go.
    if (chosen == 0) return;
    // The new card takes the discarded one's slot, leaving no gap. Choosing the new card changes
    // nothing in the hand.
    if (chosen != IdNewCard && IsEmpire(emp_)) Empires[emp_].HoldingCards[chosen - IdSlot0] = newCard_;
    done(IDOK);
}

void TDiscardDlg::showEvent(QShowEvent* event) {
    TDialog::showEvent(event);
    if (computer_ && !timer_.isActive()) StartPacedTimer(timer_, TimerMs, this);
}

void TDiscardDlg::timerEvent(QTimerEvent* event) {
    if (event->timerId() != timer_.timerId()) {
        TDialog::timerEvent(event);
        return;
    }
    // The count is taken before it drops, so the first tick sees 30. The button is checked on the
    // tenth tick, at 21, and the dialog closes on the thirtieth, at 1. The check must come first,
    // or CmOk would find no choice.
    const int count = counter_--;
    if (count == SelectAtCount) Choice(cpChoice_)->setChecked(true);
    if (count <= 1) {
        timer_.stop();
        CmOk();
    }
}

