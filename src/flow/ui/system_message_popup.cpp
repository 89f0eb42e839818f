/*
 * Plays a toast as one tween sequence, built paused on creation and restarted for each message.
 * Its completion hides the object, rewinds and raises `OnClosed`. Creation must therefore come
 * before the first message.
 */
#include "flow/ui/system_message_popup.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"

namespace UI::InfoDialog {

void SystemMessagePopup::OnCreate() {
    // Built once and kept: each message rewinds and replays it.
    Ref<CanvasGroup> group = canvasGroup;
    auto getAlpha = [group] { return group ? group->alpha : 0.f; };
    auto setAlpha = [group](float alpha) {
        if (group) group->alpha = alpha;
    };
    _sequence = Tweens::NewSequence();
    if (msgTransform) _sequence.Insert(0, Tweens::MoveLocal(*msgTransform, {0, 150, 0}, 1.5f));
    _sequence.Insert(0, Tweens::Fade(this, getAlpha, setAlpha, 1, 0.3f));
    // Full opacity lasts from 0.3 to 0.7 seconds; this fade ends at 0.7 + 1.5 = 2.2, which sets
    // the sequence's length and has to agree with `Duration`.
    _sequence.Insert(0.7f, Tweens::Fade(this, getAlpha, setAlpha, 0, 1.5f));
    _sequence.SetTarget(this).SetAutoKill(false).OnComplete([this] { CloseFromTween(); });
    _sequence.Pause();
}

void SystemMessagePopup::Initialize(const std::string& msg) {
    Owner().SetActive(true);
    ShowMessage(msg);
}

void SystemMessagePopup::ShowMessage(const std::string& msg) {
    if (canvasGroup) canvasGroup->alpha = 0;
    if (text) text->SetText(msg);
    _sequence.Restart();
}

void SystemMessagePopup::CloseFromTween() {
    Owner().SetActive(false);
    _sequence.Rewind();
    // Raised last, since a listener may hand the toast back for reuse at once.
    OnClosed.Invoke();
}

}  // namespace UI::InfoDialog
