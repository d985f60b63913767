/** @file seatfile.cpp The seats file: JSON with the save's digest and each remote seat's salt and hash. */
#include "net/seatfile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <cstdio>
#include <optional>
#include <vector>

#include "net/seats.h"

namespace net {

namespace {

// Keeps the codes of a game's remote seats next to its save and restores them when that save is
// resumed. Writing stores a digest of the save's bytes with a salt and hash per seat; reading
// accepts them only if the save still has that digest. The save must therefore be complete on disk
// before its seats are written.
constexpr int Version = 1;
constexpr qint64 MaxFileBytes = 64 << 10;

// The save the seats belong to, by its bytes: a later save without them (the
// game resumed at one machine) leaves them behind.
QString SaveDigest(const QString& savePath) {
    QFile save(savePath);
    // An empty result means the save could not be read, and both callers stop on it; a save of
    // zero bytes still gives 64 characters.
    if (!save.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&save)) return {};
    return QString::fromLatin1(hash.result().toHex());
}

std::optional<QByteArray> Hex(const QJsonValue& v, int bytes) {
    if (!v.isString()) return std::nullopt;
    const QString text = v.toString();
    if (text.size() != 2 * bytes) return std::nullopt;
    for (QChar c : text)
        if (!c.isDigit() && !(c >= QLatin1Char('a') && c <= QLatin1Char('f'))) return std::nullopt;
    return QByteArray::fromHex(text.toLatin1());
}

}  // namespace

QString SeatsFileOf(const QString& savePath) { return savePath + ".seats"; }

bool WriteSeatsFile(const QString& savePath, const RemoteSeats& seats) {
    const QString digest = SaveDigest(savePath);
    if (digest.isEmpty()) return false;
    QJsonArray kept;
    for (int emp = 1; emp <= MaxSeats; ++emp) {
        if (!seats.IsRemote(emp)) continue;
        const KeptCode k = seats.Keeping(emp);
        // A remote seat without any code is left out: the reader would refuse the whole file over
        // its empty salt and hash.
        if (k.hash.isEmpty()) continue;
        kept.append(QJsonObject{{"empire", emp},
                                {"salt", QString::fromLatin1(k.salt.toHex())},
                                {"hash", QString::fromLatin1(k.hash.toHex())}});
    }
    const QJsonObject top{{"version", Version}, {"save", digest}, {"seats", kept}};
    QSaveFile file(SeatsFileOf(savePath));
    // QSaveFile writes to a temporary file that commit renames over the old one, so a failure
    // leaves the former seats file as it was.
    if (file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(top).toJson(QJsonDocument::Compact)) >= 0 &&
        file.commit())
        return true;
    std::fprintf(stderr, "talveron: the remote seats beside %s were not written: %s\n",
                 savePath.toLocal8Bit().constData(), file.errorString().toLocal8Bit().constData());
    return false;
}

bool ReadSeatsFile(const QString& savePath, RemoteSeats& seats) {
    QFile file(SeatsFileOf(savePath));
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxFileBytes) return false;
    const QJsonDocument document = QJsonDocument::fromJson(file.read(MaxFileBytes));
    const QString digest = SaveDigest(savePath);
    if (!document.isObject() || digest.isEmpty()) return false;
    const QJsonObject top = document.object();
    if (top.value("version") != Version || top.value("save") != digest || !top.value("seats").isArray()) return false;
    struct Seat {
        int empire;
        KeptCode code;
    };
    std::vector<Seat> read;
    for (const QJsonValue& v : top.value("seats").toArray()) {
        const QJsonObject seat = v.toObject();
        // A missing or non-numeric empire becomes -1 and fails the range test below; 2.5 fails the
        // whole-number test.
        const double empire = seat.value("empire").toDouble(-1);
        const auto salt = Hex(seat.value("salt"), 16);
        const auto hash = Hex(seat.value("hash"), 32);
        if (empire != int(empire) || empire < 1 || empire > MaxSeats || !salt || !hash) return false;
        read.push_back({int(empire), {*salt, *hash}});
    }
    // The seats change only once the whole list has passed. If an empire is listed twice, the
    // later entry wins.
    for (const Seat& s : read) seats.KeepCode(s.empire, s.code);
    return true;
}

}  // namespace net
