/** @file mnemonics.cpp Choosing underlined letters. */
#include "ui/platform/mnemonics.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QHash>
#include <QKeySequence>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

namespace {

// Finds, chooses and strips the letters marked with '&' in control texts. GiveMnemonics() first
// collects the letters a dialog already uses, then has WithMnemonic() take a free one for each
// remaining button and add it to the same set. How the letter is attached depends on whether the
// button is exactly a Qt class, since a subclass may paint its own face.
bool IsStandardButton(const QAbstractButton* b) {
    const QMetaObject* type = b->metaObject();
    return type == &QPushButton::staticMetaObject || type == &QRadioButton::staticMetaObject ||
           type == &QCheckBox::staticMetaObject;
}

}  // namespace

QChar MnemonicOf(const QString& text) {
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] != '&') return text[i + 1].toLower();
        // Steps over both halves of "&&", so "A&&&B" gives b.
        ++i;
    }
    return {};
}

QString WithMnemonic(const QString& text, QSet<QChar>& used) {
    if (!MnemonicOf(text).isNull()) return text;
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < text.size(); ++i) {
            const bool startsWord = i == 0 || text[i - 1].isSpace();
            // The first pass accepts only word starts: with s taken, "Save As" becomes "Save &As".
            if ((pass == 0 && !startsWord) || !text[i].isLetterOrNumber() || used.contains(text[i].toLower())) continue;
            used.insert(text[i].toLower());
            return text.left(i) + '&' + text.mid(i);
        }
    return text;
}

QString WithoutMnemonic(const QString& text) {
    QString shown;
    for (int i = 0; i < text.size(); ++i) {
        // Skips the mark and keeps what follows, so "R&&D" shows as "R&D"; a lone '&' at the end
        // stays.
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        shown += text[i];
    }
    return shown;
}

void GiveMnemonics(QWidget& dialog) {
    // Push buttons (OK, Cancel and the answers) choose first: they are what
    // a person presses most.
    QList<QAbstractButton*> buttons = dialog.findChildren<QAbstractButton*>();
    std::stable_partition(buttons.begin(), buttons.end(),
                          [](const QAbstractButton* b) { return qobject_cast<const QPushButton*>(b) != nullptr; });
    QSet<QChar> used;
    QHash<QString, int> sameText;
    for (const QAbstractButton* b : buttons) {
        // All existing marks are gathered before any is chosen, so a new letter cannot clash with
        // a later button's own.
        if (const QChar c = MnemonicOf(b->text()); !c.isNull()) used.insert(c);
        ++sameText[b->text()];
    }
    for (QAbstractButton* b : buttons) {
        const QString text = b->text();
        if (text.isEmpty() || b->focusPolicy() == Qt::NoFocus || sameText[text] > 1) continue;
        const QString marked = WithMnemonic(text, used);
        if (marked == text) continue;
        // Qt makes the shortcut from the mark in the text; other buttons keep their text and get
        // the shortcut directly.
        if (IsStandardButton(b)) b->setText(marked);
        else b->setShortcut(QKeySequence(QStringLiteral("Alt+") + MnemonicOf(marked).toUpper()));
    }
}
