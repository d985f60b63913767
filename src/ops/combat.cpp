/** @file combat.cpp Conquest and raid ratings, the defence, the combat and what changes when an area changes hands. */
#include "ops/combat.h"

#include <QString>
#include <algorithm>
#include <cstdio>

#include "app/filetext.h"
#include "app/gamewin.h"
#include "app/hints.h"
#include "app/tlcolors.h"
#include "app/tlutils.h"
#include "events/journal.h"
#include "minor/minpower.h"
#include "cpu/cplevel.h"
#include "events/hcards.h"
#include "events/rebel.h"
#include "ops/chances.h"
#include "ops/opcmd.h"
#include "state/areadef.h"
#include "state/route.h"
#include "ui/areawn.h"
#include "ui/mapwn.h"
#include "ui/platform/asked.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/random.h"
#include "ui/platform/translate.h"
#include "ui/titlebar.h"

namespace {

// Carries a conquest or raid from its rating to its results. Defend lowers the attacker's rating
// by the defender's strength and takes the gold for it; ResolveCombat then rolls both sides'
// losses and, when a conquest empties the target, passes it to AreaConquered, which changes owner,
// relations, courts and route costs. The functions that turn a roll into a loss or booty have no
// side effects and also serve the chances shown to players. Everything else works on the global
// Areas and Empires records, and GameEnding is tested after waits because the game can end during
// them.
constexpr short NoDefence = 4;
constexpr short MaxDefenceGold = 3;
constexpr int CpDefendPause = 20;
constexpr int CpDefendedPause = 25;
constexpr int CourtLostPause = 20;
constexpr int CourtChangedPause = 15;
constexpr int RestoreCourtTicks = 40;
constexpr int LowestSS = -3;
constexpr int NoEffectMsg = 10;
constexpr int SSMinusMsg = 8;

// The table pointer is tested along with the range, so a true result means that the record can be
// indexed.
bool IsArea(int area) { return Areas && area >= 1 && area <= NumAreas && area <= MaxAreas; }
bool IsEmpire(int emp) { return Empires && emp >= 1 && emp <= NumPlayers && emp <= MaxEmpires; }
bool IsMinor(int m) { return MinorPower && m >= 1 && m <= MaxMinors; }
// One bit for each empire, as used in Claims and Ties: empire 3 is 8.
uint16_t Bit(int emp) { return static_cast<uint16_t>(1u << emp); }

short MinorMilitary(int m) { return IsMinor(m) ? MinorPower[m].Statures[Military] : 0; }

QString AreaName(int area) { return DisplayText(Areas[area].Name); }
QString ShortNameOf(int emp) { return DisplayText(Empires[emp].ShortName); }

void Show(TAreaWn* wn, const char* text, uint32_t colour, bool prompt = false) {
    if (wn) wn->DispMsg(text, colour, prompt);
}

void LoseSocialState(AreaRecord& a) {
    if (a.CurSS > LowestSS) a.CurSS = static_cast<int16_t>(a.CurSS - 1);
}

void UpdateForces(TAreaWn* wn, short area) {
    if (wn) wn->UpdateAreaDisp();
    if (MapWn) MapWn->UpdateAreaBox(ModeForces, area);
}

// What Military Advance, Improved Defense and the attacker's armies next to
// the target add to a rating; then the halving at route cost 2.
short FinishEff(int e, short emp, short base, short target, short routeCost) {
    const AreaRecord& b = Areas[base];
    const AreaRecord& t = Areas[target];
    if (HasHCard(emp, HcMilAdvance)) e += b.Armies;
    if (IsEmpire(t.Owner) && HasHCard(t.Owner, HcImpDefense)) e -= t.Forts;
    // The list of links ends at the first 0, or at MaxLinks when it is full.
    for (int k = 0; k < MaxLinks && t.Links[k] != 0; ++k) {
        const int n = t.Links[k];
        // The base is passed over because its armies are already in the rating that came in.
        if (n != base && IsArea(n) && Areas[n].Owner == emp) e += Areas[n].Armies;
    }
    // Rounds towards zero, so 7 becomes 3 and -3 becomes -1.
    if (routeCost == 2) e /= 2;
    return static_cast<short>(e);
}

// How much the previous owner's rating of a conqueror falls.
int ConquestPenalty(const AreaRecord& a, const EmpireRecord& previous, int previousEmp) {
    // Without a claim or a court the fall is 2. A claimed area of near religion and the same
    // language that also holds the court costs 3 + 1 + 1 + 3 = 8.
    int penalty = 2;
    if (a.Claims & Bit(previousEmp)) {
        penalty = 3;
        if (ReligDiff(previous.Religion, a.Religion) <= 1) ++penalty;
        if (LangDiff(previous.Language, a.Language) == 0) ++penalty;
    }
    if (a.Court) penalty += 3;
    return penalty;
}

void RedrawHeader(short emp) {
    if (TitleBarWn && emp == ActiveEmp && !GameEnding) TitleBarWn->DispEmpHdr(emp);
}

void MakeCourt(short emp, short area) {
    Empires[emp].CourtArea = area;
    Areas[area].Court = 1;
    RedrawHeader(emp);
    // Must follow the change of court, since route costs spread from it.
    SetRouteCost(emp);
}

}  // namespace

