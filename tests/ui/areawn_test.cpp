/** @file areawn_test.cpp The area windows: the cells of the picture, the requesters' clicks and answers, the target
 * window's offset, the gold wait and replacing a window. */
#include "ui/areawn.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/talveron.h"
#include "app/tlcolors.h"
#include "ops/opcmd.h"
#include "state/areadef.h"
#include "state/areamask.h"
#include "state/savegame.h"
#include "support/input.h"
#include "support/person.h"
#include "support/requesters.h"
#include "support/screenshot.h"
#include "ui/areawn_dialogs.h"
#include "ui/legend.h"
#include "ui/mapwn.h"
#include "ui/namewn.h"
#include "ui/platform/deferred.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/loops.h"
#include "ui/titlebar.h"

namespace {

constexpr uint32_t PureBlack = RGB(0, 0, 0);
constexpr uint32_t PureWhite = RGB(255, 255, 255);

// Brings colour values and picture pixels to the same 24-bit form. The mask drops the alpha byte,
// so a pixel set to 0xFF123456 compares as 0x123456.
uint32_t Rgb(uint32_t colorRef) { return TColor(colorRef).Rgb() & 0xFFFFFF; }
uint32_t Px(const QImage& picture, int x, int y) { return picture.pixel(x, y) & 0xFFFFFF; }
// Reads the window's own picture and not the screen, so the coordinates leave out the target
// window's frame and no repaint has to be waited for.
uint32_t Px(const TAreaWn* w, int x, int y) { return Px(w->WinImage, x, y); }

// A command that writes down what the area windows hand it.
class TRecordingCmd : public TOpCmd {
public:
    // Constructing one makes it the command in force, so a local variable is all a test needs.
    TRecordingCmd() : TOpCmd(CmdRule) { OpCmd = this; }
    void HandleAreaRequester(short choice) override { calls.push_back("req " + std::to_string(choice)); }
    void HandleAWnSelection() override { calls.push_back("base"); }
    void HandleTWnSelection() override { calls.push_back("target"); }
    std::vector<std::string> calls;
};

// Two hand-built areas under empires with distinct colours, a title bar
// (which brings the religion icons) and a stand-in for the map as parent.
struct AreaWnFixture : ::testing::Test {
    QWidget frame;
    QWidget* map = nullptr;
    // Texts of the message boxes that opened. A test that expects one has to check it and clear
    // the list, or TearDown fails.
    std::vector<std::string> fatalErrors;

    void SetUp() override {
        AllocGlobalData();
        ComputeClientMetrics();
        NumAreas = 2;
        NumPlayers = 6;
        // Each empire gets a colour of its own, so a pixel tells whose it is: empire 1 has (30,
        // 180, 90), empire 2 (60, 160, 90) and empire 6 (180, 80, 90).
        for (int e = 1; e <= NumPlayers; ++e) Empires[e].TextColor = RGB(30 * e, 200 - 20 * e, 90);
        ActiveEmp = 1;
        // Together with an active empire that no computer plays, this lets clicks on the windows
        // through.
        CmdsAreValid = 1;
        GameEnding = 0;
        ScenEdFlag = 0;
        MakeArea(1, "Burgundy");
        MakeArea(2, "Castile");
        AllocAreaWn();
        frame.resize(ClientWidth, ClientHeight);
        TitleBarWn = new TTitleBarWn(&frame, TRect{0, 0, ClientWidth, TitleBarHeight});
        TitleBarWn->show();
        TitleBarWn->setEnabled(true);
        // A child of `frame`, which frees it. The title bar is deleted by hand in TearDown.
        map = new QWidget(&frame);
        map->setGeometry(0, TitleBarHeight, ClientWidth, MapHeight);
        frame.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
        // Answers a message box at once, so that a report does not stop the test, and keeps its
        // text for the check at the end.
        SetModalHook([this](QDialog& dialog) {
            fatalErrors.push_back(MessageBoxText(dialog).toStdString());
            PressAnswer(dialog, IDOK);
        });
    }
    void TearDown() override {
        // The hook holds `this`, and a box that opens during the clean-up should no longer be
        // answered by it.
        SetModalHook(nullptr);
        delete BaseAWn;
        delete TargetAWn;
        // Windows closed during the test may still wait to be freed. They go here, before the
        // title bar and what AllocAreaWn set up are taken down.
        FlushDeferredDeletes();
        delete TitleBarWn;
        DeallocAreaWn();
        OpCmd = nullptr;
        GameEnding = 0;
        ScenEdFlag = 0;
        ActiveEmp = 0;
        CmdsAreValid = 0;
        EXPECT_EQ(fatalErrors, std::vector<std::string>{});  // no unexpected report
    }

    static void MakeArea(int i, const char* name) {
        AreaRecord& a = Areas[i];
        SetFieldText(a.Name, name);
        a.Owner = 2;
        a.Language = 31;
        a.Religion = Catholic;
        a.Forts = 2;
        a.Armies = 1;
        a.CurSS = 1;
        a.NormSS = 0;
        a.PopVal = -1;
        // A left edge beyond 144 puts the area's target window at the left side of the map.
        a.MaskRect[0] = 300;
    }

