/** @file areadef.h The game-state records of areas, empires and minor powers, the global state and the religion and language tables. */
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Indexes of areas (1..85), empires (1..8) and minor powers (1..6) start at 1;
// slot 0 of every array exists, in memory and in files, and holds nothing.
constexpr int MaxAreas = 85;
constexpr int MaxEmpires = 8;
constexpr int MaxMinors = 6;
constexpr int MaxLinks = 10;
constexpr int NumLanguages = 26;
constexpr int NumLangGroups = 10;
constexpr int NumReligions = 6;
constexpr int VPHistorySlots = 100;  // rounds 0..99; round 100 has no slot
// No round gives an empire more points: 85 areas at most 3 + 6 each, at most
// 25 more each from conversions, and a few cards of 5.
constexpr int MaxRoundVPs = 4000;

enum Religions : int16_t { Catholic = 0, Protestant, Orthodox, Islamic, Pagan, Heretical };
enum Statures : int16_t { Military = 0, Administration, Diplomatic };

// The records are the file image: packed, little-endian, no bool or enum members.
#pragma pack(push, 1)

struct AreaRecord {
    int16_t MaskRect[4];      ///< left, top, right, bottom of the shape, right and bottom inclusive; filled from the mask file
    int16_t InvalRect[4];     ///< MaskRect with right + 1 and bottom + 1; filled from the mask file
    int16_t MaskWidth;        ///< width of the mask bitmap in pixels
    int16_t MaskHeight;       ///< height of the mask bitmap in pixels
    int16_t MaskBytes;        ///< bytes of mask bits
    uint16_t MaskBitmap;      ///< opaque in files; the run-time masks live in a side table
    char Name[16];            ///< area name; may lack its NUL in a file
    uint32_t FillColor;       ///< run-time: colour painted on the map, 0 = not painted
    int16_t BoxX;             ///< map x of the 10 x 14 status box
    int16_t BoxY;             ///< map y of the status box
    uint8_t BoxOutside;       ///< 1 = the box lies on the black background outside the shape
    int16_t BoxInfo;          ///< run-time: map display that drew the box, 0 = nothing
    int16_t Links[MaxLinks];  ///< land neighbours, ending at the first 0
    int16_t SeaZone[2];       ///< sea zones 1..13 touched, 0 = none
    int16_t PopVal;           ///< population value, -3..3
    uint8_t SeaFaring;        ///< 1 = seafaring; only where SeaZone[0] != 0
    int16_t Religion;         ///< a Religions value 0..5
    int16_t Language;         ///< language code (11, 12, ... 90)
    int16_t NormSS;           ///< normal social state, -3..3
    int16_t Owner;            ///< owning empire 1..8, 0 = none
    uint8_t Court;            ///< 1 = seat of the owner's court
    int16_t CurSS;            ///< current social state, -3..3, never above NormSS + 2
    uint8_t Unrest;           ///< 1 = in unrest
    int16_t MinorOwner;       ///< minor power 1..6 holding the area, 0 = none
    int16_t CourtCost;        ///< route cost from the owner's court: 0 land, 1 or 2 sea, 10 not connected
    uint16_t Ties;            ///< empires holding a tie (bit e)
    uint16_t Claims;          ///< empires holding a claim; a claim bit comes with its tie bit
    int16_t Forts;            ///< 0..3
    int16_t Armies;           ///< 0..3
    uint8_t ParleyTried;      ///< 1 = a parley was called here this player turn
    int16_t ConvTurns;        ///< round ends at which the owner held a tie here
    int16_t PopCount;         ///< population drift counter
    int16_t NormSSCount;      ///< normal-social-state drift counter
    int16_t MPType;           ///< minor power that may appear: 0 none, 1 Normal, 2 Raider, 3 Power Magnate, 4 Mongols
    int16_t MPAppCount;       ///< appearances so far
    int16_t MPMaxApp;         ///< maximum appearances
    int16_t MPProb;           ///< chance per round in half per cent
};

