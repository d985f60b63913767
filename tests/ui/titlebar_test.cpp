/** @file titlebar_test.cpp The title bar: its layout, the empire header, stature checks, card slots and their clicks,
 * the religion panel. */
#include "ui/titlebar.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <memory>
#include <string>
#include <vector>

#include "app/tlcolors.h"
#include "app/tlutils.h"
#include "events/hcards.h"
#include "ops/opcmd.h"
#include "state/areadef.h"
#include "state/savegame.h"
#include "support/input.h"
#include "support/person.h"
#include "support/screenshot.h"
#include "ui/platform/dialogs.h"

namespace {

// Px drops the alpha byte before comparing, so these hold no alpha. Both values read the same in
// either byte order, which is why AllOf can also take them through Rgb unchanged.
constexpr uint32_t PureWhite = 0xFFFFFF, PureBlack = 0x000000;
// The literal rectangles and pixel positions below are worked out for this size. With a height of
// 62 the panels span rows 1 to 60, and rows 0 and 61 stay free for the black border lines.
constexpr int W = 638, H = 62;

// The upper rows of an icon; the lower connector line of the religion panel
// starts inside the icon.
QImage IconTop(int religion) { return TTitleBarWn::RelIcons.copy(religion * RelIconWidth, 0, RelIconWidth, 14); }

// A command that records what the title bar hands it.
struct TTestCmd : TOpCmd {
    // Constructing the command makes it the current one through the global OpCmd, so a bare new is
    // enough in a test and OpCmd is the pointer through which it is later deleted.
    TTestCmd(short id, bool canEnd, bool* deleted = nullptr) : TOpCmd(id), canEnd_(canEnd), deleted_(deleted) {
        OpCmd = this;
    }
    // Lets a test see that the bar itself disposed of the command. The flag must outlive the
    // command, so a test declares it before the new.
    ~TTestCmd() override {
        if (deleted_) *deleted_ = true;
    }
    // The answer is fixed at construction: false stands for a command that may not be broken off,
    // such as taxation in the card table below.
    bool CanEnd() override { return canEnd_; }
    // Only notes the slot and plays nothing, so the hand stays as it was and the same slots can be
    // clicked again.
    void HandleSpecOp(short slot) override { specOps.push_back(slot); }
    std::vector<short> specOps;

private:
    bool canEnd_;
    bool* deleted_;
};

// Two hand-built empires and a minor power, and a bar of the game's size.
struct TitleBarFixture : ::testing::Test {
    // AllocGlobalData comes first because the area and empire tables are filled right after it.
    // The state set after the bar is built (empire 1 active, commands valid) is what lets a click
    // through; the click test switches these off one by one.
    void SetUp() override {
        AllocGlobalData();
        NumAreas = MaxAreas;
        NumPlayers = 2;
        SetFieldText(Areas[1].Name, "Aquitaine");
        Areas[1].Language = 12;
        Areas[1].Religion = Catholic;
        SetFieldText(Areas[2].Name, "Granada");
        Areas[2].Language = 81;
        Areas[2].Religion = Islamic;
        EmpireRecord& e = Empires[1];
        SetFieldText(e.LongName, "Kingdom of Testland");
        e.MainColor = RGB(200, 40, 40);
        e.Language = 12;
        e.Religion = Protestant;
        e.Statures[0] = 3, e.Statures[1] = 2, e.Statures[2] = 5;
        e.Gold = 17;
        e.Operations = 4;
        e.CourtArea = 1;
        // Slot 0 holds the Diplomatic Coup (4), slot 1 Extra Operations (10), and 0 marks slot 2
        // as empty. Many tests rely on exactly this hand.
        SetHand(1, 4, 10, 0);
        SetFieldText(Empires[2].LongName, "Second Empire");
        Empires[2].MainColor = RGB(40, 40, 200);
        MinorPower[1] = MinorPowerRecord{2, 2, 0, {1, 2, 3}};
        MakePalette();
        // The unique_ptr owns the bar; the global TitleBarWn merely borrows it, so that code going
        // through the global draws on the same bar.
        bar = std::make_unique<TTitleBarWn>(nullptr, TRect{0, 0, W, H});
        TitleBarWn = bar.get();
        ActiveEmp = 1;
        CmdsAreValid = 1;
        GameEnding = 0;
        ScenEdFlag = 0;
        GameOptions[OptFreeRunning] = 0;
    }
    // A command a test left behind is deleted while the bar and the areas still exist. The modal
    // hook has to go too: the lambdas installed by the tests capture the fixture or a test's
    // locals, which are gone when the next test runs.
    void TearDown() override {
        delete OpCmd;
        OpCmd = nullptr;
        bar.reset();
        RestoreStartColors();
        SetModalHook(nullptr);
        ActiveEmp = 0;
        CmdsAreValid = 0;
        FreeAreas();
    }
    // The bar on the screen with its input on, as at a person's turn, for
    // the tests that click it through its window.
    void ShowOnScreen() {
        bar->setEnabled(true);
        bar->show();
        // A failed ASSERT leaves only this helper, not the test that called it. A test that must
        // not go on to click an unexposed window therefore wraps the call in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(bar.get()));
    }
    static void SetHand(int emp, int16_t a, int16_t b, int16_t c) {
        Empires[emp].HoldingCards[0] = a;
        Empires[emp].HoldingCards[1] = b;
        Empires[emp].HoldingCards[2] = c;
    }
    uint32_t Px(int x, int y) const { return bar->Image().pixel(x, y) & 0xFFFFFF; }
    // Turns one of the game's colour constants into the form Px returns. Comparing a constant with
    // a pixel directly would only work where the byte order makes no difference.
    static uint32_t Rgb(uint32_t colour) { return TColor(colour).Rgb() & 0xFFFFFF; }
    QImage Part(const TRect& r) const { return bar->Image().copy(ToQRect(r)); }
    // Right and bottom are exclusive, as in the layout's rectangles. The colour is a game constant
    // and is converted here, so callers must not pass the result of Rgb. A rectangle without
    // pixels counts as matching.
    bool AllOf(const TRect& r, uint32_t colour) const {
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                if (Px(x, y) != Rgb(colour)) return false;
        return true;
    }
    // Answers each box with OK, as an open modal box would otherwise hold up the test. Must be
    // called before the action that is expected to complain.
    void RecordMessageBoxes() {
        SetModalHook([this](QDialog& d) {
            messages.push_back(MessageBoxText(d).toStdString());
            PressAnswer(d, IDOK);
        });
    }
    const TTitleBarLayout& L() const { return bar->Layout(); }