    // The new window enters itself in BaseAWn or TargetAWn. The test may delete it, and otherwise
    // TearDown does so through that pointer.
    TAreaWn* Open(int area, bool target = false) {
        auto* w = new TAreaWn(map, int16_t(area), target);
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        return w;
    }
    // A click at a point of the picture (the target window's picture lies 2 pixels in).
    static void Click(TAreaWn* w, QPoint picturePoint) { ClickAt(w, picturePoint + w->PictureOrigin()); }
};

// ---- the picture ----

TEST_F(AreaWnFixture, BaseWindowShowsOwnerLanguageReligionAndForces) {
    TAreaWn* w = Open(1);
    EXPECT_EQ(w->geometry(), QRect(2, 110, 140, 122));
    EXPECT_EQ(BaseAWn, w);
    EXPECT_EQ(w->ReqKind, ReqKindNone);
    // Header in the owner's text colour, around the centred name.
    EXPECT_EQ(Px(w, 2, 2), Rgb(Empires[2].TextColor));
    // Two opposite corners of the header are read because the letters of the centred name do not
    // reach them.
    EXPECT_EQ(Px(w, 105, 27), Rgb(Empires[2].TextColor));
    // Language box with its outline, and the religion icon copied at (113,5).
    EXPECT_EQ(Px(w, 107, 15), Rgb(PureBlack));
    EXPECT_EQ(Px(w, 109, 2), Rgb(GetLangColor(31)));
    // Three points along the diagonal show that the icon is neither shifted nor cut: (20, 19) of
    // the icon has to be at (133, 24) of the picture.
    for (QPoint p : {QPoint(0, 0), QPoint(10, 10), QPoint(20, 19)})
        EXPECT_EQ(Px(w, 113 + p.x(), 5 + p.y()), Px(TTitleBarWn::RelIcons, p.x(), p.y()));
    // Two forts of three and one army, from the bottom.
    EXPECT_EQ(Px(w, 55, 57), Rgb(YELLOW));
    // The cells stand 6 pixels apart and fill upwards, so forts are read at y 57, 51 and 45 and
    // the first armies at 57 and 51 in their own column.
    EXPECT_EQ(Px(w, 55, 51), Rgb(YELLOW));
    EXPECT_EQ(Px(w, 55, 45), Rgb(PureWhite));
    EXPECT_EQ(Px(w, 78, 57), Rgb(GREEN));
    EXPECT_EQ(Px(w, 78, 51), Rgb(PureWhite));
    // The template's frame around them and the boxes on the right.
    EXPECT_EQ(Px(w, 0, 60), Rgb(PureBlack));
    EXPECT_EQ(Px(w, 60, 29), Rgb(PureBlack));
    EXPECT_EQ(Px(w, 60, 30), Rgb(PureBlack));
    EXPECT_EQ(Px(w, 40, 40), Rgb(LTBLUE));
    EXPECT_EQ(Px(w, 110, 40), Rgb(GOLD));
    EXPECT_EQ(Px(w, 110, 65), Rgb(YELLOW));
    EXPECT_EQ(Px(w, 133, 50), Rgb(PureBlack));  // shadow of the cost box
}

TEST_F(AreaWnFixture, HeaderTakesTheOwnersColour) {
    // White is for an area without an owner. In the last row the minor power's colour wins
    // although empire 3 owns the area.
    struct Case {
        int16_t owner, minor;
        uint32_t want;
        bool seafaring;
    } cases[] = {
        {0, 0, PureWhite, false},
        {3, 0, Empires[3].TextColor, true},
        {3, 2, GetMPColor(2), false},
    };
    for (const Case& c : cases) {
        Areas[1].Owner = c.owner;
        Areas[1].MinorOwner = c.minor;
        Areas[1].SeaFaring = c.seafaring;
        TAreaWn* w = Open(1);
        EXPECT_EQ(Px(w, 2, 2), Rgb(c.want)) << c.owner << "," << c.minor;
        // The name is dark blue for a seafaring area, else black.
        bool blue = false, black = false;
        // The exact letters depend on the font, so the whole header is searched for either colour.
        // The search stays off the picture's black outline, which would make `black` true in any
        // case.
        for (int y = 1; y < 29; ++y)
            for (int x = 1; x < 106; ++x) {
                blue |= Px(w, x, y) == Rgb(DARKBLUE);
                black |= Px(w, x, y) == Rgb(PureBlack);
            }
        EXPECT_EQ(blue, c.seafaring);
        EXPECT_EQ(black, !c.seafaring);
        // Opening the next window while this one is still in BaseAWn would bring up the report
        // that a window is already there.
        delete w;
    }
}

TEST_F(AreaWnFixture, SocialStateCellsAndPopulationMarker) {
    // Cells up to CurSS are filled, green or, in unrest, orange. Those above it up to NormSS + 2
    // are light blue and the rest off-white. With CurSS 1 and NormSS 0, levels -3 to 1 are green,
    // level 2 is light blue and level 3 off-white. With CurSS 3 nothing is left above the filled
    // cells.
    struct Case {
        int16_t curSS, normSS, popVal;
        uint8_t unrest;
        const char* cells;  // levels -3..3: g green, o orange, b light blue, w off-white
    } cases[] = {
        {1, 0, -1, 0,
         "ggggg"
         "bw"},
        {-3, -3, -3, 1, "obbwwww"},
        {3, 1, 3, 1, "ooooooo"},
        {0, 1, 0, 0, "ggggbbb"},
        {-1, -2, 2, 0, "gggbwww"},
    };
    const std::map<char, uint32_t> colours{{'g', GREEN}, {'o', ORANGE}, {'b', LTBLUE}, {'w', OFFWHITE}};
    for (const Case& c : cases) {
        AreaRecord& a = Areas[1];
        a.CurSS = c.curSS;
        a.NormSS = c.normSS;
        a.PopVal = c.popVal;
        a.Unrest = c.unrest;
        TAreaWn* w = Open(1);
        for (int level = -3; level <= 3; ++level) {
            const TRect cell = SSCellRect(level);
            // The string starts at level -3, so level + 3 is the index into it.
            EXPECT_EQ(Px(w, cell.left + 4, cell.top + 1), Rgb(colours.at(c.cells[level + 3])))
                << "CurSS " << c.curSS << " level " << level;
            // The marker stands beside its cell, a pixel higher and lower; nowhere else.
            const uint32_t want = level == c.popVal ? PureBlack : OFFWHITE;
            EXPECT_EQ(Px(w, 21, cell.top + 1), Rgb(want)) << "PopVal " << c.popVal << " level " << level;
            if (level == c.popVal) {
                EXPECT_EQ(Px(w, 20, cell.top - 1), Rgb(PureBlack));
                EXPECT_EQ(Px(w, 22, cell.bottom), Rgb(PureBlack));
                // `bottom` lies just past the cell, so the marker reaches one row below the cell
                // and ends there.
                EXPECT_EQ(Px(w, 21, cell.bottom + 1), Rgb(OFFWHITE));
            }
        }
        EXPECT_EQ(w->ShownCurSS, c.curSS);
        EXPECT_EQ(w->ShownPopVal, c.popVal);
        delete w;
    }
}

TEST_F(AreaWnFixture, TiesAndClaimsShowTheFourLowestEmpires) {
    AreaRecord& a = Areas[1];
    // Empire e has bit e. Five empires hold ties but there is room for four marks, so empire 6
    // gets none. The claims of 3 and 5 make the second and the fourth mark a "C".
    a.Ties = (1 << 1) | (1 << 3) | (1 << 4) | (1 << 5) | (1 << 6);
    a.Claims = (1 << 3) | (1 << 5);
    TAreaWn* w = Open(1);
    // The set of white pixels of a mark's label, to tell "C" from "T".
    const auto label = [&](int i) {
        // The last row and column of a mark are its black edge and are left out, so what is
        // compared is the letter.
        std::vector<bool> ink;
        const TRect m = TieMarkRect(i);
        for (int y = m.top; y < m.bottom - 1; ++y)
            for (int x = m.left; x < m.right - 1; ++x) ink.push_back(Px(w, x, y) == Rgb(PureWhite));
        return ink;
    };
    const int shown[4] = {1, 3, 4, 5};
    for (int i = 0; i < 4; ++i) {
        const TRect m = TieMarkRect(i);
        EXPECT_EQ(Px(w, m.left, m.top), Rgb(Empires[shown[i]].TextColor)) << i;
        EXPECT_EQ(Px(w, m.left, m.bottom - 1), Rgb(PureBlack)) << i;
        EXPECT_EQ(Px(w, m.right - 1, m.top), Rgb(PureBlack)) << i;
        EXPECT_EQ(Px(w, m.right, m.top), Rgb(OFFWHITE)) << i;
        const std::vector<bool> ink = label(i);
        // Two marks without a letter would also compare equal, so there has to be ink before the
        // comparisons below mean anything.
        EXPECT_NE(std::count(ink.begin(), ink.end(), true), 0) << i;
    }
    EXPECT_EQ(label(1), label(3));  // both claims
    EXPECT_EQ(label(0), label(2));  // both ties
    EXPECT_NE(label(0), label(1));
    // Covers the whole row of marks, so a fifth mark would be found wherever it stood.
    for (int y = 68; y < 88; ++y)
        for (int x = 32; x < 104; ++x) ASSERT_NE(Px(w, x, y), Rgb(Empires[6].TextColor)) << x << "," << y;

    // A tie lost and redrawn leaves a blank strip where its mark was.
    a.Ties = a.Claims = 1 << 3;
    // Empire 3 now has both a tie and a claim, which make one mark and not two: the first place is
    // taken and the second is blank.
    w->UpdTiesClaims();
    EXPECT_EQ(Px(w, TieMarkRect(0).left, 70), Rgb(Empires[3].TextColor));
    EXPECT_EQ(Px(w, TieMarkRect(1).left, 70), Rgb(OFFWHITE));
}

TEST_F(AreaWnFixture, UpdateRedrawsOnlyWhatChanged) {
    TAreaWn* w = Open(1);
    // The two cells stand for two parts that are redrawn apart from each other, the social state
    // and the forces.
    const TRect cell = SSCellRect(1);
    const TRect fort = ForceCellRect(0, 2);
    // Marks that only a redraw of that part would remove.
    w->WinImage.setPixel(cell.left, cell.top, 0xFF123456);
    w->WinImage.setPixel(fort.left, fort.top, 0xFF123456);
    // Nothing in the area has changed yet, so both marks have to survive the update.
    w->UpdateAreaDisp();
    EXPECT_EQ(Px(w, cell.left, cell.top), 0x123456u);
    EXPECT_EQ(Px(w, fort.left, fort.top), 0x123456u);

    // The third fort fills the marked cell, which wipes the mark there. The one on the social
    // state stays, as that part did not change.
    Areas[1].Forts = 3;
    w->UpdateAreaDisp();
    EXPECT_EQ(Px(w, fort.left, fort.top), Rgb(YELLOW));
    EXPECT_EQ(Px(w, cell.left, cell.top), 0x123456u);

    // Noted while PopVal is still -1, to check that the marker leaves its old place when it moves
    // down to -3.
    const int oldMarker = SSCellTop(-1) + 1;
    Areas[1].PopVal = -3;
    w->UpdateAreaDisp();
    EXPECT_EQ(Px(w, cell.left, cell.top), Rgb(GREEN));
    EXPECT_EQ(Px(w, 21, oldMarker), Rgb(OFFWHITE));
    EXPECT_EQ(Px(w, 21, SSCellTop(-3) + 1), Rgb(PureBlack));
}

// ---- message strip, cost and rating ----

TEST_F(AreaWnFixture, MessageFontFollowsTheTextsLength) {
    // The prompt changes to its small font above 15 characters and the plain message above 16, so
    // a text of 16 gets a different size depending on which of the two it is.
    const std::string fifteen(15, 'x'), sixteen(16, 'x'), seventeen(17, 'x');
    EXPECT_EQ(MsgFontKind(fifteen.c_str(), true), TAreaWnFont::Prompt);
    EXPECT_EQ(MsgFontKind(sixteen.c_str(), true), TAreaWnFont::SmallPrompt);
    EXPECT_EQ(MsgFontKind(sixteen.c_str(), false), TAreaWnFont::Message);
    EXPECT_EQ(MsgFontKind(seventeen.c_str(), false), TAreaWnFont::SmallMessage);
    EXPECT_TRUE(AreaWnFont(TAreaWnFont::Prompt).italic());
    EXPECT_TRUE(AreaWnFont(TAreaWnFont::Prompt).bold());
    EXPECT_FALSE(AreaWnFont(TAreaWnFont::Message).bold());
    EXPECT_TRUE(AreaWnFont(TAreaWnFont::Name).bold());  // the 640-pixel screen's name font
}

TEST_F(AreaWnFixture, MessagesCostAndRating) {
    TAreaWn* w = Open(1);
    // Offered first to show that a message in the same strip takes the requester away.
    w->ExGoldReq(3);
    w->DispMsg("Select Operation", NEUTRAL, true);
    EXPECT_EQ(w->ReqKind, ReqKindNone);
    EXPECT_EQ(Px(w, 1, 97), Rgb(PureBlack));  // the rule above the strip
    EXPECT_EQ(Px(w, 2, 110), Rgb(NEUTRAL));
    w->RemoveMsg();
    EXPECT_EQ(Px(w, 1, 97), Rgb(OFFWHITE));
    EXPECT_EQ(Px(w, 70, 110), Rgb(OFFWHITE));

    w->DispCost(7);
    w->DispRating(-2);
    // The shape of the digits depends on the font, so it is enough that each box holds some black
    // pixels.
    for (const TRect& r : {AWnCostRect, AWnRatingRect}) {
        int ink = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) ink += Px(w, x, y) == Rgb(PureBlack);
        EXPECT_GT(ink, 0);
    }
    EXPECT_EQ(Px(w, 106, 37), Rgb(GOLD));
    EXPECT_EQ(Px(w, 131, 59), Rgb(GOLD));
    EXPECT_EQ(Px(w, 106, 62), Rgb(YELLOW));
}

