#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"

class Button;
class SceneObject;

namespace GameUI {

/// Shrinks a button's visuals a little while it is held, pausing their own animations meanwhile.
class ButtonPressEffect final : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    float _pressedScale = 0.95f;
    std::vector<Ref<SceneObject>> _visuals;

    bool IsPressed() const { return _isPressed; }

    void OnCreate() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    /// A button disabled while held lets go.
    void OnDisable() override;

private:
    void Release();

    Ref<Button> _button;
    std::vector<Vec3> _releasedScales;
    bool _isPressed = false;
};

}  // namespace GameUI
