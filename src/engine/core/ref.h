#pragma once

#include <cstddef>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/core/object.h"

namespace detail {
[[noreturn]] void ThrowStaleRef(const std::type_info& pointerType, bool wasSet);
}

/// A checked weak link to an `Object`, or to an interface of one. It tests false once the target is destroyed and
/// throws when followed. `T` may be only forward-declared where the link is declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) : _target(target), _liveness(target ? AsObject(*target).Hold() : nullptr) {}

    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Get(), other._liveness) {}

    Ref(const Ref& other) : Ref(other._target, other._liveness) {}
    Ref(Ref&& other) noexcept
        : _target(std::exchange(other._target, nullptr)), _liveness(std::exchange(other._liveness, nullptr)) {}
    ~Ref() { detail::Release(_liveness); }

    Ref& operator=(Ref other) noexcept {
        std::swap(_target, other._target);
        std::swap(_liveness, other._liveness);
        return *this;
    }

    /// The target, or null when there is none or it is gone. Do not keep the pointer beyond this frame.
    T* Get() const { return _liveness && _liveness->alive ? _target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target) detail::ThrowStaleRef(typeid(T*), _liveness != nullptr);
        return *target;
    }

    /// The target's instance id, also after it is gone; 0 when the link was never set.
    int Id() const { return _liveness ? _liveness->id : 0; }

    /// The same target as another class or interface; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    /// Equal when both were set to the same object, living or not, or both were never set.
    friend bool operator==(const Ref& a, const Ref& b) { return a._liveness == b._liveness; }
    friend bool operator==(const Ref& ref, std::nullptr_t) { return !ref; }

private:
    template <class U>
    friend class Ref;

    Ref(T* target, detail::Liveness* liveness) : _target(target), _liveness(liveness) {
        if (_liveness) _liveness->holders++;
    }

    static const Object& AsObject(T& target) {
        if constexpr (std::is_base_of_v<Object, T>)
            return target;
        else
            return dynamic_cast<const Object&>(target);
    }

    T* _target = nullptr;
    detail::Liveness* _liveness = nullptr;
};

template <class T>
Ref(T&) -> Ref<T>;
template <class T>
Ref(T*) -> Ref<T>;
template <class T>
Ref(Ref<T>&) -> Ref<T>;
template <class T>
Ref(const Ref<T>&) -> Ref<T>;
