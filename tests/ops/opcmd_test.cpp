/** @file opcmd_test.cpp The current command: replacing, ending and self-ending, card highlights, and the endeavours'
 * shared steps. */
#include "ops/opcmd.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "app/tlcolors.h"
#include "app/tlutils.h"
#include "events/hcards.h"
#include "turn_fixture.h"
#include "ui/areawn.h"
#include "ui/cmdmenu.h"
#include "ui/legend.h"
#include "ui/mapwn.h"
#include "ui/platform/deferred.h"
#include "ui/platform/random.h"
#include "ui/titlebar.h"

namespace {

// Boxes are numbered from 0. The tests below see CmdRule light box 1, CmdMove box 3 and CmdTrade
// box 6.
bool MenuBoxLit(int box) { return MainMenu->Hilight[box] != 0; }
// The command that plays a holding card of a kind.
short CardCmd(int kind) { return static_cast<short>(CmdFirstCard - 1 + kind); }

using CommandLife = TurnFixture;

TEST_F(CommandLife, ASecondCommandIsReportedAndReplacesTheFirst) {
    CreateMainMenu(0);
    auto* first = new TSpyCmd(CmdRule);
    ASSERT_TRUE(MenuBoxLit(1));
    // The answer must be in place before the second command is built, because the error box comes
    // up inside that constructor.
    AnswerBoxes(IDOK);
    auto* second = new TSpyCmd(CmdTrade);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Fatal Error: TOpCmd:3,8");
    EXPECT_EQ(TSpyCmd::endings, 1) << "the first command ended";
    EXPECT_EQ(OpCmd, second);
    // Only pointer values are compared here; `first` must not be dereferenced, since its command
    // has already ended.
    EXPECT_NE(OpCmd, first);
    EXPECT_FALSE(MenuBoxLit(1));
    EXPECT_TRUE(MenuBoxLit(6));
}

// What a command showed is put back when it ends; the base window itself
// stays open, only its requester goes.
TEST_F(CommandLife, EndingPutsBackTheBoxTheTargetWindowAndTheRequester) {
    CreateMainMenu(0);
    MapWn->OpenBaseAWn(1);
    MapWn->OpenTargetAWn(2);
    new TSpyCmd(CmdMove);
    BaseAWn->ExGoldReq(3);
    // Set by hand to ask for the map's restoring, so the missing legend at the end is due to the
    // open base window and not to an unset flag.
    OpCmd->RestoreMap = 1;
    DeleteOpCmd(OpCmd);
    EXPECT_EQ(OpCmd, nullptr);
    EXPECT_EQ(TSpyCmd::endings, 1);
    EXPECT_FALSE(MenuBoxLit(3));
    EXPECT_EQ(TargetAWn, nullptr);
    ASSERT_NE(BaseAWn, nullptr);
    EXPECT_EQ(BaseAWn->ReqKind, ReqKindNone);
    EXPECT_EQ(LegendWn, nullptr) << "no legend while the base window covers its place";
}

// With RestoreMap 0 nothing comes back. With 1 the legend returns in either mode, but the areas
// are marked with their social states only when BaseMode is ModePolitical.
TEST_F(CommandLife, RestoreMapBringsBackTheLegendAndTheSocialStates) {
    struct Case {
        uint8_t restore;
        int16_t baseMode;
        bool legend, socialStates;
    };
    const Case cases[] = {
        {0, ModePolitical, false, false}, {1, ModeReligion, true, false}, {1, ModePolitical, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "RestoreMap " << int(c.restore) << ", BaseMode " << c.baseMode);
        // Cleared on each pass, so a mark left by an earlier case cannot satisfy the check on
        // BoxInfo.
        Areas[1].BoxInfo = 0;
        MapWn->BaseMode = c.baseMode;
        MapWn->DispMode = ModePolitical;
        new TSpyCmd(CmdRule);
        OpCmd->RestoreMap = c.restore;
        DeleteOpCmd(OpCmd);
        EXPECT_EQ(LegendWn != nullptr, c.legend);
        EXPECT_EQ(Areas[1].BoxInfo == ModeUnrestSS, c.socialStates);
        // The next case must not start with this one's legend. In the first case the pointer is
        // null, and deleting null does nothing.
        delete LegendWn;
    }
}

// The setup matches the ordinary ending with a base window, a target window and a gold requester.
// With GameEnding set, OpCmd is still cleared, but the lit box, the target window and the
// requester stay as they were.
TEST_F(CommandLife, EndingWhileTheGameEndsTouchesNoWindow) {
    CreateMainMenu(0);
    MapWn->OpenBaseAWn(1);
    MapWn->OpenTargetAWn(2);
    new TSpyCmd(CmdMove);
    BaseAWn->ExGoldReq(3);
    OpCmd->RestoreMap = 1;
    GameEnding = 1;
    DeleteOpCmd(OpCmd);
    EXPECT_EQ(OpCmd, nullptr);
    EXPECT_TRUE(MenuBoxLit(3));
    EXPECT_NE(TargetAWn, nullptr);
    EXPECT_EQ(BaseAWn->ReqKind, ReqKindGold);
}

TEST_F(CommandLife, ACardCommandLightsItsCardAndAMissingCardIsReported) {
    CreateMainMenu(0);
    Empires[1].HoldingCards[0] = HcDynInh;
    Empires[1].HoldingCards[1] = HcROC;
    // HcROC is the second card held, so index 1 in HoldingCards is looked up as slot 1 of the
    // title bar.
    const TRect slot = TitleBarWn->Layout().CardSlot[1];
    const QPoint inSlot(slot.left + 1, slot.top + 1);
    new TSpyCmd(CardCmd(HcROC));
    // The mask drops the top byte, so only the 24 colour bits are compared.
    EXPECT_EQ(Painted(TitleBarWn, inSlot), LTORANGE & 0xFFFFFF);
    for (int box = 0; box < 8; ++box) EXPECT_FALSE(MenuBoxLit(box));
    DeleteOpCmd(OpCmd);
    EXPECT_EQ(Painted(TitleBarWn, inSlot), NEUTRAL & 0xFFFFFF);

    AnswerBoxes(IDOK);
    new TSpyCmd(CardCmd(HcDipCoup));  // not held
    EXPECT_EQ(boxes, std::vector<QString>{"Fatal Error: NoSpecOp"});
    EXPECT_EQ(OpCmd->CmdId, CardCmd(HcDipCoup)) << "the command goes on";
}

// The click ends the trade command, which accounts for the one ending counted, and leaves a new
// command current that carries the card's number.
TEST_F(CommandLife, ACardClickedUnderACommandIsPlayedThroughIt) {
    Empires[1].HoldingCards[0] = HcROC;
    new TSpyCmd(CmdTrade);
    const TRect slot = TitleBarWn->Layout().CardSlot[0];
    Click(TitleBarWn, QPoint(slot.left + 2, slot.top + 2));
    EXPECT_EQ(TSpyCmd::endings, 1);
    ASSERT_NE(OpCmd, nullptr);
    EXPECT_EQ(OpCmd->CmdId, CmdFirstCard);
}

// These tests are about a command's life: they hand it areas and answers
// directly where no press is the point.
// Ends itself from its handlers, or at once when it finds nothing to do.
struct TSelfEndingCmd : TSpyCmd {
    // The base constructor has already made this the current command when the body runs. After
    // DeleteOpCmd(this) no member may be touched, and the caller must not use the pointer that
    // `new` returns.
    explicit TSelfEndingCmd(bool endAtOnce) : TSpyCmd(CmdTrade) {
        if (endAtOnce) DeleteOpCmd(this);
    }
    void HandleAreaRequester(short choice) override {
        if (choice == ReqCancel) EndByCancel();
    }
    void HandleAWnSelection() override { EndByCancel(); }
    void HandleTWnSelection() override { DropTarget(); }
};

// Ending clears the message panel, which closes the base window whose click
// is still running, and brings the legend back in its place.
TEST_F(CommandLife, ACommandEndingItselfFromItsWindowsHandlersIsSafe) {
    CreateMainMenu(0);
    MapWn->DispMode = ModePolitical;
    struct Case {
        const char* what;
        QPoint point;  // in the base window's picture
    };
    const Case cases[] = {{"Cancel of the gold requester", QPoint(100, 110)}, {"the window's body", QPoint(60, 50)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The counter is static and runs on across commands, so it starts from zero for each
        // click.
        TSpyCmd::endings = 0;
        MapWn->OpenBaseAWn(1);
        MapWn->OpenTargetAWn(2);
        new TSelfEndingCmd(false);
        BaseAWn->ExGoldReq(3);
        // The point is relative to the picture; adding PictureOrigin turns it into window
        // coordinates.
        Click(BaseAWn, c.point + BaseAWn->PictureOrigin());
        EXPECT_EQ(OpCmd, nullptr);
        EXPECT_EQ(TSpyCmd::endings, 1);
        EXPECT_FALSE(MenuBoxLit(6));
        EXPECT_EQ(TargetAWn, nullptr);
        EXPECT_EQ(BaseAWn, nullptr);
        ASSERT_NE(LegendWn, nullptr);
        EXPECT_FALSE(LegendWn->isHidden());
        // Deletions put off during the click are carried out now that its handler has returned,
        // before the next pass opens new windows.
        FlushDeferredDeletes();
    }
    new TSelfEndingCmd(true);
    EXPECT_EQ(OpCmd, nullptr) << "ended in its constructor";
    EXPECT_FALSE(MenuBoxLit(6));
}

TEST_F(CommandLife, AClickOnTheTargetWindowOnlyDropsTheTarget) {
    MapWn->OpenBaseAWn(1);
    MapWn->OpenTargetAWn(2);
    auto* cmd = new TSelfEndingCmd(false);
    // Set directly, as no area was pressed; the zero checked later therefore shows that DropTarget
    // cleared it.
    cmd->TargetArea = 2;
    Click(TargetAWn, TargetAWn->PictureOrigin() + QPoint(60, 50));
    EXPECT_EQ(OpCmd, cmd);
    EXPECT_EQ(TargetAWn, nullptr);
    EXPECT_EQ(cmd->TargetArea, 0);
    EXPECT_NE(BaseAWn, nullptr);
}

// A rule-like endeavour built from the shared steps.
struct TTestEndeavour : TOpCmd {
    // OpCmd is set first because StartOnBaseWindow can select the open area at once. That call
    // reaches this class's HandleAreaSelection only because it is made from this constructor's
    // body, when `selections` is already initialised.
    TTestEndeavour() : TOpCmd(CmdRule) {
        OpCmd = this;
        StartOnBaseWindow([](short area) { return Areas[area].Owner == ActiveEmp; }, "to rule");
    }
    void HandleAreaSelection(short area) override {
        // False means there is nothing new to do, as when the area is already the base area.
        if (!SelectBaseArea(area)) return;
        ++selections;
        if (Areas[area].Owner != ActiveEmp) {
            Refuse(TLMsg(3));
            return;
        }
        // Cost must be set before the offer, which limits the extra gold to what remains: 10 gold
        // less 2 gives a maximum of 8.
        Cost = 2;
        Rating = 3;
        OfferExtraGold("Ruling");
    }
    void HandleAreaRequester(short choice) override {
        if (choice == ReqCancel) {
            EndByCancel();
            return;
        }
        // The extra gold is added to both Cost and Rating. A choice of 2 turns cost 2 into 4 and
        // rating 3 into 5, and 10 gold becomes 6.
        PayWithExtraGold(choice);
        resolvedAt = Rating;
        UseOperation(Administration);
        // Without this, SelectBaseArea would turn down the same area when it is chosen for another
        // attempt.
        BaseArea = 0;
    }
    int selections = 0;
    short resolvedAt = 0;
};

TEST_F(CommandLife, AnEndeavourTakesTheOpenAreaPaysAndStaysCurrent) {
    MapWn->OpenBaseAWn(1);
    auto* cmd = new TTestEndeavour();
    EXPECT_EQ(cmd->selections, 1) << "the area the base window showed is taken at once";
    ASSERT_EQ(BaseAWn->ReqKind, ReqKindGold);
    EXPECT_EQ(BaseAWn->ReqMax, 8) << "the gold left after the cost";
    cmd->HandleAreaSelection(1);
    EXPECT_EQ(cmd->selections, 1) << "the same area again does nothing";

    // The amounts lie 20 pixels apart starting with 0, so x = 45 falls in the cell for 2.
    Click(BaseAWn, BaseAWn->PictureOrigin() + QPoint(2 * 20 + 5, 110));  // two more gold
    EXPECT_EQ(OpCmd, cmd);
    EXPECT_EQ(cmd->Cost, 4);
    EXPECT_EQ(cmd->resolvedAt, 5);
    EXPECT_EQ(int(Empires[1].Gold), 6);
    EXPECT_EQ(int(Empires[1].Operations), 2);
    EXPECT_EQ(cmd->BaseArea, 0);
    EXPECT_EQ(BaseAWn->ReqKind, ReqKindNone);

    cmd->HandleAreaSelection(1);
    EXPECT_EQ(cmd->selections, 2) << "after a resolution the same area can be chosen again";
    cmd->HandleAreaSelection(2);
    EXPECT_EQ(BaseAWn->Area, 2);
    EXPECT_EQ(BaseAWn->ReqKind, ReqKindNone) << "refused: not the empire's";

    Empires[1].IsComputer = 255;  // answers the requester itself
    cmd->HandleAreaSelection(1);
    EXPECT_EQ(BaseAWn->ReqKind, ReqKindNone);
    // Back to a person before the cancel is handed over directly.
    Empires[1].IsComputer = 0;
    cmd->HandleAreaRequester(ReqCancel);
    EXPECT_EQ(OpCmd, nullptr);
}

TEST_F(CommandLife, WithoutAnOpenAreaTheEndeavourWaitsForOne) {
    Empires[1].Operations = 0;
    auto* cmd = new TTestEndeavour();
    EXPECT_EQ(cmd->selections, 0);
    EXPECT_EQ(OpCmd, cmd) << "stays current without operations";
}

// ClampRating has an upper limit only, so -3 stays -3. For the roll, a Rand15 of 0 gives 1, and
// 32767 gives 3276700 / 32768 = 99 in whole numbers, plus 1, which is 100.
TEST(EndeavourRolls, RatingsStopAtEightAndRollsRunFrom1To100) {
    for (auto [in, out] : {std::pair{12, 8}, {8, 8}, {7, 7}, {-3, -3}}) EXPECT_EQ(ClampRating(in), out) << in;
    SeedRandom(5);
    std::vector<int> expected;
    for (int i = 0; i < 50; ++i) expected.push_back(Rand15() * 100 / 32768 + 1);
    // The same seed restarts the sequence, so Roll100 must draw exactly one Rand15 per roll to
    // match the list.
    SeedRandom(5);
    for (int want : expected) EXPECT_EQ(Roll100(), want);
}

}  // namespace
