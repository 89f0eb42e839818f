#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class RectTransform;

/// A number shown as rolling digit strips, like an odometer: each strip holds the digits 0 to 9 and 0 again, each below
/// the one before, and slides up to show a higher digit; the units come first in `digitContents`.
class DigitRoller : public Component {
public:
    /// Rolls every strip whose digit changes; a strip whose digit stays but that must pass a full turn rolls ten steps.
    void SetValue(int newValue);
    int Value() const { return _currentValue; }

    std::vector<Ref<RectTransform>> digitContents;
    float tweenDuration = 5;

private:
    static float DigitHeight(const RectTransform& strip);

    int _currentValue = 0;
};
