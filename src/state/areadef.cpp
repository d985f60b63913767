/** @file areadef.cpp The game-state globals, their allocation and the religion and language tables. */
#include "state/areadef.h"

#include <cstdlib>
#include <cstring>

#include "ui/platform/translate.h"

// Defines the global game state, allocates and frees its three record arrays, and answers religion
// and language questions from constant tables. AllocGlobalData must run before the arrays are
// used, and FreeAreas returns them to null. Language lookups turn a code into a table index
// through FindLangIndex, while groups come straight from the code's tens digit. Lookups by name or
// index answer out-of-range input with a fallback instead of reading past a table.
AreaRecord* Areas = nullptr;
EmpireRecord* Empires = nullptr;
MinorPowerRecord* MinorPower = nullptr;
int16_t NumAreas = 0;
int16_t NumPlayers = 0;
int16_t NumMinors = 0;
int16_t ActiveEmp = 0;
int16_t TurnOrder[MaxEmpires + 1] = {};
int16_t Year = 0;
int16_t FirstYear = 0;
int16_t LastYear = 0;
int16_t Round = 0;
int16_t NumRoundsInGame = 0;
uint8_t ResumedGame = 0;
uint8_t ScenEdFlag = 0;
uint8_t EditChangeFlag = 0;
int16_t GameEnding = 0;
int16_t GameEnded = 0;
int16_t CmdsAreValid = 0;
uint8_t GameOptions[NumGameOptions] = {};
// Indexed by area and kept outside AreaRecord, so FreeAreas does not clear it.
uint8_t TradeFlag[MaxAreas + 1] = {};
int16_t RoundVP[MaxEmpires + 1] = {};

namespace {

// Null means there is no owner of masks to call.
MaskReleaseHook maskReleaseHook = nullptr;

const char ReligionNames[NumReligions][16] = {"Catholic", "Protestant", "Orthodox", "Islamic", "Pagan", "Heretical"};

// Same order as LangConvTable: entry 5, Vlach, belongs to code 16. Inserting a name in one table
// alone shifts every later language.
const char LanguageNames[NumLanguages][16] = {
    "North Italic", "South Italic", "Langue d'Oc", "Langue d'Oil", "Iberian", "Vlach",
    "Anglo-Saxon", "Low Frankish", "Old Saxon", "Old German", "Old Norse",
    "West Slavonic", "East Slavonic", "South Slavonic", "Greek", "Armenian",
    "Baltic", "Celtic", "Latin", "Gaulish", "Finnish", "Magyar",
    "Hamitic", "Semitic", "Caucasian", "Turkish"};

// Indexed by code / 10; entry 0 also serves as the fallback.
const char LangGroupNames[NumLangGroups][16] = {"Unknown", "Romance", "Germanic", "Slavonic", "Hellenic",
                                               "Baltic", "Celtic", "Finno-Ugric", "Afro-Asiatic", "Turkish"};

// Index of the language with this code, or -1.
int FindLangIndex(int code) {
    for (int i = 0; i < NumLanguages; ++i)
        if (LangConvTable[i] == code) return i;
    return -1;
}

// Writes all 16 bytes of buf, as strncpy pads with NULs; the last byte is set because strncpy adds
// no NUL to a name that fills the buffer.
void CopyName(const char* name, char* buf) { std::strncpy(buf, name, 16); buf[15] = '\0'; }

}  // namespace

const int16_t LangConvTable[NumLanguages] = {11, 12, 13, 14, 15, 16, 21, 22, 23, 24, 25, 31, 32,
                                             33, 41, 42, 50, 61, 62, 63, 71, 72, 81, 82, 83, 90};

// Frees first, so a second call leaks nothing but discards the current game's records. NumAreas is
// left at 0 for the caller to set, and a failed allocation aborts, so callers need no null check.
void AllocGlobalData() {
    FreeAreas();
    Areas = static_cast<AreaRecord*>(std::calloc(MaxAreas + 1, sizeof(AreaRecord)));
    Empires = static_cast<EmpireRecord*>(std::calloc(MaxEmpires + 1, sizeof(EmpireRecord)));
    MinorPower = static_cast<MinorPowerRecord*>(std::calloc(MaxMinors + 1, sizeof(MinorPowerRecord)));
    if (!Areas || !Empires || !MinorPower) std::abort();
}

