#pragma once

#include "common/events/disposable_action.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class RectTransform;

namespace Game::UI::Progress {

enum class ProgressBarAxis { Horizontal = 0, Vertical = 1 };

/// A bar of two fills: the bottom one jumps to a new value at once and the top one follows it within
/// `animationDuration`. A fill at 1 sits at 0; at 0 it is moved out along the axis by its size less `offset`.
class ProgressBar final : public Component {
public:
    Velmora::DisposableActions::DisposableAction<> ValueChangedAction;
    Velmora::DisposableActions::DisposableAction<> AnimatedValueChangedAction;
    Velmora::DisposableActions::DisposableAction<> AnimationCompletedAction;

    ProgressBarAxis Axis = ProgressBarAxis::Horizontal;
    Ref<RectTransform> topFill;
    Ref<RectTransform> bottomFill;
    /// Seconds.
    float animationDuration = 0.3f;
    float offset = 0;

    /// The target, 0 to 1.
    float Value() const { return _value; }
    /// What the top fill shows now.
    float AnimatedValue() const { return _animatedValue; }

    /// Raises `ValueChangedAction` at once, before the animation has run.
    void SetValueAnimated(float value);
    void SetValueImmediate(float value);
    void SetTopFillPosition(float value);
    void SetBottomFillPosition(float value);
    /// Re-apply `Value` at once after an edit of the value or the offset.
    void HandleValueChanged();
    void HandleOffsetChanged();

    void OnDestroy() override;

private:
    void SetFillPosition(RectTransform* fill, float value) const;

    float _value = 0;
    float _animatedValue = 0;
    Tween _tween;
};

}  // namespace Game::UI::Progress
