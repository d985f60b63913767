/** @file help.cpp The help window, its pages and search, and the F1 key. */
#include "app/help.h"

#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

#include "app/hints.h"
#include "app/menus.h"
#include "ui/platform/translate.h"

namespace {

// The leading colon lets QFile open the built-in resources directly, while HelpPageUrl puts "qrc"
// before it for the browser. File names are appended as they are, so the final slash must stay.
constexpr const char* HelpFolder = ":/resources/help/";

// Turns null by itself when the window is deleted, which closing does through WA_DeleteOnClose. A
// test for null is therefore enough to know whether a help window exists.
QPointer<THelpWin> openHelp;

// Takes a bare file name: an anchor such as "#since" would be taken as part of the name. A page
// that cannot be opened gives an empty text, which matches no search word.
QString PageText(const QString& file) {
    QFile f(HelpFolder + file);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

// The words of a page as a reader sees them, without the markup.
QString PlainText(const QString& file) {
    // The page is parsed apart from THelpBrowser, so a search sees the marker @VERSION@ and not
    // the number put in its place on the screen.
    QTextDocument doc;
    doc.setHtml(PageText(file));
    return doc.toPlainText();
}

// Dialogs by their class, and the game's windows by theirs.
struct ClassPage {
    // Compared as text with the name in the meta-object, so renaming a class means renaming it
    // here too. A class declared without Q_OBJECT reports the name of its base.
    const char* className;
    // May carry an anchor, since it goes to the browser as a URL and not to PageText.
    const char* page;
};
const ClassPage ClassPages[] = {
    {"TVoteDlg", "parley.html"},
    {"TRevDlg", "card-rev.html"},
    {"TDiscardDlg", "cards.html#discard"},
    {"TVolChkDlg", "card-chk.html"},
    {"TTradeDlg", "special.html#trade"},
    {"TTransferDlg", "special.html#gold"},
    {"TExOpsDlg", "special.html#ops"},
    {"TStartupDlg", "starting.html"},
    {"TPlrOptDlg", "starting.html#players"},
    {"TGameOptDlg", "starting.html#options"},
    {"TSinceDlg", "turn.html#since"},
    {"THandoverDlg", "turn.html#since"},
    {"TAuditDlg", "editor.html#audit"},
    {"TAreaEdDlg", "editor.html#area"},
    {"TEmpDataDlg", "editor.html#empires"},
    {"TColorDialog", "editor.html#empires"},
    {"TSetYearDlg", "editor.html#year"},
    {"TSetMPDlg", "editor.html#minors"},
    {"TMPInfoDlg", "minors.html"},
    {"TAreaRelLangDlg", "events.html#conversion"},
    {"TRelLangDlg", "screen.html#titlebar"},
    {"TTitleBarWn", "screen.html#titlebar"},
    {"TMainMenu", "screen.html#commands"},
    {"TTaxMenu", "taxation.html"},
    {"TMtncMenu", "taxation.html#maintenance"},
    {"TEmpMenu", "editor.html#empires"},
    {"TEmpEdMenu", "editor.html#empires"},
    {"TAreaWn", "screen.html#areawindow"},
    {"TLegendWn", "maps.html"},
    {"TLangWn", "maps.html"},
    {"TMapWn", "maps.html"},
    {"TNameWn", "maps.html"},
    {"TVPWin", "status.html"},
    {"TERDWin", "status.html#enemies"},
    {"TMPWin", "minors.html"},
    {"TVPChart", "status.html#chart"},
};

const char* PageOfClass(const QObject* object) {
    // Goes from the object's own class up through its bases, so a class derived from TVoteDlg gets
    // parley.html unless it has an entry of its own.
    for (const QMetaObject* m = object->metaObject(); m; m = m->superClass())
        for (const ClassPage& c : ClassPages)
            if (qstrcmp(m->className(), c.className) == 0) return c.page;
    return nullptr;
}

// A message box by what it asks.
const char* PageOfQuestion(const QString& title) {
    // The title as shown, in the player's language.
    if (title == Tx::tr("Parley")) return "parley.html";
    if (title == Tx::tr("End of Round")) return "turn.html";
    return nullptr;
}

#ifndef TALVERON_VERSION
// Stands in when the build defines no version, so that the pages still have something to show.
#define TALVERON_VERSION "0"
#endif

// The pages name the version the program was built as.
class THelpBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;
    // The browser fetches pages, style sheets and pictures through here; only HTML is changed. A
    // page arrives as raw bytes or as a string, and both are turned into text before the marker is
    // replaced. A page that failed to load becomes an empty text.
    QVariant loadResource(int type, const QUrl& name) override {
        QVariant resource = QTextBrowser::loadResource(type, name);
        if (type != QTextDocument::HtmlResource) return resource;
        QString text = resource.typeId() == QMetaType::QByteArray ? QString::fromUtf8(resource.toByteArray())
                                                                  : resource.toString();
        return text.replace("@VERSION@", TALVERON_VERSION);
    }
};

// Watches the whole application's events once InstallHelpKey has set it on qApp. Returning true
// keeps the F1 press from going further; returning false lets the event run its normal course, as
// it must for mouse moves.
class THelpKey : public QObject {
protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        // Where the mouse was last seen over one of the program's windows:
        // not every platform tells the cursor's place when asked.
        if (event->type() == QEvent::MouseMove && target->isWindowType()) {
            mouse_ = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
            seen_ = true;
        }
        // The window system hands the key to the top-level window first;
        // taken there it is seen once, before any wait's filter on widgets.
        if (event->type() != QEvent::KeyPress || !target->isWindowType()) return false;
        if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1) return false;
        // F1 pressed in the help window itself is left alone, or the page being read would be
        // replaced.
        if (openHelp && openHelp->windowHandle() == target) return false;
        QWidget* under = QApplication::widgetAt(seen_ ? mouse_ : QCursor::pos());
        QWidget* modal = QApplication::activeModalWidget();
        // A modal question takes precedence when the mouse is not over it. With TVoteDlg up and
        // the mouse over the map, the help shown is parley.html and not maps.html. The help window
        // is excepted, being modal itself.
        if (modal && modal != openHelp && (!under || under->window() != modal)) under = modal;
        ShowHelp(HelpPageFor(under));
        return true;
    }

