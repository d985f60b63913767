/** @file dip.cpp Diplomacy: its rating, the target's checks, the two rolls, the contested takeover and its parley. */
#include "ops/dip.h"

#include <algorithm>

#include "app/filetext.h"
#include "app/gamewin.h"
#include "app/tlcolors.h"
#include "app/tlutils.h"
#include "events/journal.h"
#include "events/vote.h"
#include "ops/combat.h"
#include "ui/areawn.h"
#include "ui/mapwn.h"
#include "ui/platform/asked.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/random.h"
#include "ui/platform/translate.h"

namespace {

// Carries out one empire's diplomacy from its court: picking a target, rating it, offering extra
// gold and rolling for the result. HandleAreaSelection sets TargetArea and Rating,
// HandleAreaRequester hands the chosen gold to ResolveDip, and there DipHasEffect decides whether
// anything happens and DipTakesOver whether the area itself falls. A takeover may first pass a
// vote and the owner's answer in TakeOver before AreaConquered hands the area over; lesser
// successes set bits in the area's Ties or Claims. Resolving holds back further selections
// meanwhile, and GameEnding must be read after a step that may wait for a person.
constexpr int CourtAreaMsg = 20, MongolAreaMsg = 21, HaveTieMsg = 22, UnsuccessfulMsg = 19, NoEffectMsg = 10,
              ChooseTargetMsg = 16;
constexpr int MongolKind = 4;
constexpr int StubbornArea = 47;  // a neutral area that resists with 5
constexpr int StubbornResistance = 5;
constexpr int NeutralResistance = 3;
constexpr int TieBonus = 2;
constexpr int ExcommunicatedLoss = 2;
constexpr int TakeoverRating = 5;  // the least rating that can take an area over
constexpr int TakeoverMargin = 12;
constexpr int TooManyArmies = 2;      // this many armies keep an area from being taken
constexpr int OwnerAcceptsFrom = 15;  // a computer owner accepts on a roll 0..99 of this or more
constexpr int ForeignReligion = 2;    // ReligDiff of religions foreign to each other
constexpr int LastChristian = Orthodox;

// Empire e owns bit e of the Ties and Claims masks, so empire 3 is 8. The shift has no range check
// of its own; HasBit makes one before calling it.
uint16_t Bit(int e) { return static_cast<uint16_t>(1u << e); }
bool HasBit(uint16_t mask, int e) { return IsEndeavourEmpire(e) && (mask & Bit(e)); }

bool MongolArea(const AreaRecord& a) {
    // The minor owner is an index into MinorPower, so the table and the range are checked before
    // it is used.
    const int m = a.MinorOwner;
    return MinorPower && m >= 1 && m <= MaxMinors && MinorPower[m].Type == MongolKind;
}

void AddRating(int of, int toward, int change) {
    // An empire holds no rating of itself, and an area without an empire as owner has nobody to
    // offend, so callers may pass any owner unchecked.
    if (!IsEndeavourEmpire(of) || !IsEndeavourEmpire(toward) || of == toward) return;
    Empires[of].EnemyRating[toward] = static_cast<int16_t>(Empires[of].EnemyRating[toward] + change);
}

void TargetMsg(const char* text, uint32_t colour) {
    if (TargetAWn) TargetAWn->DispMsg(text, colour, false);
}

}  // namespace

// Each point of rating adds ten to the chance: 0 succeeds on rolls up to 20, 3 up to 50, and 8 on
// every roll of 1 to 100. A negative rating fails outright.
bool DipHasEffect(short rating, int x) { return rating >= 0 && x <= 10 * rating + 20; }

// The result is not clamped and may be negative; ResolveDip clamps it after the payment. For
// example, stature 4, base 3, target 1, a language difference of 1 and an unowned ordinary area
// give 4 + 3 - 1 - 1 - 3 = 2, and an existing tie makes it 4.
short CalcDipEff(short emp, short base, short target) {
    if (!IsEndeavourEmpire(emp) || !IsEndeavourArea(base) || !IsEndeavourArea(target)) return 0;
    const EmpireRecord& e = Empires[emp];
    const AreaRecord& b = Areas[base];
    const AreaRecord& t = Areas[target];
    int rating = e.Statures[Diplomatic] + b.CurSS - t.CurSS - ReligDiff(e.Religion, t.Religion) -
                 LangDiff(e.Language, t.Language);
    if (e.Excommunicated) rating -= ExcommunicatedLoss;
    const int owner = t.Owner;
    if (owner > 0) {
        // The empire's own area falls in this branch but loses nothing, so it meets neither its
        // own stature nor the resistance of a neutral area.
        if (owner != emp && IsEndeavourEmpire(owner)) rating -= Empires[owner].Statures[Diplomatic];
    } else if (t.MinorOwner >= 1 && t.MinorOwner <= MaxMinors && MinorPower) {
        rating -= MinorPower[t.MinorOwner].Statures[Diplomatic];
    } else {
        rating -= target == StubbornArea ? StubbornResistance : NeutralResistance;
    }
    if (HasBit(t.Ties, emp)) rating += TieBonus;
    return static_cast<short>(rating);
}

