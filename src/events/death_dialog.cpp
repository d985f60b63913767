/** @file death_dialog.cpp The dialog "REVOLUTION": choosing a king, the timed choice of the computer and the attempt. */
#include <QAbstractButton>
#include <QPainter>
#include <QRadioButton>
#include <QShowEvent>

#include "app/miscfont.h"
#include "app/filetext.h"
#include "app/tlcolors.h"
#include "app/tlutils.h"
#include "events/death.h"
#include "events/stature.h"
#include "ops/opcmd.h"
#include "state/areadef.h"
#include "ui/platform/drawing.h"
#include "ui/platform/fonts.h"
#include "ui/platform/random.h"
#include "ui/platform/timers.h"
#include "ui/platform/translate.h"
#include "ui/titlebar.h"

namespace {

// Lets a king be picked for assassination and settles the attempt. The constructor works out one
// chance for each playing empire, and the panels show it under that empire's statures. With
// target_ at 0 a person picks a radio button, the first CmOk runs Attempt and a second one closes
// the dialog. With another target_ the timer drives the same path: Tick hides the other choices
// one by one, checks the target, calls CmOk and later closes. Everything turns on attempted_,
// while result_ holds the chosen empire or FailedResult.
constexpr uint32_t PureWhite = RgbColor(255, 255, 255);
constexpr uint32_t FaceGray = RgbColor(192, 192, 192);

// Layout in pixels: four empires to a row.
constexpr int DialogWidth = 380;
constexpr int DialogHeight = 292;
constexpr QRect MessageRect{10, 10, 360, 24};
constexpr int ColumnStep = 90, RowStep = 100;
constexpr int RadioLeft = 10, RadioTop = 44, RadioWidth = 86, RadioHeight = 20;
constexpr int PanelLeft = 12, PanelTop = 66, PanelWidth = 80, PanelHeight = 60;
constexpr int BoxWidth = 18, BoxHeight = 20, BoxStep = 23, BoxesWidth = 64, BoxTop = 10, ChanceTop = 40;

constexpr int HumanTimerMs = 80;  // the computer's choice, without Free Running
constexpr int FreeTimerMs = 40;
constexpr int AttemptCount = 40;  // ticks between the attempt and closing
constexpr int BaseChance = 25;

}  // namespace

// ---- the panel ----

TSpecialStatic::TSpecialStatic(QWidget* parent, short emp, short chance) : QWidget(parent), emp_(emp), chance_(chance) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QImage TSpecialStatic::Picture() const {
    QImage picture = NewPicture(width(), height(), TColor(FaceGray));
    TDC dc(picture);
    // In a panel 80 wide the boxes start at (80 - 64) / 2 = 8, so they stand at 8, 31 and 54, and
    // the last ends at 72.
    const int left = (width() - BoxesWidth) / 2;
    for (int s = 0; s < 3; ++s) {
        const TRect box{left + s * BoxStep, BoxTop, left + s * BoxStep + BoxWidth, BoxTop + BoxHeight};
        if (blank_) {
            dc.FillRect(box, TBrush(BlackColor));
            continue;
        }
        // The statures are read from Empires at each painting, so a plain repaint shows new values
        // after Attempt has changed them.
        TTitleBarWn::DispStatureBox(dc, s, box);
        if (Empires && emp_ >= 1 && emp_ <= MaxEmpires) {
            dc.SetFont(CreateTimesFont(-16, FwBold, false));
            CenterInRect(dc, box.Inflated(-1), QString::number(Empires[emp_].Statures[s]), PureWhite);
        }
    }
    dc.SetFont(CreateTimesFont(-14, FwBold, false));
    const QString chance = QString("%1%").arg(chance_);
    dc.SetTextColor(TColor(BlackColor));
    dc.TextOut((width() - dc.GetTextExtent(chance).width()) / 2, ChanceTop, chance);
    return picture;
}

void TSpecialStatic::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, Picture());
}

// ---- the dialog ----

TRevDlg::TRevDlg(QWidget* parent, short target) : TDialog(parent, Tx::tr("Revolution")), target_(target) {
    setObjectName(QStringLiteral("REVOLUTION"));
    setFixedSize(DialogWidth, DialogHeight);
    const short active = ActiveEmp;
    const int players = NumPlayers < MaxEmpires ? NumPlayers : MaxEmpires;
    for (int i = 1; i <= players; ++i) {
        const int own = IsEndeavourEmpire(active) ? Empires[active].Statures[Diplomatic] : 0;
        // The active empire's own king is a sure hit. For another, diplomatic statures of 4 for
        // the active empire and 2 for the victim give 25 + 4 - 2 = 27.
        chance_[i] = static_cast<short>(i == active ? 100 : BaseChance + own - Empires[i].Statures[Diplomatic]);
    }
    // Marking the target as hidden keeps Tick from drawing it, though its button stays visible. It
    // is the one left at the end.
    if (target_ >= 0 && target_ <= MaxEmpires) hidden_[target_] = true;

    message_ = new TColorStatic(this, Tx::tr("Select King To Assassinate"), BlackColor, FaceGray);
    message_->setObjectName(QString::number(IdMessage));
    message_->setGeometry(MessageRect);
    for (int i = 1; i <= MaxEmpires; ++i) {
        const int col = (i - 1) % 4, row = (i - 1) / 4;
        auto* radio = new QRadioButton(this);
        radio->setObjectName(QString::number(IdFirstRadio + i - 1));
        radio->setGeometry(RadioLeft + col * ColumnStep, RadioTop + row * RowStep, RadioWidth, RadioHeight);
        auto* panel = new TSpecialStatic(this, static_cast<short>(i), chance_[i]);
        panel->setObjectName(QString::number(IdFirstPanel + i - 1));
        panel->setGeometry(PanelLeft + col * ColumnStep, PanelTop + row * RowStep, PanelWidth, PanelHeight);
        // Controls exist for all MaxEmpires numbers, so both arrays can be indexed by empire;
        // those not playing are only hidden.
        if (i <= players) {
            radio->setText(DisplayText(Empires[i].ShortName));
        } else {
            radio->hide();
            panel->hide();
        }
        radios_[i] = radio;
        panels_[i] = panel;
    }
    ok_ = AddAnswerButton(QStringLiteral("OK"), IDOK);
    ok_->setGeometry(100, 250, 80, 28);
    cancel_ = AddAnswerButton(Tx::tr("Cancel"), IDCANCEL);
    cancel_->setGeometry(200, 250, 80, 28);

    if (target_ != 0) {
        // Ten ticks pass for each player, plus twenty. With four players the count runs from 60,
        // and Tick acts whenever it reaches a multiple of ten.
        counter_ = players * 10 + 20;
        // A person's clicks and keys must not choose for the computer.
        SetClosesItself(true);
    }
}

