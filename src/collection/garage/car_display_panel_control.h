#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "flow/home/car_turntable.h"

class ICharacterSkinsManager;
struct CarInfo;

/// The garage's turning model of the selected car, on a holder that only the preview's camera sees.
class CarDisplayPanelControl : public Component {
public:
    /// Replaces the model by the selection's; an unknown group leaves the holder empty.
    void ChangeModel();

    void Inject(Injector& inject) override;
    void OnEnable() override;
    void OnFrame() override;

    Ref<SceneObject> charHolder;
    std::shared_ptr<const CarInfo> carInfo;
    /// Degrees a frame, not a second.
    float rotateSpeed = 0.5f;
    /// Degrees a second.
    float wheelRotationSpeed = 50;
    CarTurntable turntable;

private:
    ICharacterSkinsManager* _characterSkinsManager = nullptr;
};
