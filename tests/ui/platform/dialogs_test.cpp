/** @file dialogs_test.cpp Dialog and message-box answers, Escape, the keyboard, mnemonics, and the test answer hook. */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <vector>

#include "support/input.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/mnemonics.h"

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

// Every message box is answered from the keyboard, each key delivered
// through its window: the focus starts on the default button, Return and
// Space press the focused button, Tab moves on, and Alt with an underlined
// letter presses its button. In a question a plain Y or N answers too, and
// Escape (or the close box) answers Cancel where there is one, else No,
// except in a question whose No would end the game: that one stays open.
TEST(MessageBox, AnsweredFromTheKeyboard) {
    HookGuard guard;
    struct Key {
        int key;
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    };
    constexpr int CloseBox = -1;  // the window manager closes the box
    struct Case {
        int style;
        std::vector<Key> keys;
        int expected;
    };
    const Case cases[] = {
        {MB_OK, {{Qt::Key_Return}}, IDOK},
        {MB_OK, {{Qt::Key_Space}}, IDOK},
        {MB_OK, {{Qt::Key_Escape}}, IDOK},
        {MB_YESNO, {{Qt::Key_Return}}, IDYES},
        {MB_YESNO, {{Qt::Key_Tab}, {Qt::Key_Space}}, IDNO},
        {MB_YESNO, {{Qt::Key_Tab}, {Qt::Key_Return}}, IDNO},
        {MB_YESNO, {{Qt::Key_N, Qt::AltModifier}}, IDNO},
        {MB_YESNO, {{Qt::Key_Y}}, IDYES},
        {MB_YESNO, {{Qt::Key_N}}, IDNO},
        {MB_YESNO, {{Qt::Key_Tab}, {Qt::Key_Y, Qt::ShiftModifier}}, IDYES},  // a capital, away from Yes
        {MB_YESNO, {{Qt::Key_X}, {Qt::Key_N, Qt::ControlModifier}, {Qt::Key_Y}}, IDYES},  // other keys do nothing
        {MB_YESNO, {{Qt::Key_Escape}}, IDNO},
        {MB_YESNO, {{CloseBox}}, IDNO},
        {MB_YESNO | MB_NOESCAPE, {{Qt::Key_Escape}, {CloseBox}, {Qt::Key_Y}}, IDYES},
        {MB_YESNO | MB_NOESCAPE, {{Qt::Key_N}}, IDNO},
        {MB_YESNOCANCEL, {{Qt::Key_Y, Qt::AltModifier}}, IDYES},
        {MB_YESNOCANCEL, {{Qt::Key_C, Qt::AltModifier}}, IDCANCEL},
        {MB_YESNOCANCEL, {{Qt::Key_Y}}, IDYES},
        {MB_YESNOCANCEL, {{Qt::Key_N}}, IDNO},
        {MB_YESNOCANCEL, {{Qt::Key_Escape}}, IDCANCEL},
    };
    for (const Case& c : cases) {
        QString firstFocus;
        SetModalHook([&](QDialog& dialog) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
            if (auto* focused = qobject_cast<QAbstractButton*>(dialog.focusWidget()))
                firstFocus = WithoutMnemonic(focused->text());
            for (const Key& k : c.keys) {
                if (!dialog.isVisible()) break;
                if (k.key == CloseBox) {
                    CloseFromWindowManager(&dialog);
                    QCoreApplication::processEvents();
                } else {
                    ::Key(&dialog, Qt::Key(k.key), k.modifiers);
                }
            }
            // A mnemonic presses its button the way a click shows, a moment later.
            if (!QTest::qWaitFor([&] { return !dialog.isVisible(); }, 1000)) AnswerDialog(dialog, 99);
        });
        EXPECT_EQ(MessageBox(nullptr, "Continue game?", "Talveron", c.style), c.expected)
            << c.style << " " << c.keys[0].key;
        EXPECT_EQ(firstFocus, c.style == MB_OK ? "OK" : "Yes");
    }
}

// A question whose loop ends unanswered (the program closes meanwhile) was
// not answered Yes.
TEST(MessageBox, AQuestionLeftUnansweredIsNo) {
    HookGuard guard;
    SetModalHook([](QDialog& dialog) { dialog.hide(); });  // its loop ends, no button pressed
    EXPECT_EQ(MessageBox(nullptr, "End game?", "Verification", MB_YESNO), IDNO);
    EXPECT_EQ(MessageBox(nullptr, "Save first?", "Verification", MB_YESNOCANCEL), IDCANCEL);
}

