#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace Gameplay::Player {

/// The parts of a car model that the driving reads: wheels, lights and the doors passengers leave by.
class CarPartControl : public Component {
public:
    /// Both rear lights.
    void LightOn(bool on);
    /// Both headlights, only when the model has both.
    void SetFrontLightActive(bool active);

    std::vector<Ref<SceneObject>> RotatingWheels;
    /// Two slots each, filled when the model is made; the front ones are the steering pivots.
    std::vector<Ref<SceneObject>> FrontWheels, BackWheels;
    /// Rear lights.
    Ref<SceneObject> LeftLight, RightLight;
    Ref<SceneObject> ForwardLeftLight, ForwardRightLight;
    /// Where passengers step out.
    Ref<SceneObject> CarOutPointleft, CarOutPointRight;

    void OnCreate() override;

private:
    /// Sorts the wheels into front and back slots and gives each front wheel a pivot to steer about.
    void BuildFrontWheelPivots();
};

}  // namespace Gameplay::Player
