/** @file protocol.cpp Writing the network messages as CBOR, and reading them back with every field checked. */
#include "net/protocol.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborStreamReader>
#include <QCborValue>

namespace net {

namespace {

// Every writer below ends here, so each message carries the version and type that ReadMap looks
// for first. The map is taken by value, and inserting would overwrite either key if a caller had
// already set it.
QByteArray Write(Type type, QCborMap map) {
    map.insert(KeyVersion, ProtocolVersion);
    map.insert(KeyType, static_cast<int>(type));
    return map.toCborValue().toCbor();
}

// A failed read: the reason, kept for the log (never the message's bytes).
template <class T>
std::optional<T> Fail(QString* error, const QString& why) {
    // Callers may pass null when they don't want the reason; the result is empty either way.
    if (error) *error = why;
    return std::nullopt;
}

// One CBOR map with nothing after it, of our version; its type.
std::optional<QCborMap> ReadMap(const QByteArray& bytes, int limit, QString* error) {
    // Tested before any decoding, so an oversized message costs no parsing.
    if (bytes.size() > limit) return Fail<QCborMap>(error, QStringLiteral("message too large"));
    QCborStreamReader reader(bytes);
    const QCborValue value = QCborValue::fromCbor(reader);
    if (reader.lastError() != QCborError::NoError)
        return Fail<QCborMap>(error, QStringLiteral("not CBOR: ") + reader.lastError().toString());
    // The reader stops after one complete item, so an offset short of the size means something
    // follows it. Two maps sent back to back are refused here, not half read.
    if (reader.currentOffset() != bytes.size()) return Fail<QCborMap>(error, QStringLiteral("bytes after the message"));
    if (!value.isMap()) return Fail<QCborMap>(error, QStringLiteral("not a map"));
    QCborMap map = value.toMap();
    // A missing key yields an undefined value, which is not an integer, so a map without a version
    // fails the same test as one with a wrong version.
    const QCborValue version = map.value(KeyVersion);
    if (!version.isInteger() || version.toInteger() != ProtocolVersion)
        return Fail<QCborMap>(error, QStringLiteral("unknown protocol version"));
    // Both public readers rely on this and switch on the type without testing its kind again.
    if (!map.value(KeyType).isInteger()) return Fail<QCborMap>(error, QStringLiteral("no type"));
    return map;
}

// Both limits are inclusive, and a missing key fails like a wrong kind of value. The range is
// tested on the 64-bit number before the cast, so a huge value cannot wrap into range as long as
// the limits fit an int. On failure `out` keeps its old value.
bool Integer(const QCborMap& map, int key, qint64 low, qint64 high, int& out) {
    const QCborValue v = map.value(key);
    if (!v.isInteger() || v.toInteger() < low || v.toInteger() > high) return false;
    out = static_cast<int>(v.toInteger());
    return true;
}

// Length is counted in UTF-16 units, and an empty string passes. Of the control characters only
// the newline is let through; a tab or carriage return fails the whole field. `out` is written
// before the checks, so after false it may hold the refused text and must not be used.
bool Text(const QCborMap& map, int key, int maxChars, QString& out) {
    const QCborValue v = map.value(key);
    if (!v.isString()) return false;
    out = v.toString();
    if (out.size() > maxChars) return false;
    for (QChar c : out)
        if (c.category() == QChar::Other_Control && c != QLatin1Char('\n')) return false;
    return true;
}

// Reads four integers starting at index `from`: x and y may be negative, width and height may be
// zero. An array too short yields undefined values and so fails. Whether the rectangle is empty or
// lies inside its window is left to the caller.
bool Rect(const QCborArray& a, qsizetype from, QRect& out) {
    int v[4];
    for (int i = 0; i < 4; ++i) {
        const QCborValue x = a.at(from + i);
        if (!x.isInteger() || x.toInteger() < (i < 2 ? -MaxWindowSide : 0) || x.toInteger() > MaxWindowSide)
            return false;
        v[i] = static_cast<int>(x.toInteger());
    }
    out = QRect(v[0], v[1], v[2], v[3]);
    return true;
}

// Tiles as 4 bytes each: the tile's number, row by row from the window's
// top left, and the slot, 16 bits big-endian each.
int TileColumns(QSize window) { return (window.width() + TileSide - 1) / TileSide; }

// For a window five tiles wide, the tile in column 2 of row 1 is number 1 * 5 + 2 = 7; with slot
// 300 it becomes the bytes 0, 7, 1, 44. Both numbers must fit 16 bits, since higher bits are cut
// off.
QByteArray PackTiles(const std::vector<TileSlot>& tiles, QSize window) {
    QByteArray bytes;
    bytes.reserve(qsizetype(tiles.size()) * 4);
    for (const TileSlot& t : tiles)
        for (int v : {t.at.y() / TileSide * TileColumns(window) + t.at.x() / TileSide, t.slot}) {
            bytes.append(char((v >> 8) & 0xff));
            bytes.append(char(v & 0xff));
        }
    return bytes;
}

// Reverses PackTiles and needs the same window size, because the column count gives the numbers
// their meaning: with five columns, 7 becomes column 2, row 1. Entries are appended as they are
// read, so after false `out` may hold the first few. Repeated tiles or slots are not refused.
bool UnpackTiles(const QCborValue& value, QSize window, std::vector<TileSlot>& out) {
    if (!value.isByteArray()) return false;
    const QByteArray bytes = value.toByteArray();
    if (bytes.size() % 4 != 0 || bytes.size() / 4 > MaxTilesPerPicture) return false;
    const int columns = TileColumns(window);
    const int count = columns * ((window.height() + TileSide - 1) / TileSide);
    // Read as unsigned bytes: a plain char may be signed, and a byte of 200 would then turn
    // negative before the shift.
    const auto* b = reinterpret_cast<const uchar*>(bytes.constData());
    for (qsizetype i = 0; i < bytes.size(); i += 4) {
        const int tile = b[i] << 8 | b[i + 1], slot = b[i + 2] << 8 | b[i + 3];
        // Comes before the division below: a window without columns has a count of 0, so every
        // tile number is refused and nothing is divided by zero.
        if (tile >= count || slot >= CachedTiles) return false;
        out.push_back({QPoint(tile % columns * TileSide, tile / columns * TileSide), slot});
    }
    return true;
}

}  // namespace

// Tiles in the last column or row may reach past the window; the intersection cuts them to the
// part inside.
QRect TileRect(QPoint at, QSize size) { return QRect(at, QSize(TileSide, TileSide)) & QRect(QPoint(0, 0), size); }

// A message is returned only when each field its type needs has passed. `window` bounds the
// clicks; the host passes 1 by 1 while it has no frame, so only a click at 0, 0 reads then. The
// host closes the connection on an empty result.
std::optional<ClientMessage> ReadClientMessage(const QByteArray& bytes, QSize window, QString* error) {
    const std::optional<QCborMap> map = ReadMap(bytes, MaxClientMessageBytes, error);
    if (!map) return std::nullopt;
    ClientMessage m;
    // Kept at 64 bits so that a large number cannot be cut down to a known type.
    const qint64 type = map->value(KeyType).toInteger();
    auto bad = [&](const char* field) { return Fail<ClientMessage>(error, QStringLiteral("bad ") + field); };
    switch (type) {
        case static_cast<int>(Type::Join):
            m.type = Type::Join;
            if (!Text(*map, KeyCode, MaxCodeChars, m.code)) return bad("code");
            return m;
        case static_cast<int>(Type::Click):
            m.type = Type::Click;
            // The last pixel is one less than the width: in a window 800 wide, 799 passes and 800
            // is refused.
            if (!Integer(*map, KeyX, 0, window.width() - 1, m.x)) return bad("x");
            if (!Integer(*map, KeyY, 0, window.height() - 1, m.y)) return bad("y");
            return m;
        case static_cast<int>(Type::Key):
            m.type = Type::Key;
            // Qt's keys: printable characters, and the special keys from Escape on.
            if (!Integer(*map, KeyKey, 0x20, 0x01ffffff, m.key)) return bad("key");
            // The range alone would let through a value such as 1; the mask refuses any bit
            // outside the allowed three.
            if (!Integer(*map, KeyModifiers, 0, 0x0e000000, m.modifiers) || (m.modifiers & ~0x0e000000))
                return bad("modifiers");
            if (map->contains(KeyText) && !Text(*map, KeyText, MaxKeyTextChars, m.text)) return bad("text");
            return m;
        case static_cast<int>(Type::Command): {
            m.type = Type::Command;
            int command = 0;
            // Both limits are EndTurn, so it is the one command accepted. A new command needs this
            // range widened, or its messages are refused as bad.
            if (!Integer(*map, KeyCommand, int(SeatCommand::EndTurn), int(SeatCommand::EndTurn), command))
                return bad("command");
            m.command = SeatCommand(command);
            return m;
        }
        default:
            // The types a host sends, such as Welcome, end here too.
            return Fail<ClientMessage>(error, QStringLiteral("unknown type"));
    }
}

// Fields are shared between types: `text` holds the empire's name, a notice or a window title, and
// `place` holds the size from a welcome or the position and size of a picture.
std::optional<HostMessage> ReadHostMessage(const QByteArray& bytes, QString* error) {
    const std::optional<QCborMap> map = ReadMap(bytes, MaxHostMessageBytes, error);
    if (!map) return std::nullopt;
    HostMessage m;
    auto bad = [&](const char* field) { return Fail<HostMessage>(error, QStringLiteral("bad ") + field); };
    switch (map->value(KeyType).toInteger()) {
        case static_cast<int>(Type::Welcome): {
            m.type = Type::Welcome;
            int w = 0, h = 0;
            if (!Integer(*map, KeySeat, 1, 64, m.seat)) return bad("seat");
            if (!Text(*map, KeyName, 64, m.text)) return bad("name");
            if (!Integer(*map, KeyWidth, 1, MaxWindowSide, w) || !Integer(*map, KeyHeight, 1, MaxWindowSide, h))
                return bad("size");
            m.place = QRect(0, 0, w, h);
            return m;
        }
        case static_cast<int>(Type::Refused):
            m.type = Type::Refused;
            if (!Text(*map, KeyText, MaxHostTextChars, m.text)) return bad("text");
            return m;
        case static_cast<int>(Type::Status):
            m.type = Type::Status;
            if (!Text(*map, KeyText, MaxHostTextChars, m.text)) return bad("text");
            // Values below 1 are allowed because the host sends whatever ActingPerson returns,
            // which need not be an empire's number.
            if (!Integer(*map, KeySeat, -2, 64, m.seat)) return bad("seat");
            return m;
        case static_cast<int>(Type::Closed):
            m.type = Type::Closed;
            // Starts at 1, unlike the picture's range: window 0 is the game window and cannot be
            // reported closed.
            if (!Integer(*map, KeyWindow, 1, 1 << 30, m.window)) return bad("window");
            return m;
        case static_cast<int>(Type::Picture): {
            m.type = Type::Picture;
            if (!Integer(*map, KeyWindow, 0, 1 << 30, m.window)) return bad("window");
            if (map->contains(KeyTitle) && !Text(*map, KeyTitle, 200, m.text)) return bad("title");
            int x = 0, y = 0, w = 0, h = 0;
            if (!Integer(*map, KeyX, -MaxWindowSide, MaxWindowSide, x) ||
                !Integer(*map, KeyY, -MaxWindowSide, MaxWindowSide, y) ||
                !Integer(*map, KeyWidth, 1, MaxWindowSide, w) || !Integer(*map, KeyHeight, 1, MaxWindowSide, h))
                return bad("place");
            // Set before the parts and tiles are read, as both are checked against this size.
            m.place = QRect(x, y, w, h);
            const QCborValue parts = map->value(KeyParts);
            // The list must be present even when it is empty, as WritePicture always writes it.
            if (!parts.isArray() || parts.toArray().size() > MaxPictures) return bad("parts");
            for (const QCborValue& p : parts.toArray()) {
                const QCborArray a = p.toArray();
                PicturePart part;
                if (!p.isArray() || a.size() != 5 || !Rect(a, 0, part.rect) || !a.at(4).isByteArray())
                    return bad("part");
                // Part rectangles are relative to the window, not the frame, so a negative x or y
                // fails here though Rect let it through.
                if (!QRect(QPoint(0, 0), m.place.size()).contains(part.rect) || part.rect.isEmpty())
                    return bad("part outside the window");
                // The bytes are taken as they come; nothing here decodes the image.
                part.png = a.at(4).toByteArray();
                m.parts.push_back(std::move(part));
            }
            if (map->contains(KeyKeep) && !UnpackTiles(map->value(KeyKeep), m.place.size(), m.keep))
                return bad("tiles to keep");
            if (map->contains(KeyRepeat) && !UnpackTiles(map->value(KeyRepeat), m.place.size(), m.repeat))
                return bad("tiles to repeat");
            return m;
        }
        default:
            return Fail<HostMessage>(error, QStringLiteral("unknown type"));
    }
}

QByteArray WriteJoin(const QString& code) { return Write(Type::Join, QCborMap{{KeyCode, code}}); }
QByteArray WriteClick(int x, int y) { return Write(Type::Click, QCborMap{{KeyX, x}, {KeyY, y}}); }
// Empty text is left out of the map, and the reader then leaves its own text empty.
QByteArray WriteKey(int key, int modifiers, const QString& text) {
    QCborMap map{{KeyKey, key}, {KeyModifiers, modifiers}};
    if (!text.isEmpty()) map.insert(KeyText, text);
    return Write(Type::Key, map);
}
QByteArray WriteCommand(SeatCommand command) { return Write(Type::Command, QCborMap{{KeyCommand, int(command)}}); }
// The writers check no limits; a name over 64 characters or a side of 0 is refused only when read.
QByteArray WriteWelcome(int seat, const QString& name, QSize window) {
    return Write(Type::Welcome,
                 QCborMap{{KeySeat, seat}, {KeyName, name}, {KeyWidth, window.width()}, {KeyHeight, window.height()}});
}
QByteArray WriteRefused(const QString& text) { return Write(Type::Refused, QCborMap{{KeyText, text}}); }
QByteArray WritePicture(int window, const QString& title, QRect place, const std::vector<PicturePart>& parts,
                        const std::vector<TileSlot>& keep, const std::vector<TileSlot>& repeat) {
    QCborArray list;
    for (const PicturePart& p : parts)
        list.append(QCborArray{p.rect.x(), p.rect.y(), p.rect.width(), p.rect.height(), p.png});
    QCborMap map{{KeyWindow, window},       {KeyX, place.x()},           {KeyY, place.y()},
                 {KeyWidth, place.width()}, {KeyHeight, place.height()}, {KeyParts, list}};
    if (!title.isEmpty()) map.insert(KeyTitle, title);
    // Packed with the size sent in this same message, so the reader counts the same columns. Empty
    // lists are omitted and read back as empty.
    if (!keep.empty()) map.insert(KeyKeep, PackTiles(keep, place.size()));
    if (!repeat.empty()) map.insert(KeyRepeat, PackTiles(repeat, place.size()));
    return Write(Type::Picture, map);
}
QByteArray WriteClosed(int window) { return Write(Type::Closed, QCborMap{{KeyWindow, window}}); }
QByteArray WriteStatus(const QString& text, int seat) {
    return Write(Type::Status, QCborMap{{KeyText, text}, {KeySeat, seat}});
}

}  // namespace net
