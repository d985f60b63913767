/** @file dialogs.cpp Modal dialogs, message boxes and the answer hook. */
#include "ui/platform/dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <optional>

#include "ui/platform/drawing.h"
#include "ui/platform/asked.h"
#include "ui/platform/mnemonics.h"
#include "ui/platform/pacing.h"
#include "ui/platform/translate.h"
#include "ui/platform/window.h"

namespace {

// The dialog's own texts (caption, labels, buttons, group titles) in the
// player's language, before the mnemonics are given; texts a dialog formats
// itself it translates as a whole format.
void TranslateControls(QDialog& dialog) {
    if (!Translating()) return;
    dialog.setWindowTitle(Translated(dialog.windowTitle()));
    for (QLabel* label : dialog.findChildren<QLabel*>()) label->setText(Translated(label->text()));
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) button->setText(Translated(button->text()));
    for (QGroupBox* box : dialog.findChildren<QGroupBox*>()) box->setTitle(Translated(box->title()));
    // A dialog fixed to its English size grows to hold the longer texts.
    if (dialog.minimumSize() == dialog.maximumSize()) {
        if (dialog.layout()) dialog.layout()->activate();
        dialog.setFixedSize(dialog.sizeHint().expandedTo(dialog.size()));
    }
}

// Goes before fallbackHook whenever it holds a function. RunModal copies the hook it picks as the
// dialog opens, so a later change affects only later dialogs.
ModalHook modalHook;
ModalHook fallbackHook;
// Each answer button carries its number under this name, so AnswerDialog can find it whatever its
// label. A button without it reads as 0, which is no DialogAnswer value.
const char* const AnswerProperty = "dialogAnswer";
const char* const MessageTextProperty = "messageText";

// The message box: an icon, the text and its buttons, with the old answers.
class TMessageBoxDlg : public TDialog {
public:
    TMessageBoxDlg(QWidget* parent, const QString& text, const QString& caption, int style)
        : TDialog(parent, caption), buttons_(style & 0xf), escapeDeaf_((style & MB_NOESCAPE) != 0) {
        setProperty(MessageTextProperty, text);
        auto* row = new QHBoxLayout;
        QStyle::StandardPixmap icon = QStyle::SP_CustomBase;
        if (style & MB_ICONSTOP) icon = QStyle::SP_MessageBoxCritical;
        if (style & MB_ICONQUESTION) icon = QStyle::SP_MessageBoxQuestion;
        if (icon != QStyle::SP_CustomBase) {
            auto* iconLabel = new QLabel;
            iconLabel->setPixmap(QApplication::style()->standardIcon(icon).pixmap(32, 32));
            row->addWidget(iconLabel, 0, Qt::AlignTop);
        }
        auto* textLabel = new QLabel(Translated(text));
        row->addWidget(textLabel, 1);
        auto* buttonRow = new QHBoxLayout;
        buttonRow->addStretch();
        auto* column = new QVBoxLayout(this);
        column->addLayout(row);
        column->addLayout(buttonRow);
        auto add = [&](const QString& label, int answer) {
            QAbstractButton* b = AddAnswerButton(label, answer);
            buttonRow->addWidget(b);
            return b;
        };
        if (IsQuestion()) {
            yes_ = add(Tx::N("&Yes"), IDYES);
            static_cast<QPushButton*>(yes_)->setDefault(true);
            no_ = add(Tx::N("&No"), IDNO);
            if (buttons_ == MB_YESNOCANCEL) add(Tx::N("Cancel"), IDCANCEL);
        } else {
            static_cast<QPushButton*>(add(Tx::N("OK"), IDOK))->setDefault(true);
        }
        buttonRow->addStretch();
        setFixedSize(sizeHint());
    }

    bool IsQuestion() const { return buttons_ == MB_YESNO || buttons_ == MB_YESNOCANCEL; }

protected:
    // Escape (and the close box) means Cancel where there is one, No in a
    // Yes/No question unless No would end the game, OK in a plain box.
    int CancelAnswer() const override {
        if (buttons_ == MB_YESNOCANCEL) return IDCANCEL;
        return buttons_ == MB_YESNO ? IDNO : IDOK;
    }
    bool IgnoreCancel() const override { return buttons_ == MB_YESNO && escapeDeaf_; }
    // A plain Y or N answers as Alt with the letter does.
    void keyPressEvent(QKeyEvent* event) override {
        const bool plain = (event->modifiers() & ~Qt::ShiftModifier) == Qt::NoModifier;
        QAbstractButton* button = event->key() == Qt::Key_Y ? yes_ : event->key() == Qt::Key_N ? no_ : nullptr;
        // In another language the answers' own letters too ("J" for "&Ja").
        auto letterOf = [event](QAbstractButton* b) {
            return b && MnemonicOf(b->text()).toUpper() == QChar(event->key() & 0xFFFF);
        };
        if (!button) button = letterOf(yes_) ? yes_ : letterOf(no_) ? no_ : nullptr;
        if (plain && button && button->isEnabled()) {
            button->click();
            return;
        }
        TDialog::keyPressEvent(event);
    }

private:
    int buttons_;
    bool escapeDeaf_;
    QAbstractButton* yes_ = nullptr;
    QAbstractButton* no_ = nullptr;
};

// Swallows a person's input to a dialog the computer is answering.
class PersonInputBlocker : public QObject {
public:
    using QObject::QObject;

protected:
    // Returning true stops an event before its widget sees it. Timers and paints pass, so the
    // dialog can still draw and close itself, and a click() made by code still works.
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::Wheel:
            case QEvent::Shortcut:
            case QEvent::ShortcutOverride:
                return true;
            default:
                return false;
        }
    }
};

}  // namespace

