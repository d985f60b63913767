/** @file death.cpp Deaths of kings with and without heirs, and the Revolution Card's assassination. */
#include "events/death.h"

#include <QByteArray>
#include <QString>
#include <string>

#include "app/filetext.h"
#include "app/gamewin.h"
#include "app/tlcolors.h"
#include "app/tlutils.h"
#include "events/hcards.h"
#include "events/journal.h"
#include "events/ranevent.h"
#include "events/rebel.h"
#include "events/stature.h"
#include "ops/opcmd.h"
#include "state/areadef.h"
#include "ui/cmdmenu.h"
#include "ui/mapwn.h"
#include "ui/platform/asked.h"
#include "ui/platform/random.h"
#include "ui/platform/translate.h"
#include "ui/titlebar.h"

namespace {

// Carries out a king's death and its price. KingDies and Heirless put up the heading and hand over
// to KingDeath, which writes the journal, has Death start the new reign, and then lets DeathLosses
// take ties, claims and areas. That order matters, since Death clears the years and cards the
// journal lines are made from. A wait cut short ends the sequence where it stands, with the
// changes so far kept. Assassination enters the same path for the player's own king, but leaves
// another empire's king to die later.
constexpr int LossChance = 35;    // per cent: a tie or, heirless, a claim is lost
constexpr int UnrestChance = 60;  // per cent: an area at peace is shaken
constexpr int OwnHeirlessChance = 40;
constexpr int16_t LossLine = 58;

uint16_t Bit(int e) { return static_cast<uint16_t>(1u << e); }

void PanelLine(const char* text, uint32_t colour) {
    ClearEvMsg();
    if (MapWn) MapWn->CenterAWnText(text, LossLine, colour);
}

// The end of one area's announcement; false when the game is ending.
bool PauseAndClose(int ticks) {
    if (cpDelay(ticks)) return false;
    if (MapWn) MapWn->CloseNameWn();
    return true;
}

QString Named(short area) { return DisplayText(Areas[area].Name); }

// The ties, claims and areas the death costs; false when the game is ending.
// Each is the dying king's empire's loss, whoever holds the area, so the
// journal lines are noted here rather than for the area's owner.
bool DeathLosses(short emp, short kind, bool& touched) {
    const EmpireRecord& e = Empires[emp];
    const uint16_t mask = Bit(emp);
    SetEventJournalText(QString());
    // Brings up the map once, before the first loss. The flag also tells KingDeath whether to say
    // that the death had no effect.
    auto firstChange = [&touched] {
        if (!touched) SetMap();
        touched = true;
    };
    for (short a = 1; a <= NumAreas; ++a) {
        AreaRecord& r = Areas[a];
        // A tie backed by a claim is not at risk. This test stands before the claim test, so an
        // area that loses its claim below keeps its tie at this death.
        if ((r.Ties & mask) && !(r.Claims & mask) && RandomN(100) < LossChance) {
            firstChange();
            r.Ties = static_cast<uint16_t>(r.Ties & ~mask);
            JournalNote(emp, a, Tx::tr("Tie in %1 lost at the king's death").arg(Named(a)));
            PanelLine(Tx::N("Loss of Tie"), WHITE);
            DispAreaNameEffected(a);
            FlashArea(a, LTORANGE);
            // The lost tie may leave the owner as the only one with a tie. If empire 2 drops out
            // of Ties 6, 2 remains, and empire 1 gains a claim if it owns the area and its
            // religion allows.
            ChkAutoClaim(a);
            if (MapWn) MapWn->UpdateAreaBox(ModeTiesClaims, a);
            if (!PauseAndClose(20)) return false;
        }
        // Only an heirless death costs claims, and only on areas the empire doesn't own.
        if (kind == DeathHeirless && (r.Claims & mask) && r.Owner != emp && RandomN(100) < LossChance) {
            firstChange();
            r.Claims = static_cast<uint16_t>(r.Claims & ~mask);
            JournalNote(emp, a, Tx::tr("Claim on %1 lost at the king's death").arg(Named(a)));
            PanelLine(Tx::N("Loss of Claim"), WHITE);
            if (MapWn) MapWn->ColorArea(a);
            DispAreaNameEffected(a);
            FlashArea(a, LTORANGE);
            ChkAutoClaim(a);
            if (MapWn) MapWn->UpdateAreaBox(ModeTiesClaims, a);
            if (!PauseAndClose(20)) return false;
        }
        // The roll is drawn for every area at peace, owned or not.
        bool candidate = r.Unrest || RandomN(100) < UnrestChance;
        // Without an heir, any difference in religion or language puts the area to the rebellion
        // test, whatever the roll was.
        if (kind == DeathHeirless && ReligDiff(r.Religion, e.Religion) + LangDiff(r.Language, e.Language) != 0)
            candidate = true;
        // Only the empire's own areas can rebel, and one with a court is spared.
        if (!candidate || r.Owner != emp || r.Court) continue;
        const short result = GetRebelResult(CalcRebVal(a, 2));
        if (result == RebIndependence) {
            firstChange();
            PanelLine(Tx::N("Loss of Area"), GOLD);
            DispAreaNameEffected(a);
            FlashArea(a, LTORANGE);
            MakeIndependant(a, nullptr);
            // GameEnding is looked at first, so no pause is begun if the game is already ending
            // once the area has been made independent.
            if (GameEnding || !PauseAndClose(25)) return false;
        } else if (result == RebUnrest && !r.Unrest) {
            firstChange();
            r.Unrest = 1;
            JournalNote(emp, a, Tx::tr("%1 in unrest at the king's death").arg(Named(a)));
            PanelLine(Tx::N("Area in Unrest"), YELLOW);
            DispAreaNameEffected(a);
            FlashArea(a, LTORANGE);
            if (MapWn) MapWn->UpdateAreaBox(ModeUnrestSS, a);
            if (!PauseAndClose(20)) return false;
        }
    }
    return true;
}

}  // namespace

