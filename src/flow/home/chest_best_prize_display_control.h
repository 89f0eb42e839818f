#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "flow/home/car_turntable.h"

struct CarInfo;

/// The chest room's header: the best prize on offer, a chest car swinging on its turntable between turning shines, or
/// the coin prize once every chest car is owned.
class ChestBestPrizeDisplayControl : public Component {
public:
    /// `OfferCar` indexes the chest cars; its model is shown in both views, the car view only with `displayCar`.
    void DisplayBestPrize(bool displayCar, int OfferCar);

    void OnFrame() override;
    /// Stops the animations of its own scene, which goes with it; those of objects kept across scenes (the toasts)
    /// play on.
    void OnDestroy() override;

    Ref<SceneObject> CoinBestPrizeDisplay, CarBestPrizeDisplay;
    Ref<SceneObject> BackShine01, BackShine02, BackShine01Cash, BackShine02Cash;
    Ref<SceneObject> charHolder;
    std::shared_ptr<const CarInfo> carInfo;
    CarTurntable turntable;
};
