/** @file scened_empires_test.cpp The editor's empire command: its menus, the area functions, the data and colour
 * dialogs, new and deleted empires. */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <cstddef>
#include <cstring>
#include <vector>

#include "app/filetext.h"
#include "app/gamewin.h"
#include "app/menus.h"
#include "app/talveron.h"
#include "app/tlcolors.h"
#include "editor/editor_fixture.h"
#include "editor/scened.h"
#include "editor/tlclrdlg.h"
#include "state/areadef.h"
#include "state/route.h"
#include "state/savegame.h"
#include "support/input.h"
#include "support/person.h"
#include "support/screenshot.h"
#include "ui/areawn.h"
#include "ui/cmdmenu.h"
#include "ui/legend.h"
#include "ui/mapwn.h"
#include "ui/platform/deferred.h"
#include "ui/platform/dialogs.h"

namespace {

struct EmpireEditor : EditorOf1100 {
    // "Emp" on the command menu, then the empire's box.
    void StartOn(int emp) {
        Click(MainMenu, Box(1));
        ASSERT_NE(OpCmd, nullptr);
        ASSERT_EQ(OpCmd->CmdId, CmdEmpEd);
        ASSERT_NE(EmpMenu, nullptr);
        ASSERT_NE(EmpEdMenu, nullptr);
        if (emp && ActiveEmp != emp) Click(EmpMenu, Box(emp - 1));
        ASSERT_EQ(ActiveEmp, emp);
    }
    // A box of the function menu: picks the function, or drops it when it is picked.
    void Pick(short function) { Click(EmpEdMenu, Box(function)); }
};

uint16_t Bit(int e) { return uint16_t(1u << e); }

// The command takes the main menu away for its two menus, asks for an empire
// and keeps every function but "End" until one is chosen; the menu bar is
// disabled meanwhile. "End" brings the main menu back, and the next empire
// command starts on the empire edited last.
TEST_F(EmpireEditor, MenusReplaceTheCommandMenuUntilEnd) {
    ASSERT_EQ(NumPlayers, 8);
    StartOn(0);
    FlushDeferredDeletes();
    EXPECT_EQ(MainMenu, nullptr);
    EXPECT_EQ(EmpEdMenu->geometry(), QRect(0, 2, 88, 96));
    EXPECT_EQ(EmpMenu->geometry(), QRect(0, 250, 88, 96));
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(EmpMenu->BoxLabel(short(i)), QString::fromLatin1(FieldText(Empires[i + 1].ShortName).c_str()).left(3));
    EXPECT_FALSE(GameWin->MenuEnabled(IdSaveScen));
    EXPECT_FALSE(GameWin->MenuEnabled(CmPolitical));
    Click(EmpEdMenu, Box(TEmpEdMenu::FnAreas));
    EXPECT_EQ(EmpEdMenu->SelCmd, -1) << "no function before an empire is chosen";
    ClickArea(Empires[1].CourtArea);
    EXPECT_EQ(int(Areas[Empires[1].CourtArea].Owner), 1);

    Click(EmpMenu, Box(2));
    EXPECT_EQ(ActiveEmp, 3);
    Pick(TEmpEdMenu::FnClaim);
    Click(EmpMenu, Box(4));
    EXPECT_EQ(ActiveEmp, 5);
    EXPECT_EQ(EmpEdMenu->SelCmd, TEmpEdMenu::FnClaim) << "another empire keeps the function";
    EXPECT_EQ(Painted(EmpMenu, Box(4) - QPoint(18, 8)), LTORANGE & 0xFFFFFF);
    EXPECT_EQ(Painted(EmpMenu, Box(2) - QPoint(18, 8)), NEUTRAL & 0xFFFFFF);
    // Only the eight boxes there are: these change nothing.
    EmpMenu->HilightCmd(8, true);
    EmpMenu->HilightCmd(-1, true);
    EmpEdMenu->HilightCmd(8, true);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(EmpMenu->Hilight[i], i == 4 ? 1 : 0) << i;
    SaveScreenshot(MainWin, "editor_empmenu_claims");
    Pick(TEmpEdMenu::FnClaim);  // picked again: dropped
    EXPECT_EQ(EmpEdMenu->SelCmd, -1);

    Click(EmpEdMenu, Box(TEmpEdMenu::FnEnd));
    FlushDeferredDeletes();
    EXPECT_EQ(OpCmd, nullptr);
    EXPECT_EQ(ActiveEmp, 0);
    EXPECT_EQ(LastEdEmp, 5);
    EXPECT_EQ(EmpMenu, nullptr);
    EXPECT_EQ(EmpEdMenu, nullptr);
    ASSERT_NE(MainMenu, nullptr);
    EXPECT_TRUE(GameWin->MenuEnabled(IdSaveScen));
    StartOn(5);
    Click(EmpEdMenu, Box(TEmpEdMenu::FnEnd));
}

// Ownership, claims, ties and the court by area clicks, each click marking
// the scenario changed.
TEST_F(EmpireEditor, AreaFunctionsSetOwnershipClaimsTiesAndCourt) {
    const int e = 1, o = 2;
    const int16_t otherCourt = Empires[o].CourtArea;
    ASSERT_TRUE(IsEndeavourArea(otherCourt));
    StartOn(e);
    Pick(TEmpEdMenu::FnAreas);
    EXPECT_EQ(EmpEdMenu->SelCmd, TEmpEdMenu::FnAreas);
    EXPECT_EQ(MapWn->DispMode, ModePolitical);

    // Taking another empire's court leaves it without one.
    EditChangeFlag = 0;
    Areas[otherCourt].Religion = Empires[e].Religion;
    ClickArea(otherCourt);
    EXPECT_EQ(EditChangeFlag, 1);
    EXPECT_EQ(int(Areas[otherCourt].Owner), e);
    EXPECT_EQ(Areas[otherCourt].Court, 0);
    EXPECT_EQ(int(Empires[o].CourtArea), 0);
    EXPECT_EQ(Areas[otherCourt].Ties & Bit(o), 0);
    EXPECT_EQ(Areas[otherCourt].Claims & Bit(o), 0);
    EXPECT_EQ(Areas[otherCourt].Claims & Bit(e), Bit(e));
    ASSERT_NE(BaseAWn, nullptr);
    EXPECT_EQ(BaseAWn->Area, otherCourt);

    // A religion too far away gives a tie without a claim; minor powers go.
    const int16_t foreign = FindArea([](int16_t a) { return Areas[a].Owner == 0; });
    ASSERT_NE(foreign, 0);
    Areas[foreign].Religion = Empires[e].Religion == Islamic ? Catholic : Islamic;
    Areas[foreign].MinorOwner = 1;
    ClickArea(foreign);
    EXPECT_EQ(int(Areas[foreign].Owner), e);
    EXPECT_EQ(int(Areas[foreign].MinorOwner), 0);
    EXPECT_EQ(Areas[foreign].Ties & Bit(e), Bit(e));
    EXPECT_EQ(Areas[foreign].Claims & Bit(e), 0);

    // Claims: a claim goes alone, a new one comes with its tie.
    Pick(TEmpEdMenu::FnClaim);
    EXPECT_EQ(MapWn->DispMode, ModeTiesClaims);
    ClickArea(otherCourt);
    EXPECT_EQ(Areas[otherCourt].Claims & Bit(e), 0);
    EXPECT_EQ(Areas[otherCourt].Ties & Bit(e), Bit(e));
    const int16_t free = FindArea([&](int16_t a) {
        return Areas[a].Owner == 0 && !(Areas[a].Ties & Bit(e)) && ReligDiff(Empires[e].Religion, Areas[a].Religion) < 2;
    });
    ASSERT_NE(free, 0);
    ClickArea(free);
    EXPECT_EQ(Areas[free].Ties & Bit(e), Bit(e));
    EXPECT_EQ(Areas[free].Claims & Bit(e), Bit(e));
    SaveScreenshot(MainWin, "editor_empmenu_ties_claims");

    // Ties: a tie goes with its claim, a new one comes alone.
    Pick(TEmpEdMenu::FnTies);
    ClickArea(free);
    EXPECT_EQ(Areas[free].Ties & Bit(e), 0);
    EXPECT_EQ(Areas[free].Claims & Bit(e), 0);
    ClickArea(free);
    EXPECT_EQ(Areas[free].Ties & Bit(e), Bit(e));
    EXPECT_EQ(Areas[free].Claims & Bit(e), 0);

    // The court: only in an area of the empire; there it takes the area's
    // language and religion and the claims are checked.
    Pick(TEmpEdMenu::FnCourt);
    const int16_t oldCourt = Empires[e].CourtArea;
    ClickArea(free);
    EXPECT_EQ(boxes, QStringList{"Court Area: Area must be controlled"});
    EXPECT_EQ(int(Empires[e].CourtArea), oldCourt);
    Areas[otherCourt].Language = int16_t(LangIndexToLangCode(20));
    ClickArea(otherCourt);
    EXPECT_EQ(int(Empires[e].CourtArea), otherCourt);
    EXPECT_EQ(Areas[otherCourt].Court, 1);
    EXPECT_EQ(Areas[oldCourt].Court, 0);
    EXPECT_EQ(int(Empires[e].Language), LangIndexToLangCode(20));
    EXPECT_EQ(Areas[otherCourt].Claims & Bit(e), Bit(e)) << "the claims check gives the court its claim back";

    // Giving the court up leaves the empire without one.
    Pick(TEmpEdMenu::FnAreas);
    Areas[otherCourt].Armies = 2;
    Areas[otherCourt].Unrest = 1;
    ClickArea(otherCourt);
    EXPECT_EQ(int(Areas[otherCourt].Owner), 0);
    EXPECT_EQ(int(Areas[otherCourt].Armies), 0);
    EXPECT_EQ(Areas[otherCourt].Unrest, 0);
    EXPECT_EQ(Areas[otherCourt].Court, 0);
    EXPECT_EQ(int(Empires[e].CourtArea), 0);
    EXPECT_EQ(Areas[otherCourt].Ties & Bit(e), 0);

    // With no function picked a click only shows the area and marks the change.
    Pick(TEmpEdMenu::FnAreas);
    ASSERT_EQ(EmpEdMenu->SelCmd, -1);
    const AreaRecord before = Areas[free];
    EditChangeFlag = 0;
    ClickArea(free);
    EXPECT_EQ(std::memcmp(&before, &Areas[free], sizeof before), 0);
    EXPECT_EQ(EditChangeFlag, 1);
    EXPECT_EQ(BaseAWn->Area, free);

    // "End" brings the claims and the route costs up to date.
    Pick(TEmpEdMenu::FnCourt);
    ClickArea(oldCourt);
    EXPECT_EQ(int(Empires[e].CourtArea), oldCourt);
    Areas[oldCourt].CourtCost = NoRoute;
    Click(EmpEdMenu, Box(TEmpEdMenu::FnEnd));
    EXPECT_EQ(int(Areas[oldCourt].CourtCost), 0);
    EXPECT_EQ(OpCmd, nullptr);
}

// Deleting a middle empire moves the last into its slot with its areas, ties
// and claims and clears every rating; deleting the last only drops it, but
// the others forget it too, so a new empire there starts clean.
TEST_F(EmpireEditor, DeletingRenumbersAndANewEmpireStartsClean) {
    ASSERT_EQ(NumPlayers, 8);
    for (int e = 1; e <= 8; ++e) {
        for (int r = 1; r <= 8; ++r) Empires[e].EnemyRating[r] = int16_t(r == e ? 0 : -5 - r);
        Empires[e].EnemyMask = Empires[e].FriendMask = Empires[e].LeaderMask = 0x1FE;
    }
    const EmpireRecord last = Empires[8];
    std::vector<int16_t> ownedByLast, ownedByTwo;
    for (int16_t a = 1; a <= NumAreas; ++a) {
        if (Areas[a].Owner == 8) ownedByLast.push_back(a);
        if (Areas[a].Owner == 2) ownedByTwo.push_back(a);
    }
    ASSERT_FALSE(ownedByLast.empty());
    const int16_t tied = FindArea([](int16_t a) { return Areas[a].Owner != 8 && Areas[a].Owner != 2; });
    Areas[tied].Ties |= Bit(8) | Bit(2);
    Areas[tied].Claims |= Bit(8);

    // "No" keeps everything.
    StartOn(2);
    boxAnswer = IDNO;
    Pick(TEmpEdMenu::FnDelete);
    EXPECT_EQ(boxes, QStringList{"Verification: Delete empire?"});
    EXPECT_EQ(NumPlayers, 8);
    EXPECT_EQ(EmpEdMenu->SelCmd, -1);

    boxAnswer = IDYES;
    Pick(TEmpEdMenu::FnDelete);
    FlushDeferredDeletes();
    EXPECT_EQ(OpCmd, nullptr);
    EXPECT_EQ(NumPlayers, 7);
    EXPECT_EQ(ActiveEmp, 0);
    EXPECT_EQ(LastEdEmp, 0);
    EXPECT_EQ(EditChangeFlag, 1);
    EXPECT_EQ(std::memcmp(reinterpret_cast<const char*>(&Empires[2]) + 1, reinterpret_cast<const char*>(&last) + 1,
                          offsetof(EmpireRecord, EnemyMask) - 1),
              0);
    EXPECT_EQ(Empires[8].Reserved, 0);
    for (int16_t a : ownedByLast) EXPECT_EQ(int(Areas[a].Owner), 2) << a;
    for (int16_t a : ownedByTwo) EXPECT_EQ(int(Areas[a].Owner), 0) << a;
    EXPECT_EQ(int(Areas[tied].Ties & (Bit(8) | Bit(2))), Bit(2));
    EXPECT_EQ(int(Areas[tied].Claims & (Bit(8) | Bit(2))), Bit(2));
    for (int e = 1; e <= 8; ++e) {
        EXPECT_EQ(int(Empires[e].EnemyMask | Empires[e].FriendMask | Empires[e].LeaderMask), 0) << e;
        for (int r = 1; r <= 8; ++r) EXPECT_EQ(int(Empires[e].EnemyRating[r]), 0) << e << "/" << r;
    }

    // The last of seven: dropped, and forgotten by the others.
    Empires[3].EnemyRating[7] = -9;
    Empires[3].EnemyRating[4] = -6;
    Empires[3].EnemyMask = Bit(7) | Bit(4);
    StartOn(0);
    Click(EmpMenu, Box(6));
    ASSERT_EQ(ActiveEmp, 7);
    Pick(TEmpEdMenu::FnDelete);
    FlushDeferredDeletes();
    EXPECT_EQ(NumPlayers, 6);
    EXPECT_EQ(int(Empires[3].EnemyRating[7]), 0);
    EXPECT_EQ(int(Empires[3].EnemyRating[4]), -6);
    EXPECT_EQ(uint16_t(Empires[3].EnemyMask), Bit(4));
    for (int16_t a = 1; a <= NumAreas; ++a) EXPECT_NE(int(Areas[a].Owner), 7);

    // "New" in the freed box.
    StartOn(0);
    EXPECT_EQ(EmpMenu->BoxLabel(6), "New");
    EXPECT_EQ(EmpMenu->BoxLabel(7), "");
    Click(EmpMenu, Box(6));
    EXPECT_EQ(NumPlayers, 7);
    EXPECT_EQ(ActiveEmp, 7);
    EXPECT_EQ(EmpMenu->BoxLabel(6), "E7");
    EXPECT_EQ(EmpMenu->BoxLabel(7), "New");
    const EmpireRecord& made = Empires[7];
    EXPECT_EQ(FieldText(made.ShortName), "E7");
    EXPECT_EQ(FieldText(made.LongName), "Empire E7");
    EXPECT_EQ(int(made.Gold), 12);
    EXPECT_EQ(int(made.Language), 11);
    EXPECT_EQ(int(made.Religion), int(Catholic));
    EXPECT_EQ(uint32_t(made.MainColor), uint32_t(Empires[1].MainColor));
    EXPECT_EQ(int(made.CourtArea), 0);
    for (int r = 0; r <= 8; ++r) EXPECT_EQ(int(made.EnemyRating[r]), 0);
    for (int e = 1; e <= 6; ++e) EXPECT_EQ(int(Empires[e].EnemyRating[7]), 0) << e;
    Click(EmpEdMenu, Box(TEmpEdMenu::FnEnd));

    // With no empire left, a new first one keeps the colours its slot held.
    NumPlayers = 0;
    LastEdEmp = 0;
    Empires[1].MainColor = 0x02123456;
    StartOn(0);
    EXPECT_EQ(EmpMenu->BoxLabel(0), "New");
    Click(EmpMenu, Box(0));
    EXPECT_EQ(NumPlayers, 1);
    EXPECT_EQ(uint32_t(Empires[1].MainColor), 0x02123456u);
    EXPECT_EQ(FieldText(Empires[1].ShortName), "E1");
    Click(EmpEdMenu, Box(TEmpEdMenu::FnEnd));
}

// ---- the data dialog ----

// Each check in turn keeps the dialog open with its text; wide numbers are
// judged whole before a treasury of 100 or more becomes 99.
TEST_F(EmpireEditor, DataDialogChecksItsFieldsInOrder) {
    struct Case {
        const char *longName, *shortName, *gold, *statures[3];
        const char* refusal;  // null = accepted
        int16_t goldStored;
    };
    const Case cases[] = {
        {"", "Ab", "5", {"1", "2", "3"}, "Validation: Long name is null", 0},
        {"Long", "", "5", {"1", "2", "3"}, "Validation: Empire name is null", 0},
        {"Long", "Ab", "-1", {"1", "2", "3"}, "Validation: Invalid treasury value", 0},
        {"Long", "Ab", "-65536", {"1", "2", "3"}, "Validation: Invalid treasury value", 0},
        {"Long", "Ab", "5", {"1", "4", "3"}, "Validation: Statures must be 0,1,2,3,5 or 9", 0},
        {"Long", "Ab", "5", {"1", "2", "65545"}, "Validation: Statures must be 0,1,2,3,5 or 9", 0},
        {"Long", "Ab", "150", {"0", "5", "9"}, nullptr, 99},
        {"Long", "Ab", "65546", {"1", "2", "3"}, nullptr, 99},
        {"Long", "Ab", "abc", {"1", "2", "3"}, nullptr, 0},
        {"Long", "Ab", "99", {"x", "2", "3"}, nullptr, 99},  // no number reads 0
    };
    StartOn(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.longName << "|" << c.shortName << "|" << c.gold);
        const EmpireRecord before = Empires[1];
        QStringList seen;
        onDialog = [&](QDialog& d) {
            if (auto* data = qobject_cast<TEmpDataDlg*>(&d)) {
                EXPECT_EQ(data->Field(TEmpDataDlg::IdShortName)->text(),
                          QString::fromLatin1(FieldText(Empires[1].ShortName).c_str()));
                TypeText(data->Field(TEmpDataDlg::IdLongName), c.longName);
                TypeText(data->Field(TEmpDataDlg::IdShortName), c.shortName);
                TypeText(data->Field(TEmpDataDlg::IdTreasury), c.gold);
                for (int s = 0; s < 3; ++s) TypeText(data->Field(TEmpDataDlg::IdFirstStature + s), c.statures[s]);
                EXPECT_TRUE(ClickAnswer(d, IDOK));
                if (data->isVisible()) PressAnswer(d, IDCANCEL);
                return;
            }
            seen << d.windowTitle() + ": " + MessageBoxText(d);
            PressAnswer(d, IDOK);
        };
        EditChangeFlag = 0;
        Pick(TEmpEdMenu::FnName);
        EXPECT_EQ(EmpEdMenu->SelCmd, -1);
        if (c.refusal) {
            EXPECT_EQ(seen, QStringList{c.refusal});
            EXPECT_EQ(std::memcmp(&before, &Empires[1], sizeof before), 0);
            EXPECT_EQ(EditChangeFlag, 0);
            continue;
        }
        EXPECT_TRUE(seen.isEmpty());
        EXPECT_EQ(FieldText(Empires[1].LongName), c.longName);
        EXPECT_EQ(int(Empires[1].Gold), c.goldStored);
        EXPECT_EQ(EditChangeFlag, 1);
        EXPECT_EQ(EmpMenu->BoxLabel(0), "Ab");
        EXPECT_EQ(EmpMenu->Hilight[0], 1);
    }
    EXPECT_EQ(int(Empires[1].Statures[Military]), 0);
}