void TRevDlg::showEvent(QShowEvent* event) {
    TDialog::showEvent(event);
    if (target_ != 0 && !timer_.isActive())
        StartPacedTimer(timer_, GameOptions[OptFreeRunning] ? FreeTimerMs : HumanTimerMs, this);
}

void TRevDlg::timerEvent(QTimerEvent* event) {
    if (event->timerId() != timer_.timerId()) {
        TDialog::timerEvent(event);
        return;
    }
    // Ticks that arrive while Attempt is still at work are dropped, so they neither use up the
    // count nor close the dialog early.
    if (!busy_) Tick();
}

void TRevDlg::Tick() {
    const int players = NumPlayers < MaxEmpires ? NumPlayers : MaxEmpires;
    if (counter_ > 0) {
        --counter_;
        if (counter_ % 10 == 0) {
            ++hiddenCount_;
            if (hiddenCount_ < players) {
                int e;
                // The target and the buttons hidden so far number fewer than the players here, so
                // a free one exists and the loop ends.
                do {
                    e = Random1N(players);
                } while (hidden_[e]);
                hidden_[e] = true;
                if (radios_[e]) radios_[e]->hide();
            }
        }
        return;
    }
    if (attempted_) {
        timer_.stop();
        CmOk();
        return;
    }
    if (Radio(target_)) Radio(target_)->setChecked(true);
    // Set before CmOk so that the outcome stays on view: forty ticks count down and the next one
    // closes the dialog, nominally after some 3.3 seconds at 80 ms.
    counter_ = AttemptCount;
    CmOk();
}

void TRevDlg::CmOk() {
    if (attempted_) {
        timer_.stop();
        done(IDOK);
        return;
    }
    short chosen = 0;
    for (int i = 1; i <= MaxEmpires && i <= NumPlayers; ++i)
        if (radios_[i] && radios_[i]->isChecked()) chosen = static_cast<short>(i);
    // Without a choice the dialog simply stays open.
    if (chosen == 0) return;
    Attempt(chosen);
}

void TRevDlg::CmCancel() {
    if (attempted_) {
        CmOk();
        return;
    }
    timer_.stop();
    done(IDCANCEL);
}

// The computer's countdown cannot be broken off. Once the attempt is made, CmCancel passes on to
// CmOk and the dialog ends with IDOK.
void TRevDlg::reject() {
    // Escape and the close box: before the attempt a cancel, after it the
    // attempt's result, so the card is spent as with OK.
    if (target_ != 0 && !attempted_) return;
    CmCancel();
}

void TRevDlg::Attempt(short chosen) {
    attempted_ = true;
    // Both ways out must clear this flag again, or timerEvent would drop every later tick and the
    // computer's dialog would never close itself.
    busy_ = true;
    cancel_->hide();
    // A draw below the chance succeeds: at 27 a draw of 26 kills and 27 fails.
    if (RandomN(100) >= chance_[chosen]) {
        message_->SetTextString(Tx::tr("Assassination attempt unsuccessful"));
        message_->repaint();
        result_ = FailedResult;
        busy_ = false;
        return;
    }
    message_->SetTextColor(PureWhite);
    message_->SetBkColor(RED);
    if (chosen == ActiveEmp)
        message_->SetTextString(Tx::tr("Your king has been murdered!"));
    else
        message_->SetTextString(Tx::tr("The King of %1 has been assassinated!")
                                    .arg(DisplayText(Empires[chosen].ShortName)));
    message_->repaint();
    result_ = chosen;
    // OK would close the dialog now that attempted_ is set, so it stays disabled until the new
    // statures are in place.
    ok_->setEnabled(false);
    Blink(chosen);
    EmpireRecord& victim = Empires[chosen];
    for (int s = 0; s < 3; ++s) {
        const short old = victim.Statures[s];
        // Each stature is replaced separately, and the old value goes into the draw of the new
        // one.
        victim.Statures[s] = GetNewStature(old);
    }
    if (panels_[chosen]) panels_[chosen]->repaint();
    if (target_ != 0)
        ok_->hide();
    else
        ok_->setEnabled(true);
    busy_ = false;
}

void TRevDlg::Blink(short victim) {
    TSpecialStatic* panel = panels_[victim];
    if (!panel) return;
    for (int i = 0; i < 4; ++i) {
        panel->SetBlank(true);
        // An immediate repaint is needed, since an update merely queued could miss the short black
        // phase. The last round ends with the boxes visible.
        panel->repaint();
        Delay(5);
        panel->SetBlank(false);
        panel->repaint();
        Delay(7);
    }
}
