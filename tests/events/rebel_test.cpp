/** @file rebel_test.cpp Rebellion: values and outcome rolls, breaking away, reversion, the loss of a court and the
 * choice of a new one. */
#include "events/rebel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "app/gamewin.h"
#include "app/talveron.h"
#include "app/tlcolors.h"
#include "app/tlutils.h"
#include "events/journal.h"
#include "state/areadef.h"
#include "state/areamask.h"
#include "state/route.h"
#include "support/input.h"
#include "support/requesters.h"
#include "support/timedmessages.h"
#include "ui/areawn.h"
#include "ui/mapwn.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/loops.h"
#include "ui/platform/random.h"

namespace {

// Empire e stands at bit e, not e - 1, so Bits({1, 2}) is 2 | 4 = 6 and bit 0 stays clear. The
// 16-bit mask leaves room for empire numbers up to 15.
uint16_t Bits(std::initializer_list<int> emps) {
    uint16_t mask = 0;
    for (int e : emps) mask = static_cast<uint16_t>(mask | 1u << e);
    return mask;
}

// Measured against Lang, the value table below charges 1 for RelatedLang and 2 for ForeignLang, so
// a changed number here would shift those sums.
constexpr int16_t Lang = 31, RelatedLang = 32, ForeignLang = 51;

// ---- rebellion values, outcomes and reversion, on records only ----

// Empire 1 owns area 1 (linked to 2 and 3) and area 3; area 2 belongs to
// empire 2. All share one religion and language. No windows exist.
struct RebelFixture : ::testing::Test {
    TimedMessages timed;
    // Text of each modal box in the order shown, filled by the hook set in SetUp. A test that
    // expects no box checks that it is empty.
    std::vector<std::string> boxes;

