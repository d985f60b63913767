/** @file areawn.h The base and target area windows: an area's details, the message strip and its requesters. */
#pragma once

#include <QImage>
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <optional>

#include "ui/platform/drawing.h"
#include "ui/platform/rect.h"
#include "ui/platform/window.h"

struct AreaRecord;

// Fixed rectangles of the 140 x 122 area picture, right and bottom exclusive.
constexpr int AreaPicWidth = 140;
constexpr int AreaPicHeight = 122;
constexpr int AreaTemplateWidth = 144;             // the template's stored width; 140 columns are used
constexpr TRect AWnHeaderRect{1, 1, 139, 29};      ///< filled with the owner's colour
constexpr TRect AWnNameRect{1, 1, 106, 29};        ///< area name; a click opens the minor-power dialog
constexpr TRect AWnRelLangRect{107, 0, 140, 30};   ///< language and religion; a click opens the conversion dialog
constexpr TRect AWnPopTrack{20, 36, 23, 87};       ///< beside the social-state cells, holds the population marker
constexpr TRect AWnTiesStrip{32, 68, 104, 88};     ///< up to four tie and claim marks
constexpr TRect AWnCostRect{106, 37, 132, 60};     ///< gold cost
constexpr TRect AWnRatingRect{106, 62, 132, 85};   ///< rating
constexpr TRect AWnMsgStripRect{1, 97, 139, 121};  ///< message strip, under the requesters
constexpr int AWnReqTop = 98;                      // requester buttons: y 98..121
constexpr int AWnReqBottom = 122;                  // exclusive; the buttons cover the bottom border
constexpr int AWnReligionIconX = 113;
constexpr int AWnReligionIconY = 5;
constexpr int ReligionIconWidth = 21;  // icons of the title bar's strip
constexpr int ReligionIconHeight = 20;
constexpr int AWnTargetInset = 2;  // the target window's picture sits in a 2-pixel frame
constexpr int MaxTieMarks = 4;

// Top of the social-state cell of level k (-3..3): 6 pixels apart, with a
// gap of 10 below levels 0 and 1.
int SSCellTop(int level);
TRect SSCellRect(int level);
// Forts (column 0) and armies (column 1) cell i (0 = bottom .. 2).
TRect ForceCellRect(int column, int i);
// Tie or claim mark i (0..3).
TRect TieMarkRect(int i);

// What the requester now offered is.
enum AreaRequester : int16_t { ReqKindNone = 0, ReqKindGold = 1, ReqKindTax = 2, ReqKindYesNo = 3 };
constexpr int16_t NoReqChoice = -1;  // a point on no button, or on one that does not answer

// The template picture, 144 x 122, drawn by the program: the static frame of
// every area window.
QImage MakeAreaWnTemplate();

// The fonts all area windows share, and their template picture.
void AllocAreaWn();
void DeallocAreaWn();
enum class TAreaWnFont { Name, Prompt, SmallPrompt, Message, SmallMessage, Picture };
// Before AllocAreaWn (and after DeallocAreaWn) the platform's default font.
QFont AreaWnFont(TAreaWnFont which);
// The message strip's font: the prompt fonts for a prompt, the small one
// for a prompt over 15 or a message over 16 characters.
TAreaWnFont MsgFontKind(const char* text, bool prompt);
// The template, made the first time a window is set up; null before.
const QImage& AWnTemplateBM();

// A panel on the map that shows one area. The base window (at (2,110), over
// the map's message panel) shows the area an operation starts from; the
// target window (144 x 126, its picture inside a yellow frame) the target of
// a move, conquest, raid or diplomacy. Each kind is reached through its
// global and exists once at most.
class TAreaWn : public TWindow {
    Q_OBJECT
public:
    TAreaWn(QWidget* parent, int16_t area, bool target);
    ~TAreaWn() override;

    void SetupWindow();
    void Paint(QPainter& painter, const TRect& invalid) override;
    void EvLButtonDown(QPoint point) override;
    QString ToolTipAt(QPoint point) const override;
    // The requester's keys: a digit its amount, T, C and E the tax buttons,
    // Y (or the button's first letter) yes, and C, N or Escape Cancel.
    TKeyAnswer EvKey(const QKeyEvent& key) override;
    // The middle of the button of a choice, in the picture; null when the
    // requester offered has no such answering button.
    std::optional<QPoint> ReqChoicePoint(int16_t choice) const;

