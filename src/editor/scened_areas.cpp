/** @file scened_areas.cpp The editor's area command with its dialog, the minor-power dialog and the start year. */
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

#include "app/gamewin.h"
#include "app/filetext.h"
#include "app/tlcolors.h"
#include "app/tlutils.h"
#include "editor/scened.h"
#include "state/areadef.h"
#include "ui/areawn.h"
#include "ui/mapwn.h"
#include "ui/platform/asked.h"
#include "ui/platform/translate.h"

namespace {

// Lets the scenario editor change one area's record, its minor-power settings and the start year.
// The area command opens a dialog for the area clicked, then refreshes the area window and the map
// after OK. The dialogs work on copies: a constructor reads the record or year into controls and
// members, and CmOk writes them out, sets EditChangeFlag and closes, so cancelling leaves the data
// as it was. Both area dialogs reach the record through EditedArea, which gives null for an area
// that cannot be edited.
constexpr int16_t Int16Max = std::numeric_limits<int16_t>::max();

AreaRecord* EditedArea(int16_t area) { return IsEndeavourArea(area) ? &Areas[area] : nullptr; }

QString AreaName(int16_t area) {
    const AreaRecord* a = EditedArea(area);
    return a ? DisplayText(a->Name) : QString();
}

// The object name is the id in decimal, so control 105 is named "105".
void Name(QWidget* control, int id) { control->setObjectName(QString::number(id)); }

}  // namespace

// ---- the area command ----

TAreaEdCmd::TAreaEdCmd() : TOpCmd(CmdAreaEd) {
    // Registered before anything else, because the call below can open the dialog and wait for its
    // answer while the constructor is still running.
    OpCmd = this;
    RestoreMap = 1;
    // With an area window already open, its area is edited at once; otherwise the map asks for a
    // click.
    if (BaseAWn) {
        HandleAreaSelection(BaseAWn->Area);
        return;
    }
    if (!MapWn) return;
    MapWn->ClearAWn();
    MapWn->CenterAWn2Lines(TLMsg(6), Tx::N("to edit"), LTBLUE);
}

void TAreaEdCmd::HandleAreaSelection(short area) {
    if (!EditedArea(area) || !MapWn) return;
    if (BaseAWn)
        BaseAWn->DisplayNewArea(area);
    else
        MapWn->OpenBaseAWn(area);
    TAreaEdDlg dialog(GameWin, area);
    const AskedScope asked(AskedHost);
    const int answer = dialog.Execute();
    // The dialog handles events while it waits, so the game may have ended or the map window gone
    // by now. Both are checked again before the map is used.
    if (GameEnding || !MapWn) return;
    MapWn->UpdateWindow();
    // A cancelled dialog changed no record, so only the repaint above is needed.
    if (answer != IDOK) return;
    if (BaseAWn) BaseAWn->DisplayNewArea(area);
    // A BaseMode of 0 falls back to the political map.
    MapWn->ShowMap(MapWn->BaseMode ? MapWn->BaseMode : int16_t(ModePolitical), area, false);
    if (MapWn->BoxOverlay != 0) MapWn->UpdateAreaBox(MapWn->BoxOverlay, area);
}

void TAreaEdCmd::HandleAWnSelection() {
    if (MapWn) MapWn->ClearAWn();
    RestoreMap = 1;
    // Kept last, so that nothing here touches the command after it has been given up.
    DeleteOpCmd(this);
}

// ---- the area editing dialog ----

namespace {

struct ValueButton {
    int id;
    const char* label;
    int16_t low;  // the value after 3
};
// Row order must match the ids 101..105, values_ and the start array in the constructor: id minus
// IdNormSS indexes them all.
const ValueButton ValueButtons[5] = {
    {TAreaEdDlg::IdNormSS, Tx::N("Norm"), -3}, {TAreaEdDlg::IdCurSS, Tx::N("Current"), -3}, {TAreaEdDlg::IdPopVal, Tx::N("Pop Val"), -3},
    {TAreaEdDlg::IdForts, Tx::N("Forts"), 0},  {TAreaEdDlg::IdArmies, Tx::N("Armies"), 0},
};

// A labelled value button in a column of its own.
QVBoxLayout* LabelledButton(QWidget* parent, const char* label, QPushButton* button) {
    // The column has no parent yet; the caller must add it to a layout, which then owns it.
    auto* column = new QVBoxLayout;
    auto* text = new QLabel(QString::fromLatin1(label), parent);
    text->setAlignment(Qt::AlignHCenter);
    column->addWidget(text);
    column->addWidget(button);
    return column;
}

QGroupBox* Frame(QWidget* parent, const char* title, std::initializer_list<QLayout*> columns) {
    auto* frame = new QGroupBox(QString::fromLatin1(title), parent);
    auto* row = new QHBoxLayout(frame);
    // Adding a column also makes its label and button children of the frame.
    for (QLayout* c : columns) row->addLayout(c);
    return frame;
}

QListWidget* NamedList(QWidget* parent, int id, int count, void (*name)(int, char*)) {
    auto* list = new QListWidget(parent);
    Name(list, id);
    for (int i = 0; i < count; ++i) {
        // The name function must fit its text and the closing null into these 16 bytes. Row i
        // shows name i, so a row number can be used as the index when the choice is read back.
        char text[16];
        name(i, text);
        list->addItem(QString::fromLatin1(text));
    }
    list->setFixedSize(150, 110);
    return list;
}

}  // namespace

