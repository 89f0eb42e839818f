#pragma once

class SceneObject;

namespace ScreensUi {

/// A toast on a canvas of its own over every screen: white type in a dark pill, or an orange one for attention.
void BuildSystemMessagePopup(SceneObject& root, bool attention);
/// Makes both toasts loadable under the addresses that the toasts' config names by default.
void RegisterSystemMessageTemplates();

}  // namespace ScreensUi
