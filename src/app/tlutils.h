/** @file tlutils.h Status texts, string resources, timed messages, paced delays, the area prompt and two small painted
 * controls. */
#pragma once

#include <QBasicTimer>
#include <QPoint>
#include <QString>
#include <cstdint>

#include "ui/platform/dialogs.h"
#include "ui/platform/drawing.h"
#include "ui/platform/window.h"

// ---- texts ----

constexpr int NumTLMsgs = 40;

// Status text `no` (0..39) for the area windows; any other number gives
// entry 0, "Msg BUG!".
const char* TLMsg(int no);

// Copies string resource `id` into buf, at most size bytes with the NUL;
// an id without a string gives "Invalid String", cut to fit the same way.
// Nothing is written when buf is null or size is below 1.
void GetStrRes(int id, char* buf, int size);

// Shows `text` in a message box owned by the game window, captioned
// "Fatal Error", with a stop icon and OK, and returns: the program goes on.
void FatalError(const char* text);

// ---- pacing ----

// Timer ticks of a delay and of a timed message with "Free Running": half
// of a non-zero count, but never less than one.
int FreeRunningTicks(int ticks);

// Waits n ticks of 75 ms (at least one; halved with "Free Running") after
// putting the map, title bar and command menu on screen. Input is off for
// the duration when the main window is enabled. Nothing is dispatched.
void Delay(int n);
constexpr int DelayTickMs = 75;
// Ticks every Delay so far has waited, to check the pacing.
long DelayTicksWaited();

// Lets the queue run, except that a left press on the game's windows
// toggles a pause (not while the target area window is open); while paused
// it waits. Returns GameEnding, at once when the program starts closing.
bool PollPause();

// The computer player's pause: true when the program is closing and the
// current phase must stop.
bool cpDelay(int n);

// ---- input ----

// Enables or disables the map, the title bar and the main command menu,
// each when it exists.
void EnableInput(int on);

// True when a person may give a command now: in the editor, or for a human
// active empire, while commands are valid and the game is not ending.
bool ValidEmp();

// Waits for a left press on an area of the map and returns the area. Presses
// outside every area are ignored and nothing else is dispatched meanwhile.
// Returns 0 when there is no map or the program starts closing.
int16_t GetArea();

// Puts what is waiting to be painted of the map, the title bar and the main
// command menu on screen at once.
void PaintWindows();

// ---- drawing ----

// Colours of the sunken panel and the timed message: the platform's light
// gray (red, green and blue 192) and gray (128).
constexpr uint32_t PanelLightGray = RgbColor(192, 192, 192);
constexpr uint32_t PanelGray = RgbColor(128, 128, 128);

// A sunken panel: light gray inside, white bottom and right edges, gray top
// and left edges, one pixel wide.
void Draw3DRect(TDC& dc, const TRect& rect);

// Draws text in colour, centred across the rectangle and centred as a block
// from top to bottom; the context keeps its text colour.
void CenterInRect(TDC& dc, const TRect& rect, const QString& text, uint32_t colour);

// ---- controls ----

// A static control drawn with a drawing context. Clicks pass through to the
// window underneath, as on a plain static.
class TPaintedStatic : public TWindow {
    Q_OBJECT
public:
    explicit TPaintedStatic(QWidget* parent);

    void Paint(QPainter& painter, const TRect& invalid) override;
    // Draws the whole control into a picture of its client size.
    virtual void Draw(TDC& dc) = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// A text panel with its own background and text colours. The setters only
// store; the owner repaints.
class TColorStatic : public TPaintedStatic {
    Q_OBJECT
public:
    static constexpr unsigned CenteredLine = DtCenter | DtVCenter | DtSingleLine;

    // Placed by the owner (setGeometry or a layout), as a control of a dialog.
    TColorStatic(QWidget* parent, const QString& text, uint32_t textColor, uint32_t bkColor,
                 unsigned format = CenteredLine);

    void SetTextString(const QString& text) { text_ = text; }
    void SetTextColor(uint32_t colour) { textColor_ = colour; }
    void SetBkColor(uint32_t colour) { bkColor_ = colour; }
    const QString& Text() const { return text_; }
    uint32_t TextColor() const { return textColor_; }
    uint32_t BkColor() const { return bkColor_; }
    // A text with a line break drops the single-line and vertical centring
    // flags for good; later texts are placed by what is left.
    unsigned Format() const { return format_; }

    void Draw(TDC& dc) override;

private:
    QString text_;        ///< a copy, so the caller's buffer may go away
    uint32_t textColor_;  ///< 0x00BBGGRR
    uint32_t bkColor_;    ///< 0x00BBGGRR
    unsigned format_;     ///< TTextFormat flags
};

// A number in a white field with a black shadow, in a frame of one colour.
class TNumBoxStatic : public TPaintedStatic {
    Q_OBJECT
public:
    // Placed by the owner (setGeometry or a layout), as a control of a dialog.
    TNumBoxStatic(QWidget* parent, uint32_t frameColor, int16_t number = 0);

    // Stores the number and redraws the number field before the next wait.
    void DispNumber(int16_t value);
    int16_t Number() const { return number_; }
    // The client rectangle inset by 16 pixels left and right, 14 top and bottom.
    TRect NumberRect() const;

    void Draw(TDC& dc) override;

private:
    uint32_t frameColor_;  ///< 0x00BBGGRR
    int16_t number_;
};

// ---- timed messages ----

// A borderless box with one line or two of text at a screen position. With
// ticks it closes after that many 100 ms timer events (halved with "Free
// Running"); without, it stays until clicked. A left click, or Escape,
// closes it at once.
class TTempMsgDlg : public TDialog {
    Q_OBJECT
public:
    static constexpr int Width = 173;  // 115 x 23 dialog units of the dialog font
    static constexpr int Height = 37;
    static constexpr int TickMs = 100;
    static constexpr int PanelId = 101;

    TTempMsgDlg(const QString& text, int x, int y, int ticks, QWidget* parent = nullptr);

    // Shows the message modally until it closes. A message with ticks closes
    // by itself, so the test answer hook never sees it; one that waits for a
    // click goes through the hook like any dialog.
    int Execute();

    int TicksLeft() const { return ticksLeft_; }
    QPoint ScreenPos() const { return QPoint(x_, y_); }
    TColorStatic* Panel() const { return panel_; }

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    QBasicTimer timer_;  ///< runs only while the box is open
    int ticksLeft_;      ///< timer events to go; 0 = until clicked
    int x_, y_;          ///< screen position of the top-left corner
    TColorStatic* panel_;
};

// Where the message for an area stands on screen: right of the area, or
// left of it near the right edge of the client; above it unless it is near
// the top; then one caption lower.
QPoint AreaMsgPos(int area);

// Shows text beside the area for `ticks` timer events, modally.
void AreaMsgDlg(const QString& text, int area, int ticks);