    void SetUp() override {
        AllocGlobalData();
        ComputeClientMetrics();
        NumAreas = 6;
        NumPlayers = 4;
        const char* names[] = {"", "Alpha", "Beta", "Gamma", "Delta", "Epsilon", "Zeta"};
        for (int a = 1; a <= NumAreas; ++a) {
            SetFieldText(Areas[a].Name, names[a]);
            Areas[a].Religion = Catholic;
            Areas[a].Language = Lang;
        }
        Areas[1].Owner = 1;
        Areas[2].Owner = 2;
        Areas[3].Owner = 1;
        SetLinks(1, {2, 3});
        const char* shortNames[] = {"", "Testland", "Otherland", "Thirdland", "Fourthland"};
        for (int e = 1; e <= NumPlayers; ++e) {
            SetFieldText(Empires[e].ShortName, shortNames[e]);
            Empires[e].Religion = Catholic;
            Empires[e].Language = Lang;
        }
        // Without an answer a modal box would hold the test for ever, so the hook notes its text
        // and presses OK. It captures this, which is why TearDown has to remove it before the
        // fixture goes.
        SetModalHook([this](QDialog& d) {
            boxes.push_back(MessageBoxText(d).toStdString());
            PressAnswer(d, IDOK);
        });
    }
    void TearDown() override {
        SetModalHook(nullptr);
        // The option is global and outlives the fixture, so it goes back to 0 for the next test.
        GameOptions[OptReducedLang] = 0;
        FreeAreas();
    }
    // Replaces the whole link list of one area and fills the rest with 0, because a list is read
    // up to its first 0 and an old link could otherwise survive. It sets one direction only; a
    // two-way border needs a call for both areas. Pass at most MaxLinks entries.
    static void SetLinks(int area, std::initializer_list<int16_t> links) {
        int k = 0;
        for (int16_t l : links) Areas[area].Links[k++] = l;
        while (k < MaxLinks) Areas[area].Links[k++] = 0;
    }
};

// Each case makes one change to the fixture's starting position and compares the sum with the
// modifier. With modifier 3, unrest gives 3 + 5 = 8, while the owner's own tie gives 3 - 2 = 1.
// The total is held between 0 and 13, and an area without a playing owner has the value 0 whatever
// its modifier.
TEST_F(RebelFixture, RebellionValueAddsUpItsCauses) {
    struct Case {
        const char* what;
        std::function<void()> setUp;
        short modifier;
        short value;
    };
    // The lambdas below change area 1 through this reference. It stays valid across cases because
    // the records are restored by assignment in place.
    AreaRecord& a = Areas[1];
    const Case cases[] = {
        {"nothing but the modifier", [] {}, 3, 3},
        {"unrest", [&] { a.Unrest = 1; }, 3, 8},
        {"excommunicated owner", [] { Empires[1].Excommunicated = 1; }, 3, 5},
        {"related religion", [&] { a.Religion = Protestant; }, 3, 4},
        {"foreign religion", [&] { a.Religion = Islamic; }, 3, 5},
        {"related language", [&] { a.Language = RelatedLang; }, 3, 4},
        {"foreign language", [&] { a.Language = ForeignLang; }, 3, 5},
        {"kin neighbour of no empire", [] { Areas[2].Owner = 0; }, 3, 4},
        {"two kin neighbours count once", [] { Areas[2].Owner = 0, Areas[3].Owner = 0; }, 3, 4},
        {"ownerless neighbour of another language", [] { Areas[2].Owner = 0, Areas[2].Language = ForeignLang; }, 3, 3},
        {"own neighbour in unrest", [] { Areas[3].Unrest = 1; }, 3, 5},
        {"other empire's neighbour in unrest", [] { Areas[2].Unrest = 1; }, 3, 3},
        {"links end at the first 0",
         [] {
             // Area 3 stands behind the 0, so its unrest, worth 2 in the case of the own neighbour
             // above, adds nothing and the value stays 3.
             SetLinks(1, {2, 0, 3}), Areas[3].Unrest = 1;
         },
         3, 3},
        {"forts", [&] { a.Forts = 2; }, 3, 1},
        {"owner's tie", [&] { a.Ties = Bits({1}); }, 3, 1},
        {"foreign tie", [&] { a.Ties = Bits({2}); }, 3, 5},
        {"two foreign ties count once",
         [&] {
             // Empires 2 and 4 are both players, yet the result is 3 + 2 = 5 and not 7: foreign
             // ties add their 2 once, however many there are.
             a.Ties = Bits({2, 4});
         },
         3, 5},
        {"tie of no player", [&] { a.Ties = Bits({6}); }, 3, 3},
        {"own tie and a fort, clamped at 0", [&] { a.Ties = Bits({1}), a.Forts = 1; }, 0, 0},
        {"every cause, 16 clamped at 13",
         [&] {
             // The sum from modifier 0: unrest 5, foreign religion 2, foreign language 2, foreign
             // tie 2, excommunicated owner 2, a kin neighbour without an owner 1 and an own
             // neighbour in unrest 2, which makes 16. Area 2 takes on the new religion and
             // language too, or it would no longer count as kin.
             a.Unrest = 1, a.Religion = Islamic, a.Language = ForeignLang, a.Ties = Bits({3});
             Empires[1].Excommunicated = 1;
             Areas[2].Owner = 0, Areas[2].Religion = Islamic, Areas[2].Language = ForeignLang;
             Areas[3].Unrest = 1;
         },
         0, 13},
        {"no owner", [&] { a.Owner = 0, a.Unrest = 1; }, 4, 0},
        {"owner beyond the players", [&] { a.Owner = 6, a.Unrest = 1; }, 4, 0},
    };
    for (const Case& c : cases) {
        // The setups touch areas 1 to 3 and the excommunication of empire 1, and nothing else. A
        // new case that changes any other state must have it restored below as well, or it leaks
        // into the cases after it.
        const AreaRecord saved[3] = {Areas[1], Areas[2], Areas[3]};
        c.setUp();
        EXPECT_EQ(CalcRebVal(1, c.modifier), c.value) << c.what;
        for (int i = 0; i < 3; ++i) Areas[i + 1] = saved[i];
        Empires[1].Excommunicated = 0;
    }
    // Area numbers outside 1 to NumAreas give 0 instead of reading a record.
    EXPECT_EQ(CalcRebVal(0, 4), 0);
    EXPECT_EQ(CalcRebVal(7, 4), 0);  // beyond NumAreas
}

// A value selects two limits: a roll up to the first brings unrest, one up to the second
// independence, and a higher one nothing. For value 7 the limits are 55 and 90, so 55 is unrest,
// 56 and 90 are independence and 91 is nothing. Values outside 0 to 13 use the nearest end.
TEST(RebelResult, RollsAgainstTheTwoRows) {
    struct Case {
        short value;
        int roll;
        short result;
    };
    const Case cases[] = {
        {0, 1, RebUnrest},        {0, 10, RebUnrest},         {0, 11, RebNothing},
        {7, 55, RebUnrest},       {7, 56, RebIndependence},   {7, 90, RebIndependence},
        {7, 91, RebNothing},      {8, 50, RebUnrest},         {8, 100, RebIndependence},
        {13, 1, RebIndependence}, {13, 100, RebIndependence}, {-3, 11, RebNothing},  // clamped to 0
        {20, 1, RebIndependence},                                                    // clamped to 13
    };
    for (const Case& c : cases) EXPECT_EQ(RebelResultForRoll(c.value, c.roll), c.result) << c.value << " " << c.roll;
    // Seeding twice with the same number repeats the draw, so the roll seen here is the one
    // GetRebelResult gets. This fails if it draws from another range or draws something else
    // first.
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SeedRandom(seed);
        const int roll = Random1N(100);
        SeedRandom(seed);
        EXPECT_EQ(GetRebelResult(4), RebelResultForRoll(4, roll)) << seed;
    }
}

