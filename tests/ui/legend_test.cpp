/** @file legend_test.cpp The legends: painted fields, highlights, clicks in play and in the editor, the language list,
 * the range legend, replacing a legend (also during its own click), and a screenshot of each on the 1100 map. */
#include "ui/legend.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QStringList>
#include <QTest>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/tlcolors.h"
#include "app/tlutils.h"
#include "mapwn_fixture.h"
#include "ops/opcmd.h"
#include "state/areadef.h"
#include "state/areamask.h"
#include "state/route.h"
#include "state/savegame.h"
#include "support/input.h"
#include "support/person.h"
#include "support/screenshot.h"
#include "ui/platform/deferred.h"
#include "ui/platform/dialogs.h"

namespace {


uint32_t At(const QImage& picture, int x, int y) {
    const QRgb p = picture.pixel(x, y);
    return RGB(qRed(p), qGreen(p), qBlue(p));
}
uint32_t At(const QImage& picture, QPoint p) { return At(picture, p.x(), p.y()); }
QPoint Centre(const TRect& r) { return QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2); }

// Pixels of the picture's band in the colour.
int CountIn(const QImage& picture, const TRect& band, uint32_t colour) {
    int n = 0;
    for (int y = band.top; y < band.bottom; ++y)
        for (int x = band.left; x < band.right; ++x) n += At(picture, x, y) == (colour & 0xFFFFFF);
    return n;
}

// The current command, writing down what the legend hands it.
struct LegendSpy : TOpCmd {
    explicit LegendSpy(std::function<void(short)> onPick = {}) : TOpCmd(CmdRange), onPick(std::move(onPick)) {
        OpCmd = this;
    }
    void HandleLegendSelection(short item) override {
        picks.push_back(item);
        if (onPick) onPick(item);
    }
    std::vector<short> picks;
    std::function<void(short)> onPick;
};

class Legends : public MapFixture {
protected:
    void SetUp() override {
        MapFixture::SetUp();
        ActiveEmp = 1;
        CmdsAreValid = 1;
        map->setEnabled(true);  // as input is enabled for a person's turn, so clicks arrive
        SetModalHook([this](QDialog& d) {
            boxes << d.windowTitle() + ": " + MessageBoxText(d);
            PressAnswer(d, IDOK);
        });
    }
    void TearDown() override {
        SetModalHook(nullptr);
        if (OpCmd) DeleteOpCmd(OpCmd);
        MapFixture::TearDown();
    }
    // The legend of a display mode, as the map makes it.
    TLegendWn* Open(int16_t mode) {
        map->DispMode = mode;
        map->DispLegendWn();
        FlushDeferredDeletes();
        return LegendWn;
    }
    QStringList boxes;
};

// Each field is painted exactly over its rectangle: its corners take the
// colour, the pixels just outside them do not.
TEST_F(Legends, FieldsArePaintedOverTheirRectanglesExactly) {
    struct Field {
        int16_t mode;
        TRect rect;
        uint32_t colour;
    };
    const std::vector<Field> fields = {
        {ModePolitical, PolSampleRect(0), FixtureMain(1)},
        {ModePolitical, PolSampleRect(1), FixtureAlt(1)},
        {ModeReligion, ReligionBarRect(Catholic), GetRelColor(Catholic)},
        {ModeReligion, ReligionBarRect(Orthodox), GetRelColor(Orthodox)},
        {ModeReligion, ReligionBarRect(Islamic), GetRelColor(Islamic)},
        {ModeReligion, ReligionBarRect(Heretical), GetRelColor(Heretical)},
        {ModePopulation, PopValBoxRect(-3), GetRatingColor(-3)},
        {ModePopulation, PopValBoxRect(-1), GetRatingColor(-1)},
        {ModePopulation, PopValBoxRect(0), GetRatingColor(0)},
        {ModePopulation, PopValBoxRect(2), GetRatingColor(2)},
        {ModePopulation, PopValBoxRect(3), GetRatingColor(3)},
    };
    for (const Field& f : fields) {
        SCOPED_TRACE(testing::Message() << "mode " << f.mode << " at " << f.rect.left << "," << f.rect.top);
        const QImage& pic = Open(f.mode)->LegendPicture;
        ASSERT_FALSE(pic.isNull());
        const uint32_t c = f.colour & 0xFFFFFF;
        const TRect& r = f.rect;
        for (const QPoint p : {QPoint(r.left, r.top), QPoint(r.right - 1, r.top), QPoint(r.left, r.bottom - 1),
                               QPoint(r.right - 1, r.bottom - 1)})
            EXPECT_EQ(At(pic, p), c) << p.x() << "," << p.y();
        for (const QPoint p : {QPoint(r.left - 1, r.top), QPoint(r.right, r.top), QPoint(r.left, r.top - 1),
                               QPoint(r.left, r.bottom)})
            EXPECT_NE(At(pic, p), c) << p.x() << "," << p.y();
        // What the window shows is the picture.
        EXPECT_EQ(At(LegendWn->grab().toImage(), Centre(r)), c);
    }
    // The third political sample carries the unrest mark: black around orange.
    const QImage& pol = Open(ModePolitical)->LegendPicture;
    EXPECT_EQ(At(pol, PolSampleRect(2).left, PolSampleRect(2).top), FixtureMain(1) & 0xFFFFFF);
    EXPECT_EQ(At(pol, 31, 103), 0u);
    EXPECT_EQ(At(pol, 40, 116), 0u);
    EXPECT_EQ(At(pol, 32, 104), ORANGE & 0xFFFFFF);
    EXPECT_EQ(At(pol, 38, 114), ORANGE & 0xFFFFFF);
    EXPECT_EQ(At(pol, 39, 115), 0u);
}

