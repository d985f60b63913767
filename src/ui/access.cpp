/** @file access.cpp Accessible interfaces of the title bar, map, command menus and area windows, and the panel's
 * announcements. */
#include "ui/access.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <memory>
#include <vector>

#include "app/filetext.h"
#include "events/hcards.h"
#include "ops/opcmd.h"
#include "state/areadef.h"
#include "ui/areawn.h"
#include "ui/cmdmenu.h"
#include "ui/mapwn.h"
#include "ui/platform/translate.h"
#include "ui/titlebar.h"

namespace {

// Indexed by an area's Religion code, so the order of the names must follow the codes. AreaText
// checks the range before it looks here and translates the name at that point.
const char* const ReligionNames[NumReligions] = {"Catholic", "Protestant", "Orthodox", "Islamic", "Pagan", "Heretical"};

// Gives an empty string while Empires is null or when e lies outside 1..MaxEmpires, so callers can
// pass an owner of 0 unchecked.
QString EmpireName(int e) {
    if (!Empires || e < 1 || e > MaxEmpires) return QString();
    return DisplayText(Empires[e].ShortName);
}

// A part of a window a screen reader sees as a button: a command box or a
// requester's choice. It asks its window for its name and place each time.
class PartAccessible : public QAccessibleInterface {
public:
    // The parent is held as a plain pointer and not owned. A part keeps no name or place of its
    // own, just its index, so it must not outlive the window's interface; DropParts sees to that.
    PartAccessible(QAccessibleInterface* parent, int index) : parent_(parent), index_(index) {}
    bool isValid() const override { return parent_ && parent_->isValid(); }
    // No QObject stands behind a part, so Qt can't find it by object. It is reached through the id
    // that Part registers, and validity and window are taken from the parent.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent_->window(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return parent_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.focusable = false;
        return s;
    }

private:
    QAccessibleInterface* parent_;
    int index_;
};

// A window with parts: it names them and says where they lie.
class PartsOwner {
public:
    virtual ~PartsOwner() = default;
    virtual int Parts() const = 0;
    virtual QString PartName(int index) const = 0;
    virtual QRect PartRect(int index) const = 0;  ///< in the window's coordinates

protected:
    // Parts are made on first request and then kept, so the same index hands a screen reader the
    // same object again. An index at or past Parts() gives null, but an interface already made for
    // it stays in ids_ and is reused when the window has that many parts again.
    QAccessibleInterface* Part(QAccessibleInterface* self, int index) const {
        if (index < 0 || index >= Parts()) return nullptr;
        // An id of 0 marks a part not made yet. If index 2 is asked for first, ids_ becomes 0, 0,
        // 0 and then just the last entry is filled.
        if (int(ids_.size()) <= index) ids_.resize(index + 1, 0);
        if (ids_[index] == 0) ids_[index] = QAccessible::registerAccessibleInterface(new PartAccessible(self, index));
        return QAccessible::accessibleInterface(ids_[index]);
    }
    // Compares by identity, so it finds just those parts that Part has already made; anything else
    // gives -1.
    int IndexOf(const QAccessibleInterface* child) const {
        for (int i = 0; i < int(ids_.size()); ++i)
            if (ids_[i] && QAccessible::accessibleInterface(ids_[i]) == child) return i;
        return -1;
    }
    // Qt's registry owns the registered parts, so they are deleted through it. Clearing the ids
    // afterwards keeps a second call from deleting them twice.
    void DropParts() {
        for (QAccessible::Id id : ids_)
            if (id) QAccessible::deleteAccessibleInterface(id);
        ids_.clear();
    }

private:
    // Mutable because child() is const in Qt's interface, yet the first request for a part has to
    // record its id.
    mutable std::vector<QAccessible::Id> ids_;
};

// Answers Qt's child queries from Parts, PartName and PartRect, so a window with parts overrides
// just those three. With the defaults it has no children, as for the title bar and the map.
template <typename Window>
class WindowAccessible : public QAccessibleWidget, public PartsOwner {
public:
    WindowAccessible(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role) {}
    // The parts point back at this object, so they are removed while it still exists.
    ~WindowAccessible() override { DropParts(); }
    // The cast is unchecked: it relies on GameFactory pairing each interface class with its own
    // kind of window.
    Window* Shown() const { return static_cast<Window*>(widget()); }
    int childCount() const override { return Parts(); }
    QAccessibleInterface* child(int index) const override { return Part(const_cast<WindowAccessible*>(this), index); }
    int indexOfChild(const QAccessibleInterface* child) const override { return IndexOf(child); }
    // Qt passes screen coordinates, while PartRect is in the window's, hence the mapping. Where
    // parts overlap, the lowest index wins.
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < Parts(); ++i)
            if (PartRect(i).contains(widget()->mapFromGlobal(QPoint(x, y)))) return child(i);
        return nullptr;
    }
    int Parts() const override { return 0; }
    QString PartName(int) const override { return QString(); }
    QRect PartRect(int) const override { return QRect(); }
};

