#include "flow/ui/settings_slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/slider.h"

namespace Game::Settings {

void SettingsSlider::OnCreate() {
    Listen();
}

void SettingsSlider::OnDestroy() {
    if (_ticket && _slider) _slider->onValueChanged.Remove(_ticket);
    _ticket = 0;
}

void SettingsSlider::Listen() {
    if (_ticket || !_slider) return;
    _ticket = _slider->onValueChanged.Add(*this, [this](float value) { OnControlMoved(value); });
}

void SettingsSlider::OnControlMoved(float value) {
    // Listeners hear the raw, the clamped and the rounded value in turn; they take the last as it comes.
    _currentValue = _maxValue * value;
    OnValueChanged.Invoke(_currentValue);
    _currentValue = std::clamp(_currentValue, _minValue, _maxValue);
    OnValueChanged.Invoke(_currentValue);
    _currentValue = float(std::nearbyint(double(_currentValue) * 1000) / 1000);
    OnValueChanged.Invoke(_currentValue);
}

void SettingsSlider::Initialize(float value) {
    // Also when the panel initialises the slider before the slider's own creation.
    Listen();
    _currentValue = value;
    OnValueChanged.Invoke(value);
    if (_slider && _maxValue != 0) _slider->SetValue(_currentValue / _maxValue);
}

void SettingsSlider::SetCurrentValue(float value) {
    _currentValue = value;
    OnValueChanged.Invoke(value);
}

void SettingsSlider::CommitIfNeeded() {
    if (!_isDragActive) return;
    _isDragActive = false;
    OnValueCommitted.Invoke(_currentValue);
}

void SettingsSlider::OnPointerDown(const PointerEvent&) {
    _isDragActive = true;
}

void SettingsSlider::OnPointerUp(const PointerEvent&) {
    CommitIfNeeded();
}

void SettingsSlider::OnEndDrag(const PointerEvent&) {
    CommitIfNeeded();
}

}  // namespace Game::Settings
