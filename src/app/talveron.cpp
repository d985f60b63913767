/** @file talveron.cpp Start-up of the program and its main window. */
#include "app/talveron.h"

#include <algorithm>
#include <initializer_list>

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWindow>

#include "app/colourvision.h"
#include "app/datafolder.h"
#include "app/gamewin.h"
#include "app/language.h"
#include "app/speed.h"
#include "app/menus.h"
#include "app/playersettings.h"
#include "state/areadef.h"
#include "ui/access.h"
#include "ui/gamekeys.h"
#include "ui/platform/closerequests.h"
#include "ui/platform/filedialogs.h"
#include "ui/platform/fontsetup.h"
#include "ui/platform/gamestyle.h"
#include "ui/platform/idle.h"
#include "ui/platform/lazyicon.h"
#include "ui/platform/loops.h"
#include "ui/platform/random.h"
#include "ui/platform/scale.h"
#include "ui/platform/translate.h"

namespace {

bool programLoopRunning = false;  ///< RunProgramLoop is under way

bool OwnedBy(const QWidget* window, const QWidget* owner) {
    for (const QWidget* w = window->parentWidget(); w; w = w->parentWidget())
        if (w == owner) return true;
    return false;
}

}  // namespace

int ClientWidth = 0;
int ClientHeight = 0;
int TitleBarHeight = 0;
TMainWin* MainWin = nullptr;

void ComputeClientMetrics() {
    ClientWidth = ScreenWidth - 2 * BorderMetric;
    ClientHeight = ScreenHeight - CaptionMetric - MenuMetric - 2 * BorderMetric;
    TitleBarHeight = ClientHeight - MapHeight;
}

TMainWin::TMainWin(TGameWin* client) : QMainWindow(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setWindowTitle("Talveron");
    setWindowIcon(GameWindowIcon());
    menuBar()->setNativeMenuBar(false);
    setCentralWidget(client);
    // The client keeps exactly its size whatever the window manager adds around it.
    client->setFixedSize(ClientWidth, ClientHeight);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(0, 0);
    SetGameFrame(this);
    SetFileDialogOwner(this);
    InstallGameKeys(this);
    InstallGameAccessibility();
}

TMainWin::~TMainWin() {
    if (MainWin == this) MainWin = nullptr;
    RemoveGameKeys();
    SetGameFrame(nullptr);
    SetFileDialogOwner(nullptr);
    FreeAreas();
}

void TMainWin::ShutDownApp() {
    GameEnding = 1;  // set first, so the game window asks nothing
    WakeNestedLoops();
    close();
}

void TMainWin::closeEvent(QCloseEvent* event) {
    closing_ = true;
    const bool agreed = GameEnding || !GameWin || GameWin->CanClose();
    closing_ = false;
    // The program may have been ended behind the question meanwhile.
    if (!agreed && !GameEnding) {
        event->ignore();
        return;
    }
    GameEnding = 1;
    WakeNestedLoops();
    event->accept();
    // The status windows and the chart are top-level windows of their own:
    // they go with the game window, and so does the program.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != this && window->isVisible() && OwnedBy(window, this)) window->hide();
    if (programLoopRunning) QCoreApplication::exit(0);
}

void TMainWin::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (QWindow* window = windowHandle(); window && !watchesItsWindow_) {
        window->installEventFilter(this);
        watchesItsWindow_ = true;
    }
}

