#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"

class RectTransform;

/// A control that does something when tapped. The widget kit's thick buttons sink while pressed: `face`, the part
/// above the darker lower edge, moves down by `sinkDepth` and comes back up on release. A button that is not
/// interactable is drawn in grey and ignores the finger.
class Button : public Component, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
public:
    Event<> onClick;
    bool interactable = true;
    /// None for a flat button.
    Ref<RectTransform> face;
    /// In canvas units.
    float sinkDepth = 12;

    bool IsPressed() const { return _pressed; }
    /// What a tap does, for keys and code paths that stand in for the finger.
    void Click();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnDisable() override;

private:
    void Lift();

    bool _pressed = false;
};