// Copies the five numbers into values_ and shows the rest in the controls; the record is not
// touched before CmOk. If the area has no record, a blank one stands in so that the dialog can
// still be built.
TAreaEdDlg::TAreaEdDlg(QWidget* parent, int16_t area) : TDialog(parent, Tx::tr("Area Editor")), area_(area) {
    setObjectName(QStringLiteral("AREAED"));
    const AreaRecord* a = EditedArea(area);
    const AreaRecord blank{};
    const AreaRecord& r = a ? *a : blank;
    const int16_t start[5] = {r.NormSS, r.CurSS, r.PopVal, r.Forts, r.Armies};
    QVBoxLayout* columns[5];
    for (int i = 0; i < 5; ++i) {
        values_[i] = start[i];
        buttons_[i] = new QPushButton(this);
        // Otherwise Enter could press the focused value button instead of OK.
        buttons_[i]->setAutoDefault(false);
        buttons_[i]->setFixedWidth(48);
        Name(buttons_[i], ValueButtons[i].id);
        const int id = ValueButtons[i].id;
        connect(buttons_[i], &QPushButton::clicked, this, [this, id] { CycleValue(id); });
        columns[i] = LabelledButton(this, ValueButtons[i].label, buttons_[i]);
        ShowValue(id);
    }

    auto* top = new QHBoxLayout;
    top->addWidget(Frame(this, Tx::N("Social State"), {columns[0], columns[1]}));
    top->addLayout(columns[2]);
    top->addWidget(Frame(this, Tx::N("Forces"), {columns[3], columns[4]}));

    languages_ = NamedList(this, IdLanguages, NumLanguages, GetLangIndexName);
    religions_ = NamedList(this, IdReligions, NumReligions, GetRelName);
    // A religion outside the list selects no row, and CmOk then keeps the record's own value.
    religions_->setCurrentRow(r.Religion >= 0 && r.Religion < NumReligions ? r.Religion : -1);
    // The record holds a language code, the list an index; CmOk converts back with
    // LangIndexToLangCode.
    languages_->setCurrentRow(GetLangIndex(r.Language));
    auto* lists = new QGridLayout;
    lists->addWidget(new QLabel(Tx::tr("Language"), this), 0, 0);
    lists->addWidget(new QLabel(Tx::tr("Religion"), this), 0, 1);
    lists->addWidget(languages_, 1, 0);
    lists->addWidget(religions_, 1, 1);

    seaFaring_ = new QCheckBox(Tx::tr("SeaFaring"), this);
    Name(seaFaring_, IdSeaFaring);
    unrest_ = new QCheckBox(Tx::tr("Unrest"), this);
    Name(unrest_, IdUnrest);
    // A land-locked area cannot be made seafaring, an area nobody owns cannot
    // be put in unrest; a value already set can always be taken away.
    seaFaring_->setChecked(r.SeaFaring != 0);
    if (!r.SeaFaring && r.SeaZone[0] == 0) seaFaring_->setEnabled(false);
    unrest_->setChecked(r.Unrest != 0);
    if (!r.Unrest && r.Owner == 0) unrest_->setEnabled(false);
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(seaFaring_);
    boxes->addWidget(unrest_);

    auto* column = new QVBoxLayout(this);
    column->addLayout(top);
    column->addLayout(lists);
    column->addLayout(boxes);
    column->addLayout(OkCancelRow());
    if (a) setWindowTitle(AreaName(area));
    // Fixed only once all layouts are in place, since the size hint is worked out from them.
    setFixedSize(sizeHint());
}

void TAreaEdDlg::CycleValue(int id) {
    const int i = id - IdNormSS;
    if (i < 0 || i >= 5) return;
    // Steps up by one and wraps after 3: a population value goes 2, 3, -3, while forts go 2, 3, 0.
    // A record that starts above 3 drops to the low value at the first click.
    values_[i] = values_[i] >= 3 ? ValueButtons[i].low : int16_t(values_[i] + 1);
    ShowValue(id);
}

