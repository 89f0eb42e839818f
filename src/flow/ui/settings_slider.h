#pragma once

#include "common/events/disposable_action.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"

class Slider;

namespace Game::Settings {

/// A volume slider: reports every movement as a value from `_minValue` to `_maxValue`, and the final value once when
/// the finger lifts. It sits on the object of its slider control, whose own range is 0 to 1.
class SettingsSlider final : public Component, public PointerDownHandler, public PointerUpHandler, public DragHandler {
public:
    Ref<Slider> _slider;
    float _minValue = 0.01f;
    float _maxValue = 100;

    /// Each value as the control moves: raised three times per movement (raw, clamped, rounded to three decimals).
    Velmora::DisposableActions::DisposableAction<float> OnValueChanged;
    /// The value once a drag has ended.
    Velmora::DisposableActions::DisposableAction<float> OnValueCommitted;

    /// Shows `value` (not clamped) and reports it; the control follows, which reports again if it moved.
    void Initialize(float value);
    float CurrentValue() const { return _currentValue; }
    /// Stores and reports the value, leaving the control where it is.
    void SetCurrentValue(float value);
    /// Ends a drag that is under way and reports its value.
    void CommitIfNeeded();
    bool IsDragActive() const { return _isDragActive; }

    void OnCreate() override;
    void OnDestroy() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent&) override {}
    void OnEndDrag(const PointerEvent& event) override;

private:
    void Listen();
    void OnControlMoved(float value);

    float _currentValue = 0;
    bool _isDragActive = false;
    int _ticket = 0;
};

}  // namespace Game::Settings
