/** @file tlclrdlg.cpp The empire colour dialog and its colour swatches. */
#include "editor/tlclrdlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "app/filetext.h"
#include "app/tlcolors.h"
#include "editor/scened.h"
#include "ops/opcmd.h"
#include "state/areadef.h"
#include "ui/platform/translate.h"

// ---- the swatch ----

TColorControl::TColorControl(QWidget* parent, int id, uint32_t colour, bool selected)
    : QWidget(parent), Color(colour), Selected(selected ? 1 : 0), id_(id) {
    setObjectName(QString::number(id));
    setFixedSize(56, 40);
}

void TColorControl::SetColor(uint32_t colour, bool selected) {
    Color = colour;
    Selected = selected ? 1 : 0;
    // Schedules a repaint; the new colour and outline appear when paintEvent runs.
    update();
}

void TColorControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    SelectPal(painter);
    const int width = Selected ? 4 : 1;
    painter.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(ColorRefToQColor(Color));
    // The wide outline straddles the edge, as the platform's pens did.
    const qreal inset = width / 2.0;
    // For a selected swatch the 56 by 40 area shrinks by 2 on each side to 52 by 36, and the 4
    // wide pen then reaches exactly to the edge. Unselected, the inset is 0.5.
    painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}

void TColorControl::mousePressEvent(QMouseEvent* event) {
    // The swatch only reports its id. The dialog decides on the selection and calls SetColor in
    // return.
    if (event->button() == Qt::LeftButton) emit Clicked(id_);
}

// ---- the dialog ----

namespace {

// Null when no valid empire is active; callers then leave the record out.
EmpireRecord* EditedEmpire() { return IsEndeavourEmpire(ActiveEmp) ? &Empires[ActiveEmp] : nullptr; }

// Red is the lowest byte, then green, then blue. From 0x804020, shift 0 gives 32, shift 8 gives 64
// and shift 16 gives 128.
int Part(uint32_t colour, int shift) { return int((colour >> shift) & 0xFF); }

}  // namespace

TColorDialog::TColorDialog(QWidget* parent) : TDialog(parent, Tx::tr("Empire Colors")) {
    setObjectName(QStringLiteral("COLORDIALOG"));
    // Colors is a working copy. The record changes only in CmOk, so cancelling has nothing to
    // undo.
    if (const EmpireRecord* e = EditedEmpire()) {
        Colors[0] = e->TextColor;
        Colors[1] = e->MainColor;
        Colors[2] = e->AltColor;
    }
    static const char* const Labels[3] = {Tx::N("Text Color"), Tx::N("Main Color"), Tx::N("Alt Color")};
    auto* swatchRow = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        // Ids run on from IdTextColor in the order of Colors, so an id minus IdTextColor is the
        // index. The first swatch starts out selected, matching SelColor below.
        swatches_[i] = new TColorControl(this, IdTextColor + i, Colors[i], i == 0);
        connect(swatches_[i], &TColorControl::Clicked, this, [this](int id) {
            if (id == IdTextColor)
                SelectTextColor();
            else if (id == IdMainColor)
                SelectMainColor();
            else
                SelectAltColor();
        });
        auto* column = new QVBoxLayout;
        column->addWidget(swatches_[i], 0, Qt::AlignHCenter);
        auto* label = new QLabel(QString::fromLatin1(Labels[i]), this);
        label->setAlignment(Qt::AlignHCenter);
        column->addWidget(label);
        swatchRow->addLayout(column);
    }
    SelColor = IdTextColor;

    static const char* const BarLabels[3] = {Tx::N("Red"), Tx::N("Green"), Tx::N("Blue")};
    auto* bars = new QGridLayout;
    for (int i = 0; i < 3; ++i) {
        bars->addWidget(new QLabel(QString::fromLatin1(BarLabels[i]), this), i, 0);
        // Bar i stands for the colour byte at shift 8 * i, so the order red, green, blue must
        // stay.
        bars_[i] = new QScrollBar(Qt::Horizontal, this);
        bars_[i]->setObjectName(QString::number(IdRed + i));
        bars_[i]->setMinimumWidth(160);
        bars->addWidget(bars_[i], i, 1);
        values_[i] = new QLabel(this);
        values_[i]->setObjectName(QString::number(IdRedValue + i));
        values_[i]->setAlignment(Qt::AlignCenter);
        values_[i]->setMinimumWidth(44);
        bars->addWidget(values_[i], i, 2);
        // The colour follows the bars when a scroll action ends, not while
        // the thumb is dragged.
        connect(bars_[i], &QScrollBar::sliderReleased, this, &TColorDialog::SetColorFromSlider);
        // Handles arrows, keys and clicks on the track. Changes made by the program are held off
        // by movingBars_, and those of a drag by isSliderDown, leaving sliderReleased to report
        // the end of the drag.
        connect(bars_[i], &QScrollBar::valueChanged, this, [this, i] {
            if (!movingBars_ && !bars_[i]->isSliderDown()) SetColorFromSlider();
        });
    }

    QHBoxLayout* buttons = OkCancelRow();

    auto* column = new QVBoxLayout(this);
    column->addLayout(swatchRow);
    column->addLayout(bars);
    column->addLayout(buttons);
    // Fills in the value labels before the size is fixed, so that their text counts in the size
    // hint.
    SetupWindow();
    setFixedSize(sizeHint());
}

