/** @file help_test.cpp The help's pages: each loads, every link and picture resolves, and every menu item and window
 * of the game is named in them. */
#include "app/help.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QListWidget>
#include <QRegularExpression>
#include <QSet>
#include <QTextBrowser>
#include <QTextDocument>

#include "app/menus.h"

namespace {

QString Read(const QString& file) {
    QFile f(":/resources/help/" + file);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QStringList Matches(const QString& text, const char* pattern) {
    QStringList found;
    for (const auto& m : QRegularExpression(pattern).globalMatch(text)) found << m.captured(1);
    return found;
}

// The menu item as the pages write it: no mnemonic, no key, "&&" as "&".
QString ItemText(const char* text) {
    QString t = QString::fromLatin1(text).section('\t', 0, 0);
    t.replace("&&", "\x01").remove('&').replace('\x01', '&');
    return t;
}

QString AllPagesText() {
    QString all;
    for (const HelpPage& page : HelpPages()) {
        QTextDocument doc;
        doc.setHtml(Read(page.file));
        all += doc.toPlainText().simplified() + '\n';
    }
    return all;
}

// Every page opens with its title; every link leads to a listed page (and to
// an anchor that page holds); every picture is compiled in.
TEST(HelpPages, LoadAndEveryLinkAndPictureResolves) {
    QSet<QString> files;
    for (const HelpPage& page : HelpPages()) files << page.file;
    for (const HelpPage& page : HelpPages()) {
        const QString html = Read(page.file);
        ASSERT_FALSE(html.isEmpty()) << page.file;
        EXPECT_TRUE(html.contains(QString("<h1>") + page.title) || QString(page.file) == "index.html") << page.file;
        for (const QString& link : Matches(html, R"(<a href="([^"]+)\")")) {
            if (link.startsWith("http")) continue;
            const QString file = link.section('#', 0, 0), anchor = link.section('#', 1);
            EXPECT_TRUE(files.contains(file)) << page.file << " links to " << link.toStdString();
            if (!anchor.isEmpty()) {
                EXPECT_TRUE(Read(file).contains(QString("name=\"%1\"").arg(anchor)))
                    << page.file << " links to a missing anchor " << link.toStdString();
            }
        }
        for (const QString& picture : Matches(html, R"(<img src="([^"]+)\")"))
            EXPECT_TRUE(QFile::exists(":/resources/help/" + picture)) << page.file << ": " << picture.toStdString();
    }
    // The browser shows each page, the version filled in.
    THelpWin help(nullptr);
    for (const HelpPage& page : HelpPages()) {
        help.ShowPage(page.file);
        EXPECT_EQ(help.PageShown(), page.file);
        EXPECT_FALSE(help.Browser()->toPlainText().isEmpty()) << page.file;
    }
    help.ShowPage("about.html");
    EXPECT_TRUE(help.Browser()->toPlainText().contains("version " TALVERON_VERSION_FOR_TESTS));
}

// A player who meets a menu item or a window finds it in the pages.
TEST(HelpPages, NameEveryMenuItemAndWindow) {
    const QString all = AllPagesText();
    for (const auto* rows : {&GameMenuRows(), &EditorMenuRows()})
        for (const MenuRow& row : *rows) {
            if (row.kind != MenuRow::Item && row.kind != MenuRow::Popup) continue;
            const QString text = ItemText(row.text);
            EXPECT_TRUE(all.contains(text)) << "menu item " << text.toStdString();
        }
    const char* const windows[] = {
        "Startup Options",
        "Players",
        "Game Options",
        "Data Problems",
        "Since Your Last Turn",
        "Next Player",
        "Parley",
        "Revolution",
        "Discard",
        "Voluntary Stature Check",
        "Trade",
        "Transfer Gold",
        "Extra Operations",
        "Area Editor",
        "Empire Data",
        "Empire Colors",
        "Starting Year",
        "Minor Powers",
        "Empire Status",
        "Final Ranking",
        "Enemy Matrix",
        "VP Chart",
        "Empires Status Display",
        "Enemy Rating Display",
        "Minor Power Display",
        "Victory Point Chart",
        "Empire Colors : ",
        "Magnate Appearance : ",
    };
    for (const char* title : windows) EXPECT_TRUE(all.contains(title)) << "window " << title;
}

// Search lists the pages holding every word, the contents again when cleared.
TEST(HelpPages, SearchFindsThePagesWithEveryWord) {
    THelpWin help(nullptr);
    const int all = help.Contents()->count();
    EXPECT_EQ(all, int(HelpPages().size()));
    help.Search("excommunicated parley");
    QStringList found;
    for (int i = 0; i < help.Contents()->count(); ++i) found << help.Contents()->item(i)->text();
    EXPECT_TRUE(found.contains("Parleys and votes")) << found.join(", ").toStdString();
    EXPECT_FALSE(found.contains("Fort and Army"));
    help.Search("");
    EXPECT_EQ(help.Contents()->count(), all);
}

}  // namespace
