#pragma once

#include "engine/scene/component.h"
#include "engine/ui/ui_rect.h"

/// Places the active children of its element, in sibling order; the UI calls it during layout, before the children
/// lay out their own children. It sets the children's anchors, pivots' places and, where asked, sizes.
class LayoutGroup : public Component {
public:
    /// Space kept free inside the element: left, bottom, right, top, in canvas units.
    Vec4 padding{0};
    Vec2 spacing{0};

    /// Sets the children's places in the element's rectangle (in its own space).
    virtual void Arrange(const UiRect& rect) = 0;
    /// When the group sizes its element to its content: the size, given the element's present one.
    virtual Vec2 FittedSize(Vec2 size) const { return size; }
};
