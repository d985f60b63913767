/** @file speed_test.cpp The computer speed and skip to my turn, in rounds of 1100 played through the window. */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <vector>

#include "app/gamewin.h"
#include "app/menus.h"
#include "app/speed.h"
#include "app/talveron.h"
#include "app/tlutils.h"
#include "ops/armymtnc.h"
#include "ops/move.h"
#include "state/areadef.h"
#include "support/input.h"
#include "support/newgame.h"
#include "support/requesters.h"
#include "ui/areawn.h"
#include "ui/cmdmenu.h"
#include "ui/mapwn.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/pacing.h"
#include "ui/platform/random.h"

namespace {

constexpr short England = 1, France = 2, Castile = 4;

// Notes, as each dialog of a person comes up, whether a skip was still on
// and what a wait of a second would take then.
class QuestionWatch : public QObject {
public:
    QuestionWatch() { qApp->installEventFilter(this); }
    ~QuestionWatch() override { qApp->removeEventFilter(this); }
    struct Seen {
        QString caption;
        bool computerMoment, skipping;
        int secondTakes;
    };
    std::vector<Seen> seen;

protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        if (event->type() == QEvent::Show)
            if (auto* dialog = qobject_cast<TDialog*>(target); dialog && !dialog->ClosesItself())
                seen.push_back({dialog->windowTitle(), InComputerMoment(), Skipping(), SpeedMs(1000)});
        return false;
    }
};

// 1100 with France and Castile played by the computer, England and the rest
// by people, on the screen.
struct SpeedOf1100 : NewGameOf1100 {
    SpeedOf1100() : NewGameOf1100(std::vector<short>{France, Castile}, 5) {}
    void SetUp() override {
        NewGameOf1100::SetUp();
        PutProgramOnScreen();
    }
    void TearDown() override {
        SetComputerSpeed(ComputerSpeed::Normal);
        StopSkip();
        NewGameOf1100::TearDown();
    }

    // A person ends the turn: maintenance with its menu's End, then the Game
    // menu's End Turn (its "End anyway?" is answered Yes).
    static void PersonEndsTurn() {
        if (MtncCmd) ClickAt(MtncMenu, QPoint(10, 2 + TCmdMenu::RowPitch * TMtncMenu::RowEnd + 5));
        ASSERT_TRUE(ClickMenuItem(AppMenu->Bar(), AppMenu->Action(IdEndTurn)));
    }
};

