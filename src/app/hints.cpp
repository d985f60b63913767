/** @file hints.cpp The hints of a first game, their texts and the dialog that shows them. */
#include "app/hints.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "app/gamewin.h"
#include "app/playersettings.h"
#include "app/speed.h"
#include "state/areadef.h"
#include "ui/platform/asked.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/translate.h"

namespace {

// A text is found by the number of its Hint, so the rows must stand in the order of the enum in
// hints.h: Maintenance is 0, EndOfRound is 7. A hint added before Count needs its row here, else
// its entry is a null pointer.
const char* const Texts[int(Hint::Count)] = {
    Tx::N("Your armies cost more than your areas support. Click an area with a red box to pay for its armies, "
          "\"All\" to pay where the gold allows, or \"End\": the armies not paid for are lost."),
    Tx::N("Click your areas to tax them (gold equal to their social state, at a risk of unrest) or exploit them; "
          "\"Tax All\" taxes every safe area, \"End Tax\" ends the taxation."),
    Tx::N("Your turn: start with \"Tax\". Then pick an endeavour (each costs an operation and gold) and click an area "
          "on the map. \"End\" ends the turn. F1 opens the help for whatever is under the mouse."),
    Tx::N("Extra gold raises the rating, and with it the chance of success. Click 0 to 3, or Cancel to do nothing."),
    Tx::N("Your area is attacked. Click the gold to defend with (it adds to your military stature), or Cancel not to "
          "defend."),
    Tx::N("A parley: the Christian empires vote in turn. Press Yes or No when your turn to vote comes; the question "
          "passes when the yes votes outnumber the no votes."),
    Tx::N("You were dealt a holding card. A click on a card in the title bar plays it; the mouse resting on it gives "
          "its full name."),
    Tx::N("The round is over: victory points are counted and the game is saved. Status > Empire Status and VP Chart "
          "show how the empires stand."),
};

// True from the moment OfferHint queues a hint until its timer fires, so that repeated offers in
// between queue it once.
bool hintPending[int(Hint::Count)] = {};

// HintsSeen holds one bit for each hint, and the shift is done before the mask. Parley is 5, so
// its bit is 32.
bool Seen(Hint hint) { return (HintsSeen() >> int(hint) & 1) != 0; }

// Empires are numbered from 1. With no records loaded the null test ends the loop at once and the
// answer is false.
bool SomePersonPlays() {
    for (int e = 1; Empires && e <= NumPlayers && e <= MaxEmpires; ++e)
        if (!Empires[e].IsComputer) return true;
    return false;
}

// The hints of a defence and a parley come while the computer moves; the
// end of a round's while nobody's turn is under way.
bool PersonsMoment(Hint hint) {
    if (hint == Hint::EndOfRound) return SomePersonPlays();
    return hint == Hint::Defence || hint == Hint::Parley || !InComputerMoment();
}

class THintDlg : public TDialog {
public:
    THintDlg(QWidget* parent, Hint hint) : TDialog(parent, Tx::N("Hint")) {
        auto* column = new QVBoxLayout(this);
        auto* text = new QLabel(Translated(HintText(hint)), this);  // wrapped to its width in the language shown
        text->setWordWrap(true);
        text->setFixedWidth(300);
        column->addWidget(text);
        never = new QCheckBox(Tx::N("&Don't show hints again"), this);
        column->addWidget(never);
        auto* ok = static_cast<QPushButton*>(AddAnswerButton("OK", IDOK));
        ok->setDefault(true);
        column->addWidget(ok, 0, Qt::AlignRight);
    }
    QCheckBox* never;
};

}  // namespace

QString HintText(Hint hint) {
    const int k = int(hint);
    return k >= 0 && k < int(Hint::Count) ? QString::fromLatin1(Texts[k]) : QString();
}

void ShowHintNow(Hint hint) {
    // The conditions are tested here again, since a hint queued by OfferHint may find them changed
    // when its timer fires. A hint turned away here is not marked as seen and can be offered
    // again.
    if (GameEnding || !HintsWanted() || Seen(hint) || !PersonsMoment(hint)) return;
    // Marked before the dialog runs, so that the same hint offered while it is open is refused as
    // seen.
    SetHintsSeen(HintsSeen() | 1 << int(hint));
    const AskedScope anyone(AskedAnyone);  // a hint is an announcement: any person may close it
    THintDlg dialog(GameWin, hint);
    dialog.Execute();
    if (dialog.never->isChecked()) SetHintsWanted(false);
}

void OfferHint(Hint hint) {
    const int k = int(hint);
    // The range test stands first because k is an index into hintPending and the shift count in
    // Seen.
    if (k < 0 || k >= int(Hint::Count) || hintPending[k] || !HintsWanted() || Seen(hint)) return;
    hintPending[k] = true;
    // A timer of zero fires from the event loop, so OfferHint returns before the dialog opens.
    QTimer::singleShot(0, [hint, k] {
        hintPending[k] = false;
        ShowHintNow(hint);
    });
}

void ResetHints() {
    SetHintsSeen(0);
    SetHintsWanted(true);
}
