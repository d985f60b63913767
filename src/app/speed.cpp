/** @file speed.cpp The player's computer speed in the player's settings. */
#include "app/speed.h"

#include <QApplication>
#include <QMouseEvent>

#include "app/gamewin.h"
#include "app/menus.h"
#include "app/playersettings.h"
#include "state/areadef.h"
#include "ui/platform/loops.h"
#include "ui/platform/translate.h"

namespace {

// Applies a computer speed to the running game and keeps it under this settings key, and turns a
// right click into the skip command. Choosing a speed applies it before storing it; loading
// applies the stored number without writing it back. The click filter sits on the application
// object and acts through GameWin's menu command.
constexpr const char* SpeedKey = "play/computerSpeed";

// Seen before any widget, so a disabled map or a press in a wait still counts.
class TSkipClick : public QObject {
public:
    explicit TSkipClick(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }
    ~TSkipClick() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        // Qt sends the second press of a quick pair as a double click instead of a press, so both
        // types count.
        if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick) return false;
        if (static_cast<QMouseEvent*>(event)->button() != Qt::RightButton || !IsGameWindow(target)) return false;
        if (!GameWin || !GameWin->MenuEnabled(IdSkipToMyTurn)) return false;
        GameWin->MenuCommand(IdSkipToMyTurn);
        return true;
    }
};

}  // namespace

QObject* InstallSkipClick(QObject* parent) { return new TSkipClick(parent); }

void LoadComputerSpeed() {
    const int kept = PlayerSettingsStore().value(SpeedKey, int(ComputerSpeed::Normal)).toInt();
    // Checked before the cast, so a stray stored number gives Normal; this relies on Normal and
    // Instant being the lowest and highest values.
    const bool known = kept >= int(ComputerSpeed::Normal) && kept <= int(ComputerSpeed::Instant);
    SetComputerSpeed(known ? ComputerSpeed(kept) : ComputerSpeed::Normal);
}

void ChooseComputerSpeed(ComputerSpeed speed) {
    SetComputerSpeed(speed);
    PlayerSettingsStore().setValue(SpeedKey, int(speed));
}

bool InComputerMoment() {
    if (ScenEdFlag || !Empires) return false;
    // Must precede the lookup below, which would otherwise index Empires out of range.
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
