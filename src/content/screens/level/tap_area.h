#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"

/// The full-screen touch area under the heads-up display: holding it drives the car.
class TapArea : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
};
