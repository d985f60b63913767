/** @file host_test.cpp A hosted game on loopback: codes, refusals, input only from the seat asked, and rejoining. */
#include "net/host.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QTcpSocket>
#include <QTest>
#include <QWebSocket>
#include <cstring>
#include <memory>

#include "net/protocol.h"
#include "net/screencast.h"
#include "state/areadef.h"
#include "support/input.h"
#include "ui/platform/asked.h"
#include "ui/platform/dialogs.h"

namespace {

using namespace net;

// A joined player's end of the socket, keeping what the host sent.
struct Player {
    QWebSocket socket;
    std::vector<HostMessage> got;
    bool closed = false;
    Player(quint16 port) {
        QObject::connect(&socket, &QWebSocket::binaryMessageReceived, [this](const QByteArray& bytes) {
            if (auto m = ReadHostMessage(bytes)) got.push_back(*m);
        });
        QObject::connect(&socket, &QWebSocket::disconnected, [this] { closed = true; });
        socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/").arg(port)));
        EXPECT_TRUE(QTest::qWaitFor([this] { return socket.state() == QAbstractSocket::ConnectedState; }, 5000));
    }
    void Send(const QByteArray& bytes) { socket.sendBinaryMessage(bytes); }
    bool Has(Type type) const {
        return std::any_of(got.begin(), got.end(), [type](const HostMessage& m) { return m.type == type; });
    }
    bool WaitFor(Type type) {
        return QTest::qWaitFor([&] { return Has(type) || closed; }, 5000) && Has(type);
    }
    const HostMessage* Last(Type type) const {
        for (auto it = got.rbegin(); it != got.rend(); ++it)
            if (it->type == type) return &*it;
        return nullptr;
    }
};

struct HostFixture : ::testing::Test {
    EmpireRecord empires[MaxEmpires + 1] = {};
    EmpireRecord* oldEmpires = nullptr;
    int16_t oldPlayers = 0;
    std::unique_ptr<Host> host;
    std::unique_ptr<QWidget> frame;

