/** @file protocol_test.cpp The network messages: what is written reads back, and every malformed message is refused. */
#include "net/protocol.h"

#include <gtest/gtest.h>

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>

namespace {

using namespace net;

// Clicks are checked against this size: x runs from 0 to 639 and y from 0 to 479, so the tests
// below use 639 as the last good column and 640 as the first bad one.
const QSize Window(640, 480);

// Encodes a map built by hand, for messages the Write functions do not produce: a field left out,
// a text where a number belongs, a type nobody knows.
QByteArray Cbor(QCborMap map) { return map.toCborValue().toCbor(); }

TEST(Protocol, WhatIsWrittenReadsBack) {
    auto join = ReadClientMessage(WriteJoin("K7QP2XMA"), Window);
    ASSERT_TRUE(join);
    EXPECT_EQ(join->type, Type::Join);
    EXPECT_EQ(join->code, "K7QP2XMA");
    // The top right pixel of the window, the outermost position that must still be taken.
    auto click = ReadClientMessage(WriteClick(639, 0), Window);
    ASSERT_TRUE(click);
    EXPECT_EQ(click->type, Type::Click);
    EXPECT_EQ(click->x, 639);
    auto key = ReadClientMessage(WriteKey(Qt::Key_Y, Qt::AltModifier, "y"), Window);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->key, int(Qt::Key_Y));
    EXPECT_EQ(key->modifiers, int(Qt::AltModifier));
    EXPECT_EQ(key->text, "y");
    auto command = ReadClientMessage(WriteCommand(SeatCommand::EndTurn), Window);
    ASSERT_TRUE(command);
    EXPECT_EQ(command->type, Type::Command);
    EXPECT_EQ(command->command, SeatCommand::EndTurn);

    // The part's rectangle counts from the picture's own corner, not from its place: (0, 0, 200,
    // 120) covers the whole picture although that stands at (100, 50). The bytes "png" are no
    // image, so reading a message hands them on without decoding them.
    auto picture = ReadHostMessage(
        WritePicture(3, "Parley", QRect(100, 50, 200, 120), {{QRect(0, 0, 200, 120), QByteArray("png")}}));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->window, 3);
    EXPECT_EQ(picture->text, "Parley");
    EXPECT_EQ(picture->place, QRect(100, 50, 200, 120));
    ASSERT_EQ(picture->parts.size(), 1u);
    EXPECT_EQ(picture->parts[0].png, "png");
    auto welcome = ReadHostMessage(WriteWelcome(2, "France", Window));
    ASSERT_TRUE(welcome);
    EXPECT_EQ(welcome->seat, 2);
    EXPECT_EQ(welcome->place.size(), Window);
    // A seat of -1 must come back as a negative number and not be refused as out of range.
    auto status = ReadHostMessage(WriteStatus("Waiting for France", -1));
    ASSERT_TRUE(status);
    EXPECT_EQ(status->seat, -1);
    EXPECT_TRUE(ReadHostMessage(WriteClosed(3)));
    EXPECT_TRUE(ReadHostMessage(WriteRefused("Wrong code")));
}