// The same seed and the same answers play round 1 at each speed: the saves
// are the same bytes, the computer's moments wait as often, Fast a quarter as
// long and Instant not at all, and a person's questions between (the end of
// the round's) keep their pacing.
TEST_F(SpeedOf1100, ARoundSavesTheSameAtEverySpeed) {
    struct Run {
        ComputerSpeed speed;
        QByteArray save;
        ComputerWaits waits;
        std::vector<QuestionWatch::Seen> questions;
    };
    std::vector<Run> runs = {
        {ComputerSpeed::Normal, {}, {}, {}}, {ComputerSpeed::Fast, {}, {}, {}}, {ComputerSpeed::Instant, {}, {}, {}}};
    for (size_t i = 0; i < runs.size(); ++i) {
        Run& run = runs[i];
        if (i > 0) {  // a fresh program on the same seed
            SpeedOf1100::TearDown();
            QDir(dir.path()).removeRecursively();
            ASSERT_TRUE(QDir().mkpath(dir.path()));
            SpeedOf1100::SetUp();
        }
        SetComputerSpeed(run.speed);
        QuestionWatch watch;
        const ComputerWaits before = ComputerWaitsSoFar();
        PlayRound([&] {
            if (!Empires[ActiveEmp].IsComputer) PersonEndsTurn();
        });
        run.waits = {ComputerWaitsSoFar().waits - before.waits, ComputerWaitsSoFar().ms - before.ms};
        run.questions = watch.seen;
        QFile file(dir.filePath("game.TL"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << ComputerSpeedName(run.speed);
        run.save = file.readAll();
    }
    const Run &normal = runs[0], &fast = runs[1], &instant = runs[2];
    ASSERT_FALSE(normal.save.isEmpty());
    EXPECT_EQ(fast.save, normal.save);
    EXPECT_EQ(instant.save, normal.save);
    EXPECT_GT(normal.waits.waits, 0);
    EXPECT_EQ(fast.waits.waits, normal.waits.waits);
    EXPECT_EQ(instant.waits.waits, normal.waits.waits);
    EXPECT_GT(normal.waits.ms, 0);
    EXPECT_GT(fast.waits.ms, 0);
    EXPECT_LE(fast.waits.ms * 4, normal.waits.ms);
    EXPECT_EQ(instant.waits.ms, 0) << "Instant waited in the computer's moments";
    for (const Run& run : runs) {
        bool endOfRound = false;
        for (const auto& q : run.questions) {
            EXPECT_EQ(q.secondTakes, 1000) << q.caption.toStdString() << " at " << ComputerSpeedName(run.speed);
            endOfRound = endOfRound || (q.caption == "End of Round" && q.computerMoment);
        }
        EXPECT_TRUE(endOfRound) << "the end of the round asks a person between turns";
    }
}

// France, played by the computer, attacks an English area next to one of its
// own, as its endeavours would; England's person defends with nothing extra.
void ComputerAttacksEngland() {
    int16_t base = 0, target = 0;
    for (int16_t a = 1; a <= NumAreas && !base; ++a) {
        if (Areas[a].Owner != France || Areas[a].CourtCost > 2) continue;
        for (int k = 0; k < MaxLinks && Areas[a].Links[k] != 0 && !base; ++k) {
            const int16_t n = Areas[a].Links[k];
            if (Areas[n].Owner == England && Areas[n].CourtCost <= 2 && Areas[n].CurSS > -3) base = a, target = n;
        }
    }
    ASSERT_NE(base, 0) << "France borders England";
    Areas[base].Armies = 2;
    Empires[England].Gold = 10;
    Empires[France].Gold = 10;
    Empires[France].Operations = 3;
    HeldGameMessages inTurn;
    auto* cmd = new TMoveCmd(CmdMove);
    cmd->HandleAreaSelection(base);
    cmd->HandleAreaSelection(target);
    ASSERT_NE(TargetAWn, nullptr);
    bool skippingAtTheWait = true;
    CapturedWaitAnswers person([&](QWidget*) {
        skippingAtTheWait = Skipping();
        PressReqAnswer(TargetAWn, 0);
    });
    cmd->HandleAreaRequester(0);
    EXPECT_EQ(person.Waits(), 1);
    EXPECT_FALSE(skippingAtTheWait) << "the defence requester did not stop the skip";
    DeleteOpCmd(OpCmd);
}

// The person presses the skip key on the main window. Making the window
// active and the key run the queue, so the computer's turn is held back
// meanwhile.
void PressSkipKey() {
    HeldGameMessages inTurn;
    MainWin->activateWindow();
    // Where no window manager activates it the key still goes through the window.
    static_cast<void>(QTest::qWaitForWindowActive(MainWin->windowHandle(), 1000));
    Key(MainWin, Qt::Key(SkipToMyTurnKey));
}

// The person presses the skip key in France's turn (the computer's); the skip
// stops at the first thing a person is asked: a defence requester in the
// middle of that turn, a person's turn starting, or the end of the round's
// question. The chosen speed is back afterwards.
TEST_F(SpeedOf1100, SkipStopsAtTheFirstQuestionToAPerson) {
    SetComputerSpeed(ComputerSpeed::Fast);
    QuestionWatch watch;
    bool attacked = false;
    int skipsStarted = 0;
    PlayRound([&] {
        if (Empires[ActiveEmp].IsComputer) {
            EXPECT_FALSE(Skipping());
            PressSkipKey();
            EXPECT_TRUE(Skipping()) << "the key started no skip";
            EXPECT_EQ(EffectiveComputerSpeed(), ComputerSpeed::Instant);
            ++skipsStarted;
            if (ActiveEmp == France && !attacked) {
                attacked = true;
                ComputerAttacksEngland();
                EXPECT_EQ(EffectiveComputerSpeed(), ComputerSpeed::Fast);
                PressSkipKey();  // and on to the next question
                EXPECT_TRUE(Skipping());
            }
            return;
        }
        EXPECT_FALSE(Skipping()) << "a person's turn started with the skip on";
        // In a person's turn there is nothing to skip to.
        AppMenu->UpdateEnablers();
        EXPECT_FALSE(AppMenu->Action(IdSkipToMyTurn)->isEnabled());
        PersonEndsTurn();
    });
    EXPECT_TRUE(attacked);
    EXPECT_EQ(skipsStarted, 2);
    EXPECT_EQ(ChosenComputerSpeed(), ComputerSpeed::Fast);
    for (const auto& q : watch.seen) EXPECT_FALSE(q.skipping) << q.caption.toStdString() << " came with the skip on";
    EXPECT_FALSE(Skipping());
}

// At Instant and at the real pacing, a computer's timed message in its turn
// goes at once, while a question to a person in the same turn (a card trade
// the computer proposes) stays until the person answers.
TEST_F(SpeedOf1100, AtInstantAPersonsQuestionStillWaitsForItsAnswer) {
    SetComputerSpeed(ComputerSpeed::Instant);
    bool asked = false;
    PlayRound([&] {
        if (!Empires[ActiveEmp].IsComputer) {
            PersonEndsTurn();
            return;
        }
        if (asked) return;
        asked = true;
        HeldGameMessages inTurn;
        SetPacing(Pacing::Paced);
        QElapsedTimer clock;
        clock.start();
        TTempMsgDlg("France has accepted\na ROC for a Sub", 300, 200, 25, GameWin).Execute();
        EXPECT_LT(clock.elapsed(), 1000) << "a timed message of 2.5 s in the computer's turn";
        bool stillOpen = false;
        ownAnswer = [&](QDialog& d) {
            QTest::qWait(300);
            stillOpen = d.isVisible();
            EXPECT_TRUE(ClickAnswer(d, IDYES));
            return true;
        };
        clock.restart();
        const int answer = MessageBox(GameWin, "England: Accept a ROC\nfor a Sub card?", "Trade Proposal", MB_YESNO);
        ownAnswer = nullptr;
        SetPacing(Pacing::Instant);
        EXPECT_TRUE(stillOpen) << "the question closed before its answer";
        EXPECT_GE(clock.elapsed(), 300);
        EXPECT_EQ(answer, IDYES);
    });
    EXPECT_TRUE(asked);
}

// A right click in the game window is the skip's neighbour of the left click
// that pauses: in a computer's turn it skips to my turn, and ends a pause
// under way; in a person's turn it does nothing.
TEST_F(SpeedOf1100, ARightClickSkipsToMyTurn) {
    SetComputerSpeed(ComputerSpeed::Fast);
    QuestionWatch watch;
    bool clicked = false;
    int personTurns = 0;
    PlayRound([&] {
        const QPoint onMap = MapWn->rect().center();
        if (Empires[ActiveEmp].IsComputer) {
            if (clicked) return;
            clicked = true;
            HeldGameMessages inTurn;
            // Both clicks come while the game looks for a pause between two waits.
            QObject clicks;
            QTimer::singleShot(0, &clicks, [&] { ClickAt(MapWn, onMap); });
            QTimer::singleShot(20, &clicks, [&] { ClickAt(MapWn, onMap, Qt::RightButton); });
            QTimer::singleShot(3000, &clicks, [&] { ClickAt(MapWn, onMap); });  // resumes a pause the skip left
            QElapsedTimer waited;
            waited.start();
            EXPECT_FALSE(PollPause());
            EXPECT_LT(waited.elapsed(), 2000) << "the right click did not end the pause";
            EXPECT_TRUE(Skipping()) << "the right click started no skip";
            return;
        }
        ++personTurns;
        EXPECT_FALSE(Skipping());
        ClickAt(MapWn, onMap, Qt::RightButton);
        EXPECT_FALSE(Skipping()) << "a right click in a person's turn started a skip";
        PersonEndsTurn();
    });
    EXPECT_TRUE(clicked);
    EXPECT_GT(personTurns, 0);
    for (const auto& q : watch.seen) EXPECT_FALSE(q.skipping) << q.caption.toStdString() << " came with the skip on";
    EXPECT_EQ(ChosenComputerSpeed(), ComputerSpeed::Fast);
}

}  // namespace
