#pragma once

#include <memory>
#include <vector>

#include "engine/core/demangle.h"
#include "engine/core/exceptions.h"
#include "engine/reflect/type.h"
#include "framework/lifetime/delegate.h"
#include "framework/lifetime/lifetime_interfaces.h"
#include "framework/update/engine_list.h"

namespace Dunmarrow::LifetimeManagement {

class LifetimeListBase;

/// A change of one list's own instances.
struct LifetimeListChange {
    const LifetimeListBase* list;
    ILifetime* instance;
    /// Where the instance is or was in that list's own cache.
    int index;
    /// For a removal, the last entry of that cache that swap-back moved into `index`, and where it stood; null and -1
    /// when nothing moved.
    ILifetime* moved = nullptr;
    int movedFrom = -1;
};

/// The live instances of one lifetime type: those constructed and not yet disposed whose own type it is, then, as one
/// sequence, those of the lists of every type below it (its sublists). An enumeration survives instances coming and
/// going while it runs: each instance that is there throughout is returned exactly once, one that arrives behind the
/// position is returned next, and one that arrives ahead is reached in its place.
class LifetimeListBase {
public:
    class Enumerator;

    explicit LifetimeListBase(const Type& type) : _type(type) {}
    LifetimeListBase(const LifetimeListBase&) = delete;
    ~LifetimeListBase();

    /// The type whose instances it holds.
    const Type& ListType() const { return _type; }

    int Count() const;
    /// The entry at `index` of the combined sequence; false and null when the sequence is shorter.
    bool TryGetAtIndex(int index, ILifetime*& cached) const;
    /// Throws `OutOfRangeException` with the type's full name as the message.
    ILifetime& At(int index) const;
    std::vector<ILifetime*> ToList() const;
    /// Whether the instance is in the combined sequence.
    bool Contains(int instanceID) const;

    // For the delegate trees and the hub.
    void Add(ILifetime& lifetime);
    void Remove(ILifetime& lifetime);
    /// Each at most once; in the order of the hub's build.
    void AddSublist(LifetimeListBase& sublist);
    /// Hears the sublists' changes, once they are all there.
    void Construct();

    /// Raised after this list's own cache changed; parent lists hear their sublists through them.
    Multicast<const LifetimeListChange&> ItemAdded, ItemRemoved;

private:
    int OwnCount() const { return _cache.Count(); }
    int OffsetOf(const LifetimeListBase& sublist) const;
    void SublistAdded(const LifetimeListChange& change);
    void SublistRemoved(const LifetimeListChange& change);
    void TellAdded(int index, ILifetime& instance) const;
    void TellRemoved(int index, ILifetime& instance, int movedFrom, ILifetime* moved) const;

    const Type& _type;
    EngineInterfacedList<ILifetime> _cache;
    std::vector<LifetimeListBase*> _sublists;
    mutable std::vector<Enumerator*> _enumerators;
};

/// Walks a list's combined sequence; it hears the list's changes from its creation until it is disposed or destroyed.
class LifetimeListBase::Enumerator {
public:
    explicit Enumerator(const LifetimeListBase& list);
    Enumerator(const Enumerator&) = delete;
    ~Enumerator() { Dispose(); }

    /// False at the end.
    bool MoveNext();
    /// The element last returned; null before the first step and after the end.
    ILifetime* Current() const { return _current; }
    void Reset();
    void Dispose();

private:
    friend class LifetimeListBase;

    void Added(int index, ILifetime& instance);
    void Removed(int index, ILifetime& instance, int movedFrom, ILifetime* moved);

    const LifetimeListBase* _list;
    int _currentIndex = -1;
    ILifetime* _current = nullptr;
    /// Instances that arrived behind the position and are still to be returned.
    std::vector<ILifetime*> _additiveItems;
};

namespace detail {

template <class T>
T& LifetimeCast(ILifetime& lifetime) {
    if (auto* cast = dynamic_cast<T*>(&lifetime)) return *cast;
    throw InvalidCastException(DottedTypeName(typeid(lifetime)) + " is not a " + TypeOf<T>().Name() + ".");
}

}  // namespace detail

/// The live list of `T` as `T`s: the hub's answer to `GetList<T>()`. It is a view of the list the hub keeps, and tests
/// false when the hub had none to give (it is not running).
template <class T>
class LifetimeList {
public:
    LifetimeList() = default;
    explicit LifetimeList(const LifetimeListBase* list) : _list(list) {}

    explicit operator bool() const { return _list != nullptr; }
    const LifetimeListBase* Base() const { return _list; }

    int Count() const { return _list ? _list->Count() : 0; }
    /// Throws `OutOfRangeException` (message: the full name of `T`) past the end, `InvalidCastException` for an entry
    /// that is not a `T`.
    T& operator[](int index) const {
        ILifetime* cached = nullptr;
        if (!_list || !_list->TryGetAtIndex(index, cached)) throw OutOfRangeException(TypeOf<T>().Name());
        return detail::LifetimeCast<T>(*cached);
    }
    bool TryGetAtIndex(int index, T*& cached) const {
        ILifetime* entry = nullptr;
        cached = nullptr;
        if (!_list || !_list->TryGetAtIndex(index, entry)) return false;
        cached = &detail::LifetimeCast<T>(*entry);
        return true;
    }
    std::vector<T*> ToList() const {
        std::vector<T*> all;
        if (!_list) return all;
        all.reserve(_list->Count());
        for (ILifetime* each : _list->ToList()) all.push_back(&detail::LifetimeCast<T>(*each));
        return all;
    }

    /// An enumerator of `T`s, registered with the list until it is destroyed.
    class Enumerator {
    public:
        explicit Enumerator(const LifetimeListBase& list) : _inner(list) {}
        bool MoveNext() { return _inner.MoveNext(); }
        T* Current() const { return _inner.Current() ? &detail::LifetimeCast<T>(*_inner.Current()) : nullptr; }
        void Reset() { _inner.Reset(); }
        void Dispose() { _inner.Dispose(); }

    private:
        LifetimeListBase::Enumerator _inner;
    };

    std::unique_ptr<Enumerator> GetEnumerator() const {
        if (!_list) throw NullReferenceException("There is no live list of " + TypeOf<T>().Name() + ".");
        return std::make_unique<Enumerator>(*_list);
    }

    // Range-for over an enumerator.
    class Iterator {
    public:
        Iterator() = default;
        explicit Iterator(std::unique_ptr<Enumerator> enumerator) : _enumerator(std::move(enumerator)) { ++*this; }
        T& operator*() const { return *_enumerator->Current(); }
        Iterator& operator++() {
            if (_enumerator && !_enumerator->MoveNext()) _enumerator.reset();
            return *this;
        }
        bool operator!=(const Iterator& end) const { return _enumerator != end._enumerator; }

    private:
        std::unique_ptr<Enumerator> _enumerator;
    };
    Iterator begin() const { return _list ? Iterator(GetEnumerator()) : Iterator(); }
    Iterator end() const { return {}; }

private:
    const LifetimeListBase* _list = nullptr;
};

}  // namespace Dunmarrow::LifetimeManagement
