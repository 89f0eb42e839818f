#pragma once

#include "engine/scene/component.h"

/// Keeps its object alive across scene loads.
class MultisceneObject : public Component {
public:
    void OnCreate() override;
};
