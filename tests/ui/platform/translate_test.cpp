/** @file translate_test.cpp The translation files against the code, the pseudo-language, and the lookup. */
#include "ui/platform/translate.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <algorithm>

#include "app/language.h"
#include "support/input.h"
#include "ui/platform/dialogs.h"

namespace {

// Checks the translation files on disk and the code that looks texts up while the program runs.
// The first two tests parse each .ts file into entries, compare every translation with its source,
// and run lupdate over the source tree to find texts a file lacks. The later tests call the
// pseudo-language, the language switch, the lookup and the argument parser directly, and answer a
// real message box by key. Current language, name test and modal hook outlive a single test, so
// whoever sets them puts them back.
struct Entry {
    QString source, translation;
    bool unfinished = false;
};

// Uses EXPECT because gtest's ASSERT macros return without a value and cannot stand in a function
// that returns one. A file that fails to open therefore still yields a list, possibly empty, which
// callers check for.
std::vector<Entry> ReadTs(const QString& path) {
    std::vector<Entry> entries;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    Entry entry;
    while (!xml.atEnd()) {
        if (!xml.readNext() || !xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("message"))
            entry = Entry{};
        else if (xml.name() == QLatin1String("source"))
            entry.source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            // Any type attribute counts as not translated, since a finished entry carries none.
            const QString type = xml.attributes().value("type").toString();
            entry.unfinished = !type.isEmpty();  // unfinished, vanished or obsolete
            // readElementText raises a parse error on child elements, so an entry with plural
            // forms inside it fails the hasError check below.
            entry.translation = xml.readElementText();
            // An entry is stored only here, when its translation is reached, so the source must
            // come before it in the message.
            entries.push_back(entry);
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return entries;
}

QStringList TsFiles() {
    const QDir dir(TALVERON_SOURCE_DIR "/i18n");
    QStringList files;
    for (const QString& name : dir.entryList({"*.ts"}, QDir::Files)) files << dir.filePath(name);
    return files;
}

// The placeholders of a text, sorted: %1, %2 ... and printf's %d, %s, %%.
QStringList Placeholders(const QString& text) {
    // Sorting the matches lets a translation change the word order, while repeats still count: "%d
    // of %1, 5%%" gives "%%", "%1", "%d".
    static const QRegularExpression placeholder(QStringLiteral("%(\\d+|-?\\d*[dsiuxcf]|%)"));
    QStringList found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();) found << it.next().captured();
    found.sort();
    return found;
}

// Underlined letters: single ampersands ("&&" is an ampersand).
int Mnemonics(QString text) { return int(text.remove(QLatin1String("&&")).count('&')); }

std::string Show(const QString& text) { return QString(text).replace('\n', "\\n").toStdString(); }

}  // namespace

// Every entry translated, with the source's placeholders and underlined letter.
TEST(TranslationFiles, CompleteWithTheSourcesPlaceholders) {
    const QStringList files = TsFiles();
    // Without this a wrong folder would give an empty list and the loop would pass having checked
    // nothing.
    ASSERT_GE(files.size(), 2);
    for (const QString& path : files) {
        const std::vector<Entry> entries = ReadTs(path);
        EXPECT_FALSE(entries.empty()) << path.toStdString();
        for (const Entry& e : entries) {
            const std::string where = QFileInfo(path).fileName().toStdString() + ": \"" + Show(e.source) + "\"";
            EXPECT_FALSE(e.unfinished || e.translation.isEmpty()) << where << " is not translated";
            EXPECT_EQ(Placeholders(e.translation), Placeholders(e.source))
                << where << " -> \"" << Show(e.translation) << "\"";
            EXPECT_EQ(Mnemonics(e.translation), Mnemonics(e.source))
                << where << " -> \"" << Show(e.translation) << "\"";
        }
    }
}

