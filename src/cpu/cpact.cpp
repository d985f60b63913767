/** @file cpact.cpp The computer's turn outside its endeavours: its passes of card plays and extra operations, its card
 * trades and discards, its new court. */
#include "cpu/cpact.h"

#include <QString>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/gamewin.h"
#include "app/tlutils.h"
#include "cpu/cpendev.h"
#include "cpu/cplevel.h"
#include "cpu/cpplan.h"
#include "events/death.h"
#include "events/hcards.h"
#include "events/spopcmds.h"
#include "events/stature.h"
#include "events/vote.h"
#include "ops/goldops.h"
#include "ui/mapwn.h"
#include "ui/platform/random.h"
#include "ui/status.h"
#include "ui/titlebar.h"

namespace {

constexpr int EnemyBelow = -4;  // rated below this, an empire is an enemy
constexpr int FriendAbove = 5;  // rated above this, a friend
constexpr int CardPause = 15;
constexpr int ParleyPause = 10;

bool IsEmpire(int emp) { return Empires && emp >= 1 && emp <= NumPlayers && emp <= MaxEmpires; }
bool IsArea(int area) { return Areas && area >= 1 && area <= NumAreas && area <= MaxAreas; }
uint16_t Bit(int emp) { return static_cast<uint16_t>(1u << emp); }
bool IsChristian(int religion) { return religion <= Orthodox; }

// The first area in the scan order that passes `test`, 0 for none.
template <typename Test>
short FirstInScan(bool downward, Test test) {
    const int n = std::min<int>(NumAreas, MaxAreas);
    for (int k = 0; k < n; ++k) {
        const short a = static_cast<short>(downward ? n - k : k + 1);
        if (test(a)) return a;
    }
    return 0;
}

// What one CPAction has found not to work: a card its command did not play
// (the card is still held) and the areas of parleys that could not be held.
// Without it the next pass would make the same play for ever.
struct Refused {
    std::vector<short> cards, parleys;
    bool Card(short kind) const { return std::find(cards.begin(), cards.end(), kind) != cards.end(); }
    bool Parley(short area) const { return std::find(parleys.begin(), parleys.end(), area) != parleys.end(); }
};

// One pass of the computer's card plays; true when a card action was taken
// that calls for another pass.
bool CardPass(short emp, Refused& refused) {
    EmpireRecord& e = Empires[emp];
    const bool downward = RandomN(2) == 1;
    const CpuStyle style = GetCpuStyle(emp);
    const bool standard = style == CpuStyle{};
    // A weak level or a personality that cares little for a card holds it
    // back for a later pass.
    auto holds = [&](short kind) { return HasHCard(emp, kind) && !refused.Card(kind) && PlaysCardNow(style, kind); };
    // Plays a card through its command; one that stays in the hand failed.
    auto play = [&](short kind, short area) {
        cpSpecOp(kind, area);
        if (HasHCard(emp, kind)) refused.cards.push_back(kind);
        return true;
    };

    if (e.Operations == 0 && !e.ExtraOpsBought) {
        short buy = CPExtraOpsWanted(e.Gold, e.Statures[Military]);
        if (!standard) buy = PlanExtraOps(emp, ExtraOpsForLevel(style.level, buy), e.Gold);
        if (buy > 0) {
            RunCPExOpsDlg(buy);
            if (GameEnding) return false;
            if (MapWn) MapWn->UpdateWindow();
        }
    }
    if (HasHCard(emp, HcVolStatChk) && ChkPlayVolChk(emp)) {
        if (TitleBarWn) TitleBarWn->HilightSpecOp(emp, GetHCIndex(emp, HcVolStatChk), true);
        VolStatCheck(GetVolChkStature(emp));
        if (GameEnding) return false;
        if (TitleBarWn) TitleBarWn->DispSpecOps(emp);
    }
    if (HasHCard(emp, HcExtraOps) && e.Gold > 11 && e.Operations <= 1) {
        e.Operations = static_cast<int16_t>(e.Operations + 2);
        DeleteHCard(emp, HcExtraOps);
        if (TitleBarWn) {
            TitleBarWn->DispRYC(emp);
            TitleBarWn->DispSpecOps(emp);
        }
    }
    if (holds(HcDipCoup))
        if (const short area = BestDCPlay(emp)) return play(HcDipCoup, area);
    if (!e.Excommunicated && IsChristian(e.Religion) && (HasHCard(emp, HcExtraVotes) || RandomN(100) < ParleyChance(style))) {
        const short area =
            FirstInScan(downward, [&](short a) { return ChkClaimByParley(emp, a) && !refused.Parley(a); });
        if (area) {
            if (MapWn) MapWn->OpenBaseAWn(area);
            if (cpDelay(CardPause)) return false;
            new TVoteCmd();  // finds the open window and runs the parley at once
            if (OpCmd && OpCmd->CmdId == CmdVote) DeleteOpCmd(OpCmd);
            cpDelay(ParleyPause);
            if (IsArea(area) && !Areas[area].ParleyTried) refused.parleys.push_back(area);
            return true;
        }
    }
    if (holds(HcROC))
        if (const short area = BestROCPlay(emp)) return play(HcROC, area);
    if (holds(HcDynInh) && !e.Excommunicated) {
        short area = BestDynPlay(emp, true);
        if (area == 0) area = BestDynPlay(emp, false);
        if (area) return play(HcDynInh, area);
    }
    if (holds(HcSubversion))
        if (const short area = BestSubvPlay(emp)) return play(HcSubversion, area);
    if (holds(HcRelFervor) && !e.Excommunicated && e.Religion < Pagan) {
        short area = FirstInScan(downward, [&](short a) { return ChkAutoFervorPlay(emp, a, true); });
        if (area == 0) area = FirstInScan(downward, [&](short a) { return ChkReduceConversionPlay(emp, a, true); });
        if (area) return play(HcRelFervor, area);
    }
    if (holds(HcRevolution)) {
        int s = e.Statures[Military] + e.Statures[Administration] + (e.Statures[Diplomatic] == 9 ? 9 : 0);
        if (s <= 5) {
            for (short a = 1; a <= NumAreas && a <= MaxAreas; ++a) {
                const AreaRecord& r = Areas[a];
                if (r.Owner == emp && r.Unrest && r.CourtCost <= 1 && r.CurSS > 0) return false;
            }
            Assassination(ActiveEmp);  // its own king
        } else {
            const short target = GetKingToAssassinate(emp);
            if (target == 0) return false;
            Assassination(target);
        }
        if (HasHCard(emp, HcRevolution)) refused.cards.push_back(HcRevolution);
        return !GameEnding;
    }
    return false;
}

}  // namespace

