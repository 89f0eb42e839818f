#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Label;
class SceneObject;

namespace UI::InfoDialog {

/// A titled dialog that stays until it is hidden, such as the network error. It sits on the dialog's own object.
class InfoPopup final : public Component {
public:
    Ref<Label> _title;
    Ref<Label> _description;
    Ref<SceneObject> _scaleTarget;

    void Show(const std::string& title, const std::string& desc);
    /// With the texts it has.
    void Show();
    void Hide();
};

}  // namespace UI::InfoDialog
