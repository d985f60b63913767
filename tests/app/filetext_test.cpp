/** @file filetext_test.cpp The files' names shown in their code page, Windows-1252. */
#include "app/filetext.h"

#include <gtest/gtest.h>

TEST(FileText, NamesAreShownInWindows1252) {
    struct Case {
        const char* bytes;
        QString shown;
        bool typed = true;  // whether the editor writes the same bytes back
    } cases[] = {
        {"Bohemia", QStringLiteral("Bohemia")},
        {"K\xF6ln", QStringLiteral("Köln")},                     // Latin-1 range
        {"\x8Csterreich \x80", QStringLiteral("Œsterreich €")},  // the code page's own 0x80..0x9F
        {"\x9A\x8A\x9E\x8E", QStringLiteral("šŠžŽ")},
        {"\x81", QString(QChar(0x81)), false},  // a byte the code page leaves empty stays itself
    };
    for (const Case& c : cases) {
        char field[16] = {};
        SetFieldText(field, c.bytes);
        EXPECT_EQ(DisplayText(field), c.shown) << c.bytes;
        if (c.typed) {
            EXPECT_EQ(EncodeFileText(c.shown, sizeof field - 1), std::string(c.bytes));
        }
    }
    // A field filled to its end without a terminator is read no further.
    char full[4] = {'\xC9', 'g', 'e', 'r'};
    EXPECT_EQ(DisplayText(full), QStringLiteral("Éger"));
}