TEST_F(RebelFixture, BreakingAwayClearsTheAreaAndCutsTheRouteBeyond) {
    // 1 (court) - 2 - 3, all of empire 1 and joined by land.
    Areas[2].Owner = 1;
    // The links are set in both directions, and area 2 is the one way from the court to area 3.
    // Losing it must therefore cut area 3 off.
    SetLinks(1, {2});
    SetLinks(2, {1, 3});
    SetLinks(3, {2});
    Areas[1].Court = 1;
    Empires[1].CourtArea = 1;
    AreaRecord& a = Areas[2];
    // Every field that a breakaway should clear starts at a value other than 0, so that the checks
    // below can tell clearing from never having been set.
    a.Unrest = 1, a.Forts = 2, a.Armies = 3, a.MinorOwner = 2, a.ConvTurns = 4;
    SetRouteCost(1);
    // Confirms that area 3 can be reached over own land beforehand; otherwise the NoRoute check
    // further down would prove nothing.
    ASSERT_EQ(int(Areas[3].CourtCost), 0);

    // False means that no court was lost. Passing no window is fine for an ordinary area.
    EXPECT_FALSE(MakeIndependant(2, nullptr));
    EXPECT_EQ(int(a.Owner), 0);
    EXPECT_EQ(int(a.Unrest), 0);
    EXPECT_EQ(int(a.Forts), 1);
    EXPECT_EQ(int(a.Armies), 0);
    EXPECT_EQ(int(a.MinorOwner), 0);
    EXPECT_EQ(int(a.ConvTurns), 0);
    // The test does not call SetRouteCost again, so MakeIndependant has to renew the route costs
    // itself.
    EXPECT_EQ(int(Areas[3].CourtCost), NoRoute);
    EXPECT_EQ(int(Empires[1].CourtArea), 1);

    // The first breakaway took the forts from 2 to 1; with none to lose the count must stay at 0
    // and not go negative.
    Areas[3].Forts = 0;
    EXPECT_FALSE(MakeIndependant(3, nullptr));
    EXPECT_EQ(int(Areas[3].Forts), 0);
    EXPECT_TRUE(boxes.empty());  // a window is needed only for a court
}

