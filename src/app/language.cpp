/** @file language.cpp The language chosen at start. */
#include "app/language.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "app/filetext.h"
#include "app/playersettings.h"
#include "ui/platform/translate.h"

QString LanguageArgument(int argc, char** argv) {
    // The first --lang found decides and later ones are not read. When "--lang" is the last
    // argument its value is empty.
    for (int i = 1; i < argc; ++i) {
        QString value;
        if (std::strcmp(argv[i], "--lang") == 0)
            value = i + 1 < argc ? QString::fromLocal8Bit(argv[i + 1]) : QString();
        else if (std::strncmp(argv[i], "--lang=", 7) == 0)
            value = QString::fromLocal8Bit(argv[i] + 7);
        else
            continue;
        // "pseudo" is accepted though it need not be listed. A refused "xx" comes back as "?xx",
        // and ChooseLanguage cuts the mark off again for its message.
        return AvailableLanguages().contains(value) || value == "pseudo" ? value : "?" + value;
    }
    return QString();
}

void KeepNamesAsTheyAre() {
    SetNameTest([](const QString& text) {
        if (!Areas || !Empires) return false;
        // The text is encoded once, and the names are then compared with it as bytes.
        const std::string bytes = EncodeFileText(text, 64);
        auto same = [&bytes](const auto& field) { return FieldText(field) == bytes; };
        // The clamp keeps a negative or too large count from leading outside the array.
        for (int e = 1; e <= std::clamp<int>(NumPlayers, 0, MaxEmpires); ++e)
            if (same(Empires[e].ShortName) || same(Empires[e].LongName)) return true;
        for (int a = 1; a <= std::clamp<int>(NumAreas, 0, MaxAreas); ++a)
            if (same(Areas[a].Name)) return true;
        return false;
    });
}

bool ChooseLanguage(int argc, char** argv) {
    KeepNamesAsTheyAre();
    const QString asked = LanguageArgument(argc, argv);
    if (asked.startsWith('?')) {
        std::fprintf(stderr, "talveron: --lang takes %s, not \"%s\"\n", qPrintable(AvailableLanguages().join('|')),
                     qPrintable(asked.mid(1)));
        return false;
    }
    QString code = asked.isEmpty() ? LanguageWanted() : asked;
    // An empty setting, or a code that UseLanguage refuses, falls back to the system's language.
    if (code.isEmpty() || !UseLanguage(code)) UseLanguage(SystemLanguage());
    return true;
}
