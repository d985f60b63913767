/** @file random.cpp A linear congruential generator giving 15-bit numbers. */
#include "ui/platform/random.h"

#include <chrono>
#include <deque>

namespace {
// Numbers come from the scripted queue while it lasts, then from a 32-bit state that each draw
// advances. Scripted draws leave that state untouched. Seeding does not empty the queue.
uint32_t state = 1;
bool idleDraw = true;
std::deque<int> scripted;  // numbers tests put ahead of the sequence
}  // namespace

int Rand15() {
    if (!scripted.empty()) {
        const int next = scripted.front();
        scripted.pop_front();
        return next;
    }
    // Unsigned overflow wraps, as the sequence needs: from state 1 the next is 22695478, whose
    // upper bits give 346.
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

void ScriptRandom(std::initializer_list<int> numbers) {
    // Masked to the generator's own range, so 32768 becomes 0.
    for (int n : numbers) scripted.push_back(n & 0x7fff);
    idleDraw = false;
}

int ScriptedRandomLeft() { return static_cast<int>(scripted.size()); }

void ClearScriptedRandom() { scripted.clear(); }
