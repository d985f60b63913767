/** @file goldops_trade.cpp The holding-card trade dialog of the Special menu. */
#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/tlcolors.h"
#include "app/filetext.h"
#include "app/tlutils.h"
#include "cpu/cpact.h"
#include "events/hcards.h"
#include "events/journal.h"
#include "ops/goldops.h"
#include "ops/opcmd.h"
#include "state/areadef.h"
#include "ui/platform/asked.h"
#include "ui/platform/translate.h"
#include "ui/titlebar.h"

namespace {

// Runs one holding-card trade between the active empire and a partner, from choosing the two cards
// to swapping them. The constructor shows both sides' hands and disables the slots that cannot be
// traded, and Choose turns the checked buttons into cards, slots and a partner. CmOk checks that
// choice and sets proposed_, which divides the dialog's life in two: before it, closing costs
// nothing; after it, Yes or No must end the dialog and mark the turn's trade as spent. Cards
// change hands in Yes alone, whether the partner is a computer or a person.
constexpr int StrChooseCard = 128;   // "Choose a\nHolding Card to trade"
constexpr int StrNoCards = 129;      // "You have no Holding\nCards to trade."
constexpr int StrNothingToGet = 130; // "There are no Holding\nCards to trade for."
constexpr int StrChooseWanted = 131; // "Please select a Holding\nCard to receive"

// The text must fit 128 bytes and is read as Latin-1, one byte to a character.
QString StringResource(int id) {
    char text[128];
    GetStrRes(id, text, sizeof text);
    return QString::fromLatin1(text);
}

QString Name(short emp) { return DisplayText(Empires[emp].ShortName); }

// A kind outside 0..NumCardKinds falls back to entry 0, so a bad card value cannot index past the
// table.
QString CardName(int kind) { return QString::fromLatin1(HCStrings[kind >= 0 && kind <= NumCardKinds ? kind : 0]); }

// Packs row and slot into one number: row 3, slot 1 gives 300 + 61 + 1 = 362. Choose undoes it
// with 362 / 100 = 3 and 362 % 100 - 61 = 1, so the two must change together.
int RowSlotId(int row, int slot) { return row * 100 + TTradeDlg::RowSlot0 + slot; }

QPushButton* AddButton(QWidget* parent, QHBoxLayout* row, const char* text, int id) {
    auto* button = new QPushButton(QString::fromLatin1(text), parent);
    button->setObjectName(QString::number(id));
    button->setAutoDefault(true);
    row->addWidget(button);
    return button;
}

}  // namespace