// The journals hear who lost an area and who had it back: a breakaway that
// stays independent, and one that goes back to the sole claimant.
TEST_F(RebelFixture, TheJournalsHearOfAreasBreakingAwayAndComingBack) {
    ClearJournals();
    // Gamma has no ties, so no empire can take it back and it stays independent.
    MakeIndependant(3, nullptr);
    // Empire 3 is given the sole tie and a claim, which is what ChkReversion asks for. Beta
    // therefore passes from empire 2 to empire 3 within the same call.
    Areas[2].Ties = Areas[2].Claims = Bits({3});
    MakeIndependant(2, nullptr);
    ASSERT_EQ(int(Areas[2].Owner), 3);
    const auto texts = [](int emp) {
        QStringList lines;
        for (const JournalLine& line : JournalSince(emp)) lines << line.Text;
        return lines;
    };
    // The loser reads one line that already tells the outcome, the empire that regains the area
    // reads its own wording, and empire 4, which had no part in it, reads nothing.
    EXPECT_EQ(texts(1), QStringList{"Gamma broke away: independent"});
    EXPECT_EQ(texts(2), QStringList{"Beta broke away and went back to Thirdland"});
    EXPECT_EQ(texts(3), QStringList{"Beta came back to you"});
    EXPECT_TRUE(texts(4).isEmpty());
}

// An area without an owner goes to an empire that holds the one tie among the players and also a
// claim. The former owner's tie counts as a tie and so blocks another claimant, but it never
// brings the area back to the former owner. A heretical area goes to nobody.
TEST_F(RebelFixture, AnAreaRevertsOnlyToTheSoleTieHolderWithAClaim) {
    struct Case {
        const char* what;
        uint16_t ties, claims;
        int16_t religion;
        // The empire that has just lost the area, or 0 when there was none.
        short former;
        int16_t owner;  ///< Owner afterwards
    };
    const Case cases[] = {
        {"sole tie with a claim", Bits({2}), Bits({2}), Catholic, 1, 2},
        {"sole tie, no former owner", Bits({2}), Bits({2}), Catholic, 0, 2},
        {"sole tie without a claim", Bits({2}), 0, Catholic, 1, 0},
        {"two ties", Bits({2, 3}), Bits({2}), Catholic, 1, 0},
        {"heretical area", Bits({2}), Bits({2}), Heretical, 1, 0},
        {"former owner keeps its tie", Bits({1}), Bits({1}), Catholic, 1, 0},
        {"former owner's tie beside the claimant's", Bits({1, 2}), Bits({2}), Catholic, 1, 0},
        {"a tie of no player does not count", Bits({2, 6}), Bits({2}), Catholic, 1, 2},
    };
    // Otherland holds its court, so regaining an area brings no court back.
    Empires[2].CourtArea = 2;
    Areas[2].Court = 1;
    for (const Case& c : cases) {
        timed.texts.clear();
        AreaRecord& a = Areas[4];
        // Sets again whatever the case before may have changed. ConvTurns starts at 3 so that its
        // reset to 0 on reversion shows.
        a.Owner = 0, a.Ties = c.ties, a.Claims = c.claims, a.Religion = c.religion, a.ConvTurns = 3;
        ChkReversion(4, c.former);
        EXPECT_EQ(int(a.Owner), c.owner) << c.what;
        if (c.owner) {
            EXPECT_EQ(int(a.ConvTurns), 0) << c.what;
            // Comparing the whole list also proves that the message appeared once and alone.
            EXPECT_EQ(timed.texts, std::vector<std::string>{"Otherland has regained\ncontrol of Delta"}) << c.what;
        } else {
            EXPECT_TRUE(timed.texts.empty()) << c.what;
        }
    }
    // An owned area is not given away.
    Areas[4].Owner = 3, Areas[4].Religion = Catholic, Areas[4].Ties = Bits({2}), Areas[4].Claims = Bits({2});
    ChkReversion(4, 1);
    EXPECT_EQ(int(Areas[4].Owner), 3);
}

// ---- rebellions and courts, in the program's windows on the committed map ----

