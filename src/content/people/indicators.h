#pragma once

class OffScreenIndicator;
class SceneObject;

namespace people {

/// The emoji indicators over a screen canvas: the manager and its pools of boxes and arrows.
OffScreenIndicator& Indicators(SceneObject& canvas);

}  // namespace people
