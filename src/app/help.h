/** @file help.h The help window over the pages compiled into the program, and F1 for what is under the mouse. */
#pragma once

#include <QDialog>
#include <QString>
#include <vector>

class QLineEdit;
class QListWidget;
class QTextBrowser;

// One page of the help: its file under :/resources/help/ and its title in the contents.
struct HelpPage {
    const char* file;
    const char* title;
};
const std::vector<HelpPage>& HelpPages();
// The resource path of a page ("qrc:/resources/help/rule.html").
QString HelpPageUrl(const QString& file);

// The help window: the contents (or the pages a search finds) on the left,
// the page on the right. One at a time; it is modal so that it can be read
// and closed over a question or a requester that holds the game's input.
class THelpWin : public QDialog {
    Q_OBJECT
public:
    explicit THelpWin(QWidget* parent);

    // Shows a page, with an optional "#anchor".
    void ShowPage(const QString& fileAndAnchor);
    // Lists the pages holding every word of the text; all of them when empty.
    void Search(const QString& text);

    QTextBrowser* Browser() const { return browser_; }
    QListWidget* Contents() const { return contents_; }
    QLineEdit* SearchField() const { return search_; }
    // The file of the page shown.
    QString PageShown() const;

private:
    void FindInPage();

    QTextBrowser* browser_;
    QListWidget* contents_;
    QLineEdit* search_;
};

// Opens the help window on a page (over the question that is up, if any).
THelpWin* ShowHelp(const QString& fileAndAnchor = "index.html");
// The help window now open, or null.
THelpWin* OpenHelpWin();

// The page for a widget: the dialog it lies in, else the game's window
// under it; "index.html" when none is known.
QString HelpPageFor(const QWidget* widget);
// F1 anywhere in the program opens the page for the question that is up or
// for what is under the mouse. Installed once.
void InstallHelpKey();