// Defined after WindowAccessible's base classes are known. The dynamic_cast goes sideways, from
// the parent's QAccessibleInterface base to its PartsOwner base, which works because
// WindowAccessible derives from both.
QString PartAccessible::text(QAccessible::Text t) const {
    if (t != QAccessible::Name || !isValid()) return QString();
    auto* owner = dynamic_cast<PartsOwner*>(parent_);
    return owner ? Translated(owner->PartName(index_)) : QString();
}

// Turns the part's place in the window into screen coordinates; just the corner is mapped, the
// size carries over. Without an owner or a widget the result is an empty rectangle.
QRect PartAccessible::rect() const {
    auto* owner = dynamic_cast<PartsOwner*>(parent_);
    auto* widget = parent_ && parent_->object() ? qobject_cast<QWidget*>(parent_->object()) : nullptr;
    if (!owner || !widget) return QRect();
    const QRect r = owner->PartRect(index_);
    return QRect(widget->mapToGlobal(r.topLeft()), r.size());
}

class TitleBarAccessible : public WindowAccessible<TTitleBarWn> {
public:
    explicit TitleBarAccessible(QWidget* w) : WindowAccessible(w, QAccessible::StatusBar) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return Tx::tr("Title bar");
        if (t == QAccessible::Value || t == QAccessible::Description) return TitleBarText(Shown()->ShownEmp);
        return QAccessibleWidget::text(t);
    }
};

// Value describes the area under the cursor and Description the message panel. AnnouncePanel
// reports a change of the latter, which a screen reader then fetches from here.
class MapAccessible : public WindowAccessible<TMapWn> {
public:
    explicit MapAccessible(QWidget* w) : WindowAccessible(w, QAccessible::Graphic) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return Tx::tr("Map");
        // The cursor's area, then what the message panel says.
        if (t == QAccessible::Value) return Shown()->CursorArea() ? AreaText(Shown()->CursorArea()) : QString();
        if (t == QAccessible::Description) {
            // Spoken as drawn: each line in the player's language.
            QStringList lines;
            for (const QString& line : Shown()->PanelLines) lines << Translated(line);
            return lines.join(' ');
        }
        return QAccessibleWidget::text(t);
    }
};

class CmdMenuAccessible : public WindowAccessible<TCmdMenu> {
public:
    explicit CmdMenuAccessible(QWidget* w) : WindowAccessible(w, QAccessible::ToolBar) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return Tx::tr("Commands");
        return QAccessibleWidget::text(t);
    }
    // The clamp keeps child indexes within 0..MaxBoxes - 1, and a negative CmdCount counts as no
    // boxes.
    int Parts() const override { return std::clamp<int>(Shown()->CmdCount, 0, TCmdMenu::MaxBoxes); }
    QString PartName(int i) const override { return Shown()->BoxLabel(static_cast<short>(i)); }
    QRect PartRect(int i) const override { return ToQRect(Shown()->BoxRect(static_cast<short>(i))); }
};

// The choices a requester offers, in the order of its buttons.
std::vector<int16_t> Choices(const TAreaWn& w) {
    // Maps a button's position to its choice code, since the two can differ. If just codes 0 and
    // ReqCancel have a point, the list is {0, ReqCancel} and part 1 is Cancel.
    std::vector<int16_t> out;
    for (int16_t c = 0; c <= ReqCancel; ++c)
        if (w.ReqChoicePoint(c)) out.push_back(c);
    return out;
}

// The list of choices is rebuilt on each query, because the requester can change between two of
// them. A part kept from a longer list may then ask with an index past the end, so PartName and
// PartRect check it and answer with nothing.
class AreaWnAccessible : public WindowAccessible<TAreaWn> {
public:
    explicit AreaWnAccessible(QWidget* w) : WindowAccessible(w, QAccessible::Pane) {}
    QString text(QAccessible::Text t) const override {
        const TAreaWn& w = *Shown();
        if (t == QAccessible::Name) return Tx::tr(w.IsTarget ? Tx::N("Target: ") : Tx::N("Area: ")) + AreaText(w.Area);
        if (t == QAccessible::Value) return Translated(w.ShownMsg);
        return QAccessibleWidget::text(t);
    }
    int Parts() const override { return int(Choices(*Shown()).size()); }
    QString PartName(int i) const override {
        const auto choices = Choices(*Shown());
        return i < int(choices.size()) ? RequesterChoiceName(Shown()->ReqKind, choices[i], QString()) : QString();
    }
    QRect PartRect(int i) const override {
        const auto choices = Choices(*Shown());
        if (i >= int(choices.size())) return QRect();
        // The choice point is relative to the picture; adding PictureOrigin brings it into window
        // coordinates. The box is centred on it: a middle of (50, 40) gives a corner of (42, 30)
        // and a size of 16 by 20.
        const QPoint middle = *Shown()->ReqChoicePoint(choices[i]) + Shown()->PictureOrigin();
        return QRect(middle - QPoint(8, 10), QSize(16, 20));
    }
};

