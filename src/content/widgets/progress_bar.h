#pragma once

#include <string>

#include "content/widgets/placement.h"
#include "content/widgets/widget_palette.h"
#include "engine/core/ref.h"

class RectTransform;
class SceneObject;

namespace widgets {

struct ProgressOptions {
    Anchor anchor = Anchor::Top;
    Vec2 size{760, 64};
    Vec2 position{0, -200};
    Color color = palette::Go;
    /// 0..1 shown at first, by both fills.
    float value = 0;
};

/// A rounded track with two fills that slide in from the left under a clip: the lower, paler one shows where the
/// value is going, the upper one follows it. A fill at value v sits (1 - v) of its width to the left.
struct ProgressBarParts {
    Ref<SceneObject> root;
    Ref<RectTransform> bottomFill;
    Ref<RectTransform> topFill;
};

ProgressBarParts ProgressBar(SceneObject& parent, std::string name, const ProgressOptions& options = {});

/// Slides a fill of the bar to show `value` (0..1): its left end goes (1 - value) of its width to the left of the clip.
void PlaceFill(RectTransform& fill, float value);

}  // namespace widgets
