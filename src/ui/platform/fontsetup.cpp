/** @file fontsetup.cpp The font configuration the game reads in place of the system's. */
#include "ui/platform/fontsetup.h"

#include <fontconfig/fontconfig.h>

#include <QByteArray>
#include <QFile>
#include <cstdlib>
#include <cstring>

namespace {

// Builds a fontconfig configuration from an embedded resource and makes it the process's current
// one. UseGameFontConfiguration first gives way to the environment, then LoadGameConfiguration
// parses the text, scans the fonts and checks for the dialog face. A failure on the way leaves the
// current configuration unchanged.
const char* const GameFontConfiguration = ":/resources/fonts.conf";
const char* const DialogFace = "DejaVu Sans";

bool SystemConfigurationChosen() { return std::getenv("FONTCONFIG_FILE") || std::getenv("FONTCONFIG_PATH"); }

bool HasFamily(FcConfig* config, const char* family) {
    const FcFontSet* fonts = FcConfigGetFonts(config, FcSetSystem);
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8* name = nullptr;
        // One font can carry several family names, so each is compared until the index runs out;
        // the match is exact, including case.
        for (int n = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, n, &name) == FcResultMatch; ++n)
            if (std::strcmp(reinterpret_cast<const char*>(name), family) == 0) return true;
    }
    return false;
}

// The caller owns the returned configuration and must destroy it; null means it could not be used.
FcConfig* LoadGameConfiguration() {
    QFile file(QString::fromLatin1(GameFontConfiguration));
    if (!file.open(QIODevice::ReadOnly)) return nullptr;
    const QByteArray text = file.readAll();  // ends in the NUL the parser needs
    FcConfig* config = FcConfigCreate();
    if (!config) return nullptr;
    if (FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(text.constData()), FcTrue) &&
        FcConfigBuildFonts(config) && HasFamily(config, DialogFace))
        return config;
    FcConfigDestroy(config);
    return nullptr;
}

}  // namespace

bool UseGameFontConfiguration() {
    // The static initialiser runs once, so later calls repeat the first answer, even after a
    // failure.
    static const bool inUse = [] {
        if (SystemConfigurationChosen()) return false;
        FcConfig* config = LoadGameConfiguration();
        if (!config) return false;
        const bool set = FcConfigSetCurrent(config);  // the library keeps its own reference
        FcConfigDestroy(config);
        return set;
    }();
    return inUse;
}