// ---- requesters ----

TEST_F(AreaWnFixture, RequesterButtonsAnswerAsOffered) {
    // Gold buttons are 20 pixels wide and Cancel takes columns 80 to 139. The tax buttons begin at
    // 0, 50 and 90, and yes/no divides at 70. The strip starts at y 98, so a click at 97 goes to
    // the body and is handed on as "base". A button that is not offered takes the click and does
    // nothing.
    struct Case {
        const char* what;
        std::function<void(TAreaWn*)> offer;
        // The index is the choice: 0 to 3 and then 4 for Cancel. An offer of 0 or more enables 0
        // up to that amount and ends at 3, so 5 enables all four. A negative offer leaves 0 out,
        // so -2 enables 1 and 2.
        std::vector<uint8_t> enabled;                        // ReqEnabled 0..4
        std::vector<std::pair<QPoint, std::string>> clicks;  // "" = nothing at all
    } cases[] = {
        {"gold 0",
         [](TAreaWn* w) { w->ExGoldReq(0); },
         {1, 0, 0, 0, 1},
         {{{5, 100}, "req 0"}, {{25, 100}, ""}, {{85, 100}, "req 4"}}},
        {"gold -2",
         [](TAreaWn* w) { w->ExGoldReq(-2); },
         {0, 1, 1, 0, 1},
         {{{5, 100}, ""}, {{20, 98}, "req 1"}, {{59, 121}, "req 2"}, {{60, 110}, ""}}},
        {"gold 5",
         [](TAreaWn* w) { w->ExGoldReq(5); },
         {1, 1, 1, 1, 1},
         {{{79, 110}, "req 3"}, {{80, 110}, "req 4"}, {{139, 121}, "req 4"}, {{70, 97}, "base"}}},
        {"tax at -3",
         [](TAreaWn* w) {
             // TaxRequester decides by the social state at the time of the call, so the state is
             // set first: -3 leaves choice 1 alone, 0 adds choice 2, and 1 offers all three.
             Areas[1].CurSS = -3;
             w->TaxRequester();
         },
         {0, 1, 0, 0, 0},
         {{{10, 100}, ""}, {{50, 100}, "req 1"}, {{100, 100}, ""}}},
        {"tax at 0",
         [](TAreaWn* w) {
             Areas[1].CurSS = 0;
             w->TaxRequester();
         },
         {0, 1, 1, 0, 0},
         {{{49, 100}, ""}, {{89, 100}, "req 1"}, {{90, 100}, "req 2"}}},
        {"tax at 1",
         [](TAreaWn* w) {
             Areas[1].CurSS = 1;
             w->TaxRequester();
         },
         {1, 1, 1, 0, 0},
         {{{0, 100}, "req 0"}}},
        {"yes/no",
         [](TAreaWn* w) { w->BoolRequester("Play"); },
         {0, 1, 0, 0, 1},
         {{{69, 100}, "req 1"}, {{70, 100}, "req 4"}, {{60, 50}, "base"}}},
    };
    TRecordingCmd cmd;
    for (const Case& c : cases) {
        TAreaWn* w = Open(1);
        c.offer(w);
        EXPECT_EQ(std::vector<uint8_t>(w->ReqEnabled, w->ReqEnabled + 5), c.enabled) << c.what;
        for (const auto& [point, want] : c.clicks) {
            // Each click is judged alone, so an empty list means that this very click gave no
            // call.
            cmd.calls.clear();
            Click(w, point);
            EXPECT_EQ(cmd.calls, want.empty() ? std::vector<std::string>{} : std::vector<std::string>{want})
                << c.what << " at " << point.x() << "," << point.y();
        }
        delete w;
    }
}

