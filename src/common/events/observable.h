#pragma once

#include <functional>
#include <memory>

#include "common/events/disposable.h"

namespace Velmora::DisposableActions {

/// A subscription to an observable: it hears each `Invoke`, and disposing it unsubscribes.
template <class T = void>
class IObserver : public IDisposable {
public:
    virtual void OnNotify(const T& payload) = 0;
};

template <>
class IObserver<void> : public IDisposable {
public:
    virtual void OnNotify() = 0;
};

/// Something that announces an event to the observers subscribed to it. Implementations are `Object`s, so that a
/// subscription can tell when its observable has gone.
template <class T = void>
class IObservable {
public:
    virtual ~IObservable() = default;
    virtual void AddListener(std::shared_ptr<IObserver<T>> observer) = 0;
    virtual void RemoveListener(IObserver<T>& observer) = 0;
    virtual void Invoke(const T& payload) = 0;
};

template <>
class IObservable<void> {
public:
    virtual ~IObservable() = default;
    virtual void AddListener(std::shared_ptr<IObserver<>> observer) = 0;
    virtual void RemoveListener(IObserver<>& observer) = 0;
    virtual void Invoke() = 0;
};

/// What a listener of an event of `T` is called with.
template <class T>
struct CallbackOf {
    using type = std::function<void(const T&)>;
};

template <>
struct CallbackOf<void> {
    using type = std::function<void()>;
};

template <class T = void>
using Callback = typename CallbackOf<T>::type;

}  // namespace Velmora::DisposableActions
