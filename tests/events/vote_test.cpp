/** @file vote_test.cpp Parleys: the voters and their votes, the computer's voting and Extra Votes rules, the ratings
 * votes move, the dialog run to its end, readmission and the claim by parley command. */
#include "events/vote.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <string>

#include "app/gamewin.h"
#include "app/help.h"
#include "app/tlcolors.h"
#include "events/hcards.h"
#include "ops/turn_fixture.h"
#include "support/input.h"
#include "support/requesters.h"
#include "support/screenshot.h"
#include "ui/areawn.h"
#include "ui/cmdmenu.h"
#include "ui/mapwn.h"
#include "ui/platform/deferred.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/random.h"

namespace {

uint16_t Bits(std::initializer_list<int> empires) {
    uint16_t mask = 0;
    for (int e : empires) mask = static_cast<uint16_t>(mask | 1u << e);
    return mask;
}

// Four Catholic empires in turn order 1..4: 1 played by hand, 2..4 by the
// computer, diplomatic statures 2, 3, 1 and 0. Area 2 (Catholic, language
// 12) belongs to empire 2; empire 3 shares its religion and language.
class Parley : public TurnFixture {
protected:
    void SetUp() override {
        TurnFixture::SetUp();
        NumPlayers = 4;
        const int16_t dip[] = {0, 2, 3, 1, 0};
        const uint32_t colours[] = {0, RgbColor(255, 160, 160), RgbColor(160, 255, 160), RgbColor(160, 160, 255),
                                    RgbColor(255, 255, 160)};
        for (int e = 1; e <= 4; ++e) {
            TurnOrder[e] = static_cast<int16_t>(e);
            Empires[e].IsComputer = e == 1 ? 0 : 255;
            Empires[e].Statures[Diplomatic] = dip[e];
            Empires[e].TextColor = colours[e];
            Empires[e].Religion = Catholic;
            Empires[e].Language = 20;
            SetFieldText(Empires[e].LongName, "Empire " + std::to_string(e));
        }
        SetFieldText(Empires[2].ShortName, "Secunda");
        SetFieldText(Empires[3].ShortName, "Tertia");
        SetFieldText(Empires[4].ShortName, "Quarta");
        Empires[3].Language = 12;
        Areas[2].Owner = 2;
        Areas[2].Religion = Catholic;
        Areas[2].Language = 12;
        Areas[1].Religion = Catholic;
        Areas[1].Ties = Bits({1});
        GameOptions[OptFreeRunning] = 0;
    }
    void TearDown() override {
        GameOptions[OptFreeRunning] = 0;
        for (int e = 0; e <= MaxEmpires; ++e) TurnOrder[e] = 0;
        TurnFixture::TearDown();
    }

    // Runs the parley through the hook: the person's votes come from
    // `personVote` (with "Use Extra" ticked when `extra` says so), `during`
    // runs while a person is asked, `after` once the vote has finished, and
    // the person then presses "Ok" unless the dialog closes by itself.
    struct Driver {
        std::function<bool(TVoteDlg&)> personVote = [](TVoteDlg&) { return true; };
        std::function<bool(TVoteDlg&)> extra = [](TVoteDlg&) { return false; };
        std::function<void(TVoteDlg&)> during = [](TVoteDlg&) {};
        std::function<void(TVoteDlg&)> after = [](TVoteDlg&) {};
        bool pressOk = true;
        int asked = 0;
        bool finishedSeen = false;
    };
    int Run(short proposer, short area, short kind, Driver& driver) {
        SetModalHook([&driver](QDialog& d) {
            auto* vote = qobject_cast<TVoteDlg*>(&d);
            if (!vote) {
                PressAnswer(d, IDOK);
                return;
            }
            bool afterDone = false;
            for (int i = 0; i < 20000 && vote->isVisible(); ++i) {
                QCoreApplication::processEvents();
                if (!vote->isVisible()) break;
                if (vote->AwaitsPerson()) {
                    ++driver.asked;
                    driver.during(*vote);
                    if (!vote->AwaitsPerson()) continue;
                    if (driver.extra(*vote)) ::Click(vote->UseExtraBox());
                    ::Click(driver.personVote(*vote) ? vote->YesButton() : vote->NoButton());
                } else if (vote->Finished && !afterDone) {
                    afterDone = true;
                    driver.finishedSeen = true;
                    driver.after(*vote);
                    if (driver.pressOk && vote->isVisible()) ::Click(vote->NoButton());
                }
            }
        });
        return RunVoteDlg(proposer, area, kind);
    }

