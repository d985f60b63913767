/** @file sinceturn.cpp The hand-over notice and the "Since your last turn" window. */
#include "app/sinceturn.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "app/filetext.h"
#include "app/gamewin.h"
#include "app/playersettings.h"
#include "app/tlcolors.h"
#include "events/journal.h"
#include "events/ranevent.h"
#include "state/areadef.h"
#include "ui/platform/asked.h"
#include "ui/platform/translate.h"

namespace {

// Builds and runs the two windows that open a person's turn, a notice of who plays next and a list
// of the empire's journal. PersonTurnStarts chooses between them from lastPerson, the player's
// settings and the journal, with the notice first. The check box in each window stores its setting
// as soon as it is toggled. ResetTurnWindows has to run before the first turn of another game, or
// the last person of the old one would still count as the previous player.
int lastPerson = 0;  ///< the empire of the last person's turn, 0 before any

QString EmpName(int emp) { return DisplayText(Empires[emp].ShortName); }

}  // namespace

TSinceDlg::TSinceDlg(QWidget* parent, int emp) : TDialog(parent, Tx::N("Since Your Last Turn")) {
    auto* column = new QVBoxLayout(this);
    column->addWidget(new QLabel(Tx::tr("%1: since your last turn").arg(EmpName(emp)), this));
    list_ = new QListWidget(this);
    list_->setMinimumSize(520, 200);
    list_->setWordWrap(true);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Read once, so lines added to the journal while the window is open do not appear in it.
    const std::vector<JournalLine> lines = JournalSince(emp);
    for (const JournalLine& line : lines) {
        auto* item = new QListWidgetItem(line.Text, list_);
        // The area travels with the item because the lines are gone by the time a click arrives.
        item->setData(Qt::UserRole, int(line.Area));
    }
    // This item carries no area; its missing data reads as 0, so a click on it flashes nothing.
    if (lines.empty()) new QListWidgetItem(Tx::N("Nothing has happened to your empire."), list_);
    column->addWidget(list_);
    // The map shows where a line happened; the window stays up meanwhile.
    connect(list_, &QListWidget::itemClicked, this, [](QListWidgetItem* item) {
        const int area = item->data(Qt::UserRole).toInt();
        if (area > 0) FlashArea(static_cast<short>(area), LTORANGE);
    });
    showEachTurn_ = new QCheckBox(Tx::N("Show this at the start of each turn"), this);
    // Set before the signal is connected, so showing the current setting does not write it back.
    showEachTurn_->setChecked(SummaryWanted());
    connect(showEachTurn_, &QCheckBox::toggled, this, [](bool on) { SetSummaryWanted(on); });
    column->addWidget(showEachTurn_);
    column->addLayout(OkCancelRow(false));
}

THandoverDlg::THandoverDlg(QWidget* parent, int emp) : TDialog(parent, Tx::N("Next Player")) {
    auto* column = new QVBoxLayout(this);
    auto* label = new QLabel(Tx::tr("%1 to play").arg(EmpName(emp)), this);
    QFont big = label->font();
    big.setPointSize(big.pointSize() * 2);
    big.setBold(true);
    label->setFont(big);
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumSize(300, 80);
    column->addWidget(label);
    auto* hint = new QLabel(Tx::N("Click or press a key to begin."), this);
    hint->setAlignment(Qt::AlignCenter);
    column->addWidget(hint);
    showEachTime_ = new QCheckBox(Tx::N("Show whose turn it is when the turn passes to another person"), this);
    showEachTime_->setFocusPolicy(Qt::NoFocus);  // every key means "begin"
    showEachTime_->setChecked(HandoverWanted());
    connect(showEachTime_, &QCheckBox::toggled, this, [](bool on) { SetHandoverWanted(on); });
    column->addWidget(showEachTime_);
}

// Clicks on the labels arrive here because a plain QLabel ignores mouse presses. The check box
// handles its own, so ticking it leaves the notice open.
void THandoverDlg::mousePressEvent(QMouseEvent* event) {
    event->accept();
    done(IDOK);
}

void THandoverDlg::keyPressEvent(QKeyEvent* event) {
    // A modifier alone is not yet a key press a person means.
    switch (event->key()) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_Meta:
            TDialog::keyPressEvent(event);
            return;
        default:
            // Escape comes this way too and answers IDOK instead of rejecting the dialog.
            event->accept();
            done(IDOK);
    }
}

// lastPerson is updated before any window opens, so it is right even on the early return. After a
// reset, turns of empires 3, 3 and 5 bring the notice only for 5: the first has no previous
// person, the second the same one.
void PersonTurnStarts(int emp) {
    const int previous = lastPerson;
    lastPerson = emp;
    if (HandoverWanted() && previous != 0 && previous != emp) {
        THandoverDlg notice(GameWin, emp);
        // Declared after the dialog, so it covers the whole run and ends before the dialog is
        // destroyed.
        const AskedScope asked(emp);
        notice.Execute();
        if (GameEnding) return;
    }
    // The setting is read only now, after the notice has closed. An empty journal opens nothing
    // here.
    if (SummaryWanted() && !JournalSince(emp).empty()) ShowSinceLastTurn(emp);
}

void ShowSinceLastTurn(int emp) {
    TSinceDlg dialog(GameWin, emp);
    const AskedScope asked(emp);
    dialog.Execute();
}

void ResetTurnWindows() {
    lastPerson = 0;
    ClearJournals();
}
