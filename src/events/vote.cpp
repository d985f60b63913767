/** @file vote.cpp The "Parley" dialog: the voters in turn order, their votes and Extra Votes, the ratings they move. */
#include "events/vote.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QTimerEvent>
#include <algorithm>

#include "app/filetext.h"
#include "app/gamewin.h"
#include "app/hints.h"
#include "app/tlcolors.h"
#include "events/hcards.h"
#include "events/journal.h"
#include "ui/platform/asked.h"
#include "ui/platform/fonts.h"
#include "ui/platform/timers.h"
#include "ui/platform/translate.h"
#include "ui/status.h"
#include "ui/titlebar.h"

namespace {

constexpr uint32_t PureWhite = RgbColor(255, 255, 255);
// The test in Christian() is a range check, so it holds only while the religions from Catholic to
// Orthodox stay next to each other in their numbering.
constexpr int FirstChristian = Catholic, LastChristian = Orthodox;
constexpr int NameInset = 3;  // the voter's name stands this far from the table's left edge

// Layout of the dialog in pixels.
constexpr int DialogWidth = 320;
constexpr int DialogHeight = 300;
constexpr QRect QuestionRect{10, 10, 300, 40};
constexpr QRect TableRect{10, 58, 200, TVoteDlg::TableHeight};
constexpr QRect YesTotalRect{220, 58, 90, 40};
constexpr QRect NoTotalRect{220, 104, 90, 40};
constexpr QRect UseExtraRect{220, 152, 90, 22};
constexpr QRect ResultRect{10, 228, 300, 24};
constexpr QRect YesRect{60, 262, 90, 28};
constexpr QRect NoRect{170, 262, 90, 28};

// The computer's vote travels to the dialog as this event.
class TCPVoteEvent : public QEvent {
public:
    static const QEvent::Type Type;
    TCPVoteEvent(int message, short voter) : QEvent(Type), message_(message), voter_(voter) {}
    int Message() const { return message_; }
    short Voter() const { return voter_; }

private:
    int message_;
    short voter_;
};
const QEvent::Type TCPVoteEvent::Type = static_cast<QEvent::Type>(QEvent::registerEventType());

// Index 0 stands for "no empire", as in AreaOwner of an unowned area, so it is refused together
// with numbers above MaxEmpires and with a missing Empires table. The other helpers here lean on
// this test before they index.
bool IsEmpire(int e) { return Empires && e >= 1 && e <= MaxEmpires; }
bool Christian(int religion) { return religion >= FirstChristian && religion <= LastChristian; }
// Loops over TurnOrder run from 1 to this number. It is 0 without an Empires table, so those loops
// then do nothing.
int Players() { return Empires ? std::clamp<int>(NumPlayers, 0, MaxEmpires) : 0; }
short Dip(int e) { return IsEmpire(e) ? Empires[e].Statures[Diplomatic] : 0; }

QString AreaText(int area) {
    return Areas && area >= 1 && area <= MaxAreas ? DisplayText(Areas[area].Name) : QString();
}
QString LongName(int e) { return IsEmpire(e) ? DisplayText(Empires[e].LongName) : QString(); }

// The numeric id becomes the object name, the same number that Control() takes.
TColorStatic* AddPanel(QWidget* parent, int id, const QRect& rect, uint32_t text, uint32_t background) {
    auto* panel = new TColorStatic(parent, QString(), text, background);
    panel->setObjectName(QString::number(id));
    panel->setGeometry(rect);
    return panel;
}

}  // namespace

// ---- the table ----

TVoteAreaStatic::TVoteAreaStatic(TVoteDlg* dialog) : TPaintedStatic(dialog), dialog_(dialog) {}

void TVoteAreaStatic::Draw(TDC& dc) { dialog_->PaintDispArea(dc); }

// ---- the dialog ----

