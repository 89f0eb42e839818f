#pragma once

#include "engine/core/ref.h"

class SceneObject;
class GameCanvasControl;
class GameOverCanvasControl;
class TopPanelControl;
class TopKeyUIControl;
namespace Velmora::Currency {
class CurrencyConfig;
}

namespace LevelScreens {

/// What the game scene's screens are made of, for whoever needs to reach them.
struct Built {
    Ref<SceneObject> root;
    Ref<GameCanvasControl> hud;
    Ref<GameOverCanvasControl> result;
    Ref<TopPanelControl> topBar;
    Ref<TopKeyUIControl> keyRow;
};

/// Builds the heads-up display of a level, its top bar and its result screen under one canvas on `parent`, each part
/// bound to its controller: the city panel, the tap area that drives the car, the call-for-ride panel, the level
/// progress panel, the top bar's cash counter and key row, and the result screen that lies over the tap area.
/// `cash` is the currency the counter and the result screen show.
Built Build(SceneObject& parent, const Velmora::Currency::CurrencyConfig* cash);

}  // namespace LevelScreens
