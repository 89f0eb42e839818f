#pragma once

class Scene;

/// The game scene: the camera with its mirror, the level with its road, points and screens, and the player's car,
/// which comes once the level has laid its road.
namespace GameScene {

/// The scene's name in the scene sets.
inline constexpr const char* SceneName = "Game";

/// Registers the scene under `SceneName`.
void Register();
void Build(Scene& scene);

}  // namespace GameScene