// The game window with its map and title bar, the committed area masks and
// empire 1 holding five areas: its court A, B (kin, in unrest), C (of a
// foreign language), D (no owner) and E (empire 2's).
struct CourtFixture : ::testing::Test {
    // The numbers must stay consecutive: SetUp loops from A to E and takes each name by a - A.
    enum : short { A = 10, B = 11, C = 12, D = 13, E = 14 };
    TimedMessages timed;
    std::vector<std::string> boxes;

    void SetUp() override {
        AllocGlobalData();
        ComputeClientMetrics();
        GameWin = new TGameWin();
        MainWin = new TMainWin(GameWin);
        // Must be set before the window is shown, and cleared only after the first paint is over,
        // or that paint would start the game's own flow in the middle of the fixture.
        GameEnding = 1;  // the first paint finds the game ending and starts nothing
        MainWin->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(MainWin));
        ASSERT_TRUE(QTest::qWaitFor([] { return !GameWin->FirstPaint(); }, 2000));
        QCoreApplication::processEvents();
        GameEnding = 0;
        MapWn->show();
        MapWn->setEnabled(true);
        MapWn->DispMode = ModePolitical;

        NumAreas = MaxAreas;
        ASSERT_EQ(ReadAreaMasks(TALVERON_SOURCE_DIR "/data/talveron.amf"), MaskReadOk);
        NumPlayers = 2;
        SetFieldText(Empires[1].ShortName, "Testland");
        SetFieldText(Empires[2].ShortName, "Otherland");
        for (int e = 1; e <= 2; ++e) {
            Empires[e].Religion = Catholic;
            Empires[e].Language = Lang;
        }
        const char* names[] = {"Anland", "Beland", "Celand", "Deland", "Eland"};
        for (short a = A; a <= E; ++a) {
            SetFieldText(Areas[a].Name, names[a - A]);
            Areas[a].Religion = Catholic;
            Areas[a].Language = Lang;
            Areas[a].Owner = 1;
            // The tests click on these points, so each must lead back to its own area. This also
            // catches the (-1, -1) that PointOf returns for an empty mask.
            ASSERT_EQ(FindArea(PointOf(a)), a);
        }
        // The court is recorded twice, as a flag on the area and as a number in the empire, and
        // the two must agree.
        Areas[A].Court = 1;
        Empires[1].CourtArea = A;
        Areas[B].Unrest = 1;
        Areas[C].Language = ForeignLang;
        Areas[D].Owner = 0;
        Areas[E].Owner = 2;
        ActiveEmp = 1;
        MapWn->OpenBaseAWn(A);
        ASSERT_NE(BaseAWn, nullptr);
        // "End game?" is answered with yes so that a test can close the program; every other box
        // gets OK.
        SetModalHook([this](QDialog& d) {
            const std::string text = MessageBoxText(d).toStdString();
            boxes.push_back(text);
            PressAnswer(d, text == "End game?" ? IDYES : IDOK);
        });
    }
    void TearDown() override {
        SetModalHook(nullptr);
        SetCapturedWaitHook(nullptr);
        delete MainWin;
        GameEnding = 0;
        ActiveEmp = 0;
    }

    // A map point of the area's shape.
    static QPoint PointOf(int area) {
        // Scans row by row for the first pixel of index 1, which marks the area's shape, and adds
        // the left and top of MaskRect to turn mask coordinates into map coordinates.
        const QImage& mask = AreaMask(area);
        for (int y = 0; y < mask.height(); ++y)
            for (int x = 0; x < mask.width(); ++x)
                if (mask.pixelIndex(x, y) == 1) return QPoint(Areas[area].MaskRect[0] + x, Areas[area].MaskRect[1] + y);
        return QPoint(-1, -1);
    }
    // The colour of the base window's message strip.
    static QRgb StripColour() { return BaseAWn->WinImage.pixel(2, 98) & 0xFFFFFF; }
    // Drops the alpha byte, as StripColour does, so that the two compare by colour alone.
    static QRgb Rgb(uint32_t colour) { return TColor(colour).Rgb() & 0xFFFFFF; }
    // Exile means no present court, with the lost one remembered in OrigCourt.
    bool InExile(short first) const { return Empires[1].CourtArea == 0 && Empires[1].OrigCourt == first; }
};

