/** @file network_game_test.cpp A short game of 1100 with two remote seats plays as the same game at one machine, save
 * for save. */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWebSocket>
#include <memory>

#include "app/gamewin.h"
#include "app/menus.h"
#include "app/options.h"
#include "app/talveron.h"
#include "app/tlutils.h"
#include "events/hcards.h"
#include "events/vote.h"
#include "net/host.h"
#include "net/protocol.h"
#include "ops/armymtnc.h"
#include "state/areadef.h"
#include "support/input.h"
#include "support/newgame.h"
#include "support/person.h"
#include "support/requesters.h"
#include "ui/areawn.h"
#include "ui/cmdmenu.h"
#include "ui/platform/asked.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/loops.h"
#include "ui/platform/messages.h"
#include "ui/platform/translate.h"

namespace {

constexpr short England = 1, France = 2;

// France's player joins from this process, England's as a separate
// `talveron --join` whose clicks a script writes on its standard input.
struct Seats {
    net::Host host;
    QWebSocket france;
    QProcess england;
    Seats() {
        EXPECT_TRUE(host.Listen(QHostAddress::LocalHost, 0, nullptr));
        host.SetFrame(MainWin);
        host.Seats().SetRemote(England, true);
        host.Seats().SetRemote(France, true);
        QObject::connect(&france, &QWebSocket::connected,
                         [this] { france.sendBinaryMessage(net::WriteJoin(host.Seats().Code(France))); });
        france.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/").arg(host.Port())));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("TALVERON_JOIN_QUIET", "1");
        env.insert("TALVERON_JOIN_SCRIPT", "1");
        env.insert("TALVERON_JOIN_CODE", host.Seats().Code(England));
        england.setProcessEnvironment(env);
        england.start(QCoreApplication::applicationDirPath() + "/talveron",
                      {"--join", QStringLiteral("127.0.0.1:%1").arg(host.Port())});
        EXPECT_TRUE(
            QTest::qWaitFor([this] { return host.Seats().Joined(England) && host.Seats().Joined(France); }, 10000));
    }
    ~Seats() {
        england.closeWriteChannel();
        england.kill();
        england.waitForFinished(5000);
    }
    // The seat's player clicks at a point of the game window.
    void ClickAs(int seat, QPoint at) {
        if (seat == France)
            france.sendBinaryMessage(net::WriteClick(at.x(), at.y()));
        else
            england.write(QStringLiteral("click %1 %2\n").arg(at.x()).arg(at.y()).toUtf8());
    }
    // The seat's player picks "End Turn" in its own program's Game menu.
    void EndTurnAs(int seat) {
        if (seat == France)
            france.sendBinaryMessage(net::WriteCommand(net::SeatCommand::EndTurn));
        else
            england.write("menu End Turn\n");
    }
};

QPoint InGameWindow(const QWidget* widget, QPoint local) {
    return widget->mapToGlobal(local) - MainWin->mapToGlobal(QPoint(0, 0));
}

struct ShortGameOf1100 : NewGameOf1100 {
    ShortGameOf1100() : NewGameOf1100(std::vector<short>{3, 4, 5, 6, 7, 8}, 6) {}
    void SetUp() override {
        NewGameOf1100::SetUp();
        PutProgramOnScreen();
    }
    // The game played with its answers at one machine or over the network; its last save.
    QByteArray Play(bool network, int& remoteAnswers);
    int answersOf[3] = {};  ///< remote answers by England's and France's players
    int rounds = 0;         ///< the round the game ended in
    // Takes the program down and starts it afresh on a clean folder and the same seed.
    void Restart() {
        NewGameOf1100::TearDown();
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
        boxes.clear();
        ownAnswer = nullptr;
        SetUp();
    }
};

// England and France are persons who end their turns at once (End on the
// maintenance menu, then the Game menu's End Turn) and answer every question
// as the person of the other tests does (Yes, else OK; a defence Cancel; a
// discard the first card; a parley Yes). Played with both seats remote, each
// of those is a click or menu pick of that seat's player at its own program;
// at one machine, a click on the host's window or its menu bar. The game is the shortest Game
// Options allows, played to its end; the last save is the same byte for byte.
QByteArray ShortGameOf1100::Play(bool network, int& remoteAnswers) {
    std::unique_ptr<Seats> seats = network ? std::make_unique<Seats>() : nullptr;
    auto asked = [] { return WhoIsAsked() == England || WhoIsAsked() == France ? WhoIsAsked() : 0; };
    // A press on the button as the seat's player, or here at one machine.
    auto press = [&](int seat, QWidget* button) {
        if (network && seat) {
            seats->ClickAs(seat, InGameWindow(button, button->rect().center()));
            ++remoteAnswers;
            ++answersOf[seat];
        } else {
            ::Click(button);
        }
    };
    ownAnswer = [&](QDialog& d) {
        // The host's person makes England and France remote seats, the rest the computer.
        if (auto* players = qobject_cast<TPlrOptDlg*>(&d); players && network) {
            for (int e = 1; e <= NumPlayers; ++e) {
                auto* button = static_cast<QAbstractButton*>(players->Control(TPlrOptDlg::IdFirstButton - 1 + e));
                const QString wanted = e == England || e == France ? "Remote" : "Computer";
                for (int i = 0; i < 3 && button->text() != wanted; ++i) ClickButton(button);
                EXPECT_EQ(button->text(), wanted);
            }
            PressAnswer(d, IDOK);
            return true;
        }
        if (auto* options = qobject_cast<TGameOptDlg*>(&d)) {
            auto* minus = static_cast<QAbstractButton*>(options->Control(TGameOptDlg::IdMinus));
            for (int i = 0; i < 20 && options->Number() > options->MinRounds(); ++i) ClickButton(minus);
            PressAnswer(d, IDOK);
            return true;
        }
        if (d.windowTitle() == Translated("End of Round") || d.windowTitle() == Translated("Game Over")) {
            boxes << d.windowTitle() + ": " + MessageBoxText(d);
            PressAnswer(d, d.windowTitle() == Translated("End of Round") ? IDYES : IDNO);
            return true;
        }
        if (auto* vote = qobject_cast<TVoteDlg*>(&d)) {
            boxes << d.windowTitle();
            for (int i = 0; i < 20000 && vote->isVisible(); ++i) {
                QCoreApplication::processEvents();
                if (vote->AwaitsPerson()) {
                    const short voter = vote->Voter;
                    press(asked(), vote->YesButton());
                    EXPECT_TRUE(QTest::qWaitFor(
                        [&] { return !vote->AwaitsPerson() || vote->Voter != voter || !vote->isVisible(); }, 10000))
                        << "no vote came from " << voter;
                } else if (vote->Finished && vote->isVisible()) {
                    ::Click(vote->NoButton());
                }
            }
            return true;
        }
        const int seat = asked();
        if (auto* discard = qobject_cast<TDiscardDlg*>(&d)) {
            boxes << d.windowTitle();
            press(seat, discard->Choice(TDiscardDlg::IdSlot0));
            EXPECT_TRUE(QTest::qWaitFor([&] { return discard->Selected() != 0; }, 10000)) << "no card was chosen";
            QPointer<QDialog> open = &d;
            QAbstractButton* ok = nullptr;
            for (auto* b : d.findChildren<QAbstractButton*>())
                if (b->isVisible() && b->property("dialogAnswer").toInt() == IDOK) ok = b;
            if (!ok) return false;
            press(seat, ok);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !open || !open->isVisible(); }, 10000)) << "the discard stays";
            return true;
        }
        if (!network || !seat) return false;
        boxes << d.windowTitle() + ": " + MessageBoxText(d);
        QAbstractButton* button = nullptr;
        for (auto* b : d.findChildren<QAbstractButton*>())
            if (b->isVisible() && b->isEnabled() && (!button || b->property("dialogAnswer").toInt() == IDYES))
                button = b;
        if (!button) return false;
        QPointer<QDialog> open = &d;
        press(seat, button);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !open || !open->isVisible(); }, 10000))
            << "no answer came to " << d.windowTitle().toStdString() << ": " << MessageBoxText(d).toStdString();
        return true;
    };
    SetCapturedWaitHook([&](QWidget* window) {
        auto* area = qobject_cast<TAreaWn*>(window);
        if (!area || area->ReqKind != ReqKindGold || !area->ReqEnabled[ReqCancel]) return AbandonCapturedWait();
        const int seat = asked();
        if (network && seat) {
            seats->ClickAs(seat, InGameWindow(area, ReqAnswerPoint(area, ReqCancel)));
            ++remoteAnswers;
            ++answersOf[seat];
        } else {
            PressReqAnswer(area, ReqCancel);
        }
    });
    GameWin->EvStartGame();
    int lastRound = -1, lastTurn = -1;
    for (int i = 0; i < 100000 && !GameEnding && GameWin->Phase() != SeqPhase::GameOver; ++i) {
        QCoreApplication::processEvents();
        if (GameWin->Phase() == SeqPhase::InTurn && (GameWin->TurnIndex() != lastTurn || Round != lastRound)) {
            lastTurn = GameWin->TurnIndex();
            lastRound = Round;
            if (Empires[ActiveEmp].IsComputer) continue;
            const int seat = network ? ActiveEmp : 0;
            const int turn = GameWin->TurnIndex() + 100 * Round;
            auto sameTurn = [&] {
                return !GameEnding && GameWin->Phase() == SeqPhase::InTurn &&
                       GameWin->TurnIndex() + 100 * Round == turn;
            };
            if (MtncCmd) {
                EXPECT_TRUE(QTest::qWaitFor([] { return !MtncCmd || (MtncMenu && MtncMenu->isVisible()); }, 10000));
                const QPoint end(10, 2 + TCmdMenu::RowPitch * TMtncMenu::RowEnd + 5);
                if (seat)
                    seats->ClickAs(seat, InGameWindow(MtncMenu, end));
                else
                    ClickAt(MtncMenu, end);
                EXPECT_TRUE(QTest::qWaitFor([&] { return !MtncCmd || !sameTurn(); }, 10000))
                    << "maintenance did not end, round " << Round;
            }
            if (!sameTurn()) continue;
            if (seat)
                seats->EndTurnAs(seat);
            else
                EXPECT_TRUE(ClickMenuItem(AppMenu->Bar(), AppMenu->Action(IdEndTurn)));
            EXPECT_TRUE(QTest::qWaitFor([&] { return !sameTurn(); }, 10000)) << "the turn did not end, round " << Round;
        }
    }
    SetCapturedWaitHook(nullptr);
    EXPECT_EQ(GameWin->Phase(), SeqPhase::GameOver) << "the game did not end, round " << Round;
    rounds = Round;
    QFile save(dir.filePath("game.TL"));
    EXPECT_TRUE(save.open(QIODevice::ReadOnly)) << "the game was not saved";
    return save.readAll();
}

