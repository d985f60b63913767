/** @file dialogs.h Modal dialogs returning the closing button's number, message boxes, and the test answer hook. */
#pragma once

class QHBoxLayout;

#include <QDialog>
#include <QString>
#include <functional>

class QAbstractButton;

// Answers of dialogs and message boxes.
enum DialogAnswer { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

// A dialog of the game. Its buttons close it with their numbers: OK gives
// 1, Cancel 2. Escape and the close box give CancelAnswer() (2 unless a
// dialog says otherwise), or nothing at all when IgnoreCancel() is true.
class TDialog : public QDialog {
    Q_OBJECT
public:
    explicit TDialog(QWidget* parent, const QString& caption = QString());

    // Runs the dialog modally and returns its answer.
    int Execute();

    // The dialog closes itself on its own timer (a timed message, or an
    // answer the computer gives), so the test answer hook leaves it alone.
    // With blockPersonInput a person's clicks and keys do not reach it
    // meanwhile; call it once the controls exist.
    void SetClosesItself(bool blockPersonInput);
    bool ClosesItself() const { return closesItself_; }

    // Adds a push button that closes the dialog with `answer`.
    QAbstractButton* AddAnswerButton(const QString& text, int answer);
    // A centred row of OK (the default) and, unless withCancel is false,
    // Cancel, for the caller's layout; each button is named by its answer.
    QHBoxLayout* OkCancelRow(bool withCancel = true);

    // Closes with OK after CmOk has run; Cancel closes with 2.
    virtual void CmOk();
    virtual void CmCancel();

    void accept() override { CmOk(); }
    void reject() override;

protected:
    virtual int CancelAnswer() const { return IDCANCEL; }
    virtual bool IgnoreCancel() const { return false; }
    // On its first showing the dialog is made ready for the keyboard: its
    // buttons get mnemonics (GiveMnemonics) and the focus goes to the choice
    // already made (a checked radio button), else to the default button,
    // unless the dialog gave it to a control itself.
    void showEvent(QShowEvent* event) override;
    // Return on a button that paints its own face presses it, as on a push button.
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool closesItself_ = false;
    bool keyboardReady_ = false;
};

// Message box styles, combined with |.
enum MessageBoxStyle {
    MB_OK = 0x0,
    MB_YESNOCANCEL = 0x3,
    MB_YESNO = 0x4,
    MB_ICONSTOP = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_NOESCAPE = 0x100,  ///< a Yes/No question that Escape and the close box leave open: No would end the game
};

// Shows a message box and returns the pressed button: 1 OK, 6 Yes, 7 No, 2
// Cancel. In a Yes/No question Escape and the close box answer No (unless
// MB_NOESCAPE), a plain Y or N answers Yes or No, and a question left
// unanswered (its loop ended) gives No.
int MessageBox(QWidget* parent, const QString& text, const QString& caption, int style);

// Runs any dialog modally, through the answer hook unless useHook is false;
// QDialog's 0 (rejected) becomes 2.
int RunModal(QDialog& dialog, bool useHook = true);

// The test answer hook: called with every modal dialog and message box right
// after it opens. It may set controls and close the dialog (AnswerDialog).
using ModalHook = std::function<void(QDialog&)>;
void SetModalHook(ModalHook hook);
bool HasModalHook();
// Used when no hook is set: the test runner installs one that reports the
// unexpected dialog and closes it, so no test ever blocks.
void SetFallbackModalHook(ModalHook hook);

// Closes an open dialog with `answer`, clicking the matching button when
// there is one so its handler runs.
void AnswerDialog(QDialog& dialog, int answer);

// The text shown by a message box (for hooks and tests).
QString MessageBoxText(const QDialog& dialog);