TEST_F(AreaWnFixture, RequesterButtonColours) {
    TAreaWn* w = Open(1);
    w->ExGoldReq(-2);
    const uint32_t gold[4] = {LTBLUE, GREEN, GOLD, LTBLUE};  // 0 and 3 do not answer
    // Button k begins at 20 * k with its outline, and two pixels further in lies its fill.
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(Px(w, 20 * k + 2, 100), Rgb(gold[k])) << k;
        EXPECT_EQ(Px(w, 20 * k, 110), Rgb(PureBlack)) << k;  // outline
    }
    EXPECT_EQ(Px(w, 82, 100), Rgb(RED));
    EXPECT_EQ(Px(w, 5, 121), Rgb(PureBlack));

    // The tax buttons have colours of their own, read two pixels inside each one. Light blue is
    // simply the first one's and does not mark it as unanswering, as it does among the gold
    // buttons.
    Areas[1].CurSS = 2;
    w->TaxRequester();
    EXPECT_EQ(Px(w, 2, 100), Rgb(LTBLUE));
    EXPECT_EQ(Px(w, 52, 100), Rgb(PureBlack));
    EXPECT_EQ(Px(w, 92, 100), Rgb(ORANGE));
    w->RemoveRequester();
    EXPECT_EQ(w->ReqKind, ReqKindNone);
    EXPECT_EQ(Px(w, 92, 100), Rgb(OFFWHITE));
}

