/** @file areawn_dialogs.cpp The conversion-status and minor-power dialogs of the area windows. */
#include "ui/areawn_dialogs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/filetext.h"
#include "events/autos.h"
#include "state/areadef.h"
#include "ui/platform/translate.h"
#include "ui/titlebar.h"

namespace {

// Turns an area's record into the wording of two small dialogs and builds those dialogs.
// AreaConvStatus and MPInfoTexts work out the strings without touching a widget; the constructors
// then lay them out once as labels, so a later change to the record does not reach an open dialog.
// ControlText reads a label back by its control number. Area and owner indexes pass through AreaAt
// and OwnerOf, which answer null when the index is out of range.
constexpr int PanelWidth = 210;  // room for the longest language with its group
constexpr int PanelHeight = 72;
constexpr int FirstConvertingReligion = Catholic;  // religions below Pagan spread by conversion
constexpr int ReligionTurnsAuto = 5;
constexpr int ReligionTurns = 10;
constexpr int LanguageTurnsNear = 15;
constexpr int LanguageTurnsFar = 20;

// Areas are numbered from 1, so 0 is refused like a negative number, and the index must pass both
// NumAreas and MaxAreas.
const AreaRecord* AreaAt(int16_t area) {
    if (!Areas || area < 1 || area > NumAreas || area > MaxAreas) return nullptr;
    return &Areas[area];
}

// Null stands for "no owner": an Owner of 0 ends here as well as one beyond MaxEmpires.
const EmpireRecord* OwnerOf(const AreaRecord& a) {
    if (!Empires || a.Owner < 1 || a.Owner > MaxEmpires) return nullptr;
    return &Empires[a.Owner];
}

QString AreaCaption(int16_t area) {
    const AreaRecord* a = AreaAt(area);
    return a ? DisplayText(a->Name) : QString();
}

// The language difference the conversion counts: never the reduced one.
int16_t UnreducedLangDiff(int a, int b) {
    // GameOptions is shared, so the option is off just for the LangDiff call and is put back
    // before anything else can read it.
    const uint8_t reduced = GameOptions[OptReducedLang];
    GameOptions[OptReducedLang] = 0;
    const int16_t d = LangDiff(a, b);
    GameOptions[OptReducedLang] = reduced;
    return d;
}

QString Completed(int done, int needed) { return Tx::tr("Completed : %1/%2 Turns").arg(done).arg(needed); }

QLabel* AddText(QVBoxLayout* column, QWidget* parent, const QString& text, int id) {
    auto* label = new QLabel(text, parent);
    // Headings pass -1 and stay unnamed; the other texts carry their control number as object
    // name.
    if (id > 0) label->setObjectName(QString::number(id));
    column->addWidget(label);
    return label;
}

void AddHeading(QVBoxLayout* column, QWidget* parent, const QString& text) {
    QLabel* label = AddText(column, parent, text, -1);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
}

}  // namespace

TAreaConvStatus AreaConvStatus(int16_t area) {
    TAreaConvStatus s{Tx::tr("Not Applicable"), QString(), Tx::tr("Not Applicable"), QString()};
    const AreaRecord* a = AreaAt(area);
    const EmpireRecord* e = a ? OwnerOf(*a) : nullptr;
    if (!e) return s;
    // Ties and Claims keep one bit per empire, numbered by its index: owner 3 tests 1 << 3 = 8.
    const uint16_t bit = uint16_t(1u << a->Owner);
    const bool tie = a->Ties & bit;

    // An owner of the same religion, or of one outside Catholic up to but excluding Pagan, leaves
    // the religion lines at "Not Applicable".
    if (a->Religion != e->Religion && e->Religion >= FirstConvertingReligion && e->Religion < Pagan) {
        const int needed = IsConversionAuto(a->Owner, area) ? ReligionTurnsAuto : ReligionTurns;
        s.religionTurns = Completed(a->ConvTurns, needed);
        // Excommunication is tested before the tie because it stops the conversion even where the
        // owner holds one.
        if (e->Excommunicated)
            s.religionState = Tx::tr("Not converting : Excommunicated");
        else if (tie)
            s.religionState = Tx::tr("Converting to : %1").arg(QString::fromLatin1(RelName(e->Religion)));
        else
            s.religionState = Tx::tr("Not converting : Need Tie");
    }

    const int16_t d = UnreducedLangDiff(e->Language, a->Language);
    if (d > 0) {
        // ConvTurns serves both conversions. With 4 turns done, a language difference of 1 reads
        // 4/15 and a larger one 4/20, while the religion line reads 4/5 or 4/10.
        s.languageTurns = Completed(a->ConvTurns, d == 1 ? LanguageTurnsNear : LanguageTurnsFar);
        // Language needs a tie and a claim, religion just the tie. The missing tie is reported
        // first, even if a claim is held.
        if (!tie)
            s.languageState = Tx::tr("Not converting : Need Tie");
        else if (a->Claims & bit)
            s.languageState = Tx::tr("Converting to : %1").arg(QString::fromLatin1(LangName(e->Language)));
        else
            s.languageState = Tx::tr("Need claim to convert");
    }
    return s;
}

