/** @file tlutils_dialogs.cpp The sunken panel and centred text, the two painted statics and the timed message box. */
#include <QMouseEvent>
#include <QPainter>
#include <QTimerEvent>

#include "app/gamewin.h"
#include "app/talveron.h"
#include "app/tlutils.h"
#include "state/areadef.h"
#include "ui/platform/pacing.h"
#include "ui/platform/screenpos.h"
#include "ui/platform/timers.h"

namespace {

constexpr uint32_t Black = RgbColor(0, 0, 0);
constexpr uint32_t White = RgbColor(255, 255, 255);

// Height of a block of lines as DrawText lays them out.
int TextBlockHeight(const TDC& dc, const QString& text) {
    // Only line breaks in the text count, so a line that wraps in a narrow rectangle is not
    // allowed for. "a\nb" gives 2 lines, and an empty text still gives 1.
    const int lines = int(QString(text).remove('\r').count('\n')) + 1;
    return lines * dc.GetTextMetrics().Height;
}

}  // namespace

// ---- drawing ----

void Draw3DRect(TDC& dc, const TRect& rect) {
    // The fill has to come first, because the edges are drawn over its outermost pixels.
    dc.FillRect(rect, TBrush(PanelLightGray));
    const TPen old = dc.SetPen(TPen(White));
    // right and bottom lie just outside the rectangle, hence the -1: for 0 to 10 the white edges
    // run along 9. The white run ends at the top right corner and the gray one goes on from there
    // without a MoveTo, so the order of the LineTo calls matters.
    dc.MoveTo(rect.left, rect.bottom - 1);
    dc.LineTo(rect.right - 1, rect.bottom - 1);
    dc.LineTo(rect.right - 1, rect.top);
    dc.SetPen(TPen(PanelGray));
    dc.LineTo(rect.left, rect.top);
    dc.LineTo(rect.left, rect.bottom);
    dc.SetPen(old);
}

void CenterInRect(TDC& dc, const TRect& rect, const QString& text, uint32_t colour) {
    const TColor old = dc.SetTextColor(colour);
    TRect block = rect;
    // Half of the spare height goes above the block: two lines of 16 in a height of 40 start 4
    // pixels down. A block taller than the rectangle gives a negative offset and starts above it.
    block.top += (rect.Height() - TextBlockHeight(dc, text)) / 2;
    dc.DrawText(text, block, DtCenter);
    dc.SetTextColor(old);
}

// ---- controls ----

TPaintedStatic::TPaintedStatic(QWidget* parent) : TWindow(parent, TRect{}) {}

// Draw always renders the complete control off screen and only the invalid part is copied out, so
// a Draw body need not care about clipping.
void TPaintedStatic::Paint(QPainter& painter, const TRect& invalid) {
    if (width() <= 0 || height() <= 0) return;
    QImage picture = NewPicture(width(), height());
    TDC dc(picture);
    dc.SetFont(font());
    Draw(dc);
    const QRect part = ToQRect(invalid);
    painter.drawImage(part.topLeft(), picture, part);
}

// Qt hands an ignored press on to the parent widget. TTempMsgDlg relies on this, since its panel
// covers the whole box and would otherwise swallow the closing click.
void TPaintedStatic::mousePressEvent(QMouseEvent* event) { event->ignore(); }

TColorStatic::TColorStatic(QWidget* parent, const QString& text, uint32_t textColor, uint32_t bkColor, unsigned format)
    : TPaintedStatic(parent), text_(text), textColor_(textColor), bkColor_(bkColor), format_(format) {}

void TColorStatic::Draw(TDC& dc) {
    TRect rect = dc.Bounds();
    dc.FillRect(rect, TBrush(bkColor_));
    // Leaving here also keeps the format flags, which only a text with a line break changes.
    if (text_.isEmpty()) return;
    const TColor old = dc.SetTextColor(textColor_);
    if (!(format_ & DtCenter)) rect.left += 4;
    if (text_.contains('\n')) {
        // Several lines cannot be centred by the format; it stays multi-line from now on.
        format_ &= ~unsigned(DtSingleLine | DtVCenter);
        // With DtVCenter gone, the block is centred by hand: two lines of 13 in a height of 37
        // start at (37 - 26) / 2 = 5.
        rect.top += (rect.Height() - TextBlockHeight(dc, text_)) / 2;
    }
    dc.DrawText(text_, rect, format_);
    dc.SetTextColor(old);
}