// ---- ratings ----

short CalcConqEff(short emp, short base, short target, short routeCost) {
    if (!IsEmpire(emp) || !IsArea(base) || !IsArea(target)) return 0;
    const EmpireRecord& e = Empires[emp];
    const AreaRecord& b = Areas[base];
    const AreaRecord& t = Areas[target];
    // Military 5, CurSS 1 and 2 armies against CurSS 0, 1 fort, 1 army and differences that total
    // 1 give 5 + 1 + 2 - 0 - 1 - 1 - 1 = 5, before FinishEff.
    const int eff = e.Statures[Military] + b.CurSS + b.Armies - t.CurSS - t.Forts - t.Armies -
                    ConqReligDiff(e.Religion, t.Religion) - LangDiff(e.Language, t.Language);
    return FinishEff(eff, emp, base, target, routeCost);
}

short CalcRaidEff(short emp, short base, short target, short routeCost) {
    if (!IsEmpire(emp) || !IsArea(base) || !IsArea(target)) return 0;
    const EmpireRecord& e = Empires[emp];
    const AreaRecord& b = Areas[base];
    const AreaRecord& t = Areas[target];
    // Unlike in a conquest, the target's PopVal helps the attacker.
    int eff = e.Statures[Military] + b.CurSS + b.Armies - t.CurSS + t.PopVal - t.Forts - t.Armies;
    // Raiders fare best among strangers.
    eff -= 2 - ReligDiff(e.Religion, t.Religion);
    // Differences count the other way round from a conquest: a difference of 2 costs nothing and a
    // difference of 0 costs 2.
    eff -= 2 - LangDiff(e.Language, t.Language);
    return FinishEff(eff, emp, base, target, routeCost);
}

// ---- the defence ----

bool AreaCanBeDefended(short kind, short area, short& stature) {
    stature = 0;
    if (!IsArea(area)) return false;
    const AreaRecord& a = Areas[area];
    if (a.MinorOwner != 0) {
        // A minor power needs no gold to defend, only a fort or an army.
        stature = MinorMilitary(a.MinorOwner);
        return a.Forts + a.Armies > 0;
    }
    if (!IsEmpire(a.Owner) || a.Forts + a.Armies == 0 || a.CourtCost > MaxCourtCost) return false;
    const EmpireRecord& owner = Empires[a.Owner];
    stature = owner.Statures[Military];
    // The price without extra gold: a conquest at route cost 2 needs 4 gold, a raid 3. Having
    // exactly that much is enough.
    const int cost = a.CourtCost + (kind == CombatRaid ? 1 : 2);
    return owner.Gold >= cost;
}

short CpDefenceChoice(short kind, short rating, short military, short left) {
    // How far the attack stands above the bare stature. At 0, 1 or 2 the rule spends one gold more
    // than that if it can, which brings the attacker to -1, a hopeless attack: at 1 with enough
    // gold it spends 2. Below 0 no extra is needed. The last test overrides all this for raids: 7
    // gold left and 2 to spend would leave 5, so there is no defence.
    const int diff = rating - military;
    short x = std::min<short>(left, MaxDefenceGold);
    if (diff < 0)
        x = 0;
    else if (diff == 0 && left > 0)
        x = 1;
    else if (diff == 1 && left > 1)
        x = 2;
    else if (diff == 2 && left > 2)
        x = 3;
    else if (diff >= 3 && kind == CombatRaid && (diff > 4 || left < 10))
        x = NoDefence;
    else if (diff >= 3 && kind != CombatRaid && diff > 6 && left < 10)
        x = NoDefence;
    // A raid is not worth an empty treasury.
    if (kind == CombatRaid && left - x < 6) x = NoDefence;
    return x;
}

