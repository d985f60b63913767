/** @file diplomacy_turn_test.cpp A person's turn in a new game of 1100 played through clicks: the status windows,
 * a trade, a tie and a claim by diplomacy, a claim by parley and an area taken after a parley. */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QRadioButton>
#include <QTemporaryDir>
#include <set>

#include "app/gamewin.h"
#include "app/menus.h"
#include "app/options.h"
#include "app/talveron.h"
#include "events/hcards.h"
#include "events/vote.h"
#include "ops/armymtnc.h"
#include "ops/dip.h"
#include "ops/trade.h"
#include "state/areadef.h"
#include "state/areamask.h"
#include "support/input.h"
#include "support/newgame.h"
#include "support/program.h"
#include "support/requesters.h"
#include "support/screenshot.h"
#include "ui/areawn.h"
#include "ui/cmdmenu.h"
#include "ui/mapwn.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/filedialogs.h"
#include "ui/platform/menubar.h"
#include "ui/platform/random.h"
#include "ui/status.h"

namespace {

constexpr int England = 1, France = 2;
constexpr int R100(int roll) { return RandFor(100, roll - 1); }
uint16_t Bit(int e) { return static_cast<uint16_t>(1u << e); }

void Click(QWidget* window, QPoint point) { ClickAt(window, point); }
// The middle of a main-menu box.
QPoint BoxPoint(short box) {
    const TRect r = MainMenu->BoxRect(box);
    return QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}
// Extra gold `n` on the base window's requester.
void ClickGold(int n) { PressReqAnswer(BaseAWn, static_cast<int16_t>(n)); }
void Choose(int id) {
    AppMenu->UpdateEnablers();
    QAction* item = AppMenu->Action(id);
    ASSERT_TRUE(item && item->isEnabled()) << id;
    ClickMenuItem(AppMenu->Bar(), item);
}
bool Linked(int a, int b) {
    for (int k = 0; k < MaxLinks; ++k)  // by index: no reference into the packed record
        if (Areas[a].Links[k] == b) return true;
    return false;
}

// The program started on 1100 with England played by hand and every other
// empire by the computer. A person in a parley votes yes, with Extra Votes
// when it holds them, and presses "Ok" at the end; boxes are answered Yes.
struct TurnOf1100 : ::testing::Test {
    QTemporaryDir dir;
    QString oldDir;
    QStringList boxes;
    int parleys = 0;
    bool computersVoted = false;

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(UseDataFolder(dir, oldDir));
        SetModalHook([this](QDialog& d) { Answer(d); });
        SetFileDialogHook([this](const TFileDialogData& d) {
            return std::optional<QString>(dir.filePath(d.Kind == FileDialogKind::Save ? "game.TL" : "1100.SCN"));
        });
        BuildProgram(11);
        PutProgramOnScreen();
    }
    void TearDown() override {
        ClearScriptedRandom();
        TakeDownProgram();
        SetModalHook(nullptr);
        SetFileDialogHook(nullptr);
        QDir::setCurrent(oldDir);
    }

    void Answer(QDialog& d) {
        if (auto* startup = qobject_cast<TStartupDlg*>(&d)) {
            ::Click(startup->Choice(TStartupDlg::IdNewGame));
        } else if (auto* players = qobject_cast<TPlrOptDlg*>(&d)) {
            for (int e = 1; e <= NumPlayers; ++e)
                if ((e == England) == (Empires[e].IsComputer != 0))
                    ::Click(players->Control(TPlrOptDlg::IdFirstButton - 1 + e));
        } else if (auto* vote = qobject_cast<TVoteDlg*>(&d)) {
            ++parleys;
            for (int i = 0; i < 20000 && vote->isVisible(); ++i) {
                QCoreApplication::processEvents();
                if (vote->AwaitsPerson()) {
                    if (vote->UseExtraBox()->isEnabled()) ::Click(vote->UseExtraBox());
                    ::Click(vote->YesButton());
                } else if (vote->Finished) {
                    for (int e = 1; e <= NumPlayers; ++e)
                        if (Empires[e].IsComputer && vote->Voted[e]) computersVoted = true;
                    SaveScreenshot(GameWin, "vote_1100_finished", vote);
                    ::Click(vote->NoButton());
                }
            }
            return;
        } else if (!qobject_cast<TGameOptDlg*>(&d)) {
            boxes << d.windowTitle() + ": " + MessageBoxText(d);
            PressAnswer(d, d.windowTitle() == "End of Round" ? IDNO : IDYES);
            return;
        }
        PressAnswer(d, IDOK);
    }

    // Runs the game until England's first turn waits for commands.
    void PlayToEnglandsTurn() {
        GameWin->EvStartGame();
        for (int i = 0; i < 3000 && !GameEnding; ++i) {
            QCoreApplication::processEvents();
            if (GameWin->Phase() == SeqPhase::InTurn && ActiveEmp == England) return;
        }
        FAIL() << "England's turn did not come";
    }