// The owner indexes Empires unchecked, so the caller must have tested it. A computer owner refuses
// on 0 to 14, that is 15 times in 100.
bool OwnerAcceptsDecision(short owner, const char* question) {
    const EmpireRecord& o = Empires[owner];
    if (o.IsComputer) return RandomN(100) >= OwnerAcceptsFrom;
    const QString text = Tx::tr(question).arg(DisplayText(o.ShortName));
    // Names the owner as the person being asked for as long as the box is open, since the question
    // is not for the empire on the move.
    const AskedScope asked(owner);
    return MessageBox(GameWin, text, Tx::tr("Parley"), MB_YESNO) == IDYES;
}

bool CanContestDipConq(short area) {
    if (!IsEndeavourArea(area)) return false;
    const AreaRecord& a = Areas[area];
    const int owner = a.Owner;
    if (!IsEndeavourEmpire(owner) || !HasBit(a.Claims, owner)) return false;
    const EmpireRecord& o = Empires[owner];
    // The range test relies on the Christian religions standing together in the enumeration, from
    // Catholic to LastChristian.
    return !o.Excommunicated && o.Religion >= Catholic && o.Religion <= LastChristian && !o.Heirless;
}

void DispExcomMsg(short emp) {
    if (!IsEndeavourEmpire(emp)) return;
    const QString text = Tx::tr("Did not accept decision.\n%1 is excommunicated!")
                             .arg(DisplayText(Empires[emp].ShortName));
    TTempMsgDlg message(text, 200, 200, 40, GameWin);
    message.Execute();
}

bool DipTakesOver(short emp, short area, short rating, int roll) {
    if (!IsEndeavourEmpire(emp) || !IsEndeavourArea(area)) return false;
    const AreaRecord& a = Areas[area];
    const EmpireRecord& e = Empires[emp];
    // The margin makes this roll hard even at a good rating: 5 needs 17 or less, 8 needs 20 or
    // less. At rating 5, with 70 in 100 for the first roll, about 12 attempts in 100 take the
    // area.
    if (rating < TakeoverRating || a.Owner == emp || a.Armies >= TooManyArmies || roll > rating + TakeoverMargin)
        return false;
    return !(e.Excommunicated && ReligDiff(e.Religion, a.Religion) <= 1);
}

// ---- the command ----

TDipCmd::TDipCmd() : TOpCmd(CmdDip) {
    // Becomes the current command before anything can return early, so the windows and dialogs
    // that go through OpCmd find this one.
    OpCmd = this;
    const EmpireRecord* emp = ActiveEmpire();
    if (!emp) return;
    if (MapWn && MapWn->BoxOverlay != ModeTiesClaims) MapWn->ShowEmpTC(ActiveEmp);
    // Diplomacy has no choice of base: the court is used, and an open base window showing another
    // area is switched to it.
    BaseArea = emp->CourtArea;
    if (BaseAWn) {
        if (BaseAWn->Area != BaseArea) BaseAWn->DisplayNewArea(BaseArea);
    } else if (MapWn) {
        MapWn->OpenBaseAWn(BaseArea);
    }
    if (!BaseAWn) return;
    BaseAWn->RemoveRequester();
    if (ComputerToMove())
        BaseAWn->DispMsg(Tx::N("Diplomacy"), LTBLUE, false);
    else if (emp->Operations == 0)
        BaseAWn->DispMsg(TLMsg(NoOperationsMsg), LTBLUE, false);
    else
        BaseAWn->DispMsg(TLMsg(ChooseTargetMsg), LTBLUE, true);
}