short LongevityFor(int a, int b) {
    // The first roll picks a base in steps of 5 and the second adds 0 to 4 years: a 50 and b 3
    // give 20 + 3 = 23. Bases 15 and 20 are the likeliest, with 30 rolls in 100 each.
    const int base = a < 10 ? 5 : a < 15 ? 10 : a < 45 ? 15 : a < 75 ? 20 : a < 95 ? 25 : 30;
    return static_cast<short>(b + base);
}

short CalcLongevity() {
    // Drawn in separate statements because C++ doesn't fix the order in which arguments are
    // evaluated, and the two rolls have different ranges.
    const int a = RandomN(100);
    const int b = RandomN(5);
    return LongevityFor(a, b);
}

void KingDies(short emp, bool checks) {
    DeathHdr(DeathNatural);
    KingDeath(emp, DeathNatural, checks);
}

void Heirless(short emp, bool checks) {
    DeathHdr(DeathHeirless);
    if (IsEndeavourEmpire(emp)) Empires[emp].Heirless = 1;
    KingDeath(emp, DeathHeirless, checks);
}

// Any kind other than the murdered and heirless ones gets the plain wording. The murder heading is
// shown by Assassination alone and is soon replaced by that of the death that follows.
void DeathHdr(short kind) {
    if (!MapWn) return;
    const char* lines[3] = {Tx::N("Death"), Tx::N("Of The"), Tx::N("King!")};
    uint32_t colour = LTORANGE;
    if (kind == DeathMurdered) {
        lines[0] = Tx::N("The King");
        lines[1] = Tx::N("Has Been");
        lines[2] = Tx::N("Murdered!");
        colour = RED;
    } else if (kind == DeathHeirless) {
        lines[0] = Tx::N("King");
        lines[1] = Tx::N("Dies");
        lines[2] = Tx::N("Heirless!");
        colour = ORANGE;
    }
    MapWn->ClearAWn();
    MapWn->CenterAWnText(lines[0], 16, colour);
    MapWn->CenterAWnText(lines[1], 46, colour);
    MapWn->CenterAWnText(lines[2], 76, colour);
}

void KingDeath(short emp, short kind, bool checks) {
    if (!IsEndeavourEmpire(emp)) return;
    TMainMenu* menu = MainMenu;
    const bool hidden = menu && menu->isVisible();
    if (hidden) menu->hide();
    // Every empire hears of it; the cards go with an heirless king.
    const int reign = Empires[emp].KingYears;
    const bool heirless = kind == DeathHeirless;
    const EmpireRecord& e = Empires[emp];
    const bool cards = e.HoldingCards[0] != 0 || e.HoldingCards[1] != 0 || e.HoldingCards[2] != 0;
    const char* own = !heirless ? Tx::N("Your king died after %1 years, and his heir reigns")
                      : cards   ? Tx::N("Your king died after %1 years, heirless: your cards are lost")
                                : Tx::N("Your king died after %1 years, heirless");
    JournalNote(emp, 0, Tx::tr(own).arg(reign));
    const char* others =
        heirless ? Tx::N("The king of %1 died after %2 years, heirless") : Tx::N("The king of %1 died after %2 years");
    JournalNoteAll(emp, 0, Tx::tr(others).arg(JournalWho(emp)).arg(reign));
    const QByteArray years = Tx::tr("%1 years").arg(Empires[emp].KingYears).toLatin1();
    if (MapWn) MapWn->DispPhaseHdr(Tx::N("King reigned"), years.constData(), nullptr);
    if (!Death(emp, kind, checks)) return;
    bool touched = false;
    if (!DeathLosses(emp, kind, touched)) return;
    if (!touched) {
        NoEffMsg(0);
        if (cpDelay(25)) return;
    }
    if (MapWn) MapWn->DispPhaseHdr(nullptr, nullptr, nullptr);
    // The menu may have gone meanwhile (the turn ended inside a wait).
    if (hidden && MainMenu == menu) menu->show();
}

