/** @file scened_areas_test.cpp The editor's area command and dialogs, the paints, seafaring, minor powers and the
 * start year. */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextBrowser>
#include <cstring>
#include <functional>

#include "app/gamewin.h"
#include "app/help.h"
#include "app/menus.h"
#include "app/talveron.h"
#include "app/tlcolors.h"
#include "editor/editor_fixture.h"
#include "editor/scened.h"
#include "state/areadef.h"
#include "state/areamask.h"
#include "support/input.h"
#include "support/newgame.h"
#include "support/person.h"
#include "support/screenshot.h"
#include "ui/areawn.h"
#include "ui/cmdmenu.h"
#include "ui/legend.h"
#include "ui/mapwn.h"
#include "ui/namewn.h"
#include "ui/platform/deferred.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/mnemonics.h"

namespace {

using AreaEditor = EditorOf1100;

QPushButton* Button(const TAreaEdDlg& d, int id) { return static_cast<QPushButton*>(d.Control(id)); }
QAbstractButton* Check(const TAreaEdDlg& d, int id) { return static_cast<QAbstractButton*>(d.Control(id)); }

// A dialog opened by the test itself, on the screen for a person's clicks.
void Show(QDialog& d) {
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
}

// Values cycle by one: the social states and population back from 3 to -3,
// forts and armies from 3 to 0; OK keeps CurSS within NormSS + 2 and 3.
TEST_F(AreaEditor, DialogCyclesValuesAndClampsTheSocialStateOnOk) {
    const int16_t area = FindArea([](int16_t a) { return Areas[a].Owner != 0; });
    ASSERT_NE(area, 0);
    struct Case {
        int16_t norm, cur;
        int normClicks, curClicks;
        int16_t normAfter, curStored;
    };
    const Case cases[] = {
        {-3, 3, 0, 0, -3, -1},  // 3 is above -3 + 2
        {2, 3, 0, 0, 2, 3},     // 3 is allowed over 2
        {2, 0, 1, 0, 3, 0},     // 2 -> 3
        {3, 3, 1, 0, -3, -1},   // 3 -> -3, then the clamp
        {0, 2, 0, 2, 0, -3},    // 2 -> 3 -> -3
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.norm << "/" << c.cur);
        Areas[area].NormSS = c.norm;
        Areas[area].CurSS = c.cur;
        Areas[area].Forts = 3;
        Areas[area].Armies = 1;
        Areas[area].PopVal = 3;
        EditChangeFlag = 0;
        TAreaEdDlg d(GameWin, area);
        ASSERT_NO_FATAL_FAILURE(Show(d));
        EXPECT_EQ(d.windowTitle(), QString::fromLatin1(FieldText(Areas[area].Name).c_str()));
        EXPECT_EQ(WithoutMnemonic(Button(d, TAreaEdDlg::IdNormSS)->text()), QString::number(c.norm));
        for (int i = 0; i < c.normClicks; ++i) ClickButton(Button(d, TAreaEdDlg::IdNormSS));
        for (int i = 0; i < c.curClicks; ++i) ClickButton(Button(d, TAreaEdDlg::IdCurSS));
        ClickButton(Button(d, TAreaEdDlg::IdForts));
        ClickButton(Button(d, TAreaEdDlg::IdArmies));
        ClickButton(Button(d, TAreaEdDlg::IdPopVal));
        EXPECT_EQ(WithoutMnemonic(Button(d, TAreaEdDlg::IdForts)->text()), "0");
        EXPECT_EQ(WithoutMnemonic(Button(d, TAreaEdDlg::IdPopVal)->text()), "-3");
        PressAnswer(d, IDOK);
        EXPECT_EQ(int(Areas[area].NormSS), c.normAfter);
        EXPECT_EQ(int(Areas[area].CurSS), c.curStored);
        EXPECT_EQ(int(Areas[area].Forts), 0);
        EXPECT_EQ(int(Areas[area].Armies), 2);
        EXPECT_EQ(int(Areas[area].PopVal), -3);
        EXPECT_EQ(EditChangeFlag, 1);
    }
}

