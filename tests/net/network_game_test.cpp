/** @file network_game_test.cpp A round of 1100 with two remote seats answers as the same round at one machine, save for
 * save. */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QWebSocket>
#include <memory>

#include "app/gamewin.h"
#include "app/options.h"
#include "app/talveron.h"
#include "net/host.h"
#include "net/protocol.h"
#include "ops/armymtnc.h"
#include "state/areadef.h"
#include "support/newgame.h"
#include "support/person.h"
#include "support/requesters.h"
#include "ui/areawn.h"
#include "ui/platform/asked.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/loops.h"
#include "ui/platform/messages.h"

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
};

QPoint InGameWindow(const QWidget* widget, QPoint local) {
    return widget->mapToGlobal(local) - MainWin->mapToGlobal(QPoint(0, 0));
}

struct RoundOf1100 : NewGameOf1100 {
    RoundOf1100() : NewGameOf1100(std::vector<short>{3, 4, 5, 6, 7, 8}, 4) {}
    void SetUp() override {
        NewGameOf1100::SetUp();
        PutProgramOnScreen();
    }
    // The round played with its answers at one machine or over the network; its save.
    QByteArray Play(bool network, int& remoteAnswers);
    int answersOf[3] = {};  ///< remote answers by England's and France's players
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

// England and France are persons who end their turns at once and answer
// every question as the person of the other tests does (Yes, else OK; a
// defence Cancel). Played with both seats remote, each answer is a click
// from that seat's player; at one machine, a click on the host's window.
// The round's save is the same byte for byte.
QByteArray RoundOf1100::Play(bool network, int& remoteAnswers) {
    std::unique_ptr<Seats> seats = network ? std::make_unique<Seats>() : nullptr;
    auto asked = [] { return WhoIsAsked() == England || WhoIsAsked() == France ? WhoIsAsked() : 0; };
    if (network)
        ownAnswer = [&](QDialog& d) {
            // The host's person makes England and France remote seats, the rest the computer.
            if (auto* players = qobject_cast<TPlrOptDlg*>(&d)) {
                for (int e = 1; e <= NumPlayers; ++e) {
                    auto* button = static_cast<QAbstractButton*>(players->Control(TPlrOptDlg::IdFirstButton - 1 + e));
                    const QString wanted = e == England || e == France ? "Remote" : "Computer";
                    for (int i = 0; i < 3 && button->text() != wanted; ++i) ClickButton(button);
                    EXPECT_EQ(button->text(), wanted);
                }
                PressAnswer(d, IDOK);
                return true;
            }
            const int seat = asked();
            if (!seat) return false;
            boxes << d.windowTitle() + ": " + MessageBoxText(d);
            QAbstractButton* button = nullptr;
            for (auto* b : d.findChildren<QAbstractButton*>())
                if (b->isVisible() && b->isEnabled() && (!button || b->property("dialogAnswer").toInt() == IDYES))
                    button = b;
            if (!button) return false;
            QPointer<QDialog> open = &d;
            seats->ClickAs(seat, InGameWindow(button, button->rect().center()));
            ++remoteAnswers;
            ++answersOf[seat];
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
    PlayRound([&] {
        if (Empires[ActiveEmp].IsComputer) return;
        if (MtncCmd) MtncCmd->EndMtncCmd();
        PostGameMessage(GameWin, MsgEndOfTurn);
    });
    SetCapturedWaitHook(nullptr);
    QFile save(dir.filePath("game.TL"));
    EXPECT_TRUE(save.open(QIODevice::ReadOnly)) << "round 1 was not saved";
    return save.readAll();
}

TEST_F(RoundOf1100, SavesTheSameOverTheNetwork) {
    int none = 0, remoteAnswers = 0;
    const QByteArray here = Play(false, none);
    const QStringList askedHere = boxes;
    Restart();
    const QByteArray overNetwork = Play(true, remoteAnswers);
    EXPECT_GT(remoteAnswers, 0) << "no question went to a remote seat";
    EXPECT_GT(answersOf[England], 0) << "the separate process answered nothing";
    EXPECT_EQ(boxes, askedHere);
    EXPECT_FALSE(here.isEmpty());
    EXPECT_TRUE(here == overNetwork) << "the saves differ";
}

}  // namespace