TTradeDlg::TTradeDlg(QWidget* parent)
    : TDialog(parent, Tx::tr("Trade")), own_(new QButtonGroup(this)), want_(new QButtonGroup(this)) {
    setObjectName(QStringLiteral("TRADE"));
    const EmpireRecord* active = ActiveEmpire();
    // With no active empire, me is 0 and the own slots below are filled as empty and disabled.
    const short me = active ? ActiveEmp : 0;
    auto* column = new QVBoxLayout(this);

    auto* header = new TColorStatic(this, QStringLiteral("%1: %2").arg(me ? Name(me) : QString(), StringResource(StrChooseCard)),
                                    BLACK, GetPureEmpColor(me));
    header->setObjectName(QString::number(IdHeader));
    header->setFixedHeight(40);
    column->addWidget(header);

    auto* ownRow = new QHBoxLayout;
    for (int slot = 0; slot < MaxHoldingCards; ++slot) {
        const short kind = active ? active->HoldingCards[slot] : 0;
        auto* radio = new QRadioButton(CardName(kind), this);
        radio->setObjectName(QString::number(IdOwnSlot0 + slot));
        radio->setEnabled(kind != HcNone);
        if (kind != HcNone) HasCardToOffer = true;
        // The button id is the slot index itself, so checkedId can index HoldingCards directly.
        own_->addButton(radio, slot);
        ownRow->addWidget(radio);
    }
    column->addLayout(ownRow);
    column->addWidget(new QLabel(Tx::tr("Propose trade for:"), this));

    // Rows 1..7: the other empires in index order; rows past them stay empty.
    const int players = Empires ? std::clamp<int>(NumPlayers, 0, MaxEmpires) : 0;
    int row = 0;
    // With five players and empire 2 active, rows 1..4 hold empires 1, 3, 4 and 5, and RowEmp
    // stays 0 for rows 5..7. Row numbers therefore differ from empire numbers and must go through
    // RowEmp.
    for (int e = 1; e <= players && row < NumRows; ++e)
        if (e != me) RowEmp[++row] = static_cast<short>(e);
    auto* rows = new QGridLayout;
    for (int k = 1; k <= NumRows; ++k) {
        const short e = RowEmp[k];
        auto* box = new TColorStatic(this, e ? Name(e) : QString(), BLACK, e ? GetPureEmpColor(e) : OFFWHITE);
        box->setObjectName(QString::number(IdFirstRow + k - 1));
        box->setFixedSize(96, 20);
        rows->addWidget(box, k, 0);
        for (int slot = 0; slot < MaxHoldingCards; ++slot) {
            const short kind = e ? Empires[e].HoldingCards[slot] : 0;
            auto* radio = new QRadioButton(CardName(kind), this);
            radio->setObjectName(QString::number(RowSlotId(k, slot)));
            // A card can be asked for when the row has an empire, the slot is filled and the
            // active empire holds no card of that kind. CmOk treats a choice that breaks the last
            // condition as a fatal error.
            const bool open = e != 0 && kind != HcNone && !HasHCard(me, kind);
            radio->setEnabled(open);
            if (open) CanReceive = true;
            // All rows share one exclusive group, so picking a card from one empire unchecks a
            // card picked from another. This needs ids that are unique across the rows.
            want_->addButton(radio, RowSlotId(k, slot));
            rows->addWidget(radio, k, 1 + slot);
        }
    }
    column->addLayout(rows);

    message_ = new TColorStatic(this, QString(), BLACK, OFFWHITE);
    message_->setObjectName(QString::number(IdMessage));
    message_->setFixedHeight(36);
    column->addWidget(message_);
    question_ = new QLabel(this);
    question_->setObjectName(QString::number(IdQuestion));
    question_->setAlignment(Qt::AlignCenter);
    question_->hide();
    column->addWidget(question_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    ok_ = AddButton(this, buttons, "OK", IDOK);
    ok_->setDefault(true);
    cancel_ = AddButton(this, buttons, Tx::N("Cancel"), IDCANCEL);
    yes_ = AddButton(this, buttons, Tx::N("Yes"), IDYES);
    no_ = AddButton(this, buttons, Tx::N("No"), IDNO);
    buttons->addStretch();
    column->addLayout(buttons);
    connect(ok_, &QPushButton::clicked, this, &TTradeDlg::CmOk);
    connect(cancel_, &QPushButton::clicked, this, &TTradeDlg::CmCancel);
    connect(yes_, &QPushButton::clicked, this, &TTradeDlg::Yes);
    connect(no_, &QPushButton::clicked, this, &TTradeDlg::No);
    // The answers stay hidden and disabled until CmOk has accepted a proposal.
    for (QPushButton* answer : {yes_, no_}) {
        answer->setEnabled(false);
        answer->hide();
    }
    connect(own_, &QButtonGroup::idClicked, this, [this] { Choose(); });
    connect(want_, &QButtonGroup::idClicked, this, [this] { Choose(); });

    // Hiding OK also blocks the proposal, because CmOk returns when the button is hidden. Cancel
    // remains as the way out.
    if (!HasCardToOffer) {
        PutMsg(StringResource(StrNoCards), RED);
        ok_->hide();
    } else if (!CanReceive) {
        PutMsg(StringResource(StrNothingToGet), RED);
        ok_->hide();
    }
    setFixedSize(sizeHint());
}

// Gives null for a slot without a button, as RowSlot does for an unknown row or slot.
QRadioButton* TTradeDlg::OwnSlot(int slot) const { return qobject_cast<QRadioButton*>(own_->button(slot)); }

QRadioButton* TTradeDlg::RowSlot(int row, int slot) const {
    return qobject_cast<QRadioButton*>(want_->button(RowSlotId(row, slot)));
}

// The cards chosen so far, from the two groups.
void TTradeDlg::Choose() {
    const EmpireRecord* active = ActiveEmpire();
    // checkedId is -1 while nothing is checked. OfferSlot then becomes -1 and OfferCard 0, which
    // CmOk reports as a missing choice.
    const int slot = own_->checkedId();
    OfferSlot = static_cast<short>(slot);
    OfferCard = active && slot >= 0 ? active->HoldingCards[slot] : 0;
    const int id = want_->checkedId();
    // No choice gives row 0, hence Partner 0, and the two lines after it then skip the lookup in
    // the partner's hand.
    const int row = id < 0 ? 0 : id / 100;
    Partner = row >= 1 && row <= NumRows ? RowEmp[row] : 0;
    WantSlot = Partner ? static_cast<short>(id % 100 - RowSlot0) : -1;
    WantCard = Partner ? Empires[Partner].HoldingCards[WantSlot] : 0;
}

void TTradeDlg::PutMsg(const QString& text, uint32_t colour) {
    message_->SetTextString(text);
    message_->SetTextColor(colour);
    message_->update();
}

void TTradeDlg::CmOk() {
    // isVisibleTo asks whether OK was hidden explicitly, so the test also holds while the dialog
    // itself is not on screen.
    if (proposed_ || !ok_->isVisibleTo(this)) return;
    // Read again here because a button checked from code does not emit idClicked, and the stored
    // choice could be out of date.
    Choose();
    const short me = ActiveEmp;
    if (OfferSlot < 0 || OfferCard == HcNone) {
        PutMsg(StringResource(StrChooseCard), BLACK);
        return;
    }
    if (Partner == 0 || WantCard == HcNone) {
        PutMsg(StringResource(StrChooseWanted), BLACK);
        return;
    }
    // The partner may not end up with two cards of one kind. The dialog stays open, so another
    // card can be offered.
    if (HasHCard(Partner, OfferCard)) {
        PutMsg(Tx::tr("%1 has a\n%2 operation").arg(Name(Partner), CardName(OfferCard)), BLACK);
        return;
    }
    if (HasHCard(me, WantCard)) {
        FatalError("TDlg3");  // such a card cannot be chosen
        return;
    }
    // From here CmOk does nothing more, and reject leads to No instead of a free cancel.
    proposed_ = true;
    // The two checked buttons stay enabled, so the proposed cards remain readable while the others
    // grey out.
    for (QAbstractButton* b : own_->buttons())
        if (b != own_->checkedButton()) b->setEnabled(false);
    for (QAbstractButton* b : want_->buttons())
        if (b != want_->checkedButton()) b->setEnabled(false);
    ok_->hide();
    cancel_->hide();
    PutMsg(QString(), BLACK);

    if (Empires[Partner].IsComputer != 0) {
        // The partner receives the card offered and gives the card wanted.
        const bool accepts = CPAcceptSwapHC(Partner, OfferCard, WantCard, me);
        question_->setText((accepts ? Tx::tr("%1 accepts trade") : Tx::tr("%1 rejects trade")).arg(Name(Partner)));
        // A computer's decision is shown as a single button relabelled Ok, which is still Yes or
        // No underneath. The cards move when it is pressed, not when the computer accepts; Escape
        // at that point still counts as No.
        QPushButton* answer = accepts ? yes_ : no_;
        answer->setText(Tx::tr("Ok"));
        answer->setEnabled(true);
        answer->show();
        answer->setDefault(true);
        answer->setFocus();
    } else {
        question_->setText(Tx::tr("%1: Accept trade?").arg(Name(Partner)));
        AskedNow(Partner);
        for (QPushButton* answer : {yes_, no_}) {
            answer->setEnabled(true);
            answer->show();
        }
        yes_->setDefault(true);
        yes_->setFocus();
    }
    question_->show();
}

void TTradeDlg::Yes() {
    if (!proposed_) return;
    EmpireRecord* active = ActiveEmpire();
    // The hands cannot change while the dialog is open; should they have,
    // no card is written through a stale slot.
    const bool held = active && OfferSlot >= 0 && OfferSlot < MaxHoldingCards && WantSlot >= 0 &&
                      WantSlot < MaxHoldingCards && active->HoldingCards[OfferSlot] == OfferCard &&
                      Empires[Partner].HoldingCards[WantSlot] == WantCard;
    if (!held) {
        FatalError("TDlgSwap");
    } else {
        // Both values were saved by Choose, so no temporary is needed. Offering card 4 from slot 0
        // for card 7 in slot 2 leaves 7 in the active empire's slot 0 and 4 in the partner's slot
        // 2.
        active->HoldingCards[OfferSlot] = WantCard;
        Empires[Partner].HoldingCards[WantSlot] = OfferCard;
        // Worded for the partner: the first card is the one received, the second the one given up.
        JournalNote(Partner, 0,
                    Tx::tr("%1 traded you %2 for your %3")
                        .arg(JournalWho(ActiveEmp), CardName(OfferCard), CardName(WantCard)));
        if (TitleBarWn) TitleBarWn->DispSpecOps(ActiveEmp);
    }
    // Set outside the swap branch, so the turn's trade is spent on this path too if the hands did
    // not match.
    if (active) active->CardsTraded = 1;
    done(IDYES);
}

// Leaves both hands untouched but spends the trade, which keeps an empire from proposing again and
// again until someone agrees.
void TTradeDlg::No() {
    if (!proposed_) return;
    if (EmpireRecord* active = ActiveEmpire()) active->CardsTraded = 1;
    done(IDNO);
}

// No closes through done, not through reject, so this does not call itself again.
void TTradeDlg::reject() {
    if (proposed_)
        No();
    else
        TDialog::reject();
}
