/** @file clicker.h A seeded random person who presses and types on whatever the game shows, through the top-level
 * windows. */
#pragma once

#include <QPointer>
#include <chrono>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

class QWidget;

// Acts from a timer whenever the game waits for a person: a menu popup, a
// modal question, a captured wait, or a person's turn with nothing running.
// Each action is one press or key delivered to a top-level window as a
// window system delivers it. It never ends the program itself (no Quit, "No"
// to "Continue game?", "No" to "End game?"), and answers file dialogs
// through the autoplay's hook, never through their folders.
class TClicker {
public:
    // onStuck gets the report when one question outlasts every try, or a
    // turn never ends; the clicker stops then.
    TClicker(uint32_t seed, std::function<void(const std::string&)> onStuck);
    ~TClicker();

    void Start();
    void Stop();

    long Actions() const { return actions_; }
    // "N actions (P on menus, M on questions, C in captured waits, T in turns)".
    std::string Counts() const;
    // What is on the screen: windows, titles, texts, the captured wait's window.
    static std::string DescribeScreen();

    // Actions on one question before it counts as unanswerable, and actions
    // in one person's turn before it counts as never ending.
    static constexpr int MaxActionsPerQuestion = 400;
    static constexpr int MaxActionsPerTurn = 4000;
    // Seconds the game may stay in one phase of one turn before it counts as
    // stuck, whether or not there was anything to press (a sanitized game
    // takes about ten seconds in all).
    static constexpr int MaxSecondsPerPhase = 120;

private:
    enum class Kind { None, Popup, Modal, Captured, Turn };
    struct Question {
        Kind kind = Kind::None;
        QPointer<QWidget> widget;  ///< the popup, the dialog or the captured window
        int turn = -1;             ///< the turn's number, for Kind::Turn
        bool operator==(const Question& other) const {
            return kind == other.kind && widget == other.widget && turn == other.turn;
        }
    };

    void Tick();
    Question Current() const;
    bool InProgress(const Question& q) const;
    void Act(const Question& q);
    void ActOnPopup(QWidget* popup);
    void ActOnModal(QWidget* dialog);
    void ActOnCaptured(QWidget* window);
    void ActOnTurn();
    void OpenMenu(const char* title);
    void PressAnywhere(QWidget* widget);
    QPoint AimAt(int area);
    void PressOnMap();
    void PressKey(QWidget* widget);
    void Stuck(const std::string& why);

    int Roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    bool Chance(int percent) { return Roll(100) < percent; }

    std::mt19937 random_;
    std::function<void(const std::string&)> onStuck_;
    bool running_ = false;
    std::vector<Question> acting_;  ///< questions whose action is being delivered, outermost first
    Question last_;                 ///< the question acted on last
    int onQuestion_ = 0;            ///< actions in a row on last_
    int lastRound_ = -1, lastTurnIndex_ = -1;
    int inTurn_ = 0;          ///< actions in the current person's turn
    int endAfter_ = 0;        ///< actions after which ending the turn is favoured
    bool endWanted_ = false;  ///< the open Game menu is to end the turn
    long actions_ = 0;
    long progress_ = -1;  ///< phase, round and turn last seen, in one number
    std::chrono::steady_clock::time_point progressAt_ = std::chrono::steady_clock::now();
    long byKind_[5] = {};  ///< actions by Kind
};
