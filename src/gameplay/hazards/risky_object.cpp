#include "gameplay/hazards/risky_object.h"

#include "engine/scene/scene_object.h"
#include "gameplay/feedback/target.h"

void RiskyObject::OnCreate() {
    if (!_emojiView) _emojiView = Owner().Get<Target>();
}

void RiskyObject::OnRiskyMomentHappened() {
    if (!_emojiView) return;
    // A target still on from the last time would not show again: it is switched off first, so that every near miss
    // gets its emoji.
    if (_emojiView->IsEnabled()) _emojiView->SetEnabled(false);
    _emojiView->ShowEmoji(EmojiType::Negative);
}
