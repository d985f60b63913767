/** @file options.h The Players and Game Options dialogs, the data audit and its Data Problems dialog. */
#pragma once

#include <cstdint>
#include <map>


#include "state/areadef.h"
#include "ui/platform/dialogs.h"

class QAbstractButton;
class QComboBox;
class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class TNumBoxStatic;

// "Players": whether a person or the computer plays each empire. Switching
// the empire whose turn it is to the computer hands that turn over at once.
class TPlrOptDlg : public TDialog {
    Q_OBJECT
public:
    enum {
        IdFirstPanel = 101,  // 100 + empire: the empire's name on its colour
        IdSeparator = 109,
        IdHelpPanel = 110,
        IdFirstButton = 201,  // 200 + empire: "Computer" or "Player"
        IdFirstLevel = 301,   // 300 + empire: the computer's level
        IdFirstPersonality = 401,  // 400 + empire: the computer's personality
    };
    explicit TPlrOptDlg(QWidget* parent);

    // Flips who plays empire `emp` and relabels its button.
    void HandleEmpBut(int emp);

    void CmOk() override;
    void CmCancel() override;

    // True once OK handed the active empire's turn to the computer (and
    // posted the computer-turn message).
    bool HandedTurnToComputer() const { return handedTurn_; }

    QWidget* Control(int id) const;

private:
    void SetupWindow();
    void LabelButton(int emp);
    // A person's empire has no level or personality to choose.
    void EnableStyle(int emp);
    // A hosted game's remote seats with their join codes and who has joined.
    void ShowCodes();

    uint8_t oldIsComputer_[MaxEmpires + 1] = {};     ///< IsComputer of empires 1..8 when the dialog opened
    QAbstractButton* buttons_[MaxEmpires + 1] = {};  ///< by empire; slot 0 unused
    QComboBox* levels_[MaxEmpires + 1] = {};         ///< by empire; slot 0 unused
    QComboBox* personalities_[MaxEmpires + 1] = {};  ///< by empire; slot 0 unused
    std::map<int, QWidget*> controls_;
    bool handedTurn_ = false;
    bool oldRemote_[MaxEmpires + 1] = {};  ///< remote seats when the dialog opened (a hosted game)
    QLabel* codes_ = nullptr;              ///< the remote seats' codes; only in a hosted game
};

// Set when the Players dialog hands the current turn to the computer, so the
// sequencer can tell that computer-turn message from a stray one; the
// sequencer clears it when it takes the turn.
bool TurnHandedToComputer();
void ClearTurnHandover();

// "Game Options": the five option bytes and the length of the game in rounds.
class TGameOptDlg : public TDialog {
    Q_OBJECT
public:
    enum {
        IdFirstOption = 101,  // 101 + GameOption
        IdRounds = 106,
        IdPlus = 107,
        IdMinus = 108,
        IdFirstSpeed = 109,  // 109 + ComputerSpeed: the player's setting, not the game's
        IdSummary = 112,     // "Since your last turn": the player's setting
        IdHandover = 113,    // the hand-over notice: the player's setting
        IdChances = 130,     // "Show chances" on the gold requester: the player's setting
        IdHints = 131,       // the hints of a first game: the player's setting
        IdColours = 133,     // the player's palette
        IdOwnerMarks = 134,  // owners' initials in the status boxes: the player's setting
        IdMapKeys = 135,     // the map's cursor and the menus' keys: the player's setting
        IdLanguage = 114,    // the player's language, from the next start
    };
    static constexpr int MaxRoundsByPlus = 95;  // "+" adds 5 only below this

    explicit TGameOptDlg(QWidget* parent);

    void HandlePlus();
    void HandleMinus();
    void CmOk() override;

    int16_t Number() const { return number_; }
    int16_t MinRounds() const { return minRounds_; }
    QWidget* Control(int id) const;

private:
    void SetupWindow();

    int16_t number_;     ///< the rounds being edited
    int16_t minRounds_;  ///< lowest number "-" may reach: the current round rounded up to 5
    QCheckBox* options_[NumGameOptions] = {};
    QRadioButton* speeds_[3] = {};
    QCheckBox* summary_ = nullptr;
    QCheckBox* handover_ = nullptr;
    QCheckBox* chances_ = nullptr;
    QCheckBox* hints_ = nullptr;
    QComboBox* colours_ = nullptr;
    QCheckBox* ownerMarks_ = nullptr;
    QCheckBox* mapKeys_ = nullptr;
    QComboBox* language_ = nullptr;
    TNumBoxStatic* rounds_ = nullptr;
    std::map<int, QWidget*> controls_;
};

// Problems the data audit reports, as bits of its result flags.
enum AuditProblem : int16_t {
    AuditHereticCourt = 2,     // an empire's religion is Heretical
    AuditCourtNotClaimed = 4,  // the court area lacks the empire's claim
    AuditNoCourt = 8,          // an empire has no court area
    AuditSameColors = 16,      // two empires share a colour
    AuditNoAreas = 32,         // an empire owns no area
    AuditNoEmpires = 64,       // no empires at all
};

// "Data Problems": ticks the problems found; in a game it offers OK (to the
// editor) or Cancel (end), in the editor only OK.
class TAuditDlg : public TDialog {
    Q_OBJECT
public:
    enum {
        IdFirstProblem = 101,  // 100 + b for the problem bit 2^b, b = 1..6
        IdGameLine1 = 201,
        IdGameLine2 = 202,
    };
    TAuditDlg(QWidget* parent, int16_t flags);

    int16_t Flags() const { return flags_; }
    QWidget* Control(int id) const;

protected:
    // Without a Cancel button, Escape and the close box mean OK.
    int CancelAnswer() const override;

private:
    void SetupWindow();

    int16_t flags_;
    QAbstractButton* cancel_ = nullptr;
    std::map<int, QWidget*> controls_;
};

// Checks the scenario's consistency, repairing armies in ownerless areas and
// claims that do not fit their empire's religion on the way. 0 when nothing
// is wrong; else the answer of "Data Problems", 1 (OK) or 2 (Cancel).
int16_t DataAudit();

// Brings the claims of empire `emp` in line with its religion: removes those
// in areas of a foreign religion, adds one where it owns the area, holds a
// tie and the religion is close enough.
void CheckForValidClaims(int emp);

// The audit's checks alone, changing nothing (for DataAudit and tests).
int16_t AuditFlags();
