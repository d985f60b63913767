/** @file mapwn_marks.cpp The player's colours on the map: the palette in use and the owners' initials in the status
 * boxes. */
#include <algorithm>

#include "app/colourvision.h"
#include "app/filetext.h"
#include "app/playersettings.h"
#include "app/tlcolors.h"
#include "state/areadef.h"
#include "ui/mapwn.h"
#include "ui/platform/fonts.h"
#include "ui/titlebar.h"

namespace {

// Dark text on light colours, light on dark (CIE luminance in sRGB).
bool IsLight(uint32_t colour) {
    const int y = 2126 * GetRValue(colour) + 7152 * GetGValue(colour) + 722 * GetBValue(colour);
    return y >= 10000 * 140;
}

}  // namespace

void TMapWn::DrawOwnerMark(int16_t area) {
    if (!MapArea(area)) return;
    const AreaRecord& a = Areas[area];
    if (a.BoxInfo != 0 || a.Owner < 1 || a.Owner > MaxEmpires || !Empires) return;
    const QString name = DisplayText(Empires[a.Owner].ShortName);
    if (name.isEmpty()) return;
    // A box on the sea stands on black; one inside its area on the area's colour.
    const uint32_t ground = a.BoxOutside ? RGB(0, 0, 0) : ShownFill(area);
    const TRect inside{a.BoxX + 1, a.BoxY + 1, a.BoxX + 8, a.BoxY + 12};
    dc_.FillRect(inside, TBrush(TColor(ground)));
    static const QFont font = TimesFontByPixels(11, FwBold);
    const QFont oldFont = dc_.SetFont(font);
    const TColor oldColour = dc_.SetTextColor(TColor(IsLight(ground) ? RGB(0, 0, 0) : RGB(255, 255, 255)));
    dc_.DrawText(name.left(1).toUpper(), inside, DtCenter | DtVCenter | DtSingleLine);
    dc_.SetTextColor(oldColour);
    dc_.SetFont(oldFont);
    Invalidate(TRect{a.BoxX, a.BoxY, a.BoxX + MapBoxWidth, a.BoxY + MapBoxHeight});
}

void TMapWn::UseColourSettings() {
    const bool marked = OwnerMarks;
    OwnerMarks = OwnerMarksWanted();
    if (!Areas) return;
    // A box on the sea goes back to the sea; one inside is painted over with its area.
    if (marked && !OwnerMarks)
        for (int16_t area = 1; MapArea(area); ++area) {
            const AreaRecord& a = Areas[area];
            if (!a.BoxOutside || a.BoxInfo != 0) continue;
            dc_.FillRect(TRect{a.BoxX + 1, a.BoxY + 1, a.BoxX + 8, a.BoxY + 12}, TBrush(TColor(RGB(0, 0, 0))));
            Invalidate(TRect{a.BoxX, a.BoxY, a.BoxX + MapBoxWidth, a.BoxY + MapBoxHeight});
        }
    repaintAll_ = true;
    RedisplayMap(false);
    repaintAll_ = false;
}

void ApplyColourSettings() {
    UseColourVision(ColourVision(std::clamp(ColourVisionSetting(), 0, NumColourVisions - 1)));
    if (MapWn) MapWn->UseColourSettings();
    if (TitleBarWn && TitleBarWn->isVisible()) TitleBarWn->DispEmpHdr(ActiveEmp);
}
