/*
 * Turns a new number into one rolling animation for each digit strip. The value is split by powers
 * of ten, and each target is worked out from the strip's current position and digit height. Rising
 * numbers move the strips up and falling ones move them down.
 */
#include "gameplay/investors/digit_roller.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"

float DigitRoller::DigitHeight(const RectTransform& strip) {
    const SceneObject& object = strip.Owner();
    // The spacing of the first two digits gives the height. The strip's size is only the fallback,
    // with a divisor of at least 1 so that one child or none cannot divide by zero.
    if (object.ChildCount() > 1) {
        Ref<RectTransform> first = object.Child(0).Get<RectTransform>();
        Ref<RectTransform> second = object.Child(1).Get<RectTransform>();
        if (first && second) return std::abs(first->AnchoredPosition().y - second->AnchoredPosition().y);
    }
    return strip.Size().y / float(std::max(object.ChildCount() - 1, 1));
}

void DigitRoller::SetValue(int newValue) {
    if (newValue == _currentValue) return;
    const int old = _currentValue;
    // Widened first, since the gap between two ints of opposite sign can overflow an int.
    const long long difference = std::llabs(static_cast<long long>(newValue) - old);
    long long place = 1;
    for (std::size_t i = 0; i < digitContents.size(); i++, place *= 10) {
        const Ref<RectTransform>& strip = digitContents[i];
        if (!strip) continue;
        Tweens::Kill(*strip);
        const float h = DigitHeight(*strip);
        if (h <= 0) continue;
        Vec2 position = strip->AnchoredPosition();
        // The strip shows 0 at both ends, so a strip past its top is the same strip at its bottom.
        float shown = position.y / h;
        if (shown > 10) shown -= 10;
        position.y = shown * h;
        strip->SetAnchoredPosition(position);

        const int newDigit = int((newValue / place) % 10), oldDigit = int((old / place) % 10);
        // From 3 to 103 the tens digit stays 0 but the difference of 100 is at least 10, so it
        // turns fully; the thousands strip stays still.
        if (newDigit == oldDigit && difference < place) continue;
        // Measured from where the strip stands, not from the old digit, so a roll cut short
        // continues without a jump. From 7 to 12 the units get 2 - 7 = -5, then 5 steps up.
        float steps = newValue > old ? float(newDigit) - shown : shown - float(newDigit);
        if (steps < 0 || (steps == 0 && difference >= place)) steps += 10;
        float target = newValue > old ? position.y + steps * h : position.y - steps * h;
        // Rolling back past 0 would leave the strip's end and show nothing: it rolls on to the digit instead.
        if (target < 0) target += 10 * h;
        Ref<RectTransform> moved = strip;
        Tweens::Float(
            moved, [moved] { return moved->AnchoredPosition().y; },
            [moved](float y) {
                moved->SetAnchoredPosition({moved->AnchoredPosition().x, y});
            },
            target, tweenDuration)
            .SetEase(Ease::Linear);
    }
    // Set at once, so `Value` already gives the final number while the strips still roll.
    _currentValue = newValue;
}