TVoteDlg::TVoteDlg(QWidget* parent, short proposer, short area, short kind)
    : TDialog(parent, Tx::tr("Parley")),
      Proposer(proposer),
      VoteArea(Areas && area >= 1 && area <= MaxAreas ? area : 0),
      VoteKind(kind),
      AreaOwner(VoteArea ? Areas[VoteArea].Owner : 0) {
    // VoteArea is already range-checked here and is 0 for anything that is not an area. AreaOwner
    // is derived from it in the initialiser list, which works because the class declares VoteArea
    // first.
    setObjectName(QStringLiteral("VOTEDLG"));
    const AreaRecord* voteArea = VoteArea ? &Areas[VoteArea] : nullptr;
    // Votes are the diplomatic stature, plus KinshipVotes when the voter shares both religion and
    // language with the area: stature 3 gives 3 votes, or 3 + 5 = 8 for kin. Readmission has no
    // area, so nobody gets the bonus. Empires that may not vote get 0, which is what makes
    // NextVoter pass over them.
    for (int pos = 1; pos <= Players(); ++pos) {
        const int e = TurnOrder[pos];
        if (!IsEmpire(e)) continue;
        const EmpireRecord& emp = Empires[e];
        Current[e] = 0;
        Voted[e] = 0;
        if (!Christian(emp.Religion) || emp.Excommunicated) {
            Votes[e] = 0;
            HasExtra[e] = 0;
            continue;
        }
        const bool kin = voteArea && voteArea->Religion == emp.Religion && voteArea->Language == emp.Language;
        Votes[e] = static_cast<short>(emp.Statures[Diplomatic] + (kin ? KinshipVotes : 0));
        HasExtra[e] = HasHCard(static_cast<short>(e), HcExtraVotes) ? 1 : 0;
    }
    CalcVP();  // the masks the computer voters go by

    // A kind outside ParleyKind leaves Question empty; the vote itself runs the same way.
    switch (kind) {
        case VoteClaim:
            Question = Tx::tr("To allow claim of %1\nby %2").arg(AreaText(VoteArea), LongName(Proposer));
            break;
        case VoteDynInh:
        case VoteDipConquest:
            Question = Tx::tr("To allow control of %1\nby %2").arg(AreaText(VoteArea), LongName(Proposer));
            break;
        case VoteReadmission:
            Question = Tx::tr("To readmit %1\nto the Church").arg(LongName(Proposer));
            break;
        default:
            break;
    }

    setFixedSize(DialogWidth, DialogHeight);
    question_ = AddPanel(this, IdQuestion, QuestionRect, BlackColor, LTGRAY);
    question_->SetTextString(Question);
    yesTotal_ = AddPanel(this, IdYesTotal, YesTotalRect, BlackColor, LTGREEN);
    noTotal_ = AddPanel(this, IdNoTotal, NoTotalRect, BlackColor, OFFRED);
    result_ = AddPanel(this, IdResult, ResultRect, BlackColor, LTGRAY);
    // Both totals write into their panels, so the panels must exist before these calls.
    DispYesTotal();
    DispNoTotal();

    table_ = new TVoteAreaStatic(this);
    table_->setObjectName(QString::number(IdTable));
    table_->setGeometry(TableRect);
    table_->setFont(TimesFontByPixels(16, FwBold));

    yes_ = new QPushButton(Tx::tr("Yes"), this);
    yes_->setObjectName(QString::number(IdYes));
    yes_->setGeometry(YesRect);
    no_ = new QPushButton(Tx::tr("No"), this);
    no_->setObjectName(QString::number(IdNo));
    no_->setGeometry(NoRect);
    for (QAbstractButton* b : {yes_, no_}) {
        // With auto-default on, Return could press whichever button the dialog picked. EndVote
        // later makes one button the default on purpose.
        static_cast<QPushButton*>(b)->setAutoDefault(false);
        b->setEnabled(false);  // until a person votes
    }
    useExtra_ = new QCheckBox(Tx::tr("Use Extra"), this);
    useExtra_->setObjectName(QString::number(IdUseExtra));
    useExtra_->setGeometry(UseExtraRect);
    useExtra_->setEnabled(false);
    connect(yes_, &QAbstractButton::clicked, this, [this] { HandleYES(); });
    connect(no_, &QAbstractButton::clicked, this, [this] { HandleNO(); });
}

// Only IDYES counts as passed. A dialog closed with IDNO because the game is ending therefore
// reads as a failed vote.
bool TVoteDlg::Run() { return Execute() == IDYES; }

TColorStatic* TVoteDlg::Control(int id) const {
    switch (id) {
        case IdQuestion:
            return question_;
        case IdYesTotal:
            return yesTotal_;
        case IdNoTotal:
            return noTotal_;
        case IdResult:
            return result_;
        default:
            return nullptr;
    }
}

