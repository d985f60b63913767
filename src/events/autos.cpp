/** @file autos.cpp Automatic increases of forts, social states and populations, the spread of heresy and conversions. */
#include "events/autos.h"

#include <QByteArray>
#include <QString>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/filetext.h"
#include "app/tlcolors.h"
#include "app/tlutils.h"
#include "events/ranevent.h"
#include "ops/opcmd.h"
#include "state/areadef.h"
#include "ui/mapwn.h"
#include "ui/platform/random.h"
#include "ui/platform/translate.h"
#include "ui/titlebar.h"

namespace {

// Runs the automatic changes of the map: each pass walks the areas in number order, changes a
// record when a roll or a counter allows it, then announces the area and pauses. A Pass object
// holds the heading of one such walk and puts it up before the first change, so a walk that
// changes nothing shows nothing. The record is written before the pause, and a pause cut short
// ends that pass and those chained after it, so changes already made stand. SpreadOfHeresy works
// alone, from a list of sources fixed at its start.
constexpr int AnnouncePause = 20;
// Common part of the limit a drift count must reach; the size of the present value and a roll of 0
// to 2 are added to it.
constexpr int DriftThreshold = 12;
constexpr int PowerMagnate = 3;
// Upper end of the range that heresy can convert. The test runs from Catholic to this value, so it
// depends on the order of the religion numbers.
constexpr int LastChristian = Orthodox;

// The mask of an empire in Ties and Claims, so empire 3 is 8. The result has 16 bits, which limits
// e to 0..15.
uint16_t Bit(int e) { return static_cast<uint16_t>(1u << e); }

// What a pass shows once, before its first change.
struct Heading {
    // Names the title string and also picks the journal line in JournalText, so a changed number
    // must be changed there too.
    int strId;
    // A null first line is taken from the Pass instead, for text known only once the pass is
    // running.
    const char* hdr[3];
    int16_t mode;
    const char* title;
    // Held as a pointer and read when the heading is shown, so the colour is the one in force at
    // that moment.
    uint32_t* colour;
    const char* line1;
    // When null, the Pass supplies this line for each area, and Journal then adds the same words
    // to the journal text.
    const char* line2;
};

const Heading FortsHeading{64, {Tx::N("Constructing"), Tx::N("Neutral Forts"), ""}, ModePolitical, Tx::N("Increases"), &YELLOW,
                           Tx::N("Fortifications"), Tx::N("Increased by 1")};
const Heading SSHeading{65, {Tx::N("Increasing"), Tx::N("Independent"), Tx::N("Social States")}, ModePolitical, Tx::N("Increases"), &GREEN,
                        Tx::N("Social State"), Tx::N("Increased by 1")};
const Heading MaxHeading{66, {Tx::N("Increasing"), Tx::N("Social State"), Tx::N("Maximums")}, ModePolitical, Tx::N("Increases"), &GOLD,
                         Tx::N("Social State Max"), Tx::N("Increased by 1")};
const Heading PopHeading{67, {Tx::N("Increasing"), Tx::N("Population"), ""}, ModePopulation, Tx::N("Increases"), &LTORANGE,
                         Tx::N("Population Value"), Tx::N("Increased by 1")};
const Heading HeresyHeading{68, {nullptr, Tx::N("heresy"), Tx::N("is spreading")}, ModeReligion, Tx::N("Heresy!"), &RED,
                            Tx::N("Heresy spreads to"), Tx::N("adjacent areas")};
const Heading RelHeading{69, {Tx::N("Automatic"), Tx::N("Religious"), Tx::N("Conversions")}, ModeReligion, Tx::N("Conversion"), &YELLOW,
                         Tx::N("Area converted"), nullptr};
const Heading LangHeading{70, {Tx::N("Automatic"), Tx::N("Language"), Tx::N("Conversions")}, ModeLanguage, Tx::N("Conversion"), &GREEN,
                          Tx::N("Area converted"), nullptr};

// The owner's journal line of an area a pass changes, "%1" its name; none for
// the passes over neutral areas.
const char* JournalText(int strId) {
    switch (strId) {
        case 66:
            return Tx::N("Social state maximum of %1 up by 1");
        case 67:
            return Tx::N("Population of %1 up by 1");
        case 68:
            return Tx::N("Heresy spread to %1");
        case 69:
        case 70:
            return Tx::N("%1 converted");
        default:
            return nullptr;
    }
}

// Redraws no more than needed: a different mode is shown anew, while the same mode is redrawn only
// if a box overlay is set. The political mode is left wholly to SetMap.
void SetMode(int16_t mode) {
    if (!MapWn) return;
    if (mode == ModePolitical) {
        SetMap();
        return;
    }
    if (MapWn->DispMode != mode)
        MapWn->ShowMap(mode, -1, false);
    else if (MapWn->BoxOverlay != 0)
        MapWn->RedisplayMap(false);
    MapWn->UpdateWindow();
}

// A pass of changes: the heading goes up just before the first one.
class Pass {
public:
    // Keeps the pointers without copying the text, so each string must live until the last Show,
    // Journal or Lines that reads it.
    explicit Pass(const Heading& h, const char* firstHdrLine = nullptr, const char* line2 = nullptr)
        : h_(h), hdr0_(firstHdrLine), line2_(line2) {}
    void Show() {
        // Lets the passes call this before every change; all calls but the first do nothing.
        if (shown_) return;
        shown_ = true;
        char buf[64];
        GetStrRes(h_.strId, buf, sizeof buf);
        if (TitleBarWn) TitleBarWn->DispEmpName(QString::fromLatin1(buf));
        if (MapWn) MapWn->DispPhaseHdr(h_.hdr[0] ? h_.hdr[0] : hdr0_, h_.hdr[1], h_.hdr[2]);
        SetMode(h_.mode);
        DispEventTitle(h_.title, *h_.colour);
        Journal();
        Lines();
    }
    void Lines() const {
        if (!MapWn) return;
        MapWn->CenterAWnText(h_.line1, EvLine1, WHITE);
        MapWn->CenterAWnText(h_.line2 ? h_.line2 : line2_, EvLine2, WHITE);
    }
    void Journal() const {
        const char* format = JournalText(h_.strId);
        QString text = format ? Tx::tr(format) : QString();
        // Only a line that varies by area is added, giving "%1 converted to Catholic" with the
        // area's name still to be filled in. It is decoded first because the panel's copy is in
        // the files' code page.
        if (!text.isEmpty() && !h_.line2 && line2_) text += ' ' + DecodeFileText(line2_);  // "to Catholic"
        SetEventJournalText(text);
    }
    void SetLine2(const char* line2) { line2_ = line2; }
    void SetFirstHdrLine(const char* line) { hdr0_ = line; }
    bool Shown() const { return shown_; }

private:
    const Heading& h_;
    const char* hdr0_;
    const char* line2_;
    bool shown_ = false;
};

// A true result from cpDelay means stop: the name window is then left as it is and the false
// result travels up through the pass to its caller.
bool PauseAndClose() {
    if (cpDelay(AnnouncePause)) return false;
    if (MapWn) MapWn->CloseNameWn();
    return true;
}

bool AnnounceBox(short area, int16_t box) {
    DispAreaNameEffected(area);
    if (MapWn) MapWn->UpdateAreaBox(box, area);
    return PauseAndClose();
}

// Neutral here means Owner 0, whatever MinorOwner holds. With PopVal 2 and one fort the chance is
// 25, so a roll of 25 adds the second fort and a roll of 26 does not.
bool NeutralForts() {
    Pass pass(FortsHeading);
    for (short a = 1; a <= NumAreas; ++a) {
        AreaRecord& r = Areas[a];
        if (r.Owner != 0) continue;
        const int roll = Random1N(100);
        if (roll > NeutralFortChance(r.PopVal, r.Forts)) continue;
        pass.Show();
        r.Forts = static_cast<int16_t>(r.Forts + 1);
        if (!AnnounceBox(a, ModeForces)) return false;
    }
    return true;
}

bool NeutralSocialStates() {
    Pass pass(SSHeading);
    for (short a = 1; a <= NumAreas; ++a) {
        AreaRecord& r = Areas[a];
        if (r.Owner != 0) continue;
        const int roll = Random1N(100);
        if (roll > NeutralSSChance(r.NormSS, r.CurSS)) continue;
        pass.Show();
        r.CurSS = static_cast<int16_t>(r.CurSS + 1);
        if (!AnnounceBox(a, ModeSocialState)) return false;
    }
    return true;
}

int16_t Drift(int16_t count, int change) { return static_cast<int16_t>(count + change); }

// Moves NormSS slowly towards a social state that stays high. The count gains 1 in each call with
// CurSS above NormSS and loses 1 with it below, and has no lower limit, so a long low spell must
// be made good first. At NormSS -1 the limit is 13 to 15.
bool Maximums() {
    Pass pass(MaxHeading);
    for (short a = 1; a <= NumAreas; ++a) {
        AreaRecord& r = Areas[a];
        const int extra = RandomN(3);
        const int change = r.CurSS > r.NormSS ? 1 : r.CurSS < r.NormSS ? -1 : 0;
        r.NormSSCount = Drift(r.NormSSCount, change);
        if (r.NormSSCount < std::abs(r.NormSS) + extra + DriftThreshold) continue;
        // The count starts again even where NormSS is already above 0 and can't rise, so this pass
        // never takes NormSS past 1.
        r.NormSSCount = 0;
        if (r.NormSS > 0) continue;
        pass.Show();
        r.NormSS = static_cast<int16_t>(r.NormSS + 1);
        if (!AnnounceBox(a, ModeSocialState)) return false;
    }
    return true;
}

bool Populations() {
    Pass pass(PopHeading);
    for (short a = 1; a <= NumAreas; ++a) {
        AreaRecord& r = Areas[a];
        const int extra = RandomN(3);
        int change = 0;
        // The count grows only at the top of the range, two above NormSS or at 3. With NormSS 0, a
        // CurSS of 1 leaves it alone, 2 adds 1 and -1 takes 1 away.
        if (r.CurSS == r.NormSS + 2 || r.CurSS == 3)
            change = 1;
        else if (r.CurSS < r.NormSS)
            change = -1;
        r.PopCount = Drift(r.PopCount, change);
        if (r.PopCount < std::abs(r.PopVal) + extra + DriftThreshold) continue;
        r.PopCount = 0;
        // PopVal stops at 3, the last row of the fort table, but the count has been cleared all
        // the same.
        if (r.PopVal >= 3) continue;
        pass.Show();
        r.PopVal = static_cast<int16_t>(r.PopVal + 1);
        DispAreaNameEffected(a);
        FlashArea(a, LTORANGE);
        if (MapWn) MapWn->ShowMap(ModePopulation, a, false);
        if (!PauseAndClose()) return false;
    }
    return true;
}

// Checks that the minor owner's number and home area are usable, so that callers may index Areas
// by HomeArea. The Type isn't tested here; both conversion passes compare it with PowerMagnate
// themselves.
const MinorPowerRecord* HeldByMagnate(const AreaRecord& r) {
    const int m = r.MinorOwner;
    if (!MinorPower || m < 1 || m > MaxMinors) return nullptr;
    const MinorPowerRecord& mp = MinorPower[m];
    if (!IsEndeavourArea(mp.HomeArea)) return nullptr;
    return &mp;
}

// The panel's second line of a conversion, "to Catholic", in the files' code page as the panel reads it.
std::string ConvertedTo(const char* name) { return EncodeFileText(Tx::tr("to %1").arg(Tx::tr(name)), 64); }

bool AnnounceConversion(Pass& pass, short area, const char* line2, int16_t mode) {
    // Must come before Show, which already prints this line and uses it in the journal text. Later
    // areas get nothing from Show, so the journal text and both lines are set again below for each
    // area.
    pass.SetLine2(line2);
    pass.Show();
    pass.Journal();
    ClearEvMsg();
    pass.Lines();
    DispAreaNameEffected(area);
    FlashArea(area, PURPLE);
    if (MapWn) MapWn->ShowMap(mode, area, false);
    return PauseAndClose();
}

bool ReligiousPass() {
    Pass pass(RelHeading);
    for (short a = 1; a <= NumAreas; ++a) {
        AreaRecord& r = Areas[a];
        if (r.Owner == 0 && r.MinorOwner == 0) continue;
        // A minor owner decides the branch even if Owner is set as well, and such a conversion
        // earns no victory points.
        if (r.MinorOwner != 0) {
            const MinorPowerRecord* m = HeldByMagnate(r);
            if (!m) continue;
            const int home = Areas[m->HomeArea].Religion;
            // The roll comes last, so it is drawn only for areas that meet every other condition.
            // Rolls 0 to 35 convert, which is 36 in 100.
            if (r.Religion == Islamic || home != Islamic || m->Type != PowerMagnate || RandomN(100) > 35) continue;
            r.Religion = static_cast<int16_t>(home);
        } else {
            const int e = r.Owner;
            if (!IsEndeavourEmpire(e)) continue;
            EmpireRecord& emp = Empires[e];
            int bonus = 0;
            // The bonus is both the sign that enough rounds have passed and the points earned. The
            // easy case is tested first, so it pays 5 even after 10 rounds or more.
            if (r.ConvTurns >= 5 && IsConversionAuto(static_cast<short>(e), a))
                bonus = 5;
            else if (r.ConvTurns >= 10)
                bonus = 10;
            if (bonus == 0 || r.Religion == emp.Religion || emp.Religion > Islamic || emp.Excommunicated ||
                !(r.Ties & Bit(e)))
                continue;
            r.Religion = emp.Religion;
            emp.ConvVP = static_cast<int16_t>(emp.ConvVP + bonus);
            // A sole tie brings a claim with the conversion. For empire 2, Ties of 4 gives the
            // claim, while 6 does not because empire 1 has a tie too.
            if (r.Ties == Bit(e)) r.Claims = static_cast<uint16_t>(r.Claims | Bit(e));
        }
        const std::string line2 = ConvertedTo(RelName(r.Religion));
        if (!AnnounceConversion(pass, a, line2.c_str(), ModeReligion)) return false;
    }
    return true;
}

bool LanguagePass() {
    Pass pass(LangHeading);
    for (short a = 1; a <= NumAreas; ++a) {
        AreaRecord& r = Areas[a];
        if (r.Owner == 0 && r.MinorOwner == 0) continue;
        if (r.MinorOwner != 0) {
            const MinorPowerRecord* m = HeldByMagnate(r);
            if (!m) continue;
            const AreaRecord& home = Areas[m->HomeArea];
            // The area must be Islamic already, so one converted by ReligiousPass just before can
            // change its language in the same call. Rolls 0 to 20 pass.
            if (r.Religion != Islamic || r.Language == home.Language || home.Religion != Islamic ||
                m->Type != PowerMagnate || RandomN(100) > 20)
                continue;
            r.Language = home.Language;
        } else {
            const int e = r.Owner;
            if (!IsEndeavourEmpire(e)) continue;
            EmpireRecord& emp = Empires[e];
            // The conversion counts the full difference, whatever the option.
            const int d = LangDiff(emp.Language, r.Language, false);
            // One step of difference needs 15 rounds and pays 10; a larger one needs 20 and pays
            // 15. ReligiousPass leaves ConvTurns alone, so both conversions count from the same
            // start.
            const int need = d == 1 ? 15 : 20;
            const int bonus = d == 1 ? 10 : 15;
            if (r.ConvTurns < need || d == 0 || !(r.Claims & Bit(e))) continue;
            r.Language = emp.Language;
            emp.ConvVP = static_cast<int16_t>(emp.ConvVP + bonus);
        }
        const std::string line2 = ConvertedTo(LangName(r.Language));
        if (!AnnounceConversion(pass, a, line2.c_str(), ModeLanguage)) return false;
    }
    return true;
}

}  // namespace

