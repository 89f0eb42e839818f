/*
 * Announces itself through the indicator manager's event whenever it is enabled or disabled, so
 * that the manager need not search for targets.
 */
#include "gameplay/feedback/target.h"

#include "engine/scene/scene_object.h"
#include "gameplay/feedback/off_screen_indicator.h"

void Target::ShowEmoji(EmojiType type) {
    // Set before enabling, so that listeners to the event already read the new type.
    _emojiType = type;
    SetEnabled(true);
}

float Target::GetDistanceFromCamera(Vec3 cameraPosition) const {
    return glm::length(Owner().Position() - cameraPosition);
}

void Target::OnEnable() {
    OffScreenIndicator::TargetStateChanged().Invoke({this, true});
}

void Target::OnDisable() {
    OffScreenIndicator::TargetStateChanged().Invoke({this, false});
}