// The vote starts from a short countdown after the dialog is shown, not from the constructor,
// because event() drops a computer's vote while the dialog is not visible. FirstTick and TimerOn
// keep a second show event from starting the vote again.
void TVoteDlg::showEvent(QShowEvent* event) {
    TDialog::showEvent(event);
    if (!TimerOn && FirstTick) {
        table_->resize(table_->width(), TableHeight);
        StartTimer(StartTicks);
    }
}

// One timer serves two countdowns, the pause before the first voter and the closing of a finished
// vote. timerEvent tells them apart by FirstTick and Finished.
void TVoteDlg::StartTimer(int ticks) {
    Ticks = static_cast<short>(ticks);
    TimerOn = 1;
    StartPacedTimer(timer_, TimerMs, this);
}

void TVoteDlg::timerEvent(QTimerEvent* event) {
    if (event->timerId() != timer_.timerId()) {
        TDialog::timerEvent(event);
        return;
    }
    // With StartTicks at 3 the counter goes 2, 1, 0 and the third tick acts.
    if (--Ticks > 0) return;
    // The timer stops before anything is done, so a countdown acts once even if the work below
    // takes long.
    timer_.stop();
    TimerOn = 0;
    if (FirstTick) {
        FirstTick = 0;
        VoterPos = 0;
        NextVoter();
    } else if (Finished) {
        done(Result());  // Free Running closes the finished vote by itself
    }
}

// Drives the vote: it picks the next voter and either waits for a person or posts the computer's
// answer. Both ways end in CastVote, which calls back here until the turn order is used up. If no
// empire has votes, EndVote follows at once with 0 against 0, which is a NO.
void TVoteDlg::NextVoter() {
    const int n = Players();
    do {
        // The tests run in this order for a reason: the position is checked before TurnOrder is
        // read, and the empire before Votes is indexed.
        ++VoterPos;
    } while (VoterPos <= n && (!IsEmpire(TurnOrder[VoterPos]) || Votes[TurnOrder[VoterPos]] == 0));
    if (VoterPos > n) {
        EndVote();
        return;
    }
    Voter = TurnOrder[VoterPos];
    // Cleared for each voter, or the tick of the one before would spend this voter's card.
    useExtra_->setChecked(false);
    DispPlrVote(VoterPos, Voter, true);
    if (!Empires[Voter].IsComputer) {
        useExtra_->setEnabled(HasExtra[Voter] != 0);
        yes_->setEnabled(true);
        no_->setEnabled(true);
        // From here control returns to the event loop; HandleYES or HandleNO carries on once the
        // person presses a button.
        awaitsPerson_ = true;
        OfferHint(Hint::Parley);
        AskedNow(Voter);
        return;
    }
    useExtra_->setEnabled(false);
    yes_->setEnabled(false);
    no_->setEnabled(false);
    AskedNow(AskedNobody);  // the computer votes
    Delay(CPVoteDelay);
    // The game may have ended during the pause, so this is checked before the rules run and a vote
    // is posted.
    if (GameEnding) {
        done(IDNO);
        return;
    }
    const bool yes = DecideCPVote();
    // DecideCPVote must come first, because it sets HasTie, which DecideCPExtra reads. The choice
    // travels through the check box, so CastVote treats computers and persons alike.
    if (HasExtra[Voter] && DecideCPExtra()) useExtra_->setChecked(true);
    PostCPVote(yes);
}

void TVoteDlg::PostCPVote(bool yes) {
    // The event is allocated on the heap because Qt deletes posted events itself. Posting lets
    // this call return before the vote is cast, so a row of computer voters does not nest ever
    // deeper.
    cpVotePending_ = true;
    QCoreApplication::postEvent(this, new TCPVoteEvent(yes ? MsgCPYes : MsgCPNo, Voter));
}

// A vote event that no longer applies is still reported as handled, so it goes no further.
bool TVoteDlg::event(QEvent* event) {
    if (event->type() != TCPVoteEvent::Type) return TDialog::event(event);
    const auto* vote = static_cast<TCPVoteEvent*>(event);
    // Only the vote of the computer now voting counts, and only while the
    // dialog is open.
    if (!cpVotePending_ || vote->Voter() != Voter || !isVisible()) return true;
    if (vote->Message() == MsgCPYes)
        CPYes();
    else
        CPNo();
    return true;
}

