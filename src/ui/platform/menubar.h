/** @file menubar.h A menu bar built from a table, with check marks and command enablers. */
#pragma once

#include <QObject>
#include <functional>
#include <map>
#include <set>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

// One row of a menu table. Popups open a level that EndPopup closes; texts
// use "&" for mnemonics and "&&" for an ampersand. An entry without a
// mnemonic gets the first free letter of its menu.
struct MenuRow {
    enum Kind { Popup, Item, Separator, EndPopup } kind;
    int id = 0;
    const char* text = "";
};

class TMenuBar : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(int id)>;
    using Enabler = std::function<bool(int id)>;

    // Fills `bar` from the table; a picked item calls onCommand with its id,
    // and every menu asks isEnabled for each of its items whenever it opens.
    TMenuBar(QMenuBar* bar, const std::vector<MenuRow>& rows, Handler onCommand, Enabler isEnabled);
    ~TMenuBar() override;

    void CheckItem(int id, bool checked);
    bool IsChecked(int id) const;
    // Runs the enablers now, as opening the menus would (for tests).
    void UpdateEnablers();
    QAction* Action(int id) const;
    QMenuBar* Bar() const { return bar_; }

private:
    void UpdateMenu(QMenu* menu);

    QMenuBar* bar_;
    Handler onCommand_;
    Enabler isEnabled_;
    std::map<int, QAction*> actions_;
    std::vector<QMenu*> menus_;
    std::set<int> checked_;
};
