/** @file scened_scenario_test.cpp A new scenario made in the editor from 1100, saved, and played as a new game. */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <cstring>
#include <optional>
#include <set>
#include <vector>

#include "app/gamewin.h"
#include "app/options.h"
#include "app/talveron.h"
#include "app/tlcolors.h"
#include "editor/editor_fixture.h"
#include "editor/scened.h"
#include "editor/tlclrdlg.h"
#include "events/vote.h"
#include "state/areadef.h"
#include "state/sanity.h"
#include "support/input.h"
#include "support/newgame.h"
#include "support/person.h"
#include "support/program.h"
#include "support/screenshot.h"
#include "ui/areawn.h"
#include "ui/cmdmenu.h"
#include "ui/legend.h"
#include "ui/mapwn.h"
#include "ui/platform/deferred.h"
#include "ui/platform/dialogs.h"

namespace {

using ScenarioEdit = EditorOf1100;

// Empires count from 1, so bit 0 stays clear in the masks tested here and empire 8 gives 0x100,
// which needs more than a byte.
uint16_t Bit(int e) { return uint16_t(1u << e); }

// Reads the live area records, so a search made after some edits skips areas that those edits have
// given an owner or a court.
bool Free(int16_t a) { return Areas[a].Owner == 0 && Areas[a].MinorOwner == 0 && !Areas[a].Court; }

void PressSwatch(TColorDialog& c, int id) { ClickAt(c.Swatch(id), QPoint(5, 5)); }

// The bars act on the selected swatch alone, so the caller presses the swatch it wants before
// this. Red, green and blue are set one after another.
void SetBars(TColorDialog& c, int r, int g, int b) {
    SetBarTo(c.Bar(TColorDialog::IdRed), r);
    SetBarTo(c.Bar(TColorDialog::IdGreen), g);
    SetBarTo(c.Bar(TColorDialog::IdBlue), b);
}

// The whole way: every editing tool changes the 1100 scenario, closing with
// the changes unsaved asks and Cancel keeps them, "Save" writes the file;
// then a new game of that file passes the data audit and plays its first
// round with the changes on the map.
TEST_F(ScenarioEdit, EditedScenarioSavesAndPlaysAsANewGame) {
    // Areas for each tool, found by what they hold.
    const int16_t edited = FindArea(Free);
    // Each search picks an area that does not yet hold the value its tool will set, so the later
    // check cannot pass without an edit. The searches do not exclude each other; one area may
    // serve several tools, since each tool changes a different field.
    const int16_t painted = FindArea([](int16_t a) { return !Areas[a].Court && Areas[a].Religion == Catholic; });
    const int16_t spoken = FindArea([](int16_t a) { return !Areas[a].Court && GetLangIndex(Areas[a].Language) != 1; });
    const int16_t peopled = FindArea([](int16_t a) { return Areas[a].PopVal != 2; });
    const int16_t coast = FindArea([](int16_t a) { return Areas[a].SeaZone[0] != 0 && !Areas[a].SeaFaring; });
    const int16_t magnates = FindArea([](int16_t a) { return Areas[a].MPType != 2; });
    // FindArea gives 0 when nothing matches, and area numbers start at 1, so one zero here stops
    // the test before a tool is used on it.
    ASSERT_TRUE(edited && painted && spoken && peopled && coast && magnates);

    // Area: one more fort.
    const int16_t forts = Areas[edited].Forts;
    // Set before the clicks, because the dialog is answered from this handler while the area click
    // is still being handled.
    onDialog = [&](QDialog& d) {
        auto* area = qobject_cast<TAreaEdDlg*>(&d);
        ASSERT_NE(area, nullptr);
        ClickButton(static_cast<QPushButton*>(area->Control(TAreaEdDlg::IdForts)));
        PressAnswer(d, IDOK);
    };
    Click(MainMenu, Box(0));
    ClickArea(edited);
    // A second click on the box of the running command ends it, which leaves OpCmd null for the
    // next tool.
    Click(MainMenu, Box(0));
    ASSERT_EQ(OpCmd, nullptr);
    // The fort button counts up and wraps after 3: an area with 2 forts goes to 3, one with 3 goes
    // back to 0.
    const int16_t fortsNow = int16_t(forts >= 3 ? 0 : forts + 1);
    EXPECT_EQ(int(Areas[edited].Forts), fortsNow);

    // Rel, Lang, Pop, SeaF.
    onDialog = nullptr;
    auto middle = [](const TRect& r) { return QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2); };
    // The next four tools follow one another without being ended: clicking another box switches
    // the command. Only the last, box 5, is clicked again to end it.
    Click(MainMenu, Box(2));
    Click(LegendWn, middle(ReligionBarRect(Orthodox)));
    ClickArea(painted);
    Click(MainMenu, Box(3));
    ASSERT_NE(TLangLegend::LangLegend, nullptr);
    Click(TLangLegend::LangLegend->LangList, middle(LangSquareRect(1)));
    const int16_t language = int16_t(LangIndexToLangCode(1));
    ClickArea(spoken);
    Click(MainMenu, Box(4));
    Click(LegendWn, middle(PopValBoxRect(2)));
    ClickArea(peopled);
    Click(MainMenu, Box(5));
    // This click toggles nothing back, because the area was chosen with SeaFaring clear.
    ClickArea(coast);
    Click(MainMenu, Box(5));
    ASSERT_EQ(OpCmd, nullptr);
    EXPECT_EQ(int(Areas[painted].Religion), int(Orthodox));
    EXPECT_EQ(int(Areas[spoken].Language), int(language));
    EXPECT_EQ(int(Areas[peopled].PopVal), 2);
    EXPECT_EQ(Areas[coast].SeaFaring, 1);