TEST_F(Legends, APoliticalLegendIsForEmpireOneWhenGivenNoEmpire) {
    for (const int16_t emp : {0, -2, 3}) {
        SCOPED_TRACE(emp);
        delete LegendWn;
        auto* legend = new TPolLegend(map.get(), emp);
        const int16_t expected = emp < 1 ? 1 : emp;
        EXPECT_EQ(legend->LegendEmp, expected);
        EXPECT_EQ(legend->LegendKind, ModePolitical);
        EXPECT_EQ(At(legend->LegendPicture, Centre(PolSampleRect(1))), FixtureAlt(expected) & 0xFFFFFF);
    }
}

// Switching the highlight from one religion to another leaves one white
// frame; values outside the fields change nothing.
TEST_F(Legends, HighlightsFrameOneFieldAtATime) {
    auto* rel = static_cast<TRelLegend*>(Open(ModeReligion));
    ASSERT_EQ(TRelLegend::RelLegend, rel);
    const auto framed = [](const QImage& pic, const TRect& r) { return At(pic, r.left, r.top) == 0xFFFFFFu; };
    rel->HilightReligion(Catholic, true);
    rel->HilightReligion(Catholic, false);
    rel->HilightReligion(Pagan, true);
    const QImage before = rel->LegendPicture;
    rel->HilightReligion(6, true);
    rel->HilightReligion(-1, true);
    EXPECT_EQ(rel->LegendPicture, before);
    int frames = 0;
    for (int r = 0; r < NumReligions; ++r) frames += framed(rel->LegendPicture, ReligionBarRect(r));
    EXPECT_EQ(frames, 1);
    EXPECT_TRUE(framed(rel->LegendPicture, ReligionBarRect(Pagan)));
    EXPECT_EQ(At(rel->LegendPicture, Centre(ReligionBarRect(Pagan))), GetRelColor(Pagan) & 0xFFFFFF);
    EXPECT_EQ(At(rel->LegendPicture, ReligionBarRect(Catholic).left, ReligionBarRect(Catholic).top), 0u);

    auto* pop = static_cast<TPopValLegend*>(Open(ModePopulation));
    EXPECT_EQ(TRelLegend::RelLegend, nullptr);
    ASSERT_EQ(TPopValLegend::PopValLegend, pop);
    pop->HilightPopVal(0, true);
    pop->HilightPopVal(0, false);
    pop->HilightPopVal(-3, true);
    pop->HilightPopVal(4, true);
    frames = 0;
    for (int v = -3; v <= 3; ++v) frames += framed(pop->LegendPicture, PopValBoxRect(v));
    EXPECT_EQ(frames, 1);
    EXPECT_TRUE(framed(pop->LegendPicture, PopValBoxRect(-3)));
}

