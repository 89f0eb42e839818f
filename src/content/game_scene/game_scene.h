#pragma once

class Scene;
class Template;
namespace Velmora::Currency {
class CurrencyConfig;
}

/// The game scene: the level with its road, points and screens, the player's car, and the camera with its mirror.
namespace GameScene {

/// The scene's name in the scene sets.
inline constexpr const char* SceneName = "Game";

/// Registers the scene under `SceneName`.
void Register();
void Build(Scene& scene);
/// The heads-up display, the top bar and the result screen, with the popups the top bar and the back key open; the
/// bonus crossing shows the same.
Template Screens(const Velmora::Currency::CurrencyConfig* cash);

}  // namespace GameScene
