/** @file speed.cpp The player's computer speed in the player's settings. */
#include "app/speed.h"

#include "app/playersettings.h"
#include "state/areadef.h"
#include "ui/platform/translate.h"

namespace {

constexpr const char* SpeedKey = "play/computerSpeed";

}  // namespace

void LoadComputerSpeed() {
    const int kept = PlayerSettingsStore().value(SpeedKey, int(ComputerSpeed::Normal)).toInt();
    const bool known = kept >= int(ComputerSpeed::Normal) && kept <= int(ComputerSpeed::Instant);
    SetComputerSpeed(known ? ComputerSpeed(kept) : ComputerSpeed::Normal);
}

void ChooseComputerSpeed(ComputerSpeed speed) {
    SetComputerSpeed(speed);
    PlayerSettingsStore().setValue(SpeedKey, int(speed));
}

bool InComputerMoment() {
    if (ScenEdFlag || !Empires) return false;
    if (ActiveEmp < 1 || ActiveEmp > MaxEmpires) return true;
    return Empires[ActiveEmp].IsComputer != 0;
}

const char* ComputerSpeedName(ComputerSpeed speed) {
    switch (speed) {
        case ComputerSpeed::Fast:
            return Tx::N("Fast");
        case ComputerSpeed::Instant:
            return Tx::N("Instant");
        case ComputerSpeed::Normal:
            break;
    }
    return Tx::N("Normal");
}