TAreaRelLangDlg::TAreaRelLangDlg(QWidget* parent, int16_t area) : TDialog(parent, AreaCaption(area)) {
    const bool editor = ScenEdFlag != 0;
    setObjectName(editor ? QStringLiteral("RELLANG") : QStringLiteral("AREARELLANG"));
    auto* column = new QVBoxLayout(this);
    panel_ = new TRelLangStatic(this, TRelLangStatic::AreaMode, area);
    panel_->setObjectName(QString::number(IdPanel));
    panel_->setFixedSize(PanelWidth, PanelHeight);
    column->addWidget(panel_, 0, Qt::AlignHCenter);
    if (!editor) {
        const TAreaConvStatus s = AreaConvStatus(area);
        AddHeading(column, this, Tx::tr(" Religious Conversion Status"));
        status_[0] = AddText(column, this, s.religionTurns, IdRelTurns);
        status_[1] = AddText(column, this, s.religionState, IdRelState);
        AddHeading(column, this, Tx::tr(" Language Conversion Status"));
        status_[2] = AddText(column, this, s.languageTurns, IdLangTurns);
        status_[3] = AddText(column, this, s.languageState, IdLangState);
    }
    column->addLayout(OkCancelRow(false));
    // The size hint comes from the layout, so the size can be fixed only after the last row is in.
    setFixedSize(sizeHint());
}

QString TAreaRelLangDlg::ControlText(int id) const {
    if (id < IdRelTurns || id > IdLangState) return QString();
    // The control numbers run without a gap, so 104 reads status_[2]. In the editor the labels
    // were not made and the pointers are null.
    const QLabel* label = status_[id - IdRelTurns];
    return label ? label->text() : QString();
}

TMPInfoTexts MPInfoTexts(int16_t area) {
    // MPType indexes this list, so the order of the names is fixed by the stored values.
    static const char* const types[] = {Tx::N("None"), Tx::N("Normal"), Tx::N("Raider"), Tx::N("Power Magnate"), Tx::N("Mongols")};
    const AreaRecord* a = AreaAt(area);
    if (!a) return {};
    TMPInfoTexts t;
    // A type outside the list is shown as its plain number instead of reading past the end.
    const bool known = a->MPType >= 0 && a->MPType < int(std::size(types));
    t.type = Tx::tr("Type : ") + (known ? QString::fromLatin1(types[a->MPType]) : QString::number(a->MPType));
    // The chance is kept in half per cent.
    t.probability = Tx::tr("Probability : %1").arg(a->MPProb / 2);
    // Integer division drops the half, so an odd value gets it back as text: 5 gives 2, then
    // "2.5%".
    if (a->MPProb % 2 != 0) t.probability += QStringLiteral(".5");
    t.probability += QStringLiteral("%");
    t.appearances = Tx::tr("Number of appearances : %1/%2").arg(a->MPAppCount).arg(a->MPMaxApp);
    return t;
}

TMPInfoDlg::TMPInfoDlg(QWidget* parent, int16_t area) : TDialog(parent, AreaCaption(area)) {
    setObjectName(QStringLiteral("MPAPP"));
    auto* column = new QVBoxLayout(this);
    auto* title = new QLabel(Tx::tr("Minor Power Appearance"), this);
    title->setAlignment(Qt::AlignHCenter);
    column->addWidget(title);
    const TMPInfoTexts t = MPInfoTexts(area);
    texts_[0] = AddText(column, this, t.type, IdType);
    texts_[1] = AddText(column, this, t.probability, IdProbability);
    texts_[2] = AddText(column, this, t.appearances, IdAppearances);
    column->addLayout(OkCancelRow(false));
    setFixedSize(sizeHint());
}

QString TMPInfoDlg::ControlText(int id) const {
    if (id < IdType || id > IdAppearances) return QString();
    return texts_[id - IdType]->text();
}
