/** @file sinceturn_test.cpp The hand-over notice and "Since your last turn", met by a person in a played round. */
#include "app/sinceturn.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QTest>
#include <vector>

#include "app/filetext.h"
#include "app/gamewin.h"
#include "app/menus.h"
#include "app/playersettings.h"
#include "app/talveron.h"
#include "events/journal.h"
#include "events/ranevent.h"
#include "events/vote.h"
#include "ops/armymtnc.h"
#include "ops/combat.h"
#include "state/areadef.h"
#include "support/input.h"
#include "support/newgame.h"
#include "support/person.h"
#include "support/requesters.h"
#include "support/screenshot.h"
#include "ui/mapwn.h"
#include "ui/platform/messages.h"
#include "ui/platform/random.h"

namespace {

constexpr int R100(int roll) { return RandFor(100, roll - 1); }
constexpr short France = 2;

struct SinceOf1100 : NewGameOf1100 {
    SinceOf1100() : NewGameOf1100(France, 11) {}
    void SetUp() override {
        NewGameOf1100::SetUp();
        PutProgramOnScreen();  // the menu bar is clicked
    }
    void TearDown() override {
        NewGameOf1100::TearDown();
        KeepPlayerSettingsInMemory(false, false);
    }
    // Plays round 1; `turn` runs at each turn after its maintenance, which then ends.
    void PlayTurns(const std::function<void()>& turn) {
        PlayRound([&] {
            if (MtncCmd) MtncCmd->EndMtncCmd();
            turn();
            PostGameMessage(GameWin, MsgEndOfTurn);
        });
    }
};

int16_t AreaOf(int emp, int16_t other = 0) {
    for (int16_t a = 1; a <= NumAreas; ++a)
        if (Areas[a].Owner == emp && !Areas[a].Court && a != other) return a;
    return 0;
}

QString Name(int16_t area) { return DisplayText(Areas[area].Name); }

}  // namespace

// Between two persons the notice names the empire to play and waits for a
// click or a key; before the first person's turn, and for the computer, none.
TEST_F(SinceOf1100, HandOverNoticeBetweenPersonsOnly) {
    KeepPlayerSettingsInMemory(false, true);
    std::vector<int> noticed, turns;
    bool byKey = false;
    ownAnswer = [&](QDialog& d) {
        auto* notice = qobject_cast<THandoverDlg*>(&d);
        if (!notice) return false;
        noticed.push_back(ActiveEmp);
        if (noticed.size() == 1) SaveScreenshot(GameWin, "handover_notice", notice);
        bool named = false;
        for (auto* label : d.findChildren<QLabel*>())
            named = named || label->text() == DisplayText(Empires[ActiveEmp].ShortName) + " to play";
        EXPECT_TRUE(named);
        byKey = !byKey;
        if (byKey)
            ExpectCloses(
                d, [&] { Key(notice, Qt::Key_Space); }, "a key begins the turn");
        else
            ExpectCloses(
                d, [&] { ClickAt(notice, notice->rect().center()); }, "a click begins the turn");
        return true;
    };
    PlayTurns([&] { turns.push_back(ActiveEmp); });
    std::vector<int> expected;
    bool firstPerson = true;
    for (int e : turns) {
        if (Empires[e].IsComputer) continue;
        if (!firstPerson) expected.push_back(e);
        firstPerson = false;
    }
    ASSERT_GE(expected.size(), 2u);
    EXPECT_EQ(noticed, expected);

    // The same person again, or with the setting off: no notice.
    noticed.clear();
    const int person = expected[0];
    ResetTurnWindows();
    PersonTurnStarts(person);
    PersonTurnStarts(person);
    SetHandoverWanted(false);
    PersonTurnStarts(expected[1]);
    EXPECT_TRUE(noticed.empty());
}

