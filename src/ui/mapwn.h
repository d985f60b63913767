/** @file mapwn.h The map window: area colours, status boxes, display modes, clicks and the panels on it. */
#pragma once

#include <QFont>
#include <QImage>
#include <QRegion>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "app/colourvision.h"
#include "state/areadef.h"
#include "ui/platform/drawing.h"
#include "ui/platform/window.h"

// Display modes: the argument of ShowMap and the value of DispMode.
enum MapMode : int16_t {
    ModePolitical = 1,
    ModeReligion = 2,
    ModeLanguage = 3,
    ModePopulation = 4,
    ModeSocialState = 5,  // status boxes with social-state stripes
    ModeForces = 6,       // forts and armies
    ModeTiesClaims = 7,
    ModeRange = 8,  // drawn by ShowRange and ShowRouteCost; ShowMap draws nothing
    ModeSeaFaring = 9,
    ModeUnrestSS = 10,   // as 5, but an area in unrest gets a red box
    ModeClaimIcon = 11,  // as a mode drawn like 7; as a box code, the claim icon
    ModeTieIcon = 12,    // as a mode drawn like 7; as a box code, the tie icon
};

// Maps-menu items that carry the check mark of the mode shown over the whole map.
enum MapMenuItem : int16_t {
    CmPolitical = 201,
    CmReligion = 202,
    CmLanguage = 203,
    CmPopulation = 204,
    CmSocialState = 205,
    CmForcesArmies = 206,
    CmTiesClaims = 207,
    CmSeaFaring = 208,
    CmAreaRanges = 305,
};
// The menu item of a mode; 0 for a number that is no mode.
int16_t MapModeMenuItem(int mode);

constexpr int MapBoxWidth = 10;  // a status box, at (BoxX, BoxY) of its area
constexpr int MapBoxHeight = 14;
constexpr int MapBoxMaskWidth = 16;           // the box mask's six right columns are white
constexpr uint32_t LightGrayArea = 0xC0C0C0;  // areas before the first colouring
// FillColor of an area painted black: black to draw and compare, but not the
// 0 that means "not painted yet", so painting black is never skipped.
constexpr uint32_t FillColorPaintedBlack = 0x01000000;

// The fixed left-hand panel and the phase header.
constexpr TRect PhaseHdrRect{0, 2, 96, 98};       ///< phase header in the map's top-left corner
constexpr TRect YearRoundPanel{0, 244, 94, 352};  ///< both boxes with their frames
constexpr int MsgPanelCentreX = 72;               // message panel lines are centred here
constexpr int RoundCentreX = 47;                  // round box lines are centred here
constexpr int RoundLine1Top = 302, RoundLine2Top = 324;
constexpr int PhaseHdrCentreX = 48;

// Times 10 points: the screen is never 1024 pixels wide, where the
// header would take 8 points.
QFont PhaseHdrFont();
// The space between phase-header lines, and above the first and below the
// last: what n lines of height h leave of 88 pixels, shared out evenly.
int PhaseHdrGap(int lines, int lineHeight);
// Tops of the three phase-header lines; a missing line keeps its place.
void PhaseHdrLineTops(int lines, int lineHeight, int tops[3]);

class TNameWn;

// The status-box mask: black where the frame and the cell separators are,
// white where a box shows what lies beneath.
QImage MakeAreaBoxMask();

// The map of the areas, the board the game is played on. It is created
// hidden and disabled and shown when a game or the editor starts.
//
// Every drawing goes into MapImage and marks its rectangle; the compound
// displays (ShowMap, the empire displays, ShowRange) put the marks on
// screen together, once, before whatever waits next.
class TMapWn : public TImageWindow {
    Q_OBJECT
public:
    TMapWn(QWidget* parent, const TRect& rect);
    ~TMapWn() override;

    // Black background, the areas light grey, the fixed left-hand panel.
    void SetupWindow();
    QImage& MapImage() { return Image(); }

    void EvLButtonDown(QPoint point) override;
    // What a click on the area does: the command's pick, else its area window.
    void ClickArea(int16_t area);

    // The keyboard's area cursor (mapwn_cursor.cpp), an outline drawn over
    // the picture: arrows move it to the linked area nearest that way, Tab
    // and Shift+Tab through the active empire's areas, Return clicks its
    // area and Escape takes it away.
    int16_t CursorArea() const { return cursor_; }
    void SetCursorArea(int16_t area);  ///< 0 takes it away
    void MoveCursor(int dx, int dy);
    void CycleCursor(bool backwards);
    TKeyAnswer EvKey(const QKeyEvent& key) override;
    void Paint(QPainter& painter, const TRect& invalid) override;

