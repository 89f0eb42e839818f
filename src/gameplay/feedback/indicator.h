#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/tween/sequence.h"
#include "gameplay/feedback/target.h"

class EmojiView;

enum class IndicatorType { Box = 0, Arrow = 1 };

/// One screen-space indicator: a box over a target on screen, or an arrow at the edge toward one off screen.
class Indicator : public Component {
public:
    /// Activating pops it in with an emoji and shrinks it away after a second.
    void Activate(bool active);
    bool Active() const;
    IndicatorType Type() const { return indicatorType; }
    EmojiType GetEmojiType() const { return _emojiType; }
    void SetEmojiType(EmojiType type) { _emojiType = type; }
    /// `screenPosition` in pixels; `angle` in radians, 0 for a box.
    void AimOnTarget(Vec3 screenPosition, float angle);
    /// The arrow's step toward pointing along `angle` (radians), for a step of `seconds`.
    void AimArrow(float angle, float seconds);

    IndicatorType indicatorType = IndicatorType::Box;
    Ref<EmojiView> _emojiView;
    /// None for a box.
    Ref<SceneObject> _arrow;

private:
    /// The running pop.
    Sequence _sequence;
    EmojiType _emojiType = EmojiType::Positive;
};
