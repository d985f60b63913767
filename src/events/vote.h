/** @file vote.h Parleys: the vote of the Christian empires in the "Parley" dialog, and the claim by parley command. */
#pragma once

#include <QBasicTimer>
#include <QEvent>
#include <QString>
#include <cstdint>

#include "app/tlutils.h"
#include "ops/opcmd.h"
#include "state/areadef.h"
#include "ui/platform/dialogs.h"

class QAbstractButton;
class QCheckBox;
class TVoteDlg;

// What a parley asks.
enum ParleyKind : short {
    VoteClaim = 1,        ///< may the proposer claim its own area
    VoteDynInh = 2,       ///< may it take control through a Dynastic Inheritance
    VoteDipConquest = 3,  ///< may it take control of an area won by diplomacy
    VoteReadmission = 4,  ///< is the excommunicated proposer readmitted to the Church
};

// The vote table of the dialog; the dialog paints it.
class TVoteAreaStatic : public TPaintedStatic {
    Q_OBJECT
public:
    explicit TVoteAreaStatic(TVoteDlg* dialog);
    void Draw(TDC& dc) override;

private:
    TVoteDlg* dialog_;
};

// "Parley": every empire with votes votes in turn order, a person with Yes
// or No, the computer by its rules after a pause; the question passes when
// the yes votes exceed the no votes. Escape and the close box do nothing
// until the vote has finished and then mean "Ok".
class TVoteDlg : public TDialog {
    Q_OBJECT
public:
    enum {
        IdQuestion = 101,
        IdYesTotal = 102,
        IdNoTotal = 103,
        IdYes = 104,
        IdNo = 105,
        IdUseExtra = 106,
        IdTable = 108,
        IdResult = 109
    };
    static constexpr int MsgCPYes = 1260;  // a computer's vote, posted to the dialog
    static constexpr int MsgCPNo = 1261;
    static constexpr int TimerMs = 100;
    static constexpr int StartTicks = 3;   // before the first voter
    static constexpr int CloseTicks = 35;  // after the last vote with Free Running
    static constexpr int CPVoteDelay = 20;
    static constexpr int TableHeight = 161;
    static constexpr int RowHeight = 20;
    static constexpr int ColumnWidth = 32;
    static constexpr int KinshipVotes = 5;  // for sharing the area's religion and language
    static constexpr int ExtraVotesPerStature = 5;

    TVoteDlg(QWidget* parent, short proposer, short area, short kind);

    // Runs the vote; true when it passed.
    bool Run();
    bool Passed() const { return YesTotal > NoTotal; }

    // The computer voter's vote (Voter); sets HasTie afresh.
    bool DecideCPVote();
    // Whether the computer voter plays its Extra Votes card with this vote.
    bool DecideCPExtra() const;
    // Votes of the empires that have not voted yet.
    short RemVotes() const;
    // The ratings a vote moves.
    void UpdateCPAction(short voter, bool yes);
    void NextVoter();
    void HandleYES();
    void HandleNO();
    void CPYes() { HandleCPVote(true); }
    void CPNo() { HandleCPVote(false); }
    void DispYesTotal();
    void DispNoTotal();
    void DispPlrVote(short pos, short emp, bool highlight);
    void PaintDispArea(TDC& dc);

    QAbstractButton* YesButton() const { return yes_; }
    QAbstractButton* NoButton() const { return no_; }
    QCheckBox* UseExtraBox() const { return useExtra_; }
    TColorStatic* Control(int id) const;
    TVoteAreaStatic* Table() const { return table_; }
    // True while a person's vote is awaited.
    bool AwaitsPerson() const { return awaitsPerson_; }

    short Proposer;                         ///< the empire the question concerns
    short VoteArea;                         ///< the area in question, 0 for readmission
    short VoteKind;                         ///< a ParleyKind
    short AreaOwner;                        ///< owner of VoteArea when the parley began, 0 without one
    QString Question;                       ///< as shown in control 101
    short YesTotal = 0, NoTotal = 0;        ///< votes cast so far
    short Votes[MaxEmpires + 1] = {};       ///< by empire; 0 = does not vote
    uint8_t HasExtra[MaxEmpires + 1] = {};  ///< holds the Extra Votes card
    uint8_t Voted[MaxEmpires + 1] = {};     ///< has voted
    uint8_t VotedYes[MaxEmpires + 1] = {};  ///< its vote: 1 yes, 0 no
    uint8_t Current[MaxEmpires + 1] = {};   ///< its row is drawn highlighted
    short Voter = 0, VoterPos = 0;          ///< the empire voting and its place in TurnOrder
    uint8_t Finished = 0;                   ///< every vote is in
    uint8_t HasTie = 0;                     ///< the computer voter holds a tie in VoteArea
    uint8_t TimerOn = 0, FirstTick = 1;     ///< timer state
    short Ticks = 0;                        ///< timer countdown

protected:
    bool IgnoreCancel() const override { return !Finished; }
    int CancelAnswer() const override { return Result(); }
    void showEvent(QShowEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    bool event(QEvent* event) override;

private:
    int Result() const { return Passed() ? IDYES : IDNO; }
    void CastVote(bool yes);
    void HandleCPVote(bool yes);
    void EndVote();
    void StartTimer(int ticks);
    // The computer's vote goes into the queue; it is cast when the dialog
    // takes it, after whatever was waiting before.
    void PostCPVote(bool yes);

    QBasicTimer timer_;
    bool awaitsPerson_ = false;
    bool cpVotePending_ = false;
    TColorStatic* question_ = nullptr;
    TColorStatic* yesTotal_ = nullptr;
    TColorStatic* noTotal_ = nullptr;
    TColorStatic* result_ = nullptr;
    QAbstractButton* yes_ = nullptr;
    QAbstractButton* no_ = nullptr;
    QCheckBox* useExtra_ = nullptr;
    TVoteAreaStatic* table_ = nullptr;
};

// The parley of an empire on an area (0 for readmission), run modally over
// the game window; non-zero when the question passed.
int RunVoteDlg(int emp, int area, int kind);

// Claim by parley (command 13): the empire picks one of its areas where it
// holds a tie but no claim, and the parley decides. It costs neither an
// operation nor gold.
class TVoteCmd : public TOpCmd {
public:
    TVoteCmd();

    // The area may be proposed; with showMsg a refusal is shown in the base window.
    bool ChkArea(short area, bool showMsg);
    void HandleAreaSelection(short area) override;
    void HandleAWnSelection() override;
};
