#pragma once

#include <memory>

class SceneObject;

namespace UI::InfoDialog {
class SystemMessageConfig;
}

namespace ScreensUi {

/// A toast on a canvas of its own over every screen: white type in a dark pill, or an orange one for attention.
void BuildSystemMessagePopup(SceneObject& root, bool attention);
/// The toasts' config, with both templates; the configuration provider keeps it.
std::unique_ptr<UI::InfoDialog::SystemMessageConfig> MakeSystemMessageConfig();

}  // namespace ScreensUi
