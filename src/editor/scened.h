/** @file scened.h The scenario editor's commands, dialogs and empire menus. */
#pragma once

#include <QString>
#include <cstdint>
#include <map>
#include <string>

#include "ops/opcmd.h"
#include "ui/cmdmenu.h"
#include "ui/platform/dialogs.h"

class QAbstractButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

// The editor's command numbers: the command menu's box k starts command k + 2.
enum EditorCommandId : short {
    CmdAreaEd = 2,
    CmdEmpEd = 3,
    CmdRelEd = 4,
    CmdLangEd = 5,
    CmdPopEd = 6,
    CmdSFEd = 7,
};

// ---- areas and scenario settings (scened_areas.cpp, scened_paint.cpp) ----

// "Area": each area clicked is edited in the area editing dialog. A click on
// the base area window ends it.
class TAreaEdCmd : public TOpCmd {
public:
    TAreaEdCmd();
    void HandleAreaSelection(short area) override;
    void HandleAWnSelection() override;
};

// "Rel", "Lang", "Pop": paint the value picked in the legend into each area
// clicked. On a court area the owner's religion or language follows.
class TRelEdCmd : public TOpCmd {
public:
    TRelEdCmd();
    void HandleAreaSelection(short area) override;
    void HandleLegendSelection(short religion) override;
    int16_t SelReligion = Catholic;  ///< religion being painted, 0..5
};
class TLangEdCmd : public TOpCmd {
public:
    TLangEdCmd();
    void HandleAreaSelection(short area) override;
};
class TPopEdCmd : public TOpCmd {
public:
    TPopEdCmd();
    void HandleAreaSelection(short area) override;
    void HandleLegendSelection(short value) override;
    int16_t SelPopVal = 0;  ///< population value being painted, -3..3
};

// "SeaF": each area clicked switches between seafaring and not.
class TSFEdCmd : public TOpCmd {
public:
    TSFEdCmd();
    ~TSFEdCmd() override;
    void HandleAreaSelection(short area) override;
    void HandleAWnSelection() override;
};

// "AREAED": working copies of nine fields of one area; OK writes them back.
class TAreaEdDlg : public TDialog {
    Q_OBJECT
public:
    enum {
        IdNormSS = 101,
        IdCurSS = 102,
        IdPopVal = 103,
        IdForts = 104,
        IdArmies = 105,
        IdLanguages = 106,
        IdReligions = 107,
        IdSeaFaring = 108,
        IdUnrest = 109,
    };
    TAreaEdDlg(QWidget* parent, int16_t area);

    // One step of the value button `id` (101..105).
    void CycleValue(int id);
    void CmOk() override;

    QWidget* Control(int id) const;
    int16_t Value(int id) const;

private:
    void ShowValue(int id);

    int16_t area_;
    int16_t values_[5] = {};  ///< NormSS, CurSS, PopVal, Forts, Armies
    QPushButton* buttons_[5] = {};
    QListWidget* languages_ = nullptr;
    QListWidget* religions_ = nullptr;
    QCheckBox* seaFaring_ = nullptr;
    QCheckBox* unrest_ = nullptr;
};

// "SETMP": which minor power may appear in an area, how often and how likely.
class TSetMPDlg : public TDialog {
    Q_OBJECT
public:
    enum {
        IdNormal = 101,  // 100 + MPType
        IdMongol = 104,
        IdMaxPlus = 105,
        IdMaxMinus = 106,
        IdMaximum = 107,
        IdProbPlus = 108,
        IdProbMinus = 109,
        IdProbability = 110,
    };
    TSetMPDlg(QWidget* parent, int16_t area);

    void CmMaxPlus();
    void CmMaxMinus();
    void CmProbPlus();
    void CmProbMinus();
    void CmOk() override;

    int16_t Maximum() const { return maxApp_; }
    int16_t Probability() const { return prob_; }
    QWidget* Control(int id) const;

private:
    void ShowValues();

    int16_t area_;
    int16_t maxApp_;
    int16_t prob_;
    QRadioButton* types_[4] = {};
    QLabel* maximum_ = nullptr;
    QLabel* probability_ = nullptr;
    std::map<int, QWidget*> controls_;
};

// "STARTYEAR": the year the scenario starts in.
class TSetYearDlg : public TDialog {
    Q_OBJECT
public:
    enum { IdYear = 101 };
    explicit TSetYearDlg(QWidget* parent);
    void CmOk() override;
    QLineEdit* YearEdit() const { return year_; }

private:
    QLineEdit* year_;
};

// The latest start year: a game of the longest length must still end within
// the 16-bit year fields.
int16_t MaxStartYear();

// A minor-power chance in half per cents as the dialogs show it: 5 reads "2.5%".
QString HalfPercentText(int16_t halfPercents);

int RunSetYearDlg(QWidget* parent);
int RunSetMPDlg(QWidget* parent, short area);

// ---- empires (scened_empires.cpp, scened_empdata.cpp) ----

// "Emp": the empire menu picks the empire, the function menu what a click on
// an area does to it. Only "End" and "Delete" end the command.
class TEmpEdCmd : public TOpCmd {
public:
    TEmpEdCmd();
    ~TEmpEdCmd() override;
    bool CanEnd() override { return false; }
    void HandleAreaSelection(short area) override;
};

// One box per empire (its name's first three letters) and "New".
class TEmpMenu : public TCmdMenu {
    Q_OBJECT
public:
    explicit TEmpMenu(QWidget* parent);
    ~TEmpMenu() override;

    void HilightCmd(short index, bool on);
    void EvLButtonDown(QPoint point) override;
    QString BoxLabel(short box) const { return labels_[box]; }

protected:
    void DrawBoxes(TDC& dc) override;

private:
    void MakeLabels();
    QString labels_[MaxBoxes];
};

// "Name", "Colrs", "Areas", "Claim", "Ties", "Court", "Delete", "End".
class TEmpEdMenu : public TCmdMenu {
    Q_OBJECT
public:
    enum Function : short {
        FnName = 0,
        FnColors,
        FnAreas,
        FnClaim,
        FnTies,
        FnCourt,
        FnDelete,
        FnEnd,
    };
    explicit TEmpEdMenu(QWidget* parent);
    ~TEmpEdMenu() override;

    void HilightCmd(short index, bool on);
    void EvLButtonDown(QPoint point) override;

    short SelCmd = -1;  ///< function picked, 0..7, -1 none

protected:
    void DrawBoxes(TDC& dc) override;

private:
    void RunFunction(short k);
};

extern TEmpMenu* EmpMenu;
extern TEmpEdMenu* EmpEdMenu;
extern int16_t LastEdEmp;  ///< empire active when the last empire command ended

// "EMPDATADLG": names, treasury and statures of the active empire.
class TEmpDataDlg : public TDialog {
    Q_OBJECT
public:
    enum {
        IdLongName = 101,
        IdShortName = 102,
        IdTreasury = 103,
        IdFirstStature = 104,  // 104..106 in Statures order
    };
    explicit TEmpDataDlg(QWidget* parent);
    void CmOk() override;
    QLineEdit* Field(int id) const;

private:
    QLineEdit* fields_[6] = {};
};

// Appends an empire with the scenario's default values.
void NewEmpire();
// Deletes ActiveEmp; the last empire moves into its slot.
void DeleteEmpire();

// A field's text as a number; text that is no number reads 0. Wide numbers
// are kept whole so the limits apply before anything is cut to 16 bits.
long long ReadNumber(const QString& text);
