/** @file options.cpp The Players and Game Options dialogs, the data audit and its Data Problems dialog. */
#include "app/options.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/colourvision.h"
#include "app/filetext.h"
#include "app/gamewin.h"
#include "app/menus.h"
#include "app/playersettings.h"
#include "app/speed.h"
#include "app/tlcolors.h"
#include "app/tlutils.h"
#include "cpu/cpustyle.h"
#include "net/host.h"
#include "net/screencast.h"
#include "net/seats.h"
#include "ops/opcmd.h"
#include "ui/mapwn.h"
#include "ui/platform/asked.h"
#include "ui/titlebar.h"
#include "ui/platform/deferred.h"
#include "ui/platform/drawing.h"
#include "ui/platform/messages.h"
#include "ui/platform/translate.h"

namespace {

constexpr uint32_t ColourBits = 0x00FFFFFF;  // colours are compared without their top byte

// The exclusive or leaves the bits that differ, and the mask drops the top byte: 0x010000FF and
// 0x000000FF differ by 0x01000000, which masks to 0, so they are the same colour.
bool SameColour(uint32_t a, uint32_t b) { return ((a ^ b) & ColourBits) == 0; }

// Answers null for an id that was not registered; the dialogs' Control methods pass that on to
// their callers.
QWidget* FindControl(const std::map<int, QWidget*>& controls, int id) {
    auto it = controls.find(id);
    return it == controls.end() ? nullptr : it->second;
}

// Empires count from 1, so 0 is no empire and MaxEmpires is itself a valid number.
bool ValidEmpire(int emp) { return emp >= 1 && emp <= MaxEmpires; }

// The empires the records hold, never more than their array.
int EmpireCount() { return NumPlayers < 0 ? 0 : (NumPlayers > MaxEmpires ? MaxEmpires : NumPlayers); }
// A negative count gives 0, so the loops from 1 to this count do not run at all.
int AreaCount() { return NumAreas < 0 ? 0 : (NumAreas > MaxAreas ? MaxAreas : NumAreas); }

// Looks only at the empires after i. AuditFlags calls it for each empire in turn, so every pair is
// compared once.
bool SharesColourWithLater(int i) {
    const EmpireRecord& a = Empires[i];
    for (int j = i + 1; j <= EmpireCount(); ++j) {
        const EmpireRecord& b = Empires[j];
        // A main colour equal to a later alternative counts, the reverse does not.
        if (SameColour(a.TextColor, b.TextColor) || SameColour(a.MainColor, b.MainColor) ||
            SameColour(a.AltColor, b.AltColor) || SameColour(a.MainColor, b.AltColor))
            return true;
    }
    return false;
}

bool OwnsAnArea(int emp) {
    for (int a = 1; a <= AreaCount(); ++a)
        if (Areas[a].Owner == emp) return true;
    return false;
}

// Yields at most one flag, since a claim can be looked up only for a court that lies on the map.
// Claims holds one bit for each empire, at the empire's own number: empire 3 is bit 8.
int16_t CourtFlags(int emp) {
    int court = Empires[emp].CourtArea;
    // A court outside the map is as good as none.
    if (court < 1 || court > AreaCount()) return AuditNoCourt;
    return (Areas[court].Claims & (1u << emp)) ? 0 : AuditCourtNotClaimed;
}

// An area keeps its armies when it has either an owner or a minor owner; only one with neither is
// emptied.
void ClearOwnerlessArmies() {
    for (int a = 1; a <= AreaCount(); ++a)
        if (Areas[a].Owner == 0 && Areas[a].MinorOwner == 0) Areas[a].Armies = 0;
}

}  // namespace

// Only reads the records. The flags are joined by or, so a problem shared by several empires is
// reported once. Without empires the loop does not run and AuditNoEmpires is the sole flag.
int16_t AuditFlags() {
    int16_t flags = NumPlayers <= 0 ? AuditNoEmpires : 0;
    for (int i = 1; i <= EmpireCount(); ++i) {
        if (Empires[i].Religion == Heretical) flags |= AuditHereticCourt;
        flags |= CourtFlags(i);
        if (SharesColourWithLater(i)) flags |= AuditSameColors;
        if (!OwnsAnArea(i)) flags |= AuditNoAreas;
    }
    return flags;
}