// What a click on a legend hands the current command: 0 in play; in the
// editor the religion or value of the field clicked, and nothing between
// the fields. Right and bottom edges lie outside a field.
TEST_F(Legends, ClicksHandTheCommandTheirItem) {
    const TRect cath = ReligionBarRect(Catholic);
    struct Case {
        const char* name;
        int16_t mode;
        bool editor;
        QPoint point;
        std::vector<short> picks;
    };
    const std::vector<Case> cases = {
        {"political", ModePolitical, false, QPoint(70, 70), {0}},
        {"forces", ModeForces, false, QPoint(10, 10), {0}},
        {"seafaring in the editor", ModeSeaFaring, true, QPoint(70, 70), {0}},
        {"religion bar in the editor", ModeReligion, true, Centre(ReligionBarRect(Islamic)), {Islamic}},
        {"religion bar's last pixel", ModeReligion, true, QPoint(cath.right - 1, cath.bottom - 1), {Catholic}},
        {"religion bar's right edge", ModeReligion, true, QPoint(cath.right, cath.top), {}},
        {"between religion bars in the editor", ModeReligion, true, QPoint(30, cath.bottom + 5), {}},
        {"between religion bars in play", ModeReligion, false, QPoint(30, cath.bottom + 5), {0}},
        {"religion bar in play", ModeReligion, false, Centre(ReligionBarRect(Pagan)), {0}},
        {"population middle box", ModePopulation, true, Centre(PopValBoxRect(0)), {0}},
        {"population top-left box", ModePopulation, true, Centre(PopValBoxRect(-3)), {-3}},
        {"population top-right box", ModePopulation, true, Centre(PopValBoxRect(3)), {3}},
        {"population box's bottom edge", ModePopulation, true,
         QPoint(PopValBoxRect(1).left, PopValBoxRect(1).bottom), {}},
        {"outside the population boxes", ModePopulation, true, QPoint(5, 125), {}},
        {"population box in play", ModePopulation, false, Centre(PopValBoxRect(-3)), {0}},
        {"language title in the editor", ModeLanguage, true, QPoint(70, 10), {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScenEdFlag = c.editor ? 1 : 0;
        TLegendWn* legend = Open(c.mode);
        ASSERT_NE(legend, nullptr);
        LegendSpy spy;
        ClickAt(legend, c.point);
        EXPECT_EQ(spy.picks, c.picks);
    }
}

TEST_F(Legends, NoClickCountsWhileNoPersonMayGiveCommandsOrNoCommandIsCurrent) {
    TLegendWn* legend = Open(ModePolitical);
    ClickAt(legend, QPoint(70, 70));  // no command: nothing to hand it to
    LegendSpy spy;
    Empires[1].IsComputer = 255;
    ClickAt(legend, QPoint(70, 70));
    Empires[1].IsComputer = 0;
    CmdsAreValid = 0;
    ClickAt(legend, QPoint(70, 70));
    EXPECT_TRUE(spy.picks.empty());
    CmdsAreValid = 1;
    ClickAt(legend, QPoint(70, 70));
    EXPECT_EQ(spy.picks, std::vector<short>{0});
}

// The list shows five rows from the scroller's position; at its end rows
// 21..25, and no row beyond the last language.
TEST_F(Legends, TheLanguageListScrollsToItsLastFiveRows) {
    auto* lang = static_cast<TLangLegend*>(Open(ModeLanguage));
    ASSERT_EQ(TLangLegend::LangLegend, lang);
    ASSERT_NE(lang->LangList, nullptr);
    TLangWn* list = lang->LangList;
    EXPECT_EQ(list->ListSelection, -1) << "nothing picked in play";
    EXPECT_EQ(lang->SelectedLangIndex, -1);
    list->ScrollToRow(99);
    EXPECT_EQ(list->FirstRow(), LangLastFirstRow);
    const QImage shown = list->grab().toImage();
    for (int k = 0; k < LangRowsShown; ++k)
        EXPECT_EQ(At(shown, Centre(LangSquareRect(k))), GetLangIndexColor(LangLastFirstRow + k) & 0xFFFFFF) << k;
    EXPECT_EQ(LangLastFirstRow + LangRowsShown, NumLanguages);
    EXPECT_EQ(At(shown, 10, LangSquareRect(LangRowsShown - 1).bottom), 0u) << "black below the last row";

    // In play a click on the list is a click on the legend.
    LegendSpy spy;
    ClickAt(list, Centre(LangSquareRect(1)));
    EXPECT_EQ(spy.picks, std::vector<short>{0});
}

// In the editor the list is a palette: the first language is picked when it
// opens, a click on a row's colour square picks that row and paints its name
// red, and the command hears nothing of it.
TEST_F(Legends, TheLanguageListPicksALanguageInTheEditor) {
    ScenEdFlag = 1;
    auto* lang = static_cast<TLangLegend*>(Open(ModeLanguage));
    TLangWn* list = lang->LangList;
    EXPECT_EQ(list->ListSelection, 0);
    EXPECT_EQ(lang->SelectedLangIndex, 0);
    EXPECT_EQ(lang->GetSelectedLangCode(), LangIndexToLangCode(0));
    LegendSpy spy;
    list->ScrollToRow(3);
    ClickAt(list, QPoint(60, LangRowHeight + 10));  // a name: nothing
    EXPECT_EQ(list->ListSelection, 0);
    const TRect square = LangSquareRect(1);
    ClickAt(list, QPoint(square.right, square.top));  // right edge: nothing
    EXPECT_EQ(list->ListSelection, 0);
    ClickAt(list, QPoint(square.left, square.bottom - 1));
    EXPECT_EQ(list->ListSelection, 4);
    EXPECT_EQ(lang->SelectedLangIndex, 4);
    EXPECT_EQ(lang->GetSelectedLangCode(), LangIndexToLangCode(4));
    EXPECT_TRUE(spy.picks.empty());
    const QImage shown = list->grab().toImage();
    EXPECT_GT(CountIn(shown, TRect{31, LangRowHeight, 100, 2 * LangRowHeight}, RGB(255, 0, 0)), 0);
    EXPECT_EQ(CountIn(shown, TRect{31, 0, 100, LangRowHeight}, RGB(255, 0, 0)), 0);
}

// The range legend names its area: in exile in white, a seafaring area in
// light blue, redrawn when the command picks another.
TEST_F(Legends, TheRangeLegendNamesItsArea) {
    SetFieldText(Areas[2].Name, "Gotland");
    Areas[2].SeaFaring = 1;
    SetFieldText(Areas[3].Name, "Bohemia");
    auto* range = new TRangeLegend(map.get(), 0);
    EXPECT_EQ(range->LegendKind, ModeRange);
    EXPECT_EQ(range->LegendArea, 0);
    struct Case {
        int16_t area;
        uint32_t colour, other;
    };
    for (const Case& c : {Case{0, WHITE, LTBLUE}, Case{2, LTBLUE, WHITE}, Case{3, WHITE, LTBLUE}}) {
        SCOPED_TRACE(c.area);
        if (c.area != 0) range->UpdLegend(c.area);
        EXPECT_EQ(range->LegendArea, c.area);
        EXPECT_GT(CountIn(range->LegendPicture, RangeNameBand, c.colour), 20);
        EXPECT_EQ(CountIn(range->LegendPicture, RangeNameBand, c.other), 0);
    }
    EXPECT_EQ(range->LegendPicture.height(), RangeLegendPicHeight);
}

// A second legend is reported, and the first leaves at once so it cannot
// clear the pointer to the new one.
TEST_F(Legends, ASecondLegendIsReportedAndTheFirstGoes) {
    QPointer<TLegendWn> first = Open(ModeReligion);
    auto* second = new TPolLegend(map.get(), 2);
    EXPECT_EQ(boxes, QStringList{"Fatal Error: TLegWn"});
    EXPECT_EQ(LegendWn, second);
    EXPECT_EQ(TRelLegend::RelLegend, nullptr);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isHidden());
    FlushDeferredDeletes();
    EXPECT_FALSE(first);
    EXPECT_EQ(LegendWn, second);
}

// The range command ends on a click on its legend and puts the map back in
// its mode, whose legend replaces the one still handling the click.
TEST_F(Legends, ALegendReplacedDuringItsOwnClick) {
    map->ShowMap(ModePolitical, -1, false);
    map->ShowRange(1);
    QPointer<TLegendWn> range = new TRangeLegend(map.get(), 1);
    range->show();
    new LegendSpy([](short) {
        OpCmd->RestoreMap = 1;
        MapWn->RedisplayMap(false);
        DeleteOpCmd(OpCmd);
    });
    PressDeletionWatch watch(range.data());
    ClickAt(range.data(), QPoint(70, 70));
    EXPECT_EQ(OpCmd, nullptr);
    ASSERT_NE(LegendWn, nullptr);
    EXPECT_EQ(LegendWn->LegendKind, ModePolitical);
    EXPECT_FALSE(LegendWn->isHidden());
    EXPECT_FALSE(watch.DeletedInAPress()) << "the clicked legend outlives its own handler";
    EXPECT_TRUE(!range || range->isHidden());
    EXPECT_TRUE(boxes.isEmpty());
    FlushDeferredDeletes();
    EXPECT_FALSE(range);
}

TEST_F(Legends, AnUnknownPictureLeavesTheLegendBlank) {
    auto* legend = new TLegendWn(map.get(), "NOSUCHLEG");
    EXPECT_TRUE(legend->LegendPicture.isNull());
    EXPECT_STREQ(legend->BitmapName, "NOSUCHLEG");
    for (const char* name : {"POLLEG", "RELLEG", "LANGLEG", "POPLEG", "SOCLEG", "FALEG", "TCLEG", "SFLEG"}) {
        const QImage pic = MakeLegendPicture(name);
        EXPECT_EQ(pic.size(), QSize(LegendPicWidth, LegendPicHeight)) << name;
        // The yellow rule under the title runs the whole width.
        EXPECT_EQ(At(pic, LegendPicWidth - 1, 6), YELLOW & 0xFFFFFF) << name;
        EXPECT_EQ(At(pic, LegendPicWidth - 1, 7), YELLOW & 0xFFFFFF) << name;
    }
}

// ---- each legend on the map of 1100 ----

class LegendsOn1100 : public ::testing::Test {
protected:
    void SetUp() override {
        AllocGlobalData();
        NumAreas = MaxAreas;
        const std::string data = TALVERON_SOURCE_DIR "/data/";
        ASSERT_EQ(ReadScenFile(data + "1100.SCN"), 0);
        ASSERT_EQ(ReadAreaMasks(data + AreaMaskFileName), MaskReadOk);
        MakePalette();
        CalcRCTable();
        for (int e = 1; e <= NumPlayers; ++e) SetRouteCost(e);
        map = std::make_unique<TMapWn>(nullptr, TRect{0, 0, 638, 378});
        MapWn = map.get();
        map->SetupWindow();
        ActiveEmp = 1;
        Empires[1].IsComputer = 0;
    }
    void TearDown() override {
        delete LegendWn;
        FlushDeferredDeletes();
        map.reset();
        ActiveEmp = 0;
        DeallocRCTable();
        FreeAreas();
        RestoreStartColors();
    }
    std::unique_ptr<TMapWn> map;
};

TEST_F(LegendsOn1100, EachLegendOverItsMode) {
    struct Shot {
        int16_t mode;
        const char* name;
    };
    for (const Shot& s : {Shot{ModePolitical, "legend_political"}, Shot{ModeReligion, "legend_religion"},
                          Shot{ModeLanguage, "legend_language"}, Shot{ModePopulation, "legend_population"},
                          Shot{ModeSocialState, "legend_socialstate"}, Shot{ModeForces, "legend_forces"},
                          Shot{ModeTiesClaims, "legend_tiesclaims"}, Shot{ModeSeaFaring, "legend_seafaring"}}) {
        SCOPED_TRACE(s.name);
        map->ShowMap(ModePolitical, -1, false);
        map->ShowMap(s.mode, -1, true);
        FlushDeferredDeletes();
        ASSERT_NE(LegendWn, nullptr);
        EXPECT_EQ(LegendWn->LegendKind, s.mode);
        SaveScreenshot(map.get(), s.name);
    }
    // The editor's palettes with a pick marked.
    ScenEdFlag = 1;
    map->ShowMap(ModeReligion, -1, true);
    FlushDeferredDeletes();
    ASSERT_NE(TRelLegend::RelLegend, nullptr);
    TRelLegend::RelLegend->HilightReligion(Orthodox, true);
    SaveScreenshot(map.get(), "legend_religion_editor");
    map->ShowMap(ModeLanguage, -1, true);
    FlushDeferredDeletes();
    ASSERT_NE(TLangLegend::LangLegend, nullptr);
    TLangLegend::LangLegend->LangList->ScrollToRow(LangLastFirstRow);
    SaveScreenshot(map.get(), "legend_language_editor_end");
    ScenEdFlag = 0;

    const int16_t court = Empires[1].CourtArea;
    map->RedisplayMap(false);
    map->ShowRange(court);
    delete LegendWn;
    (new TRangeLegend(map.get(), court))->show();
    SaveScreenshot(map.get(), "legend_range");
}

}  // namespace
