#pragma once

#include <memory>
#include <utility>

#include "common/events/observable.h"
#include "engine/core/ref.h"

namespace Velmora::DisposableActions {

/// A subscription that knows its observable. Disposing it unsubscribes once; disposing it after the observable has
/// gone does nothing. A disposed subscription stays disposed.
template <class T = void>
class Observer : public IObserver<T>, public std::enable_shared_from_this<Observer<T>> {
public:
    void Dispose() final {
        if (_disposed) return;
        // The observable may hold the last link to this subscription.
        auto keep = this->weak_from_this().lock();
        if (IObservable<T>* observable = _observable.Get()) observable->RemoveListener(*this);
        _disposed = true;
    }

protected:
    /// Subscribes nothing: whoever makes the observer adds it to the observable.
    explicit Observer(IObservable<T>& observable) : _observable(&observable) {}

private:
    Ref<IObservable<T>> _observable;
    bool _disposed = false;
};

/// A subscription that calls a function.
template <class T = void>
class ActionObserver final : public Observer<T> {
public:
    ActionObserver(IObservable<T>& observable, Callback<T> action)
        : Observer<T>(observable), _action(std::move(action)) {}

    void OnNotify(const T& payload) override { _action(payload); }

private:
    Callback<T> _action;
};

template <>
class ActionObserver<void> final : public Observer<> {
public:
    ActionObserver(IObservable<>& observable, Callback<> action) : Observer(observable), _action(std::move(action)) {}

    void OnNotify() override { _action(); }

private:
    Callback<> _action;
};

}  // namespace Velmora::DisposableActions