void Defend(short area, short kind, short& rating, short& payer) {
    // Stays 0 unless an empire pays for a defence, so a minor power's defence lowers the rating
    // but names no payer.
    payer = 0;
    if (!TargetAWn) {
        FatalError("Defend");
        return;
    }
    if (!IsArea(area)) return;
    AreaRecord& a = Areas[area];
    if (a.MinorOwner != 0) {
        if (a.Forts + a.Armies > 0) {
            const short military = MinorMilitary(a.MinorOwner);
            rating = static_cast<short>(rating - military);
            TargetAWn->DispRating(military);
        }
        return;
    }
    if (!IsEmpire(a.Owner) || a.Forts + a.Armies == 0 || a.CourtCost > MaxCourtCost) return;
    const short defender = a.Owner;
    EmpireRecord& e = Empires[defender];
    short cost = static_cast<short>(a.CourtCost + (kind == CombatRaid ? 1 : 2));
    // The gold left once the basic price is paid, from which extra gold can come. Below 0 the
    // owner cannot defend at all.
    const short left = static_cast<short>(e.Gold - cost);
    if (left < 0) return;
    // FinishEff halves the attacker's rating at route cost 2, and the defence is halved to match.
    const bool halved = a.CourtCost == 2;
    const short military = e.Statures[Military];

    char prompt[40];
    std::snprintf(prompt, sizeof prompt, (kind == CombatRaid ? Tx::tr("Defend Raid? [%d}") : Tx::tr("Defend? [%d]")).toLatin1().constData(), int(e.Gold));
    Show(BaseAWn, prompt, LTBLUE, true);
    const bool computer = e.IsComputer != 0;
    if (computer) {
        Delay(CpDefendPause);
        if (GameEnding) return;
    }
    // The window is looked up again after the wait, as it may have closed meanwhile.
    if (!TargetAWn) return;
    TargetAWn->DispRating(static_cast<int16_t>(halved ? military / 2 : military));
    TargetAWn->DispCost(cost);

    short x = NoDefence;
    if (computer) {
        x = PlaysHard(defender) ? CpDefenceByStake(kind, area, rating, military, left, halved)
                                : CpDefenceChoice(kind, rating, military, left);
        if (x == NoDefence) {
            Show(TargetAWn, Tx::N("Does not defend"), LTBLUE);
            TargetAWn->DispRating(0);
            TargetAWn->DispCost(0);
        } else {
            char text[32];
            std::snprintf(text, sizeof text, Tx::tr("Defends (%d Gold)").toLatin1().constData(), int(x));
            Show(TargetAWn, text, ORANGE);
        }
        Delay(CpDefendedPause);
        if (GameEnding) return;
    } else {
        TargetAWn->ExGoldReq(left);
        // The person asked is the defender, who need not be the empire whose turn it is.
        const AskedScope asked(defender);
        ShowHintNow(Hint::Defence);
        if (GameEnding || !TargetAWn) return;
        ShowReqChances(TargetAWn, [&](short gold) {
            return DefenceChance(kind, area, BaseAWn ? BaseAWn->Area : 0, rating, gold);
        });
        x = TargetAWn->GetExGold();
        if (GameEnding || !TargetAWn) return;
        TargetAWn->RemoveRequester();
    }
    // NoDefence, being 4, leaves here with the rating, the gold and the payer untouched.
    if (x < 0 || x > MaxDefenceGold) return;

    payer = defender;
    cost = static_cast<short>(cost + x);
    // Extra gold joins the stature before the halving: 5 with 2 gold at route cost 2 gives 7 / 2 =
    // 3, while the price against a conquest is 2 + 2 + 2 = 6.
    short value = static_cast<short>(military + x);
    if (halved) value = static_cast<short>(value / 2);
    if (TargetAWn) {
        TargetAWn->DispRating(value);
        TargetAWn->DispCost(cost);
    }
    rating = static_cast<short>(rating - value);
    e.Gold = static_cast<int16_t>(e.Gold - cost);
    if (TitleBarWn && defender == ActiveEmp) TitleBarWn->DispGold(defender);
}

// ---- the combat ----