void TDipCmd::HandleAreaSelection(short area) {
    // A choice made while a result is being worked out is dropped, and so is a second click on the
    // present target.
    if (Resolving || area == TargetArea || !IsEndeavourArea(area)) return;
    const EmpireRecord* emp = ActiveEmpire();
    if (!emp) return;
    if (BaseAWn) BaseAWn->RemoveRequester();
    if (TargetAWn)
        TargetAWn->DisplayNewArea(area);
    else if (MapWn)
        MapWn->OpenTargetAWn(area);
    // Stored before the checks below, so a refused area is the current target too; ReqOffered is
    // what keeps HandleAreaRequester from resolving it.
    TargetArea = area;

    if (emp->Operations == 0) {
        Refuse(TLMsg(NoOperationsMsg));
        return;
    }
    // The basic price, without the extra gold offered later. The treasury must cover it before the
    // target is even judged.
    Cost = 1;
    if (BaseAWn) BaseAWn->DispCost(Cost);
    if (emp->Gold < Cost) {
        Refuse(TLMsg(InsufficientGoldMsg));
        return;
    }
    const AreaRecord& t = Areas[area];
    // With a tie already held, only a takeover is left to gain. The tests that depend on it
    // therefore refuse areas DipTakesOver would reject whatever the roll; without a tie the same
    // areas stay open, as a tie can still be won.
    const bool tie = HasBit(t.Ties, ActiveEmp);
    const char* refusal = nullptr;
    if (t.Court)
        refusal = TLMsg(CourtAreaMsg);
    else if (MongolArea(t))
        refusal = TLMsg(MongolAreaMsg);
    else if (t.Owner == ActiveEmp && tie)
        refusal = TLMsg(HaveTieMsg);
    else if (tie && t.Armies >= TooManyArmies)
        refusal = Tx::N("Has 2 Armies");
    else if (tie && emp->Excommunicated && ReligDiff(emp->Religion, t.Religion) <= 1)
        refusal = Tx::N("Can't succeed");
    if (refusal) {
        Refuse(refusal, TargetAWn);
        return;
    }
    TargetMsg(Tx::N("Diplomacy Target"), LTBLUE);
    // Rated with no extra gold, so the offer that follows starts from the plain chance.
    Rating = CalcDipEff(ActiveEmp, BaseArea, TargetArea);
    OfferExtraGold(Tx::N("Diplomacy"));
}

void TDipCmd::HandleAreaRequester(short choice) {
    if (choice == ReqCancel) {
        EndByCancel();
        return;
    }
    // Zero is a valid answer and means no extra gold. A request counts only while an offer stands
    // for a chosen target.
    if (Resolving || choice < 0 || choice > MaxExtraGold || TargetArea == 0 || !ReqOffered) return;
    ResolveDip(choice);
}

void TDipCmd::HandleAWnSelection() {
    if (!Resolving) EndByCancel();
}

void TDipCmd::HandleTWnSelection() {
    if (Resolving) return;
    DropTarget();
}

void TDipCmd::ShowTiesGained(short area) {
    if (TargetAWn) TargetAWn->UpdTiesClaims();
    if (MapWn) MapWn->UpdateAreaBox(ModeTiesClaims, area);
}

void TDipCmd::ResolveDip(short gold) {
    EmpireRecord* emp = ActiveEmpire();
    const short target = TargetArea;
    if (!emp || !IsEndeavourArea(target)) return;
    AreaRecord& t = Areas[target];
    // Copied now because a takeover changes the area's owner, while the rating and journal below
    // concern the one who held it before.
    const short owner = t.Owner;
    if (BaseAWn) BaseAWn->DispMsg(Tx::N("Diplomacy"), LTBLUE, false);
    // An empire working on its own area does not lower its rating of itself.
    AddRating(owner, ActiveEmp, -1);
    PayWithExtraGold(gold);
    // Clamped only after the payment, so both rolls and the displayed figure use the same final
    // rating.
    Rating = ClampRating(Rating);
    if (BaseAWn) BaseAWn->DispRating(Rating);
    // A vote or parley can wait for a person, and area clicks arriving then must not replace the
    // target.
    Resolving = true;

    const int first = Roll100();
    // The owner hears of another's diplomacy in its area (a takeover as the area lost).
    const bool foreign = IsEndeavourEmpire(owner) && owner != ActiveEmp;
    const auto about = [&](const char* format) {
        return Tx::tr(format).arg(JournalWho(ActiveEmp), DisplayText(t.Name));
    };
    if (!DipHasEffect(Rating, first)) {
        if (foreign) JournalNote(owner, target, about(Tx::N("%1's diplomacy in %2: failed")));
        // A failed attempt still costs the gold, the owner's goodwill and, at the end, the
        // operation.
        TargetMsg(TLMsg(UnsuccessfulMsg), LTBLUE);
    } else if (DipTakesOver(ActiveEmp, target, Rating, Roll100())) {
        TakeOver(target);
        // Leaves at once when the game is closing: no operation is used, and Resolving stays set
        // so that late clicks do nothing.
        if (GameEnding) return;
    } else {
        // Read before the tie is added below, or a new tie would be reported as having no effect.
        const bool hadTie = HasBit(t.Ties, ActiveEmp);
        // A claim on an own area needs a close religion and no ties there at all: if another
        // empire has one, this attempt brings only a tie.
        if (owner == ActiveEmp && t.Ties == 0 && ReligDiff(emp->Religion, t.Religion) < ForeignReligion) {
            t.Claims = static_cast<uint16_t>(t.Claims | Bit(ActiveEmp));
            TargetMsg(Tx::N("Claimed!"), ORANGE);
            if (MapWn && MapWn->BaseMode == ModePolitical) MapWn->ColorArea(target);
        } else if (!hadTie) {
            if (foreign) JournalNote(owner, target, about(Tx::N("%1's diplomacy in %2: a tie")));
            TargetMsg(Tx::N("Diplomatic Tie"), GREEN);
        } else {
            if (foreign) JournalNote(owner, target, about(Tx::N("%1's diplomacy in %2: no effect")));
            TargetMsg(TLMsg(NoEffectMsg), LTBLUE);
        }
        // Reached by all three outcomes; setting a bit already set changes nothing, so the
        // no-effect case needs no test of its own.
        t.Ties = static_cast<uint16_t>(t.Ties | Bit(ActiveEmp));
        ShowTiesGained(target);
    }
    Resolving = false;
    // Cleared so that the same area can be chosen again for the next operation, as
    // HandleAreaSelection ignores the current target.
    TargetArea = 0;
    UseOperation(Diplomatic);
}