// What the turns before a person's did to its empire, in order, with the
// change in gold last; a click on a line flashes its area; Escape closes it.
// An empty journal shows no window.
TEST_F(SinceOf1100, SummaryListsAScriptedTurnInOrder) {
    KeepPlayerSettingsInMemory(true, false);
    int raider = 0, victim = 0;
    int16_t taken = 0, raided = 0;
    QStringList shown;
    int summaries = 0;
    bool shot = false;
    ownAnswer = [&](QDialog& d) {
        if (auto* vote = qobject_cast<TVoteDlg*>(&d)) {
            for (int i = 0; i < 20000 && vote->isVisible(); ++i) {
                QCoreApplication::processEvents();
                if (vote->AwaitsPerson())
                    ::Click(ActiveEmp == vote->Voter ? vote->YesButton() : vote->NoButton());
                else if (vote->Finished && vote->isVisible())
                    ::Click(vote->NoButton());
            }
            return true;
        }
        auto* summary = qobject_cast<TSinceDlg*>(&d);
        if (!summary) return false;
        ++summaries;
        // Others hear of the parley and of what the round's own play did.
        if (ActiveEmp != victim) {
            PressAnswer(d, IDOK);
            return true;
        }
        const bool firstShowing = !shot;
        shot = true;
        for (int row = 0; row < summary->List()->count(); ++row) shown << summary->List()->item(row)->text();
        if (firstShowing) SaveScreenshot(GameWin, "since_last_turn", summary);
        ClickListRow(summary->List(), 0);
        EXPECT_TRUE(summary->isVisible()) << "a click on a line leaves the window up";
        PressClosingKey(d, Qt::Key_Escape);
        return true;
    };
    int reopened = 0;
    QStringList atTurnStart;
    bool greyedForComputer = false;
    PlayTurns([&] {
        QAction* item = AppMenu->Action(IdSinceLastTurn);
        if (Empires[ActiveEmp].IsComputer) {
            HeldGameMessages held;  // the computer's turn waits until the menu is tried
            greyedForComputer = !ClickMenuItem(MainWin->menuBar(), item);
        }
        if (ActiveEmp == victim) {
            // Reopened from the Status menu, as it was, with what the turn's
            // start has brought since (its card) after it.
            atTurnStart = shown;
            shown.clear();
            EXPECT_TRUE(ClickMenuItem(MainWin->menuBar(), item));
            EXPECT_EQ(shown.mid(0, atTurnStart.size()), atTurnStart);
            EXPECT_TRUE(shown.size() > atTurnStart.size() && shown.last().startsWith("Card received: "))
                << shown.join("\n").toStdString();
            shown = atTurnStart;
            ++reopened;
        }
        if (raider != 0 || Empires[ActiveEmp].IsComputer) return;
        // The first person's turn takes an area of the next person's and
        // raids another; a parley and a heresy follow.
        raider = ActiveEmp;
        for (int i = GameWin->TurnIndex() + 1; i <= NumPlayers && !victim; ++i)
            if (!Empires[TurnOrder[i]].IsComputer) victim = TurnOrder[i];
        ASSERT_NE(victim, 0);
        taken = AreaOf(victim);
        raided = AreaOf(victim, taken);
        const int16_t base = AreaOf(raider);
        ASSERT_TRUE(taken && raided && base);
        AreaConquered(nullptr, taken, static_cast<short>(raider), true);
        Areas[base].Armies = 2;
        Areas[raided].Armies = 1;
        MapWn->OpenBaseAWn(base);
        MapWn->OpenTargetAWn(raided);
        // No loss for the defender, none for the raider, no booty, no social states lost.
        ScriptRandom({R100(1), R100(100), R100(100), R100(100), R100(100)});
        ResolveCombat(CombatRaid, base, raided, 0);
        MapWn->ClearAWn();
        RunVoteDlg(raider, taken, VoteClaim);
        for (int16_t a = 1; a <= NumAreas; ++a)
            if (Areas[a].Owner == victim) Areas[a].Unrest = 0;
        Areas[raided].Unrest = 1;
        Areas[raided].Religion = Catholic;
        Heresy(static_cast<short>(victim));
    });
    ASSERT_NE(victim, 0);
    const int afterRound = summaries;
    EXPECT_EQ(reopened, 1);
    EXPECT_TRUE(greyedForComputer) << "no summary in the computer's turn";
    const QString who = DisplayText(Empires[raider].ShortName);
    // The scripted turn's lines in order, among whatever the round's own play
    // did before (a minor power's raid at the round's start).
    const QString parley = "Parley of " + who + " on " + Name(taken) + ": ";
    auto at = [&](const QString& line, bool prefix = false) {
        for (int i = 0; i < shown.size(); ++i)
            if (prefix ? shown[i].startsWith(line) : shown[i] == line) return i;
        ADD_FAILURE() << "missing: " << line.toStdString() << "\nin:\n" << shown.join("\n").toStdString();
        return -1;
    };
    const int lost = at(Name(taken) + " lost to " + who);
    const int raid = at(who + " raided " + Name(raided) + ": no loss, booty 0 gold");
    const int vote = at(parley, true);
    const int heresy = at("Heresy! in " + Name(raided));
    // The area was in unrest: the heresy takes it out of the empire.
    const int independent = at(Name(raided) + " broke away: independent");
    EXPECT_LT(lost, raid);
    EXPECT_LT(raid, vote);
    EXPECT_LT(vote, heresy);
    EXPECT_EQ(independent, heresy + 1);
    EXPECT_EQ(independent, shown.size() - 1) << "the scripted turn is the last before the victim's";

    // Nothing since the last turn: no window.
    ResetTurnWindows();
    PersonTurnStarts(victim);
    EXPECT_EQ(summaries, afterRound);

    // After a turn's end, a change of gold alone is worth the window.
    JournalTurnEnded(victim);
    const int gold = Empires[victim].Gold;
    Empires[victim].Gold = static_cast<int16_t>(gold + 3);
    shown.clear();
    ActiveEmp = static_cast<int16_t>(victim);
    PersonTurnStarts(victim);
    EXPECT_EQ(summaries, afterRound + 1);
    EXPECT_EQ(shown, QStringList{QString("Gold %1 to %2 (+3)").arg(gold).arg(gold + 3)});
}

// The windows change nothing of the game: the same round with both on,
// answered as a person would, saves the same bytes as with both off.
TEST_F(SinceOf1100, TheWindowsLeaveTheSaveAsItWas) {
    auto playAndRead = [&] {
        PlayTurns([] {});
        QFile save(dir.filePath("game.TL"));
        EXPECT_TRUE(save.open(QIODevice::ReadOnly));
        return save.readAll();
    };
    const QByteArray without = playAndRead();
    ASSERT_FALSE(without.isEmpty());
    TearDown();
    // A fresh folder's worth of files for the second game.
    QDir folder(dir.path());
    for (const QString& file : folder.entryList(QDir::Files)) folder.remove(file);
    SetUp();
    KeepPlayerSettingsInMemory(true, true);
    int windows = 0;
    ownAnswer = [&](QDialog& d) {
        if (!qobject_cast<TSinceDlg*>(&d) && !qobject_cast<THandoverDlg*>(&d)) return false;
        ++windows;
        ExpectCloses(
            d, [&] { Key(&d, Qt::Key_Escape); }, "Escape closes it");
        return true;
    };
    EXPECT_EQ(playAndRead(), without);
    EXPECT_GT(windows, 0);
}
