/** @file cpustyle.h How well, and in what manner, each computer empire plays. */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

enum class CpuLevel : uint8_t { Novice, Easy, Standard, Hard, Expert };
enum class CpuPersonality : uint8_t { Balanced, Conqueror, Diplomat, Merchant, Builder, Zealot };

constexpr int CpuLevelCount = 5;
constexpr int CpuPersonalityCount = 6;

struct CpuStyle {
    CpuLevel level = CpuLevel::Standard;
    CpuPersonality personality = CpuPersonality::Balanced;
    bool operator==(const CpuStyle&) const = default;
};

// Per empire, 1..MaxEmpires as the records count them; anything else reads
// as Standard + Balanced and is not stored.
CpuStyle GetCpuStyle(int empire);
void SetCpuStyle(int empire, CpuStyle style);
// Every empire back to Standard + Balanced (a new game, a save without styles).
void ResetCpuStyles();

// Names as the Players dialog and the command lines show them ("Hard", "Zealot").
const char* CpuLevelName(CpuLevel level);
const char* CpuPersonalityName(CpuPersonality personality);
std::optional<CpuLevel> CpuLevelFromName(std::string_view name);
std::optional<CpuPersonality> CpuPersonalityFromName(std::string_view name);

// Every empire at Standard + Balanced.
bool AllCpuStylesStandard();

// A saved game keeps each empire's style in its record's Reserved byte,
// which no rule reads: 0 is Standard + Balanced, any other style
// 0x80 | personality << 3 | level. Any other byte is no style.
uint8_t CpuStyleByte(CpuStyle style);
std::optional<CpuStyle> CpuStyleFromByte(uint8_t byte);
// Before a saved game is written: the styles into the records, once a game
// has set or read them (a record's other byte is left as it is).
void PutCpuStylesInRecords();
// After a saved game is read: the styles from the records; a byte that is
// no style, as in every older save, reads as Standard + Balanced.
void TakeCpuStylesFromRecords();
