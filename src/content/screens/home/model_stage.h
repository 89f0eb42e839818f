#pragma once

#include <string>

#include "content/widgets/placement.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

class Camera;
class SceneObject;
class UiModel;

/// Where the screens' 3D models stand: a corner of the world far beyond the road's haze, on a layer that only the
/// stage's own camera sees, which draws them into their places on the screens.
namespace HomeScreens {

struct ModelStage {
    /// Models go under this: it stands at the camera's point of interest.
    Ref<SceneObject> spot;
    Ref<Camera> camera;
};

/// A stage at `where`, seen from `eye` (relative to it) looking at its spot. `scene` is any object of the scene.
ModelStage BuildModelStage(SceneObject& scene, std::string name, Vec3 where, Vec3 eye, float fieldOfView);

/// An element of `size` at `anchor` that shows `model` as the stage's camera sees it.
UiModel& ModelView(SceneObject& parent, std::string name, widgets::Anchor anchor, Vec2 size, Vec2 offset,
                   SceneObject& model, const ModelStage& stage);

/// Two soft rays crossed behind a prize, `angle` degrees round; the screens turn them.
SceneObject& Shine(SceneObject& parent, std::string name, Vec2 size, Color color, float angle);

}  // namespace HomeScreens