struct EmpireRecord {
    uint8_t Reserved;             ///< zeroed when the editor vacates a slot
    char ShortName[12];           ///< may lack its NUL in a file
    char LongName[32];            ///< may lack its NUL in a file
    uint32_t TextColor;           ///< 0x00BBGGRR; the high byte is kept as stored
    uint32_t MainColor;           ///< map colour
    uint32_t AltColor;            ///< second colour
    int16_t KingYears;            ///< years the present king has reigned
    int16_t Longevity;            ///< years the present king will live
    uint8_t IsComputer;           ///< 0 = a person; any other value = the computer
    int16_t Statures[3];          ///< by Statures; each 0, 1, 2, 3, 5 or 9
    int16_t Gold;                 ///< treasury; may exceed 99
    int16_t CourtArea;            ///< court area, 0 = in exile
    int16_t OrigCourt;            ///< court held when it was first lost, 0 = never lost
    int16_t Religion;             ///< a Religions value
    int16_t Language;             ///< language code
    uint8_t Excommunicated;       ///< 1 = excommunicated
    int16_t Operations;           ///< operations left this turn
    int16_t HoldingCards[3];      ///< card kinds 1..12, 0 = empty slot
    int16_t VP;                   ///< current victory points
    int16_t TotalVP;              ///< sum of the finished rounds' VPs
    int16_t ConvVP;               ///< VPs from conversions this round
    uint8_t Heirless;             ///< 1 = the king died without an heir this turn
    uint8_t Taxed;                ///< 1 = taxation finished this round
    uint8_t CardsTraded;          ///< 1 = cards traded this turn
    uint8_t GoldTransferred;      ///< 1 = gold transferred this turn
    uint8_t ExtraOpsBought;       ///< 1 = extra operations bought this turn
    uint16_t EnemyMask;           ///< bit e set when EnemyRating[e] < -4
    uint16_t FriendMask;          ///< bit e set when EnemyRating[e] > 5
    uint16_t LeaderMask;          ///< bit e set when empire e's VP >= this empire's VP
    int16_t EnemyRating[9];       ///< rating of empire e, 1..8; negative = hostile
    int16_t VPHistory[VPHistorySlots];  ///< index 0 the starting value, r the VPs of round r
};

struct MinorPowerRecord {
    int16_t Type;         ///< 0 free slot, 1 Normal, 2 Raider, 3 Power Magnate, 4 Mongols
    int16_t HomeArea;     ///< the area that is its seat
    int16_t Age;          ///< rounds of existence
    int16_t Statures[3];  ///< military, administration, diplomatic
};

#pragma pack(pop)

static_assert(sizeof(AreaRecord) == 117);
static_assert(sizeof(EmpireRecord) == 322);
static_assert(sizeof(MinorPowerRecord) == 12);
static_assert(offsetof(AreaRecord, Name) == 24);
static_assert(offsetof(AreaRecord, FillColor) == 40);
static_assert(offsetof(AreaRecord, BoxOutside) == 48);
static_assert(offsetof(AreaRecord, BoxInfo) == 49);
static_assert(offsetof(AreaRecord, Links) == 51);
static_assert(offsetof(AreaRecord, SeaZone) == 71);
static_assert(offsetof(AreaRecord, SeaFaring) == 77);
static_assert(offsetof(AreaRecord, Owner) == 84);
static_assert(offsetof(AreaRecord, Court) == 86);
static_assert(offsetof(AreaRecord, CurSS) == 87);
static_assert(offsetof(AreaRecord, MinorOwner) == 90);
static_assert(offsetof(AreaRecord, Ties) == 94);
static_assert(offsetof(AreaRecord, ParleyTried) == 102);
static_assert(offsetof(AreaRecord, ConvTurns) == 103);
static_assert(offsetof(AreaRecord, MPProb) == 115);
static_assert(offsetof(EmpireRecord, ShortName) == 1);
static_assert(offsetof(EmpireRecord, LongName) == 13);
static_assert(offsetof(EmpireRecord, TextColor) == 45);
static_assert(offsetof(EmpireRecord, KingYears) == 57);
static_assert(offsetof(EmpireRecord, IsComputer) == 61);
static_assert(offsetof(EmpireRecord, Statures) == 62);
static_assert(offsetof(EmpireRecord, Gold) == 68);
static_assert(offsetof(EmpireRecord, Excommunicated) == 78);
static_assert(offsetof(EmpireRecord, Operations) == 79);
static_assert(offsetof(EmpireRecord, HoldingCards) == 81);
static_assert(offsetof(EmpireRecord, VP) == 87);
static_assert(offsetof(EmpireRecord, Heirless) == 93);
static_assert(offsetof(EmpireRecord, EnemyMask) == 98);
static_assert(offsetof(EmpireRecord, EnemyRating) == 104);
static_assert(offsetof(EmpireRecord, VPHistory) == 122);
static_assert(offsetof(MinorPowerRecord, Statures) == 6);