void TVoteDlg::EndVote() {
    awaitsPerson_ = false;
    useExtra_->hide();
    yes_->hide();
    // The No button is reused as Ok: once Finished is set, HandleNO closes the dialog instead of
    // voting.
    no_->setText(Tx::tr("Ok"));
    no_->setEnabled(true);
    // Return closes the finished vote.
    static_cast<QPushButton*>(no_)->setDefault(true);
    no_->setFocus(Qt::OtherFocusReason);
    // A tie fails: 7 against 7 is a NO, 8 against 7 a YES.
    const bool passed = Passed();
    result_->SetTextString(passed ? Tx::tr("Result : YES") : Tx::tr("Result : NO"));
    result_->SetTextColor(PureWhite);
    result_->SetBkColor(passed ? LTGREEN : OFFRED);
    result_->repaint();
    // Setting this also lets Escape and the close box work, since IgnoreCancel depends on it.
    Finished = 1;
    AskedNow(AskedAnyone);  // every person has seen the votes; any of them closes it
    if (GameOptions[OptFreeRunning]) StartTimer(CloseTicks);
}

void TVoteDlg::HandleYES() {
    if (Finished || !awaitsPerson_) return;
    CastVote(true);
}

void TVoteDlg::HandleNO() {
    if (Finished) {
        // Stopped first, so that the Free Running countdown cannot close the dialog a second time.
        timer_.stop();
        TimerOn = 0;
        done(Result());
        return;
    }
    if (!awaitsPerson_) return;
    CastVote(false);
}

void TVoteDlg::HandleCPVote(bool yes) {
    if (Finished || !cpVotePending_) return;
    // Cleared before the vote is cast, because CastVote runs on into NextVoter, which may set it
    // again for the next computer. Clearing it afterwards would lose that vote.
    cpVotePending_ = false;
    CastVote(yes);
}

void TVoteDlg::CastVote(bool yes) {
    // Input is shut off first, so a second click cannot vote twice for the same empire.
    awaitsPerson_ = false;
    yes_->setEnabled(false);
    no_->setEnabled(false);
    const short v = Voter;
    if (useExtra_->isChecked() && HasExtra[v]) {
        // The bonus goes into Votes before the totals are raised, so total, table and journal show
        // the same figure. With stature 4 and no kinship, 4 votes become 4 + 5 * 4 = 24. The card
        // is then spent.
        Votes[v] = static_cast<short>(Votes[v] + ExtraVotesPerStature * Dip(v));
        DeleteHCard(v, HcExtraVotes);
        HasExtra[v] = 0;
        if (v == ActiveEmp && TitleBarWn) TitleBarWn->DispSpecOps(v);
    }
    useExtra_->setEnabled(false);
    if (yes)
        YesTotal = static_cast<short>(YesTotal + Votes[v]);
    else
        NoTotal = static_cast<short>(NoTotal + Votes[v]);
    // Both flags must be set before DispPlrVote repaints the table, which reads them to choose the
    // column and colour.
    Voted[v] = 1;
    VotedYes[v] = yes ? 1 : 0;
    UpdateCPAction(v, yes);
    if (yes)
        DispYesTotal();
    else
        DispNoTotal();
    DispPlrVote(VoterPos, v, false);
    NextVoter();
}

void TVoteDlg::DispYesTotal() {
    yesTotal_->SetTextString(Tx::tr("Yes\n%1").arg(YesTotal));
    yesTotal_->repaint();
}

void TVoteDlg::DispNoTotal() {
    noTotal_->SetTextString(Tx::tr("No\n%1").arg(NoTotal));
    noTotal_->repaint();
}

void TVoteDlg::DispPlrVote(short pos, short emp, bool highlight) {
    (void)pos;  // rows follow the turn order, which the table reads itself
    if (!IsEmpire(emp)) return;
    Current[emp] = highlight ? 1 : 0;
    if (table_) table_->repaint();  // on screen before the computer's pause
}

