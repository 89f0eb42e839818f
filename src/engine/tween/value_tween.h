#pragma once

#include <cmath>
#include <functional>
#include <numbers>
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

/// A kick away from the start value that swings back and settles there: `swings` half-swings in all, each
/// `elasticity` as far to the other side and all dying away.
class PunchTween final : public TweenCore {
public:
    PunchTween(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 punch, int swings, float elasticity)
        : _get(std::move(get)),
          _set(std::move(set)),
          _punch(punch),
          _swings(std::max(swings, 1)),
          _elasticity(elasticity) {}

protected:
    void Begin() override { _start = _get(); }
    void Apply(float progress) override {
        if (progress <= 0 || progress >= 1) return _set(_start);
        float wave = std::sin(std::numbers::pi_v<float> * float(_swings) * progress);
        if (wave < 0) wave *= _elasticity;
        _set(_start + _punch * (wave * (1 - progress)));
    }

private:
    std::function<Vec3()> _get;
    std::function<void(Vec3)> _set;
    Vec3 _punch;
    int _swings;
    float _elasticity;
    Vec3 _start{0};
};

}  // namespace detail
