/** @file filetext.cpp The files' text, one byte per character in Windows-1252, as the screen shows it. */
#include "app/filetext.h"

namespace {

// What Windows-1252 puts at 0x80..0x9F; 0 where it has nothing. Every
// other byte is the Latin-1 character of the same value.
constexpr char16_t Cp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

char EncodeChar(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return char(c);
    for (int i = 0; i < 32; ++i)
        if (Cp1252High[i] != 0 && Cp1252High[i] == c) return char(0x80 + i);
    return '?';
}

}  // namespace

std::string EncodeFileText(const QString& text, std::size_t maxBytes) {
    std::string bytes;
    // One byte per character, so cutting at the limit never splits one.
    for (char32_t c : text.toUcs4()) {
        if (bytes.size() >= maxBytes) break;
        bytes += EncodeChar(c);
    }
    return bytes;
}

QString DecodeFileText(const std::string& bytes) {
    QString text;
    for (unsigned char b : bytes) {
        const char16_t high = b >= 0x80 && b < 0xA0 ? Cp1252High[b - 0x80] : 0;
        text += QChar(high ? high : char16_t(b));
    }
    return text;
}