// Names outside ASCII are stored in the file's code page, cut to whole
// characters, and come back the same from a saved scenario.
TEST_F(EmpireEditor, NamesOutsideAsciiRoundTripThroughASave) {
    const QString longName = QStringLiteral("Königreich Böhmen – Čechy €");  // 27 characters, Č not in the code page
    const QString shortName = QStringLiteral("Œsterreich–ÅÆ");              // 13 characters
    StartOn(3);
    onDialog = [&](QDialog& d) {
        auto* data = qobject_cast<TEmpDataDlg*>(&d);
        ASSERT_NE(data, nullptr);
        TypeText(data->Field(TEmpDataDlg::IdLongName), longName);
        TypeText(data->Field(TEmpDataDlg::IdShortName), shortName);
        SaveScreenshot(MainWin, "editor_empdata_dialog", &d);
        PressAnswer(d, IDOK);
    };
    Pick(TEmpEdMenu::FnName);
    EXPECT_EQ(FieldText(Empires[3].LongName), "K\xF6nigreich B\xF6hmen \x96 ?echy \x80");
    EXPECT_EQ(FieldText(Empires[3].ShortName), "\x8Csterreich\x96");  // 11 bytes, whole characters
    EXPECT_EQ(EmpMenu->BoxLabel(2), QStringLiteral("Œst"));
    Click(EmpEdMenu, Box(TEmpEdMenu::FnEnd));

    onDialog = nullptr;
    Click(MainMenu, Box(7));  // "Save"
    EXPECT_EQ(EditChangeFlag, 0);
    QFile file(savePath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_EQ(bytes.size(), ScenFileBytes);
    const int record = ScenHeaderBytes + ScenAreaBlockBytes + 3 * int(sizeof(EmpireRecord));
    EmpireRecord read;
    std::memcpy(&read, bytes.constData() + record, sizeof read);
    EXPECT_EQ(DisplayText(read.LongName), QStringLiteral("Königreich Böhmen – ?echy €"));
    EXPECT_EQ(DisplayText(read.ShortName), QStringLiteral("Œsterreich–"));
}

// ---- colours ----

// The bars change only the selected swatch's colour, with the palette-relative
// top byte, and only once a scroll action ends; Cancel stores nothing, OK
// all three colours.
TEST_F(EmpireEditor, ColourDialogChangesTheSelectedSwatchOnly) {
    Empires[4].IsComputer = 1;  // who plays it does not matter to the editor
    StartOn(4);
    const uint32_t text = Empires[4].TextColor, main = Empires[4].MainColor, alt = Empires[4].AltColor;
    int shown = 0;
    onDialog = [&](QDialog& d) {
        auto* c = qobject_cast<TColorDialog*>(&d);
        ASSERT_NE(c, nullptr);
        ++shown;
        EXPECT_EQ(d.windowTitle(), "Empire Colors : " + QString::fromLatin1(FieldText(Empires[4].ShortName).c_str()));
        EXPECT_EQ(c->SelColor, TColorDialog::IdTextColor);
        EXPECT_EQ(c->Bar(TColorDialog::IdGreen)->value(), GetGValue(text));
        EXPECT_EQ(c->ValueText(TColorDialog::IdRedValue)->text(), QString("R %1").arg(GetRValue(text)));
        auto press = [&](int id) { ClickAt(c->Swatch(id), QPoint(5, 5)); };
        press(TColorDialog::IdMainColor);
        EXPECT_EQ(c->SelColor, TColorDialog::IdMainColor);
        EXPECT_EQ(c->Swatch(TColorDialog::IdMainColor)->Selected, 1);
        EXPECT_EQ(c->Swatch(TColorDialog::IdTextColor)->Selected, 0);
        // Dragging changes nothing until the thumb is let go.
        QWindow* window = TopWindowOf(&d);
        const QPoint redEnd = DragThumbTo(c->Bar(TColorDialog::IdRed), true);
        EXPECT_EQ(c->Bar(TColorDialog::IdRed)->value(), 255);
        EXPECT_EQ(c->Colors[1], main);
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, redEnd);
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, DragThumbTo(c->Bar(TColorDialog::IdGreen), false));
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, DragThumbTo(c->Bar(TColorDialog::IdBlue), false));
        EXPECT_EQ(c->Colors[1], 0x020000FFu);
        EXPECT_EQ(c->Colors[0], text);
        EXPECT_EQ(c->Colors[2], alt);
        EXPECT_EQ(c->ValueText(TColorDialog::IdRedValue)->text(), "R 255");
        press(TColorDialog::IdAltColor);
        EXPECT_EQ(c->Bar(TColorDialog::IdBlue)->value(), GetBValue(alt));
        EXPECT_EQ(c->Colors[2], alt) << "switching moves the bars, not the colour";
        press(TColorDialog::IdAltColor);
        EXPECT_EQ(c->SelColor, TColorDialog::IdAltColor);
        press(TColorDialog::IdMainColor);
        if (shown == 1) SaveScreenshot(MainWin, "editor_colour_dialog", &d);
        PressAnswer(d, shown == 1 ? IDCANCEL : IDOK);
    };
    EditChangeFlag = 0;
    Pick(TEmpEdMenu::FnColors);
    EXPECT_EQ(uint32_t(Empires[4].TextColor), text);
    EXPECT_EQ(uint32_t(Empires[4].MainColor), main);
    EXPECT_EQ(uint32_t(Empires[4].AltColor), alt);
    EXPECT_EQ(EditChangeFlag, 0);
    Pick(TEmpEdMenu::FnColors);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(uint32_t(Empires[4].MainColor), 0x020000FFu);
    EXPECT_EQ(uint32_t(Empires[4].TextColor), text);
    EXPECT_EQ(EditChangeFlag, 1);
    // The political legend is built again with the new colour, also for an
    // empire the computer will play.
    ASSERT_NE(LegendWn, nullptr);
    EXPECT_EQ(LegendWn->LegendKind, ModePolitical);
    EXPECT_EQ(LegendWn->LegendEmp, 4);
    const TRect claimed = PolSampleRect(0);
    const QRgb sample = LegendWn->LegendPicture.pixel((claimed.left + claimed.right) / 2, (claimed.top + claimed.bottom) / 2);
    EXPECT_EQ(RgbColor(qRed(sample), qGreen(sample), qBlue(sample)), 0x0000FFu);
    EXPECT_EQ(EmpEdMenu->SelCmd, -1);
    EXPECT_EQ(Painted(EmpEdMenu, Box(TEmpEdMenu::FnColors) - QPoint(18, 8)), NEUTRAL & 0xFFFFFF);
    Click(EmpEdMenu, Box(TEmpEdMenu::FnEnd));
}

}  // namespace