    // Minor powers through the base window's name: raiders, twice, 1.5%.
    ClickArea(magnates);
    ASSERT_NE(BaseAWn, nullptr);
    onDialog = [&](QDialog& d) {
        auto* mp = qobject_cast<TSetMPDlg*>(&d);
        ASSERT_NE(mp, nullptr);
        auto press = [&](int id) { ClickButton(static_cast<QAbstractButton*>(mp->Control(id))); };
        // The limits are reached by stepping from whatever the area holds, up or down, so the
        // result is 2 and 3 for any starting values.
        press(TSetMPDlg::IdNormal + 1);
        while (mp->Maximum() < 2) press(TSetMPDlg::IdMaxPlus);
        while (mp->Maximum() > 2) press(TSetMPDlg::IdMaxMinus);
        while (mp->Probability() < 3) press(TSetMPDlg::IdProbPlus);
        while (mp->Probability() > 3) press(TSetMPDlg::IdProbMinus);
        PressAnswer(d, IDOK);
    };
    Click(BaseAWn, BaseAWn->PictureOrigin() + QPoint(20, 10));
    EXPECT_EQ(int(Areas[magnates].MPType), 2);

    // Year.
    onDialog = [&](QDialog& d) {
        auto* year = qobject_cast<TSetYearDlg*>(&d);
        ASSERT_NE(year, nullptr);
        TypeText(year->YearEdit(), "1120");
        PressAnswer(d, IDOK);
    };
    Click(MainMenu, Box(6));
    EXPECT_EQ(FirstYear, 1120);

    // Empires: the sixth goes (the eighth moves into its slot), the second is
    // renamed, and a new one gets colours, areas, a court, a claim and a tie.
    onDialog = nullptr;
    // With no dialog handler set, message boxes get this answer; the deletion below asks for
    // confirmation and does nothing on a "No".
    boxAnswer = IDYES;
    Click(MainMenu, Box(1));
    Click(EmpMenu, Box(5));
    ASSERT_EQ(ActiveEmp, 6);
    // Copied as text before the deletion, which moves the record from slot 8 to slot 6. The copy
    // is compared again after the game has loaded the file.
    const std::string eighth = FieldText(Empires[8].LongName);
    Click(EmpEdMenu, Box(TEmpEdMenu::FnDelete));
    // Deleting an empire also ends the empire command. Its menus are removed later, so they are
    // flushed before the command menu is used again.
    FlushDeferredDeletes();
    ASSERT_EQ(NumPlayers, 7);
    EXPECT_EQ(FieldText(Empires[6].LongName), eighth);

    Click(MainMenu, Box(1));
    Click(EmpMenu, Box(1));
    onDialog = [&](QDialog& d) {
        auto* data = qobject_cast<TEmpDataDlg*>(&d);
        ASSERT_NE(data, nullptr);
        TypeText(data->Field(TEmpDataDlg::IdLongName), QStringLiteral("Kingdom of Ærø"));
        TypeText(data->Field(TEmpDataDlg::IdShortName), QStringLiteral("Ærø"));
        PressAnswer(d, IDOK);
    };
    Click(EmpEdMenu, Box(TEmpEdMenu::FnName));
    // Three characters become three bytes in the file's code page. The escape \xC6 ends at the r,
    // which is no hex digit.
    EXPECT_EQ(FieldText(Empires[2].ShortName), "\xC6r\xF8");

