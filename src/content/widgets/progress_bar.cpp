#include "content/widgets/progress_bar.h"

#include "engine/core/math.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"

namespace widgets {

void PlaceFill(RectTransform& fill, float value) {
    Vec2 at = fill.AnchoredPosition();
    fill.SetAnchoredPosition({-(1 - Clamp01(value)) * fill.sizeDelta.x, at.y});
}

ProgressBarParts ProgressBar(SceneObject& parent, std::string name, const ProgressOptions& options) {
    ProgressBarParts parts;
    SceneObject& root = parent.AddChild(std::move(name));
    Place(root, options.anchor, options.size, options.position);
    auto& track = root.Add<UiImage>();
    track.color = palette::Track;
    track.cornerRadius = options.size.y / 2;
    parts.root = root;

    // The fills are round at their leading end; the round cap at the start stays put, and the clip begins at its
    // middle, so the bar's left end is round whatever the value.
    constexpr float Padding = 8;
    Vec2 inner = options.size - Vec2(2 * Padding);
    float radius = inner.y / 2;
    SceneObject& cap = root.AddChild("Cap");
    Place(cap, Anchor::Left, {inner.y, inner.y}, {Padding, 0});
    auto& capImage = cap.Add<UiImage>();
    capImage.color = options.color;
    capImage.cornerRadius = radius;
    capImage.raycastTarget = false;

    SceneObject& clip = root.AddChild("Fill area");
    Vec2 clipSize{inner.x - radius, inner.y};
    Place(clip, Anchor::Left, clipSize, {Padding + radius, 0});
    clip.Add<Mask>();
    auto fill = [&](std::string fillName, Color color) {
        SceneObject& object = clip.AddChild(std::move(fillName));
        RectTransform& rect = Place(object, Anchor::Left, clipSize);
        // Held by its left end, so that its place along x is how far it has slid out.
        rect.pivot = {0, 0.5f};
        auto& image = object.Add<UiImage>();
        image.color = color;
        image.cornerRadius = radius;
        image.raycastTarget = false;
        PlaceFill(rect, options.value);
        return Ref<RectTransform>(rect);
    };
    parts.bottomFill = fill("Bottom fill", options.color.Lighter(0.45f));
    parts.topFill = fill("Top fill", options.color);
    return parts;
}

}  // namespace widgets
