#pragma once

#include "engine/scene/component.h"
#include "engine/ui/ui_rect.h"

/// Where a UI element sits in its parent's rectangle: its anchors are fractions of the parent's rectangle, its pivot a
/// fraction of its own, and its size is the distance between its anchors plus `sizeDelta`. The element's object keeps
/// its pose: layout writes the pivot's place into the object's local position, so tweens that move, turn or scale
/// the object work as on any other object, and a move of the object becomes its new anchored position. An object
/// placed before its first layout (a coin put where a burst starts) stays there unless an anchored position was set.
class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    /// In canvas units (or the parent's units, when a parent is scaled).
    Vec2 sizeDelta{100};

    /// The pivot's offset from the anchors' reference point.
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vec2 position);

    /// Both anchors at one point of the parent, with a fixed size; without a position the object stays where it is put.
    RectTransform& Anchor(Vec2 anchor, Vec2 size);
    RectTransform& Anchor(Vec2 anchor, Vec2 size, Vec2 position);
    /// Fills the parent, less the insets (left, bottom) and (right, top).
    RectTransform& Stretch(Vec2 insetMin = {0, 0}, Vec2 insetMax = {0, 0});

    /// As of the last layout, in the object's own space: the pivot is at the origin.
    const UiRect& Rect() const { return _rect; }
    Vec2 Size() const { return _rect.Size(); }
    /// What the size will be in a parent of that size.
    Vec2 SizeIn(Vec2 parentSize) const { return parentSize * (anchorMax - anchorMin) + sizeDelta; }

    /// Places the element in its parent's rectangle (in the parent's own space).
    void Layout(const UiRect& parentRect);
    /// For the canvas at the top: a rectangle of that size around the object's origin, the pose left alone.
    void LayoutAsRoot(Vec2 size);

private:
    Vec2 _anchoredPosition{0};
    UiRect _rect;
    Vec2 _anchorReference{0};
    Vec2 _writtenPosition{0};
    bool _laidOut = false;
    bool _positionSet = false;
};