    static uint32_t SeedRolling3(int wanted) {
        for (uint32_t seed = 1;; ++seed) {
            SeedRandom(seed);
            if (RandomN(3) == wanted) {
                SeedRandom(seed);
                return seed;
            }
        }
    }
};

// Votes are the diplomatic stature, 5 more for sharing the area's religion
// and language; a non-Christian or excommunicated empire has none. The
// question names the area and the proposer's long name.
TEST_F(Parley, VotersAndQuestions) {
    Empires[4].Religion = Islamic;
    Empires[4].Statures[Diplomatic] = 5;
    Empires[1].HoldingCards[0] = HcExtraVotes;
    Empires[2].Excommunicated = 1;
    TVoteDlg claim(GameWin, 1, 2, VoteClaim);
    EXPECT_EQ(claim.Votes[1], 2);
    EXPECT_EQ(claim.Votes[2], 0);
    EXPECT_EQ(claim.Votes[3], 6);
    EXPECT_EQ(claim.Votes[4], 0);
    EXPECT_EQ(claim.HasExtra[1], 1);
    EXPECT_EQ(claim.AreaOwner, 2);
    EXPECT_EQ(claim.Question, "To allow claim of Granada\nby Empire 1");
    EXPECT_EQ(claim.RemVotes(), 8);
    EXPECT_EQ(TVoteDlg(GameWin, 1, 2, VoteDynInh).Question, "To allow control of Granada\nby Empire 1");
    EXPECT_EQ(TVoteDlg(GameWin, 1, 2, VoteDipConquest).Question, "To allow control of Granada\nby Empire 1");
    TVoteDlg readmit(GameWin, 2, 0, VoteReadmission);
    EXPECT_EQ(readmit.Question, "To readmit Empire 2\nto the Church");
    EXPECT_EQ(readmit.Votes[3], 1) << "no area, no kinship";
    EXPECT_EQ(readmit.AreaOwner, 0);
    EXPECT_EQ(TVoteDlg(GameWin, 1, 2, 9).Question, "");
}

// The computer's rules, in their order. P proposes, O owns the area, V votes.
TEST_F(Parley, ComputerVotingRulesInTheirOrder) {
    struct Case {
        const char* what;
        short voter, proposer, owner;
        bool voterTie;
        uint16_t enemy, beFriend, leader;  // the voter's masks
        int16_t ownerVP, proposerVP;
        int roll;  // 0..2, drawn only by the last rules
        bool yes, hasTie;
    };
    const Case cases[] = {
        {"the proposer", 1, 1, 2, true, 0, 0, 0, 0, 0, -1, true, false},
        {"the owner", 2, 1, 2, true, 0, 0, 0, 0, 0, -1, false, false},
        {"a tie in the area", 3, 1, 2, true, 0, 0, 0, 0, 0, -1, false, true},
        {"no owner, proposer leads", 3, 1, 0, false, 0, 0, Bits({1}), 0, 0, -1, false, false},
        {"no owner, proposer behind", 3, 1, 0, false, 0, Bits({1}), 0, 0, 0, -1, true, false},
        {"own area: enemy before friend", 3, 1, 1, false, Bits({1}), Bits({1}), 0, 0, 0, -1, false, false},
        {"own area: friend before leader", 3, 1, 1, false, 0, Bits({1}), Bits({1}), 0, 0, -1, true, false},
        {"own area: leader", 3, 1, 1, false, 0, 0, Bits({1}), 0, 0, -1, false, false},
        {"own area: nothing against", 3, 1, 1, false, 0, 0, 0, 0, 0, -1, true, false},
        {"control: proposer leads alone", 3, 1, 2, false, Bits({2}), 0, Bits({1}), 0, 0, -1, false, false},
        {"control: owner leads alone", 3, 1, 2, false, Bits({1}), 0, Bits({2}), 0, 0, -1, true, false},
        {"control: owner far ahead", 3, 1, 2, false, Bits({1}), 0, 0, 20, 8, 2, true, false},
        {"control: owner far behind", 3, 1, 2, false, Bits({2}), 0, 0, 0, 10, 0, false, false},
        {"control: owner's enemy", 3, 1, 2, false, Bits({2}), 0, 0, 5, 5, 1, true, false},
        {"control: proposer's friend", 3, 1, 2, false, 0, Bits({1}), 0, 5, 5, 1, true, false},
        {"control: proposer's enemy", 3, 1, 2, false, Bits({1}), 0, 0, 5, 5, 0, false, false},
        {"control: owner's friend", 3, 1, 2, false, 0, Bits({2}), 0, 5, 5, 0, false, false},
        {"control: even, no roll", 3, 1, 2, false, 0, 0, Bits({1, 2}), 5, 5, 0, true, false},
        {"control: even, a roll of 1", 3, 1, 2, false, 0, 0, 0, 5, 5, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Areas[2].Owner = c.owner;
        Areas[2].Ties = c.voterTie ? Bits({c.voter}) : 0;
        TVoteDlg dialog(GameWin, c.proposer, 2, VoteDipConquest);
        Empires[c.voter].EnemyMask = c.enemy;
        Empires[c.voter].FriendMask = c.beFriend;
        Empires[c.voter].LeaderMask = c.leader;
        if (c.owner) Empires[c.owner].VP = c.ownerVP;
        Empires[c.proposer].VP = c.proposerVP;
        dialog.Voter = c.voter;
        dialog.HasTie = 1;  // left over from an earlier voter
        SeedRandom(99);
        const int first = Rand15();
        if (c.roll >= 0)
            SeedRolling3(c.roll);
        else
            SeedRandom(99);
        EXPECT_EQ(dialog.DecideCPVote(), c.yes);
        EXPECT_EQ(dialog.HasTie != 0, c.hasTie);
        if (c.roll < 0) {
            EXPECT_EQ(Rand15(), first) << "no roll drawn";
        }
    }
}

// A computer holding Extra Votes plays it for its side when the bonus turns
// the vote, unless the vote is already safe; a voter of neither side never.
TEST_F(Parley, ComputerExtraVotesArithmetic) {
    struct Case {
        const char* what;
        short voter;
        bool tie;
        short yes, no;
        short votes, othersLeft;
        bool use;
    };
    // Bonuses: 10 for the proposer 1, 15 for the owner 2, 5 for empire 3.
    const Case cases[] = {
        {"proposer: the bonus wins it", 1, false, 0, 10, 3, 0, true},
        {"proposer: even the bonus loses", 1, false, 0, 20, 3, 0, false},
        {"proposer: already safe", 1, false, 10, 0, 3, 2, false},
        {"proposer: not yet safe", 1, false, 10, 0, 3, 13, true},
        {"owner: the bonus wins it", 2, false, 10, 0, 6, 0, true},
        {"owner: already safe", 2, false, 0, 20, 6, 0, false},
        {"tie holder sides with no", 3, true, 8, 4, 1, 0, true},
        {"tie holder: even the bonus loses", 3, true, 20, 4, 1, 0, false},
        {"any other voter", 3, false, 0, 2, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TVoteDlg dialog(GameWin, 1, 2, VoteDipConquest);
        for (int e = 1; e <= 4; ++e) dialog.Voted[e] = 1;
        dialog.Voter = c.voter;
        dialog.Voted[c.voter] = 0;
        dialog.Votes[c.voter] = c.votes;
        dialog.Voted[4] = 0;
        dialog.Votes[4] = c.othersLeft;
        dialog.YesTotal = c.yes;
        dialog.NoTotal = c.no;
        dialog.HasTie = c.tie;
        EXPECT_EQ(dialog.DecideCPExtra(), c.use);
    }
}

// Every vote moves ratings toward the voter (proposer 1, owner 2).
TEST_F(Parley, RatingsMovedByEachVote) {
    struct Case {
        const char* what;
        short owner, voter;
        bool yes;
        int oOfP, pOfO, pOfV, oOfV;  // changes: O's rating of P, P's of O, P's of V, O's of V
    };
    const Case cases[] = {
        {"the proposer votes", 2, 1, true, -2, 0, 0, 0}, {"the owner agrees", 2, 2, true, 0, 2, 0, 0},
        {"the owner refuses", 2, 2, false, 0, 0, 0, 0},  {"another says yes", 2, 3, true, 0, 0, 1, -1},
        {"another says no", 2, 3, false, 0, 0, -1, 1},   {"no owner: another says no", 0, 3, false, 0, 0, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Areas[2].Owner = c.owner;
        for (int e = 1; e <= 4; ++e)
            for (int j = 1; j <= 4; ++j) Empires[e].EnemyRating[j] = 0;
        TVoteDlg dialog(GameWin, 1, 2, VoteClaim);
        dialog.UpdateCPAction(c.voter, c.yes);
        EXPECT_EQ(int(Empires[2].EnemyRating[1]), c.oOfP);
        EXPECT_EQ(int(Empires[1].EnemyRating[2]), c.pOfO);
        EXPECT_EQ(int(Empires[1].EnemyRating[3]), c.pOfV);
        EXPECT_EQ(int(Empires[2].EnemyRating[3]), c.oOfV);
    }
}

// A person proposes the claim of its own area and plays Extra Votes with its
// vote; the computers vote after their pause and the dialog waits for "Ok".
// Escape and the close box do nothing during the vote and mean "Ok" after.
TEST_F(Parley, APersonVotesWithExtraVotesAndTheComputersFollow) {
    Empires[1].HoldingCards[0] = HcExtraVotes;
    Empires[1].Statures[Diplomatic] = 3;
    Areas[1].Religion = Catholic;
    Empires[2].EnemyRating[1] = -6;  // an enemy of the proposer: no
    Empires[3].EnemyRating[1] = 6;   // a friend: yes
    Driver d;
    d.extra = [](TVoteDlg& v) { return v.UseExtraBox()->isEnabled(); };
    d.during = [](TVoteDlg& v) {
        EXPECT_EQ(v.Voter, 1);
        EXPECT_TRUE(v.YesButton()->isEnabled());
        Key(&v, Qt::Key_Escape);
        PressCloseBox(&v);
        EXPECT_TRUE(v.isVisible()) << "no closing during the vote";
        SaveScreenshot(GameWin, "vote_dialog_person_asked", &v);
        // F1 opens the parley's help over the dialog; Escape closes the help only.
        InstallHelpKey();  // as the program's menu bar does
        Key(&v, Qt::Key_F1);
        ASSERT_TRUE(OpenHelpWin());
        EXPECT_EQ(OpenHelpWin()->PageShown(), "parley.html");
        Key(OpenHelpWin(), Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([] { return !OpenHelpWin(); }, 1000));
        EXPECT_TRUE(v.isVisible());
    };
    d.pressOk = false;
    d.after = [](TVoteDlg& v) {
        EXPECT_EQ(v.NoButton()->text(), "Ok");
        EXPECT_TRUE(v.YesButton()->isHidden());
        EXPECT_EQ(v.Control(TVoteDlg::IdResult)->Text(), "Result : YES");
        EXPECT_EQ(v.Control(TVoteDlg::IdYesTotal)->Text(), "Yes\n19");  // 3 + 15, and 1 of empire 3
        EXPECT_EQ(v.Control(TVoteDlg::IdNoTotal)->Text(), "No\n3");
        EXPECT_EQ(v.Votes[4], 0);
        EXPECT_EQ(v.Voted[4], 0) << "no votes, no turn";
        SaveScreenshot(GameWin, "vote_dialog_finished", &v);
        Key(&v, Qt::Key_Escape);  // now means "Ok"
    };
    EXPECT_EQ(Run(1, 1, VoteClaim, d), 1);
    EXPECT_EQ(d.asked, 1);
    EXPECT_TRUE(d.finishedSeen);
    EXPECT_FALSE(HasHCard(1, HcExtraVotes));
    // The proposer is the owner: what it gains with a voter it loses again,
    // and its own vote never moves its rating of itself.
    EXPECT_EQ(int(Empires[1].EnemyRating[2]), 0);
    EXPECT_EQ(int(Empires[1].EnemyRating[3]), 0);
    EXPECT_EQ(int(Empires[1].EnemyRating[1]), 0);
}

// With Free Running a vote of computers alone closes itself; without it the
// result waits for "Ok". A readmission: the excommunicated proposer does not
// vote, and the computers refuse one that leads them.
TEST_F(Parley, ReadmissionAmongComputers) {
    Empires[1].IsComputer = 255;
    Empires[2].Excommunicated = 1;
    Areas[1].Owner = 0;
    Areas[3].Owner = 2;
    Areas[3].CurSS = 3;  // empire 2 leads the others
    GameOptions[OptFreeRunning] = 1;
    Driver d;
    d.pressOk = false;
    const long waited = DelayTicksWaited();
    EXPECT_EQ(Run(2, 0, VoteReadmission, d), 0);
    EXPECT_TRUE(d.finishedSeen);
    EXPECT_EQ(d.asked, 0);
    EXPECT_EQ(DelayTicksWaited() - waited, 2 * FreeRunningTicks(TVoteDlg::CPVoteDelay)) << "each computer paused";

    Areas[2].Owner = Areas[3].Owner = 0;
    Areas[1].Owner = 1;  // now empire 1 leads, empire 2 trails: 1 says yes, 3 still no
    GameOptions[OptFreeRunning] = 0;
    Driver ok;
    EXPECT_EQ(Run(2, 0, VoteReadmission, ok), 1);
    EXPECT_TRUE(ok.finishedSeen);
}

// At the end of a parley "Ok" is the default button with the focus: Return,
// through the dialog's window, closes it with the result.
TEST_F(Parley, ReturnClosesAFinishedParley) {
    Driver d;
    d.pressOk = false;
    bool okIsDefault = false;
    int shown = 0;
    d.after = [&](TVoteDlg& v) {
        shown = v.Passed() ? IDYES : IDNO;
        auto* ok = qobject_cast<QPushButton*>(v.NoButton());
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->text(), "Ok");
        okIsDefault = ok->isDefault() && ok->hasFocus();
        Key(&v, Qt::Key_Return);
        if (!QTest::qWaitFor([&] { return !v.isVisible(); }, 1000)) {
            ADD_FAILURE() << "Return left the finished parley open";
            ok->click();
        }
    };
    EXPECT_EQ(Run(1, 1, VoteClaim, d), shown == IDYES ? 1 : 0);
    EXPECT_TRUE(d.finishedSeen);
    EXPECT_TRUE(okIsDefault);
}

// Nobody with votes, or a tie of yes and no, fails.
TEST_F(Parley, ATieFails) {
    Empires[2].Statures[Diplomatic] = 2;  // the owner's no matches the proposer's yes
    Empires[3].Statures[Diplomatic] = 0;
    Empires[3].Language = 20;
    Driver d;
    EXPECT_EQ(Run(1, 2, VoteDipConquest, d), 0);
    for (int e = 1; e <= 4; ++e) Empires[e].Religion = Islamic;
    Driver none;
    EXPECT_EQ(Run(1, 2, VoteDipConquest, none), 0);
    EXPECT_EQ(none.asked, 0);
}

// A computer's vote reaches the dialog through its queue; a person's click
// that arrives first does not vote in its place, and the vote is cast once.
TEST_F(Parley, AComputersPostedVoteIsItsOwn) {
    struct Interloper : QObject {
        TVoteDlg* dialog = nullptr;
        int posted = 0;
        bool eventFilter(QObject* target, QEvent* event) override {
            auto* d = qobject_cast<TVoteDlg*>(target);
            if (!d || event->type() < QEvent::User) return false;
            ++posted;
            const short yes = d->YesTotal, no = d->NoTotal;
            EXPECT_FALSE(d->YesButton()->isEnabled());
            d->HandleYES();  // as a person's click queued before the vote
            d->HandleNO();
            EXPECT_EQ(d->YesTotal, yes);
            EXPECT_EQ(d->NoTotal, no);
            return false;
        }
    } interloper;
    Driver d;
    d.personVote = [&interloper](TVoteDlg& v) {
        v.installEventFilter(&interloper);
        return true;
    };
    Run(1, 2, VoteDipConquest, d);
    EXPECT_EQ(interloper.posted, 2) << "empires 2 and 3 voted through the queue";
}

// ---- claim by parley ----

// The parley's area is handed to the command directly (the fixture's map
// has no shapes to press on); the votes are pressed in the dialog.
class ClaimByParley : public Parley {
protected:
    void SetUp() override {
        Parley::SetUp();
        Areas[1].Ties = Bits({1});
        AnswerBoxes(IDOK);
    }
};

// A press that comes in as the refusal closes, before its wait returns, may
// begin another command through the main menu: that command stays current,
// and the parley, already ended, is not ended twice.
TEST_F(ClaimByParley, ACommandBegunAsTheRefusalClosesStaysCurrent) {
    GameWin->show();
    MapWn->show();
    CreateMainMenu(1);
    ASSERT_TRUE(MainMenu);
    Empires[1].Excommunicated = 1;
    SetModalHook([&](QDialog& d) {
        boxes.push_back(d.windowTitle() + ": " + MessageBoxText(d));
        EXPECT_TRUE(ClickAnswer(d, IDOK));
        ClickAt(MainMenu, ToQRect(MainMenu->BoxRect(1)).center());  // Rule
    });
    new TVoteCmd();
    ASSERT_EQ(boxes.size(), 1u);
    ASSERT_NE(OpCmd, nullptr);
    EXPECT_EQ(OpCmd->CmdId, CmdRule);
    FlushDeferredDeletes();
}

TEST_F(ClaimByParley, RefusedWhenExcommunicatedOrNotChristian) {
    Empires[1].Excommunicated = 1;
    new TVoteCmd();
    EXPECT_EQ(OpCmd, nullptr);
    Empires[1].Excommunicated = 0;
    Empires[1].Religion = Pagan;
    new TVoteCmd();
    EXPECT_EQ(OpCmd, nullptr);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], "Parley: Cannot call a parley\nwhen excommunicated.");
    EXPECT_EQ(boxes[1], "Parley: Cannot call a parley\nunless Christian religion.");
}

TEST_F(ClaimByParley, AreaChecksInTheirOrder) {
    struct Case {
        const char* what;
        std::function<void(AreaRecord&)> set;
        const char* refusal;
    };
    const Case cases[] = {
        {"another's area",
         [](AreaRecord& a) {
             a.Owner = 2;
             a.Claims = Bits({1});
         },
         "Not Controlled"},
        {"claimed already",
         [](AreaRecord& a) {
             a.Claims = Bits({1});
             a.Ties = 0;
         },
         "Already Claimed"},
        {"no tie",
         [](AreaRecord& a) {
             a.Ties = Bits({2});
             a.ParleyTried = 1;
         },
         "Must Have Tie"},
        {"tried this turn",
         [](AreaRecord& a) {
             a.ParleyTried = 1;
             a.Religion = Islamic;
         },
         "Already Tried"},
        {"not Christian", [](AreaRecord& a) { a.Religion = Heretical; }, "Invalid Relig"},
    };
    Areas[3].Owner = 1;  // keeps the command waiting
    Areas[3].Ties = Bits({1});
    Areas[3].Religion = Orthodox;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AreaRecord saved = Areas[1];
        c.set(Areas[1]);
        new TVoteCmd();
        ASSERT_NE(OpCmd, nullptr);
        OpCmd->HandleAreaSelection(1);
        ASSERT_NE(BaseAWn, nullptr);
        EXPECT_EQ(BaseAWn->ShownMsg.toStdString(), c.refusal);
        EXPECT_NE(OpCmd, nullptr) << "a refusal keeps the command";
        DeleteOpCmd(OpCmd);
        FlushDeferredDeletes();
        Areas[1] = saved;
    }
    Areas[3].Owner = 0;
    Areas[1].Ties = 0;
    new TVoteCmd();
    EXPECT_EQ(OpCmd, nullptr) << "no area to claim";
}