TEST_F(CourtFixture, PersonChoosesANewCourtOnTheMap) {
    // The old court broke away; the player tries an area of no empire, one of
    // another language, then a kin area in unrest.
    Areas[A].Owner = 0, Areas[A].Court = 0;
    // In the order of the clicks: D is refused for having no owner, C for its language, and B is
    // accepted although it is in unrest.
    const short clicks[] = {D, C, B};
    std::vector<QRgb> stripBeforeClick;
    CapturedWaitAnswers person([&](QWidget* window) {
        EXPECT_EQ(window, MapWn);
        const int n = static_cast<int>(stripBeforeClick.size());
        // The colour is read before the click, so it shows the state left by the click before. The
        // first wait finds the light blue prompt, the second and third the orange of a refusal.
        stripBeforeClick.push_back(StripColour());
        if (n < 3) ClickAt(MapWn, PointOf(clicks[n]));
    });
    ChangeCourt(1, BaseAWn);
    EXPECT_EQ(person.Waits(), 3);

    EXPECT_EQ(stripBeforeClick, (std::vector<QRgb>{Rgb(LTBLUE), Rgb(ORANGE), Rgb(ORANGE)}));
    EXPECT_EQ(int(Empires[1].CourtArea), B);
    EXPECT_EQ(int(Empires[1].OrigCourt), A);
    EXPECT_EQ(int(Areas[B].Court), 1);
    EXPECT_EQ(int(Areas[B].Unrest), 0);
    EXPECT_EQ(BaseAWn->Area, B);
    // The strip goes back to white once the choice is made, and the window has moved on to the new
    // court.
    EXPECT_EQ(StripColour(), Rgb(WHITE));
    EXPECT_EQ(timed.texts, std::vector<std::string>{"Testland: Your court is lost!\nYou must select a new court."});
    EXPECT_TRUE(boxes.empty());
}

TEST_F(CourtFixture, ClosingTheProgramWhileChoosingEndsInExile) {
    Areas[A].Owner = 0, Areas[A].Court = 0;
    // The window manager's close box, while the map waits for the area.
    SetCapturedWaitHook([](QWidget*) { PressCloseBox(MainWin); });
    ChangeCourt(1, BaseAWn);
    EXPECT_EQ(GameEnding, 1);
    // Closing the program breaks off the wait without a choice, so the empire is left as if no
    // area had been available.
    EXPECT_TRUE(InExile(A));
    EXPECT_EQ(boxes, std::vector<std::string>{"End game?"});
}

