#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "common/events/observable.h"
#include "engine/core/object.h"

namespace Velmora::DisposableActions {

namespace detail {

/// The listeners of an event in subscription order. The list is never changed in place: each change stores a new one,
/// so that an `Invoke` under way walks the list it started with, without copying it.
template <class Listener>
class ListenerList {
public:
    using List = std::vector<std::shared_ptr<Listener>>;

    void Add(std::shared_ptr<Listener> listener) {
        auto next = std::make_shared<List>();
        if (_list) {
            next->reserve(_list->size() + 1);
            *next = *_list;
        }
        next->push_back(std::move(listener));
        _list = std::move(next);
    }

    /// Removes the last entry of that listener; an observer added twice stays subscribed once.
    void Remove(const Listener& listener) {
        if (!_list) return;
        for (std::size_t i = _list->size(); i-- > 0;) {
            if ((*_list)[i].get() != &listener) continue;
            if (_list->size() == 1) {
                _list = nullptr;
                return;
            }
            auto next = std::make_shared<List>(*_list);
            next->erase(next->begin() + std::ptrdiff_t(i));
            _list = std::move(next);
            return;
        }
    }

    /// Null when there are no listeners.
    const std::shared_ptr<const List>& Current() const { return _list; }

private:
    std::shared_ptr<const List> _list;
};

}  // namespace detail

/// An event that services and components announce to their listeners, in subscription order. A listener added during
/// an `Invoke` first hears the next one; one removed during it still hears it if it comes later in the list. A
/// listener's exception ends the `Invoke` and reaches the invoker. By convention only the owner invokes it.
template <class T = void>
class DisposableAction : public Object, public IObservable<T> {
public:
    DisposableAction() = default;
    DisposableAction(const DisposableAction&) = delete;
    DisposableAction& operator=(const DisposableAction&) = delete;

    void AddListener(std::shared_ptr<IObserver<T>> observer) final { _action.Add(std::move(observer)); }
    void RemoveListener(IObserver<T>& observer) final { _action.Remove(observer); }

    void Invoke(const T& payload) final {
        const std::shared_ptr<const List> listeners = _action.Current();
        if (!listeners) return;
        for (const auto& listener : *listeners) listener->OnNotify(payload);
    }

    bool HasListeners() const { return _action.Current() != nullptr; }

private:
    using List = typename detail::ListenerList<IObserver<T>>::List;

    detail::ListenerList<IObserver<T>> _action;
};

template <>
class DisposableAction<void> : public Object, public IObservable<> {
public:
    DisposableAction() = default;
    DisposableAction(const DisposableAction&) = delete;
    DisposableAction& operator=(const DisposableAction&) = delete;

    void AddListener(std::shared_ptr<IObserver<>> observer) final { _action.Add(std::move(observer)); }
    void RemoveListener(IObserver<>& observer) final { _action.Remove(observer); }

    void Invoke() final {
        const std::shared_ptr<const List> listeners = _action.Current();
        if (!listeners) return;
        for (const auto& listener : *listeners) listener->OnNotify();
    }

    bool HasListeners() const { return _action.Current() != nullptr; }

private:
    using List = detail::ListenerList<IObserver<>>::List;

    detail::ListenerList<IObserver<>> _action;
};

}  // namespace Velmora::DisposableActions
