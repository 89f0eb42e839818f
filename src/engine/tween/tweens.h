#pragma once

#include <functional>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"

class SceneObject;

/// Which way a rotation tween turns.
enum class RotateMode {
    /// The shorter way to the end rotation; 0 to 720 does not move.
    Shortest,
    /// Through every Euler angle on the way, so 0 to 720 turns twice. Relative rotations always turn this way.
    Beyond360,
};

/// Making tweens, and controlling them by id or target. Each returns a tween that has started; see `Tween`.
///
/// Tweens of scene objects have the object as their target. The others take the object whose life they share:
/// the getter and setter may touch it freely, since they are never called once it is gone.
namespace Tweens {

// Values of anything, through a getter and a setter.

Tween Float(Ref<Object> target, std::function<float()> get, std::function<void(float)> set, float to, float seconds);
Tween Vector2(Ref<Object> target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float seconds);
Tween Vector3(Ref<Object> target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float seconds);
Tween Tint(Ref<Object> target, std::function<Color()> get, std::function<void(Color)> set, Color to, float seconds);
/// A number from `from` to `to`, handed to `step` each frame: count-ups, progress bars.
Tween Value(Ref<Object> target, float from, float to, float seconds, std::function<void(float)> step);

// What the user interface animates: an opacity, a fill amount, a position relative to an anchor, a tint's alpha.

Tween Fade(Ref<Object> target, std::function<float()> getAlpha, std::function<void(float)> setAlpha, float alpha,
           float seconds);
Tween Fill(Ref<Object> target, std::function<float()> getAmount, std::function<void(float)> setAmount, float amount,
           float seconds);
Tween AnchoredPosition(Ref<Object> target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to,
                       float seconds);
/// Only the alpha of a colour changes.
Tween FadeTint(Ref<Object> target, std::function<Color()> get, std::function<void(Color)> set, float alpha,
               float seconds);

// Time.

/// Calls `call` after `seconds`; not once `target`, if given, is gone.
Tween DelayedCall(float seconds, std::function<void()> call, Ref<Object> target = nullptr);
Sequence NewSequence();

// Poses of scene objects.

Tween Move(SceneObject& object, Vec3 to, float seconds);
Tween MoveLocal(SceneObject& object, Vec3 to, float seconds);
/// Only the height changes, so other tweens may move the object sideways meanwhile.
Tween MoveY(SceneObject& object, float y, float seconds);
Tween MoveLocalY(SceneObject& object, float y, float seconds);
/// Local scale.
Tween Scale(SceneObject& object, Vec3 to, float seconds);
Tween Scale(SceneObject& object, float to, float seconds);
/// To Euler angles in degrees.
Tween Rotate(SceneObject& object, Vec3 degrees, float seconds, RotateMode mode = RotateMode::Shortest);
Tween RotateLocal(SceneObject& object, Vec3 degrees, float seconds, RotateMode mode = RotateMode::Shortest);
/// Kicks the local position, scale or Euler angles by `punch`, swings `swings` half-swings (each `elasticity` as far
/// the other way, all dying away) and settles exactly where it began. Linear unless told otherwise.
Tween PunchPosition(SceneObject& object, Vec3 punch, float seconds, int swings = 10, float elasticity = 1);
Tween PunchScale(SceneObject& object, Vec3 punch, float seconds, int swings = 10, float elasticity = 1);
Tween PunchRotation(SceneObject& object, Vec3 degrees, float seconds, int swings = 10, float elasticity = 1);

// Control of the tweens that run by themselves (not the parts of a sequence). Each returns how many it touched.

int Kill(std::string_view id, bool complete = false);
int Kill(int id, bool complete = false);
int Kill(const Object& target, bool complete = false);
int KillAll(bool complete = false);
int Pause(std::string_view id);
int Pause(int id);
int Pause(const Object& target);
int Play(std::string_view id);
int Play(int id);
int Play(const Object& target);
int Rewind(std::string_view id);
int Rewind(int id);
int Rewind(const Object& target);
int Restart(std::string_view id);
int Restart(int id);
int Restart(const Object& target);
bool IsTweening(std::string_view id);
bool IsTweening(int id);
bool IsTweening(const Object& target);

}  // namespace Tweens