bool TMainWin::eventFilter(QObject* watched, QEvent* event) {
    // Qt takes a close that comes while the window is still closing (its
    // question up) as granted and takes the window down under the question,
    // with the game going on. The question's answer decides instead.
    if (event->type() == QEvent::Close && closing_ && watched == windowHandle()) {
        event->ignore();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

TTalveronApp::TTalveronApp(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName("TALVERON");
    // The desktop entry's name, so the window is matched with its launcher.
    setDesktopFileName("org.talveron.Talveron");
    setWindowIcon(GameWindowIcon());
    UseGameStyle();
    LoadComputerSpeed();
    UseColourVision(ColourVision(std::clamp(ColourVisionSetting(), 0, NumColourVisions - 1)));
}

namespace {

std::vector<TIconPicture> PicturesOfSizes(std::initializer_list<int> sizes) {
    std::vector<TIconPicture> pictures;
    for (int size : sizes) pictures.push_back({size, QStringLiteral(":/resources/icons/talveron-%1.png").arg(size)});
    return pictures;
}

}  // namespace

QIcon GameIcon() { return LazyIcon(PicturesOfSizes({16, 22, 24, 32, 48, 64, 128, 256})); }

const QIcon& GameWindowIcon() {
    // Read only when a title bar or a task list first draws it: decoding the
    // pictures (and finding the image readers) cost more than the rest of
    // the start-up.
    static const QIcon icon = LazyIcon(PicturesOfSizes({16, 22, 24, 32, 48, 64}));
    return icon;
}

void TTalveronApp::InitMainWindow() {
    SeedRandomFromClock();
    AllocGlobalData();
    ComputeClientMetrics();
    GameWin = new TGameWin();
    MainWin = new TMainWin(GameWin);
    // Its close box asks whatever dialog is up, as the game's own Quit does.
    WatchCloseRequests(MainWin, [] {
        if (MainWin) MainWin->close();
    });
    InstallGameMenu();
    SetIdleHook([this](int count) { IdleAction(count); });
}

void TTalveronApp::IdleAction(int count) {
    // How long the user takes changes the random sequence.
    if (count == 1 && IdleDrawEnabled()) Rand15();
}

TStartupDlg::TStartupDlg(QWidget* parent) : TDialog(parent, Tx::N("Startup Options")) {
    auto* group = new QGroupBox(Tx::N(" Options"), this);
    newGame_ = new QRadioButton(Tx::N("New Game"), group);
    resumeGame_ = new QRadioButton(Tx::N("Resume Game"), group);
    scenEditor_ = new QRadioButton(Tx::N("Scenario Editor"), group);
    newGame_->setChecked(true);
    auto* choices = new QVBoxLayout(group);
    for (QRadioButton* b : {newGame_, resumeGame_, scenEditor_}) choices->addWidget(b);
    auto* buttons = new QVBoxLayout;
    auto* ok = static_cast<QPushButton*>(AddAnswerButton("OK", IDOK));
    ok->setDefault(true);
    buttons->addWidget(ok);
    buttons->addWidget(AddAnswerButton(Tx::N("Cancel"), IDCANCEL));
    buttons->addStretch();
    auto* row = new QHBoxLayout(this);
    row->addWidget(group);
    row->addLayout(buttons);
    setFixedSize(sizeHint());
}

void TStartupDlg::CmOk() {
    if (newGame_->isChecked()) ResumedGame = 0;
    else if (resumeGame_->isChecked()) ResumedGame = 1;
    else ScenEdFlag = 1;
    done(IDOK);
}

QRadioButton* TStartupDlg::Choice(int id) const {
    switch (id) {
        case IdNewGame: return newGame_;
        case IdResumeGame: return resumeGame_;
        case IdScenEditor: return scenEditor_;
        default: return nullptr;
    }
}

int OwlMain(int argc, char** argv) {
    ChooseWholeScale(argc, argv);
    UseGameFontConfiguration();
    TTalveronApp app(argc, argv);
    if (!ChooseLanguage(argc, argv)) return 2;
    const TDataFolderResult data = UseGameDataFolder(InstalledDataFolders());
    if (!data.Ok) {
        MessageBox(nullptr, data.Message, "Talveron", MB_OK | MB_ICONSTOP);
        return 1;
    }
    app.InitMainWindow();
    MainWin->show();
    int result = RunProgramLoop();
    delete MainWin;
    return result;
}

int RunProgramLoop() {
    // Closing the main window ends the loop itself. Qt's quit on the last
    // window closed would first ask every other window to close, and one that
    // refused kept the program running with no game window.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    programLoopRunning = true;
    const int result = QApplication::exec();
    programLoopRunning = false;
    return result;
}