// Brings the claims of one empire in line with religion. A difference above 1 takes an existing
// claim away, even in an area the empire owns. A difference of 0 or 1 gives a claim where the
// empire has both a tie and the ownership. In other cases the claim stays as it was: with a
// difference of 1 and no tie, nothing changes.
void CheckForValidClaims(int emp) {
    if (!ValidEmpire(emp)) return;
    const uint16_t bit = static_cast<uint16_t>(1u << emp);
    for (int a = 1; a <= AreaCount(); ++a) {
        AreaRecord& area = Areas[a];
        const uint16_t before = area.Claims;
        const int diff = ReligDiff(Empires[emp].Religion, area.Religion);
        if ((area.Claims & bit) && diff > 1)
            area.Claims &= static_cast<uint16_t>(~bit);
        else if ((area.Ties & bit) && area.Owner == emp && diff < 2)
            area.Claims |= bit;
        // Only an area whose claims really changed is coloured again, and only while the political
        // map is shown.
        if (area.Claims != before && MapWn && MapWn->DispMode == ModePolitical)
            MapWn->ColorArea(static_cast<int16_t>(a));
    }
}

// Audits the scenario and then repairs what can be repaired without asking. Answers 0 when no flag
// was raised, with a message in the editor and silently in play; otherwise it gives the answer of
// the Data Problems dialog.
int16_t DataAudit() {
    // Taken before the two repairs, so the flags describe the data as they were found and not as
    // the repairs leave them.
    const int16_t flags = AuditFlags();
    ClearOwnerlessArmies();
    for (int i = 1; i <= EmpireCount(); ++i) CheckForValidClaims(i);
    if (flags == 0) {
        const AskedScope asked(AskedHost);
        if (ScenEdFlag) MessageBox(GameWin, Tx::N("No problems encountered"), Tx::N("Data Audit"), MB_OK);
        return 0;
    }
    TAuditDlg dialog(GameWin, flags);
    // The scope must be alive while Execute runs, so it is declared before that call and ends with
    // the function.
    const AskedScope asked(AskedHost);
    return static_cast<int16_t>(dialog.Execute());
}

// ---- Data Problems ----

namespace {

struct ProblemText {
    int16_t bit;
    const char* text;
};
// The order of the rows matters: the constructor numbers the boxes by position, and SetupWindow
// ticks them by that number. A row moved or put in between would show its text for another flag.
const ProblemText ProblemTexts[] = {
    {AuditHereticCourt, Tx::N("Court areas cannot be heretical.")},
    {AuditCourtNotClaimed, Tx::N("Court areas must have a claim.")},
    {AuditNoCourt, Tx::N("An empire has no court specified.")},
    {AuditSameColors, Tx::N("One or more empire colors are the same.")},
    {AuditNoAreas, Tx::N("An empire has no areas.")},
    {AuditNoEmpires, Tx::N("No empires specified.")},
};

}  // namespace