// Does no range check of its own: callers pass 101..105, and the button must already exist.
void TAreaEdDlg::ShowValue(int id) {
    const int i = id - IdNormSS;
    buttons_[i]->setText(QString::number(values_[i]));
}

// Gives the working copy, which may differ from the record until OK. An id outside 101..105 reads
// 0, the same as a real 0.
int16_t TAreaEdDlg::Value(int id) const {
    const int i = id - IdNormSS;
    return i >= 0 && i < 5 ? values_[i] : 0;
}

QWidget* TAreaEdDlg::Control(int id) const {
    if (id >= IdNormSS && id <= IdArmies) return buttons_[id - IdNormSS];
    switch (id) {
        case IdLanguages:
            return languages_;
        case IdReligions:
            return religions_;
        case IdSeaFaring:
            return seaFaring_;
        case IdUnrest:
            return unrest_;
        default:
            return nullptr;
    }
}

void TAreaEdDlg::CmOk() {
    AreaRecord* a = EditedArea(area_);
    if (a) {
        const int16_t norm = values_[0];
        a->NormSS = norm;
        // The current social state may be at most two above the norm and never above 3. With norm
        // 0 a chosen 3 is stored as 2; with norm 2 the limit would be 4, so 3 applies.
        a->CurSS = std::min<int16_t>({values_[1], int16_t(norm + 2), int16_t(3)});
        a->PopVal = values_[2];
        a->Forts = values_[3];
        a->Armies = values_[4];
        // With no row selected the index is -1, and the old language stays.
        if (languages_->currentRow() >= 0) a->Language = int16_t(LangIndexToLangCode(languages_->currentRow()));
        if (religions_->currentRow() >= 0) a->Religion = int16_t(religions_->currentRow());
        a->SeaFaring = seaFaring_->isChecked() ? 1 : 0;
        a->Unrest = unrest_->isChecked() ? 1 : 0;
        EditChangeFlag = 1;
    }
    done(IDOK);
}

// ---- the minor-power dialog ----

QString HalfPercentText(int16_t halfPercents) {
    // The division drops the half and the remainder puts it back: 7 gives 3, then "3.5%".
    QString text = QString::number(halfPercents / 2);
    if (halfPercents % 2 != 0) text += QStringLiteral(".5");
    return text + QStringLiteral("%");
}

