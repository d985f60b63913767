/** @file textfit.cpp Texts too large for their boxes, as failures or as a list. */
#include "support/textfit.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QTextStream>

#include "app/language.h"
#include "ui/platform/translate.h"

namespace {

bool listOnly = false;  // the pseudo-language: every text is too long somewhere

// The English text is added in parentheses just where it differs from the one shown.
QString Describe(const QString& english, const QString& shown, QSize needed, QSize box) {
    QString text = QStringLiteral("\"%1\" needs %2 x %3 in a box of %4 x %5")
                       .arg(shown)
                       .arg(needed.width())
                       .arg(needed.height())
                       .arg(box.width())
                       .arg(box.height());
    if (english != shown) text += QStringLiteral(" (English \"%1\")").arg(english);
    // Keeps a report on one line, as the list file holds one entry a line.
    return text.replace('\n', QLatin1String("\\n"));
}

void Report(const QString& english, const QString& shown, QSize needed, QSize box) {
    const QString line = Describe(english, shown, needed, box);
    if (!listOnly) {
        ADD_FAILURE() << line.toStdString();
        return;
    }
    // Kept for the whole run, since a text is reported again at each drawing and the file is
    // appended to. The whole line is the key, so the same text in a box of another size gets an
    // entry of its own.
    static QSet<QString> listed;
    if (listed.contains(line)) return;
    listed.insert(line);
    const QString folder = QStringLiteral(TALVERON_SCREENSHOT_DIR "/") + CurrentLanguage();
    QDir().mkpath(folder);
    QFile file(folder + "/text-fit.txt");
    if (!file.open(QIODevice::Append | QIODevice::Text)) return;
    QTextStream(&file) << line << '\n';
}

}  // namespace

// An unknown code returns before the mode and the hook are touched. Otherwise the mode is set
// before Report is hooked in, so the first text reported already goes to the right place.
void UseTestLanguage(const QString& code) {
    if (!UseLanguage(code)) {
        ADD_FAILURE() << "no such language: " << code.toStdString();
        return;
    }
    KeepNamesAsTheyAre();
    listOnly = code == "pseudo";
    SetTextFitHook(Report);
}

// The window has to be on the screen: controls that are not visible are passed over, and in a
// window not yet shown that is all of them. `where` goes to Report in the place of the English
// text, so it appears in the parentheses.
void ExpectControlsFit(const QWidget& window, const QString& where) {
    const QSize game(640, 480);
    if (window.width() > game.width() || window.height() > game.height())
        Report(where, window.windowTitle(), window.size(), game);
    auto check = [&](const QWidget* control, const QString& text) {
        if (!control->isVisible() || text.isEmpty()) return;
        // A push button's own least width is the style's, wider than many
        // of the game's buttons; its text and a little margin are what count.
        QSize needed = control->minimumSizeHint();
        // The mnemonic's ampersand is left out of the measure. A text 50 x 14 large needs 56 x 16,
        // so a button 55 wide is reported.
        if (qobject_cast<const QPushButton*>(control))
            needed = control->fontMetrics().size(Qt::TextShowMnemonic, text) + QSize(6, 2);
        if (control->width() < needed.width() || control->height() < needed.height())
            Report(where + ": " + text, text, needed, control->size());
    };
    for (const QLabel* label : window.findChildren<QLabel*>()) check(label, label->text());
    // Check boxes and radio buttons are found here as well and go by their own minimum size,
    // unlike push buttons.
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) check(button, button->text());
    for (const QGroupBox* box : window.findChildren<QGroupBox*>()) check(box, box->title());
}

void ExpectMenuBarFits(const QMenuBar& bar) {
    for (QAction* menu : bar.actions()) {
        const QRect at = bar.actionGeometry(menu);
        // A menu moved to the overflow has an empty rectangle, which the test for lying inside the
        // bar alone need not catch.
        if (at.isEmpty() || !bar.rect().contains(at)) Report(menu->text(), menu->text(), at.size(), bar.size());
    }
}
