/** @file pacing.cpp The pacing switch and the computer speed. */
#include "ui/platform/pacing.h"

#include <utility>

namespace {
// Turns the length a wait asks for into the time it takes. PacedMs passes the length through
// SpeedMs, tallies and reports it, and applies the pacing switch last. The speed counts only while
// the installed test tells of a computer's moment and no PersonMoment lives.
Pacing current = Pacing::Paced;
ComputerSpeed chosen = ComputerSpeed::Normal;
bool skipping = false;
int personMoments = 0;
std::function<bool()> computerMoment;
ComputerWaits computerWaits;
WaitObserver waitObserver;

bool ComputerPaced() { return personMoments == 0 && computerMoment && computerMoment(); }
}  // namespace

void SetPacing(Pacing pacing) { current = pacing; }
Pacing CurrentPacing() { return current; }

void SetComputerSpeed(ComputerSpeed speed) { chosen = speed; }
ComputerSpeed ChosenComputerSpeed() { return chosen; }

void StartSkip() { skipping = true; }
void StopSkip() { skipping = false; }
bool Skipping() { return skipping; }
ComputerSpeed EffectiveComputerSpeed() { return skipping ? ComputerSpeed::Instant : chosen; }

void SetComputerMomentTest(std::function<bool()> test) { computerMoment = std::move(test); }

// Counted, not flagged, so nested moments end with the last one; a skip stopped here is not
// resumed.
PersonMoment::PersonMoment() {
    ++personMoments;
    skipping = false;
}
PersonMoment::~PersonMoment() { --personMoments; }

int SpeedMs(int ms) {
    if (!ComputerPaced()) return ms;
    switch (EffectiveComputerSpeed()) {
        case ComputerSpeed::Normal:
            return ms;
        case ComputerSpeed::Fast:
            // Division alone would make 1 to 3 ms vanish: 100 gives 25, 3 gives 1.
            return ms > 0 ? (ms / 4 > 1 ? ms / 4 : 1) : 0;
        case ComputerSpeed::Instant:
            return 0;
    }
    return ms;
}

int PacedMs(int ms) {
    const int wanted = SpeedMs(ms);
    const bool computer = ComputerPaced();
    if (computer) {
        ++computerWaits.waits;
        computerWaits.ms += wanted;
    }
    if (waitObserver) waitObserver(ms, wanted, computer);
    // Applied last, so the tally keeps 25 ms for a wait that Instant pacing returns as 0.
    return current == Pacing::Instant ? 0 : wanted;
}

ComputerWaits ComputerWaitsSoFar() { return computerWaits; }

void SetWaitObserver(WaitObserver observer) { waitObserver = std::move(observer); }