int DefenderLossOf(short rating, int roll, int forces, bool raid) {
    // At rating 6, rolls 1..20 cost nothing, 21..70 one and 71..100 two.
    int loss = roll <= 10 * (8 - rating) ? 0 : roll <= 100 - 5 * rating ? 1 : 2;
    // The cap comes before the raid's reduction, so a loss of 2 against a single force becomes 1
    // and then, in a raid, 0.
    if (loss == 2 && forces < 2) loss = 1;
    if (raid) loss = std::max(loss - 1, 0);
    return loss;
}

int AttackerLossOf(short rating, int roll, int armies, bool raid) {
    // At rating 6, rolls 1..60 cost nothing, 61..90 one and 91..100 two; a raid takes one off.
    int loss = roll <= 10 * rating ? 0 : roll <= 60 + 5 * rating ? 1 : 2;
    if (raid) loss = std::max(loss - 1, 0);
    if (loss == 2 && armies == 1) loss = 1;
    return loss;
}

bool BootyRollWins(short rating, int roll) { return roll <= 10 * rating + 25; }
// Draws 1..7 bring 0, 1, 1, 2, 2, 3 and 3 gold, so even a raid that wins its roll can come back
// with nothing.
int BootyOf(int draw) { return draw / 2; }

void ResolveCombat(short kind, short base, short target, short rating) {
    if (!BaseAWn || !TargetAWn) {
        FatalError("ResCombat");
        return;
    }
    if (!IsArea(base) || !IsArea(target)) return;
    AreaRecord& b = Areas[base];
    AreaRecord& t = Areas[target];
    const bool raid = kind == CombatRaid;
    // 0 stands for an attacker that is not an empire; its minor power is then kept in
    // attackingMinor.
    const short attacker = IsEmpire(b.Owner) ? b.Owner : 0;
    const short attackingMinor = attacker == 0 ? b.MinorOwner : 0;
    // The attack itself costs the attacker 2 in the owner's eyes, whatever its outcome.
    if (attacker && IsEmpire(t.Owner))
        Empires[t.Owner].EnemyRating[attacker] = static_cast<int16_t>(Empires[t.Owner].EnemyRating[attacker] - 2);

    rating = std::min<short>(rating, 8);
    const bool hopeless = rating < 0;

    // The rolls come in a fixed order. A hopeless attack skips only the roll
    // for the defender's losses; the rolls for booty and the target's social
    // state are still drawn and then count for nothing, so the draws after
    // them do not depend on how the defence went.
    int defenderLoss = 0;
    if (!hopeless) defenderLoss = DefenderLossOf(rating, Roll100(), t.Forts + t.Armies, raid);
    char targetMsg[24] = "";
    if (defenderLoss > 0) {
        // A raid harms armies only, so an area with forts alone does not count as hit.
        // DefenderLossOf can also return 1 for an area that holds nothing.
        const bool couldBeHit = raid ? t.Armies > 0 : t.Forts + t.Armies > 0;
        // Armies fall first and forts take the rest: a loss of 2 against 1 army and 2 forts leaves
        // 1 fort.
        const int fromArmies = std::min<int>(defenderLoss, t.Armies);
        t.Armies = static_cast<int16_t>(t.Armies - fromArmies);
        if (!raid) t.Forts = static_cast<int16_t>(std::max(t.Forts - (defenderLoss - fromArmies), 0));
        if (couldBeHit) {
            UpdateForces(TargetAWn, target);
            std::snprintf(targetMsg, sizeof targetMsg, Tx::tr("Loss %d").toLatin1().constData(), defenderLoss);
        }
    }
    // The later rolls are judged as at rating 0. A hopeless conquest then loses 1 on rolls 1..60
    // and up to 2 above that.
    if (hopeless) rating = 0;

    const int attackerLoss = AttackerLossOf(rating, Roll100(), b.Armies, raid);
    b.Armies = static_cast<int16_t>(std::max(b.Armies - attackerLoss, 0));
    UpdateForces(BaseAWn, base);

    int booty = 0;
    // The roll has to stand before the hopeless test: && would otherwise skip it and shift the
    // draws that follow.
    if (raid && BootyRollWins(rating, Roll100()) && !hopeless) booty = BootyOf(Random1N(7));
    bool targetLosesSS = Roll100() <= 5 * rating && !hopeless;
    // Booty of 2 or more lowers the target's social state whatever the roll before said.
    if (raid && booty >= 2) targetLosesSS = true;
    // A weak attack unsettles its own base: at rating 6 on rolls 1..20, at rating 8 never.
    const bool baseLosesSS = Roll100() <= 10 * (8 - rating);

    char baseMsg[32];
    if (raid) {
        std::snprintf(baseMsg, sizeof baseMsg, Tx::tr("Loss %d  Gold %d").toLatin1().constData(), attackerLoss, booty);
        if (attacker) {
            Empires[attacker].Gold = static_cast<int16_t>(Empires[attacker].Gold + booty);
            if (TitleBarWn && attacker == ActiveEmp) TitleBarWn->DispGold(attacker);
        }
        if (IsEmpire(t.Owner))
            Empires[t.Owner].Gold = static_cast<int16_t>(std::max(Empires[t.Owner].Gold - booty, 0));
    } else {
        std::snprintf(baseMsg, sizeof baseMsg, Tx::tr("Loss %d").toLatin1().constData(), attackerLoss);
    }
    if (baseLosesSS) {
        LoseSocialState(b);
        if (BaseAWn) BaseAWn->UpdateAreaDisp();
        // When the base loses social state, the attacking empire also loses its Military Advance
        // card.
        if (attacker && HasHCard(attacker, HcMilAdvance)) {
            DeleteHCard(attacker, HcMilAdvance);
            if (TitleBarWn) TitleBarWn->DispSpecOps(attacker);
        }
        Show(BaseAWn, baseMsg, ORANGE);
    } else {
        Show(BaseAWn, baseMsg, GREEN);
    }

    if (IsEmpire(t.Owner) && t.Owner != attacker) {
        // Minor powers are passed as negative numbers here, and to AreaConquered in the same way.
        const QString by = attacker ? JournalWho(attacker) : JournalWho(-attackingMinor);
        QString outcome = defenderLoss > 0 ? Tx::tr("lost %1").arg(defenderLoss) : Tx::tr("no loss");
        if (raid) outcome += Tx::tr(", booty %1 gold").arg(booty);
        JournalNote(t.Owner, target,
                    QString("%1 %2 %3: %4").arg(by, raid ? Tx::tr("raided") : Tx::tr("attacked"), DisplayText(t.Name), outcome));
    }
    if (!raid && t.Forts == 0 && t.Armies == 0 && b.Armies > 0 && !hopeless) {
        // All the surviving attackers move in, so the base is left with no armies.
        t.Armies = b.Armies;
        b.Armies = 0;
        UpdateForces(BaseAWn, base);
        // Done before AreaConquered, so the area is displayed with its lowered state.
        if (targetLosesSS) LoseSocialState(t);
        if (attacker)
            AreaConquered(TargetAWn, target, attacker, true);
        else
            AreaConquered(TargetAWn, target, static_cast<short>(-attackingMinor), false);
        return;
    }
    if (targetLosesSS) {
        LoseSocialState(t);
        if (TargetAWn) TargetAWn->UpdateAreaDisp();
        // A loss takes the place of the social state message, so then only the colour tells the
        // two cases apart.
        Show(TargetAWn, targetMsg[0] ? targetMsg : TLMsg(SSMinusMsg), ORANGE);
    } else {
        Show(TargetAWn, targetMsg[0] ? targetMsg : TLMsg(NoEffectMsg), YELLOW);
    }
}