// GameOptions bytes, in the order of the "Game Options" dialog.
enum GameOption { OptMinorPowers = 0, OptCardTrading, OptReducedLang, OptReducedOps, OptFreeRunning, NumGameOptions };

// The game state. The arrays are allocated by AllocGlobalData and hold slot 0.
extern AreaRecord* Areas;
extern EmpireRecord* Empires;
extern MinorPowerRecord* MinorPower;
extern int16_t NumAreas;
extern int16_t NumPlayers;
extern int16_t NumMinors;
extern int16_t ActiveEmp;
extern int16_t TurnOrder[MaxEmpires + 1];
extern int16_t Year;
extern int16_t FirstYear;
extern int16_t LastYear;
extern int16_t Round;
extern int16_t NumRoundsInGame;
extern uint8_t ResumedGame;
extern uint8_t ScenEdFlag;
extern uint8_t EditChangeFlag;
extern int16_t GameEnding;
extern int16_t GameEnded;
extern int16_t CmdsAreValid;
extern uint8_t GameOptions[NumGameOptions];
extern uint8_t TradeFlag[MaxAreas + 1];
extern int16_t RoundVP[MaxEmpires + 1];

// Allocates the three arrays, zero-filled so nothing is read uninitialised
// before a file fills them.
void AllocGlobalData();
// Frees the arrays (with the masks this run created) and sets NumAreas to 0.
void FreeAreas();

// Hook through which the owner of the run-time area masks frees them in FreeAreas.
using MaskReleaseHook = void (*)();
void SetMaskReleaseHook(MaskReleaseHook hook);

// Religion lookups; r outside 0..5 gives an empty name.
void GetRelName(int r, char* buf);  // buf holds 16 bytes
const char* RelName(int r);
int16_t ReligDiff(int a, int b);
int16_t ConqReligDiff(int a, int b);

// Language lookups: a code is 11..90, an index 0..25.
int GetLangIndex(int code);
int LangIndexToLangCode(int index);
void GetLangName(int code, char* buf);  // buf holds 16 bytes
const char* LangName(int code);
void GetLangIndexName(int index, char* buf);
void GetLangGroupName(int code, char* buf);
int16_t LangDiff(int a, int b);
// The same with the Reduced Language Differences option given, not read.
int16_t LangDiff(int a, int b, bool reduced);

extern const int16_t LangConvTable[NumLanguages];

// A record's text field as a string, stopping at its NUL or at the field's end,
// so fields from files without a terminator are never read past.
template <std::size_t N>
inline std::string FieldText(const char (&field)[N]) {
    std::size_t n = 0;
    while (n < N && field[n] != '\0') ++n;
    return std::string(field, n);
}

// Stores text in a record's field, truncated so the NUL always fits.
template <std::size_t N>
inline void SetFieldText(char (&field)[N], const std::string& text) {
    std::size_t n = text.size() < N - 1 ? text.size() : N - 1;
    for (std::size_t i = 0; i < N; ++i) field[i] = i < n ? text[i] : '\0';
}
