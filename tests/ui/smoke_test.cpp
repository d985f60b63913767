/** @file smoke_test.cpp Every window and dialog of the program opened headless on the 1100 scenario, each saved as a
 * screenshot smoke_<name>.png for people to look at. */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QMenuBar>
#include <QPointer>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>

#include "app/gamewin.h"
#include "app/menus.h"
#include "app/miscfont.h"
#include "app/options.h"
#include "app/talveron.h"
#include "app/tlcolors.h"
#include "app/tlutils.h"
#include "events/hcards.h"
#include "events/stature.h"
#include "events/vote.h"
#include "ops/armymtnc.h"
#include "ops/goldops.h"
#include "ops/tax.h"
#include "state/areadef.h"
#include "state/areamask.h"
#include "state/rangecmd.h"
#include "state/sanity.h"
#include "state/savegame.h"
#include "support/input.h"
#include "support/newgame.h"
#include "support/person.h"
#include "support/program.h"
#include "support/screenshot.h"
#include "support/textfit.h"
#include "ui/areawn.h"
#include "ui/areawn_dialogs.h"
#include "ui/cmdmenu.h"
#include "ui/mapwn.h"
#include "ui/platform/deferred.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/filedialogs.h"
#include "ui/platform/random.h"
#include "ui/platform/translate.h"
#include "ui/status.h"
#include "ui/titlebar.h"
#include "ui/vpchart.h"

namespace {

// Saves the dialogs that close by themselves without the answer hook (timed
// messages, the computer's answers) once they stand where they show.
class SelfClosingShots : public QObject {
public:
    QString next;  // name of the next such dialog; empty = not saved
    QStringList saved;

protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        if (event->type() != QEvent::Show || next.isEmpty()) return false;
        auto* dialog = qobject_cast<TDialog*>(target);
        if (!dialog || !(qobject_cast<TTempMsgDlg*>(dialog) || qobject_cast<TDiscardDlg*>(dialog) ||
                         qobject_cast<TVolChkDlg*>(dialog) ||
                         qobject_cast<TExOpsDlg*>(dialog)))
            return false;
        QPointer<TDialog> open = dialog;
        QTimer::singleShot(0, this, [this, open, name = next] {
            if (!open) return;
            SaveScreenshot(MainWin, "smoke_" + name, open);
            saved << name;
        });
        next.clear();
        return false;
    }
};

// A dialog the test expects: the name of its screenshot, its caption and its answer.
struct Expected {
    QString name;
    QString caption;
    std::function<int(QDialog&)> answer;
};

// The rightmost column of a picture that holds a dark (text or line) pixel, -1 for none.
int RightmostInk(const QImage& picture) {
    for (int x = picture.width() - 1; x >= 0; --x)
        for (int y = 0; y < picture.height(); ++y) {
            const QRgb p = picture.pixel(x, y);
            if (qRed(p) < 80 && qGreen(p) < 80 && qBlue(p) < 80) return x;
        }
    return -1;
}

// The language whose name and group make the longest line of the religion-and-language panel.
int16_t WidestLanguage() {
    const QFontMetrics metrics(CreateTimesFont(8, 400, false));
    int16_t widest = LangConvTable[0];
    auto line = [](int code) {
        char group[16] = {};
        GetLangGroupName(code, group);
        return QString("%1/%2").arg(LangName(code), group);
    };
    for (int16_t code : LangConvTable)
        if (metrics.horizontalAdvance(line(code)) > metrics.horizontalAdvance(line(widest))) widest = code;
    return widest;
}

// The panel's text ends clear of its sunken right edge (two white columns inside one more).
template <class Dialog>
int PanelTextFits(QDialog& d) {
    const QImage picture = static_cast<Dialog&>(d).Panel()->Picture();
    EXPECT_LT(RightmostInk(picture), picture.width() - 3) << d.windowTitle().toStdString() << ": text cut off";
    return IDOK;
}

int Ok(QDialog&) { return IDOK; }

// Picks an item of the game's menu bar with the mouse.
void Pick(int id) {
    QAction* item = AppMenu ? AppMenu->Action(id) : nullptr;
    ASSERT_NE(item, nullptr) << id;
    EXPECT_TRUE(ClickMenuItem(MainWin->menuBar(), item)) << id;
}