// SeaFaring is disabled only for an unset, land-locked area, Unrest only for
// an unset area without owner. OK stores the lists' selections and both boxes;
// Cancel stores nothing.
TEST_F(AreaEditor, DialogEnablesItsBoxesAndWritesTheListsOrNothing) {
    const int16_t area = FindArea([](int16_t a) { return Areas[a].Owner != 0 && !Areas[a].Court; });
    ASSERT_NE(area, 0);
    struct Case {
        uint8_t seaFaring;
        int16_t seaZone;
        uint8_t unrest;
        int16_t owner;
        bool seaEnabled, unrestEnabled;
    };
    const Case cases[] = {
        {0, 0, 0, 0, false, false},
        {0, 3, 0, 2, true, true},
        {1, 0, 1, 0, true, true},  // a value already set can be taken away
    };
    for (const Case& c : cases) {
        Areas[area].SeaFaring = c.seaFaring;
        Areas[area].SeaZone[0] = c.seaZone;
        Areas[area].Unrest = c.unrest;
        Areas[area].Owner = c.owner;
        TAreaEdDlg d(GameWin, area);
        EXPECT_EQ(Check(d, TAreaEdDlg::IdSeaFaring)->isEnabled(), c.seaEnabled);
        EXPECT_EQ(Check(d, TAreaEdDlg::IdSeaFaring)->isChecked(), c.seaFaring != 0);
        EXPECT_EQ(Check(d, TAreaEdDlg::IdUnrest)->isEnabled(), c.unrestEnabled);
        EXPECT_EQ(Check(d, TAreaEdDlg::IdUnrest)->isChecked(), c.unrest != 0);
    }

    Areas[area].Religion = Catholic;
    Areas[area].Language = int16_t(LangIndexToLangCode(2));
    const AreaRecord before = Areas[area];
    {
        TAreaEdDlg d(GameWin, area);
        auto* languages = static_cast<QListWidget*>(d.Control(TAreaEdDlg::IdLanguages));
        auto* religions = static_cast<QListWidget*>(d.Control(TAreaEdDlg::IdReligions));
        EXPECT_EQ(languages->count(), NumLanguages);
        EXPECT_EQ(religions->count(), NumReligions);
        EXPECT_EQ(languages->currentRow(), 2);
        EXPECT_EQ(religions->currentRow(), int(Catholic));
        EXPECT_EQ(religions->item(Islamic)->text(), "Islamic");
    }
    EditChangeFlag = 0;
    {
        TAreaEdDlg d(GameWin, area);
        ASSERT_NO_FATAL_FAILURE(Show(d));
        ClickListRow(static_cast<QListWidget*>(d.Control(TAreaEdDlg::IdLanguages)), 7);
        ClickButton(Button(d, TAreaEdDlg::IdForts));
        PressAnswer(d, IDCANCEL);
        EXPECT_EQ(std::memcmp(&before, &Areas[area], sizeof before), 0);
        EXPECT_EQ(EditChangeFlag, 0);
    }
    {
        TAreaEdDlg d(GameWin, area);
        ASSERT_NO_FATAL_FAILURE(Show(d));
        ClickListRow(static_cast<QListWidget*>(d.Control(TAreaEdDlg::IdLanguages)), 7);
        ClickListRow(static_cast<QListWidget*>(d.Control(TAreaEdDlg::IdReligions)), Islamic);
        if (Check(d, TAreaEdDlg::IdSeaFaring)->isChecked()) ClickButton(Check(d, TAreaEdDlg::IdSeaFaring));
        if (!Check(d, TAreaEdDlg::IdUnrest)->isChecked()) ClickButton(Check(d, TAreaEdDlg::IdUnrest));
        PressAnswer(d, IDOK);
    }
    EXPECT_EQ(int(Areas[area].Language), LangIndexToLangCode(7));
    EXPECT_EQ(int(Areas[area].Religion), int(Islamic));
    EXPECT_EQ(Areas[area].SeaFaring, 0);
    EXPECT_EQ(Areas[area].Unrest, 1);
    EXPECT_EQ(EditChangeFlag, 1);
}

