#pragma once

class SceneObject;

namespace GameUI {
class ExitToMenuPopup;
}

namespace ScreensUi {

/// The popup that the back key opens during a level, hidden, on a layer of its own under `parent`.
GameUI::ExitToMenuPopup& BuildExitToMenuPopup(SceneObject& parent);

}  // namespace ScreensUi
