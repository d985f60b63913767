/** @file areadef_test.cpp Religion and language differences and the lookups of the tables. */
#include <gtest/gtest.h>

#include "state/areadef.h"

namespace {

// Pins the result tables of the religion and language differences, the name lookups, the bounded
// text fields of a record and the allocation of the global data. The difference tests feed pairs
// of codes and compare a distance from 0 to 2. The language test also switches a global game
// option, which it has to put back.
struct DiffCase {
    int a, b, expected;
};

// Two equal religions give 0, as Islamic with Islamic does, but two pagans or two heretics give 2,
// so an equality check placed first would break those pairs.
TEST(ReligDiff, ChecksPaganAndHereticalBeforeEquality) {
    const DiffCase cases[] = {
        {Pagan, Pagan, 2},        {Heretical, Heretical, 2}, {Catholic, Catholic, 0}, {Catholic, Orthodox, 1},
        {Protestant, Catholic, 1}, {Catholic, Islamic, 2},   {Islamic, Islamic, 0},   {Catholic, Pagan, 2},
    };
    for (const auto& c : cases) EXPECT_EQ(ReligDiff(c.a, c.b), c.expected) << c.a << "," << c.b;
}

// The first argument is the conqueror and the order matters: Islamic over Catholic gives 1,
// Catholic over Islamic 2.
TEST(ConqReligDiff, IslamicConquerorIsNeverFullyForeign) {
    EXPECT_EQ(ConqReligDiff(Islamic, Catholic), 1);
    EXPECT_EQ(ConqReligDiff(Catholic, Islamic), 2);
    EXPECT_EQ(ConqReligDiff(Catholic, Orthodox), 1);
    EXPECT_EQ(ConqReligDiff(Orthodox, Orthodox), 0);
}

TEST(LangDiff, GroupsRelatedPairAndReducedOption) {
    struct Case {
        int a, b, normal, reduced;
    };
    // The option takes one step off a difference and stops at 0: 11 with 21 falls from 2 to 1, 11
    // with 16 from 1 to 0, and 11 with itself stays 0.
    const Case cases[] = {{13, 21, 1, 0}, {21, 13, 1, 0}, {11, 16, 1, 0}, {11, 21, 2, 1}, {11, 11, 0, 0}, {90, 50, 2, 1}};
    for (const auto& c : cases) {
        GameOptions[OptReducedLang] = 0;
        EXPECT_EQ(LangDiff(c.a, c.b), c.normal) << c.a << "," << c.b;
        GameOptions[OptReducedLang] = 1;
        EXPECT_EQ(LangDiff(c.a, c.b), c.reduced) << c.a << "," << c.b;
    }
    GameOptions[OptReducedLang] = 0;
}

TEST(LanguageLookups, UnknownCodesAndBounds) {
    char buf[16];
    EXPECT_EQ(GetLangIndex(99), 0);  // an unknown code falls on "North Italic"
    EXPECT_EQ(GetLangIndex(90), 25);
    GetLangName(99, buf);
    EXPECT_STREQ(buf, "Unknown!");
    EXPECT_STREQ(LangName(99), "Unknown");
    GetLangName(42, buf);
    EXPECT_STREQ(buf, "Armenian");
    // Index 25 still belongs to code 90 above; 26 has no language and gives 0.
    EXPECT_EQ(LangIndexToLangCode(26), 0);
    EXPECT_EQ(LangIndexToLangCode(17), 61);
    GetLangGroupName(50, buf);
    EXPECT_STREQ(buf, "Baltic");
    GetLangGroupName(5, buf);
    EXPECT_STREQ(buf, "Unknown");
    GetLangIndexName(21, buf);
    EXPECT_STREQ(buf, "Magyar");
    GetRelName(Heretical, buf);
    EXPECT_STREQ(buf, "Heretical");
    EXPECT_STREQ(RelName(Orthodox), "Orthodox");
}

TEST(RecordText, FieldsWithoutTerminatorAreBounded) {
    EmpireRecord e{};
    for (char& c : e.ShortName) c = 'X';
    e.LongName[0] = 'Y';  // the byte after ShortName must not be read as part of it
    EXPECT_EQ(FieldText(e.ShortName), std::string(12, 'X'));
    SetFieldText(e.ShortName, "A much too long name");
    // Eleven characters are kept, because the twelfth byte of the field holds the terminator.
    EXPECT_EQ(FieldText(e.ShortName), "A much too ");
    EXPECT_EQ(e.ShortName[11], '\0');
}

TEST(GlobalData, AllocationIsZeroFilled) {
    AllocGlobalData();
    ASSERT_NE(Areas, nullptr);
    EXPECT_EQ(int{Areas[MaxAreas].Owner}, 0);  // copied: the packed field cannot bind to a reference
    EXPECT_EQ(int{Empires[MaxEmpires].Gold}, 0);
    EXPECT_EQ(int{MinorPower[MaxMinors].Type}, 0);
    // Set to a nonzero count so that the check after FreeAreas shows it being cleared.
    NumAreas = MaxAreas;
    FreeAreas();
    EXPECT_EQ(Areas, nullptr);
    EXPECT_EQ(NumAreas, 0);
}

}  // namespace
