#pragma once

class Scene;

/// The bonus crossing's scene: the crossroads the selected layout is built at, its sun and haze, the level's
/// controller with its driver, the camera, and the same screens as the game scene.
namespace TurnLeftScene {

inline constexpr const char* SceneName = "TurnLeft";
/// The config collection's scene set of this scene.
inline constexpr const char* SceneSetId = "c41e8b27-9d35-4f0a-b6e2-58a3d7f1c904";

void Register();
void Build(Scene& scene);

}  // namespace TurnLeftScene
