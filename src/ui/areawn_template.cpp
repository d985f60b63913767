/** @file areawn_template.cpp The area windows' template picture "AWNBM", drawn by the program. */
#include "app/tlcolors.h"
#include "ui/areawn.h"
#include "ui/platform/drawing.h"

namespace {

constexpr uint32_t PureBlack = RGB(0, 0, 0);

// Black frames of the social-state cells, in three groups: 1 pixel on the
// left and top, 2 on the right, below and between cells.
void DrawSSFrames(TDC& dc) {
    for (const auto& [high, low] : {std::pair{3, 1}, std::pair{0, 0}, std::pair{-1, -3}}) {
        const TRect top = SSCellRect(high);
        const TRect bottom = SSCellRect(low);
        dc.FillRect(TRect{top.left - 1, top.top - 1, top.right + 2, bottom.bottom + 2}, TBrush(PureBlack));
    }
    for (int level = -3; level <= 3; ++level) dc.FillRect(SSCellRect(level), TBrush(OFFWHITE));
}

// A black-framed column of three cells, 2 black pixels between them.
void DrawForceColumn(TDC& dc, int column) {
    const TRect bottom = ForceCellRect(column, 0);
    const TRect top = ForceCellRect(column, 2);
    dc.FillRect(TRect{top.left - 1, top.top - 1, bottom.right + 1, bottom.bottom + 1}, TBrush(PureBlack));
    for (int i = 0; i < 3; ++i) dc.FillRect(ForceCellRect(column, i), TBrush(RGB(255, 255, 255)));
}

// A small tower left of the forts and a pennant left of the armies, so the
// columns read without words.
void DrawForceGlyphs(TDC& dc) {
    const TBrush ink(PureBlack);
    // Tower: three merlons over a body with a gate.
    for (int x : {39, 42, 45}) dc.FillRect(TRect{x, 46, x + 2, 48}, ink);
    dc.FillRect(TRect{39, 48, 47, 58}, ink);
    dc.FillRect(TRect{42, 54, 44, 58}, TBrush(LTBLUE));
    // Pennant on a staff.
    dc.FillRect(TRect{64, 45, 65, 58}, ink);
    for (int row = 0; row < 5; ++row) dc.FillRect(TRect{65, 45 + row, 65 + 6 - row, 46 + row}, TBrush(RED));
}

// A box in a black outline with a black shadow 2 pixels right and below.
void DrawShadowedBox(TDC& dc, const TRect& box, uint32_t fill) {
    dc.FillRect(box.Offset(2, 2), TBrush(PureBlack));
    dc.FillRect(box, TBrush(fill));
    dc.FrameRect(box, TBrush(PureBlack));
}

}  // namespace

QImage MakeAreaWnTemplate() {
    QImage picture = NewPicture(AreaTemplateWidth, AreaPicHeight, TColor(OFFWHITE));
    TDC dc(picture);
    dc.FrameRect(TRect{0, 0, AreaPicWidth, AreaPicHeight}, TBrush(PureBlack));
    dc.FillRect(TRect{0, 29, AreaPicWidth, 31}, TBrush(PureBlack));  // double line under the header
    DrawSSFrames(dc);
    const TRect forcesPanel{36, 36, 98, 66};
    dc.FillRect(forcesPanel, TBrush(LTBLUE));
    dc.FrameRect(forcesPanel, TBrush(PureBlack));
    DrawForceColumn(dc, 0);
    DrawForceColumn(dc, 1);
    DrawForceGlyphs(dc);
    DrawShadowedBox(dc, TRect{106, 37, 132, 59}, GOLD);
    DrawShadowedBox(dc, TRect{106, 61, 132, 85}, YELLOW);
    return picture;
}
