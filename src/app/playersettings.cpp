/** @file playersettings.cpp The player's settings, in QSettings unless kept in memory. */
#include "app/playersettings.h"

#include <QSettings>

namespace {

bool inMemory = false;
bool summary = true;
bool handover = true;

constexpr const char* SummaryKey = "player/sinceLastTurn";
constexpr const char* HandoverKey = "player/handoverNotice";

bool Read(const char* key, bool memoryValue) {
    if (inMemory) return memoryValue;
    return PlayerSettingsStore().value(key, true).toBool();
}

void Write(const char* key, bool& memoryValue, bool on) {
    memoryValue = on;
    if (inMemory) return;
    QSettings store = PlayerSettingsStore();
    store.setValue(key, on);
}

}  // namespace

QSettings PlayerSettingsStore() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, "talveron", "player");
}

bool SummaryWanted() { return Read(SummaryKey, summary); }
void SetSummaryWanted(bool on) { Write(SummaryKey, summary, on); }
bool HandoverWanted() { return Read(HandoverKey, handover); }
void SetHandoverWanted(bool on) { Write(HandoverKey, handover, on); }

void KeepPlayerSettingsInMemory(bool summaryOn, bool handoverOn) {
    inMemory = true;
    summary = summaryOn;
    handover = handoverOn;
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
