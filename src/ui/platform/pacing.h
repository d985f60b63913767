/** @file pacing.h The one switch that paces every timed wait of the game, and the player's computer speed. */
#pragma once

#include <functional>

// Paced: the waits take their specified time, as when the program runs.
// Instant: every wait ends at once, so tests play turns in milliseconds.
enum class Pacing { Paced, Instant };

void SetPacing(Pacing pacing);
Pacing CurrentPacing();
inline bool PacingIsInstant() { return CurrentPacing() == Pacing::Instant; }

// The player's speed for the computer's moments (its turns, the minor powers,
// the automatic changes): Normal waits as the game always did, Fast a quarter as long,
// Instant not at all. It changes no rule and no roll.
enum class ComputerSpeed { Normal = 0, Fast = 1, Instant = 2 };
void SetComputerSpeed(ComputerSpeed speed);
ComputerSpeed ChosenComputerSpeed();

// Skip to my turn: Instant until a person is asked something (StopSkip).
void StartSkip();
void StopSkip();
bool Skipping();
// The speed the computer's moments run at now: Instant while skipping.
ComputerSpeed EffectiveComputerSpeed();

// Tells whether the game is in a computer's moment (no person's turn under
// way); the game installs it. Without one every moment is a person's.
void SetComputerMomentTest(std::function<bool()> test);

// While it lives a person is being asked or told something: the waits keep
// their own pacing and a skip stops.
class PersonMoment {
public:
    PersonMoment();
    ~PersonMoment();
    PersonMoment(const PersonMoment&) = delete;
    PersonMoment& operator=(const PersonMoment&) = delete;
};

// Milliseconds a wait of ms takes at the computer speed now (ms in a
// person's moment), whatever the pacing switch.
int SpeedMs(int ms);
// Milliseconds a wait of ms takes under the pacing switch and the speed (0
// when instant).
int PacedMs(int ms);
// The waits so far in the computer's moments, and the milliseconds they
// asked for after the speed (to check it).
struct ComputerWaits {
    long waits = 0;
    long ms = 0;
};
ComputerWaits ComputerWaitsSoFar();

// Told of every wait as it starts: the milliseconds asked for before the speed
// and after it, and whether it is in the computer's moments (for the tools
// that measure where a person's time goes). A timed message's timer is one
// wait of its tick.
using WaitObserver = std::function<void(int askedMs, int takenMs, bool computer)>;
void SetWaitObserver(WaitObserver observer);