void TColorDialog::SetupWindow() {
    if (const EmpireRecord* e = EditedEmpire())
        setWindowTitle(Tx::tr("Empire Colors : %1").arg(DisplayText(e->ShortName)));
    // The bars are already connected, so the flag keeps a value change caused by the new range
    // from being taken as a choice of colour.
    movingBars_ = true;
    for (QScrollBar* bar : bars_) bar->setRange(0, 255);
    movingBars_ = false;
    UpdateBars(Colors[0]);
    DispRGBValues(Colors[0]);
}

void TColorDialog::UpdateBars(uint32_t colour) {
    // Without the flag, the first bar moved would call SetColorFromSlider while the other two
    // still showed the old colour. Going from black to 32, 64, 128 would then store 32, 0, 0 on
    // the way.
    movingBars_ = true;
    for (int i = 0; i < 3; ++i) bars_[i]->setValue(Part(colour, 8 * i));
    movingBars_ = false;
}

void TColorDialog::DispRGBValues(uint32_t colour) {
    static const char* const Prefix[3] = {"R %1", "G %1", "B %1"};
    for (int i = 0; i < 3; ++i) values_[i]->setText(QString::fromLatin1(Prefix[i]).arg(Part(colour, 8 * i)));
}

void TColorDialog::SwitchColorType(int id) {
    if (id == SelColor || id < IdTextColor || id > IdAltColor) return;
    // The swatch being left is redrawn with a thin outline in its own colour. This needs the old
    // SelColor, so it comes before the change.
    swatches_[SelColor - IdTextColor]->SetColor(Colors[SelColor - IdTextColor], false);
    SelColor = int16_t(id);
    const uint32_t colour = Colors[id - IdTextColor];
    swatches_[id - IdTextColor]->SetColor(colour, true);
    // Follows the change of SelColor, so that bar movements from here on belong to the new swatch.
    UpdateBars(colour);
    DispRGBValues(colour);
}

// Builds the colour from all three bars and stores it for the selected swatch, in the dialog's
// copy only. PaletteRelative is added to the value, and Part later picks out just the three lowest
// bytes.
void TColorDialog::SetColorFromSlider() {
    const uint32_t colour =
        PaletteRelative | RGB(bars_[0]->value(), bars_[1]->value(), bars_[2]->value());
    swatches_[SelColor - IdTextColor]->SetColor(colour, true);
    Colors[SelColor - IdTextColor] = colour;
    DispRGBValues(colour);
}

// Writes the three colours back together. It does not set EditChangeFlag; RunFunction does that
// and redraws when it sees IDOK.
void TColorDialog::CmOk() {
    if (EmpireRecord* e = EditedEmpire()) {
        e->TextColor = Colors[0];
        e->MainColor = Colors[1];
        e->AltColor = Colors[2];
    }
    done(IDOK);
}

// Turns a control id into its array index, with null for an id outside the group; Bar and
// ValueText work the same way.
TColorControl* TColorDialog::Swatch(int id) const {
    return id >= IdTextColor && id <= IdAltColor ? swatches_[id - IdTextColor] : nullptr;
}
QScrollBar* TColorDialog::Bar(int id) const { return id >= IdRed && id <= IdBlue ? bars_[id - IdRed] : nullptr; }
QLabel* TColorDialog::ValueText(int id) const {
    return id >= IdRedValue && id <= IdBlueValue ? values_[id - IdRedValue] : nullptr;
}
