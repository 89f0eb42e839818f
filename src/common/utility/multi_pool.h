#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <utility>

#include "common/utility/pool.h"
#include "engine/core/exceptions.h"

namespace Velmora::Utility::Pooling {

/// Pools chosen by key, each with its own factory: the processors of each class, the police cars.
template <class TKey, class TValue>
class MultiPool {
public:
    using Factory = typename Pool<TValue>::Factory;

    /// A key keeps the first factory it was given.
    void RegisterFactory(const TKey& key, Factory factory) { _factories.try_emplace(key, std::move(factory)); }
    bool HasFactory(const TKey& key) const { return _factories.contains(key); }

    /// The key's pool is made on its first `Get`; a key without a factory is a `KeyNotFoundException`.
    TValue Get(const TKey& key) {
        auto pool = _pools.find(key);
        if (pool == _pools.end()) {
            auto factory = _factories.find(key);
            if (factory == _factories.end())
                throw KeyNotFoundException("No pool or factory is registered for the key.");
            pool = _pools.emplace(key, Pool<TValue>(factory->second)).first;
        }
        return pool->second.Get();
    }

    /// A key whose pool was never made is a `KeyNotFoundException`.
    void Release(const TKey& key, const TValue& instance) {
        auto pool = _pools.find(key);
        if (pool == _pools.end()) throw KeyNotFoundException("No pool has been made for the key.");
        pool->second.Release(instance);
    }

    /// Null until the key's first `Get`.
    const Pool<TValue>* Find(const TKey& key) const {
        auto pool = _pools.find(key);
        return pool == _pools.end() ? nullptr : &pool->second;
    }

private:
    std::unordered_map<TKey, Factory> _factories;
    std::unordered_map<TKey, Pool<TValue>> _pools;
};

}  // namespace Velmora::Utility::Pooling
