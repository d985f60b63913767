/** @file newgame.cpp A new game of 1100 for tests that play turns, and map helpers. */
#include "support/newgame.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QRadioButton>
#include <algorithm>

#include "app/gamewin.h"
#include "app/options.h"
#include "app/talveron.h"
#include "state/areadef.h"
#include "state/areamask.h"
#include "state/sanity.h"
#include "support/person.h"
#include "support/program.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/translate.h"
#include "ui/platform/filedialogs.h"
#include "ui/platform/messages.h"
#include "ui/platform/random.h"

// Starts the program on a new game, answers its dialogs by clicks and plays its turns, with
// helpers to find and link map areas. SetUp routes dialogs to Answer before it builds the program.
// PlayRound then pumps the event loop and calls the test back at each new turn, while
// HeldGameMessages can keep game messages from GameWin.
QPoint PointIn(int16_t area) {
    const AreaRecord& r = Areas[area];
    // MaskRect is left, top, right, bottom, both ends included; the first point, row by row, that
    // FindArea gives to this area wins.
    for (int y = r.MaskRect[1]; y <= r.MaskRect[3]; ++y)
        for (int x = r.MaskRect[0]; x <= r.MaskRect[2]; ++x)
            if (FindArea(QPoint(x, y)) == area) return QPoint(x, y);
    ADD_FAILURE() << "no point on area " << area;
    return QPoint(-1, -1);
}

void LinkAreas(int a, int b) {
    auto add = [](int from, int to) {
        // A link of 0 marks a free slot: with links 4, 7, 0 the new one goes third. A full list
        // stays unchanged.
        for (int k = 0; k < MaxLinks; ++k)  // by index: no reference into the packed record
            if (Areas[from].Links[k] == 0) {
                Areas[from].Links[k] = static_cast<int16_t>(to);
                return;
            }
    };
    add(a, b);
    add(b, a);
}

HeldGameMessages::HeldGameMessages() { GameWin->installEventFilter(this); }

HeldGameMessages::~HeldGameMessages() {
    // The filter goes first, so it cannot catch the messages posted again.
    GameWin->removeEventFilter(this);
    for (int message : held_) PostGameMessage(GameWin, message);
}

bool HeldGameMessages::eventFilter(QObject*, QEvent* event) {
    if (event->type() != GameMessageEvent::Type) return false;
    held_.push_back(static_cast<GameMessageEvent*>(event)->Message());
    return true;
}

void NewGameOf1100::SetUp() {
    ASSERT_NO_FATAL_FAILURE(UseDataFolder(dir, oldDir));
    SetModalHook([this](QDialog& d) { Answer(d); });
    SetFileDialogHook([this](const TFileDialogData& d) {
        return std::optional<QString>(dir.filePath(d.Kind == FileDialogKind::Save ? "game.TL" : "1100.SCN"));
    });
    BuildProgram(seed_);
}

void NewGameOf1100::TearDown() {
    ClearScriptedRandom();
    // The hooks are still set here, so a dialog opened while the program goes down is answered.
    TakeDownProgram();
    SetModalHook(nullptr);
    SetFileDialogHook(nullptr);
    QDir::setCurrent(oldDir);
}

bool NewGameOf1100::IsComputerEmpire(int e) const {
    return std::find(computerEmpires_.begin(), computerEmpires_.end(), e) != computerEmpires_.end();
}

void NewGameOf1100::Answer(QDialog& d) {
    if (ownAnswer && ownAnswer(d)) return;
    if (auto* startup = qobject_cast<TStartupDlg*>(&d)) {
        ClickButton(startup->Choice(TStartupDlg::IdNewGame));
    } else if (auto* players = qobject_cast<TPlrOptDlg*>(&d)) {
        // Clicks only where an empire's setting differs from the wanted one; empire 1 has the
        // button IdFirstButton.
        for (int e = 1; e <= NumPlayers; ++e)
            if (IsComputerEmpire(e) != (Empires[e].IsComputer != 0))
                ClickButton(static_cast<QAbstractButton*>(players->Control(TPlrOptDlg::IdFirstButton - 1 + e)));
    } else if (!qobject_cast<TGameOptDlg*>(&d)) {
        // The text is taken before the click closes the box.
        boxes << d.windowTitle() + ": " + MessageBoxText(d);
        PressAnswer(d, d.windowTitle() == Translated("End of Round") ? IDNO : HasAnswer(d, IDYES) ? IDYES : IDOK);
        return;
    }
    PressAnswer(d, IDOK);
}

void NewGameOf1100::PlayRound(const std::function<void()>& onTurn) {
    GameWin->EvStartGame();
    goldAtTurnStart.assign(MaxEmpires + 1, 0);
    int lastTurn = -1;
    for (int i = 0; i < 3000 && !GameEnding; ++i) {
        QCoreApplication::processEvents();
        // Written on each pass that finds a turn due, so the last values before it begins remain.
        if (GameWin->Phase() == SeqPhase::TurnDue)
            for (int e = 1; e <= MaxEmpires; ++e) goldAtTurnStart[e] = Empires[e].Gold;
        // Several passes may see one turn; lastTurn lets onTurn run once for it, and -1 makes
        // index 0 count as new.
        if (GameWin->Phase() == SeqPhase::InTurn && GameWin->TurnIndex() != lastTurn) {
            lastTurn = GameWin->TurnIndex();
            for (const std::string& fault : CheckInvariants(StatureZero::Rolled)) ADD_FAILURE() << fault;
            onTurn();
        }
    }
}
