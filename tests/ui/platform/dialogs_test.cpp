/** @file dialogs_test.cpp Dialog and message-box answers, Escape, and the test answer hook. */
#include <gtest/gtest.h>

#include <QTest>

#include "ui/platform/dialogs.h"

namespace {

struct HookGuard {
    ~HookGuard() { SetModalHook(nullptr); }
};

TEST(MessageBox, ReturnsThePressedButton) {
    HookGuard guard;
    struct Case {
        int style, answer, expected;
    };
    const Case cases[] = {
        {MB_OK | MB_ICONSTOP, IDOK, IDOK},
        {MB_YESNO | MB_ICONQUESTION, IDYES, IDYES},
        {MB_YESNO | MB_ICONQUESTION, IDNO, IDNO},
        {MB_YESNOCANCEL | MB_ICONQUESTION, IDCANCEL, IDCANCEL},
        {MB_YESNOCANCEL, IDNO, IDNO},
    };
    for (const Case& c : cases) {
        QString seen;
        SetModalHook([&](QDialog& dialog) {
            seen = MessageBoxText(dialog);
            AnswerDialog(dialog, c.answer);
        });
        EXPECT_EQ(MessageBox(nullptr, "End game?", "Talveron", c.style), c.expected);
        EXPECT_EQ(seen, "End game?");
    }
}

TEST(MessageBox, EscapeGivesCancelOrOkAndNothingInAYesNoQuestion) {
    HookGuard guard;
    struct Case {
        int style, expected;
    };
    const Case cases[] = {{MB_OK, IDOK}, {MB_YESNOCANCEL, IDCANCEL}, {MB_YESNO, IDNO}};
    for (const Case& c : cases) {
        SetModalHook([](QDialog& dialog) {
            QTest::keyClick(&dialog, Qt::Key_Escape);
            // A Yes/No question ignores Escape; it stays open until answered.
            if (dialog.isVisible()) AnswerDialog(dialog, IDNO);
        });
        EXPECT_EQ(MessageBox(nullptr, "Continue game?", "Talveron", c.style), c.expected) << c.style;
    }
}

class CountingDialog : public TDialog {
public:
    using TDialog::TDialog;
    int oks = 0;
    void CmOk() override {
        ++oks;
        TDialog::CmOk();
    }
};

TEST(Dialog, OkRunsItsHandlerAndTheCloseBoxMeansCancel) {
    HookGuard guard;
    CountingDialog dialog(nullptr, "Players");
    dialog.AddAnswerButton("OK", IDOK);
    dialog.AddAnswerButton("Cancel", IDCANCEL);
    SetModalHook([](QDialog& d) { AnswerDialog(d, IDOK); });
    EXPECT_EQ(dialog.Execute(), IDOK);
    EXPECT_EQ(dialog.oks, 1);
    SetModalHook([](QDialog& d) { d.close(); });
    EXPECT_EQ(dialog.Execute(), IDCANCEL);
    EXPECT_EQ(dialog.oks, 1);
}

}  // namespace
