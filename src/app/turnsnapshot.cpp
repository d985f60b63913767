/** @file turnsnapshot.cpp The game as a computer turn starts, as bytes another process can play on from. */
#include "app/turnsnapshot.h"

#include <cstring>

#include "state/savegame.h"

namespace {

constexpr char Magic[4] = {'T', 'L', 'S', '1'};
// Magic, then the image, then the sequence: int16 fields little-endian.
constexpr int SequenceBytes = 2 + 2 + 2 * (MaxEmpires + 1) + (MaxAreas + 1) + 2 + 1 + 1;
// FromBytes demands exactly this size, which is what lets its reads go without bounds checks. A
// field added to Bytes must be counted in SequenceBytes and read back at the same place.
constexpr int SnapshotBytes = 4 + ScenFileBytes + SequenceBytes;

// Low byte first on any host: -2 is written as FE FF.
void Put16(QByteArray& out, int16_t v) {
    out.append(char(v & 0xFF));
    out.append(char((uint16_t(v) >> 8) & 0xFF));
}

// Advances the caller's pointer, so the order of calls is the layout. Reading unsigned bytes keeps
// a low byte of 0x80 or more from sign-extending over the high one.
int16_t Get16(const char*& p) {
    const auto* b = reinterpret_cast<const uint8_t*>(p);
    p += 2;
    return static_cast<int16_t>(b[0] | (b[1] << 8));
}

}  // namespace

// The image goes in at whatever length it has; unless that is ScenFileBytes, FromBytes rejects the
// result.
QByteArray TTurnSnapshot::Bytes() const {
    QByteArray out(Magic, 4);
    out.append(image);
    Put16(out, activeEmp);
    Put16(out, turnIndex);
    for (int16_t e : turnOrder) Put16(out, e);
    out.append(reinterpret_cast<const char*>(tradeFlag), MaxAreas + 1);
    Put16(out, extraRounds);
    out.append(char(endWarned));
    out.append(char(roundBanked));
    return out;
}

std::optional<TTurnSnapshot> TTurnSnapshot::FromBytes(const QByteArray& bytes, std::string& error) {
    if (bytes.size() != SnapshotBytes || std::memcmp(bytes.constData(), Magic, 4) != 0) {
        error = "not a turn snapshot (" + std::to_string(bytes.size()) + " bytes)";
        return std::nullopt;
    }
    TTurnSnapshot s;
    s.image = bytes.mid(4, ScenFileBytes);
    const char* p = bytes.constData() + 4 + ScenFileBytes;
    s.activeEmp = Get16(p);
    s.turnIndex = Get16(p);
    for (int16_t& e : s.turnOrder) e = Get16(p);
    std::memcpy(s.tradeFlag, p, MaxAreas + 1);
    p += MaxAreas + 1;
    s.extraRounds = Get16(p);
    s.endWarned = uint8_t(*p++);
    s.roundBanked = uint8_t(*p++);
    bool orderOk = true;
    for (int16_t e : s.turnOrder) orderOk = orderOk && e >= 0 && e <= MaxEmpires;
    // The range tests on turnIndex come first because it then indexes turnOrder. With turnIndex 2
    // and activeEmp 1, turnOrder[2] must be 1.
    if (!orderOk || s.turnIndex < 1 || s.turnIndex > MaxEmpires || s.activeEmp < 1 || s.activeEmp > MaxEmpires ||
        s.turnOrder[s.turnIndex] != s.activeEmp || s.extraRounds < 0) {
        error = "the turn snapshot's sequence is out of range";
        return std::nullopt;
    }
    return s;
}