void TDipCmd::TakeOver(short area) {
    AreaRecord& t = Areas[area];
    const short owner = t.Owner;
    const EmpireRecord& emp = Empires[ActiveEmp];
    const bool hadTie = HasBit(t.Ties, ActiveEmp);
    // Only an owner of the same or a close religion can bring the matter to a vote; otherwise, as
    // in a neutral area, the takeover goes straight through.
    if (IsEndeavourEmpire(owner) && ReligDiff(emp.Religion, Empires[owner].Religion) < ForeignReligion &&
        CanContestDipConq(area)) {
        const bool upheld = RunVoteDlg(ActiveEmp, area, VoteDipConquest) != 0;
        if (GameEnding) return;
        // A lost vote leaves the area with its owner, but the attempt still earns a tie where
        // there was none.
        if (!upheld) {
            if (hadTie) {
                TargetMsg(Tx::N("Diplomacy Failed"), LTBLUE);
            } else {
                t.Ties = static_cast<uint16_t>(t.Ties | Bit(ActiveEmp));
                ShowTiesGained(area);
                TargetMsg(Tx::N("Successful Tie"), LTBLUE);
            }
            return;
        }
        EmpireRecord& o = Empires[owner];
        const bool accepts = OwnerAcceptsDecision(owner, Tx::N("%1:\nAccept Decision?"));
        if (GameEnding) return;
        // Comes on top of the 1 already lost in ResolveDip, so an upheld decision costs 3 in all,
        // whether the owner accepts or not.
        AddRating(owner, ActiveEmp, -2);
        if (!accepts) {
            // Refusing saves the area at the price of excommunication, which also bars this owner
            // from contesting later takeovers through CanContestDipConq.
            o.Excommunicated = 1;
            DispExcomMsg(owner);
            if (GameEnding) return;
            const bool claimed = HasBit(t.Claims, ActiveEmp);
            // The empire gets the best it still lacks: a claim together with a tie where the
            // religion is close, else a tie, else nothing.
            if (ReligDiff(emp.Religion, t.Religion) < ForeignReligion && !claimed) {
                t.Ties = static_cast<uint16_t>(t.Ties | Bit(ActiveEmp));
                t.Claims = static_cast<uint16_t>(t.Claims | Bit(ActiveEmp));
                TargetMsg(Tx::N("Successful Claim"), LTBLUE);
            } else if (!hadTie) {
                t.Ties = static_cast<uint16_t>(t.Ties | Bit(ActiveEmp));
                TargetMsg(Tx::N("Successful Tie"), LTBLUE);
            } else {
                TargetMsg(TLMsg(NoEffectMsg), LTBLUE);
            }
            ShowTiesGained(area);
            return;
        }
    }
    // DipTakesOver let through at most one army, and it is removed before the change of owner.
    t.Armies = 0;
    AreaConquered(TargetAWn, area, ActiveEmp, false);
}
