#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/ref.h"

namespace Dunmarrow {

/// A callable that can be compared, so that it can be removed again from where it was added. One made from an object
/// and a member function equals every other made from the same two; one made from any other callable equals only its
/// own copies, so keep it to remove it. One bound to an engine object does nothing once that object is destroyed.
template <class... Args>
class Delegate {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, Delegate> && !std::is_same_v<std::decay_t<F>, std::nullptr_t> &&
                 std::is_invocable_v<F&, Args...>)
    Delegate(F function) : _call(std::make_shared<const Function>(std::move(function))) {
        _key.token = _call.get();
    }

    template <class C, class R>
    Delegate(C& target, R (C::*method)(Args...)) : Delegate(Bind(target, method)) {}
    template <class C, class R>
    Delegate(C& target, R (C::*method)(Args...) const) : Delegate(Bind(target, method)) {}

    explicit operator bool() const { return _call != nullptr; }

    void operator()(Args... args) const {
        if (!_call || (_bound && !_target)) return;
        (*_call)(std::forward<Args>(args)...);
    }

    bool operator==(const Delegate& other) const {
        return _key.token == other._key.token && _key.method == other._key.method;
    }

    /// The same callback, taking other arguments: `call(source, args...)` makes the call. It equals every callback
    /// that `source` equals.
    template <class... From, class Call>
    static Delegate Adapt(const Delegate<From...>& source, Call call) {
        Delegate adapted;
        if (!source) return adapted;
        adapted._call = std::make_shared<const Function>(
            [inner = source, call](Args... args) { call(inner, std::forward<Args>(args)...); });
        adapted._key = {source._key.token, source._key.method};
        adapted._target = source._target;
        adapted._bound = source._bound;
        return adapted;
    }

private:
    template <class...>
    friend class Delegate;

    using Function = std::function<void(Args...)>;
    using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;

    struct Key {
        const void* token = nullptr;
        MethodBytes method{};
    };

    template <class C, class Method>
    static Delegate Bind(C& target, Method method) {
        static_assert(sizeof(Method) <= sizeof(MethodBytes));
        Delegate bound;
        bound._call = std::make_shared<const Function>([&target, method](Args... args) { (target.*method)(args...); });
        if constexpr (std::is_polymorphic_v<C>)
            bound._key.token = dynamic_cast<const void*>(&target);
        else
            bound._key.token = &target;
        std::memcpy(bound._key.method.data(), &method, sizeof(Method));
        if constexpr (std::is_polymorphic_v<C>)
            if (const auto* object = dynamic_cast<const Object*>(&target)) {
                bound._target = Ref<const Object>(object);
                bound._bound = true;
            }
        return bound;
    }

    std::shared_ptr<const Function> _call;
    Key _key;
    Ref<const Object> _target;
    bool _bound = false;
};

/// An ordered list of callbacks, called in the order they were added. The list being called is the one there was when
/// the call began: changes made meanwhile count from the next call. An exception skips the callbacks after it.
template <class... Args>
class Multicast {
public:
    using Handler = Delegate<Args...>;

    /// Appends; the same callback added twice is called twice. An empty one is not added.
    void Add(Handler handler) {
        Change([&](List& list) { list.push_back(std::move(handler)); }, bool(handler));
    }
    /// Puts it before those already there.
    void AddFirst(Handler handler) {
        Change([&](List& list) { list.insert(list.begin(), std::move(handler)); }, bool(handler));
    }
    /// Takes away the last registration of that callback; false when there is none.
    bool Remove(const Handler& handler) {
        if (!_handlers) return false;
        auto found = std::find(_handlers->rbegin(), _handlers->rend(), handler);
        if (found == _handlers->rend()) return false;
        const auto index = std::distance(_handlers->begin(), found.base()) - 1;
        Change([&](List& list) { list.erase(list.begin() + index); }, true);
        return true;
    }
    void Clear() { _handlers.reset(); }

    bool IsEmpty() const { return !_handlers; }
    int Count() const { return _handlers ? int(_handlers->size()) : 0; }

    void operator()(Args... args) const {
        const std::shared_ptr<const List> calling = _handlers;
        if (!calling) return;
        for (const Handler& handler : *calling) handler(args...);
    }

private:
    using List = std::vector<Handler>;

    template <class Edit>
    void Change(Edit edit, bool changes) {
        if (!changes) return;
        auto list = _handlers ? std::make_shared<List>(*_handlers) : std::make_shared<List>();
        edit(*list);
        if (list->empty())
            _handlers.reset();
        else
            _handlers = std::move(list);
    }

    std::shared_ptr<const List> _handlers;
};

}  // namespace Dunmarrow