TEST_F(AreaWnFixture, NewAreaKeepsMessageAndCostButForgetsTheRequester) {
    TRecordingCmd cmd;
    TAreaWn* w = Open(1);
    w->DispMsg("Choose Target", LTBLUE, true);
    w->DispCost(3);
    // The message strip without the picture's outline at the sides, columns 1 to 138 and rows 97
    // to 120.
    const QImage before = w->WinImage.copy(1, 97, 138, 24);
    const QImage cost = w->WinImage.copy(ToQRect(AWnCostRect));
    w->DisplayNewArea(2);
    EXPECT_EQ(w->Area, 2);
    EXPECT_EQ(w->WinImage.copy(1, 97, 138, 24), before);
    EXPECT_EQ(w->WinImage.copy(ToQRect(AWnCostRect)), cost);

    w->ExGoldReq(3);
    w->DisplayNewArea(1);
    // This point lay on the button for 1 gold. With the requester gone it belongs to the body, so
    // the command gets "base" and no answer.
    Click(w, QPoint(25, 100));
    EXPECT_EQ(cmd.calls, std::vector<std::string>{"base"});
}

// ---- clicks ----

TEST_F(AreaWnFixture, TargetWindowStandsAwayFromItsAreaAndMeasuresInThePicture) {
    // The two left edges lie on either side of the limit. The window is 144 wide: an area that
    // begins at 145 is clear of it on the left, while one that begins at 144 sends it to the right
    // side.
    Areas[1].MaskRect[0] = 145;
    Areas[2].MaskRect[0] = 144;
    TAreaWn* right = Open(1, true);
    // The picture of 140 x 122 with 2 pixels of frame on each side makes 144 x 126.
    EXPECT_EQ(right->geometry(), QRect(0, 233, 144, 126));
    delete right;
    TAreaWn* w = Open(2, true);
    EXPECT_EQ(w->geometry(), QRect(ClientWidth - 146, 2, 144, 126));
    EXPECT_EQ(TargetAWn, w);

    // The picture inside a yellow frame two pixels wide.
    const QImage screen = w->grab().toImage();
    EXPECT_EQ(Px(screen, 0, 0), Rgb(YELLOW));
    EXPECT_EQ(Px(screen, 1, 60), Rgb(YELLOW));
    EXPECT_EQ(Px(screen, 143, 125), Rgb(YELLOW));
    EXPECT_EQ(Px(screen, 2, 2), Rgb(PureBlack));
    EXPECT_EQ(Px(screen, 4, 4), Px(w, 2, 2));

    TRecordingCmd cmd;
    w->ExGoldReq(3);
    // Two pixels are taken off before the hit test: window x 21 is picture x 19 and answers 0,
    // while 22 becomes 20 and answers 1. Height 99 becomes 97, just above the strip. The last
    // point lies on the frame itself and counts as the body.
    for (const auto& [windowPoint, want] : std::vector<std::pair<QPoint, std::string>>{{{21, 100}, "req 0"},
                                                                                       {{22, 100}, "req 1"},
                                                                                       {{81, 100}, "req 3"},
                                                                                       {{82, 100}, "req 4"},
                                                                                       {{50, 99}, "target"},
                                                                                       {{1, 1}, "target"}}) {
        cmd.calls.clear();
        ClickAt(w, windowPoint);
        EXPECT_EQ(cmd.calls, std::vector<std::string>{want}) << windowPoint.x() << "," << windowPoint.y();
    }
}

TEST_F(AreaWnFixture, ClicksNeedAPersonToMove) {
    TRecordingCmd cmd;
    TAreaWn* w = Open(1);
    w->ExGoldReq(3);
    // The active empire is now a computer's, so neither an enabled button nor the body hands
    // anything to the command, and the window stays open.
    Empires[1].IsComputer = 1;
    Click(w, QPoint(5, 100));
    Click(w, QPoint(60, 50));
    EXPECT_TRUE(cmd.calls.empty());
    EXPECT_EQ(BaseAWn, w);
}

TEST_F(AreaWnFixture, BodyClickWithoutCommandClosesTheWindow) {
    // A guarded pointer, as the click may free the window, and the checks below have to tell a
    // hidden window from a freed one.
    QPointer<TAreaWn> w = Open(1);
    w->ExGoldReq(3);  // without a command the buttons do not answer either
    Click(w, QPoint(5, 100));
    // The global is emptied with the click itself. Freeing the window may come later.
    EXPECT_EQ(BaseAWn, nullptr);
    EXPECT_TRUE(!w || !w->isVisible());  // the click's own events may have deleted it already
    FlushDeferredDeletes();
    EXPECT_TRUE(w.isNull());

    QPointer<TAreaWn> t = Open(1, true);
    Click(t, QPoint(60, 50));
    EXPECT_EQ(TargetAWn, nullptr);
    FlushDeferredDeletes();
    EXPECT_TRUE(t.isNull());
}

TEST_F(AreaWnFixture, SecondWindowReplacesTheFirstSafely) {
    for (bool target : {false, true}) {
        // A reference to the global pointer, so each check below reads its value at that moment.
        TAreaWn*& slot = target ? TargetAWn : BaseAWn;
        QPointer<TAreaWn> first = Open(1, target);
        TAreaWn* second = Open(2, target);
        EXPECT_EQ(fatalErrors, std::vector<std::string>{target ? "TTargWn" : "TBaseWn"});
        // This report is expected and has to be taken off the list, or TearDown would count it as
        // a failure.
        fatalErrors.clear();
        EXPECT_EQ(slot, second);
        // The first window is hidden at once but freed later, when the second already holds the
        // slot. Its destructor may therefore empty the slot only if it is still the one in it.
        EXPECT_FALSE(first->isVisible());
        FlushDeferredDeletes();
        EXPECT_TRUE(first.isNull());
        EXPECT_EQ(slot, second);  // the old window's end left the new one in place
        delete second;
        EXPECT_EQ(slot, nullptr);
    }
}

// ---- the gold wait ----

