/** @file spopcmds.cpp The card commands Recognition of Claim, Dynastic Inheritance, Diplomatic Coup, Subversion and Religious Fervor. */
#include "events/spopcmds.h"

#include <QString>

#include "app/filetext.h"
#include "app/gamewin.h"
#include "app/tlcolors.h"
#include "app/tlutils.h"
#include "events/autos.h"
#include "events/hcards.h"
#include "events/journal.h"
#include "events/rebel.h"
#include "events/vote.h"
#include "minor/minpower.h"
#include "ops/combat.h"
#include "ops/dip.h"
#include "ui/areawn.h"
#include "ui/mapwn.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/random.h"
#include "ui/platform/translate.h"

namespace {

// Carries out five special-operation cards on top of TSpecOpCmd. A constructor makes its refusals
// and then calls Start; from there the base class works through the overrides for testing an area,
// choosing the map, reacting to a selection and applying the effect. The effects change the shared
// Areas and Empires records, where Ties and Claims are bit masks by empire number, and report in
// the base window. Subversion and Religious Fervor store a value at selection that their effect
// reads, so Selected must run before Apply. Steps that can end the game are followed by a
// GameEnding check, and the effect stops there.
constexpr int NotControlled = 3, NoEffect = 10, InUnrest = 13, Successful = 14, CourtArea = 20, NoTieClaim = 24,
              AlreadyClaimed = 26, NoAreas = 32, Excommunicated = 33, SameReligion = 34, DifferentReligion = 35,
              AreaClaimed = 36, AreaControlled = 37, AreaIndependent = 38, NowClaimed = 39, SelectArea = 6;
constexpr int ForeignReligion = 2;
constexpr int TooManyArmies = 2;
constexpr int MongolKind = 4;

// The empire number is the bit number, so empire 3 is mask 8. The result has sixteen bits, so e
// must stay within 0..15.
uint16_t Bit(int e) { return static_cast<uint16_t>(1u << e); }
// The range check comes before the shift, so owner 0 or a number past MaxEmpires is simply not in
// the mask.
bool Has(uint16_t mask, int e) { return e >= 1 && e <= MaxEmpires && (mask & Bit(e)); }

// Changes what `of` holds against `toward`, in that direction only. Callers may pass owner 0 for
// an area without an empire; nothing is then written.
void AddRating(int of, int toward, int change) {
    if (!IsEndeavourEmpire(of) || !IsEndeavourEmpire(toward) || of == toward) return;
    Empires[of].EnemyRating[toward] = static_cast<int16_t>(Empires[of].EnemyRating[toward] + change);
}

QString Named(short area) { return DisplayText(Areas[area].Name); }

// The owner (or holder) of an area hears of a card another empire played on it.
void NoteCard(int emp, short area, const char* card, const char* outcome) {
    // The active empire needs no note of its own card. Callers rely on this check too when the
    // area has no owning empire.
    if (!IsEndeavourEmpire(emp) || emp == ActiveEmp) return;
    // The card name and outcome arrive untranslated, marked with Tx::N by the callers, and are
    // translated here when the note is composed.
    JournalNote(
        emp, area,
        Tx::tr("%1 played %2 on %3: %4").arg(JournalWho(ActiveEmp), Tx::tr(card), Named(area), Tx::tr(outcome)));
}

void Political() {
    if (MapWn && MapWn->DispMode != ModePolitical) MapWn->ShowMap(ModePolitical, -1, false);
}

const EmpireRecord& Active() { return Empires[ActiveEmp]; }

}  // namespace

// ---- Recognition of Claim ----

TROCCard::TROCCard() : TSpecOpCmd(HcROC) {
    Start(ModeTiesClaims, {TLMsg(SelectArea), Tx::N("to claim"), nullptr, &LTGREEN},
          {TLMsg(NoAreas), Tx::N("to claim"), nullptr, &LTBLUE});
}

void TROCCard::ShowMode() { Political(); }

