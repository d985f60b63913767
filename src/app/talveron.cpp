/** @file talveron.cpp Start-up of the program and its main window. */
#include "app/talveron.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <memory>

#include <QCloseEvent>
#include <QCheckBox>
#include <QGroupBox>
#include <QInputDialog>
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
#include "net/client.h"
#include "net/host.h"
#include "state/areadef.h"
#include "ui/access.h"
#include "ui/gamekeys.h"
#include "ui/platform/asked.h"
#include "ui/platform/closerequests.h"
#include "ui/platform/dialogs.h"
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

// Starts the program and ties its lifetime to one main window of fixed size. OwlMain prepares
// scaling and fonts, builds the application and finds the data folder, then InitMainWindow creates
// the game state and the windows in the order they depend on each other, before the event loop
// runs. GameEnding is the shared flag for quitting: ShutDownApp and closeEvent both set it, and
// once it is set a close asks nothing. The start-up dialog passes its choice on through the
// globals ResumedGame and ScenEdFlag.
int ClientWidth = 0;
int ClientHeight = 0;
int TitleBarHeight = 0;
TMainWin* MainWin = nullptr;

// Gives a width of 640 - 2 = 638, a height of 480 - 20 - 18 - 2 = 440 and 440 - 378 = 62 for the
// title bar. Must run before TMainWin is built, because its constructor fixes the client at these
// sizes and they are 0 until then.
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
    joinGame_ = new QRadioButton(Tx::N("Join Network Game"), group);
    newGame_->setChecked(true);
    auto* choices = new QVBoxLayout(group);
    for (QRadioButton* b : {newGame_, resumeGame_, scenEditor_, joinGame_}) choices->addWidget(b);
    hostGame_ = new QCheckBox(Tx::N("Host Network Game"), group);
    hostGame_->setChecked(net::CurrentHost() != nullptr);
    hostGame_->setEnabled(net::CurrentHost() == nullptr);
    choices->addWidget(hostGame_);
    connect(joinGame_, &QRadioButton::toggled, hostGame_, [this](bool join) {
        if (!net::CurrentHost()) hostGame_->setEnabled(!join);
    });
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

bool TStartupDlg::HostChosen() const { return hostGame_->isChecked() && !joinGame_->isChecked() && !scenEditor_->isChecked(); }
bool TStartupDlg::JoinChosen() const { return joinGame_->isChecked(); }

void TStartupDlg::CmOk() {
    if (JoinChosen()) {
        done(IDOK);
        return;
    }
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
        case IdJoinGame: return joinGame_;
        default: return nullptr;
    }
}

namespace {

// Network play from the command line: --host [--port N] [--listen ADDRESS],
// or --join HOST[:PORT]. Anything else is left to Qt.
struct NetworkArgs {
    bool host = false;
    quint16 port = net::DefaultPort;
    QHostAddress listen = QHostAddress::Any;
    QString join;
    QString error;
};

NetworkArgs ReadNetworkArgs(int argc, char** argv) {
    NetworkArgs a;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        const bool hasValue = i + 1 < argc;
        if (arg == "--host") {
            a.host = true;
        } else if (arg == "--port" && hasValue) {
            bool ok = false;
            const uint port = QString::fromLocal8Bit(argv[++i]).toUInt(&ok);
            if (!ok || port == 0 || port > 65535) a.error = "--port takes a number from 1 to 65535";
            a.port = static_cast<quint16>(port);
        } else if (arg == "--listen" && hasValue) {
            if (!a.listen.setAddress(QString::fromLocal8Bit(argv[++i]))) a.error = "--listen takes an IP address";
        } else if (arg == "--join" && hasValue) {
            a.join = QString::fromLocal8Bit(argv[++i]);
        } else if (arg == "--port" || arg == "--listen" || arg == "--join") {
            a.error = arg + " needs a value";
        }
    }
    if (a.host && !a.join.isEmpty()) a.error = "--host and --join do not go together";
    return a;
}

}  // namespace

namespace {
std::unique_ptr<net::Host> startupHost;  ///< hosting chosen in "Startup Options"
}

void HostFromStartup(QWidget* parent) {
    if (net::CurrentHost()) return;
    auto host = std::make_unique<net::Host>();
    QString error;
    if (!host->Listen(QHostAddress::Any, net::DefaultPort, &error)) {
        const AskedScope asked(AskedHost);
        MessageBox(parent, QString("Cannot host on port %1:\n%2").arg(net::DefaultPort).arg(error), "Host Network Game",
                   MB_OK | MB_ICONSTOP);
        return;
    }
    host->SetFrame(MainWin);
    startupHost = std::move(host);
}

void JoinFromStartup() {
    bool ok = false;
    const QString where = QInputDialog::getText(nullptr, "Join Network Game", "Host (name or address, :port if not 7341):",
                                                QLineEdit::Normal, QString(), &ok);
    if (ok && !where.trimmed().isEmpty()) net::RunClient(where, QString());
}

int OwlMain(int argc, char** argv) {
    ChooseWholeScale(argc, argv);
    UseGameFontConfiguration();
    TTalveronApp app(argc, argv);
    if (!ChooseLanguage(argc, argv)) return 2;
    const NetworkArgs network = ReadNetworkArgs(argc, argv);
    if (!network.error.isEmpty()) {
        std::fprintf(stderr, "talveron: %s\n", qPrintable(network.error));
        return 2;
    }
    // A joined player's code comes from the environment in scripts, so it
    // stays out of the list of processes.
    if (!network.join.isEmpty()) return net::RunClient(network.join, qEnvironmentVariable("TALVERON_JOIN_CODE"));
    std::unique_ptr<net::Host> host;
    if (network.host) {
        host = std::make_unique<net::Host>();
        QString error;
        if (!host->Listen(network.listen, network.port, &error)) {
            std::fprintf(stderr, "talveron: cannot listen on port %u: %s\n", unsigned(network.port), qPrintable(error));
            return 1;
        }
        std::printf("talveron: hosting on port %u\n", unsigned(host->Port()));
        std::fflush(stdout);
    }
    const TDataFolderResult data = UseGameDataFolder(InstalledDataFolders());
    if (!data.Ok) {
        const AskedScope asked(AskedHost);
        MessageBox(nullptr, data.Message, "Talveron", MB_OK | MB_ICONSTOP);
        return 1;
    }
    app.InitMainWindow();
    if (host) host->SetFrame(MainWin);
    MainWin->show();
    int result = RunProgramLoop();
    startupHost.reset();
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