// Uses emp as an index without checking it, so the caller must have done so, as KingDeath does.
bool Death(short emp, short kind, bool checks) {
    EmpireRecord& e = Empires[emp];
    // The checks are made before anything is reset, while the record still describes the dead
    // king's reign.
    if (checks) {
        StatureCheck(emp, Military, true);
        StatureCheck(emp, Administration, true);
        StatureCheck(emp, Diplomatic, true);
    }
    if (cpDelay(20)) return false;
    if (kind == DeathHeirless) {
        // Indexed: the record is packed, so no reference to its array.
        for (int slot = 0; slot < MaxHoldingCards; ++slot) e.HoldingCards[slot] = 0;
        if (TitleBarWn) TitleBarWn->DispSpecOps(emp);
    }
    // Excommunication ends with the king it was laid on, whichever way he died.
    if (e.Excommunicated) {
        e.Excommunicated = 0;
        if (TitleBarWn) TitleBarWn->DispEmpHdr(emp);
        if (MapWn) {
            MapWn->ClearAWn();
            const std::string name = FieldText(e.ShortName);
            MapWn->CenterAWnText(name.c_str(), 16, GREEN);
            MapWn->CenterAWnText(Tx::N("no longer"), 44, GREEN);
            MapWn->CenterAWnText(Tx::N("excommunicated"), 72, GREEN);
        }
        if (cpDelay(25)) return false;
    }
    e.KingYears = 0;
    e.Longevity = CalcLongevity();
    // Half the time the new king softens his empire's ratings of the others. Division drops the
    // fraction towards 0, so -5 becomes -2 and 1 becomes 0.
    if (RandomN(100) < 50)
        for (int o = 1; o <= NumPlayers && o <= MaxEmpires; ++o)
            e.EnemyRating[o] = static_cast<int16_t>(e.EnemyRating[o] / 2);
    DispEventTitle(Tx::N("Death of King"), ORANGE);
    return true;
}

void ChkAutoClaim(short area) {
    if (!IsEndeavourArea(area)) return;
    AreaRecord& r = Areas[area];
    const int owner = r.Owner;
    // The whole mask is compared, so the owner must hold a tie and be the only one to do so. A
    // religion two steps away still prevents the claim.
    if (!IsEndeavourEmpire(owner) || r.Ties != Bit(owner)) return;
    if (ReligDiff(r.Religion, Empires[owner].Religion) == 2) return;
    r.Claims = static_cast<uint16_t>(r.Claims | Bit(owner));
    if (MapWn) MapWn->ColorArea(area);
}

void Assassination(short target) {
    const short active = ActiveEmp;
    if (!IsEndeavourEmpire(active)) return;
    short result = 0;
    {
        TRevDlg dlg(GameWin, target);
        const AskedScope asked(active);
        dlg.Execute();
        result = dlg.Result();
    }
    // No attempt was made, so the card stays in the hand.
    if (result == 0) return;
    // The attempt stands even when the program closes meanwhile: the
    // victim's statures have already changed.
    DeleteHCard(active, HcRevolution);
    // A failure returns 10, which has to be refused by IsEndeavourEmpire; it then costs nothing
    // but the card.
    if (result != active && IsEndeavourEmpire(result)) {
        EmpireRecord& victim = Empires[result];
        // Good will is wiped out before the penalty, so a rating of 3 ends at -5, while -2 ends at
        // -7.
        if (victim.EnemyRating[active] > 0) victim.EnemyRating[active] = 0;
        victim.EnemyRating[active] = static_cast<int16_t>(victim.EnemyRating[active] - 5);
        // He dies at his empire's next turn, the checks made already.
        victim.Longevity = 0;
        JournalNote(result, 0, Tx::tr("%1 had your king murdered").arg(JournalWho(active)));
    }
    if (GameEnding) return;
    if (TitleBarWn) {
        TitleBarWn->update();
        TitleBarWn->DispSpecOps(active);
    }
    if (MapWn) MapWn->update();
    // The active empire's own king dies at once, with the stature checks still to be made, and
    // rolls 0 to 39 leave him without an heir.
    if (result == active) {
        DeathHdr(DeathMurdered);
        if (cpDelay(20)) return;
        if (RandomN(100) < OwnHeirlessChance)
            Heirless(active, true);
        else
            KingDies(active, true);
    }
}