// The first failing condition ends the test and is the one shown, so the order of the lines
// decides which reason the player sees.
bool TROCCard::ChkROCPlay(short area, bool messages) {
    if (!IsEndeavourArea(area) || !ActiveEmpire()) return false;
    const AreaRecord& r = Areas[area];
    if (r.Owner != ActiveEmp) return Fail(TLMsg(NotControlled), messages);
    // A religious difference of 1 still passes; 2 or more refuses.
    if (ReligDiff(r.Religion, Active().Religion) >= ForeignReligion) return Fail(TLMsg(DifferentReligion), messages);
    if (Has(r.Claims, ActiveEmp)) return Fail(TLMsg(AlreadyClaimed), messages);
    // An area with no ties at all is open, but once others have ties the active empire needs its
    // own. For empire 2 (bit 4), Ties 0 and Ties 12 pass, while Ties 8 fails.
    if (!Has(r.Ties, ActiveEmp) && r.Ties != 0) return Fail(TLMsg(NoTieClaim), messages);
    return true;
}

void TROCCard::RecognitionOfClaim(short area) {
    AreaRecord& r = Areas[area];
    // The tie is set along with the claim because the test also admits an area where nobody has a
    // tie.
    r.Ties = static_cast<uint16_t>(r.Ties | Bit(ActiveEmp));
    r.Claims = static_cast<uint16_t>(r.Claims | Bit(ActiveEmp));
    ShowBaseArea(area);
    BaseMsg(TLMsg(AreaClaimed), GREEN);
}

// ---- Dynastic Inheritance ----

TDynInh::TDynInh() : TSpecOpCmd(HcDynInh) {
    // ActiveEmpire is asked first because Active() indexes Empires without a check. The return
    // keeps Start from marking areas for a refused card.
    if (ActiveEmpire() && Active().Excommunicated) {
        RefuseCard({Tx::N("Excommunicated."), Tx::N("Cannot use"), Tx::N("this card"), &LTBLUE});
        return;
    }
    Start(ModeTiesClaims, {Tx::N("Select area"), Tx::N("to control"), Tx::N("or claim"), &LTBLUE},
          {Tx::N("No Areas"), Tx::N("to control"), Tx::N("or claim"), &LTBLUE});
}

void TDynInh::ShowMode() { Political(); }

const char* TDynInh::Button() const {
    // Uses the same claim test that DynasticInheritance branches on, so the label names the effect
    // the card will have on this area.
    return IsEndeavourArea(BaseArea) && Has(Areas[BaseArea].Claims, ActiveEmp) ? Tx::N("Control") : Tx::N("Claim");
}

// A tie is required whether the card will claim or take control; an existing claim does not matter
// here, since it only selects the effect.
bool TDynInh::ChkDynInh(short area, bool messages) {
    if (!IsEndeavourArea(area) || !ActiveEmpire()) return false;
    const AreaRecord& r = Areas[area];
    if (r.Owner == ActiveEmp) return Fail(TLMsg(AreaControlled), messages);
    if (ReligDiff(r.Religion, Active().Religion) >= ForeignReligion) return Fail(TLMsg(DifferentReligion), messages);
    if (!Has(r.Ties, ActiveEmp)) return Fail(TLMsg(NoTieClaim), messages);
    if (r.Armies >= TooManyArmies) return Fail(Tx::N("2 Enemy Armies"), messages);
    return true;
}

