/** @file browser_host_test.cpp The host side of `make test-browser`: a new game of 1100 whose England is joined from a
 * browser. */
#include <gtest/gtest.h>

#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "app/gamewin.h"
#include "app/talveron.h"
#include "net/host.h"
#include "state/areadef.h"
#include "support/newgame.h"
#include "support/requesters.h"
#include "ui/platform/asked.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/messages.h"

namespace {

constexpr short England = 1;

struct BrowserHost : NewGameOf1100 {
    BrowserHost() : NewGameOf1100(std::vector<short>{2, 3, 4, 5, 6, 7, 8}, 3) {}
    void SetUp() override {
        // Only tests/browser/run-browser.py runs it, naming the file it reads.
        if (qEnvironmentVariableIsEmpty("TALVERON_BROWSER_INFO")) GTEST_SKIP() << "run by make test-browser";
        NewGameOf1100::SetUp();
        PutProgramOnScreen();
    }
};

// England's question waits for the browser: the page shows the map and the
// question, and its click on OK answers it. The port, the code and where OK
// stands go to the script's file once the question is up.
TEST_F(BrowserHost, ABrowserJoinsAndAnswersItsQuestion) {
    net::Host host;
    ASSERT_TRUE(host.Listen(QHostAddress::LocalHost, 0, nullptr));
    host.SetFrame(MainWin);
    host.Seats().SetRemote(England, true);
    bool answered = false;
    QPointer<QWidget> mark;
    ownAnswer = [&](QDialog& d) {
        if (d.windowTitle() != "From the host") return false;
        auto* ok = d.findChild<QPushButton*>();
        const QPoint at = ok->mapToGlobal(ok->rect().center()) - MainWin->mapToGlobal(QPoint(0, 0));
        QFile info(qEnvironmentVariable("TALVERON_BROWSER_INFO"));
        EXPECT_TRUE(info.open(QIODevice::WriteOnly));
        info.write(QStringLiteral("%1 %2 %3 %4\n")
                       .arg(host.Port())
                       .arg(host.Seats().Code(England))
                       .arg(at.x())
                       .arg(at.y())
                       .toUtf8());
        info.close();
        // Once the page is there, a mark over the map comes, goes and comes
        // again: the second time from the page's cache of tiles. The script
        // looks once the last has been sent.
        mark = new QWidget(MainWin);
        mark->setGeometry(560, 400, 40, 40);
        mark->setStyleSheet("background: #ff00ff");
        auto* flashes = new QTimer(&d);
        QObject::connect(flashes, &QTimer::timeout, [&host, &mark, flashes, n = 0]() mutable {
            if (!host.Seats().Joined(England) || !mark) return;
            mark->setVisible(n % 2 == 0);
            host.SendChanges();
            if (++n < 3) return;
            flashes->stop();
            QFile flashed(qEnvironmentVariable("TALVERON_BROWSER_INFO") + ".flashed");
            EXPECT_TRUE(flashed.open(QIODevice::WriteOnly));
        });
        flashes->start(200);
        // Never blocks: without an answer in time the question is closed and the test fails.
        QTimer::singleShot(120000, &d, [&d] {
            ADD_FAILURE() << "the browser never answered";
            AnswerDialog(d, IDCANCEL);
        });
        return true;
    };
    PlayRound([&] {
        if (Empires[ActiveEmp].IsComputer) return;
        if (ActiveEmp == England && !answered) {
            answered = true;
            const AskedScope asked(England);
            EXPECT_EQ(MessageBox(GameWin, "England: answer from the browser", "From the host", MB_OK), IDOK);
            delete mark;
            EXPECT_GT(host.BytesSent(), 10000);  // the map went out
        }
        PostGameMessage(GameWin, MsgEndOfTurn);
    });
    EXPECT_TRUE(answered);
}

}  // namespace