    // An area of England's right of the panels, its court only when allowed.
    static int16_t EnglishArea(const std::set<int>& besides, bool court) {
        for (int16_t a = 1; a <= NumAreas; ++a)
            if (Areas[a].Owner == England && (court || !Areas[a].Court) && Areas[a].MaskRect[0] >= 150 &&
                !besides.count(a))
                return a;
        return 0;
    }
    // An area of `owner` (0 = nobody) next to one of England's, right of the panels.
    static int16_t ForeignNeighbour(int owner, const std::set<int>& besides = {}) {
        for (int16_t a = 1; a <= NumAreas; ++a) {
            const AreaRecord& r = Areas[a];
            if (r.Owner != owner || r.Court || r.MinorOwner || r.MaskRect[0] < 150 || besides.count(a)) continue;
            for (int16_t b = 1; b <= NumAreas; ++b)
                if (Areas[b].Owner == England && Areas[b].CourtCost == 0 && Linked(a, b)) return a;
        }
        return 0;
    }
    // Any area of `owner`, right of the panels; diplomacy reaches everywhere.
    static int16_t AreaOf(int owner, const std::set<int>& besides) {
        for (int16_t a = 1; a <= NumAreas; ++a) {
            const AreaRecord& r = Areas[a];
            if (r.Owner == owner && !r.Court && !r.MinorOwner && r.MaskRect[0] >= 150 && !besides.count(a)) return a;
        }
        return 0;
    }
};