TDialog::TDialog(QWidget* parent, const QString& caption) : QDialog(parent) {
    if (!caption.isEmpty()) setWindowTitle(Translated(caption));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

// closesItself_ is read here, so SetClosesItself has to come before Execute to keep the hook away.
int TDialog::Execute() { return RunModal(*this, !closesItself_); }

void TDialog::SetClosesItself(bool blockPersonInput) {
    closesItself_ = true;
    if (!blockPersonInput) return;
    auto* blocker = new PersonInputBlocker(this);
    installEventFilter(blocker);
    // A filter sees only the events of the object it is installed on, so every descendant needs it
    // too; a control added later would still take input.
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(blocker);
}

QHBoxLayout* TDialog::OkCancelRow(bool withCancel) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    auto* ok = static_cast<QPushButton*>(AddAnswerButton(Tx::N("OK"), IDOK));
    ok->setObjectName(QString::number(IDOK));
    ok->setDefault(true);
    row->addWidget(ok);
    if (withCancel) {
        QAbstractButton* cancel = AddAnswerButton(Tx::N("Cancel"), IDCANCEL);
        cancel->setObjectName(QString::number(IDCANCEL));
        row->addWidget(cancel);
    }
    row->addStretch();
    return row;
}

QAbstractButton* TDialog::AddAnswerButton(const QString& text, int answer) {
    auto* button = new QPushButton(Translated(text), this);
    // Return presses the focused button, as Space does; elsewhere the default.
    button->setAutoDefault(true);
    button->setProperty(AnswerProperty, answer);
    connect(button, &QPushButton::clicked, this, [this, answer] {
        if (answer == IDOK) CmOk();
        else if (answer == IDCANCEL) CmCancel();
        else done(answer);
    });
    return button;
}

void TDialog::showEvent(QShowEvent* event) {
    const bool focusChosen = focusWidget() != nullptr;  // by the dialog itself
    QDialog::showEvent(event);
    if (keyboardReady_) return;
    keyboardReady_ = true;
    TranslateControls(*this);
    GiveMnemonics(*this);
    if (focusChosen) return;
    QWidget* first = nullptr;
    for (QRadioButton* radio : findChildren<QRadioButton*>())
        if (radio->isChecked() && radio->isEnabled() && radio->focusPolicy() != Qt::NoFocus) {
            first = radio;
            break;
        }
    if (!first)
        for (QPushButton* button : findChildren<QPushButton*>())
            if (button->isDefault() && button->isEnabled()) {
                first = button;
                break;
            }
    if (first) first->setFocus(Qt::OtherFocusReason);
}

void TDialog::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    auto* button = qobject_cast<QAbstractButton*>(focusWidget());
    // Push buttons handle Return themselves, and on radio buttons and check boxes it should reach
    // the default button. Any other button would lose Return to the default button without this.
    if (enter && !event->modifiers() && button && button->isEnabled() && !qobject_cast<QPushButton*>(button) &&
        !qobject_cast<QRadioButton*>(button) && !qobject_cast<QCheckBox*>(button)) {
        button->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TDialog::CmOk() { done(IDOK); }
void TDialog::CmCancel() { done(IDCANCEL); }

// A cancel answer of 2 runs CmCancel, so its overrides apply. Any other goes straight to done():
// Escape in a plain OK box returns 1 without calling CmOk.
void TDialog::reject() {
    if (IgnoreCancel()) return;
    int answer = CancelAnswer();
    if (answer == IDCANCEL) CmCancel();
    else done(answer);
}

int MessageBox(QWidget* parent, const QString& text, const QString& caption, int style) {
    TMessageBoxDlg box(parent, text, caption, style);
    const int answer = box.Execute();
    // A question whose loop ended unanswered (the program is closing) was
    // not answered Yes.
    if ((style & 0xf) == MB_YESNO && answer == IDCANCEL) return IDNO;
    return answer;
}

int RunModal(QDialog& dialog, bool useHook) {
    if (useHook && (modalHook || fallbackHook)) {
        QPointer<QDialog> open = &dialog;
        ModalHook hook = modalHook ? modalHook : fallbackHook;
        QTimer::singleShot(0, &dialog, [open, hook] {
            if (open && open->isVisible()) hook(*open);
        });
    }
    PutPaintsOnScreen();  // what was drawn before the question is on screen with it
    // Nobody sees it: Qt need not paint it.
    if (DrawingSkipped()) dialog.setUpdatesEnabled(false);
    // A dialog that does not close itself waits for a person.
    std::optional<PersonMoment> asked;
    std::optional<PersonWait> wait;
    if (useHook) {
        asked.emplace();
        wait.emplace("dialog");
    }
    int result = dialog.exec();
    return result == QDialog::Rejected ? IDCANCEL : result;
}

// An empty function removes the hook. HasModalHook then gives false even if a fallback is set.
void SetModalHook(ModalHook hook) { modalHook = std::move(hook); }
bool HasModalHook() { return static_cast<bool>(modalHook); }
void SetFallbackModalHook(ModalHook hook) { fallbackHook = std::move(hook); }

void AnswerDialog(QDialog& dialog, int answer) {
    // A click may close or even delete the dialog, hence the guarded pointer.
    QPointer<QDialog> open = &dialog;
    for (auto* button : dialog.findChildren<QAbstractButton*>()) {
        if (button->property(AnswerProperty).toInt() == answer && button->isEnabled()) {
            button->click();
            break;
        }
    }
    // Reached still open when no enabled button matches or the handler kept the dialog open:
    // answering 7 to a plain OK box ends it with 7.
    if (open && open->isVisible()) open->done(answer);
}

// Empty for a dialog that is not a message box, as it lacks the property.
QString MessageBoxText(const QDialog& dialog) { return dialog.property(MessageTextProperty).toString(); }
