/** @file areawn_dialogs.h The dialogs an area window opens: conversion status and minor-power appearance. */
#pragma once

#include <QString>
#include <cstdint>

#include "ui/platform/dialogs.h"

class QLabel;
class TRelLangStatic;

// The religious and language conversion of an area under its owner, as the
// conversion dialog words it; the second line of each is empty when the
// first is "Not Applicable".
struct TAreaConvStatus {
    QString religionTurns;  ///< control 102
    QString religionState;  ///< control 103
    QString languageTurns;  ///< control 104
    QString languageState;  ///< control 105
};
TAreaConvStatus AreaConvStatus(int16_t area);

// "AREARELLANG": the area's religion and language with its conversion
// status; in the scenario editor "RELLANG", the panel alone.
class TAreaRelLangDlg : public TDialog {
    Q_OBJECT
public:
    enum { IdPanel = 101, IdRelTurns = 102, IdRelState = 103, IdLangTurns = 104, IdLangState = 105 };
    TAreaRelLangDlg(QWidget* parent, int16_t area);

    TRelLangStatic* Panel() const { return panel_; }
    // The text of a status control, empty when the dialog has none.
    QString ControlText(int id) const;

private:
    TRelLangStatic* panel_;
    QLabel* status_[4] = {};  ///< controls 102..105, null in the editor
};

// The texts of the minor-power dialog for an area.
struct TMPInfoTexts {
    QString type;         ///< control 101
    QString probability;  ///< control 102
    QString appearances;  ///< control 103
};
TMPInfoTexts MPInfoTexts(int16_t area);

// "MPAPP": which minor power may appear in an area, how likely and how often.
class TMPInfoDlg : public TDialog {
    Q_OBJECT
public:
    enum { IdType = 101, IdProbability = 102, IdAppearances = 103 };
    TMPInfoDlg(QWidget* parent, int16_t area);

    QString ControlText(int id) const;

private:
    QLabel* texts_[3] = {};
};