TNumBoxStatic::TNumBoxStatic(QWidget* parent, uint32_t frameColor, int16_t number)
    : TPaintedStatic(parent), frameColor_(frameColor), number_(number) {}

TRect TNumBoxStatic::NumberRect() const {
    const TRect client = ClientRect();
    return TRect{client.left + 16, client.top + 14, client.right - 16, client.bottom - 14};
}

void TNumBoxStatic::DispNumber(int16_t value) {
    number_ = value;
    // Only the number field is invalidated, so Paint leaves the frame on screen as it is.
    InvalidateNow(NumberRect());
}

void TNumBoxStatic::Draw(TDC& dc) {
    dc.FillRect(dc.Bounds(), TBrush(frameColor_));
    TRect field = NumberRect();
    dc.FillRect(field, TBrush(Black));
    field.right -= 2;  // the black left standing is the shadow
    field.bottom -= 2;
    dc.FillRect(field, TBrush(White));
    const TColor old = dc.SetTextColor(Black);
    // The field has already been shrunk, so the number is centred in the white part and not over
    // the shadow.
    dc.DrawText(QString::number(number_), field, DtCenter | DtVCenter | DtSingleLine);
    dc.SetTextColor(old);
}

// ---- timed messages ----

TTempMsgDlg::TTempMsgDlg(const QString& text, int x, int y, int ticks, QWidget* parent)
    : TDialog(parent ? parent : GameWin), ticksLeft_(ticks > 0 ? FreeRunningTicks(ticks) : 0), x_(x), y_(y) {
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(Width, Height);
    panel_ = new TColorStatic(this, text, Black, PanelLightGray, TColorStatic::CenteredLine);
    panel_->setObjectName(QString::number(PanelId));
    panel_->setGeometry(0, 0, Width, Height);
}

int TTempMsgDlg::Execute() {
    PlaceAtScreen(this, x_, y_);
    // The timer starts only in showEvent, so ticksLeft_ still holds the full count here and tells
    // a timed message from one that waits for a click.
    if (ticksLeft_ > 0) SetClosesItself(false);  // a click may still close it early
    return TDialog::Execute();
}

void TTempMsgDlg::done(int result) {
    // The last tick and a left click both close through here. Stopping the timer first keeps a
    // late tick from closing the box again.
    timer_.stop();
    TDialog::done(result);
}

void TTempMsgDlg::showEvent(QShowEvent* event) {
    TDialog::showEvent(event);
    // Counting starts when the box is shown, not when it is built. A second show event finds the
    // timer active and does not restart the running interval.
    if (ticksLeft_ > 0 && !timer_.isActive()) StartPacedTimer(timer_, TickMs, this);
}

void TTempMsgDlg::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        done(IDOK);
    else
        TDialog::mousePressEvent(event);
}

void TTempMsgDlg::timerEvent(QTimerEvent* event) {
    if (event->timerId() != timer_.timerId()) {
        TDialog::timerEvent(event);
        return;
    }
    // The count drops before the test, so 15 ticks close the box on the 15th event; with "Free
    // Running" the constructor has made that 7.
    if (--ticksLeft_ <= 0) done(IDOK);
}

QPoint AreaMsgPos(int area) {
    int left = 0, top = 0, right = 0, bottom = 0;
    // Area numbers start at 1. Any other number keeps the zero rectangle, so the position is still
    // defined.
    if (Areas && area >= 1 && area <= MaxAreas) {
        const AreaRecord& a = Areas[area];
        left = a.MaskRect[0];
        top = a.MaskRect[1];
        right = a.MaskRect[2];
        bottom = a.MaskRect[3];
    }
    // With a ClientWidth of 800, say, a right edge of 531 puts the box at 531, while 532 reaches
    // the limit of 792 and moves it to left - 260.
    const int x = right + 260 >= ClientWidth - 8 ? left - 260 : right;
    // A top of 61 places the box 60 pixels above the area's top edge; a top of 60 or less places
    // it at the bottom edge instead.
    const int y = top > 60 ? top + TitleBarHeight - 60 : bottom + TitleBarHeight;
    return QPoint(x, y + CaptionMetric);
}

void AreaMsgDlg(const QString& text, int area, int ticks) {
    const QPoint at = AreaMsgPos(area);
    // The box is a temporary that lives until Execute returns, so the caller is held up until the
    // message closes. With ticks of 0 or less that takes a click or Escape.
    TTempMsgDlg(text, at.x(), at.y(), ticks).Execute();
}
