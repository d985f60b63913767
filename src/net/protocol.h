/** @file protocol.h The network messages between a host and its joined players: types, limits, writers and the checking
 * readers. */
#pragma once

#include <QByteArray>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

namespace net {

// Every message is one CBOR map in one binary WebSocket message; its keys are
// the small numbers of Key. A message of another version is refused.
constexpr int ProtocolVersion = 2;

// Limits on what a joined player sends; anything over them closes that
// connection. What the host sends is bounded by MaxHostMessageBytes.
constexpr int MaxClientMessageBytes = 512;
constexpr int MaxCodeChars = 32;
constexpr int MaxKeyTextChars = 4;
constexpr int MaxHostMessageBytes = 16 * 1024 * 1024;
constexpr int MaxHostTextChars = 2000;
constexpr int MaxPictures = 512;  ///< rectangles in one Picture
constexpr int MaxWindowSide = 8192;
// A window's picture is cut into squares of this side from its top left;
// the viewer keeps the last CachedTiles of them the host asked it to keep,
// and the host repeats a kept one by its slot instead of its pixels.
constexpr int TileSide = 32;
constexpr int CachedTiles = 4096;
constexpr int MaxTilesPerPicture = 65536;  ///< a tile's number is 16 bits

enum class Type : int {
    // From a joined player.
    Join = 1,     ///< code: the seat's join code
    Click = 2,    ///< x, y: a press of the left button at a pixel of the shown window
    Key = 3,      ///< key, modifiers, text: a key press as Qt names it
    Command = 4,  ///< command: one of SeatCommand, from the player's own menu
    // From the host.
    Welcome = 10,  ///< seat, name, width, height: the code was right
    Refused = 11,  ///< text: why the connection closes
    Picture = 12,  ///< window, x, y, width, height, parts: a window shown or changed, with its changed rectangles
    Closed = 13,   ///< window: a window that went
    Status = 14,   ///< text, seat: a line to show ("Waiting for the host to start the game"), and who is asked now
};

enum Key : int {
    KeyVersion = 0,
    KeyType = 1,
    KeyCode = 2,
    KeyX = 3,
    KeyY = 4,
    KeyKey = 5,
    KeyModifiers = 6,
    KeyText = 7,
    KeySeat = 8,
    KeyName = 9,
    KeyWidth = 10,
    KeyHeight = 11,
    KeyWindow = 12,
    KeyParts = 13,  ///< an array of [x, y, width, height, PNG bytes], within the window
    KeyTitle = 14,
    KeyCommand = 15,
    KeyKeep = 16,    ///< bytes: 4 per tile, its number row by row and the slot (big-endian 16 bits each)
    KeyRepeat = 17,  ///< bytes: the same
};

// What a joined player may ask from its own menu bar, on its own question,
// as a person at the host would from the game's menu.
enum class SeatCommand : int {
    EndTurn = 1,  ///< the Game menu's "End Turn"
};

// A message from a joined player, checked.
struct ClientMessage {
    Type type = Type::Join;
    QString code;  ///< Join
    int x = 0;     ///< Click, within the window
    int y = 0;
    int key = 0;        ///< Key: a Qt::Key value
    int modifiers = 0;  ///< Key: Qt::KeyboardModifiers bits of Shift, Control, Alt only
    QString text;       ///< Key: the character typed, if any
    // Command: what the player picked in its own menu.
    SeatCommand command = SeatCommand::EndTurn;
};

// One changed rectangle of a window, its pixels as a PNG.
struct PicturePart {
    QRect rect;
    QByteArray png;
};

// A tile of a window (the square of TileSide at `at`, cut by the window's
// edges) and a slot of the viewer's cache, 0 to CachedTiles - 1.
struct TileSlot {
    QPoint at;  ///< a multiple of TileSide in both, inside the window
    int slot = 0;
    bool operator==(const TileSlot&) const = default;
};

// The tile at `at` within a window of `size`.
QRect TileRect(QPoint at, QSize size);

// A message from the host, checked.
struct HostMessage {
    Type type = Type::Status;
    int seat = 0;  ///< Welcome: the empire of the seat; Status: the empire asked now (0 none, -1 the host's, -2 anyone)
    QString text;  ///< Welcome: the empire's name; Refused, Status: the line to show; Picture: the window's title
    int window = 0;  ///< Picture, Closed: 0 is the game window, others dialogs, message boxes and popups
    QRect place;     ///< Picture: where the window stands within the game window (the game window: 0, 0 and its size)
    std::vector<PicturePart> parts;
    std::vector<TileSlot> keep;    ///< Picture: after the parts, keep these tiles in these slots
    std::vector<TileSlot> repeat;  ///< Picture: then draw these slots' tiles there
};

// Reads a message from a joined player, whose window (the game window as
// the host shows it) is `window` large. Nothing on failure, with the reason
// in `error`: too large, not CBOR, trailing bytes, an unknown version or
// type, a field missing, of the wrong kind or out of its range.
std::optional<ClientMessage> ReadClientMessage(const QByteArray& bytes, QSize window, QString* error = nullptr);
// Reads a message from the host; the same checks.
std::optional<HostMessage> ReadHostMessage(const QByteArray& bytes, QString* error = nullptr);

QByteArray WriteJoin(const QString& code);
QByteArray WriteClick(int x, int y);
QByteArray WriteKey(int key, int modifiers, const QString& text);
QByteArray WriteCommand(SeatCommand command);
QByteArray WriteWelcome(int seat, const QString& name, QSize window);
QByteArray WriteRefused(const QString& text);
QByteArray WritePicture(int window, const QString& title, QRect place, const std::vector<PicturePart>& parts,
                        const std::vector<TileSlot>& keep = {}, const std::vector<TileSlot>& repeat = {});
QByteArray WriteClosed(int window);
QByteArray WriteStatus(const QString& text, int seat);

}  // namespace net
