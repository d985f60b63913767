/** @file stature_dialog.cpp The "Voluntary Stature Check" dialog, its stature buttons and their face "STATBUT1". */
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimerEvent>

#include "app/miscfont.h"
#include "app/tlcolors.h"
#include "app/tlutils.h"
#include "events/stature.h"
#include "ui/platform/drawing.h"
#include "ui/platform/fonts.h"
#include "ui/platform/pacing.h"
#include "ui/platform/translate.h"
#include "ui/titlebar.h"
#include "ui/platform/timers.h"

namespace {

// Builds the voluntary check dialog and paints its stature buttons. The dialog draws one face
// image and shares it with three buttons, which add the stature box, the current value and a short
// name each time they paint. A click closes the dialog with the button's id; for a computer empire
// a countdown started on showing hides the other choices and then closes with the chosen id.
constexpr uint32_t PureWhite = RgbColor(255, 255, 255);
constexpr uint32_t PureBlack = RgbColor(0, 0, 0);
constexpr uint32_t FaceGray = RgbColor(192, 192, 192);
constexpr uint32_t ShadowGray = RgbColor(128, 128, 128);

// Left, top, right and bottom, the last two exclusive: a box 18 wide and 20 high.
constexpr TRect StatureBoxRect{7, 8, 25, 28};  // where the button shows the stature box
constexpr QPoint LabelAt{29, 11};

// Dialog layout in pixels.
constexpr int DialogWidth = 260;
constexpr int DialogHeight = 156;
constexpr QRect PromptFrame{10, 10, 240, 28};
constexpr QRect ButtonFrame{10, 46, 240, 54};
constexpr QRect CancelFrame{10, 108, 240, 38};
constexpr int ButtonY = 55;
// With the step this puts the buttons at x 19, 99 and 179.
constexpr int FirstButtonX = 19;
constexpr int ButtonStep = 80;

// Indexed by the stature number, so the order must match Statures.
const char* const StatureNames[3] = {Tx::N("Military"), Tx::N("Administration"), Tx::N("Diplomatic")};

bool IsEmpire(int emp) { return Empires && emp >= 1 && emp <= NumPlayers && emp <= MaxEmpires; }

QFrame* AddFrame(QWidget* parent, int id, const QRect& geometry) {
    auto* frame = new QFrame(parent);
    // The dialog item number becomes the object name, by which the frame can be found.
    frame->setObjectName(QString::number(id));
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setGeometry(geometry);
    return frame;
}

}  // namespace

QImage MakeStatButFace() {
    QImage face = NewPicture(StatButWidth, StatButHeight, TColor(FaceGray));
    TDC dc(face);
    const int w = StatButWidth, h = StatButHeight;
    dc.FrameRect(TRect{0, 0, w, h}, TBrush(PureBlack));
    // Two pixels of light from the top left, two of shadow at the bottom right.
    dc.FillRect(TRect{1, 1, w - 1, 3}, TBrush(PureWhite));
    dc.FillRect(TRect{1, 1, 3, h - 1}, TBrush(PureWhite));
    // Shadow is painted after light and starts one pixel in, so it wins where they overlap and the
    // two meet in a stepped corner.
    dc.FillRect(TRect{2, h - 3, w - 1, h - 1}, TBrush(ShadowGray));
    dc.FillRect(TRect{w - 3, 2, w - 1, h - 1}, TBrush(ShadowGray));
    // A recess one pixel round the stature box, so the box sits in the face.
    const TRect well = StatureBoxRect.Inflated(1);
    // Dark at the top left and light at the bottom right, the reverse of the button's edge, makes
    // the well look sunken.
    dc.FillRect(TRect{well.left, well.top, well.right, well.top + 1}, TBrush(ShadowGray));
    dc.FillRect(TRect{well.left, well.top, well.left + 1, well.bottom}, TBrush(ShadowGray));
    dc.FillRect(TRect{well.left, well.bottom - 1, well.right, well.bottom}, TBrush(PureWhite));
    dc.FillRect(TRect{well.right - 1, well.top, well.right, well.bottom}, TBrush(PureWhite));
    return face;
}

// ---- the stature button ----

TSCBut::TSCBut(QWidget* parent, int id, short emp, const QImage& face)
    : QAbstractButton(parent), id_(id), emp_(emp), face_(face) {
    setObjectName(QString::number(id));
    setFixedSize(StatButWidth, StatButHeight);
    // Gives "Mil", "Adm" and "Dip"; Picture draws this text.
    setText(QString::fromLatin1(StatureNames[Stature()]).left(3));
}

