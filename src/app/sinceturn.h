/** @file sinceturn.h The windows a person meets at the start of a turn: whose turn it is, and what happened since the
 * last one. */
#pragma once

#include <QString>

#include "ui/platform/dialogs.h"

class QCheckBox;
class QListWidget;

// "Since your last turn": the journal of an empire, newest last; a click on a
// line flashes its area on the map; a check box switches the window off.
class TSinceDlg : public TDialog {
    Q_OBJECT
public:
    TSinceDlg(QWidget* parent, int emp);
    QListWidget* List() const { return list_; }
    QCheckBox* ShowEachTurn() const { return showEachTurn_; }

private:
    QListWidget* list_ = nullptr;
    QCheckBox* showEachTurn_ = nullptr;
};

// "France to play" until a click or a key; a check box switches it off.
class THandoverDlg : public TDialog {
    Q_OBJECT
public:
    THandoverDlg(QWidget* parent, int emp);
    QCheckBox* ShowEachTime() const { return showEachTime_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QCheckBox* showEachTime_ = nullptr;
};

// The start of a person's turn: the hand-over notice when another person
// played the last person's turn, then the summary when anything happened.
void PersonTurnStarts(int emp);
// The Status menu's item: the summary for the whole turn, even when empty.
void ShowSinceLastTurn(int emp);
// A new or resumed game: no person has played yet and every journal is empty.
void ResetTurnWindows();
