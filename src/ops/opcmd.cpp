/** @file opcmd.cpp The base command: becoming current, ending, and the steps the endeavours share. */
#include "ops/opcmd.h"

#include <QCoreApplication>
#include <QObject>
#include <algorithm>
#include <cstdio>
#include <new>

#include "app/hints.h"
#include "app/tlcolors.h"
#include "app/tlutils.h"
#include "events/hcards.h"
#include "events/rebel.h"
#include "events/stature.h"
#include "ops/chances.h"
#include "ui/areawn.h"
#include "ui/cmdmenu.h"
#include "ui/mapwn.h"
#include "ui/platform/deferred.h"
#include "ui/platform/random.h"
#include "ui/titlebar.h"

// Runs the life of the current command and supplies the steps an endeavour on an area is built
// from. An area click goes through SelectBaseArea and ends in Refuse or OfferExtraGold, and the
// requester's answer goes through ResolveWithGold, which pays, resolves and uses an operation.
// BaseArea, Cost, Rating and ReqOffered carry the state from one click to the next. Commands end
// through DeleteOpCmd, which destroys at once and frees later. The free functions check record
// indices and hold the arithmetic the endeavours share.
TOpCmd* OpCmd = nullptr;
TTaxCmd* TaxCmd = nullptr;
TMtncCmd* MtncCmd = nullptr;

namespace {

bool IsCardCommand(short id) { return id >= CmdFirstCard && id <= CmdLastCard; }

// Frees the memory of an ended command once the event loop runs again.
class TFreeLater : public QObject {
public:
    explicit TFreeLater(void* storage) : storage_(storage) {}
    // The object in this storage has already been destroyed, so only the raw bytes are released
    // and no destructor runs twice.
    ~TFreeLater() override { ::operator delete(storage_); }

private:
    void* storage_;
};

void HilightCard(short id) {
    // Card numbers count from 1: command 53 gives 53 - 49 = card 4. A negative slot means the
    // empire does not hold that card.
    const short slot = GetHCIndex(ActiveEmp, static_cast<short>(id - (CmdFirstCard - 1)));
    if (slot < 0) {
        FatalError("NoSpecOp");
        return;
    }
    if (TitleBarWn) TitleBarWn->HilightSpecOp(ActiveEmp, slot, true);
}

}  // namespace

TOpCmd::TOpCmd(short id) : CmdId(id) {
    if (OpCmd) {
        char text[40];
        // The text is built first because it reads the old command's number, which is gone after
        // DeleteOpCmd.
        std::snprintf(text, sizeof text, "TOpCmd:%d,%d", OpCmd->CmdId, id);
        FatalError(text);
        DeleteOpCmd(OpCmd);
    }
    // A card command lights its card and not a menu box; the destructor makes the same distinction
    // to undo it.
    if (IsCardCommand(id) && ActiveEmp > 0) {
        HilightCard(id);
    } else if (MainMenu && !(ScenEdFlag && id == CmdRule)) {
        // The editor's empire command (3) takes the menu away itself.
        MainMenu->HilightCmd(id, true);
    }
}

TOpCmd::~TOpCmd() {
    // Only this command's own place is given up: ending a stale command
    // must not orphan the one now current.
    if (OpCmd == this) OpCmd = nullptr;
    // OpCmd has been cleared by now, so even at shutdown it does not point at a destroyed command.
    if (GameEnding) return;
    if (IsCardCommand(CmdId) && ActiveEmp > 0) {
        if (TitleBarWn) TitleBarWn->DispSpecOps(ActiveEmp);
    } else if (MainMenu) {
        MainMenu->HilightCmd(CmdId, false);
    }
    // The target window may be the one whose click ended the command.
    if (TargetAWn) DeferDelete(TargetAWn);
    if (BaseAWn) BaseAWn->RemoveRequester();
    // Derived destructors have already run here, so a command may still set RestoreMap in its own
    // destructor, as TTaxCmd does.
    if (RestoreMap && MapWn) {
        if (ActiveEmp > 0 && MapWn->BaseMode == ModePolitical) MapWn->ShowEmpSS(ActiveEmp);
        MapWn->DispLegendWn();
    }
}

