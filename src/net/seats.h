/** @file seats.h The remote seats of a hosted game: which empires are played elsewhere, their join codes, who has
 * joined. */
#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QString>
#include <array>

namespace net {

constexpr int MaxSeats = 8;
constexpr int JoinCodeChars = 10;

// A join code: JoinCodeChars letters and digits that cannot be misread
// (no 0/O, 1/I/L), from the system's cryptographic generator.
QString NewJoinCode();

// A seat's code as kept beside a save: never the code, only a SHA-256 of a
// random salt and the code.
struct KeptCode {
    QByteArray salt;
    QByteArray hash;
};
KeptCode KeepingOf(const QString& code);
bool Matches(const KeptCode& kept, const QString& code);

class RemoteSeats {
public:
    // Every seat gets a new code: a new game.
    void NewCodes();
    bool IsRemote(int emp) const { return Valid(emp) && remote_[emp]; }
    void SetRemote(int emp, bool remote);
    // Empty for a seat whose code is kept from before (see KeepCode).
    QString Code(int emp) const { return Valid(emp) ? codes_[emp] : QString(); }
    // A resumed game's seat: remote, and its player's code from before is
    // taken again, though it cannot be shown.
    void KeepCode(int emp, const KeptCode& kept);
    bool CodeKept(int emp) const { return Valid(emp) && codes_[emp].isEmpty() && !kept_[emp].hash.isEmpty(); }
    // What a save keeps of a remote seat's code.
    KeptCode Keeping(int emp) const;
    // The remote seat whose code this is; 0 when none. Compared in full
    // whatever the text, so its length tells nothing.
    int SeatOfCode(const QString& code) const;
    bool Joined(int emp) const { return Valid(emp) && joined_[emp]; }
    void SetJoined(int emp, bool joined);
    bool AnyRemote() const;

    // Wrong codes from one address: each makes it wait twice as long (from
    // half a second, at most a minute) before its next try is heard.
    void NoteWrongCode(const QHostAddress& from, qint64 nowMs);
    bool MayTry(const QHostAddress& from, qint64 nowMs) const;
    void NoteRightCode(const QHostAddress& from) { tries_.remove(from.toString()); }

private:
    static bool Valid(int emp) { return emp >= 1 && emp <= MaxSeats; }
    std::array<QString, MaxSeats + 1> codes_;
    std::array<KeptCode, MaxSeats + 1> kept_;
    std::array<bool, MaxSeats + 1> remote_{};
    std::array<bool, MaxSeats + 1> joined_{};
    struct Tries {
        int wrong = 0;
        qint64 untilMs = 0;
    };
    QHash<QString, Tries> tries_;
};

}  // namespace net

namespace net {
// The seats of the game this program hosts; null when it hosts none.
RemoteSeats* HostedSeats();
void SetHostedSeats(RemoteSeats* seats);
}  // namespace net