TAuditDlg::TAuditDlg(QWidget* parent, int16_t flags) : TDialog(parent, Tx::N("Data Problems")), flags_(flags) {
    auto* column = new QVBoxLayout(this);
    column->addWidget(new QLabel(Tx::N("One or more data problems have been"), this));
    column->addWidget(new QLabel(Tx::N("encountered with this scenario."), this));
    auto* problems = new QFrame(this);
    problems->setFrameShape(QFrame::StyledPanel);
    auto* boxes = new QVBoxLayout(problems);
    int id = IdFirstProblem;
    for (const ProblemText& p : ProblemTexts) {
        auto* box = new QCheckBox(p.text, problems);
        // The boxes only report; clicking them changes nothing.
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Without focus the boxes cannot be ticked from the keyboard either.
        box->setFocusPolicy(Qt::NoFocus);
        boxes->addWidget(box);
        controls_[id++] = box;
    }
    column->addWidget(problems);
    for (int line : {IdGameLine1, IdGameLine2}) {
        auto* label = new QLabel(line == IdGameLine1 ? Tx::N("Press OK to correct this scenario using the")
                                                     : Tx::N("Scenario Editor or press CANCEL to exit."),
                                 this);
        // Hidden at first, as these lines speak of leaving for the editor; SetupWindow shows them
        // when the audit was not started there.
        label->hide();
        column->addWidget(label);
        controls_[line] = label;
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = static_cast<QPushButton*>(AddAnswerButton("OK", IDOK));
    ok->setDefault(true);
    buttons->addWidget(ok);
    cancel_ = AddAnswerButton(Tx::N("Cancel"), IDCANCEL);
    buttons->addWidget(cancel_);
    buttons->addStretch();
    column->addLayout(buttons);
    controls_[IDOK] = ok;
    controls_[IDCANCEL] = cancel_;
    // Must follow the building of all controls, which it looks up by id, and come before the size
    // is fixed, because the widgets it shows or hides change the size hint.
    SetupWindow();
    setFixedSize(sizeHint());
}

void TAuditDlg::SetupWindow() {
    // Box 100 + b stands for the flag 1 << b. With flags_ at 10, which is 2 + 8, boxes 101 and 103
    // are ticked.
    for (int b = 1; b <= 6; ++b) static_cast<QCheckBox*>(controls_[100 + b])->setChecked((flags_ & (1 << b)) != 0);
    if (ScenEdFlag) {
        cancel_->hide();
    } else {
        controls_[IdGameLine1]->show();
        controls_[IdGameLine2]->show();
    }
}

// The editor's dialog has no visible Cancel button, so cancelling it counts as OK there.
int TAuditDlg::CancelAnswer() const { return ScenEdFlag ? IDOK : IDCANCEL; }

QWidget* TAuditDlg::Control(int id) const { return FindControl(controls_, id); }

// ---- Players ----

namespace {

// Set by TPlrOptDlg::CmOk when the person on turn becomes a computer player. It outlives the
// dialog and stays set until ClearTurnHandover is called.
bool turnHandedOver = false;

constexpr int PanelWidth = 120;
constexpr int PanelHeight = 24;
constexpr int ButtonWidth = 80;

const char* PlayerLabel(uint8_t isComputer) { return isComputer ? Tx::N("Computer") : Tx::N("Player"); }

}  // namespace

bool TurnHandedToComputer() { return turnHandedOver; }
void ClearTurnHandover() { turnHandedOver = false; }

// Lays out a place for each of the MaxEmpires empires, also for those the scenario lacks, so the
// grid keeps its shape. The buttons change the empire records at once; the old values are
// therefore kept here for CmCancel to restore and for CmOk to compare with.
TPlrOptDlg::TPlrOptDlg(QWidget* parent) : TDialog(parent, Tx::N("Players")) {
    auto* column = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    for (int i = 1; i <= MaxEmpires; ++i) {
        QWidget* panel;
        if (i <= EmpireCount()) {
            oldIsComputer_[i] = Empires[i].IsComputer;
            panel = new TColorStatic(this, DisplayText(Empires[i].ShortName), BLACK,
                                     GetPureEmpColor(i), DtLeft | DtVCenter | DtSingleLine);
        } else {
            // An empty widget of the same size holds the place of an absent empire.
            panel = new QWidget(this);
        }
        panel->setFixedSize(PanelWidth, PanelHeight);
        auto* button = new QPushButton(this);
        // Keeps Enter on the OK button when one of these buttons has the focus.
        button->setAutoDefault(false);
        button->setFixedSize(ButtonWidth, PanelHeight);
        connect(button, &QPushButton::clicked, this, [this, i] { HandleEmpBut(i); });
        buttons_[i] = button;
        // The computer's level and personality under the name and the button.
        auto* level = new QComboBox(this);
        auto* personality = new QComboBox(this);
        // Both lists are filled in the order of their enums from 0, so an index can be cast to a
        // level or a personality and back, as the lines below and CmOk do.
        for (int k = 0; k < CpuLevelCount; ++k) level->addItem(Tx::tr(CpuLevelName(static_cast<CpuLevel>(k))));
        for (int k = 0; k < CpuPersonalityCount; ++k)
            personality->addItem(Tx::tr(CpuPersonalityName(static_cast<CpuPersonality>(k))));
        const CpuStyle style = GetCpuStyle(i);
        level->setCurrentIndex(static_cast<int>(style.level));
        personality->setCurrentIndex(static_cast<int>(style.personality));
        levels_[i] = level;
        personalities_[i] = personality;
        // Two columns of four: empires 1..4 on the left, 5..8 on the right.
        const int row = (i - 1) % 4 * 2;
        // Each empire takes two rows and two columns. For empire 6 the row is 5 % 4 * 2 = 2 and
        // the column 5 / 4 * 2 = 2: the panel is at (2, 2), the button at (2, 3), and the two
        // lists lie under them in row 3.
        const int col = (i - 1) / 4 * 2;
        grid->addWidget(panel, row, col);
        grid->addWidget(button, row, col + 1);
        grid->addWidget(level, row + 1, col);
        grid->addWidget(personality, row + 1, col + 1);
        // The ids count from the first of each group, while i counts from 1, hence the - 1.
        controls_[IdFirstPanel - 1 + i] = panel;
        controls_[IdFirstButton - 1 + i] = button;
        controls_[IdFirstLevel - 1 + i] = level;
        controls_[IdFirstPersonality - 1 + i] = personality;
    }
    // Column 2 holds the panels of the right half; the 16 extra pixels set it apart from the left
    // half.
    grid->setColumnMinimumWidth(2, PanelWidth + 16);
    column->addLayout(grid);
    if (net::RemoteSeats* seats = net::HostedSeats()) {
        // The remote seats are changed at once by the buttons too, so CmCancel needs this copy.
        for (int i = 1; i <= EmpireCount(); ++i) oldRemote_[i] = seats->IsRemote(i);
        codes_ = new QLabel(this);
        // The property is set on the whole dialog and not just on the label with the codes.
        setProperty(net::HostOnlyProperty, true);
        codes_->setTextInteractionFlags(Qt::TextSelectableByMouse);
        column->addWidget(codes_);
        // Refreshes the list while the dialog is open. The dialog is the context of the
        // connection, so it ends when the dialog is destroyed.
        if (net::Host* host = net::CurrentHost()) connect(host, &net::Host::SeatsChanged, this, [this] { ShowCodes(); });
    }
    auto* separator = new QFrame(this);
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    column->addWidget(separator);
    controls_[IdSeparator] = separator;
    auto* bottom = new QHBoxLayout;
    auto* help = new QLabel(Tx::N("Select \"Computer\" or \"Player\"\nfor each empire."), this);
    bottom->addWidget(help, 1);
    controls_[IdHelpPanel] = help;
    auto* ok = static_cast<QPushButton*>(AddAnswerButton("OK", IDOK));
    ok->setDefault(true);
    QAbstractButton* cancel = AddAnswerButton(Tx::N("Cancel"), IDCANCEL);
    bottom->addWidget(ok);
    bottom->addWidget(cancel);
    controls_[IDOK] = ok;
    controls_[IDCANCEL] = cancel;
    column->addLayout(bottom);
    SetupWindow();
    setFixedSize(sizeHint());
}

void TPlrOptDlg::SetupWindow() {
    for (int i = 1; i <= MaxEmpires; ++i) {
        if (i <= EmpireCount()) {
            LabelButton(i);
        } else {
            buttons_[i]->setEnabled(false);
            levels_[i]->hide();
            personalities_[i]->hide();
        }
        // Called for absent empires as well; EnableStyle tests the number before it reads a record
        // and so just disables their lists.
        EnableStyle(i);
    }
}

// The computer flag goes before the seat: an empire played by the computer is labelled "Computer"
// even if its seat is marked remote. The list of codes follows the same rule and is rebuilt with
// each label.
void TPlrOptDlg::LabelButton(int emp) {
    const net::RemoteSeats* seats = net::HostedSeats();
    const bool remote = seats && seats->IsRemote(emp) && !Empires[emp].IsComputer;
    buttons_[emp]->setText(remote ? Tx::N("Remote") : PlayerLabel(Empires[emp].IsComputer));
    ShowCodes();
}

void TPlrOptDlg::ShowCodes() {
    const net::RemoteSeats* seats = net::HostedSeats();
    // Outside a hosted game the label was not made and there is nothing to list.
    if (!codes_ || !seats) return;
    QString text;
    for (int i = 1; i <= EmpireCount(); ++i) {
        if (!seats->IsRemote(i) || Empires[i].IsComputer) continue;
        const QString code =
            seats->CodeKept(i) ? Tx::tr("keeps its code from before") : Tx::tr("code %1").arg(seats->Code(i));
        // Name and code go into one call of arg, which fills both places in one pass; a name that
        // contained "%2" would otherwise be filled in by a second call.
        text += (seats->Joined(i) ? Tx::tr("%1: %2, joined") : QStringLiteral("%1: %2"))
                    .arg(DisplayText(Empires[i].ShortName), code) +
                "\n";
    }
    // Trimming removes the line break after the last entry.
    codes_->setText(text.isEmpty() ? Tx::tr("No remote seats: \"Remote\" gives one.") : text.trimmed());
}

void TPlrOptDlg::EnableStyle(int emp) {
    // The scenario editor keeps no styles: a scenario starts every game at Standard.
    const bool computer = !ScenEdFlag && emp <= EmpireCount() && Empires[emp].IsComputer;
    levels_[emp]->setEnabled(computer);
    personalities_[emp]->setEnabled(computer);
}

// Without a hosted game a click switches between Player and Computer. In a hosted game it takes
// three clicks to come round: Player, Remote, Computer, Player.
void TPlrOptDlg::HandleEmpBut(int emp) {
    if (emp < 1 || emp > EmpireCount()) return;
    // Any non-zero value means the computer, so a stored 1 must become 0 and
    // not 254: a plain complement would keep it computer for ever.
    uint8_t& isComputer = Empires[emp].IsComputer;
    // In a hosted game a person's seat may be here or remote: Player, Remote, Computer.
    if (net::RemoteSeats* seats = net::HostedSeats(); seats && !isComputer && !seats->IsRemote(emp)) {
        // The empire is still a person's after this step, so its style lists stay disabled and the
        // method can return early.
        seats->SetRemote(emp, true);
        LabelButton(emp);
        return;
    }
    // Both remaining steps, Remote to Computer and Computer to Player, leave the seat a local one.
    if (net::RemoteSeats* seats = net::HostedSeats()) seats->SetRemote(emp, false);
    isComputer = isComputer ? 0 : 255;
    LabelButton(emp);
    EnableStyle(emp);
}

// The choices of player are already in the records; this method settles what follows from them.
// The turn comes first, as it may still refuse the whole dialog, and the styles are stored only
// after that.
void TPlrOptDlg::CmOk() {
    const bool inTurn = !ScenEdFlag && ActiveEmp >= 1 && ActiveEmp <= EmpireCount();
    // True only if the empire now on turn was a person's when the dialog opened and is a
    // computer's now. Other empires can be switched without touching the turn.
    if (inTurn && Empires[ActiveEmp].IsComputer && !oldIsComputer_[ActiveEmp]) {
        if (OpCmd && !OpCmd->CanEnd()) {
            const AskedScope asked(AskedHost);
            MessageBox(this, Tx::N("Can't switch to a computer player\nuntil end of current operation."), Tx::N("Message"), MB_OK);
            // Undoes every change made in the dialog, not only that of the empire on turn, and
            // closes it with IDCANCEL.
            CmCancel();
            return;
        }
        DeleteOpCmd(OpCmd);  // its windows go now, before the computer's first command
        if (GameWin) PostGameMessage(GameWin, MsgCPTurn);
        handedTurn_ = true;
        // handedTurn_ goes away with the dialog, while this flag can still be read afterwards
        // through TurnHandedToComputer.
        turnHandedOver = true;
    }
    // The scenario counts as edited only if some empire ends with another value than it had;
    // switching one there and back leaves the flag alone.
    if (ScenEdFlag && !EditChangeFlag) {
        for (int i = 1; i <= EmpireCount(); ++i)
            if (Empires[i].IsComputer != oldIsComputer_[i]) EditChangeFlag = 1;
    }
    if (!ScenEdFlag) {
        for (int i = 1; i <= EmpireCount(); ++i) {
            // The lists were filled in enum order, so the indexes are the enum values.
            const CpuStyle style{static_cast<CpuLevel>(levels_[i]->currentIndex()),
                                 static_cast<CpuPersonality>(personalities_[i]->currentIndex())};
            SetCpuStyle(i, style);
            // Every empire gets the style its lists show, but only a computer player's is
            // remembered as well.
            if (Empires[i].IsComputer) RememberCpuStyle(i, style);
        }
    }
    done(IDOK);
}

// Writes the stored values back as they were, so a computer flag of 1 returns as 1 and not as the
// 255 a click would set.
void TPlrOptDlg::CmCancel() {
    for (int i = 1; i <= EmpireCount(); ++i) Empires[i].IsComputer = oldIsComputer_[i];
    if (net::RemoteSeats* seats = net::HostedSeats())
        for (int i = 1; i <= EmpireCount(); ++i) seats->SetRemote(i, oldRemote_[i]);
    done(IDCANCEL);
}

QWidget* TPlrOptDlg::Control(int id) const { return FindControl(controls_, id); }

// ---- Game Options ----

namespace {

const char* const OptionTexts[NumGameOptions] = {
    Tx::N("Allow Minor Powers"), Tx::N("Allow Trading of Holding Cards"), Tx::N("Reduced Language Differences"), Tx::N("Reduced Operations"),
    Tx::N("Free Running"),
};

// A game already under way cannot be shortened below its current round.
int16_t LowestRounds() { return Round <= 1 ? 5 : static_cast<int16_t>((Round + 4) / 5 * 5); }

}  // namespace

// Works on number_, a copy of the game's rounds, so Cancel has nothing to undo. The lowest count
// allowed is the current round taken up to a multiple of five: in round 7, (7 + 4) / 5 * 5 = 10;
// in round 10, 14 / 5 * 5 = 10 again.
TGameOptDlg::TGameOptDlg(QWidget* parent)
    : TDialog(parent, Tx::N("Game Options")), number_(NumRoundsInGame), minRounds_(LowestRounds()) {
    auto* row = new QHBoxLayout(this);
    auto* options = new QVBoxLayout;
    for (int k = 0; k < NumGameOptions; ++k) {
        options_[k] = new QCheckBox(OptionTexts[k], this);
        options->addWidget(options_[k]);
        controls_[IdFirstOption + k] = options_[k];
    }
    // The computer's speed is the player's, kept apart from the game's options.
    auto* speedBox = new QGroupBox(Tx::N("Computer speed"), this);
    auto* speedRow = new QHBoxLayout(speedBox);
    for (int s = 0; s < 3; ++s) {
        // The index is the ComputerSpeed value, on which SetupWindow and CmOk rely. The buttons
        // share one parent, so checking one clears the others.
        speeds_[s] = new QRadioButton(ComputerSpeedName(ComputerSpeed(s)), speedBox);
        speedRow->addWidget(speeds_[s]);
        controls_[IdFirstSpeed + s] = speeds_[s];
    }
    options->addWidget(speedBox);
    summary_ = new QCheckBox(Tx::N("Show what happened since my last turn"), this);
    handover_ = new QCheckBox(Tx::N("Name the empire to play between persons"), this);
    options->addWidget(summary_);
    options->addWidget(handover_);
    controls_[IdSummary] = summary_;
    controls_[IdHandover] = handover_;
    chances_ = new QCheckBox(Tx::N("Show chances"), this);
    hints_ = new QCheckBox(Tx::N("Show hints for a first game"), this);
    options->addWidget(chances_);
    options->addWidget(hints_);
    controls_[IdChances] = chances_;
    controls_[IdHints] = hints_;
    // The palette and the owners' marks are the player's, like the speed.
    auto* coloursRow = new QHBoxLayout;
    colours_ = new QComboBox(this);
    // Filled in the order of ColourVision, so the index of the list is the value of the setting.
    for (int v = 0; v < NumColourVisions; ++v) colours_->addItem(Tx::tr(ColourVisionName(ColourVision(v))));
    auto* coloursLabel = new QLabel(Tx::N("&Colours"), this);
    // With the buddy set, the key marked in the label moves the focus to the list.
    coloursLabel->setBuddy(colours_);
    coloursRow->addWidget(coloursLabel);
    coloursRow->addWidget(colours_, 1);
    options->addLayout(coloursRow);
    ownerMarks_ = new QCheckBox(Tx::N("Mark each area with its owner's initial"), this);
    options->addWidget(ownerMarks_);
    controls_[IdColours] = colours_;
    controls_[IdOwnerMarks] = ownerMarks_;
    mapKeys_ = new QCheckBox(Tx::N("Play the map with the keyboard"), this);
    options->addWidget(mapKeys_);
    controls_[IdMapKeys] = mapKeys_;
    auto* languageRow = new QHBoxLayout;
    languageRow->addWidget(new QLabel(Tx::N("Language (from the next start)"), this));
    language_ = new QComboBox(this);
    // The first entry carries an empty code, which CmOk stores like any other; ChooseLanguage
    // takes an empty setting as a wish for the system's language.
    language_->addItem(Tx::tr("The system's"), QString());
    for (const QString& code : AvailableLanguages()) language_->addItem(LanguageName(code), code);
    languageRow->addWidget(language_);
    options->addLayout(languageRow);
    controls_[IdLanguage] = language_;
    options->addStretch();
    row->addLayout(options);

    auto* roundsColumn = new QVBoxLayout;
    roundsColumn->addWidget(new QLabel(Tx::N("Rounds"), this), 0, Qt::AlignHCenter);
    rounds_ = new TNumBoxStatic(this, LTBLUE);
    rounds_->setFixedSize(72, 52);
    rounds_->DispNumber(number_);
    roundsColumn->addWidget(rounds_, 0, Qt::AlignHCenter);
    controls_[IdRounds] = rounds_;
    auto* plusMinus = new QHBoxLayout;
    auto* plus = new QPushButton("+", this);
    auto* minus = new QPushButton("-", this);
    for (QPushButton* b : {plus, minus}) {
        // Enter must go on meaning OK after a click on plus or minus.
        b->setAutoDefault(false);
        b->setFixedSize(32, 24);
        plusMinus->addWidget(b);
    }
    connect(plus, &QPushButton::clicked, this, &TGameOptDlg::HandlePlus);
    connect(minus, &QPushButton::clicked, this, &TGameOptDlg::HandleMinus);
    controls_[IdPlus] = plus;
    controls_[IdMinus] = minus;
    roundsColumn->addLayout(plusMinus);
    roundsColumn->addStretch();
    row->addLayout(roundsColumn);

    auto* buttons = new QVBoxLayout;
    auto* ok = static_cast<QPushButton*>(AddAnswerButton("OK", IDOK));
    ok->setDefault(true);
    QAbstractButton* cancel = AddAnswerButton(Tx::N("Cancel"), IDCANCEL);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch();
    controls_[IDOK] = ok;
    controls_[IDCANCEL] = cancel;
    row->addLayout(buttons);
    SetupWindow();
    setFixedSize(sizeHint());
}

// Shows the settings in force. It runs when all the controls exist and reads everything but the
// rounds, which the constructor has already displayed.
void TGameOptDlg::SetupWindow() {
    for (int k = 0; k < NumGameOptions; ++k) options_[k]->setChecked(GameOptions[k] != 0);
    speeds_[int(ChosenComputerSpeed())]->setChecked(true);
    summary_->setChecked(SummaryWanted());
    handover_->setChecked(HandoverWanted());
    chances_->setChecked(ChancesWanted());
    hints_->setChecked(HintsWanted());
    colours_->setCurrentIndex(int(ColourVisionInUse()));
    ownerMarks_->setChecked(OwnerMarksWanted());
    mapKeys_->setChecked(MapKeysWanted());
    // A stored code that is not in the list is found at -1; the maximum turns that into 0, the
    // system's entry.
    language_->setCurrentIndex(std::max(0, language_->findData(LanguageWanted())));
}

void TGameOptDlg::HandlePlus() {
    // The limit is tested on the count before the step of five is added.
    if (number_ >= MaxRoundsByPlus) return;
    number_ = static_cast<int16_t>(number_ + 5);
    rounds_->DispNumber(number_);
}

void TGameOptDlg::HandleMinus() {
    // The count may reach minRounds_ but not pass it. With a lowest count of 10, a count of 15
    // goes down to 10 and a count of 10 stays.
    if (number_ < minRounds_ + 5) return;
    number_ = static_cast<int16_t>(number_ - 5);
    rounds_->DispNumber(number_);
}

// Nothing chosen in this dialog takes effect before this point. The options of the game are
// written in any case; the player's own settings are written only where they differ from what is
// in force.
void TGameOptDlg::CmOk() {
    for (int k = 0; k < NumGameOptions; ++k) GameOptions[k] = options_[k]->isChecked() ? 1 : 0;
    NumRoundsInGame = number_;
    // Each round is five years, so the last year must be worked out again whenever the rounds are
    // set: 20 rounds end 100 years after FirstYear.
    LastYear = static_cast<int16_t>(FirstYear + 5 * NumRoundsInGame);
    // Set by every OK, also when no option was changed.
    EditChangeFlag = 1;
    for (int s = 0; s < 3; ++s)
        if (speeds_[s]->isChecked() && ComputerSpeed(s) != ChosenComputerSpeed()) {
            ChooseComputerSpeed(ComputerSpeed(s));
            // Moves the mark in the Game menu to the new speed; with the editor's bar installed it
            // does nothing.
            MarkComputerSpeed();
        }
    if (summary_->isChecked() != SummaryWanted()) SetSummaryWanted(summary_->isChecked());
    if (handover_->isChecked() != HandoverWanted()) SetHandoverWanted(handover_->isChecked());
    if (chances_->isChecked() != ChancesWanted()) SetChancesWanted(chances_->isChecked());
    if (hints_->isChecked() != HintsWanted()) SetHintsWanted(hints_->isChecked());
    if (mapKeys_->isChecked() != MapKeysWanted()) {
        SetMapKeysWanted(mapKeys_->isChecked());
        // Areas count from 1, so 0 takes the keyboard's cursor off the map once its keys are
        // turned off.
        if (!MapKeysWanted() && MapWn) MapWn->SetCursorArea(0);
    }
    const auto vision = ColourVision(colours_->currentIndex());
    const bool marks = ownerMarks_->isChecked();
    // Palette and marks are stored together before they are applied, so one call of
    // ApplyColourSettings serves a change of either or both.
    if (vision != ColourVisionInUse() || marks != OwnerMarksWanted()) {
        SetColourVisionSetting(int(vision));
        SetOwnerMarksWanted(marks);
        ApplyColourSettings();
    }
    // Only stored here: the language in use is picked by ChooseLanguage at the start of the
    // program.
    if (language_->currentData().toString() != LanguageWanted()) SetLanguageWanted(language_->currentData().toString());
    done(IDOK);
}

QWidget* TGameOptDlg::Control(int id) const { return FindControl(controls_, id); }
