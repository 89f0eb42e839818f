#pragma once

class Scene;
class SceneObject;
class Template;

/// The first scene: the loading screen over a toy street while the start-up list runs, and the object that brings in
/// the game scene once the services are ready.
namespace LoadingScene {

inline constexpr const char* SceneName = "Loading";
/// The name under which the start-up list finds the object that carries the game loader and the bootstrap.
inline constexpr const char* StartObjectName = "GameBootstrap";
/// The config collection's scene set of the game scene.
inline constexpr const char* GameSceneSetId = "5e0c7d3a-2f61-4b8e-a4c9-7d13b6e2f0a1";

/// Registers the scene as the first one and offers the start object to the start-up list.
void Register();
void Build(Scene& scene);
/// The loading screen's canvas, under `parent`.
void BuildScreen(SceneObject& parent);
/// The game loader and the bootstrap, on one object kept across scene loads.
Template StartObject();

}  // namespace LoadingScene