TEST_F(AreaWnFixture, GetExGoldTakesOnlyAnAnsweringButton) {
    TRecordingCmd cmd;
    TAreaWn* w = Open(1);
    w->ExGoldReq(-2);
    bool titleBarOffDuringWait = false;
    // GetExGold does not return until it has an answer, so the clicks are queued beforehand and
    // run inside its wait.
    QTimer::singleShot(0, [&] {
        titleBarOffDuringWait = !TitleBarWn->isEnabled();
        ClickAt(w, QPoint(5, 100));   // 0 does not answer
        ClickAt(w, QPoint(60, 50));   // the body
        // Column 45 lies on button 2, which covers 40 to 59. The two clicks before it must leave
        // the wait running, or the result would not be 2.
        ClickAt(w, QPoint(45, 100));  // 2
    });
    EXPECT_EQ(w->GetExGold(), 2);
    EXPECT_TRUE(titleBarOffDuringWait);
    EXPECT_TRUE(TitleBarWn->isEnabled());
    EXPECT_TRUE(cmd.calls.empty());  // nothing reached the command meanwhile
    EXPECT_EQ(BaseAWn, w);
}

TEST_F(AreaWnFixture, GetExGoldEndsWhenTheProgramCloses) {
    TAreaWn* w = Open(1, true);
    w->ExGoldReq(3);
    // The flag alone is not noticed while the wait sleeps. Waking the loop makes it look again and
    // give up with the same answer as Cancel.
    QTimer::singleShot(0, [] {
        GameEnding = 1;
        WakeNestedLoops();
    });
    EXPECT_EQ(w->GetExGold(), ReqCancel);
    // And without a requester nothing could answer: no wait at all.
    GameEnding = 0;
    // Without this early return the call would wait for a button that is not there.
    w->RemoveRequester();
    EXPECT_EQ(w->GetExGold(), ReqCancel);
}

// ---- dialogs ----

TEST_F(AreaWnFixture, ConversionStatusTexts) {
    // The owner is empire 2, whose bit in ties and claims has the value 4. The rows show that
    // religion needs a tie and is held up by excommunication, while language needs a claim as
    // well: with a tie and no claim, the third row converts the first and not the second. An area
    // without an owner, or one that already has its owner's religion and language, gets "Not
    // Applicable". So does the religion of a Catholic area under a Pagan empire.
    struct Case {
        int16_t owner, empReligion, areaReligion;
        uint8_t excommunicated;
        uint16_t ties, claims;
        int16_t empLanguage, areaLanguage;
        uint8_t reducedLang;
        TAreaConvStatus want;
    } cases[] = {
        {0, Catholic, Orthodox, 0, 0, 0, 31, 41, 0, {"Not Applicable", "", "Not Applicable", ""}},
        {2, Catholic, Catholic, 0, 4, 4, 31, 31, 0, {"Not Applicable", "", "Not Applicable", ""}},
        {2,
         Catholic,
         Orthodox,
         0,
         4,
         0,
         31,
         32,
         1,
         {"Completed : 3/5 Turns", "Converting to : Catholic", "Completed : 3/15 Turns", "Need claim to convert"}},
        {2,
         Orthodox,
         Pagan,
         1,
         4,
         4,
         31,
         41,
         0,
         {"Completed : 3/5 Turns", "Not converting : Excommunicated", "Completed : 3/20 Turns",
          QStringLiteral("Converting to : %1").arg(LangName(31))}},
        {2,
         Islamic,
         Catholic,
         0,
         0,
         0,
         31,
         41,
         0,
         {"Completed : 3/10 Turns", "Not converting : Need Tie", "Completed : 3/20 Turns",
          "Not converting : Need Tie"}},
        {2, Pagan, Catholic, 0, 4, 0, 31, 31, 0, {"Not Applicable", "", "Not Applicable", ""}},
    };
    for (const Case& c : cases) {
        AreaRecord& a = Areas[1];
        a.Owner = c.owner;
        a.Religion = c.areaReligion;
        a.Language = c.areaLanguage;
        a.Ties = c.ties;
        a.Claims = c.claims;
        // Both counts show the same number of turns done, while the turns needed differ between
        // religion and language.
        a.ConvTurns = 3;
        Empires[2].Religion = c.empReligion;
        Empires[2].Language = c.empLanguage;
        Empires[2].Excommunicated = c.excommunicated;
        GameOptions[OptReducedLang] = c.reducedLang;
        const TAreaConvStatus s = AreaConvStatus(1);
        EXPECT_EQ(s.religionTurns, c.want.religionTurns);
        EXPECT_EQ(s.religionState, c.want.religionState);
        EXPECT_EQ(s.languageTurns, c.want.languageTurns);
        EXPECT_EQ(s.languageState, c.want.languageState);
        // The call reads the option and must leave it as it was.
        EXPECT_EQ(GameOptions[OptReducedLang], c.reducedLang);
    }
    // The option is global, so it is put back for the tests that follow.
    GameOptions[OptReducedLang] = 0;
}

TEST_F(AreaWnFixture, MinorPowerTexts) {
    struct Case {
        // The probability is held in halves of a percent: 7 reads as 3.5% and 10 as 5%, without a
        // decimal.
        int16_t type, prob, count, max;
        TMPInfoTexts want;
    } cases[] = {
        {0, 0, 0, 0, {"Type : None", "Probability : 0%", "Number of appearances : 0/0"}},
        {3, 7, 1, 2, {"Type : Power Magnate", "Probability : 3.5%", "Number of appearances : 1/2"}},
        {4, 10, 2, 2, {"Type : Mongols", "Probability : 5%", "Number of appearances : 2/2"}},
    };
    for (const Case& c : cases) {
        Areas[1].MPType = c.type;
        Areas[1].MPProb = c.prob;
        Areas[1].MPAppCount = c.count;
        Areas[1].MPMaxApp = c.max;
        const TMPInfoTexts t = MPInfoTexts(1);
        EXPECT_EQ(t.type, c.want.type);
        EXPECT_EQ(t.probability, c.want.probability);
        EXPECT_EQ(t.appearances, c.want.appearances);
    }
}