// Works in two stages. Without a claim the card only adds one and ends; with a claim already held
// it tries to take control, which an owning empire may be able to contest. An area tied but
// unclaimed therefore needs two plays.
void TDynInh::DynasticInheritance(short area) {
    AreaRecord& r = Areas[area];
    // Anything that is not a playing empire becomes 0, which skips the contest below and makes the
    // rating and journal calls do nothing.
    const short owner = IsEndeavourEmpire(r.Owner) ? r.Owner : 0;
    if (!Has(r.Claims, ActiveEmp)) {
        r.Claims = static_cast<uint16_t>(r.Claims | Bit(ActiveEmp));
        ShowBaseArea(area);
        BaseMsg(TLMsg(AreaClaimed), GREEN);
        AddRating(owner, ActiveEmp, -1);
        NoteCard(owner, area, Tx::N("Dynastic Inheritance"), Tx::N("claimed"));
        return;
    }
    bool success = true;
    if (owner != 0) {
        // The rating falls before the outcome is known, so a failed attempt costs it as well.
        AddRating(owner, ActiveEmp, -2);
        // If the owner cannot contest, success stays true and the area is taken without a vote.
        if (CanContestDipConq(area)) {
            success = RunVoteDlg(ActiveEmp, area, VoteDynInh) != 0;
            // The game may end during the vote; no record is changed after that.
            if (GameEnding) return;
            if (success) {
                EmpireRecord& o = Empires[owner];
                const bool accepts = OwnerAcceptsDecision(owner, Tx::N("%1 Accept Decision?"));
                if (GameEnding) return;
                // A won vote can still fail: an owner who rejects the decision keeps the area but
                // is excommunicated.
                if (!accepts) {
                    o.Excommunicated = 1;
                    DispExcomMsg(owner);
                    if (GameEnding) return;
                    success = false;
                }
            }
        }
    }
    if (!success) {
        BaseMsg(Tx::N("Control Failed"), LTBLUE);
        NoteCard(owner, area, Tx::N("Dynastic Inheritance"), Tx::N("control failed"));
        return;
    }
    NoteCard(owner, area, Tx::N("Dynastic Inheritance"), Tx::N("taken"));
    // The test let at most one army through; it is removed before the area changes hands.
    r.Armies = 0;
    AreaConquered(BaseAWn, area, ActiveEmp, false);
}

// ---- Diplomatic Coup ----

TDipCoup::TDipCoup() : TSpecOpCmd(HcDipCoup) {
    Start(ModeTiesClaims, {Tx::N("Select area"), Tx::N("to remove"), Tx::N("foreign ties"), &LTGREEN},
          {Tx::N("No foreign"), Tx::N("ties or claims"), Tx::N("to remove"), &LTBLUE});
}

void TDipCoup::ShowMode() {
    Political();
    // The ties and claims boxes go over the political map, so the mode is set first; they are not
    // asked for again when already shown.
    if (MapWn && MapWn->BoxOverlay != ModeTiesClaims) MapWn->ShowEmpTC(ActiveEmp);
}

bool TDipCoup::ChkDipCoup(short area, bool messages) {
    if (!IsEndeavourArea(area) || !ActiveEmpire()) return false;
    const AreaRecord& r = Areas[area];
    // Either control or a claim is enough, so the card also works on an area someone else owns.
    if (r.Owner != ActiveEmp && !Has(r.Claims, ActiveEmp)) return Fail(Tx::N("No control or claim"), messages);
    if (ForeignTies(ActiveEmp, area) == 0) return Fail(Tx::N("No Enemy Ties"), messages);
    return true;
}

// This card has no chance to roll and no cost, so the base window shows zero for both.
void TDipCoup::Selected(short) {
    if (!BaseAWn) return;
    BaseAWn->DispRating(0);
    BaseAWn->DispCost(0);
}

void TDipCoup::DiplomaticCoup(short area) {
    AreaRecord& r = Areas[area];
    // Each foreign empire goes down one step per play. With empire 2 active, Ties 12 and Claims 8,
    // the first play clears empire 3's claim and leaves its tie; a second play leaves Ties 4.
    for (int e = 1; e <= NumPlayers && e <= MaxEmpires; ++e) {
        if (e == ActiveEmp) continue;
        // A claim goes back to a bare tie; a bare tie goes.
        if (Has(r.Claims, e)) {
            r.Claims = static_cast<uint16_t>(r.Claims & ~Bit(e));
            NoteCard(e, area, Tx::N("Diplomatic Coup"), Tx::N("your claim lost"));
        } else if (Has(r.Ties, e)) {
            r.Ties = static_cast<uint16_t>(r.Ties & ~Bit(e));
            NoteCard(e, area, Tx::N("Diplomatic Coup"), Tx::N("your tie lost"));
        }
    }
    const char* msg = TLMsg(Successful);
    // The active empire gains a claim when its tie is the only one left, it owns the area and the
    // religions differ by at most 1. The mask must equal its bit exactly: Ties 12 fails for empire
    // 2, Ties 4 passes.
    if (r.Ties == Bit(ActiveEmp) && !Has(r.Claims, ActiveEmp) && r.Owner == ActiveEmp &&
        ReligDiff(r.Religion, Active().Religion) <= 1) {
        r.Claims = static_cast<uint16_t>(r.Claims | Bit(ActiveEmp));
        msg = TLMsg(NowClaimed);
    }
    ShowBaseArea(area);
    BaseMsg(msg, GREEN);
}

