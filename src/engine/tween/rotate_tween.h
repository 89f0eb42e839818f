#pragma once

#include "engine/core/math.h"
#include "engine/tween/tween_core.h"

class SceneObject;
enum class RotateMode;

namespace detail {

/// Turns through Euler angles or the shorter way, decided when it begins, since `SetRelative` comes after making.
class RotateTween final : public TweenCore {
public:
    RotateTween(SceneObject& object, Vec3 degrees, RotateMode mode, bool local)
        : _object(object), _degrees(degrees), _mode(mode), _local(local) {}

protected:
    void Begin() override;
    void Apply(float progress) override;

private:
    // The runner never steps a tween whose target is gone, and objects are freed only at the frame's end.
    SceneObject& _object;
    Vec3 _degrees;
    RotateMode _mode;
    bool _local;
    bool _byAngles = false;
    Vec3 _startAngles{0}, _endAngles{0};
    Quat _startRotation = NoRotation, _endRotation = NoRotation;
};

}  // namespace detail