// The person alone among Christians decides its own claim; the area is
// claimed, tried this turn, and the command ends. A lost vote leaves the
// area tried all the same.
TEST_F(ClaimByParley, TheParleyDecidesTheClaim) {
    for (int e = 2; e <= 4; ++e) Empires[e].Religion = Islamic;
    MapWn->OpenBaseAWn(1);
    SetModalHook([&](QDialog& dlg) {
        auto* v = qobject_cast<TVoteDlg*>(&dlg);
        ASSERT_NE(v, nullptr);
        for (int i = 0; i < 1000 && v->isVisible(); ++i) {
            QCoreApplication::processEvents();
            if (v->AwaitsPerson()) ::Click(v->YesButton());
            if (v->Finished) ::Click(v->NoButton());
        }
    });
    new TVoteCmd();  // takes the area the base window shows
    EXPECT_EQ(OpCmd, nullptr);
    EXPECT_EQ(int(Areas[1].Claims), Bits({1}));
    EXPECT_EQ(int(Areas[1].ParleyTried), 1);
    ASSERT_NE(BaseAWn, nullptr);
    EXPECT_EQ(BaseAWn->ShownMsg, "Claimed!");

    Areas[4].Owner = 1;
    Areas[4].Ties = Bits({1, 2});
    Areas[4].Religion = Catholic;
    Empires[2].Religion = Catholic;
    Empires[2].Statures[Diplomatic] = 5;  // votes no with its tie
    new TVoteCmd();
    ASSERT_NE(OpCmd, nullptr);
    SetModalHook([&](QDialog& dlg) {
        auto* v = qobject_cast<TVoteDlg*>(&dlg);
        for (int i = 0; i < 1000 && v->isVisible(); ++i) {
            QCoreApplication::processEvents();
            if (v->AwaitsPerson()) ::Click(v->YesButton());
            if (v->Finished) ::Click(v->NoButton());
        }
    });
    OpCmd->HandleAreaSelection(4);
    EXPECT_EQ(OpCmd, nullptr);
    EXPECT_EQ(int(Areas[4].Claims), 0);
    EXPECT_EQ(int(Areas[4].ParleyTried), 1);
    EXPECT_EQ(BaseAWn->ShownMsg, "Not Claimed");
}

