/*
 * Turns an anchor, a size and an inward offset into a RectTransform, and builds child objects and
 * flat images on top of that. Place does the geometry for Element as well, so both read their
 * arguments alike.
 */
#include "content/widgets/placement.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"

namespace widgets {
namespace {

// Fractions of the parent's rectangle, with (0, 0) at the bottom left and (1, 1) at the top right.
Vec2 PointOf(Anchor anchor) {
    switch (anchor) {
        case Anchor::Top: return {0.5f, 1};
        case Anchor::Bottom: return {0.5f, 0};
        case Anchor::Left: return {0, 0.5f};
        case Anchor::Right: return {1, 0.5f};
        case Anchor::TopLeft: return {0, 1};
        case Anchor::TopRight: return {1, 1};
        case Anchor::BottomLeft: return {0, 0};
        case Anchor::BottomRight: return {1, 0};
        case Anchor::Centre:
        case Anchor::Fill: break;
    }
    return {0.5f, 0.5f};
}

}  // namespace

RectTransform& Place(SceneObject& element, Anchor anchor, Vec2 size, Vec2 offset) {
    // An element that already has a rectangle keeps it, so Place can be called again to move it.
    Ref<RectTransform> existing = element.Get<RectTransform>();
    RectTransform& rect = existing ? *existing.Get() : element.Add<RectTransform>();
    // Filling takes its size from the parent, so the size argument is ignored here.
    if (anchor == Anchor::Fill) return rect.Stretch(offset, offset);
    // At Top with size (200, 100) and offset (0, -40), the point is (0.5, 1) and the shift (0,
    // -50), so the middle lands 90 below the parent's top and the upper edge 40 below.
    Vec2 point = PointOf(anchor);
    // The middle sits half the size in from the edge it holds to.
    return rect.Anchor(point, size, offset + (Vec2(0.5f) - point) * size);
}

SceneObject& Element(SceneObject& parent, std::string name, Anchor anchor, Vec2 size, Vec2 offset) {
    SceneObject& element = parent.AddChild(std::move(name));
    Place(element, anchor, size, offset);
    return element;
}

UiImage& Image(SceneObject& object, Color color, float cornerRadius, bool touches) {
    auto& image = object.Add<UiImage>();
    image.color = color;
    image.cornerRadius = cornerRadius;
    image.raycastTarget = touches;
    return image;
}

}  // namespace widgets
