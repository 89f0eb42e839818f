/*
 * Slides a banner across in two halves, fading it in and out at the ends, then puts it back as it
 * was. Position and colour are captured at the start of a run and restored at its end, and one
 * flag, raised between the two, keeps runs from overlapping.
 */
#include "flow/hud/check_point_ui_view.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"

namespace {

constexpr float FadeSeconds = 0.125f;

}  // namespace

void CheckPointUIView::OnCreate() {
    _instance = this;
    if (image) image->Owner().SetActive(false);
}

void CheckPointUIView::OnDestroy() {
    // The tweens call back into this component, so they must end with it.
    if (image) Tweens::Kill(*image);
    if (_instance.Get() == this) _instance = nullptr;
}

void CheckPointUIView::SetAlpha(float alpha) {
    // Relative to the captured alpha: with 0.8, half a fade gives 0.4.
    if (image) image->color.a = _originalColor.a * alpha;
    if (group) group->alpha = alpha;
}

void CheckPointUIView::Show() {
    if (_tween || !image) return;
    auto rect = image->Owner().Get<RectTransform>();
    if (!rect) return;
    _tween = true;
    image->Owner().SetActive(true);
    _originalPosition = rect->AnchoredPosition();
    // Must precede SetAlpha(0), or the banner would be restored as transparent.
    _originalColor = image->color;
    _duration = 1;
    SetAlpha(0);

    float d = 0;
    if (_destination)
        if (auto marker = _destination->Get<RectTransform>()) d = marker->AnchoredPosition().x;
    RectTransform* banner = rect.Get();
    auto get = [banner] { return banner->AnchoredPosition(); };
    auto set = [banner](Vec2 p) { banner->SetAnchoredPosition(p); };
    Sequence slide = Tweens::NewSequence();
    slide.Append(Tweens::AnchoredPosition(banner, get, set, _originalPosition + Vec2(d, 0), _duration / 2)
                     .SetEase(Ease::OutQuint));
    // With the marker at x 300, the banner slows down towards +300, then speeds up to +600.
    slide.Append(Tweens::AnchoredPosition(banner, get, set, _originalPosition + Vec2(2 * d, 0), _duration / 2)
                     .SetEase(Ease::InQuint));
    // In at the start, out at the end, over the slide.
    auto fade = [this](float alpha) { SetAlpha(alpha); };
    slide.Insert(0, Tweens::Value(image.Get(), 0, 1, FadeSeconds, fade));
    // Starts at 1 - 0.125 = 0.875 s, so it ends with the slide.
    slide.Insert(_duration - FadeSeconds, Tweens::Value(image.Get(), 1, 0, FadeSeconds, fade));
    slide.OnComplete([this] {
        Reset();
        _tween = false;
    });
    slide.SetTarget(image.Get());
}

void CheckPointUIView::Reset() {
    if (!image) return;
    image->Owner().SetActive(false);
    if (auto rect = image->Owner().Get<RectTransform>()) rect->SetAnchoredPosition(_originalPosition);
    image->Owner().SetLocalScale(1);
    image->color = _originalColor;
    if (group) group->alpha = 1;
}
