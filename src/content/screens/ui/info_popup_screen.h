#pragma once

class SceneObject;

namespace UI::InfoDialog {
class InfoPopup;
}

namespace ScreensUi {

/// A titled dialog with an OK button, hidden, on a layer of its own under `parent`: the network error, for one.
UI::InfoDialog::InfoPopup& BuildInfoPopup(SceneObject& parent);

}  // namespace ScreensUi
