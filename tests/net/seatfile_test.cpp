/** @file seatfile_test.cpp The remote seats kept beside a save: a resumed host takes the same codes, and nothing
 * shows them. */
#include "net/seatfile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "net/seats.h"

namespace {

using namespace net;

// Gives each test its own directory with a save in it, and seats 2 and 5 remote. dir must stay
// declared above save, whose initialiser asks it for the path.
class SeatFile : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        WriteSave("the bytes of round 3");
        before.NewCodes();
        before.SetRemote(2, true);
        before.SetRemote(5, true);
    }
    // Opening for writing only empties the file first, so a second call replaces the save. The
    // file closes on return, before anything reads it.
    void WriteSave(const QByteArray& bytes) {
        QFile file(save);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray SeatsBytes() const {
        QFile file(SeatsFileOf(save));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QTemporaryDir dir;
    QString save = dir.filePath("GAME.TL");
    RemoteSeats before;
};

TEST_F(SeatFile, AResumedHostTakesTheSameCodesAgainAndAfterItsNextSaveToo) {
    ASSERT_TRUE(WriteSeatsFile(save, before));
    const QByteArray kept = SeatsBytes();
    for (int emp : {2, 5}) EXPECT_FALSE(kept.contains(before.Code(emp).toLatin1())) << "a code in the clear";

    RemoteSeats resumed;
    // These codes must give way to the kept ones for seats 2 and 5.
    resumed.NewCodes();  // as a new host makes them before the save is read
    ASSERT_TRUE(ReadSeatsFile(save, resumed));
    for (int emp = 1; emp <= MaxSeats; ++emp) {
        EXPECT_EQ(resumed.IsRemote(emp), emp == 2 || emp == 5) << emp;
        EXPECT_EQ(resumed.CodeKept(emp), emp == 2 || emp == 5) << emp;
    }
    // The code itself cannot be shown again after reading, yet the seat still knows it when a
    // player sends it.
    EXPECT_TRUE(resumed.Code(2).isEmpty());
    EXPECT_EQ(resumed.SeatOfCode(before.Code(2)), 2);
    EXPECT_EQ(resumed.SeatOfCode(before.Code(5)), 5);
    // Part of a code is not enough; 0 means that no seat has it.
    EXPECT_EQ(resumed.SeatOfCode(before.Code(2).left(9)), 0);
    EXPECT_EQ(resumed.SeatOfCode(QString()), 0);
    EXPECT_EQ(resumed.SeatOfCode(before.Code(1)), 0) << "a seat not remote before";

    // The next round's save keeps the kept codes: a second stop loses nothing.
    WriteSave("the bytes of round 4");
    // resumed has no text for the codes of seats 2 and 5, so writing must carry over what it read.
    ASSERT_TRUE(WriteSeatsFile(save, resumed));
    RemoteSeats again;
    ASSERT_TRUE(ReadSeatsFile(save, again));
    EXPECT_EQ(again.SeatOfCode(before.Code(5)), 5);
}

TEST_F(SeatFile, SeatsOfOtherBytesOrAGarbledFileAreNotTaken) {
    ASSERT_TRUE(WriteSeatsFile(save, before));
    const QByteArray good = SeatsBytes();
    // Each case alters a copy, as replace works in place. The texts must match the file exactly:
    // if one were not found, the good file would be read and the case would fail.
    const std::vector<std::pair<const char*, QByteArray>> cases = {
        {"not JSON", "{\"version\":"},
        {"another version", QByteArray(good).replace("\"version\":1", "\"version\":2")},
        {"an empire out of range", QByteArray(good).replace("\"empire\":2", "\"empire\":9")},
        {"a short hash", QByteArray(good).replace("\"hash\":\"", "\"hash\":\"0")},
    };
    for (const auto& [what, bytes] : cases) {
        QFile file(SeatsFileOf(save));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closed here because file outlives the read below, which could otherwise miss bytes still
        // buffered.
        file.close();
        RemoteSeats resumed;
        EXPECT_FALSE(ReadSeatsFile(save, resumed)) << what;
        // With empire 2 turned into 9, the entry for seat 5 is still good, but it must not be
        // taken either.
        EXPECT_FALSE(resumed.AnyRemote()) << what;
    }

    // The save rewritten without them (resumed at one machine): left behind.
    QFile file(SeatsFileOf(save));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The good file is put back, so the refusal can only come from the save's changed bytes.
    file.write(good);
    file.close();
    WriteSave("the bytes of round 4");
    RemoteSeats resumed;
    EXPECT_FALSE(ReadSeatsFile(save, resumed));
    EXPECT_FALSE(resumed.AnyRemote());
}

}  // namespace
