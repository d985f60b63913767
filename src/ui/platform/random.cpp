/** @file random.cpp A linear congruential generator giving 15-bit numbers. */
#include "ui/platform/random.h"

#include <chrono>

namespace {
uint32_t state = 1;
bool idleDraw = true;
}  // namespace

int Rand15() {
    state = state * 22695477u + 1u;
    return static_cast<int>((state >> 16) & 0x7fff);
}

void SeedRandomFromClock() {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    state = static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::microseconds>(now).count());
    idleDraw = true;
}

void SeedRandom(uint32_t seed) {
    state = seed;
    idleDraw = false;
}

bool IdleDrawEnabled() { return idleDraw; }
