/*
 * Makes the two scale tweens with which elements appear and vanish.
 */
#include "content/widgets/pop.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"

namespace widgets {

Tween Pop(SceneObject& element) {
    // Set at once, so the element is not seen at full size before the tween's first step.
    element.SetLocalScale(0);
    return Tweens::Scale(element, 1, PopSeconds).SetEase(Ease::OutBack).SetUnscaled();
}

Tween Shrink(SceneObject& element) {
    return Tweens::Scale(element, 0, PopSeconds).SetEase(Ease::InBack).SetUnscaled();
}

}  // namespace widgets
