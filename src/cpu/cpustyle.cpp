/** @file cpustyle.cpp How well, and in what manner, each computer empire plays. */
#include "cpu/cpustyle.h"

#include <array>

#include "state/areadef.h"

namespace {

std::array<CpuStyle, MaxEmpires + 1> styles{};

constexpr std::array<const char*, CpuLevelCount> levelNames{"Novice", "Easy", "Standard", "Hard", "Expert"};
constexpr std::array<const char*, CpuPersonalityCount> personalityNames{"Balanced", "Conqueror", "Diplomat",
                                                                        "Merchant", "Builder",   "Zealot"};

bool InRange(int empire) { return empire >= 1 && empire <= MaxEmpires; }

}  // namespace

CpuStyle GetCpuStyle(int empire) { return InRange(empire) ? styles[empire] : CpuStyle{}; }

void SetCpuStyle(int empire, CpuStyle style)
{
    if (InRange(empire)) styles[empire] = style;
}

void ResetCpuStyles() { styles.fill(CpuStyle{}); }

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
