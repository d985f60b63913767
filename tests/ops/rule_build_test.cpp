/** @file rule_build_test.cpp Ruling and building: the checks in their order, the ratings and the outcome bands. */
#include <gtest/gtest.h>

#include <string>

#include "app/tlutils.h"
#include "events/rebel.h"
#include "ops/build.h"
#include "ops/rule.h"
#include "state/areadef.h"
#include "state/sanity.h"
#include "support/timedmessages.h"
#include "turn_fixture.h"
#include "ui/areawn.h"
#include "ui/mapwn.h"
#include "ui/platform/deferred.h"
#include "ui/platform/random.h"

namespace {

constexpr int R100(int roll) { return RandFor(100, roll - 1); }
constexpr int16_t Lang = 31, RelatedLang = 32, ForeignLang = 51;

// These tests are about the rules' outcomes: they hand the command its areas
// (the fixture's map has no shapes to press on) and most answers directly. A
// person's presses are in person_answers_test.cpp.
// Empire 1 rules and builds in area 3, its own, next to its court in area 1.
class Endeavours : public TurnFixture {
protected:
    void SetUp() override {
        TurnFixture::SetUp();
        ClearScriptedRandom();
        Empires[1].Language = Lang;
        Empires[2].Language = Lang;
        for (int a = 1; a <= 4; ++a) Areas[a].Language = Lang;
        SetFieldText(Areas[3].Name, "Gascony");
        Areas[3].Owner = 1;
        Areas[3].NormSS = 1;
    }
    void TearDown() override {
        ClearScriptedRandom();
        TurnFixture::TearDown();
    }
    static void Finish() {
        DeleteOpCmd(OpCmd);
        if (BaseAWn) DeferDelete(BaseAWn);
        FlushDeferredDeletes();
    }
    static std::string Shown() { return BaseAWn ? BaseAWn->ShownMsg.toStdString() : std::string("(no window)"); }
    // Faults of the records after a resolution, as readable lines.
    static std::string Faults() {
        std::string all;
        for (const std::string& f : CheckInvariants(StatureZero::Allowed)) all += f + "\n";
        return all;
    }
};

// The checks come in a fixed order: each case fails one check while all the
// later ones would fail too, and nothing is spent on a refusal.
TEST_F(Endeavours, RuleRefusesInOrder) {
    struct Case {
        const char* what;
        int16_t operations, owner, courtCost, curSS, normSS;
        uint8_t unrest;
        int16_t gold;
        const char* shown;  ///< null: the requester is offered
    };
    const Case cases[] = {
        {"no operations", 0, 2, 10, 3, 1, 0, 0, "No Operations"},
        {"another's area", 3, 2, 10, 3, 1, 0, 0, "Not Controlled"},
        {"cut off from the court", 3, 1, 3, 3, 1, 0, 0, "No Route"},
        {"social state 3", 3, 1, 0, 3, 1, 0, 0, "At Maximum"},
        {"two above its normal state", 3, 1, 0, 1, -1, 0, 0, "At Maximum"},
        {"short of the route cost", 3, 1, 2, 0, 0, 0, 1, "Insufficient Gold"},
        {"at its maximum but in unrest", 3, 1, 0, 3, 1, 1, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AreaRecord& a = Areas[3];
        a.Owner = c.owner, a.CourtCost = c.courtCost, a.CurSS = c.curSS, a.NormSS = c.normSS, a.Unrest = c.unrest;
        Empires[1].Operations = c.operations;
        Empires[1].Gold = c.gold;
        new TRuleCmd();
        OpCmd->HandleAreaSelection(3);
        ASSERT_NE(BaseAWn, nullptr);
        EXPECT_EQ(BaseAWn->Area, 3);
        if (c.shown) {
            EXPECT_EQ(Shown(), c.shown);
            EXPECT_EQ(BaseAWn->ReqKind, ReqKindNone);
        } else {
            EXPECT_EQ(BaseAWn->ReqKind, ReqKindGold);
        }
        EXPECT_EQ(int(Empires[1].Gold), c.gold);
        EXPECT_EQ(int(Empires[1].Operations), c.operations);
        Finish();
    }
}

// Administration less the social state (a negative one counts as 1), the
// religious and language differences and excommunication, halved toward
// zero at route cost 2; no cap at selection.
TEST_F(Endeavours, RuleRating) {
    struct Case {
        int16_t administration, curSS, religion, language;
        uint8_t excommunicated;
        int16_t courtCost;
        short rating;
    };
    const Case cases[] = {
        {3, 2, Catholic, Lang, 0, 0, 1},         {3, -2, Catholic, Lang, 0, 0, 2},
        {3, 0, Orthodox, ForeignLang, 0, 0, 0},  {3, 0, Islamic, RelatedLang, 0, 1, 0},
        {1, 2, Catholic, Lang, 1, 0, -3},        {1, 2, Catholic, Lang, 1, 2, -1},
        {5, 0, Catholic, Lang, 0, 2, 2},         {9, -3, Catholic, Lang, 0, 1, 8},
        {9, 0, Catholic, Lang, 0, 0, 9},
    };
    for (const Case& c : cases) {
        AreaRecord& a = Areas[3];
        a.CurSS = c.curSS, a.NormSS = 3, a.Religion = c.religion, a.Language = c.language, a.CourtCost = c.courtCost;
        Empires[1].Statures[Administration] = c.administration;
        Empires[1].Excommunicated = c.excommunicated;
        new TRuleCmd();
        OpCmd->HandleAreaSelection(3);
        ASSERT_NE(OpCmd, nullptr);
        EXPECT_EQ(OpCmd->Rating, c.rating) << c.administration << " " << c.curSS << " " << c.courtCost;
        EXPECT_EQ(BaseAWn->ShownRating, c.rating);
        EXPECT_EQ(BaseAWn->ShownCost, c.courtCost);
        Finish();
    }
}

// The outcome bands of a rule, a roll each, with unrest calmed, the
// maximum held, a negative rating and a rating above 8.
TEST_F(Endeavours, RuleOutcomes) {
    struct Case {
        const char* what;
        short rating;
        int16_t curSS, normSS;
        uint8_t unrest;
        int roll;
        int16_t curSSAfter;
        uint8_t unrestAfter;
        const char* shown;
    };
    const Case cases[] = {
        {"rating 0, top of success", 0, 0, 1, 0, 20, 1, 0, "Social State +1"},
        {"rating 0, failure", 0, 0, 1, 0, 21, -1, 0, "Social State -1"},
        {"rating 0, top of failure", 0, 0, 1, 0, 40, -1, 0, "Social State -1"},
        {"rating 0, nothing", 0, 0, 1, 0, 41, 0, 0, "No Effect"},
        {"rating 3, success", 3, 0, 1, 0, 44, 1, 0, "Social State +1"},
        {"rating 3, failure", 3, 0, 1, 0, 58, -1, 0, "Social State -1"},
        {"rating 12 counts as 8", 12, 0, 1, 0, 84, 1, 0, "Social State +1"},
        {"rating 12, failure as at 8", 12, 0, 1, 0, 85, -1, 0, "Social State -1"},
        {"rating 12, nothing above 88", 12, 0, 1, 0, 89, 0, 0, "No Effect"},
        {"unrest, success calms", 3, 0, 1, 1, 20, 1, 0, "Social State +1"},
        {"unrest, calmed above the failure band", 3, 0, 1, 1, 35, 0, 0, "Unrest Removed"},
        {"at its maximum in unrest: calmed only", 3, 3, 1, 1, 1, 3, 0, "Unrest Removed"},
        {"negative rating fails low", -2, 0, 1, 0, 20, -1, 0, "Social State -1"},
        {"negative rating", -2, 0, 1, 0, 21, 0, 0, "No Effect"},
        {"negative rating never calms", -2, 0, 1, 1, 50, 0, 1, "No Effect"},
        {"failure at -3", 3, -3, 1, 0, 50, -3, 0, "No Effect"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AreaRecord& a = Areas[3];
        a.CurSS = c.curSS, a.NormSS = c.normSS, a.Unrest = c.unrest;
        MapWn->OpenBaseAWn(3);
        // A failure in unrest rolls for a rebellion: 100 sets off nothing here.
        ScriptRandom({R100(c.roll), R100(100)});
        ResolveRule(1, 3, c.rating);
        EXPECT_EQ(int(a.CurSS), c.curSSAfter);
        EXPECT_EQ(int(a.Unrest), c.unrestAfter);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(BaseAWn->ShownRating, std::min<short>(c.rating, 8));
        const bool rebellionRoll = c.unrest && c.shown == std::string("Social State -1");
        EXPECT_EQ(ScriptedRandomLeft(), rebellionRoll ? 0 : 1) << "rolls drawn";
        ClearScriptedRandom();
    }
}

// A failed rule in unrest may set off a rebellion, but never a minor power's.
TEST_F(Endeavours, RuleFailureInUnrestRebels) {
    TimedMessages timed;
    AreaRecord& a = Areas[3];
    for (short emp : {short(0), short(1)}) {
        SCOPED_TRACE(emp);
        a.Owner = 1, a.CurSS = -3, a.Unrest = 1, a.Armies = 0;
        timed.texts.clear();
        MapWn->OpenBaseAWn(3);
        const short value = CalcRebVal(3, 0);
        ASSERT_GT(RebIndependenceUpTo[value], RebUnrestUpTo[value]);
        ScriptRandom({R100(10), R100(RebIndependenceUpTo[value])});
        ResolveRule(emp, 3, 0);
        if (emp == 0) {
            EXPECT_EQ(int(a.Owner), 1);
            EXPECT_EQ(Shown(), "No Effect");
            EXPECT_EQ(ScriptedRandomLeft(), 1) << "a minor power draws no rebellion roll";
        } else {
            EXPECT_EQ(int(a.Owner), 0) << "the area broke away";
            EXPECT_TRUE(timed.Shown("Rebellion in\nGascony!"));
            EXPECT_EQ(ScriptedRandomLeft(), 0);
        }
        EXPECT_EQ(Faults(), "");
        ClearScriptedRandom();
    }
}

// Through the command: extra gold raises cost and rating, the whole cost is
// paid, an operation used, and the command waits for the next area; Cancel
// ends it.
TEST_F(Endeavours, RuleCommandPaysResolvesAndStays) {
    AreaRecord& a = Areas[3];
    a.CourtCost = 1, a.CurSS = 0;
    Empires[1].Statures[Administration] = 2;
    new TRuleCmd();
    TOpCmd* cmd = OpCmd;
    cmd->HandleAreaSelection(3);
    ASSERT_EQ(cmd->Rating, 2);
    ScriptRandom({R100(1)});
    cmd->HandleAreaRequester(2);
    EXPECT_EQ(OpCmd, cmd) << "the command stays current";
    EXPECT_EQ(cmd->Cost, 3);
    EXPECT_EQ(BaseAWn->ShownRating, 4);
    EXPECT_EQ(int(Empires[1].Gold), 7);
    EXPECT_EQ(int(Empires[1].Operations), 2);
    EXPECT_EQ(int(a.CurSS), 1);
    EXPECT_EQ(cmd->BaseArea, 0);
    ClearScriptedRandom();
    // The same area again, and Cancel this time.
    cmd->HandleAreaSelection(3);
    cmd->HandleAreaRequester(ReqCancel);
    EXPECT_EQ(OpCmd, nullptr);
    EXPECT_EQ(int(Empires[1].Gold), 7);
    EXPECT_EQ(int(Empires[1].Operations), 2);
    FlushDeferredDeletes();
}

// Forts and armies each stop at 3, an army is not raised in unrest, and the
// cost is one more than the route.
TEST_F(Endeavours, BuildRefusesInOrder) {
    struct Case {
        const char* what;
        short kind;
        int16_t operations, owner, courtCost, forts, armies;
        uint8_t unrest;
        int16_t gold;
        const char* shown;  ///< null: the requester is offered
        short cost;
    };
    const Case cases[] = {
        {"no operations", CmdFort, 0, 2, 10, 3, 3, 1, 0, "No Operations", 0},
        {"another's area", CmdArmy, 3, 2, 10, 3, 3, 1, 0, "Not Controlled", 0},
        {"cut off", CmdFort, 3, 1, 3, 3, 3, 1, 0, "No Route", 0},
        {"three forts", CmdFort, 3, 1, 0, 3, 0, 0, 0, "At Maximum", 0},
        {"three armies", CmdArmy, 3, 1, 0, 0, 3, 1, 0, "At Maximum", 0},
        {"an army in unrest", CmdArmy, 3, 1, 0, 0, 0, 1, 0, "In Unrest", 0},
        {"a fort costs one gold at route cost 0", CmdFort, 3, 1, 0, 0, 0, 0, 0, "Insufficient Gold", 1},
        {"three forts, an army", CmdArmy, 3, 1, 0, 3, 0, 0, 1, nullptr, 1},
        {"three armies, a fort in unrest", CmdFort, 3, 1, 0, 0, 3, 1, 1, nullptr, 1},
        {"three gold at route cost 2", CmdFort, 3, 1, 2, 0, 0, 0, 3, nullptr, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AreaRecord& a = Areas[3];
        a.Owner = c.owner, a.CourtCost = c.courtCost, a.Forts = c.forts, a.Armies = c.armies, a.Unrest = c.unrest;
        Empires[1].Operations = c.operations;
        Empires[1].Gold = c.gold;
        new TBuildCmds(c.kind);
        OpCmd->HandleAreaSelection(3);
        ASSERT_NE(BaseAWn, nullptr);
        if (c.shown)
            EXPECT_EQ(Shown(), c.shown);
        else
            EXPECT_EQ(BaseAWn->ReqKind, ReqKindGold);
        if (c.cost) {
            EXPECT_EQ(BaseAWn->ShownCost, c.cost);
        }
        EXPECT_EQ(int(Empires[1].Gold), c.gold);
        Finish();
    }
}

// The build rating is capped at 8 when it is shown; extra gold lifts it
// again and the resolution caps it once more.
TEST_F(Endeavours, BuildRatingCappedTwice) {
    struct Case {
        int16_t administration, curSS, popVal, religion;
        uint8_t excommunicated;
        int16_t courtCost;
        short rating;
    };
    const Case cases[] = {
        {2, 1, 0, Catholic, 0, 0, 3}, {2, 1, 0, Orthodox, 1, 0, 0}, {3, -3, -2, Catholic, 0, 2, -1},
        {5, 1, 1, Catholic, 0, 2, 3}, {9, 3, 3, Catholic, 0, 0, 8},
    };
    for (const Case& c : cases) {
        AreaRecord& a = Areas[3];
        a.CurSS = c.curSS, a.PopVal = c.popVal, a.Religion = c.religion, a.CourtCost = c.courtCost;
        Empires[1].Statures[Administration] = c.administration;
        Empires[1].Excommunicated = c.excommunicated;
        EXPECT_EQ(BuildRating(1, 3), c.rating) << c.administration << " " << c.curSS << " " << c.courtCost;
    }
    Areas[3].CourtCost = 0;
    new TBuildCmds(CmdFort);
    TOpCmd* cmd = OpCmd;
    cmd->HandleAreaSelection(3);
    ASSERT_EQ(BaseAWn->ShownRating, 8);
    ScriptRandom({R100(94)});  // success only at 8: 8 x 8 + 30
    cmd->HandleAreaRequester(2);
    EXPECT_EQ(BaseAWn->ShownRating, 8) << "resolved at 8, not 10";
    EXPECT_EQ(int(Areas[3].Forts), 1);
    EXPECT_EQ(BaseAWn->ShownMsg, "Successful");
    ClearScriptedRandom();
    Finish();
}

// Success up to 8r + 30, social state -1 up to 20 - 2r beyond, else failed;
// a negative rating resolves as 0 with no success at all.
TEST_F(Endeavours, BuildOutcomes) {
    struct Case {
        short kind, rating;
        int16_t curSS;
        int roll;
        int16_t forts, armies, curSSAfter;
        const char* shown;
    };
    const Case cases[] = {
        {CmdFort, 0, 0, 30, 1, 0, 0, "Successful"},      {CmdFort, 0, 0, 31, 0, 0, -1, "Social State -1"},
        {CmdFort, 0, 0, 50, 0, 0, -1, "Social State -1"}, {CmdFort, 0, 0, 51, 0, 0, 0, "Failed"},
        {CmdArmy, 2, 0, 46, 0, 1, 0, "Successful"},      {CmdArmy, 2, 0, 62, 0, 0, -1, "Social State -1"},
        {CmdArmy, 2, 0, 63, 0, 0, 0, "Failed"},          {CmdArmy, 8, 0, 94, 0, 1, 0, "Successful"},
        {CmdArmy, 8, 0, 98, 0, 0, -1, "Social State -1"}, {CmdArmy, 11, 0, 99, 0, 0, 0, "Failed"},
        {CmdFort, -1, 0, 1, 0, 0, -1, "Social State -1"}, {CmdFort, -1, 0, 21, 0, 0, 0, "Failed"},
        {CmdFort, 0, -3, 40, 0, 0, -3, "Social State -1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " rating " << c.rating << " roll " << c.roll);
        AreaRecord& a = Areas[3];
        a.CurSS = c.curSS, a.Forts = 0, a.Armies = 0;
        MapWn->OpenBaseAWn(3);
        ScriptRandom({R100(c.roll)});
        ResolveBuild(1, 3, c.rating, c.kind);
        EXPECT_EQ(int(a.Forts), c.forts);
        EXPECT_EQ(int(a.Armies), c.armies);
        EXPECT_EQ(int(a.CurSS), c.curSSAfter);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(ScriptedRandomLeft(), 0);
    }
}

// Without a base window there is nothing to show the outcome in: reported,
// and nothing changes.
TEST_F(Endeavours, ResolvingWithoutABaseWindowIsReported) {
    AnswerBoxes(IDOK);
    ASSERT_EQ(BaseAWn, nullptr);
    ResolveRule(1, 3, 3);
    ResolveBuild(1, 3, 3, CmdFort);
    EXPECT_EQ(boxes, (std::vector<QString>{"Fatal Error: ResRule", "Fatal Error: ResBuild"}));
    EXPECT_EQ(int(Areas[3].CurSS), 0);
    EXPECT_EQ(int(Areas[3].Forts), 0);
}

}  // namespace
