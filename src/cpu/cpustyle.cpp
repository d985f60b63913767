/** @file cpustyle.cpp How well, and in what manner, each computer empire plays. */
#include "cpu/cpustyle.h"

#include <array>

#include "state/areadef.h"
#include "ui/platform/translate.h"

namespace {

// Holds one play style per empire and moves the styles to and from the empire records as a single
// byte each. A loaded game comes in through TakeCpuStylesFromRecords, styles are then read and set
// by empire number, and PutCpuStylesInRecords puts them back before a save. Both directions share
// one byte coding. Slot 0 stays at the default, since setting and loading both skip it.
std::array<CpuStyle, MaxEmpires + 1> styles{};
// Set once a game has chosen or read its styles: only then are they written.
bool stylesInPlay = false;

// Entries follow the enum's order, because names are looked up by the enum's number and a found
// index is cast back to it.
constexpr std::array<const char*, CpuLevelCount> levelNames{Tx::N("Novice"), Tx::N("Easy"), Tx::N("Standard"),
                                                            Tx::N("Hard"), Tx::N("Expert")};
constexpr std::array<const char*, CpuPersonalityCount> personalityNames{
    Tx::N("Balanced"), Tx::N("Conqueror"), Tx::N("Diplomat"), Tx::N("Merchant"), Tx::N("Builder"), Tx::N("Zealot")};

bool InRange(int empire) { return empire >= 1 && empire <= MaxEmpires; }

}  // namespace

CpuStyle GetCpuStyle(int empire) { return InRange(empire) ? styles[empire] : CpuStyle{}; }

void SetCpuStyle(int empire, CpuStyle style)
{
    if (!InRange(empire)) return;
    styles[empire] = style;
    // Setting even the default style counts, so that an old style byte in the record is cleared at
    // the next save.
    stylesInPlay = true;
}

void ResetCpuStyles() {
    styles.fill(CpuStyle{});
    stylesInPlay = false;
}

const char* CpuLevelName(CpuLevel level) { return levelNames[static_cast<int>(level) % CpuLevelCount]; }

const char* CpuPersonalityName(CpuPersonality personality)
{
    return personalityNames[static_cast<int>(personality) % CpuPersonalityCount];
}

std::optional<CpuLevel> CpuLevelFromName(std::string_view name)
{
    for (int i = 0; i < CpuLevelCount; ++i)
        if (name == levelNames[i]) return static_cast<CpuLevel>(i);
    return std::nullopt;
}

std::optional<CpuPersonality> CpuPersonalityFromName(std::string_view name)
{
    for (int i = 0; i < CpuPersonalityCount; ++i)
        if (name == personalityNames[i]) return static_cast<CpuPersonality>(i);
    return std::nullopt;
}

bool AllCpuStylesStandard() {
    for (const CpuStyle& s : styles)
        if (!(s == CpuStyle{})) return false;
    return true;
}

uint8_t CpuStyleByte(CpuStyle style) {
    if (style == CpuStyle{}) return 0;
    // A Hard Zealot gives 0x80 | 5 << 3 | 3 = 0xAB.
    return static_cast<uint8_t>(0x80 | (static_cast<int>(style.personality) % CpuPersonalityCount) << 3 |
                                static_cast<int>(style.level) % CpuLevelCount);
}

std::optional<CpuStyle> CpuStyleFromByte(uint8_t byte) {
    if (byte == 0) return CpuStyle{};
    const int level = byte & 7, personality = (byte >> 3) & 7;
    // The top two bits must read 10, so 0xAB passes and 0x2B does not. Numbers past the enums are
    // turned away before the casts.
    if ((byte & 0xC0) != 0x80 || level >= CpuLevelCount || personality >= CpuPersonalityCount) return std::nullopt;
    const CpuStyle style{static_cast<CpuLevel>(level), static_cast<CpuPersonality>(personality)};
    if (style == CpuStyle{}) return std::nullopt;  // Standard + Balanced is only ever 0
    return style;
}

void PutCpuStylesInRecords() {
    if (!stylesInPlay || !Empires) return;
    for (int e = 1; e <= MaxEmpires; ++e) {
        uint8_t& reserved = Empires[e].Reserved;
        if (!(styles[e] == CpuStyle{}))
            reserved = CpuStyleByte(styles[e]);
        else if (const auto old = CpuStyleFromByte(reserved); old && !(*old == CpuStyle{}))
            reserved = 0;  // a style given up since the game was read
    }
}

void TakeCpuStylesFromRecords() {
    // Cleared first, so that no style of the previous game survives when there are no records to
    // read.
    ResetCpuStyles();
    if (!Empires) return;
    for (int e = 1; e <= MaxEmpires; ++e) styles[e] = CpuStyleFromByte(Empires[e].Reserved).value_or(CpuStyle{});
    stylesInPlay = true;
}
