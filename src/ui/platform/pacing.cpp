/** @file pacing.cpp The pacing switch and the computer speed. */
#include "ui/platform/pacing.h"

#include <utility>

namespace {
Pacing current = Pacing::Paced;
ComputerSpeed chosen = ComputerSpeed::Normal;
bool skipping = false;
int personMoments = 0;
std::function<bool()> computerMoment;
long msAsked = 0;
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

PersonMoment::PersonMoment() {
    ++personMoments;
    skipping = false;
}
PersonMoment::~PersonMoment() { --personMoments; }

int SpeedMs(int ms) {
    int wanted = ms;
    if (personMoments == 0 && computerMoment && computerMoment()) {
        switch (EffectiveComputerSpeed()) {
            case ComputerSpeed::Normal: break;
            case ComputerSpeed::Fast: wanted = ms > 0 ? (ms / 4 > 1 ? ms / 4 : 1) : 0; break;
            case ComputerSpeed::Instant: wanted = 0; break;
        }
    }
    msAsked += wanted;
    return wanted;
}

int PacedMs(int ms) {
    const int wanted = SpeedMs(ms);
    return current == Pacing::Instant ? 0 : wanted;
}

long SpeedMsAsked() { return msAsked; }
