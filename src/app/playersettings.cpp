/** @file playersettings.cpp The player's settings, in QSettings unless kept in memory. */
#include "app/playersettings.h"

#include <QSettings>
#include <QStringList>
#include <array>

#include "state/areadef.h"

namespace {

// Keeps the player's choices in two places, variables in memory and keys in a QSettings store. The
// getters return the variable while inMemory is set; otherwise they open the store afresh and fall
// back to a default when the key is absent. The setters update the variable in either mode but
// write the store only while inMemory is clear. KeepPlayerSettingsInMemory and
// KeepPlayerSettingsInStore flip that one flag for all the settings at once.
bool inMemory = false;
bool summary = true;
bool handover = true;

constexpr const char* SummaryKey = "player/sinceLastTurn";
constexpr const char* HandoverKey = "player/handoverNotice";

// An absent key reads as true, so this fits only settings that are on by default; ReadOr takes the
// default as an argument.
bool Read(const char* key, bool memoryValue) {
    if (inMemory) return memoryValue;
    return PlayerSettingsStore().value(key, true).toBool();
}

// The reference lets the caller's variable change in store mode too. The local QSettings writes
// its pending change out when it is destroyed on return.
void Write(const char* key, bool& memoryValue, bool on) {
    memoryValue = on;
    if (inMemory) return;
    QSettings store = PlayerSettingsStore();
    store.setValue(key, on);
}

}  // namespace

// QSettings can be neither copied nor moved, so the object has to be built in the return statement
// itself; returning a named local would not compile.
QSettings PlayerSettingsStore() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, "talveron", "player");
}

bool SummaryWanted() { return Read(SummaryKey, summary); }
void SetSummaryWanted(bool on) { Write(SummaryKey, summary, on); }
bool HandoverWanted() { return Read(HandoverKey, handover); }
void SetHandoverWanted(bool on) { Write(HandoverKey, handover, on); }

// Only these two values are set here; the other in-memory ones stay as they were initialised or
// last set.
void KeepPlayerSettingsInMemory(bool summaryOn, bool handoverOn) {
    inMemory = true;
    summary = summaryOn;
    handover = handoverOn;
}

// ---- chances and hints ----

namespace {

bool chancesInMemory = false;
bool hintsInMemory = false;  // the tests meet no hint unless they ask for one

constexpr const char* ChancesKey = "player/showChances";
constexpr const char* HintsKey = "player/showHints";

bool ReadOr(const char* key, bool memoryValue, bool byDefault) {
    if (inMemory) return memoryValue;
    return PlayerSettingsStore().value(key, byDefault).toBool();
}

}  // namespace

bool ChancesWanted() { return ReadOr(ChancesKey, chancesInMemory, false); }
void SetChancesWanted(bool on) { Write(ChancesKey, chancesInMemory, on); }
bool HintsWanted() { return ReadOr(HintsKey, hintsInMemory, true); }
void SetHintsWanted(bool on) { Write(HintsKey, hintsInMemory, on); }

namespace {

int hintsSeenInMemory = 0;
constexpr const char* HintsSeenKey = "player/hintsSeen";

}  // namespace

int HintsSeen() { return inMemory ? hintsSeenInMemory : PlayerSettingsStore().value(HintsSeenKey, 0).toInt(); }

// Replaces the whole mask, so a caller adding a hint must pass the old bits as well: with 5
// stored, adding the bit of value 2 means passing 7.
void SetHintsSeen(int seen) {
    hintsSeenInMemory = seen;
    if (inMemory) return;
    QSettings store = PlayerSettingsStore();
    store.setValue(HintsSeenKey, seen);
}
// The variables keep their values, but the getters ignore them until memory mode is switched on
// again.
void KeepPlayerSettingsInStore() { inMemory = false; }
namespace {

int visionInMemory = 0;
bool ownerMarksInMemory = false;

constexpr const char* ColoursKey = "player/colours";
constexpr const char* OwnerMarksKey = "player/ownerMarks";

}  // namespace

int ColourVisionSetting() {
    if (inMemory) return visionInMemory;
    return PlayerSettingsStore().value(ColoursKey, 0).toInt();
}

void SetColourVisionSetting(int vision) {
    visionInMemory = vision;
    if (!inMemory) PlayerSettingsStore().setValue(ColoursKey, vision);
}

bool OwnerMarksWanted() {
    if (inMemory) return ownerMarksInMemory;
    return PlayerSettingsStore().value(OwnerMarksKey, false).toBool();
}

void SetOwnerMarksWanted(bool on) {
    ownerMarksInMemory = on;
    if (!inMemory) PlayerSettingsStore().setValue(OwnerMarksKey, on);
}

namespace {

bool mapKeysInMemory = true;
constexpr const char* MapKeysKey = "player/mapKeys";

}  // namespace

bool MapKeysWanted() {
    if (inMemory) return mapKeysInMemory;
    return PlayerSettingsStore().value(MapKeysKey, true).toBool();
}

void SetMapKeysWanted(bool on) {
    mapKeysInMemory = on;
    if (!inMemory) PlayerSettingsStore().setValue(MapKeysKey, on);
}

namespace {

// Indexed by empire directly, hence the extra element; slot 0 stays unused.
std::array<CpuStyle, MaxEmpires + 1> rememberedStyles{};

QString CpuStyleKey(int emp) { return QString("player/cpuStyle%1").arg(emp); }

}  // namespace

CpuStyle RememberedCpuStyle(int emp) {
    if (emp < 1 || emp > MaxEmpires) return CpuStyle{};
    if (inMemory) return rememberedStyles[emp];
    const QStringList parts = PlayerSettingsStore().value(CpuStyleKey(emp)).toString().split('/');
    // An absent key gives an empty text, which splits into one part and so ends here with the
    // default style.
    if (parts.size() != 2) return CpuStyle{};
    const auto level = CpuLevelFromName(parts[0].toStdString());
    const auto personality = CpuPersonalityFromName(parts[1].toStdString());
    // Both names must be known: one bad half drops the other too, so a level is never paired with
    // a default personality.
    if (!level || !personality) return CpuStyle{};
    return CpuStyle{*level, *personality};
}

// The names written must be ones that CpuLevelFromName and CpuPersonalityFromName accept, or the
// choice reads back as the default.
void RememberCpuStyle(int emp, CpuStyle style) {
    if (emp < 1 || emp > MaxEmpires) return;
    rememberedStyles[emp] = style;
    if (inMemory) return;
    QSettings store = PlayerSettingsStore();
    store.setValue(CpuStyleKey(emp),
                   QString("%1/%2").arg(CpuLevelName(style.level), CpuPersonalityName(style.personality)));
}

namespace {

constexpr const char* LanguageKey = "player/language";
QString language;  // kept in memory only

}  // namespace

QString LanguageWanted() {
    if (inMemory) return language;
    return PlayerSettingsStore().value(LanguageKey, QString()).toString();
}

void SetLanguageWanted(const QString& code) {
    language = code;
    if (inMemory) return;
    QSettings store = PlayerSettingsStore();
    store.setValue(LanguageKey, code);
}
