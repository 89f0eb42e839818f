/*
 * Turns a press or drag along the bar into a value and shows it through the anchors of the fill
 * and the handle. Both pointer handlers go through SetFromPointer to SetValue, which also serves
 * callers in code.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

void Slider::SetValue(float value, bool notify) {
    // The range may run backwards, while clamp needs its bounds in order. From 10 down to 0, a
    // press a quarter along gives 7.5.
    float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
    value = std::clamp(value, low, high);
    if (wholeNumbers) value = std::round(value);
    bool changed = value != _value;
    _value = value;
    // Runs even for an unchanged value, as the range may have changed, and before the event, so
    // listeners find the anchors already updated.
    ShowValue();
    if (changed && notify) onValueChanged(_value);
}

float Slider::NormalizedValue() const {
    return maxValue == minValue ? 0 : Clamp01((_value - minValue) / (maxValue - minValue));
}

void Slider::OnEnable() {
    ShowValue();
}

void Slider::OnPointerDown(const PointerEvent& event) {
    SetFromPointer(event.position);
}

void Slider::OnDrag(const PointerEvent& event) {
    SetFromPointer(event.position);
}

void Slider::SetFromPointer(Vec2 position) {
    if (!interactable) return;
    Ref<RectTransform> bar = Owner().Get<RectTransform>();
    std::optional<Vec2> local = UiSystem::Current().ScreenToLocal(Owner(), position);
    if (!bar || !local || bar->Size().x <= 0) return;
    float t = Clamp01((local->x - bar->Rect().min.x) / bar->Size().x);
    SetValue(minValue + (maxValue - minValue) * t);
}

void Slider::ShowValue() {
    float t = NormalizedValue();
    if (fill) {
        // Only the horizontal anchors move; the rectangle itself follows at the next layout.
        fill->anchorMin = {0, fill->anchorMin.y};
        fill->anchorMax = {t, fill->anchorMax.y};
    }
    if (handle) handle->anchorMin.x = handle->anchorMax.x = t;
}
