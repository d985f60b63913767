/** @file tlutils_texts.cpp The status texts and the program's string table. */
#include <algorithm>
#include <cstring>

#include "app/tlutils.h"
#include "ui/platform/translate.h"

namespace {

// The area windows' short status texts, by number.
const char* const StatusTexts[NumTLMsgs] = {
    Tx::N("Msg BUG!"),            // 0
    Tx::N("Insufficient Gold"),   // 1
    Tx::N("No Operations"),       // 2
    Tx::N("Not Controlled"),      // 3
    Tx::N("No Route"),            // 4
    Tx::N("At Maximum"),          // 5
    Tx::N("Select area"),         // 6
    Tx::N("Social State +1"),     // 7
    Tx::N("Social State -1"),     // 8
    Tx::N("Unrest Removed"),      // 9
    Tx::N("No Effect"),           // 10
    Tx::N("No remaining"),        // 11
    Tx::N("Operations"),          // 12
    Tx::N("In Unrest"),           // 13
    Tx::N("Successful"),          // 14
    Tx::N("Failed"),              // 15
    Tx::N("Choose Target"),       // 16
    Tx::N("Friendly Area"),       // 17
    Tx::N("-3 Social State"),     // 18
    Tx::N("Unsuccessful"),        // 19
    Tx::N("Court Area"),          // 20
    Tx::N("Mongol Area"),         // 21
    Tx::N("Have Tie/Claim"),      // 22
    Tx::N("Not Allowed"),         // 23
    Tx::N("No Tie/Claim"),        // 24
    Tx::N("Not Possible"),        // 25
    Tx::N("Already Claimed"),     // 26
    Tx::N("Must Have Tie"),       // 27
    Tx::N("Invalid Relig"),       // 28
    Tx::N("Social State"),        // 29
    Tx::N("Increased by 1"),      // 30
    Tx::N("Decreased by 1"),      // 31
    Tx::N("No Areas"),            // 32
    Tx::N("Excommunicated"),      // 33
    Tx::N("Same Religion"),       // 34
    Tx::N("Different Religion"),  // 35
    Tx::N("Area Claimed"),        // 36
    Tx::N("Area Controlled"),     // 37
    Tx::N("Area Independent"),    // 38
    Tx::N("Now Claimed"),         // 39
};

// Rows are matched by the value of id, not by position, so gaps between groups cost nothing and
// the order of the rows does not matter to the lookup.
struct StringResource {
    // Must be unique: the search stops at the first match, so a second row with the same id would
    // never be reached.
    int id;
    // Borrowed, never freed here. A line break inside the text is copied like any other character
    // and takes one byte of the caller's buffer.
    const char* text;
};

// The program's whole string table, by id. Ids come in groups of 16, one
// group per subject; the gaps hold no string.
const StringResource StringTable[] = {
    {0, Tx::N("Resuming an earlier game?")},
    {1, Tx::N("Continue game?")},
    {2, Tx::N("End of Round")},
    {3, Tx::N("Extend another round?")},
    {4, Tx::N("Game Over")},
    {5, Tx::N("Game will end after\na random number of turns.")},
    {16, Tx::N("You have not taxed\nEnd anyway?")},
    {17, Tx::N("Remaining Operations\nEnd anyway?")},
    {18, Tx::N("Not all taxed\nEnd anyway?")},
    {19, Tx::N("Increased Revenue would have\nno effect since you have\nno remaining taxable areas.")},
    {32, Tx::N("Cannot call a parley\nwhen excommunicated.")},
    {33, Tx::N("Cannot call a parley\nunless Christian religion.")},
    {48, Tx::N("May only be played\nin the Taxation Phase.")},
    {49, Tx::N("May only be played in Parleys.")},
    {50, Tx::N("Use is automatic during conquests.")},
    {51, Tx::N("Use is automatic while defending.")},
    {64, Tx::N("Neutral Fortifications")},
    {65, Tx::N("Social State Increases")},
    {66, Tx::N("Maximum Social States")},
    {67, Tx::N("Population Increases")},
    {68, Tx::N("Spread of Heresy")},
    {69, Tx::N("Religious Conversions")},
    {70, Tx::N("Language Conversions")},
    {80, Tx::N("Invalid Name")},
    {81, Tx::N("Recognition of Claim")},
    {82, Tx::N("Dynastic Inheritance")},
    {83, Tx::N("Voluntary Stature Check")},
    {84, Tx::N("Diplomatic Coup")},
    {85, Tx::N("Subversion Card")},
    {86, Tx::N("Increased Revenue")},
    {87, Tx::N("Extra Votes")},
    {88, Tx::N("Military Advance")},
    {89, Tx::N("Religious Fervor")},
    {90, Tx::N("Extra Operations")},
    {91, Tx::N("Revolution Card")},
    {92, Tx::N("Improved Defense")},
    {96, Tx::N("Not all armies maintained.\nEnd anyway?")},
    {97, Tx::N("Army Maintainance")},
    {112, Tx::N("Long name is null")},
    {113, Tx::N("Empire name is null")},
    {114, Tx::N("Invalid treasury value")},
    {115, Tx::N("Statures must be 0,1,2,3,5 or 9")},
    {116, Tx::N("No empires to edit")},
    {117, Tx::N("Select an empire first")},
    {128, Tx::N("Choose a\nHolding Card to trade")},
    {129, Tx::N("You have no Holding\nCards to trade.")},
    {130, Tx::N("There are no Holding\nCards to trade for.")},
    {131, Tx::N("Please select a Holding\nCard to receive")},
    {144, Tx::N("Year of Plenty")},
    {145, Tx::N("Year of Famine")},
    {146, Tx::N("Tech Advance")},
    {147, Tx::N("Improved Farming")},
    {148, Tx::N("Tech Failure")},
    {149, Tx::N("Spreads each turn")},
    {150, Tx::N("unless conquered")},
};

// Walks the table from the top and hands out the table's own pointer, not a copy. Ids 6 to 15, for
// example, lie in a gap and give null, as does a negative id.
const char* FindString(int id) {
    for (const StringResource& s : StringTable)
        if (s.id == id) return s.text;
    // Null keeps "no such string" distinct from a real text and leaves the choice of the fallback
    // to GetStrRes.
    return nullptr;
}

}  // namespace