struct SmokeTest : ::testing::Test {
    QTemporaryDir dir;
    QString oldDir;
    SelfClosingShots selfClosing;
    std::deque<Expected> expected;

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(UseDataFolder(dir, oldDir));
        SetModalHook([this](QDialog& d) { Answer(d); });
        SetFileDialogHook([this](const TFileDialogData& d) -> std::optional<QString> {
            if (d.Kind == FileDialogKind::Save) return dir.filePath("smoke.TL");
            return dir.filePath("1100.SCN");
        });
        qApp->installEventFilter(&selfClosing);
    }
    void TearDown() override {
        qApp->removeEventFilter(&selfClosing);
        TakeDownProgram();
        SetModalHook(nullptr);
        SetFileDialogHook(nullptr);
        QDir::setCurrent(oldDir);
    }

    static void BuildProgram() { ::BuildProgram(11); }

    void Answer(QDialog& d) {
        if (expected.empty()) {
            ADD_FAILURE() << "unexpected dialog " << d.windowTitle().toStdString() << " "
                          << MessageBoxText(d).toStdString();
            AnswerDialog(d, IDCANCEL);
            return;
        }
        const Expected e = expected.front();
        expected.pop_front();
        EXPECT_EQ(d.windowTitle(), Translated(e.caption)) << e.name.toStdString();
        ExpectControlsFit(d, e.name);
        SaveScreenshot(MainWin, "smoke_" + e.name, &d);
        // The answer is clicked through the window, unless the dialog's own
        // buttons have closed it already.
        const int answer = e.answer(d);
        if (d.isVisible()) PressAnswer(d, answer);
    }

    // Runs `open`, during which the expected dialogs must all open.
    void Expect(std::deque<Expected> dialogs, const std::function<void()>& open) {
        expected = std::move(dialogs);
        open();
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
        FlushDeferredDeletes();
        for (const Expected& e : expected) ADD_FAILURE() << "no dialog for " << e.name.toStdString();
        expected.clear();
    }

    // Saves the main window as the program would show it back in its event loop.
    void Shot(const QString& name) {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        FlushDeferredDeletes();
        SaveScreenshot(MainWin, "smoke_" + name);
    }

    // Handles the posted messages until a person's turn waits for commands.
    void PlayToAPersonsTurn() {
        for (int i = 0; i < 500 && !GameEnding; ++i) {
            QCoreApplication::processEvents();
            if (GameWin->Phase() == SeqPhase::InTurn && ActiveEmp && !Empires[ActiveEmp].IsComputer) return;
        }
        FAIL() << "no person's turn came";
    }

    void ExpectInvariants(const char* when) {
        for (const std::string& fault : CheckInvariants(StatureZero::Rolled)) ADD_FAILURE() << when << ": " << fault;
    }
};

// The middle of a row of a one-column command menu.
QPoint MenuRowPoint(int row) { return QPoint(TCmdMenu::MenuWidth / 2, 2 + TCmdMenu::RowPitch * row + 10); }

// An area owned by an empire other than emp, with ties, right of the panels.
int16_t ForeignArea(int emp) {
    for (int16_t a = 1; a <= NumAreas; ++a)
        if (Areas[a].Owner && Areas[a].Owner != emp && Areas[a].Ties && Areas[a].MaskRect[0] > 150) return a;
    return 0;
}