// ---- a change of owner ----

void AreaConquered(TAreaWn* wnd, short area, short who, bool unrest) {
    if (!IsArea(area)) return;
    AreaRecord& a = Areas[area];
    const short previous = IsEmpire(a.Owner) ? a.Owner : 0;
    const bool empireConqueror = IsEmpire(who);
    if (previous && empireConqueror && previous != who) {
        EmpireRecord& p = Empires[previous];
        // Good will is wiped out before the penalty counts: a rating of 5 with a penalty of 2
        // becomes -2, not 3.
        int rating = std::min<int>(p.EnemyRating[who], 0);
        rating -= ConquestPenalty(a, p, previous);
        p.EnemyRating[who] = static_cast<int16_t>(rating);
    }
    // The court flag, like the old minor power below, is read now because the change of owner
    // overwrites it.
    const bool wasCourt = a.Court != 0;
    const short previousMinor = a.MinorOwner;
    const QString areaName = DisplayText(a.Name);
    if (previous && previous != who)
        JournalNote(previous, area, Tx::tr("%1 lost to %2").arg(areaName, JournalWho(who)));
    if (empireConqueror && previous != who) {
        const QString from = previous ? JournalWho(previous) : previousMinor ? JournalWho(-previousMinor) : Tx::tr("nobody");
        JournalNote(who, area, Tx::tr("%1 won from %2").arg(areaName, from));
    }

    if (who > 0) {
        a.Owner = who;
        a.MinorOwner = 0;
    } else {
        a.Owner = 0;
        // A negative who names a minor power, so -2 stores 2; a who of 0 leaves the area with no
        // owner.
        a.MinorOwner = static_cast<int16_t>(-who);
    }
    // Runs once the area has left the minor power, so the check finds its holdings as they now
    // are.
    if (IsMinor(previousMinor)) ChkMPDemise(previousMinor, false);
    a.ConvTurns = 0;
    a.Unrest = unrest ? 1 : 0;
    a.Court = 0;
    // The test is for equality: the conqueror gains a claim only if no other empire has ties here
    // and the religions differ by less than the full 2.
    if (empireConqueror && a.Ties == Bit(who) && ReligDiff(Empires[who].Religion, a.Religion) != 2)
        a.Claims = static_cast<uint16_t>(a.Claims | Bit(who));

    if (wnd) {
        wnd->DisplayNewArea(area);
        wnd->DispMsg(Tx::N("Conquered!"), RED, false);
    }
    if (MapWn) {
        if (MapWn->BaseMode == ModePolitical) MapWn->ColorArea(area);
        MapWn->UpdateAreaBox(ModeForces, area);
    }
    if (empireConqueror) SetRouteCost(who);

    if (previous) {
        if (wasCourt) {
            // Until ChangeCourt has run the loser's CourtArea still names
            // this area; route costs never spread from a court held by
            // another empire, so nothing recomputed meanwhile goes wrong.
            Delay(CourtLostPause);
            if (GameEnding) return;
            ChangeCourt(previous, wnd);
            if (GameEnding) return;
            Delay(CourtChangedPause);
            if (GameEnding) return;
        } else {
            // The loser keeps its court, but its routes may have run through this area.
            SetRouteCost(previous);
        }
    }
    // Comes last, after the loser's court is settled, because it may move the conqueror's own
    // court.
    if (empireConqueror) ChkRelocation(who, area);
}