private:
    QPoint mouse_;
    bool seen_ = false;
};

}  // namespace

// Built at the first call and kept; its order is the order of the contents list. The files carry
// no anchor, because Search reads them by name and the contents compare them with PageShown, which
// has none.
const std::vector<HelpPage>& HelpPages() {
    static const std::vector<HelpPage> pages = {
        {"index.html", "Contents"},
        {"aim.html", "The aim and victory points"},
        {"starting.html", "Starting a game"},
        {"turn.html", "A turn and a round"},
        {"screen.html", "The title bar, the command menu and the area windows"},
        {"taxation.html", "Maintenance and taxation"},
        {"endeavours.html", "Endeavours"},
        {"rule.html", "Rule"},
        {"build.html", "Fort and Army"},
        {"move.html", "Move, conquest and raid"},
        {"defence.html", "Defence"},
        {"trade.html", "Trade"},
        {"diplomacy.html", "Diplomacy"},
        {"special.html", "The Special menu"},
        {"parley.html", "Parleys and votes"},
        {"cards.html", "Holding cards"},
        {"card-roc.html", "Recognition of Claim"},
        {"card-dyn.html", "Dynastic Inheritance"},
        {"card-chk.html", "Voluntary Stature Check"},
        {"card-dc.html", "Diplomatic Coup"},
        {"card-sub.html", "Subversion Card"},
        {"card-inc.html", "Increased Revenue"},
        {"card-vot.html", "Extra Votes"},
        {"card-mil.html", "Military Advance"},
        {"card-rel.html", "Religious Fervor"},
        {"card-2op.html", "Extra Operations"},
        {"card-rev.html", "Revolution Card"},
        {"card-def.html", "Improved Defense"},
        {"kings.html", "Kings, heirs, statures and revolutions"},
        {"events.html", "Random events and automatic changes"},
        {"minors.html", "Minor powers"},
        {"maps.html", "The map modes"},
        {"status.html", "The status windows"},
        {"editor.html", "The scenario editor"},
        {"keys.html", "Keys and Mouse"},
        {"about.html", "About Talveron"},
    };
    return pages;
}

// For "turn.html#since" this gives "qrc:/resources/help/turn.html#since", from which QUrl
// separates the anchor.
QString HelpPageUrl(const QString& file) { return QStringLiteral("qrc") + HelpFolder + file; }

THelpWin::THelpWin(QWidget* parent) : QDialog(parent) {
    setWindowTitle(Tx::tr("Talveron Help"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setAttribute(Qt::WA_DeleteOnClose);
    auto* row = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    search_ = new QLineEdit(this);
    search_->setPlaceholderText(Tx::tr("Search"));
    search_->setClearButtonEnabled(true);
    contents_ = new QListWidget(this);
    left->addWidget(search_);
    left->addWidget(contents_, 1);
    browser_ = new THelpBrowser(this);
    browser_->setSearchPaths({HelpFolder});
    browser_->setOpenExternalLinks(true);
    row->addLayout(left);
    row->addWidget(browser_, 1);
    contents_->setFixedWidth(250);
    resize(760, 460);

    connect(search_, &QLineEdit::textChanged, this, &THelpWin::Search);
    connect(search_, &QLineEdit::returnPressed, this, &THelpWin::FindInPage);
    // The row is -1 when nothing is current, and there is then no item to read. A page already
    // shown is not loaded again, which keeps the reader's place in it.
    connect(contents_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row < 0) return;
        const QString file = contents_->item(row)->data(Qt::UserRole).toString();
        if (file != PageShown()) ShowPage(file);
        if (!search_->text().isEmpty()) FindInPage();
    });
    // An empty search fills the list with the full contents. No page is loaded yet; ShowHelp does
    // that next.
    Search({});
}