void TVoteDlg::PaintDispArea(TDC& dc) {
    const TRect frame = dc.Bounds();
    const int w = frame.Width();
    // In a table 200 wide the lines stand at 104, 136 and 168: the name, then three narrow columns
    // for votes held, extra votes on offer and votes cast.
    const int lines[3] = {w - 3 * ColumnWidth, w - 2 * ColumnWidth, w - ColumnWidth};
    dc.FillRect(frame, TBrush(PureWhite));
    dc.FrameRect(frame, TBrush(BlackColor));
    dc.SetPen(TPen(TColor(BlackColor)));
    for (int k = 1; k < MaxEmpires; ++k) {
        dc.MoveTo(0, k * RowHeight);
        dc.LineTo(w, k * RowHeight);
    }
    for (int x : lines) {
        dc.MoveTo(x, 0);
        dc.LineTo(x, frame.bottom);
    }
    for (int pos = 1; pos <= Players(); ++pos) {
        const int e = TurnOrder[pos];
        if (!IsEmpire(e)) continue;
        // A row belongs to a place in the turn order, not to an empire number. Place 3 starts at 2
        // * 20 + 1 = 41, one pixel below its grid line, so filling the cells leaves the grid
        // standing.
        const int top = (pos - 1) * RowHeight + 1;
        const TRect name{1, top, lines[0], top + RowHeight - 1};
        dc.FillRect(name, TBrush(Current[e] ? GetPureEmpColor(e) : PureWhite));
        dc.SetTextColor(TColor(BlackColor));
        dc.DrawText(DisplayText(Empires[e].ShortName),
                    TRect{name.left + NameInset - 1, name.top, name.right, name.bottom},
                    DtLeft | DtVCenter | DtSingleLine);
        const TRect cells[3] = {{lines[0] + 1, top, lines[1], top + RowHeight - 1},
                                {lines[1] + 1, top, lines[2], top + RowHeight - 1},
                                {lines[2] + 1, top, w - 1, top + RowHeight - 1}};
        for (const TRect& cell : cells) dc.FillRect(cell, TBrush(PureWhite));
        const unsigned centred = DtCenter | DtVCenter | DtSingleLine;
        // Before voting, the first two columns show what the empire can cast. Afterwards they stay
        // blank and the last column shows what it did cast, green for yes and red for no.
        if (!Voted[e]) {
            dc.DrawText(QString::number(Votes[e]), cells[0], centred);
            if (HasExtra[e]) dc.DrawText(QString::number(ExtraVotesPerStature * Dip(e)), cells[1], centred);
        } else {
            dc.SetTextColor(TColor(VotedYes[e] ? LTGREEN : RED));
            dc.DrawText(QString::number(Votes[e]), cells[2], centred);
        }
    }
}

int RunVoteDlg(int emp, int area, int kind) {
    TVoteDlg dialog(GameWin, static_cast<short>(emp), static_cast<short>(area), static_cast<short>(kind));
    const AskedScope asked(AskedNobody);  // each voter in turn
    // The dialog object outlives its run, and the journal text below is built from its arrays.
    const bool passed = dialog.Run();
    // Every empire that voted, the proposer and the area's owner hear how each voted.
    QString votes;
    for (int pos = 1; pos <= Players(); ++pos) {
        const int e = TurnOrder[pos];
        // Empires without votes are left out, and so are those not reached when the game ended
        // during the parley.
        if (!IsEmpire(e) || !dialog.Voted[e]) continue;
        if (!votes.isEmpty()) votes += ", ";
        votes += QString("%1 %2 %3").arg(JournalWho(e), dialog.VotedYes[e] ? Tx::tr("yes") : Tx::tr("no")).arg(dialog.Votes[e]);
    }
    const QString about = area > 0 && area <= NumAreas ? DisplayText(Areas[area].Name) : QString("readmission");
    const QString line =
        Tx::tr("Parley of %1 on %2: %3 (%4)").arg(JournalWho(emp), about, passed ? Tx::tr("passed") : Tx::tr("failed"), votes);
    // The proposer is named separately because it may have no vote, as when it asks for
    // readmission. The conditions are joined in one test, so an empire with several roles still
    // gets one note.
    for (int e = 1; e <= MaxEmpires; ++e)
        if (IsEmpire(e) && (dialog.Voted[e] || e == emp || e == dialog.AreaOwner)) JournalNote(e, area, line);
    return passed ? 1 : 0;
}
