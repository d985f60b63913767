/** @file attack_scenario.cpp Writes the end-to-end run's scenario: France, played by a person, and an Empire that
 * attacks it at once. */
// From 1100.SCN: two empires only, France (a person) and the Empire (the
// computer), no minor powers, one round. The Empire holds the Rhineland with
// Swabia and Bavaria, three armies and a fort in its court, military stature
// 9 and gold for a conquest, and every one of its areas carries its claim, so
// after taxing its first choice is to conquer the neighbour of its own
// religion and language: Lorraine, here French and German-speaking, with a
// fort and an army (so it can be defended) and Paris next door (no route
// cost). France moves first (the higher statures) and starts with two armies
// too many in Burgundy, so its turn begins with maintenance.
//
// Usage: talveron_x_scenario SOURCE.SCN OUT.SCN. Prints, for each area the
// run clicks, "area NAME BOXX BOXY LEFT": its status box and the left edge of
// its shape on the map.
#include <cstdio>
#include <cstring>
#include <string>

#include "state/areadef.h"
#include "state/savegame.h"

namespace {

constexpr int16_t France = 1;
constexpr int16_t Empire = 2;
constexpr int16_t OldFrance = 2;  // their numbers in 1100
constexpr int16_t OldEmpire = 3;

int16_t AreaNamed(const char* name) {
    for (int16_t a = 1; a <= NumAreas; ++a)
        if (std::strncmp(Areas[a].Name, name, sizeof Areas[a].Name) == 0) return a;
    std::fprintf(stderr, "talveron_x_scenario: no area named %s\n", name);
    return 0;
}

uint16_t Bit(int16_t emp) { return static_cast<uint16_t>(1u << emp); }

// The empires' old bits in ties and claims, renumbered; every other empire's go.
uint16_t Renumbered(uint16_t bits) {
    uint16_t out = 0;
    if (bits & Bit(OldFrance)) out |= Bit(France);
    if (bits & Bit(OldEmpire)) out |= Bit(Empire);
    return out;
}

void Hold(int16_t area, int16_t emp, int16_t forts, int16_t armies) {
    AreaRecord& a = Areas[area];
    a.Owner = emp;
    a.Ties = a.Claims = Bit(emp);
    a.Forts = forts;
    a.Armies = armies;
    a.Unrest = 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: talveron_x_scenario SOURCE.SCN OUT.SCN\n");
        return 2;
    }
    AllocGlobalData();
    NumAreas = MaxAreas;
    ScenEdFlag = 1;  // read and write a scenario, not a saved game
    if (int16_t r = ReadScenFile(argv[1]); r != ScenReadOk) {
        std::fprintf(stderr, "talveron_x_scenario: %s: %s\n", argv[1], ScenReadResultText(r));
        return 1;
    }

    EmpireRecord france = Empires[OldFrance];
    EmpireRecord empire = Empires[OldEmpire];
    for (int e = 1; e <= MaxEmpires; ++e) std::memset(&Empires[e], 0, sizeof(EmpireRecord));
    Empires[France] = france;
    Empires[Empire] = empire;
    NumPlayers = 2;
    const int16_t statures[2][3] = {{3, 5, 5}, {9, 1, 1}};
    for (int16_t e : {France, Empire}) {
        EmpireRecord& r = Empires[e];
        r.IsComputer = e == France ? 0 : 255;
        for (int s = 0; s < 3; ++s) r.Statures[s] = statures[e - 1][s];
        r.Gold = e == France ? 30 : 25;
        r.KingYears = 0;
        for (int o = 0; o <= MaxEmpires; ++o) r.EnemyRating[o] = 0;
        r.EnemyMask = r.FriendMask = r.LeaderMask = 0;
        for (int s = 0; s < 3; ++s) r.HoldingCards[s] = 0;
    }

    for (int16_t a = 1; a <= NumAreas; ++a) {
        AreaRecord& r = Areas[a];
        r.Owner = 0;
        r.Court = 0;
        r.MinorOwner = 0;
        r.Armies = 0;
        r.Unrest = 0;
        r.Ties = Renumbered(r.Ties);
        r.Claims = static_cast<uint16_t>(Renumbered(r.Claims) & r.Ties);
        r.MPType = r.MPAppCount = r.MPMaxApp = r.MPProb = 0;
    }
    const int16_t paris = AreaNamed("Paris"), burgundy = AreaNamed("Burgundy"), flanders = AreaNamed("Flanders"),
                  lorraine = AreaNamed("Lorraine"), rhineland = AreaNamed("Rhineland"), swabia = AreaNamed("Swabia"),
                  bavaria = AreaNamed("Bavaria");
    if (!paris || !burgundy || !flanders || !lorraine || !rhineland || !swabia || !bavaria) return 1;
    Hold(paris, France, 1, 2);
    Hold(burgundy, France, 0, 3);  // two armies more than its population keeps, so an event's loss leaves one
    Hold(flanders, France, 1, 0);
    Hold(lorraine, France, 1, 1);
    Areas[lorraine].Language = Empires[Empire].Language;
    Areas[lorraine].PopVal = 1;
    Hold(rhineland, Empire, 1, 3);
    Areas[rhineland].NormSS = Areas[rhineland].CurSS = 2;
    Hold(swabia, Empire, 1, 0);
    Hold(bavaria, Empire, 0, 0);
    Areas[paris].Court = Areas[rhineland].Court = 1;
    Empires[France].CourtArea = paris;
    Empires[Empire].CourtArea = rhineland;
    for (int e = 1; e <= MaxEmpires; ++e) Empires[e].OrigCourt = 0;

    for (int m = 0; m <= MaxMinors; ++m) std::memset(&MinorPower[m], 0, sizeof(MinorPowerRecord));
    NumMinors = 0;
    for (uint8_t& option : GameOptions) option = 0;
    NumRoundsInGame = 1;
    Year = FirstYear;
    LastYear = static_cast<int16_t>(FirstYear + 5);
    Round = 0;

    SavedFN = argv[2];
    if (int16_t r = SaveGame(); r != SaveOk) {
        std::fprintf(stderr, "talveron_x_scenario: %s: %s\n", argv[2], SaveResultText(r));
        return 1;
    }
    // The game must read it as it reads any scenario.
    if (int16_t r = ReadScenFile(argv[2]); r != ScenReadOk) {
        std::fprintf(stderr, "talveron_x_scenario: %s reads back as: %s %s\n", argv[2], ScenReadResultText(r),
                     ScenRangeFault().c_str());
        return 1;
    }
    for (int16_t a : {paris, burgundy, flanders, lorraine, rhineland})
        std::printf("area %s %d %d %d\n", Areas[a].Name, Areas[a].BoxX, Areas[a].BoxY, Areas[a].MaskRect[0]);
    return 0;
}
