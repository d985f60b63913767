/** @file translate.cpp The translations compiled into the program, and the pseudo-language. */
#include "ui/platform/translate.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace {

// Looks up the English texts of the program in the language UseLanguage has installed. UseLanguage
// drops the old translators, loads a new one and hands it to Qt; Translated then asks Qt and lets
// the name test veto the answer. A null gameTranslator stands for English, and lookups then return
// their text at once. The pseudo-language runs through the same path, with PseudoText making the
// shown form.
constexpr const char* Context = "Tx";

// Shows the English text stretched wherever German has a translation, so
// only the game's own texts grow, never names or numbers.
class PseudoTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override {
        // An empty answer means German has no such text; the null string lets Qt fall back to the
        // source.
        if (QTranslator::translate(context, source, disambiguation, n).isEmpty()) return QString();
        return PseudoText(QString::fromUtf8(source));
    }
    bool isEmpty() const override { return false; }
};

std::unique_ptr<QTranslator> gameTranslator;
std::unique_ptr<QTranslator> qtTranslator;
QString current = QStringLiteral("en");
TextFitHook fitHook;
std::function<bool(const QString&)> nameTest;

void RemoveTranslators() {
    if (gameTranslator) QCoreApplication::removeTranslator(gameTranslator.get());
    if (qtTranslator) QCoreApplication::removeTranslator(qtTranslator.get());
    gameTranslator.reset();
    qtTranslator.reset();
}

}  // namespace

QString Tx::tr(const char* english) { return Translated(QString::fromUtf8(english)); }

QString Translated(const QString& english) {
    if (!gameTranslator || english.isEmpty()) return english;
    const QString shown = QCoreApplication::translate(Context, english.toUtf8().constData());
    // The name test runs only when the lookup changed the text, so untranslated texts never cost a
    // call.
    return shown != english && nameTest && nameTest(english) ? english : shown;
}

void SetNameTest(std::function<bool(const QString&)> isName) { nameTest = std::move(isName); }

bool Translating() { return gameTranslator != nullptr; }

QStringList AvailableLanguages() { return {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr")}; }

QString LanguageName(const QString& code) {
    if (code == "de") return QStringLiteral("Deutsch");
    if (code == "fr") return QStringLiteral("Français");
    return QStringLiteral("English");
}

QString SystemLanguage() {
    for (const QString& name : QLocale::system().uiLanguages()) {
        // A name such as "de-AT" becomes "de"; the first carried language in the user's order
        // wins.
        const QString code = name.left(2).toLower();
        if (AvailableLanguages().contains(code)) return code;
    }
    return QStringLiteral("en");
}

bool UseLanguage(const QString& code) {
    RemoveTranslators();
    // Set before anything can fail, so each early return of false leaves English in use.
    current = QStringLiteral("en");
    if (code == "en") return true;
    const bool pseudo = code == "pseudo";
    if (!pseudo && !AvailableLanguages().contains(code)) return false;
    auto translator = pseudo ? std::make_unique<PseudoTranslator>() : std::make_unique<QTranslator>();
    // The pseudo-language loads the German file because its translate asks which texts German has.
    if (!translator->load(QStringLiteral(":/i18n/talveron_%1.qm").arg(pseudo ? QStringLiteral("de") : code)))
        return false;
    QCoreApplication::installTranslator(translator.get());
    // Qt holds only the raw pointer; the move keeps the object at its address and gives it an
    // owner until RemoveTranslators.
    gameTranslator = std::move(translator);
    // Qt's own texts (the file dialogs' buttons and columns), where the system has them.
    auto qt = std::make_unique<QTranslator>();
    // A failed load here is no error: Qt's own texts stay untranslated and the language still
    // counts as in use.
    if (!pseudo && qt->load(QLocale(code), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        qtTranslator = std::move(qt);
    }
    current = code;
    return true;
}

QString CurrentLanguage() { return current; }

QString PseudoText(const QString& english) {
    static const QString Accented = QStringLiteral("áéíóúåëïöüçñ");
    QString out;
    int letters = 0;
    // Two fifths of the line's letters, rounded up: 5 letters add 2, 1 adds 1, and an empty line
    // adds none.
    auto pad = [&] {
        // 40 % more characters on every line, so each line's box is tried.
        for (int i = 0, n = (letters * 2 + 4) / 5; i < n; ++i) out += Accented[i % Accented.size()];
        letters = 0;
    };
    for (int i = 0; i < english.size(); ++i) {
        const QChar c = english[i];
        if (c == '\n') {
            pad();
            out += c;
            continue;
        }
        // Placeholders stay whole: %1, %d, %s, %3d, %%.
        if (c == '%' && i + 1 < english.size()) {
            int j = i + 1;
            while (j < english.size() && (english[j].isDigit() || english[j] == '-')) ++j;
            // In "%3d" the loop above passes the 3 and this takes the d; in "5% of" the space ends
            // it and the % is copied alone.
            if (j < english.size() && QStringLiteral("dsicuxlf%").contains(english[j]) && j > i) ++j;
            out += english.mid(i, j - i);
            letters += j - i;
            // The loop's own ++i then lands on j, the first character after the placeholder.
            i = j - 1;
            continue;
        }
        static const QString Plain = QStringLiteral("aeiouAEIOUcn");
        static const QString Marked = QStringLiteral("áéíóúÁÉÍÓÚçñ");
        // The index pairs the two strings, so they must keep the same length and order.
        const int k = Plain.indexOf(c);
        out += k >= 0 ? Marked[k] : c;
        // A mnemonic mark takes no room when shown, so it does not count towards the padding.
        if (c != '&') ++letters;
    }
    pad();
    return out;
}

void SetTextFitHook(TextFitHook hook) { fitHook = std::move(hook); }
bool HasTextFitHook() { return bool(fitHook); }

void ReportTextFit(const QString& english, const QString& shown, QSize needed, QSize box) {
    if (fitHook) fitHook(english, shown, needed, box);
}
