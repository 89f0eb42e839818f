/*
 * Turns an object from the rotation it has when the tween begins to a target given in Euler
 * degrees. Begin records both ends as angles and as quaternions; Apply blends one pair or the
 * other and writes the result in local or world space.
 */
#include "engine/tween/rotate_tween.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/tween/value_tween.h"

namespace detail {

void RotateTween::Begin() {
    // Blending angles keeps whole turns: 0 to 360 degrees sweeps all the way round, while as
    // quaternions both ends are the same orientation.
    _byAngles = relative || _mode == RotateMode::Beyond360;
    _startAngles = _local ? _object.LocalEulerAngles() : _object.EulerAngles();
    _endAngles = relative ? _startAngles + _degrees : _degrees;
    _startRotation = _local ? _object.LocalRotation() : _object.Rotation();
    _endRotation = Euler(_endAngles);
}

void RotateTween::Apply(float progress) {
    // The end rotation is set as stored, so no rounding from a blend remains in it.
    Quat rotation = progress == 1 ? _endRotation
                    : _byAngles   ? Euler(Blend(_startAngles, _endAngles, progress))
                                  : Blend(_startRotation, _endRotation, progress);
    if (_local)
        _object.SetLocalRotation(rotation);
    else
        _object.SetRotation(rotation);
}

}  // namespace detail