// "Area" asks for an area; each area clicked opens its dialog, OK recolours
// it; with the base window open the command starts on its area at once; a
// click on the window's body ends the command.
TEST_F(AreaEditor, CommandEditsEachAreaClickedAndEndsOnTheWindow) {
    const int16_t first = FindArea([](int16_t a) { return Areas[a].Owner == 0 && !Areas[a].MinorOwner; });
    const int16_t second = FindArea([](int16_t a) { return Areas[a].Owner != 0; });
    ASSERT_TRUE(first && second);
    int opened = 0;
    int16_t shown = 0;
    QString helpUrl;
    onDialog = [&](QDialog& d) {
        auto* editor = qobject_cast<TAreaEdDlg*>(&d);
        ASSERT_NE(editor, nullptr) << d.objectName().toStdString();
        ++opened;
        shown = BaseAWn ? BaseAWn->Area : 0;
        if (opened == 1) SaveScreenshot(MainWin, "editor_areaed_dialog", &d);
        if (opened == 1) {  // F1 over the dialog: the editor's page on it, closed with Escape
            Key(&d, Qt::Key_F1);
            helpUrl = OpenHelpWin() ? OpenHelpWin()->Browser()->source().toString() : QString();
            if (OpenHelpWin()) Key(OpenHelpWin(), Qt::Key_Escape);
            EXPECT_TRUE(QTest::qWaitFor([] { return !OpenHelpWin(); }, 1000));
        }
        ClickButton(Button(*editor, TAreaEdDlg::IdForts));
        PressAnswer(d, opened == 2 ? IDCANCEL : IDOK);
    };
    Click(MainMenu, Box(0));
    ASSERT_NE(OpCmd, nullptr);
    EXPECT_EQ(OpCmd->CmdId, CmdAreaEd);
    EXPECT_EQ(opened, 0);
    const int16_t forts = Areas[first].Forts;
    ClickArea(first);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(helpUrl, HelpPageUrl("editor.html#area"));
    EXPECT_EQ(shown, first);
    EXPECT_EQ(int(Areas[first].Forts), forts >= 3 ? 0 : forts + 1);
    EXPECT_EQ(EditChangeFlag, 1);

    EditChangeFlag = 0;
    const AreaRecord before = Areas[second];
    ClickArea(second);  // answered Cancel
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(std::memcmp(&before, &Areas[second], sizeof before), 0);
    EXPECT_EQ(EditChangeFlag, 0);

    Click(MainMenu, Box(0));  // the box of the current command ends it
    EXPECT_EQ(OpCmd, nullptr);
    ASSERT_NE(BaseAWn, nullptr);
    Click(MainMenu, Box(0));
    EXPECT_EQ(opened, 3) << "the area the base window shows is edited at once";
    ASSERT_NE(BaseAWn, nullptr);
    Click(BaseAWn, BaseAWn->PictureOrigin() + QPoint(70, 110));
    FlushDeferredDeletes();
    EXPECT_EQ(OpCmd, nullptr);
    EXPECT_EQ(BaseAWn, nullptr);
}

// ---- painting ----

struct PaintCase {
    const char* name;
    int box;  // command menu box
    int16_t mode;
    int16_t (*field)(int16_t area);  // read by name: the records are packed
};
const PaintCase PaintCases[] = {
    {"religion", 2, ModeReligion, [](int16_t a) { return int16_t(Areas[a].Religion); }},
    {"language", 3, ModeLanguage, [](int16_t a) { return int16_t(Areas[a].Language); }},
    {"population", 4, ModePopulation, [](int16_t a) { return int16_t(Areas[a].PopVal); }},
};

QPoint Middle(const TRect& r) { return QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2); }

// A palette field of the legend is framed white while its value is picked.
bool FramedWhite(const TRect& field) {
    return LegendWn && (LegendWn->LegendPicture.pixel(field.left, field.top) & 0xFFFFFF) == 0xFFFFFF;
}

// The value each paint writes now: the legend's pick.
int16_t PaintValue(int16_t mode) {
    if (mode == ModeLanguage) return int16_t(TLangLegend::LangLegend ? TLangLegend::LangLegend->GetSelectedLangCode() : 0);
    if (mode == ModeReligion) return static_cast<TRelEdCmd*>(OpCmd)->SelReligion;
    return static_cast<TPopEdCmd*>(OpCmd)->SelPopVal;
}