void THelpWin::ShowPage(const QString& fileAndAnchor) { browser_->setSource(QUrl(HelpPageUrl(fileAndAnchor))); }

// Only the last part of the path, without the anchor: "turn.html" while "turn.html#since" is open.
QString THelpWin::PageShown() const { return browser_->source().fileName(); }

// A page stays listed when its text holds each of the words, in whatever order and case, even
// inside longer words. Titles are not searched, and without words nothing is filtered out.
void THelpWin::Search(const QString& text) {
    const QStringList words = text.simplified().split(' ', Qt::SkipEmptyParts);
    // Clearing the list can change its current row, and the row handler would then load pages
    // while the player is still typing.
    const QSignalBlocker quiet(contents_);
    contents_->clear();
    for (const HelpPage& page : HelpPages()) {
        if (!words.isEmpty()) {
            const QString plain = PlainText(page.file);
            bool all = true;
            for (const QString& w : words) all = all && plain.contains(w, Qt::CaseInsensitive);
            if (!all) continue;
        }
        auto* item = new QListWidgetItem(page.title, contents_);
        // After filtering, a row number no longer matches the position in HelpPages, so the item
        // keeps its own file name.
        item->setData(Qt::UserRole, QString(page.file));
    }
}

// Looks for the first word only: "tax gold" finds "tax", though Search wants both. The search goes
// on from the cursor, so pressing Enter again moves to the next place, and past the last one it
// starts over from the top.
void THelpWin::FindInPage() {
    const QString first = search_->text().simplified().section(' ', 0, 0);
    if (first.isEmpty()) return;
    if (!browser_->find(first)) {
        browser_->moveCursor(QTextCursor::Start);
        browser_->find(first);
    }
}

THelpWin* ShowHelp(const QString& fileAndAnchor) {
    // Over the question that is up, so its modality does not shut the help out.
    QWidget* modal = QApplication::activeModalWidget();
    // With the help already open, the modal widget is the help itself. Its parent is taken
    // instead, so that the comparison below finds the same parent and reuses the window.
    if (modal == openHelp) modal = openHelp ? openHelp->parentWidget() : nullptr;
    QWidget* parent = modal ? modal : QApplication::activeWindow();
    if (openHelp && openHelp->parentWidget() != parent) {
        openHelp->close();
        // Closing deletes the window only later, from the event loop, so the pointer is cleared by
        // hand to make the next step build a new one.
        openHelp = nullptr;
    }
    if (!openHelp) {
        openHelp = new THelpWin(parent);
        // Set before show(), since a change of modality does not take effect on a visible window.
        openHelp->setWindowModality(Qt::ApplicationModal);
    }
    openHelp->ShowPage(fileAndAnchor);
    openHelp->show();
    openHelp->raise();
    openHelp->activateWindow();
    return openHelp;
}

THelpWin* OpenHelpWin() { return openHelp; }

// Climbs from the widget to its parents until a class or a window title has a page: a button in
// TStartupDlg leads to starting.html. A null widget, or a climb without a match, gives the
// contents page.
QString HelpPageFor(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (const char* page = PageOfClass(w)) return page;
        if (w->isWindow()) {
            if (const char* page = PageOfQuestion(w->windowTitle())) return page;
            if (w->isModal()) break;  // a question of its own: not the window below it
        }
    }
    return "index.html";
}

void InstallHelpKey() {
    // Keeps a second call from installing another filter, which would handle the same key twice.
    // The application owns the object, and the pointer turns null when it goes.
    static QPointer<THelpKey> key;
    if (key) return;
    key = new THelpKey;
    key->setParent(qApp);
    qApp->installEventFilter(key);
}

// Relies on the help commands having consecutive ids with these two at the ends. A new one must
// lie between them and get its own case in RunHelpCommand.
bool IsHelpCommand(int id) { return id >= IdHowToPlay && id <= IdAboutTalveron; }

// Returns true when the command was one of the help's, so the caller can tell it from the rest;
// IdShowHints counts too, though it opens no window.
bool RunHelpCommand(int id) {
    switch (id) {
        case IdHowToPlay:
            ShowHelp("index.html");
            return true;
        case IdKeysAndMouse:
            ShowHelp("keys.html");
            return true;
        case IdShowHints:
            ResetHints();
            return true;
        case IdAboutTalveron:
            ShowHelp("about.html");
            return true;
        default:
            return false;
    }
}