TSetMPDlg::TSetMPDlg(QWidget* parent, int16_t area)
    : TDialog(parent, Tx::tr("Minor Powers")), area_(area), maxApp_(0), prob_(0) {
    setObjectName(QStringLiteral("SETMP"));
    const AreaRecord* a = EditedArea(area);
    if (a) {
        maxApp_ = a->MPMaxApp;
        prob_ = a->MPProb;
        setWindowTitle(Tx::tr("Magnate Appearance : %1").arg(AreaName(area)));
    }
    auto* typeFrame = new QGroupBox(Tx::tr("Type"), this);
    auto* typeColumn = new QVBoxLayout(typeFrame);
    auto* group = new QButtonGroup(this);
    static const char* const TypeNames[4] = {Tx::N("Normal"), Tx::N("Raider"), Tx::N("Power"), Tx::N("Mongol")};
    for (int t = 0; t < 4; ++t) {
        types_[t] = new QRadioButton(QString::fromLatin1(TypeNames[t]), typeFrame);
        Name(types_[t], IdNormal + t);
        controls_[IdNormal + t] = types_[t];
        group->addButton(types_[t]);
        typeColumn->addWidget(types_[t]);
    }
    // Types 1..4 match buttons 0..3. Any other type leaves all four unchecked, and CmOk then keeps
    // it.
    if (a && a->MPType >= 1 && a->MPType <= 4) types_[a->MPType - 1]->setChecked(true);

    auto* appFrame = new QGroupBox(Tx::tr("Appearances"), this);
    auto* grid = new QGridLayout(appFrame);
    // Builds one row: label, number, "+" and "-". The number's label is passed by reference, so
    // each call fills maximum_ or probability_, which ShowValues needs later.
    auto addRow = [&](int row, const char* label, int valueId, QLabel*& value, int plusId, int minusId,
                      void (TSetMPDlg::*plus)(), void (TSetMPDlg::*minus)()) {
        grid->addWidget(new QLabel(QString::fromLatin1(label), appFrame), row, 0);
        value = new QLabel(appFrame);
        value->setAlignment(Qt::AlignCenter);
        value->setMinimumWidth(48);
        Name(value, valueId);
        controls_[valueId] = value;
        grid->addWidget(value, row, 1);
        int column = 2;
        struct Step {
            int id;
            const char* text;
            void (TSetMPDlg::*handler)();
        };
        for (const Step& step : {Step{plusId, "+", plus}, Step{minusId, "-", minus}}) {
            const int id = step.id;
            // Copied out of the loop's temporary list, because the click handler runs long after
            // that list is gone.
            const auto handler = step.handler;
            auto* button = new QPushButton(QString::fromLatin1(step.text), appFrame);
            button->setAutoDefault(false);
            button->setFixedWidth(28);
            Name(button, id);
            controls_[id] = button;
            connect(button, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
            grid->addWidget(button, row, column++);
        }
    };
    addRow(0, Tx::N("Maximum"), IdMaximum, maximum_, IdMaxPlus, IdMaxMinus, &TSetMPDlg::CmMaxPlus, &TSetMPDlg::CmMaxMinus);
    addRow(1, Tx::N("Probability"), IdProbability, probability_, IdProbPlus, IdProbMinus, &TSetMPDlg::CmProbPlus,
           &TSetMPDlg::CmProbMinus);

    auto* frames = new QHBoxLayout;
    frames->addWidget(typeFrame);
    frames->addWidget(appFrame);
    auto* column = new QVBoxLayout(this);
    column->addLayout(frames);
    column->addLayout(OkCancelRow());
    // Must follow both addRow calls, which create the labels, and precede the size hint, which
    // depends on their text.
    ShowValues();
    setFixedSize(sizeHint());
}

// The record's fields are 16 bits: "+" stops at their largest value.
void TSetMPDlg::CmMaxPlus() {
    if (maxApp_ < Int16Max) ++maxApp_;
    ShowValues();
}
void TSetMPDlg::CmMaxMinus() {
    if (maxApp_ > 0) --maxApp_;
    ShowValues();
}
// One step is half a per cent: from 5 to 6 the text goes from "2.5%" to "3%".
void TSetMPDlg::CmProbPlus() {
    if (prob_ < Int16Max) ++prob_;
    ShowValues();
}
void TSetMPDlg::CmProbMinus() {
    if (prob_ > 0) --prob_;
    ShowValues();
}

void TSetMPDlg::ShowValues() {
    maximum_->setText(QString::number(maxApp_));
    probability_->setText(HalfPercentText(prob_));
}

QWidget* TSetMPDlg::Control(int id) const {
    // Looked up with find, so an unknown id gives null and adds no entry to the map.
    auto it = controls_.find(id);
    return it == controls_.end() ? nullptr : it->second;
}

void TSetMPDlg::CmOk() {
    if (AreaRecord* a = EditedArea(area_)) {
        for (int t = 0; t < 4; ++t)
            if (types_[t]->isChecked()) a->MPType = int16_t(t + 1);
        a->MPMaxApp = maxApp_;
        a->MPProb = prob_;
        // The count of appearances starts again at each OK, even if no setting was changed.
        a->MPAppCount = 0;
        EditChangeFlag = 1;
    }
    done(IDOK);
}

int RunSetMPDlg(QWidget* parent, short area) {
    TSetMPDlg dialog(parent, area);
    const AskedScope asked(AskedHost);
    return dialog.Execute();
}

// ---- the start year ----

int16_t MaxStartYear() { return int16_t(Int16Max - YearsPerRound * MaxRounds); }

TSetYearDlg::TSetYearDlg(QWidget* parent) : TDialog(parent, Tx::tr("Starting Year")) {
    setObjectName(QStringLiteral("STARTYEAR"));
    year_ = new QLineEdit(QString::number(FirstYear), this);
    Name(year_, IdYear);
    year_->setAlignment(Qt::AlignCenter);
    auto* column = new QVBoxLayout(this);
    column->addWidget(year_);
    column->addLayout(OkCancelRow(false));
    setFixedSize(sizeHint());
}

void TSetYearDlg::CmOk() {
    const long long year = ReadNumber(year_->text());
    // Text that is no number reads as 0, so it is refused here together with zero and negative
    // years. Returning without done keeps the dialog open for another try.
    if (year <= 0) {
        const AskedScope asked(AskedHost);
        MessageBox(this, Tx::tr("Invalid year"), Tx::tr("Start Year"), MB_OK);
        return;
    }
    // Compared while still a wide number: 70000 cut to 16 bits first would become 4464 and pass.
    if (year > MaxStartYear()) {
        const AskedScope asked(AskedHost);
        MessageBox(this, Tx::tr("The year must not be above %1").arg(MaxStartYear()), Tx::tr("Start Year"),
                   MB_OK);
        return;
    }
    // Both are set together, so the current year and the first year agree.
    Year = FirstYear = int16_t(year);
    EditChangeFlag = 1;
    done(IDOK);
}

int RunSetYearDlg(QWidget* parent) {
    TSetYearDlg dialog(parent);
    const AskedScope asked(AskedHost);
    const int answer = dialog.Execute();
    // The map shows the year, so it is refreshed after OK, if there is a map window.
    if (answer == IDOK && MapWn) MapWn->DispYear();
    return answer;
}