void TOpCmd::HandleSpecOp(short slot) {
    if (TitleBarWn) TitleBarWn->DoSpecOp(slot);
}

void DeleteOpCmd(TOpCmd* cmd) {
    if (!cmd) return;
    // Yields the start of the most derived object, the address operator delete needs. It must be
    // taken while the object is alive, because the cast reads its type information.
    void* storage = dynamic_cast<void*>(cmd);
    cmd->~TOpCmd();
    // Deferred deletion needs an application with an event loop; without one the memory is freed
    // at once.
    if (QCoreApplication::instance())
        (new TFreeLater(storage))->deleteLater();
    else
        ::operator delete(storage);
}

// ---- steps the endeavours share ----

void TOpCmd::StartOnBaseWindow(const std::function<bool(short)>& accepts, const char* work, const char* first) {
    if (BaseAWn && accepts(BaseAWn->Area)) {
        // Called from a derived constructor, the virtual call reaches the handler of the class
        // being constructed, so that class must have set OpCmd already.
        HandleAreaSelection(BaseAWn->Area);
        return;
    }
    AskForArea(work, first);
}

void TOpCmd::AskForArea(const char* work, const char* first) {
    if (!MapWn) return;
    MapWn->ClearAWn();
    const EmpireRecord* emp = ActiveEmpire();
    if (emp && emp->Operations == 0)
        MapWn->CenterAWn2Lines(TLMsg(11), TLMsg(12), ORANGE);
    else
        MapWn->CenterAWn2Lines(first ? first : TLMsg(6), work, LTBLUE);
}

bool TOpCmd::SelectBaseArea(short area) {
    if (area == BaseArea) return false;
    // An offer made for the previous area lapses, so a late answer cannot pay for the new one
    // before its checks have passed.
    ReqOffered = false;
    if (MapWn) MapWn->OpenBaseAWn(area);
    BaseArea = area;
    return true;
}

void TOpCmd::Refuse(const char* text, TAreaWn* window) {
    ReqOffered = false;
    TAreaWn* shown = window ? window : BaseAWn;
    if (shown) shown->DispMsg(text, LTBLUE, false);
}

void TOpCmd::OfferExtraGold(const char* working) {
    if (!BaseAWn) return;
    // Set for the computer too: it gets no requester, but its answer must pass the same test in
    // ResolveWithGold.
    ReqOffered = true;
    BaseAWn->DispCost(Cost);
    BaseAWn->DispRating(Rating);
    const EmpireRecord* emp = ActiveEmpire();
    if (ComputerToMove())
        BaseAWn->DispMsg(working, LTBLUE, false);
    else if (emp) {
        BaseAWn->ExGoldReq(static_cast<int16_t>(emp->Gold - Cost));
        ShowReqChances(BaseAWn, [this](short gold) { return SuccessChance(gold); });
        OfferHint(Hint::Requester);
    }
}

void TOpCmd::PayWithExtraGold(short choice) {
    ReqOffered = false;
    if (BaseAWn) BaseAWn->RemoveRequester();
    // With cost 2, rating 3 and choice 2, the cost becomes 4 and the rating 5, and the treasury
    // loses 4. The rating is not limited here; ClampRating does that at resolution.
    Cost = static_cast<short>(Cost + choice);
    Rating = static_cast<short>(Rating + choice);
    if (BaseAWn) BaseAWn->DispCost(Cost);
    EmpireRecord* emp = ActiveEmpire();
    if (!emp) return;
    emp->Gold = static_cast<int16_t>(emp->Gold - Cost);
    if (TitleBarWn) TitleBarWn->DispGold(ActiveEmp);
}

