#pragma once

#include "common/events/disposable_action.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class RectTransform;

/// The loading screen's bar: the back fill jumps to each new target and the front fill follows it, so progress reads
/// as a smooth run rather than jumps. Both fills slide inside the bar's mask; at 0 they are out of sight.
class LoadingBar final : public Component {
public:
    Velmora::DisposableActions::DisposableAction<>& AnimatedValueChangedAction() { return _animatedValueChangedAction; }
    Velmora::DisposableActions::DisposableAction<>& AnimationCompletedAction() { return _animationCompletedAction; }

    /// The target, 0 to 1.
    float Value() const { return _value; }
    /// What the front fill shows now.
    float AnimatedValue() const { return _animatedValue; }

    /// Limits `value` to 0..1 and runs the front fill there from where it is.
    void SetValueAnimated(float value);
    void SetValueImmediate(float value);

    void OnDestroy() override;

    Ref<RectTransform> topFill;
    Ref<RectTransform> bottomFill;
    float animationDuration = 0.3f;
    /// How much of a fill stays in sight at 0.
    float offset = 0;

private:
    void SetFillPosition(const Ref<RectTransform>& fill, float value) const;

    Velmora::DisposableActions::DisposableAction<> _animatedValueChangedAction;
    Velmora::DisposableActions::DisposableAction<> _animationCompletedAction;
    float _value = 0;
    float _animatedValue = 0;
    Tween _tween;
};
