/** @file deferred.h Deleting windows, menus and commands safely from inside their own handlers. */
#pragma once

#include <QObject>
#include <QWidget>
#include <type_traits>

namespace deferred_detail {
// Owns a plain object until the event loop that asked for its deletion runs again.
template <class T>
class Holder : public QObject {
public:
    explicit Holder(T* object) : object_(object) {}
    ~Holder() override { delete object_; }

private:
    T* object_;
};
void Schedule(QObject* object);
}  // namespace deferred_detail

// Clears the global pointer at once and deletes the object after the current
// handler has returned, so nothing runs on a freed object. Widgets are hidden
// at once.
template <class T>
void DeferDelete(T*& pointer) {
    T* object = pointer;
    pointer = nullptr;
    if (!object) return;
    if constexpr (std::is_base_of_v<QObject, T>) {
        if constexpr (std::is_base_of_v<QWidget, T>) object->hide();
        deferred_detail::Schedule(object);
    } else {
        deferred_detail::Schedule(new deferred_detail::Holder<T>(object));
    }
}

// Deletes everything whose deletion was deferred (tests call this where the
// program would return to its event loop).
void FlushDeferredDeletes();