TEST_F(AreaWnFixture, NameAndLanguageBoxesOpenTheirDialogs) {
    TRecordingCmd cmd;  // information clicks go to the dialogs even under a command
    Areas[1].Owner = 2;
    Areas[1].Religion = Orthodox;
    // The bit of empire 2, the owner. Without its tie the dialog would say that one is needed
    // instead of "Converting to : Catholic".
    Areas[1].Ties = 4;
    Areas[1].MPType = 2;
    Empires[2].Religion = Catholic;
    Empires[2].Language = 31;
    std::vector<std::string> opened;
    // Takes the place of the fixture's hook, so these dialogs are not counted as unexpected
    // reports.
    SetModalHook([&](QDialog& dialog) {
        opened.push_back(dialog.objectName().toStdString() + " " + dialog.windowTitle().toStdString());
        if (auto* conv = qobject_cast<TAreaRelLangDlg*>(&dialog)) {
            EXPECT_EQ(conv->ControlText(TAreaRelLangDlg::IdRelState), ScenEdFlag ? "" : "Converting to : Catholic");
            SaveScreenshot(&dialog, ScenEdFlag ? "areawn_rellang_editor" : "areawn_conversion");
        }
        if (auto* mp = qobject_cast<TMPInfoDlg*>(&dialog)) {
            EXPECT_EQ(mp->ControlText(TMPInfoDlg::IdType), "Type : Raider");
            SaveScreenshot(&dialog, "areawn_minor_power");
        }
        PressAnswer(dialog, IDOK);
    });
    TAreaWn* w = Open(1, true);
    Click(w, QPoint(120, 20));
    Click(w, QPoint(50, 10));
    // In the scenario editor the same box opens another dialog, which has no conversion state to
    // show. TearDown resets the flag.
    ScenEdFlag = 1;
    Click(w, QPoint(107, 29));
    EXPECT_EQ(opened, (std::vector<std::string>{"AREARELLANG Burgundy", "MPAPP Burgundy", "RELLANG Burgundy"}));
    EXPECT_TRUE(cmd.calls.empty());
}

// ---- on a committed scenario ----

// The map of the 1100 scenario with a title bar, as the game shows them.
struct AreaWnOnScenario : ::testing::Test {
    QWidget frame;
    void SetUp() override {
        AllocGlobalData();
        NumAreas = MaxAreas;
        const std::string data = TALVERON_SOURCE_DIR "/data/";
        // The scenario and the area shapes are read before any window is built, as the map draws
        // from both.
        ASSERT_EQ(ReadScenFile(data + "1100.SCN"), 0);
        ASSERT_EQ(ReadAreaMasks(data + AreaMaskFileName), MaskReadOk);
        ComputeClientMetrics();
        MakePalette();
        AllocAreaWn();
        frame.resize(ClientWidth, ClientHeight);
        TitleBarWn = new TTitleBarWn(&frame, TRect{0, 0, ClientWidth, TitleBarHeight});
        // TRect takes edges and not sizes, so the bottom is the height of the title bar plus that
        // of the map.
        MapWn = new TMapWn(&frame, TRect{0, TitleBarHeight, ClientWidth, TitleBarHeight + MapHeight});
        MapWn->ShowMap(ModePolitical, -1, false);
        MapWn->show();
        MapWn->setEnabled(true);
        TitleBarWn->show();
        frame.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    }
    void TearDown() override {
        // The area windows go first, and with them those already closed but not yet freed, while
        // the map they were opened on still stands.
        delete TargetAWn;
        delete BaseAWn;
        FlushDeferredDeletes();
        delete MapWn;
        delete TitleBarWn;
        DeallocAreaWn();
        FreeAreas();
        RestoreStartColors();
    }
    // An owned area with ties or claims, other than `besides`, right of the
    // message panel when asked.
    static int16_t ShowcaseArea(int16_t besides, bool farRight) {
        // Areas count from 1, so 0 can mean that none was found. The lowest number that fits wins,
        // which gives the same area in each run.
        for (int16_t a = 1; a <= NumAreas; ++a) {
            const AreaRecord& r = Areas[a];
            if (a != besides && r.Owner && r.Ties && (!farRight || r.MaskRect[0] > 144)) return a;
        }
        return 0;
    }
};

TEST_F(AreaWnOnScenario, BaseAndTargetWindowsWithEachRequester) {
    const int16_t base = ShowcaseArea(0, false);
    const int16_t target = ShowcaseArea(base, true);
    ASSERT_NE(base, 0);
    ASSERT_NE(target, 0);
    MapWn->OpenBaseAWn(base);
    MapWn->OpenTargetAWn(target);
    ASSERT_NE(BaseAWn, nullptr);
    ASSERT_NE(TargetAWn, nullptr);
    const AreaRecord& a = Areas[base];
    // The expected values come from the area's own record, so the checks hold for whichever area
    // was picked.
    EXPECT_EQ(Px(BaseAWn, 2, 2), Rgb(a.MinorOwner ? GetMPColor(a.MinorOwner) : GetPureEmpColor(a.Owner)));
    EXPECT_EQ(Px(BaseAWn, 109, 2), Rgb(GetLangColor(a.Language)));
    EXPECT_EQ(Px(BaseAWn, 55, 57), Rgb(a.Forts > 0 ? YELLOW : PureWhite));  // the lowest fort cell
    EXPECT_EQ(Px(BaseAWn, 78, 57), Rgb(a.Armies > 0 ? GREEN : PureWhite));  // the lowest army cell
    EXPECT_EQ(Px(BaseAWn, 12, SSCellTop(a.CurSS) + 1), Rgb(a.Unrest ? ORANGE : GREEN));
    EXPECT_EQ(Px(BaseAWn, 21, SSCellTop(a.PopVal) + 1), Rgb(PureBlack));
    EXPECT_NE(Px(BaseAWn, 37, 71), Rgb(OFFWHITE));  // a tie or claim mark
    // The target was chosen with its left edge beyond 144, so its window stands at the left side.
    EXPECT_EQ(TargetAWn->geometry().topLeft(), QPoint(0, 233));

    // From here on the windows are dressed up for pictures that people look at. The last set
    // offers 1 to 3 gold without 0.
    BaseAWn->DispCost(2);
    BaseAWn->DispRating(5);
    BaseAWn->ExGoldReq(2);
    TargetAWn->DispMsg("Choose Target", LTBLUE, true);
    SaveScreenshot(&frame, "areawn_gold");
    BaseAWn->TaxRequester();
    TargetAWn->BoolRequester("Conquer");
    SaveScreenshot(&frame, "areawn_tax_yesno");
    BaseAWn->DispMsg("Select Operation", NEUTRAL, true);
    TargetAWn->ExGoldReq(-3);
    SaveScreenshot(&frame, "areawn_prompt_gold_from_1");
}