// A button that paints its own face.
class PaintedButton : public QAbstractButton {
public:
    using QAbstractButton::QAbstractButton;
    void paintEvent(QPaintEvent*) override {}
};

// A dialog whose choices are buttons that paint their own face: the focus
// starts on the first, Return and Space press the focused one, Alt with its
// letter presses any.
TEST(Dialog, PaintedButtonsAnswerTheKeyboard) {
    HookGuard guard;
    struct Case {
        std::vector<std::pair<int, Qt::KeyboardModifiers>> keys;
        int expected;
    };
    const Case cases[] = {
        {{{Qt::Key_Return, Qt::NoModifier}}, 102},
        {{{Qt::Key_Space, Qt::NoModifier}}, 102},
        {{{Qt::Key_Tab, Qt::NoModifier}, {Qt::Key_Return, Qt::NoModifier}}, 103},
        {{{Qt::Key_D, Qt::AltModifier}}, 104},
        {{{Qt::Key_Escape, Qt::NoModifier}}, IDCANCEL},
    };
    for (const Case& c : cases) {
        TDialog dialog(nullptr, "Voluntary Stature Check");
        auto* row = new QHBoxLayout(&dialog);
        int id = 102;
        for (const char* text : {"Mil", "Adm", "Dip"}) {
            auto* button = new PaintedButton(&dialog);
            button->setText(text);
            button->setFixedSize(40, 20);
            button->setFocusPolicy(Qt::StrongFocus);
            QObject::connect(button, &QAbstractButton::clicked, &dialog, [&dialog, id] { dialog.done(id); });
            row->addWidget(button);
            ++id;
        }
        row->addWidget(dialog.AddAnswerButton("Cancel", IDCANCEL));
        QString firstFocus;
        SetModalHook([&](QDialog& d) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
            if (auto* focused = qobject_cast<QAbstractButton*>(d.focusWidget())) firstFocus = focused->text();
            for (auto [key, modifiers] : c.keys)
                if (d.isVisible()) QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
            if (!QTest::qWaitFor([&] { return !d.isVisible(); }, 1000)) AnswerDialog(d, 99);
        });
        EXPECT_EQ(dialog.Execute(), c.expected) << c.keys[0].first;
        EXPECT_EQ(firstFocus, "Mil");
    }
}

TEST(Mnemonics, EachButtonGetsAFreeLetterOfItsOwn) {
    QWidget dialog;
    auto* other = new QCheckBox("Other", &dialog);  // made before OK, chooses after it
    auto* ok = new QPushButton("OK", &dialog);
    auto* save = new QPushButton("Save", &dialog);
    auto* saveAs = new QPushButton("Save As", &dialog);
    auto* options = new QCheckBox("Reduced Operations", &dialog);
    auto* yes = new QPushButton("&Yes", &dialog);
    auto* year = new QRadioButton("Year", &dialog);
    auto* player1 = new QPushButton("Player", &dialog);
    auto* player2 = new QPushButton("Player", &dialog);
    auto* shown = new QCheckBox("Court areas", &dialog);
    shown->setFocusPolicy(Qt::NoFocus);  // display only
    auto* painted = new PaintedButton(&dialog);
    painted->setText("Mil");
    auto* sea = new QPushButton("Sea & Land", &dialog);
    GiveMnemonics(dialog);
    EXPECT_EQ(ok->text(), "&OK");
    EXPECT_EQ(other->text(), "O&ther");
    EXPECT_EQ(save->text(), "&Save");
    EXPECT_EQ(saveAs->text(), "Save &As");         // S is taken; A begins a word
    EXPECT_EQ(options->text(), "&Reduced Operations");
    EXPECT_EQ(yes->text(), "&Yes");                // kept
    EXPECT_EQ(year->text(), "Y&ear");              // no free letter begins a word
    EXPECT_EQ(player1->text(), "Player");          // one text for two buttons: none
    EXPECT_EQ(player2->text(), "Player");
    EXPECT_EQ(shown->text(), "Court areas");
    EXPECT_EQ(painted->text(), "Mil");             // its face stays as it is drawn
    EXPECT_EQ(painted->shortcut(), QKeySequence("Alt+M"));
    EXPECT_EQ(sea->text(), "Sea & Land");          // an ampersand of its own is left alone
    EXPECT_EQ(WithoutMnemonic("Save &As"), "Save As");
    EXPECT_EQ(WithoutMnemonic("Sea && Land"), "Sea & Land");
}
