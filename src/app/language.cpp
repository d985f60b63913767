/** @file language.cpp The language chosen at start. */
#include "app/language.h"

#include <cstdio>
#include <cstring>

#include "app/playersettings.h"
#include "ui/platform/translate.h"

QString LanguageArgument(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        QString value;
        if (std::strcmp(argv[i], "--lang") == 0) value = i + 1 < argc ? QString::fromLocal8Bit(argv[i + 1]) : QString();
        else if (std::strncmp(argv[i], "--lang=", 7) == 0) value = QString::fromLocal8Bit(argv[i] + 7);
        else continue;
        return AvailableLanguages().contains(value) || value == "pseudo" ? value : "?" + value;
    }
    return QString();
}

bool ChooseLanguage(int argc, char** argv) {
    const QString asked = LanguageArgument(argc, argv);
    if (asked.startsWith('?')) {
        std::fprintf(stderr, "talveron: --lang takes %s, not \"%s\"\n",
                     qPrintable(AvailableLanguages().join('|')), qPrintable(asked.mid(1)));
        return false;
    }
    QString code = asked.isEmpty() ? LanguageWanted() : asked;
    if (code.isEmpty() || !UseLanguage(code)) UseLanguage(SystemLanguage());
    return true;
}