// The name beside the box goes the moment its window is closed, not when the
// window is freed (which waits for the event loop, past questions and pauses);
// a closed target window gives the name back to the base window's area.
TEST_F(AreaWnOnScenario, TheNameGoesTheMomentItsWindowCloses) {
    const int16_t base = ShowcaseArea(0, false);
    const int16_t target = ShowcaseArea(base, true);
    TNameWn& name = *MapWn->NameWn;

    MapWn->OpenBaseAWn(base);
    ASSERT_FALSE(name.isHidden());
    EXPECT_EQ(name.ShownArea, base);
    MapWn->OpenTargetAWn(target);
    EXPECT_EQ(name.ShownArea, target);

    QPointer<TAreaWn> targetWindow = TargetAWn;
    // Closes the window now and frees it later. The checks that follow lie between the two.
    DeferDelete(TargetAWn);
    ASSERT_FALSE(targetWindow.isNull()) << "not freed yet";
    EXPECT_FALSE(name.isHidden());
    EXPECT_EQ(name.ShownArea, base);

    // Kept before ClearAWn empties BaseAWn, to follow the window until it is freed.
    QPointer<TAreaWn> baseWindow = BaseAWn;
    MapWn->ClearAWn();
    ASSERT_FALSE(baseWindow.isNull()) << "not freed yet";
    EXPECT_TRUE(name.isHidden());

    // Freeing it later changes nothing: a name shown since stays.
    MapWn->DispAreaName(target);
    FlushDeferredDeletes();
    EXPECT_TRUE(baseWindow.isNull());
    EXPECT_FALSE(name.isHidden());
    EXPECT_EQ(name.ShownArea, target);
}

TEST_F(AreaWnOnScenario, BaseWindowTakesTheLegendsPlaceAndGivesItBack) {
    // A click moves something just when a person's empire is active and commands are valid.
    ActiveEmp = 1;
    Empires[1].IsComputer = 0;
    CmdsAreValid = 1;
    MapWn->DispLegendWn();
    ASSERT_NE(LegendWn, nullptr);
    ASSERT_TRUE(LegendWn->isVisible());
    MapWn->OpenBaseAWn(ShowcaseArea(0, false));
    ASSERT_NE(BaseAWn, nullptr);
    EXPECT_FALSE(LegendWn->isVisible());
    // A click on the body with no command running closes the window, which brings the legend back.
    ClickAt(BaseAWn, QPoint(60, 50));
    EXPECT_EQ(BaseAWn, nullptr);
    ASSERT_NE(LegendWn, nullptr);
    EXPECT_TRUE(LegendWn->isVisible());
    // This fixture's TearDown leaves these two alone, so the test puts them back itself.
    ActiveEmp = 0;
    CmdsAreValid = 0;
}

}  // namespace

// Every box of an area window says what it is: the name and owner, language
// and religion, social state and population, forts, armies, each tie and
// claim, cost and rating, and each answer of a requester.
TEST_F(AreaWnFixture, EveryBoxHasItsTooltip) {
    // Empire 1 has a tie, while empire 3 has both a tie and a claim, and its one mark has to speak
    // of the claim.
    Areas[1].Ties = uint16_t(1u << 1 | 1u << 3);
    Areas[1].Claims = uint16_t(1u << 3);
    SetFieldText(Empires[1].ShortName, "Aragon");
    SetFieldText(Empires[3].ShortName, "Navarre");
    NumPlayers = 3;
    TAreaWn* w = Open(1, true);
    // Points at the middle of a box of the picture and adds the origin, as this is a target window
    // with a frame around it.
    auto tipAt = [&](const TRect& r) {
        return w->ToolTipAt(QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2) + w->PictureOrigin());
    };
    // "opulation" matches with a capital or a small letter. A force cell tells the whole number,
    // whichever cell of its column is pointed at.
    const struct {
        TRect box;
        const char* says;
    } cases[] = {
        {AWnNameRect, "Burgundy"},        {AWnRelLangRect, "language"},   {SSCellRect(1), "Social state 1 (normal 0)"},
        {SSCellRect(-3), "population -1"}, {AWnPopTrack, "opulation"},    {ForceCellRect(0, 1), "Forts: 2"},
        {ForceCellRect(1, 0), "Armies: 1"}, {TieMarkRect(0), "Aragon holds a tie"},
        {TieMarkRect(1), "Navarre holds a claim"}, {AWnCostRect, "Cost"},  {AWnRatingRect, "Rating"},
    };
    for (const auto& c : cases) EXPECT_TRUE(tipAt(c.box).contains(c.says)) << c.says << ": " << tipAt(c.box).toStdString();

    w->ExGoldReq(2);
    // ReqAnswerPoint has already added the picture's origin, so it is not added again here.
    const auto answerTip = [&](int16_t choice) { return w->ToolTipAt(ReqAnswerPoint(w, choice)); };
    EXPECT_TRUE(answerTip(2).contains("2 more gold")) << answerTip(2).toStdString();
    EXPECT_TRUE(answerTip(ReqCancel).contains("Cancel"));
    EXPECT_FALSE(answerTip(2).contains("chance")) << "no chances unless asked for";
    w->TaxRequester();
    EXPECT_TRUE(answerTip(0).contains("Tax"));
    EXPECT_TRUE(answerTip(2).contains("Exp"));
    // The tooltip of the yes button has to carry the text given here, and so follows the question
    // asked.
    w->BoolRequester("Yes");
    EXPECT_TRUE(answerTip(1).contains("Yes"));
}
