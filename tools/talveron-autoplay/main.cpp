/** @file main.cpp talveron-autoplay: plays whole games with every empire played by the computer. */
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "autoplay.h"

namespace {

int Usage() {
    std::fprintf(stderr, "usage: talveron-autoplay SCENARIO [--seed N] [--rounds R] [--save FILE] [--quiet]\n");
    return 2;
}

bool ParseNumber(const char* text, long low, long high, long& out) {
    char* end = nullptr;
    out = std::strtol(text, &end, 10);
    return end && *end == '\0' && end != text && out >= low && out <= high;
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    AutoplayOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        long n = 0;
        if (arg == "--quiet") {
            options.quiet = true;
        } else if (arg == "--seed" && i + 1 < argc && ParseNumber(argv[i + 1], 0, 0xFFFFFFFFL, n)) {
            options.seed = static_cast<uint32_t>(n);
            ++i;
        } else if (arg == "--rounds" && i + 1 < argc && ParseNumber(argv[i + 1], 1, 100, n)) {
            // Round 100 is the last a game can reach; its end is the game's end.
            options.rounds = static_cast<int>(n);
            ++i;
        } else if (arg == "--save" && i + 1 < argc) {
            options.save = argv[++i];
        } else if (!arg.empty() && arg[0] != '-' && options.scenario.empty()) {
            options.scenario = arg;
        } else {
            return Usage();
        }
    }
    if (options.scenario.empty()) return Usage();
    return PlayAutomatically(options, argc, argv);
}