// The program from the start-up dialog to the first person's turn, then every
// window of that turn and every dialog it can open, and the scenario editor.
TEST_F(SmokeTest, EveryWindowAndDialog) {
    BuildProgram();
    // Every empire is played by a person and keeps three armies in a poor
    // court, so the first turn starts with army maintenance.
    auto personsPlayAll = [](QDialog& d) {
        auto& players = static_cast<TPlrOptDlg&>(d);
        for (int e = 1; e <= NumPlayers; ++e) {
            if (Empires[e].IsComputer)
                ClickButton(static_cast<QAbstractButton*>(players.Control(TPlrOptDlg::IdFirstButton - 1 + e)));
            if (const int16_t court = Empires[e].CourtArea) {
                Areas[court].Armies = 3;
                Areas[court].PopVal = 0;
            }
        }
        return int(IDOK);
    };
    Expect({{"startup", "Startup Options", Ok},
            {"players", "Players", personsPlayAll},
            {"game_options", "Game Options", Ok}},
           [] {
               MainWin->show();
               ASSERT_TRUE(QTest::qWaitForWindowExposed(MainWin));
           });
    PlayToAPersonsTurn();
    ASSERT_FALSE(HasFatalFailure());
    ExpectMenuBarFits(*MainWin->menuBar());
    const int emp = ActiveEmp;
    EmpireRecord& e = Empires[emp];
    const int16_t court = e.CourtArea;
    ExpectInvariants("first turn");

    // Army maintenance: its menu, the gold requester for the court's armies,
    // and End with armies unpaid.
    ASSERT_NE(MtncMenu, nullptr);
    Shot("maintenance_menu");
    ClickAt(MapWn, PointIn(court));
    Shot("maintenance_requester");
    Expect({{"box_maintenance_end", "Army Maintainance", [](QDialog&) { return int(IDYES); }}},
           [] { ClickAt(MtncMenu, MenuRowPoint(TMtncMenu::RowEnd)); });
    ASSERT_NE(MainMenu, nullptr);
    ExpectInvariants("maintenance");
    Shot("main_window");

    // Taxation from the main menu's first box: its menu, the tax requester,
    // and End Tax with nothing taxed.
    ClickAt(MainMenu, QPoint(10, 10));
    ASSERT_NE(TaxMenu, nullptr);
    Shot("tax_menu");
    ClickAt(MapWn, PointIn(court));
    Shot("tax_requester");
    ClickAt(TaxMenu, MenuRowPoint(TTaxMenu::RowEndTax));
    ASSERT_NE(MainMenu, nullptr);
    ExpectInvariants("taxation");

    // The map's panels: phase header, round box, message panel and the name window.
    const int16_t target = ForeignArea(emp);
    ASSERT_NE(court, 0);
    ASSERT_NE(target, 0);
    const QString courtName = FieldText(Areas[court].Name).c_str(), targetName = FieldText(Areas[target].Name).c_str();
    MainMenu->hide();
    MapWn->DispPhaseHdr("Random", "Event", "Phase");
    MapWn->DispRMsg("Holding", "Card");
    MapWn->CenterAWn2Lines("Select area", "to rule", WHITE);
    MapWn->DispAreaName(target);
    Shot("map_panels");
    MapWn->CloseNameWn();
    MapWn->DispPhaseHdr(nullptr, nullptr, nullptr);
    MapWn->DispRound();
    MainMenu->show();

    // The political legend over the message panel.
    MapWn->ClearAWn();
    MapWn->DispLegendWn();
    Shot("legend");

    // Base and target windows with each requester.
    MapWn->OpenBaseAWn(court);
    MapWn->OpenTargetAWn(target);
    ASSERT_NE(BaseAWn, nullptr);
    ASSERT_NE(TargetAWn, nullptr);
    BaseAWn->DispCost(2);
    BaseAWn->DispRating(5);
    BaseAWn->ExGoldReq(3);
    TargetAWn->DispMsg("Choose Target", LTBLUE, true);
    Shot("area_windows_gold");
    BaseAWn->TaxRequester();
    TargetAWn->BoolRequester("Conquer");
    Shot("area_windows_tax_yesno");
    BaseAWn->DispMsg("Insufficient Gold", RED, false);
    TargetAWn->ExGoldReq(-3);
    Shot("area_windows_message_gold_from_1");

    // The area windows' dialogs, opened by clicks on the language box and on
    // the name; the conversion panel also with the longest language line.
    auto clickLanguage = [] { ClickAt(BaseAWn, QPoint(120, 20)); };
    Areas[target].MPType = 2;
    Expect({{"conversion", courtName, PanelTextFits<TAreaRelLangDlg>}}, clickLanguage);
    const int16_t courtLanguage = Areas[court].Language;
    Areas[court].Language = WidestLanguage();
    Expect({{"conversion_widest_language", courtName, PanelTextFits<TAreaRelLangDlg>}}, clickLanguage);
    Areas[court].Language = courtLanguage;
    Expect({{"minor_power", targetName, Ok}}, [] { ClickAt(TargetAWn, TargetAWn->PictureOrigin() + QPoint(50, 10)); });
    Areas[target].MPType = 0;
    delete TargetAWn;
    delete BaseAWn;
    FlushDeferredDeletes();

    // The title bar's religion and language, and the cards that open dialogs.
    const TTitleBarLayout& bar = TitleBarWn->Layout();
    auto clickBar = [](const TRect& r) { ClickAt(TitleBarWn, QPoint(r.left + 5, r.top + 5)); };
    Expect({{"religion_language", "", PanelTextFits<TRelLangDlg>}}, [&] { clickBar(bar.LangBox); });
    const int16_t empLanguage = e.Language;
    e.Language = WidestLanguage();
    Expect({{"religion_language_widest_language", "", PanelTextFits<TRelLangDlg>}}, [&] { clickBar(bar.LangBox); });
    e.Language = empLanguage;
    auto holdCards = [&](short a, short b, short c) {
        e.HoldingCards[0] = a;
        e.HoldingCards[1] = b;
        e.HoldingCards[2] = c;
        TitleBarWn->DispSpecOps(emp);
    };
    holdCards(HcVolStatChk, HcIncRevenue, HcExtraVotes);
    Shot("title_bar_cards");
    auto military = [](QDialog& d) {
        ClickButton(static_cast<TVolChkDlg&>(d).Button(TVolChkDlg::IdMilitary));
        return int(TVolChkDlg::IdMilitary);
    };
    Expect({{"stature_check", "Voluntary Stature Check", military}}, [&] { clickBar(bar.CardSlot[0]); });
    ExpectInvariants("voluntary stature check");
    holdCards(HcROC, HcIncRevenue, HcExtraVotes);
    auto discardSlot1 = [](QDialog& d) {
        ClickButton(static_cast<TDiscardDlg&>(d).Choice(TDiscardDlg::IdSlot1));
        return int(IDOK);
    };
    Expect({{"discard", "Discard", discardSlot1}}, [&] { Discard(short(emp), HcRevolution); });
    EXPECT_EQ(int(e.HoldingCards[1]), HcRevolution);
    ExpectInvariants("discard");

    // The same two dialogs answered by the computer, which closes them itself.
    e.IsComputer = 255;
    holdCards(HcROC, HcVolStatChk, HcExtraVotes);
    selfClosing.next = "stature_check_computer";
    VolStatCheck(Administration);
    holdCards(HcROC, HcIncRevenue, HcExtraVotes);
    selfClosing.next = "discard_computer";
    Discard(short(emp), HcRevolution);
    e.IsComputer = 0;
    ExpectInvariants("the computer's answers");

    // Timed messages: one at a screen position, one beside an area.
    selfClosing.next = "timed_message";
    TTempMsgDlg("*** ERROR ***\nGame not saved!", 300, 200, 20).Execute();
    selfClosing.next = "area_message";
    AreaMsgDlg(QString("Not connected to court\n%1 in unrest").arg(targetName), target, 25);
    EXPECT_EQ(selfClosing.saved,
              (QStringList{"stature_check_computer", "discard_computer", "timed_message", "area_message"}));

    // The options dialogs from the menu, and the audit with every problem ticked.
    Expect({{"players_in_game", "Players", Ok}}, [] { Pick(IdPlayers); });
    Expect({{"game_options_in_game", "Game Options", Ok}}, [] { Pick(IdOptions); });
    Expect({{"data_problems", "Data Problems", Ok}}, [] {
        TAuditDlg audit(GameWin, AuditHereticCourt | AuditCourtNotClaimed | AuditNoCourt | AuditSameColors |
                                     AuditNoAreas | AuditNoEmpires);
        audit.Execute();
    });

    // The Status menu's two windows, and a parley in which every person votes yes.
    Pick(IdEmpireStatus);
    Pick(IdEnemyMatrix);
    ASSERT_NE(VPWin, nullptr);
    ASSERT_NE(ERDWin, nullptr);
    SaveScreenshot(VPWin, "smoke_status_empires");
    SaveScreenshot(ERDWin, "smoke_enemy_ratings");
    CloseVPWin();
    ERDWin->CloseWindow();
    FlushDeferredDeletes();
    // The Status menu's chart and range displays, the Special menu's dialogs
    // (each cancelled) and the computer's own purchase of extra operations.
    Pick(IdVPChart);
    ASSERT_NE(TVPChart::VPChart, nullptr);
    SaveScreenshot(TVPChart::VPChart, "smoke_vp_chart");
    TVPChart::VPChart->CloseWindow();
    Pick(IdAreaRanges);
    ClickAt(MapWn, PointIn(target));
    Shot("area_ranges");
    Pick(IdRouteCosts);
    Shot("route_costs");
    ASSERT_NE(OpCmd, nullptr);
    DeleteOpCmd(OpCmd);
    GameOptions[OptCardTrading] = 1;
    holdCards(HcROC, HcIncRevenue, HcNone);
    auto cancel = [](QDialog&) { return int(IDCANCEL); };
    Expect({{"extra_ops", "Extra Operations", cancel}}, [] { Pick(IdExtraOps); });
    Expect({{"transfer_gold", "Transfer Gold", cancel}}, [] { Pick(IdTransferGold); });
    Expect({{"trade_cards", "Trade", cancel}}, [] { Pick(IdTradeCards); });
    e.IsComputer = 255;
    if (e.Gold < 5) e.Gold = 5;
    selfClosing.next = "extra_ops_computer";
    TExOpsDlg(GameWin, 1).Execute();
    e.IsComputer = 0;
    EXPECT_TRUE(selfClosing.saved.contains("extra_ops_computer"));
    ExpectInvariants("the Special menu");

    auto voteYes = [](QDialog& d) {
        auto& vote = static_cast<TVoteDlg&>(d);
        for (int i = 0; i < 1000 && !vote.Finished; ++i) {
            QCoreApplication::processEvents();
            if (vote.AwaitsPerson()) ClickButton(vote.YesButton());
        }
        EXPECT_TRUE(vote.Finished);
        SaveScreenshot(MainWin, "smoke_vote_parley_finished", &d);
        ClickButton(vote.NoButton());  // "Ok"
        return int(IDYES);
    };
    Expect({{"vote_parley", "Parley", voteYes}}, [&] { RunVoteDlg(emp, court, VoteClaim); });

    // Message boxes of each kind.
    Expect({{"box_fatal_error", "Fatal Error", Ok}}, [] { FatalError("EvCPTurn"); });
    Expect({{"box_file_error", "File Error", Ok}}, [] { GameWin->DispInitError("talveron.amf", 3); });
    Expect({{"box_yes_no", "End of Round", [](QDialog&) { return int(IDYES); }}},
           [] { MessageBox(GameWin, "Continue game?", "End of Round", MB_YESNO | MB_ICONQUESTION); });
    Expect({{"box_yes_no_cancel", "Verification", [](QDialog&) { return int(IDCANCEL); }}}, [] {
        MessageBox(GameWin, "Scenario file has changed.\nDo you want to save first?", "Verification",
                   MB_YESNOCANCEL | MB_ICONQUESTION);
    });
    ExpectInvariants("after the dialogs");
    Expect({{"box_end_game", "Verification", [](QDialog&) { return int(IDYES); }}}, [] { MainWin->close(); });
    EXPECT_EQ(GameEnding, 1);

    // The scenario editor with its command menu, its religion-and-language
    // panel and the audit that offers only OK.
    TakeDownProgram();
    BuildProgram();
    auto editor = [](QDialog& d) {
        ClickButton(static_cast<TStartupDlg&>(d).Choice(TStartupDlg::IdScenEditor));
        return int(IDOK);
    };
    Expect({{"startup_editor", "Startup Options", editor}}, [] {
        MainWin->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(MainWin));
    });
    ASSERT_EQ(GameWin->Phase(), SeqPhase::Editing);
    ExpectMenuBarFits(*MainWin->menuBar());
    Shot("editor");
    MapWn->OpenBaseAWn(court);
    ASSERT_NE(BaseAWn, nullptr);
    Expect({{"rellang_editor", courtName, PanelTextFits<TAreaRelLangDlg>}}, clickLanguage);
    Expect({{"data_problems_editor", "Data Problems", Ok}}, [] {
        TAuditDlg audit(GameWin, AuditNoCourt);
        audit.Execute();
    });
    for (const std::string& fault : CheckInvariants(StatureZero::Allowed)) ADD_FAILURE() << "editor: " << fault;
}

}  // namespace
