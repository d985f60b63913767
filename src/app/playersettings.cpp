/** @file playersettings.cpp The player's settings, in QSettings unless kept in memory. */
#include "app/playersettings.h"

#include <QSettings>
#include <QStringList>
#include <array>

#include "state/areadef.h"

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

std::array<CpuStyle, MaxEmpires + 1> rememberedStyles{};

QString CpuStyleKey(int emp) { return QString("player/cpuStyle%1").arg(emp); }

}  // namespace

CpuStyle RememberedCpuStyle(int emp) {
    if (emp < 1 || emp > MaxEmpires) return CpuStyle{};
    if (inMemory) return rememberedStyles[emp];
    const QStringList parts = PlayerSettingsStore().value(CpuStyleKey(emp)).toString().split('/');
    if (parts.size() != 2) return CpuStyle{};
    const auto level = CpuLevelFromName(parts[0].toStdString());
    const auto personality = CpuPersonalityFromName(parts[1].toStdString());
    if (!level || !personality) return CpuStyle{};
    return CpuStyle{*level, *personality};
}

void RememberCpuStyle(int emp, CpuStyle style) {
    if (emp < 1 || emp > MaxEmpires) return;
    rememberedStyles[emp] = style;
    if (inMemory) return;
    QSettings store = PlayerSettingsStore();
    store.setValue(CpuStyleKey(emp),
                   QString("%1/%2").arg(CpuLevelName(style.level), CpuPersonalityName(style.personality)));
}
