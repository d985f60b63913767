/** @file ranevent_test.cpp Random events and corruption: the draw, each event's effect and order of rolls, the
 * epidemic's end and stopping when the game ends. */
#include "events/ranevent.h"

#include <gtest/gtest.h>

#include "app/gamewin.h"
#include "app/tlcolors.h"
#include "app/tlutils.h"
#include "ui/mapwn.h"
#include "events/rebel.h"
#include "ops/turn_fixture.h"
#include "state/areadef.h"
#include "support/newgame.h"
#include "ui/platform/random.h"

namespace {

constexpr int R100(int roll) { return RandFor(100, roll - 1); }  // a roll 1..100
constexpr int R99(int roll) { return RandFor(100, roll); }       // a roll 0..99

// Empire 1 owns areas 1 (its court) to 4 of a map of six; all Catholic of
// language 20, as is the empire.
class Events : public TurnFixture {
protected:
    void SetUp() override {
        TurnFixture::SetUp();
        NumAreas = 6;
        Empires[1].Religion = Catholic;
        Empires[1].Language = 20;
        for (int a = 1; a <= NumAreas; ++a) {
            AreaRecord& r = Areas[a];
            r.Religion = Catholic;
            r.Language = 20;
            r.Owner = a <= 4 ? 1 : 0;
            r.Ties = a <= 4 ? 1u << 1 : 0;
        }
    }
    void TearDown() override {
        ClearScriptedRandom();
        TurnFixture::TearDown();
    }
    static void SetSS(std::initializer_list<std::pair<int, int>> curNorm) {
        int a = 1;
        for (auto [cur, norm] : curNorm) {
            Areas[a].CurSS = static_cast<int16_t>(cur);
            Areas[a].NormSS = static_cast<int16_t>(norm);
            ++a;
        }
    }
    static int SS(int a) { return Areas[a].CurSS; }
};

TEST_F(Events, DrawnByTheRunningSumOfTheWeights) {
    const std::pair<int, int> cases[] = {{1, 1}, {20, 1}, {21, 2}, {36, 2}, {37, 3}, {42, 3},
                                         {43, 4}, {62, 5}, {72, 6}, {81, 7}, {90, 8}, {100, 9}};
    for (auto [roll, event] : cases) EXPECT_EQ(EventForRoll(roll), event) << roll;
    int sum = 0;
    for (int e = 1; e <= NumRandomEvents; ++e) sum += RandomEventChances[e];
    EXPECT_EQ(sum, 100);
}

TEST_F(Events, CorruptionLoss) {
    struct Case {
        int gold, roll, loss;
    } cases[] = {{5, 100, 0}, {20, 90, 10}, {99, 86, 64}, {60, 30, 20}, {19, 100, 4}, {40, 51, 13}, {76, 1, 34}};
    for (const Case& c : cases) EXPECT_EQ(CorruptionLoss(c.gold, c.roll), c.loss) << c.gold << " " << c.roll;

    Empires[1].Gold = 99;
    ScriptRandom({R100(90)});
    Corruption(1);
    EXPECT_EQ(int(Empires[1].Gold), 99 - 64);
    // Below 6 gold nothing is drawn or lost.
    Empires[1].Gold = 5;
    ScriptRandom({R100(1)});
    Corruption(1);
    EXPECT_EQ(int(Empires[1].Gold), 5);
    EXPECT_EQ(ScriptedRandomLeft(), 1);
}

// Plenty skips an area at either bound without a roll; the chance depends on
// the normal social state. Famine skips areas at -3.
TEST_F(Events, PlentyAndFamineRollOnlyForAreasThatCanChange) {
    SetSS({{3, 3}, {2, 0}, {0, 1}, {0, 2}, {0, 0}, {-3, -3}});
    // Area 3 at 8 (NormSS 1), area 4 at 11 > 10, area 5 at 5, area 6 at 6 > 5.
    ScriptRandom({R100(8), R100(11), R100(5), R100(6)});
    Plenty();
    EXPECT_EQ(ScriptedRandomLeft(), 0);
    EXPECT_EQ(SS(1), 3);
    EXPECT_EQ(SS(2), 2);
    EXPECT_EQ(SS(3), 1);
    EXPECT_EQ(SS(4), 0);
    EXPECT_EQ(SS(5), 1);
    EXPECT_EQ(SS(6), -3);

    SetSS({{-3, 0}, {0, 0}, {1, 0}, {-2, 0}, {0, 0}, {0, 0}});
    ScriptRandom({R100(5), R100(6), R100(1), R100(100), R100(100)});
    Famine();
    EXPECT_EQ(ScriptedRandomLeft(), 0);
    EXPECT_EQ(SS(1), -3);
    EXPECT_EQ(SS(2), -1);
    EXPECT_EQ(SS(3), 1);
    EXPECT_EQ(SS(4), -3);
}

TEST_F(Events, TheBlackDeathTakesTwoOnlyFromAreasAtOneOrMore) {
    struct Case {
        int before;
        bool blackDeath;
        int after;
    } cases[] = {{1, true, -1}, {3, true, 1}, {0, true, -1}, {-3, true, -3}, {2, false, 1}, {-3, false, -3}};
    for (const Case& c : cases) {
        Areas[5].CurSS = static_cast<int16_t>(c.before);
        EXPECT_TRUE(EpUpd(5, c.blackDeath));
        EXPECT_EQ(SS(5), c.after) << c.before << " " << c.blackDeath;
    }
}

// Four centres on a map of two areas: once both are touched the epidemic
// ends instead of drawing for ever, and no area is struck twice.
TEST_F(Events, AnEpidemicEndsWhenEveryAreaIsTouched) {
    NumAreas = 2;
    SetSS({{2, 2}, {2, 2}});
    ScriptRandom({R100(100), R99(0),                                    // four centres, the Black Death
                  RandFor(2, 0),                                        // centre 1
                  RandFor(2, 0), RandFor(2, 1)});                       // touched, then centre 2
    Epidemic();
    EXPECT_EQ(ScriptedRandomLeft(), 0);
    EXPECT_EQ(SS(1), 0);
    EXPECT_EQ(SS(2), 0);

    // Linked areas are struck by the population's chance and touched either way.
    NumAreas = 3;
    LinkAreas(1, 2);
    LinkAreas(1, 3);
    SetSS({{2, 2}, {2, 2}, {2, 2}});
    Areas[2].PopVal = -3;  // 10 in 100
    Areas[3].PopVal = 0;   // always
    ScriptRandom({R100(1), R99(99), RandFor(3, 0), R99(10), R99(99)});
    Epidemic();
    EXPECT_EQ(ScriptedRandomLeft(), 0);
    EXPECT_EQ(SS(1), 1);
    EXPECT_EQ(SS(2), 2);
    EXPECT_EQ(SS(3), 1);
}

// Tech Advance and Improved Farming raise only areas below NormSS + 2, and
// roll only for those: areas 1..4 hold (CurSS, NormSS) and every roll drawn
// raises. An area at -1 over a NormSS of -3 stays, as does one at 2 over 0.
TEST_F(Events, TheEmpireRaisesStayWithinTwoOfTheNormalState) {
    struct Case {
        const char* event;
        void (*run)(short);
        std::pair<int, int> before[4];  // CurSS, NormSS
        int after[4];
        int rolls;
    } cases[] = {
        {"Improved Farming", ImprovedFarming, {{-1, -3}, {-2, -3}, {-1, 0}, {0, -3}}, {-1, -1, 0, 0}, 2},
        {"Tech Advance", TechAdv, {{-1, -3}, {2, 0}, {1, 0}, {3, 3}}, {-1, 2, 2, 3}, 1},
    };
    for (const Case& c : cases) {
        for (int a = 1; a <= 4; ++a) {
            Areas[a].CurSS = static_cast<int16_t>(c.before[a - 1].first);
            Areas[a].NormSS = static_cast<int16_t>(c.before[a - 1].second);
        }
        ClearScriptedRandom();
        ScriptRandom({R99(0), R99(0), R99(0), R99(0)});
        c.run(1);
        EXPECT_EQ(ScriptedRandomLeft(), 4 - c.rolls) << c.event;
        for (int a = 1; a <= 4; ++a) EXPECT_EQ(SS(a), c.after[a - 1]) << c.event << ", area " << a;
    }
}

// Civil war rolls for every owned area first; it never takes the last fort.
TEST_F(Events, CivilWarRollsForEveryOwnedAreaAndSparesTheLastFort) {
    struct Forces {
        int forts, armies;
    } before[] = {{1, 0}, {1, 2}, {3, 0}, {2, 1}};
    for (int a = 1; a <= 4; ++a) {
        Areas[a].Forts = static_cast<int16_t>(before[a - 1].forts);
        Areas[a].Armies = static_cast<int16_t>(before[a - 1].armies);
    }
    ScriptRandom({R99(0), R99(74), R99(74), R99(75)});
    CivilWar(1);
    EXPECT_EQ(ScriptedRandomLeft(), 0);
    const Forces after[] = {{1, 0}, {1, 1}, {2, 0}, {2, 1}};
    for (int a = 1; a <= 4; ++a) {
        EXPECT_EQ(int(Areas[a].Forts), after[a - 1].forts) << a;
        EXPECT_EQ(int(Areas[a].Armies), after[a - 1].armies) << a;
    }
}

// Only an area at peace rolls whether an uprising reaches it; one in unrest
// goes straight to the rebellion's roll.
TEST_F(Events, AnUprisingRollsForAreasAtPeaceOnly) {
    Areas[2].Unrest = 1;
    const short v2 = CalcRebVal(2, 4);
    int free = 0;
    for (int roll = 1; roll <= 100 && !free; ++roll)
        if (RebelResultForRoll(v2, roll) == RebIndependence) free = roll;
    ASSERT_NE(free, 0);
    // Area 2: the rebellion roll at once; area 3 is left out by its 70 in
    // 100; area 4 is drawn in and the rebellion leaves it be.
    ScriptRandom({R100(free), R99(70), R99(0), R100(100)});
    Uprising(1);
    EXPECT_EQ(ScriptedRandomLeft(), 0);
    EXPECT_EQ(int(Areas[1].Owner), 1);  // the court never rises
    EXPECT_EQ(int(Areas[2].Owner), 0);
    EXPECT_EQ(int(Areas[3].Unrest), 0);
    EXPECT_EQ(int(Areas[4].Owner), 1);
}

TEST_F(Events, HeresyStrikesAChristianAreaOutsideTheCourt) {
    Areas[1].Court = 1;
    Areas[1].Unrest = 1;           // a court is never chosen
    Areas[2].Religion = Islamic;   // nor a non-Christian area
    Areas[2].Unrest = 1;
    Areas[3].Unrest = 1;
    Areas[3].Claims = 1u << 1;
    Areas[3].ConvTurns = 7;
    Heresy(1);
    EXPECT_EQ(int(Areas[3].Religion), Heretical);
    EXPECT_EQ(int(Areas[3].Owner), 0);  // in unrest: independent at once
    EXPECT_EQ(int(Areas[3].Claims), 0);
    EXPECT_EQ(int(Areas[3].ConvTurns), 0);
    EXPECT_EQ(int(Areas[1].Religion), Catholic);
    EXPECT_EQ(int(Areas[2].Religion), Islamic);

    // Without an area in unrest: half the time nothing, else any candidate,
    // a later one replacing the choice on 35 in 100; it falls into unrest.
    ScriptRandom({R99(49)});
    Heresy(1);
    EXPECT_EQ(int(Areas[4].Religion), Catholic);
    Areas[5].Owner = 1;
    ScriptRandom({R99(50), R99(34)});
    Heresy(1);
    EXPECT_EQ(ScriptedRandomLeft(), 0);
    EXPECT_EQ(int(Areas[4].Religion), Catholic);
    EXPECT_EQ(int(Areas[5].Religion), Heretical);
    EXPECT_EQ(int(Areas[5].Unrest), 1);
    EXPECT_EQ(int(Areas[5].Owner), 1);
}

// The title in its band over a yellow rule, in one size whatever the screen.
TEST_F(Events, TheEventTitleInItsBand) {
    DispEventTitle("Heresy!", RED);
    const QImage& map = MapWn->MapImage();
    const TRect panel = MapWn->MsgRect;
    auto at = [&](int x, int y) {
        const QRgb p = map.pixel(x, y);
        return RgbColor(qRed(p), qGreen(p), qBlue(p));
    };
    EXPECT_EQ(at(panel.left + 3, panel.top + 34), YELLOW);
    EXPECT_EQ(at(panel.right - 3, panel.top + 35), YELLOW);
    int red = 0, top = 999, bottom = -1;
    for (int y = panel.top; y < panel.top + 34; ++y)
        for (int x = panel.left; x < panel.right; ++x)
            if (at(x, y) == RED) {
                ++red;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    EXPECT_GT(red, 20);
    // Centred from top to bottom in the band.
    EXPECT_LE(std::abs((top - panel.top) - (panel.top + 34 - bottom)), 8);
}

// The pause that reports the end of the game stops the event: later areas
// keep their values.
TEST_F(Events, AnEventStopsWhenTheGameEnds) {
    SetSS({{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}});
    ScriptRandom({R100(1), R100(1), R100(1), R100(1), R100(1), R100(1)});
    GameEnding = 1;
    Famine();
    GameEnding = 0;
    EXPECT_EQ(SS(1), -1);
    EXPECT_EQ(SS(2), 0);
    EXPECT_EQ(ScriptedRandomLeft(), 5);
}

}  // namespace
