/*
 * Fades a canvas group's alpha to 1 or 0 and switches its raycast blocking along with it. The four
 * calls that show or hide share one tween and kill it first, so the newest call decides and an
 * older fade cannot go on writing the alpha.
 */
#include "flow/ui/fade_group.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"

namespace Game::UI::Components {

namespace {

Tween FadeTo(const Ref<CanvasGroup>& group, float alpha, float seconds) {
    return Tweens::Fade(
        group, [group] { return group->alpha; }, [group](float value) { group->alpha = value; }, alpha, seconds);
}

}  // namespace

void FadeGroup::OnCreate() {
    _canvasGroup = Owner().Get<CanvasGroup>();
}

void FadeGroup::OnDestroy() {
    _tween.Kill();
}

void FadeGroup::Show() {
    _tween.Kill();
    if (!_canvasGroup) return;
    // Set before the fade, so it already holds while the group is still partly transparent.
    _canvasGroup->blocksRaycasts = blockRaycasts;
    _tween = FadeTo(_canvasGroup, 1, duration).SetEase(showEase);
}

void FadeGroup::Hide() {
    _tween.Kill();
    if (!_canvasGroup) return;
    Ref<CanvasGroup> group = _canvasGroup;
    _tween = FadeTo(group, 0, duration).SetEase(hideEase).OnComplete([group] {
        // The reference is tested again because the group may be gone by the time the fade ends.
        if (group) group->blocksRaycasts = false;
    });
}

void FadeGroup::ShowImmediate() {
    _tween.Kill();
    if (!_canvasGroup) return;
    _canvasGroup->alpha = 1;
    _canvasGroup->blocksRaycasts = true;
}

void FadeGroup::HideImmediate() {
    _tween.Kill();
    if (!_canvasGroup) return;
    _canvasGroup->alpha = 0;
    _canvasGroup->blocksRaycasts = false;
}

}  // namespace Game::UI::Components
