/** @file journal_file.cpp The journals kept beside a save, so a resumed game still tells what happened since a turn. */
#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <cstdio>
#include <limits>

#include "events/journal.h"
#include "state/areadef.h"

namespace {

constexpr int Version = 1;
constexpr qint64 MaxFileBytes = 4 << 20;  // far above any game's journals; a larger file is not one of ours
constexpr int MaxTextLength = 1000;

// The save the journals belong to, by its bytes: another game's save, or the
// same game's save of another round, has other bytes.
QString SaveDigest(const QString& savePath) {
    QFile save(savePath);
    if (!save.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&save)) return {};
    return QString::fromLatin1(hash.result().toHex());
}

bool IsInt(const QJsonValue& v, int low, int high) {
    if (!v.isDouble()) return false;
    const double d = v.toDouble();
    return d == static_cast<double>(static_cast<long long>(d)) && d >= low && d <= high;
}

// Every empire's journal from the file's object, or false when anything in it is out of place.
bool Parse(const QJsonObject& top, const QString& digest, JournalRecord (&records)[MaxEmpires + 1]) {
    if (!IsInt(top.value("version"), Version, Version) || top.value("save").toString() != digest) return false;
    if (!top.value("empires").isArray()) return false;
    constexpr int Low = std::numeric_limits<int16_t>::min(), High = std::numeric_limits<int16_t>::max();
    for (const QJsonValue& value : top.value("empires").toArray()) {
        const QJsonObject e = value.toObject();
        if (!IsInt(e.value("empire"), 1, NumPlayers < MaxEmpires ? NumPlayers : MaxEmpires)) return false;
        if (!IsInt(e.value("gold"), Low, High) || !IsInt(e.value("points"), Low, High)) return false;
        if (!e.value("known").isBool() || !e.value("lines").isArray()) return false;
        JournalRecord& r = records[e.value("empire").toInt()];
        r.Gold = e.value("gold").toInt();
        r.Points = e.value("points").toInt();
        r.Known = e.value("known").toBool();
        for (const QJsonValue& lineValue : e.value("lines").toArray()) {
            const QJsonObject line = lineValue.toObject();
            if (!IsInt(line.value("area"), 0, NumAreas) || !line.value("text").isString()) return false;
            const QString text = line.value("text").toString();
            if (text.size() > MaxTextLength) return false;
            r.Lines.push_back({static_cast<short>(line.value("area").toInt()), text});
        }
    }
    return true;
}

}  // namespace

QString JournalFileOf(const QString& savePath) { return savePath + ".journal"; }

bool WriteJournalFile(const QString& savePath) {
    const QString digest = SaveDigest(savePath);
    if (!Empires || digest.isEmpty()) return false;
    QJsonArray empires;
    for (int emp = 1; emp <= NumPlayers && emp <= MaxEmpires; ++emp) {
        const JournalRecord r = JournalOf(emp);
        QJsonArray lines;
        for (const JournalLine& line : r.Lines) lines.append(QJsonObject{{"area", line.Area}, {"text", line.Text}});
        empires.append(
            QJsonObject{{"empire", emp}, {"gold", r.Gold}, {"points", r.Points}, {"known", r.Known}, {"lines", lines}});
    }
    const QJsonObject top{{"version", Version}, {"save", digest}, {"round", Round}, {"empires", empires}};
    // Replaced whole or not at all, as the save is.
    QSaveFile file(JournalFileOf(savePath));
    if (file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(top).toJson(QJsonDocument::Compact)) >= 0 &&
        file.commit())
        return true;
    std::fprintf(stderr, "talveron: the journals beside %s were not written: %s\n", savePath.toLocal8Bit().constData(),
                 file.errorString().toLocal8Bit().constData());
    return false;
}

bool ReadJournalFile(const QString& savePath) {
    ClearJournals();
    QFile file(JournalFileOf(savePath));
    if (!Empires || !file.open(QIODevice::ReadOnly) || file.size() > MaxFileBytes) return false;
    const QJsonDocument document = QJsonDocument::fromJson(file.read(MaxFileBytes));
    const QString digest = SaveDigest(savePath);
    if (!document.isObject() || digest.isEmpty()) return false;
    JournalRecord records[MaxEmpires + 1];
    if (!Parse(document.object(), digest, records)) return false;
    for (int emp = 1; emp <= MaxEmpires; ++emp) RestoreJournal(emp, records[emp]);
    return true;
}