TEST_F(ShortGameOf1100, SavesTheSameOverTheNetwork) {
    int none = 0, remoteAnswers = 0;
    const QByteArray here = Play(false, none);
    const QStringList askedHere = boxes;
    const int roundsHere = rounds;
    Restart();
    const QByteArray overNetwork = Play(true, remoteAnswers);
    EXPECT_GT(remoteAnswers, 0) << "no question went to a remote seat";
    EXPECT_GT(answersOf[England], 0) << "the separate process answered nothing";
    EXPECT_EQ(boxes, askedHere);
    EXPECT_GT(roundsHere, 1);
    // The seed brings the persons a parley and a discard, the questions beyond Yes and OK.
    EXPECT_TRUE(askedHere.contains("Parley") && askedHere.contains("Discard")) << askedHere.join("\n").toStdString();
    // And the questions the persons' own End and End Turn open.
    auto asked = [&](const char* caption) {
        return std::any_of(askedHere.begin(), askedHere.end(), [&](const QString& b) { return b.startsWith(caption); });
    };
    EXPECT_TRUE(asked("Army Maintainance: ") && asked("End Turn: ")) << askedHere.join("\n").toStdString();
    EXPECT_EQ(rounds, roundsHere);
    EXPECT_FALSE(here.isEmpty());
    EXPECT_TRUE(here == overNetwork) << "the saves differ";
}

}  // namespace
