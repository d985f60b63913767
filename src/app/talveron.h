/** @file talveron.h The application, the fixed 640 x 480 main window and the start-up dialog. */
#pragma once

#include <QApplication>
#include <QIcon>
#include <QMainWindow>

#include "ui/platform/dialogs.h"

class TGameWin;
class QCheckBox;
class QRadioButton;

// The classic metrics of a 640 x 480 screen. They are fixed rather than
// asked of the window manager, so the map is always 378 pixels high and
// every layout comes out the same.
constexpr int ScreenWidth = 640;
constexpr int ScreenHeight = 480;
constexpr int CaptionMetric = 20;  // height of a window caption
constexpr int MenuMetric = 18;     // height of a menu bar
constexpr int BorderMetric = 1;    // width of a window border
constexpr int MapHeight = 378;

// Width and height of the game window, and the title bar's height above the map.
extern int ClientWidth;
extern int ClientHeight;
extern int TitleBarHeight;
void ComputeClientMetrics();

class TMainWin : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainWin(TGameWin* client);
    ~TMainWin() override;

    // Ends the program without asking anything.
    void ShutDownApp();

protected:
    // Asks the game window (CanClose) unless the program is ending already;
    // once closed, the windows it owns go too and the program's loop ends.
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Holds back a close of its window that comes while the question is up.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool closing_ = false;           ///< closeEvent is asking
    bool watchesItsWindow_ = false;  ///< the filter is on the window handle
};

class TTalveronApp : public QApplication {
    Q_OBJECT
public:
    TTalveronApp(int& argc, char** argv);

    // Seeds the random numbers, allocates the game state and builds the windows.
    void InitMainWindow();
    // Called when the application goes idle.
    void IdleAction(int count);
};

// "Startup Options": New Game, Resume Game or Scenario Editor.
class TStartupDlg : public TDialog {
    Q_OBJECT
public:
    enum { IdNewGame = 101, IdResumeGame = 102, IdScenEditor = 103, IdJoinGame = 104, IdHostGame = 105 };
    explicit TStartupDlg(QWidget* parent);

    void CmOk() override;
    QRadioButton* Choice(int id) const;
    // Network play: host this game, or join one hosted elsewhere instead.
    bool HostChosen() const;
    bool JoinChosen() const;

private:
    QRadioButton* newGame_;
    QRadioButton* resumeGame_;
    QRadioButton* scenEditor_;
    QRadioButton* joinGame_;
    QCheckBox* hostGame_;
};

// Hosting chosen in "Startup Options": listens on the usual port on every
// interface (unless already hosting from the command line); says so when it cannot.
void HostFromStartup(QWidget* parent);
// Joining chosen in "Startup Options": asks for the host and the code and
// shows that game until it ends.
void JoinFromStartup();

extern TMainWin* MainWin;

// The icon "TALVERON" at every size it is drawn at.
QIcon GameIcon();
// The windows' icon: "TALVERON" at the sizes a title bar and a task list
// show, made once.
const QIcon& GameWindowIcon();

// Creates the application named "TALVERON" and runs it.
int OwlMain(int argc, char** argv);
// The program's event loop. It ends when the main window closes, whatever
// other windows are open, and every wait and dialog under way ends with it.
int RunProgramLoop();