void InitCPTurn() {
    ResetCPEndevExclusions();
    if (!IsEmpire(ActiveEmp)) return;
    EmpireRecord& emp = Empires[ActiveEmp];
    uint16_t enemies = 0, friends = 0;
    for (int e = 1; e <= NumPlayers && e <= MaxEmpires; ++e) {
        if (emp.EnemyRating[e] < EnemyBelow) enemies = static_cast<uint16_t>(enemies | Bit(e));
        if (emp.EnemyRating[e] > FriendAbove) friends = static_cast<uint16_t>(friends | Bit(e));
    }
    emp.EnemyMask = enemies;
    emp.FriendMask = friends;
    CalcVP();
    uint16_t leaders = 0;
    for (int e = 1; e <= NumPlayers && e <= MaxEmpires; ++e)
        if (Empires[e].VP >= emp.VP) leaders = static_cast<uint16_t>(leaders | Bit(e));
    emp.LeaderMask = leaders;
}

short CPExtraOpsWanted(short gold, short military) {
    if (gold >= 45) return 3;
    if (gold > 30) return 2;
    if (gold > 20 || (gold > 15 && military > 5)) return 1;
    return 0;
}

bool CPAction() {
    const short emp = ActiveEmp;
    if (!IsEmpire(emp)) return true;
    Refused refused;
    for (;;) {
        if (GameEnding) return true;
        if (!CardPass(emp, refused)) break;
    }
    if (GameEnding) return true;
    if (!Empires[emp].CardsTraded && GameOptions[OptCardTrading]) ChkForCPSwap(emp);
    return true;
}

void cpSpecOp(short kind, short area) {
    if (MapWn) MapWn->OpenBaseAWn(area);
    if (cpDelay(CardPause)) return;
    switch (kind) {
        case HcROC:
            new TROCCard();
            break;
        case HcDynInh:
            new TDynInh();
            break;
        case HcDipCoup:
            new TDipCoup();
            break;
        case HcSubversion:
            new TSubversion();
            break;
        case HcRelFervor:
            new TRelConv();
            break;
        default:
            FatalError("cpSpecOp1");
            return;
    }
    if (cpDelay(CardPause)) return;
    // The choosers pick an area the card plays on, so its command is current
    // now; anything else is a fault. The card stays in the hand.
    if (!OpCmd || OpCmd->CmdId != CmdFirstCard + kind - 1) {
        char text[24];
        std::snprintf(text, sizeof text, "cpSpecOp:%d", kind);
        FatalError(text);
        return;
    }
    OpCmd->HandleAreaRequester(1);
    if (cpDelay(CardPause)) return;
    // A card the command refused leaves its command current.
    if (OpCmd && OpCmd->CmdId == CmdFirstCard + kind - 1) DeleteOpCmd(OpCmd);
}

void cpSelectCourt(short emp, short& area) {
    if (!IsEmpire(emp) || !Areas) return;
    const EmpireRecord& e = Empires[emp];
    short best = 0;
    for (short a = 1; a <= NumAreas && a <= MaxAreas; ++a) {
        const AreaRecord& r = Areas[a];
        if (r.Owner != emp || ReligDiff(r.Religion, e.Religion) != 0 || LangDiff(r.Language, e.Language) != 0) continue;
        if (best == 0 || r.CurSS > Areas[best].CurSS) best = a;
    }
    if (best) area = best;
}
