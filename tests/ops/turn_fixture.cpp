/** @file turn_fixture.cpp The game window in a human player's turn, with a message spy and answered boxes. */
#include "turn_fixture.h"

#include <QWidget>

#include "app/gamewin.h"
#include "app/talveron.h"
#include "app/tlcolors.h"
#include "app/tlutils.h"
#include "state/areadef.h"
#include "support/input.h"
#include "support/requesters.h"
#include "ui/areawn.h"
#include "ui/cmdmenu.h"
#include "ui/mapwn.h"
#include "ui/platform/deferred.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/drawing.h"
#include "ui/platform/messages.h"
#include "ui/titlebar.h"

// Returning true stops a game message here, so the window never acts on it and a test reads its
// number from the list in order of arrival; events of other types pass through untouched.
bool GameMessageSpy::eventFilter(QObject*, QEvent* event) {
    if (event->type() != GameMessageEvent::Type) return false;
    messages.push_back(static_cast<GameMessageEvent*>(event)->Message());
    return true;
}

int TSpyCmd::endings = 0;

// The command makes itself the current one, so a test only has to construct it.
TSpyCmd::TSpyCmd(short id, bool canEnd) : TOpCmd(id), canEnd(canEnd) { OpCmd = this; }
TSpyCmd::~TSpyCmd() { ++endings; }

void TurnFixture::SetUp() {
    AllocGlobalData();
    NumAreas = MaxAreas;
    NumPlayers = 2;
    NumMinors = 0;
    SetFieldText(Areas[1].Name, "Aquitaine");
    SetFieldText(Areas[2].Name, "Granada");
    Areas[1].Owner = 1;
    Areas[1].Court = 1;
    EmpireRecord& e = Empires[1];
    SetFieldText(e.ShortName, "Testland");
    e.Operations = 3;
    e.Gold = 10;
    e.CourtArea = 1;
    e.Statures[Administration] = 3;
    Empires[2].IsComputer = 255;
    ComputeClientMetrics();
    GameWin = new TGameWin();
    // The spy goes on before the window is shown, so it also catches game messages delivered to
    // the window while it opens.
    GameWin->installEventFilter(&spy);
    // On the screen, as the start of a game shows them: a person clicks on
    // what is shown.
    GameWin->show();
    MapWn->show();
    TitleBarWn->show();
    ActiveEmp = 1;
    CmdsAreValid = 1;
    EnableInput(1);
    // The count is static and would otherwise carry over from the test before.
    TSpyCmd::endings = 0;
}

void TurnFixture::TearDown() {
    // The hook holds a pointer to this fixture, so it must not outlive the test.
    SetModalHook(nullptr);
    // The flag stays up while the command and then the window are destroyed, and drops only after
    // the deferred deletes have run.
    GameEnding = 1;
    DeleteOpCmd(OpCmd);
    delete GameWin;
    FlushDeferredDeletes();
    GameWin = nullptr;
    GameEnding = 0;
    ScenEdFlag = 0;
    EditChangeFlag = 0;
    ActiveEmp = 0;
    CmdsAreValid = 0;
    FreeAreas();
}

void TurnFixture::AnswerBoxes(int answer, std::function<void()> whileOpen) {
    SetModalHook([this, answer, whileOpen](QDialog& d) {
        // The text is noted first, while the box is still open and before the callback or the
        // press can change it.
        boxes.push_back(d.windowTitle() + ": " + MessageBoxText(d));
        if (whileOpen) whileOpen();
        PressAnswer(d, answer);
    });
}

void TurnFixture::Click(QWidget* window, QPoint point) { ClickAt(window, point); }

uint32_t TurnFixture::Painted(QWidget* window, QPoint point) {
    const QRgb p = window->grab().toImage().pixel(point);
    // QRgb keeps red in the high byte and the result keeps it in the low one: pure red 0xFFFF0000
    // comes back as 0x000000FF.
    return RgbColor(qRed(p), qGreen(p), qBlue(p));
}