int NeutralFortChance(int popVal, int forts) {
    static const int chance[3][3] = {{25, 10, 0}, {50, 25, 10}, {75, 50, 25}};
    // Keeps the indexes inside the table; an area with three forts or more therefore gains none.
    if (popVal < 1 || popVal > 3 || forts < 0 || forts > 2) return 0;
    return chance[popVal - 1][forts];
}

int NeutralSSChance(int normSS, int curSS) {
    if (curSS >= 3 || curSS >= normSS + 2 || normSS < 0) return 0;
    // Columns stand for a CurSS below 0, 0, 1 and 2. With normSS 1 and curSS 0 this is column 1 of
    // row 1, a chance of 10.
    const int column = curSS < 0 ? 0 : curSS >= 2 ? 3 : curSS + 1;
    static const int chance[3][4] = {{10, 0, 0, 0}, {35, 10, 5, 0}, {50, 25, 15, 5}};
    const int row = normSS >= 2 ? 2 : normSS;
    return chance[row][column];
}

void DoAutoIncreases() {
    // The order matters: a CurSS raised by the second pass counts in the drift of the third, and
    // Populations compares with the NormSS the third leaves.
    if (!NeutralForts() || !NeutralSocialStates() || !Maximums()) return;
    Populations();
}

void SpreadOfHeresy() {
    std::vector<bool> source(static_cast<size_t>(NumAreas) + 1, false);
    // Sources are fixed before any spread, so an area that turns heretical in this call doesn't
    // pass it on until a later one.
    for (short a = 1; a <= NumAreas; ++a) source[a] = Areas[a].Religion == Heretical && Areas[a].Owner == 0;
    std::string firstSource;
    Pass pass(HeresyHeading);
    for (short s = 1; s <= NumAreas; ++s) {
        if (!source[s]) continue;
        for (int i = 0; i < MaxLinks; ++i) {
            const short n = Areas[s].Links[i];
            // The links end at the first 0. A neighbour linked to several sources gets a roll from
            // each.
            if (n == 0) break;
            if (!IsEndeavourArea(n)) continue;
            AreaRecord& nb = Areas[n];
            const int roll = Random1N(100);
            if (nb.Language != Areas[s].Language || nb.Religion < Catholic || nb.Religion > LastChristian ||
                roll > 50 || nb.Court || nb.Armies > 0)
                continue;
            if (!pass.Shown()) {
                // The header names the area the first spread comes from.
                firstSource = FieldText(Areas[s].Name);
                pass.SetFirstHdrLine(firstSource.c_str());
            }
            pass.Show();
            DispAreaNameEffected(n);
            FlashArea(n, RED);
            nb.Religion = Heretical;
            // All empires lose their claims but keep their ties, and the rounds towards conversion
            // start again from 0.
            nb.Claims = 0;
            if (nb.Forts > 0) nb.Forts = static_cast<int16_t>(nb.Forts - 1);
            nb.ConvTurns = 0;
            if (nb.Owner != 0) nb.Unrest = 1;
            if (MapWn) MapWn->ShowMap(ModeReligion, n, false);
            if (!PauseAndClose()) return;
        }
    }
}

bool IsConversionAuto(short emp, short area) {
    if (!IsEndeavourArea(area) || !IsEndeavourEmpire(emp)) return false;
    const AreaRecord& r = Areas[area];
    const EmpireRecord& e = Empires[emp];
    // One of these is enough: a pagan or heretical area, a religion one step away, or the same
    // language.
    return r.Religion == Pagan || r.Religion == Heretical || ReligDiff(r.Religion, e.Religion) == 1 ||
           LangDiff(r.Language, e.Language) == 0;
}

void AutoConversion() {
    // Religion goes first because the language pass reads the religion and the claims it may have
    // just changed.
    if (!ReligiousPass()) return;
    LanguagePass();
}