// Qt calls this with the object's class name and then its base classes' names until an interface
// comes back, so null means "not mine, go on". A class derived from TCmdMenu is recognised by the
// cast, and the name test accepts it at the first step, under its own name.
QAccessibleInterface* GameFactory(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    if (className == QLatin1String("TTitleBarWn")) return new TitleBarAccessible(widget);
    if (className == QLatin1String("TMapWn")) return new MapAccessible(widget);
    if (className == QLatin1String("TAreaWn")) return new AreaWnAccessible(widget);
    if (qobject_cast<TCmdMenu*>(object) && object->metaObject()->className() == className)
        return new CmdMenuAccessible(widget);
    return nullptr;
}

}  // namespace

// The flag makes repeated calls harmless. Qt caches an interface per object, so this must run
// before a game window is first queried.
void InstallGameAccessibility() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(GameFactory);
}

// A negative e stands for a minor power and is answered even while Empires is null; 0 and numbers
// above MaxEmpires give an empty string.
QString TitleBarText(int e) {
    if (!Empires || e < 1 || e > MaxEmpires) return e < 0 ? Tx::tr("A minor power") : QString();
    const EmpireRecord& r = Empires[e];
    QStringList cards;
    for (int k = 0; k < MaxHoldingCards; ++k) {
        const int card = r.HoldingCards[k];
        // An empty card slot holds 0 and is skipped; the upper bound keeps the index inside
        // HCStrings.
        if (card >= 1 && card <= NumCardKinds) cards << QString::fromLatin1(HCStrings[card]);
    }
    // The numbered markers let a translation reorder the sentence, but the arg calls must stay in
    // the order of the numbers.
    return Tx::tr("%1. Military %2, administration %3, diplomacy %4. Gold %5. Cards: %6.")
        .arg(EmpireName(e))
        .arg(int(r.Statures[Military]))
        .arg(int(r.Statures[Administration]))
        .arg(int(r.Statures[Diplomatic]))
        .arg(int(r.Gold))
        .arg(cards.isEmpty() ? Tx::tr("none") : cards.join(", "));
}

// Owner is looked at before MinorOwner, so with Owner 0 and MinorOwner 3 the text says "a minor
// power", and with both 0 "independent". Court and unrest are mentioned just when set.
QString AreaText(int16_t area) {
    if (!MapArea(area)) return QString();
    const AreaRecord& a = Areas[area];
    QString owner = Tx::tr("independent");
    if (a.Owner >= 1 && a.Owner <= MaxEmpires)
        owner = EmpireName(a.Owner);
    else if (a.MinorOwner != 0)
        owner = Tx::tr("a minor power");
    QString text = QStringLiteral("%1, %2").arg(DisplayText(a.Name), owner);
    if (a.Court) text += Tx::tr(", court");
    text += Tx::tr(", social state %1").arg(int(a.CurSS));
    if (a.Unrest) text += Tx::tr(", in unrest");
    text += Tx::tr(", forts %1, armies %2").arg(int(a.Forts)).arg(int(a.Armies));
    if (a.Religion >= 0 && a.Religion < NumReligions) text += QStringLiteral(", ") + Tx::tr(ReligionNames[a.Religion]);
    return text;
}

// Cancel is tested first, so it reads the same for all kinds. For gold the choice code is itself
// the amount: choice 2 gives "2 gold". In a tax requester code 1 is a second way to cancel, and an
// unknown kind gives an empty name.
QString RequesterChoiceName(int16_t kind, int16_t choice, const QString& yesText) {
    if (choice == ReqCancel) return Tx::tr("Cancel");
    switch (kind) {
        case ReqKindGold:
            return Tx::tr("%1 gold").arg(choice);
        case ReqKindTax:
            return choice == 0 ? Tx::tr("Tax") : choice == 1 ? Tx::tr("Cancel") : Tx::tr("Exploit");
        case ReqKindYesNo:
            return yesText.isEmpty() ? Tx::tr("Yes") : Translated(yesText);
        default:
            return QString();
    }
}

// The lines serve just to tell whether there is anything to say; the events carry no text. A
// screen reader reads the map's Description, so PanelLines must be up to date before this is
// called.
void AnnouncePanel(QObject* map, const QStringList& lines) {
    if (!QAccessible::isActive() || !map || lines.isEmpty()) return;
    QAccessibleEvent changed(map, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
    // An alert is what a screen reader speaks at once.
    QAccessibleEvent alert(map, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

// The new value is read from the window's own interface and sent with the event, so the window
// must hold its new state before the call. The name event follows because an area window's name
// also contains changing facts, such as owner and armies.
void AnnounceChange(QObject* window) {
    if (!QAccessible::isActive() || !window) return;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(window);
    if (!face) return;
    QAccessibleValueChangeEvent changed(window, face->text(QAccessible::Value));
    QAccessible::updateAccessibility(&changed);
    QAccessibleEvent name(window, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
}
