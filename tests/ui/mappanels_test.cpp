/** @file mappanels_test.cpp The map's message panel, year and round boxes, phase header and name window. */
#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "app/miscfont.h"
#include "app/talveron.h"
#include "app/tlcolors.h"
#include "mapwn_fixture.h"
#include "state/areadef.h"
#include "state/areamask.h"
#include "state/route.h"
#include "state/savegame.h"
#include "support/input.h"
#include "support/screenshot.h"
#include "ui/areawn.h"
#include "ui/legend.h"
#include "ui/mapwn.h"
#include "ui/namewn.h"
#include "ui/platform/deferred.h"
#include "ui/platform/fonts.h"

namespace {

// Bounding box of the pixels of one colour inside a rectangle of a picture;
// empty when there are none.
TRect Ink(const QImage& picture, const TRect& within, uint32_t colour) {
    const QRgb wanted = TColor(colour).Rgb() & 0xFFFFFF;
    TRect box{within.right, within.bottom, within.left, within.top};
    for (int y = within.top; y < within.bottom; ++y)
        for (int x = within.left; x < within.right; ++x)
            if ((picture.pixel(x, y) & 0xFFFFFF) == wanted) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x + 1);
                box.bottom = std::max(box.bottom, y + 1);
            }
    return box.IsEmpty() ? TRect{} : box;
}

// Rectangle of the rows a line with its top at `top` may ink.
TRect Band(const TRect& across, int top, int lineHeight) {
    return TRect{across.left, top, across.right, top + lineHeight};
}

// One line of text: inked inside its band and centred on x (glyph side
// bearings leave a pixel or two either way).
void ExpectLine(const QImage& picture, const TRect& band, int centreX, uint32_t colour) {
    const TRect ink = Ink(picture, band, colour);
    ASSERT_FALSE(ink.IsEmpty()) << "nothing written in rows " << band.top << ".." << band.bottom;
    EXPECT_GE(ink.top, band.top);
    EXPECT_LE(ink.bottom, band.bottom);
    EXPECT_NEAR((ink.left + ink.right) / 2.0, centreX, 2.0);
}

class MapPanels : public MapFixture {
protected:
    void SetUp() override {
        MapFixture::SetUp();
        savedWidth = ClientWidth;
        ComputeClientMetrics();
    }
    void TearDown() override {
        ClientWidth = savedWidth;
        Year = Round = NumRoundsInGame = 0;
        MapFixture::TearDown();
    }
    const QImage& Picture() const { return map->Image(); }
    int PanelLineHeight() const { return TextExtent(TMapWn::MsgPanelFont(), "X").height(); }
    int MapFontHeight() const { return TextExtent(map->MapFont, "X").height(); }

    int savedWidth = 0;
};

// Two- and three-line messages blank the panel and write each line at its
// place; the panel's lines are centred on x = 72, their tops 110 + dy.
TEST_F(MapPanels, MessageLinesAtTheirPlaces) {
    struct Case {
        int lines;
        int dy[3];
    };
    const TRect panel = map->MsgRect;
    for (const Case& c : {Case{2, {30, 70}}, Case{3, {18, 52, 86}}}) {
        SCOPED_TRACE(testing::Message() << c.lines << " lines");
        map->CenterAWn3Lines("Old", "Old", "Old", RED);
        if (c.lines == 2)
            map->CenterAWn2Lines("Select area", "to rule", LTBLUE);
        else
            map->CenterAWn3Lines("Select", "area", "to rule", LTBLUE);
        EXPECT_TRUE(Ink(Picture(), panel, RED).IsEmpty()) << "the earlier message is blanked";
        const int h = PanelLineHeight();
        for (int i = 0; i < c.lines; ++i)
            ExpectLine(Picture(), Band(panel, panel.top + c.dy[i], h), MsgPanelCentreX, LTBLUE);
        // Nothing above the first line or below the last.
        const int firstTop = panel.top + c.dy[0], lastBottom = panel.top + c.dy[c.lines - 1] + h;
        EXPECT_TRUE(Ink(Picture(), TRect{panel.left, panel.top, panel.right, firstTop}, LTBLUE).IsEmpty());
        EXPECT_TRUE(Ink(Picture(), TRect{panel.left, lastBottom, panel.right, panel.bottom}, LTBLUE).IsEmpty());
        EXPECT_TRUE(map->PendingRepaint().isEmpty()) << "on screen at once";
    }
}