void FreeAreas() {
    // Only masks this run created are freed; the record's handle field may hold file bytes.
    if (maskReleaseHook) maskReleaseHook();
    // With the count at 0 and the pointers nulled below, loops up to NumAreas visit nothing and a
    // repeated call frees nothing twice.
    NumAreas = 0;
    std::free(Areas);
    std::free(Empires);
    std::free(MinorPower);
    Areas = nullptr;
    Empires = nullptr;
    MinorPower = nullptr;
}

// Holds one hook at a time; a new one replaces the last, and null removes it.
void SetMaskReleaseHook(MaskReleaseHook hook) { maskReleaseHook = hook; }

void GetRelName(int r, char* buf) { CopyName(RelName(r), buf); }

// The names above, for the translators; the windows translate them as they show them.
[[maybe_unused]] constexpr const char* NameTexts[] = {
    Tx::N("Catholic"), Tx::N("Protestant"), Tx::N("Orthodox"), Tx::N("Islamic"), Tx::N("Pagan"), Tx::N("Heretical"),
    Tx::N("Unknown"), Tx::N("Romance"), Tx::N("Germanic"), Tx::N("Slavonic"), Tx::N("Hellenic"), Tx::N("Baltic"),
    Tx::N("Celtic"), Tx::N("Finno-Ugric"), Tx::N("Afro-Asiatic"), Tx::N("Turkish"), Tx::N("North Italic"), Tx::N("South Italic"), Tx::N("Langue d'Oc"), Tx::N("Langue d'Oil"), Tx::N("Iberian"), Tx::N("Vlach"), Tx::N("Anglo-Saxon"), Tx::N("Low Frankish"), Tx::N("Old Saxon"), Tx::N("Old German"), Tx::N("Old Norse"), Tx::N("West Slavonic"), Tx::N("East Slavonic"), Tx::N("South Slavonic"), Tx::N("Greek"), Tx::N("Armenian"), Tx::N("Latin"), Tx::N("Gaulish"), Tx::N("Finnish"), Tx::N("Magyar"), Tx::N("Hamitic"), Tx::N("Semitic"), Tx::N("Caucasian")};

const char* RelName(int r) { return r >= 0 && r < NumReligions ? ReligionNames[r] : ""; }

// 0 is the same faith, 1 two different Christian faiths up to Orthodox, 2 foreign. The comparisons
// rely on the order of the Religions enum.
int16_t ReligDiff(int a, int b) {
    if (a >= Pagan) return 2;  // before equality: Pagan with Pagan is still foreign
    if (a == b) return 0;
    if (a <= Orthodox && b <= Orthodox) return 1;
    return 2;
}

// Depends on the argument order: Islamic against Catholic gives 1, Catholic against Islamic 2.
int16_t ConqReligDiff(int a, int b) {
    int16_t d = ReligDiff(a, b);
    return d == 2 && a == Islamic ? 1 : d;
}

// An unknown code gives 0, which is also the index of North Italic, so the result cannot reveal a
// bad code.
int GetLangIndex(int code) {
    int index = FindLangIndex(code);
    return index < 0 ? 0 : index;
}

int LangIndexToLangCode(int index) { return index >= 0 && index < NumLanguages ? LangConvTable[index] : 0; }

void GetLangName(int code, char* buf) {
    int index = FindLangIndex(code);
    CopyName(index < 0 ? "Unknown!" : LanguageNames[index], buf);
}

// Returns the table's own text, so nothing needs freeing.
const char* LangName(int code) {
    int index = FindLangIndex(code);
    return index < 0 ? "Unknown" : LanguageNames[index];
}

void GetLangIndexName(int index, char* buf) {
    CopyName(index >= 0 && index < NumLanguages ? LanguageNames[index] : "Unknown!", buf);
}

// Code 25 gives group 2, Germanic. The code itself is not looked up, so 29 gives Germanic too.
void GetLangGroupName(int code, char* buf) {
    int group = code / 10;
    CopyName(group >= 0 && group < NumLangGroups ? LangGroupNames[group] : LangGroupNames[0], buf);
}

int16_t LangDiff(int a, int b) { return LangDiff(a, b, GameOptions[OptReducedLang] != 0); }

// Codes sharing a tens digit are related, as are 13 and 21 by exception. 11 and 12 differ by 1, 11
// and 31 by 2; reduced makes these 0 and 1. Equal codes return before the reduction, so the result
// never goes below 0.
int16_t LangDiff(int a, int b, bool reduced) {
    if (a == b) return 0;
    bool related = a / 10 == b / 10 || (a == 13 && b == 21) || (a == 21 && b == 13);
    int16_t d = related ? 1 : 2;
    if (reduced) --d;
    return d;
}