// A paint writes the value picked in its legend into the area clicked and
// marks the scenario changed; painting what the area already has changes nothing, not even the
// flag.
TEST_F(AreaEditor, PaintsWriteTheValueAndLeaveTheFlagWhenNothingChanges) {
    for (const PaintCase& c : PaintCases) {
        SCOPED_TRACE(c.name);
        Click(MainMenu, Box(c.box));
        ASSERT_NE(OpCmd, nullptr);
        EXPECT_EQ(OpCmd->CmdId, c.box + 2);
        EXPECT_EQ(MapWn->DispMode, c.mode);
        ASSERT_NE(LegendWn, nullptr);
        EXPECT_EQ(LegendWn->LegendKind, c.mode);
        // The value is picked in the legend, which marks it.
        if (c.mode == ModeReligion) {
            EXPECT_TRUE(FramedWhite(ReligionBarRect(Catholic)));
            Click(LegendWn, Middle(ReligionBarRect(Orthodox)));
            EXPECT_TRUE(FramedWhite(ReligionBarRect(Orthodox)));
            EXPECT_FALSE(FramedWhite(ReligionBarRect(Catholic)));
            EXPECT_EQ(static_cast<TRelEdCmd*>(OpCmd)->SelReligion, int16_t(Orthodox));
        }
        if (c.mode == ModeLanguage) {
            ASSERT_NE(TLangLegend::LangLegend, nullptr);
            EXPECT_EQ(TLangLegend::LangLegend->GetSelectedLangCode(), LangIndexToLangCode(0));
            Click(TLangLegend::LangLegend->LangList, Middle(LangSquareRect(3)));
            EXPECT_EQ(TLangLegend::LangLegend->GetSelectedLangCode(), LangIndexToLangCode(3));
        }
        if (c.mode == ModePopulation) {
            EXPECT_TRUE(FramedWhite(PopValBoxRect(0)));
            Click(LegendWn, Middle(PopValBoxRect(-2)));
            EXPECT_TRUE(FramedWhite(PopValBoxRect(-2)));
            EXPECT_FALSE(FramedWhite(PopValBoxRect(0)));
            EXPECT_EQ(static_cast<TPopEdCmd*>(OpCmd)->SelPopVal, -2);
        }
        const int16_t value = PaintValue(c.mode);
        ASSERT_NE(value, c.mode == ModePopulation ? 99 : 0);
        const int16_t same = FindArea([&](int16_t a) { return c.field(a) == value && !Areas[a].Court; });
        const int16_t other = FindArea([&](int16_t a) { return c.field(a) != value && !Areas[a].Court; });
        ASSERT_TRUE(same && other);
        EditChangeFlag = 0;
        ClickArea(same);
        EXPECT_EQ(EditChangeFlag, 0);
        ClickArea(other);
        EXPECT_EQ(c.field(other), value);
        EXPECT_EQ(EditChangeFlag, 1);
        SaveScreenshot(MainWin, QStringLiteral("editor_paint_%1").arg(c.name));
        Click(MainMenu, Box(c.box));  // ends it
        EXPECT_EQ(OpCmd, nullptr);
        // Started again on the legend kept, it marks the one value it paints.
        Click(MainMenu, Box(c.box));
        if (c.mode == ModeReligion) {
            EXPECT_TRUE(FramedWhite(ReligionBarRect(Catholic)));
            EXPECT_FALSE(FramedWhite(ReligionBarRect(Orthodox)));
        }
        if (c.mode == ModePopulation) {
            EXPECT_TRUE(FramedWhite(PopValBoxRect(0)));
            EXPECT_FALSE(FramedWhite(PopValBoxRect(-2)));
        }
        Click(MainMenu, Box(c.box));
    }
}

