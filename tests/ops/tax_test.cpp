/** @file tax_test.cpp Taxation: yields and rolls of taxing and exploiting, refusals, Tax All for people and the
 * computer, End Tax, Increased Revenue and the computer's taxation on its own. */
#include "ops/tax.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <cstring>
#include <vector>

#include "app/gamewin.h"
#include "app/tlcolors.h"
#include "events/hcards.h"
#include "events/rebel.h"
#include "turn_fixture.h"
#include "ui/areawn.h"
#include "ui/cmdmenu.h"
#include "ui/mapwn.h"
#include "ui/platform/deferred.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/random.h"
#include "ui/titlebar.h"

namespace {

// These tests are about the rules' outcomes: they hand the command its areas
// (the fixture's map has no shapes to press on) and most answers directly. A
// person's presses are in person_answers_test.cpp.
// The turn fixture's empire 1, court in area 1. Every area is of the empire's
// religion and language and has no neighbours, so an area's rebellion value
// is its social state (+5 in unrest) less its forts, 2 less with the
// empire's tie and 2 more with another's.
class Taxation : public TurnFixture {
protected:
    void SetUp() override {
        TurnFixture::SetUp();
        Own(1, 2);
    }
    void TearDown() override {
        TurnFixture::TearDown();
        SeedRandom(1);
    }

    static void Own(int area, int16_t curSS, int16_t forts = 0) {
        AreaRecord& a = Areas[area];
        a.Owner = 1;
        a.CurSS = curSS;
        a.NormSS = 1;
        a.Forts = forts;
    }

    // The command of a person; `computer` turns the empire over to the
    // computer afterwards, for the rules that read who plays.
    static TTaxCmd* StartTaxation(bool computer = false) {
        new TTaxCmd();
        EXPECT_EQ(OpCmd, TaxCmd);
        if (computer) Empires[1].IsComputer = 255;
        return TaxCmd;
    }

    static void Finish() {
        Empires[1].IsComputer = 0;
        DeleteOpCmd(OpCmd);
        FlushDeferredDeletes();
    }

    // A seed whose roll 1..100, after `skip` other draws, gives `wanted` at
    // rebellion value `value`.
    static uint32_t SeedGiving(short value, short wanted, int skip) {
        for (uint32_t seed = 1;; ++seed) {
            SeedRandom(seed);
            for (int k = 0; k < skip; ++k) Rand15();
            if (RebelResultForRoll(value, Random1N(100)) == wanted) return seed;
        }
    }

    static uint32_t SeedGivingExploitYield(int gold) {
        for (uint32_t seed = 1;; ++seed) {
            SeedRandom(seed);
            if (Random1N(7) / 2 == gold) return seed;
        }
    }

    static std::vector<int> Draws(uint32_t seed, int n) {
        SeedRandom(seed);
        std::vector<int> draws;
        for (int k = 0; k < n; ++k) draws.push_back(Rand15());
        SeedRandom(seed);
        return draws;
    }

    // Colour of the base window's message strip, 0x00BBGGRR.
    static uint32_t StripColour() {
        const QRgb p = BaseAWn->WinImage.pixel(3, 118);
        return RgbColor(qRed(p), qGreen(p), qBlue(p));
    }

