#pragma once

#include "engine/async/routine.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

/// The police car's light bar: its red and its blue lamp light up in turn while the car is out.
class PoliceLightBar : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    Ref<SceneObject> red, blue;
    /// In seconds, each lamp.
    float period = 0.25f;

private:
    Routine Flash();
    void Light(bool redOn);
};
