/*
 * Sorts pointers only, so the items they point to stay put and must outlive the lists; equal keys
 * keep their order.
 */
#include "engine/render/render_queue.h"

#include <algorithm>

void SortOpaque(std::vector<const RenderItem*>& items, Vec3 eye) {
    auto order = [&](const RenderItem* item) {
        const Vec3 nearest = glm::clamp(eye, item->worldBounds.min, item->worldBounds.max);
        // False sorts before true; an eye inside the box gives distance 0.
        return std::pair{item->material->drawnLast, glm::length(nearest - eye)};
    };
    std::ranges::stable_sort(items, std::less{}, order);
}

void SortBlended(std::vector<const RenderItem*>& items, Vec3 eye) {
    auto distance = [&](const RenderItem* item) { return glm::length(item->worldBounds.Centre() - eye); };
    std::ranges::stable_sort(items, std::greater{}, distance);
}
