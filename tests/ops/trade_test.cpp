/** @file trade_test.cpp Trade: the rating with its floor, the bands of the roll, the partner's checks in their order,
 * the choice of the base, and a trade through the gold requester. */
#include "ops/trade.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "app/tlcolors.h"
#include "state/route.h"
#include "support/screenshot.h"
#include "turn_fixture.h"
#include "ui/areawn.h"
#include "ui/mapwn.h"
#include "ui/platform/deferred.h"
#include "ui/platform/random.h"

namespace {

// A sea zone next to zone 1 (a route of 2 between them).
int NeighbourZone() {
    for (int z = 2; z <= NumSeaZones; ++z)
        if (SeaRange(1, z) == 2) return z;
    return 0;
}

// These tests are about the rules' outcomes: they hand the command its areas
// (the fixture's map has no shapes to press on) and most answers directly. A
// person's presses are in person_answers_test.cpp.
// The turn fixture's empire 1 (diplomatic stature 2) owns areas 1 (its
// court) and 3, both on land next to area 10, which empire 2 owns and where
// empire 1 has a tie. Every area lies on sea zone 1.
class Trade : public TurnFixture {
protected:
    void SetUp() override {
        TurnFixture::SetUp();
        Empires[1].Statures[Diplomatic] = 2;
        for (int a = 1; a <= MaxAreas; ++a) Areas[a].SeaZone[0] = 1;
        Areas[3].Owner = 1;
        Areas[10].Owner = 2;
        Areas[10].Ties = 1u << 1;
        Link(10, {1, 3});
    }
    void TearDown() override {
        for (uint8_t& f : TradeFlag) f = 0;
        TurnFixture::TearDown();
    }
    static void Link(int area, std::initializer_list<int> neighbours) {
        int k = 0;
        for (int n : neighbours) {
            Areas[area].Links[k++] = static_cast<int16_t>(n);
            for (int j = 0; j < MaxLinks; ++j)  // by index: no reference into the packed record
                if (Areas[n].Links[j] == 0) {
                    Areas[n].Links[j] = static_cast<int16_t>(area);
                    break;
                }
        }
    }
    static uint32_t SeedRolling100(int wanted) {
        for (uint32_t seed = 1;; ++seed) {
            SeedRandom(seed);
            if (RandomN(100) == wanted) {
                SeedRandom(seed);
                return seed;
            }
        }
    }
};

// Stature and both social states, 2 less for each land-locked end and for a
// route of 2; a hostile owner's rating is added, with a floor of -9 then.
TEST_F(Trade, RatingAndItsFloor) {
    const int far = NeighbourZone();
    ASSERT_NE(far, 0);
    struct Case {
        const char* what;
        int16_t baseSS, targetSS;
        bool baseLandLocked, targetLandLocked;
        short route;
        int16_t ownerRating;
        int16_t owner;
        short rating;
    };
    const Case cases[] = {
        {"by land", 1, 2, false, false, 0, 0, 2, 5},
        {"a route of 1", 1, 2, false, false, 1, 0, 2, 5},
        {"a route of 2", 1, 2, false, false, 2, 0, 2, 3},
        {"land-locked base", 1, 2, true, false, 0, 0, 2, 3},
        {"both land-locked", 1, 2, true, true, 0, 0, 2, 1},
        {"a friendly owner adds nothing", 1, 2, false, false, 0, 4, 2, 5},
        {"a hostile owner", 1, 2, false, false, 0, -3, 2, 2},
        {"rating -20 stops at -9", 1, 2, false, false, 0, -20, 2, -9},
        {"neutral area", -3, -3, true, true, 2, -20, 0, -10},  // no owner, no floor
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Areas[3].CurSS = c.baseSS;
        Areas[10].CurSS = c.targetSS;
        Areas[3].SeaZone[0] = c.baseLandLocked ? 0 : 1;
        Areas[10].SeaZone[0] = c.targetLandLocked ? 0 : 1;
        Areas[10].Owner = c.owner;
        Empires[2].EnemyRating[1] = c.ownerRating;
        EXPECT_EQ(CalcTradeEff(1, 3, 10, c.route), c.rating);
    }
}

// The roll 0..99 against the bands of each rating: chances of a loss of 1,
// a gain of 2, nothing and a gain of 1.
TEST_F(Trade, BandsOfTheRoll) {
    struct Case {
        short rating;
        std::array<int, 4> chances;  // -1, +2, 0, +1
    };
    const Case cases[] = {
        {-9, {100, 0, 0, 0}}, {-1, {100, 0, 0, 0}}, {0, {25, 0, 50, 25}}, {1, {10, 0, 50, 40}},
        {2, {5, 10, 40, 45}}, {3, {0, 20, 30, 50}}, {5, {0, 40, 20, 40}}, {8, {0, 70, 5, 25}},
    };
    for (const Case& c : cases) {
        std::array<int, 4> seen{};
        for (int x = 0; x < 100; ++x) {
            const short outcome = TradeOutcome(c.rating, x);
            ASSERT_TRUE(outcome >= -1 && outcome <= 2) << outcome;
            ++seen[outcome == -1 ? 0 : outcome == 2 ? 1 : outcome == 0 ? 2 : 3];
        }
        EXPECT_EQ(seen, c.chances) << "rating " << c.rating;
    }
}

// The checks in their order, each shown in the base window, which shows the
// partner; a minor power's area and a neutral one with a tie are partners.
TEST_F(Trade, PartnerChecksInTheirOrder) {
    MinorPower[1].Type = 4;
    MinorPower[2].Type = 1;
    struct Case {
        const char* what;
        std::function<void()> set;
        const char* refusal;  // null = accepted
    };
    const Case cases[] = {
        {"no operations",
         [] {
             Empires[1].Operations = 0;
             Areas[10].Owner = 1;
         },
         "No Operations"},
        {"own area",
         [] {
             Areas[10].Owner = 1;
             Areas[10].Ties = 0;
         },
         "Not Allowed"},
        {"a claim but no tie",
         [] {
             Areas[10].Ties = 0;
             Areas[10].Claims = 1u << 1;
             TradeFlag[10] = 1;
         },
         "No Tie/Claim"},
        {"traded this turn",
         [] {
             TradeFlag[10] = 1;
             Areas[10].Owner = 0;
             Areas[10].MinorOwner = 1;
         },
         "Already Traded"},
        {"Mongols",
         [] {
             Areas[10].Owner = 0;
             Areas[10].MinorOwner = 1;
             Areas[3].Owner = 0;
             Areas[1].Owner = 0;
         },
         "Mongol Area"},
        {"no base",
         [] {
             Areas[1].CourtCost = 3;
             Areas[3].Links[0] = 0;
             Areas[3].SeaZone[0] = 0;
         },
         "No trade base"},
        {"another minor power",
         [] {
             Areas[10].Owner = 0;
             Areas[10].MinorOwner = 2;
         },
         nullptr},
        {"neutral", [] { Areas[10].Owner = 0; }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AreaRecord a1 = Areas[1], a3 = Areas[3], a10 = Areas[10];
        c.set();
        new TTradeCmd();
        ASSERT_NE(OpCmd, nullptr);
        OpCmd->HandleAreaSelection(10);
        ASSERT_NE(BaseAWn, nullptr);
        EXPECT_EQ(BaseAWn->Area, 10);
        if (c.refusal) {
            EXPECT_EQ(BaseAWn->ShownMsg.toStdString(), c.refusal);
            EXPECT_EQ(BaseAWn->ReqKind, ReqKindNone);
        } else {
            EXPECT_EQ(BaseAWn->ReqKind, ReqKindGold);
            EXPECT_EQ(BaseAWn->ReqMax, 10);
        }
        DeleteOpCmd(OpCmd);
        FlushDeferredDeletes();
        Areas[1] = a1;
        Areas[3] = a3;
        Areas[10] = a10;
        Empires[1].Operations = 3;
        TradeFlag[10] = 0;
    }
}

// Every own area within route 2 whose court cost is at most 2 is rated; the
// best is the base, the later one of equal ratings.
TEST_F(Trade, TheBaseIsTheBestAndTheLaterOfEquals) {
    Areas[5].Owner = 1;
    Link(10, {5});
    Areas[7].Owner = 1;
    Areas[7].CurSS = 3;
    Areas[7].CourtCost = 3;  // cut off from the court
    Link(10, {7});
    new TTradeCmd();
    auto* cmd = static_cast<TTradeCmd*>(OpCmd);
    ASSERT_TRUE(cmd->CanTradeWith(10, false));
    EXPECT_EQ(cmd->BaseArea, 5);
    EXPECT_EQ(cmd->Rating, 2);
    Areas[3].CurSS = 1;
    ASSERT_TRUE(cmd->CanTradeWith(10, false));
    EXPECT_EQ(cmd->BaseArea, 3);
    EXPECT_EQ(cmd->Rating, 3);
}

// A person picks the partner, adds two gold and trades; the treasury takes
// the cost and the outcome, an operation goes, and the area cannot be traded
// with again this turn. A loss never takes the treasury below 0.
TEST_F(Trade, ATradeThroughTheRequester) {
    Areas[10].CurSS = 1;  // rating 2 + 0 + 1 = 3, 5 with two gold
    new TTradeCmd();
    OpCmd->HandleAreaSelection(10);
    ASSERT_EQ(BaseAWn->ReqKind, ReqKindGold);
    SaveScreenshot(MapWn, "trade_requester");
    SeedRolling100(95);  // +1 at rating 5
    Click(BaseAWn, BaseAWn->PictureOrigin() + QPoint(2 * 20 + 5, 110));
    ASSERT_NE(OpCmd, nullptr) << "the command stays current";
    EXPECT_EQ(OpCmd->Cost, 2);
    EXPECT_EQ(OpCmd->Rating, 5);
    EXPECT_EQ(OpCmd->TargetArea, 0);
    EXPECT_EQ(BaseAWn->ShownMsg, "Gold Gained 1");
    EXPECT_EQ(int(Empires[1].Gold), 9);
    EXPECT_EQ(int(Empires[1].Operations), 2);
    EXPECT_EQ(TradeFlag[10], 1);
    SaveScreenshot(MapWn, "trade_gold_gained");
    OpCmd->HandleAreaSelection(10);
    EXPECT_EQ(BaseAWn->ShownMsg, "Already Traded");

    Areas[11].Owner = 2;
    Areas[11].Ties = 1u << 1;
    Areas[11].CurSS = -3;
    Link(11, {1});
    Empires[2].EnemyRating[1] = -20;
    Empires[1].Gold = 0;
    OpCmd->HandleAreaSelection(11);
    ASSERT_EQ(BaseAWn->ReqKind, ReqKindGold);
    EXPECT_EQ(BaseAWn->ReqMax, 0);
    Click(BaseAWn, BaseAWn->PictureOrigin() + QPoint(5, 110));
    EXPECT_EQ(BaseAWn->ShownMsg, "Gold Loss 1");
    EXPECT_EQ(int(Empires[1].Gold), 0);

    Click(BaseAWn, BaseAWn->PictureOrigin() + QPoint(60, 50));  // a click on the window ends it
    EXPECT_EQ(OpCmd, nullptr);
}

// The computer sees "Trading" instead of the requester and answers it itself.
TEST_F(Trade, TheComputerAnswersItself) {
    Empires[1].IsComputer = 255;
    new TTradeCmd();
    OpCmd->HandleAreaSelection(10);
    EXPECT_EQ(BaseAWn->ReqKind, ReqKindNone);
    EXPECT_EQ(BaseAWn->ShownMsg, "Trading");
    OpCmd->HandleAreaRequester(1);
    EXPECT_EQ(TradeFlag[10], 1);
    EXPECT_EQ(int(Empires[1].Operations), 2);
    Empires[1].IsComputer = 0;
}

}  // namespace
