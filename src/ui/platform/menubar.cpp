/** @file menubar.cpp Menu bars from tables. */
#include "ui/platform/menubar.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

#include "ui/platform/mnemonics.h"
#include "ui/platform/translate.h"

namespace {

// Every entry of a menu that the table gives no underlined letter gets one
// of its own, after those the table marks.
void AddMnemonics(const QList<QAction*>& actions) {
    QSet<QChar> used;
    for (const QAction* action : actions)
        if (const QChar c = MnemonicOf(action->text()); !c.isNull()) used.insert(c);
    for (QAction* action : actions)
        if (!action->isSeparator()) action->setText(WithMnemonic(action->text(), used));
}

}  // namespace

TMenuBar::TMenuBar(QMenuBar* bar, const std::vector<MenuRow>& rows, Handler onCommand, Enabler isEnabled)
    : QObject(bar), bar_(bar), onCommand_(std::move(onCommand)), isEnabled_(std::move(isEnabled)) {
    // A bar built again drops the menus of the old one; later, because the
    // new bar may be installed from one of the old menu's own commands.
    for (QMenu* old : bar_->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) old->deleteLater();
    bar_->clear();
    std::vector<QMenu*> open;
    for (const MenuRow& row : rows) {
        switch (row.kind) {
            case MenuRow::Popup: {
                QMenu* menu = open.empty() ? bar_->addMenu(Translated(QString::fromLatin1(row.text)))
                                           : open.back()->addMenu(Translated(QString::fromLatin1(row.text)));
                connect(menu, &QMenu::aboutToShow, this, [this, menu] { UpdateMenu(menu); });
                menus_.push_back(menu);
                open.push_back(menu);
                break;
            }
            case MenuRow::EndPopup:
                if (!open.empty()) open.pop_back();
                break;
            case MenuRow::Separator:
                if (!open.empty()) open.back()->addSeparator();
                break;
            case MenuRow::Item: {
                QAction* action = open.empty() ? bar_->addAction(Translated(QString::fromLatin1(row.text)))
                                               : open.back()->addAction(Translated(QString::fromLatin1(row.text)));
                int id = row.id;
                action->setData(id);
                connect(action, &QAction::triggered, this, [this, action, id] {
                    action->setChecked(checked_.count(id) > 0);  // only CheckItem sets the mark
                    if (onCommand_) onCommand_(id);
                });
                actions_[id] = action;
                break;
            }
        }
    }
    AddMnemonics(bar_->actions());
    for (QMenu* menu : menus_) AddMnemonics(menu->actions());
}

TMenuBar::~TMenuBar() = default;

void TMenuBar::CheckItem(int id, bool checked) {
    if (checked) checked_.insert(id);
    else checked_.erase(id);
    // Only checked items are checkable, so unchecked ones show no empty box.
    if (QAction* action = Action(id)) {
        action->setCheckable(checked);
        action->setChecked(checked);
    }
}

bool TMenuBar::IsChecked(int id) const { return checked_.count(id) > 0; }

void TMenuBar::UpdateEnablers() {
    for (QMenu* menu : menus_) UpdateMenu(menu);
}

QAction* TMenuBar::Action(int id) const {
    auto it = actions_.find(id);
    return it == actions_.end() ? nullptr : it->second;
}

void TMenuBar::UpdateMenu(QMenu* menu) {
    if (!isEnabled_) return;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || action->menu()) continue;
        action->setEnabled(isEnabled_(action->data().toInt()));
    }
}