// Both bounds are tested before the array is read: -1 fails the first test and 40 the second,
// while 39 still gives "Now Claimed". NumTLMsgs also sizes the array, so raising it without adding
// a text would leave a null entry that passes this test and is returned.
const char* TLMsg(int no) { return no >= 0 && no < NumTLMsgs ? StatusTexts[no] : StatusTexts[0]; }

void GetStrRes(int id, char* buf, int size) {
    // This has to come before the subtraction below: with size 0, room would wrap round to the
    // largest std::size_t and no longer limit the copy.
    if (!buf || size < 1) return;
    const char* text = FindString(id);
    // The fallback must be in place before std::strlen, which cannot take null.
    if (!text) text = Tx::N("Invalid String");
    // One byte is held back for the NUL, so size 1 leaves no room for text and yields an empty
    // string.
    const std::size_t room = static_cast<std::size_t>(size) - 1;
    // A longer text is cut without any sign to the caller. "Game Over" has 9 bytes; with size 6,
    // room is 5, so n is 5 and buf receives "Game " with its trailing space, then the NUL. The cut
    // counts bytes, which matches characters only while the texts stay plain ASCII.
    const std::size_t n = std::min(std::strlen(text), room);
    std::memcpy(buf, text, n);
    // The copy above brings no terminator of its own. As n is at most size - 1, this write stays
    // inside the buffer; bytes after it keep their old contents.
    buf[n] = '\0';
}
