/** @file filetext.h The files' text, one byte per character in Windows-1252, as the screen shows it. */
#pragma once

#include <QString>
#include <cstddef>
#include <string>

#include "state/areadef.h"

// Names are kept in the files' 8-bit code page, Windows-1252. Characters it
// lacks become '?'; the text is cut to `maxBytes` whole characters.
std::string EncodeFileText(const QString& text, std::size_t maxBytes);
QString DecodeFileText(const std::string& bytes);

// A record's text field (an area's or an empire's name) as it is shown.
template <std::size_t N>
QString DisplayText(const char (&field)[N]) {
    return DecodeFileText(FieldText(field));
}
