/*
 * Makes tweens out of getters and setters, and controls the running ones in bulk. Apart from
 * NewSequence, the makers end in Start, which sets target and length, gives the core to the runner
 * and returns a handle to that same core. A value tween reads its start value only when its delay
 * is over, not when it is made. The controls pick from the runner's list through Each, which works
 * on a snapshot.
 */
#include "engine/tween/tweens.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/punch_tween.h"
#include "engine/tween/rotate_tween.h"
#include "engine/tween/sequence_core.h"
#include "engine/tween/tween_runner.h"
#include "engine/tween/value_tween.h"

namespace {

// The runner and the returned handle share one core, so changes made to it before the next step
// still count from the beginning. Negative seconds become 0, and such a tween sets its end value
// on the first step that reaches its delay.
Tween Start(std::shared_ptr<detail::TweenCore> core, Ref<Object> target, float seconds) {
    core->target = std::move(target);
    core->duration = std::max(seconds, 0.f);
    TweenRunner::Current().Add(core);
    return Tween(std::move(core));
}

// `get` is not called here but in ValueTween::Begin, so a tween with a delay starts from whatever
// value it finds after waiting.
template <class T>
Tween MakeValue(Ref<Object> target, std::function<T()> get, std::function<void(T)> set, T to, float seconds) {
    return Start(std::make_shared<detail::ValueTween<T>>(std::move(get), std::move(set), to), std::move(target),
                 seconds);
}

Tween Punch(SceneObject& object, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 punch, float seconds,
            int swings, float elasticity) {
    auto core = std::make_shared<detail::PunchTween>(std::move(get), std::move(set), punch, swings, elasticity);
    // Replaces the core's OutQuad default, which would bend the timing of the swings. It is set
    // before the handle goes out, so a caller's own choice of ease comes later and wins.
    core->ease = Ease::Linear;
    return Start(std::move(core), object, seconds);
}

/// Calls `action` on every tween running by itself that `match` picks, and counts them.
int Each(const std::function<bool(const detail::TweenCore&)>& match, const std::function<void(Tween&)>& action) {
    // With no engine there is nothing to control, and the runner module is not asked for.
    if (!Engine::Exists()) return 0;
    int count = 0;
    // Running returns its own list of shared pointers, so `action` may kill tweens or make new
    // ones without upsetting this loop. Paused tweens are in the list, and so are completed ones
    // whose autoKill is off.
    for (auto& core : TweenRunner::Current().Running()) {
        if (!match(*core)) continue;
        Tween tween(core);
        action(tween);
        count++;
    }
    return count;
}

auto ById(std::string_view id) {
    // Tweens without an id hold an empty string, so an empty `id` must match none rather than all
    // of those. The lambda keeps only a view of the caller's characters and must not outlive the
    // call it is made for.
    return [id](const detail::TweenCore& core) { return !id.empty() && core.stringId == id; };
}

auto ById(int id) {
    // An unset optional equals no number, so tweens without an id are not picked even by 0.
    return [id](const detail::TweenCore& core) { return core.intId == id; };
}

auto ByTarget(const Object& target) {
    // Captures the instance id instead of the object, so the comparison needs nothing from the
    // target itself, even if an action destroys it midway.
    return [id = target.GetInstanceID()](const detail::TweenCore& core) { return core.target.Id() == id; };
}

}  // namespace