    // Boxes count from 0 and empires from 1: with seven empires left, box 7 is the first unused
    // one and makes empire 8.
    Click(EmpMenu, Box(7));  // "New"
    ASSERT_EQ(NumPlayers, 8);
    ASSERT_EQ(ActiveEmp, 8);
    onDialog = [&](QDialog& d) {
        auto* c = qobject_cast<TColorDialog*>(&d);
        ASSERT_NE(c, nullptr);
        // The dialog opens with the text colour selected, so the first values need no swatch
        // press.
        SetBars(*c, 251, 249, 17);
        PressSwatch(*c, TColorDialog::IdMainColor);
        SetBars(*c, 17, 201, 203);
        PressSwatch(*c, TColorDialog::IdAltColor);
        SetBars(*c, 13, 101, 103);
        PressAnswer(d, IDOK);
    };
    Click(EmpEdMenu, Box(TEmpEdMenu::FnColors));
    // Red is the lowest byte: 17, 201, 203 are 0x11, 0xC9, 0xCB, giving 0xCBC911 under the
    // palette-relative top byte 0x02.
    EXPECT_EQ(uint32_t(Empires[8].MainColor), 0x02CBC911u);
    onDialog = nullptr;

    // Two free neighbours whose religion lets the new empire claim them.
    int16_t seat = 0, second = 0;
    // The inner break leaves only the link loop; a non-zero second then ends the outer one.
    for (int16_t a = 1; a <= NumAreas && !second; ++a) {
        if (!Free(a) || Areas[a].Religion >= Islamic) continue;
        for (int k = 0; k < MaxLinks; ++k) {
            const int16_t link = Areas[a].Links[k];  // copied: the record is packed
            // The range test comes first, since a link that is not a valid area number must not be
            // used as an index.
            if (link > 0 && link <= NumAreas && Free(link) && Areas[link].Religion == Areas[a].Religion) {
                seat = a;
                second = link;
                break;
            }
        }
    }
    ASSERT_TRUE(seat && second);
    // The court gives the empire the religion of its area, so sharing the seat's religion lets the
    // new tie bring a claim. The tied area below needs no such match.
    const int16_t claimed = FindArea([&](int16_t a) {
        return Free(a) && a != seat && a != second && Areas[a].Religion == Areas[seat].Religion;
    });
    const int16_t tied = FindArea([&](int16_t a) { return Free(a) && a != seat && a != second && a != claimed; });
    ASSERT_TRUE(claimed && tied);
    // Ownership has to come before the court, which is refused in an area the empire does not
    // control; the claim comes after it because the court settles the religion.
    Click(EmpEdMenu, Box(TEmpEdMenu::FnAreas));
    ClickArea(seat);
    ClickArea(second);
    Click(EmpEdMenu, Box(TEmpEdMenu::FnCourt));
    ClickArea(seat);
    Click(EmpEdMenu, Box(TEmpEdMenu::FnClaim));
    ClickArea(claimed);
    Click(EmpEdMenu, Box(TEmpEdMenu::FnTies));
    ClickArea(tied);
    // The list still holds the deletion question, so only the court refusal is looked for.
    EXPECT_TRUE(boxes.filter("Court Area").isEmpty());
    SaveScreenshot(MainWin, "editor_empmenu_new_empire");
    Click(EmpEdMenu, Box(TEmpEdMenu::FnEnd));
    FlushDeferredDeletes();
    ASSERT_EQ(OpCmd, nullptr);
    EXPECT_EQ(int(Empires[8].CourtArea), seat);
    EXPECT_EQ(AuditFlags(), 0);

    // Closing with the changes unsaved asks; Cancel keeps everything.
    ASSERT_EQ(EditChangeFlag, 1);
    // A byte copy of all slots, including slot 0 and unused ones, so that a cancelled close is
    // shown to change none of them.
    std::vector<EmpireRecord> empires(Empires, Empires + MaxEmpires + 1);
    boxes.clear();
    boxAnswer = IDCANCEL;
    EXPECT_FALSE(MainWin->close());
    EXPECT_EQ(boxes, QStringList{"Verification: Scenario file has changed.\nDo you want to save first?"});
    EXPECT_EQ(GameEnding, 0);
    EXPECT_EQ(EditChangeFlag, 1);
    EXPECT_EQ(std::memcmp(empires.data(), Empires, empires.size() * sizeof(EmpireRecord)), 0);
    EXPECT_EQ(int(Areas[painted].Religion), int(Orthodox));

    boxAnswer = IDOK;
    Click(MainMenu, Box(7));  // "Save"
    ASSERT_EQ(EditChangeFlag, 0);
    // Kept apart because savePath is pointed at the game's own file below, while this one is
    // opened as the scenario.
    const QString scenario = savePath;