// ---- Subversion ----

TSubversion::TSubversion() : TSpecOpCmd(HcSubversion) {
    // The last argument makes the prompt appear even when no area is marked, which is why the
    // "none" lines can be null.
    Start(ModeUnrestSS, {TLMsg(SelectArea), Tx::N("to subvert"), nullptr, &LTGREEN}, {nullptr, nullptr, nullptr, &LTBLUE},
          true);
}

void TSubversion::ShowMode() { Political(); }

// Only tells whether the area is in unrest. ChkSubvert does not ask for unrest, so a calm area can
// be subverted too.
bool TSubversion::Marked(short area) { return Areas[area].Unrest != 0; }

bool TSubversion::ChkSubvert(short area, bool messages) {
    if (!IsEndeavourArea(area) || !ActiveEmpire()) return false;
    const AreaRecord& r = Areas[area];
    if (r.Owner == ActiveEmp) return Fail(TLMsg(AreaControlled), messages);
    if (r.Court) return Fail(TLMsg(CourtArea), messages);
    // There must be someone to subvert: an empire or a minor power.
    if (r.Owner == 0 && r.MinorOwner == 0) return Fail(TLMsg(AreaIndependent), messages);
    return true;
}

// For a minor power the result is a chance in per cent, for an empire's area the value
// GetRebelResult works on. With diplomatic stature 3 and a tie, a minor power of type 1 gives 25 +
// 6 + 5 = 36.
short TSubversion::CalcSubvValue(short emp, short area) {
    if (!IsEndeavourArea(area) || !IsEndeavourEmpire(emp)) return 0;
    const AreaRecord& r = Areas[area];
    const int d = Empires[emp].Statures[Diplomatic];
    if (r.Owner == 0 && r.MinorOwner >= 1 && r.MinorOwner <= MaxMinors && MinorPower) {
        const int type = MinorPower[r.MinorOwner].Type;
        const int base = (type == 2 || type == 3) ? 20 : type == MongolKind ? 0 : 25;
        // Leaves before stature and tie are added, so this kind stays at 0 and the roll in
        // SubvertArea cannot succeed.
        if (base == 0) return 0;
        return static_cast<short>(base + 2 * d + (Has(r.Ties, emp) ? 5 : 0));
    }
    // Half the diplomatic stature, rounded up, goes into the rebellion value: 3 gives 2, 9 gives
    // 5.
    return CalcRebVal(area, static_cast<short>((d + 1) / 2));
}

void TSubversion::Selected(short area) {
    // Kept in the member so that SubvertArea rolls against the same number the window displays.
    SubvValue = CalcSubvValue(ActiveEmp, area);
    if (BaseAWn) BaseAWn->DispRating(SubvValue);
}

// The base window still shows the area's old owner; its message stays.
void TSubversion::ShowNewOwner(short area) {
    if (BaseAWn && BaseAWn->Area == area) ShowBaseArea(area);
}