// A single line is written over what is there, in its own colour; the
// panel's frame and the map around it stay.
TEST_F(MapPanels, SingleLinesOverlapAnEarlierMessage) {
    map->CenterAWn2Lines("Select area", "to rule", RED);
    map->CenterAWnText("Holding", 30, WHITE);
    const TRect band = Band(map->MsgRect, map->MsgRect.top + 30, PanelLineHeight());
    EXPECT_FALSE(Ink(Picture(), band, RED).IsEmpty()) << "not blanked first";
    ExpectLine(Picture(), band, MsgPanelCentreX, WHITE);
    EXPECT_EQ(Px(0, 108), YELLOW & 0xFFFFFF);
    EXPECT_EQ(Px(143, 233), YELLOW & 0xFFFFFF);
}

TEST_F(MapPanels, ClearingClosesTheBaseWindowHidesTheLegendAndBlanks) {
    map->CenterAWn2Lines("Select area", "to rule", LTBLUE);
    map->OpenBaseAWn(1);
    ASSERT_NE(BaseAWn, nullptr);
    new TPolLegend(map.get(), 1);
    LegendWn->show();
    map->ClearAWn();
    EXPECT_EQ(BaseAWn, nullptr);
    ASSERT_NE(LegendWn, nullptr);
    EXPECT_TRUE(LegendWn->isHidden());
    EXPECT_TRUE(Ink(Picture(), map->MsgRect, LTBLUE).IsEmpty());
    EXPECT_EQ(Px(2, 110), Black);
    EXPECT_EQ(Px(141, 231), Black);
    FlushDeferredDeletes();
}

// The year centred in its box; the round box with "Round" and the count, a
// two-line message in its place, and the count put back.
TEST_F(MapPanels, YearAndRoundBoxes) {
    Year = 1450;
    Round = 3;
    NumRoundsInGame = 20;
    map->DispYear();
    const TRect year = map->YearRect;
    EXPECT_EQ(Px(year.left, year.top), NEUTRAL & 0xFFFFFF);
    const int h = MapFontHeight();
    ExpectLine(Picture(), Band(year, year.top + (year.Height() - h) / 2, h), (year.left + year.right) / 2, Black);

    map->DispRound();
    const TRect round = map->RoundRect;
    ExpectLine(Picture(), Band(round, RoundLine1Top, h), RoundCentreX, Black);
    ExpectLine(Picture(), Band(round, RoundLine2Top, h), RoundCentreX, Black);
    const QImage counted = Picture().copy(ToQRect(round));

    map->DispRMsg("Game", "Paused");
    EXPECT_NE(Picture().copy(ToQRect(round)), counted);
    ExpectLine(Picture(), Band(round, RoundLine1Top, h), RoundCentreX, Black);
    ExpectLine(Picture(), Band(round, RoundLine2Top, h), RoundCentreX, Black);
    map->DispRound();
    EXPECT_EQ(Picture().copy(ToQRect(round)), counted);

    Year = 1455;
    const QImage before = Picture().copy(ToQRect(year));
    map->DispYear();
    EXPECT_NE(Picture().copy(ToQRect(year)), before);
    EXPECT_TRUE(map->PendingRepaint().isEmpty());
}