// Each of these closes the connection that sent it.
TEST(Protocol, RefusesEveryMalformedMessageFromAPlayer) {
    // A good click, so that the cases cut short or doubled from it fail for that change alone.
    const QByteArray click = WriteClick(10, 10);
    // The garbled bytes carry their length because they hold a zero, at which a plain C string
    // would end. The code with a control character is split into two literals because the C, D, E
    // and F after \x01 would otherwise be read as further hex digits.
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"truncated", click.left(click.size() - 2)},
        {"garbled", QByteArray("\xff\x00\x13garbage", 10)},
        {"bytes after the message", click + click},
        {"too large", WriteJoin(QString(MaxClientMessageBytes, 'x'))},
        {"not a map", QCborValue(5).toCbor()},
        {"another version", Cbor({{KeyVersion, ProtocolVersion - 1}, {KeyType, 2}, {KeyX, 1}, {KeyY, 1}})},
        {"no version", Cbor({{KeyType, 2}, {KeyX, 1}, {KeyY, 1}})},
        {"unknown type", Cbor({{KeyVersion, ProtocolVersion}, {KeyType, 99}})},
        {"a host's message", WriteStatus("x", 0)},
        {"click right of the window", WriteClick(640, 10)},
        {"click above the window", WriteClick(10, -1)},
        {"click with a text for x", Cbor({{KeyVersion, ProtocolVersion}, {KeyType, 2}, {KeyX, "1"}, {KeyY, 1}})},
        {"click without y", Cbor({{KeyVersion, ProtocolVersion}, {KeyType, 2}, {KeyX, 1}})},
        {"code too long", WriteJoin(QString(MaxCodeChars + 1, 'A'))},
        {"code with a control character", WriteJoin(QStringLiteral("AB\x01"
                                                                   "CDEFG"))},
        {"key below space", WriteKey(0x10, 0, QString())},
        {"key with another modifier", WriteKey(Qt::Key_A, Qt::MetaModifier, QString())},
        {"key text too long", WriteKey(Qt::Key_A, 0, "abcde")},
        {"an unknown command", Cbor({{KeyVersion, ProtocolVersion}, {KeyType, 4}, {KeyCommand, 2}})},
        {"a command without its number", Cbor({{KeyVersion, ProtocolVersion}, {KeyType, 4}})},
    };
    // A refusal must also give its reason in error. The failures print the case's name, since the
    // loop goes on after one.
    for (const auto& c : cases) {
        QString error;
        EXPECT_FALSE(ReadClientMessage(c.bytes, Window, &error)) << c.what;
        EXPECT_FALSE(error.isEmpty()) << c.what;
    }
}

TEST(Protocol, RefusesAPictureOutsideItsWindow) {
    // The part starts at 600 and is 41 wide, so it ends at 641, one pixel past the window's 640.
    EXPECT_FALSE(ReadHostMessage(WritePicture(0, {}, QRect(0, 0, 640, 480), {{QRect(600, 0, 41, 10), "x"}})));
    // A part without width is refused, and on the next line a window without width, even with no
    // parts in it.
    EXPECT_FALSE(ReadHostMessage(WritePicture(0, {}, QRect(0, 0, 640, 480), {{QRect(0, 0, 0, 10), "x"}})));
    EXPECT_FALSE(ReadHostMessage(WritePicture(0, {}, QRect(0, 0, 0, 480), {})));
    EXPECT_FALSE(ReadHostMessage(WriteJoin("ABCDEFGH")));
    // Tiles to keep or repeat stand on the window's tiles, in the cache's slots.
    const QRect window(0, 0, 640, 480);
    // Tiles are 32 pixels square, 20 to a row and 15 rows. (608, 448) is the last one, 19 + 14 *
    // 20 = 299, here with the last slot; (0, 32) begins the second row, with the first slot.
    const std::vector<TileSlot> good = {{QPoint(608, 448), CachedTiles - 1}, {QPoint(0, 32), 0}};
    const auto back = ReadHostMessage(WritePicture(0, {}, window, {}, good, good));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->keep, good);
    EXPECT_EQ(back->repeat, good);
    // 640 x 480 has tiles 0 to 299; the cache slots 0 to 4095.
    const struct {
        const char* what;
        // Two bytes of tile number and two of slot, high byte first: 0x012c is 300 and 0x1000 is
        // 4096, each the first number out of range. The lengths are given because the literals
        // contain zeros.
        QByteArray tiles;
    } bad[] = {
        {"a tile past the window", QByteArray("\x01\x2c\x00\x00", 4)},
        {"a slot past the cache", QByteArray("\x00\x00\x10\x00", 4)},
        {"a tile cut short", QByteArray("\x00\x01\x00", 3)},
    };
    for (const auto& c : bad)
        for (int key : {KeyKeep, KeyRepeat}) {
            QCborMap picture{{KeyVersion, ProtocolVersion}, {KeyType, int(Type::Picture)}, {KeyParts, QCborArray()}};
            for (auto [field, value] :
                 {std::pair{KeyWindow, 0}, {KeyX, 0}, {KeyY, 0}, {KeyWidth, 640}, {KeyHeight, 480}})
                picture.insert(field, value);
            // The same picture without tiles must be accepted first; only then does the refusal
            // below come from the tiles.
            EXPECT_TRUE(ReadHostMessage(Cbor(picture)));
            picture.insert(key, c.tiles);
            EXPECT_FALSE(ReadHostMessage(Cbor(picture))) << c.what;
        }
}

}  // namespace