TEST_F(CourtFixture, WithoutAKinAreaTheEmpireGoesIntoExile) {
    struct Case {
        const char* what;
        std::function<void()> setUp;
        // OrigCourt before and after. A value of 0 is filled with the court just lost, while a
        // first court already on record, 5 in the last case, is kept.
        short origBefore, origAfter;
    };
    const Case cases[] = {
        {"only areas of another language", [] { Areas[B].Language = ForeignLang; }, 0, A},
        {"a pagan empire", [] { Empires[1].Religion = Pagan; }, 0, A},
        {"a heretical empire keeps its first court", [] { Empires[1].Religion = Heretical; }, 5, 5},
    };
    for (const Case& c : cases) {
        // ChangeCourt clears CourtArea and may fill OrigCourt, so each case starts by restoring
        // the lost court. The case's own setup must run after this, or the defaults would
        // overwrite it.
        timed.texts.clear();
        Areas[A].Owner = 0, Areas[A].Court = 0;
        Areas[B].Language = Lang;
        Empires[1].Religion = Catholic;
        Empires[1].CourtArea = A;
        Empires[1].OrigCourt = c.origBefore;
        c.setUp();
        ChangeCourt(1, BaseAWn);
        EXPECT_EQ(int(Empires[1].CourtArea), 0) << c.what;
        EXPECT_EQ(int(Empires[1].OrigCourt), c.origAfter) << c.what;
        EXPECT_EQ(StripColour(), Rgb(WHITE)) << c.what;
        EXPECT_EQ(timed.texts, std::vector<std::string>{"Testland: Your court is lost!\nRelocation not possible."})
            << c.what;
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(CourtFixture, RebellionCostsTheArmyOrTheArea) {
    struct Case {
        const char* what;
        int16_t armies;
        uint16_t ties, claims;
        int16_t armiesAfter, ownerAfter;
        bool regained;
    };
    const Case cases[] = {
        {"an army fights the rebels", 2, 0, 0, 1, 1, false},
        {"no army: the area is lost", 0, 0, 0, 0, 0, false},
        {"no army: the area reverts to the claimant", 0, Bits({2}), Bits({2}), 0, 2, true},
    };
    // An army is spent in place of the area: 2 armies become 1 and the owner stays. With none the
    // area breaks away, and a sole tie with a claim then hands it to empire 2.
    for (const Case& c : cases) {
        timed.texts.clear();
        AreaRecord& a = Areas[C];
        a.Owner = 1, a.Armies = c.armies, a.Ties = c.ties, a.Claims = c.claims;
        BaseAWn->DisplayNewArea(C);
        EXPECT_FALSE(Rebellion(C, BaseAWn)) << c.what;
        EXPECT_EQ(int(a.Armies), c.armiesAfter) << c.what;
        EXPECT_EQ(int(a.Owner), c.ownerAfter) << c.what;
        EXPECT_EQ(StripColour(), Rgb(RED)) << c.what;
        ASSERT_FALSE(timed.texts.empty());
        EXPECT_EQ(timed.texts[0], "Rebellion in\nCeland!") << c.what;
        // The regained message comes after the rebellion's, so it is looked for anywhere in the
        // list, and its absence is checked in the other two cases.
        EXPECT_EQ(timed.Shown("Otherland has regained\ncontrol of Celand"), c.regained) << c.what;
    }
    EXPECT_EQ(int(Empires[1].CourtArea), A);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(CourtFixture, ComputerLosesItsCourtInARebellion) {
    Empires[1].IsComputer = 1;
    // True reports that the rebellion cost the empire its court. A has no army to lose first, so
    // one call is enough.
    EXPECT_TRUE(Rebellion(A, BaseAWn));
    EXPECT_EQ(int(Areas[A].Owner), 0);
    EXPECT_EQ(int(Areas[A].Court), 0);
    EXPECT_EQ(timed.texts, (std::vector<std::string>{"Rebellion in\nAnland!",
                                                     "Testland: Your court is lost!\nYou must select a new court."}));
    // The computer takes its area of its own kind (Celand speaks another
    // language), and the unrest there ends.
    EXPECT_EQ(int(Empires[1].CourtArea), B);
    EXPECT_EQ(int(Empires[1].OrigCourt), A);
    EXPECT_EQ(int(Areas[B].Court), 1);
    EXPECT_EQ(int(Areas[B].Unrest), 0);
    EXPECT_TRUE(boxes.empty());
}

// With no window to draw in, the rebellion still takes its full effect: the army goes from 1 to 0,
// and then the court falls and moves to B.
TEST_F(CourtFixture, WithoutAnAreaWindowTheRuleIsReportedAndGoesOn) {
    Empires[1].IsComputer = 1;
    Areas[C].Armies = 1;
    EXPECT_FALSE(Rebellion(C, nullptr));
    EXPECT_EQ(int(Areas[C].Armies), 0);
    EXPECT_TRUE(Rebellion(A, nullptr));
    EXPECT_EQ(int(Areas[A].Owner), 0);
    EXPECT_EQ(int(Empires[1].CourtArea), B);
    // Each call of Rebellion reports the absent window once, and the second goes on into the
    // change of court, which reports it again under its own name.
    EXPECT_EQ(boxes, (std::vector<std::string>{"Rebellion", "Rebellion", "ChgCourt"}));
}

}  // namespace
