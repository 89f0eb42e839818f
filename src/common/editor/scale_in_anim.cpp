/*
 * Scales an object in on enable and chains an endless pulse to the end of that tween.
 */
#include "common/editor/scale_in_anim.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"

void ScaleInAnim::OnEnable() {
    SceneObject& object = Owner();
    // Ends tweens left by an earlier enable, which would otherwise compete for the same scale.
    Tweens::Kill(object);
    object.SetLocalScale(initScale);
    Tweens::Scale(object, endScale, duration)
        .SetDelay(delay)
        .SetEase(easeType)
        .OnComplete([self = Ref<ScaleInAnim>(this)] {
            if (self && self->isLoop) self->Pulse();
        });
}

void ScaleInAnim::OnDestroy() {
    Tweens::Kill(Owner());
}

void ScaleInAnim::Pulse() {
    // With `endScale` 2 the target is 2 + 2 * -0.15 = 1.7.
    Tweens::Scale(Owner(), endScale + endScale * -0.15f, loopDuration)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo);
}
