#pragma once

class Scene;

/// The game scene: the level with its road, points and screens, the player's car, and the camera with its mirror.
namespace GameScene {

/// The scene's name in the scene sets.
inline constexpr const char* SceneName = "Game";

/// Registers the scene under `SceneName`.
void Register();
void Build(Scene& scene);

}  // namespace GameScene