// The editor counts no years: both boxes go black with their frames, the
// round stays unwritten, but a round-box message is still written.
TEST_F(MapPanels, TheEditorBlanksYearAndRound) {
    ScenEdFlag = 1;
    Round = 1;
    NumRoundsInGame = 20;
    map->DispYear();
    EXPECT_TRUE(Ink(Picture(), YearRoundPanel, NEUTRAL).IsEmpty());
    EXPECT_TRUE(Ink(Picture(), YearRoundPanel, OFFWHITE).IsEmpty());
    EXPECT_TRUE(Ink(Picture(), YearRoundPanel, GREEN).IsEmpty());
    const QImage blank = Picture().copy();
    map->DispRound();
    EXPECT_EQ(Picture(), blank);
    map->DispRMsg("Game", "Paused");
    EXPECT_EQ(Px(map->RoundRect.left, map->RoundRect.top), NEUTRAL & 0xFFFFFF);
    ExpectLine(Picture(), Band(map->RoundRect, RoundLine1Top, MapFontHeight()), RoundCentreX, Black);
    EXPECT_EQ(Px(2, 288), Black) << "the frame stays black";
}

// gap = (88 - n * h) / (n + 1); the first top is gap + 4, each next one
// gap + h lower.
TEST(PhaseHeaderSpacing, GapsAndTops) {
    struct Case {
        int lines, height;
        int gap;
        int tops[3];
    };
    const Case cases[] = {
        {1, 15, 36, {40, 91, 142}}, {2, 15, 19, {23, 57, 91}}, {3, 15, 10, {14, 39, 64}},
        {3, 16, 10, {14, 40, 66}},  {2, 17, 18, {22, 57, 92}}, {3, 22, 5, {9, 36, 63}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lines << " lines of " << c.height);
        EXPECT_EQ(PhaseHdrGap(c.lines, c.height), c.gap);
        int tops[3];
        PhaseHdrLineTops(c.lines, c.height, tops);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(tops[i], c.tops[i]) << "line " << i + 1;
    }
}

// Lines are placed by how many are given (an empty line counts); a missing
// line keeps its place.
TEST_F(MapPanels, PhaseHeaderLinesByTheSpacingRule) {
    struct Case {
        const char* l[3];
    };
    const int h = FontHeight(PhaseHdrFont());
    const TRect inside{4, 6, 92, 94};
    for (const Case& c : {Case{{"Holding", nullptr, nullptr}}, Case{{"Random", "Event", nullptr}},
                          Case{{"Holding", "Card", "Received"}}, Case{{"King reigned", "12 years", ""}}}) {
        int n = 0;
        for (const char* line : c.l) n += line != nullptr;
        SCOPED_TRACE(testing::Message() << n << " lines, first " << c.l[0]);
        map->DispPhaseHdr(c.l[0], c.l[1], c.l[2]);
        EXPECT_EQ(Px(0, 2), OFFWHITE & 0xFFFFFF);
        EXPECT_EQ(Px(95, 97), OFFWHITE & 0xFFFFFF);
        EXPECT_EQ(Px(3, 5), GREEN & 0xFFFFFF);
        EXPECT_EQ(Px(4, 6), NEUTRAL & 0xFFFFFF);
        int tops[3];
        PhaseHdrLineTops(n, h, tops);
        for (int i = 0; i < 3; ++i) {
            const TRect band = Intersection(Band(inside, tops[i], h), inside);
            if (c.l[i] && *c.l[i]) {
                ExpectLine(Picture(), band, PhaseHdrCentreX, Black);
            } else if (!band.IsEmpty()) {
                EXPECT_TRUE(Ink(Picture(), band, Black).IsEmpty()) << "line " << i + 1 << " left empty";
            }
        }
    }
    map->DispPhaseHdr(nullptr, nullptr, nullptr);
    EXPECT_TRUE(Ink(Picture(), PhaseHdrRect, OFFWHITE).IsEmpty());
    EXPECT_TRUE(Ink(Picture(), PhaseHdrRect, NEUTRAL).IsEmpty());
    EXPECT_EQ(Px(48, 50), Black);
}

// A lone second line keeps the second place, 2 gaps and a line below the
// top, which is past the frame's inside: it is cut there, and nothing of it
// reaches the map below the header.
TEST_F(MapPanels, ALoneSecondLineStaysInsideTheHeader) {
    const TRect below{0, 98, 96, 130};
    map->Image().fill(Qt::darkCyan);
    const QImage before = map->Image().copy(ToQRect(below));
    map->DispPhaseHdr(nullptr, "Taxation", nullptr);
    const int h = FontHeight(PhaseHdrFont());
    int tops[3];
    PhaseHdrLineTops(1, h, tops);
    EXPECT_GT(tops[1], 48) << "below the centre";
    EXPECT_EQ(map->Image().copy(ToQRect(below)), before);
    EXPECT_EQ(Px(2, 94), GREEN & 0xFFFFFF) << "the frame is whole";
    EXPECT_EQ(Px(50, 95), GREEN & 0xFFFFFF);
}

