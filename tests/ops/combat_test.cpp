/** @file combat_test.cpp Conquest and raid ratings, the defence, the combat rolls in their order and a change of owner. */
#include "ops/combat.h"

#include <gtest/gtest.h>

#include <string>

#include "app/gamewin.h"
#include "app/tlutils.h"
#include "events/hcards.h"
#include "ops/opcmd.h"
#include "state/areadef.h"
#include "state/route.h"
#include "state/sanity.h"
#include "support/newgame.h"
#include "support/requesters.h"
#include "support/timedmessages.h"
#include "turn_fixture.h"
#include "ui/areawn.h"
#include "ui/mapwn.h"
#include "ui/platform/deferred.h"
#include "ui/platform/random.h"

namespace {

constexpr int R100(int roll) { return RandFor(100, roll - 1); }
constexpr int16_t Lang = 31, ForeignLang = 51;
constexpr short Testland = 1, Otherland = 2;

// Testland (area 1, its court; areas 3 and 5) attacks Otherland (court in
// area 6, area 4 beside it) from area 3. Links: 1-3, 3-4, 4-5, 4-6.
class Combat : public TurnFixture {
protected:
    void SetUp() override {
        TurnFixture::SetUp();
        ClearScriptedRandom();
        const char* names[] = {"", "Aquitaine", "Granada", "Gascony", "Delta", "Epsilon", "Zeta"};
        for (int a = 1; a <= 6; ++a) {
            SetFieldText(Areas[a].Name, names[a]);
            Areas[a].Language = Lang;
            Areas[a].NormSS = 1;
            Areas[a].CurSS = 1;
        }
        Areas[2].Owner = 0;
        Areas[3].Owner = Testland, Areas[5].Owner = Testland;
        Areas[4].Owner = Otherland, Areas[6].Owner = Otherland, Areas[6].Court = 1;
        LinkAreas(1, 3), LinkAreas(3, 4), LinkAreas(4, 5), LinkAreas(4, 6);
        for (short e : {Testland, Otherland}) {
            Empires[e].Language = Lang;
            Empires[e].Statures[Military] = 3;
        }
        SetFieldText(Empires[2].ShortName, "Otherland");
        Empires[Otherland].CourtArea = 6;
        Empires[Otherland].Gold = 10;
        SetRouteCost(Testland);
        SetRouteCost(Otherland);
    }
    void TearDown() override {
        ClearScriptedRandom();
        TurnFixture::TearDown();
    }
    static void OpenBoth() {
        MapWn->OpenBaseAWn(3);
        MapWn->OpenTargetAWn(4);
    }
    static std::string Faults() {
        std::string all;
        for (const std::string& f : CheckInvariants(StatureZero::Allowed)) all += f + "\n";
        return all;
    }
};

// Military, social states, armies and forts, the religious and language
// differences (the other way round for a raid), the two cards, the armies
// next to the target, and the halving at route cost 2.
TEST_F(Combat, ConquestAndRaidRatings) {
    struct Case {
        const char* what;
        int16_t religion, language;  ///< the attacker's
        int16_t milAdv, impDef, neighbourArmies, targetCurSS;
        short routeCost;
        short conquest, raid;
    };
    const Case cases[] = {
        {"plain", Catholic, Lang, 0, 0, 0, 0, 0, 4, 2},
        {"strangers", Orthodox, ForeignLang, 0, 0, 0, 0, 0, 1, 5},
        {"an Islamic conqueror of Catholics", Islamic, Lang, 0, 0, 0, 0, 0, 3, 4},
        {"Military Advance", Catholic, Lang, 1, 0, 0, 0, 0, 6, 4},
        {"Improved Defense", Catholic, Lang, 0, 1, 0, 0, 0, 3, 1},
        {"armies next to the target", Catholic, Lang, 0, 0, 2, 0, 0, 6, 4},
        {"halved", Catholic, Lang, 0, 0, 0, 0, 2, 2, 1},
        {"halved toward zero", Orthodox, ForeignLang, 0, 0, 0, 3, 2, -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Empires[Testland].Religion = c.religion, Empires[Testland].Language = c.language;
        Empires[Testland].HoldingCards[0] = c.milAdv ? HcMilAdvance : HcNone;
        Empires[Otherland].HoldingCards[0] = c.impDef ? HcImpDefense : HcNone;
        Areas[3].CurSS = 1, Areas[3].Armies = 2;
        Areas[4].CurSS = c.targetCurSS, Areas[4].Forts = 1, Areas[4].Armies = 1, Areas[4].PopVal = 2;
        Areas[5].Armies = c.neighbourArmies;
        EXPECT_EQ(CalcConqEff(Testland, 3, 4, c.routeCost), c.conquest);
        EXPECT_EQ(CalcRaidEff(Testland, 3, 4, c.routeCost), c.raid);
    }
}

// Whether a defence is possible, and whose military stature it would bring.
TEST_F(Combat, AreaCanBeDefended) {
    struct Case {
        const char* what;
        short kind;
        int16_t owner, minor, forts, armies, courtCost, gold;
        bool can;
        short stature;
    };
    const Case cases[] = {
        {"conquest costs route + 2", CombatConquest, 2, 0, 1, 0, 0, 2, true, 3},
        {"short of it", CombatConquest, 2, 0, 1, 0, 1, 2, false, 3},
        {"a raid costs route + 1", CombatRaid, 2, 0, 0, 1, 1, 2, true, 3},
        {"nothing to defend with", CombatConquest, 2, 0, 0, 0, 0, 9, false, 0},
        {"cut off from its court", CombatConquest, 2, 0, 1, 1, 3, 9, false, 0},
        {"no owner", CombatConquest, 0, 0, 1, 1, 0, 9, false, 0},
        {"a minor power with a fort", CombatConquest, 0, 1, 1, 0, 0, 0, true, 4},
        {"a minor power without forces", CombatRaid, 0, 1, 0, 0, 0, 0, false, 4},
    };
    MinorPower[1].Type = 1;
    MinorPower[1].Statures[Military] = 4;
    for (const Case& c : cases) {
        AreaRecord& t = Areas[4];
        t.Owner = c.owner, t.MinorOwner = c.minor, t.Forts = c.forts, t.Armies = c.armies, t.CourtCost = c.courtCost;
        Empires[Otherland].Gold = c.gold;
        short stature = -1;
        EXPECT_EQ(AreaCanBeDefended(c.kind, 4, stature), c.can) << c.what;
        EXPECT_EQ(stature, c.stature) << c.what;
    }
}

// The computer's rule, step by step: by how far the attack outrates its
// military, how much gold it would have left, and a raid's 6 gold kept.
TEST_F(Combat, ComputerDefenceChoice) {
    struct Case {
        short kind, rating, military, left, choice;
    };
    const Case cases[] = {
        {CombatConquest, 2, 3, 5, 0},   {CombatConquest, 3, 3, 5, 1},   {CombatConquest, 3, 3, 0, 0},
        {CombatConquest, 4, 3, 5, 2},   {CombatConquest, 4, 3, 1, 1},   {CombatConquest, 5, 3, 5, 3},
        {CombatConquest, 5, 3, 2, 2},   {CombatConquest, 6, 3, 5, 3},   {CombatConquest, 10, 3, 9, 4},
        {CombatConquest, 10, 3, 10, 3}, {CombatConquest, 9, 3, 2, 2},   {CombatRaid, 6, 3, 9, 4},
        {CombatRaid, 6, 3, 12, 3},      {CombatRaid, 8, 3, 20, 4},      {CombatRaid, 3, 3, 6, 4},
        {CombatRaid, 2, 3, 6, 0},       {CombatRaid, 5, 3, 8, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CpDefenceChoice(c.kind, c.rating, c.military, c.left), c.choice)
            << c.kind << " rating " << c.rating << " military " << c.military << " left " << c.left;
}

// A computer defender pays its choice on top of the basic cost; its value is
// halved at route cost 2. A minor power defends for free. No defence
// without forces or gold.
TEST_F(Combat, DefenceByTheComputerAndByAMinorPower) {
    struct Case {
        const char* what;
        int16_t minor, forts, courtCost, gold;
        short rating;
        short ratingAfter, payer, goldAfter;
        const char* shown;
    };
    const Case cases[] = {
        {"one above its military: 2 extra", 0, 1, 0, 10, 4, -1, Otherland, 6, "Defends (2 Gold)"},
        {"halved at route cost 2", 0, 1, 2, 10, 3, 1, Otherland, 5, "Defends (1 Gold)"},
        {"hopeless odds, keeps its gold", 0, 1, 0, 9, 10, 10, 0, 9, "Does not defend"},
        {"too poor", 0, 1, 1, 2, 4, 4, 0, 2, ""},
        {"nothing to defend with", 0, 0, 0, 10, 4, 4, 0, 10, ""},
        {"a minor power", 1, 1, 0, 10, 4, 2, 0, 10, ""},
    };
    MinorPower[1].Type = 1;
    MinorPower[1].Statures[Military] = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AreaRecord& t = Areas[4];
        t.Owner = c.minor ? 0 : Otherland, t.MinorOwner = c.minor, t.Forts = c.forts, t.CourtCost = c.courtCost;
        Empires[Otherland].Gold = c.gold;
        OpenBoth();
        TargetAWn->DispMsg(nullptr, 0, false);
        short rating = c.rating, payer = -1;
        Defend(4, CombatConquest, rating, payer);
        EXPECT_EQ(rating, c.ratingAfter);
        EXPECT_EQ(payer, c.payer);
        EXPECT_EQ(int(Empires[Otherland].Gold), c.goldAfter);
        EXPECT_EQ(TargetAWn->ShownMsg.toStdString(), c.shown);
    }
}

// A person defends through the target window's gold requester, also while
// the computer attacks (no input is valid then), and sees the prompt with
// the gold it holds.
TEST_F(Combat, APersonDefendsThroughTheRequester) {
    for (short kind : {CombatConquest, CombatRaid}) {
        SCOPED_TRACE(kind);
        Empires[Otherland].IsComputer = 0;
        Empires[Otherland].Gold = 10;
        Empires[Testland].IsComputer = 255;
        Areas[4].Armies = 1;
        OpenBoth();
        std::string prompt;
        bool offered = false;
        CapturedWaitAnswers person([&](QWidget*) {
            prompt = BaseAWn->ShownMsg.toStdString();
            offered = TargetAWn->ReqKind == ReqKindGold && TargetAWn->ReqEnabled[3];
            PressReqAnswer(TargetAWn, 3);
        });
        short rating = 5, payer = 0;
        Defend(4, kind, rating, payer);
        EXPECT_TRUE(offered);
        EXPECT_EQ(person.Waits(), 1);
        EXPECT_EQ(prompt, kind == CombatRaid ? "Defend Raid? [10}" : "Defend? [10]");
        const int basic = kind == CombatRaid ? 1 : 2;
        EXPECT_EQ(payer, Otherland);
        EXPECT_EQ(rating, 5 - (3 + 3));
        EXPECT_EQ(int(Empires[Otherland].Gold), 10 - basic - 3);
        EXPECT_EQ(TargetAWn->ShownCost, basic + 3);
        EXPECT_EQ(TargetAWn->ShownRating, 6);
    }
}

// Every roll of a combat in its fixed order: the defender's losses (none
// drawn when the attack is hopeless), the attacker's, the raid's booty with
// its 1..7, the target's social state, the base's social state.
TEST_F(Combat, CombatRollsInTheirOrder) {
    struct Case {
        const char* what;
        short kind, rating;
        int16_t targetForts, targetArmies, baseArmies;
        std::initializer_list<int> rolls;
        int16_t targetFortsAfter, targetArmiesAfter, baseArmiesAfter;
        int targetSS, baseSS;  ///< changes of social state
        int16_t owner;         ///< of the target afterwards
        int16_t attackerGold, victimGold;
        const char *baseShown, *targetShown;
        bool milAdvKept;
    };
    const Case cases[] = {
        {"losses on both sides", CombatConquest, 4, 1, 1, 2, {R100(41), R100(41), R100(20), R100(40)},
         1, 0, 1, -1, -1, Otherland, 10, 1, "Loss 1", "Loss 1", false},
        {"two become one against a lone army; taken", CombatConquest, 4, 0, 1, 2,
         {R100(81), R100(40), R100(100), R100(100)}, 0, 2, 0, 0, 0, Testland, 10, 1, "Loss 0", "Conquered!", true},
        {"forts fall after the armies", CombatConquest, 4, 2, 1, 2, {R100(81), R100(1), R100(100), R100(100)},
         1, 0, 2, 0, 0, Otherland, 10, 1, "Loss 0", "Loss 2", true},
        {"a raid: one less, forts stand, booty", CombatRaid, 4, 2, 2, 2,
         {R100(81), R100(81), R100(65), RandFor(7, 6), R100(100), R100(100)}, 2, 1, 1, -1, 0, Otherland, 13, 0,
         "Loss 1  Gold 3", "Loss 1", true},
        {"a raid's small booty leaves the social state", CombatRaid, 4, 0, 1, 2,
         {R100(1), R100(1), R100(1), RandFor(7, 2), R100(100), R100(100)}, 0, 1, 2, 0, 0, Otherland, 11, 0,
         "Loss 0  Gold 1", "No Effect", true},
        {"hopeless: the attacker still pays", CombatConquest, -2, 0, 0, 1, {R100(61), R100(1), R100(80)}, 0, 0,
         0, 0, -1, Otherland, 10, 1, "Loss 1", "No Effect", false},
        {"hopeless raid: booty and social state drawn for nothing", CombatRaid, -1, 0, 1, 2,
         {R100(1), R100(1), R100(1), R100(81)}, 0, 1, 2, 0, 0, Otherland, 10, 1, "Loss 0  Gold 0", "No Effect",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AreaRecord& b = Areas[3];
        AreaRecord& t = Areas[4];
        b.Owner = Testland, b.CurSS = 1, b.Armies = c.baseArmies;
        t.Owner = Otherland, t.CurSS = 1, t.Forts = c.targetForts, t.Armies = c.targetArmies, t.Claims = 0;
        t.Ties = 0;
        Empires[Testland].Gold = 10;
        Empires[Testland].HoldingCards[0] = HcMilAdvance;
        Empires[Otherland].Gold = 1;
        Empires[Otherland].EnemyRating[Testland] = 0;
        SetRouteCost(Testland);
        SetRouteCost(Otherland);
        OpenBoth();
        ScriptRandom(c.rolls);
        ResolveCombat(c.kind, 3, 4, c.rating);
        EXPECT_EQ(ScriptedRandomLeft(), 0) << "every roll drawn, and no more";
        EXPECT_EQ(int(t.Forts), c.targetFortsAfter);
        EXPECT_EQ(int(t.Armies), c.targetArmiesAfter);
        EXPECT_EQ(int(b.Armies), c.baseArmiesAfter);
        EXPECT_EQ(int(t.CurSS), 1 + c.targetSS);
        EXPECT_EQ(int(b.CurSS), 1 + c.baseSS);
        EXPECT_EQ(int(t.Owner), c.owner);
        EXPECT_EQ(int(Empires[Testland].Gold), c.attackerGold);
        EXPECT_EQ(int(Empires[Otherland].Gold), c.victimGold);
        EXPECT_EQ(BaseAWn->ShownMsg.toStdString(), c.baseShown);
        EXPECT_EQ(TargetAWn->ShownMsg.toStdString(), c.targetShown);
        EXPECT_EQ(HasHCard(Testland, HcMilAdvance), c.milAdvKept);
        // Attacked, Otherland thinks less of Testland; more so when it lost the area.
        EXPECT_EQ(int(Empires[Otherland].EnemyRating[Testland]), c.owner == Testland ? -4 : -2);
        EXPECT_EQ(Faults(), "");
        ClearScriptedRandom();
    }
}

// The claim goes only to a conqueror that was the sole empire tied to the
// area and is not of a religion foreign to it; the previous owner's rating
// of the conqueror falls by 2, or by 3 and more when it claimed the area,
// and by 3 more for its court.
TEST_F(Combat, AreaConqueredClaimAndPenalty) {
    struct Case {
        const char* what;
        uint16_t ties, claims;
        int16_t religion, language;  ///< of the area
        int16_t ratingBefore;
        bool claimed;  ///< the conqueror's claim afterwards
        int16_t ratingAfter;
    };
    const uint16_t T = 1u << Testland, O = 1u << Otherland;
    const Case cases[] = {
        {"no ties", 0, 0, Catholic, Lang, 3, false, -2},
        {"sole tie", T, 0, Catholic, Lang, -1, true, -3},
        {"sole tie, a related religion", T, 0, Orthodox, Lang, 0, true, -2},
        {"sole tie, a foreign religion", T, 0, Islamic, Lang, 0, false, -2},
        {"shared tie", T | O, 0, Catholic, Lang, 0, false, -2},
        {"claimed by the loser, its own kind", O, O, Catholic, Lang, 0, false, -5},
        {"claimed by the loser, foreign to it", O, O, Islamic, ForeignLang, 0, false, -3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AreaRecord& t = Areas[4];
        t.Owner = Otherland, t.Ties = c.ties, t.Claims = c.claims, t.Religion = c.religion, t.Language = c.language;
        t.Unrest = 0, t.ConvTurns = 4;
        Empires[Otherland].EnemyRating[Testland] = c.ratingBefore;
        OpenBoth();
        AreaConquered(TargetAWn, 4, Testland, true);
        EXPECT_EQ(int(t.Owner), Testland);
        EXPECT_EQ((t.Claims & T) != 0, c.claimed);
        EXPECT_EQ(int(Empires[Otherland].EnemyRating[Testland]), c.ratingAfter);
        EXPECT_EQ(int(t.Unrest), 1);
        EXPECT_EQ(int(t.ConvTurns), 0);
        EXPECT_EQ(TargetAWn->ShownMsg, "Conquered!");
        EXPECT_EQ(TargetAWn->Area, 4);
    }
}

// Taking a court: the loser must move it, here into exile, keeping the court
// it lost; while it still names the lost area, recomputing its route costs
// spreads nothing over the conqueror's areas.
TEST_F(Combat, TakingACourtSendsTheLoserAway) {
    TimedMessages timed;
    int conquerorCostMeanwhile = -1;
    struct Meanwhile : QObject {
        int* cost;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Show && qobject_cast<TTempMsgDlg*>(watched) && *cost < 0) {
                EXPECT_EQ(int(Empires[Otherland].CourtArea), 6);
                const int16_t before = Areas[6].CourtCost;
                Areas[6].CourtCost = 7;  // a value no route computation writes
                SetRouteCost(Otherland);
                *cost = Areas[6].CourtCost;
                Areas[6].CourtCost = before;
            }
            return false;
        }
    } meanwhile;
    meanwhile.cost = &conquerorCostMeanwhile;
    qApp->installEventFilter(&meanwhile);
    Areas[4].Owner = Testland;
    SetRouteCost(Testland);
    Empires[Otherland].EnemyRating[Testland] = 0;
    MapWn->OpenBaseAWn(4);
    MapWn->OpenTargetAWn(6);
    AreaConquered(TargetAWn, 6, Testland, true);
    qApp->removeEventFilter(&meanwhile);
    EXPECT_EQ(conquerorCostMeanwhile, 7) << "nothing spread from a court held by another";
    EXPECT_TRUE(timed.Shown("Otherland: Your court is lost!\nRelocation not possible."));
    EXPECT_EQ(int(Areas[6].Owner), Testland);
    EXPECT_EQ(int(Areas[6].Court), 0);
    EXPECT_EQ(int(Empires[Otherland].CourtArea), 0);
    EXPECT_EQ(int(Empires[Otherland].OrigCourt), 6);
    EXPECT_EQ(int(Empires[Otherland].EnemyRating[Testland]), -5);
    EXPECT_EQ(int(Areas[6].CourtCost), 0) << "Testland's, over land from its court";
    EXPECT_EQ(Faults(), "");
}

// Retaking the court lost earlier: the computer moves back at once, a person
// is asked; an empire in exile takes any new area of its own kind as court.
// The records hold the new court already while its return is announced.
TEST_F(Combat, RelocationAcceptedAndDeclined) {
    struct CourtWhenAnnounced : QObject {
        int court = -1, flag = -1;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Show && qobject_cast<TTempMsgDlg*>(watched)) {
                court = Empires[Testland].CourtArea;
                flag = Areas[4].Court;
            }
            return false;
        }
    } announcedAt;
    struct Case {
        const char* what;
        uint8_t computer;
        int answer;
        int16_t courtBefore, origCourt, language;
        int16_t courtAfter, origCourtAfter;
        bool asked, announced;
    };
    const Case cases[] = {
        {"the computer moves back", 255, 0, 1, 4, Lang, 4, 0, false, true},
        {"a person moves back", 0, IDYES, 1, 4, Lang, 4, 0, true, false},
        {"a person stays", 0, IDNO, 1, 4, Lang, 1, 4, true, false},
        {"a person in exile says no and gets it anyway", 0, IDNO, 0, 4, Lang, 4, 4, true, true},
        {"in exile, an area of its own kind", 0, 0, 0, 0, Lang, 4, 0, false, true},
        {"in exile, a foreign area", 0, 0, 0, 0, ForeignLang, 0, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TimedMessages timed;
        boxes.clear();
        AnswerBoxes(c.answer);
        EmpireRecord& e = Empires[Testland];
        e.IsComputer = c.computer, e.CourtArea = c.courtBefore, e.OrigCourt = c.origCourt;
        Areas[1].Court = c.courtBefore == 1;
        AreaRecord& a = Areas[4];
        a.Owner = Testland, a.Court = 0, a.Unrest = 1, a.Language = c.language;
        announcedAt.court = announcedAt.flag = -1;
        qApp->installEventFilter(&announcedAt);
        ChkRelocation(Testland, 4);
        qApp->removeEventFilter(&announcedAt);
        EXPECT_EQ(int(e.CourtArea), c.courtAfter);
        EXPECT_EQ(int(e.OrigCourt), c.origCourtAfter);
        EXPECT_EQ(int(a.Court), c.courtAfter == 4);
        EXPECT_EQ(int(Areas[1].Court), c.courtAfter == 1);
        if (c.courtAfter == 4 && c.origCourt == 4 && c.courtBefore == 1) {
            EXPECT_EQ(int(a.Unrest), 0) << "a relocated court is calm";
        }
        EXPECT_EQ(boxes.size(), c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_EQ(boxes[0], "Testland: Relocate to your\noriginal court?\n(Delta)");
        }
        EXPECT_EQ(timed.Shown("Testland has restored\ncourt to Delta"), c.announced);
        if (c.announced) {
            EXPECT_EQ(announcedAt.court, 4);
            EXPECT_EQ(announcedAt.flag, 1);
        }
        EXPECT_EQ(Faults(), "");
        e.IsComputer = 0;
    }
}

}  // namespace
