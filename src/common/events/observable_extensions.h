#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "common/events/engine_event_observer.h"
#include "common/events/event_trigger_observer.h"
#include "common/events/observer.h"
#include "engine/async/cancellation.h"
#include "engine/async/task.h"

namespace Velmora::DisposableActions {

/// How listeners subscribe: `AddTo(WithInvoke(AddListener(event, handler)), _group);` subscribes, runs the handler
/// once with the current state, and hands the subscription to the group that `OnDisable` disposes.
inline namespace ObservableExtensions {

/// Dropping the returned subscription does not unsubscribe: disposing it does.
inline std::shared_ptr<IObserver<>> AddListener(IObservable<>& observable, Callback<> action) {
    auto observer = std::make_shared<ActionObserver<>>(observable, std::move(action));
    observable.AddListener(observer);
    return observer;
}

template <class T>
std::shared_ptr<IObserver<T>> AddListener(IObservable<T>& observable, std::type_identity_t<Callback<T>> action) {
    auto observer = std::make_shared<ActionObserver<T>>(observable, std::move(action));
    observable.AddListener(observer);
    return observer;
}

/// An engine event that lives at least as long as the subscription, or that belongs to `eventOwner`.
inline std::shared_ptr<IDisposable> AddListener(Event<>& event, std::function<void()> action,
                                                Ref<const Object> eventOwner = nullptr) {
    auto observer = std::make_shared<EngineEventObserver>(event, std::move(action), std::move(eventOwner));
    observer->Subscribe();
    return observer;
}

/// A button's click: anything with an `onClick` event.
template <class Button>
    requires requires(Button& button) {
        { button.onClick } -> std::same_as<Event<>&>;
    } && std::derived_from<Button, Object>
std::shared_ptr<IDisposable> AddListener(Button& button, std::function<void()> action) {
    return AddListener(button.onClick, std::move(action), Ref<const Object>(&button));
}

/// One kind of event of an event-trigger component (see `EventTriggerObserver`).
template <class Trigger>
std::shared_ptr<IDisposable> AddListener(Trigger& eventTrigger, typename Trigger::Kind triggerType,
                                         std::function<void(const typename Trigger::Data&)> action) {
    return std::make_shared<EventTriggerObserver<Trigger>>(eventTrigger, triggerType, std::move(action));
}

/// Notifies this one subscription once, now, and hands it on.
template <class Subscription>
std::shared_ptr<Subscription> WithInvoke(std::shared_ptr<Subscription> observer) {
    observer->OnNotify();
    return observer;
}

template <class Subscription, class T>
std::shared_ptr<Subscription> WithInvoke(std::shared_ptr<Subscription> observer, const T& value) {
    observer->OnNotify(value);
    return observer;
}

/// Hands the disposable to the group and returns it.
template <class Disposable>
std::shared_ptr<Disposable> AddTo(std::shared_ptr<Disposable> disposable, IGroupedDisposable& groupedDisposable) {
    groupedDisposable.Add(disposable);
    return disposable;
}

/// Ends after the next `Invoke`, which may come at any time after the call; the task looks once a frame, never
/// inside the `Invoke`. The subscription is gone once the task has ended, however it ended.
Task<> AsTask(IObservable<>& observable, CancellationToken cancellationToken = {});

}  // namespace ObservableExtensions

}  // namespace Velmora::DisposableActions