    void SetUp() override {
        oldEmpires = Empires;
        oldPlayers = NumPlayers;
        const char* names[] = {"", "France", "England", "Empire"};
        for (int e = 1; e <= 3; ++e) std::strcpy(empires[e].ShortName, names[e]);
        Empires = empires;
        NumPlayers = 3;
        frame = std::make_unique<QWidget>();
        frame->setWindowTitle("Talveron");
        frame->resize(640, 480);
        frame->show();
        host = std::make_unique<Host>();
        ASSERT_TRUE(host->Listen(QHostAddress::LocalHost, 0, nullptr));
        host->SetFrame(frame.get());
        host->Seats().SetRemote(2, true);
        host->Seats().SetRemote(3, true);
    }
    void TearDown() override {
        SetModalHook(nullptr);
        host.reset();
        frame.reset();
        Empires = oldEmpires;
        NumPlayers = oldPlayers;
    }
    std::unique_ptr<Player> Join(int seat) {
        auto p = std::make_unique<Player>(host->Port());
        p->Send(WriteJoin(host->Seats().Code(seat)));
        EXPECT_TRUE(p->WaitFor(Type::Welcome));
        return p;
    }
    // Where a button of the open question stands in the game window's pixels.
    QPoint PointOf(QAbstractButton* button) const {
        return button->mapToGlobal(button->rect().center()) - frame->mapToGlobal(QPoint(0, 0));
    }
};

TEST_F(HostFixture, AWrongCodeIsRefusedAndTheNextTryFromThereWaits) {
    Player first(host->Port());
    first.Send(WriteJoin("WRONGCODE2"));
    ASSERT_TRUE(first.WaitFor(Type::Refused));
    EXPECT_EQ(first.got.back().text, "Wrong code.");
    EXPECT_TRUE(QTest::qWaitFor([&] { return first.closed; }, 5000));
    // Even the right code waits now.
    Player second(host->Port());
    second.Send(WriteJoin(host->Seats().Code(2)));
    ASSERT_TRUE(second.WaitFor(Type::Refused));
    EXPECT_TRUE(second.got.back().text.startsWith("Too many wrong codes"));
    EXPECT_FALSE(host->Seats().Joined(2));
}

// Each closes the connection that sent it, and the game goes on: the right
// code still joins.
TEST_F(HostFixture, AMalformedMessageClosesItsConnection) {
    const QByteArray click = WriteClick(5, 5);
    const struct {
        const char* what;
        bool join;
        QByteArray bytes;
    } cases[] = {
        {"garbled", false, QByteArray("\xa2\x00\x01\x01", 4) + QByteArray(20, '\xff')},
        {"truncated", true, click.left(click.size() - 1)},
        {"too large", true, QByteArray(MaxClientMessageBytes + 1, '\xa0')},
        {"input before joining", false, click},
        {"a click outside the window", true, WriteClick(700, 5)},
    };
    for (const auto& c : cases) {
        std::unique_ptr<Player> p = c.join ? Join(2) : std::make_unique<Player>(host->Port());
        const int faults = host->ClosedForFaults();
        p->Send(c.bytes);
        EXPECT_TRUE(QTest::qWaitFor([&] { return p->closed; }, 5000)) << c.what;
        EXPECT_EQ(host->ClosedForFaults(), faults + 1) << c.what;
    }
    std::unique_ptr<Player> after = Join(3);
    EXPECT_TRUE(host->Seats().Joined(3));
}

// A question asked of England: the Empire's player clicks its OK and
// nothing happens, nor for the host's own mouse; England's click answers it.
TEST_F(HostFixture, OnlyTheSeatAskedAnswers) {
    std::unique_ptr<Player> england = Join(2);
    std::unique_ptr<Player> empire = Join(3);
    bool tried = false;
    SetModalHook([&](QDialog& box) {  // the moment to act; the answers are clicks from the players
        auto* ok = box.findChild<QPushButton*>();
        ASSERT_TRUE(ok);
        const QPoint at = PointOf(ok);
        const int refused = host->RefusedInputs();
        empire->Send(WriteClick(at.x(), at.y()));
        EXPECT_TRUE(QTest::qWaitFor([&] { return host->RefusedInputs() > refused; }, 5000));
        Click(ok);  // the host's own mouse, through the window
        QTest::qWait(20);
        EXPECT_TRUE(box.isVisible());
        tried = true;
        england->Send(WriteClick(at.x(), at.y()));
    });
    const AskedScope asked(2);
    EXPECT_EQ(MessageBox(frame.get(), "England: a question", "Parley", MB_OK), IDOK);
    EXPECT_TRUE(tried);
}

// Keys reach the question too, from its seat only: the Empire's N is
// dropped, England's N answers No.
TEST_F(HostFixture, TheSeatAskedAnswersFromTheKeyboard) {
    std::unique_ptr<Player> england = Join(2);
    std::unique_ptr<Player> empire = Join(3);
    SetModalHook([&](QDialog&) {
        const int refused = host->RefusedInputs();
        empire->Send(WriteKey(Qt::Key_N, 0, "n"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return host->RefusedInputs() > refused; }, 5000));
        england->Send(WriteKey(Qt::Key_N, 0, "n"));
    });
    const AskedScope asked(2);
    EXPECT_EQ(MessageBox(frame.get(), "England: a question", "Parley", MB_YESNO), IDNO);
}

// Alt with the answer's letter goes through Qt's shortcuts, as the host's
// own keyboard's would: the Empire's Alt+Y is dropped, and so is the host's
// own; England's Alt+Y answers Yes.
TEST_F(HostFixture, TheSeatAskedAnswersWithAMnemonic) {
    std::unique_ptr<Player> england = Join(2);
    std::unique_ptr<Player> empire = Join(3);
    bool tried = false;
    SetModalHook([&](QDialog& box) {
        const int refused = host->RefusedInputs();
        empire->Send(WriteKey(Qt::Key_Y, Qt::AltModifier, "y"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return host->RefusedInputs() > refused; }, 5000));
        ::Key(&box, Qt::Key_Y, Qt::AltModifier);  // the host's own keyboard, through the window
        QTest::qWait(150);                        // past the mnemonic's click animation
        EXPECT_TRUE(box.isVisible());
        tried = true;
        england->Send(WriteKey(Qt::Key_Y, Qt::AltModifier, "y"));
        QPointer<QDialog> open = &box;
        if (!QTest::qWaitFor([&] { return !open || !open->isVisible(); }, 5000)) AnswerDialog(box, IDCANCEL);
    });
    const AskedScope asked(2);
    // No would be the answer of anything that is not the mnemonic (Escape, the close box).
    EXPECT_EQ(MessageBox(frame.get(), "England: a question", "Parley", MB_YESNO), IDYES);
    EXPECT_TRUE(tried);
}