void ChkRelocation(short emp, short area) {
    if (!IsEmpire(emp) || !IsArea(area) || Areas[area].Owner != emp) return;
    EmpireRecord& e = Empires[emp];
    AreaRecord& a = Areas[area];
    if (e.OrigCourt == area) {
        const bool computer = e.IsComputer != 0;
        // A computer empire moves back without being asked. A person who declines keeps OrigCourt
        // and is asked again at the next check on this area.
        bool relocate = computer;
        if (!computer) {
            const QString text = Tx::tr("Relocate to your\noriginal court?\n(%1)").arg(AreaName(area));
            const AskedScope asked(emp);
            relocate = MessageBox(GameWin, text, ShortNameOf(emp), MB_YESNO | MB_ICONQUESTION) == IDYES;
        }
        if (GameEnding) return;
        if (relocate) {
            // The old court is cleared first so that the empire never has two; an empire with no
            // court has nothing to clear.
            if (IsArea(e.CourtArea)) Areas[e.CourtArea].Court = 0;
            e.CourtArea = area;
            a.Court = 1;
            a.Unrest = 0;
            if (MapWn) MapWn->UpdateAreaBox(1, area);
            RedrawHeader(emp);
            SetRouteCost(emp);
            // Cleared once the court is home, so the offer is not made again.
            e.OrigCourt = 0;
            // Announced once it is so: the message waits, and what runs
            // meanwhile sees the court where it is told to be.
            if (computer) RestoreCourtMsg(emp, area);
            if (GameEnding) return;
        }
    }
    // An empire without a court sets one up here, but only where religion and language both match
    // its own. A move made just above has set CourtArea, so the two cases do not both happen.
    if (e.CourtArea == 0 && ReligDiff(a.Religion, e.Religion) + LangDiff(a.Language, e.Language) == 0) {
        MakeCourt(emp, area);
        RestoreCourtMsg(emp, area);
    }
}

void RestoreCourtMsg(short emp, short area) {
    if (!IsEmpire(emp) || !IsArea(area)) return;
    AreaMsgDlg(Tx::tr("%1 has restored\ncourt to %2").arg(ShortNameOf(emp), AreaName(area)), area,
               RestoreCourtTicks);
}
