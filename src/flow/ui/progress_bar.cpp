/*
 * Places two fills along one axis by a value and raises actions as it changes. SetValueAnimated
 * moves the bottom fill at once and, outside the editor, lets a tween carry the top one;
 * SetValueImmediate moves both. Each kills the running tween before it moves the top fill, so an
 * older animation cannot pull it back.
 */
#include "flow/ui/progress_bar.h"

#include <algorithm>

#include "engine/device/application.h"
#include "engine/device/device.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"

namespace Game::UI::Progress {

namespace {

bool InEditor() {
    // Without an application there is nothing to ask, and that counts as not being in the editor.
    return Device::HasApplication() && Device::Application().IsEditor();
}

}  // namespace

void ProgressBar::SetFillPosition(RectTransform* fill, float value) const {
    if (!fill) return;
    const int axis = Axis == ProgressBarAxis::Horizontal ? 0 : 1;
    // Before its first layout a fill knows only its own size.
    const float laidOut = fill->Size()[axis];
    const float size = laidOut > 0 ? laidOut : fill->sizeDelta[axis];
    Vec2 position = fill->AnchoredPosition();
    // With a size of 200 and an offset of 20, value 1 gives 0, value 0.5 gives -90 and value 0
    // gives -180.
    position[axis] = (1 - value) * (offset - size);
    fill->SetAnchoredPosition(position);
}

void ProgressBar::SetTopFillPosition(float value) {
    SetFillPosition(topFill.Get(), value);
}

void ProgressBar::SetBottomFillPosition(float value) {
    SetFillPosition(bottomFill.Get(), value);
}

void ProgressBar::SetValueAnimated(float value) {
    _value = std::clamp(value, 0.f, 1.f);
    SetBottomFillPosition(_value);
    _tween.Kill();
    if (InEditor()) {
        SetTopFillPosition(_value);
    } else {
        // Starts from what the top fill shows, not from the previous target: a call for 0.2 made
        // while it passes 0.4 runs from 0.4 to 0.2, without a jump.
        _tween = Tweens::Value(this, _animatedValue, _value, animationDuration, [this](float step) {
                     _animatedValue = step;
                     SetTopFillPosition(step);
                     AnimatedValueChangedAction.Invoke();
                 }).OnComplete([this] { AnimationCompletedAction.Invoke(); });
    }
    ValueChangedAction.Invoke();
}

void ProgressBar::SetValueImmediate(float value) {
    _tween.Kill();
    _value = value;
    _animatedValue = value;
    SetTopFillPosition(value);
    SetBottomFillPosition(value);
    ValueChangedAction.Invoke();
    AnimatedValueChangedAction.Invoke();
}

void ProgressBar::HandleValueChanged() {
    SetValueImmediate(_value);
}

void ProgressBar::HandleOffsetChanged() {
    SetValueImmediate(_value);
}

void ProgressBar::OnDestroy() {
    _tween.Kill();
}

}  // namespace Game::UI::Progress