// A click that opens a question of its own (End asks "End anyway?") runs that
// question's wait from the click: the same player's answer must still arrive.
TEST_F(HostFixture, AQuestionOpenedByTheSeatsClickTakesItsNextClick) {
    auto* end = new QPushButton("End", frame.get());
    end->setGeometry(10, 10, 80, 30);
    end->show();
    int answer = 0;
    QObject::connect(end, &QPushButton::clicked, [&] {
        const AskedScope asked(2);
        answer = MessageBox(frame.get(), "Not all armies maintained.\nEnd anyway?", "Army Maintainance", MB_YESNO);
    });
    std::unique_ptr<Player> england = Join(2);
    SetModalHook([&](QDialog& box) {
        QAbstractButton* yes = nullptr;
        for (auto* b : box.findChildren<QAbstractButton*>())
            if (b->property("dialogAnswer").toInt() == IDYES) yes = b;
        ASSERT_TRUE(yes);
        const QPoint at = PointOf(yes);
        england->Send(WriteClick(at.x(), at.y()));
        QPointer<QDialog> open = &box;
        if (!QTest::qWaitFor([&] { return !open || !open->isVisible(); }, 5000)) AnswerDialog(box, IDCANCEL);
    });
    const AskedScope asked(2);
    const PersonWait turn("turn");
    england->Send(WriteClick(50, 25));
    EXPECT_TRUE(QTest::qWaitFor([&] { return answer != 0; }, 10000));
    EXPECT_EQ(answer, IDYES) << "the player's Yes did not arrive while its question was open";
}

// End Turn from a player's own menu runs as the host's menu item only on
// that player's turn with no question open over it.
TEST_F(HostFixture, AnEndTurnCommandRunsOnlyOnTheSeatsOwnTurn) {
    int ended = 0;
    SetSeatCommandRunner([&](SeatCommand c) { ended += c == SeatCommand::EndTurn; });
    std::unique_ptr<Player> england = Join(2);
    std::unique_ptr<Player> empire = Join(3);
    auto send = [&](Player& p) {
        const int refused = host->RefusedInputs(), before = ended;
        p.Send(WriteCommand(SeatCommand::EndTurn));
        EXPECT_TRUE(QTest::qWaitFor([&] { return host->RefusedInputs() > refused || ended > before; }, 5000));
        return ended > before;
    };
    SetIdleAsked([] { return 2; });  // England's turn, nothing asked
    EXPECT_FALSE(send(*empire)) << "not the Empire's turn";
    EXPECT_TRUE(send(*england));
    bool tried = false;
    SetModalHook([&](QDialog& box) {
        EXPECT_FALSE(send(*england)) << "taken while a question is open";
        tried = true;
        AnswerDialog(box, IDOK);
    });
    {
        const AskedScope asked(2);
        MessageBox(frame.get(), "England: a question", "Parley", MB_OK);
    }
    EXPECT_TRUE(tried);
    SetIdleAsked(nullptr);
    SetSeatCommandRunner(nullptr);
}

// On its turn a joined player's keys still do not reach the host's menu bar
// (its underlined titles) nor the host's command keys.
TEST_F(HostFixture, TheSeatsKeysDoNotReachTheHostsMenus) {
    auto* bar = new QMenuBar(frame.get());
    QMenu* menu = bar->addMenu("&Game");
    bool saved = false;
    QObject::connect(menu->addAction("Save"), &QAction::triggered, [&] { saved = true; });
    bool skipped = false;
    auto* skip = new QAction(frame.get());
    skip->setShortcut(QKeySequence(Qt::Key_F8));
    QObject::connect(skip, &QAction::triggered, [&] { skipped = true; });
    frame->addAction(skip);
    bar->show();
    std::unique_ptr<Player> england = Join(2);
    const AskedScope asked(2);
    const PersonWait turn("turn");
    for (auto [key, mods] : {std::pair{Qt::Key_F8, Qt::NoModifier}, std::pair{Qt::Key_G, Qt::AltModifier}}) {
        const int refused = host->RefusedInputs();
        england->Send(WriteKey(key, mods, key == Qt::Key_G ? "g" : ""));
        EXPECT_TRUE(QTest::qWaitFor([&] { return host->RefusedInputs() > refused; }, 5000)) << key;
    }
    QTest::qWait(20);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_FALSE(skipped);
    // Nor a menu a person at the host left open (while the player was away).
    menu->popup(frame->mapToGlobal(QPoint(10, 10)));
    menu->setActiveAction(menu->actions().front());
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 5000));
    const int refused = host->RefusedInputs();
    england->Send(WriteKey(Qt::Key_Return, 0, ""));
    EXPECT_TRUE(QTest::qWaitFor([&] { return host->RefusedInputs() > refused; }, 5000));
    QTest::qWait(20);
    EXPECT_FALSE(saved);
    menu->close();
}

