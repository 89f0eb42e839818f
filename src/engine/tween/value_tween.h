#pragma once

#include <cmath>
#include <functional>
#include <optional>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/tween/tween_core.h"

namespace detail {

/// Exact at both ends, whatever rounding would do in between.
template <class T>
T Blend(const T& from, const T& to, float progress) {
    if (progress == 0) return from;
    if (progress == 1) return to;
    return from + (to - from) * progress;
}

/// The shorter way round; overshoot is held at the ends.
inline Quat Blend(const Quat& from, const Quat& to, float progress) {
    if (progress <= 0) return from;
    if (progress >= 1) return to;
    return glm::slerp(from, to, progress);
}

template <class T>
T Offset(const T& start, const T& by) {
    return start + by;
}

inline Quat Offset(const Quat& start, const Quat& by) {
    return start * by;
}

/// A value read and written through two functions, from where it is when the tween begins to `to`.
template <class T>
class ValueTween final : public TweenCore {
public:
    ValueTween(std::function<T()> get, std::function<void(T)> set, T to)
        : _get(std::move(get)), _set(std::move(set)), _to(to) {}

    /// Starts here instead of at the value found.
    std::optional<T> from;

protected:
    void Begin() override {
        _start = from ? *from : _get();
        _end = relative ? Offset(_start, _to) : _to;
    }
    void Apply(float progress) override { _set(Blend(_start, _end, progress)); }

private:
    std::function<T()> _get;
    std::function<void(T)> _set;
    T _to;
    T _start{};
    T _end{};
};

}  // namespace detail
