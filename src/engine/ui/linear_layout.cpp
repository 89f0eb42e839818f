/*
 * Places the active children one after another along a main axis, which is vector index 0 for a
 * row and 1 for a column, so the same code serves both. Arrange first adds up the lengths to find
 * the free space, then walks a cursor through the children; FittedSize adds the same lengths to
 * the padding.
 */
#include "engine/ui/linear_layout.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace {

float Share(LayoutAlign align) {
    return align == LayoutAlign::Start ? 0 : align == LayoutAlign::Center ? 0.5f : 1;
}

std::vector<RectTransform*> Arranged(const SceneObject& owner) {
    std::vector<RectTransform*> children;
    for (SceneObject* child : owner.Children())
        if (child->ActiveSelf())
            if (Ref<RectTransform> transform = child->Get<RectTransform>()) children.push_back(transform.Get());
    return children;
}

}  // namespace

void LinearLayout::Arrange(const UiRect& rect) {
    std::vector<RectTransform*> children = Arranged(Owner());
    int main = _horizontal ? 0 : 1, cross = 1 - main;
    // From the top left, x to the right and y downwards.
    Vec2 inner = rect.Size() - Vec2(padding.x + padding.z, padding.y + padding.w);
    float total = 0;
    for (RectTransform* child : children) total += child->sizeDelta[main];
    // The size is unsigned, so without the check an empty list would wrap to a huge count of gaps.
    if (!children.empty()) total += spacing[main] * float(children.size() - 1);
    // With 500 units inside and 300 taken, Center starts at 100 and End at 200. Children that do
    // not fit make this negative and, unless aligned to Start, stick out before the start.
    float cursor = (inner[main] - total) * Share(mainAlign);
    for (RectTransform* child : children) {
        child->anchorMin = child->anchorMax = {0, 1};
        // Must come before the size is read below, as the cross offset and the pivot's place
        // depend on it. The main length is untouched, so the total still holds.
        if (expandCross) child->sizeDelta[cross] = inner[cross];
        Vec2 size = child->sizeDelta;
        Vec2 offset;
        offset[main] = cursor;
        offset[cross] = (inner[cross] - size[cross]) * Share(crossAlign);
        Vec2 topLeft = Vec2(padding.x, padding.w) + offset;
        child->SetAnchoredPosition({topLeft.x + child->pivot.x * size.x, -(topLeft.y + (1 - child->pivot.y) * size.y)});
        cursor += size[main] + spacing[main];
    }
}

Vec2 LinearLayout::FittedSize(Vec2 size) const {
    if (!fitContent) return size;
    int main = _horizontal ? 0 : 1;
    std::vector<RectTransform*> children = Arranged(Owner());
    float total = _horizontal ? padding.x + padding.z : padding.y + padding.w;
    for (RectTransform* child : children) total += child->sizeDelta[main];
    if (!children.empty()) total += spacing[main] * float(children.size() - 1);
    size[main] = total;
    return size;
}
