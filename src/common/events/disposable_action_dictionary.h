#pragma once

#include <memory>
#include <type_traits>
#include <unordered_map>

#include "common/events/disposable_action.h"
#include "common/events/observable_extensions.h"

namespace Velmora::DisposableActions {

/// One event per key, made when it is first asked for; the wallet keeps one per currency. Keys compare as their type
/// does: pointers by identity.
template <class TKey, class TValue = void>
class DisposableActionDictionary {
public:
    IObservable<TValue>& GetObservable(const TKey& key) {
        auto& event = _dictionary[key];
        if (!event) event = std::make_unique<DisposableAction<TValue>>();
        return *event;
    }

    std::shared_ptr<IObserver<TValue>> AddListener(const TKey& key, Callback<TValue> action) {
        return ObservableExtensions::AddListener(GetObservable(key), std::move(action));
    }

    /// Nothing happens for a key that nobody has asked for, and it gets no event.
    void Invoke(const TKey& key)
        requires std::is_void_v<TValue>
    {
        if (auto found = _dictionary.find(key); found != _dictionary.end()) found->second->Invoke();
    }

    template <class V = TValue>
        requires(!std::is_void_v<V>)
    void Invoke(const TKey& key, const std::type_identity_t<V>& value) {
        if (auto found = _dictionary.find(key); found != _dictionary.end()) found->second->Invoke(value);
    }

    bool Contains(const TKey& key) const { return _dictionary.contains(key); }

private:
    std::unordered_map<TKey, std::unique_ptr<DisposableAction<TValue>>> _dictionary;
};

}  // namespace Velmora::DisposableActions
