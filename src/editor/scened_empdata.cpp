/** @file scened_empdata.cpp The empire data dialog, and names and numbers as the editor reads and stores them. */
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

#include "app/filetext.h"
#include "app/tlutils.h"
#include "editor/scened.h"
#include "state/areadef.h"
#include "ui/platform/asked.h"
#include "ui/platform/translate.h"

namespace {

// The empire data dialog copies names, treasury and statures from the active empire's record into
// six line edits, and writes them back on OK. CmOk checks the six values in turn and touches the
// record only after the last has passed, so a refused entry leaves it as it was and the dialog
// open. Numbers pass through ReadNumber, which has no error result, so the range checks in CmOk
// decide what is acceptable.
constexpr int LongNameChars = 31;
constexpr int ShortNameChars = 11;
constexpr int MaxTreasury = 99;
constexpr int StrLongNameNull = 112, StrShortNameNull = 113, StrBadTreasury = 114, StrBadStature = 115;

bool IsStatureValue(long long v) { return v == 0 || v == 1 || v == 2 || v == 3 || v == 5 || v == 9; }

}  // namespace

// Text that is not a number reads as 0, so a blank treasury is taken as 0. A number too long for
// 64 bits becomes the largest or smallest value instead, which lets the caller's range check see
// it as too high or too low.
long long ReadNumber(const QString& text) {
    bool ok = false;
    const long long n = text.trimmed().toLongLong(&ok);
    if (ok) return n;
    // Beyond 64 bits it is still a number, and far out of range.
    const QString t = text.trimmed();
    // One leading minus is skipped before the digit test. For a lone "-" the tested range is empty
    // and all_of returns true, hence the separate check below.
    const bool digits = !t.isEmpty() && std::all_of(t.begin() + (t.startsWith('-') ? 1 : 0), t.end(),
                                                     [](QChar c) { return c.isDigit(); });
    if (!digits || t == QStringLiteral("-")) return 0;
    return t.startsWith('-') ? std::numeric_limits<long long>::min() : std::numeric_limits<long long>::max();
}

// ---- the empire data dialog ----

TEmpDataDlg::TEmpDataDlg(QWidget* parent) : TDialog(parent, Tx::tr("Empire Data")) {
    setObjectName(QStringLiteral("EMPDATADLG"));
    // Stands in when no valid empire is active, so the fields can be filled without indexing
    // Empires.
    const EmpireRecord blank{};
    const EmpireRecord& e = IsEndeavourEmpire(ActiveEmp) ? Empires[ActiveEmp] : blank;
    for (int i = 0; i < 6; ++i) {
        fields_[i] = new QLineEdit(this);
        fields_[i]->setObjectName(QString::number(IdLongName + i));
    }
    fields_[0]->setMaxLength(LongNameChars);
    fields_[1]->setMaxLength(ShortNameChars);
    fields_[0]->setText(DisplayText(e.LongName));
    fields_[1]->setText(DisplayText(e.ShortName));
    fields_[2]->setText(QString::number(e.Gold));
    for (int s = 0; s < 3; ++s) fields_[3 + s]->setText(QString::number(e.Statures[s]));

    auto framed = [this](const char* title, std::initializer_list<QLineEdit*> edits) {
        auto* frame = new QGroupBox(QString::fromLatin1(title), this);
        auto* row = new QHBoxLayout(frame);
        for (QLineEdit* edit : edits) row->addWidget(edit);
        return frame;
    };
    fields_[0]->setMinimumWidth(220);
    for (int i = 2; i < 6; ++i) {
        fields_[i]->setFixedWidth(40);
        fields_[i]->setAlignment(Qt::AlignCenter);
    }
    auto* grid = new QGridLayout;
    grid->addWidget(framed(Tx::N("Long Name"), {fields_[0]}), 0, 0, 1, 2);
    grid->addWidget(framed(Tx::N("Short Name"), {fields_[1]}), 1, 0);
    grid->addWidget(framed(Tx::N("Treasury"), {fields_[2]}), 1, 1);
    grid->addWidget(framed(Tx::N("Statures"), {fields_[3], fields_[4], fields_[5]}), 2, 0, 1, 2);

    QHBoxLayout* buttons = OkCancelRow();
    auto* column = new QVBoxLayout(this);
    column->addLayout(grid);
    column->addLayout(buttons);
    // Taken last, because the size hint comes from the finished layout.
    setFixedSize(sizeHint());
}

QLineEdit* TEmpDataDlg::Field(int id) const {
    return id >= IdLongName && id < IdLongName + 6 ? fields_[id - IdLongName] : nullptr;
}

void TEmpDataDlg::CmOk() {
    // Shows the message and returns without calling done(), so the dialog stays open for another
    // try.
    auto refuse = [this](int id) {
        char text[64];
        GetStrRes(id, text, sizeof text);
        const AskedScope asked(AskedHost);
        MessageBox(this, QString::fromLatin1(text), Tx::tr("Validation"), MB_OK);
    };
    const std::string longName = EncodeFileText(fields_[0]->text(), LongNameChars);
    const std::string shortName = EncodeFileText(fields_[1]->text(), ShortNameChars);
    if (longName.empty()) return refuse(StrLongNameNull);
    if (shortName.empty()) return refuse(StrShortNameNull);
    // Kept as long long until it is capped, so that narrowing cannot wrap: 150 is stored as 99,
    // while -1 is refused.
    long long gold = ReadNumber(fields_[2]->text());
    if (gold < 0) return refuse(StrBadTreasury);
    if (gold > MaxTreasury) gold = MaxTreasury;
    // Collected here first, so that a bad third stature does not leave two new ones in the record.
    int16_t statures[3];
    for (int s = 0; s < 3; ++s) {
        const long long v = ReadNumber(fields_[3 + s]->text());
        if (!IsStatureValue(v)) return refuse(StrBadStature);
        statures[s] = int16_t(v);
    }
    if (IsEndeavourEmpire(ActiveEmp)) {
        EmpireRecord& e = Empires[ActiveEmp];
        SetFieldText(e.LongName, longName);
        SetFieldText(e.ShortName, shortName);
        e.Gold = int16_t(gold);
        for (int s = 0; s < 3; ++s) e.Statures[s] = statures[s];
        EditChangeFlag = 1;
    }
    done(IDOK);
}