QImage TSCBut::Picture() const {
    QImage picture = NewPicture(StatButWidth, StatButHeight, TColor(FaceGray));
    TDC dc(picture);
    // Without a face the plain gray picture serves as the background.
    if (!face_.isNull()) dc.Blit(0, 0, face_);
    TTitleBarWn::DispStatureBox(dc, Stature(), StatureBoxRect);
    // The box is drawn in any case, but a number only for a valid empire, since it is read from
    // Empires.
    if (IsEmpire(emp_)) {
        dc.SetFont(CreateTimesFont(-16, FwBold, false));
        CenterInRect(dc, StatureBoxRect.Inflated(-1), QString::number(Empires[emp_].Statures[Stature()]), PureWhite);
    }
    dc.SetFont(CreateTimesFont(-16, FwBold, false));
    dc.SetTextColor(PureBlack);
    dc.TextOut(LabelAt.x(), LabelAt.y(), text());
    return picture;
}

void TSCBut::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The picture is made anew at each paint, so it shows the stature as it is now.
    painter.drawImage(0, 0, Picture());
}

// ---- the dialog ----

TVolChkDlg::TVolChkDlg(QWidget* parent, short emp, Statures cpChoice)
    : TDialog(parent, Tx::tr("Voluntary Stature Check")),
      emp_(emp),
      computer_(IsEmpire(emp) && Empires[emp].IsComputer != 0),
      cpChoice_(IdMilitary + static_cast<int>(cpChoice)),
      face_(MakeStatButFace()) {
    setObjectName(QStringLiteral("STATCHK"));
    setFixedSize(DialogWidth, DialogHeight);

    AddFrame(this, IdFrame, PromptFrame);
    auto* prompt = new QLabel(Tx::tr("Select stature to check"), this);
    prompt->setAlignment(Qt::AlignCenter);
    // Two pixels in on each side keep the label off the frame's border.
    prompt->setGeometry(PromptFrame.adjusted(2, 2, -2, -2));

    AddFrame(this, IdFrame2, ButtonFrame);
    for (int k = 0; k < 3; ++k) {
        // The button keeps a reference to face_, so the image must stay alive as long as the
        // buttons do.
        auto* button = new TSCBut(this, IdMilitary + k, emp, face_);
        button->move(FirstButtonX + k * ButtonStep, ButtonY);
        // Captured by value, so each button closes the dialog with its own id.
        const int id = button->Id();
        connect(button, &QAbstractButton::clicked, this, [this, id] { done(id); });
        buttons_[k] = button;
    }

    AddFrame(this, IdFrame3, CancelFrame);
    QAbstractButton* cancel = AddAnswerButton(Tx::tr("Cancel"), IDCANCEL);
    // Half of 80 and half of 25 are taken off the centre, which puts the button in the middle of
    // its frame.
    cancel->setGeometry(CancelFrame.center().x() - 40, CancelFrame.center().y() - 12, 80, 25);

    if (computer_) {
        counter_ = TimerCount;
        // A person's clicks and keys must not choose for the computer.
        SetClosesItself(true);
    }
}

TSCBut* TVolChkDlg::Button(int id) const {
    // Frame ids and other numbers give null instead of reading past the array.
    return id >= IdMilitary && id <= IdDiplomatic ? buttons_[id - IdMilitary] : nullptr;
}

void TVolChkDlg::showEvent(QShowEvent* event) {
    TDialog::showEvent(event);
    // Starting here lets the countdown begin when the dialog appears; the check keeps a second
    // show event from starting it again.
    if (computer_ && !timer_.isActive()) StartPacedTimer(timer_, TimerMs, this);
}

void TVolChkDlg::timerEvent(QTimerEvent* event) {
    // Timers other than the countdown belong to the base class.
    if (event->timerId() != timer_.timerId()) {
        TDialog::timerEvent(event);
        return;
    }
    // Holds the value before the decrement, so it runs from 30 down to 1. The other buttons vanish
    // on the tenth tick, at 21, and the dialog closes on the thirtieth.
    const int count = counter_--;
    if (count == HideAtCount)
        for (TSCBut* button : buttons_)
            if (button->Id() != cpChoice_) button->hide();
    if (count <= 1) {
        // Stopped before closing, so no later tick can call done a second time.
        timer_.stop();
        done(cpChoice_);
    }
}

