#pragma once

#include <cmath>
#include <functional>
#include <numbers>

#include "engine/core/math.h"
#include "engine/tween/tween_core.h"

namespace detail {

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
