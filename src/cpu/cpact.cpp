/** @file cpact.cpp The computer player's view of the turn and its choice of a new court. */
#include "cpu/cpact.h"

#include <cstdint>

#include "cpu/cpendev.h"
#include "state/areadef.h"
#include "ui/status.h"

namespace {

constexpr int EnemyBelow = -4;  // rated below this, an empire is an enemy
constexpr int FriendAbove = 5;  // rated above this, a friend

bool IsEmpire(int emp) { return Empires && emp >= 1 && emp <= NumPlayers && emp <= MaxEmpires; }
uint16_t Bit(int emp) { return static_cast<uint16_t>(1u << emp); }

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
