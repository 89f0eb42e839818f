#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_rect.h"

class UiPainter;

/// A UI element that draws something into its object's rectangle: a picture or a text. It needs a `RectTransform`
/// on the same object.
class Graphic : public Component {
public:
    Color color = Colors::White;
    /// Whether the finger can touch it; a touch stops at the topmost element that takes it.
    bool raycastTarget = true;

    /// Draws into `rect`, the element's rectangle in its own space.
    virtual void Paint(UiPainter& painter, const UiRect& rect) = 0;
    /// Whether a point of the element's space touches it.
    virtual bool Hits(Vec2 point, const UiRect& rect) const { return rect.Contains(point); }
};
