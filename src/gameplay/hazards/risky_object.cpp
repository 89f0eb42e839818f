#include "gameplay/hazards/risky_object.h"

#include "engine/scene/scene_object.h"
#include "gameplay/feedback/target.h"

void RiskyObject::OnCreate() {
    if (!_emojiView) _emojiView = Owner().Get<Target>();
}

void RiskyObject::OnRiskyMomentHappened() {
    if (_emojiView) _emojiView->ShowEmoji(EmojiType::Negative);
}