    // Colouring and boxes; areas outside 1..NumAreas are ignored.
    void FillArea(int16_t area, uint32_t colour);
    // Paints `shown`; the record keeps `standard`, what the standard colours
    // give, so a palette changes no saved game. FillArea(area, colour) paints
    // both alike, and with the record's own colour repaints what it showed.
    void FillArea(int16_t area, uint32_t shown, uint32_t standard);
    template <typename Lookup>
    void FillAreaBy(int16_t area, Lookup lookup) {
        FillArea(area, lookup(), StandardColourOf(lookup));
    }
    // Takes the player's palette and owners' marks and redraws the map.
    void UseColourSettings();
    void ColorArea(int16_t area);
    void SetBoxRect(int16_t area, TRect& out) const;
    void FillAreaBox(int16_t area, uint32_t colour);
    void StripeBox(int16_t area, uint32_t colour, int16_t n);
    void DispSS(int16_t area, int16_t code);
    void DispFA(int16_t area);
    void DispTC(int16_t area);
    void DispClaimIcon(int16_t emp, int16_t area);
    void DispTieIcon(int16_t emp, int16_t area);

    // Display modes. area -1 is the whole map.
    void ShowMap(int16_t mode, int16_t area, bool legend);
    void UpdateAreaBox(int16_t code, int16_t area);
    void RedisplayMap(bool legend);
    void ShowEmpSS(int16_t emp);
    void ShowEmpTC(int16_t emp);
    void ShowEmpFA(int16_t emp);
    void ShowRange(int16_t area);
    void ShowRouteCost(int16_t area);

    // Area windows and the legend.
    void OpenBaseAWn(int16_t area);
    void OpenTargetAWn(int16_t area);
    void DispLegendWn();

    // The message panel, year and round boxes, phase header and name window
    // (mapwn_panels.cpp). Each change is on screen before the next wait.
    void ClearAWn();
    void CenterAWnText(const char* text, int16_t dy, uint32_t colour);
    void CenterAWn2Lines(const char* t1, const char* t2, uint32_t colour);
    void CenterAWn3Lines(const char* t1, const char* t2, const char* t3, uint32_t colour);
    void DispYear();
    void DispRound();
    void DispRMsg(const char* l1, const char* l2);
    void DispPhaseHdr(const char* l1, const char* l2, const char* l3);
    void DispAreaName(int16_t area);
    void CloseNameWn();

    // Ends a display: what it has drawn goes on screen, once, before
    // whatever waits next (see InvalidateNow).
    void UpdateWindow();
    // What has been drawn since the last display ended and is not painted yet (for tests).
    QRegion PendingRepaint() const { return QRegion(ChangedRect()); }

    // The font of the message panel lines (the old picture's default, the
    // bold system font).
    static QFont MsgPanelFont();

    TRect MsgRect{2, 110, 142, 232};   ///< the message panel, also the button for the legend
    TRect YearRect{6, 250, 88, 276};   ///< inside of the year box
    TRect RoundRect{6, 292, 88, 346};  ///< inside of the round box
    QFont MapFont;                     ///< Times 10 points, for the year and round boxes
    TNameWn* NameWn = nullptr;         ///< the name window, a child of the map
    int16_t CheckedMenuId = 0;         ///< Maps-menu item now checked, 0 = none
    int16_t BaseMode = 0;              ///< last colouring mode 1..4 shown over the whole map, 0 = none yet
    int16_t BoxOverlay = 0;            ///< box code drawn over the map, 0 = none
    int16_t DispMode = 0;              ///< mode shown, and described by the legend
    bool OwnerMarks = false;           ///< each owned area's box shows its owner's initial
    QStringList PanelLines;            ///< the message panel's lines as drawn, for a screen reader

signals:
    // The cursor went to another area (0: it went away).
    void CursorMoved(int16_t area);

public:

private:
    void DrawFixedLayout();
    void PaintShape(int16_t area, uint32_t colour);
    void AndBoxMask(int x, int y);
    void FillStripe(int x, int y, int k, uint32_t colour, int right = 8);
    void DrawOwnerMark(int16_t area);
    // The colour an area shows, beside the one its record keeps.
    struct Painted {
        uint32_t standard = 0;  ///< the record's FillColor when painted
        uint32_t shown = 0;     ///< the colour on the map
    };
    uint32_t ShownFill(int16_t area) const;
    Painted painted_[MaxAreas + 1] = {};
    bool repaintAll_ = false;  ///< every area is painted again, even in its own colour
    int16_t cursor_ = 0;                ///< the keyboard's area, 0 = none
    std::vector<QPoint> outline_[2];    ///< the cursor's rings: outer white, inner black
    void DrawIconLines(int16_t area, std::initializer_list<QPoint> points);
    void MoveCheckMark(int16_t mode);
    void ShowMapOnArea(int16_t mode, int16_t area);
    void Invalidate(const TRect& rect);
    void ShowNow(const TRect& rect);
    void CentreLine(int centreX, int top, const char* text);
    void FillRoundBox(const char* l1, const char* l2);

    TDC dc_;          ///< draws into MapImage
    QImage boxMask_;  ///< "AREABOXMASK"
};

extern TMapWn* MapWn;

// Takes the player's palette and owners' marks (Game Options) and redraws
// the map and the title bar with them.
void ApplyColourSettings();

// True for an area index that may be used on the map now.
bool MapArea(int area);