void TOpCmd::ResolveWithGold(short choice, Statures trained, const std::function<void()>& resolve) {
    // Tested before the range check, because ReqCancel is 4 and would be dropped there as more
    // than MaxExtraGold.
    if (choice == ReqCancel) {
        EndByCancel();
        return;
    }
    if (choice < 0 || choice > MaxExtraGold || !ReqOffered) return;
    PayWithExtraGold(choice);
    // Makes CanEnd return false until the resolution is over.
    Resolving = true;
    resolve();
    // Closing the program ends the command inside the resolution's waits.
    if (GameEnding) return;
    Resolving = false;
    // SelectBaseArea ignores the area already held, so letting it go allows the same area to be
    // worked on again.
    BaseArea = 0;
    UseOperation(trained);
}

void TOpCmd::UseOperation(std::optional<Statures> trained) {
    EmpireRecord* emp = ActiveEmpire();
    if (!emp) return;
    emp->Operations = static_cast<int16_t>(emp->Operations - 1);
    if (TitleBarWn) TitleBarWn->DispRYC(ActiveEmp);
    if (trained) StatureCheck(ActiveEmp, *trained, false);
}

void TOpCmd::EndByCancel() {
    if (MapWn) MapWn->ClearAWn();
    // Must come before DeleteOpCmd, since the destructor reads it.
    RestoreMap = 1;
    DeleteOpCmd(this);
}

void TOpCmd::DropTarget() {
    ReqOffered = false;
    if (TargetAWn) DeferDelete(TargetAWn);
    if (BaseAWn) BaseAWn->DispMsg(TLMsg(16), LTBLUE, true);
    TargetArea = 0;
}

EmpireRecord* ActiveEmpire() {
    // Records are used from index 1; an ActiveEmp of 0 means no empire is moving.
    if (!Empires || ActiveEmp < 1 || ActiveEmp > MaxEmpires) return nullptr;
    return &Empires[ActiveEmp];
}

bool ComputerToMove() {
    const EmpireRecord* emp = ActiveEmpire();
    return emp && emp->IsComputer != 0;
}

bool IsEndeavourArea(int area) { return Areas && area >= 1 && area <= NumAreas && area <= MaxAreas; }

bool IsEndeavourEmpire(int emp) { return Empires && emp >= 1 && emp <= NumPlayers && emp <= MaxEmpires; }

bool OwnedByActiveEmpire(short area) { return IsEndeavourArea(area) && ActiveEmp > 0 && Areas[area].Owner == ActiveEmp; }

const char* CommonRefusal(const EmpireRecord& emp, const AreaRecord& area) {
    // The order decides which reason is shown: a foreign area that is also cut off is reported as
    // not controlled.
    if (emp.Operations <= 0) return TLMsg(NoOperationsMsg);
    if (area.Owner != ActiveEmp) return TLMsg(NotControlledMsg);
    if (area.CourtCost > MaxCourtCost) return TLMsg(NoRouteMsg);
    return nullptr;
}

int StrangerPenalty(const EmpireRecord& emp, const AreaRecord& area) {
    return ReligDiff(emp.Religion, area.Religion) + LangDiff(emp.Language, area.Language) +
           (emp.Excommunicated ? 2 : 0);
}

bool FailureSetsOffRebellion(short emp, short area) {
    if (!IsEndeavourArea(area) || !Areas[area].Unrest || emp == 0) return false;
    // Only a result of independence leads on to a rebellion; with a milder one the caller shows
    // its ordinary message.
    if (GetRebelResult(CalcRebVal(area, 0)) != RebIndependence) return false;
    // GameEnding is read after Rebellion, since the program may be closed during its waits. The
    // result is true whatever Rebellion returned.
    if (Rebellion(area, BaseAWn) && !GameEnding && TitleBarWn) TitleBarWn->DispEmpHdr(emp);
    return true;
}

// 11 becomes 8, while -2 stays -2, which RuleOutcomeOf treats as a case of its own.
short ClampRating(int rating) { return static_cast<short>(std::min(rating, int(MaxRating))); }

int Roll100() { return Random1N(100); }
