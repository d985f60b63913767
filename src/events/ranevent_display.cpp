/** @file ranevent_display.cpp The announcements of events on the map's message panel, shared by the automatic changes and deaths. */
#include <QString>
#include <string>

#include "app/filetext.h"
#include "app/miscfont.h"
#include "app/tlcolors.h"
#include "app/tlutils.h"
#include "events/journal.h"
#include "events/ranevent.h"
#include "ops/opcmd.h"
#include "state/areadef.h"
#include "ui/mapwn.h"
#include "ui/platform/drawing.h"
#include "ui/platform/fonts.h"
#include "ui/platform/translate.h"

namespace {
// Paints event announcements into the map's message panel and writes the matching journal notes
// for the owners of the areas struck. DispEventTitle opens an announcement by clearing the panel
// and storing a journal text, which DispAreaNameEffected then fills in for each area it names.
// Without a map window the drawing is skipped, but the journal side still works.
constexpr int TitleBand = 34;  // height of the panel's title band
}  // namespace

void SetMap() {
    if (!MapWn) return;
    // A map already in political mode is drawn again only when a box overlay covers it; otherwise
    // the window is just updated.
    if (MapWn->DispMode != ModePolitical)
        MapWn->ShowMap(ModePolitical, -1, false);
    else if (MapWn->BoxOverlay != 0)
        MapWn->RedisplayMap(false);
    MapWn->UpdateWindow();
}

namespace {
QString journalText;  ///< what the journal notes of each area the event names
}

// Call this after DispEventTitle, which overwrites the text with its own.
void SetEventJournalText(const QString& text) { journalText = text; }

// Both places are filled in one pass, so the "%1" put in for the area survives: "Famine" becomes
// "Famine in %1". The text is set before the map check so that journals work without a window.
void DispEventTitle(const char* title, uint32_t colour) {
    // The area's name goes in later, in the place "%1" keeps for it.
    journalText = Tx::tr("%1 in %2").arg(Translated(QString::fromLatin1(title)).simplified(), QStringLiteral("%1"));
    if (!MapWn) return;
    MapWn->ClearAWn();
    const TRect panel = MapWn->MsgRect;
    {
        TDC dc(MapWn->MapImage());
        dc.FillRect(TRect{panel.left, panel.top + TitleBand, panel.right, panel.top + TitleBand + 2}, TBrush(YELLOW));
        const QFont font = CreateTimesFont(EventTitlePoints, FwBold, false);
        dc.SetFont(font);
        dc.SetTextColor(TColor(colour));
        const QString text = QString::fromLatin1(title ? title : "");
        const int h = FontHeight(font);
        const int w = dc.GetTextExtent(text).width();
        // Centred both ways: a font 16 high starts (34 - 16) / 2 = 9 below the panel's top.
        dc.TextOut(MsgPanelCentreX - w / 2, panel.top + (TitleBand - h) / 2, text);
    }
    MapWn->MarkChanged(panel);
    MapWn->ShowChanged();
}

void ClearEvMsg() {
    if (!MapWn) return;
    const TRect panel = MapWn->MsgRect;
    {
        TDC dc(MapWn->MapImage());
        // Filling starts at 44, below the rule at 34, so the title stays.
        dc.FillRect(TRect{panel.left, panel.top + EvLine1, panel.right, panel.bottom}, TBrush(BlackColor));
    }
    MapWn->MarkChanged(panel);
    MapWn->ShowChanged();
}

void ClearEvLine(int16_t offset, int16_t next) {
    if (!MapWn) return;
    const TRect panel = MapWn->MsgRect;
    {
        TDC dc(MapWn->MapImage());
        // ClearEvLine(68, 92) blacks out 24 rows, while a next of 0 runs to the panel's foot.
        const int bottom = next > 0 ? panel.top + next : panel.bottom;
        dc.FillRect(TRect{panel.left, panel.top + offset, panel.right, bottom}, TBrush(BlackColor));
    }
    MapWn->MarkChanged(panel);
}

void DispAreaNameEffected(short area) {
    // Every event names each area it strikes here, so its owner's journal learns of it.
    if (IsEndeavourArea(area) && Areas[area].Owner >= 1 && !journalText.isEmpty())
        JournalNote(Areas[area].Owner, area, journalText.arg(DisplayText(Areas[area].Name)));
    if (!MapWn || !IsEndeavourArea(area)) return;
    // The previous area's name has to go first, or a shorter one would leave its ends showing.
    ClearEvLine(EvLine3, 0);
    const int owner = Areas[area].Owner;
    const uint32_t colour = owner >= 1 && owner <= MaxEmpires ? GetPureEmpColor(owner) : OFFWHITE;
    const std::string name = FieldText(Areas[area].Name);
    MapWn->CenterAWnText(name.c_str(), EvLine3, colour);
    MapWn->DispAreaName(area);
}

void FlashArea(short area, uint32_t colour) {
    if (!MapWn || !IsEndeavourArea(area)) return;
    const int owner = Areas[area].Owner;
    if (colour != RED && owner >= 1 && owner <= MaxEmpires) colour = GetPureEmpColor(owner);
    for (int i = 0; i < 3; ++i) {
        MapWn->FillArea(area, colour);
        MapWn->UpdateWindow();
        Delay(3);
        MapWn->FillArea(area, BLACK);
        MapWn->UpdateWindow();
        Delay(3);
    }
    // The last pass leaves the area black, so the map must be drawn again.
    MapWn->ShowMap(MapWn->DispMode, area, false);
}

bool NoEffMsg(short count) {
    if (!MapWn) return !GameEnding;
    if (count != 0) {
        MapWn->RedisplayMap(false);
        return !GameEnding;
    }
    ClearEvMsg();
    MapWn->CenterAWnText(Tx::N("No Areas"), 64, YELLOW);
    MapWn->CenterAWnText(Tx::N("Affected"), 88, YELLOW);
    // A true result from cpDelay becomes false here, the same stop signal the other paths give
    // through GameEnding.
    return !cpDelay(30);
}

