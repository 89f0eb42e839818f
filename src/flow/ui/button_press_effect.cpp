/*
 * Scales a button's visuals down on a press and puts them back on release or disable. The press
 * records each visual's scale in a list parallel to the visuals, and Release reads it back by the
 * same index. The pressed flag makes a second release do nothing.
 */
#include "flow/ui/button_press_effect.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"

namespace GameUI {

void ButtonPressEffect::OnCreate() {
    _button = Owner().Get<Button>();
}

void ButtonPressEffect::OnPointerDown(const PointerEvent&) {
    if (_button && !_button->interactable) return;
    _isPressed = true;
    // Sized for all visuals, so that a skipped one does not shift the indices of the rest.
    _releasedScales.assign(_visuals.size(), Vec3(1));
    for (std::size_t i = 0; i < _visuals.size(); i++) {
        SceneObject* visual = _visuals[i].Get();
        if (!visual || !visual->ActiveInHierarchy()) continue;
        _releasedScales[i] = visual->LocalScale();
        Tweens::Pause(*visual);
        // Relative to the scale found: at the default 0.95 a visual at 1.2 goes to 1.14.
        visual->SetLocalScale(_releasedScales[i] * _pressedScale);
    }
}

void ButtonPressEffect::OnPointerUp(const PointerEvent&) {
    Release();
}

void ButtonPressEffect::OnDisable() {
    Release();
}

void ButtonPressEffect::Release() {
    if (!_isPressed) return;
    _isPressed = false;
    for (std::size_t i = 0; i < _visuals.size() && i < _releasedScales.size(); i++) {
        SceneObject* visual = _visuals[i].Get();
        if (!visual || !visual->ActiveInHierarchy()) continue;
        visual->SetLocalScale(_releasedScales[i]);
        Tweens::Play(*visual);
    }
}

}  // namespace GameUI