    static QPoint RowPoint(short row) { return QPoint(10, 2 + TCmdMenu::RowPitch * row + 5); }
    static QPoint CardPoint(int slot) {
        const TRect r = TitleBarWn->Layout().CardSlot[slot];
        return QPoint(r.left + 2, r.top + 2);
    }
    static std::vector<int16_t> Hand() {
        const EmpireRecord& e = Empires[1];
        return {e.HoldingCards[0], e.HoldingCards[1], e.HoldingCards[2]};
    }
};

// Taxing yields the social state (one more with Increased Revenue) unless the
// area rebels; exploiting costs a step of social state and yields the roll
// 1..7 halved, Increased Revenue or not. The court is taxed without a roll,
// but exploiting it in unrest rolls like anywhere else.
TEST_F(Taxation, YieldsAndRollsOfTaxingAndExploiting) {
    struct Case {
        const char* what;
        short choice;
        int area;
        int16_t curSS;
        uint8_t unrest;
        uint8_t incRev;
        short outcome;  // of the rebellion roll, when one is drawn
        int draws;      // rolls used: the exploit yield first, then the rebellion
        int taxGold;    // gold of a tax; an exploit yields its roll unless rebels take it
        bool rebels;    // the rebellion takes the yield and the area's army
        uint8_t unrestAfter;
        uint32_t strip;  // message colour
    };
    const Case cases[] = {
        {"court", ReqTax, 1, 2, 0, 0, RebNothing, 0, 2, false, 0, GREEN},
        {"court with Increased Revenue", ReqTax, 1, 2, 0, 1, RebNothing, 0, 3, false, 0, GREEN},
        {"quiet area", ReqTax, 2, 1, 0, 0, RebNothing, 1, 1, false, 0, GREEN},
        {"quiet area with Increased Revenue", ReqTax, 2, 2, 0, 1, RebNothing, 1, 3, false, 0, GREEN},
        {"area falls into unrest", ReqTax, 2, 2, 0, 0, RebUnrest, 1, 2, false, 1, ORANGE},
        {"area already in unrest", ReqTax, 2, 2, 1, 0, RebUnrest, 1, 2, false, 1, YELLOW},
        {"area rebels", ReqTax, 2, 2, 0, 0, RebIndependence, 1, 0, true, 0, RED},
        {"exploit", ReqExploit, 2, 0, 0, 0, RebNothing, 1, 0, false, 1, ORANGE},
        {"exploit with Increased Revenue", ReqExploit, 2, 0, 0, 1, RebNothing, 1, 0, false, 1, ORANGE},
        {"exploit down to -3", ReqExploit, 2, -2, 0, 0, RebNothing, 1, 0, false, 1, ORANGE},
        {"exploit in unrest", ReqExploit, 2, 1, 1, 0, RebUnrest, 2, 0, false, 1, YELLOW},
        {"exploit in unrest, rebels", ReqExploit, 2, 1, 1, 0, RebIndependence, 2, 0, true, 1, RED},
        {"exploit the court in unrest", ReqExploit, 1, 1, 1, 0, RebUnrest, 2, 0, false, 1, YELLOW},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Own(1, 2);
        Own(c.area, c.curSS);
        AreaRecord& a = Areas[c.area];
        a.Unrest = c.unrest;
        a.Armies = 1;  // a rebellion costs the army, the area stays
        Empires[1].Gold = 10;
        TTaxCmd* cmd = StartTaxation();
        cmd->IncRev = c.incRev;

        const bool rebellionRoll = c.draws == 2 || (c.draws == 1 && c.choice == ReqTax);
        const short value = CalcRebVal(static_cast<short>(c.area), c.choice == ReqTax ? c.curSS : short(3));
        // Without a rebellion roll, an exploit yields 3, where an added 1 would show.
        const uint32_t seed = rebellionRoll ? SeedGiving(value, c.outcome, c.draws - 1) : SeedGivingExploitYield(3);
        const std::vector<int> draws = Draws(seed, 3);
        const int exploitGold = (draws[0] * 7 / 32768 + 1) / 2;

        cmd->HandleAreaSelection(static_cast<short>(c.area));
        ASSERT_EQ(BaseAWn->ReqKind, ReqKindTax);
        cmd->HandleAreaRequester(c.choice);

        EXPECT_EQ(Rand15(), draws[c.draws]) << "rolls drawn";
        const int gained = c.rebels ? 0 : c.choice == ReqTax ? c.taxGold : exploitGold;
        EXPECT_EQ(int(Empires[1].Gold), 10 + gained);
        EXPECT_EQ(int(a.CurSS), c.choice == ReqExploit ? c.curSS - 1 : c.curSS);
        EXPECT_EQ(int(a.Unrest), c.unrestAfter);
        EXPECT_EQ(int(a.Armies), c.rebels ? 0 : 1);
        EXPECT_EQ(int(a.Owner), 1);
        EXPECT_EQ(cmd->AreaDone[c.area], 1);
        EXPECT_EQ(cmd->HasTaxed, 1);
        EXPECT_EQ(cmd->CurArea, 0);
        EXPECT_EQ(OpCmd, cmd) << "taxation goes on";
        ASSERT_NE(BaseAWn, nullptr);
        EXPECT_EQ(StripColour(), c.strip & 0xFFFFFF);
        Finish();
        a = AreaRecord{};
    }
}

// What the tax requester offers, and what is refused before it, in the
// order the refusals are checked; nothing changes either way.
TEST_F(Taxation, RefusalsAndTheRequesterOffered) {
    struct Case {
        const char* what;
        int16_t owner, curSS, courtCost;
        bool done;
        bool offered, taxOn, exploitOn;
    };
    const Case cases[] = {
        {"another's area", 2, 2, 0, false, false, false, false},
        {"already taxed", 1, 2, 0, true, false, false, false},
        {"not connected", 1, 2, 10, false, false, false, false},
        {"social state -3", 1, -3, 0, false, false, false, false},
        {"social state 0", 1, 0, 0, false, true, false, true},
        {"social state -2", 1, -2, 0, false, true, false, true},
        {"social state 2", 1, 2, 0, false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AreaRecord& a = Areas[3];
        a.Owner = c.owner;
        a.CurSS = c.curSS;
        a.CourtCost = c.courtCost;
        Empires[1].Gold = 10;
        TTaxCmd* cmd = StartTaxation();
        cmd->AreaDone[3] = c.done;
        cmd->HandleAreaSelection(3);
        ASSERT_NE(BaseAWn, nullptr);
        EXPECT_EQ(BaseAWn->Area, 3);
        EXPECT_EQ(cmd->ReqShown, c.offered);
        EXPECT_EQ(BaseAWn->ReqKind, c.offered ? ReqKindTax : ReqKindNone);
        if (c.offered) {
            EXPECT_EQ(BaseAWn->ReqEnabled[ReqTax], c.taxOn);
            EXPECT_EQ(BaseAWn->ReqEnabled[ReqExploit], c.exploitOn);
            EXPECT_EQ(BaseAWn->ReqEnabled[ReqTaxCancel], 1);
        } else {
            EXPECT_EQ(StripColour(), LTBLUE & 0xFFFFFF);
        }
        // Cancel takes the requester away and changes nothing.
        cmd->HandleAreaRequester(ReqTaxCancel);
        EXPECT_EQ(cmd->HasTaxed, 0);
        EXPECT_EQ(int(Empires[1].Gold), 10);
        EXPECT_EQ(int(a.CurSS), c.curSS);
        EXPECT_EQ(BaseAWn, nullptr) << "the panel asks for an area again";
        Finish();
        a = AreaRecord{};
    }
}

TEST_F(Taxation, TaxAllThresholds) {
    struct Case {
        bool computer;
        int gold;
        short threshold;
    };
    const Case cases[] = {{false, 0, 1}, {false, 99, 1}, {true, -4, 3}, {true, 13, 3},
                          {true, 14, 2}, {true, 19, 2},  {true, 20, 1}, {true, 150, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(TaxAllThreshold(c.computer, c.gold), c.threshold) << c.computer << " " << c.gold;
}

// Areas with rebellion values 0..3 and 5, the court among them with 7: Tax
// All takes those at or under the threshold of the player and the gold, and
// the court always; done, cut-off and untaxable areas never.
TEST_F(Taxation, TaxAllTakesTheAreasUnderTheThresholdAndTheCourt) {
    Own(1, 2);
    Areas[1].Unrest = 1;  // rebellion value 7
    Own(2, 1, 1);         // 0
    Own(3, 1);            // 1
    Own(4, 2);            // 2
    Own(5, 3);            // 3
    Own(6, 3);            // 5
    Areas[6].Ties = 1 << 2;
    Own(7, 1);  // done
    Own(8, 1);  // cut off
    Areas[8].CourtCost = 10;
    Own(9, 0);  // nothing to tax
    struct Case {
        bool computer;
        int16_t gold;
        std::vector<short> taken;
    };
    const Case cases[] = {{false, 5, {1, 2, 3}},
                          {true, 20, {1, 2, 3}},
                          {true, 19, {1, 2, 3, 4}},
                          {true, 14, {1, 2, 3, 4}},
                          {true, 13, {1, 2, 3, 4, 5}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "computer " << c.computer << ", gold " << c.gold);
        Empires[1].Gold = c.gold;
        TTaxCmd* cmd = StartTaxation(c.computer);
        cmd->AreaDone[7] = 1;
        std::vector<short> taken;
        for (short a = 0; cmd->GetNextTaxableArea(a);) taken.push_back(a);
        EXPECT_EQ(taken, c.taken);
        Finish();
    }
}

// The computer's threshold is read anew for every area: taxing its court
// lifts its gold from 11 to 14, so the next area at value 3 is passed over
// and the one at value 2 after it is still taken.
TEST_F(Taxation, TheComputersThresholdFallsAsItsGoldGrows) {
    Own(1, 3);
    Areas[1].Unrest = 1;
    Own(2, 3);
    Own(3, 2);
    Empires[1].Gold = 11;
    TTaxCmd* cmd = StartTaxation(true);
    std::vector<short> taken;
    for (short a = 0; cmd->GetNextTaxableArea(a);) {
        taken.push_back(a);
        if (a == 1) Empires[1].Gold = static_cast<int16_t>(Empires[1].Gold + 3);
    }
    EXPECT_EQ(taken, (std::vector<short>{1, 3}));
    Finish();
}

// A person's Tax All from the menu takes the safe areas, leaves the others
// for single selection and runs once; End Tax then asks about what is left.
TEST_F(Taxation, APersonsTaxAllThenEndTax) {
    CreateMainMenu(0);
    Own(1, 2);
    Own(2, 1, 1);  // 0: never rebels, so Tax All always pays
    Own(3, 3);     // 3: left, and asked about
    Empires[1].Gold = 10;
    Click(MainMenu, QPoint(5, 5));  // "Tax"
    ASSERT_NE(TaxCmd, nullptr);
    EXPECT_EQ(MainMenu, nullptr);
    ASSERT_NE(TaxMenu, nullptr);
    EXPECT_TRUE(TaxMenu->isEnabled());
    EXPECT_EQ(TaxMenu->TaxLevel, 6);

    Click(TaxMenu, RowPoint(TTaxMenu::RowTaxAll));
    EXPECT_EQ(int(Empires[1].Gold), 13);
    EXPECT_EQ(TaxCmd->AreaDone[1] + TaxCmd->AreaDone[2] + TaxCmd->AreaDone[3], 2);
    EXPECT_EQ(TaxCmd->AreaDone[3], 0);
    EXPECT_TRUE(TaxMenu->TaxAllLabel.isEmpty());
    EXPECT_EQ(TaxMenu->Hilight[TTaxMenu::RowTaxAll], 0);
    EXPECT_EQ(TaxMenu->TaxLevel, 3);
    Click(TaxMenu, RowPoint(TTaxMenu::RowTaxAll));
    EXPECT_EQ(int(Empires[1].Gold), 13) << "Tax All runs once";

    AnswerBoxes(IDNO);
    Click(TaxMenu, RowPoint(TTaxMenu::RowEndTax));
    EXPECT_EQ(boxes, std::vector<QString>{"Taxation: Not all taxed\nEnd anyway?"});
    ASSERT_NE(TaxCmd, nullptr) << "No goes on taxing";
    EXPECT_EQ(TaxMenu->Hilight[TTaxMenu::RowEndTax], 0);

    AnswerBoxes(IDYES);
    Click(TaxMenu, RowPoint(TTaxMenu::RowEndTax));
    EXPECT_EQ(OpCmd, nullptr);
    EXPECT_EQ(TaxCmd, nullptr);
    EXPECT_EQ(TaxMenu, nullptr);
    EXPECT_EQ(int(Empires[1].Taxed), 1);
    ASSERT_NE(MainMenu, nullptr);
    EXPECT_EQ(MainMenu->TaxedFlag, 1);
    EXPECT_STREQ(CmdStrings[0], "End");
    FlushDeferredDeletes();
}

// End Tax asks only after something was taxed, and only about an area left
// at rebellion value 3 or less, or the court; ending without taxing leaves
// the empire free to tax again.
TEST_F(Taxation, EndTaxAsksOnlyAboutAreasWorthTheRisk) {
    struct Case {
        const char* what;
        bool taxFirst;
        int16_t leftSS;     // social state of area 3, left untaxed
        uint16_t leftTies;  // another's tie there adds 2 to its rebellion value
        bool courtLeft;
        bool asked;
    };
    const Case cases[] = {
        {"value 3 left", true, 3, 0, false, true},
        {"value 4 left", true, 2, 1 << 2, false, false},
        {"court left", true, 0, 0, true, true},
        {"nothing taxed", false, 3, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.clear();
        AnswerBoxes(IDYES);
        Own(1, 2);
        Own(2, 1, 1);
        Own(3, c.leftSS);
        Areas[3].Ties = c.leftTies;
        TTaxCmd* cmd = StartTaxation();
        if (!c.courtLeft) cmd->AreaDone[1] = 1;
        if (c.taxFirst) {
            cmd->HandleAreaSelection(2);
            cmd->HandleAreaRequester(ReqTax);
        }
        cmd->EndTaxCmd();
        EXPECT_EQ(boxes.size(), c.asked ? 1u : 0u);
        EXPECT_EQ(OpCmd, nullptr);
        EXPECT_EQ(int(Empires[1].Taxed), c.taxFirst);
        EXPECT_STREQ(CmdStrings[0], c.taxFirst ? "End" : "Tax");
        Empires[1].Taxed = 0;
    }
}

// Increased Revenue in a person's hand is lit while taxing and other cards do
// nothing. Played, it adds 1 a taxable area to the amount; played for
// nothing it comes back at End Tax; with nothing left to tax it is refused
// and kept.
TEST_F(Taxation, IncreasedRevenuePlayedGivenBackOrRefused) {
    Empires[1].HoldingCards[0] = HcROC;
    Empires[1].HoldingCards[1] = HcIncRevenue;
    const std::vector<int16_t> hand{HcROC, HcIncRevenue, 0};
    Own(2, 1, 1);
    TTaxCmd* cmd = StartTaxation();
    EXPECT_EQ(cmd->IncRevSlot, 1);
    EXPECT_EQ(Painted(TitleBarWn, CardPoint(1)), LTORANGE & 0xFFFFFF);
    Click(TitleBarWn, CardPoint(0));
    EXPECT_EQ(OpCmd, cmd) << "another card does nothing while taxing";
    EXPECT_EQ(Hand(), hand);
    EXPECT_EQ(TaxMenu->TaxLevel, 3);

    Click(TitleBarWn, CardPoint(1));
    EXPECT_EQ(cmd->IncRev, 1);
    EXPECT_EQ(Hand(), (std::vector<int16_t>{HcROC, 0, 0}));
    EXPECT_EQ(TaxMenu->TaxLevel, 5);
    cmd->EndTaxCmd();
    EXPECT_EQ(OpCmd, nullptr);
    EXPECT_EQ(Hand(), hand) << "given back unused, into the first free slot";
    EXPECT_EQ(int(Empires[1].Taxed), 0);
    EXPECT_EQ(Painted(TitleBarWn, CardPoint(1)), NEUTRAL & 0xFFFFFF);

    AnswerBoxes(IDOK);
    cmd = StartTaxation();
    cmd->AreaDone[1] = cmd->AreaDone[2] = 1;
    Click(TitleBarWn, CardPoint(1));
    EXPECT_EQ(boxes, std::vector<QString>{"Message: Increased Revenue would have\nno effect since you have\nno "
                                          "remaining taxable areas."});
    EXPECT_EQ(cmd->IncRev, 0);
    EXPECT_EQ(Hand(), hand);
    Finish();
}

// A computer empire's taxation runs to its end inside the constructor: it
// plays Increased Revenue when its safe areas pay at least 4, taxes, sets
// Taxed and brings the main menu back with "End". In exile it has nothing
// to tax and counts as taxed all the same.
TEST_F(Taxation, TheComputerTaxesByItself) {
    struct Case {
        const char* what;
        int16_t courtArea, courtSS;
        int16_t card;
        int16_t goldAfter;
        int16_t cardAfter;
    };
    const Case cases[] = {
        {"plays Increased Revenue for 4", 1, 3, HcIncRevenue, 10 + 4 + 2, 0},
        {"keeps it for 3", 1, 2, HcIncRevenue, 10 + 2 + 1, HcIncRevenue},
        {"without the card", 1, 3, 0, 10 + 3 + 1, 0},
        {"in exile", 0, 3, HcIncRevenue, 10, HcIncRevenue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Own(1, c.courtSS, 2);  // rebellion value at most 1: counts for the card
        Own(2, 1);
        Areas[2].Ties = 1 << 1;  // value 0: never rebels
        Areas[2].Unrest = 0;     // taxing may have put it there
        EmpireRecord& e = Empires[1];
        e.CourtArea = c.courtArea;
        e.Gold = 10;
        e.Taxed = 0;
        e.HoldingCards[0] = c.card;
        e.IsComputer = 255;
        new TTaxCmd();
        EXPECT_EQ(OpCmd, nullptr);
        EXPECT_EQ(TaxCmd, nullptr);
        EXPECT_EQ(TaxMenu, nullptr);
        EXPECT_EQ(int(e.Taxed), 1);
        EXPECT_EQ(int(e.Gold), c.goldAfter);
        EXPECT_EQ(int(e.HoldingCards[0]), c.cardAfter);
        ASSERT_NE(MainMenu, nullptr);
        EXPECT_STREQ(CmdStrings[0], "End");
        e.IsComputer = 0;
        FlushDeferredDeletes();
    }
}

// The program closes while the computer pauses after taxing its court: Tax
// All stops at once, taxing nothing more, and the command goes only after
// the pause has returned.
TEST_F(Taxation, ClosingDuringTheComputersTaxAllStopsIt) {
    Own(1, 2);
    Own(2, 1);
    Areas[2].Ties = 1 << 1;
    Empires[1].Gold = 10;
    Empires[1].IsComputer = 255;
    AnswerBoxes(IDYES);
    QTimer::singleShot(0, [] { GameWin->CanClose(); });
    new TTaxCmd();
    EXPECT_EQ(boxes, std::vector<QString>{"Verification: End game?"});
    EXPECT_EQ(GameEnding, 1);
    EXPECT_EQ(OpCmd, nullptr);
    EXPECT_EQ(int(Empires[1].Gold), 12) << "only the court was taxed";
    EXPECT_EQ(int(Empires[1].Taxed), 0);
    FlushDeferredDeletes();
    EXPECT_EQ(TaxCmd, nullptr);
}

}  // namespace