// A claim won by parley recolours the area only on the political map; on
// another colouring (religion here) the area keeps the colour it shows. The
// person votes by a click on "Yes" and closes the parley with "Ok".
TEST_F(ClaimByParley, TheClaimRecoloursOnlyThePoliticalMap) {
    for (int e = 2; e <= 4; ++e) Empires[e].Religion = Islamic;  // the person alone decides
    Empires[1].MainColor = RgbColor(200, 0, 0);
    Empires[1].AltColor = RgbColor(0, 0, 200);
    SetModalHook([](QDialog& dlg) {
        auto* v = qobject_cast<TVoteDlg*>(&dlg);
        ASSERT_NE(v, nullptr);
        for (int i = 0; i < 1000 && v->isVisible(); ++i) {
            QCoreApplication::processEvents();
            if (v->AwaitsPerson()) ::Click(v->YesButton());
            if (v->Finished && v->isVisible()) ::Click(v->NoButton());
        }
    });
    for (int16_t mode : {ModePolitical, ModeReligion}) {
        SCOPED_TRACE(mode);
        Areas[1].Claims = 0;
        Areas[1].ParleyTried = 0;
        MapWn->ShowMap(mode, -1, true);
        const uint32_t before = Areas[1].FillColor;
        MapWn->OpenBaseAWn(1);
        new TVoteCmd();  // takes the area the base window shows
        EXPECT_EQ(OpCmd, nullptr);
        ASSERT_EQ(int(Areas[1].Claims), Bits({1}));
        if (mode == ModePolitical)
            EXPECT_NE(uint32_t(Areas[1].FillColor), before) << "claimed: the main colour for the second one";
        else
            EXPECT_EQ(uint32_t(Areas[1].FillColor), before);  // copied: the record is packed
        FlushDeferredDeletes();
    }
}

}  // namespace
