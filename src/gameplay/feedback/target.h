#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Indicator;

enum class EmojiType { Positive = 0, Negative = 1 };

/// Something that wants the player's attention: while enabled, the indicator manager shows a box over it on screen or
/// an arrow at the screen edge pointing to it, with an emoji.
class Target : public Component {
public:
    EmojiType GetEmojiType() const { return _emojiType; }
    void SetEmojiType(EmojiType type) { _emojiType = type; }
    /// Sets the type and enables the component.
    void ShowEmoji(EmojiType type);
    float GetDistanceFromCamera(Vec3 cameraPosition) const;

    void OnEnable() override;
    void OnDisable() override;

    /// Not read by the indicator manager.
    Color targetColor{1, 0, 0, 1};
    bool needBoxIndicator = true;
    bool needArrowIndicator = true;
    /// The distance is never shown.
    bool needDistanceText = true;
    /// The indicator currently assigned, or none.
    Ref<Indicator> indicator;

private:
    EmojiType _emojiType = EmojiType::Positive;
};
