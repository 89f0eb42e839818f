// The order a camera's items are drawn in.
#include <gtest/gtest.h>

#include "engine/render/render_queue.h"

namespace {

RenderItem At(Vec3 min, Vec3 max, SharedMaterial material) {
    return {.material = std::move(material), .worldBounds = {min, max}};
}

}  // namespace

TEST(DrawingOrder, OpaqueNearestFirstTheGroundLastAndBlendedFarthestFirst) {
    SharedMaterial plain = Share(Material{}), ground = Share(Material{.drawnLast = true});
    // The eye stands over the middle of the ground, so the ground is nearer than anything on it.
    const Vec3 eye{0, 10, 0};
    const RenderItem groundItem = At({-500, -0.1f, -500}, {500, 0, 500}, ground);
    const RenderItem near = At({-1, 0, 2}, {1, 2, 3}, plain), far = At({-1, 0, 40}, {1, 2, 41}, plain);
    std::vector<const RenderItem*> opaque{&far, &groundItem, &near};
    SortOpaque(opaque, eye);
    EXPECT_EQ(opaque, (std::vector<const RenderItem*>{&near, &far, &groundItem}));

    std::vector<const RenderItem*> blended{&near, &far};
    SortBlended(blended, eye);
    EXPECT_EQ(blended, (std::vector<const RenderItem*>{&far, &near}));
}
