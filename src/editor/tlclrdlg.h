/** @file tlclrdlg.h The empire colour dialog: three swatches and the red, green and blue bars of the one selected. */
#pragma once

#include <QWidget>
#include <cstdint>

#include "ui/platform/dialogs.h"

class QLabel;
class QScrollBar;

// A colour swatch: fills itself with its colour, outlined 4 pixels wide in
// black while selected. A click is told to the dialog with the swatch's id.
class TColorControl : public QWidget {
    Q_OBJECT
public:
    TColorControl(QWidget* parent, int id, uint32_t colour, bool selected);

    void SetColor(uint32_t colour, bool selected);
    int Id() const { return id_; }

    uint32_t Color;        ///< 0x02BBGGRR or as the record holds it
    uint8_t Selected = 0;  ///< 1 = drawn with the wide outline

signals:
    void Clicked(int id);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int id_;
};

// "COLORDIALOG": the text, main and alternate colours of the active empire.
// Nothing is stored in the empire until OK.
class TColorDialog : public TDialog {
    Q_OBJECT
public:
    enum {
        IdTextColor = 101,
        IdMainColor = 102,
        IdAltColor = 103,
        IdRed = 104,
        IdGreen = 105,
        IdBlue = 106,
        IdRedValue = 107,
        IdGreenValue = 108,
        IdBlueValue = 109,
    };
    // Colours the bars make are requested relative to the game palette.
    static constexpr uint32_t PaletteRelative = 0x02000000;

    explicit TColorDialog(QWidget* parent);

    void SelectTextColor() { SwitchColorType(IdTextColor); }
    void SelectMainColor() { SwitchColorType(IdMainColor); }
    void SelectAltColor() { SwitchColorType(IdAltColor); }
    void SwitchColorType(int id);
    // At the end of each scroll action: the selected colour from the bars.
    void SetColorFromSlider();
    void CmOk() override;

    uint32_t Colors[3] = {};        ///< working text, main and alternate colours
    int16_t SelColor = IdTextColor;  ///< id of the selected swatch

    TColorControl* Swatch(int id) const;
    QScrollBar* Bar(int id) const;
    QLabel* ValueText(int id) const;

private:
    void SetupWindow();
    void UpdateBars(uint32_t colour);
    void DispRGBValues(uint32_t colour);

    TColorControl* swatches_[3] = {};
    QScrollBar* bars_[3] = {};
    QLabel* values_[3] = {};
    bool movingBars_ = false;  ///< the dialog itself sets the bars
};