// Right of the box (x = BoxX + 12) unless the window, w + 5 wide, would pass
// the map's right edge, then left of it (BoxX - w - 8); the top at BoxY unless
// y + 20 reaches 378.
TEST_F(MapPanels, NamePlacementNearTheEdges) {
    struct Case {
        int boxX, boxY, width;
        TRect rect;
        bool left;
    };
    const Case cases[] = {
        {300, 200, 60, {312, 200, 377, 220}, false},  // in the open
        {561, 10, 60, {573, 10, 638, 30}, false},     // the window ends at the edge
        {562, 10, 60, {494, 10, 559, 30}, true},      // one pixel past it: flipped whole
        {565, 10, 60, {497, 10, 562, 30}, true},      // the text alone would fit, its border not
        {620, 10, 40, {572, 10, 617, 30}, true},
        {100, 357, 40, {112, 357, 157, 377}, false},  // 357 + 20 = 377 still fits
        {100, 358, 40, {112, 358, 157, 378}, false},
        {100, 370, 40, {112, 358, 157, 378}, false},  // held at 358
        {630, 372, 50, {572, 358, 627, 378}, true},   // the bottom-right corner
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "box at " << c.boxX << "," << c.boxY << " width " << c.width);
        const TNamePlacement place = PlaceNameWn(c.boxX, c.boxY, c.width);
        EXPECT_EQ(place.rect, c.rect);
        EXPECT_EQ(place.leftOfBox, c.left);
    }
}

// A name the editor stored in the files' code page reads on the map as it
// was typed, letters of 0x80..0x9F too.
TEST_F(MapPanels, TheNameWindowShowsNamesInTheirCodePage) {
    SetFieldText(Areas[1].Name, "K\xF6ln \x8C");
    map->DispAreaName(1);
    EXPECT_EQ(map->NameWn->NameText, QStringLiteral("< Köln Œ"));
}

TEST_F(MapPanels, TheNameWindowPointsAtTheBox) {
    SetFieldText(Areas[1].Name, "Bohemia");
    SetFieldText(Areas[2].Name, "Livonia");
    Areas[2].BoxX = 600;
    Areas[2].BoxY = 370;
    TNameWn& name = *map->NameWn;
    ASSERT_TRUE(name.isHidden()) << "hidden until first used";
    const int w = TextExtent(name.Font(), "< Bohemia").width();

    map->DispAreaName(1);
    EXPECT_FALSE(name.isHidden());
    EXPECT_EQ(name.NameText, "< Bohemia");
    EXPECT_EQ(FromQRect(name.geometry()),
              (TRect{Areas[1].BoxX + 12, Areas[1].BoxY, Areas[1].BoxX + 12 + w + 5, Areas[1].BoxY + NameWnHeight}));
    EXPECT_EQ(name.ShownArea, 1);

    map->DispAreaName(2);
    EXPECT_EQ(name.NameText, "Livonia >");
    EXPECT_EQ(FromQRect(name.geometry()).right, 600 - 3) << "ends left of the box";
    EXPECT_EQ(name.geometry().top(), 358);

    // The same area again is only shown: the place and text stay even when
    // the box has moved since.
    map->CloseNameWn();
    EXPECT_TRUE(name.isHidden());
    const QRect shown = name.geometry();
    Areas[2].BoxX = 300;
    map->DispAreaName(2);
    EXPECT_FALSE(name.isHidden());
    EXPECT_EQ(name.geometry(), shown);
    EXPECT_EQ(name.NameText, "Livonia >");

    // Border and background of the platform's window, the name in black.
    const QImage picture = name.grab().toImage();
    EXPECT_EQ(picture.pixel(0, 0) & 0xFFFFFF, 0u);
    EXPECT_EQ(picture.pixel(picture.width() - 1, picture.height() - 1) & 0xFFFFFF, 0u);
    EXPECT_EQ(picture.pixel(1, 1) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_FALSE(Ink(picture, TRect{1, 1, picture.width() - 1, picture.height() - 1}, Black).IsEmpty());

    // A click puts it away; areas off the map are ignored.
    map->setEnabled(true);  // as at a person's turn
    map->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(map.get()));
    ClickAt(&name, QPoint(3, 3));
    EXPECT_TRUE(name.isHidden());
    map->DispAreaName(0);
    map->DispAreaName(int16_t(NumAreas + 1));
    EXPECT_TRUE(name.isHidden());
    EXPECT_EQ(name.ShownArea, 2);

    // A map set up afresh (a new file read) has forgotten the old area.
    map->DispAreaName(1);
    map->SetupWindow();
    EXPECT_TRUE(name.isHidden());
    EXPECT_EQ(name.ShownArea, 0);
}

