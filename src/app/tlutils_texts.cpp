/** @file tlutils_texts.cpp The status texts and the program's string table. */
#include <algorithm>
#include <cstring>

#include "app/tlutils.h"

namespace {

// The area windows' short status texts, by number.
const char* const StatusTexts[NumTLMsgs] = {
    "Msg BUG!",            // 0
    "Insufficient Gold",   // 1
    "No Operations",       // 2
    "Not Controlled",      // 3
    "No Route",            // 4
    "At Maximum",          // 5
    "Select area",         // 6
    "Social State +1",     // 7
    "Social State -1",     // 8
    "Unrest Removed",      // 9
    "No Effect",           // 10
    "No remaining",        // 11
    "Operations",          // 12
    "In Unrest",           // 13
    "Successful",          // 14
    "Failed",              // 15
    "Choose Target",       // 16
    "Friendly Area",       // 17
    "-3 Social State",     // 18
    "Unsuccessful",        // 19
    "Court Area",          // 20
    "Mongol Area",         // 21
    "Have Tie/Claim",      // 22
    "Not Allowed",         // 23
    "No Tie/Claim",        // 24
    "Not Possible",        // 25
    "Already Claimed",     // 26
    "Must Have Tie",       // 27
    "Invalid Relig",       // 28
    "Social State",        // 29
    "Increased by 1",      // 30
    "Decreased by 1",      // 31
    "No Areas",            // 32
    "Excommunicated",      // 33
    "Same Religion",       // 34
    "Different Religion",  // 35
    "Area Claimed",        // 36
    "Area Controlled",     // 37
    "Area Independent",    // 38
    "Now Claimed",         // 39
};

// One row of the string table. text points at a literal that lasts as long as the program, so a
// pointer handed out by FindString stays valid and must not be freed. Line breaks are part of the
// text, and whoever shows it has to cope with several lines.
struct StringResource {
    int id;
    const char* text;
};

// The program's whole string table, by id. Ids come in groups of 16, one
// group per subject; the gaps hold no string.
const StringResource StringTable[] = {
    {0, "Resuming an earlier game?"},
    {1, "Continue game?"},
    {2, "End of Round"},
    {3, "Extend another round?"},
    {4, "Game Over"},
    {5, "Game will end after\na random number of turns."},
    {16, "You have not taxed\nEnd anyway?"},
    {17, "Remaining Operations\nEnd anyway?"},
    {18, "Not all taxed\nEnd anyway?"},
    {19, "Increased Revenue would have\nno effect since you have\nno remaining taxable areas."},
    {32, "Cannot call a parley\nwhen excommunicated."},
    {33, "Cannot call a parley\nunless Christian religion."},
    {48, "May only be played\nin the Taxation Phase."},
    {49, "May only be played in Parleys."},
    {50, "Use is automatic during conquests."},
    {51, "Use is automatic while defending."},
    {64, "Neutral Fortifications"},
    {65, "Social State Increases"},
    {66, "Maximum Social States"},
    {67, "Population Increases"},
    {68, "Spread of Heresy"},
    {69, "Religious Conversions"},
    {70, "Language Conversions"},
    {80, "Invalid Name"},
    {81, "Recognition of Claim"},
    {82, "Dynastic Inheritance"},
    {83, "Voluntary Stature Check"},
    {84, "Diplomatic Coup"},
    {85, "Subversion Card"},
    {86, "Increased Revenue"},
    {87, "Extra Votes"},
    {88, "Military Advance"},
    {89, "Religious Fervor"},
    {90, "Extra Operations"},
    {91, "Revolution Card"},
    {92, "Improved Defense"},
    {96, "Not all armies maintained.\nEnd anyway?"},
    {97, "Army Maintainance"},
    {112, "Long name is null"},
    {113, "Empire name is null"},
    {114, "Invalid treasury value"},
    {115, "Statures must be 0,1,2,3,5 or 9"},
    {116, "No empires to edit"},
    {117, "Select an empire first"},
    {128, "Choose a\nHolding Card to trade"},
    {129, "You have no Holding\nCards to trade."},
    {130, "There are no Holding\nCards to trade for."},
    {131, "Please select a Holding\nCard to receive"},
    {144, "Year of Plenty"},
    {145, "Year of Famine"},
    {146, "Tech Advance"},
    {147, "Improved Farming"},
    {148, "Tech Failure"},
    {149, "Spreads each turn"},
    {150, "unless conquered"},
};

// Searches from the top and stops at the first match, so rows may stand in any order, but a second
// row with the same id would never be found.
const char* FindString(int id) {
    for (const StringResource& s : StringTable)
        if (s.id == id) return s.text;
    // Null is the only sign of a missing string, for instance for ids 6 to 15. Id 0 is a real
    // entry and cannot serve as one.
    return nullptr;
}

}  // namespace

// Both ends are checked before the table is indexed, so -1 and 40 give entry 0 while 39 still
// gives "Now Claimed". The result is never null, and it points at constant text that callers must
// not change.
const char* TLMsg(int no) { return no >= 0 && no < NumTLMsgs ? StatusTexts[no] : StatusTexts[0]; }

void GetStrRes(int id, char* buf, int size) {
    // The size test must precede the subtraction below: a size of 0 would otherwise wrap round to
    // a huge unsigned room.
    if (!buf || size < 1) return;
    const char* text = FindString(id);
    // The fallback is put in before the length is taken, so it passes through the same cut as a
    // real string.
    if (!text) text = "Invalid String";
    // One byte is set aside for the NUL. A size of 1 leaves no room for text and yields an empty
    // string.
    const std::size_t room = static_cast<std::size_t>(size) - 1;
    // "Game Over" has 9 characters: a size of 10 holds it whole, while a size of 6 leaves room for
    // 5 and gives "Game" with its trailing space. The caller is not told about the cut.
    const std::size_t n = std::min(std::strlen(text), room);
    std::memcpy(buf, text, n);
    // The copy leaves out the literal's own NUL, so it is written here. n is at most size - 1,
    // which keeps this write inside the buffer.
    buf[n] = '\0';
}
