/** @file titlebar_rellang.cpp The religion-and-language panel and the dialog that shows it for an empire. */
#include <QAbstractButton>
#include <QPaintEvent>
#include <QPainter>

#include "app/miscfont.h"
#include "app/tlcolors.h"
#include "app/tlutils.h"
#include "state/areadef.h"
#include "ui/platform/drawing.h"
#include "ui/platform/translate.h"
#include "ui/titlebar.h"

namespace {

constexpr uint32_t PureBlack = RgbColor(0, 0, 0);
constexpr int PanelWidth = 210;  // room for the longest language with its group, as in the area dialog
constexpr int PanelHeight = 72;

struct TRelLang {
    // Stays false when the index or the tables do not allow a lookup; Picture then stops after the
    // background and the edge.
    bool valid = false;
    int language = 0;
    int religion = 0;
    bool excommunicated = false;
};

TRelLang RelLangOf(TRelLangStatic::Mode mode, int index) {
    TRelLang r;
    if (mode == TRelLangStatic::AreaMode) {
        // Entries count from 1. The index must lie within both the number in play and the size of
        // the table. Excommunication is left false here, since it is read for empires only.
        if (!Areas || index < 1 || index > NumAreas || index > MaxAreas) return r;
        r.language = Areas[index].Language;
        r.religion = Areas[index].Religion;
    } else {
        if (!Empires || index < 1 || index > NumPlayers || index > MaxEmpires) return r;
        r.language = Empires[index].Language;
        r.religion = Empires[index].Religion;
        r.excommunicated = Empires[index].Excommunicated != 0;
    }
    r.valid = true;
    return r;
}

QString LanguageText(int code) {
    const QString name = QString::fromLatin1(LangName(code));
    // A multiple of ten is shown by its name alone; other codes get their group after a slash.
    // Code 30 gives one name, code 32 gives name/group.
    if (code % 10 == 0) return name;
    // Room for 15 characters and the terminator, zeroed so that it reads as an empty string until
    // it is filled.
    char group[16] = {};
    GetLangGroupName(code, group);
    return QStringLiteral("%1/%2").arg(name, QString::fromLatin1(group));
}

}  // namespace

TRelLangStatic::TRelLangStatic(QWidget* parent, Mode mode, int index) : QWidget(parent), mode_(mode), index_(index) {
    // Qt does not clear the background for this widget, which works because Picture fills every
    // pixel of it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage TRelLangStatic::Picture() const {
    QImage picture = NewPicture(width(), height(), TColor(PanelLightGray));
    TDC dc(picture);
    // The sunken edge of the control around the panel.
    const TRect client{0, 0, width(), height()};
    dc.FillRect(TRect{0, 0, client.right, 1}, TBrush(PanelGray));
    dc.FillRect(TRect{0, 0, 1, client.bottom}, TBrush(PanelGray));
    // The white edges are two pixels wide and drawn after the grey ones, so they win at the
    // corners where both meet.
    dc.FillRect(TRect{0, client.bottom - 2, client.right, client.bottom}, TBrush(RgbColor(255, 255, 255)));
    dc.FillRect(TRect{client.right - 2, 0, client.right, client.bottom}, TBrush(RgbColor(255, 255, 255)));

    const TRelLang rl = RelLangOf(mode_, index_);
    if (!rl.valid) return picture;
    const TRect inner{client.left + 1, client.top + 1, client.right - 2, client.bottom - 2};

    const int sqLeft = inner.left + 10;
    // Centres the 38-pixel square in the height, one pixel low. At the dialog's panel height of
    // 72, inner runs from 1 to 70, so the top is 1 + 31 / 2 + 1 = 17 and the bottom 55.
    const int sqTop = inner.top + (inner.Height() - 38) / 2 + 1;
    const TRect square{sqLeft, sqTop, sqLeft + 39, sqTop + 38};
    // An inside-frame pen keeps both pixels of the border within the square instead of straddling
    // its edge.
    dc.SetPen(TPen(PureBlack, 2, TPenStyle::InsideFrame));
    dc.SetBrush(TBrush(GetLangColor(rl.language)));
    dc.Rectangle(square);

    // An excommunicated empire gets the heretical icon, while the text further down still names
    // its own religion and adds the mark.
    const int religion = rl.excommunicated ? int{Heretical} : rl.religion;
    // The strip is null until a title bar has loaded it, and the panel then shows the bare
    // language colour. The offset of 9 centres the 21 x 20 icon in the 39 x 38 square.
    if (religion >= 0 && religion < NumReligions && !TTitleBarWn::RelIcons.isNull())
        dc.Blit(square.left + 9, square.top + 9, TTitleBarWn::RelIcons,
                TRect{religion * RelIconWidth, 0, (religion + 1) * RelIconWidth, RelIconHeight});

    const QFont font = CreateTimesFont(8, 400, false);
    dc.SetFont(font);
    dc.SetTextColor(PureBlack);
    const int h = FontHeight(font);
    const int x = square.right + 20;
    const int middle = (square.top + square.bottom) / 2;
    // The two pairs of lines stand evenly about the middle of the square: whatever the font height
    // h, the upper pair ends 3 pixels above it and the lower pair starts 3 pixels below.
    const int y1 = middle - 2 * h - 4;
    const int y2 = middle + 3;
    dc.TextOut(x, y1, Tx::tr("LANGUAGE"));
    dc.TextOut(x, y1 + h + 1, LanguageText(rl.language));
    dc.TextOut(x, y2, Tx::tr("RELIGION"));
    QString religionText = QString::fromLatin1(RelName(rl.religion));
    if (rl.excommunicated) religionText += Tx::tr(" (Excom)");
    dc.TextOut(x, y2 + h + 1, religionText);

    dc.SetPen(TPen(PureBlack));
    // Two pointer lines join picture and text. The first starts in the coloured margin right of
    // the icon and leads to the language, the second starts on the icon and leads to the religion;
    // both end between a heading and its value.
    dc.MoveTo(square.right - 5, square.top + 8);
    dc.LineTo(x - 2, y1 + h);
    dc.MoveTo(square.right - 12, square.top + 25);
    dc.LineTo(x - 2, y2 + h);
    return picture;
}

void TRelLangStatic::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect r = event->rect();
    // The picture is built anew from the current game state at each paint, and only the exposed
    // part is copied to the screen.
    painter.drawImage(r.topLeft(), Picture(), r);
}

TRelLangDlg::TRelLangDlg(QWidget* parent, int emp) : TDialog(parent) {
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setObjectName(QStringLiteral("RELLANG"));
    // The panel is a child of the dialog, so Qt deletes it with the dialog. Its object name below
    // is the number IdPanel as text.
    panel_ = new TRelLangStatic(this, TRelLangStatic::EmpireMode, emp);
    panel_->setObjectName(QStringLiteral("101"));
    panel_->setGeometry(8, 8, PanelWidth, PanelHeight);
    QAbstractButton* ok = AddAnswerButton(QStringLiteral("OK"), IDOK);
    // Centred under the panel: x = 8 + 146 / 2 = 81 and y = 88. The button ends at 112, which
    // leaves 8 pixels in the dialog's height of 120.
    ok->setGeometry(8 + (PanelWidth - 64) / 2, 8 + PanelHeight + 8, 64, 24);
    setFixedSize(PanelWidth + 16, PanelHeight + 48);
}
