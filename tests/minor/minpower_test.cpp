/** @file minpower_test.cpp Minor powers: appearance, their forces and statures, collapse, a new seat, unattached
 * areas, the Mongols' armies and the status window. */
#include "minor/minpower.h"

#include <gtest/gtest.h>

#include <string>

#include "../ops/turn_fixture.h"
#include "app/tlutils.h"
#include "state/areadef.h"
#include "state/route.h"
#include "state/sanity.h"
#include "support/newgame.h"
#include "support/screenshot.h"
#include "support/timedmessages.h"
#include "ui/areawn.h"
#include "ui/platform/deferred.h"
#include "ui/platform/random.h"

namespace {

constexpr int16_t Lang = 31, ForeignLang = 51;

// Areas 3..9 named and of one kind; empire 1 (Testland) holds area 1, its court.
class MinorPowers : public TurnFixture {
protected:
    void SetUp() override {
        TurnFixture::SetUp();
        ClearScriptedRandom();
        const char* names[] = {"Gascony", "Delta", "Epsilon", "Zeta", "Eta", "Theta", "Iota"};
        for (int a = 1; a <= 9; ++a) {
            if (a >= 3) SetFieldText(Areas[a].Name, names[a - 3]);
            Areas[a].Language = Lang;
            Areas[a].NormSS = 1;
        }
        Empires[1].Language = Lang;
        GameOptions[OptMinorPowers] = 1;
        NumMinors = 0;
    }
    void TearDown() override {
        ClearScriptedRandom();
        GameOptions[OptMinorPowers] = 0;
        TurnFixture::TearDown();
    }
    // Minor power m of `type` seated in `seat`, holding `areas` too.
    static void Place(short m, int16_t type, short seat, std::initializer_list<short> areas = {}) {
        MinorPower[m].Type = type;
        MinorPower[m].HomeArea = seat;
        MinorPower[m].Statures[Military] = 5;
        MinorPower[m].Statures[Administration] = 3;
        Areas[seat].MinorOwner = m;
        for (short a : areas) Areas[a].MinorOwner = m;
        NumMinors = CountMinors();
    }
    static std::string Faults() {
        std::string all;
        for (const std::string& f : CheckInvariants()) all += f + "\n";
        return all;
    }
};

// Where a minor power may be born, and the chance of it: the roll 0..199 is
// drawn only for an area that may see one, against MPProb, four times that
// without an owner or in unrest.
TEST_F(MinorPowers, AppearanceSkipsAndChance) {
    struct Case {
        const char* what;
        int16_t owner;
        uint8_t court, unrest;
        int16_t armies, minor, type, count, max, prob;
        int roll;
        bool rolled, appears;
    };
    const Case cases[] = {
        {"below the chance", 1, 0, 0, 0, 0, MPRaider, 0, 2, 10, 9, true, true},
        {"at the chance", 1, 0, 0, 0, 0, MPRaider, 0, 2, 10, 10, true, false},
        {"four times without an owner", 0, 0, 0, 0, 0, MPRaider, 0, 2, 10, 39, true, true},
        {"four times, but not more", 0, 0, 0, 0, 0, MPRaider, 0, 2, 10, 40, true, false},
        {"four times in unrest, one army no hindrance", 1, 0, 1, 1, 0, MPRaider, 1, 2, 10, 39, true, true},
        {"an army", 0, 0, 0, 1, 0, MPRaider, 0, 2, 10, 0, false, false},
        {"two armies in unrest", 1, 0, 1, 2, 0, MPRaider, 0, 2, 10, 0, false, false},
        {"a court", 1, 1, 0, 0, 0, MPRaider, 0, 2, 10, 0, false, false},
        {"a minor power's already", 0, 0, 0, 0, 5, MPRaider, 0, 2, 10, 0, false, false},
        {"no minor power allowed", 0, 0, 0, 0, 0, MPFree, 0, 2, 10, 0, false, false},
        {"appearances used up", 0, 0, 0, 0, 0, MPRaider, 2, 2, 10, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int m = 1; m <= MaxMinors; ++m) MinorPower[m] = MinorPowerRecord{};
        MinorPower[5].Type = c.minor ? MPNormal : MPFree;
        NumMinors = CountMinors();
        AreaRecord& a = Areas[3];
        a = AreaRecord{};
        SetFieldText(a.Name, "Gascony");
        a.Owner = c.owner, a.Court = c.court, a.Unrest = c.unrest, a.Armies = c.armies, a.MinorOwner = c.minor;
        a.MPType = c.type, a.MPAppCount = c.count, a.MPMaxApp = c.max, a.MPProb = c.prob, a.Claims = 2;
        ScriptRandom({RandFor(200, c.roll)});
        MPAppearance();
        EXPECT_EQ(ScriptedRandomLeft(), c.rolled ? 0 : 1) << "the roll drawn";
        EXPECT_EQ(a.MinorOwner != 0 && a.MinorOwner != c.minor, c.appears);
        if (c.appears) {
            EXPECT_EQ(int(a.Owner), 0) << "its owner lost it";
            EXPECT_EQ(int(a.Claims), 0);
            EXPECT_EQ(int(a.MPAppCount), c.count + 1);
            EXPECT_EQ(int(NumMinors), CountMinors());
        }
        ClearScriptedRandom();
        if (BaseAWn) DeferDelete(BaseAWn);
    }
    // Switched off, or six already: nothing is even rolled.
    for (bool sixAlready : {false, true}) {
        for (int m = 1; m <= MaxMinors; ++m) MinorPower[m].Type = sixAlready ? MPNormal : MPFree;
        NumMinors = CountMinors();
        GameOptions[OptMinorPowers] = sixAlready ? 1 : 0;
        Areas[3].MinorOwner = 0, Areas[3].Owner = 0, Areas[3].MPAppCount = 0;
        ScriptRandom({RandFor(200, 0)});
        MPAppearance();
        EXPECT_EQ(ScriptedRandomLeft(), 1);
        EXPECT_EQ(int(Areas[3].MinorOwner), 0);
        ClearScriptedRandom();
    }
}

// Each kind is born with its statures and forces, the area raised to its
// normal social state, and an announcement.
TEST_F(MinorPowers, BirthStaturesAndForces) {
    struct Case {
        int16_t type;
        std::initializer_list<int> rolls;
        int16_t military, administration, diplomatic, forts, armies;
        const char* announced;
    };
    const Case cases[] = {
        {MPNormal, {RandFor(100, 45)}, 5, 5, 5, 2, 1, "Minor Power (5-5-5)\nappears in Gascony"},
        {MPRaider, {}, 5, 3, 1, 2, 1, "Raider (5-3-1)\nappears in Gascony"},
        {MPMagnate, {RandFor(100, 80), RandFor(2, 1)}, 9, 5, 5, 1, 2, "Power Magnate (9-5-5)\nappears in Gascony"},
        {MPMagnate, {RandFor(100, 79), RandFor(2, 0)}, 5, 3, 5, 1, 2, "Power Magnate (5-3-5)\nappears in Gascony"},
        {MPMongols, {}, 9, 1, 1, 0, 3, "Mongols (9-1-1)\nappears in Gascony"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.announced);
        TimedMessages timed;
        for (int m = 1; m <= MaxMinors; ++m) MinorPower[m] = MinorPowerRecord{};
        NumMinors = 0;
        AreaRecord& a = Areas[3];
        a.Owner = 0, a.MinorOwner = 0, a.MPType = c.type, a.Forts = 2, a.Armies = 0, a.CurSS = -1, a.NormSS = 1;
        ScriptRandom(c.rolls);
        IntroMP(3);
        EXPECT_EQ(ScriptedRandomLeft(), 0);
        const MinorPowerRecord& mp = MinorPower[1];
        EXPECT_EQ(int(a.MinorOwner), 1);
        EXPECT_EQ(int(mp.Type), c.type);
        EXPECT_EQ(int(mp.HomeArea), 3);
        EXPECT_EQ(int(mp.Statures[Military]), c.military);
        EXPECT_EQ(int(mp.Statures[Administration]), c.administration);
        EXPECT_EQ(int(mp.Statures[Diplomatic]), c.diplomatic);
        EXPECT_EQ(int(a.Forts), c.forts);
        EXPECT_EQ(int(a.Armies), c.armies);
        EXPECT_EQ(int(a.CurSS), 1);
        EXPECT_EQ(int(NumMinors), 1);
        EXPECT_TRUE(timed.Shown(c.announced));
        EXPECT_EQ(BaseAWn->ShownMsg, "Minor Power");
        ClearScriptedRandom();
    }
}

TEST_F(MinorPowers, OrdinaryStaturesFromOneRoll) {
    struct Case {
        int roll;
        int16_t military, administration;
    };
    const Case cases[] = {{0, 2, 2},  {14, 2, 2}, {15, 2, 3}, {24, 2, 3}, {25, 3, 3}, {44, 3, 3},
                          {45, 5, 5}, {84, 5, 5}, {85, 9, 5}, {89, 9, 5}, {90, 9, 9}, {99, 9, 9}};
    for (const Case& c : cases) {
        ScriptRandom({RandFor(100, c.roll)});
        SetMPStatVals(2);
        EXPECT_EQ(int(MinorPower[2].Statures[Military]), c.military) << c.roll;
        EXPECT_EQ(int(MinorPower[2].Statures[Administration]), c.administration) << c.roll;
        EXPECT_EQ(int(MinorPower[2].Statures[Diplomatic]), 5);
    }
}

// With no slot free the appearance is given up after its report: slot 0
// stays empty and the area keeps its owner.
TEST_F(MinorPowers, NoFreeSlotAbandonsTheAppearance) {
    AnswerBoxes(IDOK);
    for (int m = 1; m <= MaxMinors; ++m) MinorPower[m].Type = MPNormal;
    NumMinors = 5;  // a count that disagrees with the slots
    Areas[3].Owner = 1, Areas[3].MPType = MPRaider, Areas[3].Claims = 2;
    IntroMP(3);
    EXPECT_EQ(boxes, (std::vector<QString>{"Fatal Error: GetFreeMP"}));
    EXPECT_EQ(int(MinorPower[0].Type), 0);
    EXPECT_EQ(int(Areas[3].Owner), 1);
    EXPECT_EQ(int(Areas[3].MinorOwner), 0);
    EXPECT_EQ(int(Areas[3].Claims), 2);
    EXPECT_EQ(int(NumMinors), 5);
}

// Before it acts a minor power may collapse: below three times its age on a
// roll 0..99, twice its age for a power magnate.
TEST_F(MinorPowers, CollapseByAge) {
    struct Case {
        int16_t type, age;
        int roll;
        bool collapses;
    };
    const Case cases[] = {{MPNormal, 10, 29, true}, {MPNormal, 10, 30, false}, {MPMagnate, 10, 19, true},
                          {MPMagnate, 10, 20, false}, {MPMongols, 0, 0, false}, {MPRaider, 1, 2, true}};
    for (const Case& c : cases) {
        TimedMessages timed;
        for (int a = 3; a <= 4; ++a) Areas[a].Owner = 0, Areas[a].Armies = 1;
        Place(1, c.type, 3, {4});
        MinorPower[1].Age = c.age;
        ScriptRandom({RandFor(100, c.roll)});
        EXPECT_EQ(ChkMPCollapse(1), c.collapses) << c.type << " age " << c.age << " roll " << c.roll;
        EXPECT_EQ(IsLiveMinor(1), !c.collapses);
        if (c.collapses) {
            EXPECT_EQ(int(Areas[4].MinorOwner), 0);
            EXPECT_EQ(int(Areas[4].Armies), 0);
            EXPECT_EQ(int(NumMinors), 0);
            EXPECT_TRUE(timed.Shown("Gascony Minor Power\nhas collapsed!"));
        }
        EXPECT_EQ(Faults(), "");
        for (int a = 3; a <= 4; ++a) Areas[a].MinorOwner = 0;
        MinorPower[1] = MinorPowerRecord{};
        NumMinors = 0;
    }
}

// A lost seat moves to the minor power's area of the old seat's religion and
// language with the highest social state, the first of equals; without one
// it collapses, and a Pagan seat never moves.
TEST_F(MinorPowers, NewSeatOnItsTies) {
    TimedMessages timed;
    Place(1, MPNormal, 3, {4, 5, 6, 7});
    Areas[3].MinorOwner = 0, Areas[3].Owner = 1;  // the seat was taken
    Areas[4].CurSS = 1, Areas[5].CurSS = 2, Areas[6].CurSS = 2, Areas[7].CurSS = 3, Areas[7].Language = ForeignLang;
    EXPECT_FALSE(ChkMPDemise(1, false));
    EXPECT_EQ(int(MinorPower[1].HomeArea), 5);
    EXPECT_TRUE(timed.Shown("Gascony Minor Power\n has relocated to Epsilon"));
    EXPECT_FALSE(ChkMPDemise(1, false)) << "the new seat is held";

    for (short a = 3; a <= 7; ++a) Areas[a].MinorOwner = 0, Areas[a].Owner = 0;
    // Catholic, with only an area of another language left; Pagan, with one
    // of its own language and faith, which is still no kin of a Pagan seat.
    for (int16_t religion : {Catholic, Pagan}) {
        Place(2, MPNormal, 3, {4});
        Areas[3].Religion = religion, Areas[4].Religion = religion;
        Areas[4].Language = religion == Catholic ? ForeignLang : Lang;
        Areas[3].MinorOwner = 0;
        EXPECT_TRUE(ChkMPDemise(2, false)) << "no seat of its kind: " << religion;
        EXPECT_FALSE(IsLiveMinor(2));
        EXPECT_EQ(int(Areas[4].MinorOwner), 0);
    }
}

// Areas more than route cost 2 from the seat and not joined to such an area
// by land through the minor power's own areas are freed.
TEST_F(MinorPowers, UnattachedAreasAreFreed) {
    LinkAreas(3, 4), LinkAreas(4, 5), LinkAreas(6, 7), LinkAreas(5, 9);
    Areas[3].SeaZone[0] = 1, Areas[8].SeaZone[0] = 1;  // 8 one sea step from the seat
    Place(1, MPNormal, 3, {4, 5, 6, 7, 8});
    Areas[9].Owner = 1;  // another's land is no bridge
    LinkAreas(9, 6);
    for (short a = 3; a <= 8; ++a) Areas[a].Armies = 1;
    DeleteUnattachedAreas(1);
    for (short a : {3, 4, 5, 8}) EXPECT_EQ(int(Areas[a].MinorOwner), 1) << a;
    for (short a : {6, 7}) {
        EXPECT_EQ(int(Areas[a].MinorOwner), 0) << a;
        EXPECT_EQ(int(Areas[a].Armies), 0) << a;
    }
    EXPECT_EQ(Faults(), "");
}

// The Mongols gather: three armies at the seat, one in each of their areas
// beside it, none elsewhere; another kind keeps its armies.
TEST_F(MinorPowers, MongolArmies) {
    LinkAreas(3, 4), LinkAreas(4, 5);
    Place(1, MPMongols, 3, {4, 5});
    Areas[3].Armies = 1, Areas[4].Armies = 3, Areas[5].Armies = 2;
    MongolArmies(1);
    EXPECT_EQ(int(Areas[3].Armies), 3);
    EXPECT_EQ(int(Areas[4].Armies), 1);
    EXPECT_EQ(int(Areas[5].Armies), 0);
    MinorPower[1].Type = MPNormal;
    Areas[5].Armies = 2;
    MongolArmies(1);
    EXPECT_EQ(int(Areas[5].Armies), 2);
}

// The phase: a minor power without areas leaves its slot silently; the
// others act, age by a round, and the Mongols end as they began.
TEST_F(MinorPowers, ThePhaseAgesAndFreesEmptySlots) {
    LinkAreas(3, 4);
    CalcRCTable();
    Place(1, MPMongols, 3, {4});
    MinorPower[2].Type = MPNormal;  // holds nothing
    NumMinors = 2;
    MPOperations();
    EXPECT_FALSE(IsLiveMinor(2));
    EXPECT_EQ(int(NumMinors), 1);
    EXPECT_EQ(int(MinorPower[1].Age), 1);
    EXPECT_EQ(int(Areas[3].Armies), 3);
    EXPECT_EQ(int(Areas[4].Armies), 1);
    EXPECT_EQ(Faults(), "");
    DeallocRCTable();
}

// The status window lists each minor power and grows with new ones.
TEST_F(MinorPowers, StatusWindowListsThemAndGrows) {
    Place(1, MPMagnate, 3, {4});
    Areas[3].Forts = 1, Areas[3].Armies = 2, Areas[4].Armies = 1;
    MinorPower[1].Age = 3;
    MPSummary();
    ASSERT_NE(MPWin, nullptr);
    EXPECT_EQ(MPWin->windowTitle(), "Minor Power Display");
    EXPECT_EQ(MPWin->size(), QSize(432, 40));
    Place(2, MPMongols, 6);
    MPSummary();
    EXPECT_EQ(MPWin->size(), QSize(432, 60)) << "a row more for the new one";
    SaveScreenshot(MPWin, "minor_power_display");
    for (short m : {1, 2}) ClearMPAreas(m), MinorPower[m].Type = MPFree;
    NumMinors = 0;
    MPSummary();
    EXPECT_EQ(MPWin, nullptr) << "closed when none is left";
    FlushDeferredDeletes();
}

}  // namespace
