/*
 * Turns anchors, pivot and size into a rectangle and keeps it in step with the object's local
 * position, which other code may write too. Layout compares that position with the one last
 * written to tell an outside move from its own.
 */
#include "engine/ui/rect_transform.h"

#include "engine/scene/scene_object.h"

void RectTransform::SetAnchoredPosition(Vec2 position) {
    _anchoredPosition = position;
    _positionSet = true;
    // Before the first layout there is no reference point yet, so the position is only stored for
    // Layout to apply.
    if (!_laidOut) return;
    _writtenPosition = _anchorReference + position;
    Owner().SetLocalPosition({_writtenPosition, Owner().LocalPosition().z});
}

RectTransform& RectTransform::Anchor(Vec2 anchor, Vec2 size) {
    anchorMin = anchorMax = anchor;
    sizeDelta = size;
    return *this;
}

RectTransform& RectTransform::Anchor(Vec2 anchor, Vec2 size, Vec2 position) {
    Anchor(anchor, size);
    SetAnchoredPosition(position);
    return *this;
}

RectTransform& RectTransform::Stretch(Vec2 insetMin, Vec2 insetMax) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    // Insets of 10 on the left and 30 on the right make the width 40 less than the parent's and
    // move the centre by -10.
    sizeDelta = -(insetMin + insetMax);
    SetAnchoredPosition((insetMin - insetMax) / 2.f);
    return *this;
}

void RectTransform::Layout(const UiRect& parentRect) {
    Vec2 low = parentRect.At(anchorMin), high = parentRect.At(anchorMax);
    Vec3 local = Owner().LocalPosition();
    // Someone moved the object since the last layout: that is where it now belongs.
    if (_laidOut && Vec2(local) != _writtenPosition) _anchoredPosition = Vec2(local) - _anchorReference;
    // Replaced only after the check above, which needs the reference point that the old position
    // was written with.
    _anchorReference = low + (high - low) * pivot;
    if (!_laidOut && !_positionSet && Vec2(local) != Vec2(0)) _anchoredPosition = Vec2(local) - _anchorReference;
    Vec2 size = high - low + sizeDelta;
    _rect = {-pivot * size, (1.f - pivot) * size};
    _writtenPosition = _anchorReference + _anchoredPosition;
    if (Vec2(local) != _writtenPosition) Owner().SetLocalPosition({_writtenPosition, local.z});
    _laidOut = true;
}

void RectTransform::LayoutAsRoot(Vec2 size) {
    sizeDelta = size;
    _rect = {-pivot * size, (1.f - pivot) * size};
}
