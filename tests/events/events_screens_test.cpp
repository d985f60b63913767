/** @file events_screens_test.cpp Announcements of events, increases and heresy and the card commands' prompts on the
 * map of a new game of 1100, as a person sees them. */
#include <gtest/gtest.h>

#include <QTimer>
#include <functional>
#include <string>

#include "app/gamewin.h"
#include "app/tlcolors.h"
#include "app/tlutils.h"
#include "events/autos.h"
#include "events/hcards.h"
#include "events/ranevent.h"
#include "events/rebel.h"
#include "events/spopcmds.h"
#include "ops/armymtnc.h"
#include "ops/opcmd.h"
#include "state/areadef.h"
#include "state/areamask.h"
#include "support/input.h"
#include "support/newgame.h"
#include "support/requesters.h"
#include "support/screenshot.h"
#include "ui/areawn.h"
#include "ui/mapwn.h"
#include "ui/platform/messages.h"
#include "ui/platform/random.h"
#include "ui/titlebar.h"

namespace {

// Callers give a roll counted 1..100, while RandFor takes it counted from 0, so R100(1) scripts
// the lowest value, 0, and R100(100) scripts 99.
constexpr int R100(int roll) { return RandFor(100, roll - 1); }
// Ties and Claims hold one bit per empire number. England, empire 1, is Bit(1) = 2, and bit 0
// belongs to no empire because owner 0 means neutral.
constexpr uint16_t Bit(int e) { return static_cast<uint16_t>(1u << e); }
constexpr short England = 1, France = 2;

struct ScreensOf1100 : NewGameOf1100 {
    ScreensOf1100() : NewGameOf1100(France, 11) {}
    void SetUp() override {
        NewGameOf1100::SetUp();
        PutProgramOnScreen();
    }
    // Plays round 1 with `turn` as England's turn, after its maintenance;
    // every other turn ends at once. False when England's turn never came.
    bool PlayEnglandsTurn(const std::function<void()>& turn) {
        bool done = false;
        PlayRound([&] {
            if (MtncCmd) MtncCmd->EndMtncCmd();
            if (ActiveEmp != England || done) {
                PostGameMessage(GameWin, MsgEndOfTurn);
                return;
            }
            done = true;
            ASSERT_EQ(OpCmd, nullptr);
            turn();
        });
        return done;
    }
};

// Takes the screenshot at the event's first pause, while its area is announced.
void ShotAtFirstPause(const QString& name, bool* taken) {
    // A zero timer fires once the event loop next runs, which is inside the event's pause, so it
    // must be armed before the event is called. The name is captured by value because this
    // function has returned by then, and the flag behind the pointer must still exist.
    QTimer::singleShot(0, [name, taken] {
        SaveScreenshot(GameWin, name);
        *taken = true;
    });
}

// A map area of England's, not its court, on the map's right (clear of the panel).
int16_t EnglishArea() {
    // Areas count from 1, which leaves 0 free to mean that no area fits. Callers check for it
    // before indexing.
    for (int16_t a = 1; a <= NumAreas; ++a)
        if (Areas[a].Owner == England && !Areas[a].Court && Areas[a].MaskRect[0] > 150) return a;
    return 0;
}

TEST_F(ScreensOf1100, EventsIncreasesHeresyAndCardsOnTheMap) {
    const bool played = PlayEnglandsTurn([&] {
        const EmpireRecord& eng = Empires[England];
        const int16_t own = EnglishArea();
        ASSERT_NE(own, 0);

        // A famine striking its first area.
        bool taken = false;
        int16_t first = 0;
        for (int16_t a = 1; a <= NumAreas && !first; ++a)
            if (Areas[a].CurSS > -3) first = a;
        const int16_t before = Areas[first].CurSS;
        ScriptRandom({R100(1)});
        ShotAtFirstPause("event_year_of_famine_on_the_map", &taken);
        Famine();
        EXPECT_TRUE(taken);
        EXPECT_EQ(int(Areas[first].CurSS), before - 1);

        // Heresy in an English area in unrest.
        Areas[own].Unrest = 1;
        Areas[own].Religion = Catholic;
        for (int16_t a = 1; a <= NumAreas; ++a)
            if (a != own && Areas[a].Owner == England) Areas[a].Unrest = 0;
        taken = false;
        ShotAtFirstPause("event_heresy_on_the_map", &taken);
        Heresy(England);
        EXPECT_TRUE(taken);
        EXPECT_EQ(int(Areas[own].Religion), Heretical);
        EXPECT_EQ(int(Areas[own].Owner), 0);

        // The neutral forts' heading before the first new fort.
        int16_t neutral = 0;
        for (int16_t a = 1; a <= NumAreas && !neutral; ++a)
            if (Areas[a].Owner == 0) neutral = a;
        Areas[neutral].PopVal = 3;
        Areas[neutral].Forts = 0;
        ScriptRandom({R100(1)});
        taken = false;
        ShotAtFirstPause("increases_neutral_forts_heading", &taken);
        DoAutoIncreases();
        EXPECT_TRUE(taken);
        EXPECT_EQ(int(Areas[neutral].Forts), 1);

        // The heretical area spreads to a neighbour of its language.
        int16_t spreadTo = 0;
        for (int k = 0; k < MaxLinks && Areas[own].Links[k] && !spreadTo; ++k) {
            AreaRecord& n = Areas[Areas[own].Links[k]];
            if (!n.Court) spreadTo = Areas[own].Links[k];
        }
        ASSERT_NE(spreadTo, 0);
        Areas[spreadTo].Language = Areas[own].Language;
        Areas[spreadTo].Religion = Catholic;
        Areas[spreadTo].Armies = 0;
        for (int16_t a = 1; a <= NumAreas; ++a)
            if (a != own && Areas[a].Religion == Heretical) Areas[a].Religion = Catholic;
        ScriptRandom({R100(1), R100(1), R100(1), R100(1), R100(1), R100(1), R100(1), R100(1), R100(1), R100(1)});
        taken = false;
        ShotAtFirstPause("heresy_spread_heading", &taken);
        SpreadOfHeresy();
        ClearScriptedRandom();
        EXPECT_TRUE(taken);
        EXPECT_EQ(int(Areas[spreadTo].Religion), Heretical);
        TitleBarWn->DispEmpHdr(England);  // the round's end would do it

        // Each card from the title bar, with its prompt.
        const int16_t mine = EnglishArea();
        ASSERT_NE(mine, 0);
        int16_t foreign = 0;
        for (int16_t a = 1; a <= NumAreas && !foreign; ++a)
            if (Areas[a].Owner != England && Areas[a].Owner != 0 && !Areas[a].Court && Areas[a].MaskRect[0] > 150)
                foreign = a;
        ASSERT_NE(foreign, 0);
        const struct {
            int16_t kind;
            const char* name;
            std::function<void()> set;
        } cards[] = {
            {HcROC, "card_recognition_of_claim_prompt", [&] { Areas[mine].Ties = Bit(England); Areas[mine].Claims = 0; }},
            {HcDynInh, "card_dynastic_inheritance_prompt",
             [&] { Areas[foreign].Ties |= Bit(England); Areas[foreign].Religion = eng.Religion; Areas[foreign].Armies = 0; }},
            {HcDipCoup, "card_diplomatic_coup_prompt", [&] { Areas[mine].Ties |= Bit(Areas[foreign].Owner); }},
            {HcSubversion, "card_subversion_prompt", [] {}},
            {HcRelFervor, "card_religious_fervor_prompt",
             [&] { Areas[mine].Religion = eng.Religion == Islamic ? Catholic : Islamic; Areas[mine].Ties |= Bit(England); }},
        };
        for (const auto& c : cards) {
            c.set();
            Empires[England].HoldingCards[0] = c.kind;
            Empires[England].HoldingCards[1] = Empires[England].HoldingCards[2] = 0;
            if (BaseAWn) DeleteOpCmd(OpCmd);
            if (MapWn) MapWn->ClearAWn();
            TitleBarWn->DispSpecOps(England);
            const TRect slot = TitleBarWn->Layout().CardSlot[0];
            ClickAt(TitleBarWn, QPoint((slot.left + slot.right) / 2, (slot.top + slot.bottom) / 2));
            ASSERT_NE(OpCmd, nullptr) << c.name;
            EXPECT_EQ(OpCmd->CmdId, CmdFirstCard + c.kind - 1);
            SaveScreenshot(GameWin, c.name);
            if (c.kind == HcROC) {
                PressArea(mine);
                EXPECT_EQ(BaseAWn ? int(BaseAWn->ReqKind) : 0, int(ReqKindYesNo));
                SaveScreenshot(GameWin, "card_recognition_of_claim_requester");
                PressReqAnswer(BaseAWn, ReqYes);
                EXPECT_EQ(OpCmd, nullptr);
                EXPECT_EQ(Areas[mine].Claims & Bit(England), Bit(England));
                continue;
            }
            OpCmd->HandleAWnSelection();
            DeleteOpCmd(OpCmd);
            EXPECT_TRUE(HasHCard(England, c.kind)) << c.name;
        }
        PostGameMessage(GameWin, MsgEndOfTurn);
    });
    EXPECT_TRUE(played);
}

// The colour of a window's pixel as it is painted, 0x00BBGGRR.
uint32_t Painted(QWidget* window, QPoint point) {
    const QRgb p = window->grab().toImage().pixel(point);
    return RgbColor(qRed(p), qGreen(p), qBlue(p));
}

// A point of the area's shape clear of its status box.
QPoint PointClearOfBox(int16_t area) {
    const AreaRecord& r = Areas[area];
    const QRect box(r.BoxX - 4, r.BoxY - 4, MapBoxWidth + 8, MapBoxHeight + 8);
    for (int y = r.MaskRect[1]; y <= r.MaskRect[3]; ++y)
        for (int x = r.MaskRect[0]; x <= r.MaskRect[2]; ++x)
            if (!box.contains(x, y) && FindArea(QPoint(x, y)) == area) return QPoint(x, y);
    ADD_FAILURE() << "no point of area " << area << " beside its box";
    return QPoint(-1, -1);
}

// Subversion runs on the political map with the areas in unrest boxed, so
// the mode shown is the boxes' while the colours beneath stay political. A
// person plays the card on a foreign area in unrest with clicks on the card,
// the area and "Subvert"; the area rebels and breaks away. Expected: on the
// map it takes the colour of an area without owner at once, and the base
// window's header shows it without owner, its message kept.
TEST_F(ScreensOf1100, ASubvertedAreaShowsItsNewOwnerOnTheMapAndInTheBaseWindow) {
    const bool played = PlayEnglandsTurn([&] {
        int16_t target = 0;
        for (int16_t a = 1; a <= NumAreas && !target; ++a) {
            const AreaRecord& r = Areas[a];
            if (r.Owner != England && r.Owner != 0 && !r.Court && r.MaskRect[0] > 150) target = a;
        }
        ASSERT_NE(target, 0);
        const int16_t owner = Areas[target].Owner;
        // Unrest and no armies: a rebellion frees it; nobody's tie or claim brings it back.
        Areas[target].Unrest = 1;
        Areas[target].Armies = 0;
        Areas[target].Ties = Areas[target].Claims = 0;
        const QPoint onMap = PointClearOfBox(target);
        const uint32_t before = Painted(MapWn, onMap);
        ASSERT_NE(before, GetNeutralColor(0));

        Empires[England].HoldingCards[0] = HcSubversion;
        Empires[England].HoldingCards[1] = Empires[England].HoldingCards[2] = 0;
        TitleBarWn->DispSpecOps(England);
        const TRect card = TitleBarWn->Layout().CardSlot[0];
        ClickAt(TitleBarWn, QPoint((card.left + card.right) / 2, (card.top + card.bottom) / 2));
        ASSERT_NE(OpCmd, nullptr);
        ASSERT_EQ(OpCmd->CmdId, int(CmdFirstCard) + HcSubversion - 1);
        EXPECT_NE(MapWn->DispMode, ModePolitical) << "the unrest boxes are the mode shown";
        ClickAt(MapWn, onMap);
        ASSERT_NE(BaseAWn, nullptr);
        ASSERT_EQ(BaseAWn->Area, target);
        ASSERT_EQ(int(BaseAWn->ReqKind), int(ReqKindYesNo));
        const QPoint header = BaseAWn->PictureOrigin() + QPoint(3, 3);
        EXPECT_EQ(Painted(BaseAWn, header), GetPureEmpColor(owner));

        const short value = TSubversion::CalcSubvValue(England, target);
        int rebel = 0;
        for (int roll = 1; roll <= 100 && !rebel; ++roll)
            if (RebelResultForRoll(value, roll) == RebIndependence) rebel = roll;
        ASSERT_NE(rebel, 0);
        ScriptRandom({R100(rebel)});
        ClickAt(BaseAWn, BaseAWn->PictureOrigin() + QPoint(30, 110));  // "Subvert"
        ClearScriptedRandom();
        EXPECT_EQ(OpCmd, nullptr);
        EXPECT_EQ(int(Areas[target].Owner), 0);
        SaveScreenshot(GameWin, "card_subversion_rebellion");
        EXPECT_EQ(Painted(MapWn, onMap), GetNeutralColor(0));
        ASSERT_NE(BaseAWn, nullptr);
        EXPECT_EQ(BaseAWn->Area, target);
        EXPECT_EQ(Painted(BaseAWn, header), GetPureEmpColor(0));
        EXPECT_EQ(BaseAWn->ShownMsg.toStdString(), TLMsg(38)) << "Area Independent";
        PostGameMessage(GameWin, MsgEndOfTurn);
    });
    EXPECT_TRUE(played);
}

}  // namespace