// A player who drops while asked is waited for, by name; the same code
// rejoins and gets the whole picture again.
TEST_F(HostFixture, ADroppedPlayerIsWaitedForAndRejoins) {
    std::unique_ptr<Player> england = Join(2);
    ASSERT_TRUE(england->WaitFor(Type::Picture));
    const HostMessage* whole = england->Last(Type::Picture);
    EXPECT_EQ(whole->window, 0);
    ASSERT_EQ(whole->parts.size(), 1u);
    EXPECT_EQ(whole->parts[0].rect, QRect(0, 0, 640, 480));
    SetModalHook([&](QDialog& box) {
        england->socket.abort();
        EXPECT_TRUE(QTest::qWaitFor([&] { return frame->windowTitle().contains("Waiting for England"); }, 5000));
        england = Join(2);
        EXPECT_TRUE(england->WaitFor(Type::Picture));
        auto* ok = box.findChild<QPushButton*>();
        const QPoint at = PointOf(ok);
        england->Send(WriteClick(at.x(), at.y()));
    });
    const AskedScope asked(2);
    EXPECT_EQ(MessageBox(frame.get(), "England: a question", "Parley", MB_OK), IDOK);
    EXPECT_FALSE(frame->windowTitle().contains("Waiting"));
}

// The host's Players shows every seat's code: it is never sent.
TEST_F(HostFixture, AWindowWithTheCodesIsNotSent) {
    std::unique_ptr<Player> england = Join(2);
    QDialog codes(frame.get());
    codes.setProperty(HostOnlyProperty, true);
    codes.resize(200, 100);
    QDialog other(frame.get());
    other.resize(200, 100);
    codes.show();
    other.show();
    host->SendChanges();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return std::count_if(england->got.begin(), england->got.end(),
                                 [](const HostMessage& m) { return m.type == Type::Picture && m.window != 0; }) > 0;
        },
        5000));
    int dialogs = 0;
    for (const HostMessage& m : england->got) dialogs += m.type == Type::Picture && m.window != 0;
    EXPECT_EQ(dialogs, 1);  // the other one only
}

TEST_F(HostFixture, TheSamePortServesThePage) {
    QTcpSocket http;
    http.connectToHost(QHostAddress::LocalHost, host->Port());
    ASSERT_TRUE(http.waitForConnected(5000));
    http.write("GET / HTTP/1.1\r\nHost: localhost\r\n\r\n");
    QByteArray reply;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            reply += http.readAll();
            return reply.contains("</html>") || http.state() != QAbstractSocket::ConnectedState;
        },
        5000));
    EXPECT_TRUE(reply.startsWith("HTTP/1.1 200 OK"));
    EXPECT_TRUE(reply.contains("<canvas"));  // the page itself, with nothing to fetch elsewhere
    EXPECT_FALSE(reply.contains("src=\"http"));
}

}  // namespace

// The game's own program joins as a separate process with its seat's code,
// and when the host goes it says so and ends cleanly.
TEST_F(HostFixture, AJoinedProgramEndsCleanlyWhenTheHostGoes) {
    QProcess client;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("TALVERON_JOIN_QUIET", "1");
    env.insert("TALVERON_JOIN_CODE", host->Seats().Code(3));
    client.setProcessEnvironment(env);
    client.start(QCoreApplication::applicationDirPath() + "/talveron",
                 {"--join", QStringLiteral("127.0.0.1:%1").arg(host->Port())});
    ASSERT_TRUE(client.waitForStarted(5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return host->Seats().Joined(3); }, 10000));
    host.reset();
    EXPECT_TRUE(QTest::qWaitFor([&] { return client.state() == QProcess::NotRunning; }, 10000));
    if (client.state() != QProcess::NotRunning) client.kill();
    EXPECT_EQ(client.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(client.exitCode(), 0);
}

namespace {

// A host resumed after a stop knows only a hash of each seat's code.
TEST_F(HostFixture, AResumedHostTakesACodeFromBefore) {
    host->Seats().KeepCode(3, KeepingOf("K7QP2XMA34"));
    Player wrong(host->Port());
    wrong.Send(WriteJoin("K7QP2XMA35"));
    ASSERT_TRUE(wrong.WaitFor(Type::Refused));
    QTest::qWait(600);  // the slowing after one wrong code
    Player empire(host->Port());
    empire.Send(WriteJoin("K7QP2XMA34"));
    ASSERT_TRUE(empire.WaitFor(Type::Welcome));
    EXPECT_EQ(empire.Last(Type::Welcome)->seat, 3);
    EXPECT_TRUE(host->Seats().Joined(3));
}

}  // namespace
