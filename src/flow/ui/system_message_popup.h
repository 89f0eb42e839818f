#pragma once

#include <string>

#include "common/events/disposable_action.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/tween/sequence.h"

class CanvasGroup;
class Label;
class SceneObject;

namespace UI::InfoDialog {

/// One toast: its message rises and fades for 2.2 seconds, then it hides and says so. It is reused for later messages.
class SystemMessagePopup final : public Component {
public:
    static constexpr float Duration = 2.2f;

    /// Raised when a message has finished and the toast has hidden.
    Velmora::DisposableActions::DisposableAction<> OnClosed;
    /// The part that rises.
    Ref<SceneObject> msgTransform;
    Ref<CanvasGroup> canvasGroup;
    Ref<Label> text;

    /// Shows the toast with a message.
    void Initialize(const std::string& msg);
    /// Starts the message from its beginning: transparent, at the start position.
    void ShowMessage(const std::string& msg);
    void CloseFromTween();

    void OnCreate() override;

private:
    Sequence _sequence;
};

}  // namespace UI::InfoDialog