void TSubversion::SubvertArea(short area) {
    AreaRecord& r = Areas[area];
    // Read first: a rebellion changes the owner.
    const short owner = r.Owner;
    if (owner == 0) {
        const short m = r.MinorOwner;
        // A value of 36 succeeds on rolls 0 to 35. The range of m is checked again before it is
        // used.
        if (RandomN(100) < SubvValue && m >= 1 && m <= MaxMinors) {
            DeleteMP(m);
            if (GameEnding) return;
            ShowNewOwner(area);
        } else {
            BaseMsg(TLMsg(NoEffect), LTBLUE);
        }
        return;
    }
    const short result = GetRebelResult(SubvValue);
    // The note is written before the effect because its wording depends on Unrest, which the
    // branch below sets; afterwards new unrest would read as "no effect".
    NoteCard(owner, area, Tx::N("Subversion"),
             result == RebIndependence          ? Tx::N("a rebellion")
             : result == RebUnrest && !r.Unrest ? Tx::N("unrest")
                                                : Tx::N("no effect"));
    if (result == RebIndependence) {
        Rebellion(area, BaseAWn);
        if (GameEnding) return;
        ShowNewOwner(area);
    } else if (result == RebUnrest && !r.Unrest) {
        r.Unrest = 1;
        BaseMsg(TLMsg(InUnrest), ORANGE);
        if (BaseAWn) BaseAWn->UpdateAreaDisp();
        if (MapWn) MapWn->UpdateAreaBox(ModeSocialState, area);
    } else {
        // An unrest result on an area already in unrest changes nothing; yellow sets it apart from
        // a plain failure.
        BaseMsg(TLMsg(NoEffect), result == RebUnrest ? YELLOW : LTBLUE);
    }
    // The owner's rating falls whatever the result, and goes by the owner read at the top, since a
    // rebellion may have replaced it.
    AddRating(owner, ActiveEmp, -2);
}

// ---- Religious Fervor ----

TRelConv::TRelConv() : TSpecOpCmd(HcRelFervor) {
    if (ActiveEmpire() && Active().Excommunicated) {
        RefuseCard({TLMsg(Excommunicated), Tx::N("Cannot convert"), nullptr, &LTBLUE});
        return;
    }
    // Religions numbered above Islamic count as pagan here, so the comparison depends on the order
    // of that enumeration.
    if (ActiveEmpire() && Active().Religion > Islamic) {
        RefuseCard({Tx::N("Pagan empires"), Tx::N("cannot convert"), nullptr, &LTBLUE});
        return;
    }
    Start(ModeTiesClaims, {TLMsg(SelectArea), Tx::N("to convert"), nullptr, &LTGREEN},
          {TLMsg(NoAreas), Tx::N("to convert"), nullptr, &LTBLUE});
}

void TRelConv::ShowMode() {
    // The religion map and the political map both serve this card, so either one is left as it is.
    if (MapWn && MapWn->DispMode != ModePolitical && MapWn->DispMode != ModeReligion)
        MapWn->ShowMap(ModeReligion, -1, false);
}

bool TRelConv::CanConvert(short area, bool messages) {
    if (!IsEndeavourArea(area) || !ActiveEmpire()) return false;
    const AreaRecord& r = Areas[area];
    if (r.Owner != ActiveEmp) return Fail(TLMsg(NotControlled), messages);
    if (r.Religion == Active().Religion) return Fail(TLMsg(SameReligion), messages);
    if (!Has(r.Ties, ActiveEmp)) return Fail(TLMsg(NoTieClaim), messages);
    return true;
}

void TRelConv::Selected(short area) {
    // An Islamic empire converts at once everywhere; others only where IsConversionAuto allows it.
    // The button label and ReligConversion both follow this flag.
    ConvNow = IsConversionAuto(ActiveEmp, area) || Active().Religion == Islamic;
}

void TRelConv::ReligConversion(short area) {
    AreaRecord& r = Areas[area];
    EmpireRecord& e = Empires[ActiveEmp];
    if (!ConvNow) {
        // The slow way: progress is added, while the religion, the points and the claims stay
        // unchanged.
        r.ConvTurns = static_cast<int16_t>(r.ConvTurns + 5);
        BaseMsg(Tx::N("Conversion +5"), GREEN);
        return;
    }
    r.Religion = e.Religion;
    e.ConvVP = static_cast<int16_t>(e.ConvVP + 5);
    // The test made sure of the active empire's own tie, so this is false only when another empire
    // is tied here as well.
    if (r.Ties == Bit(ActiveEmp)) r.Claims = static_cast<uint16_t>(r.Claims | Bit(ActiveEmp));
    if (MapWn) {
        // The religion map has to be redrawn for the area's new religion; on another map
        // recolouring the one area is enough.
        if (MapWn->DispMode == ModeReligion)
            MapWn->ShowMap(ModeReligion, area, false);
        else
            MapWn->ColorArea(area);
    }
    ShowBaseArea(area);
    BaseMsg(Tx::N("Area Converted"), GREEN);
}