// The name beside an area's box lies over other areas. In the editor a click
// on it acts on the area beneath, as a click on the map does, and the name
// moves there; the click is not lost to the name. Pressed as a person does,
// through the window.
TEST_F(AreaEditor, AClickOnTheNameActsOnTheAreaBeneath) {
    struct Case {
        const char* what;
        std::function<void()> start;
        std::function<bool(int16_t)> done;  // the click's edit is in the area
    };
    const Case cases[] = {
        {"painting a religion", [] { ClickAt(MainMenu, Box(2)); },
         [](int16_t a) { return Areas[a].Religion == Catholic; }},
        {"giving an area",
         [] {
             ClickAt(MainMenu, Box(1));
             ClickAt(EmpMenu, Box(0));
             ClickAt(EmpEdMenu, Box(TEmpEdMenu::FnAreas));
         },
         [](int16_t a) { return Areas[a].Owner == 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.start();
        ASSERT_NE(OpCmd, nullptr);
        const auto fits = [&](int16_t a) { return a && !Areas[a].Court && !Areas[a].Owner && !c.done(a); };
        int16_t beneath = 0;
        QPoint onName;
        for (int16_t a = 1; a <= NumAreas && !beneath; ++a) {
            if (!fits(a)) continue;
            ClickAt(MapWn, PointIn(a));
            ASSERT_TRUE(c.done(a));
            const QRect name = MapWn->NameWn->geometry();
            for (const QPoint p : {name.center(), name.topLeft() + QPoint(3, 3), name.bottomRight() - QPoint(3, 3)}) {
                if (fits(::FindArea(p))) {
                    beneath = ::FindArea(p);
                    onName = p;
                    break;
                }
            }
        }
        ASSERT_NE(beneath, 0) << "no name lies over an area";
        ASSERT_TRUE(MapWn->NameWn->isVisible());
        EditChangeFlag = 0;
        ClickAt(MapWn, onName);
        EXPECT_TRUE(c.done(beneath));
        EXPECT_EQ(EditChangeFlag, 1);
        EXPECT_EQ(MapWn->NameWn->ShownArea, beneath);
        EXPECT_TRUE(MapWn->NameWn->isVisible());
        DeleteOpCmd(OpCmd);
        FlushDeferredDeletes();
    }
    LastEdEmp = 0;  // the next empire command starts on no empire, as in a fresh editor
}

// Painting a court area hands the religion or language to the owner; a new
// religion then brings the owner's claims in line. A non-court area of the
// empire leaves the empire alone.
TEST_F(AreaEditor, PaintingACourtAreaPassesTheChangeToItsOwner) {
    const int16_t court = Empires[1].CourtArea;
    ASSERT_TRUE(IsEndeavourArea(court));
    const int16_t plain = FindArea([](int16_t a) { return Areas[a].Owner == 1 && !Areas[a].Court; });
    ASSERT_NE(plain, 0);
    const uint16_t bit = 1u << 1;
    ASSERT_TRUE(Areas[plain].Claims & bit);
    Areas[plain].Religion = Empires[1].Religion;

    ASSERT_TRUE(ClickMenuItem(MainWin->menuBar(), AppMenu->Action(CmReligion)));
    ASSERT_NE(OpCmd, nullptr);
    EXPECT_EQ(OpCmd->CmdId, CmdRelEd);
    Click(LegendWn, Middle(ReligionBarRect(Islamic)));
    const int16_t religion = Empires[1].Religion;
    ClickArea(plain);
    EXPECT_EQ(int(Empires[1].Religion), int(religion));
    EXPECT_TRUE(Areas[plain].Claims & bit) << "claims are checked only through the court";
    Areas[plain].Religion = religion;
    ClickArea(court);
    EXPECT_EQ(int(Empires[1].Religion), int(Islamic));
    EXPECT_TRUE(Areas[court].Claims & bit);
    EXPECT_FALSE(Areas[plain].Claims & bit) << "a Christian area no longer fits an Islamic empire";
    EXPECT_TRUE(Areas[plain].Ties & bit);

    ASSERT_TRUE(ClickMenuItem(MainWin->menuBar(), AppMenu->Action(CmLanguage)));
    ASSERT_NE(OpCmd, nullptr);
    EXPECT_EQ(OpCmd->CmdId, CmdLangEd);
    const int16_t code = PaintValue(ModeLanguage);
    Areas[court].Language = int16_t(code == LangIndexToLangCode(1) ? LangIndexToLangCode(2) : LangIndexToLangCode(1));
    Empires[1].Language = Areas[court].Language;
    ClickArea(court);
    EXPECT_EQ(int(Areas[court].Language), int(code));
    EXPECT_EQ(int(Empires[1].Language), int(code));
}

// Seafaring switches on and off; a land-locked area stays as it is with
// "Can't be SeaFaring", and the click marks the scenario changed all the same.
TEST_F(AreaEditor, SeafaringSwitchesAndRefusesLandLockedAreas) {
    const int16_t coast = FindArea([](int16_t a) { return Areas[a].SeaZone[0] != 0 && !Areas[a].SeaFaring; });
    const int16_t inland = FindArea([](int16_t a) { return Areas[a].SeaZone[0] == 0; });
    ASSERT_TRUE(coast && inland);
    Click(MainMenu, Box(5));
    ASSERT_NE(OpCmd, nullptr);
    EXPECT_EQ(OpCmd->CmdId, CmdSFEd);
    EXPECT_EQ(MapWn->DispMode, ModeSeaFaring);
    ClickArea(coast);
    EXPECT_EQ(Areas[coast].SeaFaring, 1);
    SaveScreenshot(MainWin, "editor_paint_seafaring");
    ClickArea(coast);
    EXPECT_EQ(Areas[coast].SeaFaring, 0);
    EditChangeFlag = 0;
    ClickArea(inland);
    EXPECT_EQ(Areas[inland].SeaFaring, 0);
    EXPECT_EQ(EditChangeFlag, 1);
    EXPECT_EQ(boxes, QStringList{"Land-locked: Can't be SeaFaring"});
    // The base window's body ends it; it came through the map, so open it first.
    MapWn->OpenBaseAWn(coast);
    Click(BaseAWn, BaseAWn->PictureOrigin() + QPoint(70, 110));
    EXPECT_EQ(OpCmd, nullptr);
}

// ---- minor powers and the start year ----

// The base window's name opens the minor-power dialog in the editor. The
// chance reads in half per cents; "-" stops at 0 and "+" at the 16-bit
// limit; OK sets the type, the values and a fresh count; Cancel nothing.
TEST_F(AreaEditor, MinorPowerDialogCountsHalfPerCentsWithinSixteenBits) {
    const int16_t area = FindArea([](int16_t a) { return Areas[a].MPType == 0; });
    ASSERT_NE(area, 0);
    Areas[area].MPProb = 1;
    Areas[area].MPMaxApp = 0;
    Areas[area].MPAppCount = 2;
    int shown = 0;
    onDialog = [&](QDialog& d) {
        auto* mp = qobject_cast<TSetMPDlg*>(&d);
        ASSERT_NE(mp, nullptr) << d.objectName().toStdString();
        ++shown;
        auto text = [&](int id) { return static_cast<QLabel*>(mp->Control(id))->text(); };
        auto press = [&](int id, int times = 1) {
            for (int i = 0; i < times; ++i) ClickButton(static_cast<QAbstractButton*>(mp->Control(id)));
        };
        EXPECT_EQ(d.windowTitle(), "Magnate Appearance : " + QString::fromLatin1(FieldText(Areas[area].Name).c_str()));
        for (int id = TSetMPDlg::IdNormal; id <= TSetMPDlg::IdMongol; ++id)
            EXPECT_FALSE(static_cast<QRadioButton*>(mp->Control(id))->isChecked());
        EXPECT_EQ(text(TSetMPDlg::IdProbability), "0.5%");
        press(TSetMPDlg::IdProbMinus);
        EXPECT_EQ(text(TSetMPDlg::IdProbability), "0%");
        press(TSetMPDlg::IdProbMinus);
        EXPECT_EQ(mp->Probability(), 0);
        press(TSetMPDlg::IdProbPlus, 5);
        EXPECT_EQ(text(TSetMPDlg::IdProbability), "2.5%");
        press(TSetMPDlg::IdMaxMinus);
        EXPECT_EQ(text(TSetMPDlg::IdMaximum), "0");
        press(TSetMPDlg::IdMaxPlus, 3);
        ClickButton(static_cast<QRadioButton*>(mp->Control(TSetMPDlg::IdNormal + 2)));  // "Power"
        if (shown == 1) SaveScreenshot(MainWin, "editor_setmp_dialog", &d);
        PressAnswer(d, shown == 1 ? IDCANCEL : IDOK);
    };
    MapWn->OpenBaseAWn(area);
    ASSERT_NE(BaseAWn, nullptr);
    EditChangeFlag = 0;
    Click(BaseAWn, BaseAWn->PictureOrigin() + QPoint(20, 10));
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(int(Areas[area].MPProb), 1);
    EXPECT_EQ(int(Areas[area].MPType), 0);
    EXPECT_EQ(EditChangeFlag, 0);
    Click(BaseAWn, BaseAWn->PictureOrigin() + QPoint(20, 10));
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(int(Areas[area].MPType), 3);
    EXPECT_EQ(int(Areas[area].MPMaxApp), 3);
    EXPECT_EQ(int(Areas[area].MPProb), 5);
    EXPECT_EQ(int(Areas[area].MPAppCount), 0);
    EXPECT_EQ(EditChangeFlag, 1);

    Areas[area].MPMaxApp = 32767;
    Areas[area].MPProb = 32766;
    TSetMPDlg d(GameWin, area);
    ASSERT_NO_FATAL_FAILURE(Show(d));
    ClickButton(static_cast<QAbstractButton*>(d.Control(TSetMPDlg::IdMaxPlus)));
    ClickButton(static_cast<QAbstractButton*>(d.Control(TSetMPDlg::IdProbPlus)));
    ClickButton(static_cast<QAbstractButton*>(d.Control(TSetMPDlg::IdProbPlus)));
    EXPECT_EQ(d.Maximum(), 32767);
    EXPECT_EQ(d.Probability(), 32767);
    EXPECT_EQ(static_cast<QRadioButton*>(d.Control(TSetMPDlg::IdNormal + 2))->isChecked(), true);
}

// "Year": a number above 0 becomes the first and current year; 0, a negative
// or no number says "Invalid year", and a year a full game would carry past
// the 16-bit year fields is refused too; the dialog stays open for both.
TEST_F(AreaEditor, StartYearTakesPositiveYearsThatFitAWholeGame) {
    const int16_t lastYear = LastYear;
    struct Case {
        const char* text;
        const char* refusal;  // null = accepted
        int16_t year;
    };
    const Case cases[] = {
        {"0", "Start Year: Invalid year", 0},
        {"-40", "Start Year: Invalid year", 0},
        {"abc", "Start Year: Invalid year", 0},
        {"32268", "Start Year: The year must not be above 32267", 0},
        {"99999", "Start Year: The year must not be above 32267", 0},
        {"1234", nullptr, 1234},
        {"32267", nullptr, 32267},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const int16_t before = FirstYear;
        EditChangeFlag = 0;
        boxes.clear();
        bool shot = false;
        onDialog = [&](QDialog& d) {
            if (auto* year = qobject_cast<TSetYearDlg*>(&d)) {
                EXPECT_EQ(year->YearEdit()->text(), QString::number(before));
                TypeText(year->YearEdit(), c.text);
                if (!shot) SaveScreenshot(MainWin, "editor_year_dialog", &d);
                shot = true;
                EXPECT_TRUE(ClickAnswer(d, IDOK));
                if (year->isVisible()) PressClosingKey(d, Qt::Key_Escape);  // refused: closed the way the user would
                return;
            }
            boxes << d.windowTitle() + ": " + MessageBoxText(d);
            PressAnswer(d, IDOK);
        };
        Click(MainMenu, Box(6));
        if (c.refusal) {
            EXPECT_EQ(boxes, QStringList{c.refusal});
            EXPECT_EQ(FirstYear, before);
            EXPECT_EQ(EditChangeFlag, 0);
        } else {
            EXPECT_TRUE(boxes.isEmpty());
            EXPECT_EQ(FirstYear, c.year);
            EXPECT_EQ(Year, c.year);
            EXPECT_EQ(EditChangeFlag, 1);
        }
        EXPECT_EQ(LastYear, lastYear);
        EXPECT_EQ(Painted(MainMenu, Box(6) - QPoint(18, 8)), NEUTRAL & 0xFFFFFF);
    }
}

}  // namespace
