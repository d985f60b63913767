/** @file seats.cpp Join codes from the system's generator, and the slowing of wrong codes per address. */
#include "net/seats.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <algorithm>

namespace net {

// Makes join codes, finds the seat a code belongs to and delays addresses that sent wrong ones. A
// seat holds its code as plain text or, after a resume, as a salt and hash; lookup chooses the
// comparison by whether the text is empty. Seats count from 1, so entry 0 of the arrays stays
// unused.
QString NewJoinCode() {
    static const char alphabet[] = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
    constexpr quint32 letters = sizeof alphabet - 1;
    QString code;
    for (int i = 0; i < JoinCodeChars; ++i) code += QLatin1Char(alphabet[QRandomGenerator::system()->bounded(letters)]);
    return code;
}

namespace {

constexpr int SaltBytes = 16;

QByteArray HashOf(const QByteArray& salt, const QString& code) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(salt);
    hash.addData(code.toUtf8());
    return hash.result();
}

}  // namespace

KeptCode KeepingOf(const QString& code) {
    QByteArray salt(SaltBytes, '\0');
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), SaltBytes / 4);
    return {salt, HashOf(salt, code)};
}

bool Matches(const KeptCode& kept, const QString& code) {
    if (kept.hash.isEmpty()) return false;
    const QByteArray hash = HashOf(kept.salt, code);
    if (hash.size() != kept.hash.size()) return false;
    int diff = 0;
    // Differences are gathered over all bytes instead of stopping at the first, so the loop's
    // length does not depend on where they differ.
    for (qsizetype i = 0; i < hash.size(); ++i) diff |= hash[i] ^ kept.hash[i];
    return diff == 0;
}

void RemoteSeats::KeepCode(int emp, const KeptCode& kept) {
    if (!Valid(emp)) return;
    // The empty text is what makes CodeKept true and sends SeatOfCode to the hash.
    codes_[emp].clear();
    kept_[emp] = kept;
    remote_[emp] = true;
    joined_[emp] = false;
}

// A kept code goes out unchanged, while a plain one gets a fresh salt on each call, so its hash
// differs from save to save.
KeptCode RemoteSeats::Keeping(int emp) const {
    if (CodeKept(emp)) return kept_[emp];
    return Valid(emp) && !codes_[emp].isEmpty() ? KeepingOf(codes_[emp]) : KeptCode();
}

void RemoteSeats::NewCodes() {
    for (int e = 1; e <= MaxSeats; ++e) {
        codes_[e] = NewJoinCode();
        kept_[e] = {};
        joined_[e] = false;
    }
}

void RemoteSeats::SetRemote(int emp, bool remote) {
    if (!Valid(emp)) return;
    remote_[emp] = remote;
    // A seat switched off and on again keeps its code, and a kept one is not replaced.
    if (codes_[emp].isEmpty() && kept_[emp].hash.isEmpty()) codes_[emp] = NewJoinCode();
}

int RemoteSeats::SeatOfCode(const QString& code) const {
    int seat = 0;
    for (int e = 1; e <= MaxSeats; ++e) {
        const QString& mine = codes_[e];
        if (!remote_[e]) continue;
        if (mine.isEmpty()) {
            if (Matches(kept_[e], code)) seat = e;
            continue;
        }
        // Unequal lengths already rule out a match: 10 ^ 8 is 2, and no later step clears a bit.
        int diff = mine.size() ^ code.size();
        for (int i = 0; i < mine.size(); ++i) diff |= mine[i].unicode() ^ (i < code.size() ? code[i].unicode() : 0);
        if (diff == 0) seat = e;
    }
    return seat;
}

void RemoteSeats::SetJoined(int emp, bool joined) {
    if (Valid(emp)) joined_[emp] = joined;
}

bool RemoteSeats::AnyRemote() const {
    return std::any_of(remote_.begin() + 1, remote_.end(), [](bool r) { return r; });
}

void RemoteSeats::NoteWrongCode(const QHostAddress& from, qint64 nowMs) {
    Tries& t = tries_[from.toString()];
    t.wrong = std::min(t.wrong + 1, 20);
    // The waits run 500, 1000, 2000 ms and so on; the eighth would be 64000 and is cut to 60000.
    t.untilMs = nowMs + std::min<qint64>(qint64(500) << std::min(t.wrong - 1, 7), 60000);
}

bool RemoteSeats::MayTry(const QHostAddress& from, qint64 nowMs) const {
    const auto it = tries_.constFind(from.toString());
    return it == tries_.constEnd() || nowMs >= it->untilMs;
}

}  // namespace net

namespace net {
namespace {
// Not owned: it must be set back to null before the seats it points to are destroyed.
RemoteSeats* hosted = nullptr;
}
RemoteSeats* HostedSeats() { return hosted; }
void SetHostedSeats(RemoteSeats* seats) { hosted = seats; }
}  // namespace net