    void DisplayNewArea(int16_t area);
    // Redraws forces and social state only where the area's values changed.
    void UpdateAreaDisp();
    void UpdTiesClaims();

    // A text (or a blank strip when text is null) on a strip of colour;
    // flag selects the bold italic prompt fonts.
    void DispMsg(const char* text, uint32_t colour, bool flag);
    void RemoveMsg();
    void DispCost(int16_t n);
    void DispRating(int16_t n);

    // Requesters over the message strip. ExGoldReq(n) offers 0..|n|, or
    // 1..|n| when n is negative, and "Cancel".
    void ExGoldReq(int16_t n);
    // Over the gold requester's buttons, each answer's chance (ReqChance)
    // in a line of the message strip, the buttons below it.
    void DispReqChances();
    void TaxRequester();
    void BoolRequester(const char* text);
    void RemoveRequester();
    // Waits for a press on an answering button of the gold requester, taking
    // only this window's presses; 4 ("Cancel") when the program closes or no
    // button could answer.
    int16_t GetExGold();

    // The choice a point of the picture gives under the requester offered,
    // or NoReqChoice. OnReqButton tells whether the point is on a button at
    // all, answering or not.
    int16_t ReqChoiceAt(QPoint picturePoint) const;
    bool OnReqButton(QPoint picturePoint) const;
    // Where the picture stands in the window.
    QPoint PictureOrigin() const;

    int16_t Area = 0;                                          ///< area shown
    uint8_t IsTarget = 0;                                      ///< 1 for the target window, 0 for the base window
    QImage WinImage;                                           ///< the window's own 140 x 122 picture
    int16_t ReqKind = ReqKindNone;                             ///< an AreaRequester
    uint8_t ReqEnabled[5] = {};                                ///< buttons that answer, by choice number; 4 = cancel
    int16_t ReqMax = 0;                                        ///< largest amount of the gold requester
    int16_t ReqChance[4] = {-1, -1, -1, -1};                   ///< per cent for each gold answer shown, -1 for none
    int16_t ShownForts = 0, ShownArmies = 0;                   ///< forces last drawn
    int16_t ShownCurSS = 0, ShownPopVal = 0, ShownNormSS = 0;  ///< social state last drawn
    uint8_t ShownUnrest = 0;                                   ///< unrest last drawn
    QString ShownMsg;                                          ///< text on the message strip, empty for none
    int16_t ShownCost = 0, ShownRating = 0;                    ///< numbers last drawn in the cost and rating boxes

private:
    // Drawing into WinImage; refused (and reported) when the window has no
    // picture or a drawing is already under way.
    class TBgDraw {
    public:
        explicit TBgDraw(TAreaWn& window);
        ~TBgDraw();
        explicit operator bool() const { return dc_.has_value(); }
        TDC& operator*() { return *dc_; }
        TDC* operator->() { return &*dc_; }

    private:
        TAreaWn& window_;
        std::optional<TDC> dc_;
    };

    const AreaRecord* ShownRecord() const;
    void DrawAreaInfo(TDC& dc);
    void DrawHeader(TDC& dc);
    void DrawRelLang(TDC& dc);
    void DrawForces(TDC& dc);
    void DrawSocialState(TDC& dc);
    void DrawTiesClaims(TDC& dc);
    void DrawNumberBox(const TRect& rect, uint32_t colour, int16_t n);
    void DrawButton(TDC& dc, const TRect& rect, uint32_t fill, const char* label, uint32_t textColour);
    void OfferRequester(int16_t kind, std::initializer_list<int> answering);
    void DrawGoldButtons(TDC& dc, int top);
    // Puts a rectangle of the picture on screen before the next wait.
    void ShowPicture(const TRect& pictureRect);
    void CloseByClick();
    void OpenRelLangDlg();
    void OpenMPDlg();
    // Closed windows are hidden at once and freed later: the name goes with the hiding.
    void hideEvent(QHideEvent* event) override;
    void PutNameAway();

    bool setUp_ = false;
    bool nameAway_ = false;  ///< the name window no longer answers to this window
    bool drawing_ = false;   ///< a drawing into WinImage is under way
};

extern TAreaWn* BaseAWn;
extern TAreaWn* TargetAWn;

// Whether the target window is open (the pause leaves clicks alone then).
bool TargetAWnOpen();