// The panels over a committed scenario's map: every area's name starts on
// the map and points at its box, and the screenshot shows all panels at once.
class PanelsOnScenario : public ::testing::Test {
protected:
    void SetUp() override {
        savedWidth = ClientWidth;
        ComputeClientMetrics();
        AllocGlobalData();
        NumAreas = MaxAreas;
        const std::string data = TALVERON_SOURCE_DIR "/data/";
        ASSERT_EQ(ReadScenFile(data + "1450.SCN"), 0);
        ASSERT_EQ(ReadAreaMasks(data + AreaMaskFileName), MaskReadOk);
        MakePalette();
        map = std::make_unique<TMapWn>(nullptr, TRect{0, 0, 638, MapHeight});
        MapWn = map.get();
        map->SetupWindow();
        map->show();
    }
    void TearDown() override {
        FlushDeferredDeletes();
        MapWn = nullptr;
        map.reset();
        FreeAreas();
        RestoreStartColors();
        ClientWidth = savedWidth;
    }
    std::unique_ptr<TMapWn> map;
    int savedWidth = 0;
};

// Every name window lies whole on the map, flipped left of its box where
// the right would cut it (Astrakhan's, by the map's right edge).
TEST_F(PanelsOnScenario, EveryNameStaysOnTheMapBesideItsBox) {
    int flipped = 0;
    for (int16_t a = 1; a <= NumAreas; ++a) {
        map->DispAreaName(a);
        const TRect r = FromQRect(map->NameWn->geometry());
        SCOPED_TRACE(map->NameWn->NameText.toStdString());
        EXPECT_GE(r.left, 0);
        EXPECT_LE(r.right, ClientWidth);
        if (FieldText(Areas[a].Name) == "Astrakhan") {
            EXPECT_EQ(map->NameWn->NameText, "Astrakhan >");
            ++flipped;
        }
        EXPECT_GE(r.top, 0);
        EXPECT_LE(r.bottom, MapHeight);
        if (map->NameWn->NameText.endsWith(" >"))
            EXPECT_LT(r.right, int(Areas[a].BoxX));
        else
            EXPECT_GT(r.left, Areas[a].BoxX + MapBoxWidth);
    }
    EXPECT_EQ(flipped, 1);
}

TEST_F(PanelsOnScenario, Screenshot) {
    map->ShowMap(ModePolitical, -1, false);
    Year = 1465;
    Round = 4;
    NumRoundsInGame = 20;
    map->DispYear();
    map->DispRound();
    map->DispPhaseHdr("Holding", "Card", "Received");
    map->CenterAWn2Lines("Select area", "to rule", LTBLUE);
    int16_t shown = 1;
    for (int16_t a = 1; a <= NumAreas; ++a)
        if (FieldText(Areas[a].Name) == "Bohemia") shown = a;
    map->DispAreaName(shown);
    SaveScreenshot(map.get(), "map_panels");
    Year = Round = NumRoundsInGame = 0;
}

}  // namespace
