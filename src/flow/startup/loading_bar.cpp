/*
 * Slides two fills along x to show one value. An animated change places the back fill at once and
 * leaves the front fill to a tween, whose steps store the value, move the fill and raise the
 * changed event. An immediate change stops the tween, sets both fills and raises the changed event
 * once, without the completed one.
 */
#include "flow/startup/loading_bar.h"

#include <algorithm>

#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"

void LoadingBar::SetValueAnimated(float value) {
    _value = std::clamp(value, 0.f, 1.f);
    SetFillPosition(bottomFill, _value);
    // Two tweens must not write the front fill at once; the new one starts from wherever the old
    // one had brought it.
    _tween.Kill();
    Ref<LoadingBar> self = this;
    _tween = Tweens::Value(self, _animatedValue, _value, animationDuration, [self](float step) {
                 self->_animatedValue = step;
                 self->SetFillPosition(self->topFill, step);
                 self->_animatedValueChangedAction.Invoke();
             }).OnComplete([self] {
        if (self) self->_animationCompletedAction.Invoke();
    });
}

void LoadingBar::SetValueImmediate(float value) {
    _tween.Kill();
    _value = _animatedValue = value;
    SetFillPosition(bottomFill, value);
    SetFillPosition(topFill, value);
    _animatedValueChangedAction.Invoke();
}

void LoadingBar::OnDestroy() {
    _tween.Kill();
}

void LoadingBar::SetFillPosition(const Ref<RectTransform>& fill, float value) const {
    if (!fill) return;
    const float size = fill->Size().x > 0 ? fill->Size().x : fill->sizeDelta.x;
    Vec2 position = fill->AnchoredPosition();
    // With a width of 400 and an offset of 0, value 0 gives -400, 0.25 gives -300 and 1 gives 0.
    // An offset of 40 makes it -360 at value 0.
    position.x = (1 - value) * (offset - size);
    fill->SetAnchoredPosition(position);
}
