#pragma once

#include "engine/scene/component.h"

/// Fades, disables or hides from the finger a whole part of the UI.
class CanvasGroup : public Component {
public:
    /// Multiplies the opacity of everything below.
    float alpha = 1;
    /// Buttons, sliders and scroll views below take no input when false; they still block touches.
    bool interactable = true;
    /// When false, touches pass through everything below as if it were not there.
    bool blocksRaycasts = true;
};