    // A new game of the saved file, every empire played by the computer.
    TakeDownProgram();
    BuildProgram(5);
    openPath = scenario;
    savePath = Path("game.TL");
    startChoice = TStartupDlg::IdNewGame;
    QStringList dialogs;
    onDialog = [&](QDialog& d) {
        dialogs << d.windowTitle();
        if (auto* players = qobject_cast<TPlrOptDlg*>(&d)) {
            // A click switches a player between person and computer, so only empires not yet
            // played by the computer are clicked.
            for (int e = 1; e <= NumPlayers; ++e)
                if (!Empires[e].IsComputer)
                    ClickButton(static_cast<QAbstractButton*>(players->Control(TPlrOptDlg::IdFirstButton - 1 + e)));
        } else if (qobject_cast<TAuditDlg*>(&d)) {
            ADD_FAILURE() << "the audit found a problem";
        } else if (auto* vote = qobject_cast<TVoteDlg*>(&d)) {
            // The computers vote; the person closes the finished vote with "Ok".
            ExpectCloses(
                d,
                [&] {
                    // The wait keeps handling events, so the computers' votes can proceed; after
                    // five seconds without a finished vote it fails.
                    EXPECT_TRUE(QTest::qWaitFor([&] { return vote->Finished != 0; }, 5000));
                    ClickButton(vote->NoButton());
                },
                "Ok");
            // The vote has already been closed by its own button, so the general "OK" at the end
            // must not be pressed on it.
            return;
        } else if (!qobject_cast<TGameOptDlg*>(&d)) {
            boxes << d.windowTitle() + ": " + MessageBoxText(d);
            // "No" to continuing after the round ends the game, which is what stops the loop below
            // with Round still 1.
            PressAnswer(d, d.windowTitle() == "End of Round" ? IDNO : IDOK);
            return;
        }
        PressAnswer(d, IDOK);
    };
    boxes.clear();
    GameWin->EvStartGame();
    ASSERT_EQ(ScenEdFlag, 0);
    EXPECT_EQ(Year, 1120);
    std::set<std::string> faults;
    std::optional<SeqPhase> last;
    // The bound turns a stalled game into a failed GameEnding check instead of an endless test.
    for (int i = 0; i < 3000 && !GameEnding; ++i) {
        QCoreApplication::processEvents();
        // The invariants are checked once per phase change, not on every pass through the event
        // queue.
        if (GameWin->Phase() == last) continue;
        last = GameWin->Phase();
        // The fault set also serves as a one-time marker: inserting "shot" succeeds only on the
        // first turn of empire 8, so one picture is taken.
        if (*last == SeqPhase::InTurn && ActiveEmp == 8 && faults.insert("shot").second)
            SaveScreenshot(MainWin, "editor_scenario_played");
        for (const std::string& f : CheckInvariants(StatureZero::Rolled))
            if (faults.insert(f).second) ADD_FAILURE() << f;
    }
    EXPECT_EQ(GameEnding, 1);
    EXPECT_EQ(Round, 1);
    EXPECT_TRUE(boxes.contains("End of Round: Continue game?")) << boxes.join("\n").toStdString();
    EXPECT_FALSE(dialogs.contains("Data Problems"));
    EXPECT_EQ(AuditFlags(), 0);

    // The changes are in the game and on its map.
    EXPECT_EQ(NumPlayers, 8);
    EXPECT_EQ(FieldText(Empires[2].LongName), "Kingdom of \xC6r\xF8");
    EXPECT_EQ(FieldText(Empires[6].LongName), eighth);
    EXPECT_EQ(int(Areas[edited].Forts), fortsNow);
    EXPECT_EQ(int(Areas[painted].Religion), int(Orthodox));
    EXPECT_EQ(int(Areas[spoken].Language), int(language));
    EXPECT_EQ(Areas[coast].SeaFaring, 1);
    EXPECT_EQ(int(Areas[magnates].MPMaxApp), 2);
    EXPECT_EQ(int(Areas[magnates].MPProb), 3);
    EXPECT_EQ(int(Areas[seat].Owner), 8);
    EXPECT_EQ(Areas[claimed].Claims & Bit(8), Bit(8));
    EXPECT_EQ(Areas[tied].Ties & Bit(8), Bit(8));
    // The tie tool must leave the claim bit clear, and playing the round must not add it.
    EXPECT_EQ(Areas[tied].Claims & Bit(8), 0);
    const QRgb onMap = MapWn->MapImage().pixel(PointIn(second));
    // Both sides are reduced to their lower 24 bits, because a pixel has no palette-relative top
    // byte: 0x02CBC911 becomes 0xCBC911.
    EXPECT_EQ(RgbColor(qRed(onMap), qGreen(onMap), qBlue(onMap)), GetEmpColor(8) & 0xFFFFFF);
    EXPECT_EQ(GetEmpColor(8) & 0xFFFFFF, 0xCBC911u);
}

}  // namespace