// lupdate over the sources finds no text the files lack (i18n/update.sh brings them in).
TEST(TranslationFiles, HoldEveryMarkedText) {
    // lupdate writes to a new file in a temporary folder, so the files under i18n stay untouched
    // and the result holds only texts now in the sources.
    QTemporaryDir dir;
    const QString fresh = dir.filePath("fresh.ts");
    QProcess lupdate;
    // The "src" argument below is relative to this folder.
    lupdate.setWorkingDirectory(TALVERON_SOURCE_DIR);
    // The alias makes lupdate also collect texts marked with N(), which it would otherwise pass
    // over.
    lupdate.start(TALVERON_LUPDATE,
                  {"-silent", "-locations", "none", "-tr-function-alias", "QT_TR_NOOP+=N", "src", "-ts", fresh});
    // Also false when lupdate could not be started, not only after 30 seconds.
    ASSERT_TRUE(lupdate.waitForFinished(30000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
    // Only the sources matter here, as the fresh entries have no translations yet. The set merges
    // a text that occurs in several contexts.
    QSet<QString> marked;
    for (const Entry& e : ReadTs(fresh)) marked.insert(e.source);
    ASSERT_FALSE(marked.isEmpty());
    for (const QString& path : TsFiles()) {
        QSet<QString> held;
        for (const Entry& e : ReadTs(path)) held.insert(e.source);
        // The comparison goes one way: a text held by a file but no longer marked in the sources
        // is no failure.
        for (const QString& text : marked)
            EXPECT_TRUE(held.contains(text))
                << QFileInfo(path).fileName().toStdString() << " lacks \"" << Show(text) << "\": run i18n/update.sh";
    }
}

// Every line 40 % longer, accented, with its placeholders, line breaks and
// underlined letter where they were.
TEST(PseudoLanguage, LongerAccentedAndWhole) {
    const QStringList texts = {"Continue game?", "Round %1 was not saved.",         "Armies lost: %d",
                               "&Yes",           "You have not taxed\nEnd anyway?", "Forts && Armies"};
    for (const QString& text : texts) {
        const QString pseudo = PseudoText(text);
        const QStringList lines = text.split('\n'), pseudoLines = pseudo.split('\n');
        ASSERT_EQ(pseudoLines.size(), lines.size()) << Show(pseudo);
        // Whole-number form of "at least 1.4 times as long": the 4 characters of "&Yes" need 56 /
        // 10, so 6 or more.
        for (int i = 0; i < lines.size(); ++i)
            EXPECT_GE(pseudoLines[i].size() * 10, lines[i].size() * 14) << Show(pseudo);
        EXPECT_TRUE(std::any_of(pseudo.begin(), pseudo.end(), [](QChar c) { return c.unicode() > 127; }))
            << Show(pseudo);
        EXPECT_EQ(Placeholders(pseudo), Placeholders(text)) << Show(pseudo);
        EXPECT_EQ(Mnemonics(pseudo), Mnemonics(text)) << Show(pseudo);
    }
}

struct LanguageTest : ::testing::Test {
    // Read when the fixture is constructed, before the test body can switch languages.
    QString before = CurrentLanguage();
    void TearDown() override {
        UseLanguage(before);
        SetNameTest(nullptr);
    }
};

// German from the compiled-in file; English and unknown texts come back as
// they are; a scenario's name stays even where it is spelled like a text.
TEST_F(LanguageTest, LooksUpTheCompiledTranslations) {
    ASSERT_TRUE(UseLanguage("de"));
    EXPECT_TRUE(Translating());
    EXPECT_EQ(Translated("Continue game?"), QString::fromUtf8("Spiel fortsetzen?"));
    EXPECT_EQ(Tx::tr("Round %1 was not saved.").arg(3), QString::fromUtf8("Runde 3 wurde nicht gespeichert."));
    EXPECT_EQ(Translated("Lorraine"), "Lorraine");
    SetNameTest([](const QString& text) { return text == "Empire"; });
    EXPECT_EQ(Translated("Empire"), "Empire");
    EXPECT_EQ(Tx::tr("Gold"), "Gold");
    ASSERT_TRUE(UseLanguage("fr"));
    EXPECT_EQ(Translated("End game?"), QString::fromUtf8("Quitter la partie ?"));
    // A refused language does not leave French in place: the program falls back to English, as the
    // next two checks show.
    EXPECT_FALSE(UseLanguage("xx"));
    EXPECT_EQ(CurrentLanguage(), "en");
    EXPECT_EQ(Translated("Continue game?"), "Continue game?");
}

// An empty result means no language was asked for. A leading question mark marks a refusal
// followed by the refused value, so "--lang xx" gives "?xx" and a bare "--lang" gives "?".
TEST(LanguageArgument, ReadsLangAndRefusesOthers) {
    struct Case {
        std::vector<const char*> args;
        const char* expected;
    };
    const Case cases[] = {
        {{"talveron"}, ""},
        {{"talveron", "--lang", "de"}, "de"},
        {{"talveron", "--lang=fr"}, "fr"},
        {{"talveron", "--lang", "en"}, "en"},
        {{"talveron", "--lang", "xx"}, "?xx"},
        {{"talveron", "--lang"}, "?"},
    };
    for (const Case& c : cases) {
        std::vector<char*> argv;
        for (const char* a : c.args) argv.push_back(const_cast<char*>(a));
        EXPECT_EQ(LanguageArgument(int(argv.size()), argv.data()), c.expected) << c.args.size();
    }
}

// A question in German or French is shown in that language and answered by
// its own letters (J, O), as in English by Y and N, keys through its window.
TEST_F(LanguageTest, AQuestionAnswersToItsOwnLetters) {
    struct Case {
        const char* language;
        Qt::Key key;
        int expected;
        const char* yes;
    };
    // The third German row shows that Y still answers yes although the button reads "&Ja".
    const Case cases[] = {
        {"de", Qt::Key_J, IDYES, "&Ja"},  {"de", Qt::Key_N, IDNO, "&Ja"},  {"de", Qt::Key_Y, IDYES, "&Ja"},
        {"fr", Qt::Key_O, IDYES, "&Oui"}, {"fr", Qt::Key_N, IDNO, "&Oui"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(UseLanguage(c.language));
        QString shown, yes;
        SetModalHook([&](QDialog& dialog) {
            // The key is sent only once the dialog is the active window. A failure here leaves
            // just the hook, not the test.
            ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
            for (const QLabel* label : dialog.findChildren<QLabel*>())
                if (!label->text().isEmpty()) shown = label->text();
            for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
                if (button->property("dialogAnswer").toInt() == IDYES) yes = button->text();
            Key(&dialog, c.key);
            // If the key did not close the box within a second, 99 closes it instead. That matches
            // no expected answer, so the test fails rather than hangs.
            if (!QTest::qWaitFor([&] { return !dialog.isVisible(); }, 1000)) AnswerDialog(dialog, 99);
        });
        EXPECT_EQ(MessageBox(nullptr, "Continue game?", "End of Round", MB_YESNO), c.expected) << c.language;
        EXPECT_EQ(shown, Translated("Continue game?")) << c.language;
        EXPECT_EQ(yes, c.yes) << c.language;
        // The hook holds references to shown and yes, which end with this pass of the loop, so it
        // must go first.
        SetModalHook(nullptr);
    }
}