TEST_F(TurnOf1100, StatusTradeDiplomacyAndParleysThroughClicks) {
    PlayToEnglandsTurn();
    ASSERT_FALSE(HasFatalFailure());
    EmpireRecord& england = Empires[England];
    if (MtncCmd) MtncCmd->EndMtncCmd();
    ASSERT_NE(MainMenu, nullptr);
    england.Gold = 30;
    england.Operations = 6;
    // Statures that make the outcomes sure; a stature check after each
    // operation may change England's, so it is set again before each.
    for (int e = 2; e <= NumPlayers; ++e) Empires[e].Statures[Diplomatic] = 1;

    // The Status menu: the points of every empire, ranked, and the ratings.
    Choose(IdEmpireStatus);
    ASSERT_NE(VPWin, nullptr);
    for (int e = 1; e <= NumPlayers; ++e)
        EXPECT_EQ(int(Empires[e].VP), ScoreFor(RoundVP[e], Empires[e].TotalVP, Round));
    for (int k = 2; k <= NumPlayers; ++k)
        EXPECT_GE(int(Empires[VPWin->RankOrder[k - 1]].VP), int(Empires[VPWin->RankOrder[k]].VP)) << "rank " << k;
    SaveScreenshot(VPWin, "status_1100");
    Choose(IdEnemyMatrix);
    ASSERT_NE(ERDWin, nullptr);
    SaveScreenshot(ERDWin, "enemy_ratings_1100");
    CloseVPWin();
    ERDWin->CloseWindow();

    // Trade with a French area next to England's, where England has a tie.
    const int16_t partner = ForeignNeighbour(France);
    ASSERT_NE(partner, 0);
    Areas[partner].Ties = static_cast<uint16_t>(Areas[partner].Ties | Bit(England));
    Click(MainMenu, BoxPoint(6));
    ASSERT_TRUE(OpCmd && OpCmd->CmdId == CmdTrade);
    PressArea(partner);
    ASSERT_NE(BaseAWn, nullptr);
    EXPECT_EQ(BaseAWn->Area, partner);
    ASSERT_EQ(BaseAWn->ReqKind, ReqKindGold) << BaseAWn->ShownMsg.toStdString();
    SaveScreenshot(GameWin, "trade_1100_requester");
    ClickGold(1);
    const QString traded = BaseAWn->ShownMsg;
    const int outcome = traded == "Gold Loss 1" ? -1 : traded == "No Effect" ? 0 : traded == "Gold Gained 1" ? 1 : 2;
    EXPECT_TRUE(traded == "Gold Loss 1" || traded == "No Effect" || traded.startsWith("Gold Gained"))
        << traded.toStdString();
    EXPECT_EQ(int(england.Gold), 29 + outcome);
    EXPECT_EQ(int(england.Operations), 5);
    EXPECT_EQ(TradeFlag[partner], 1);
    SaveScreenshot(GameWin, "trade_1100_done");

    // Diplomacy: a tie in a French area, then a claim on an English one.
    const int16_t tieArea = AreaOf(France, {partner});
    ASSERT_NE(tieArea, 0);
    Areas[tieArea].Ties = static_cast<uint16_t>(Areas[tieArea].Ties & ~Bit(England));
    england.Statures[Diplomatic] = 9;
    Click(MainMenu, BoxPoint(7));
    ASSERT_TRUE(OpCmd && OpCmd->CmdId == CmdDip);
    EXPECT_EQ(BaseAWn->Area, int(england.CourtArea));
    PressArea(tieArea);
    ASSERT_NE(TargetAWn, nullptr);
    EXPECT_EQ(TargetAWn->Area, tieArea);
    ASSERT_EQ(BaseAWn->ReqKind, ReqKindGold) << TargetAWn->ShownMsg.toStdString();
    SaveScreenshot(GameWin, "dip_1100_both_windows");
    ScriptRandom({R100(1), R100(100)});
    ClickGold(0);
    EXPECT_EQ(TargetAWn->ShownMsg, "Diplomatic Tie");
    EXPECT_TRUE(Areas[tieArea].Ties & Bit(England));
    SaveScreenshot(GameWin, "dip_1100_tie");

    const int16_t claimArea = EnglishArea({}, false);
    ASSERT_NE(claimArea, 0);
    Areas[claimArea].Ties = 0;
    Areas[claimArea].Claims = 0;
    Areas[claimArea].Religion = england.Religion;
    Areas[claimArea].CurSS = 0;
    england.Statures[Diplomatic] = 9;
    ScriptRandom({R100(1), R100(1)});
    PressArea(claimArea);
    ASSERT_EQ(BaseAWn->ReqKind, ReqKindGold) << TargetAWn->ShownMsg.toStdString();
    ClickGold(0);
    EXPECT_EQ(TargetAWn->ShownMsg, "Claimed!");
    EXPECT_TRUE(Areas[claimArea].Claims & Bit(England));

    // Claim by parley from the Special menu, with Extra Votes; every other
    // empire votes by the computer's rules.
    england.Statures[Diplomatic] = 9;
    england.Excommunicated = 0;
    england.HoldingCards[0] = HcExtraVotes;
    const int16_t parleyArea = EnglishArea({claimArea}, true);
    ASSERT_NE(parleyArea, 0);
    Areas[parleyArea].Ties = Bit(England);
    Areas[parleyArea].Claims = 0;
    Areas[parleyArea].ParleyTried = 0;
    Areas[parleyArea].Religion = england.Religion;
    Click(BaseAWn, BaseAWn->PictureOrigin() + QPoint(60, 50));  // ends diplomacy, closing its windows
    EXPECT_EQ(OpCmd, nullptr);
    Choose(IdClaimParley);
    ASSERT_TRUE(OpCmd && OpCmd->CmdId == CmdVote);
    PressArea(parleyArea);
    EXPECT_EQ(parleys, 1);
    EXPECT_TRUE(computersVoted);
    EXPECT_EQ(OpCmd, nullptr);
    EXPECT_TRUE(Areas[parleyArea].Claims & Bit(England));
    EXPECT_EQ(int(Areas[parleyArea].ParleyTried), 1);
    EXPECT_FALSE(HasHCard(England, HcExtraVotes));

    // A French area France claims, taken by diplomacy: France contests it in
    // a parley, loses it there and, played by a person now, accepts.
    const int16_t takeArea = AreaOf(France, {tieArea});
    ASSERT_NE(takeArea, 0);
    AreaRecord& take = Areas[takeArea];
    take.Claims = static_cast<uint16_t>(take.Claims | Bit(France));
    take.Ties = static_cast<uint16_t>((take.Ties | Bit(France)) & ~Bit(England));
    take.Armies = 0;
    take.CurSS = 0;
    Empires[France].IsComputer = 0;
    Empires[France].Religion = england.Religion;
    Empires[France].Excommunicated = 0;
    Empires[France].Heirless = 0;
    england.HoldingCards[0] = HcExtraVotes;
    england.Statures[Diplomatic] = 9;
    Click(MainMenu, BoxPoint(7));
    ASSERT_TRUE(OpCmd && OpCmd->CmdId == CmdDip);
    PressArea(takeArea);
    ASSERT_EQ(BaseAWn->ReqKind, ReqKindGold) << TargetAWn->ShownMsg.toStdString();
    ScriptRandom({R100(1), R100(1)});
    boxes.clear();
    ClickGold(3);
    EXPECT_EQ(parleys, 2);
    EXPECT_TRUE(
        boxes.contains(QString("Parley: %1:\nAccept Decision?").arg(FieldText(Empires[France].ShortName).c_str())))
        << boxes.join(" | ").toStdString();
    EXPECT_EQ(int(Areas[takeArea].Owner), England);
    EXPECT_EQ(TargetAWn->ShownMsg, "Conquered!");
    SaveScreenshot(GameWin, "dip_1100_taken_after_parley");
}

}  // namespace