    std::unique_ptr<TTitleBarWn> bar;
    std::vector<std::string> messages;
};

// Rectangles are half open, so neighbours share a number: the name ends at 328, where the military
// box begins. Centred parts follow from the height: the circle is 24 high, so its top is (62 - 24)
// / 2 = 19, and (70 - 24) / 2 = 23 in the taller bar. The card slots move only 2 pixels for the
// same 8 of extra height.
TEST(TitleBarLayout, RectanglesFollowTheBarsHeight) {
    const TTitleBarLayout l = ComputeTitleBarLayout(W, H);
    struct Case {
        const char* what;
        TRect got, want;
    };
    const Case cases[] = {
        {"colour panel", l.ColourPanel, {0, 1, 88, 61}},
        {"circle", l.OpsCircle, {30, 19, 58, 43}},
        {"name", l.NameArea, {89, 1, 328, 61}},
        {"military", l.StatureBox[0], {328, 21, 346, 41}},
        {"diplomatic", l.StatureBox[2], {370, 21, 388, 41}},
        {"language", l.LangBox, {399, 16, 432, 46}},
        {"frame", l.LangFrame, {397, 14, 434, 48}},
        {"icon", l.RelIcon, {405, 21, 426, 41}},
        {"card 0", l.CardSlot[0], {440, 8, 477, 26}},
        {"card 2", l.CardSlot[2], {522, 8, 559, 26}},
        {"court", l.CourtLine, {440, 32, 561, 61}},
        {"gold panel", l.GoldPanel, {566, 1, 638, 61}},
        {"gold box", l.GoldBox, {583, 22, 621, 40}},
        {"shadow", l.GoldShadow, {583, 22, 625, 44}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
    // A taller bar moves the vertically centred parts down.
    const TTitleBarLayout tall = ComputeTitleBarLayout(W, 70);
    EXPECT_EQ(tall.OpsCircle.top, 23);
    EXPECT_EQ(tall.CardSlot[0].top, 10);
    EXPECT_EQ(tall.GoldBox.top, 26);
}

// Looks at the bar as the constructor leaves it, before any header is shown. The points are picked
// just inside or outside an edge: (623, 42) lies beyond the gold box, which ends at 621 and 40,
// but within its shadow, which ends at 625 and 44.
TEST_F(TitleBarFixture, SetUpDrawsTheFixedParts) {
    struct Case {
        const char* what;
        int x, y;
        uint32_t colour;
    };
    const Case cases[] = {
        {"top row", 200, 0, PureBlack},
        {"bottom row", 200, 61, PureBlack},
        {"background", 200, 30, Rgb(OFFWHITE)},
        {"colour panel", 5, 5, Rgb(LTBLUE)},
        {"panel line", 88, 30, PureBlack},
        {"circle", 44, 31, PureWhite},
        {"circle outline", 30, 31, PureBlack},
        {"stature top bevel", 335, 21, PureWhite},
        {"stature right bevel", 345, 30, PureBlack},
        {"military inside", 337, 30, Rgb(ORANGE)},
        {"administration", 358, 30, Rgb(LTGREEN)},
        {"diplomatic", 379, 30, Rgb(LTBLUE)},
        {"language frame", 397, 30, PureBlack},
        {"language frame inner", 433, 30, PureBlack},
        {"white band above", 450, 6, PureWhite},
        {"white band left", 438, 15, PureWhite},
        {"green band below", 450, 27, Rgb(GREEN)},
        {"green band right", 478, 15, Rgb(GREEN)},
        {"card slot", 441, 9, Rgb(NEUTRAL)},
        {"gold panel", 600, 5, Rgb(GOLD)},
        {"gold line", 566, 30, PureBlack},
        {"gold box", 584, 23, PureWhite},
        {"gold shadow", 623, 42, PureBlack},
    };
    for (const Case& c : cases) EXPECT_EQ(Px(c.x, c.y), c.colour) << c.what;
}

// The same bar shows three headers in turn, so each must fully cover the one before. Nobody comes
// last because it has the least to draw: any leftover of empire 1's numbers, cards or court would
// show up in the plain areas.
TEST_F(TitleBarFixture, EmpireHeaderShowsColourLanguageReligionAndCards) {
    bar->DispEmpHdr(1);
    EXPECT_EQ(Px(5, 5), Rgb(Empires[1].MainColor));
    EXPECT_EQ(Px(400, 17), Rgb(GetLangColor(12)));  // the language box around the icon
    const QImage protestant = TTitleBarWn::RelIcons.copy(Protestant * RelIconWidth, 0, RelIconWidth, RelIconHeight);
    EXPECT_EQ(Part(L().RelIcon), protestant);
    EXPECT_FALSE(AllOf(L().CardSlot[0], NEUTRAL));  // "DC" written
    EXPECT_TRUE(AllOf(L().CardSlot[2], NEUTRAL));   // empty slot
    EXPECT_FALSE(AllOf(L().GoldBox, PureWhite));
    EXPECT_FALSE(AllOf(L().CourtLine, OFFWHITE));  // "Aquitaine"

    // An excommunicated empire shows the Heretical icon.
    Empires[1].Excommunicated = 1;
    bar->DispEmpHdr(1);
    EXPECT_EQ(Part(L().RelIcon), TTitleBarWn::RelIcons.copy(Heretical * RelIconWidth, 0, RelIconWidth, RelIconHeight));

    // Nobody: the neutral colours, a black icon, no numbers and no cards.
    bar->DispEmpHdr(0);
    EXPECT_EQ(Px(5, 5), Rgb(LTBLUE));
    EXPECT_TRUE(AllOf(L().RelIcon, PureBlack));
    EXPECT_EQ(Px(400, 17), Rgb(OFFWHITE));
    EXPECT_TRUE(AllOf(L().CardSlot[0], NEUTRAL));
    EXPECT_TRUE(AllOf(L().GoldBox, PureWhite));
    EXPECT_TRUE(AllOf(L().CourtLine, OFFWHITE));
    // Shrinking the box by one pixel on each side leaves out its white and black bevel, which
    // would never match the fill. What remains must be plain orange, that is, without a number.
    EXPECT_TRUE(AllOf(L().StatureBox[0].Inflated(-1), ORANGE));
}

TEST_F(TitleBarFixture, NamesOfEmpiresMinorPowersAndNobody) {
    // Each header's name area matches the text written on its own.
    TTitleBarWn reference(nullptr, TRect{0, 0, W, H});
    // The sign of the number picks the kind of header: positive for an empire, 0 for nobody, -1
    // for minor power 1. Only the name area is compared, because the reference bar gets the text
    // alone and differs elsewhere.
    const auto nameShown = [&](int e, const char* text) {
        bar->DispEmpHdr(e);
        reference.DispEmpName(text);
        return Part(L().NameArea) == reference.Image().copy(ToQRect(L().NameArea));
    };
    EXPECT_TRUE(nameShown(1, "Kingdom of Testland"));
    EXPECT_TRUE(nameShown(0, "Talveron"));
    MinorPower[1].Type = 2;
    EXPECT_TRUE(nameShown(-1, "Granada Raider"));
    MinorPower[1].Type = 1;
    EXPECT_TRUE(nameShown(-1, "Granada Minor Power"));
    MinorPower[1].Type = 4;  // whatever the home area
    EXPECT_TRUE(nameShown(-1, "MONGOLS"));
    // The bar still shows the minor power from the last nameShown call, so these two checks must
    // stay before the next one.
    EXPECT_EQ(Px(5, 5), Rgb(GetMPColor(1)));
    EXPECT_EQ(Part(L().RelIcon), TTitleBarWn::RelIcons.copy(Islamic * RelIconWidth, 0, RelIconWidth, RelIconHeight));
    ScenEdFlag = 1;
    EXPECT_TRUE(nameShown(0, "Scenario Editor"));
    ScenEdFlag = 0;
}

// A long name (31 characters) that does not fit its area ends in "…" and
// keeps clear of the colour panel and the stature boxes, instead of being
// cut at both edges; a name that fits is shown whole.
TEST_F(TitleBarFixture, ALongNameEndsWithinItsArea) {
    const TRect& area = L().NameArea;
    // A strip three pixels wide at each end of the name area, here x from 89 to 91 and from 325 to
    // 327, must stay background. Text cut off at the edge would leave marks in it.
    const TRect leftEdge{area.left, area.top, area.left + 3, area.bottom};
    const TRect rightEdge{area.right - 3, area.top, area.right, area.bottom};
    for (const char* name :
         {"Kingdom of Testland", "Holy Roman Empire of the German", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"}) {
        SCOPED_TRACE(name);
        SetFieldText(Empires[1].LongName, name);
        bar->DispEmpHdr(1);
        EXPECT_TRUE(AllOf(leftEdge, OFFWHITE));
        EXPECT_TRUE(AllOf(rightEdge, OFFWHITE));
        // Without this an area with no text at all would pass both edge checks.
        EXPECT_FALSE(AllOf(area, OFFWHITE));
    }
    SaveScreenshot(bar.get(), "titlebar_long_name");
}

// A negative argument to DispRYC is the number itself and not an empire: -3 draws the same 3 as an
// empire with three operations left. DispGold(-1) draws the same as an empire with 0 gold.
// DispRYC(0) leaves the circle blank, so its centre is white.
TEST_F(TitleBarFixture, NegativeNumbersShowInTheCircleAndAsNoGold) {
    TTitleBarWn reference(nullptr, TRect{0, 0, W, H});
    Empires[1].Operations = 3;
    Empires[1].Gold = 0;
    reference.DispRYC(1);
    reference.DispGold(1);
    bar->DispRYC(-3);
    bar->DispGold(-1);
    EXPECT_EQ(Part(L().OpsCircle), reference.Image().copy(ToQRect(L().OpsCircle)));
    EXPECT_EQ(Part(L().GoldBox), reference.Image().copy(ToQRect(L().GoldBox)));
    bar->DispRYC(0);
    EXPECT_EQ(Px(44, 31), PureWhite);
}

TEST_F(TitleBarFixture, ChangeStatureBlinksThenStoresTheValue) {
    bar->DispEmpHdr(1);
    const QImage panelBefore = Part(L().ColourPanel);
    // The tick counter is a running total, so only the difference belongs to this call: 4 * (3 +
    // 4) = 28 ticks.
    const long ticksBefore = DelayTicksWaited();
    bar->ChangeStature(1, Diplomatic, 9);
    EXPECT_EQ(int(Empires[1].Statures[Diplomatic]), 9);
    EXPECT_EQ(DelayTicksWaited() - ticksBefore, 4 * (3 + 4));
    // The check was on screen only: the header's picture is as before, with the new value.
    EXPECT_EQ(Part(L().ColourPanel), panelBefore);
    // Drawn after the call, so the reference reads the stored 9. If the bar had changed the record
    // without redrawing its box, the two pictures would differ.
    TTitleBarWn reference(nullptr, TRect{0, 0, W, H});
    reference.DispStatures(1);
    EXPECT_EQ(Part(L().StatureBox[Diplomatic]), reference.Image().copy(ToQRect(L().StatureBox[Diplomatic])));
}

TEST_F(TitleBarFixture, HighlightOfACardSlot) {
    RecordMessageBoxes();
    bar->DispSpecOps(1);
    bar->HilightSpecOp(1, 1, true);
    // The slot's top left corner shows the fill and not the card's lettering, so one pixel tells
    // whether the slot is highlighted.
    EXPECT_EQ(Px(L().CardSlot[1].left, L().CardSlot[1].top), Rgb(LTORANGE));
    bar->HilightSpecOp(1, 1, false);
    EXPECT_EQ(Px(L().CardSlot[1].left, L().CardSlot[1].top), Rgb(NEUTRAL));
    const QImage before = bar->Image();
    // Slots run from 0 to 2. Slot 3 has to be reported and must leave the whole picture untouched.
    bar->HilightSpecOp(1, 3, true);
    EXPECT_EQ(messages, std::vector<std::string>{"HLSpecOp"});
    EXPECT_EQ(bar->Image(), before);
}

TEST_F(TitleBarFixture, ClicksOnCardSlotsReachTheCurrentCommand) {
    ASSERT_NO_FATAL_FAILURE(ShowOnScreen());
    // The command registers itself as OpCmd, so the bar hands the clicked slot to it instead of
    // playing the card. Of the three clicks only slot 1 may arrive: slot 2 is empty and (200, 30)
    // lies in the name area.
    auto* cmd = new TTestCmd(3, true);
    const auto slotCentre = [&](int k) {
        const TRect& r = L().CardSlot[k];
        return QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    };
    ClickAt(bar.get(), slotCentre(1));
    ClickAt(bar.get(), slotCentre(2));  // empty slot
    ClickAt(bar.get(), QPoint(200, 30));
    EXPECT_EQ(cmd->specOps, std::vector<short>{1});

    // No input: a computer's turn, commands not valid, nobody active.
    Empires[1].IsComputer = 255;
    // Slot 0 holds a card, so only the one condition switched off can stop the click. Each
    // condition is put back before the next is tried; otherwise a later click could be refused for
    // the earlier reason.
    ClickAt(bar.get(), slotCentre(0));
    Empires[1].IsComputer = 0;
    CmdsAreValid = 0;
    ClickAt(bar.get(), slotCentre(0));
    CmdsAreValid = 1;
    ActiveEmp = 0;
    ClickAt(bar.get(), slotCentre(0));
    ActiveEmp = 1;
    EXPECT_EQ(cmd->specOps, std::vector<short>{1});

    // Without a command the card is played at once: Extra Operations.
    delete OpCmd;
    ClickAt(bar.get(), slotCentre(1));
    // The card adds two to the four operations set in SetUp and is then spent from the hand.
    EXPECT_EQ(int(Empires[1].Operations), 6);
    EXPECT_FALSE(HasHCard(1, HcExtraOps));
}

TEST_F(TitleBarFixture, PlayingACardEndsOrKeepsTheCurrentCommand) {
    struct Case {
        const char* what;
        int16_t card;
        short cmdId;  // 0 = no command
        bool canEnd;
        bool oldDeleted;
        short cmdAfter;  // 0 = none
        int operations;
        bool cardKept;
    };
    // Extra Operations takes effect at once: it first ends the current command, and if that cannot
    // end, the card stays unspent. The claim card and the parley start commands of their own (50
    // and 13) and stay in the hand while those run; a claim command already running is not
    // replaced. The defense card leaves the current command alone even though it could end.
    const Case cases[] = {
        {"extra ops, no command", HcExtraOps, 0, true, false, 0, 6, false},
        {"extra ops ends the command", HcExtraOps, 3, true, true, 0, 6, false},
        {"extra ops waits for taxation", HcExtraOps, 2, false, false, 2, 4, true},
        {"claim card replaces the command", HcROC, 3, true, true, 50, 4, true},
        {"claim card waits for taxation", HcROC, 2, false, false, 2, 4, true},
        {"claim card already current", HcROC, 50, true, false, 50, 4, true},
        {"parley replaces the command", HcExtraVotes, 3, true, true, 13, 4, true},
        {"defense card leaves the command", HcImpDefense, 3, true, false, 3, 4, true},
    };
    for (const Case& c : cases) {
        // An earlier case may have spent the card, raised the operations or left the slot
        // highlighted, so the hand, the count and the drawn slots are all reset for each case.
        SetHand(1, 4, c.card, 0);
        Empires[1].Operations = 4;
        bar->DispSpecOps(1);
        bool deleted = false;
        if (c.card == HcExtraVotes) {  // an area the parley may claim keeps it waiting
            Areas[1].Owner = 1;
            Areas[1].Ties = 1u << 1;
            Areas[1].Religion = Catholic;
        }
        if (c.card == HcROC) {  // an own area nobody has a tie in keeps the claim card waiting
            Areas[1].Owner = 1;
            Areas[1].Ties = Areas[1].Claims = 0;
            Areas[1].Religion = Empires[1].Religion;
        }
        if (c.cmdId) new TTestCmd(c.cmdId, c.canEnd, &deleted);
        bar->DoSpecOp(1);
        EXPECT_EQ(deleted, c.oldDeleted) << c.what;
        EXPECT_EQ(OpCmd ? OpCmd->CmdId : 0, c.cmdAfter) << c.what;
        EXPECT_EQ(int(Empires[1].Operations), c.operations) << c.what;
        EXPECT_EQ(HasHCard(1, c.card), c.cardKept) << c.what;
        // A card that acted beside the command is no longer highlighted.
        if (c.cardKept && c.card != HcROC && c.card != HcExtraVotes) {
            EXPECT_EQ(Px(L().CardSlot[1].left, L().CardSlot[1].top), Rgb(NEUTRAL)) << c.what;
        }
        // Removes whichever command the case left, the test's own or one the card started, so that
        // a case with command 0 really begins without one. It also runs before the deleted flag
        // goes out of scope.
        delete OpCmd;
        OpCmd = nullptr;
    }
}

TEST_F(TitleBarFixture, PlayingAnEmptySlotIsReported) {
    RecordMessageBoxes();
    bar->DoSpecOp(2);
    EXPECT_EQ(messages, std::vector<std::string>{"DoSpecOp"});
}

TEST_F(TitleBarFixture, LanguageBoxOpensTheReligionPanel) {
    Empires[1].Excommunicated = 1;
    bar->DispEmpHdr(1);
    bool opened = false;
    QImage panel;
    // The hook runs while the panel is open and has to answer it, or the click below would not
    // return. The picture is copied here because the dialog is not available afterwards. A failed
    // ASSERT leaves only the lambda, so the opened flag is checked again outside.
    SetModalHook([&](QDialog& d) {
        auto* dialog = dynamic_cast<TRelLangDlg*>(&d);
        ASSERT_NE(dialog, nullptr);
        opened = true;
        panel = dialog->Panel()->Picture();
        SaveScreenshot(dialog, "titlebar_rellang");
        PressAnswer(d, IDOK);
    });
    ASSERT_NO_FATAL_FAILURE(ShowOnScreen());
    ClickAt(bar.get(), QPoint(415, 30));
    ASSERT_TRUE(opened);
    // Square 39 x 38 at x = 1 + 10, vertically centred; its frame black,
    // its inside the language colour, the Heretical icon 9 pixels in.
    const int top = 1 + (panel.height() - 3 - 38) / 2 + 1;
    EXPECT_EQ(panel.pixel(11, top + 1) & 0xFFFFFF, PureBlack);
    EXPECT_EQ(panel.pixel(13, top + 3) & 0xFFFFFF, Rgb(GetLangColor(12)));
    EXPECT_EQ(panel.copy(20, top + 9, RelIconWidth, 14), IconTop(Heretical));
}

TEST_F(TitleBarFixture, AreaPanelShowsTheAreasReligion) {
    // In area mode the number is an area, here Granada, so the panel takes its religion and
    // language from the area and not from an empire.
    TRelLangStatic panel(nullptr, TRelLangStatic::AreaMode, 2);
    panel.resize(180, 72);
    const QImage picture = panel.Picture();
    const int top = 1 + (72 - 3 - 38) / 2 + 1;
    // With a height of 72, top is 1 + 31 / 2 + 1 = 17 in whole numbers, so the icon begins at (20,
    // 26). Only its upper 14 rows are compared, as the connector line crosses the lower ones.
    EXPECT_EQ(picture.copy(20, top + 9, RelIconWidth, 14), IconTop(Islamic));
    EXPECT_EQ(picture.pixel(13, top + 3) & 0xFFFFFF, Rgb(GetLangColor(81)));
}

TEST_F(TitleBarFixture, StatureColoursWithoutAPalette) {
    const uint8_t saved = palSupported;
    // With a palette the bar draws military in ORANGE and administration in LTGREEN; without one
    // they become RED and GREEN, while diplomatic keeps its colour. The flag is global and
    // TearDown does not reset it, so it is restored at the end, which EXPECT, unlike ASSERT, is
    // sure to reach.
    palSupported = 0;
    EXPECT_EQ(StatureColor(Military), RED);
    EXPECT_EQ(StatureColor(Administration), GREEN);
    EXPECT_EQ(StatureColor(Diplomatic), LTBLUE);
    palSupported = saved;
}

TEST(RelIcons, SixIconsWithBevelsAndTheirBackgrounds) {
    // The strip is 6 * 21 = 126 pixels wide. An icon is found at its religion's number times the
    // icon width, so the order of the two colour tables is the order of the religions.
    const QImage strip = MakeRelIcons();
    ASSERT_EQ(strip.size(), QSize(126, 20));
    const uint32_t backgrounds[6] = {OFFYELLOW, LTORANGE, GOLD, LTGREEN, PURPLE, ORANGE};
    const uint32_t glyphs[6] = {PureBlack, OFFYELLOW, OFFYELLOW, PureBlack, PureBlack, PureWhite};
    for (int k = 0; k < 6; ++k) {
        const int x = 21 * k;
        const auto px = [&](int dx, int dy) { return strip.pixel(x + dx, dy) & 0xFFFFFF; };
        EXPECT_EQ(px(5, 0), PureWhite) << k;
        EXPECT_EQ(px(0, 10), PureWhite) << k;
        EXPECT_EQ(px(5, 19), PureBlack) << k;
        EXPECT_EQ(px(20, 10), PureBlack) << k;
        EXPECT_EQ(px(2, 2), TColor(backgrounds[k]).Rgb() & 0xFFFFFF) << k;
        // Every glyph covers part of the middle column.
        bool glyph = false;
        // Rows 0 and 19 are left out because they hold the white and black bevels. Icon 5 has a
        // white glyph, so counting row 0 would make this check pass even with no glyph drawn.
        for (int dy = 1; dy < 19; ++dy) glyph |= px(10, dy) == (TColor(glyphs[k]).Rgb() & 0xFFFFFF);
        EXPECT_TRUE(glyph) << k;
    }
}

TEST_F(TitleBarFixture, ScreenshotsOfScenarioEmpires) {
    // Replaces the hand-built empires with those of a real scenario; 0 means the file was read.
    // The hands are then set by hand so that all three slots are filled in both pictures, and only
    // empire 2 has its middle slot highlighted.
    ASSERT_EQ(ReadScenFile(TALVERON_SOURCE_DIR "/data/1100.SCN"), 0);
    ASSERT_GE(NumPlayers, 2);
    for (int e : {1, 2}) {
        SetHand(e, 1, 7, 12);
        bar->DispEmpHdr(e);
        bar->HilightSpecOp(e, 1, e == 2);
        SaveScreenshot(bar.get(), QStringLiteral("titlebar_empire%1").arg(e));
    }
}

}  // namespace

// Every box of the bar says what it is; the cards give their full names. A
// tooltip event (the mouse resting) shows the box's own line.
TEST_F(TitleBarFixture, EveryBoxHasItsTooltip) {
    const TTitleBarLayout& l = bar->Layout();
    // Asks at the centre of a box. No header is drawn first, so the texts have to come from the
    // active empire's data. The circle lies inside the colour panel, so its own line must win
    // there.
    auto tipAt = [&](const TRect& r) { return bar->ToolTipAt(QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2)); };
    const struct {
        TRect box;
        const char* says;
    } cases[] = {
        {l.StatureBox[0], "Military stature"},       {l.StatureBox[1], "Administration stature"},
        {l.StatureBox[2], "Diplomatic stature"},     {l.CardSlot[0], "Diplomatic Coup (DC)"},
        {l.CardSlot[1], "Extra Operations (2Op)"},   {l.CardSlot[2], "empty"},
        {l.LangFrame, "language and religion"},      {l.OpsCircle, "Operations left"},
        {l.GoldBox, "Gold"},                         {l.CourtLine, "Aquitaine"},
        {TRect{100, 4, 120, 10}, "whose turn"},
    };
    for (const auto& c : cases) EXPECT_TRUE(tipAt(c.box).contains(c.says)) << c.says << ": " << tipAt(c.box).toStdString();

    ShowOnScreen();
    const QPoint card((l.CardSlot[0].left + l.CardSlot[0].right) / 2, (l.CardSlot[0].top + l.CardSlot[0].bottom) / 2);
    // The event carries the point both in the bar's and in screen coordinates. sendEvent returns
    // only after the bar has handled it, so the tooltip's text can be read at once.
    QHelpEvent rest(QEvent::ToolTip, card, bar->mapToGlobal(card));
    QApplication::sendEvent(bar.get(), &rest);
    EXPECT_EQ(QToolTip::text(), tipAt(l.CardSlot[0]));
    // The tooltip belongs to the whole application and would otherwise outlast this test's bar.
    QToolTip::hideText();
}
