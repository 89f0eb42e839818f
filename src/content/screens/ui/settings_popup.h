#pragma once

class SceneObject;

namespace Game::Settings {
class SettingsPanelControl;
}

namespace ScreensUi {

/// The settings popup, hidden, on a layer of its own under `parent`: music and effects volumes, vibration and sound
/// switches, and the privacy buttons. The top bar's settings button opens it.
Game::Settings::SettingsPanelControl& BuildSettingsPopup(SceneObject& parent);

}  // namespace ScreensUi
