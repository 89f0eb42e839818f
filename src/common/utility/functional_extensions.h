#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/exceptions.h"

/// Fluent set-up of values: `With(sceneObject, [](SceneObject& o) { o.SetTag("Road"); })`.
namespace FunctionalExtensions {

namespace detail {

/// A function object that can be empty (a `std::function`, a pointer) and is.
template <class F>
bool IsEmpty(const F& function) {
    if constexpr (std::is_constructible_v<bool, const F&>)
        return !static_cast<bool>(function);
    else
        return false;
}

template <class F>
void Require(const F& function, const char* name) {
    if (IsEmpty(function)) throw ArgumentException(name);
}

}  // namespace detail

/// A value handed back as it was given: a reference stays one, a temporary is moved out.
template <class T>
using Fluent = std::conditional_t<std::is_lvalue_reference_v<T>, T, std::remove_cvref_t<T>>;

/// Calls the function on the value, unless it is empty or `when` is false, ignoring what it returns; returns the value.
template <class T, class Action>
Fluent<T> With(T&& value, Action&& action, bool when = true) {
    if (when && !detail::IsEmpty(action)) std::invoke(action, value);
    return std::forward<T>(value);
}

/// The condition is asked once, also when the action is empty.
template <class T, class Action, std::invocable Condition>
Fluent<T> With(T&& value, Action&& action, Condition&& when) {
    detail::Require(when, "when");
    const bool holds = std::invoke(when);
    return With(std::forward<T>(value), std::forward<Action>(action), holds);
}

template <class T, class Selector>
decltype(auto) Return(T&& value, Selector&& selector) {
    detail::Require(selector, "selector");
    return std::invoke(selector, std::forward<T>(value));
}

/// Walks the whole sequence once and returns it, the same object. An action that also takes an `int` is given each
/// element's index.
template <class Sequence, class Action>
Sequence& Foreach(Sequence& sequence, Action&& action) {
    if (detail::IsEmpty(action)) return sequence;
    int index = 0;
    for (auto&& item : sequence) {
        if constexpr (std::is_invocable_v<Action&, decltype(item), int>)
            std::invoke(action, item, index++);
        else
            std::invoke(action, item);
    }
    return sequence;
}

/// A new list with `selector(item, index)` for each item.
template <class Sequence, class Selector>
auto Select(const Sequence& sequence, Selector&& selector) {
    detail::Require(selector, "selector");
    using Item = decltype(*std::begin(sequence));
    std::vector<std::decay_t<std::invoke_result_t<Selector&, Item, int>>> selected;
    int index = 0;
    for (auto&& item : sequence) selected.push_back(std::invoke(selector, item, index++));
    return selected;
}

}  // namespace FunctionalExtensions