namespace Tweens {

Tween Float(Ref<Object> target, std::function<float()> get, std::function<void(float)> set, float to, float seconds) {
    return MakeValue<float>(std::move(target), std::move(get), std::move(set), to, seconds);
}

Tween Vector2(Ref<Object> target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float seconds) {
    return MakeValue<Vec2>(std::move(target), std::move(get), std::move(set), to, seconds);
}

Tween Vector3(Ref<Object> target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float seconds) {
    return MakeValue<Vec3>(std::move(target), std::move(get), std::move(set), to, seconds);
}

Tween Tint(Ref<Object> target, std::function<Color()> get, std::function<void(Color)> set, Color to, float seconds) {
    return MakeValue<Color>(std::move(target), std::move(get), std::move(set), to, seconds);
}

Tween Value(Ref<Object> target, float from, float to, float seconds, std::function<void(float)> step) {
    auto core = std::make_shared<detail::ValueTween<float>>([from] { return from; }, std::move(step), to);
    // Begin takes this in place of the getter's value. Going from 0 to 200, an eased progress of
    // 0.25 hands `step` 50, and progress 1 hands it exactly 200.
    core->from = from;
    return Start(std::move(core), std::move(target), seconds);
}

Tween Fade(Ref<Object> target, std::function<float()> getAlpha, std::function<void(float)> setAlpha, float alpha,
           float seconds) {
    return Float(std::move(target), std::move(getAlpha), std::move(setAlpha), alpha, seconds);
}

Tween Fill(Ref<Object> target, std::function<float()> getAmount, std::function<void(float)> setAmount, float amount,
           float seconds) {
    return Float(std::move(target), std::move(getAmount), std::move(setAmount), amount, seconds);
}

Tween AnchoredPosition(Ref<Object> target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to,
                       float seconds) {
    return Vector2(std::move(target), std::move(get), std::move(set), to, seconds);
}

Tween FadeTint(Ref<Object> target, std::function<Color()> get, std::function<void(Color)> set, float alpha,
               float seconds) {
    // The other channels are read afresh each step, so a tint tween running alongside keeps its say.
    auto getAlpha = [get] { return get().a; };
    // `getAlpha` has already copied `get`, so it can be moved here. Made in the other order,
    // `getAlpha` would copy a function that had been emptied.
    auto setAlpha = [get = std::move(get), set = std::move(set)](float a) { set(get().WithAlpha(a)); };
    return Float(std::move(target), std::move(getAlpha), std::move(setAlpha), alpha, seconds);
}

// The whole wait is the delay and the duration is 0, so the step that reaches the delay also
// completes the tween. With 2 seconds and steps of 0.5, the call comes on the fourth step.
Tween DelayedCall(float seconds, std::function<void()> call, Ref<Object> target) {
    auto core = std::make_shared<detail::Interval>();
    core->delay = std::max(seconds, 0.f);
    core->onComplete = std::move(call);
    return Start(std::move(core), std::move(target), 0);
}

// Goes round Start, so a sequence gets no target here and its duration stays as the core has it.
Sequence NewSequence() {
    auto core = std::make_shared<detail::SequenceCore>();
    TweenRunner::Current().Add(core);
    return Sequence(std::move(core));
}

Tween Move(SceneObject& object, Vec3 to, float seconds) {
    // The lambdas outlive this call, so they hold a Ref and not the caller's reference. The object
    // is also the target, and GoTo checks that before it lets a step read or write through the
    // Ref.
    Ref<SceneObject> ref = object;
    return MakeValue<Vec3>(
        object, [ref] { return ref->Position(); }, [ref](Vec3 p) { ref->SetPosition(p); }, to, seconds);
}

Tween MoveLocal(SceneObject& object, Vec3 to, float seconds) {
    Ref<SceneObject> ref = object;
    return MakeValue<Vec3>(
        object, [ref] { return ref->LocalPosition(); }, [ref](Vec3 p) { ref->SetLocalPosition(p); }, to, seconds);
}

Tween MoveY(SceneObject& object, float y, float seconds) {
    Ref<SceneObject> ref = object;
    return MakeValue<float>(
        object, [ref] { return ref->Position().y; },
        [ref](float value) {
            // x and z are read again on each step. If another tween has moved the object from x 3
            // to x 4 meanwhile, this writes 4 back and not the 3 it began with.
            Vec3 p = ref->Position();
            ref->SetPosition({p.x, value, p.z});
        },
        y, seconds);
}

Tween MoveLocalY(SceneObject& object, float y, float seconds) {
    Ref<SceneObject> ref = object;
    return MakeValue<float>(
        object, [ref] { return ref->LocalPosition().y; },
        [ref](float value) {
            // The same rereading as in MoveY, but relative to the parent, whose own movement still
            // carries the object along.
            Vec3 p = ref->LocalPosition();
            ref->SetLocalPosition({p.x, value, p.z});
        },
        y, seconds);
}

Tween Scale(SceneObject& object, Vec3 to, float seconds) {
    Ref<SceneObject> ref = object;
    return MakeValue<Vec3>(
        object, [ref] { return ref->LocalScale(); }, [ref](Vec3 s) { ref->SetLocalScale(s); }, to, seconds);
}

Tween Scale(SceneObject& object, float to, float seconds) {
    // All three axes go to the same number, so proportions are not kept: (1, 2, 1) scaled to 2
    // ends at (2, 2, 2).
    return Scale(object, Vec3(to), seconds);
}

Tween Rotate(SceneObject& object, Vec3 degrees, float seconds, RotateMode mode) {
    return Start(std::make_shared<detail::RotateTween>(object, degrees, mode, false), object, seconds);
}

Tween RotateLocal(SceneObject& object, Vec3 degrees, float seconds, RotateMode mode) {
    return Start(std::make_shared<detail::RotateTween>(object, degrees, mode, true), object, seconds);
}

Tween PunchPosition(SceneObject& object, Vec3 punch, float seconds, int swings, float elasticity) {
    Ref<SceneObject> ref = object;
    return Punch(
        object, [ref] { return ref->LocalPosition(); }, [ref](Vec3 p) { ref->SetLocalPosition(p); }, punch, seconds,
        swings, elasticity);
}

Tween PunchScale(SceneObject& object, Vec3 punch, float seconds, int swings, float elasticity) {
    Ref<SceneObject> ref = object;
    return Punch(
        object, [ref] { return ref->LocalScale(); }, [ref](Vec3 s) { ref->SetLocalScale(s); }, punch, seconds, swings,
        elasticity);
}

Tween PunchRotation(SceneObject& object, Vec3 degrees, float seconds, int swings, float elasticity) {
    Ref<SceneObject> ref = object;
    // The angles are taken once and kept here, so the swing does not jump where a read-back would wrap at 360.
    auto angles = std::make_shared<Vec3>(object.LocalEulerAngles());
    // Getter and setter share `angles`, which is filled when the tween is made and not when it
    // begins. From 350 degrees, a kick of 20 is kept as 370, while the object's rotation may read
    // back as 10.
    return Punch(
        object, [angles] { return *angles; },
        [ref, angles](Vec3 a) {
            *angles = a;
            ref->SetLocalRotation(Euler(a));
        },
        degrees, seconds, swings, elasticity);
}

int Kill(std::string_view id, bool complete) {
    return Each(ById(id), [complete](Tween& t) { t.Kill(complete); });
}

int Kill(int id, bool complete) {
    return Each(ById(id), [complete](Tween& t) { t.Kill(complete); });
}

int Kill(const Object& target, bool complete) {
    return Each(ByTarget(target), [complete](Tween& t) { t.Kill(complete); });
}

int KillAll(bool complete) {
    return Each([](const detail::TweenCore&) { return true; }, [complete](Tween& t) { t.Kill(complete); });
}

// Writes the three overloads of one control: by string id, by number and by target. `name` is both
// the function made here and the Tween method it calls, so a new control needs a Tween method of
// that name and three declarations in the header.
#define FARELOOP_CONTROL(name)                                     \
    int name(std::string_view id) {                                \
        return Each(ById(id), [](Tween& t) { t.name(); });         \
    }                                                              \
    int name(int id) {                                             \
        return Each(ById(id), [](Tween& t) { t.name(); });         \
    }                                                              \
    int name(const Object& target) {                               \
        return Each(ByTarget(target), [](Tween& t) { t.name(); }); \
    }

FARELOOP_CONTROL(Pause)
FARELOOP_CONTROL(Play)
FARELOOP_CONTROL(Rewind)
FARELOOP_CONTROL(Restart)

#undef FARELOOP_CONTROL

bool IsTweening(std::string_view id) {
    // The empty action leaves the tweens alone and Each merely counts, so a paused tween still
    // gives true.
    return Each(ById(id), [](Tween&) {}) > 0;
}

bool IsTweening(int id) {
    return Each(ById(id), [](Tween&) {}) > 0;
}

bool IsTweening(const Object& target) {
    return Each(ByTarget(target), [](Tween&) {}) > 0;
}

}  // namespace Tweens
